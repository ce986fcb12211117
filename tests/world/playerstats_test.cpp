#include "world/playerstats.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "support/test_world.h"
#include "world/players.h"
#include "world/seasonstate.h"

namespace {

class PlayerStatsTest : public WorldTest {
 protected:
  const int16_t p = tw::kForward;  // position 11, age 8
  void SetUp() override {
    WorldTest::SetUp();
    StatCurve_Set(5, 10, 20);
    StatCurve_Set(6, 3, 100);
    StatCurve_Set(7, 1, 0);
    Player_SetAbilityCurve(p, 7);
    Player_SetAbilityStats(p, 42);
    Player_SetPhysicalStats(p, 20);
    Player_SetInitial(p, 3);
    Player_SetPersonalityStats(p, 10);  // with surname 104: row (3 + 104 + 10) & 0xF9 = 113
  }
  static int Row(int16_t player) {
    return (Player_GetInitial(player) + Player_GetSurname(player) + Player_GetPersonalityStats(player)) & 0xF9;
  }
};

TEST_F(PlayerStatsTest, CurveTermsAreTruncatedSquareRoots) {
  struct {
    int curve;
    int x;
    int growth;
    int decline;
  } cases[] = {
      {5, 100, 19, 131},  // 2000 / 5 - 20 = 380 -> 19; 52000 / 3 - 20 = 17313 -> 131
      {5, 10, 4, 41},     // 200 / 5 - 20 = 20 -> 4; 5200 / 3 - 20 = 1713 -> 41
      {6, 0, 0, 0},       // negative values give 0
      {7, 25, 3, 20},     // 50 / 5 = 10 -> 3; 1300 / 3 = 433 -> 20
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatCurve_Growth(c.curve, c.x), c.growth) << c.curve << " " << c.x;
    EXPECT_EQ(StatCurve_Decline(c.curve, c.x), c.decline) << c.curve << " " << c.x;
  }
  StatCurve_Set(8, 100, 0);
  EXPECT_EQ(StatCurve_Growth(8, 1000), 0);  // 40,000 taken as a signed 16-bit value is negative
}

// Every 16-bit value gives its floor square root, at the perfect squares and
// either side of them (slope 5 makes the growth term 2x - offset).
TEST_F(PlayerStatsTest, EveryCurveTermIsTheFloorSquareRoot) {
  StatCurve_Set(9, 5, 0);
  for (int32_t v = 0; v <= 32767; v += 2) {
    int32_t r = 0;
    while ((r + 1) * (r + 1) <= v) ++r;
    ASSERT_EQ(StatCurve_Growth(9, v / 2), r) << v;
  }
  StatCurve_Set(9, 5, 1);  // the odd values
  for (int32_t v = 1; v <= 32767; v += 2) {
    int32_t r = 0;
    while ((r + 1) * (r + 1) <= v) ++r;
    ASSERT_EQ(StatCurve_Growth(9, (v + 1) / 2), r) << v;
  }
}

TEST_F(PlayerStatsTest, AbilityStatsGrowTowardsTheirTemplate) {
  PlayerStatTables.abilityTemplate[42][7] = 60;  // stat 6 reads column 7
  PlayerStatTables.abilityTemplate[42][6] = 95;  // stat 7 reads column 6
  CurveSelection_Set(7, 7, 11, 5);
  CurveSelection_Set(7, 6, 11, 5);
  Player_SetTraining(p, 101);
  Player_SetCareerApps(p, 150);
  // x = (101 / 2 + 150) / 2 = 100: growth 19.
  EXPECT_EQ(Player_GetAbilityStat(p, 6), 79);
  EXPECT_EQ(Player_GetAbilityStat(p, 7), 100);  // 95 + 19, capped
  EXPECT_EQ(Player_GetAbilityStatEx(p, 6, 0, 0), 60);  // a negative growth value adds nothing
  // Potential at age 2: x = 2 x 312 / 2 = 312, v = 1228, growth 35.
  EXPECT_EQ(Player_GetAbilityPotential(p, 6, 2), 95);
}

