#include "clubsim/dailytick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "clubsim/injuries.h"
#include "clubsim/simcounts.h"
#include "world/squadlist.h"
#include "engine/rand.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"

namespace {

// Personality rows the tests give players: stat 15 + k is column k.
constexpr int kCalm = 1, kFiery = 2, kCalmPeer = 3, kPlacid = 4;
constexpr int STAT_PATIENCE = 17, STAT_AGGRESSION = 20, STAT_TEMPERAMENT = 21;

void SetPersonalityRow(int row, int patience, int composure, int aggression, int temperament) {
  uint8_t* t = PlayerStatTables.personalityTemplate[row];
  t[STAT_PATIENCE - 15] = static_cast<uint8_t>(patience);
  t[18 - 15] = static_cast<uint8_t>(composure);
  t[STAT_AGGRESSION - 15] = static_cast<uint8_t>(aggression);
  t[STAT_TEMPERAMENT - 15] = static_cast<uint8_t>(temperament);
}

class DailyTickTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    StartWindowAndTimer();  // the tick polls the window
    // Temperaments 60 and 140 are opposites (they make 200); 60 and 60 alike.
    SetPersonalityRow(kCalm, 50, 50, 40, 60);
    SetPersonalityRow(kFiery, 10, 20, 90, 140);
    SetPersonalityRow(kCalmPeer, 50, 50, 40, 60);
    SetPersonalityRow(kPlacid, 100, 100, 0, 30);
    for (int16_t p = 0; p < PlayerCount; ++p) Player_SetPersonalityStats(p, p % 3 == 0 ? kFiery : p % 3 == 1 ? kCalm : kCalmPeer);
    for (int16_t club = 0; club < tw::kLeagueClubs; ++club) BuildClubSquadList(club);
  }
  static int16_t PlayerOf(int16_t club, int k) { return static_cast<int16_t>(club * tw::kLeagueSquad + k); }
};

// The scan as the rules word it: every player visited is tested.
int16_t LiteralScan(int16_t player, bool rival) {
  const int16_t club = Player_GetClub(player);
  const int stride = rival ? 10 : 5;
  for (int i = GameRandom() % stride; i < PlayerCount; i += GameRandom() % stride + 1) {
    const int16_t q = static_cast<int16_t>(i);
    if (Player_GetClub(q) != club) continue;
    if (rival) {
      if (Player_GetPosition(q) == 13 || Player_GetBossvane(q)) continue;
      if (Player_GetPersonalityStat(q, STAT_TEMPERAMENT) == 200 - Player_GetPersonalityStat(player, STAT_TEMPERAMENT) &&
          Player_GetPersonalityStat(q, STAT_AGGRESSION) > Player_GetPersonalityStat(player, STAT_AGGRESSION))
        return q;
    } else if (Player_GetPersonalityStat(q, STAT_TEMPERAMENT) == Player_GetPersonalityStat(player, STAT_TEMPERAMENT) &&
               Player_GetMorale(q) > Player_GetMorale(player)) {
      return q;
    }
  }
  return -1;
}

TEST_F(DailyTickTest, RivalsAndFriendsAreWhomAScanOfEveryPlayerWouldFind) {
  // Clubs at the start, middle and end of the table, so that scans find
  // team-mates early, late and not at all.
  for (int16_t club : {0, 57, 113}) {
    for (int k = 0; k < tw::kLeagueSquad; ++k) Player_SetMorale(PlayerOf(club, k), 20 + 2 * k);
    for (int k = 0; k < tw::kLeagueSquad; ++k) {
      const int16_t p = PlayerOf(club, k);
      for (uint32_t seed = 1; seed <= 300; ++seed)
        for (bool rival : {true, false}) {
          GameSeedRandom(seed);
          const int16_t expected = LiteralScan(p, rival);
          GameSeedRandom(seed);
          const int16_t found = rival ? FindRival(p) : FindFriend(p);
          ASSERT_EQ(found, expected) << "club " << club << " player " << p << " seed " << seed << (rival ? " rival" : " friend");
        }
    }
  }
  // A player with no team-mate of the opposite temperament has no rival.
  Player_SetPersonalityStats(PlayerOf(5, 0), kPlacid);
  EXPECT_EQ(FindRival(PlayerOf(5, 0)), -1);
}

