/*
 * Drives the post-match updates through a league test world. Each case hand-builds a match set-up
 * and result record, books the score on a fixture with Play, and reads back what the updates wrote
 * into players, clubs, fixtures, the career log and the event log. NewMatch, Set, Score and
 * ManOfMatch only write into the shared result and set-up records, so they must run before Play or
 * PostMatchUpdates. A later NewMatch wipes the result for the next match. Random outcomes are
 * pinned with GameSeedRandom, and injuries are caught in the step log rather than applied. The
 * last case simulates a season and checks each player's totals against a tally worked out from the
 * raw results.
 */
#include "season/postmatch.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/rand.h"
#include "world/matchrec.h"
#include "season/newgame.h"
#include "support/step_log.h"
#include "world/seasonstate.h"
#include "season/sim_squads.h"
#include "season/simmatch.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/history.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

// Two division-1 clubs of the league world and a club of division 0.
constexpr int16_t kHome = 20, kAway = 21, kTopClub = 0;
// The season day the first fixture is booked on. Tests that play several matches between the same
// two clubs bump DayOfSeason so each fixture gets its own day.
constexpr int16_t kDay = 40;

// Player numbers run in blocks of tw::kLeagueSquad per club, so place must stay below that to keep
// two clubs' players apart. For example, place 9 of club 20 is 20 x tw::kLeagueSquad + 9.
int16_t PlayerOf(int16_t club, int place) { return static_cast<int16_t>(club * tw::kLeagueSquad + place); }

// One player's line of a hand-made MatchResult.
struct Line {
  // The fields are in the order Set stores them, so a brace list like Line{70, 2} gives mark 70
  // and 2 goals with everything else zero. A mark of 0 means the player did not play.
  int16_t mark = 0, goals = 0, assists = 0, card = 0, workload = 0, injury = 0;
};

// Hand-made matches between league clubs: both sides' places 0-15 hold the
// club's first 16 players (shirt = place + 1; place 0 the keeper, 1-4
// defenders, 5-9 midfielders, 10-15 forwards), nobody has played until a
// test gives him a mark.
class PostMatchTest : public LeagueWorldTest {
 protected:
  // Some tests call this again to start a case from a fresh world. It resets the clock, gives the
  // three clubs teamwork 40 and places 0-15 fixed positions and shirts, then opens a kHome v kAway
  // match.
  void SetUp() override {
    LeagueWorldTest::SetUp();
    // RecordStep writes each call into the step log, which the injury tests read back with
    // StepLog_Count.
    PostMatchStepProbe = RecordStep;  // the injuries are seen, not booked
    DayOfSeason = kDay;
    // The record tests expect day 18 and month 7 in the club record's date bits, taken from these
    // values.
    DayOfMonth = 18;
    Month = 7;  // August
    Year = 1999;
    for (int16_t club : {kHome, kAway, kTopClub}) {
      Club_SetTeamwork(club, 40);
      for (int place = 0; place < 16; ++place) {
        const int16_t p = PlayerOf(club, place);
        // Position codes 0, 2, 6 and 11 go to the bands the class comment lists. This way the
        // position-based rules, such as the keeper's clean sheet, see a keeper at place 0 and
        // defenders at 1-4.
        Player_SetPosition(p, place == 0 ? 0 : place <= 4 ? 2 : place <= 9 ? 6 : 11);
        Player_SetShirt(p, place + 1);
        Player_SetExperience(p, 0);  // morale step f = 5, also after a bump or two
      }
    }
    // Leaves an empty kHome v kAway match ready, so a test can set lines and call Play at once.
    NewMatch(kHome, kAway);
  }

  // A fresh set-up and result for the two clubs (a background match: the
  // display mode stays as the set-up's fill leaves it).
  void NewMatch(int16_t home, int16_t away) {
    // Play takes the fixture's two clubs from clubs_, so they must be the clubs whose players are
    // written below.
    clubs_[0] = home;
    clubs_[1] = away;
    // The display mode is whatever this clearing leaves, which the tests treat as a background
    // match.
    uint8_t* setup = ClearMatchSetupRecord();
    uint8_t* result = GetMatchResultRecord();
    // Zeroing gives every player a mark of 0, so nobody counts as having played until Set gives
    // him a mark.
    std::memset(result, 0, MATCH_RESULT_SIZE);
    for (int side = 0; side < 2; ++side) {
      uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
      // -1 means no man of the match and an empty goal list. The card list is filled with 0xFF
      // bytes so its first entry already reads as the end.
      StoreI16(team + TEAM_MAN_OF_MATCH, -1);
      StoreI16(team + TEAM_GOAL_LIST, -1);
      std::memset(team + TEAM_CARD_LIST, 0xFF, TEAM_CARD_LIST_ENTRIES * 2);
      for (int place = 0; place < TEAM_PLAYER_SLOTS; ++place) {
        // Places 16 and up hold -1 in both the set-up and the result, so the updates that walk
        // TEAM_PLAYER_SLOTS find them empty.
        const int16_t p = place < 16 ? PlayerOf(clubs_[side], place) : -1;
        StoreI16(setup + SetupPlayerOffset(side, place) + SETUP_PLAYER_NUMBER, p);
        StoreI16(result + PlayerStatsOffset(side, place) + PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER, p);
      }
    }
    // An empty match log: the summary built by FillPlayerMatchRecords stops at MATCH_LOG_END.
    result[MATCH_LOG] = MATCH_LOG_END;
  }

  // Display mode 2 is what WatchedMatchesInjureOnlyTheBadlyHurt uses to get the watched-match
  // injury rule instead of the background draw.
  void SetWatched() { StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 2); }

  void Set(int side, int place, const Line& line) {
    // Each player's stats block sits at PlayerStatsOffset(side, place) inside the result. All six
    // fields are overwritten, so a second Set on the same place keeps only its own line.
    uint8_t* s = GetMatchResultRecord() + PlayerStatsOffset(side, place);
    StoreI16(s + PLAYER_STATS_MARK, line.mark);
    StoreI16(s + PLAYER_STATS_GOALS, line.goals);
    StoreI16(s + PLAYER_STATS_ASSISTS, line.assists);
    StoreI16(s + PLAYER_STATS_CARD_STATE, line.card);
    StoreI16(s + PLAYER_STATS_WORKLOAD, line.workload);
    StoreI16(s + PLAYER_STATS_INJURY, line.injury);
  }
  // The starters (places 0-10) of both sides played with a plain mark.
  void StartersPlayed(int16_t mark = 30) {
    // Places 0-10 of both sides get the mark. Places 11-15 stay at mark 0 and count as substitutes
    // who never came on.
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place <= 10; ++place) Set(side, place, Line{mark});
  }
  void Score(int16_t home, int16_t away) {
    // Writes only the team records' goal fields. Play copies them onto the fixture, and the
    // updates use them for wins, clean sheets and margins.
    StoreI16(GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[0] + TEAM_GOALS, home);
    StoreI16(GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[1] + TEAM_GOALS, away);
  }
  void ManOfMatch(int side, int16_t player) {
    // player is a player number, not a place. The fixture entry of that player gets
    // FIXTURE_ENTRY_MAN_OF_MATCH in byte 3.
    StoreI16(GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[side] + TEAM_MAN_OF_MATCH, player);
  }

  // Adds the fixture, books the score and runs both sides' updates.
  int16_t Play(int16_t code = COMP_LEAGUE, int32_t crowd = 20000) {
    // The fixture is booked on the current DayOfSeason between the clubs in clubs_. EXPECT_GE
    // reports a failed add, since the updates would then get a negative slot.
    const int16_t f = Fixture_Add(DayOfSeason, code, clubs_[0], clubs_[1], 0);
    EXPECT_GE(f, 0);
    const uint8_t* result = GetMatchResultRecord();
    // The goals are read back from the result, so the fixture's score always equals what Score
    // stored.
    Fixture_SetResult(f, LoadI16(result + TEAM_GOALS), LoadI16(result + TEAM_MATCH_RECORD_SIZE + TEAM_GOALS));
    // The crowd feeds the crowd records and whatever money the updates move. Both sides' updates
    // run from this one call.
    PostMatchUpdates(f, crowd, false);
    return f;
  }

  // These defaults match SetUp's first match, and NewMatch overwrites them.
  int16_t clubs_[2] = {kHome, kAway};
};

// The sum of every club's money and the pool's.
int64_t MoneyInTheWorld() {
  // The sum is kept in 64 bits so that adding many club balances cannot overflow. Updates that
  // only move money between clubs and the pool leave it unchanged.
  int64_t sum = MoneyPool;
  for (int16_t club = 0; club < NUM_CLUBS; ++club) sum += Club_GetBalance(club);
  return sum;
}

std::vector<CareerEntry> CareerOf(int16_t player) {
  // The log call fills at most CAREER_ENTRIES_MAX entries and returns how many it filled, and only
  // those are decoded.
  PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
  const int n = PlayerCareerLog_GetEntries(player, entries);
  std::vector<CareerEntry> out;
  for (int i = 0; i < n; ++i) out.push_back(PlayerCareerLogEntry_Decode(entries[i]));
  return out;
}

