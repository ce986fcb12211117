// A whole new game from the build's database: the world it makes for each
// game country, the progress steps, the human manager's installation, and
// one seed making one world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/clubsvc.h"
#include "clubsim/squad.h"
#include "clubsim/staffpool.h"
#include "clubsim/training.h"
#include "engine/bytes.h"
#include "engine/poll.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "season/seasonfacade.h"
#include "world/matchrec.h"
#include "season/endseason.h"
#include "season/euroentrants.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "world/progress.h"
#include "season/fixgen.h"
#include "support/step_log.h"
#include "world/seasonstate.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_clubs.h"
#include "world/static_country.h"
#include "season/worldgen.h"

namespace {

using srcdb::Bytes;

// Default seed that NewGame hands to GameSeedRandom; the determinism test compares a world made
// with it against one made with kNewGameSeed + 1.
constexpr uint32_t kNewGameSeed = 2000;

// Each test starts from the build's generated database mounted fresh and a running window and
// timer, because the new game polls the window while it works.
class StartNewGameTest : public EngineTest {
 protected:
  // Held in an optional so it is created only after the size check passes and can be destroyed in
  // TearDown before the engine's own teardown.
  std::optional<ScratchDir> scratch;

  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure here stops SetUp, and gtest then skips the test body, so no test runs
    // against a missing or short database image.
    ASSERT_EQ(srcdb::BuiltTotStat().size(), static_cast<size_t>(TOTSTAT_SIZE)) << "no generated database";
    scratch.emplace("gafferon_startnewgame");
    // Mounted after the scratch directory exists, so the game reads this image and not any file
    // left over from an earlier run.
    srcdb::MountTotStat(srcdb::BuiltTotStat());
    StartWindowAndTimer();  // the new game polls the window
  }
  void TearDown() override {
    // Destroyed before EngineTest::TearDown, so the scratch directory goes away while the engine
    // it served is still set up.
    scratch.reset();
    EngineTest::TearDown();
  }

  // Installs the probes, sets the country and seed, then runs the whole start; every step a probe
  // sees is written to StepLog, which EveryCountry reads afterwards.
  static void NewGame(int country, uint32_t seed = kNewGameSeed) {
    // The cup draws and the cup-draw table's emptying are seen, not run; so
    // would be any call into the club simulation's facade.
    NewGameStepProbe = RecordStep;
    // RecordStep stands in for fixture generation's calls as well, so the cup-draw calls made
    // while generating the pre-season also land in the log.
    FixtureGenStepProbe = RecordStep;
    ClubFacadeStepProbe = RecordStep;
    // GameCountry is an int8_t, so countries 0-8 fit without change.
    GameCountry = static_cast<int8_t>(country);
    // Seeding before the start is what lets one seed make one world, byte for byte.
    GameSeedRandom(seed);
    GNW_StartNewGame();
  }

  // The player who manages the club (manager flag), else the stand-in for none.
  static int16_t ManagerOf(int16_t club) {
    // The scan starts at 2, so records 0 and 1 are never returned as a manager, and the first
    // matching player in index order wins; HumanManagerTest counts only results of 2 or more as a
    // real predecessor.
    for (int16_t p = 2; p < PlayerCount; ++p)
      if (Player_GetClub(p) == club && Player_GetManager(p)) return p;
    return 1;
  }
};

// Appends the object's raw bytes; for an array, sizeof covers the whole array, so one call copies
// every element.
template <typename T>
void Append(Bytes& out, const T& object) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&object);
  // For example, an int16_t adds 2 bytes, and a table of 100 two-byte entries adds 200.
  out.insert(out.end(), bytes, bytes + sizeof object);
}

