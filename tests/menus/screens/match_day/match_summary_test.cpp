// The match summary on the small test world: the scorer columns from the
// last match's event summary, the figures, the title and the buttons.
#include "menus/screens/match_day/match_summary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/bytes.h"
#include "menus/club_screen.h"
#include "menus/screens/match_day/match_facts.h"
#include "world/text_numbers.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

// The summary reads the match played the day before this day, so SetUp's fixture is dated kToday -
// 1.
constexpr int16_t kToday = 40;

// Each test starts from a league match the human club won 2-0 at home against the league club.
// That match has kept team names, an attendance of 12345, an empty goal log, set figures and no
// man of the match. Tests then add events and call Build.
class MatchSummaryScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    DayOfSeason = kToday;
    // Clearing first makes SetUp's fixture the only one, so the fallback test finds exactly this
    // slot.
    Fixture_ClearAll();
    fixture = Fixture_Add(kToday - 1, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0);
    Fixture_SetResult(fixture, 2, 0);
    Fixture_SetAttendance(fixture, 12345);
    std::strcpy(LastMatchTeamNames[0], "Sheet Home");
    std::strcpy(LastMatchTeamNames[1], "Sheet Away");
    // Marking the fixture as the kept match makes Build use the kept names "Sheet Home" and "Sheet
    // Away", not the clubs' database names.
    LastMatchFixture = fixture;
    events = 0;
    // With events at 0, End writes the end mark into entry 0, so a test that adds no event sees an
    // empty goal log.
    End();
    for (int side = 0; side < 2; ++side) {
      // Side 0 gets the figures 0 to 4 and side 1 gets 10 to 14. The figures test reads 14 as side
      // 1's fifth figure and 0 as side 0's first.
      for (int k = 0; k < 5; ++k) MatchStatsSummary[side].figures[k] = static_cast<int16_t>(10 * side + k);
      MatchStatsSummary[side].possessionShare = static_cast<int16_t>(side == 0 ? 58 : 42);
      // -1 in extra means nobody is man of the match; the figures test later puts a player index
      // here.
      MatchStatsSummary[side].extra = -1;
    }
    PostMatchFlags = 0;
  }
  // The flags byte packs the kind above bit 0 and the side in bit 0. For example, kind 2 for side
  // 1 gives (2 << 1) | 1 = 5. The entry is zeroed first so no earlier bytes survive, and End
  // follows so the log stays terminated after every event.
  void Event(int16_t player, int side, int kind, int minute, int goalType = 0) {
    uint8_t* e = MatchGoalLog[events++];
    std::memset(e, 0, MATCH_GOAL_LOG_ENTRY_SIZE);
    StoreI16(e + LAST_EVENT_PLAYER, player);
    e[LAST_EVENT_FLAGS] = static_cast<uint8_t>(kind << 1 | side);
    e[LAST_EVENT_GOAL_TYPE] = static_cast<uint8_t>(goalType);
    e[LAST_EVENT_MINUTE] = static_cast<uint8_t>(minute);
    End();
  }
  void End() {
    // Once the log is full there is no slot left for an end mark. The full-list test relies on
    // this to check that reading stops at the log's size.
    if (events >= MATCH_GOAL_LOG_ENTRIES) return;
    StoreI16(MatchGoalLog[events] + LAST_EVENT_PLAYER, -1);
    MatchGoalLog[events][LAST_EVENT_FLAGS] = MATCH_GOAL_LOG_END << 1;
  }
  // The view is rebuilt from the globals on each call, so a test can change a global and call
  // Build again.
  const MatchSummaryView& Build() {
    MatchSummary_Build();
    return MatchSummary_View();
  }
  static std::string Surname(int16_t player) { return GNW_GetPlayerSurname(player); }
  int16_t fixture = -1;
  int events = 0;
};

// A brace, the first from the spot, in one line, sorted by minute; one empty
// row after the goals.
TEST_F(MatchSummaryScreenTest, ABraceWithAFirstPenaltyIsOneLine) {
  // The penalty at minute 12 is logged after the goal at minute 80. The expected "12 Pen., 80"
  // shows the minutes are sorted and the goal type is printed after its own minute.
  Event(tw::kForward, 0, LAST_EVENT_GOAL, 80);
  Event(tw::kForward, 0, LAST_EVENT_GOAL, 12, MATCH_GOAL_TYPE_PENALTY);
  // The away defender's own goal is listed in column 1, the column of the side given in the flags.
  Event(tw::kDefender, 1, LAST_EVENT_GOAL, 30, MATCH_GOAL_TYPE_OWN_GOAL);
  const MatchSummaryView& v = Build();
  // Two rows: the scorer's single line and the empty row that follows the goals.
  ASSERT_EQ(v.rows[0], 2);
  EXPECT_EQ(MatchSummary_RowText(0, 0), Surname(tw::kForward) + " 12 Pen., 80");
  EXPECT_EQ(v.rowKind[0][0], SUMMARY_ROW_EVENT);
  EXPECT_EQ(v.rowKind[0][1], SUMMARY_ROW_EMPTY);
  EXPECT_EQ(v.height[0], 28);
  EXPECT_EQ(MatchSummary_RowText(1, 0), Surname(tw::kDefender) + " 30 o.g.");
  EXPECT_STREQ(v.name[0], "Sheet Home");
  EXPECT_EQ(v.goals[0], 2);
  // The attendance is shown with a thousands separator: 12345 becomes "12,345".
  EXPECT_STREQ(v.attendance, "12,345");
}