// The curve and base value a stat is made of: the stat is their sum,
// capped at 100.
TEST_F(PlayerStatsTest, AbilityStatPartsAreWhatTheStatAdds) {
  PlayerStatTables.abilityTemplate[42][7] = 60;  // stat 6 reads column 7
  PlayerStatTables.abilityTemplate[42][6] = 95;  // stat 7 reads column 6
  CurveSelection_Set(7, 7, 11, 5);
  CurveSelection_Set(7, 6, 11, 6);
  Player_SetTraining(p, 101);
  Player_SetCareerApps(p, 150);
  const AbilityStatParts six = Player_GetAbilityStatParts(p, 6);
  EXPECT_EQ(six.curve, 5);
  EXPECT_EQ(six.base, 60);
  EXPECT_EQ(Player_GetAbilityStat(p, 6), six.base + StatCurve_Growth(six.curve, 100));
  const AbilityStatParts seven = Player_GetAbilityStatParts(p, 7);
  EXPECT_EQ(seven.curve, 6);
  EXPECT_EQ(seven.base, 95);
}

TEST_F(PlayerStatsTest, PhysicalStatsDeclineWithAge) {
  const int row = Row(p);
  ASSERT_EQ(row, 113);
  PlayerStatTables.physicalTemplate[20][0] = 80;  // stat 8
  PlayerStatTables.physicalTemplate[20][4] = 70;  // stat 12
  PlayerStatTables.physicalTemplate[20][2] = 50;  // stat 10 (curve column 3)
  PlayerStatTables.physicalTemplate[20][3] = 40;  // stat 11 (curve column 2)
  PlayerStatTables.physicalTemplate[20][1] = 10;  // stat 9
  CurveSelection_Set(row, 0, 11, 6);
  CurveSelection_Set(row, 4, 11, 6);
  CurveSelection_Set(row, 3, 11, 6);
  CurveSelection_Set(row, 2, 11, 7);
  CurveSelection_Set(row, 1, 11, 5);
  // Age 8: curve 6 gives (3 x 416) / 3 - 100 = 316, d = 17; curve 7 gives 138, d = 11; curve 5 gives 1366, d = 36.
  EXPECT_EQ(Player_GetPhysicalStat(p, 8), 63);
  EXPECT_EQ(Player_GetPhysicalStat(p, 12), 66);  // loses only d / 4
  EXPECT_EQ(Player_GetPhysicalStat(p, 10), 33);
  EXPECT_EQ(Player_GetPhysicalStat(p, 11), 29);
  EXPECT_EQ(Player_GetPhysicalStat(p, 9), 0);    // 10 - 36, not below 0
  // The potential of stat 11 weighs the loss by the ability curve: 40 - (11 x 2 x 243) / 250.
  EXPECT_EQ(Player_GetPhysicalPotential(p, 11, 8), 19);
  EXPECT_EQ(Player_GetPhysicalPotential(p, 8, 0), 80);  // young legs: nothing lost
}

