// New players: a retired player made again as a newcomer in his own record,
// a club's trainee, and the week's youth intake.
#include "clubsim/youth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clubsim/injuries.h"
#include "clubsim/simcounts.h"
#include "engine/rand.h"
#include "menus/system/menu_primitives.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/lists.h"
#include "world/players.h"

namespace {

// Collects the text of every recorded DoMessageBox call in call order, so a test can count and
// read the news shown since its last MenuPrims_ClearCalls.
std::vector<std::string> News() {
  std::vector<std::string> texts;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoMessageBox") texts.push_back(call.text);
  return texts;
}
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Appends a record at index PlayerCount and raises both PlayerCount and PlayerTotalCount by one,
// so the new player is the last one scanned. Wage 100, contract 24, reserve slot -1 and age 8 form
// a baseline that differs from what a newcomer gets. For example, age 8 here must become the 0
// that ExpectNewcomer checks for.
int16_t AddPlayer(int16_t club, int position, int nationality = 0) {
  const int16_t p = PlayerCount;
  PlayerCount = PlayerTotalCount = static_cast<int16_t>(p + 1);
  Player_SetClub(p, club);
  Player_SetPosition(p, position);
  Player_SetNationality(p, nationality);
  Player_SetWage(p, 100);
  Player_SetContract(p, 24);
  Player_SetReserveSlot(p, -1);
  Player_SetAge(p, 8);
  return p;
}

// A player with a long career behind him: every field a newcomer starts afresh.
void GiveCareer(int16_t p) {
  // Each value is nonzero and differs from what ExpectNewcomer demands, so every check there
  // passes only if the code under test resets that field.
  Player_SetWage(p, 400);
  Player_SetManPrice(p, 2500000);
  Player_SetSellOnClause(p, 20);
  Player_SetBidCount(p, 7);
  Player_SetAge(p, 21);
  Player_SetContract(p, 30);
  Player_SetBRClause(p, 1);
  Player_SetRRClause(p, 1);
  Player_SetCareerGoals(p, 120);
  Player_SetCareerApps(p, 400);
  Player_SetGoals(p, 12);
  Player_SetApps(p, 30);
  Player_SetFatigue(p, 25);
  Player_SetFitness(p, 55);
  Player_SetCaptain(p, 1);
  Player_SetEuroBan(p, 1);
  Player_SetEuroDispoints(p, 1);
  Player_SetDispoints(p, 9);
  Player_SetSuspension(p, 2);
  Player_SetBanwait(p, 1);
  Player_SetRecurringInjury(p, 1);
  Player_SetPerf(p, 70);
  Player_SetTxList(p, 1);
  Player_SetTxReq(p, 1);
  Player_SetLoanList(p, 1);
  Player_SetMorale(p, 12);
  Player_SetShirt(p, 9);
  Player_SetExperience(p, 50);
  Player_SetReputation(p, 44);
  Player_SetTraining(p, 3000);
  Player_SetAbilityCurve(p, 249);
  Player_SetSaleStatus(p, 1);
  Player_SetBossvane(p, 1);
  // Ties the player to the human club in every cup, so the later per-cup check shows which entries
  // the reset clears and which it keeps.
  for (int cup = 0; cup < NUM_PLAYER_CUPS; ++cup) Player_SetCupTied(p, tw::kHumanClub, cup);
  // Puts the player on the injury list and gives him a career-log entry. ExpectNewcomer can then
  // check that InjuryList_FindPlayer gives -1 and the log has no entries.
  InjurePlayer(p, 20, 12, 0);
  PlayerCareerLog_Add(p, Club_GetDbId(Player_GetClub(p)), 30, 12, 0);
}

// The fields every newcomer starts with, whatever he was.
void ExpectNewcomer(int16_t p, const char* what) {
  // The same checks run for a regenerated player and for a trainee, so the trace labels each
  // failure with the caller's description.
  SCOPED_TRACE(what);
  EXPECT_EQ(Player_GetAge(p), 0);
  EXPECT_EQ(Player_GetSellOnClause(p), -1);
  EXPECT_EQ(Player_GetManPrice(p), -1);
  // Each pair carries a field name so a failure says which field was not zero. The values are read
  // once, when the list is built at the loop's start.
  for (auto [field, value] :
       {std::pair{"bids", Player_GetBidCount(p)}, {"BR", Player_GetBRClause(p)}, {"RR", Player_GetRRClause(p)},
        {"career goals", Player_GetCareerGoals(p)}, {"career apps", Player_GetCareerApps(p)},
        {"goals", Player_GetGoals(p)}, {"apps", Player_GetApps(p)}, {"fatigue", Player_GetFatigue(p)},
        {"captain", Player_GetCaptain(p)}, {"euro ban", Player_GetEuroBan(p)},
        {"euro points", Player_GetEuroDispoints(p)}, {"points", Player_GetDispoints(p)},
        {"suspension", Player_GetSuspension(p)}, {"ban wait", Player_GetBanwait(p)},
        {"recurring", Player_GetRecurringInjury(p)}, {"perf", Player_GetPerf(p)}, {"tx list", Player_GetTxList(p)},
        {"request", Player_GetTxReq(p)}, {"loan list", Player_GetLoanList(p)}, {"shirt", Player_GetShirt(p)},
        {"experience", Player_GetExperience(p)}, {"reputation", Player_GetReputation(p)},
        {"training", Player_GetTraining(p)}, {"sale status", Player_GetSaleStatus(p)},
        {"injured", Player_GetInFlag(p)}, {"on loan", Player_GetOnLoan(p)}, {"bossvane", Player_GetBossvane(p)},
        {"caretaker", Player_GetCaretaker(p)}, {"manager", Player_GetManager(p)}})
    EXPECT_EQ(value, 0) << field;
  // Fitness 30 and morale 60 are fixed starting values, unlike the 55 and 12 that GiveCareer set.
  EXPECT_EQ(Player_GetFitness(p), 30);
  EXPECT_EQ(Player_GetMorale(p), 60);
  EXPECT_EQ(InjuryList_FindPlayer(p), -1);
  for (int cup = 0; cup < NUM_PLAYER_CUPS; ++cup)
    EXPECT_EQ(Player_GetCupTied(p, cup), cup == 5 ? tw::kHumanClub : PLAYER_CLUB_NONE) << "cup " << cup;
  // A count of 0 from a buffer sized for the maximum entries shows the career log was wiped.
  PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
  EXPECT_EQ(PlayerCareerLog_GetEntries(p, entries), 0);
  // The initial is a 1-based letter index: 1 stands for 'A', so 'A' + initial - 1 must be one of
  // the letters in NEWCOMER_INITIALS. The lower bound rules out 0 and negatives.
  const int initial = Player_GetInitial(p);
  EXPECT_NE(std::strchr(NEWCOMER_INITIALS, 'A' + initial - 1), nullptr) << initial;
  EXPECT_GE(initial, 1);
}

using RegenerateTest = WorldTest;

// Regenerating reuses the same index in place. Surname, nationality and stored position survive,
// PlayerCount is unchanged, and the retired and youth counters each go to 1.
TEST_F(RegenerateTest, ARetiredPlayerIsMadeAgainInHisOwnRecordAsAFreeAgent) {
  const int16_t p = tw::kForward;
  GiveCareer(p);
  const int16_t surname = Player_GetSurname(p);
  const int16_t nationality = Player_GetNationality(p);
  const int16_t stored = Player_GetStoredPosition(p);
  const int16_t count = PlayerCount;
  // Clears the recorded menu calls so News() sees only what RegeneratePlayer shows.
  MenuPrims_ClearCalls();

  RegeneratePlayer(p);

  ExpectNewcomer(p, "retired forward");
  EXPECT_EQ(Player_GetClub(p), PLAYER_CLUB_FREE_AGENT);
  EXPECT_EQ(Player_GetWage(p), 0);
  EXPECT_EQ(Player_GetContract(p), 0);
  // The curve comes from a draw, so only its range is checked.
  EXPECT_LT(Player_GetAbilityCurve(p), 250);
  EXPECT_EQ(Player_GetSurname(p), surname);
  EXPECT_EQ(Player_GetNationality(p), nationality);
  EXPECT_EQ(Player_GetStoredPosition(p), stored);
  EXPECT_EQ(PlayerCount, count);
  EXPECT_EQ(ClubSimCount.retired, 1);
  EXPECT_EQ(ClubSimCount.youth, 1);
  // He played for the human club: the news is shown, before his name changed.
  const std::vector<std::string> news = News();
  // ASSERT stops the test before news[0] is read from an empty vector.
  ASSERT_EQ(news.size(), 1u);
  EXPECT_TRUE(Contains(news[0], "Striker has retired from the game.")) << news[0];
}

// A manager's retirement news carries the word "Manager". A player whose reserve slot is not -1
// ends in PLAYER_CLUB_RESERVE_POOL instead of becoming a free agent.
TEST_F(RegenerateTest, AManagerRetiresWithHisOwnWordsAndAPlayerHeldAbroadStaysInThePool) {
  struct Case {
    const char* name;
    bool manager;
    int16_t reserveSlot;
    const char* news;
    int16_t club;
  };
  const Case cases[] = {
      {"manager", true, -1, "Manager Striker has retired from the game.", PLAYER_CLUB_FREE_AGENT},
      {"held for a club abroad", false, 612, "Striker has retired from the game.", PLAYER_CLUB_RESERVE_POOL},
  };
  for (const Case& c : cases) {
    // Each case rebuilds the world, so the previous case's regeneration and menu calls do not
    // carry over.
    ResetWorld();
    BuildTestWorld();
    const int16_t p = tw::kForward;
    if (c.manager) Player_SetPosition(p, POSITION_MANAGER);
    Player_SetReserveSlot(p, c.reserveSlot);
    MenuPrims_ClearCalls();
    RegeneratePlayer(p);
    EXPECT_EQ(Player_GetClub(p), c.club) << c.name;
    // Both cases end with the same position, whatever the record held before; the manager case
    // started at POSITION_MANAGER.
    EXPECT_EQ(Player_GetPosition(p), 11) << c.name;
    const std::vector<std::string> news = News();
    ASSERT_EQ(news.size(), 1u) << c.name;
    EXPECT_TRUE(Contains(news[0], c.news)) << c.name << ": " << news[0];
  }
}

// The third index may lie at or past PlayerCount, so only records inside the table are read back.
// None of the three calls may count a retirement or show news.
TEST_F(RegenerateTest, TheHumanManagerAndTheNoManagerRecordAreNeverMadeAgain) {
  for (int16_t p : {tw::kHumanManager, tw::kNoManager, tw::kPlayerCount}) {
    RegeneratePlayer(p);
    if (p < PlayerCount) {
      // An unchanged age shows that the record was left alone.
      EXPECT_EQ(Player_GetAge(p), 8) << p;
    }
  }
  EXPECT_EQ(ClubSimCount.retired, 0);
  EXPECT_TRUE(News().empty());
}

// Collects every club whose country is kItaly, in club order, so tests can fill those squads and
// predict which club a foreign newcomer joins.
class ForeignNewcomerTest : public LeagueWorldTest {
 protected:
  static constexpr int kItaly = 2;
  void SetUp() override {
    LeagueWorldTest::SetUp();
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (Club_GetCountry(club) == kItaly) italian_.push_back(club);
  }
  std::vector<int16_t> italian_;
};

TEST_F(ForeignNewcomerTest, AForeignNewcomerJoinsTheSmallestSquadOfHisCountryOrStaysAFreeAgent) {
  // At least four clubs are needed, because the cases size the squads at indices 2 and 3
  // differently from the rest.
  ASSERT_GE(italian_.size(), 4u);
  struct Case {
    const char* name;
    int fill;              // players at every Italian club
    int smaller;           // players at the third and fourth Italian clubs
    int expectedIndex;     // of the Italian club he joins, -1 none
  };
  // The first of the equal smallest squads wins. With clubs 2 and 3 at 7 and the rest at 20, he
  // goes to index 2. A squad of 31 still has room and 32 does not. The manager added to index 2
  // would make that squad 8 (or 32) if he counted, and index 3 would win instead.
  const Case cases[] = {
      {"the smaller squads: the first of equals", 20, 7, 2},
      {"31 players still leave a place", 32, 31, 2},
      {"every squad full", 32, 32, -1},
  };
  for (const Case& c : cases) {
    ResetWorld();
    BuildLeagueWorld();
    for (size_t i = 0; i < italian_.size(); ++i) {
      // The clubs at indices 2 and 3 get c.smaller players and the rest get c.fill, all of them
      // Italian.
      const int n = i == 2 || i == 3 ? c.smaller : c.fill;
      for (int k = 0; k < n; ++k) AddPlayer(italian_[i], 5, kItaly);
    }
    // A non-playing manager does not count for a squad.
    Player_SetPosition(AddPlayer(italian_[2], 5, kItaly), POSITION_MANAGER);
    // The newcomer is an Italian at the league club. Regenerating him releases him, and he is then
    // placed by nationality.
    const int16_t p = AddPlayer(tw::kLeagueClub, 7, kItaly);
    RegeneratePlayer(p);
    const int16_t expected = c.expectedIndex < 0 ? PLAYER_CLUB_FREE_AGENT : italian_[c.expectedIndex];
    EXPECT_EQ(Player_GetClub(p), expected) << c.name;
    // Whichever club he joins, or none, his wage is 0.
    EXPECT_EQ(Player_GetWage(p), 0) << c.name;
  }
}

// Nationality 0 gets no placement abroad, so the record stays a free agent.
TEST_F(ForeignNewcomerTest, ANewcomerOfTheGameCountryStaysAFreeAgent) {
  const int16_t p = AddPlayer(tw::kLeagueClub, 7, 0);
  RegeneratePlayer(p);
  EXPECT_EQ(Player_GetClub(p), PLAYER_CLUB_FREE_AGENT);
}

using TraineeTest = WorldTest;

// YouthPlayer signs the record for the given club. It resets the newcomer fields, sets contract 12
// and wage 2, and adds one news message and one club event.
TEST_F(TraineeTest, ATraineeSignsAYearsContractWithTheNewsAndTheClubsLog) {
  const int16_t p = tw::kDefender;
  GiveCareer(p);
  // Starting with no club means the club afterwards can only have come from YouthPlayer.
  Player_SetClub(p, PLAYER_CLUB_NONE);
  MenuPrims_ClearCalls();
  // Remembers how full the event log is, so the single new event can be read at index events.
  const int32_t events = ClubEventLog_Used();

  YouthPlayer(p, tw::kHumanClub, 10);

  ExpectNewcomer(p, "trainee");
  EXPECT_EQ(Player_GetClub(p), tw::kHumanClub);
  EXPECT_EQ(Player_GetContract(p), 12);
  EXPECT_EQ(Player_GetWage(p), 2);
  // A trainee signing counts only as youth, never as a retirement.
  EXPECT_EQ(ClubSimCount.retired, 0);
  EXPECT_EQ(ClubSimCount.youth, 1);
  const std::vector<std::string> news = News();
  ASSERT_EQ(news.size(), 1u);
  EXPECT_TRUE(Contains(news[0], "Rossini")) << news[0];
  EXPECT_TRUE(Contains(news[0], "Dorringley City")) << news[0];
  ASSERT_EQ(ClubEventLog_Used(), events + 1);
  const ClubEvent event = ClubEventLogEntry_Decode(ClubEventLog[events]);
  EXPECT_EQ(event.type, 11);
  EXPECT_EQ(event.player, p);
  EXPECT_EQ(event.club, tw::kHumanClub);
}

TEST_F(TraineeTest, EveryOfficersLevelGivesACurveWithinItsRange) {
  // Levels past what a record holds are read as 16 at most: never a draw of nothing.
  for (int16_t level : {0, 5, 10, 16, 40, -3}) {
    for (int n = 0; n < 200; ++n) {
      // There are 200 draws per level, with levels 40 and -3 outside any record's range. ASSERT
      // stops at the first curve out of range and names its level.
      YouthPlayer(tw::kFreeAgent, tw::kLeagueClub, level);
      const int16_t curve = Player_GetAbilityCurve(tw::kFreeAgent);
      ASSERT_GE(curve, 0) << level;
      ASSERT_LT(curve, 250) << level;
    }
  }
}

// The fixture gives club 30 a youth coach at level 10 and a YDO of 6, then adds five records after
// the league world. Because those records are scanned last and in a known order, the intake's
// choice can be predicted.
class YouthIntakeTest : public LeagueWorldTest {
 protected:
  static constexpr int16_t kClub = 30;  // division 1, 18 players
  void SetUp() override {
    LeagueWorldTest::SetUp();
    Populate();
  }
  // The league world afresh, the club with youth staff and the unattached
  // players, in player order.
  void Populate() {
    Club_SetCoachYouth(kClub, 10);
    Club_SetYDO(kClub, 6);
    // The manager is unattached but must be passed over. bidFor_ is named in bid slot 0 with 5
    // days left, so it is awaiting an answer and must also be skipped. freeAgent_ has club
    // PLAYER_CLUB_FREE_AGENT rather than PLAYER_CLUB_NONE.
    manager_ = AddPlayer(PLAYER_CLUB_NONE, 5);
    Player_SetPosition(manager_, POSITION_MANAGER);
    bidFor_ = AddPlayer(PLAYER_CLUB_NONE, 6);
    BidInfo_SetPlayer(0, bidFor_);
    BidInfo_SetDays(0, 5);
    keeper_ = AddPlayer(PLAYER_CLUB_NONE, 0);
    outfield_ = AddPlayer(PLAYER_CLUB_NONE, 9);
    freeAgent_ = AddPlayer(PLAYER_CLUB_FREE_AGENT, 9);
  }
  // Resets the whole world so each case starts fresh, with the five records added in the same
  // order as in SetUp.
  void Rebuild() {
    ResetWorld();
    BuildLeagueWorld();
    Populate();
  }