std::vector<ClubEvent> EventsOf(int16_t club) {
  std::vector<ClubEvent> out;
  // Walks the used part of the shared event log in order, so the returned events keep the order
  // they were logged in.
  for (int32_t i = 0; i < ClubEventLog_Used(); ++i) {
    const ClubEvent e = ClubEventLogEntry_Decode(ClubEventLog[i]);
    if (e.club == club) out.push_back(e);
  }
  return out;
}

uint32_t Bits(int16_t club, int offset, int first, int width) {
  // >> binds tighter than &, so the word is shifted first and then masked, and width must stay
  // below 32 for the mask to work. For example, Bits(kHome, 48, 8, 5) takes bits 8-12 of the word
  // at byte 48, which the record tests read as the day.
  return LoadU32(Club_GetFullRecord(club)->bytes + offset) >> first & ((1u << width) - 1);
}

// ---- appearances, goals, performance and the fixture's entries ----

TEST_F(PostMatchTest, PlayersWhoPlayedCountTheirAppearancesGoalsAndAssists) {
  // Every starter gets mark 30 first, and the lines below overwrite the players this test follows.
  StartersPlayed();
  const int16_t scorer = PlayerOf(kHome, 9), maker = PlayerOf(kHome, 7), sub = PlayerOf(kHome, 12);
  const int16_t unused = PlayerOf(kHome, 14);
  // Mark 70 with two goals, and below he is also man of the match, so his fixture entry's byte 3
  // carries both the goal count and the flag.
  Set(0, 9, Line{70, 2, 0});
  Set(0, 7, Line{55, 0, 2});
  Set(0, 12, Line{44});  // came on
  Score(2, 1);
  Set(1, 10, Line{50, 1});
  ManOfMatch(0, scorer);
  // The season and career figures start above zero to show the match adds to them: goals 4 + 2 =
  // 6, career goals 30 + 2 = 32 and career apps 100 + 1 = 101.
  Player_SetGoals(scorer, 4);
  Player_SetCareerGoals(scorer, 30);
  Player_SetCareerApps(scorer, 100);
  const int16_t f = Play();

  EXPECT_EQ(Player_GetApps(scorer), 1);
  EXPECT_EQ(Player_GetCareerApps(scorer), 101);
  EXPECT_EQ(Player_GetGoals(scorer), 6);
  EXPECT_EQ(Player_GetCareerGoals(scorer), 32);
  EXPECT_EQ(Player_GetAssists(maker), 2);
  EXPECT_EQ(Player_GetApps(sub), 1);
  EXPECT_EQ(Player_GetApps(unused), 0);  // on the bench all match
  EXPECT_EQ(Player_GetGoals(PlayerOf(kAway, 10)), 1);
  // A first appearance's mark is the performance (stored halved).
  EXPECT_EQ(Player_GetPerf(scorer), 70);
  EXPECT_EQ(Player_GetPerf(sub), 44);
  // The game country's career records.
  EXPECT_EQ(RecordCareerApps, 101);
  EXPECT_EQ(RecordCareerAppsPlayer, scorer);
  EXPECT_EQ(RecordCareerGoals, 32);
  EXPECT_EQ(RecordCareerGoalsPlayer, scorer);
  // The club's records of goals by one player.
  EXPECT_EQ(Club_GetRecordGoalsInGame(kHome), 2);
  // The club's record goals follows the scorer's season total of 6, not the 2 of this match.
  EXPECT_EQ(Club_GetRecordGoals(kHome), 6);

  // The fixture's entries: player, mark, goals, man of the match.
  const uint8_t* entry = Fixture_GetRecord(f)->bytes + FIXTURE_SIDE_OFFSET[0] + 9 * FIXTURE_PLAYER_ENTRY_SIZE;
  EXPECT_EQ(LoadI16(entry), scorer);
  EXPECT_EQ(entry[2], 70);
  EXPECT_EQ(entry[3], 2 | FIXTURE_ENTRY_MAN_OF_MATCH);
  // A substitute who never came on still has his number entered, with a mark of 0.
  const uint8_t* bench = Fixture_GetRecord(f)->bytes + FIXTURE_SIDE_OFFSET[0] + 14 * FIXTURE_PLAYER_ENTRY_SIZE;
  EXPECT_EQ(LoadI16(bench), unused);
  EXPECT_EQ(bench[2], 0);
  const uint8_t* away = Fixture_GetRecord(f)->bytes + FIXTURE_SIDE_OFFSET[1] + 10 * FIXTURE_PLAYER_ENTRY_SIZE;
  EXPECT_EQ(LoadI16(away), PlayerOf(kAway, 10));
  EXPECT_EQ(away[3], 1);

  // The second match averages the performance over both.
  NewMatch(kHome, kAway);
  // Only the scorer plays this time, with mark 50. Two appearances give (70 + 50) / 2 = 60.
  Set(0, 9, Line{50});
  Play();
  EXPECT_EQ(Player_GetApps(scorer), 2);
  EXPECT_EQ(Player_GetPerf(scorer), 60);
}

TEST_F(PostMatchTest, CareerLogAccumulatesOneEntryPerClubAndSeason) {
  const int16_t p = PlayerOf(kHome, 10);
  const int goals[3] = {1, 0, 2};
  // Three matches on successive days with 1, 0 and 2 goals. Within one club and one season they
  // fold into a single career entry.
  for (int m = 0; m < 3; ++m) {
    NewMatch(kHome, kAway);
    Set(0, 10, Line{40, static_cast<int16_t>(goals[m])});
    Score(static_cast<int16_t>(goals[m]), 0);
    ++DayOfSeason;
    Play();
  }
  std::vector<CareerEntry> log = CareerOf(p);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].type, 0);
  EXPECT_EQ(log[0].club, Club_GetDbId(kHome));
  EXPECT_EQ(log[0].apps, 3);
  EXPECT_EQ(log[0].goals, 3);
  // The entry's performance follows the player's running performance.
  EXPECT_EQ(log[0].perf, Player_GetPerf(p));

  // A new season starts a new entry.
  ++SeasonCounter;
  NewMatch(kHome, kAway);
  Set(0, 10, Line{40, 1});
  Score(1, 0);
  Play();
  log = CareerOf(p);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].apps, 1);
  EXPECT_EQ(log[1].goals, 1);
}

TEST_F(PostMatchTest, FriendliesCountNoAppearanceAndLeaveTheFixtureAlone) {
  const int16_t p = PlayerOf(kHome, 10);
  // A goal, an assist and a booking in a friendly are all dropped. The checks below cover
  // appearances, goals, dispoints and the career log.
  Set(0, 10, Line{40, 1, 1, 1});
  Score(1, 0);
  const int16_t f = Play(COMP_FRIENDLY);
  EXPECT_EQ(Player_GetApps(p), 0);
  EXPECT_EQ(Player_GetGoals(p), 0);
  EXPECT_EQ(Player_GetDispoints(p), 0);
  EXPECT_TRUE(CareerOf(p).empty());
  // The entry's player field keeps the zero of a newly added fixture, so no entry is written for
  // this friendly player.
  EXPECT_EQ(LoadI16(Fixture_GetRecord(f)->bytes + FIXTURE_SIDE_OFFSET[0] + 10 * FIXTURE_PLAYER_ENTRY_SIZE), 0);
}

TEST_F(PostMatchTest, AKeepersCleanSheetCountsInHisGoals) {
  struct Case {
    int16_t conceded, shirt;
    int expected;
  } cases[] = {{0, 1, 1}, {1, 1, 0}, {0, 12, 0}};
  for (const Case& c : cases) {
    NewMatch(kHome, kAway);
    const int16_t keeper = PlayerOf(kHome, 0);
    // These are reset in every round, because the same keeper plays all three cases.
    Player_SetGoals(keeper, 0);
    Player_SetCareerGoals(keeper, 0);
    Player_SetShirt(keeper, c.shirt);
    Set(0, 0, Line{40});
    Score(0, c.conceded);
    ++DayOfSeason;
    Play();
    EXPECT_EQ(Player_GetGoals(keeper), c.expected) << c.conceded << " " << c.shirt;
    EXPECT_EQ(Player_GetCareerGoals(keeper), c.expected);
  }
}

TEST_F(PostMatchTest, CupMatchesCupTieThePlayersWhoPlayed) {
  Set(0, 3, Line{40});
  // Only a player with a mark is cup-tied, and only for the cup the code names.
  Play(static_cast<int16_t>(COMP_CUP_FIRST + 2 * COMP_CUP_CODES + 3));  // cup 2, round 3
  EXPECT_EQ(Player_GetCupTied(PlayerOf(kHome, 3), 2), kHome);
  EXPECT_EQ(Player_GetCupTied(PlayerOf(kHome, 4), 2), PLAYER_CLUB_NONE);
  EXPECT_EQ(Player_GetCupTied(PlayerOf(kHome, 3), 1), PLAYER_CLUB_NONE);
}