// Every table of the world a new game makes, as bytes.
Bytes WorldTables() {
  // The tables go in a fixed order, so two dumps can be compared byte for byte and any difference
  // in any table shows.
  Bytes out;
  Append(out, ClubRecords);
  Append(out, ClubSlots);
  Append(out, MinorClubsBlock);
  Append(out, MoneyPool);
  Append(out, DbClubReputation);
  Append(out, PlayerRecords);
  Append(out, PlayerStatTables);
  Append(out, LoanList);
  Append(out, PatientList);
  Append(out, BidInfoList);
  Append(out, FixtureList);
  Append(out, LeagueTable);
  Append(out, DivisionTable);
  Append(out, DivisionClubLists);
  Append(out, EuroListA);
  Append(out, EuroListB);
  Append(out, EuroListC);
  Append(out, EuroCupHolderA);
  Append(out, EuroCupHolderB);
  Append(out, EuroHonourWords);
  Append(out, StaffCandidateAvailable);
  Append(out, CupSeedingList);
  Append(out, NameBitSetG);
  Append(out, NameBitSetD);
  // Each calendar value and count is converted to int16_t and adds 2 bytes, in the order listed.
  for (int16_t value : {DayOfSeason, Weekday, DayOfMonth, Month, Year, SeasonCounter, FirstMatchDay, Postdate,
                        DaysSinceFirstMatch, MonthCounter, DeadlineDay1, DeadlineDay2, DeadlineDay3,
                        WindowOpenDay1, WindowOpenDay2, WindowOpenDay3, PlayerCount, PlayerTotalCount})
    Append(out, value);
  return out;
}


// Runs the world check once for each game country, with GetParam() giving the country number.
class EveryCountry : public StartNewGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCountry, MakesAConsistentWorld) {
  const int g = GetParam();
  NewGame(g);

  // The calendar: 10 July 1999 and the pre-season days after it.
  const int16_t days = PreSeasonDays(g);
  // Country 2 gets five weeks of pre-season and every other country three.
  EXPECT_EQ(days, g == 2 ? 35 : 21);
  // The start leaves the game at the end of the pre-season, so the day of the season equals the
  // number of pre-season days.
  EXPECT_EQ(DayOfSeason, days);
  EXPECT_EQ(Weekday, 0);  // three or five weeks on
  EXPECT_EQ(Year, 1999);
  // Months count from 0, so 6 is July: 10 July plus 21 days gives 31 July; 10 July plus 35 days
  // gives 45 - 31 = 14 August, month 7.
  EXPECT_EQ(Month, g == 2 ? 7 : 6);
  EXPECT_EQ(DayOfMonth, g == 2 ? 14 : 31);
  EXPECT_EQ(SeasonCounter, 0);
  EXPECT_EQ(MonthCounter, 0);
  EXPECT_EQ(MoneyRate1, 17);
  EXPECT_EQ(MoneyRate2, 17);
  EXPECT_EQ(InterestRate, 1);
  // Both words are back at -1 once the start has finished; the progress test sees them while it
  // runs.
  EXPECT_EQ(ProgressWords.total, -1);
  EXPECT_EQ(ProgressWords.step, -1);
  // No match played yet: the match-day values and the followed competition unset.
  for (int16_t score : CurrentMatchScores) EXPECT_EQ(score, -1);
  EXPECT_EQ(FirstLegGoals[0], -1);
  EXPECT_EQ(FirstLegGoals[1], -1);
  EXPECT_EQ(ExtraTimeRule, -1);
  EXPECT_EQ(SecondLegFlag, -1);
  EXPECT_EQ(FollowedCompetition, -1);