TEST_F(DailyTickTest, KeptClubListsFollowMovesAndPersonalities) {
  // The clubs' lists outlive each search: after every change below the
  // searches still find whom a scan of every player would.
  for (int16_t club : {0, 1})
    for (int k = 0; k < tw::kLeagueSquad; ++k) Player_SetMorale(PlayerOf(club, k), 15 + 3 * k);
  struct Change {
    const char* what;
    void (*apply)();
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a player joins", [] { Player_SetClub(PlayerOf(1, 2), 0); }},
      {"a player leaves", [] { Player_SetClub(PlayerOf(0, 3), 1); }},
      {"a personality code", [] { Player_SetPersonalityStats(PlayerOf(0, 4), kFiery); }},
      {"the personality table", [] { SetPersonalityRow(kCalmPeer, 50, 50, 95, 140); }},
      {"a manager", [] { Player_SetPosition(PlayerOf(0, 6), 13); }},
      {"a boss", [] { Player_SetBossvane(PlayerOf(0, 9), 1); }},
      {"the manager field alone, no manager to the searches", [] { Player_SetManager(PlayerOf(0, 10), 1); }},
      {"a manager back in the squad", [] { Player_SetPosition(PlayerOf(0, 6), 4); }},
      {"a flag of a listed player", [] { Player_SetTxList(PlayerOf(0, 7), 1); }},
      {"a player leaves, his old club is searched, and he comes back",
       [] {
         Player_SetClub(PlayerOf(0, 8), 1);
         (void)FindFriend(PlayerOf(0, 0));
         Player_SetClub(PlayerOf(0, 8), 0);
       }},
      {"a player leaves and comes back between two searches",
       [] {
         Player_SetClub(PlayerOf(1, 5), 0);
         Player_SetClub(PlayerOf(1, 5), 1);
       }},
      {"every record rewritten", [] { Players_RecordsRewritten(); }},
      {"a player leaves after the rewrite", [] { Player_SetClub(PlayerOf(1, 9), 0); }},
  };
  for (const Change& change : changes) {
    change.apply();
    for (int16_t club : {0, 1})
      for (int k = 0; k < tw::kLeagueSquad; ++k) {
        const int16_t p = PlayerOf(club, k);
        for (uint32_t seed = 1; seed <= 40; ++seed)
          for (bool rival : {true, false}) {
            GameSeedRandom(seed);
            const int16_t expected = LiteralScan(p, rival);
            GameSeedRandom(seed);
            const int16_t found = rival ? FindRival(p) : FindFriend(p);
            ASSERT_EQ(found, expected) << change.what << ": player " << p << " seed " << seed
                                       << (rival ? " rival" : " friend");
          }
      }
  }
}

// The scan one roll at a time: from rand() % stride, on by rand() % stride +
// 1, until it stands on a candidate (found) or has passed the last one; no
// roll at all without a candidate.
int16_t StepByStepScan(const std::vector<int16_t>& candidates, int stride) {
  if (candidates.empty()) return -1;
  int32_t i = GameRandom() % stride;
  for (const int16_t target : candidates) {
    while (i < target) i += GameRandom() % stride + 1;
    if (i == target) return target;
    if (i >= PlayerCount) break;
  }
  return -1;
}