TEST_F(PostMatchTest, AFixtureThatIsNotThereStopsTheGame) {
  // Slot 5, which this test has not booked, and NUM_FIXTURES both stop the game, and the message
  // names the slot.
  EXPECT_FATAL(UpdatePlayersAfterMatch(kHome, 0, 5), "Invalid fixture slot no. 5");
  EXPECT_FATAL(UpdatePlayersAfterMatch(kHome, 0, NUM_FIXTURES), "Invalid fixture slot no. 3400");
}

// ---- cards and suspensions ----

TEST_F(PostMatchTest, CardsBecomePointsAndSuspensions) {
  struct Case {
    const char* name;
    // Card states follow the case names: 1 is a booking, 2 is two bookings and 3 is a straight
    // red. For example, in "booked past 7" the points go 6 + 2 = 8, crossing 7 for a one-match ban
    // with banwait 2. In "red while banned" the ban goes 1 + 3 = 4, and the pending wait of 1 is
    // kept.
    int16_t code, card, pointsBefore, suspensionBefore, banwaitBefore;
    int points, suspension, banwait, euroPoints, euroBan;
  } cases[] = {
      {"booked", COMP_LEAGUE, 1, 0, 0, 0, 2, 0, 0, 0, 0},
      {"booked past 7", COMP_LEAGUE, 1, 6, 0, 0, 8, 1, 2, 0, 0},
      {"booked past 12", COMP_LEAGUE, 1, 11, 0, 0, 13, 2, 2, 0, 0},
      {"booked twice", COMP_LEAGUE, 2, 0, 0, 0, 4, 1, 2, 0, 0},
      {"straight red", COMP_LEAGUE, 3, 0, 0, 0, 6, 3, 2, 0, 0},
      // 6 to 12: 7 is crossed and 12 reached, only the first threshold counts.
      {"red from 6", COMP_LEAGUE, 3, 6, 0, 0, 12, 4, 2, 0, 0},
      {"red while banned", COMP_LEAGUE, 3, 0, 1, 1, 6, 4, 1, 0, 0},
      {"points stop at 31", COMP_LEAGUE, 3, 30, 0, 0, 31, 3, 2, 0, 0},
      {"euro booking", 69, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      {"euro red", 100, 3, 0, 0, 0, 0, 0, 0, 2, 1},
      {"cup red", 30, 3, 0, 0, 0, 6, 3, 2, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case re-runs SetUp, so the club's season points and event log start empty every time.
    SetUp();
    const int16_t p = PlayerOf(kHome, 6);
    Player_SetDispoints(p, c.pointsBefore);
    Player_SetSuspension(p, c.suspensionBefore);
    Player_SetBanwait(p, c.banwaitBefore);
    // Place 6 is a midfielder with mark 40, so only the card differs between the cases.
    Set(0, 6, Line{40, 0, 0, c.card});
    Play(c.code);
    EXPECT_EQ(Player_GetDispoints(p), c.points) << c.name;
    EXPECT_EQ(Player_GetSuspension(p), c.suspension) << c.name;
    EXPECT_EQ(Player_GetBanwait(p), c.banwait) << c.name;
    EXPECT_EQ(Player_GetEuroDispoints(p), c.euroPoints) << c.name;
    EXPECT_EQ(Player_GetEuroBan(p), c.euroBan) << c.name;
    // The club's season points count every card, at home and abroad.
    EXPECT_EQ(Club_GetSeasonDispoints(kHome), 2 * c.card) << c.name;
    EXPECT_EQ(Club_GetRecordDispoints(kHome), 2 * c.card) << c.name;
    // A sending-off at home is an event of the club.
    const std::vector<ClubEvent> events = EventsOf(kHome);
    const bool logged = std::any_of(events.begin(), events.end(), [&](const ClubEvent& e) {
      return e.type == 7 && e.player == p;
    });
    EXPECT_EQ(logged, c.card >= 2 && c.code < 69) << c.name;
  }
}

TEST_F(PostMatchTest, TheFirstThresholdCrossedSetsTheBan) {
  struct Case {
    int16_t before, now;
    int matches;
  } cases[] = {{6, 7, 1}, {6, 12, 1}, {11, 12, 2}, {16, 17, 3}, {21, 22, 4}, {22, 31, 0}, {7, 11, 0}, {0, 31, 1}};
  const int16_t p = PlayerOf(kHome, 6);
  for (const Case& c : cases) {
    Player_SetSuspension(p, 0);
    Player_SetBanwait(p, 0);
    Player_SetDispoints(p, c.now);
    // ApplyDisciplinePoints takes the points before the match and reads the new total from the
    // player, so the setter must run first.
    ApplyDisciplinePoints(p, c.before);
    EXPECT_EQ(Player_GetSuspension(p), c.matches) << c.before << "->" << c.now;
    // Because the ban and wait start at zero here, any ban comes with a wait of 2.
    EXPECT_EQ(Player_GetBanwait(p), c.matches ? 2 : 0);
  }
}

// ---- injuries ----

TEST_F(PostMatchTest, WatchedMatchesInjureOnlyTheBadlyHurt) {
  SetWatched();
  // Workload 10 and injury 1 on a player with a mark: the watched rule leaves him alone.
  Set(0, 5, Line{40, 0, 0, 0, 10, 1});  // a knock
  Set(0, 6, Line{40, 0, 0, 0, 10, 2});
  Set(0, 12, Line{0, 0, 0, 0, 0, 2});   // never came on
  Play();
  ASSERT_EQ(StepLog_Count("InjurePlayer"), 1);
  for (const StepCall& call : StepLog()) {
    if (call.name == "InjurePlayer") {
      // InjurePlayer receives the player number, the injury level from his line, and his club.
      EXPECT_EQ(call.args, (std::vector<int32_t>{PlayerOf(kHome, 6), 2, kHome}));
    }
  }
}

TEST_F(PostMatchTest, BackgroundMatchesInjureAboutThreeInTen) {
  // The fixed seed makes the count repeatable. With one knocked player in each of 400 matches,
  // between 88 and 152 of them must be injured.
  GameSeedRandom(5);
  constexpr int kMatches = 400;
  for (int m = 0; m < kMatches; ++m) {
    NewMatch(kHome, kAway);
    Set(0, 5, Line{40, 0, 0, 0, 10, 1});
    // Days cycle from 1 to 300, so the repeated fixtures between the same clubs fall on different
    // days.
    DayOfSeason = static_cast<int16_t>(1 + m % 300);
    Play(COMP_SPECIAL);
  }
  const int hurt = StepLog_Count("InjurePlayer");
  EXPECT_GT(hurt, kMatches * 22 / 100);
  EXPECT_LT(hurt, kMatches * 38 / 100);
}

// ---- morale, fitness and fatigue ----

TEST_F(PostMatchTest, MoraleFollowsTheResult) {
  // Morale 40 and f = 5 (experience 3) for everyone.
  struct Case {
    // The raw step is scaled as step x morale / 100 + 1. The scoring winner's goal (5) plus the
    // good-mark bonus (5) gives 10 x 40 / 100 + 1 = 5, so he ends on 45. The scoring loser's -5 -
    // 1 - 2 x 5 = -16 gives 16 x 40 / 100 + 1 = 7, so he ends on 33.
    const char* name;
    int16_t home, away;
    int place;
    Line line;
    int morale;
  } cases[] = {
      // Win: goals x f, f for a good mark in a starting shirt.
      {"scoring winner", 2, 1, 9, {40, 1}, 40 + (10 * 40 / 100 + 1)},
      {"scoring winner in shirt 11", 2, 1, 10, {40, 1}, 40 + (5 * 40 / 100 + 1)},
      {"plain winner", 2, 1, 10, {30}, 40},
      // Clean sheet: the keeper's shirt and the defenders.
      {"keeper, clean win", 1, 0, 0, {30}, 40 + (5 * 40 / 100 + 1)},
      {"defender, clean win", 1, 0, 2, {40}, 40 + (10 * 40 / 100 + 1)},
      // Loss: -goals x f, -1 for a good mark, then the margin x f.
      {"scoring loser", 1, 3, 10, {40, 1}, 40 - (16 * 40 / 100 + 1)},
      {"poor loser", 0, 1, 10, {20}, 40 - (4 * 40 / 100 + 1)},
      // Draw: clean sheets count, a poor mark costs f.
      {"defender, goalless draw", 0, 0, 3, {30}, 40 + (5 * 40 / 100 + 1)},
      {"poor draw", 1, 1, 7, {20}, 40 - (5 * 40 / 100 + 1)},
  };
  for (const Case& c : cases) {
    NewMatch(kHome, kAway);
    const int16_t p = PlayerOf(kHome, c.place);
    // Reset for every case, since the same players play each round.
    Player_SetMorale(p, 40);
    Set(0, c.place, c.line);
    Score(c.home, c.away);
    ++DayOfSeason;
    Play();
    EXPECT_EQ(Player_GetMorale(p), c.morale) << c.name;
  }
}

TEST_F(PostMatchTest, FitnessRisesWithTheWorkload) {
  struct Case {
    int16_t before, workload;
    int after;
  } cases[] = {{30, 10, 40}, {50, 30, 60}, {20, 0, 25}};
  for (const Case& c : cases) {
    NewMatch(kHome, kAway);
    const int16_t p = PlayerOf(kHome, 8);
    Player_SetFitness(p, c.before);
    Set(0, 8, Line{40, 0, 0, 0, c.workload});
    ++DayOfSeason;
    Play();
    EXPECT_EQ(Player_GetFitness(p), c.after);
  }
}

// The fatigue of a friendly (nothing else draws): x = (60 - fatigue) x 3w /
// 100, scaled by age x age / 100 up to 25, plus a draw below it, times the
// country's factor (England 90).
TEST_F(PostMatchTest, FatigueIsWorkedInThirtyTwoBitsAndTheYoungestDrawNothing) {
  struct Case {
    int16_t age, fatigue, workload;
  } cases[] = {{0, 0, 30}, {1, 0, 10}, {8, 0, 30}, {30, 0, 30}, {63, 20, 40}};
  for (const Case& c : cases) {
    NewMatch(kHome, kAway);
    const int16_t p = PlayerOf(kHome, 8);
    Player_SetAge(p, c.age);
    Player_SetFatigue(p, c.fatigue);
    Set(0, 8, Line{40, 0, 0, 0, c.workload});
    // The expected draw is made from seed 123 and the state after it saved. The same seed is then
    // set again for the real match, so the two states match only if the match drew exactly as
    // often.
    GameSeedRandom(123);
    int32_t x = (60 - c.fatigue) * 3 * c.workload / 100;
    x = std::min<int32_t>(c.age * c.age * x / 100, 25);
    int draws = 0;
    if (x > 0) {
      x += GameRandom() % x;
      draws = 1;
    }
    const int expected = std::clamp<int32_t>(x * 90 / 100 / 2, 0, 60);
    // The state after the hand-made draws, or the seeded state itself when x was 0.
    const uint32_t after = GameRandomState();
    GameSeedRandom(123);
    ++DayOfSeason;
    Play(COMP_FRIENDLY);
    EXPECT_EQ(Player_GetFatigue(p), expected) << "age " << c.age;
    EXPECT_EQ(GameRandomState(), after) << "age " << c.age << ", draws " << draws;
  }
}

TEST_F(PostMatchTest, TheYoungestPlayerDrawsNoRandomNumberForFatigue) {
  const int16_t p = PlayerOf(kHome, 8);
  Player_SetAge(p, 0);
  Set(0, 8, Line{40, 0, 0, 0, 30});
  GameSeedRandom(7);
  const uint32_t before = GameRandomState();
  Play(COMP_FRIENDLY);
  EXPECT_EQ(GameRandomState(), before);
  EXPECT_EQ(Player_GetFatigue(p), 0);
  // An older player draws exactly once, and his large strain does not wrap.
  NewMatch(kHome, kAway);
  // At age 40 and workload 30, x = 54, and 40 x 40 x 54 = 86400, above 65535. The cap of 25 must
  // be reached without wrapping, which leaves a fatigue of at least 25 x 90 / 100 / 2 = 11.
  Player_SetAge(p, 40);
  Set(0, 8, Line{40, 0, 0, 0, 30});
  GameSeedRandom(7);
  // One draw from seed 7 gives the state a single draw leaves behind.
  GameRandom();
  const uint32_t oneDraw = GameRandomState();
  GameSeedRandom(7);
  ++DayOfSeason;
  Play(COMP_FRIENDLY);
  EXPECT_EQ(GameRandomState(), oneDraw);
  EXPECT_GE(Player_GetFatigue(p), 25 * 90 / 100 / 2);
}

TEST_F(PostMatchTest, ConditionStaysInRangeWhateverTheMatch) {
  // Two generators are used: mt19937 makes the inputs, and the game's own seed drives the updates'
  // draws. Both are fixed so that any failure repeats.
  std::mt19937 rng(3);
  GameSeedRandom(3);
  for (int m = 0; m < 60; ++m) {
    NewMatch(kHome, kAway);
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < 16; ++place) {
        const int16_t p = PlayerOf(clubs_[side], place);
        // Ages 0-63, marks 0-99, goals 0-3 and workloads 0-199 push every clamp, whatever the mix.
        Player_SetAge(p, static_cast<int16_t>(rng() % 64));
        Set(side, place, Line{static_cast<int16_t>(rng() % 100), static_cast<int16_t>(rng() % 4), 0, 0,
                              static_cast<int16_t>(rng() % 200), 0});
      }
    Score(static_cast<int16_t>(rng() % 6), static_cast<int16_t>(rng() % 6));
    DayOfSeason = static_cast<int16_t>(1 + m);
    Play();
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < 16; ++place) {
        const int16_t p = PlayerOf(clubs_[side], place);
        EXPECT_GE(Player_GetMorale(p), 0);
        EXPECT_LE(Player_GetMorale(p), 60);
        EXPECT_GE(Player_GetFitness(p), 0);
        EXPECT_LE(Player_GetFitness(p), 60);
        EXPECT_GE(Player_GetFatigue(p), 0);
        EXPECT_LE(Player_GetFatigue(p), 60);
        // Only the upper bound of 63 is checked for experience.
        EXPECT_LE(Player_GetExperience(p), 63);
      }
  }
}