  // Every division holds its clubs, each of the game country and in it.
  std::set<int> leagueClubs;
  // NO_TABLE_CLUB entries are empty places and are skipped; every other entry must be a club of
  // this country, in this division and holding a record slot.
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    int count = 0;
    for (uint8_t club : DivisionTable[d]) {
      if (club == NO_TABLE_CLUB) continue;
      ++count;
      // insert().second is false when the club is already in the set, which catches a club listed
      // in two divisions or twice in one.
      EXPECT_TRUE(leagueClubs.insert(club).second) << "club " << int{club} << " in two places";
      EXPECT_EQ(Club_GetDivision(club), d) << int{club};
      EXPECT_EQ(Club_GetCountry(club), g) << int{club};
      EXPECT_GE(GetClubRecordSlot(club), 0) << int{club};
    }
    EXPECT_EQ(count, CountryDivisionInfo.sizes[g][d].value) << "division " << d;
  }
  // With no duplicates, the set's size is the number of league clubs, and it must equal the
  // country's total.
  EXPECT_EQ(static_cast<int>(leagueClubs.size()), LeagueClubCount(g));

  // The season's fixtures: in day order, every league club its round robin
  // (twice over where the clubs meet four times), no club twice on a day.
  std::vector<int> leagueGames(NUM_CLUBS, 0);
  std::set<std::pair<int, int>> busy;  // (day, club)
  int previousDay = 0, fixtures = 0;
  // Fixtures are packed from the front: the loop stops at the first empty day or at the end of the
  // table.
  for (int16_t n = 0; n < NUM_FIXTURES && Fixture_GetDay(n) != FIXTURE_EMPTY_DAY; ++n, ++fixtures) {
    const int day = Fixture_GetDay(n), code = Fixture_GetCompetition(n);
    const int home = Fixture_GetHomeClub(n), away = Fixture_GetAwayClub(n);
    // Days must never decrease, so the list is in day order.
    EXPECT_GE(day, previousDay) << n;
    previousDay = day;
    EXPECT_FALSE(Fixture_IsPlayed(n)) << n;
    // Friendlies and special fixtures are neither checked for clashes nor counted as league games.
    if (code == COMP_FRIENDLY || code == COMP_SPECIAL) continue;
    EXPECT_TRUE(busy.insert({day, home}).second) << "club " << home << " twice on day " << day;
    EXPECT_TRUE(busy.insert({day, away}).second) << "club " << away << " twice on day " << day;
    // Cup and European matches take part in the clash check but are not counted as league games.
    if (code != COMP_LEAGUE) continue;
    EXPECT_EQ(Club_GetDivision(static_cast<int16_t>(home)), Club_GetDivision(static_cast<int16_t>(away))) << n;
    ++leagueGames[home];
    ++leagueGames[away];
  }
  EXPECT_GT(fixtures, 0);
  for (int club : leagueClubs) {
    const int size = CountryDivisionInfo.sizes[g][Club_GetDivision(static_cast<int16_t>(club))].value;
    // The top division's second size field decides the schedule for every division: when it is
    // nonzero, the clubs meet four times, otherwise twice.
    const int meetings = CountryDivisionInfo.sizes[g][0].second != 0 ? 4 : 2;
    // For example, a 20-club division gives 19 opponents × 2 = 38 league games, or 76 when the
    // clubs meet four times.
    EXPECT_EQ(leagueGames[club], (size - 1) * meetings) << "club " << club;
  }
  EXPECT_GT(FirstMatchDay, 0);
  EXPECT_GT(Postdate, FirstMatchDay);

  // The European entrants: each country's clubs from its own block, in
  // country order; the game country's from its league; every list full but
  // A's spare entries; nobody twice.
  std::set<int> entered;
  // entry walks EuroListA as one sequence in which each country's quota sits in a consecutive run,
  // in country order.
  int entry = 0;
  for (int t = 0; t < NUM_LIST_COUNTRIES; ++t)
    for (int q = 0; q < EuroQuotaA[t]; ++q, ++entry) {
      const int club = EuroListA[entry];
      // A fatal check, because the comparisons below assume a real club number; the test stops at
      // the first bad entry.
      ASSERT_LT(club, NUM_CLUBS) << "A entry " << entry;
      // The entry must fall in the half-open range [block start, block start + block size) of its
      // own country.
      EXPECT_GE(club, CountryBlockStart(g, t));
      EXPECT_LT(club, CountryBlockStart(g, t) + CountryBlockSize(g, t));
      if (t == g) {
        EXPECT_TRUE(leagueClubs.count(club)) << "A entry " << entry;
      }
    }
  // A's last entry is the cup holder, outside every country's quota.
  EXPECT_EQ(EuroListA[EURO_LIST_A_SIZE - 1], EuroCupHolderA);
  // A single set spans all three lists, so a club entered in both A and C is caught; each
  // non-empty entry must also map to a database club for the game country.
  auto enter = [&](const uint8_t* list, int size, const char* name) {
    for (int e = 0; e < size; ++e) {
      if (list[e] == NO_TABLE_CLUB) continue;
      EXPECT_NE(CountryClubList[g][list[e]], NO_DB_CLUB) << name << " entry " << e;
      EXPECT_TRUE(entered.insert(list[e]).second) << name << " entry " << e << ": club " << int{list[e]} << " twice";
    }
  };
  enter(EuroListA, EURO_LIST_A_SIZE, "A");
  enter(EuroListB, EURO_LIST_B_SIZE, "B");
  enter(EuroListC, EURO_LIST_C_SIZE, "C");
  // B and C must be full, while A may keep empty spare entries.
  EXPECT_EQ(std::count(EuroListB, EuroListB + EURO_LIST_B_SIZE, NO_TABLE_CLUB), 0);
  EXPECT_EQ(std::count(EuroListC, EuroListC + EURO_LIST_C_SIZE, NO_TABLE_CLUB), 0);
  // The game country's own entrants: all of them but the holders' entries
  // (A's last, C's last).
  int ownEntrants = 0;
  // The holders' entries are left out here (A's last and C's last) and are counted separately in
  // ownHolders.
  for (int e = 0; e < EURO_LIST_A_SIZE - 1; ++e) ownEntrants += leagueClubs.count(EuroListA[e]) != 0;
  for (int e = 0; e < EURO_LIST_B_SIZE; ++e) ownEntrants += leagueClubs.count(EuroListB[e]) != 0;
  for (int e = 0; e < EURO_LIST_C_SIZE - 1; ++e) ownEntrants += leagueClubs.count(EuroListC[e]) != 0;
  EXPECT_EQ(ownEntrants, EuroQuotaA[g] + EuroQuotaB[g] + EuroQuotaC[g]);
  // Each comparison adds 1 when that holder is a league club of the game country, so the value is
  // 0, 1 or 2.
  const int ownHolders = (leagueClubs.count(EuroListA[EURO_LIST_A_SIZE - 1]) != 0) +
                         (leagueClubs.count(EuroListC[EURO_LIST_C_SIZE - 1]) != 0);
  int16_t qualifiersA = 0, qualifiersC = 0;
  GetEuroQualifiers(&qualifiersA, &qualifiersC);
  // For example, quotas of 2 + 3 + 2 with the A holder a home league club give 7 + 1 = 8
  // qualifiers.
  EXPECT_EQ(qualifiersA + qualifiersC, ownEntrants + ownHolders);

  // The players, the staff market, the emptied logs.
  EXPECT_GT(PlayerCount, 2);
  EXPECT_EQ(StaffCandidate_CountAvailable(), STAFF_CANDIDATES_AVAILABLE);
  EXPECT_EQ(ClubEventLog_Used(), 0);
  EXPECT_EQ(PlayerCareerLog_Used(), 0);
  EXPECT_NE(CupSeedingList[0], -1);

  // The play-off places of the country's record; the roll of honour holds
  // last season's record behind an empty current season; no career records;
  // the training sliders at their defaults and stored.
  for (int16_t division = 0; division < NUM_DIVISIONS; ++division)
    for (int16_t slot = 0; slot < PLAYOFF_PLACES; ++slot)
      EXPECT_EQ(PlayoffClubs[division][slot], NewGame_PlayoffClub(g, division, slot)) << division << " " << slot;
  // Season row 0 is the new, empty season and row 1 is last season, which must name at least one
  // holder.
  int lastSeasonHolders = 0;
  for (int b = 0; b < HONOUR_HOLDER_BYTES; ++b) {
    EXPECT_EQ(Honours_GetHolder(0, b), HONOUR_NO_CLUB) << b;
    lastSeasonHolders += Honours_GetHolder(1, b) != HONOUR_NO_CLUB;
  }
  EXPECT_GT(lastSeasonHolders, 0);
  // A value of -1 means no career record holder.
  EXPECT_EQ(RecordCareerAppsPlayer, -1);
  EXPECT_EQ(RecordCareerGoalsPlayer, -1);
  // Each stored value must equal its slider's current value.
  for (int k = 0; k < TRAINING_SLIDERS; ++k)
    EXPECT_EQ(TrainingSliders.stored[k], TrainingSliders.sliders[k].value) << k;

  // What a new game asks of other parts: the cup draws of the pre-season
  // days and the emptied cup-draw table, nothing of the club simulation.
  std::vector<std::string> calls;
  // Draws are counted rather than listed; every other step name is kept in the order it was
  // called.
  int draws = 0;
  for (const StepCall& call : StepLog()) {
    if (call.name == "DrawCupRound") ++draws;
    else calls.push_back(call.name);
  }
  // The only call besides the draws is the clearing of the cup-draw table, and any call into the
  // club facade would show up here as well.
  EXPECT_EQ(calls, std::vector<std::string>{"CupDraw_ClearTable"});
  // One draw per pre-season day: 21, or 35 for country 2.
  EXPECT_EQ(draws, days);
}

