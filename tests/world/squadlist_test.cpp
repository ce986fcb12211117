#include "world/squadlist.h"

#include <functional>
#include <vector>

#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/lists.h"
#include "world/players.h"

namespace {

class SquadListTest : public WorldTest {
 protected:
  // Adds n more players to the club, all outfielders with a wage.
  void AddPlayers(int16_t club, int n) {
    for (int i = 0; i < n; ++i) {
      int16_t p = PlayerCount;
      PlayerCount = PlayerTotalCount = static_cast<int16_t>(p + 1);
      Player_SetClub(p, club);
      Player_SetPosition(p, 5);
      Player_SetWage(p, 100);
    }
  }
};

TEST_F(SquadListTest, ListsTheClubsPlayersWithoutItsManager) {
  EXPECT_EQ(BuildClubSquadList(tw::kHumanClub), 3);
  EXPECT_EQ(SquadListLength, 3);
  EXPECT_EQ(SquadList[0], tw::kKeeper);
  EXPECT_EQ(SquadList[1], tw::kDefender);
  EXPECT_EQ(SquadList[2], tw::kForward);
  EXPECT_EQ(SquadList[3], -1);
  EXPECT_EQ(SquadPositionCounts[0], 1);
  EXPECT_EQ(SquadPositionCounts[1], 1);
  EXPECT_EQ(SquadPositionCounts[3], 1);
  EXPECT_EQ(getsquadsize(tw::kHumanClub), 3);
}

TEST_F(SquadListTest, InjuredSuspendedAndUnpaidPlayersAreListedButNotAvailable) {
  Player_SetInFlag(tw::kKeeper, 1);
  Player_SetSuspension(tw::kDefender, 2);
  EXPECT_EQ(BuildClubSquadList(tw::kHumanClub), 1);
  EXPECT_EQ(SquadListLength, 3);
  Player_SetClub(tw::kFreeAgent, tw::kHumanClub);
  EXPECT_EQ(BuildClubSquadList(tw::kHumanClub), 1);
  EXPECT_EQ(SquadListLength, 4);
}

TEST_F(SquadListTest, ALentPlayerIsInBothClubsLists) {
  Loan_SetPlayerNo(0, tw::kMidfielder);
  Loan_SetLoanClub(0, tw::kLeagueClub);
  Player_SetOnLoan(tw::kMidfielder, 1);
  Player_SetClub(tw::kMidfielder, tw::kHumanClub);
  BuildClubSquadList(tw::kLeagueClub);
  EXPECT_EQ(SquadList[0], tw::kMidfielder);
  BuildClubSquadList(tw::kHumanClub);
  EXPECT_EQ(SquadListLength, 4);
}

// A playing manager is listed under his stored position, as the list-building
// steps take him; without the flag a manager is left out.
TEST_F(SquadListTest, APlayingManagerIsListedInHisPlayingGroup) {
  Player_SetBossvane(tw::kHumanManager, 1);
  Player_SetPosition(tw::kHumanManager, 9);  // keeps the manager flag
  BuildClubSquadList(tw::kHumanClub);
  EXPECT_EQ(SquadListLength, 4);
  EXPECT_EQ(SquadPositionCounts[2], 1);
  Player_SetBossvane(tw::kHumanManager, 0);
  BuildClubSquadList(tw::kHumanClub);
  EXPECT_EQ(SquadListLength, 3);
  EXPECT_EQ(SquadPositionCounts[2], 0);
}

TEST_F(SquadListTest, PastThirtyTwoANewcomerTakesAnInjuredPlayersPlace) {
  AddPlayers(tw::kLeagueClub, 34);  // with the midfielder: 35 players
  Player_SetInFlag(tw::kMidfielder, 1);
  BuildClubSquadList(tw::kLeagueClub);
  EXPECT_EQ(SquadListLength, 32);
  EXPECT_EQ(SquadList[0], tw::kPlayerCount + 31);  // the 33rd player
  EXPECT_EQ(SquadList[1], tw::kPlayerCount);
  EXPECT_EQ(getsquadsize(tw::kLeagueClub), 31);
}

// The places past the listed length stay empty whatever was listed before:
// the match day's passes over the list read only its length.
TEST_F(SquadListTest, PlacesPastTheLengthStayEmpty) {
  AddPlayers(tw::kLeagueClub, 34);
  const struct {
    const char* step;
    std::function<void()> apply;
  } steps[] = {
      {"a full list", [] { BuildClubSquadList(tw::kLeagueClub); }},
      {"a short list after it", [] { BuildClubSquadList(tw::kHumanClub); }},
      {"an append", [] { AppendToSquadList(tw::kFreeAgent); }},
      {"every list", [] { BuildEverySquadList(); }},
      {"the reserve list", [] { GNW_FillReserveList(0); }},
      {"a full list again", [] { BuildClubSquadList(tw::kLeagueClub); }},
      {"no club's list", [] { BuildClubSquadList(-1); }},
  };
  for (const auto& s : steps) {
    s.apply();
    ASSERT_GE(SquadListLength, 0) << s.step;
    ASSERT_LE(SquadListLength, SQUAD_LIST_SIZE) << s.step;
    for (int i = SquadListLength; i < SQUAD_LIST_SIZE; ++i) EXPECT_EQ(SquadList[i], -1) << s.step << ", place " << i;
  }
}

// Every club's counts as a build of its own list would leave them, and the
// current list the last club's.
TEST_F(SquadListTest, EveryListBuiltCountsEveryClubAfresh) {
  BuildClubSquadList(tw::kHumanClub);
  BuildClubSquadList(tw::kLeagueClub);
  Player_SetSuspension(tw::kDefender, 2);
  Player_SetClub(tw::kMidfielder, tw::kHumanClub);
  BuildEverySquadList();
  struct {
    int16_t club;
    int16_t available, listed;
  } cases[] = {{tw::kHumanClub, 3, 4}, {tw::kLeagueClub, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(getsquadsize(c.club), c.available) << c.club;
    EXPECT_EQ(GetClubListedCount(c.club), c.listed) << c.club;
  }
  EXPECT_EQ(SquadListClub, NUM_CLUBS - 1);
  EXPECT_EQ(SquadListLength, CountClubSquadPlayers(NUM_CLUBS - 1));
}

// A player on loan is in the list of the club he plays for and of the club
// he is lent from: the build of every list counts each club so, as a build of
// its own list does.
TEST_F(SquadListTest, EveryListBuiltCountsLentPlayersAtBothClubs) {
  Loan_SetPlayerNo(0, tw::kForward);
  Loan_SetLoanClub(0, tw::kHumanClub);
  Loan_SetLoanWeeks(0, 13);
  Player_SetOnLoan(tw::kForward, 1);
  Player_SetClub(tw::kForward, tw::kOutsideClub);
  Player_SetInFlag(tw::kForward, 1);
  Loan_SetPlayerNo(1, tw::kItalian);
  Loan_SetLoanClub(1, tw::kForeignClub);
  Loan_SetLoanWeeks(1, 13);
  Player_SetOnLoan(tw::kItalian, 1);
  Player_SetClub(tw::kItalian, tw::kHumanClub);
  BuildEverySquadList();
  struct {
    int16_t club;
    int16_t available, listed;
  } cases[] = {
      {tw::kHumanClub, 3, 4},    // keeper, defender, the injured forward lent out, the Italian borrowed
      {tw::kLeagueClub, 1, 1},   // the midfielder
      {tw::kOutsideClub, 0, 1},  // the injured forward
      {tw::kForeignClub, 1, 1},  // the Italian lent out
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getsquadsize(c.club), c.available) << c.club;
    EXPECT_EQ(GetClubListedCount(c.club), c.listed) << c.club;
  }
  int16_t available[NUM_CLUBS], listed[NUM_CLUBS];
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    available[club] = getsquadsize(club);
    listed[club] = GetClubListedCount(club);
  }
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    EXPECT_EQ(BuildClubSquadList(club), available[club]) << club;
    EXPECT_EQ(SquadListLength, listed[club]) << club;
  }
  BuildClubSquadList(tw::kHumanClub);
  const int16_t order[] = {tw::kKeeper, tw::kDefender, tw::kForward, tw::kItalian, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SquadList[i], order[i]) << i;
}

