// The continue option on a new career's world with the menu screen open
// (headless): the day's flags while the related fixtures are played, the
// reordering of mode 2, the looping mode's stop conditions, a soak run
// through a whole season, the view modes and the low-memory refusal, and the
// small operations of the pages.
#include "menus/front_end/contgame.h"
#include "season/matchday.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/pakwrite.h"
#include "engine/poll.h"
#include "engine/machine.h"
#include "menus/debug/soak_run.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "season/careerrun.h"
#include "season/playfix.h"
#include "menus/screens/match_day/prematch.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/engine_fixture.h"
#include "support/menu_screen.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

namespace fs = std::filesystem;

// The pointer frames of the pages, scripted: each frame takes the next entry
// (a button id pressed at its box's middle, -1 no press). With the script used
// up, the pages are left ("Play Match") and "Commentary" chosen. Off the pages
// every frame presses the OK icon.
struct PageScript {
  std::deque<int> presses;
  int frames = 0;
};
PageScript gScript;
bool gInKeepAlive = false;

void ScriptedFrame(int* x, int* y, int* buttons) {
  ++gScript.frames;
  *x = *y = *buttons = 0;
  if (gInKeepAlive) return;  // the frames of the fixtures' keep-alive take no press
  if (!PreMatchPagesShown()) {
    *x = 590;
    *y = 456;
    *buttons = 1;
    return;
  }
  int id = -1;
  if (!gScript.presses.empty()) {
    id = gScript.presses.front();
    gScript.presses.pop_front();
  } else {
    id = FindButtonIndex(PreMatchButtons, PAGE_LEAVE) >= 0 ? PAGE_LEAVE : PAGE_COMMENTARY;
  }
  if (id < 0) return;
  const int index = FindButtonIndex(PreMatchButtons, static_cast<int16_t>(id));
  if (index < 0) return;
  const PageButton& b = PreMatchButtons[index];
  *x = b.x + b.w / 2;
  *y = b.y + b.h / 2;
  *buttons = 1;
}

// What the day's fixtures saw: at every keep-alive call, the day's flags and
// whether the pages were on show, consecutive repeats dropped.
struct Seen {
  uint8_t flags;
  bool pages;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> gSeen;

void RecordingKeepAlive() {
  const Seen now{static_cast<uint8_t>(DayFlags & (DAY_RELATED_DONE | DAY_SEVERAL_RELATED | DAY_LEFT_PAGES)),
                 PreMatchPagesShown()};
  if (gSeen.empty() || !(gSeen.back() == now)) gSeen.push_back(now);
  gInKeepAlive = true;
  PollWhileProcessing();
  gInKeepAlive = false;
}

// Clicks through the message boxes the days bring (news of the human club):
// the left button goes down for 5 ticks in every 40.
void AutoClicker() { PlatSetMouseButton(0, PlatRawTicks() % 40 < 5); }

class ContinueGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("contgame");
    ASSERT_FALSE(srcdb::BuiltTotStat().empty()) << "no generated database";
    InitMemory(9500);
    menutest::OpenDisplayForMenus();
    // The menu graphics of the build's game folder and the database.
    const fs::path game = menutest::BuildDir() / "game";
    fs::create_directories("pakfiles");
    for (const char* name : {"hdcommon.pki", "hdcommon.pkd"})
      fs::create_symlink(game / "pakfiles" / name, fs::path("pakfiles") / name);
    for (const char* name : {"cdcommon.pki", "cdcommon.pkd"})
      fs::create_symlink(game / "cd" / "pakfiles" / name, fs::path("pakfiles") / name);
    std::string error;
    ASSERT_TRUE(PakWriteFiles("pakfiles/stats",
                              {{"STATS\\TOTSTAT.DAT", srcdb::BuiltTotStat()}, {"STATS\\NAMES.DAT", srcdb::BuiltNames()}},
                              PAK_STORE_PLAIN, nullptr, &error))
        << error;
    PakFileInit();
    PakFileAdd("pakfiles\\hdcommon");
    PakFileAdd("pakfiles\\cdcommon");
    PakFileAdd("pakfiles\\stats");
    PakFileAddDone();
    InitSetOfMenus();
    SetMenuSystemRunning(true);
    SeasonHooks_ConnectGame();
    human_ = Career_StartNew(0, 1, -1);
    ASSERT_GE(human_, 0);
    KeepAliveHook = RecordingKeepAlive;
    // The pages after the human club's match are the post-match pages' own
    // tests' business: here the user leaves them at once.
    PostMatchPageHook = [](int16_t, uint8_t* flags) { *flags |= POST_MATCH_LEFT; };
    PreMatchPointerFrame = ScriptedFrame;
    gScript = PageScript{};
    gSeen.clear();
    gInKeepAlive = false;
    MenuOption = 3;
    clicker_ = AddPollFunction(AutoClicker, 1, 0);
  }
  void TearDown() override {
    if (clicker_ >= 0) RemovePollFunction(clicker_);
    SetMenuSystemRunning(false);
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    EngineTest::TearDown();
    scratch_.reset();
  }

  // Moves the world on (without the pages) to the first day on which the
  // test holds; false when none comes within a season.
  template <typename Test>
  bool AdvanceTo(Test holds) {
    for (int days = 0; days < 400; ++days) {
      GNW_SortFixtures();
      if (holds()) {
        gSeen.clear();
        return true;
      }
      Career_PlayDay();
    }
    return false;
  }
  static std::pair<int16_t, int16_t> Counts() {
    int16_t related = 0, others = 0;
    GNW_CountRelatedFixturesToday(&related, &others);
    return {related, others};
  }
  int PlayedToday() const {
    int n = 0;
    for (int16_t f = 0; f < NUM_FIXTURES && Fixture_GetDay(f) != FIXTURE_EMPTY_DAY; ++f)
      if (Fixture_GetDay(f) == DayOfSeason && Fixture_IsPlayed(f)) ++n;
    return n;
  }

  int16_t human_ = -1;
  int16_t clicker_ = -1;
  std::unique_ptr<ScratchDir> scratch_;
};

