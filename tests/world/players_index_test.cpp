// The club index and the digests kept beside the player records: whatever
// the setters, a rewrite or a new player count do, they answer as a look at
// the records themselves would.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/conditionlog.h"
#include "world/players.h"

namespace {

// The helpers compare each cached answer of the players module (club walks, digests and
// conditions) with the same answer worked out from the record getters over every player below
// PlayerCount.
class PlayerIndexTest : public WorldTest {
 protected:
  // Every player of the club (by his club field), or on loan anywhere too.
  static std::vector<int16_t> Expected(int16_t club, bool withLoans) {
    std::vector<int16_t> out;
    // The loop covers only full records, so a lower PlayerCount drops the last players from the
    // expected list too.
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (Player_GetClub(p) == club || (withLoans && Player_GetOnLoan(p) != 0)) out.push_back(p);
    return out;
  }
  static std::vector<int16_t> Walked(int16_t club, bool withLoans) {
    std::vector<int16_t> out;
    const auto next = [&](int16_t from) {
      return withLoans ? Player_NextAtClubOrOnLoan(from, club) : Player_NextAtClub(from, club);
    };
    // A walk asks for the next player from one past the last answer, starting at 0, until it gets
    // -1.
    for (int16_t p = next(0); p >= 0; p = next(static_cast<int16_t>(p + 1))) out.push_back(p);
    return out;
  }
  static void ExpectEveryClubAnswers(const char* when) {
    // Besides ordinary clubs, 252, 254 and 255 and the out-of-range numbers -1 and 300 are
    // checked, and a walk at each must still match the getters.
    for (int16_t club : {int16_t{0}, int16_t{1}, int16_t{3}, int16_t{200}, int16_t{252}, int16_t{254}, int16_t{255},
                         int16_t{-1}, int16_t{300}}) {
      EXPECT_EQ(Walked(club, false), Expected(club, false)) << when << ", club " << club;
      EXPECT_EQ(Walked(club, true), Expected(club, true)) << when << ", club " << club << " with loans";
    }
  }
  static void ExpectDigestsAnswer(const char* when) {
    const PlayerDigest* d = Player_Digests();
    for (int16_t p = 0; p < PlayerCount; ++p) {
      EXPECT_EQ(d[p].club, Player_GetClub(p)) << when << ", player " << p;
      EXPECT_EQ(d[p].nationality, Player_GetNationality(p)) << when << ", player " << p;
      // Each digest flag caches a yes/no answer from the getters. The manager flag is set when the
      // position is POSITION_MANAGER or bossvane is nonzero.
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_NO_WAGE) != 0, Player_GetWage(p) == 0) << when << ", player " << p;
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_MANAGER) != 0,
                Player_GetPosition(p) == POSITION_MANAGER || Player_GetBossvane(p) != 0)
          << when << ", player " << p;
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_NO_CAREER_APPS) != 0, Player_GetCareerApps(p) == 0)
          << when << ", player " << p;
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_TX_LIST) != 0, Player_GetTxList(p) != 0) << when << ", player " << p;
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_LOAN_LIST) != 0, Player_GetLoanList(p) != 0) << when << ", player " << p;
      // The side is kept inside flags as a multiple of PLAYER_DIGEST_SIDE_UNIT, so dividing the
      // masked bits gives it back.
      EXPECT_EQ((d[p].flags & PLAYER_DIGEST_SIDE) / PLAYER_DIGEST_SIDE_UNIT, Player_GetSide(p))
          << when << ", player " << p;
    }
  }
  static void ExpectConditionsAnswer(const char* when) {
    const PlayerCondition* c = Player_Conditions();
    for (int16_t p = 0; p < PlayerCount; ++p) {
      EXPECT_EQ(c[p].fatigue, Player_GetFatigue(p)) << when << ", player " << p;
      EXPECT_EQ(c[p].inFlag, Player_GetInFlag(p)) << when << ", player " << p;
      // The cached suspension is compared with Player_IsUnderSuspension, not with a stored count.
      EXPECT_EQ(c[p].suspension, Player_IsUnderSuspension(p)) << when << ", player " << p;
    }
  }
};