// Range excludes its end, so the countries run from 0 to NUM_GAME_COUNTRIES - 1.
INSTANTIATE_TEST_SUITE_P(GameCountries, EveryCountry, ::testing::Range(0, NUM_GAME_COUNTRIES));

TEST_F(StartNewGameTest, TheProgressWordsRunThroughEveryStep) {
  // The poll callback captures nothing, so what it records lives in statics, which are cleared
  // first so that each run starts empty.
  static std::vector<int16_t> steps;
  static int16_t total;
  steps.clear();
  total = 0;
  // The poll list is initialised before the callback is added, so the new game's polling reaches
  // it.
  InitPoll();
  const int16_t item = AddPollFunction(
      [] {
        // A negative step means no progress is showing, and such polls are ignored.
        if (ProgressWords.step < 0) return;
        total = ProgressWords.total;
        // The game polls many times during one step, so only changes are kept: polls seeing 0, 0,
        // 1, 1, 2 record {0, 1, 2}.
        if (steps.empty() || steps.back() != ProgressWords.step) steps.push_back(ProgressWords.step);
      },
      -1, 0);
  NewGame(0);
  // Removed so later tests do not call a callback that writes into this test's statics.
  RemovePollFunction(item);
  EXPECT_EQ(total, NEW_GAME_STEPS);
  std::vector<int16_t> expected;
  // The steps run from 0 to NEW_GAME_STEPS inclusive, one each, in order and with no gap.
  for (int16_t s = 0; s <= NEW_GAME_STEPS; ++s) expected.push_back(s);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(ProgressWords.total, -1);
  EXPECT_EQ(ProgressWords.step, -1);
}