constexpr uint8_t kDone = DAY_RELATED_DONE, kSeveral = DAY_SEVERAL_RELATED, kLeft = DAY_LEFT_PAGES;

// A match day of the human club's division: while the pages are on show the
// division's other matches are played one per frame with bit 3 set; once
// they are all played and the user leaves the pages, his own match is played
// with bits 1 and 4, then the rest of the day.
TEST_F(ContinueGameTest, SeveralRelatedFixturesArePlayedWhileThePagesAreShown) {
  ASSERT_TRUE(AdvanceTo([] { return Counts().first > 2; }));
  const auto [related, others] = Counts();
  const int16_t fixture = FindHumanClubFixtureOnDay(DayOfSeason);
  ASSERT_GE(fixture, 0);
  gScript.presses.assign(static_cast<size_t>(related) + 2, -1);  // look at the page while they play
  PlayDayFixtures(related, others);
  const std::vector<Seen> expected = {{kSeveral, true}, {kDone | kLeft, false}};
  EXPECT_EQ(gSeen, expected);
  EXPECT_TRUE(Fixture_IsPlayed(fixture));
  EXPECT_EQ(PlayedToday(), related + others);
  EXPECT_EQ(DayFlags & (kSeveral | DAY_BUSY), 0);
  EXPECT_GT(DayResultsCount(), 1) << "the results menu lists the division's results";
  EXPECT_EQ(DayResultsCount(), related);
  EXPECT_EQ(MenuOption, 25) << "the pages were left by Commentary";
  EXPECT_EQ(MatchViewMode, 0);
  EXPECT_EQ(MatchDayFlags & MATCH_DAY_COMMENTARY_ONLY, MATCH_DAY_COMMENTARY_ONLY);
}

// Leaving the pages at once: the rest of the related fixtures are played
// under the busy pointer before his own match.
TEST_F(ContinueGameTest, LeavingThePagesAtOncePlaysTheRestUnderTheBusyPointer) {
  ASSERT_TRUE(AdvanceTo([] { return Counts().first > 2; }));
  const auto [related, others] = Counts();
  gScript.presses = {PAGE_LEAVE, -1, PAGE_WATCH};
  PlayDayFixtures(related, others);
  const std::vector<Seen> expected = {{kSeveral, true}, {kLeft, true}, {kDone | kLeft, false}};
  EXPECT_EQ(gSeen, expected);
  EXPECT_EQ(PlayedToday(), related + others);
  EXPECT_EQ(MatchViewMode, 2);
  EXPECT_EQ(MatchDayFlags & MATCH_DAY_COMMENTARY_ONLY, 0);
  EXPECT_EQ(BusyPointerCount(), 0);
}