// Inside a cache scope a stat is kept only while the fields it came from
// read the same: a change to any of them is seen at once. The tables are
// held only while a scope lives: a change made after it ends is seen.
TEST_F(PlayerStatsTest, KeptStatsFollowTheFieldsTheyCameFrom) {
  PlayerStatTables.abilityTemplate[42][7] = 60;  // stat 6
  CurveSelection_Set(7, 7, 11, 5);
  Player_SetTraining(p, 101);
  Player_SetCareerApps(p, 150);
  struct Step {
    const char* what;
    void (*change)(int16_t);
  };
  // Each step changes one field the stats are worked out from.
  const Step steps[] = {
      {"as it is", [](int16_t) {}},
      {"careerApps", [](int16_t q) { Player_SetCareerApps(q, 50); }},
      {"training", [](int16_t q) { Player_SetTraining(q, 1001); }},
      {"abilityCurve", [](int16_t q) { Player_SetAbilityCurve(q, 9); }},
  };
  std::vector<int16_t> unscoped;
  for (bool scoped : {false, true}) {
    Player_SetTraining(p, 101);
    Player_SetCareerApps(p, 150);
    Player_SetAbilityCurve(p, 7);
    std::vector<int16_t> seen;
    {
      std::optional<PlayerStatCacheScope> scope;
      if (scoped) scope.emplace();
      for (const Step& step : steps) {
        step.change(p);
        PlayerStatFields f;
        Player_ReadStatFields(p, &f);
        PlayerStatCacheEntry* kept = PlayerStat_CacheEntry(p, f);
        EXPECT_EQ(kept != nullptr, scoped);
        seen.push_back(PlayerStat_Present(kept, f, 6));
        for (int stat = 0; stat < 15; ++stat)
          EXPECT_EQ(PlayerStat_Present(kept, f, stat), PlayerStat_FromFields(f, stat)) << step.what << " " << stat;
      }
    }
    if (!scoped) unscoped = seen;
    EXPECT_EQ(seen, unscoped);
    EXPECT_EQ(seen.front(), 79);
    EXPECT_NE(seen[1], seen[0]);
  }

  // A table changed between two scopes is read afresh.
  const auto kept6 = [this] {
    PlayerStatFields f;
    Player_ReadStatFields(p, &f);
    return PlayerStat_Present(PlayerStat_CacheEntry(p, f), f, 6);
  };
  Player_SetTraining(p, 101);
  Player_SetCareerApps(p, 150);
  Player_SetAbilityCurve(p, 7);
  {
    const PlayerStatCacheScope scope;
    EXPECT_EQ(kept6(), 79);
  }
  PlayerStatTables.abilityTemplate[42][7] = 50;
  {
    const PlayerStatCacheScope outer;
    EXPECT_EQ(kept6(), 69);
    {
      const PlayerStatCacheScope inner;  // nested: what the outer one kept still counts
      EXPECT_EQ(kept6(), 69);
    }
    EXPECT_EQ(kept6(), 69);
  }
  // So is a curve, and the growth worked out on it after that.
  StatCurve_Set(5, 20, 20);  // 20 * 100 * 2 / 5 - 20 = 780: 27
  {
    const PlayerStatCacheScope scope;
    EXPECT_EQ(kept6(), 77);
    Player_SetCareerApps(p, 50);  // growth 50: 380, 19
    EXPECT_EQ(kept6(), 69);
  }
  CurveSelection_Set(7, 7, 11, 6);  // 3 * 50 * 2 / 5 - 100 = -40: 0
  const PlayerStatCacheScope scope;
  EXPECT_EQ(kept6(), 50);
}

bool StatFieldsMatch(const PlayerStatFields& a, const PlayerStatFields& b) {
  return a.storedPosition == b.storedPosition && a.initial == b.initial && a.surname == b.surname &&
         a.personalityStats == b.personalityStats && a.physicalStats == b.physicalStats &&
         a.abilityStats == b.abilityStats && a.abilityCurve == b.abilityCurve && a.age == b.age &&
         a.careerApps == b.careerApps && a.training == b.training;
}

// Tables under which every present stat 0-14 depends on each field it is
// worked out from.
void FillVaryingStatTables() {
  for (int code = 0; code < NUM_STAT_CODES; ++code) {
    for (int k = 0; k < 8; ++k)
      PlayerStatTables.abilityTemplate[code][k] = static_cast<uint8_t>((code * 7 + k * 13) % 61);
    for (int k = 0; k < 7; ++k)
      PlayerStatTables.physicalTemplate[code][k] = static_cast<uint8_t>(40 + (code * 5 + k * 11) % 57);
  }
  for (int curve = 1; curve < 10; ++curve)
    StatCurve_Set(curve, static_cast<int16_t>(curve * 3), static_cast<int16_t>(curve * 40));
  for (int row = 0; row < NUM_CURVE_ROWS; ++row)
    for (int column = 0; column < NUM_CURVE_COLUMNS; ++column)
      for (int position = 0; position < NUM_CURVE_POSITIONS; ++position)
        CurveSelection_Set(row, column, position, static_cast<int16_t>(1 + (row + column * 3 + position * 5) % 9));
}