TEST_F(PlayerIndexTest, ConditionsFollowEverySetter) {
  ExpectConditionsAnswer("the new world");
  // The fixed seed makes the 400 random steps the same on every run.
  std::mt19937 rng(5);
  for (int step = 0; step < 400; ++step) {
    const auto p = static_cast<int16_t>(rng() % tw::kPlayerCount);
    switch (rng() % 5) {
      case 0: Player_SetFatigue(p, static_cast<int32_t>(rng() % 70) - 3); break;  // clamped at both ends
      case 1: Player_SetInFlag(p, static_cast<int32_t>(rng() % 2)); break;
      case 2: Player_SetSuspension(p, static_cast<int32_t>(rng() % 8)); break;
      // Banwait and morale steps write other fields, and the condition must still read as the
      // getters do after them.
      case 3: Player_SetBanwait(p, static_cast<int32_t>(rng() % 4)); break;
      case 4: Player_SetMorale(p, static_cast<int32_t>(rng() % 60)); break;  // no part of a condition
    }
    // Checking every tenth step and at the end catches a cache entry that any earlier setter left
    // behind the records.
    if (step % 10 == 0) ExpectConditionsAnswer("after the setters");
  }
  ExpectConditionsAnswer("at the end");
}

TEST_F(PlayerIndexTest, ClubsAndDigestsFollowEverySetter) {
  ExpectEveryClubAnswers("the new world");
  ExpectDigestsAnswer("the new world");
  std::mt19937 rng(11);
  const int16_t clubs[] = {0, 1, 3, 200, 252, 254, 255};
  // Eleven setters are applied at random, each writing a field that the club walks or a digest
  // read.
  for (int step = 0; step < 300; ++step) {
    const auto p = static_cast<int16_t>(rng() % tw::kPlayerCount);
    switch (rng() % 11) {
      // Moving a player between clubs must take him out of the old club's walk and put him into
      // the new one's.
      case 0: Player_SetClub(p, clubs[rng() % 7]); break;
      case 1: Player_SetOnLoan(p, static_cast<int32_t>(rng() % 2)); break;
      case 2: Player_SetWage(p, static_cast<int32_t>(rng() % 2) * 300); break;
      case 3: Player_SetPosition(p, static_cast<int32_t>(rng() % 14)); break;
      case 4: Player_SetManager(p, static_cast<int32_t>(rng() % 2)); break;
      case 5: Player_SetBossvane(p, static_cast<int32_t>(rng() % 2)); break;
      case 6: Player_SetCareerApps(p, static_cast<int32_t>(rng() % 2) * 40); break;
      case 7: Player_SetNationality(p, static_cast<int32_t>(rng() % 60)); break;
      case 8: Player_SetTxList(p, Player_GetWage(p) != 0 ? static_cast<int32_t>(rng() % 2) : 0); break;
      case 9: Player_SetLoanList(p, static_cast<int32_t>(rng() % 2)); break;
      case 10: Player_SetSide(p, static_cast<int32_t>(rng() % 4)); break;
    }
    if (step % 10 == 0) {
      ExpectEveryClubAnswers("after the setters");
      ExpectDigestsAnswer("after the setters");
    }
  }
  ExpectEveryClubAnswers("at the end");
  ExpectDigestsAnswer("at the end");
}