TEST_F(StartNewGameTest, OneSeedMakesOneWorld) {
  NewGame(0);
  const Bytes first = WorldTables();
  // After the reset, the mount and window start from SetUp are repeated, so the second game starts
  // from the same footing as the first.
  ResetEngine();
  srcdb::MountTotStat(srcdb::BuiltTotStat());
  StartWindowAndTimer();
  NewGame(0);
  EXPECT_TRUE(WorldTables() == first) << "the same seed made another world";

  ResetEngine();
  srcdb::MountTotStat(srcdb::BuiltTotStat());
  StartWindowAndTimer();
  // A seed one higher must change at least one byte of the tables.
  NewGame(0, kNewGameSeed + 1);
  EXPECT_FALSE(WorldTables() == first);
}

// Country 6, which the test name calls the largest, is checked separately from country 0.
TEST_F(StartNewGameTest, TheLargestCountryTooMakesOneWorldFromOneSeed) {
  NewGame(6);
  const Bytes first = WorldTables();
  ResetEngine();
  srcdb::MountTotStat(srcdb::BuiltTotStat());
  StartWindowAndTimer();
  NewGame(6);
  EXPECT_TRUE(WorldTables() == first);
}

// A club the user may choose, and what the manager finds there.
struct ClubChoice {
  int country;
  int division;
  // An index into DivisionTable[division]; the test fails if that place is empty.
  int place;          // in the division's table
  // Written as the club's bossvane clause before the installation, which then copies it to player
  // 0.
  bool bossvane;      // the club's board makes him a playing manager
  // Written to NewGameSettings[0]. When it is off, training is set to min(14 × 312, 4095) =
  // min(4368, 4095) = 4095.
  bool keepTraining;  // the first game setting is 1
};