// A 16-character surname with a goal in each of 24 minutes: every minute is
// shown and the line ends inside its buffer.
TEST_F(MatchSummaryScreenTest, ALongSurnamesManyGoalsAllFit) {
  // The surname is written straight into its slot in NameBuffer, at (kSurnameBase + player) *
  // SURNAME_SIZE, so Surname and the summary both read the 16-character name.
  std::strncpy(NameBuffer + (tw::kSurnameBase + tw::kForward) * SURNAME_SIZE, "Abcdefghijklmnop", SURNAME_SIZE);
  std::string expected = "Abcdefghijklmnop 1 Pen.";
  Event(tw::kForward, 1, LAST_EVENT_GOAL, 1, MATCH_GOAL_TYPE_PENALTY);
  for (int minute = 2; minute <= MATCH_GOAL_LOG_EVENTS; ++minute) {
    // Minutes from 102 upwards each take three digits, plus " Pen." and a separator, to build the
    // longest line the log can produce.
    Event(tw::kForward, 1, LAST_EVENT_GOAL, 100 + minute, MATCH_GOAL_TYPE_PENALTY);
    expected += ", " + std::to_string(100 + minute) + " Pen.";
  }
  const MatchSummaryView& v = Build();
  ASSERT_EQ(v.rows[1], 2);
  EXPECT_EQ(MatchSummary_RowText(1, 0), expected);
  EXPECT_LT(expected.size(), static_cast<size_t>(SUMMARY_LINE_SIZE));
  // All goals were logged for side 1, so column 0 has no rows, not even the empty one.
  EXPECT_EQ(v.rows[0], 0);
}

// A list without an end mark stops at its size; sixteen scorers at most.
TEST_F(MatchSummaryScreenTest, AFullListWithoutItsEndMark) {
  // Player k % 8 gets every eighth entry: player 0 scores at k = 0, 8, 16 and 24, which are
  // minutes 10, 18, 26 and 34. No end mark is written because End returns early on a full log.
  for (int k = 0; k < MATCH_GOAL_LOG_ENTRIES; ++k)
    Event(static_cast<int16_t>(k % 8), 0, LAST_EVENT_GOAL, 10 + k);
  const MatchSummaryView& v = Build();
  // Eight distinct players make eight scorer lines, and one empty row follows.
  EXPECT_EQ(v.rows[0], 9) << "eight scorers and the empty row";
  EXPECT_EQ(MatchSummary_RowText(0, 0), Surname(0) + " 10, 18, 26, 34");
}

TEST_F(MatchSummaryScreenTest, ANilNilDrawWithASendingOff) {
  Fixture_SetResult(fixture, 0, 0);
  // A sending-off and two missed penalties, with no goals, check that non-goal kinds get their own
  // wording. Each column then has one row and no empty row after it.
  Event(tw::kDefender, 1, LAST_EVENT_SENT_OFF, 55);
  Event(tw::kForward, 0, LAST_EVENT_MISSED_PENALTY, 20);
  Event(tw::kForward, 0, LAST_EVENT_MISSED_PENALTY, 70);
  const MatchSummaryView& v = Build();
  ASSERT_EQ(v.rows[1], 1);
  EXPECT_EQ(MatchSummary_RowText(1, 0), Surname(tw::kDefender) + " s/o 55");
  EXPECT_EQ(v.rowKind[1][0], SUMMARY_ROW_SENT_OFF);
  EXPECT_EQ(v.height[1], 28) << "the line and one more for a sending-off";
  ASSERT_EQ(v.rows[0], 1);
  // Both missed penalties by the same player join on one line, like a brace of goals.
  EXPECT_EQ(MatchSummary_RowText(0, 0), Surname(tw::kForward) + " Missed Pen 20, 70");
  EXPECT_EQ(v.goals[0], 0);
}

TEST_F(MatchSummaryScreenTest, FiguresPossessionAndTheManOfTheMatch) {
  const MatchSummaryView& none = Build();
  // With extra still at -1 from SetUp, the man-of-the-match text stays empty.
  EXPECT_STREQ(none.manOfMatch, "") << "-1: nobody";
  EXPECT_EQ(none.stat[0][0], 0);
  EXPECT_EQ(none.stat[3][1], 14) << "fouls: the fifth figure";
  EXPECT_STREQ(none.possession[0], "58%");
  EXPECT_STREQ(none.possession[1], "42%");
  MatchStatsSummary[1].extra = tw::kDefender;
  const MatchSummaryView& v = Build();
  // A player index in side 1's extra gives the player's full name followed by that side's kept
  // team name in brackets.
  EXPECT_EQ(std::string(v.manOfMatch), std::string(GNW_GetPlayerName(tw::kDefender)) + " (Sheet Away)");
}