TEST_F(PostMatchTest, TheWinnerGainsTeamworkAndTheLoserLosesItByTheMargin) {
  Score(3, 0);
  Play();
  EXPECT_EQ(Club_GetTeamwork(kHome), 50);                  // 40 x 100 / 80
  // The 3-goal defeat takes 30 off first, and then the same scaling gives 10 x 100 / 80 = 12.
  EXPECT_EQ(Club_GetTeamwork(kAway), (40 - 30) * 100 / 80);  // the margin first, then its own call
}

// ---- club records ----

TEST_F(PostMatchTest, RecordWinAndDefeatAreSetAndDated) {
  Score(3, 0);
  Play();
  EXPECT_EQ(Club_GetRecordWinGoalsFor(kHome), 3);
  EXPECT_EQ(Club_GetRecordWinGoalsAgainst(kHome), 0);
  EXPECT_EQ(Club_GetRecordDefeatGoalsFor(kAway), 0);
  EXPECT_EQ(Club_GetRecordDefeatGoalsAgainst(kAway), 3);
  // The record win's word at byte 48 holds the opponent, the day and the year. The month sits in
  // the word at byte 44.
  EXPECT_EQ(Bits(kHome, 48, 0, 8), static_cast<uint32_t>(kAway));  // opponent
  EXPECT_EQ(Bits(kHome, 48, 8, 5), 18u);                           // day
  EXPECT_EQ(Bits(kHome, 44, 24, 4), 7u);                           // month
  EXPECT_EQ(Bits(kHome, 48, 13, 7), 99u);                          // year
  EXPECT_EQ(Bits(kAway, 52, 0, 8), static_cast<uint32_t>(kHome));

  struct Step {
    int16_t home, away;
    int winFor, winAgainst;
  } steps[] = {
      {2, 0, 3, 0},  // a smaller margin
      {0, 0, 3, 0},  // a draw changes nothing
      {4, 1, 4, 1},  // the same margin with more goals
      {5, 3, 4, 1},  // a smaller margin again
  };
  for (const Step& s : steps) {
    NewMatch(kHome, kAway);
    Score(s.home, s.away);
    ++DayOfSeason;
    // DayOfMonth moves from 18 with each step, so the 4-1, the third step, is dated the 21st.
    ++DayOfMonth;
    Play();
    EXPECT_EQ(Club_GetRecordWinGoalsFor(kHome), s.winFor) << s.home << "-" << s.away;
    EXPECT_EQ(Club_GetRecordWinGoalsAgainst(kHome), s.winAgainst);
  }
  EXPECT_EQ(Bits(kHome, 48, 8, 5), 21u);  // the 4-1 was on the 21st
  // No news and no change of reputation in the first season.
  EXPECT_EQ(Club_GetRep(kHome), 30);
}

TEST_F(PostMatchTest, AnAwayWinIsTheAwayClubsRecordWin) {
  Score(1, 4);
  Play();
  EXPECT_EQ(Club_GetRecordWinGoalsFor(kAway), 4);
  EXPECT_EQ(Club_GetRecordWinGoalsAgainst(kAway), 1);
  EXPECT_EQ(Club_GetRecordDefeatGoalsFor(kHome), 1);
  EXPECT_EQ(Club_GetRecordDefeatGoalsAgainst(kHome), 4);
  EXPECT_EQ(Club_GetRecordWinGoalsFor(kHome), 0);
}

TEST_F(PostMatchTest, FromTheSecondSeasonRecordsMoveTheReputation) {
  // From SeasonCounter 1 on, the record win and record defeat move the two clubs' reputations one
  // either side of 30.
  SeasonCounter = 1;
  Score(2, 0);
  Play();
  EXPECT_EQ(Club_GetRep(kHome), 31);
  EXPECT_EQ(Club_GetRep(kAway), 29);
  // Friendlies and fixtures outside the records set no record.
  NewMatch(kTopClub, kAway);
  Score(6, 0);
  ++DayOfSeason;
  Play(COMP_FRIENDLY);
  EXPECT_EQ(Club_GetRecordWinGoalsFor(kTopClub), 0);
}

