/*
 * Exercises three parts of the match display: the information strip of captions, the table of
 * hot-spot rectangles and the ticker that shows recorded match events as boxes on the menu
 * screen's panel. The strip tests drive `InfoBar` with a caption type and two numbers, then step
 * `InfoBar_Update` frame by frame to follow the hold count and slide position. The ticker tests
 * fill `MatchEvents` through `Add`, make the match clock read `gSeconds` and set `TimerTicks` by
 * hand. Each ticker test calls `EventTicker_Reset` after adding its events and before the first
 * `EventTicker_Update`. Caption texts and ticker lines read names from `MatchObjects` and the test
 * world, so both are filled in by the fixtures.
 */
#include "generic/hud.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/timerint.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "menus/system/menu_buffer.h"
#include "render256/vidopt.h"
#include "season/simmatch.h"
#include "season/simsheet.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"
#include "support/test_world.h"
#include "world/funcs.h"

namespace {

// Names match objects 3 and 20, so captions that name a player read "Smith" for the first number
// and "Jones" for the second.
class HudTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::snprintf(MatchObjects[3].name, sizeof MatchObjects[3].name, "Smith");
    std::snprintf(MatchObjects[20].name, sizeof MatchObjects[20].name, "Jones");
  }
};

// ---- the information strip ----

TEST_F(HudTest, EveryCaptionTypeHasItsTextAndHold) {
  // Fixes the four settings, so the setting captions below read Scanner On, Player Names Off,
  // Quick watch Off and Model Detail Medium (detail 1).
  ScannerOn = 1;
  PlayerNamesOn = 0;
  QuickWatch = 0;
  ModelDetail = 1;
  struct Case {
    int type, a, b;
    const char* text;
    int hold;
  };
  // Types -6 to -1 are setting captions held 100 frames and 0 to 15 are match captions held 150.
  // For -1 the numbers are a width and a height. For types 11 and 12 the second number is named
  // first.
  const Case cases[] = {
      {-6, 0, 0, "Substitute", 100},
      {-5, 0, 0, "Scanner On", 100},
      {-4, 0, 0, "Player Names Off", 100},
      {-3, 0, 0, "Quick watch Off", 100},
      {-2, 0, 0, "Model Detail Medium", 100},
      {-1, 800, 600, "800 x 600", 100},
      {0, 0, 0, "Corner Kick", 150},
      {1, 0, 0, "Throw In", 150},
      {2, 0, 0, "Offside", 150},
      {3, 0, 0, "Penalty", 150},
      {4, 0, 0, "Freekick", 150},
      {5, 0, 0, "Kick Off", 150},
      {6, 3, 20, "Yellow Card for Smith", 150},
      {7, 3, 20, "Red Card for Smith", 150},
      {8, 3, 20, "Goal scored by Smith", 150},
      {9, 3, 20, "Own Goal scored by Smith", 150},
      {10, 0, 0, "Goalkick", 150},
      {11, 3, 20, "Player Off : Jones Player On : Smith", 150},
      {12, 3, 20, "Player On : Jones Handball : Smith", 150},
      {13, 0, 0, "Handball", 150},
      {14, 0, 0, "Pushing", 150},
      {15, 0, 0, "Foul", 150},
      // A number outside the match's objects names nobody.
      {6, 37, 0, "Yellow Card for ", 150},
      {11, -1, 99, "Player Off :  Player On : ", 150},
  };
  // Each call replaces the caption before it, so every case checks only its own text, hold and
  // type.
  for (const Case& c : cases) {
    InfoBar(c.type, c.a, c.b);
    EXPECT_STREQ(InfoBar_GetText(), c.text) << c.type;
    EXPECT_EQ(InfoBar_GetHold(), c.hold) << c.type;
    EXPECT_EQ(InfoBar_GetType(), c.type);
  }
}

