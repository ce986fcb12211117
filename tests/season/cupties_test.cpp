// Cup ties: the placing of a cup fixture, the fixtures of a drawn round, the
// decision of a tie after each fixture, the winner's next tie, the news, the
// European lists and the prize money.
#include "season/cupties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "menus/system/menu_primitives.h"
#include "season/cup_support.h"
#include "season/cupdraw.h"
#include "season/fixgen.h"
#include "support/step_log.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/honours.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/weeklyaccounts.h"

namespace {

using ClubSet = std::set<int16_t>;
using cuptest::FixturesOf;
using cuptest::PlayCupFixture;

// DaysSinceFirstMatch 0 falls on this day of the season. SetUp copies it into FirstMatchDay, and
// every absolute day in these tests is this value plus an offset, so offset 120 is day 150.
constexpr int kFirstMatchDay = 30;

// Codes of cup c, round r: first (single match, first leg) and second (second leg, replay).
int First(int c, int r) { return 5 + 16 * c + r; }
// Each cup owns a block of 16 competition codes, and Second is always First plus 8. Cup 1, round 0
// gives 21 and 29; cup 0, round 7 gives 12 and 20.
int Second(int c, int r) { return 13 + 16 * c + r; }

// Builds on the ranked league world. It fixes the first match day and the postdate, starts the
// clock at offset 0, and answers every reschedule request with "no free day" until a test or
// subclass says otherwise.
class CupTieTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    SortLeagueTables();  // overall ranks: club c (0-113) is ranked c + 1
    FirstMatchDay = kFirstMatchDay;
    // The placing tests expect a league fixture that gives way to a cup match to land on this day.
    Postdate = 330;
    // Starts each test at DaysSinceFirstMatch 0, which is DayOfSeason 30.
    Today(0);
    // A league fixture in a cup match's way finds no free day unless a test
    // gives one.
    CupTieStepProbe = RecordStep;
    // The answer gets the call's arguments and returns the day the fixture moved to.
    // CupFixturePlaceTest replaces it with one that does find a day.
    StepLog_Answer("Fixture_Reschedule", [](const std::vector<int32_t>&) -> int32_t { return -1; });
  }

  // The day DaysSinceFirstMatch = d.
  static void Today(int d) {
    // Both counters move together so they stay consistent. Today(4) sets 4 and 34.
    DaysSinceFirstMatch = static_cast<int16_t>(d);
    DayOfSeason = static_cast<int16_t>(kFirstMatchDay + d);
  }
  // Works the other way from an absolute day: TodayIsDay(47) is Today(17).
  static void TodayIsDay(int day) { Today(day - kFirstMatchDay); }

  // Pair m of a round: slot 2m and slot 2m + 1 (each a list of clubs).
  static void Pair(int c, int r, int m, std::vector<int16_t> a, std::vector<int16_t> b) {
    // Entries past the end of a list become CUP_NO_CLUB, so an empty list leaves that side of the
    // pair with no club. Pair m fills slots 2m and 2m + 1, so m = 3 writes slots 6 and 7.
    for (int e = 0; e < CUP_SLOT_ENTRIES; ++e) {
      CupDrawTable[c][r][2 * m][e] = e < static_cast<int>(a.size()) ? a[e] : CUP_NO_CLUB;
      CupDrawTable[c][r][2 * m + 1][e] = e < static_cast<int>(b.size()) ? b[e] : CUP_NO_CLUB;
    }
  }
  static std::vector<int> Slot(int c, int r, int s) {
    // Copies the slot's entries as plain ints, so tests can compare them with literal vectors.
    return std::vector<int>(CupDrawTable[c][r][s], CupDrawTable[c][r][s] + CUP_SLOT_ENTRIES);
  }
  // Looks at every entry of every slot, round and competition. It is how a test tells whether
  // booking a result knocked a club out.
  static bool InTable(int16_t club) {
    for (const auto& competition : CupDrawTable)
      for (const auto& round : competition)
        for (const auto& slot : round)
          for (int16_t entry : slot)
            if (entry == club) return true;
    return false;
  }
  static int CountFixtures() {
    int n = 0;
    while (n < NUM_FIXTURES && Fixture_GetDay(static_cast<int16_t>(n)) != FIXTURE_EMPTY_DAY) ++n;
    return n;
  }
  static std::vector<std::string> Shown() {
    // Keeps only the text of message boxes from the recorded menu calls, in the order they were
    // shown. The news tests look for phrases in it.
    std::vector<std::string> texts;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoMessageBox") texts.push_back(call.text);
    return texts;
  }
};

// ---------------------------------------------------------------- deciding a tie