// Players on loan between other clubs leave a club's list alone; those it has
// lent out or borrowed join it in player order among its own players.
TEST_F(SquadListTest, PlayersOnLoanElsewhereLeaveTheListInPlayerOrder) {
  const int16_t first = PlayerCount;
  AddPlayers(tw::kLeagueClub, 3);   // first to first + 2
  AddPlayers(tw::kForeignClub, 3);  // first + 3 to first + 5
  AddPlayers(tw::kLeagueClub, 2);   // first + 6 and first + 7
  struct {
    int16_t player, playsAt, lentFrom;
  } loans[] = {
      {static_cast<int16_t>(first + 3), tw::kOutsideClub, tw::kForeignClub},  // between two other clubs
      {static_cast<int16_t>(first + 1), tw::kOutsideClub, tw::kLeagueClub},   // lent out
      {static_cast<int16_t>(first + 4), tw::kLeagueClub, tw::kForeignClub},   // borrowed
      {static_cast<int16_t>(first + 5), tw::kHumanClub, tw::kForeignClub},    // between two other clubs
  };
  for (int16_t slot = 0; slot < 4; ++slot) {
    Loan_SetPlayerNo(slot, loans[slot].player);
    Loan_SetLoanClub(slot, loans[slot].lentFrom);
    Loan_SetLoanWeeks(slot, 13);
    Player_SetOnLoan(loans[slot].player, 1);
    Player_SetClub(loans[slot].player, loans[slot].playsAt);
  }
  struct {
    int16_t club;
    std::vector<int16_t> list;
  } cases[] = {
      {tw::kLeagueClub,
       {tw::kMidfielder, first, static_cast<int16_t>(first + 1), static_cast<int16_t>(first + 2),
        static_cast<int16_t>(first + 4), static_cast<int16_t>(first + 6), static_cast<int16_t>(first + 7)}},
      {tw::kForeignClub,
       {tw::kItalian, static_cast<int16_t>(first + 3), static_cast<int16_t>(first + 4),
        static_cast<int16_t>(first + 5)}},
      {tw::kOutsideClub, {static_cast<int16_t>(first + 1), static_cast<int16_t>(first + 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BuildClubSquadList(c.club), static_cast<int16_t>(c.list.size())) << c.club;
    ASSERT_EQ(SquadListLength, static_cast<int16_t>(c.list.size())) << c.club;
    for (size_t i = 0; i < c.list.size(); ++i) EXPECT_EQ(SquadList[i], c.list[i]) << c.club << ", place " << i;
  }
}

// Past 32 players, with players out for each reason and managers playing or
// not: the build of every list counts each club as a build of its own list
// does, and the count of every club's squad is each club's own count.
TEST_F(SquadListTest, EveryListBuiltAndEverySquadCountedMatchEachClubsOwn) {
  AddPlayers(tw::kLeagueClub, 34);  // with the midfielder: 35 players
  AddPlayers(tw::kForeignClub, 3);
  const int16_t first = tw::kPlayerCount;
  Player_SetInFlag(first + 1, 1);
  Player_SetInFlag(first + 33, 1);  // out past the list's size
  Player_SetSuspension(first + 32, 3);
  Player_SetSuspension(first + 34, 3);  // of the foreign club
  Player_SetWage(first + 2, 0);
  Player_SetBossvane(first + 5, 1);  // a playing manager
  Player_SetPosition(first + 6, POSITION_MANAGER);  // a manager who does not play
  Player_SetSuspension(tw::kDefender, 2);
  Player_SetBanwait(tw::kDefender, 1);  // his ban has not begun
  Player_SetBossvane(tw::kHumanManager, 1);
  BuildEverySquadList();
  int16_t available[NUM_CLUBS], listed[NUM_CLUBS], counted[NUM_CLUBS];
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    available[club] = getsquadsize(club);
    listed[club] = GetClubListedCount(club);
  }
  EXPECT_EQ(listed[tw::kLeagueClub], 32);
  EXPECT_EQ(available[tw::kLeagueClub], 28);  // 32 less the two injured, the suspended and the unpaid
  CountAllClubSquads(counted);
  EXPECT_EQ(counted[tw::kLeagueClub], 34);
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    EXPECT_EQ(counted[club], CountClubSquadPlayers(club)) << club;
    EXPECT_EQ(BuildClubSquadList(club), available[club]) << club;
    EXPECT_EQ(SquadListLength, listed[club]) << club;
  }
}