TEST_F(HudTest, SettingCaptionsFollowTheSettings) {
  struct Case {
    int type;
    int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {-5, 0, "Scanner Off"},       {-4, 1, "Player Names On"},   {-3, 1, "Quick watch On"},
      {-2, 0, "Model Detail Low"},  {-2, 2, "Model Detail High"},
  };
  for (const Case& c : cases) {
    // One value goes into all three flags and the detail level; only the one the caption type
    // reads matters.
    ScannerOn = PlayerNamesOn = QuickWatch = static_cast<int16_t>(c.value);
    ModelDetail = c.value;
    InfoBar(c.type, 0, 0);
    EXPECT_STREQ(InfoBar_GetText(), c.text);
  }
}

// Detail 3 has no caption: the text stays "Corner Kick" from the call before, yet the hold, the
// type and the slide-in are still reset as for any setting caption.
TEST_F(HudTest, AModelDetailOutsideItsValuesKeepsThePreviousCaption) {
  InfoBar(0, 0, 0);
  ModelDetail = 3;
  InfoBar(-2, 0, 0);
  EXPECT_STREQ(InfoBar_GetText(), "Corner Kick");
  EXPECT_EQ(InfoBar_GetHold(), 100);
  EXPECT_EQ(InfoBar_GetType(), -2);
  InfoBar_Update();
  EXPECT_EQ(InfoBar_GetSlidePos(), 2) << "the strip still slides in";
}