TEST_F(CupTieTest, TwoLegsGoByAggregateThenAwayGoalsThenTheShootOut) {
  // The League Cup's first round (country 0, competition 1): two legs, a
  // shoot-out after a level second leg. X = 1 at home first, Y = 2.
  struct Case {
    const char* what;
    // Goals for each fixture, listed home then away.
    int first[2];        // X v Y
    // Y's and X's goals, then Y's and X's shoot-out goals.
    int second[4];       // Y v X, with the shoot-out
    int16_t winner;
    // The aggregate, with the second leg's home club first. When the aggregate is level, away
    // goals count twice. "On away goals" gives Y 1 + 2×1 = 3 and X 2 + 0 = 2.
    std::vector<int> scores;  // CurrentMatchScores after the decision
  };
  // Tracing case three: 0-0, then Y 1 X 1 is level at 1-1, so the weighting gives Y 1 + 0 = 1 and
  // X 0 + 2×1 = 2. X wins and the scores are {1, 2}.
  const Case cases[] = {
      {"on aggregate", {2, 1}, {2, 0, 0, 0}, 2, {3, 2, 0, 0}},
      {"on away goals", {2, 1}, {1, 0, 0, 0}, 2, {3, 2, 0, 0}},
      {"away goals the other way", {0, 0}, {1, 1, 0, 0}, 1, {1, 2, 0, 0}},
      {"the visitors' away goal", {1, 1}, {0, 0, 0, 0}, 2, {2, 1, 0, 0}},
      {"level on everything: the shoot-out", {1, 1}, {1, 1, 4, 5}, 1, {3, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    // Each case starts with empty fixtures and an empty draw, so the fixture count and the slots
    // show only this tie.
    Fixture_ClearAll();
    CupDraw_ClearTable();
    Pair(1, 0, 0, {1}, {2});
    Today(4);
    // Makes the round's fixtures from the drawn pair. With two legs, this is a first leg at slot
    // 0's ground and a second leg with the clubs swapped.
    CupRound_MakeFixtures(1, 0, nullptr);
    const auto firstLeg = FixturesOf(First(1, 0), 1, 2);
    const auto secondLeg = FixturesOf(Second(1, 0), 2, 1);
    ASSERT_EQ(firstLeg.size(), 1u);
    ASSERT_EQ(secondLeg.size(), 1u);
    // The legs are 14 days apart on fixed offsets from the first match day, not from today's
    // offset 4.
    EXPECT_EQ(Fixture_GetDay(firstLeg[0]), kFirstMatchDay + 17);
    EXPECT_EQ(Fixture_GetDay(secondLeg[0]), kFirstMatchDay + 31);

    TodayIsDay(Fixture_GetDay(firstLeg[0]));
    PlayCupFixture(firstLeg[0], c.first[0], c.first[1]);
    EXPECT_EQ(Slot(1, 0, 0)[0], 1) << "a first leg decides nothing";
    EXPECT_EQ(Slot(1, 0, 1)[0], 2);
    TodayIsDay(Fixture_GetDay(secondLeg[0]));
    // The shoot-out goals matter only in the last case, where both aggregate and weighted away
    // goals are level.
    PlayCupFixture(secondLeg[0], c.second[0], c.second[1], c.second[2], c.second[3]);
    EXPECT_EQ(std::vector<int>(CurrentMatchScores, CurrentMatchScores + 4), c.scores) << c.what;
    const int16_t loser = c.winner == 1 ? 2 : 1;
    ClubSet left;
    for (int s = 0; s < 2; ++s)
      if (CupDrawTable[1][0][s][0] >= 0) left.insert(CupDrawTable[1][0][s][0]);
    EXPECT_EQ(left, ClubSet{c.winner}) << c.what << ": the loser " << loser << " is out";
    // The second leg settles every case, either outright or by shoot-out, so no third fixture is
    // ever added.
    EXPECT_EQ(CountFixtures(), 2) << c.what << ": no replay";
  }
}

TEST_F(CupTieTest, ALevelMatchWithoutAShootOutIsReplayedAtTheOtherGround) {
  struct Case {
    const char* what;
    int competition, round;
    int replayDays;
    int neutral;
  };
  // Country 0: the national cup replays (rounds 0-5 at the other ground,
  // rounds 6 and 7 on neutral ground; 4 days after a final).
  const Case cases[] = {
      {"first round", 0, 0, 10, 0},
      {"semi-final", 0, 6, 10, 1},
      {"final", 0, 7, 4, 1},
      {"a drawn match of the Trophy (competition 2)", 2, 1, 10, 0},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    // Pair 3 fills slots 6 and 7, which is why the checks below read those slots.
    Pair(c.competition, c.round, 3, {40}, {41});
    const int day = kFirstMatchDay + 100;
    const int16_t match = Fixture_Add(day, First(c.competition, c.round), 40, 41, 0);
    TodayIsDay(day);
    PlayCupFixture(match, 2, 2);
    // The replay swaps home and away, so club 41 hosts it.
    auto replay = FixturesOf(Second(c.competition, c.round), 41, 40);
    ASSERT_EQ(replay.size(), 1u) << c.what;
    EXPECT_EQ(Fixture_GetDay(replay[0]), day + c.replayDays) << c.what;
    // The leg flag marks neutral ground. In country 0's national cup it is set only for rounds 6
    // and 7.
    EXPECT_EQ(Fixture_GetLegFlag(replay[0]), c.neutral) << c.what;
    EXPECT_EQ(Slot(c.competition, c.round, 6)[0], 40) << c.what << ": both still in";
    EXPECT_EQ(Slot(c.competition, c.round, 7)[0], 41) << c.what;

    // A level replay: another, with home and away exchanged again.
    TodayIsDay(Fixture_GetDay(replay[0]));
    PlayCupFixture(replay[0], 0, 0);
    auto again = FixturesOf(Second(c.competition, c.round), 40, 41);
    ASSERT_EQ(again.size(), 1u) << c.what;
    // A second level match adds another replay the same number of days later, with home and away
    // back as they were.
    EXPECT_EQ(Fixture_GetDay(again[0]), day + 2 * c.replayDays) << c.what;

    TodayIsDay(Fixture_GetDay(again[0]));
    PlayCupFixture(again[0], 1, 0);
    EXPECT_EQ(Slot(c.competition, c.round, 6)[0], 40) << c.what;
    // Deciding the tie empties only the loser's slot. The winner stays in its own slot.
    EXPECT_EQ(Slot(c.competition, c.round, 7)[0], CUP_NO_CLUB) << c.what << ": 41 is out";
  }
}

TEST_F(CupTieTest, AShootOutDecidesASingleMatchThatAllowsIt) {
  // Country 0, competition 1, round 2: one match, a shoot-out when level.
  Pair(1, 2, 0, {7}, {8});
  // Round 2 of competition 1 is a single match, so the first code is the whole tie.
  const int16_t match = Fixture_Add(kFirstMatchDay + 80, First(1, 2), 7, 8, 0);
  TodayIsDay(kFirstMatchDay + 80);
  // Level 1-1. The away club 8 wins the shoot-out 5-3 and goes through.
  PlayCupFixture(match, 1, 1, 3, 5);
  EXPECT_EQ(Fixture_GetShootoutFlag(match), 1);
  EXPECT_EQ(Slot(1, 2, 0)[0], CUP_NO_CLUB);
  EXPECT_EQ(Slot(1, 2, 1)[0], 8);
  // The shoot-out leaves nothing to replay.
  EXPECT_EQ(CountFixtures(), 1);
}

TEST_F(CupTieTest, OnlyTheMatchesThatDecideATieAreBooked) {
  // Each pair sits in its own competition, so one tie's booking cannot touch another's slots.
  Pair(1, 0, 0, {1}, {2});       // two legs
  Pair(6, 0, 0, {3}, {4});       // the Champions League groups
  Pair(0, 0, 0, {5}, {6});       // one match
  struct Case {
    const char* what;
    int code, home, away;
    bool decides;
  };
  const Case cases[] = {
      {"the first leg of a two-legged tie", First(1, 0), 1, 2, false},
      {"a group match", First(6, 0), 3, 4, false},
      {"a league match", 0, 5, 6, false},
      {"a friendly", COMP_FRIENDLY, 5, 6, false},
      {"a single match", First(0, 0), 5, 6, true},
  };
  for (const Case& c : cases) {
    const int16_t n = Fixture_Add(kFirstMatchDay + 50, c.code, c.home, c.away, 0);
    // The result and the live scores are set by hand, as a match day would leave them. A 3-0 home
    // win knocks out the away club whenever the fixture decides its tie.
    Fixture_SetResult(n, 3, 0);
    CurrentMatchScores[0] = 3;
    CurrentMatchScores[1] = 0;
    CupTie_BookResult(n);
    // The single match comes last because it removes club 6. The league and friendly cases before
    // it use the same clubs and rely on 6 still being in the table.
    EXPECT_EQ(!InTable(c.away), c.decides) << c.what;
  }
}

TEST_F(CupTieTest, AClubInNoTieOfTheRoundChangesNothing) {
  Pair(0, 0, 0, {5}, {6});
  const int16_t n = Fixture_Add(kFirstMatchDay + 50, First(0, 0), 9, 5, 0);
  // Club 9 is in no pair of the round, so the slots of pair 0 stay as they were.
  PlayCupFixture(n, 0, 2);
  EXPECT_EQ(Slot(0, 0, 0)[0], 5);
  EXPECT_EQ(Slot(0, 0, 1)[0], 6);
  Pair(0, 0, 1, {9}, {});  // alone in its pair
  // Alone in its pair, club 9 keeps its slot even though it lost this match 0-2.
  PlayCupFixture(n, 0, 2);
  EXPECT_EQ(Slot(0, 0, 2)[0], 9);
  // Neither booking adds a fixture.
  EXPECT_EQ(CountFixtures(), 1);
}

// ---------------------------------------------------------------- the next round

TEST_F(CupTieTest, AWinnerWaitsForAnOpponentStillInAReplay) {
  // National cup, round 0: (1 v 2) and (3 v 4) both drawn level; round 1 is
  // drawn with 1 and 3 standing in for their ties.
  Pair(0, 0, 0, {1}, {2});
  // Round 0's two ties are still open. Each winner's place in round 1 is held in the slots below
  // by the club in the first slot of its tie.
  Pair(0, 0, 1, {3}, {4});
  CupDrawTable[0][1][0][0] = 1;
  CupDrawTable[0][1][1][0] = 3;
  // Offset 113 is the day these tests use as round 1's draw day.
  Today(113);
  CupRound_MakeFixtures(0, 1, nullptr);
  // An open tie puts its other club into entry 1, so slot 0 lists both clubs that may still
  // arrive.
  EXPECT_EQ(Slot(0, 1, 0), (std::vector<int>{1, 2, -1, -1}));
  EXPECT_EQ(Slot(0, 1, 1), (std::vector<int>{3, 4, -1, -1}));
  // No fixture can be made while either slot holds more than one club.
  EXPECT_EQ(CountFixtures(), 0) << "pending slots make no tie";

  // 3 wins its replay: it waits for the other replay.
  const int16_t replay34 = Fixture_Add(kFirstMatchDay + 122, Second(0, 0), 4, 3, 0);
  TodayIsDay(kFirstMatchDay + 122);
  // Club 3 wins 1-0 away, and slot 1 shrinks to club 3 alone.
  PlayCupFixture(replay34, 0, 1);
  EXPECT_EQ(Slot(0, 1, 1), (std::vector<int>{3, -1, -1, -1}));
  // Only the replay exists; slot 0 is still open, so there is no tie yet.
  EXPECT_EQ(CountFixtures(), 1);

  // 2 wins the other, before round 1's match day (133): the tie goes on that day.
  const int16_t replay12 = Fixture_Add(kFirstMatchDay + 123, Second(0, 0), 2, 1, 0);
  TodayIsDay(kFirstMatchDay + 123);
  // Once both slots hold one club, the round 1 tie is made at the first slot's club, 2 v 3, on day
  // 30 + 133 = 163.
  PlayCupFixture(replay12, 2, 0);
  EXPECT_EQ(Slot(0, 1, 0), (std::vector<int>{2, -1, -1, -1}));
  const auto tie = FixturesOf(First(0, 1), 2, 3);
  ASSERT_EQ(tie.size(), 1u);
  EXPECT_EQ(Fixture_GetDay(tie[0]), kFirstMatchDay + 133);
}

TEST_F(CupTieTest, ATieCompletedAfterItsRoundsMatchDayIsPlayedTenDaysOn) {
  struct Case {
    int competition, round;
    std::vector<int> days;  // first (and second) leg, from today
  };
  // Country 0: competition 0 round 1 (one match, day 133); competition 1
  // round 1 (two legs, day 45).
  const Case cases[] = {{0, 1, {10}}, {1, 1, {10, 24}}};
  for (const Case& c : cases) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    Pair(c.competition, c.round - 1, 0, {11}, {12});
    // Round r's slot 0 waits on the tie between 11 and 12 from the round before; slot 1 is already
    // settled as club 13.
    Pair(c.competition, c.round, 0, {11, 12}, {13});
    // Five days after the round's own match day, so that day has gone by when the tie is
    // completed.
    const int today = CupRound_Get(c.competition, c.round)->matchDay + 5;
    Today(today);
    const int16_t n = Fixture_Add(DayOfSeason, Second(c.competition, c.round - 1), 12, 11, 0);
    // Sets the globals a match day would leave: no second-leg flag and a 1-0 home win for club 12.
    SecondLegFlag = 0;
    CurrentMatchScores[0] = 1;
    CurrentMatchScores[1] = 0;
    CurrentMatchScores[2] = CurrentMatchScores[3] = 0;
    Fixture_SetResult(n, 1, 0);
    // The same argument pattern the prize-money test uses: the fixture, the round 0 codes, the
    // competition, and the honour kind 9 + 2c.
    CupTie_Resolve(n, First(c.competition, 0), c.competition, 9 + 2 * c.competition, Second(c.competition, 0));
    const auto first = FixturesOf(First(c.competition, c.round), 12, 13);
    ASSERT_EQ(first.size(), 1u) << c.competition;
    // The tie goes ten days after today. For two legs, the return follows 14 days after that, at
    // 24.
    EXPECT_EQ(Fixture_GetDay(first[0]), DayOfSeason + c.days[0]);
    const auto second = FixturesOf(Second(c.competition, c.round), 13, 12);
    // A single-match round expects no second-leg fixture at all.
    ASSERT_EQ(second.size(), c.days.size() - 1) << c.competition;
    if (c.days.size() == 2) {
      EXPECT_EQ(Fixture_GetDay(second[0]), DayOfSeason + c.days[1]);
    }
  }
}

TEST_F(CupTieTest, InCountry6ALowerClubPlaysTheDomesticTieAtHome) {
  GameCountry = 6;
  // Club 1 is in division 0, club 30 in division 1 and club 50 in division 2.
  Club_SetDivision(1, 0);
  Club_SetDivision(50, 2);
  Club_SetDivision(30, 1);
  struct Case {
    const char* what;
    int competition;
    int16_t first, second;  // slots 2m and 2m + 1
    int16_t home;
  };
  // Two divisions lower gives the home tie whatever the slot order; one division lower does not.
  // Competition 4 keeps the first slot at home.
  const Case cases[] = {
      {"two divisions lower", 0, 1, 50, 50},
      {"one division lower", 0, 1, 30, 1},
      {"the second cup too", 1, 1, 50, 50},
      {"a higher club in the second slot", 0, 50, 1, 50},
      {"not in the European cups", 4, 1, 50, 1},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    Pair(c.competition, 1, 0, {c.first}, {c.second});
    Today(CupRound_Get(c.competition, 1)->drawDay);
    CupRound_MakeFixtures(c.competition, 1, nullptr);
    ASSERT_GE(CountFixtures(), 1) << c.what;
    // Fixture 0 is the first one made, so for a two-legged round this checks the first leg's home
    // club.
    EXPECT_EQ(Fixture_GetHomeClub(0), c.home) << c.what;
  }
}

// ---------------------------------------------------------------- placing a cup fixture

class CupFixturePlaceTest : public CupTieTest {
 protected:
  void SetUp() override {
    CupTieTest::SetUp();
    StepLog_Answer("Fixture_Reschedule", [](const std::vector<int32_t>& args) -> int32_t {
      // The new day comes from cuptest::MoveToLatestFreeDay, called with the first two request
      // arguments.
      return cuptest::MoveToLatestFreeDay(args[0], static_cast<int16_t>(args[1]));
    });
    // Only a fixture involving this club produces a message box when it is moved.
    Club_SetControl(tw::kHumanClub, 1);
  }
};

TEST_F(CupFixturePlaceTest, ALeagueFixtureInTheWayMovesToALaterFreeDay) {
  struct Case {
    const char* what;
    int leagueDay;  // relative to the cup day
    int16_t leagueHome, leagueAway;
    bool news;
  };
  // The cup tie 10 v 11 on day 150 (offset 120 from day 30).
  const Case cases[] = {
      {"home club's fixture on the day", 0, 10, 12, false},
      {"home club's fixture the day before", -1, 13, 10, false},
      {"home club's fixture the day after", 1, 10, 12, false},
      {"away club's fixture on the day", 0, 11, 12, false},
      {"away club's fixture with the human club", -1, tw::kHumanClub, 11, true},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    MenuPrims_ClearCalls();
    const int cupDay = kFirstMatchDay + 120;
    Fixture_Add(cupDay + c.leagueDay, COMP_LEAGUE, c.leagueHome, c.leagueAway, 0);
    // 120 is the offset from the first match day, so the tie is asked for day 150.
    const int16_t slot = CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Fixture_GetDay(slot), cupDay) << c.what;
    const auto league = FixturesOf(COMP_LEAGUE, c.leagueHome, c.leagueAway);
    // Exactly one league fixture between the two clubs: the moved one, not a copy left behind.
    ASSERT_EQ(league.size(), 1u) << c.what << ": the old fixture is removed";
    EXPECT_EQ(Fixture_GetDay(league[0]), Postdate) << c.what;
    const auto shown = Shown();
    // Only the case involving the human club shows news.
    ASSERT_EQ(shown.size(), c.news ? 1u : 0u) << c.what;
    if (c.news) {
      EXPECT_NE(shown[0].find("has had to be rescheduled for a later date"), std::string::npos);
    }
  }
}

