// The statistics pages nothing in the game opens, run in a career a season
// on: the club's Hotshots (37) with the season behind it, the Champions
// League groups (48) once they are drawn, and the summary (62) of the club's
// latest match. Each is dispatched as the front end's loop does, driven in
// the real menu loop, grabbed with Scroll Lock and left by its exit; with
// GAFFERON_GRAB_OUT set (a folder) the grabs are copied there to be looked at.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "menus/menu_harness.h"
#include "engine/bytes.h"
#include "menus/screens/match_day/match_summary.h"
#include "menus/screens/stats/fixture_sheets.h"
#include "menus/screens/stats/hotshots.h"
#include "menus/screens/stats/stats_common.h"
#include "menus/front_end/front_end_controller.h"
#include "season/careerrun.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "world/fixtures.h"
#include "support/career_world.h"
#include "support/scratch_dir.h"
#include "world/funcs.h"

namespace {

namespace fs = std::filesystem;
using menutest::ClickAt;
using menutest::KeepGrab;
using menutest::KeyAt;
using menutest::Step;

class StatsPagesRunTest : public CareerWorldTest {
 protected:
  void SetUp() override {
    CareerWorldTest::SetUp();
    human_ = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 1});
    if (human_ < 0) return;
    scratch_ = std::make_unique<ScratchDir>("statspages");
  }
  void TearDown() override {
    SetMenuSystemRunning(false);
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    scratch_.reset();
    CareerWorldTest::TearDown();
  }

  void OpenMenus() {
    menutest::OpenMenusOverCareer();
    MenuManager = 1;
    MenuClub = human_;
    MenuClubReset = 0;
    ReturnMenuOption = 3;
  }

  // One pass of the front end's loop on `option`, the screen grabbed and left
  // by its exit; answers the option it leaves for.
  int16_t DispatchAndGrab(int16_t option, const std::string& name) {
    MenuOption = option;
    const std::vector<Step> steps = {KeyAt(200, "ScrollLock"), ClickAt(400, 590, 456)};
    EXPECT_TRUE(menutest::RunDriven(steps, 3000, [] { DoMainMenuOption(); }))
        << "option " << option << " did not leave by itself";
    KeepGrab(name);
    return MenuOption;
  }


  int16_t human_ = -1;
  std::unique_ptr<ScratchDir> scratch_;
};

// A season on: this season's column and the season just ended beside it.
TEST_F(StatsPagesRunTest, ClubHotshotsShowTheSeasonBehind) {
  ASSERT_GE(human_, 0);
  // A few weeks into the new season, so that this season has scorers too.
  for (int days = 0; days < 75; ++days) Career_PlayDay();
  OpenMenus();
  EXPECT_EQ(DispatchAndGrab(37, "club_hotshots.tga"), 3);
  const ClubHotshotsView& v = ClubHotshots_View();
  EXPECT_EQ(v.club, human_);
  EXPECT_TRUE(v.shown[0]);
  EXPECT_TRUE(v.shown[1]) << "the season behind has its column";
  EXPECT_FALSE(v.shown[2]) << "one season played, not two";
  EXPECT_GE(v.cells[1][0].player, 0) << "last season's top scorer";
}

// Days played until the group stage is drawn: the first group's table and
// matches.
TEST_F(StatsPagesRunTest, ChampionsLeagueGroupsOnceDrawn) {
  ASSERT_GE(human_, 0);
  for (int days = 0; days < 120 && GNW_GetChampionsLeagueGroupClub(0, 0) < 0; ++days) Career_PlayDay();
  ASSERT_GE(GNW_GetChampionsLeagueGroupClub(0, 0), 0) << "the groups are drawn";
  OpenMenus();
  EXPECT_EQ(DispatchAndGrab(48, "champions_groups.tga"), 3);
  const ChampionsGroupsView& v = ChampionsGroups_View();
  EXPECT_FALSE(v.noFixtures);
  EXPECT_EQ(v.group, 0);
  EXPECT_GT(v.matchCount, 0);
  EXPECT_LE(v.matchCount, CHAMPIONS_GROUP_MATCHES);
}

// The club's latest match as a loaded game leaves it (no fixture noted, the
// event summary and the figures saved with the game): the summary finds the
// match, lists a line for every scorer and shows the figures.
TEST_F(StatsPagesRunTest, SummaryOfTheLatestMatch) {
  ASSERT_GE(human_, 0);
  for (int days = 0; days < 60 && FindPostMatchFixture(human_) < 0; ++days) Career_PlayDay();
  const int16_t fixture = FindPostMatchFixture(human_);
  ASSERT_GE(fixture, 0) << "the club has played";
  // The saved event summary of that match, from its fixture's player entries:
  // a goal for each goal an entry holds, a few minutes apart.
  const FixtureRecord* record = Fixture_GetRecord(fixture);
  ASSERT_NE(record, nullptr);
  int events = 0, scorers[2] = {0, 0};
  for (int side = 0; side < 2; ++side)
    for (int n = 0; n < FIXTURE_SIDE_ENTRIES; ++n) {
      const uint8_t* entry = record->bytes + FIXTURE_SIDE_OFFSET[side] + n * FIXTURE_PLAYER_ENTRY_SIZE;
      const int16_t player = LoadI16(entry);
      const int goals = entry[3] & FIXTURE_ENTRY_GOALS_MASK;
      if (player < 0 || goals == 0) continue;
      ++scorers[side];
      for (int g = 0; g < goals && events < MATCH_GOAL_LOG_EVENTS; ++g, ++events) {
        uint8_t* out = MatchGoalLog[events];
        std::memset(out, 0, MATCH_GOAL_LOG_ENTRY_SIZE);
        StoreI16(out + LAST_EVENT_PLAYER, player);
        out[LAST_EVENT_FLAGS] = static_cast<uint8_t>(LAST_EVENT_GOAL << 1 | side);
        out[LAST_EVENT_MINUTE] = static_cast<uint8_t>(9 + 13 * events);
      }
    }
  StoreI16(MatchGoalLog[events] + LAST_EVENT_PLAYER, -1);
  MatchGoalLog[events][LAST_EVENT_FLAGS] = MATCH_GOAL_LOG_END << 1;
  MatchStatsSummary[0] = {{6, 4, 7, 0, 11}, -1, 56};
  MatchStatsSummary[1] = {{3, 5, 2, 0, 14}, -1, 44};
  ForgetLastMatch();

  OpenMenus();
  EXPECT_EQ(DispatchAndGrab(62, "match_summary.tga"), 3);
  const MatchSummaryView& v = MatchSummary_View();
  EXPECT_EQ(v.fixture, fixture);
  EXPECT_EQ(v.goals[0], GNW_GetFixtureHomeGoals(fixture));
  EXPECT_EQ(v.goals[1], GNW_GetFixtureAwayGoals(fixture));
  for (int side = 0; side < 2; ++side) {
    int lines = 0;
    for (int row = 0; row < v.rows[side]; ++row) lines += v.rowKind[side][row] == SUMMARY_ROW_EVENT;
    EXPECT_EQ(lines, scorers[side]) << "side " << side << ": a line per scorer";
  }
  EXPECT_EQ(v.stat[0][0], 6);
  EXPECT_EQ(v.stat[3][1], 14);
  EXPECT_NE(v.title[0], 0);
  EXPECT_NE(v.name[0][0], 0);
}

}  // namespace