// At level 10 each caption is printed with its type and quoted text; at level 9 nothing is
// printed.
TEST_F(HudTest, CaptionsAreLoggedOnTheGeneralChannel) {
  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  InfoBar(-3, 0, 0);
  InfoBar(8, 3, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("InfoBar(): type -3 \"Quick watch Off\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("InfoBar(): type 8 \"Goal scored by Smith\"\n"), std::string::npos) << out;
  SetDebugLevel(DEBUG_GENERAL, 9);
  testing::internal::CaptureStdout();
  InfoBar(-3, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(HudTest, ATypeOutsideTheTableIsFatal) {
  // The message is a regular expression, so its parentheses are escaped; -6 to 15 are the only
  // known types.
  EXPECT_FATAL(InfoBar(-7, 0, 0), "Error: InfoBar\\(\\): unknown type \\(-7\\)");
  EXPECT_FATAL(InfoBar(16, 0, 0), "Error: InfoBar\\(\\): unknown type \\(16\\)");
}

TEST_F(HudTest, WithQuickWatchEveryCaptionHolds50Frames) {
  QuickWatch = 1;
  for (int type : {-6, -3, -1, 0, 8, 11, 15}) {
    InfoBar(type, 3, 20);
    EXPECT_EQ(InfoBar_GetHold(), INFOBAR_HOLD_QUICK) << type;
  }
}

// The strip moves 2 a frame: 49 updates (frames 0 to 48) bring it to 98. It holds to frame 149,
// then drops to 96 and reaches 0 48 frames later (96 / 2).
TEST_F(HudTest, TheStripSlidesInTo98HoldsThenSlidesOut) {
  InfoBar(0, 0, 0);
  int peak = 0, frameAtPeak = -1;
  std::vector<int> slides;
  for (int frame = 0; frame < 250; ++frame) {
    InfoBar_Update();
    slides.push_back(InfoBar_GetSlidePos());
    if (slides.back() > peak) {
      peak = slides.back();
      frameAtPeak = frame;
    }
  }
  EXPECT_EQ(peak, 98);
  EXPECT_EQ(frameAtPeak, 48) << "2 a frame";
  EXPECT_EQ(slides[149], 98) << "held for its 150 frames";
  EXPECT_EQ(slides[150], 96);
  EXPECT_EQ(slides[150 + 48], 0);
  EXPECT_EQ(slides.back(), 0);
  // A reset drops the strip at once, without sliding out.
  InfoBar_Reset();
  EXPECT_EQ(InfoBar_GetSlidePos(), 0);
}

// "Kick Off" stands while the sides wait for the whistle and goes once the
// ball is in play, not 150 frames (half a minute of the match clock) later.
TEST_F(HudTest, TheKickOffCaptionGoesOnceTheBallIsInPlay) {
  // During the 30 frames of waiting the hold counts down alongside the slide-in: 30 × 2 = 60 and
  // 150 − 30 = 120.
  MatchState = STATE_KICK_OFF;
  InfoBar(INFOBAR_KICK_OFF, 0, 0);
  for (int frame = 0; frame < 30; ++frame) InfoBar_Update();  // the whistle's wait
  EXPECT_EQ(InfoBar_GetSlidePos(), 60);
  EXPECT_EQ(InfoBar_GetHold(), 120);
  // Once play is open, the hold drops to 0 and the strip slides out at 2 a frame, taking 60 / 2 =
  // 30 frames.
  MatchState = STATE_OPEN_PLAY;  // the kick-off is taken
  int frames = 0;
  while (InfoBar_GetSlidePos() > 0 && frames < 200) {
    InfoBar_Update();
    ++frames;
  }
  EXPECT_EQ(InfoBar_GetHold(), 0);
  EXPECT_EQ(frames, 30) << "straight out, 2 a frame";
  // Other captions of open play keep their time.
  InfoBar(0, 0, 0);
  // 149 updates of a 150-frame hold leave 1, so open play cuts short only the kick-off caption.
  for (int frame = 0; frame < 149; ++frame) InfoBar_Update();
  EXPECT_EQ(InfoBar_GetHold(), 1);
}

// With the strip fully in at 98 and 10 frames of hold left, a new caption restarts the full hold
// without sliding the strip out and back in.
TEST_F(HudTest, TwoCaptionsInOneFrameTheSecondWinsAndTheStripStaysIn) {
  InfoBar(0, 0, 0);
  for (int frame = 0; frame < 140; ++frame) InfoBar_Update();  // 10 frames of hold left
  InfoBar(1, 0, 0);
  InfoBar(8, 3, 0);
  EXPECT_STREQ(InfoBar_GetText(), "Goal scored by Smith");
  EXPECT_EQ(InfoBar_GetHold(), 150);
  for (int frame = 0; frame < 100; ++frame) {
    InfoBar_Update();
    ASSERT_EQ(InfoBar_GetSlidePos(), 98) << frame;
  }
}

// ---- the hot spots ----

TEST_F(HudTest, HotSpotsHitTestTheirRectangleAndIgnoreNumbersOutsideTheTable) {
  // The rectangle covers x 100 to 141 and y 200 to 251: x + width and y + height are the first
  // points outside it, as the cases show.
  HotSpot_Set(100, 200, 42, 52, 11);
  const HotSpotRect r = HotSpot_Get(11);
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 200);
  EXPECT_EQ(r.width, 42);
  EXPECT_EQ(r.height, 52);
  struct Case {
    int x, y;
    bool hit;
  };
  const Case cases[] = {{100, 200, true}, {141, 251, true}, {142, 220, false}, {120, 252, false},
                        {99, 220, false}, {120, 199, false}};
  for (const Case& c : cases) EXPECT_EQ(HotSpot_HitTest(c.x, c.y, 11), c.hit) << c.x << "," << c.y;
  // Numbers outside the table are ignored by Set, HitTest and Get; Get gives an all-zero
  // rectangle.
  for (int n : {-1, 22, 1000}) {
    HotSpot_Set(0, 0, 640, 480, n);
    EXPECT_FALSE(HotSpot_HitTest(10, 10, n));
    EXPECT_EQ(HotSpot_Get(n).width, 0);
  }
  // A Set with a number outside the table must not have written into any slot inside it.
  for (int n = 0; n < HOTSPOT_COUNT; ++n)
    if (n != 11) {
      EXPECT_FALSE(HotSpot_HitTest(10, 10, n)) << n;
    }
}

// ---- the event ticker ----

int32_t gSeconds = 0;

// A test-side event. `stored` is the minute the ticker shows and is due from; `swap` goes into the
// record's side field.
struct Event {
  int kind, club, goals, stored, sequence, swap;
  int32_t player;
  int otherClub, otherGoals, carry, otherCarry;
};

// Appends one encoded record at the list's current count and moves the count on.
void Add(const Event& e) {
  MatchEventFields f{};
  f.kind = e.kind;
  f.club = e.club;
  f.goals = e.goals;
  // The record keeps the minute one lower than the ticker shows it; Goal(10) is shown as minute 10
  // and is due from 600 seconds.
  f.minute = e.stored - 1;
  f.sequence = e.sequence;
  f.side = e.swap;
  f.player = e.player;
  f.otherClub = e.otherClub;
  f.otherGoals = e.otherGoals;
  f.firstLegGoals = e.carry;
  f.otherFirstLegGoals = e.otherCarry;
  EncodeMatchEvent(f, MatchEvents.events[MatchEvents.count++]);
}

// Club 0 leads club 1 by 1 to 0, and player 4 (surname "Striker" in the test world) scores. No
// swap and no first-leg goals.
Event Goal(int stored, int sequence = 0) { return Event{1, 0, 1, stored, sequence, 0, 4, 1, 0, 0, 0}; }

// Rebuilds the test world so clubs and players have names, makes the match clock report
// `gSeconds`, and starts the timer at 1000 ticks.
class EventTickerTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    ResetWorld();
    BuildTestWorld();
    gSeconds = 0;
    // The probe ignores its name and arguments and returns only `gSeconds`.
    MatchTimeProbe = [](const char*, std::initializer_list<int32_t>) -> int32_t { return gSeconds; };
    TimerTicks.store(1000);
  }
  void TearDown() override {
    ResetWorld();
    HudTest::TearDown();
  }
  static std::string Club(int club) { return GNW_GetClubName(GNW_GetClubDbId(static_cast<int16_t>(club))); }
};

