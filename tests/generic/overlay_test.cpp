/*
 * Tests the match overlay: the view that draws the pitch from above, labels and follows players,
 * shows pop-ups, heat maps, kit colours and formation diagrams, and paces its own frames.
 * OverlayTest places players straight into the shared MatchObjects and RenderObjects records, and
 * the overlay functions read them back; no match is run. OverlayScreenTest adds a headless
 * display, memory and a mounted pak, so the view can be created, drawn through the menu system and
 * destroyed. The view must be created before its frames are drawn and destroyed before TearDown
 * closes the menus.
 */
#include "generic/overlay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/motion.h"
#include "gamecode/matchres.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "generic/hud.h"
#include "render256/pccamera.h"
#include "generic/watchedviews.h"
#include "world/kit_designs.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "season/simmatch.h"
#include "render256/swcamera.h"
#include "engine/mem_win.h"
#include "platform/platform.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"

namespace {

class OverlayTest : public EngineTest {
 protected:
  // Every object starts off the pitch and hidden (motion -1), so each test sees only the players
  // it puts on the pitch itself.
  void SetUp() override {
    EngineTest::SetUp();
    SetPitchGeometry();
    // Display mode 1 is the mode the Pause menu's Scanner button selects in the pause menu tests.
    StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 1);
    SetCameraProjection(OVERLAY_SCREEN_WIDTH, OVERLAY_SCREEN_HEIGHT, 8.0 * OVERLAY_SCREEN_WIDTH,
                        8.0 * OVERLAY_SCREEN_HEIGHT);
    // The camera is reset and updated once here, so screen positions for the label and pick tests
    // are fixed before any player is placed.
    Camera_ResetAll();
    UpdateCamera();
    for (int object = 0; object < MATCH_OBJECTS; ++object) {
      MatchObjects[object].offPitch = 1;
      RenderObjects[object].motion = -1;
    }
  }
  // A player standing on the pitch where the overview camera sees him.
  static void PutOnPitch(int player, int x, int y) {
    // The order of the flags does not matter: all three hidden states (offPitch, onBench, motion
    // -1) are cleared, which is why the label test can switch any one of them back on to hide the
    // player.
    MatchObject& o = MatchObjects[player];
    o.offPitch = 0;
    o.onBench = 0;
    o.x = static_cast<int16_t>(x);
    o.y = static_cast<int16_t>(y);
    // The match record holds 16-bit pitch units and the render record holds floats; both are set
    // so that whichever one the overlay reads, the player is at the same spot.
    RenderObjects[player].x = static_cast<float>(x);
    RenderObjects[player].y = static_cast<float>(y);
    RenderObjects[player].height = 0;
    RenderObjects[player].motion = 0;
  }
};

TEST_F(OverlayTest, ClicksFollowAndUnfollowInTurn) {
  struct Case {
    std::vector<int> clicks;
    int first, second, turn;
  };
  // Each row lists the clicks and then the expected followed player in slot 0, in slot 1, and the
  // turn. For {5, 20, 7} both slots are full and the turn is 0, so 7 replaces 5 in slot 0 and the
  // turn moves to 1; a fourth click, 9, then replaces slot 1.
  const Case cases[] = {
      {{5}, 5, -1, 0},
      {{5, 5}, -1, -1, 0},           // a second click stops following him
      {{5, 20}, 5, 20, 0},
      {{5, 20, 20}, 5, -1, 0},
      {{5, 20, 7}, 7, 20, 1},        // a third replaces the slot whose turn it is
      {{5, 20, 7, 9}, 7, 9, 0},      // and the turn alternates
      {{5, 20, 7, 9, 11}, 11, 9, 1},
      {{5, 20, 5, 9}, 9, 20, 0},     // an emptied slot is taken before any turn
      {{-1, 32, 40}, -1, -1, 0},     // no player: nothing changes
  };
  for (const Case& c : cases) {
    // The reset clears both slots and the turn, so each case starts from nothing followed.
    Overlay_Reset();
    for (int player : c.clicks) Overlay_ToggleFollow(player);
    // A case is named by its click count and first click, enough to tell the rows apart in a
    // failure message.
    std::string where = "clicks " + std::to_string(c.clicks.size()) + " first " + std::to_string(c.clicks[0]);
    EXPECT_EQ(Overlay_FollowedPlayer(0), c.first) << where;
    EXPECT_EQ(Overlay_FollowedPlayer(1), c.second) << where;
    EXPECT_EQ(Overlay_FollowTurn(), c.turn) << where;
  }
}