TEST_F(SquadListTest, ANegativeClubListsNobody) {
  // Players who are not on loan have no loan club to match it.
  EXPECT_EQ(BuildClubSquadList(-1), 0);
  EXPECT_EQ(SquadListLength, 0);
  EXPECT_EQ(SquadList[0], -1);
}

TEST_F(SquadListTest, AClubOutsideTheWorldHasNoSquadSize) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(getsquadsize(250), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid team access in getsquadsize '250'");
}

TEST_F(SquadListTest, TheListRemembersItsClub) {
  EXPECT_EQ(SquadListClub, -1);  // nothing built yet
  BuildClubSquadList(tw::kLeagueClub);
  EXPECT_EQ(SquadListClub, tw::kLeagueClub);
  BuildClubSquadList(tw::kHumanClub);
  EXPECT_EQ(SquadListClub, tw::kHumanClub);
  EXPECT_EQ(GetClubListedCount(tw::kHumanClub), 3);
  EXPECT_EQ(GetClubListedCount(tw::kLeagueClub), 1);
  EXPECT_EQ(GetClubListedCount(250), 0);
  GNW_FillReserveList(0);  // the reserve list is no club's squad
  EXPECT_EQ(SquadListClub, -1);
}

TEST_F(SquadListTest, AnAppendedPlayerTakesTheLastFreePlaceButOneOrAnUnavailablePlayersPlace) {
  AddPlayers(tw::kLeagueClub, 29);  // 30 listed
  BuildClubSquadList(tw::kLeagueClub);
  ASSERT_EQ(SquadListLength, 30);
  AppendToSquadList(tw::kFreeAgent);
  EXPECT_EQ(SquadListLength, 31);
  EXPECT_EQ(SquadList[30], tw::kFreeAgent);

  // From 31 on: the first injured or suspended player's place, else nobody's.
  AppendToSquadList(tw::kItalian);
  EXPECT_EQ(SquadListLength, 31);
  EXPECT_EQ(SquadList[31], -1);
  for (int16_t p : SquadList) EXPECT_NE(p, tw::kItalian);
  Player_SetSuspension(SquadList[4], 1);
  Player_SetInFlag(SquadList[9], 1);
  AppendToSquadList(tw::kItalian);
  EXPECT_EQ(SquadList[4], tw::kItalian);
  EXPECT_EQ(SquadList[9], tw::kPlayerCount + 8);
  EXPECT_EQ(SquadListLength, 31);
}