TEST_F(CupFixturePlaceTest, OnlyTheFirstLeagueFixtureFoundIsMoved) {
  const int cupDay = kFirstMatchDay + 120;
  Fixture_Add(cupDay - 1, COMP_LEAGUE, 10, 20, 0);
  Fixture_Add(cupDay + 1, COMP_LEAGUE, 21, 10, 0);
  // Each of the two league fixtures would be moved if it were the only one (see the cases above).
  // Only the day-before one, found first, actually moves.
  CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0);
  EXPECT_EQ(Fixture_GetDay(FixturesOf(COMP_LEAGUE, 10, 20)[0]), Postdate);
  EXPECT_EQ(Fixture_GetDay(FixturesOf(COMP_LEAGUE, 21, 10)[0]), cupDay + 1);
}

// A fixture of another competition (code 37 here) never moves. The cup match steps two days at a
// time until neither club plays the day before, the day itself or the day after.
TEST_F(CupFixturePlaceTest, AnotherCompetitionsFixtureMovesTheCupMatchOnTwoDaysAtATime) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> others;  // day offset, home, away, competition
    int day;                                  // the cup match's day, from the cup day
  };
  const Case cases[] = {
      {"home club plays the day before", {{-1, 10, 30, 37}}, 2},
      {"away club plays the day after", {{1, 31, 11, 37}}, 2},
      {"and again on the new day", {{0, 10, 30, 37}, {2, 31, 11, 37}}, 4},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    const int cupDay = kFirstMatchDay + 120;
    // o is {day offset, home, away, competition}.
    for (const auto& o : c.others) Fixture_Add(cupDay + o[0], o[3], o[1], o[2], 0);
    const int16_t slot = CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0);
    EXPECT_EQ(Fixture_GetDay(slot), cupDay + c.day) << c.what;
    for (const auto& o : c.others)
      EXPECT_EQ(Fixture_GetDay(FixturesOf(o[3], o[1], o[2])[0]), cupDay + o[0]) << c.what << ": nothing else moves";
  }
}

