// Match Facts, the table and the graphs, on the small test world with the
// saved player match records or a made-up MatchResult.
#include "menus/screens/match_day/match_facts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/bytes.h"
#include "gamecode/matchrec.h"
#include "menus/club_screen.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/screens/stats/stats_common.h"
#include "season/matchday.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

// Every fixture is dated relative to this day; a result dated kToday - 1 is the last match played
// before DayOfSeason.
constexpr int16_t kToday = 40;

// Addresses one player's stats inside the MatchResult record for a side and slot; only tests that
// set POST_MATCH_FROM_RESULTS write here.
uint8_t* ResultRec(int side, int slot) {
  return GetMatchResultRecord() + PlayerStatsOffset(side, slot) + PLAYER_STATS_RECORD;
}
// strcpy writes NUL-terminated names into this team field, so a name must fit it.
uint8_t* Team(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side]; }

// Each test starts from a league win of the human club over the league club, 2-1, dated yesterday,
// and three saved records: the keeper in slot 0, a defender in slot 1 and the forward in slot 2,
// who comes on as a substitute.
class MatchFactsScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    // Clearing first keeps records left by an earlier test from turning up as extra rows.
    ClearMatchRecords();
    std::strcpy(reinterpret_cast<char*>(Team(0)), "Sheet Home");
    std::strcpy(reinterpret_cast<char*>(Team(1)), "Sheet Away");
    DayOfSeason = kToday;
    Fixture_ClearAll();
    fixture = Fixture_Add(kToday - 1, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0);
    Fixture_SetResult(fixture, 2, 1);
    // With no flags set the screen reads the saved PlayerMatchRecords and the fixture, not the
    // MatchResult.
    PostMatchFlags = 0;
    // The saved records: the keeper, an outfield player and a substitute.
    Saved(0, tw::kKeeper)[MATCH_RECORD_IN_GOAL] = 1;
    Saved(1, tw::kDefender)[MATCH_RECORD_OUTFIELD] = 1;
    Saved(2, tw::kForward)[MATCH_RECORD_OUTFIELD] = 1;
    // This loop must run after the Saved(slot, player) calls above, since those zero the whole
    // record and would wipe the minutes.
    for (int slot = 0; slot < 3; ++slot) Saved(slot)[PLAYER_MATCH_RECORD_MINUTE_OFF] = 90;
    // Coming on at 60 and off at 90 gives 29 minutes under the rule in TheTimeOnThePitchRule,
    // which FiguresComeFromTheRecord reads back as cell[2][1].
    Saved(2)[PLAYER_MATCH_RECORD_MINUTE_ON] = 60;
  }
  // Given a player, clears the slot and writes the player number; with the default -2 it returns
  // the record as it stands, so a test can add figures on top of SetUp's.
  uint8_t* Saved(int slot, int16_t player = -2) {
    if (player != -2) {
      std::memset(PlayerMatchRecords[slot], 0, PLAYER_MATCH_RECORD_SIZE);
      StoreI16(PlayerMatchRecords[slot] + MATCH_RECORD_PLAYER, player);
    }
    return PlayerMatchRecords[slot];
  }
  // The page is set before Enter(false) here; Graphs enters first because a first Enter(true)
  // moves the page to FACTS_ATTACK, and setting it afterwards is what makes the requested page
  // stick.
  const MatchFactsView& Table(int16_t page) {
    MatchFacts_SetPage(page);
    MatchFacts_Enter(false);
    MatchFacts_RefreshTable();
    return MatchFacts_View();
  }
  const MatchFactsView& Graphs(int16_t page) {
    MatchFacts_Enter(true);
    MatchFacts_SetPage(page);
    MatchFacts_RefreshGraphs();
    return MatchFacts_View();
  }
  // Kept so BothSourcesOfTheRecords can write a man-of-the-match entry into this fixture.
  int16_t fixture = -1;
};

// The off minute is cut to the longest; with a start at 0 the minutes are off - on, otherwise off
// - on - 1, so 60 to 90 gives 29 and 30 to 120 gives 89.
TEST(MatchFactsMinutes, TheTimeOnThePitchRule) {
  struct Case {
    int on, off, longest, minutes;
  };
  const Case cases[] = {
      {60, 90, 90, 29},    // a substitute on at 60 of 90
      {0, 90, 90, 90},     // the whole match
      {0, 70, 90, 70},     // a starter taken off
      {20, 90, 90, 69},    // a substitute
      {89, 90, 90, 1},     // d of 1 stays
      {90, 90, 90, 0},     // on at the whistle
      {0, 95, 90, 90},     // past the longest: the longest
      {0, 120, 120, 120},  // extra time
      {30, 120, 120, 89},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchFacts_MinutesPlayed(c.on, c.off, c.longest), c.minutes) << c.on << "-" << c.off;
}