class HumanManagerTest : public StartNewGameTest, public ::testing::WithParamInterface<ClubChoice> {};

TEST_P(HumanManagerTest, TakesChargeOfTheChosenClub) {
  const ClubChoice choice = GetParam();
  NewGame(choice.country);
  const int16_t club = DivisionTable[choice.division][choice.place];
  ASSERT_NE(club, NO_TABLE_CLUB);
  // Read before the installation, which puts player 0 in charge and would otherwise hide the
  // predecessor.
  const int16_t previous = ManagerOf(club);
  // Player 0's training before the install, which is expected to survive only when keepTraining is
  // set.
  const int16_t trainingBefore = Player_GetTraining(0);
  // Marking the club as controlled by manager 1 is what lets FindHumanClub(1) find it; InstallTest
  // shows that with control 0 nothing happens.
  Club_SetControl(club, 1);
  Club_SetBossvaneClause(club, choice.bossvane ? 1 : 0);
  NewGameSettings[0] = choice.keepTraining ? 1 : 0;
  GNW_InstallHumanManager(1, previous);

  EXPECT_EQ(FindHumanClub(1), club);
  EXPECT_EQ(CurrentManager, 0);
  EXPECT_EQ(Player_GetClub(0), club);
  EXPECT_EQ(Player_GetManager(0), 1);
  EXPECT_EQ(Player_GetAge(0), 14);
  EXPECT_EQ(Player_GetNationality(0), choice.country);
  EXPECT_EQ(Player_GetRRClause(0), 0);
  EXPECT_EQ(Player_GetBRClause(0), 0);
  EXPECT_EQ(Player_GetTraining(0), choice.keepTraining ? trainingBefore : std::min(14 * 312, 4095));
  EXPECT_EQ(Player_GetBossvane(0), choice.bossvane ? 1 : 0);
  if (choice.bossvane) {
    EXPECT_EQ(Player_GetStoredPosition(0), 5);  // a playing manager of the stored position
  }

  // The man he replaces leaves, remembering the club.
  if (previous >= 2) {
    EXPECT_EQ(Player_GetClub(previous), 255);
    EXPECT_EQ(Player_GetCaretaker(previous), 0);
    EXPECT_EQ(Player_GetBossvane(previous), 0);
    // The departing manager's wage field ends up holding the number of the club he left.
    EXPECT_EQ(Player_GetWage(previous), club);
  }

  // The appointment in both logs.
  ASSERT_EQ(ClubEventLog_Used(), 1);
  const ClubEvent event = ClubEventLogEntry_Decode(ClubEventLog[0]);
  EXPECT_EQ(event.type, 15);
  EXPECT_EQ(event.player, 0);
  EXPECT_EQ(event.club, club);
  ASSERT_EQ(PlayerCareerLog_Used(), 1);
  const CareerEntry career = PlayerCareerLogEntry_Decode(PlayerCareerLog[0]);
  EXPECT_EQ(career.type, 4);
  EXPECT_EQ(career.player, 0);
  // The career log stores the club's entry in CountryClubList, not its game club number.
  EXPECT_EQ(career.club, CountryClubList[choice.country][club]);
}

// Found by gtest in the same namespace and used to print a failing parameter readably.
void PrintTo(const ClubChoice& c, std::ostream* out) {
  *out << "country " << c.country << ", division " << c.division << ", place " << c.place
       << (c.bossvane ? ", bossvane" : "") << (c.keepTraining ? ", training kept" : "");
}

// The generated names join country, division and place, which differ across all five choices, so
// each test name is unique.
INSTANTIATE_TEST_SUITE_P(Choices, HumanManagerTest,
                         ::testing::Values(ClubChoice{0, 0, 0, false, false}, ClubChoice{0, 3, 23, true, false},
                                           ClubChoice{2, 1, 7, false, true}, ClubChoice{3, 5, 13, true, false},
                                           ClubChoice{8, 1, 0, false, false}),
                         [](const ::testing::TestParamInfo<ClubChoice>& info) {
                           const ClubChoice& c = info.param;
                           return "Country" + std::to_string(c.country) + "Division" + std::to_string(c.division) +
                                  "Place" + std::to_string(c.place);
                         });