// The kept stats are not read from the record again while the player's
// stat write count stands: every setter of a field they come from, a
// rewrite of the records and a change of the player counts must each be
// seen at once, inside one scope; a write to any other field keeps them.
TEST_F(PlayerStatsTest, KeptStatsFollowEveryWriteOfTheirFields) {
  FillVaryingStatTables();
  Player_SetTraining(p, 300);
  Player_SetCareerApps(p, 90);
  struct Step {
    const char* what;
    void (*change)(int16_t);
    bool changesFields;
  };
  const Step steps[] = {
      {"stored position", [](int16_t q) { Player_SetPosition(q, 3); }, true},
      {"initial", [](int16_t q) { Player_SetInitial(q, 9); }, true},
      {"surname", [](int16_t q) { Player_SetSurname(q, 321); }, true},
      {"personality stats", [](int16_t q) { Player_SetPersonalityStats(q, 77); }, true},
      {"physical stats", [](int16_t q) { Player_SetPhysicalStats(q, 120); }, true},
      {"ability stats", [](int16_t q) { Player_SetAbilityStats(q, 200); }, true},
      {"ability curve", [](int16_t q) { Player_SetAbilityCurve(q, 33); }, true},
      {"age", [](int16_t q) { Player_SetAge(q, 12); }, true},
      {"career apps", [](int16_t q) { Player_SetCareerApps(q, 400); }, true},
      {"training", [](int16_t q) { Player_SetTraining(q, 2000); }, true},
      {"fatigue, fitness, morale",
       [](int16_t q) {
         Player_SetFatigue(q, 30);
         Player_SetFitness(q, 20);
         Player_SetMorale(q, 10);
       },
       false},
      {"record rewritten whole",
       [](int16_t q) {
         std::memcpy(PlayerRecords[q].bytes, PlayerRecords[tw::kItalian].bytes, sizeof(PlayerRecord));
         Players_RecordsRewritten();
       },
       true},
      {"no longer a full record", [](int16_t q) { PlayerCount = q; }, true},
      {"a full record again", [](int16_t) { PlayerCount = tw::kPlayerCount; }, true},
  };
  const PlayerStatCacheScope scope;
  for (const Step& step : steps) {
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat) {  // all of them kept, in the columns too
      KeptPresentStat(p, stat);
      KeptPresentStatColumn(p, stat);
    }
    const uint64_t serialBefore = PlayerStat_SerialOf(*PlayerStat_KeptEntry(p));
    const PlayerStatCacheEntry before = *PlayerStat_KeptEntry(p);
    step.change(p);
    PlayerStatFields now;
    Player_ReadStatFields(p, &now);
    ASSERT_EQ(!StatFieldsMatch(now, before.fields), step.changesFields) << step.what;
    PlayerStatCacheEntry* kept = PlayerStat_KeptEntry(p);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(StatFieldsMatch(kept->fields, now)) << step.what;
    EXPECT_EQ(PlayerStat_SerialOf(*kept) != serialBefore, step.changesFields) << step.what;
    int changed = 0;
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat) {
      const int16_t fresh = stat < 8 ? Player_GetAbilityStat(p, stat) : Player_GetPhysicalStat(p, stat);
      EXPECT_EQ(KeptPresentStat(p, stat), fresh) << step.what << " " << stat;
      if (p < PlayerTotalCount) {
        EXPECT_EQ(PresentStatColumn(stat)(p), fresh) << step.what << " " << stat << " (column)";
        EXPECT_EQ(KeptPresentStatColumn(p, stat), fresh) << step.what << " " << stat << " (column)";
      }
      changed += fresh != before.stats[stat];
    }
    EXPECT_TRUE(!step.changesFields || changed > 0) << step.what;  // the case shows something
  }
}