// An event of minute m is due from m × 60 seconds: 599 is too early, 600 is due. Its box ends at
// 1000 + 400 ticks.
TEST_F(EventTickerTest, AnEventOfTheCurrentMinuteIsDue) {
  Add(Goal(10));
  EventTicker_Reset();
  gSeconds = 599;
  EventTicker_Update();
  EXPECT_EQ(EventTicker_Current(), -1);
  EXPECT_FALSE(EventTicker_Showing());
  gSeconds = 600;
  EventTicker_Update();
  EXPECT_EQ(EventTicker_Current(), 0);
  EXPECT_TRUE(EventTicker_Showing());
  EXPECT_EQ(EventTicker_EndTick(), 1400u);
  // The line reads: first club and goals, two spaces, second club and goals, three spaces, surname
  // and minute.
  EXPECT_STREQ(EventTicker_Text(), (Club(0) + " 1  " + Club(1) + " 0   Striker 10").c_str());
}

// The box still counts as showing at tick 1400. At 1401 `EventBox_Begin` draws it one last time
// and closes it.
TEST_F(EventTickerTest, ABoxStays400TicksAndOneFrame) {
  Add(Goal(1));
  Add(Goal(1, 1));
  EventTicker_Reset();
  gSeconds = 60;
  EventTicker_Update();
  ASSERT_EQ(EventTicker_Current(), 0);
  EventLineParts parts;
  for (uint32_t tick : {1000u, 1399u, 1400u}) {
    TimerTicks.store(tick);
    EventTicker_Update();
    EXPECT_EQ(EventTicker_Current(), 0) << tick;
    EXPECT_TRUE(EventBox_Begin(0, &parts)) << tick;
    EXPECT_TRUE(EventTicker_Showing()) << tick;
  }
  TimerTicks.store(1401);
  EXPECT_TRUE(EventBox_Begin(0, &parts)) << "drawn in the frame it ends";
  EXPECT_FALSE(EventTicker_Showing());
  EXPECT_FALSE(EventBox_Begin(0, &parts));
  // The next due event follows in the next frame.
  EventTicker_Update();
  // The next box starts from the tick at which the first one closed: 1401 + 400 = 1801.
  EXPECT_EQ(EventTicker_Current(), 1);
  EXPECT_EQ(EventTicker_EndTick(), 1801u);
}