TEST_F(PlayerIndexTest, AWalkTheSettersInterruptGoesOnAsTheRecordsNowRead) {
  // Each step of a walk asks for the next player from the last answer on,
  // while the setters move players in and out of the club (before the
  // walk's place, at it and after it), and two walks go on side by side.
  std::mt19937 rng(23);
  const int16_t clubs[] = {0, 1, 3};
  for (int round = 0; round < 40; ++round) {
    // The main walk goes through club and the side walk through other, so the setters move players
    // in and out of both.
    const int16_t club = clubs[round % 3], other = clubs[(round + 1) % 3];
    const bool withLoans = round % 2 == 1;
    const auto next = [&](int16_t from, int16_t c) {
      return withLoans ? Player_NextAtClubOrOnLoan(from, c) : Player_NextAtClub(from, c);
    };
    // Both walks start before the loop, and each step below advances each of them once.
    int16_t p = next(0, club), q = next(0, other);
    while (p >= 0) {
      const auto moved = static_cast<int16_t>(rng() % tw::kPlayerCount);
      switch (rng() % 3) {
        case 0: Player_SetClub(moved, clubs[rng() % 3]); break;
        case 1: Player_SetOnLoan(moved, static_cast<int32_t>(rng() % 2)); break;
        case 2: break;
      }
      // The expected answer is the first matching player at or after from as the records read
      // after this step's setter, not as they read when the walk began.
      const auto from = static_cast<int16_t>(p + 1);
      std::vector<int16_t> expected;
      for (int16_t e : Expected(club, withLoans))
        if (e >= from) expected.push_back(e);
      p = next(from, club);
      EXPECT_EQ(p, expected.empty() ? int16_t{-1} : expected.front()) << "round " << round << ", from " << from;
      // Once the side walk has returned -1 it stops advancing.
      if (q >= 0) {
        const auto after = static_cast<int16_t>(q + 1);
        int16_t first = -1;
        for (int16_t e : Expected(other, withLoans))
          if (e >= after) {
            first = e;
            break;
          }
        q = next(after, other);
        EXPECT_EQ(q, first) << "round " << round << ", the other walk from " << after;
      }
    }
  }
}