TEST_F(PostMatchTest, CrowdRecordsAndRecordLows) {
  struct Step {
    int32_t crowd;
    int32_t record, low;
  } steps[] = {{30000, 30000, 0}, {20000, 30000, 20000}, {25000, 30000, 20000},
               {15000, 30000, 15000}, {15000, 30000, 15000}, {41000, 41000, 15000}};
  for (const Step& s : steps) {
    UpdateCrowdRecords(kHome, s.crowd, kAway);
    EXPECT_EQ(Club_GetRecordCrowd(kHome), s.record) << s.crowd;
    EXPECT_EQ(Club_GetRecordLowCrowd(kHome), s.low) << s.crowd;
  }
  // Byte 92 of the club record holds the record crowd's opponent, and the word at byte 40 holds
  // its date.
  EXPECT_EQ(Club_GetFullRecord(kHome)->bytes[92], kAway);  // the record's opponent
  EXPECT_EQ(Bits(kHome, 40, 14, 5), 18u);                   // day
  EXPECT_EQ(Bits(kHome, 40, 26, 4), 7u);                    // month
  EXPECT_EQ(Bits(kHome, 40, 19, 7), 99u);                   // year
  EXPECT_TRUE(EventsOf(kHome).empty());                     // no event in the first season

  SeasonCounter = 1;
  // In a later season a new record logs event 12, with the crowd split into value (the low 16
  // bits) and value2 (the high bits).
  UpdateCrowdRecords(kHome, 70000, kAway);
  std::vector<ClubEvent> events = EventsOf(kHome);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, 12);
  EXPECT_EQ((events[0].value2 << 16) | static_cast<uint16_t>(events[0].value), 70000);
}

// Record crowds above a 16-bit word read back as themselves, from the club
// record and from the club's event log.
TEST_F(PostMatchTest, RecordCrowdsAboveOneWordReadBackAsThemselves) {
  SeasonCounter = 1;
  const int32_t crowds[] = {32767, 32768, 45000, 65535, 65536, 100000};
  // Each crowd beats the one before, so each logs one event. For example, 100000 is stored as 1 in
  // the high half and 34464 in the low half, and ClubEvent_Crowd joins them back.
  for (int32_t crowd : crowds) UpdateCrowdRecords(kHome, crowd, kAway);
  const std::vector<ClubEvent> events = EventsOf(kHome);
  ASSERT_EQ(events.size(), std::size(crowds));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].type, CLUB_EVENT_RECORD_CROWD);
    EXPECT_EQ(ClubEvent_Crowd(events[i]), crowds[i]);
  }
  EXPECT_EQ(Club_GetRecordCrowd(kHome), 100000);
}

TEST_F(PostMatchTest, PlayingAMatchKeepsTheMoneyBalanced) {
  const int64_t before = MoneyInTheWorld();
  StartersPlayed(45);
  // Mark 80, three goals, a straight red, workload 20 and injury 2, all for one home player.
  Set(0, 9, Line{80, 3, 0, 3, 20, 2});
  Score(3, 2);
  SeasonCounter = 2;
  // In season 2, with a 45000 crowd, whatever money the updates move between clubs and the pool
  // must leave the total unchanged.
  Play(COMP_LEAGUE, 45000);
  EXPECT_EQ(MoneyInTheWorld(), before);
}

// ---- the club record's match lists ----

class ClubMatchListsTest : public PostMatchTest {
 protected:
  void SetUp() override {
    PostMatchTest::SetUp();
    // The lists as a new season leaves them.
    uint8_t* r = Club_GetFullRecord(kHome)->bytes;
    for (int i = 0; i < CLUB_GOAL_LOG_ITEMS; ++i)
      for (int half : {0, CLUB_GOAL_LOG_HALF}) {
        uint8_t* h = r + CLUB_GOAL_LOG + i * CLUB_GOAL_LOG_ITEM_SIZE + half;
        StoreI16(h, -1);
        h[2] = 0xFF;
        h[3] = 0x7F;
        h[7] = 0xFF;
      }
    std::memset(r + CLUB_DISCIPLINE_LOG, 0xFF, CLUB_DISCIPLINE_PAIRS * 2);
    std::memset(r + CLUB_MATCH_TOTALS, 0, CLUB_MATCH_TOTAL_BLOCKS * CLUB_MATCH_TOTAL_COUNT * 2);
  }
  uint8_t* Team(int side) { return GetMatchResultRecord() + TEAM_MATCH_RECORD_OFFSET[side]; }
  // Writes goal k of a side and ends the list at k + 1 with scorer -1, so goals must be added in
  // order from k = 0.
  void Goal(int side, int k, int16_t scorer, uint8_t minute, uint8_t packed, uint8_t competition) {
    uint8_t* e = Team(side) + TEAM_GOAL_LIST + k * TEAM_GOAL_LIST_ENTRY_SIZE;
    StoreI16(e, scorer);
    e[2] = minute;
    e[3] = packed;
    e[7] = competition;
    StoreI16(e + TEAM_GOAL_LIST_ENTRY_SIZE, -1);
  }
  // half is 0 for the club's own goals and CLUB_GOAL_LOG_HALF for the goals it conceded.
  const uint8_t* Half(int item, int half) {
    return Club_GetFullRecord(kHome)->bytes + CLUB_GOAL_LOG + item * CLUB_GOAL_LOG_ITEM_SIZE + half;
  }
};

TEST_F(ClubMatchListsTest, GoalsScoredAndConcededGoIntoTheGoalLog) {
  // 0x55 in the competition byte shows below that the updates replace it rather than copy it.
  Goal(0, 0, PlayerOf(kHome, 9), 12, 0x03, 0x55);
  Goal(0, 1, PlayerOf(kHome, 10), 80, 0x25, 0x55);
  Goal(1, 0, PlayerOf(kAway, 9), 44, 0x84, 0x55);
  Score(2, 1);
  Play();
  EXPECT_EQ(LoadI16(Half(0, 0)), PlayerOf(kHome, 9));
  EXPECT_EQ(Half(0, 0)[2], 12);
  EXPECT_EQ(Half(0, 0)[3], 0x03);
  EXPECT_EQ(Half(0, 0)[4], 0);  // untouched bytes
  EXPECT_EQ(LoadI16(Half(1, 0)), PlayerOf(kHome, 10));
  EXPECT_EQ(Half(1, 0)[3], 0x25);
  EXPECT_EQ(LoadI16(Half(2, 0)), -1);
  EXPECT_EQ(LoadI16(Half(0, CLUB_GOAL_LOG_HALF)), PlayerOf(kAway, 9));
  EXPECT_EQ(Half(0, CLUB_GOAL_LOG_HALF)[2], 44);
  EXPECT_EQ(LoadI16(Half(1, CLUB_GOAL_LOG_HALF)), -1);

  // The match leaves the entries' competition byte alone: the booked
  // fixture's code is written into both halves.
  EXPECT_EQ(Half(0, 0)[7], COMP_LEAGUE);
  EXPECT_EQ(Half(0, CLUB_GOAL_LOG_HALF)[7], COMP_LEAGUE);

  // The next match's goals go behind them.
  NewMatch(kHome, kAway);
  Goal(0, 0, PlayerOf(kHome, 8), 5, 0x02, 0);
  Score(1, 0);
  ++DayOfSeason;
  Play();
  // The new goal lands in item 2, after the first match's two. The conceded half gets nothing,
  // because the away side scored none.
  EXPECT_EQ(LoadI16(Half(2, 0)), PlayerOf(kHome, 8));
  EXPECT_EQ(LoadI16(Half(1, CLUB_GOAL_LOG_HALF)), -1);
}

TEST_F(ClubMatchListsTest, AFullGoalLogTakesNoMore) {
  uint8_t* r = Club_GetFullRecord(kHome)->bytes;
  // Only the scorer field marks an item as used. Every item but the last is marked, so only the
  // first of the three goals fits.
  for (int i = 0; i < CLUB_GOAL_LOG_ITEMS - 1; ++i) StoreI16(r + CLUB_GOAL_LOG + i * CLUB_GOAL_LOG_ITEM_SIZE, 1);
  for (int k = 0; k < 3; ++k) Goal(0, k, PlayerOf(kHome, 9), static_cast<uint8_t>(10 + k), 0x03, 0);
  Score(3, 0);
  Play();
  EXPECT_EQ(LoadI16(Half(CLUB_GOAL_LOG_ITEMS - 1, 0)), PlayerOf(kHome, 9));
  EXPECT_EQ(Half(CLUB_GOAL_LOG_ITEMS - 1, 0)[2], 10);
  // The 2,032 bytes end where the discipline log begins.
  EXPECT_EQ(r[CLUB_DISCIPLINE_LOG], 0xFF);
}