// The events are added out of minute order, but they show in minute order. At 45 minutes the 80th
// is not yet due.
TEST_F(EventTickerTest, SeveralDueEventsShowOneAfterAnotherInMinuteOrder) {
  Add(Goal(30, 2));
  Add(Goal(5, 0));
  Add(Goal(20, 1));
  Add(Goal(80, 3));
  EventTicker_Reset();
  gSeconds = 45 * 60;
  std::vector<int> minutes;
  EventLineParts parts;
  for (int box = 0; box < 4; ++box) {
    EventTicker_Update();
    const int event = EventTicker_Current();
    if (!EventTicker_Showing()) break;
    // Bits 15 to 22 of the record's first word hold the minute as the ticker shows it.
    minutes.push_back(LoadU32(MatchEvents.events[event]) >> 15 & 0xFF);
    // Moving the timer past the box's end lets `EventBox_Begin` close it, so the next update takes
    // the next due event.
    TimerTicks.store(EventTicker_EndTick() + 1);
    EventBox_Begin(event, &parts);
  }
  EXPECT_EQ(minutes, (std::vector<int>{5, 20, 30})) << "the 80th minute is not due yet";
  EXPECT_EQ(EventTicker_NextIndex(), 3);
}

TEST_F(EventTickerTest, AnEmptyListShowsNothing) {
  EventTicker_Reset();
  gSeconds = 90 * 60;
  EventTicker_Update();
  EXPECT_EQ(EventTicker_Current(), -1);
  EXPECT_EQ(EventTicker_NextDue(200), -1);
  EXPECT_STREQ(EventTicker_Text(), "");
}

// Kinds 0 and 7 are skipped, so the first event shown is the record at index 2.
TEST_F(EventTickerTest, KindsOutsideOneToSixArePassedOver) {
  Event empty = Goal(2);
  empty.kind = 7;
  Event none = Goal(3);
  none.kind = 0;
  Add(empty);
  Add(none);
  Add(Goal(4));
  EventTicker_Reset();
  gSeconds = 5 * 60;
  EventTicker_Update();
  EXPECT_EQ(EventTicker_Current(), 2);
  EventLineParts parts;
  EXPECT_FALSE(EventLineOf(0, &parts));
  EXPECT_FALSE(EventLineOf(1, &parts));
  // An empty record alone shows nothing and ends nothing.
  MatchEvents.count = 0;
  Add(empty);
  EventTicker_Reset();
  EventTicker_Update();
  EXPECT_EQ(EventTicker_Current(), -1);
  EXPECT_FALSE(EventTicker_Showing());
}