TEST_F(OverlayTest, OnlyAFollowedPlayerOnThePitchGetsALabel) {
  PutOnPitch(3, Pitch.centreX, Pitch.centreY);
  int x = -1, y = -1;
  // A player at the centre spot must project inside the overlay screen, so all four bounds are
  // checked.
  ASSERT_TRUE(Overlay_LabelPosition(3, &x, &y));
  EXPECT_GE(x, 0);
  EXPECT_LT(x, OVERLAY_SCREEN_WIDTH);
  EXPECT_GE(y, 0);
  EXPECT_LT(y, OVERLAY_SCREEN_HEIGHT);

  struct Case {
    const char* what;
    void (*change)(int player);
  };
  const Case cases[] = {
      {"sent to the bench", [](int p) { MatchObjects[p].onBench = 1; }},
      {"off the pitch", [](int p) { MatchObjects[p].offPitch = 1; }},
      {"dismissed (hidden)", [](int p) { RenderObjects[p].motion = -1; }},
      {"far outside the view", [](int p) { RenderObjects[p].x = -40000.0f; }},
  };
  for (const Case& c : cases) {
    // Each case starts from a visible player and changes exactly one thing, so a missing label can
    // be traced to that change alone.
    PutOnPitch(3, Pitch.centreX, Pitch.centreY);
    c.change(3);
    EXPECT_FALSE(Overlay_LabelPosition(3, &x, &y)) << c.what;
  }
  // Object 32 is past the two sides, and -1 is the "no player" value that the follow test also
  // uses; neither may get a label.
  EXPECT_FALSE(Overlay_LabelPosition(32, &x, &y)) << "the referee is no player";
  EXPECT_FALSE(Overlay_LabelPosition(-1, &x, &y));
}

TEST_F(OverlayTest, TheViewsFindWinsAndTheSecondSideOverTheFirst) {
  PutOnPitch(4, Pitch.centreX, Pitch.centreY);
  PutOnPitch(21, Pitch.centreX, Pitch.centreY);
  int x, y;
  ASSERT_TRUE(Overlay_LabelPosition(4, &x, &y));
  // Players 4 and 21 are stacked at the same spot. The pick returns 21, from the second side (the
  // same side PopUp_BoxX aligns to the right), so when players overlap the second side is searched
  // last or wins ties.
  EXPECT_EQ(Overlay_FindPlayerAt(x, y), 21);
  MatchObjects[21].offPitch = 1;
  // With 21 off the pitch, a point 2 pixels off the label still finds 4; 40 pixels away finds
  // nobody.
  EXPECT_EQ(Overlay_FindPlayerAt(x + 2, y + 2), 4);
  EXPECT_EQ(Overlay_FindPlayerAt(x + 40, y + 40), -1) << "beyond the pick distance";
}

TEST_F(OverlayTest, PopUpOfASecondSidePlayerIsRightAligned) {
  // The copy of 6 bytes includes the terminating zero of "Keane".
  std::memcpy(MatchObjects[20].name, "Keane", 6);
  PopUp_CreatePlayerInfo(20);
  const PopUpList& list = PopUp_GetList();
  // A player info pop-up has eight lines: the name in font 1, then "Player Type: " and six lines
  // in font 0. The height, 2 + 12 * 8, works out as 12 pixels a line plus 2.
  ASSERT_EQ(list.count, 8);
  EXPECT_STREQ(list.lines[0].text, "Keane");
  EXPECT_EQ(list.lines[0].font, 1);
  EXPECT_EQ(std::string(list.lines[1].text).rfind("Player Type: ", 0), 0u);
  EXPECT_EQ(list.lines[2].font, 0);
  EXPECT_EQ(+list.height, 2 + 12 * 8);
  EXPECT_GE(+list.width, 10);
  // Players 16 to 31 (here 20 and 31) get a box ending 12 pixels from the right edge, at width -
  // box width - 12. Players 0 to 15 start at x 12.
  EXPECT_EQ(PopUp_BoxX(20, list.width), OVERLAY_SCREEN_WIDTH - list.width - 12);
  EXPECT_EQ(PopUp_BoxX(31, 100), OVERLAY_SCREEN_WIDTH - 112);
  EXPECT_EQ(PopUp_BoxX(15, 100), 12);
  EXPECT_EQ(PopUp_BoxX(0, 100), 12);
}