// A growth that moves without moving a stat keeps the entry's serial (what
// is kept beside it holds); one that moves a stat gives a new one. Every
// stat reads as the getters answer it after each write.
TEST_F(PlayerStatsTest, AGrowthThatMovesNoStatKeepsTheSerial) {
  PlayerStatTables.abilityTemplate[42][7] = 60;  // stat 6
  CurveSelection_Set(7, 7, 11, 5);               // stat 6 grows by the floor root of 4 x - 20
  Player_SetTraining(p, 101);
  Player_SetCareerApps(p, 150);  // growth (50 + 150) / 2 = 100: 380, 19
  struct Case {
    const char* what;
    int16_t careerApps;
    int16_t stat6;
    bool newSerial;
  };
  const Case cases[] = {
      {"growth 101: 384, still 19", 152, 79, false},
      {"growth 104: 396, still 19", 158, 79, false},
      {"growth 105: 400, 20", 160, 80, true},
      {"growth 104: 396, 19 again", 158, 79, true},
      {"growth 100, down without a step", 150, 79, false},
      {"the same growth from other appearances", 151, 79, false},
      {"growth 200: 780, 27", 350, 87, true},
  };
  const PlayerStatCacheScope scope;
  for (const Case& c : cases) {
    PlayerStat_PresentStats(*PlayerStat_KeptEntry(p));  // every stat known
    const uint64_t before = PlayerStat_SerialOf(*PlayerStat_KeptEntry(p));
    Player_SetCareerApps(p, c.careerApps);
    PlayerStatCacheEntry* kept = PlayerStat_KeptEntry(p);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->fields.careerApps, c.careerApps) << c.what;
    EXPECT_EQ(PlayerStat_SerialOf(*kept) != before, c.newSerial) << c.what;
    EXPECT_EQ(KeptPresentStat(p, 6), c.stat6) << c.what;
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat)
      EXPECT_EQ(KeptPresentStat(p, stat), stat < 8 ? Player_GetAbilityStat(p, stat) : Player_GetPhysicalStat(p, stat))
          << c.what << " " << stat;
  }
}

// A player's abilities after a write of his training alone come from the
// entry that was current before it, as the getters read them after the
// write: with the entry's growth parts known or not yet, over ranges of
// stats, for trainings that move stats up, down or not at all; the entry
// is left to be found stale and made current as before.
TEST_F(PlayerStatsTest, AbilitiesWithAnotherTrainingAreThoseTheWriteGives) {
  FillVaryingStatTables();
  Player_SetCareerApps(p, 90);
  struct Case {
    int16_t from, to;
    bool partsKnown;
    int first, last;
  };
  const Case cases[] = {
      {300, 305, true, 0, 4},  {300, 2000, true, 0, 4}, {2000, 300, true, 0, 7}, {300, 301, true, 0, 4},
      {300, 900, false, 0, 4}, {0, 4000, false, 2, 6},  {4000, 0, true, 0, 7},   {120, 125, false, -3, 12},
  };
  for (const Case& c : cases) {
    const PlayerStatCacheScope scope;
    Player_SetTraining(p, c.from);
    PlayerStatCacheEntry* kept = PlayerStat_KeptEntry(p);
    ASSERT_NE(kept, nullptr);
    if (c.partsKnown) PlayerStat_PresentStats(*kept);
    const uint64_t serial = kept->serial;
    Player_SetTraining(p, c.to);
    int32_t expected = 0;
    for (int stat = std::max(c.first, 0); stat <= std::min(c.last, 7); ++stat)
      expected += Player_GetAbilityStat(p, stat);
    EXPECT_EQ(PlayerStat_AbilitySumWithTraining(*kept, c.first, c.last, Player_GetTraining(p)), expected)
        << c.from << " to " << c.to;
    EXPECT_EQ(kept->fields.training, c.from);
    EXPECT_EQ(kept->serial, serial);
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat)
      EXPECT_EQ(KeptPresentStat(p, stat), stat < 8 ? Player_GetAbilityStat(p, stat) : Player_GetPhysicalStat(p, stat))
          << c.from << " to " << c.to << ", " << stat;
  }
}