// Moving the cup match on two days can land it on a league fixture of one of
// its clubs: that fixture gives way too, so no club plays twice on one day.
TEST_F(CupFixturePlaceTest, TheLeagueFixtureOnTheNewDayGivesWayToo) {
  const int cupDay = kFirstMatchDay + 120;
  // The code 37 fixture pushes the cup match to day +2.
  Fixture_Add(cupDay, 37, 10, 30, 0);
  // Club 10's league fixture on day +2 then has to move later.
  Fixture_Add(cupDay + 2, COMP_LEAGUE, 10, 32, 0);
  const int16_t slot = CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0);
  EXPECT_EQ(Fixture_GetDay(slot), cupDay + 2);
  const auto league = FixturesOf(COMP_LEAGUE, 10, 32);
  ASSERT_EQ(league.size(), 1u);
  EXPECT_GT(Fixture_GetDay(league[0]), cupDay + 2);
  EXPECT_EQ(Fixture_GetDay(FixturesOf(37, 10, 30)[0]), cupDay);
}

TEST_F(CupFixturePlaceTest, ALeagueFixtureWithNoFreeDayStaysAndTheCupMatchMovesOn) {
  StepLog_Answer("Fixture_Reschedule", [](const std::vector<int32_t>&) -> int32_t { return -1; });  // no free day
  const int cupDay = kFirstMatchDay + 120;
  Fixture_Add(cupDay, COMP_LEAGUE, 10, 12, 0);
  const int16_t slot = CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0);
  // The league fixture stays put, so the cup match takes the next day two on.
  EXPECT_EQ(Fixture_GetDay(slot), cupDay + 2);  // never two matches on one day
  EXPECT_EQ(Fixture_GetDay(FixturesOf(COMP_LEAGUE, 10, 12)[0]), cupDay);
  EXPECT_EQ(StepLog_Count("Fixture_Reschedule"), 2);
}