TEST_F(ClubMatchListsTest, CardsGoIntoTheDisciplineLogAndTotalsAddUp) {
  uint8_t* cards = Team(0) + TEAM_CARD_LIST;
  // Card entries are byte pairs, copied in the order given. The second match's pair follows them,
  // and the fourth pair keeps its 0xFF.
  cards[0] = 30, cards[1] = 1;
  cards[2] = 75, cards[3] = 3;
  const int16_t totals[10] = {5, 4, 7, 2, 1, 3, 2, 6, 1, 0};
  // A side has ten 16-bit totals, added into the club's home block, its first ten words, after a
  // home match.
  for (int k = 0; k < 10; ++k) StoreI16(Team(0) + TEAM_MATCH_TOTALS + 2 * k, totals[k]);
  Play();
  NewMatch(kHome, kAway);
  Team(0)[TEAM_CARD_LIST] = 88, Team(0)[TEAM_CARD_LIST + 1] = 1;
  for (int k = 0; k < 10; ++k) StoreI16(Team(0) + TEAM_MATCH_TOTALS + 2 * k, 1);
  ++DayOfSeason;
  Play();

  const uint8_t* pairs = Club_GetFullRecord(kHome)->bytes + CLUB_DISCIPLINE_LOG;
  const uint8_t expected[8] = {30, 1, 75, 3, 88, 1, 0xFF, 0xFF};
  EXPECT_EQ(0, std::memcmp(pairs, expected, sizeof expected));
  const uint8_t* home = Club_GetFullRecord(kHome)->bytes + CLUB_MATCH_TOTALS;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(LoadI16(home + 2 * k), totals[k] + 1) << k;
  // Both were home matches: the away block is untouched.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(LoadI16(home + 20 + 2 * k), 0);
  // The away club's block 1 got its own (zero) totals; code 118 writes nothing.
  NewMatch(kHome, kAway);
  Team(0)[TEAM_CARD_LIST] = 10, Team(0)[TEAM_CARD_LIST + 1] = 1;
  ++DayOfSeason;
  Play(COMP_SPECIAL);
  // After the COMP_SPECIAL match the fourth pair still reads 0xFF, so that competition's cards
  // stay out of the log.
  EXPECT_EQ(pairs[6], 0xFF);
}

TEST_F(ClubMatchListsTest, AFullDisciplineLogTakesNoMore) {
  uint8_t* pairs = Club_GetFullRecord(kHome)->bytes + CLUB_DISCIPLINE_LOG;
  // Every pair but the last is taken, so only the first of three cards, 50, fits.
  std::memset(pairs, 1, (CLUB_DISCIPLINE_PAIRS - 1) * 2);
  uint8_t* cards = Team(0) + TEAM_CARD_LIST;
  for (int k = 0; k < 3; ++k) cards[2 * k] = static_cast<uint8_t>(50 + k), cards[2 * k + 1] = 1;
  Play();
  EXPECT_EQ(pairs[(CLUB_DISCIPLINE_PAIRS - 1) * 2], 50);
  EXPECT_EQ(LoadI16(Club_GetFullRecord(kHome)->bytes + CLUB_MATCH_TOTALS), 0);
}

// ---- the watched match's player records ----

TEST_F(PostMatchTest, PlayerMatchRecordsCopyTheSidesFigures) {
  uint8_t* result = GetMatchResultRecord();
  // Side 1's records get a distinct byte pattern from byte 2 on, so each copied record can be told
  // apart, while bytes 0-1 keep the player number.
  for (int place = 0; place < 16; ++place) {
    uint8_t* record = result + PlayerStatsOffset(1, place) + PLAYER_STATS_RECORD;
    for (int b = 2; b < PLAYER_MATCH_RECORD_SIZE; ++b) record[b] = static_cast<uint8_t>(place + b);
    // Place 3 plays 119 minutes and the others 60, yet PlayerMatchRecordMinutes is expected to
    // read 90.
    record[PLAYER_MATCH_RECORD_TIME] = static_cast<uint8_t>(place == 3 ? 119 : 60);
  }
  StoreI16(result + PlayerStatsOffset(1, 15) + PLAYER_STATS_RECORD, -1);  // an empty place
  // Pre-filled so the test can see that an empty place gets only its player number written.
  std::memset(PlayerMatchRecords[15], 0xAB, PLAYER_MATCH_RECORD_SIZE);
  // The match log: a goal (its scorer named by his match object: 17 is the
  // second side's place 1), a substitution and a booking (not in the
  // summary), and a sending-off (named by his player number).
  const uint8_t log[4][11] = {{0, 1, 0, 23, 0, 1, 0, 17, 0, 5, 0},
                              {1, 1, 0, 30, 0, 1, 0, 18, 0, 19, 0},
                              {2, 1, 0, 40, 0, 1, 0, 18, 0, 0, 0},
                              {3, 2, 0, 81, 0, 0, 0, 7, 0, 0, 0}};
  std::memcpy(result + MATCH_LOG, log, sizeof log);
  result[MATCH_LOG + 4 * 11] = MATCH_LOG_END;
  // Place 1's player number is changed after the log is built, so the goal entry's 0x1234 shows
  // the name comes from the side's record and not from the log.
  StoreI16(result + PlayerStatsOffset(1, 1) + PLAYER_STATS_RECORD, 0x1234);

  // Copies side 1's sixteen records into PlayerMatchRecords and rebuilds MatchGoalLog from the
  // match log.
  FillPlayerMatchRecords(1);
  for (int slot = 0; slot < 15; ++slot)
    EXPECT_EQ(0, std::memcmp(GetPlayerMatchRecord(static_cast<int16_t>(slot)),
                             result + PlayerStatsOffset(1, slot) + PLAYER_STATS_RECORD, PLAYER_MATCH_RECORD_SIZE));
  EXPECT_EQ(LoadI16(GetPlayerMatchRecord(15)), -1);
  EXPECT_EQ(GetPlayerMatchRecord(15)[2], 0xAB);  // nothing else of an empty place
  // Slots outside 0-15 return nullptr.
  EXPECT_EQ(GetPlayerMatchRecord(16), nullptr);
  EXPECT_EQ(GetPlayerMatchRecord(-1), nullptr);
  EXPECT_EQ(PlayerMatchRecordMinutes, 90);

  // A goal-log entry holds the player in bytes 0-1 and the event type in byte 2, shifted left over
  // a low flag bit. Byte 6 holds the goal type, taken from log byte 9, and byte 7 the minute,
  // taken from log byte 3.
  EXPECT_EQ(LoadI16(MatchGoalLog[0]), 0x1234);
  EXPECT_EQ(MatchGoalLog[0][2], (0 << 1) | 1);
  EXPECT_EQ(MatchGoalLog[0][6], 5);
  EXPECT_EQ(MatchGoalLog[0][7], 23);
  EXPECT_EQ(LoadI16(MatchGoalLog[1]), 7);
  EXPECT_EQ(MatchGoalLog[1][2], 3 << 1);
  EXPECT_EQ(MatchGoalLog[1][7], 81);
  EXPECT_EQ(MatchGoalLog[1][6], 0) << "only goals have a goal type";
  // After the goal and the sending-off the list ends, leaving out the substitution and the
  // booking.
  EXPECT_EQ(MatchGoalLog[2][2] >> 1, MATCH_GOAL_LOG_END);
  EXPECT_EQ(LoadI16(MatchGoalLog[2]), -1);
}

// A goal whose scorer is unknown (-1) or not a match object keeps no player;
// missed penalties stay in the summary.
TEST_F(PostMatchTest, TheEventSummaryNamesPlayersByNumberOrNone) {
  uint8_t* result = GetMatchResultRecord();
  const uint8_t log[3][11] = {{0, 1, 0, 10, 0, 0, 0, 0xFF, 0xFF, 7, 0},
                              {0, 1, 0, 11, 0, 1, 0, 40, 0, 2, 0},
                              {4, 1, 0, 12, 0, 1, 0, 9, 0, 0, 0}};
  std::memcpy(result + MATCH_LOG, log, sizeof log);
  result[MATCH_LOG + 3 * 11] = MATCH_LOG_END;
  FillPlayerMatchRecords(0);
  // A scorer of 0xFFFF reads as -1 and stays -1. 40 is not one of the match objects, so it also
  // gives -1.
  EXPECT_EQ(LoadI16(MatchGoalLog[0]), -1);
  EXPECT_EQ(MatchGoalLog[0][LAST_EVENT_GOAL_TYPE], MATCH_GOAL_TYPE_OWN_GOAL);
  EXPECT_EQ(LoadI16(MatchGoalLog[1]), -1);
  // The missed penalty keeps its player number 9 and sets the same low flag bit as the goal.
  EXPECT_EQ(MatchGoalLog[2][LAST_EVENT_FLAGS], LAST_EVENT_MISSED_PENALTY << 1 | 1);
  EXPECT_EQ(LoadI16(MatchGoalLog[2]), 9);
  EXPECT_EQ(MatchGoalLog[3][LAST_EVENT_FLAGS] >> 1, MATCH_GOAL_LOG_END);
}