TEST_F(PlayerStatsTest, GoalkeepersLoseAQuarterOfStatNine) {
  const int16_t k = tw::kKeeper;
  Player_SetPhysicalStats(k, 20);
  PlayerStatTables.physicalTemplate[20][1] = 50;
  CurveSelection_Set(Row(k), 1, 0, 6);
  CurveSelection_Set(Row(k), 1, 11, 6);
  EXPECT_EQ(Player_GetPhysicalStat(k, 9), 50 - 17 / 4);
  Player_SetPosition(k, 11);
  EXPECT_EQ(Player_GetPhysicalStat(k, 9), 50 - 17);
}

TEST_F(PlayerStatsTest, TheSurnameChoosesTheCurveRow) {
  const int16_t twin = tw::kDefender;
  Player_SetPosition(twin, 11);
  Player_SetPhysicalStats(twin, 20);
  Player_SetInitial(twin, 3);
  Player_SetPersonalityStats(twin, 10);
  Player_SetAge(twin, 8);
  ASSERT_NE(Row(twin), Row(p));
  PlayerStatTables.physicalTemplate[20][0] = 80;
  CurveSelection_Set(Row(p), 0, 11, 6);
  CurveSelection_Set(Row(twin), 0, 11, 5);
  EXPECT_EQ(Player_GetPhysicalStat(p, 8), 63);
  EXPECT_EQ(Player_GetPhysicalStat(twin, 8), 80 - 36);
}

TEST_F(PlayerStatsTest, PersonalityComesStraightFromItsTemplate) {
  for (int k = 0; k < 7; ++k) PlayerStatTables.personalityTemplate[10][k] = static_cast<uint8_t>(20 + k);
  for (int stat = 15; stat <= 21; ++stat) EXPECT_EQ(Player_GetPersonalityStat(p, stat), 20 + stat - 15);
  // The plain look-up answers as the getter and the stat fields do, and a
  // code past the table reads 0.
  PlayerStatFields fields;
  Player_ReadStatFields(p, &fields);
  for (int stat = 15; stat <= 21; ++stat) {
    EXPECT_EQ(PlayerStat_PersonalityOfCode(Player_GetPersonalityStats(p), stat), Player_GetPersonalityStat(p, stat));
    EXPECT_EQ(PlayerStat_PersonalityOfCode(fields.personalityStats, stat), PlayerStat_FromFields(fields, stat));
    EXPECT_EQ(PlayerStat_PersonalityOfCode(NUM_STAT_CODES, stat), 0);
  }
}

TEST_F(PlayerStatsTest, BadPlayersAndStatNumbersEndTheProgram) {
  EXPECT_FATAL_EXIT(Player_GetAbilityStat(-1, 2), "Trying to get Ability stat of negative player : '-1,2'\n");
  EXPECT_FATAL_EXIT(Player_GetPhysicalPotential(-1, 9, 3),
                    "Trying to get Physical potential of negative player : '-1,9'\n");
  EXPECT_FATAL_EXIT(Player_GetAbilityPotential(tw::kPlayerCount, 2, 3),
                    "Trying to get Ability potential stat of non existent player : '8,2'\n");
  EXPECT_FATAL_EXIT(Player_GetPersonalityStat(tw::kPlayerCount, 15),
                    "Trying to get Personality stat of non existent player : '8,15'\n");
  EXPECT_FATAL_EXIT(Player_GetAbilityStat(p, 8), "Accessing as ability: '8'\n");
  EXPECT_FATAL_EXIT(Player_GetPhysicalStat(p, 7), "Accessing as physical: '7'\n");
  EXPECT_FATAL_EXIT(Player_GetPersonalityStat(p, 22), "Accessing as personality: '22'\n");
}

}  // namespace