TEST_F(CupFixturePlaceTest, AFullFixtureListRefusesTheCupFixtureWithoutHarm) {
  // Fills every fixture place, so nothing is left for the cup tie.
  for (int n = 0; n < NUM_FIXTURES; ++n) ASSERT_GE(Fixture_Add(400, COMP_LEAGUE, 200, 201, 0), 0);
  EXPECT_EQ(CupTie_AddFixture(10, 11, 120, 0, 0, 0, 0), -1);
  // The refusal is counted and returns -1. The last fixture is still the league one, so nothing
  // was overwritten.
  EXPECT_EQ(CupTies_RefusedFixtures(), 1);
  EXPECT_EQ(Fixture_GetCompetition(NUM_FIXTURES - 1), COMP_LEAGUE);
}

// ---------------------------------------------------------------- news

TEST_F(CupTieTest, TheHumanClubHearsOfItsDrawAndOfAGiantKilling) {
  // Ranked 26th because SortLeagueTables ranks club c at c + 1.
  Club_SetControl(25, 1);  // ranked 26th
  struct Case {
    const char* what;
    int competition, round;
    int16_t first, second;
    std::vector<std::string> news;
  };
  const Case cases[] = {
      {"drawn at home", 0, 2, 25, 60, {"have been drawn at home to"}},
      {"drawn away", 0, 2, 60, 25, {"have been drawn away to"}},
      {"the final", 0, 7, 60, 25, {"in the F.A. Cup final"}},
      {"no human club", 0, 2, 60, 61, {}},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    MenuPrims_ClearCalls();
    Pair(c.competition, c.round, 0, {c.first}, {c.second});
    Today(CupRound_Get(c.competition, c.round)->drawDay);
    CupRound_MakeFixtures(c.competition, c.round, nullptr);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), c.news.size()) << c.what;
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NE(shown[i].find(c.news[i]), std::string::npos) << shown[i];
  }

  // Knocking out a club ranked more than 20 places higher.
  struct Upset {
    int16_t beaten;  // ranked beaten + 1
    bool news;
  };
  // Beating club 5 (ranked 6th) is a gap of exactly 20, which is no upset. Club 4, ranked 5th, is
  // a gap of 21, which makes the news.
  for (const Upset u : {Upset{5, false}, Upset{4, true}}) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    MenuPrims_ClearCalls();
    Pair(0, 0, 0, {25}, {u.beaten});
    const int16_t n = Fixture_Add(kFirstMatchDay + 112, First(0, 0), 25, u.beaten, 0);
    TodayIsDay(kFirstMatchDay + 112);
    PlayCupFixture(n, 1, 0);
    const auto shown = Shown();
    EXPECT_EQ(shown.size(), u.news ? 1u : 0u) << "rank gap " << Club_GetOverallRank(25) - Club_GetOverallRank(u.beaten);
  }
}