// After the human club's match: the fixture, the sheet's names and both
// sides' figures; a load forgets the fixture and names.
TEST_F(PostMatchTest, TheLastMatchIsNotedAndALoadForgetsIt) {
  uint8_t* setup = GetMatchSetupRecord();
  // A name that fills the whole field with no terminator must still come back complete, so
  // LastMatchTeamNames needs room past SETUP_TEAM_NAME_SIZE.
  std::memset(setup + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_NAME, 'H', SETUP_TEAM_NAME_SIZE);  // no end
  std::strcpy(reinterpret_cast<char*>(setup + MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_NAME), "Away");
  uint8_t* result = GetMatchResultRecord();
  StoreI16(result + TEAM_MATCH_RECORD_OFFSET[0] + TEAM_SHOTS_ON, 6);
  StoreI16(result + TEAM_MATCH_RECORD_OFFSET[0] + TEAM_POSSESSION_LOW, 300);
  StoreI16(result + TEAM_MATCH_RECORD_OFFSET[1] + TEAM_POSSESSION_LOW, 100);
  NoteLastMatch(12);
  EXPECT_EQ(LastMatchFixture, 12);
  EXPECT_EQ(std::string(LastMatchTeamNames[0]), std::string(SETUP_TEAM_NAME_SIZE, 'H'));
  EXPECT_STREQ(LastMatchTeamNames[1], "Away");
  EXPECT_EQ(MatchStatsSummary[0].figures[0], 6);
  // 300 of the 400 possession units gives 300 x 100 / 400 = 75.
  EXPECT_EQ(MatchStatsSummary[0].possessionShare, 75);
  // A slot out of range leaves LastMatchFixture at -1 rather than keeping the 12.
  NoteLastMatch(NUM_FIXTURES);
  EXPECT_EQ(LastMatchFixture, -1) << "no such fixture";
  NoteLastMatch(12);
  ForgetLastMatch();
  EXPECT_EQ(LastMatchFixture, -1);
  EXPECT_STREQ(LastMatchTeamNames[0], "");
}

TEST_F(PostMatchTest, ALongMatchLogFillsTheGoalLogAndStops) {
  uint8_t* result = GetMatchResultRecord();
  for (int k = 0; k < MATCH_LOG_MAX_ENTRIES; ++k) {
    uint8_t* e = result + MATCH_LOG + k * MATCH_LOG_ENTRY_SIZE;
    std::memset(e, 0, MATCH_LOG_ENTRY_SIZE);
    // Every entry has type 0 and its own index as the minute. With no MATCH_LOG_END, the log is
    // read up to its maximum.
    e[3] = static_cast<uint8_t>(k);
  }
  FillPlayerMatchRecords(0);
  // Entries go in log order, and the last slot holds the end marker, so only
  // MATCH_GOAL_LOG_ENTRIES - 1 events fit.
  EXPECT_EQ(MatchGoalLog[MATCH_GOAL_LOG_ENTRIES - 2][7], MATCH_GOAL_LOG_ENTRIES - 2);
  EXPECT_EQ(MatchGoalLog[MATCH_GOAL_LOG_ENTRIES - 1][2] >> 1, MATCH_GOAL_LOG_END);
}

// ---- operations the facade forwards here ----

TEST_F(PostMatchTest, TakersAreTheStartersWithTheBestStatistics) {
  // Player place k gets template code 8k: ability 3, 4, 7 and physical 13, 14.
  auto stats = [](int place, int a3, int a4, int a7, int p13, int p14) {
    const int16_t p = PlayerOf(kTopClub, place);
    // Each place gets its own template code, 8 x place, so writing a template changes only that
    // one player.
    const int code = 8 * place;
    Player_SetAbilityStats(p, code);
    Player_SetPhysicalStats(p, code);
    PlayerStatTables.abilityTemplate[code][3] = static_cast<uint8_t>(a3);
    PlayerStatTables.abilityTemplate[code][4] = static_cast<uint8_t>(a4);
    PlayerStatTables.abilityTemplate[code][6] = static_cast<uint8_t>(a7);  // ability 7 is template column 6
    PlayerStatTables.physicalTemplate[code][5] = static_cast<uint8_t>(p13);
    PlayerStatTables.physicalTemplate[code][6] = static_cast<uint8_t>(p14);
  };
  // A baseline of 10 everywhere, then the players the checks pick out.
  for (int place = 0; place < 16; ++place) stats(place, 10, 10, 10, 10, 10);
  stats(0, 99, 99, 99, 99, 99);   // the keeper's shirt 1 never takes them
  stats(3, 60, 20, 60, 20, 20);   // the best penalty taker
  stats(5, 20, 70, 40, 20, 70);   // the best free-kick taker
  stats(7, 20, 20, 50, 80, 20);   // the best corner taker
  stats(13, 90, 90, 90, 90, 90);  // on the bench
  EXPECT_EQ(FindBestPenaltyTaker(kTopClub), PlayerOf(kTopClub, 3));
  EXPECT_EQ(FindBestFreeKickTaker(kTopClub), PlayerOf(kTopClub, 5));
  EXPECT_EQ(FindBestCornerTaker(kTopClub), PlayerOf(kTopClub, 7));
  // A tie goes to the first in the list.
  stats(9, 60, 20, 60, 20, 20);
  EXPECT_EQ(FindBestPenaltyTaker(kTopClub), PlayerOf(kTopClub, 3));
  // The human manager chooses his own.
  Club_SetControl(kTopClub, 1);
  EXPECT_EQ(FindBestPenaltyTaker(kTopClub), -1);
  EXPECT_EQ(FindBestFreeKickTaker(kTopClub), -1);
  EXPECT_EQ(FindBestCornerTaker(kTopClub), -1);
}

TEST_F(PostMatchTest, PickAndFindCaptainAsksTheClubSimulation) {
  StepLog_Clear();
  // The stub answers FindClubCaptain with club + 1000. The return value therefore shows that
  // PickAndFindCaptain passes that answer through after calling PickTeamCaptain.
  StepLog_Answer("FindClubCaptain", [](const std::vector<int32_t>& args) -> int32_t { return args[0] + 1000; });
  EXPECT_EQ(PickAndFindCaptain(kHome), kHome + 1000);
  ASSERT_EQ(StepLog().size(), 2u);
  EXPECT_EQ(StepLog()[0].name, "PickTeamCaptain");
  EXPECT_EQ(StepLog()[1].name, "FindClubCaptain");
  EXPECT_EQ(StepLog()[1].args, std::vector<int32_t>{kHome});
}

TEST_F(PostMatchTest, RunsOfWinsCountTheLastFourOnOneSide) {
  // Home results of kHome: W W L W W (oldest first), with away games between.
  const int results[5][2] = {{2, 0}, {1, 0}, {0, 1}, {3, 1}, {2, 1}};
  int16_t last = -1;
  for (int m = 0; m < 5; ++m) {
    // Home fixture m is on day 10 + 2m and the reverse 0-0 is on day 11 + 2m, so the two
    // alternate.
    int16_t f = Fixture_Add(10 + 2 * m, COMP_LEAGUE, kHome, kAway, 0);
    Fixture_SetResult(f, results[m][0], results[m][1]);
    f = Fixture_Add(11 + 2 * m, COMP_LEAGUE, kAway, kHome, 0);
    Fixture_SetResult(f, 0, 0);
    last = f;
  }
  EXPECT_EQ(RunOfHomeWins(kHome, last), 3);  // W W L W of the last four
  EXPECT_EQ(RunOfAwayWins(kHome, last), 0);  // four draws
  // kAway's away games are the five fixtures above, L L W L L from its side.
  EXPECT_EQ(RunOfAwayWins(kAway, last), 1);  // L W L L at kHome
  EXPECT_EQ(RunOfHomeWins(kHome, 3), 2);     // fewer than four found
  EXPECT_EQ(RunOfHomeWins(kTopClub, last), 2);
}

TEST_F(PostMatchTest, TheFollowedCompetitionIsTheHumanClubsFixtureToday) {
  // No club is human yet, so nothing is followed.
  ChooseFollowedCompetition();
  EXPECT_EQ(FollowedCompetition, -1);
  EXPECT_EQ(FollowedDivision, -1);
  Club_SetControl(kAway, 1);
  Fixture_Add(kDay, COMP_SPECIAL, kAway, kTopClub, 0);
  Fixture_Add(kDay, COMP_LEAGUE, kHome, kAway, 0);
  // kAway has two fixtures today and the league one is chosen. kHome and kAway are division-1
  // clubs.
  ChooseFollowedCompetition();
  EXPECT_EQ(FollowedCompetition, COMP_LEAGUE);
  EXPECT_EQ(FollowedDivision, 1);
  DayOfSeason = kDay + 1;
  // Code 40 is not the league code, so no division goes with it.
  Fixture_Add(kDay + 1, 40, kAway, kTopClub, 0);
  ChooseFollowedCompetition();
  EXPECT_EQ(FollowedCompetition, 40);
  EXPECT_EQ(FollowedDivision, -1);
  DayOfSeason = kDay + 2;
  ChooseFollowedCompetition();
  EXPECT_EQ(FollowedCompetition, -1);
}