// The searches draw exactly the rolls of the scan taken one step at a time:
// the same player found and the generator left where that scan leaves it,
// for candidates near and far, one or many.
TEST_F(DailyTickTest, TheSearchesDrawTheRollsOfAScanOneStepAtATime) {
  for (int16_t club : {0, 57, 113})
    for (int k = 0; k < tw::kLeagueSquad; ++k) Player_SetMorale(PlayerOf(club, k), 20 + 2 * k);
  for (int16_t club : {0, 57, 113}) {
    for (int k = 0; k < tw::kLeagueSquad; ++k) {
      const int16_t p = PlayerOf(club, k);
      const int temperament = Player_GetPersonalityStat(p, STAT_TEMPERAMENT);
      std::vector<int16_t> rivals, friends;
      for (int16_t q = 0; q < PlayerCount; ++q) {
        if (Player_GetClub(q) != club) continue;
        if (Player_GetPosition(q) != 13 && !Player_GetBossvane(q) &&
            Player_GetPersonalityStat(q, STAT_TEMPERAMENT) == 200 - temperament &&
            Player_GetPersonalityStat(q, STAT_AGGRESSION) > Player_GetPersonalityStat(p, STAT_AGGRESSION))
          rivals.push_back(q);
        if (Player_GetPersonalityStat(q, STAT_TEMPERAMENT) == temperament && Player_GetMorale(q) > Player_GetMorale(p))
          friends.push_back(q);
      }
      for (uint32_t seed = 1; seed <= 200; ++seed)
        for (bool rival : {true, false}) {
          GameSeedRandom(seed);
          const int16_t expected = StepByStepScan(rival ? rivals : friends, rival ? 10 : 5);
          const uint32_t after = GameRandomState();
          GameSeedRandom(seed);
          const int16_t found = rival ? FindRival(p) : FindFriend(p);
          ASSERT_EQ(found, expected) << "player " << p << " seed " << seed << (rival ? " rival" : " friend");
          ASSERT_EQ(GameRandomState(), after) << "player " << p << " seed " << seed << (rival ? " rival" : " friend");
        }
    }
  }
}

TEST_F(DailyTickTest, ManagersAreInSpiritsOnTheirDayOfTheWeekOnly) {
  Weekday = 3;
  DayOfSeason = 5;
  const int16_t today = 185, other = 186;  // 185 % 7 = 3
  for (int16_t p : {today, other}) {
    Player_SetPosition(p, 13);
    Player_SetMorale(p, 10);
  }
  DailyClubAI();
  EXPECT_EQ(Player_GetMorale(today), 60);
  EXPECT_EQ(Player_GetMorale(other), 10);
  EXPECT_EQ(Player_GetTxReq(today), 0);
}

TEST_F(DailyTickTest, UnhappyPlayersAskToLeaveOutsideTheBlackout) {
  struct Case {
    const char* what;
    int country;
    int16_t day;
    bool requests;
  };
  const Case cases[] = {
      {"early season", 0, 100, true},     {"first blackout day", 0, 233, false},
      {"last blackout day", 0, 307, false}, {"after the blackout", 0, 308, true},
      {"country 1 starts later", 1, 235, true}, {"no blackout in country 2", 2, 250, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    SetUp();
    GameCountry = static_cast<int8_t>(c.country);
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (Club_GetCountry(club) == 0) Club_SetCountry(club, c.country);
    DayOfSeason = c.day;
    Weekday = 2;
    // The season's random events lift morale to the club's reputation: keep it low.
    for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_SetRep(club, 3);
    // Two unhappy players whose day it is, at two clubs.
    const int16_t first = 9, second = 1402;  // both 2 modulo 7
    for (int16_t p : {first, second}) {
      Player_SetMorale(p, 0);
      Player_SetPersonalityStats(p, kCalm);
    }
    ClubSimCounts_Clear();
    DailyClubAI();
    EXPECT_EQ(Player_GetTxReq(first), c.requests);
    EXPECT_EQ(Player_GetTxReq(second), c.requests);
    EXPECT_EQ(RequestBlackoutToday(), !c.requests);
    EXPECT_EQ(ClubSimCount.requests > 0, c.requests);
  }
}

// The season's events walk the players by rand() % 20 + 1 from the first:
// with nobody able to have an event (every player listed for transfer), the
// walk draws exactly its steps, however the players stand between the
// league's clubs, clubs abroad and clubs outside the league.
TEST_F(DailyTickTest, TheSeasonsEventsDrawTheWalksStepsWhoeverStandsBetween) {
  DayOfSeason = 100;
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetTxList(p, 1);
  const struct {
    const char* what;
    void (*apply)();
  } layouts[] = {
      {"every player at a league club", [] {}},
      {"a long run of players abroad",
       [] {
         for (int16_t p = 30 * tw::kLeagueSquad; p < 70 * tw::kLeagueSquad; ++p) Player_SetClub(p, 130);
       }},
      {"the last players outside the league",
       [] {
         for (int16_t p = 100 * tw::kLeagueSquad; p < PlayerCount; ++p) Player_SetClub(p, 120);
       }},
      {"a league club abroad", [] { Club_SetCountry(3, 5); }},
      {"every player abroad",
       [] {
         for (int16_t p = 0; p < PlayerCount; ++p) Player_SetClub(p, 130);
       }},
  };
  for (const auto& layout : layouts) {
    layout.apply();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      GameSeedRandom(seed);
      for (int i = 0; i < PlayerCount; i += GameRandom() % 20 + 1) {
      }
      const uint32_t after = GameRandomState();
      GameSeedRandom(seed);
      SeasonEventsStep();
      ASSERT_EQ(GameRandomState(), after) << layout.what << ", seed " << seed;
    }
  }
}