// ---------------------------------------------------------------- Europe and money

TEST_F(CupTieTest, TheQualifyingRoundsSendTheirWinnersToTheChampionsLeagueAndTheirLosersToTheUefaCup) {
  struct Case {
    int round;
    int16_t winner, loser;
    bool toA;
  };
  for (const Case c : {Case{0, 130, 131, false}, Case{1, 132, 133, true}}) {
    FuncsComp_Reset();
    // The eventual loser is in slot 0 and hosts the first leg.
    Pair(5, c.round, 0, {c.loser}, {c.winner});
    const int16_t first = Fixture_Add(kFirstMatchDay + 40, First(5, c.round), c.loser, c.winner, 0);
    PlayCupFixture(first, 1, 0);
    const int16_t second = Fixture_Add(kFirstMatchDay + 54, Second(5, c.round), c.winner, c.loser, 0);
    // The loser wins 1-0 at home, but the winner wins the return 2-0, so the winner takes the tie
    // 2-1 on aggregate.
    PlayCupFixture(second, 2, 0);
    // Only round 1's winner enters list A. After FuncsComp_Reset, round 0 leaves that place at
    // 255. The loser of either round goes to list C.
    EXPECT_EQ(EuroListA[0], c.toA ? c.winner : 255) << c.round;
    EXPECT_EQ(EuroListC[0], c.loser) << c.round;
  }
}