TEST_F(StartNewGameTest, ABadDatabaseStopsTheNewGameNamingTheFault) {
  // A copy of the image, so the built database itself is left untouched.
  Bytes image = srcdb::BuiltTotStat();
  // A count of -1 falls below the permitted 0-25000, and the message names the file and the value.
  srcdb::SetCount(image, -1);
  srcdb::MountTotStat(image);
  // A valid country, so the failure comes from the database.
  GameCountry = 0;
  EXPECT_FATAL(StartNewGame(), "Error: LoadTotStats\\(\\): 'stats\\\\totstat.dat': player count -1 is outside 0-25000");
  // One byte short: the message expects 1568403 bytes against 1568404.
  image.pop_back();
  srcdb::MountTotStat(image);
  EXPECT_FATAL(StartNewGame(), "Error: LoadTotStats\\(\\): 'stats\\\\totstat.dat' is 1568403 bytes, not 1568404");
}

TEST_F(StartNewGameTest, ANewGameNeedsAGameCountry) {
  // The two values just outside 0-8; the regex's optional minus sign matches both -1 and 9.
  for (int8_t country : {int8_t{-1}, int8_t{9}}) {
    GameCountry = country;
    EXPECT_FATAL(StartNewGame(), "StartNewGame\\(\\): game country -?[0-9]+ is outside 0-8");
  }
}

TEST_F(StartNewGameTest, PlayOffPlacesStandBelowTheAutomaticPromotionPlaces) {
  struct Case {
    int country, division;
    int first;  // the first play-off club's place in the division's block, -1 none
  } const cases[] = {
      {0, 0, -1}, {0, 1, 2}, {0, 2, 2}, {0, 3, 3}, {0, 4, -1}, {2, 1, -1},
      {2, 2, 1},  {2, 3, 1}, {5, 1, 1}, {1, 1, -1}, {6, 1, -1}, {3, 5, -1},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 4; ++slot) {
      // The four play-off clubs hold consecutive places: country 0, division 1, first 2 gives
      // places 2-5 of the division's block.
      const int expected = c.first < 0 ? -1 : DivisionBlockStart(c.country, c.division) + c.first + slot;
      EXPECT_EQ(NewGame_PlayoffClub(c.country, c.division, slot), expected) << c.country << "/" << c.division;
    }
  }
  // Slot 4, division 6 and country 9 are all out of range and give -1, and country 9 has no
  // pre-season days.
  EXPECT_EQ(NewGame_PlayoffClub(0, 1, 4), -1);
  EXPECT_EQ(NewGame_PlayoffClub(0, 6, 0), -1);
  EXPECT_EQ(NewGame_PlayoffClub(9, 1, 0), -1);
  EXPECT_EQ(PreSeasonDays(9), 0);
}

TEST_F(StartNewGameTest, TheCupDrawsCountTheDaysPastTheFirstMatchday) {
  // Only the probe sees the draws, so every call is logged without any draw being run.
  NewGameStepProbe = RecordStep;
  FirstMatchDay = 30;
  DaysSinceFirstMatch = 0;
  for (int16_t day : {29, 30, 31, 32}) {
    DayOfSeason = day;
    Season_DrawCupsForDay();
  }
  // With the first match day at 30, only days 31 and 32 lie past it, giving 2, yet a draw is asked
  // for on all four days.
  EXPECT_EQ(DaysSinceFirstMatch, 2);
  EXPECT_EQ(StepLog_Count("DrawCupRound"), 4);
}

TEST_F(StartNewGameTest, AResetForgetsTheSettingsTheStartDateAndTheSummary) {
  NewGameSettings[0] = 1;
  NewGameSettings[1] = 1;
  MatchStatsSummary[1].possessionShare = 40;
  ResetEngine();
  EXPECT_EQ(NewGameSettings[0], 0);
  EXPECT_EQ(NewGameSettings[1], 0);
  EXPECT_EQ(MatchStatsSummary[1].possessionShare, 0);
}