// Kinds 2 to 6 add "Pen.", "o.g.", "s/o", "Missed Pen" or "inj", some before the minute and some
// after. In a second leg, each club's goals plus its first-leg goals go in brackets. Here 2 + 1 =
// 3 and 1 + 3 = 4 give (3-4), or (4-3) when swapped.
TEST_F(EventTickerTest, TheTickerLineByKindSwapAndAggregate) {
  struct Case {
    Event event;
    bool secondLeg;
    std::string line;
  };
  const std::string a = Club(0), b = Club(1);
  const Case cases[] = {
      {{1, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker 34"},
      {{2, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker 34 Pen."},
      {{3, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker 34 o.g."},
      {{4, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker s/o 34"},
      {{5, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker Missed Pen 34"},
      {{6, 0, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, a + " 2  " + b + " 1   Striker inj 34"},
      // The swap flag shows the record's second club first.
      {{1, 0, 2, 34, 0, 1, 4, 1, 1, 0, 0}, false, b + " 1  " + a + " 2   Striker 34"},
      // Second legs: the goals with the first legs' carried.
      {{1, 0, 2, 34, 0, 0, 4, 1, 1, 1, 3}, true, a + " 2  " + b + " 1   (3-4)   Striker 34"},
      {{1, 0, 2, 34, 0, 1, 4, 1, 1, 1, 3}, true, b + " 1  " + a + " 2   (4-3)   Striker 34"},
      // A club outside the world has no name (and stops nothing).
      {{1, 251, 2, 34, 0, 0, 4, 1, 1, 0, 0}, false, " 2  " + b + " 1   Striker 34"},
      // A player outside the world has no surname.
      {{1, 0, 2, 34, 0, 0, -5, 1, 1, 0, 0}, false, a + " 2  " + b + " 1    34"},
      {{1, 0, 2, 34, 0, 0, 30000, 1, 1, 0, 0}, false, a + " 2  " + b + " 1    34"},
      {{1, 0, 2, 34, 0, 0, tw::kPlayerCount, 1, 1, 0, 0}, false, a + " 2  " + b + " 1    34"},
  };
  for (const Case& c : cases) {
    MatchEvents.count = 0;
    Add(c.event);
    // Set or cleared on every case, so the second-leg flag never carries over from the case
    // before.
    if (c.secondLeg) SimSheets.flags |= SIMF_SECOND_LEG;
    else SimSheets.flags &= ~SIMF_SECOND_LEG;
    EventTicker_Reset();
    gSeconds = 90 * 60;
    EventTicker_Update();
    EXPECT_EQ(EventTicker_Text(), c.line);
  }
}

// After its box closes, the event is not due again on later updates.
TEST_F(EventTickerTest, EventsShowOncePerMatchUnlessTheTickerIsReset) {
  Add(Goal(1));
  EventTicker_Reset();
  gSeconds = 60;
  EventTicker_Update();
  TimerTicks.store(EventTicker_EndTick() + 1);
  EventLineParts parts;
  EventBox_Begin(0, &parts);
  EventTicker_Update();
  EXPECT_FALSE(EventTicker_Showing()) << "nothing left to show";
}

// The text buffer holds 512 bytes with its terminator: "ab" plus 509 x's make 511 characters, and
// any further appends are dropped.
TEST_F(EventTickerTest, AppendStopsAt512BytesWithTheTerminator) {
  const std::string long_(600, 'x');
  EventTicker_Append("ab");
  EventTicker_Append(long_.c_str());
  EXPECT_EQ(std::strlen(EventTicker_Text()), 511u);
  EXPECT_EQ(std::string(EventTicker_Text(), 2), "ab");
  EventTicker_Append("more");
  EXPECT_EQ(std::strlen(EventTicker_Text()), 511u);
}

// The panel of the menu-screen views on a 16-bit menu screen: the Scanner
// view's shaded box and the texts stay inside the panel's rows.
TEST_F(EventTickerTest, ThePanelDrawsInsideItsBoxOnly) {
  auto scratch = std::make_unique<ScratchDir>("hud_panel");
  InitMemory(9500);
  menutest::OpenMenuScreen(1);
  menutest::MountGeneratedHdPak();
  Add(Goal(1));
  EventTicker_Reset();
  gSeconds = 60;
  EventTicker_Update();
  ASSERT_TRUE(EventTicker_Showing());
  // The pixel size comes from the open screen, so the byte offsets below work at any depth.
  const int bytes = MenuBytesPerPixel();
  const size_t size = static_cast<size_t>(640 * 480 * bytes);
  for (int16_t mode : {int16_t{0}, int16_t{1}}) {
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, mode);
    // A fixed fill pattern makes any pixel the panel writes show as a change.
    std::memset(MenuBufferPixels(), 0x5A, size);
    const std::vector<uint8_t> before(MenuBufferPixels(), MenuBufferPixels() + size);
    DisplayEvent2_Panel();
    int inside = 0, outside = 0, shaded = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const size_t at = static_cast<size_t>((y * 640 + x) * bytes);
        const bool changed = std::memcmp(MenuBufferPixels() + at, before.data() + at, bytes) != 0;
        // The panel covers rows 430 to 477 of the 640 × 480 buffer.
        const bool inPanel = y >= 430 && y < 478;
        (inPanel ? inside : outside) += changed;
        shaded += changed && inPanel && x >= 136 && x < 140;  // the box's left edge, where no text goes
      }
    EXPECT_GT(inside, 100) << mode;
    EXPECT_EQ(outside, 0) << mode;
    EXPECT_EQ(shaded > 0, mode == 1) << "only the Scanner view shades the box";
  }
  // No box on show: nothing drawn.
  TimerTicks.store(EventTicker_EndTick() + 1);
  DisplayEvent2_Panel();
  std::memset(MenuBufferPixels(), 0x5A, size);
  DisplayEvent2_Panel();
  for (size_t i = 0; i < size; ++i) ASSERT_EQ(MenuBufferPixels()[i], 0x5A) << i;
  UninitPoll();
}

}  // namespace