TEST_F(OverlayTest, PopUpLinesKeepSixtyThreeCharactersAndThirtyTwoLines) {
  PopUp_Clear();
  // A 200-character line is cut to 63 characters, which leaves room for the terminator in a
  // 64-byte line.
  PopUp_AddLine("%s", std::string(200, 'x').c_str());
  EXPECT_EQ(std::strlen(PopUp_GetList().lines[0].text), 63u);
  for (int i = 1; i < POPUP_MAX_LINES; ++i) PopUp_AddLine("%d", i);
  EXPECT_EQ(PopUp_GetList().count, POPUP_MAX_LINES);
  EXPECT_STREQ(PopUp_GetList().lines[31].text, "31");
  // One line too many is a fatal error, with the message exactly as the code prints it.
  EXPECT_FATAL(PopUp_AddLine("one more"), "Error: PopUplist to small");
  PopUp_Clear();
  // An empty list has no box size, and sizing it is fatal. The backslashes escape the parentheses
  // for the regex matcher.
  EXPECT_FATAL(PopUp_SizeBox(), "ERROR: PopUp_CreatePlayerInfo\\(\\) bad box size");
}

TEST_F(OverlayTest, KitColoursThroughPercentages) {
  struct Case {
    int r, g, b;
    uint16_t expected;
  };
  // The expected values are 16-bit 5-6-5 words: red sits in bits 11 to 15, green in bits 5 to 10,
  // blue in bits 0 to 4. Grey 128 gives red 15 of 31, green 31 of 63 and blue 15 of 31, written as
  // 15 * 2048 + 31 * 32 + 15.
  const Case cases[] = {
      {0, 0, 0, 0},          {255, 255, 255, 0xFFFF}, {255, 0, 0, 0xF800},
      {0, 255, 0, 0x07E0},   {0, 0, 255, 0x001F},     {128, 128, 128, 15 * 2048 + 31 * 32 + 15},
      {3, 3, 3, 0},  // 1 percent is no step of either scale
  };
  for (const Case& c : cases)
    EXPECT_EQ(Overlay_KitColour565(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST_F(OverlayTest, TeamColoursComeFromTheKitDesigns) {
  uint8_t* setup = GetMatchSetupRecord();
  // Each side's three kit colour indices are written into the setup record's team kit, starting 16
  // bytes in, 2 bytes each. A 99 that is not a kit colour comes back as colour 0's value.
  const int16_t colours[2][3] = {{1, 2, 3}, {4, 5, 99}};  // 99 is no kit colour
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < 3; ++slot)
      StoreI16(setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT + 16 + 2 * slot, colours[side][slot]);
  Overlay_TakeTeamColours();
  // The expectation is built from KitRGB through the same 5-6-5 conversion, so the test checks
  // which colour is chosen and not the conversion again.
  auto of = [](int c) { return Overlay_KitColour565(KitRGB[c][0], KitRGB[c][1], KitRGB[c][2]); };
  EXPECT_EQ(Overlay_GetTeamColour1(0), of(1));
  EXPECT_EQ(Overlay_GetTeamColour2(0), of(2));
  EXPECT_EQ(Overlay_GetTeamColour3(0), of(3));
  EXPECT_EQ(Overlay_GetTeamColour1(1), of(4));
  EXPECT_EQ(Overlay_GetTeamColour2(1), of(5));
  EXPECT_EQ(Overlay_GetTeamColour3(1), of(0));
}

TEST_F(OverlayTest, PacingSkipsAtMostOneFrameInTwentyOfTheSpeed) {
  // Virtual auto-advance lets a wait for the timer move the ticks forward without real sleeping,
  // which is how a paced frame "waits" here.
  StartWindowAndTimer();
  PlatSetVirtualAutoAdvance(true);
  struct Case {
    int index, maxSkipped;
  };
  // Each case is a speed index and the number of frames it skips before drawing one when far
  // behind. Index 0 runs 50 frames per 100 ticks, and a twentieth of that is 2.5, so it skips 2;
  // index 2 runs 250, a twentieth is 12.5, so it skips 12.
  for (const Case& c : {Case{0, 2}, Case{2, 12}, Case{6, 62}}) {
    Overlay_Reset();
    Overlay_SetSpeedIndex(c.index);
    // Pushing the tick count 100000 ahead puts the pacing far behind, so only the skip limit stops
    // it from skipping.
    TimerTicks.store(TimerTicks.load() + 100000);  // far behind
    int skipped = 0;
    while (!Overlay_PaceFrame()) ++skipped;
    EXPECT_EQ(skipped, c.maxSkipped) << "speed index " << c.index;
    // The drawn frame resets the skip counter, so after it the count reads 0 again.
    EXPECT_EQ(Overlay_SkippedFrames(), 0);
  }
  // On time: every frame is drawn, each waiting for its tick.
  Overlay_Reset();
  Overlay_SetSpeedIndex(0);
  // StartPacing takes the current tick as the time base; without it, the time spent in the
  // catch-up loop above would count as lateness.
  Overlay_StartPacing();
  ASSERT_TRUE(Overlay_PaceFrame());
  const uint32_t start = TimerTicks.load();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Overlay_PaceFrame());
  // At index 0 a frame takes 2 ticks, so five frames take 10.
  EXPECT_EQ(TimerTicks.load() - start, 10u) << "50 frames per 100 ticks";
  // Above a frame a tick the rate is kept by skipping: 250 frames per 100
  // ticks, most of them drawn.
  Overlay_SetSpeedIndex(2);
  Overlay_StartPacing();
  const uint32_t from = TimerTicks.load();
  int drawn = 0;
  for (int i = 0; i < 250; ++i) drawn += Overlay_PaceFrame();
  // At index 2, 250 frames must take about 100 ticks with no drift: skipped frames cost no
  // waiting, and at least 100 of the frames are still drawn.
  EXPECT_NEAR(static_cast<double>(TimerTicks.load() - from), 100.0, 1.0);
  EXPECT_GE(drawn, 100);
  // An index out of range is clamped to the last speed.
  Overlay_SetSpeedIndex(9);
  EXPECT_EQ(Overlay_SpeedIndex(), GAME_SPEED_COUNT - 1);
}

TEST_F(OverlayTest, HeatMapsLieWherePlayersPlayedInEitherHalf) {
  MatchState = STATE_OPEN_PLAY;
  for (int p : {0, 1}) {
    // Both halves are checked from empty maps: period 0, then period 1.
    ClearHeatMaps();
    period = static_cast<int8_t>(p);
    // The player stands 10 units into width zone 3 and length zone 2, clear of the zone edges;
    // HeatCount takes the length zone first, so it reads (2, 3).
    const int x = Pitch.minX + 3 * Pitch.width / HEAT_WIDTH_ZONES + 10;
    const int y = Pitch.minY + 2 * Pitch.length / HEAT_LENGTH_ZONES + 10;
    PutOnPitch(6, x, y);
    UpdateHeatMaps(GetMatchResultRecord());
    EXPECT_EQ(Overlay_HeatCount(6, 2, 3), 1) << "period " << p;
    EXPECT_EQ(Overlay_HeatCount(6, HEAT_LENGTH_ZONES - 3, HEAT_WIDTH_ZONES - 4), 0) << "period " << p;
  }
  // A negative zone or an object number past the players reads as 0 and does not index out of the
  // map.
  EXPECT_EQ(Overlay_HeatCount(6, -1, 0), 0);
  EXPECT_EQ(Overlay_HeatCount(40, 0, 0), 0);
  struct Case {
    int32_t count;
    int percent;
  };
  // Opacity comes in three bands: counts 1 to 99 give 25 percent, 100 to 499 give 50, and 500 and
  // above give 75.
  for (const Case& c : {Case{1, 25}, Case{99, 25}, Case{100, 50}, Case{499, 50}, Case{500, 75}, Case{90000, 75}})
    EXPECT_EQ(Overlay_HeatOpacity(c.count), c.percent) << c.count;
}

TEST_F(OverlayTest, DiagramsPutTheLowGoalSideAtTheTop) {
  uint8_t* formation = Football_GetTeamFormation(0);
  // Slot 4 of side 0's formation is given tactics position (5, 6), and slot 0 keeps what it had;
  // the diagram positions below follow from these.
  StoreI16(formation + 4 * TACTICS_SLOT_SIZE + TACTICS_SLOT_X, 5);
  StoreI16(formation + 4 * TACTICS_SLOT_SIZE + TACTICS_SLOT_Y, 6);
  struct Case {
    int lowGoalSide, slot, x, y;
  };
  // Flipping LowGoalSide mirrors y and leaves x alone: slot 0 goes from y 3 to y 123, and slot 4
  // from 45 to 123 - 42 = 81.
  const Case cases[] = {
      {0, 0, 12 + 42, 3}, {1, 0, 12 + 42, 123}, {0, 4, 12 + 87 - 30, 45}, {1, 4, 12 + 87 - 30, 123 - 42}};
  for (const Case& c : cases) {
    LowGoalSide = static_cast<uint8_t>(c.lowGoalSide);
    int x, y;
    Overlay_DiagramPosition(0, c.slot, &x, &y);
    EXPECT_EQ(x, c.x) << c.lowGoalSide << "/" << c.slot;
    EXPECT_EQ(y, c.y) << c.lowGoalSide << "/" << c.slot;
  }
  LowGoalSide = 0;
  int x, y;
  // Side 1's diagram is the same shape, moved to start 102 pixels in from the right edge, where
  // side 0's starts at x 12.
  Overlay_DiagramPosition(1, 0, &x, &y);
  EXPECT_EQ(x, OVERLAY_SCREEN_WIDTH - 102 + 42);
  EXPECT_EQ(y, 123);
}

TEST_F(OverlayTest, HotSpots) {
  struct Case {
    int n, x, y;
    bool hit;
  };
  // The cases test the edges of each hot spot: spot 7 takes x 3 to 34 at y 444 to 459, spot 8
  // still takes y 460 but not 480, and spot 10 takes x 510 to 609. Spots 6 and 11 lie outside the
  // overlay's range and never hit.
  const Case cases[] = {{7, 3, 444, true},    {7, 34, 459, true},  {7, 35, 444, false}, {8, 3, 460, true},
                        {8, 3, 480, false},   {10, 510, 445, true}, {10, 609, 474, true}, {10, 610, 445, false},
                        {6, 3, 444, false},   {11, 3, 444, false}};
  for (const Case& c : cases) EXPECT_EQ(Overlay_HotSpotHit(c.n, c.x, c.y), c.hit) << c.n << " " << c.x << "," << c.y;
}

TEST_F(OverlayTest, OverlayTableDrawsBodiesAndTheBall) {
  int types = 0;
  while (OverlayObjectTypes[types].count != nullptr) ++types;
  ASSERT_EQ(types, 2);
  // Type 0 has 35 objects and no pre-pass; type 1 is the single ball, which has one. The ball's
  // depth must match the depth the players are sorted by, so it is drawn in the same order.
  EXPECT_EQ(OverlayObjectTypes[0].count(), 35);
  EXPECT_EQ(OverlayObjectTypes[0].prePass, nullptr);
  EXPECT_EQ(OverlayObjectTypes[1].count(), 1);
  EXPECT_NE(OverlayObjectTypes[1].prePass, nullptr);
  PutOnPitch(OBJECT_BALL, Pitch.centreX, Pitch.centreY);
  EXPECT_EQ(OverlayObjectTypes[1].depth(0), PlayerDepth(OBJECT_BALL));
}

// The view made in the menu screen of the headless display, drawn and freed.
class OverlayScreenTest : public OverlayTest {
 protected:
  std::unique_ptr<ScratchDir> scratch_;
  void SetUp() override {
    OverlayTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("overlay");
    // The 9500 is passed to InitMemory as it stands; the memory count and total are compared
    // before and after the view below.
    InitMemory(9500);
    menutest::OpenDisplayForMenus();
    menutest::MountGeneratedHdPak(true);
  }
  void TearDown() override {
    // A test may fail while the menus are still open, so TearDown closes them before the engine's
    // own teardown.
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    EngineTest::TearDown();
    scratch_.reset();
  }
};

// A watched match's "Scanner" display is the overlay, with the match's sound.
TEST_F(OverlayScreenTest, AWatchedMatchsScannerIsTheOverlay) {
  // The view poses players from the match's motions, so they are loaded before it is created.
  LoadMotions();
  const MatchDisplay& scanner = WatchedMatchViews().scanner;
  // The Scanner entry's create and destroy must make and free the overlay itself and open the menu
  // system.
  scanner.create();
  EXPECT_TRUE(Overlay_IsCreated());
  EXPECT_TRUE(IsMenuSystemOpen());
  scanner.destroy();
  EXPECT_FALSE(Overlay_IsCreated());
}

TEST_F(OverlayScreenTest, MadeDrawnAndFreedWhole) {
  LoadMotions();  // the match run's, not the view's
  const MemoryStats before = GetMemoryStats();
  Overlay_Create();
  ASSERT_TRUE(Overlay_IsCreated());
  EXPECT_TRUE(IsMenuSystemOpen());
  for (int n = 0; n < OVERLAY_HOTSPOTS; ++n) {
    // Each overlay hot spot is registered with the menu system exactly as OverlayHotSpots lists
    // it, at consecutive ids from OVERLAY_HOTSPOT_FIRST.
    const HotSpotRect r = HotSpot_Get(OVERLAY_HOTSPOT_FIRST + n);
    EXPECT_EQ(r.x, OverlayHotSpots[n].x) << n;
    EXPECT_EQ(r.y, OverlayHotSpots[n].y) << n;
    EXPECT_EQ(r.width, OverlayHotSpots[n].width) << n;
    EXPECT_EQ(r.height, OverlayHotSpots[n].height) << n;
  }
  // Players 2, 7 and 18 are spread out from the centre spot (40 * player across, -30 * player
  // along), so that they, their labels and the two followed players do not cover each other.
  for (int player : {2, 7, 18}) PutOnPitch(player, Pitch.centreX + 40 * player, Pitch.centreY - 30 * player);
  PutOnPitch(OBJECT_BALL, Pitch.centreX, Pitch.centreY);
  Overlay_ToggleFollow(2);
  Overlay_ToggleFollow(18);
  MatchState = STATE_OPEN_PLAY;
  UpdateHeatMaps(GetMatchResultRecord());

  // Filling the first buffer with 0x1234 makes an unwritten pixel show up as a difference from the
  // second buffer, which starts at zero.
  std::vector<uint16_t> first(OVERLAY_SCREEN_WIDTH * OVERLAY_SCREEN_HEIGHT, 0x1234), second(first.size());
  ASSERT_TRUE(Overlay_DrawPicture(first.data()));
  ASSERT_TRUE(Overlay_DrawPicture(second.data()));
  EXPECT_EQ(first, second) << "the same records draw the same picture";
  int distinct = 0;
  // At least three changes of colour between neighbouring pixels show that something was drawn and
  // not one flat fill.
  for (size_t i = 1; i < first.size() && distinct < 3; ++i) distinct += first[i] != first[i - 1];
  EXPECT_GE(distinct, 3);

  // One of the day's other results, due from the kick-off: the view's frames
  // run the goal ticker, which puts it on show.
  MatchEventFields goal{};
  goal.kind = 1;
  goal.minute = -1;  // stored as 0
  // A single encoded event of kind 1 with minute 0 goes into the result records. The ticker is
  // reset so that it starts at this event.
  EncodeMatchEvent(goal, MatchEvents.events[0]);
  MatchEvents.count = 1;
  EventTicker_Reset();
  Overlay_SetSpeedIndex(0);
  // The first frame is drawn before StartPacing, so its long full-screen draw does not count as
  // lateness and cause the next frames to be skipped.
  Overlay_DrawFrame();  // the first shows the whole screen, which takes its time
  Overlay_StartPacing();
  for (int frame = 0; frame < 5; ++frame) {
    Overlay_UpdateCamera();
    Overlay_DrawFrame();
  }
  EXPECT_EQ(Overlay_SkippedFrames(), 0) << "on time, no frame is skipped";
  // After the frames, the ticker is on event 0 and showing it.
  EXPECT_EQ(EventTicker_Current(), 0);
  EXPECT_TRUE(EventTicker_Showing());
  Overlay_Destroy();
  EXPECT_FALSE(Overlay_IsCreated());
  EXPECT_FALSE(IsMenuSystemOpen());
  const MemoryStats after = GetMemoryStats();
  // The count and total of allocations match those taken before Overlay_Create, so the view frees
  // all it allocates.
  EXPECT_EQ(after.count, before.count);
  EXPECT_EQ(after.total, before.total);
}

// The players are posed from the match run's motions, which outlive the view;
// a view made without them (another view's teardown took them) loads its own
// and frees them again.
TEST_F(OverlayScreenTest, TheViewPosesFromMotionsWhetherTheMatchKeptThemOrNot) {
  for (const bool keptByTheMatch : {true, false}) {
    if (keptByTheMatch)
      LoadMotions();
    else
      FreeMotions();
    // In both cases, posing must find frame 0 of motion 0 once the view exists.
    Overlay_Create();
    EXPECT_NE(GetMotionFrame(0, 0), nullptr) << keptByTheMatch;
    PutOnPitch(5, Pitch.centreX, Pitch.centreY);
    std::vector<uint16_t> picture(OVERLAY_SCREEN_WIDTH * OVERLAY_SCREEN_HEIGHT);
    EXPECT_TRUE(Overlay_DrawPicture(picture.data()));
    Overlay_Destroy();
    // After destroy, motions are still loaded only if the match had loaded them, so the view frees
    // only what it loaded itself.
    EXPECT_EQ(MotionsLoaded(), keptByTheMatch);
  }
  FreeMotions();
}

// The view's buttons step its speed one place a click, from x 1 up to x 15
// (the view's own highest); the title's "Subs/Tactics", the speed line and
// the bench lie clear of each other and of the pop-up of a player under the
// pointer: no text of the view overlaps another or leaves its box.
TEST_F(OverlayScreenTest, TheSpeedButtonsAndTheTextsKeepTheirPlaces) {
  LoadMotions();
  uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    char* name = reinterpret_cast<char*>(setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME);
    std::memset(name, 0, SETUP_TEAM_NAME_SIZE);
    // The two long team names, and the player names below, fill the title and bench so that the
    // text fit check has the widest strings to test.
    std::memcpy(name, side == 0 ? "Kestledale Harriers" : "Renhartford Athletic", side == 0 ? 19 : 20);
    for (int place = 0; place < SIDE_OBJECTS; ++place) {
      const int object = side * SIDE_OBJECTS + place;
      // Slots follow object order, side * SIDE_OBJECTS + place, with shirt numbers 1 upward;
      // places from TACTICS_SLOTS on are bench players with a rating of 0.
      SideSlots[side][place] = static_cast<int16_t>(object);
      MatchObject& o = MatchObjects[object];
      std::memset(o.name, 0, sizeof o.name);
      std::memcpy(o.name, "Kingskingswick", 14);
      o.attr[SKILL_SHIRT] = static_cast<int16_t>(place + 1);
      if (place >= TACTICS_SLOTS) {
        o.onBench = 1;
        o.rating = 0;
      }
    }
  }
  // TextFit records each text that overlaps another or leaves its box; the check below expects
  // none.
  TextFit_Enable(true);
  Overlay_Create();
  auto clickAt = [](int x, int y) {
    SetPointerPosition(static_cast<int16_t>(x), static_cast<int16_t>(y));
    PlatSetMouseButton(0, true);
    Overlay_StartPacing();
    // Paced frames may be skipped, and a skipped frame reads no input, so 40 frames with the
    // button down and 40 with it up make sure a drawn frame sees each state.
    for (int frame = 0; frame < 40; ++frame) Overlay_DrawFrame();
    PlatSetMouseButton(0, false);
    for (int frame = 0; frame < 40; ++frame) Overlay_DrawFrame();
  };
  const struct {
    int x, y;
    int16_t speed;
  } clicks[] = {{19, 450, 3}, {19, 450, 4}, {19, 450, 4}, {19, 470, 3}, {19, 470, 2},
                {19, 470, 1}, {19, 470, 0}, {19, 470, 0}, {60, 450, 0}};
  for (const auto& c : clicks) {
    clickAt(c.x, c.y);
    EXPECT_EQ(Overlay_SpeedIndex(), c.speed) << c.x << "," << c.y;
  }
  // The pointer on the first side's goalkeeper in the diagram: his pop-up.
  int gx = 0, gy = 0;
  // The pointer is put on side 0's slot 0 in the diagram, which must report object 0 under the
  // pointer and open its pop-up while the fit check is still on.
  Overlay_DiagramPosition(0, 0, &gx, &gy);
  SetPointerPosition(static_cast<int16_t>(gx), static_cast<int16_t>(gy));
  Overlay_StartPacing();
  for (int frame = 0; frame < 40; ++frame) Overlay_DrawFrame();
  EXPECT_EQ(Overlay_PlayerUnderPointer(), 0);
  // front() is only evaluated when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(TextFit_Faults().empty()) << TextFit_Faults().front();
  TextFit_Enable(false);
  // The view is destroyed before the motions are freed, since it poses players from them.
  Overlay_Destroy();
  FreeMotions();
}