// The human club's only related fixture (a friendly or a cup tie with no
// other tie today): no other fixture is played while the pages are shown.
TEST_F(ContinueGameTest, OneRelatedFixtureIsPlayedAsSoonAsThePagesAreLeft) {
  if (!AdvanceTo([] { return Counts().first == 1; })) GTEST_SKIP() << "no day with one related fixture";
  const auto [related, others] = Counts();
  const int16_t fixture = FindHumanClubFixtureOnDay(DayOfSeason);
  gScript.presses = {-1, -1, -1, PAGE_LEAVE, -1, PAGE_SCANNER};
  PlayDayFixtures(related, others);
  for (const Seen& s : gSeen) EXPECT_FALSE(s.pages) << "a fixture was played while the pages were up";
  ASSERT_FALSE(gSeen.empty());
  EXPECT_EQ(gSeen.front(), (Seen{kDone | kLeft, false}));
  EXPECT_TRUE(Fixture_IsPlayed(fixture));
  EXPECT_EQ(MatchViewMode, 1);
}

// Mode 2 shuffles the day and puts the human club's group first, his own
// match last of it; DayStopFlag tells that it plays today.
TEST_F(ContinueGameTest, ModeTwoPutsTheHumanMatchLastOfItsGroup) {
  ASSERT_TRUE(AdvanceTo([] { return Counts().first > 2; }));
  const auto [related, others] = Counts();
  (void)others;
  Fixture_ShuffleToday();
  ASSERT_EQ(Fixture_OrderTodayForHumanClub(), 1);
  int first = -1;
  for (int16_t f = 0; f < NUM_FIXTURES && first < 0; ++f)
    if (Fixture_GetDay(f) == DayOfSeason) first = f;
  const int16_t fixture = FindHumanClubFixtureOnDay(DayOfSeason);
  EXPECT_EQ(fixture, first + related - 1);
  for (int16_t f = static_cast<int16_t>(first); f < fixture; ++f)
    EXPECT_EQ(Club_GetDivision(Fixture_GetHomeClub(f)), Club_GetDivision(human_));

  ContinueMode = 2;
  const int16_t day = DayOfSeason;
  ContinueGame();
  EXPECT_EQ(DayStopFlag, 1);
  EXPECT_EQ(DayOfSeason, day + 1);
  EXPECT_EQ(gSeen.front(), (Seen{kSeveral, true}));
}

// The looping mode stops on a day of the human club's match, on the week's
// first day, or when something else needs the manager (MenuOption not 3).
TEST_F(ContinueGameTest, TheLoopStopsOnAMatchDayOrTheWeeksFirstDay) {
  ContinueMode = 1;
  for (int run = 0; run < 6; ++run) {
    SCOPED_TRACE(run);
    const int16_t before = DayOfSeason;
    MenuOption = 3;
    ContinueGame();
    ASSERT_GT(DayOfSeason, before);
    const bool plays = FindHumanClubFixtureOnDay(DayOfSeason) >= 0;
    EXPECT_TRUE(plays || Weekday == 0 || DayOfSeason == 364 || MenuOption != 3)
        << "stopped on day " << DayOfSeason << " weekday " << Weekday;
    // Every day before the last was none of those.
    EXPECT_LE(DayOfSeason - before, 7);
  }
  // A MenuOption other than 3 after the day stops the loop at once (on a day
  // the human club does not play: its match's screens would choose the
  // option themselves).
  ProcessHumanEvents();
  ContinueMode = 0;
  for (int day = 0; day < 14 && FindHumanClubFixtureOnDay(DayOfSeason) >= 0; ++day) ContinueGame();
  ASSERT_LT(FindHumanClubFixtureOnDay(DayOfSeason), 0);
  ContinueMode = 1;
  MenuOption = 4;  // the player page keeps its option
  const int16_t before = DayOfSeason;
  ContinueGame();
  EXPECT_EQ(DayOfSeason, before + 1);
}