// Only a player at a league club can have an event of the season: the walk
// keeps who they are from one day to the next, and follows a move, a club's
// place and every record rewritten. A player the walk stands on at a league
// club of reputation 30 has his morale lifted to 30 at least.
TEST_F(DailyTickTest, WhoCanHaveAnEventFollowsMovesAndTheClubsPlaces) {
  DayOfSeason = 100;
  const int16_t p = 9;  // of club 0, division 0
  Player_SetPersonalityStats(p, kCalm);  // not frustrated at his standing
  for (int16_t q = 0; q < PlayerCount; ++q) Player_SetTxList(q, q != p);
  const struct {
    const char* what;
    void (*apply)();
    bool league;
  } changes[] = {
      {"at a league club", [] {}, true},
      {"moved abroad", [] { Player_SetClub(9, 130); }, false},
      {"moved outside the league", [] { Player_SetClub(9, 120); }, false},
      {"back at his club", [] { Player_SetClub(9, 0); }, true},
      {"his club out of the league", [] { Club_SetDivision(0, NUM_DIVISIONS); }, false},
      {"his club back in the league", [] { Club_SetDivision(0, 0); }, true},
      {"his club abroad", [] { Club_SetCountry(0, 5); }, false},
      {"his club at home again", [] { Club_SetCountry(0, 0); }, true},
      {"a club abroad joins the league",
       [] {
         Player_SetClub(9, 130);
         Club_SetCountry(130, 0);
       },
       true},
      {"every record rewritten", [] { Players_RecordsRewritten(); }, true},
      {"moved abroad after the rewrite", [] { Player_SetClub(9, 140); }, false},
  };
  for (const auto& change : changes) {
    change.apply();
    int visits = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      GameSeedRandom(seed);
      int i = 0;
      while (i < p) i += GameRandom() % 20 + 1;
      const bool visited = i == p;
      visits += visited;
      Player_SetMorale(p, 0);
      GameSeedRandom(seed);
      SeasonEventsStep();
      ASSERT_EQ(Player_GetMorale(p) >= 30, visited && change.league) << change.what << ", seed " << seed;
    }
    EXPECT_GT(visits, 0) << change.what;
  }
}

TEST_F(DailyTickTest, HappyPlayersWithdrawTheirRequests) {
  Weekday = 2;
  DayOfSeason = 250;  // in the blackout: withdrawing is still allowed
  const int16_t p = 16;  // 16 % 7 = 2
  Player_SetTxReq(p, 1);
  Player_SetTxList(p, 1);
  Player_SetMorale(p, 50);  // 83 %
  DailyClubAI();
  EXPECT_EQ(Player_GetTxReq(p), 0);
  EXPECT_EQ(Player_GetTxList(p), 0);
  EXPECT_EQ(ClubSimCount.withdrawn, 1);
}

TEST_F(DailyTickTest, TheSeasonsRandomEventsWaitForDay21) {
  // Morale below the club's reputation (30) is lifted to it by the events.
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetMorale(p, 5);
  const auto lifted = [] {
    int n = 0;
    for (int16_t p = 0; p < PlayerCount; ++p) n += Player_GetMorale(p) >= 30;
    return n;
  };
  Weekday = 1;  // no training
  DayOfSeason = 20;
  DailyClubAI();
  EXPECT_EQ(lifted(), 0);
  DayOfSeason = 21;
  DailyClubAI();
  EXPECT_GT(lifted(), PlayerCount / 20);
}