// Scanner answers F1 (the Pause menu, where the view changes) and Escape as
// the other views do, and its "Subs/Tactics" title opens that screen.
TEST_F(OverlayScreenTest, F1EscapeAndTheSubsTacticsTitleAskForTheirMenus) {
  LoadMotions();
  Overlay_Create();
  struct Case {
    const char* what;
    int key;  // scan code, or -1 for the click on the title
    int16_t request;
  };
  // Scan codes 59 and 1 are F1 and Escape on the PC keyboard. Each case is the menu request that
  // the key or the click must set.
  const Case cases[] = {
      {"F1", 59, 5},
      {"Escape", 1, 1},
      {"a click on Subs/Tactics", -1, 3},
  };
  for (const Case& c : cases) {
    // MenuRequest is cleared first, so the loop can stop on the first drawn frame that sets it.
    MenuRequest = 0;
    if (c.key >= 0) {
      const PlatKeyCode code{static_cast<uint8_t>(c.key), false};
      PlatSendMessage(WM_KEYDOWN, 0, PlatKeyLParam(code, false));
      PlatSendMessage(WM_KEYUP, 0, PlatKeyLParam(code, true));
    } else {
      // The button is pressed here and released only after the frames, so a drawn frame sees it
      // held down.
      SetPointerPosition(560, 460);
      PlatSetMouseButton(0, true);
    }
    // A frame the pacing skips reads nothing: enough frames for one drawn.
    Overlay_StartPacing();
    for (int frame = 0; frame < 40 && MenuRequest == 0; ++frame) Overlay_DrawFrame();
    PlatSetMouseButton(0, false);
    // One more frame lets the view see the release before the next case starts.
    Overlay_DrawFrame();
    EXPECT_EQ(MenuRequest, c.request) << c.what;
  }
  // The view is destroyed before the motions are freed.
  Overlay_Destroy();
  FreeMotions();
}

}  // namespace