// While the looping mode runs its days the pointer is the busy one, in the
// pointer frames between a day's steps too (the arrow showed for a frame
// between each, the two pointers flickering in turn); a message box that
// waits for its click hides it and shows the arrow. After the run, the arrow.
TEST_F(ContinueGameTest, TheDaysRunUnderTheBusyPointerAndABoxWaitsWithTheArrow) {
  static int busyFrames, arrowFrames, boxPolls, boxPollsHidden;
  busyFrames = arrowFrames = boxPolls = boxPollsHidden = 0;
  PreMatchPointerFrame = [](int* x, int* y, int* buttons) {
    if (BusyPointerCount() > 0 && BusyPointerHideCount() == 0)
      ++busyFrames;
    else
      ++arrowFrames;
    ScriptedFrame(x, y, buttons);
  };
  const int16_t watcher = AddPollFunction(
      [] {
        if (!IsSavedScreenSection(SCREEN_SECTION_MESSAGE_BOX)) return;
        ++boxPolls;
        if (BusyPointerHideCount() > 0) ++boxPollsHidden;
      },
      1, 0);
  ContinueMode = 1;
  for (int run = 0; run < 4; ++run) {
    MenuOption = 3;
    ContinueGame();
    EXPECT_EQ(BusyPointerCount(), 0) << "the arrow after the run";
  }
  RemovePollFunction(watcher);
  EXPECT_GT(busyFrames, 10);
  EXPECT_EQ(arrowFrames, 0);
  EXPECT_EQ(boxPollsHidden, boxPolls);
}

// An unknown mode leaves the front end.
TEST_F(ContinueGameTest, AnUnknownModeLeavesTheFrontEnd) {
  ContinueMode = 7;
  ContinueGame();
  EXPECT_EQ(MenuOption, -1);
}

// A soak run skips the pages and the results menu and plays on without a key
// until its end date; then the loop stops as usual.
TEST_F(ContinueGameTest, ASoakRunPlaysAWholeSeasonWithoutAKey) {
  // Without the screen (as a long unattended run would be timed): the day's
  // screens are not drawn, the loop is the same.
  SetMenuSystemRunning(false);
  UninitSetOfMenus();
  const int16_t season = SeasonCounter;
  SoakRunActive = 1;
  SoakSettings.endDay = 20;
  SoakSettings.endMonth = 6;  // 20 July of the next year
  SoakSettings.endYear = static_cast<int16_t>(Year + 1);
  ContinueMode = 1;
  PreMatchPointerFrame = [](int* x, int* y, int* buttons) {
    *x = *y = *buttons = 0;
    if (PreMatchPagesShown()) ADD_FAILURE() << "a pointer frame of the pages in a soak run";
  };
  // The first 20 July is that of the new game's season: go past it first.
  while (!(Month == 6 && DayOfMonth > 20)) Career_PlayDay();
  ContinueGame();
  EXPECT_EQ(SoakRunActive, 0);
  EXPECT_EQ(SeasonCounter, season + 1);
  EXPECT_EQ(Month, 6);
  EXPECT_GE(DayOfMonth, 20);
  for (const Seen& s : gSeen) EXPECT_FALSE(s.pages);
  EXPECT_EQ(DayResultsCount(), 0) << "a soak run shows no results menu";
}

// The soak run's checks: a league club's balance at or below the threshold
// (unsigned: a debt never stops it), a deficient squad; only while it runs.
TEST_F(ContinueGameTest, TheSoakRunStopsOnABalanceThresholdOrADeficientSquad) {
  SoakSettings.flags = SOAK_CHECK_BALANCES | SOAK_LEAGUE_ONLY;
  SoakRunActive = 0;
  SoakSettings.moneyThreshold = 0xFFFFFFFFu;
  EXPECT_EQ(Soak_CheckStopConditions(), 0) << "no soak run, no stop";
  SoakRunActive = 1;
  EXPECT_EQ(Soak_CheckStopConditions(), 1);
  int32_t lowest = INT32_MAX;
  for (int16_t c = 0; c < 250; ++c)
    if (Club_GetBalance(c) >= 0 && GNW_GetClubDbId(c) != 255 && GNW_GetClubCountry(c) == GNW_GetGameCountry() &&
        GNW_GetClubDivision(c) < GNW_CountCountryDivisions())
      lowest = std::min(lowest, Club_GetBalance(c));
  ASSERT_GT(lowest, 0);
  SoakSettings.moneyThreshold = static_cast<uint32_t>(lowest) - 1;
  EXPECT_EQ(Soak_CheckStopConditions(), 0);
  SoakSettings.moneyThreshold = static_cast<uint32_t>(lowest);
  EXPECT_EQ(Soak_CheckStopConditions(), 1);

  SoakSettings.flags = SOAK_CHECK_SQUADS | SOAK_LEAGUE_ONLY;
  EXPECT_EQ(CheckSquadDeficiency(human_), 0);
  EXPECT_EQ(Soak_CheckStopConditions(), 0);
  SoakSettings.flags = SOAK_UNCONDITIONAL;
  EXPECT_EQ(Soak_CheckStopConditions(), 0);
  EXPECT_EQ(SoakRunActive, 1);
}