TEST_F(CupTieTest, PrizeMoneyComesFromThePoolAsTheRoundsAndTheRateSay) {
  struct Case {
    const char* what;
    int competition, round;
    int16_t winner, loser;
    int32_t winnerPaid, loserPaid;
  };
  // MoneyRate2 17: the prize is 90 percent of the table's.
  const Case cases[] = {
      {"national cup final", 0, 7, 3, 4, 1462500, 787500},
      {"national cup, earlier round", 0, 3, 3, 4, 0, 0},
      {"UEFA Cup round 0", 4, 0, 3, 4, 0, 945000},
      {"UEFA Cup round 1", 4, 1, 3, 4, 0, 54000},
      {"UEFA Cup round 4", 4, 4, 3, 4, 0, 405000},
      {"UEFA Cup final", 4, 5, 3, 4, 1755000, 945000},
      {"Champions League round 1", 6, 1, 3, 4, 0, 360000},
      {"Champions League round 3", 6, 3, 3, 4, 0, 1575000},
      {"a foreign loser takes nothing", 4, 1, 3, 200, 0, 0},
      {"nor a club outside the league", 4, 1, 3, 115, 0, 0},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    CupDraw_ClearTable();
    Honours_ClearAll();
    const int64_t money = cuptest::MoneyInWorld();
    const int32_t winnerBefore = Club_GetBalance(c.winner), loserBefore = Club_GetBalance(c.loser);
    const int32_t winnerMisc = Club_GetMiscIn(c.winner);
    Pair(c.competition, c.round, 0, {c.winner}, {c.loser});
    // The tie is decided on a second-leg code, with the winner at home winning 2-0.
    const int16_t n = Fixture_Add(kFirstMatchDay + 200, Second(c.competition, c.round), c.winner, c.loser, 0);
    SecondLegFlag = 0;
    CurrentMatchScores[0] = 2;
    CurrentMatchScores[1] = CurrentMatchScores[2] = CurrentMatchScores[3] = 0;
    CupTie_Resolve(n, First(c.competition, 0), c.competition, 9 + 2 * c.competition, Second(c.competition, 0));
    EXPECT_EQ(Club_GetBalance(c.winner) - winnerBefore, c.winnerPaid) << c.what;
    // The winner's prize is also counted as miscellaneous income.
    EXPECT_EQ(Club_GetMiscIn(c.winner) - winnerMisc, c.winnerPaid) << c.what;
    // Only league clubs' balances are checked. Clubs 115 and 200 are outside the league clubs.
    if (c.loser < tw::kLeagueClubs) {
      EXPECT_EQ(Club_GetBalance(c.loser) - loserBefore, c.loserPaid) << c.what;
    }
    // Prizes are taken from the pool, so the world's total money does not change.
    EXPECT_EQ(cuptest::MoneyInWorld(), money) << c.what;
    const int winnerHolder = Honours_GetHolder(0, Honours_HolderByte(static_cast<int16_t>(9 + 2 * c.competition)));
    const int loserHolder = Honours_GetHolder(0, Honours_HolderByte(static_cast<int16_t>(10 + 2 * c.competition)));
    // Honours are expected only where the winner is paid, which here means the two finals.
    if (c.winnerPaid > 0) {
      EXPECT_EQ(winnerHolder, c.winner) << c.what;
      EXPECT_EQ(loserHolder, c.loser) << c.what;
    } else {
      EXPECT_EQ(winnerHolder, HONOUR_NO_CLUB) << c.what;
      EXPECT_EQ(loserHolder, HONOUR_NO_CLUB) << c.what;
    }
  }
}