// The fields read together from a record answer as their getters do,
// whatever the setters wrote; an index outside the full records reads none.
TEST_F(PlayerIndexTest, FieldsReadTogetherAnswerAsTheirGetters) {
  std::mt19937 rng(31);
  // For every player below PlayerCount, each of the three bulk reads must return true and give the
  // same values as the single getters.
  const auto expectAll = [](int step) {
    for (int16_t p = 0; p < PlayerCount; ++p) {
      PlayerSelectionFields s;
      ASSERT_TRUE(Player_ReadSelectionFields(p, &s));
      EXPECT_EQ(s.club, Player_GetClub(p)) << step << " " << p;
      EXPECT_EQ(s.shirt, Player_GetShirt(p)) << step << " " << p;
      EXPECT_EQ(s.position, Player_GetPosition(p)) << step << " " << p;
      EXPECT_EQ(s.storedPosition, Player_GetStoredPosition(p)) << step << " " << p;
      EXPECT_EQ(s.morale, Player_GetMorale(p)) << step << " " << p;
      EXPECT_EQ(s.fatigue, Player_GetFatigue(p)) << step << " " << p;
      EXPECT_EQ(s.fitness, Player_GetFitness(p)) << step << " " << p;
      EXPECT_EQ(s.suspension, Player_IsUnderSuspension(p)) << step << " " << p;
      EXPECT_EQ(s.side, Player_GetSide(p)) << step << " " << p;
      // A boolean field of a bulk read stands for a nonzero getter value.
      EXPECT_EQ(s.euroBan, Player_GetEuroBan(p) != 0) << step << " " << p;
      EXPECT_EQ(s.inFlag, Player_GetInFlag(p) != 0) << step << " " << p;
      PlayerScreenFields f;
      ASSERT_TRUE(Player_ReadScreenFields(p, &f));
      EXPECT_EQ(f.manPrice, Player_GetManPrice(p)) << step << " " << p;
      EXPECT_EQ(f.club, Player_GetClub(p)) << step << " " << p;
      EXPECT_EQ(f.wage, Player_GetWage(p)) << step << " " << p;
      EXPECT_EQ(f.position, Player_GetPosition(p)) << step << " " << p;
      EXPECT_EQ(f.careerApps, Player_GetCareerApps(p)) << step << " " << p;
      EXPECT_EQ(f.shirt, Player_GetShirt(p)) << step << " " << p;
      EXPECT_EQ(f.suspension, Player_IsUnderSuspension(p)) << step << " " << p;
      EXPECT_EQ(f.age, Player_GetAge(p)) << step << " " << p;
      EXPECT_EQ(f.bossvane, Player_GetBossvane(p) != 0) << step << " " << p;
      EXPECT_EQ(f.saleStatus, Player_GetSaleStatus(p) != 0) << step << " " << p;
      EXPECT_EQ(f.brClause, Player_GetBRClause(p) != 0) << step << " " << p;
      EXPECT_EQ(f.onLoan, Player_GetOnLoan(p) != 0) << step << " " << p;
      EXPECT_EQ(f.inFlag, Player_GetInFlag(p) != 0) << step << " " << p;
      EXPECT_EQ(f.loanList, Player_GetLoanList(p) != 0) << step << " " << p;
      EXPECT_EQ(f.txList, Player_GetTxList(p) != 0) << step << " " << p;
      PlayerMatchSetupFields m;
      ASSERT_TRUE(Player_ReadMatchSetupFields(p, &m));
      EXPECT_EQ(m.fatigue, Player_GetFatigue(p)) << step << " " << p;
      EXPECT_EQ(m.fitness, Player_GetFitness(p)) << step << " " << p;
      EXPECT_EQ(m.morale, Player_GetMorale(p)) << step << " " << p;
      EXPECT_EQ(m.experience, Player_GetExperience(p)) << step << " " << p;
      EXPECT_EQ(m.shirt, Player_GetShirt(p)) << step << " " << p;
      EXPECT_EQ(m.recurringInjury, Player_GetRecurringInjury(p)) << step << " " << p;
      EXPECT_EQ(m.side, Player_GetSide(p)) << step << " " << p;
      // The three looks are read by index, 0 to 2, and compared one by one.
      for (int k = 0; k < 3; ++k) EXPECT_EQ(m.looks[k], Player_GetLook(p, k)) << step << " " << p << " " << k;
    }
  };
  expectAll(-1);
  for (int step = 0; step < 200; ++step) {
    const auto p = static_cast<int16_t>(rng() % tw::kPlayerCount);
    const auto v = static_cast<int32_t>(rng() % 70);
    // Twenty setters change fields that the three bulk reads return, and the values land on varied
    // ranges through v.
    switch (rng() % 20) {
      case 0: Player_SetClub(p, v * 3); break;
      case 1: Player_SetShirt(p, v % 17); break;
      case 2: Player_SetPosition(p, v % 14); break;
      case 3: Player_SetManager(p, v % 2); break;
      case 4: Player_SetMorale(p, v); break;
      case 5: Player_SetFatigue(p, v); break;
      case 6: Player_SetFitness(p, v); break;
      case 7: Player_SetSuspension(p, v % 8); break;
      case 8: Player_SetBanwait(p, v % 4); break;
      case 9: Player_SetSide(p, v % 4); break;
      case 10: Player_SetEuroBan(p, v % 2); break;
      case 11: Player_SetInFlag(p, v % 2); break;
      case 12: Player_SetWage(p, v * 20); break;
      case 13: Player_SetManPrice(p, v * 12345); break;
      case 14: Player_SetAge(p, v % 20); break;
      case 15: Player_SetBossvane(p, v % 2); break;
      case 16: Player_SetExperience(p, v); break;
      case 17: Player_SetRecurringInjury(p, v % 2); break;
      case 18: Player_SetLook(p, v % 3, v % 8); break;
      case 19: Player_SetLook(p, (v + 1) % 3, (v + 3) % 8); break;
    }
    if (step % 10 == 0) expectAll(step);
  }
  expectAll(200);
  PlayerSelectionFields s{};
  s.club = 77;
  // An index equal to the player count lies past the full records, so each read returns false and
  // leaves its struct as it was (club 77 and shirt 7 survive).
  EXPECT_FALSE(Player_ReadSelectionFields(tw::kPlayerCount, &s));
  EXPECT_EQ(s.club, 77);
  PlayerScreenFields f{};
  f.club = 77;
  EXPECT_FALSE(Player_ReadScreenFields(tw::kPlayerCount, &f));
  EXPECT_EQ(f.club, 77);
  PlayerMatchSetupFields m{};
  m.shirt = 7;
  EXPECT_FALSE(Player_ReadMatchSetupFields(tw::kPlayerCount, &m));
  EXPECT_EQ(m.shirt, 7);
}