// A league match is titled with the home club's division, whoever the
// office shows; a cup match with its competition and round.
TEST_F(MatchSummaryScreenTest, TheTitleIsTheHomeClubsLeagueOrTheCupAndRound) {
  Fixture_ClearAll();
  // The league club is at home and the human club away here. The title must follow the home club's
  // division even though the human club is the one shown.
  LastMatchFixture = Fixture_Add(kToday - 1, COMP_LEAGUE, tw::kLeagueClub, tw::kHumanClub, 0);
  Fixture_SetResult(LastMatchFixture, 1, 1);
  EXPECT_STREQ(Build().title,
               GetTextNoAddr(GNW_GetDivisionNameTextNo(GNW_GetClubDivision(tw::kLeagueClub))));
  // This check only has force while the two clubs sit in different divisions of the test world.
  EXPECT_STRNE(Build().title, GetTextNoAddr(GNW_GetDivisionNameTextNo(GNW_GetClubDivision(tw::kHumanClub))));

  const int16_t code = COMP_CUP_FIRST + 2;
  LastMatchFixture = Fixture_Add(kToday - 1, code, tw::kHumanClub, tw::kLeagueClub, 0);
  int16_t round = -1, mark = -1;
  // GNW_GetCompTextNo returns the competition's text number and fills the round's text number and
  // an optional mark text number. The title joins them with spaces, adding the mark only when it
  // is not negative.
  const int16_t text = GNW_GetCompTextNo(code, &round, &mark);
  std::string expected = std::string(GetTextNoAddr(text)) + " " + GetTextNoAddr(round);
  if (mark >= 0) expected += std::string(" ") + GetTextNoAddr(mark);
  EXPECT_EQ(std::string(Build().title), expected);
}

// Without a kept match (after a load) the club's last played fixture and the
// clubs' names.
TEST_F(MatchSummaryScreenTest, WithoutAKeptMatchTheClubsLastFixture) {
  // With no kept match, the summary looks up the club's last played fixture. That is SetUp's
  // fixture of the day before, and the club names come from the clubs' records.
  ForgetLastMatch();
  const MatchSummaryView& v = Build();
  EXPECT_EQ(v.fixture, fixture);
  EXPECT_STREQ(v.name[1], GNW_GetClubName(GNW_GetClubDbId(tw::kLeagueClub)));
}

TEST_F(MatchSummaryScreenTest, TheButtonsLeadToTheMatchFacts) {
  // Bit 0x40 is set here only to check that ShowGraphs clears it.
  PostMatchFlags = 0x40;
  EXPECT_EQ(MatchSummary_ShowGraphs(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 61);
  EXPECT_EQ(PostMatchView, 1);
  EXPECT_EQ(MatchFacts_Page(), FACTS_ATTACK) << "no graph page chosen: the attack page";
  EXPECT_EQ(PostMatchFlags & 0x40, 0);
  // A page chosen before ShowGraphs is kept. Only a page that was never chosen falls back to the
  // attack page.
  MatchFacts_SetPage(FACTS_OTHER);
  MatchSummary_ShowGraphs(nullptr);
  EXPECT_EQ(MatchFacts_Page(), FACTS_OTHER);
  EXPECT_EQ(MatchSummary_ShowStats(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 60);
  EXPECT_EQ(PostMatchView, 0);

  MenuOption = 46;
  // When the summary was opened from the results with a side chosen, Done leaves MenuOption alone.
  // It then swaps POST_MATCH_SIDE_CHOSEN for POST_MATCH_LEFT and keeps POST_MATCH_FROM_RESULTS.
  PostMatchFlags = POST_MATCH_FROM_RESULTS | POST_MATCH_SIDE_CHOSEN;
  EXPECT_EQ(MatchSummary_Done(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 46) << "the match day goes on";
  EXPECT_EQ(PostMatchFlags, POST_MATCH_FROM_RESULTS | POST_MATCH_LEFT);
  PostMatchFlags = 0;
  // With no flags set, Done sends the menu machine to option 3.
  MatchSummary_Done(nullptr);
  EXPECT_EQ(MenuOption, 3);
}

class MatchSummaryScreenRunTest : public ClubScreenRunTest {};

TEST_F(MatchSummaryScreenRunTest, TheSummaryRunsUntilDone) {
  DayOfSeason = kToday;
  Fixture_ClearAll();
  // No kept match is set up here, so the 3-1 result must be found among the fixtures.
  Fixture_SetResult(Fixture_Add(kToday - 1, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0), 3, 1);
  PostMatchFlags = 0;
  MenuOption = 62;
  // A click at (590, 456) ends the screen as Done does and sets option 3. A click at (400, 460)
  // leaves as the graphs button does and sets option 61.
  ASSERT_TRUE(Run(MatchSummaryMenu, {menutest::ClickAt(20, 590, 456)}));
  EXPECT_EQ(MatchSummary_View().goals[0], 3);
  EXPECT_EQ(MenuOption, 3);
  MenuOption = 62;
  ASSERT_TRUE(Run(MatchSummaryMenu, {menutest::ClickAt(20, 400, 460)}));
  EXPECT_EQ(MenuOption, 61);
}

}  // namespace