// ---- the installation on a small world ----

class InstallTest : public WorldTest {};

TEST_F(InstallTest, TheBuiltInRecordsNeverLeave) {
  // The stand-in for no manager, the human's own record and numbers outside
  // the table are no previous manager to send away.
  for (int16_t previous : {tw::kNoManager, tw::kHumanManager, int16_t{-1}, tw::kPlayerCount}) {
    // Reset on every pass, so any departure written to this record would show in its caretaker
    // flag or wage.
    Player_SetClub(tw::kNoManager, 255);
    Player_SetCaretaker(tw::kNoManager, 1);
    InstallHumanManager(1, previous);
    EXPECT_EQ(Player_GetClub(tw::kHumanManager), tw::kHumanClub) << previous;
    EXPECT_EQ(Player_GetCaretaker(tw::kNoManager), 1) << previous;
    // A departing manager's wage receives his club number, so a wage still at 0 shows that nobody
    // was sent away.
    EXPECT_EQ(Player_GetWage(tw::kNoManager), 0) << previous;
  }
  // A real predecessor leaves.
  InstallHumanManager(1, tw::kMidfielder);
  EXPECT_EQ(Player_GetClub(tw::kMidfielder), 255);
  EXPECT_EQ(Player_GetWage(tw::kMidfielder), tw::kHumanClub);
}

TEST_F(InstallTest, NoClubUnderHisControlChangesNothing) {
  Club_SetControl(tw::kHumanClub, 0);
  // A raw copy of the first kPlayerCount records, compared byte for byte after the three calls.
  const Bytes before(reinterpret_cast<const uint8_t*>(PlayerRecords),
                     reinterpret_cast<const uint8_t*>(PlayerRecords + tw::kPlayerCount));
  InstallHumanManager(1, tw::kMidfielder);
  InstallHumanManager(0, tw::kMidfielder);  // no manager 0
  InstallHumanManager(2, tw::kMidfielder);  // no club takes a second human manager
  EXPECT_EQ(std::memcmp(before.data(), PlayerRecords, before.size()), 0);
  EXPECT_EQ(ClubEventLog_Used(), 0);
}

// ---- a match's figures ----

class MatchSummaryTest : public EngineTest {};

TEST_F(MatchSummaryTest, ShareOfPossessionAndTheFigures) {
  struct Case {
    int16_t home, away;
    int16_t share;
  } const cases[] = {{300, 100, 75}, {0, 0, 50}, {1, 2, 33}, {0, 500, 0}, {-40, 100, 0}, {32767, 32767, 50}};
  for (const Case& c : cases) {
    // The same record is overwritten for each case, so nothing carries over from the case before.
    uint8_t* result = GetMatchResultRecord();
    for (int side = 0; side < 2; ++side) {
      uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
      // Five two-byte figures at offsets 4 to 12, valued 10 × side + n: 0-4 for home and 10-14 for
      // away.
      for (int n = 0; n < 5; ++n) StoreI16(team + 4 + 2 * n, static_cast<int16_t>(10 * side + n));
      // The two-byte value at offset 14 is the one the share is computed from.
      StoreI16(team + 14, side == 0 ? c.home : c.away);
      StoreI16(team + TEAM_MAN_OF_MATCH, static_cast<int16_t>(700 + side));
    }
    BuildMatchStatsSummary();
    EXPECT_EQ(MatchStatsSummary[0].possessionShare, c.share) << c.home << "/" << c.away;
    // The away share is always 100 minus home's, so 33 gives 67.
    EXPECT_EQ(MatchStatsSummary[1].possessionShare, 100 - c.share);
    for (int side = 0; side < 2; ++side) {
      for (int n = 0; n < 5; ++n) EXPECT_EQ(MatchStatsSummary[side].figures[n], 10 * side + n);
      EXPECT_EQ(MatchStatsSummary[side].extra, 700 + side);
    }
  }
}

}  // namespace