TEST_F(PlayerIndexTest, RecordsWrittenWholeOrANewPlayerCountAreTakenAfresh) {
  ExpectEveryClubAnswers("the new world");
  ExpectDigestsAnswer("the new world");

  // A record copied over another, as a loaded game brings them.
  Player_SetFatigue(tw::kItalian, 25);
  Player_SetSuspension(tw::kItalian, 3);
  ExpectConditionsAnswer("the new world");
  // The copy goes around every setter. After Players_RecordsRewritten the index, digests and
  // conditions must read the new bytes.
  std::memcpy(PlayerRecords[tw::kKeeper].bytes, PlayerRecords[tw::kItalian].bytes, sizeof(PlayerRecord));
  Players_RecordsRewritten();
  ExpectConditionsAnswer("after a rewrite");
  // The keeper now carries the Italian's fatigue of 25 and his club too, so both walk at
  // tw::kForeignClub, the keeper first.
  EXPECT_EQ(Player_Conditions()[tw::kKeeper].fatigue, 25);
  EXPECT_EQ(Walked(tw::kForeignClub, false), (std::vector<int16_t>{tw::kKeeper, tw::kItalian}));
  ExpectEveryClubAnswers("after a rewrite");
  ExpectDigestsAnswer("after a rewrite");

  // Fewer full records: the last players drop out.
  PlayerCount = tw::kItalian;
  // Lowering PlayerCount needs no call: the next walks, digests and conditions already leave out
  // the Italian and every player after him.
  ExpectEveryClubAnswers("with fewer records");
  ExpectDigestsAnswer("with fewer records");
  ExpectConditionsAnswer("with fewer records");
  EXPECT_EQ(Walked(tw::kForeignClub, false), (std::vector<int16_t>{tw::kKeeper}));
  // With the count put back, the caches must cover the restored players straight away.
  PlayerCount = tw::kPlayerCount;
  ExpectEveryClubAnswers("with all records again");
  ExpectDigestsAnswer("with all records again");
  ExpectConditionsAnswer("with all records again");
}

}  // namespace

namespace {

// Copies the digests of every full record, so later setters cannot change the snapshot.
std::vector<PlayerDigest> DigestsNow() {
  const PlayerDigest* d = Player_Digests();
  return std::vector<PlayerDigest>(d, d + PlayerCount);
}

// Digests are compared field by field (club, nationality, flags), so any padding bytes in
// PlayerDigest play no part.
bool SameDigests(const std::vector<PlayerDigest>& a, const std::vector<PlayerDigest>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].club != b[i].club || a[i].nationality != b[i].nationality || a[i].flags != b[i].flags) return false;
  return true;
}

TEST_F(PlayerIndexTest, TheDigestCountGoesUpWheneverADigestReadsOtherwise) {
  std::mt19937 rng(5);
  const int16_t clubs[] = {0, 1, 3, 200, 254};
  int changed = 0;
  for (int step = 0; step < 300; ++step) {
    const std::vector<PlayerDigest> before = DigestsNow();
    // The change count is read before the step, so that any increase can be tied to this step's
    // setter.
    const uint64_t count = Player_DigestChanges();
    const auto p = static_cast<int16_t>(rng() % tw::kPlayerCount);
    switch (rng() % 9) {
      case 0: Player_SetClub(p, clubs[rng() % 5]); break;
      case 1: Player_SetWage(p, static_cast<int32_t>(rng() % 2) * 300); break;
      case 2: Player_SetPosition(p, static_cast<int32_t>(rng() % 14)); break;
      case 3: Player_SetCareerApps(p, static_cast<int32_t>(rng() % 2) * 40); break;
      case 4: Player_SetNationality(p, static_cast<int32_t>(rng() % 60)); break;
      case 5: Player_SetMorale(p, static_cast<int32_t>(rng() % 90)); break;  // no digested field
      case 6: Player_SetTxList(p, Player_GetWage(p) != 0 ? static_cast<int32_t>(rng() % 2) : 0); break;
      case 7: Player_SetLoanList(p, static_cast<int32_t>(rng() % 2)); break;
      case 8: Player_SetSide(p, static_cast<int32_t>(rng() % 4)); break;
    }
    // A setter that leaves every digest as it was must not move the count. One that changes a
    // digest must move it at least once, and every change it adds must name the player that was
    // set.
    if (!SameDigests(DigestsNow(), before)) {
      ++changed;
      EXPECT_GT(Player_DigestChanges(), count) << "step " << step;
      // The log names the player for each change since.
      for (uint64_t c = count + 1; c <= Player_DigestChanges(); ++c)
        EXPECT_EQ(Player_DigestChangeOf(c), p) << "step " << step << ", change " << c;
    } else {
      EXPECT_EQ(Player_DigestChanges(), count) << "step " << step;
    }
  }
  // More than 20 of the 300 steps must change a digest, so the checks above are not passed by
  // unchanged steps alone.
  EXPECT_GT(changed, 20);

  // A record written whole, and a new player count, count as changes too,
  // which name no player: every digest may read otherwise.
  uint64_t count = Player_DigestChanges();
  std::memcpy(PlayerRecords[tw::kKeeper].bytes, PlayerRecords[tw::kItalian].bytes, sizeof(PlayerRecord));
  Players_RecordsRewritten();
  EXPECT_GT(Player_DigestChanges(), count);
  EXPECT_EQ(Player_DigestChangeOf(Player_DigestChanges()), -1);
  count = Player_DigestChanges();
  PlayerCount = tw::kItalian;
  // The new player count alone, with no call to Players_RecordsRewritten, has raised the count by
  // the next read.
  EXPECT_GT(Player_DigestChanges(), count);
  PlayerCount = tw::kPlayerCount;
}

}  // namespace