TEST_F(PostMatchTest, FormFactorFollowsTheFormDip) {
  const int16_t p = PlayerOf(kHome, 5);
  struct Case {
    int16_t personality, morale, experience;
    int today;
    int factor;
  } cases[] = {
      {0, 60, 63, 23, 100 - 63 * 40 / 126},  // phase 23: the top of the first bump
      {0, 60, 63, 0, 100},                   // phase 0
      {0, 0, 63, 7, 100 - 63 * 36 / 126},    // morale 0 counts as 1: phase 420 - 200 - 200 = 20
      {0, 30, 63, 100, 100 - 63 * 21 / 126}, // phase 200: the last entry
      {10, 60, 0, 12, 100},                  // no experience, no dip
  };
  for (const Case& c : cases) {
    Player_SetPersonalityStats(p, c.personality);
    Player_SetMorale(p, c.morale);
    Player_SetExperience(p, c.experience);
    DayOfSeason = static_cast<int16_t>(c.today);
    EXPECT_EQ(GetPlayerFormFactor(p), c.factor) << c.today;
  }
}

TEST_F(PostMatchTest, ResetClearsRecordsAndTheFollowedCompetition) {
  RecordCareerApps = 400;
  RecordCareerAppsPlayer = 3;
  FollowedCompetition = 0;
  StoreI16(PlayerMatchRecords[2], 77);
  // Brings the career records, the followed competition, the player match records and the goal log
  // back to their empty values.
  ResetAllModules();
  EXPECT_EQ(RecordCareerApps, 0);
  EXPECT_EQ(RecordCareerAppsPlayer, -1);
  EXPECT_EQ(RecordCareerGoalsPlayer, -1);
  EXPECT_EQ(FollowedCompetition, -1);
  EXPECT_EQ(LoadI16(GetPlayerMatchRecord(2)), -1);
  EXPECT_EQ(MatchGoalLog[0][2] >> 1, MATCH_GOAL_LOG_END);
}

// ---- a season's worth of background matches ----

// What the results say each player should have.
struct Tally {
  // What the raw results imply for one player, built up match by match before PostMatchUpdates
  // runs.
  int apps = 0, goals = 0, assists = 0, points = 0, suspension = 0, banwait = 0;
};

TEST_F(PostMatchTest, BackgroundMatchesAddUpInThePlayerRecords) {
  // Four division-1 clubs each play the other three home and away in each of six rounds: 6 x 12 =
  // 72 matches.
  constexpr int16_t kClubs[4] = {20, 21, 22, 23};
  std::mt19937 rng(11);
  simtest::Squad squads[4];
  for (int c = 0; c < 4; ++c) {
    // Positions come from MakeSquad, and shirts 1-16 follow squad order.
    squads[c] = simtest::MakeSquad(40 + 6 * c, PlayerOf(kClubs[c], 0), rng);
    for (int e = 0; e < 16; ++e) {
      const int16_t p = squads[c].players[e].number;
      Player_SetPosition(p, squads[c].players[e].position);
      Player_SetShirt(p, e + 1);
    }
  }
  std::map<int16_t, Tally> expected;
  std::map<int16_t, int> clubPoints;
  GameSeedRandom(2024);
  int matches = 0, cards = 0, sendingsOff = 0, suspensions = 0;
  for (int round = 0; round < 6; ++round)
    for (int h = 0; h < 4; ++h)
      for (int a = 0; a < 4; ++a) {
        if (h == a) continue;
        DayOfSeason = static_cast<int16_t>(10 + matches);
        // The set-up is written for this pair before the fixture is booked and the match
        // simulated.
        simtest::WriteMatchSetup(squads[h], squads[a], rng);
        const int16_t f = Fixture_Add(DayOfSeason, COMP_LEAGUE, kClubs[h], kClubs[a], 0);
        ASSERT_EQ(SimulateMatchResult(kClubs[h], kClubs[a], COMP_LEAGUE, 0, 0, 0, 0), SIM_RESULT_DONE);
        const uint8_t* result = GetMatchResultRecord();
        const int16_t goals[2] = {LoadI16(result + TEAM_GOALS), LoadI16(result + TEAM_MATCH_RECORD_SIZE + TEAM_GOALS)};
        Fixture_SetResult(f, goals[0], goals[1]);

        // What the result holds, player by player.
        for (int side = 0; side < 2; ++side)
          for (int place = 0; place < 16; ++place) {
            const uint8_t* s = result + PlayerStatsOffset(side, place);
            const int16_t p = LoadI16(s + PLAYER_STATS_RECORD);
            // A mark of 0 or below means the player never came on.
            if (LoadI16(s + PLAYER_STATS_MARK) <= 0) continue;
            Tally& t = expected[p];
            ++t.apps;
            t.goals += LoadI16(s + PLAYER_STATS_GOALS);
            // The clean-sheet goal goes to a keeper by position, with a shirt below 12, whose
            // opponents scored none.
            if (Player_GetPosition(p) == 0 && Player_GetShirt(p) < 12 && goals[1 - side] == 0) ++t.goals;
            t.assists += LoadI16(s + PLAYER_STATS_ASSISTS);
            const int card = LoadI16(s + PLAYER_STATS_CARD_STATE);
            if (card == 0) continue;
            ++cards;
            // Every card adds 2 x card to the club's season points, which read back at most 255.
            clubPoints[kClubs[side == 0 ? h : a]] += 2 * card;
            const int before = t.points;
            // Points stop at 31, as in the card cases.
            t.points = std::min(31, t.points + 2 * card);
            if (card >= 2) {
              ++sendingsOff;
              // The wait of 2 starts only when no ban and no wait are pending. A second booking
              // adds one match and a straight red three.
              if (t.suspension == 0 && t.banwait == 0) t.banwait = 2;
              t.suspension += card == 3 ? 3 : 1;
            }
            // The first of the thresholds 7, 12, 17 and 22 crossed by this card adds its ban, one
            // match per step, so crossing 17 adds 3.
            for (int k = 0; k < 4; ++k) {
              const int threshold = 7 + 5 * k;
              if (before < threshold && t.points >= threshold) {
                if (t.suspension == 0 && t.banwait == 0) t.banwait = 2;
                t.suspension += k + 1;
                ++suspensions;
                break;
              }
            }
            // The ban is capped at 7 after all additions.
            t.suspension = std::min(t.suspension, 7);
          }
        PostMatchUpdates(f, 20000, false);
        ++matches;

        // The fixture's entries hold what the result holds.
        for (int side = 0; side < 2; ++side)
          for (int place = 0; place < 16; ++place) {
            const uint8_t* s = result + PlayerStatsOffset(side, place);
            // Fixture entries are 6 bytes per place.
            const uint8_t* e = Fixture_GetRecord(f)->bytes + FIXTURE_SIDE_OFFSET[side] + 6 * place;
            ASSERT_EQ(LoadI16(e), LoadI16(s + PLAYER_STATS_RECORD));
            ASSERT_EQ(e[2], s[PLAYER_STATS_MARK]);
            // Only the goal bits of byte 3 are compared, since the flags beside them are checked
            // separately.
            ASSERT_EQ(e[3] & FIXTURE_ENTRY_GOALS_MASK, s[PLAYER_STATS_GOALS] & FIXTURE_ENTRY_GOALS_MASK);
            const int card = LoadI16(s + PLAYER_STATS_CARD_STATE);
            // The booked flag is set for one or two bookings, and the sent-off flag for a second
            // booking or a straight red.
            ASSERT_EQ((e[3] & FIXTURE_ENTRY_BOOKED) != 0, card == 1 || card == 2);
            ASSERT_EQ((e[3] & FIXTURE_ENTRY_SENT_OFF) != 0, card > 1);
          }
      }
  ASSERT_EQ(matches, 72);
  // The seed gives bookings, sendings-off and suspensions for points.
  EXPECT_GT(cards, 20);
  EXPECT_GT(sendingsOff, 0);
  EXPECT_GT(suspensions, 0);

  int players = 0;
  for (const auto& [p, t] : expected) {
    ++players;
    EXPECT_EQ(Player_GetApps(p), t.apps) << p;
    EXPECT_EQ(Player_GetCareerApps(p), t.apps) << p;
    EXPECT_EQ(Player_GetGoals(p), t.goals) << p;
    EXPECT_EQ(Player_GetAssists(p), t.assists) << p;
    EXPECT_EQ(Player_GetDispoints(p), t.points) << p;
    EXPECT_EQ(Player_GetSuspension(p), t.suspension) << p;
    EXPECT_EQ(Player_GetBanwait(p), t.banwait) << p;
    const std::vector<CareerEntry> log = CareerOf(p);
    // One club and one season give one career entry per player.
    ASSERT_EQ(log.size(), 1u) << p;
    EXPECT_EQ(log[0].apps, t.apps) << p;
  }
  EXPECT_GE(players, 4 * 11);
  // Only clubs that got a card appear in clubPoints.
  for (const auto& [club, points] : clubPoints) EXPECT_EQ(Club_GetSeasonDispoints(club), std::min(points, 255));
  // Every club has a record win or defeat after a dozen matches.
  for (int16_t club : kClubs)
    EXPECT_GT(Club_GetRecordWinGoalsFor(club) + Club_GetRecordDefeatGoalsAgainst(club), 0) << club;
}

}  // namespace