// The keeper's row is dashed on every page except keeping and other, the outfield row only on
// keeping; rows past the three records begin with BLANK_S16.
TEST_F(MatchFactsScreenTest, EachPageDashesThePlayersOutsideItsGroup) {
  for (int16_t page = 0; page < FACTS_PAGES; ++page) {
    const MatchFactsView& v = Table(page);
    ASSERT_EQ(v.rows, 3);
    const bool keeperDashed = page != FACTS_KEEPING && page != FACTS_OTHER;
    const bool outfieldDashed = page == FACTS_KEEPING;
    for (int c = 0; c < FACTS_COLUMNS; ++c) {
      // Column 5 of the other page has no name, as ColumnName's -1 shows, so it is blank rather
      // than dashed in every row.
      const bool unused = page == FACTS_OTHER && c == 5;
      EXPECT_EQ(v.cell[0][c] == FACTS_DASH, keeperDashed && !unused) << "page " << page << " column " << c;
      EXPECT_EQ(v.cell[1][c] == FACTS_DASH, outfieldDashed) << "page " << page << " column " << c;
      if (unused) {
        EXPECT_EQ(v.cell[1][c], BLANK_S16);
      }
    }
    for (int row = 3; row < FACTS_ROWS; ++row) EXPECT_EQ(v.cell[row][0], BLANK_S16) << "an empty row";
  }
  EXPECT_STREQ(MatchFacts_ColumnCode(FACTS_OTHER, 3), "Con.");
  EXPECT_EQ(MatchFacts_ColumnName(FACTS_OTHER, 5), -1);
}

TEST_F(MatchFactsScreenTest, FiguresComeFromTheRecord) {
  uint8_t* keeper = Saved(0);
  // The keeping page's first cell sums these three bytes: 2 + 3 + 1 gives 6.
  keeper[43] = 2, keeper[53] = 3, keeper[54] = 1;  // the three saves
  keeper[MATCH_RECORD_CONCEDED] = 1;
  uint8_t* outfield = Saved(1);
  // The defensive page's first cell sums the three: 4 + 2 + 1 gives 7; the attack page's first
  // cell adds shots on and off, 3 + 2 gives 5.
  outfield[46] = 4, outfield[56] = 2, outfield[49] = 1;  // tackles won, lost, fouled
  outfield[MATCH_RECORD_SHOTS_ON] = 3, outfield[MATCH_RECORD_SHOTS_OFF] = 2;
  StoreI16(outfield + MATCH_RECORD_PERFORMANCE, 71);
  // The condition byte is read as signed, so it shows as -2 in column 3 of the other page.
  outfield[MATCH_RECORD_CONDITION] = 0xFE;  // -2
  EXPECT_EQ(Table(FACTS_KEEPING).cell[0][0], 6);
  EXPECT_EQ(MatchFacts_View().cell[0][2], 1);
  EXPECT_EQ(Table(FACTS_DEFENSIVE).cell[1][0], 7);
  EXPECT_EQ(MatchFacts_View().cell[1][1], 4);
  EXPECT_EQ(Table(FACTS_ATTACK).cell[1][0], 5);
  EXPECT_EQ(MatchFacts_View().cell[1][3], 2) << "the second shot counter";
  const MatchFactsView& other = Table(FACTS_OTHER);
  EXPECT_EQ(other.cell[1][0], 71);
  EXPECT_EQ(other.cell[1][1], 90);
  EXPECT_EQ(other.cell[2][1], 29) << "the substitute";
  EXPECT_EQ(other.cell[1][3], -2);
}