TEST_F(DailyTickTest, RowsAtTheHumanClubNeedABigRollComputerClubsFeelAnyRow) {
  // Every player of club 4 and club 5 is a rival of his team-mates of the
  // other temperament; with aggression 90 on both sides a row's roll is at
  // most 179: too small to matter at the human club.
  Club_SetControl(4, 1);
  for (int16_t club : {4, 5})
    for (int k = 0; k < tw::kLeagueSquad; ++k) {
      const int16_t p = PlayerOf(club, k);
      Player_SetPersonalityStats(p, k % 2 ? kFiery : kCalm);
    }
  SetPersonalityRow(kCalm, 50, 50, 89, 60);
  SetPersonalityRow(kFiery, 50, 50, 90, 140);
  int humanFalls = 0, computerFalls = 0;
  for (int day = 0; day < 70; ++day) {
    Weekday = static_cast<int16_t>(day % 7);
    DayOfSeason = 10;  // no random events
    for (int16_t club : {4, 5})
      for (int k = 0; k < tw::kLeagueSquad; ++k) Player_SetMorale(PlayerOf(club, k), 60);  // nobody has a friend in better spirits
    DailyClubAI();
    for (int k = 0; k < tw::kLeagueSquad; ++k) {
      humanFalls += Player_GetMorale(PlayerOf(4, k)) < 60;
      computerFalls += Player_GetMorale(PlayerOf(5, k)) < 60;
    }
  }
  EXPECT_EQ(humanFalls, 0);
  EXPECT_GT(computerFalls, 0);
}

TEST_F(DailyTickTest, OnlyClubsOfSixteenOrMoreFallIll) {
  // Club 0 keeps 18 players, club 1 only 15; nobody else is paid. With no
  // resilience every roll but the illness's rarity succeeds.
  for (int16_t p = 0; p < PlayerCount; ++p)
    if (Player_GetClub(p) > 1) Player_SetWage(p, 0);
  for (int k = 15; k < tw::kLeagueSquad; ++k) Player_SetClub(PlayerOf(1, k), 254);
  BuildClubSquadList(0);
  BuildClubSquadList(1);
  // Placid players: no rows, no requests, nobody going absent.
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetPhysicalStats(p, 0), Player_SetPersonalityStats(p, kPlacid);
  ASSERT_EQ(Player_GetPhysicalStat(PlayerOf(0, 0), 12), 0);
  int ill[2] = {0, 0};
  for (int day = 0; day < 400; ++day) {
    Weekday = 1;
    DayOfSeason = 10;
    DailyClubAI();
    for (int16_t club : {0, 1})
      for (int k = 0; k < tw::kLeagueSquad; ++k) {
        const int16_t p = PlayerOf(club, k);
        if (Player_GetInFlag(p)) ++ill[club], Player_SetInFlag(p, 0);
      }
  }
  EXPECT_GT(ill[0], 0);
  EXPECT_EQ(ill[1], 0);
}

}  // namespace