TEST_F(CupTieTest, TheHumanClubsPrizeGoesIntoItsWeeklyAccount) {
  Club_SetControl(tw::kHumanClub, 1);
  const int32_t paid = CupPrizeMoney(tw::kHumanClub, 1, 10);  // 10 percent of 900,000
  EXPECT_EQ(paid, 90000);
  EXPECT_EQ(WeeklyAccounts.figures[WEEKLY_MISC_INCOME], 90000);
  EXPECT_EQ(CupPrizeMoney(5, 1, 10), 90000);
  // A computer club gets the same 90,000, but the human's weekly account does not change.
  EXPECT_EQ(WeeklyAccounts.figures[WEEKLY_MISC_INCOME], 90000) << "a computer club's prize is not the human's";
  MoneyRate2 = 15;
  // At MoneyRate2 15, a full 100 percent prize of round kind 6 pays 5,000,000.
  EXPECT_EQ(CupPrizeMoney(5, 6, 100), 5000000);
}

// ---------------------------------------------------------------- bench size

TEST_F(CupTieTest, ACupFixturesBenchIsItsRoundsSubstitutes) {
  for (int g = 0; g < NUM_GAME_COUNTRIES; ++g) {
    GameCountry = static_cast<int8_t>(g);
    for (int c = 0; c < NUM_CUP_COMPETITIONS; ++c)
      for (int r = 0; r < CUP_ROUNDS; ++r) {
        const CupRoundRecord& rec = *CupRound_Get(c, r);
        if (rec.drawDay < 0) continue;
        // Country 0's competitions 2 and 3 and country 1's competitions 0 to 3 have three
        // substitutes; every other drawn round has five.
        const bool three = (g == 0 && (c == 2 || c == 3)) || (g == 1 && c < 4);
        for (int code : {First(c, r), Second(c, r)}) {
          Fixture_ClearAll();
          // Added for the day after today, so it is club 1's next match.
          Fixture_Add(DayOfSeason + 1, code, 1, 2, 0);
          EXPECT_EQ(Fixture_GetNextMatchBenchSize(1), three ? 3 : 5) << g << " " << c << " " << r;
          // The bench always matches the round record's substitutes field, for first codes and
          // second codes alike.
          EXPECT_EQ(Fixture_GetNextMatchBenchSize(1), rec.substitutes);
        }
      }
  }
}

}  // namespace