namespace {

std::vector<PlayerCondition> ConditionsNow() {
  const PlayerCondition* c = Player_Conditions();
  return std::vector<PlayerCondition>(c, c + PlayerCount);
}

// Conditions are compared field by field (fatigue, in flag, suspension), as the digests are above.
bool SameConditions(const std::vector<PlayerCondition>& a, const std::vector<PlayerCondition>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].fatigue != b[i].fatigue || a[i].inFlag != b[i].inFlag || a[i].suspension != b[i].suspension) return false;
  return true;
}

TEST_F(PlayerIndexTest, TheConditionCountGoesUpWheneverAConditionReadsOtherwise) {
  std::mt19937 rng(7);
  int changed = 0;
  for (int step = 0; step < 300; ++step) {
    const std::vector<PlayerCondition> before = ConditionsNow();
    const uint64_t count = Player_ConditionChanges();
    const auto p = static_cast<int16_t>(rng() % tw::kPlayerCount);
    switch (rng() % 5) {
      case 0: Player_SetFatigue(p, static_cast<int32_t>(rng() % 3) * 10); break;
      case 1: Player_SetInFlag(p, static_cast<int32_t>(rng() % 2)); break;
      case 2: Player_SetSuspension(p, static_cast<int32_t>(rng() % 3)); break;
      case 3: Player_SetBanwait(p, static_cast<int32_t>(rng() % 2) * 2); break;
      case 4: Player_SetMorale(p, static_cast<int32_t>(rng() % 90)); break;  // no field of a condition
    }
    if (!SameConditions(ConditionsNow(), before)) {
      ++changed;
      // Unlike the digests, each setter that changes a condition adds exactly one change, and that
      // change names the player set.
      EXPECT_EQ(Player_ConditionChanges(), count + 1) << "step " << step;
      EXPECT_EQ(Player_ConditionChangeOf(count + 1), p) << "step " << step;
    } else {
      EXPECT_EQ(Player_ConditionChanges(), count) << "step " << step;
    }
  }
  // More than 50 of the 300 steps must change a condition.
  EXPECT_GT(changed, 50);

  // A record written whole, and a new player count, count as changes that
  // name no player: every condition may read otherwise.
  uint64_t count = Player_ConditionChanges();
  std::memcpy(PlayerRecords[tw::kKeeper].bytes, PlayerRecords[tw::kItalian].bytes, sizeof(PlayerRecord));
  Players_RecordsRewritten();
  EXPECT_GT(Player_ConditionChanges(), count);
  EXPECT_EQ(Player_ConditionChangeOf(Player_ConditionChanges()), -1);
  count = Player_ConditionChanges();
  PlayerCount = tw::kItalian;
  EXPECT_GT(Player_ConditionChanges(), count);
  PlayerCount = tw::kPlayerCount;
}

}  // namespace