namespace {

// The passes' test as the rules word it, read from the player's record.
bool LiteralLeftOut(int16_t p) {
  PlayerScreenFields f;
  if (!Player_ReadScreenFields(p, &f)) return true;
  return f.club < 0 || f.club >= 250 || f.position == 13 || f.wage == 0 || f.inFlag;
}

TEST_F(DailyTickTest, ThePassesLeaveOutWhomTheRecordSays) {
  struct Case {
    const char* what;
    void (*set)(int16_t);
    bool leftOut;
  };
  const Case cases[] = {
      {"a paid player", [](int16_t) {}, false},
      {"no wage", [](int16_t p) { Player_SetWage(p, 0); }, true},
      {"injured", [](int16_t p) { Player_SetInFlag(p, 1); }, true},
      {"a manager", [](int16_t p) { Player_SetManager(p, 1); }, true},
      {"position 13", [](int16_t p) { Player_SetPosition(p, 13); }, true},
      {"a boss who plays", [](int16_t p) { Player_SetBossvane(p, 1); }, false},
      {"a boss, injured",
       [](int16_t p) {
         Player_SetBossvane(p, 1);
         Player_SetInFlag(p, 1);
       },
       true},
      {"a free agent", [](int16_t p) { Player_SetClub(p, 250); }, true},
      {"the last world club", [](int16_t p) { Player_SetClub(p, 249); }, false},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const int16_t home = static_cast<int16_t>(k % tw::kLeagueClubs);
    const int16_t p = PlayerOf(home, 2);
    Player_SetClub(p, home);
    Player_SetManager(p, 0);
    Player_SetBossvane(p, 0);
    Player_SetPosition(p, 5);
    Player_SetInFlag(p, 0);
    Player_SetWage(p, 100);
    Player_Digests();  // the digests built before the change: the setters keep them up to date
    cases[k].set(p);
    int16_t club = -1;
    EXPECT_EQ(LeftOutOfDailySteps(p, &club), cases[k].leftOut) << cases[k].what;
    EXPECT_EQ(LiteralLeftOut(p), cases[k].leftOut) << cases[k].what;
    if (!cases[k].leftOut) {
      EXPECT_EQ(club, Player_GetClub(p)) << cases[k].what;
    }
  }
  // Every player of the world as the record says.
  for (int16_t p = 0; p < PlayerCount; ++p) {
    int16_t club = -1;
    ASSERT_EQ(LeftOutOfDailySteps(p, &club), LiteralLeftOut(p)) << p;
  }
}

// The players the daily passes may take in are kept from one day to the
// next: after each change through the ordinary setters the list holds every
// player the record does not leave out, in player order, and of those it
// does leave out only one flagged as a manager (whose record the pass reads).
TEST_F(DailyTickTest, ThePlayersThePassesMayTakeInFollowEveryWrite) {
  struct Change {
    const char* what;
    void (*apply)(int16_t);
  };
  const Change changes[] = {
      {"nothing", [](int16_t) {}},
      {"injured", [](int16_t p) { Player_SetInFlag(p, 1); }},
      {"fit again", [](int16_t p) { Player_SetInFlag(p, 0); }},
      {"unpaid", [](int16_t p) { Player_SetWage(p, 0); }},
      {"paid again", [](int16_t p) { Player_SetWage(p, 100); }},
      {"a free agent", [](int16_t p) { Player_SetClub(p, 250); }},
      {"at the last world club", [](int16_t p) { Player_SetClub(p, 249); }},
      {"a manager", [](int16_t p) { Player_SetPosition(p, 13); }},
      {"a manager, injured", [](int16_t p) { Player_SetInFlag(p, 1); }},
      {"a boss who plays", [](int16_t p) { Player_SetPosition(p, 5), Player_SetBossvane(p, 1); }},
      {"a boss, fit", [](int16_t p) { Player_SetInFlag(p, 0); }},
      {"every record rewritten", [](int16_t) { Players_RecordsRewritten(); }},
  };
  for (const Change& change : changes) {
    for (int16_t p = 5; p < PlayerCount; p += 89) change.apply(p);
    std::vector<int16_t> listed;
    DailyPassCandidates(&listed);
    ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end())) << change.what;
    ASSERT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << change.what;
    const PlayerDigest* digests = Player_Digests();
    size_t k = 0;
    for (int16_t p = 0; p < PlayerCount; ++p) {
      const bool in = k < listed.size() && listed[k] == p;
      if (in) ++k;
      if (!LiteralLeftOut(p)) {
        ASSERT_TRUE(in) << change.what << ": player " << p;
      } else if (in) {
        ASSERT_NE(digests[p].flags & PLAYER_DIGEST_MANAGER, 0) << change.what << ": player " << p;
        int16_t club = -1;
        ASSERT_TRUE(LeftOutOfDailySteps(p, &club)) << change.what << ": player " << p;
      }
    }
    ASSERT_EQ(k, listed.size()) << change.what;
  }
}

}  // namespace