namespace {

TEST_F(PlayerStatsTest, StatColumnsFollowTheTablesFromScopeToScope) {
  PlayerStatTables.physicalTemplate[20][4] = 70;  // stat 12 of physical-stats code 20
  constexpr int STAT = 12;
  int16_t first = 0;
  {
    const PlayerStatCacheScope scope;
    first = PresentStatColumn(STAT)(p);
    EXPECT_EQ(first, Player_GetPhysicalStat(p, STAT));
  }
  PlayerStatTables.physicalTemplate[20][4] = 90;  // between the scopes: the next one finds it changed
  {
    const PlayerStatCacheScope scope;
    const PresentStatColumn column(STAT);
    EXPECT_EQ(column(p), Player_GetPhysicalStat(p, STAT));
    EXPECT_NE(column(p), first);
    // Another player has a slot of his own.
    EXPECT_EQ(column(tw::kItalian), Player_GetPhysicalStat(tw::kItalian, STAT));
  }
  // With no scope alive, a column is the getter itself.
  Player_SetAge(p, 14);
  EXPECT_EQ(PresentStatColumn(STAT)(p), Player_GetPhysicalStat(p, STAT));
  EXPECT_EQ(KeptPresentStatColumn(p, STAT), Player_GetPhysicalStat(p, STAT));
}


// A column's slot is kept under the write counts of its stat: an ability
// stat's under every stat write, a physical stat's under all but those of
// training and career appearances, which it does not read. Through a run of
// writes by every setter (of a stat field or not), each column answer, from
// a column opened before the write as from one opened after, is the
// getters' answer worked out afresh, and a physical stat's count stands
// only through the growth writes.
TEST_F(PlayerStatsTest, StatColumnsFollowEverySetterThatCanMoveThem) {
  FillVaryingStatTables();
  Player_SetTraining(p, 300);
  Player_SetCareerApps(p, 90);
  struct Step {
    const char* what;
    void (*change)(int16_t);
    bool abilityCount;   // the ability stats' write count moves
    bool physicalCount;  // the physical stats' write count moves
  };
  const Step steps[] = {
      {"training", [](int16_t q) { Player_SetTraining(q, 2000); }, true, false},
      {"career apps", [](int16_t q) { Player_SetCareerApps(q, 400); }, true, false},
      {"stored position", [](int16_t q) { Player_SetPosition(q, 3); }, true, true},
      {"training again", [](int16_t q) { Player_SetTraining(q, 40); }, true, false},
      {"initial", [](int16_t q) { Player_SetInitial(q, 9); }, true, true},
      {"surname", [](int16_t q) { Player_SetSurname(q, 321); }, true, true},
      {"career apps again", [](int16_t q) { Player_SetCareerApps(q, 7); }, true, false},
      {"personality stats", [](int16_t q) { Player_SetPersonalityStats(q, 77); }, true, true},
      {"physical stats", [](int16_t q) { Player_SetPhysicalStats(q, 120); }, true, true},
      {"ability stats", [](int16_t q) { Player_SetAbilityStats(q, 200); }, true, true},
      {"ability curve", [](int16_t q) { Player_SetAbilityCurve(q, 33); }, true, true},
      {"age", [](int16_t q) { Player_SetAge(q, 12); }, true, true},
      {"training to the same value", [](int16_t q) { Player_SetTraining(q, 40); }, true, false},
      {"age to the same value", [](int16_t q) { Player_SetAge(q, 12); }, true, true},
      {"made manager", [](int16_t q) { Player_SetPosition(q, POSITION_MANAGER); }, false, false},
      {"fatigue, fitness, morale, wage",
       [](int16_t q) {
         Player_SetFatigue(q, 30);
         Player_SetFitness(q, 20);
         Player_SetMorale(q, 10);
         Player_SetWage(q, 55);
       },
       false, false},
      {"training and age together",
       [](int16_t q) {
         Player_SetTraining(q, 900);
         Player_SetAge(q, 15);
       },
       true, true},
  };
  const PlayerStatCacheScope scope;
  for (const Step& step : steps) {
    std::vector<PresentStatColumn> opened;
    uint32_t countsBefore[PLAYER_STATS_KEPT];
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat) {
      opened.emplace_back(stat);
      opened.back()(p);  // every slot kept
      KeptPresentStatColumn(p, stat);
      countsBefore[stat] = PlayerStat_ColumnWriteCounts(stat)[p];
    }
    step.change(p);
    for (int stat = 0; stat < PLAYER_STATS_KEPT; ++stat) {
      const bool ability = stat < 8;
      EXPECT_EQ(PlayerStat_ColumnWriteCounts(stat)[p] != countsBefore[stat],
                ability ? step.abilityCount : step.physicalCount)
          << step.what << " " << stat;
      const int16_t fresh = ability ? Player_GetAbilityStat(p, stat) : Player_GetPhysicalStat(p, stat);
      EXPECT_EQ(opened[static_cast<size_t>(stat)](p), fresh) << step.what << " " << stat << " (opened before)";
      // No write of one player's field moves what the whole column was opened under.
      ASSERT_TRUE(opened[static_cast<size_t>(stat)].CurrentBelow(tw::kPlayerCount)) << step.what;
      EXPECT_EQ(opened[static_cast<size_t>(stat)].Known(p), fresh) << step.what << " " << stat << " (known)";
      EXPECT_EQ(PresentStatColumn(stat)(p), fresh) << step.what << " " << stat << " (opened after)";
      EXPECT_EQ(KeptPresentStatColumn(p, stat), fresh) << step.what << " " << stat;
      EXPECT_EQ(KeptPresentStat(p, stat), fresh) << step.what << " " << stat;
    }
  }
}