// "Scanner" and "Watch" on a low-memory computer: the message, the mode kept.
TEST_F(ContinueGameTest, ScannerAndWatchAreRefusedOnALowMemoryComputer) {
  // Without the menu screen the message box is only logged.
  SetMenuSystemRunning(false);
  UninitSetOfMenus();
  for (int16_t page : {PAGE_SCANNER, PAGE_WATCH}) {
    LowMemoryPC = 1;
    MatchViewMode = 0;
    MatchDayFlags = MATCH_DAY_COMMENTARY_ONLY;
    DayFlags = 0;
    CurrentPage = page;
    MenuPrims_ClearCalls();
    ShowPreMatchPage();
    EXPECT_EQ(MatchViewMode, 0);
    EXPECT_EQ(MatchDayFlags & MATCH_DAY_COMMENTARY_ONLY, MATCH_DAY_COMMENTARY_ONLY);
    int boxes = 0;
    for (const MenuPrimCall& c : MenuPrims_Calls())
      if (c.name == "DoMessageBox" && c.text == "Not on a 16 Mb machine.") ++boxes;
    EXPECT_EQ(boxes, 1);
    LowMemoryPC = 0;
    ShowPreMatchPage();
    EXPECT_EQ(MatchViewMode, page == PAGE_SCANNER ? 1 : 2);
    EXPECT_EQ(MatchDayFlags & MATCH_DAY_COMMENTARY_ONLY, 0);
  }
}

// The small operations: ordinal endings, the page bar list, the competition
// lines and the human club's fixture of a day.
// The menu screen's pixels in a band of rows.
std::vector<uint8_t> ScreenRows(int y, int height) {
  const uint8_t* p = MenuBufferPixels() + static_cast<size_t>(y) * 640 * MenuBytesPerPixel();
  return std::vector<uint8_t>(p, p + static_cast<size_t>(height) * 640 * MenuBytesPerPixel());
}

// The results screen: "Results are coming in..." in a box centred on the
// icon in the middle (a dot), the words at the box's top, over the dot and
// over the row where a busier day shows each fixture's score beside it, so
// that neither runs through them. The background (which the score panel puts
// its row back from) holds the icon without the words, which would show
// round the clubs' names. A day of a few other clubs' matches only (too few
// for the score panel), then a busier one.
TEST_F(ContinueGameTest, TheResultsWordsStandOverTheIconClearOfItAndLeftOutOfItsBackground) {
  struct Day {
    const char* what;
    bool (*holds)();
    bool scores;  // the score panel shows each fixture's score in the row under the words
  } const days[] = {
      {"a few matches", [] { return Counts().first == 0 && Counts().second > 0 && Counts().second <= 2; }, false},
      {"a busy day", [] { return Counts().first == 0 && Counts().second > 2; }, true},
  };
  for (const Day& day : days) {
    SCOPED_TRACE(day.what);
    ASSERT_TRUE(AdvanceTo(day.holds));
    const auto [related, others] = Counts();
    TextFit_Enable(true);
    PlayDayFixtures(related, others);
    for (const std::string& fault : TextFit_Faults()) ADD_FAILURE() << fault;
    TextFit_Enable(false);
    const std::vector<uint8_t> shown = ScreenRows(200, 80);
    RestoreBackgroundRect(0, 200, 640, 80, ALIGN_LEFT | ALIGN_TOP);
    const std::vector<uint8_t> restored = ScreenRows(200, 80);
    // The icon drawn afresh on the results background.
    DoBackground(2);
    DoIcon(320, 240, ALIGN_CENTRED, 10);
    const std::vector<uint8_t> icon = ScreenRows(200, 80);
    EXPECT_TRUE(restored == icon) << "the words are in the background";
    // Where the words are, still there at the day's end: the pixels that
    // differ from the icon alone, over the score row (y 224 on); on a day
    // without scores nothing but the icon stands from there down.
    const int bpp = MenuBytesPerPixel();
    int left = 640, right = -1, below = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 640; ++x) {
        const size_t at = (static_cast<size_t>(y) * 640 + x) * bpp;
        if (std::equal(shown.begin() + at, shown.begin() + at + bpp, icon.begin() + at)) continue;
        if (200 + y >= 224) {
          ++below;
          continue;
        }
        left = std::min(left, x);
        right = std::max(right, x);
      }
    ASSERT_GE(right, 0) << "no words over the icon";
    EXPECT_NEAR((left + right) / 2, 320, 3);
    if (!day.scores) {
      EXPECT_EQ(below, 0) << "the words reach down to the icon's row";
    }
  }
}