namespace {

// The fatigue and illness step as the rules word it, for a world whose
// injury list is full (an illness then changes nothing and draws nothing):
// every player draws his recovery roll, and those the passes do not leave
// out the illness rolls, as far as their rolls go. The generator's state
// after it and each player's fatigue.
struct FatigueDay {
  uint32_t state;
  std::vector<int> fatigue;
};
FatigueDay LiteralFatigueDay() {
  FatigueDay d{GameRandomState(), {}};
  const auto roll = [&d] { return GameRandomStep(&d.state); };
  for (int16_t p = 0; p < PlayerCount; ++p) {
    const int recovered = roll() % 6;
    const int fatigue = Player_GetFatigue(p);
    d.fatigue.push_back(fatigue != 0 ? fatigue - recovered : 0);
    if (LiteralLeftOut(p)) continue;
    const int16_t club = Player_GetClub(p);
    if (roll() % 40 < (Club_GetPhysioContract(club) ? Club_GetPhysio(club) : 0)) continue;
    if (roll() % (Player_GetPhysicalStat(p, 12) + 1) != 0) continue;
    const int type = roll() % 7 + 1;
    if (InjuryType_BaseTime(static_cast<int16_t>(type)) > 0) roll();
    roll();  // the rarity's
  }
  return d;
}

TEST_F(DailyTickTest, TheFatigueStepFollowsEveryWriteAsAWalkOfEveryPlayer) {
  for (int16_t club = 0; club < tw::kLeagueClubs; ++club) Club_SetPhysioContract(club, club % 2), Club_SetPhysio(club, 5);
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) Patient_SetPlayerNo(slot, 0);
  // Resilience 0 for a third of the players: their illness rolls go on to the type.
  for (int16_t p = 0; p < PlayerCount; p += 3) Player_SetPhysicalStats(p, 0);
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetFatigue(p, p % 5 == 0 ? 20 : 0);
  // Between two steps, a change made through the ordinary setters to a few
  // players spread over the table.
  struct Change {
    const char* what;
    void (*apply)(int16_t);
  };
  const Change changes[] = {
      {"nothing", [](int16_t) {}},
      {"fatigued", [](int16_t p) { Player_SetFatigue(p, 30); }},
      {"rested", [](int16_t p) { Player_SetFatigue(p, 0); }},
      {"injured", [](int16_t p) { Player_SetInFlag(p, 1); }},
      {"fit again", [](int16_t p) { Player_SetInFlag(p, 0); }},
      {"unpaid", [](int16_t p) { Player_SetWage(p, 0); }},
      {"paid again", [](int16_t p) { Player_SetWage(p, 100); }},
      {"a free agent", [](int16_t p) { Player_SetClub(p, 250); }},
      {"at a world club again", [](int16_t p) { Player_SetClub(p, 3); }},
      {"a manager", [](int16_t p) { Player_SetPosition(p, 13); }},
      {"a boss who plays", [](int16_t p) { Player_SetPosition(p, 5), Player_SetBossvane(p, 1); }},
      {"a boss, injured", [](int16_t p) { Player_SetInFlag(p, 1); }},
  };
  const auto step = [](const char* what) {
    // Fatigue low enough for a roll to take below nothing is topped up first.
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (const int f = Player_GetFatigue(p); f > 0 && f < 6) Player_SetFatigue(p, 6);
    const FatigueDay expected = LiteralFatigueDay();
    FatigueAndIllnessStep();
    ASSERT_EQ(GameRandomState(), expected.state) << what;
    for (int16_t p = 0; p < PlayerCount; ++p) ASSERT_EQ(Player_GetFatigue(p), expected.fatigue[p]) << what << " " << p;
  };
  for (const Change& change : changes) {
    for (int16_t p = 7; p < PlayerCount; p += 97) change.apply(p);
    step(change.what);
  }
  // More changes than the conditions' log names: the step works them all out again.
  for (int round = 0; round < 3; ++round)
    for (int16_t p = 0; p < PlayerCount; ++p) Player_SetFatigue(p, 10 + round + p % 7);
  step("every player fatigued three times over");
}

}  // namespace