// A column is current for a count of players only inside a scope, up to the
// players it was opened for, and until the records are rewritten or a
// player count moves; then the caller asks through the checked ask again.
TEST_F(PlayerStatsTest, ColumnsAreCurrentUntilTheRecordsOrCountsMove) {
  constexpr int STAT = 12;
  EXPECT_FALSE(PresentStatColumn(STAT).CurrentBelow(1));  // no scope alive
  const PlayerStatCacheScope scope;
  struct Case {
    const char* what;
    void (*change)();
    void (*undo)();
  };
  const Case cases[] = {
      {"records rewritten", [] { Players_RecordsRewritten(); }, [] {}},
      {"player count", [] { --PlayerCount; }, [] { ++PlayerCount; }},
      {"total count", [] { --PlayerTotalCount; }, [] { ++PlayerTotalCount; }},
  };
  for (const Case& c : cases) {
    const PresentStatColumn column(STAT);
    EXPECT_TRUE(column.CurrentBelow(tw::kPlayerCount)) << c.what;
    EXPECT_FALSE(column.CurrentBelow(tw::kPlayerCount + 1)) << c.what;
    EXPECT_EQ(column.Known(p), Player_GetPhysicalStat(p, STAT)) << c.what;
    c.change();
    EXPECT_FALSE(column.CurrentBelow(tw::kPlayerCount)) << c.what;
    c.undo();
  }
}

// What a physical stat's column kept is handed back through writes of the
// player's training and career appearances without being worked out again
// (here a table changed behind the scope's back shows it), and worked out
// again at the next write of a field it reads.
TEST_F(PlayerStatsTest, PhysicalColumnsStandThroughTrainingAndAppearances) {
  constexpr int STAT = 12;
  PlayerStatTables.physicalTemplate[20][4] = 70;
  const PlayerStatCacheScope scope;
  const int16_t first = PresentStatColumn(STAT)(p);
  ASSERT_EQ(first, Player_GetPhysicalStat(p, STAT));
  PlayerStatTables.physicalTemplate[20][4] = 90;
  const int16_t changed = Player_GetPhysicalStat(p, STAT);
  ASSERT_NE(changed, first);
  Player_SetTraining(p, 500);
  Player_SetCareerApps(p, 60);
  EXPECT_EQ(PresentStatColumn(STAT)(p), first);
  EXPECT_EQ(KeptPresentStatColumn(p, STAT), first);
  Player_SetAge(p, Player_GetAge(p) + 1);  // a field it reads (no curve: the age alone moves nothing)
  ASSERT_EQ(Player_GetPhysicalStat(p, STAT), changed);
  EXPECT_EQ(PresentStatColumn(STAT)(p), changed);
  EXPECT_EQ(KeptPresentStatColumn(p, STAT), changed);
}

}  // namespace