  // Sets the generator so that the intake's week draw says keepers (or not)
  // and the one club with a youth coach of level 10 wins its roll.
  static void ChooseWeek(bool keepers) {
    for (uint32_t state = 1;; ++state) {
      GameSetRandomState(state);
      // This replays the intake's first two draws. A keeper week is a first draw divisible by 7.
      // The club is taken when the second draw mod 120 is below its coach level of 10. The search
      // holds only while YouthIntake makes these two draws first and in this order.
      const bool keeperWeek = GameRandom() % 7 == 0;
      const bool taken = GameRandom() % 120 < 10;
      if (keeperWeek == keepers && taken) {
        // Restores the matching seed, so YouthIntake sees the same two draws.
        GameSetRandomState(state);
        return;
      }
    }
  }


 public:
  // These are the indices of the records Populate adds, -1 until it runs. They are public so a
  // pointer to member can name them.
  int16_t manager_ = -1, bidFor_ = -1, keeper_ = -1, outfield_ = -1, freeAgent_ = -1;
};

TEST_F(YouthIntakeTest, TheClubTakesTheFirstUnattachedPlayerOfTheKindItLooksFor) {
  struct Case {
    const char* name;
    bool keepers;
    // The pointer to member names the record that should be taken; it is read only after Rebuild
    // has set the indices again.
    int16_t YouthIntakeTest::*taken;
  };
  const Case cases[] = {
      {"an outfield week: not the manager, not the player awaiting a bid's answer", false,
       &YouthIntakeTest::outfield_},
      {"a keeper week", true, &YouthIntakeTest::keeper_},
  };
  for (const Case& c : cases) {
    Rebuild();
    ChooseWeek(c.keepers);
    YouthIntake();
    const int16_t p = this->*c.taken;
    EXPECT_EQ(Player_GetClub(p), kClub) << c.name;
    EXPECT_EQ(Player_GetAge(p), 0) << c.name;
    EXPECT_EQ(Player_GetContract(p), 12) << c.name;
    int signings = 0;
    // Counting club membership across all five records shows that no second record was signed.
    for (int16_t q : {manager_, bidFor_, keeper_, outfield_, freeAgent_}) signings += Player_GetClub(q) == kClub;
    EXPECT_EQ(signings, 1) << c.name;
    EXPECT_EQ(ClubSimCount.youth, 1) << c.name;
  }
}

TEST_F(YouthIntakeTest, NoTraineeWithoutAYouthCoachOrRoomInTheSquadOrOutsideTheLeague) {
  struct Case {
    const char* name;
    int16_t coach;
    int extraPlayers;
    int division;
    bool takes;
  };
  // The club has 18 players. Ten more make 28 and still take one trainee; eleven make 29 and take
  // none. A coach level of 0 and division 6 each stop the intake.
  const Case cases[] = {
      {"28 players", 10, 10, 1, true},
      {"29 players", 10, 11, 1, false},
      {"no youth coach", 0, 0, 1, false},
      {"outside the league", 10, 0, 6, false},
  };
  for (const Case& c : cases) {
    Rebuild();
    Club_SetCoachYouth(kClub, c.coach);
    Club_SetDivision(kClub, c.division);
    for (int k = 0; k < c.extraPlayers; ++k) AddPlayer(kClub, 3);
    // Four years of weeks: a club that may take a trainee does, and a
    // squad of 29 takes no more.
    for (int week = 0; week < 200; ++week) YouthIntake();
    int signings = 0;
    for (int16_t q : {manager_, bidFor_, keeper_, outfield_, freeAgent_}) signings += Player_GetClub(q) == kClub;
    EXPECT_EQ(signings, c.takes ? 1 : 0) << c.name;
    // The youth counter must match the signings exactly, so a refused week counts nothing.
    EXPECT_EQ(ClubSimCount.youth, signings) << c.name;
  }
}

}  // namespace