TEST_F(SquadListTest, AClubsPlayersAreCountedPastThirtyTwo) {
  AddPlayers(tw::kLeagueClub, 34);
  EXPECT_EQ(CountClubSquadPlayers(tw::kLeagueClub), 35);
  BuildClubSquadList(tw::kLeagueClub);
  EXPECT_EQ(SquadListLength, 32);  // the list keeps 32
  EXPECT_EQ(GetClubListedCount(tw::kLeagueClub), 32);

  // Own, borrowed and lent out; a manager who does not play is not counted.
  EXPECT_EQ(CountClubSquadPlayers(tw::kHumanClub), 3);
  Loan_SetPlayerNo(0, tw::kForward);
  Loan_SetLoanClub(0, tw::kHumanClub);
  Loan_SetLoanWeeks(0, 13);
  Player_SetOnLoan(tw::kForward, 1);
  Player_SetClub(tw::kForward, tw::kOutsideClub);
  Player_SetClub(tw::kItalian, tw::kHumanClub);
  EXPECT_EQ(CountClubSquadPlayers(tw::kHumanClub), 4);
  EXPECT_EQ(CountClubSquadPlayers(tw::kOutsideClub), 1);
  Player_SetBossvane(tw::kHumanManager, 1);
  EXPECT_EQ(CountClubSquadPlayers(tw::kHumanClub), 5);
}