TEST_F(MatchFactsScreenTest, ShowGraphsDoesNothingOnTheKeepingPage) {
  // MenuOption 60 is the table and 61 the graphs here; ShowGraphs on the keeping page returns DONE
  // and leaves both the option and PostMatchView alone.
  MenuOption = 60;
  MatchFacts_SetPage(FACTS_KEEPING);
  EXPECT_EQ(MatchFacts_ShowGraphs(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 60);
  MatchFacts_SetPage(FACTS_DISTRIBUTION);
  EXPECT_EQ(MatchFacts_ShowGraphs(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 61);
  EXPECT_EQ(PostMatchView, 1);
  EXPECT_EQ(MatchFacts_ShowStats(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 60);
  EXPECT_EQ(PostMatchView, 0);
}

// From the match day (bit 5) the MatchResult, the sheet's names and the
// team record's man of the match; from the menus the saved records, the
// clubs' names and the fixture's marks.
TEST_F(MatchFactsScreenTest, BothSourcesOfTheRecords) {
  // Saved source: the man of the match comes from the third entry of side 0 in the fixture,
  // flagged in byte 3; it names the forward, so the icon lands on row 2, not on row 1.
  StoreI16(Saved(1) + MATCH_RECORD_PERFORMANCE, 55);
  uint8_t* entry = FixtureList[fixture].bytes + FIXTURE_SIDE_OFFSET[0] + 2 * FIXTURE_PLAYER_ENTRY_SIZE;
  StoreI16(entry, tw::kForward);
  entry[3] = FIXTURE_ENTRY_MAN_OF_MATCH;
  const MatchFactsView& saved = Table(FACTS_OTHER);
  EXPECT_EQ(saved.cell[1][0], 55);
  EXPECT_STREQ(saved.name[0], GNW_GetClubName(GNW_GetClubDbId(tw::kHumanClub)));
  EXPECT_STREQ(saved.subtitle, "Match Facts");
  EXPECT_EQ(saved.goals[0], 2);
  EXPECT_EQ(saved.bestIcon[2], FACTS_PLAYER_OF_MATCH_ICON);
  EXPECT_EQ(saved.bestIcon[1], 0);

  // Live source: with no substitutes the sheet has 11 rows, the names come from the setup record,
  // and the subtitle names the side shown instead of "Match Facts".
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  StoreI16(GetMatchSetupRecord() + SETUP_SUBSTITUTES, 0);
  for (int slot = 0; slot < 11; ++slot) StoreI16(ResultRec(0, slot) + MATCH_RECORD_PLAYER, tw::kDefender);
  StoreI16(ResultRec(0, 1) + MATCH_RECORD_PERFORMANCE, 77);
  StoreI16(GetMatchResultRecord() + TEAM_MAN_OF_MATCH, tw::kDefender);
  const MatchFactsView& live = Table(FACTS_OTHER);
  EXPECT_EQ(live.rows, 11);
  EXPECT_EQ(live.cell[1][0], 77);
  EXPECT_STREQ(live.name[0], "Sheet Home");
  EXPECT_STREQ(live.subtitle, "Sheet Home") << "the side shown";
  EXPECT_EQ(live.bestIcon[1], FACTS_PLAYER_OF_MATCH_ICON);
}

TEST_F(MatchFactsScreenTest, AtMostSixteenPlayersAndEmptyPlacesShowNothing) {
  PostMatchFlags = POST_MATCH_FROM_RESULTS;
  // Eleven starters plus nine substitutes would make 20, but the table stops at 16 rows.
  StoreI16(GetMatchSetupRecord() + SETUP_SUBSTITUTES, 9);
  for (int slot = 0; slot < 16; ++slot) StoreI16(ResultRec(0, slot) + MATCH_RECORD_PLAYER, tw::kDefender);
  // A player number of -1 leaves that row with no player, no name text and blank cells.
  StoreI16(ResultRec(0, 4) + MATCH_RECORD_PLAYER, -1);
  const MatchFactsView& v = Table(FACTS_DEFENSIVE);
  EXPECT_EQ(v.rows, 16);
  EXPECT_EQ(v.player[4], -1);
  EXPECT_EQ(v.nameText[4], -1);
  EXPECT_EQ(v.cell[4][0], BLANK_S16);
}

// The table takes the club's last played match; the graphs pass over a
// friendly; a walk that finds nothing stops at the first record.
TEST_F(MatchFactsScreenTest, TheGraphsPassOverFriendlies) {
  // The table takes the friendly as the last match played, but the graphs skip it; finding no
  // other match, the view's fixture becomes -1.
  Fixture_ClearAll();
  const int16_t friendly = Fixture_Add(kToday - 1, COMP_FRIENDLY, tw::kLeagueClub, tw::kHumanClub, 0);
  Fixture_SetResult(friendly, 0, 3);
  Table(FACTS_DEFENSIVE);
  EXPECT_EQ(MatchFacts_View().fixture, friendly);
  Graphs(FACTS_ATTACK);
  EXPECT_EQ(MatchFacts_View().fixture, -1);
  // An older league match, five days back, is then found by the graphs; the human club is the away
  // team, so side is 1.
  const int16_t league = Fixture_Add(kToday - 5, COMP_LEAGUE, tw::kLeagueClub, tw::kHumanClub, 0);
  Fixture_SetResult(league, 1, 1);
  Graphs(FACTS_ATTACK);
  EXPECT_EQ(Fixture_GetCompetition(MatchFacts_View().fixture), COMP_LEAGUE);
  EXPECT_EQ(MatchFacts_View().side, 1) << "the club played away";
}

TEST_F(MatchFactsScreenTest, TheGraphsStartOnTheAttackPageOncePerVisit) {
  MatchFacts_SetPage(FACTS_DEFENSIVE);
  // The first Enter(true) moves the page to attack and sets POST_MATCH_SIDE_CHOSEN; while that
  // flag stays set, later entries keep the page.
  MatchFacts_Enter(true);
  EXPECT_EQ(MatchFacts_Page(), FACTS_ATTACK);
  EXPECT_NE(PostMatchFlags & POST_MATCH_SIDE_CHOSEN, 0);
  EXPECT_EQ(MatchFacts_GraphPage(FACTS_OTHER), MENU_RESULT_REDRAW);
  MatchFacts_Enter(true);
  EXPECT_EQ(MatchFacts_Page(), FACTS_OTHER) << "the side is chosen: the page stays";
  // GraphPage ignores the keeping page, returning DONE and leaving the page as it was.
  EXPECT_EQ(MatchFacts_GraphPage(FACTS_KEEPING), MENU_RESULT_DONE) << "the keeping button is inactive";
  EXPECT_EQ(MatchFacts_Page(), FACTS_OTHER);
}

TEST_F(MatchFactsScreenTest, AnAxisKeepsItsStartAndRisesInFives) {
  // With every figure 0 the four axes keep their start values, and PlanBars gives no bars.
  const MatchFactsView& empty = Graphs(FACTS_DEFENSIVE);
  ASSERT_EQ(empty.graphCount, 4);
  const int16_t starts[4] = {20, 10, 5, 5};
  for (int g = 0; g < 4; ++g) EXPECT_EQ(empty.graph[g].axisTop, starts[g]) << g;
  FactsBar bars[FACTS_GRAPH_PARTS];
  EXPECT_EQ(MatchFacts_PlanBars(0, 1, bars), 0) << "no bars for figures of 0";

  Saved(1)[46] = 15;  // tackles won
  Saved(1)[56] = 6;   // lost
  // The bars sum to 15 + 6 = 21, past the start of 20, so the axis rises to the next five, 25; the
  // labels go up in fives, label 6 reaching 30.
  const MatchFactsView& v = Graphs(FACTS_DEFENSIVE);
  EXPECT_EQ(v.graph[0].axisTop, 25);
  EXPECT_EQ(v.graph[0].label[1], 5);
  EXPECT_EQ(v.graph[0].label[6], 30);
  ASSERT_EQ(MatchFacts_PlanBars(0, 1, bars), 2);
  EXPECT_EQ(bars[0].x, 193);
  EXPECT_EQ(bars[0].length, 54);  // 15 x 90 / 25
  // The lost part, 6 x 90 / 25, follows on at x 247, so the parts stack into one bar along the
  // graph.
  EXPECT_EQ(bars[1].x, 193 + 54) << "the next part starts where the first ended";
  EXPECT_EQ(bars[0].y, 106 + 16);
  EXPECT_EQ(bars[0].thickness, 12);
  EXPECT_EQ(v.graph[1].x, 305) << "four graphs 112 apart";
}

TEST_F(MatchFactsScreenTest, FixedAxesClampTheirBarsToTheGraph) {
  // On the other page performance maps 50 to 45 units of 90 and stops 150 at 90; workrate 300 also
  // stops at 90, while involvement 40 gives 36.
  StoreI16(Saved(1) + MATCH_RECORD_PERFORMANCE, 150);
  StoreI16(Saved(2) + MATCH_RECORD_PERFORMANCE, 50);
  StoreI16(Saved(1) + MATCH_RECORD_WORKRATE, 300);
  StoreI16(Saved(1) + MATCH_RECORD_INVOLVEMENT, 40);
  const MatchFactsView& v = Graphs(FACTS_OTHER);
  ASSERT_EQ(v.graphCount, 3);
  EXPECT_EQ(v.graph[1].x, 343) << "three graphs 150 apart";
  FactsBar bars[FACTS_GRAPH_PARTS];
  ASSERT_EQ(MatchFacts_PlanBars(2, 1, bars), 1);
  EXPECT_EQ(bars[0].length, 90) << "150 points end at the graph's edge";
  ASSERT_EQ(MatchFacts_PlanBars(2, 2, bars), 1);
  EXPECT_EQ(bars[0].length, 45);
  // The second argument is the row: row 1 on the commitment graph gives two bars, each 6 thick,
  // the second 6 lower at the same x.
  ASSERT_EQ(MatchFacts_PlanBars(1, 1, bars), 2);
  EXPECT_EQ(bars[0].length, 90);
  EXPECT_EQ(bars[1].length, 36);
  EXPECT_EQ(bars[1].x, 343) << "the commitment bars stand one under the other";
  EXPECT_EQ(bars[1].y, bars[0].y + 6);
  EXPECT_EQ(bars[0].thickness, 6);
  // The time graph: 120 minutes on 88 units, labelled 0, 45, 90, 120.
  EXPECT_EQ(v.graph[0].axisTop, 120);
  EXPECT_EQ(v.graph[0].label[3], 120);
  EXPECT_EQ(v.graph[0].label[4], BLANK_S16);
  ASSERT_EQ(MatchFacts_PlanBars(0, 2, bars), 1);
  EXPECT_EQ(bars[0].length, 22) << "30 minutes of 120 on 88 units";
}

// ---- in the real menu loop ----

class MatchFactsScreenRunTest : public ClubScreenRunTest {
 protected:
  // Twelve records, the keeper in slot 0 and eleven defenders, all playing to 90, give the table
  // 12 rows in the menu run.
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    DayOfSeason = kToday;
    Fixture_ClearAll();
    Fixture_SetResult(Fixture_Add(kToday - 1, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0), 1, 0);
    for (int slot = 0; slot < 12; ++slot) {
      std::memset(PlayerMatchRecords[slot], 0, PLAYER_MATCH_RECORD_SIZE);
      StoreI16(PlayerMatchRecords[slot] + MATCH_RECORD_PLAYER, slot == 0 ? tw::kKeeper : tw::kDefender);
      PlayerMatchRecords[slot][PLAYER_MATCH_RECORD_MINUTE_OFF] = 90;
    }
    PlayerMatchRecords[0][MATCH_RECORD_IN_GOAL] = 1;
    // Clearing both flags starts the run from the menus source and the table view.
    PostMatchFlags = 0;
    PostMatchView = 0;
  }
};

// From the menus: the table on the distribution page, "Show Graphs", the
// graphs' "Show Stats", then the table's exit to the office.
TEST_F(MatchFactsScreenRunTest, TheTableAndTheGraphsLeadToEachOther) {
  MenuOption = 60;
  MatchFacts_SetPage(FACTS_DISTRIBUTION);
  // The click is on "Show Graphs", which leaves the table with MenuOption 61 and PostMatchView 1.
  ASSERT_TRUE(Run(MatchFactsTableMenu, {menutest::ClickAt(20, 440, 455)}));
  EXPECT_EQ(MatchFacts_View().rows, 12);
  EXPECT_EQ(MenuOption, 61);
  EXPECT_EQ(PostMatchView, 1);
  // The first click chooses the defence page of four graphs, the second "Show Stats", which
  // returns MenuOption to 60.
  ASSERT_TRUE(Run(MatchFactsGraphsMenu, {menutest::ClickAt(20, 180, 431), menutest::ClickAt(40, 300, 460)}));
  EXPECT_EQ(MatchFacts_View().graphCount, 4) << "the defence page";
  EXPECT_EQ(MenuOption, 60);
  // Leaving the table goes to option 3, sets POST_MATCH_LEFT and clears POST_MATCH_SIDE_CHOSEN, so
  // the next visit to the graphs starts on the attack page again.
  ASSERT_TRUE(Run(MatchFactsTableMenu, {menutest::ClickAt(20, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_NE(PostMatchFlags & POST_MATCH_LEFT, 0);
  EXPECT_EQ(PostMatchFlags & POST_MATCH_SIDE_CHOSEN, 0);
}

}  // namespace