// The results screen's kept background holds no date: the day's end puts
// the header back from it and writes the next day's date, which would stand
// over the day before's ("Thursday 12" over "Wednesday 11").
TEST_F(ContinueGameTest, TheResultsScreenKeepsNoDateInItsBackground) {
  ASSERT_TRUE(AdvanceTo([] { return Counts().first == 0 && Counts().second > 0; }));
  const auto [related, others] = Counts();
  PlayDayFixtures(related, others);
  RestoreBackgroundRect(0, 0, 640, 64, 0);
  const std::vector<uint8_t> restored = ScreenRows(0, 64);
  DoBackground(2);
  EXPECT_TRUE(restored == ScreenRows(0, 64)) << "the day's date is in the kept background";
}

// A day with no matches at all leaves the screen that started it (the
// office, whose title stands where the day's dates would go) as it was.
TEST_F(ContinueGameTest, ADayWithoutMatchesLeavesTheCallersHeaderAlone) {
  ASSERT_TRUE(AdvanceTo([] { return Counts().first == 0 && Counts().second == 0; }));
  DoBackground(2);
  SaveScreenBackground();
  BufferFillRect(0, 0, 640, 64, 0x7BEF);  // the caller's header, drawn after its background
  const std::vector<uint8_t> header = ScreenRows(0, 64);
  ContinueMode = 2;
  ContinueGame();
  EXPECT_TRUE(header == ScreenRows(0, 64)) << "the header was redrawn over the caller's";
}

TEST_F(ContinueGameTest, SmallOperationsOfThePages) {
  const std::pair<int, const char*> ordinals[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"},  {11, "th"},
                                                  {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"}, {101, "st"},
                                                  {111, "th"}, {0, "th"}};
  for (const auto& [n, text] : ordinals) EXPECT_STREQ(OrdinalSuffixText(n), text) << n;

  const PageButton bar[3] = {
      {PAGE_BUTTON_TEXTNO, 32, 440, 190, 30, ALIGN_CENTRED, PageLabel(1018), 1, &PageLabelColour, PAGE_LEAVE},
      {PAGE_BUTTON_TEXTNO, 224, 440, 190, 30, ALIGN_CENTRED, PageLabel(805), 1, &PageLabelColour, PAGE_FORMATION},
      {PAGE_END, 0, 0, 0, 0, 0, PageLabel(), 0, nullptr, 0}};
  SetPageButtons(bar);
  EXPECT_EQ(FindButtonAtPos(PreMatchButtons, 1, 100, 455), PAGE_LEAVE);
  EXPECT_EQ(FindButtonAtPos(PreMatchButtons, 1, 300, 455), PAGE_FORMATION);
  EXPECT_EQ(FindButtonAtPos(PreMatchButtons, 0, 300, 455), -1);
  SetPageButtons(bar + 1);
  EXPECT_EQ(FindButtonAtPos(PreMatchButtons, 1, 100, 455), -1);

  ASSERT_TRUE(AdvanceTo([] { return Counts().first > 2; }));
  const int16_t fixture = FindHumanClubFixtureOnDay(DayOfSeason);
  ASSERT_GE(fixture, 0);
  EXPECT_TRUE(Fixture_GetHomeClub(fixture) == human_ || Fixture_GetAwayClub(fixture) == human_);
  EXPECT_EQ(FindHumanClubFixtureOnDay(static_cast<int16_t>(DayOfSeason + 1)) >= 0,
            GNW_FindClubFixtureOnDay(human_, static_cast<int16_t>(DayOfSeason + 1)) >= 0);
  FormatFixtureCompetitionText(fixture);
  EXPECT_STREQ(PreMatchCompLines[0], GetTextNoAddr(GNW_GetDivisionNameTextNo(Club_GetDivision(human_))));
  EXPECT_STREQ(PreMatchCompLines[1], "");
  ASSERT_EQ(PrepareHumanFixture(), fixture);
  EXPECT_STREQ(PreMatchClubNames[0], GNW_GetClubName(GNW_GetClubDbId(Fixture_GetHomeClub(fixture))));
  EXPECT_STREQ(PreMatchClubNames[1], GNW_GetClubName(GNW_GetClubDbId(Fixture_GetAwayClub(fixture))));
}

}  // namespace