// The build of every list and the count of every squad keep what they found
// and look again only at what changed since: after each write below, made
// through the ordinary setters one after another, every club's counts are
// still those of its own list and its own count.
TEST_F(SquadListTest, EveryListBuiltAndEverySquadCountedFollowEachWrite) {
  AddPlayers(tw::kLeagueClub, 3);
  const int16_t added = tw::kPlayerCount;
  const auto expectEachClubsOwn = [](const char* step) {
    BuildEverySquadList();
    int16_t available[NUM_CLUBS], listed[NUM_CLUBS], counted[NUM_CLUBS];
    for (int16_t club = 0; club < NUM_CLUBS; ++club) {
      available[club] = getsquadsize(club);
      listed[club] = GetClubListedCount(club);
    }
    CountAllClubSquads(counted);
    for (int16_t club = 0; club < NUM_CLUBS; ++club) {
      EXPECT_EQ(counted[club], CountClubSquadPlayers(club)) << step << ", club " << club;
      EXPECT_EQ(BuildClubSquadList(club), available[club]) << step << ", club " << club;
      EXPECT_EQ(SquadListLength, listed[club]) << step << ", club " << club;
    }
  };
  expectEachClubsOwn("at the start");
  const struct {
    const char* step;
    std::function<void()> write;
  } steps[] = {
      {"the keeper injured", [] { Player_SetInFlag(tw::kKeeper, 1); }},
      {"the defender suspended", [] { Player_SetSuspension(tw::kDefender, 2); }},
      {"his ban not yet begun", [] { Player_SetBanwait(tw::kDefender, 1); }},
      {"the forward unpaid", [] { Player_SetWage(tw::kForward, 0); }},
      {"the keeper fit again", [] { Player_SetInFlag(tw::kKeeper, 0); }},
      {"the midfielder moved", [] { Player_SetClub(tw::kMidfielder, tw::kHumanClub); }},
      {"the human manager plays", [] { Player_SetBossvane(tw::kHumanManager, 1); }},
      {"and is injured", [] { Player_SetInFlag(tw::kHumanManager, 1); }},
      {"and stops playing", [] { Player_SetBossvane(tw::kHumanManager, 0); }},
      {"a player made manager", [added] { Player_SetPosition(added, POSITION_MANAGER); }},
      {"who plays too", [added] { Player_SetBossvane(added, 1); }},
      {"at another position", [added] { Player_SetPosition(added, 2); }},
      {"a manager no more", [added] { Player_SetManager(added, 0); }},
      {"nor playing one",
       [added] {
         Player_SetBossvane(added, 0);
         Player_SetPosition(added + 1, 7);
       }},
      {"a loan begins",
       [] {
         Loan_SetPlayerNo(0, tw::kForward);
         Loan_SetLoanClub(0, tw::kHumanClub);
         Loan_SetLoanWeeks(0, 13);
         Player_SetOnLoan(tw::kForward, 1);
         Player_SetClub(tw::kForward, tw::kOutsideClub);
       }},
      {"the lent player injured", [] { Player_SetInFlag(tw::kForward, 1); }},
      {"lent from another club", [] { Loan_SetLoanClub(0, tw::kLeagueClub); }},
      {"moved on while lent", [] { Player_SetClub(tw::kForward, tw::kForeignClub); }},
      {"the loan over",
       [] {
         Player_SetOnLoan(tw::kForward, 0);
         Player_SetClub(tw::kForward, tw::kHumanClub);
       }},
  };
  for (const auto& s : steps) {
    s.write();
    expectEachClubsOwn(s.step);
  }
}

// What the kept squad counts read of a player's role moves the count of role
// writes when it changes, and only then.
TEST_F(SquadListTest, ARoleChangedMovesTheRoleWrites) {
  const struct {
    const char* write;
    std::function<void()> make;
    bool moves;
  } cases[] = {
      {"manager flag set", [] { Player_SetManager(tw::kKeeper, 1); }, true},
      {"set again", [] { Player_SetManager(tw::kKeeper, 1); }, false},
      {"a manager's position", [] { Player_SetPosition(tw::kKeeper, 3); }, true},
      {"cleared", [] { Player_SetManager(tw::kKeeper, 0); }, true},
      {"a player's position", [] { Player_SetPosition(tw::kKeeper, 4); }, false},
      {"position 13", [] { Player_SetPosition(tw::kDefender, POSITION_MANAGER); }, true},
      {"bossvane set", [] { Player_SetBossvane(tw::kForward, 1); }, true},
      {"a playing manager's position", [] { Player_SetPosition(tw::kForward, 6); }, true},
      {"bossvane cleared", [] { Player_SetBossvane(tw::kForward, 0); }, true},
      {"another field", [] { Player_SetWage(tw::kForward, 5); }, false},
  };
  for (const auto& c : cases) {
    const uint64_t before = PlayerRoleWrites;
    c.make();
    EXPECT_EQ(PlayerRoleWrites != before, c.moves) << c.write;
  }
}

}  // namespace
