/*
 * Tests for the GNW_ facade functions: names and text numbers, dates, scaled player figures, squad
 * and reserve lists, match eligibility, status icons, answers to out-of-range indexes, and the
 * reset of the facade's tables. Each fixture works on the world its base class provides, with
 * players and clubs named by the tw:: constants. The tests change that world through the Player_,
 * Club_, Loan_, Patient_ and Fixture_ setters or the calendar globals, then read it back through
 * the GNW_ getters. Paths that must stop the game are checked with EXPECT_FATAL_EXIT or
 * EXPECT_FATAL against a message pattern. Several getters return one static buffer, so two results
 * of the same getter compare equal as pointers.
 */
#include "world/funcs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "world/language_table.h"
#include "world/seasonstate.h"
#include "support/step_log.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_clubs.h"

namespace {

// Adds a way to write raw surname bytes, so tests can build names the normal setters would not
// produce.
class FacadeNamesTest : public WorldTest {
 protected:
  // Copies exactly `length` bytes to entry `index` of NameBuffer, SURNAME_SIZE bytes per entry,
  // and adds no terminator: passing 4 for "XYZ" stores its zero, passing SURNAME_SIZE for a
  // full-length name stores none.
  void SetSurname(int16_t index, const char* bytes, size_t length) {
    std::memcpy(NameBuffer + index * SURNAME_SIZE, bytes, length);
  }
};

// Initial 0 means no initial and gives the surname alone; initial n gives the nth letter and a
// dot, so 1 gives "A.", 5 gives "E." and 26 gives "Z.". The keeper already carries an initial in
// the test world, hence "J.Safehands".
TEST_F(FacadeNamesTest, PlayerNameIsInitialAndSurnameOrTheSurnameAlone) {
  EXPECT_STREQ(GNW_GetPlayerName(tw::kForward), "Striker");
  EXPECT_STREQ(GNW_GetPlayerName(tw::kKeeper), "J.Safehands");
  struct {
    int initial;
    const char* expected;
  } cases[] = {{0, "Striker"}, {1, "A.Striker"}, {5, "E.Striker"}, {26, "Z.Striker"}};
  for (const auto& c : cases) {
    // Each case overwrites the forward's initial, and the name is rebuilt on every call, so no
    // case depends on the one before.
    Player_SetInitial(tw::kForward, c.initial);
    EXPECT_STREQ(GNW_GetPlayerName(tw::kForward), c.expected) << c.initial;
  }
}

TEST_F(FacadeNamesTest, ASurnameFillingItsWholeEntryEndsThere) {
  // 17 letters and no zero: the next entry's letters are not part of it.
  SetSurname(tw::kSurnameBase + tw::kForward, "Abcdefghijklmnopq", SURNAME_SIZE);
  // The next entry gets readable letters and its zero, so a reader that ran past the full entry
  // would return "...qXYZ" instead of the expected 17 letters.
  SetSurname(tw::kSurnameBase + tw::kForward + 1, "XYZ", 4);
  EXPECT_STREQ(GNW_GetPlayerName(tw::kForward), "Abcdefghijklmnopq");
  // Initial 3 gives the third letter, so the full-length surname gets "C." in front of it.
  Player_SetInitial(tw::kForward, 3);
  EXPECT_STREQ(GNW_GetPlayerName(tw::kForward), "C.Abcdefghijklmnopq");
}

// A negative player index is not answered with an empty name; the accessor's fatal stop ends the
// run with its message.
TEST_F(FacadeNamesTest, ANegativePlayerStopsTheGame) {
  EXPECT_FATAL_EXIT(GNW_GetPlayerName(-1), "Trying to get .* of neg player : '-1'");
}

// Database numbers 0 to 1045 index ClubNameTable; 1046 and up, and negative numbers, give an empty
// string.
TEST_F(FacadeNamesTest, ClubNamesByDatabaseNumber) {
  struct {
    int16_t db;
    std::string expected;
  } cases[] = {
      {0, ClubNameTable[0]},
      {252, ClubNameTable[252]},
      {1045, ClubNameTable[1045]},
      {1046, ""},  // past the named clubs
      {1199, ""},
      {1200, ""},  // past the database
      {-1, ""},
  };
  // Comparing as std::string copies each result before the next call overwrites the shared buffer.
  for (const auto& c : cases) EXPECT_EQ(GNW_GetClubName(c.db), c.expected) << c.db;
  // One static buffer.
  EXPECT_EQ(GNW_GetClubName(0), GNW_GetClubName(1));
}

// Club text numbers are 28000 plus the database number for 0 to 1199 (255 gives 28255, 1199 gives
// 29199); player text numbers are 3000 plus the index for 0 to 24999 (24999 gives 27999). Anything
// outside either range gives -1 instead of spilling into the next block of texts.
TEST_F(FacadeNamesTest, TextNumbersOfClubsAndPlayers) {
  struct {
    int16_t (*get)(int16_t);
    int16_t value;
    int16_t expected;
  } cases[] = {
      {GNW_GetClubTextNo, 0, 28000},     {GNW_GetClubTextNo, 1199, 29199}, {GNW_GetClubTextNo, 255, 28255},
      {GNW_GetClubTextNo, -1, -1},       {GNW_GetClubTextNo, 1200, -1},    // not a nationality text
      {GNW_GetPlayerTextNo, 0, 3000},    {GNW_GetPlayerTextNo, 24999, 27999},
      {GNW_GetPlayerTextNo, -1, -1},     {GNW_GetPlayerTextNo, 25000, -1},  // not a club text
  };
  for (const auto& c : cases) EXPECT_EQ(c.get(c.value), c.expected) << c.value;
}

// For clubs of the world the facade answers with Club_GetDbId; the special numbers 252, 254 and
// 255 come back unchanged.
TEST_F(FacadeNamesTest, DatabaseNumbersOfWorldClubs) {
  for (int16_t club : {tw::kHumanClub, tw::kLeagueClub, tw::kMinorClub, int16_t{249}})
    EXPECT_EQ(GNW_GetClubDbId(club), Club_GetDbId(club)) << club;
  for (int16_t special : {252, 254, 255}) EXPECT_EQ(GNW_GetClubDbId(special), special);
}

// Nationality n is language text 2310 + n for 0 to 104, so 104 reads text 2414; -1 and 105 give an
// empty string.
TEST_F(FacadeNamesTest, NationalityNamesAreLanguageTextsFrom2310) {
  EXPECT_EQ(GNW_GetNationalityString(0), LanguageTextTable[2310]);
  EXPECT_EQ(GNW_GetNationalityString(104), LanguageTextTable[2414]);
  EXPECT_STREQ(GNW_GetNationalityString(-1), "");
  EXPECT_STREQ(GNW_GetNationalityString(105), "");
}

// The human club for a control number is a club with that control value in the league of the game
// country; no club holds control 2, so that asks gives -1.
TEST_F(FacadeNamesTest, HumanClubIsTheLeagueClubOfTheGameCountryHeRuns) {
  EXPECT_EQ(GNW_GetHumanClub(1), tw::kHumanClub);
  EXPECT_EQ(GNW_GetHumanClub(2), -1);
  // A club of another country or outside the league is no human club.
  Club_SetControl(tw::kHumanClub, 0);
  Club_SetControl(tw::kForeignClub, 1);
  Club_SetControl(tw::kOutsideClub, 1);
  EXPECT_EQ(GNW_GetHumanClub(1), -1);
  Club_SetControl(tw::kLeagueClub, 1);
  // Giving control to a club inside the league makes it the answer.
  EXPECT_EQ(GNW_GetHumanClub(1), tw::kLeagueClub);
}

// The answer is the DivisionTable row in which the club is listed. A club listed nowhere also
// gives 0, the same as a club in row 0.
TEST_F(FacadeNamesTest, DivisionIndexIsTheRowOfTheDivisionTable) {
  DivisionTable[0][0] = tw::kHumanClub;
  DivisionTable[3][7] = tw::kLeagueClub;
  DivisionTable[5][23] = 40;
  EXPECT_EQ(GNW_GetClubDivisionIndex(tw::kHumanClub), 0);
  EXPECT_EQ(GNW_GetClubDivisionIndex(tw::kLeagueClub), 3);  // the table, not the club's division field
  EXPECT_EQ(GNW_GetClubDivisionIndex(40), 5);
  EXPECT_EQ(GNW_GetClubDivisionIndex(tw::kForeignClub), 0);  // in no division
  EXPECT_EQ(GNW_GetClubDivisionIndex(255), 0);  // the empty places do not list club 255
  EXPECT_EQ(GNW_GetClubDivisionIndex(-1), 0);
}

}  // namespace

// ======================================================================
// Dates
// ======================================================================

namespace {

class FacadeDatesTest : public WorldTest {};

// Day 0 of season 0 is Saturday 10 July 1999, and each later season starts on 10 July of the
// following year. Trace for day 174: days 0-21 cover July, then August 31, September 30, October
// 31, November 30 and December 31 end on day 174, which is 31 December; 174 mod 7 = 6 gives
// Friday. Season 0 has 366 days because of 29 February 2000, so season 1 starts two weekdays
// later, on Monday.
TEST_F(FacadeDatesTest, DateOfADayOfTheSeason) {
  struct {
    int season, day;
    int dayOfMonth, month, weekday;  // month 1-12, weekday 0 = Saturday
  } cases[] = {
      {0, 0, 10, 7, 0},     // the first day of a new game: Saturday 10 July 1999
      {0, 1, 11, 7, 1},     // Sunday 11 July
      {0, 22, 1, 8, 1},     // 1 August
      {0, 174, 31, 12, 6},  // Friday 31 December 1999
      {0, 175, 1, 1, 0},    // Saturday 1 January 2000
      {0, 234, 29, 2, 3},   // Tuesday 29 February 2000
      {0, 365, 9, 7, 1},    // Sunday 9 July 2000: the leap season's last day
      {0, -1, 9, 7, 6},     // the day before the game
      {1, 0, 10, 7, 2},     // Monday 10 July 2000
      {1, 234, 1, 3, 5},    // 2001 is no leap year: Thursday 1 March
      {4, 234, 29, 2, 1},   // Sunday 29 February 2004
      {4, 235, 1, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " day " << c.day);
    SeasonCounter = static_cast<int16_t>(c.season);
    // The outputs start at values that cannot be right answers, so each one must be written by the
    // call.
    int16_t dayOfMonth = 0, month = 0, weekday = -1;
    GNW_GetDateOfDay(static_cast<int16_t>(c.day), &dayOfMonth, &month, &weekday);
    EXPECT_EQ(dayOfMonth, c.dayOfMonth);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(weekday, c.weekday);
  }
}

// The date text is built from the Weekday, DayOfMonth, Month and Year globals. Here Month counts
// from 0, so Month 5 prints "June", unlike the 1-12 months of GNW_GetDateOfDay.
TEST_F(FacadeDatesTest, DateTextWithWeekdayAndMonthNames) {
  const char* weekdays[] = {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  // An untouched world reads as the first day of a new game.
  EXPECT_STREQ(GNW_GetDateText(), "Saturday 10 July 1999");
  for (int w = 0; w < 7; ++w) {
    Weekday = static_cast<int16_t>(w);
    Month = static_cast<int16_t>(w + 5);
    DayOfMonth = static_cast<int16_t>(w + 1);
    Year = 2003;
    EXPECT_EQ(std::string(GNW_GetDateText()),
              std::string(weekdays[w]) + " " + std::to_string(w + 1) + " " + months[w + 5] + " 2003");
  }
  // Calendar words outside the tables name nothing.
  Weekday = 7;
  Month = -1;
  EXPECT_STREQ(GNW_GetDateText(), " 7  2003");
  // One static buffer.
  EXPECT_EQ(GNW_GetDateText(), GNW_GetDateText());
}

// The plain getters return the calendar globals as they were set.
TEST_F(FacadeDatesTest, CalendarWordsAndYears) {
  DayOfSeason = 123;
  SeasonCounter = 2;
  Year = 2001;
  Month = 4;
  Weekday = 3;
  DayOfMonth = 17;
  EXPECT_EQ(GNW_GetCurrentDay(), 123);
  EXPECT_EQ(GNW_GetSeasonNumber(), 2);
  EXPECT_EQ(GNW_GetYear(), 2001);
  EXPECT_EQ(GNW_GetMonth(), 4);
  EXPECT_EQ(GNW_GetWeekday(), 3);
  EXPECT_EQ(GNW_GetDayOfMonth(), 17);

  // Every year divisible by four counts 366 days here, 2100 included.
  for (auto [year, days] : {std::pair<int, int>{1999, 365}, {2000, 366}, {2003, 365}, {2004, 366}, {2100, 366}})
    EXPECT_EQ(GNW_GetDaysInYear(static_cast<int16_t>(year)), days) << year;
  // Two-digit years 0-96 are read as 2000-2096 and 97-99 as 1997-1999.
  for (auto [two, full] : {std::pair<int, int>{0, 2000}, {1, 2001}, {96, 2096}, {97, 1997}, {99, 1999}})
    EXPECT_EQ(GNW_GetFullYear(static_cast<int16_t>(two)), full) << two;
  // Season s runs from 1999 + s into the next year; the second year is written through the
  // pointer, and a null pointer is accepted.
  int16_t second = 0;
  EXPECT_EQ(GNW_GetSeasonYears(0, &second), 1999);
  EXPECT_EQ(second, 2000);
  EXPECT_EQ(GNW_GetSeasonYears(5, &second), 2004);
  EXPECT_EQ(second, 2005);
  EXPECT_EQ(GNW_GetSeasonYears(1, nullptr), 2000);
  // Months count from 0 and a season starts in month 6, so the season is year - 1999 from month 6
  // on and year - 2000 before it: (2000, 5) is season 0, (2000, 6) is season 1.
  for (auto [year, month, season] : {std::tuple<int, int, int>{1999, 6, 0}, {2000, 5, 0}, {2000, 6, 1}, {2000, 11, 1},
                                     {2001, 0, 1}})
    EXPECT_EQ(GNW_GetSeasonOfYear(static_cast<int16_t>(year), static_cast<int16_t>(month)), season)
        << year << " " << month;
  // Shifting by half a year wraps past December, so month 7 becomes 1.
  for (int m = 0; m < 12; ++m) EXPECT_EQ(GNW_ShiftMonthHalfYear(static_cast<int16_t>(m)), (m + 6) % 12) << m;
  // The month lengths form a fixed table with a 28-day February whatever the year.
  const int16_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(GNW_GetMonthLengths()[m], lengths[m]);
}

// ======================================================================
// Positions, scaled figures and player lists
// ======================================================================

// A stored position code written as a loaded file could hold it.
void PokeStoredPosition(int16_t player, int code) {
  // The position code sits in bits 18-21 of the 32-bit word at byte 24 of the player record;
  // writing it directly lets the test store codes 14 and 15.
  uint8_t* word = PlayerRecords[player].bytes + 24;
  uint32_t value = LoadU32(word);
  // Masking with 0xF << 18 clears all four bits before the new code is ORed in, so the code must
  // fit in four bits.
  value = (value & ~(0xFu << 18)) | (static_cast<uint32_t>(code) << 18);
  StoreU32(word, value);
}

class FacadePlayersTest : public WorldTest {};

// Codes 0, 1-4, 5-9 and 10-12 give types 0, 1, 2 and 3, with graphics 89 to 92; code 13 gives type
// 13 and graphic 2.
TEST_F(FacadePlayersTest, PositionTypesAndTheirGraphics) {
  struct {
    int code;
    int type, graphic;
  } cases[] = {{0, 0, 89},  {1, 1, 90},  {4, 1, 90},  {5, 2, 91},  {9, 2, 91},
               {10, 3, 92}, {12, 3, 92}, {13, 13, 2}};
  for (const auto& c : cases) {
    Player_SetPosition(tw::kForward, c.code);
    EXPECT_EQ(GNW_GetPositionType(tw::kForward), c.type) << c.code;
    EXPECT_EQ(GNW_GetPositionTypeGraphic(tw::kForward), c.graphic) << c.code;
    EXPECT_EQ(GNW_GetPlayerPositionOrManager(tw::kForward), c.code);
  }
  // A manager keeps the position he plays.
  Player_SetPosition(tw::kForward, 11);
  Player_SetManager(tw::kForward, 1);
  EXPECT_EQ(GNW_GetPlayerPosition(tw::kForward), 11);
  EXPECT_EQ(GNW_GetPlayerPositionOrManager(tw::kForward), 13);
  Player_SetManager(tw::kForward, 0);
  // Codes 14 and 15 belong to no position type, and the getter stops with its own error naming the
  // code.
  for (int code : {14, 15}) {
    PokeStoredPosition(tw::kForward, code);
    EXPECT_FATAL(GNW_GetPositionType(tw::kForward), "in funcs GNW_GetPositionType Error " + std::to_string(code));
  }
}

// Each case sets a stored value on the keeper and checks the figure the screens show. Age adds 16
// (8 gives 24); wage is multiplied by 25 (2000 gives 50000, past a 16-bit number); dispoints are
// tripled; fatigue, fitness and morale scale 60 to 100 and truncate (59 * 100 / 60 = 98, 3 gives
// 5); experience scales 63 to 100 (31 * 100 / 63 = 49).
TEST_F(FacadePlayersTest, ScaledFiguresAsTheScreensShowThem) {
  using namespace tw;
  // Kept in a variable because both experience cases use it.
  auto experience = [](int16_t p) -> int32_t { return GNW_GetPlayerExperiencePercent(p); };
  struct {
    const char* name;
    void (*set)(int16_t, int32_t);
    int32_t (*get)(int16_t);
    int32_t stored, shown;
  } cases[] = {
      {"age", Player_SetAge, [](int16_t p) -> int32_t { return GNW_GetPlayerAge(p); }, 8, 24},
      {"age", Player_SetAge, [](int16_t p) -> int32_t { return GNW_GetPlayerAge(p); }, 0, 16},
      {"wage", Player_SetWage, GNW_GetPlayerWage, 400, 10000},
      {"wage", Player_SetWage, GNW_GetPlayerWage, 2000, 50000},  // beyond a 16-bit number
      {"dispoints", Player_SetDispoints, [](int16_t p) -> int32_t { return GNW_GetPlayerDispoints(p); }, 7, 21},
      {"fatigue", Player_SetFatigue, [](int16_t p) -> int32_t { return GNW_GetPlayerFatiguePercent(p); }, 60, 100},
      {"fatigue", Player_SetFatigue, [](int16_t p) -> int32_t { return GNW_GetPlayerFatiguePercent(p); }, 59, 98},
      {"fatigue", Player_SetFatigue, [](int16_t p) -> int32_t { return GNW_GetPlayerFatiguePercent(p); }, 3, 5},
      {"fitness", Player_SetFitness, [](int16_t p) -> int32_t { return GNW_GetPlayerFitnessPercent(p); }, 60, 100},
      {"fitness", Player_SetFitness, [](int16_t p) -> int32_t { return GNW_GetPlayerFitnessPercent(p); }, 59, 98},
      {"morale", Player_SetMorale, [](int16_t p) -> int32_t { return GNW_GetPlayerMoralePercent(p); }, 60, 100},
      {"morale", Player_SetMorale, [](int16_t p) -> int32_t { return GNW_GetPlayerMoralePercent(p); }, 59, 98},
      {"morale", Player_SetMorale, [](int16_t p) -> int32_t { return GNW_GetPlayerMoralePercent(p); }, 30, 50},
      {"experience", Player_SetExperience, experience, 63, 100},
      {"experience", Player_SetExperience, experience, 31, 49},
  };
  for (const auto& c : cases) {
    // All cases write to the same keeper, so each one replaces the value left by the case before.
    c.set(kKeeper, c.stored);
    EXPECT_EQ(c.get(kKeeper), c.shown) << c.name << " " << c.stored;
  }
}

// Ability stats 0-7 and physical stats 8-14 are raised to at least 10. Personality stats 15-21
// come from the player's row of personalityTemplate, with stats 15, 19 and 20 halved: 41 / 2 = 20,
// 125 / 2 = 62, 146 / 2 = 73.
TEST_F(FacadePlayersTest, StatsHaveAFloorOfTenAndThreePersonalityStatsAreHalved) {
  using namespace tw;
  // Ability and physical stats of a player without templates are below 10.
  for (int16_t stat = 0; stat < 8; ++stat) EXPECT_EQ(GNW_GetPlayerAbilityStat(kKeeper, stat), 10) << stat;
  for (int16_t stat = 8; stat < 15; ++stat) EXPECT_EQ(GNW_GetPlayerPhysicalStat(kKeeper, stat), 10) << stat;
  // Points the keeper at template row 5, which the next lines fill.
  Player_SetPersonalityStats(kKeeper, 5);
  const uint8_t values[7] = {41, 62, 83, 104, 125, 146, 167};
  std::memcpy(PlayerStatTables.personalityTemplate[5], values, 7);
  const int16_t expected[7] = {20, 62, 83, 104, 62, 73, 167};  // 15, 19 and 20 halved
  for (int16_t stat = 15; stat < 22; ++stat)
    EXPECT_EQ(GNW_GetPlayerPersonalityStat(kKeeper, stat), expected[stat - 15]) << stat;
  // The personality band is the last template value divided by 20: 167 / 20 = 8.
  EXPECT_EQ(GNW_GetPlayerPersonalityBand(kKeeper), 167 / 20);
  // The probe answers the GetClubManager step with the keeper, so the human club's manager band is
  // the keeper's band, 8.
  ClubFacadeStepProbe = RecordStep;
  StepLog_Answer("GetClubManager", [](const std::vector<int32_t>&) -> int32_t { return kKeeper; });
  EXPECT_EQ(GNW_GetClubManagerPersonalityBand(kHumanClub), 8);
  // Stat 8 is a physical stat, so asking for it as an ability stops the game.
  EXPECT_FATAL_EXIT(GNW_GetPlayerAbilityStat(kKeeper, 8), "Accessing as ability: '8'");
}

// Side 0 has no text (-1) and sides 1-3 give texts 36-38. The per-player and per-code getters
// agree, and codes outside 0-3 give -1.
TEST_F(FacadePlayersTest, SideTexts) {
  const int16_t expected[] = {-1, 36, 37, 38};
  for (int16_t side = 0; side < 4; ++side) {
    Player_SetSide(tw::kKeeper, side);
    EXPECT_EQ(GNW_GetSide(tw::kKeeper), side);
    EXPECT_EQ(GNW_GetSideTextNo(tw::kKeeper), expected[side]);
    EXPECT_EQ(GNW_GetSideCodeTextNo(side), expected[side]);
  }
  for (int16_t side : {-1, 4, 255}) EXPECT_EQ(GNW_GetSideCodeTextNo(side), -1);
}

// Captain and bossvane read back as flags: 5 and -3 both read as 1 and only 0 reads as 0. The
// surname index is kSurnameBase plus the player number. Only some clubs have a full record;
// kMinorClub, 250 and -1 give a null pointer.
TEST_F(FacadePlayersTest, LooksAndStoredFields) {
  using namespace tw;
  Player_SetLook(kKeeper, 0, 3);
  Player_SetLook(kKeeper, 1, 5);
  Player_SetLook(kKeeper, 2, 7);
  EXPECT_EQ(GNW_GetPlayerLookA(kKeeper), 3);
  EXPECT_EQ(GNW_GetPlayerLookB(kKeeper), 5);
  EXPECT_EQ(GNW_GetPlayerLookC(kKeeper), 7);
  GNW_SetPlayerCaptain(kKeeper, 5);
  EXPECT_EQ(GNW_GetPlayerCaptain(kKeeper), 1);
  GNW_SetPlayerBossvane(kKeeper, -3);
  EXPECT_EQ(GNW_GetPlayerBossvane(kKeeper), 1);
  GNW_SetPlayerBossvane(kKeeper, 0);
  EXPECT_EQ(GNW_GetPlayerBossvane(kKeeper), 0);
  GNW_SetPlayerShirt(kKeeper, 1);
  EXPECT_EQ(GNW_GetPlayerShirt(kKeeper), 1);
  GNW_SetPlayerInitial(kKeeper, 2);
  EXPECT_EQ(GNW_GetPlayerInitial(kKeeper), 2);
  EXPECT_EQ(GNW_GetPlayerSurnameIndex(kKeeper), kSurnameBase + kKeeper);
  EXPECT_STREQ(GNW_GetPlayerSurname(kKeeper), "Safehands");
  EXPECT_STREQ(GNW_GetSurnameAddr(kSurnameBase + kKeeper), "Safehands");
  EXPECT_EQ(GNW_GetPlayerNationality(kDefender), 2);
  EXPECT_EQ(GNW_GetPlayerGoals(kForward), 10);
  EXPECT_EQ(GNW_GetPlayerClub(kFreeAgent), PLAYER_CLUB_FREE_AGENT);
  EXPECT_EQ(GNW_IsPlayerManager(kHumanManager), 1);
  EXPECT_EQ(GNW_IsPlayerUnavailable(kKeeper), 0);
  EXPECT_EQ(GNW_GetPlayerReservedF(kKeeper), 0);
  EXPECT_EQ(GNW_GetPlayerContract(kKeeper), 24);
  EXPECT_EQ(GNW_GetClubCountry(kForeignClub), 2);
  EXPECT_EQ(GNW_GetClubDivision(kOutsideClub), 6);
  EXPECT_EQ(GNW_GetClubRep(kHumanClub), 40);
  EXPECT_EQ(GNW_GetClubRecord(kHumanClub), Club_GetFullRecord(kHumanClub));
  EXPECT_EQ(GNW_GetClubRecord(kMinorClub), nullptr);
  EXPECT_EQ(GNW_GetClubRecord(250), nullptr);
  EXPECT_EQ(GNW_GetClubRecord(-1), nullptr);
}

class FacadeSquadTest : public WorldTest {};

// Filling the squad writes the club's players into SquadList in index order, ends the list with -1
// and returns the count. The shirt search looks only at the list filled last, so the midfielder of
// another club with shirt 4 is never found, and after the minor club's empty list even shirt 0
// finds nobody.
TEST_F(FacadeSquadTest, SquadListAndShirts) {
  using namespace tw;
  EXPECT_EQ(GNW_FillSquadList(kHumanClub), 3);  // the manager is not listed
  EXPECT_EQ(SquadList[0], kKeeper);
  EXPECT_EQ(SquadList[1], kDefender);
  EXPECT_EQ(SquadList[2], kForward);
  EXPECT_EQ(SquadList[3], -1);
  EXPECT_EQ(GNW_GetSquadSize(kHumanClub), 3);
  Player_SetShirt(kDefender, 4);
  Player_SetShirt(kMidfielder, 4);  // of another club
  EXPECT_EQ(GNW_FindSquadPlayerByShirt(4), kDefender);
  EXPECT_EQ(GNW_FindSquadPlayerByShirt(9), -1);
  EXPECT_EQ(GNW_FillSquadList(kMinorClub), 0);
  EXPECT_EQ(GNW_FindSquadPlayerByShirt(0), -1);
  // A captain counts only with a shirt of the side: shirt 12 does not count, shirt 11 does.
  EXPECT_EQ(GNW_HasTeamCaptain(kHumanClub), 0);
  Player_SetCaptain(kForward, 1);
  Player_SetShirt(kForward, 12);  // a substitute
  EXPECT_EQ(GNW_HasTeamCaptain(kHumanClub), 0);
  Player_SetShirt(kForward, 11);
  EXPECT_EQ(GNW_HasTeamCaptain(kHumanClub), 1);
}

// The reserve list takes players of the reserve pool whose reserve slot matches, leaves the
// manager out, ends with -1 and sets SquadListLength.
TEST_F(FacadeSquadTest, ReserveListOfOneSlot) {
  using namespace tw;
  for (int16_t p : {kKeeper, kDefender, kForward, kHumanManager}) {
    Player_SetClub(p, PLAYER_CLUB_RESERVE_POOL);
    Player_SetReserveSlot(p, 7);
  }
  // Moving the defender to slot 8 leaves only the keeper and the forward in slot 7.
  Player_SetReserveSlot(kDefender, 8);
  EXPECT_EQ(GNW_FillReserveList(7), 2);  // the manager is left out
  EXPECT_EQ(SquadList[0], kKeeper);
  EXPECT_EQ(SquadList[1], kForward);
  EXPECT_EQ(SquadList[2], -1);
  EXPECT_EQ(SquadListLength, 2);
  EXPECT_EQ(GNW_FillReserveList(-1), 0);
}

// The counts hold one row per kind of listing and one column per position type: row 0 all listed
// players, row 1 those lent out, row 2 those lent in, row 3 those on the transfer list. For club 0
// the keeper, defender, midfielder and forward fill row 0; the forward is also in row 1, the
// midfielder in row 2 and the keeper in row 3.
TEST_F(FacadeSquadTest, SquadCountsByPositionType) {
  using namespace tw;
  // Left uninitialised, so the function must write all sixteen counts.
  int16_t counts[4][4];
  Player_SetOnLoan(kForward, 1);  // lent out by club 0, listed by both clubs
  Loan_SetPlayerNo(0, kForward);
  Loan_SetLoanClub(0, kForeignClub);
  Player_SetOnLoan(kMidfielder, 1);  // lent to club 0
  Loan_SetPlayerNo(1, kMidfielder);
  Loan_SetLoanClub(1, kHumanClub);
  Player_SetTxList(kKeeper, 1);
  GNW_CountSquadByPositionType(kHumanClub, counts);
  const int16_t expected[4][4] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}, {1, 0, 0, 0}};
  for (int row = 0; row < 4; ++row)
    for (int t = 0; t < 4; ++t) EXPECT_EQ(counts[row][t], expected[row][t]) << row << "," << t;
  // The club he is lent to counts him as lent to it.
  GNW_CountSquadByPositionType(kForeignClub, counts);
  EXPECT_EQ(counts[0][3], 2);
  EXPECT_EQ(counts[1][3], 0);
  EXPECT_EQ(counts[2][3], 1);
  // A playing manager counts by the position he plays.
  Player_SetBossvane(kHumanManager, 1);
  Player_SetPosition(kHumanManager, 11);
  Player_SetManager(kHumanManager, 1);
  GNW_CountSquadByPositionType(kHumanClub, counts);
  EXPECT_EQ(counts[0][3], 2);
  // A club outside the table leaves every count at 0; the 9 written first shows the table is
  // overwritten, not skipped.
  for (int16_t club : {-1, 250, 32767}) {
    counts[0][0] = 9;
    GNW_CountSquadByPositionType(club, counts);
    for (int row = 0; row < 4; ++row)
      for (int t = 0; t < 4; ++t) EXPECT_EQ(counts[row][t], 0) << club;
  }
}

// Names are looked up through country 0's club list. With the last argument 0 the whole array is
// sorted by name and stays a permutation of the input.
TEST_F(FacadeSquadTest, ClubsSortedByName) {
  std::vector<int16_t> clubs = {5, 17, 0, 3, 40, 1};
  auto name = [](int16_t club) { return std::string(ClubNameTable[CountryClubList[0][club]]); };
  std::vector<int16_t> sorted = clubs;
  GNW_SortClubsByName(sorted.data(), static_cast<int16_t>(sorted.size()), 0);
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(name(sorted[i - 1]), name(sorted[i])) << i;
  EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), clubs.begin()));
  // The human manager's club first, the others in name order.
  std::vector<int16_t> human = clubs;
  // With 1, the human manager's club goes first and only the rest are in name order, so the check
  // starts at index 2.
  GNW_SortClubsByName(human.data(), static_cast<int16_t>(human.size()), 1);
  EXPECT_EQ(human[0], tw::kHumanClub);
  for (size_t i = 2; i < human.size(); ++i) EXPECT_LE(name(human[i - 1]), name(human[i])) << i;
  // A null array or a zero count must return without touching anything.
  GNW_SortClubsByName(nullptr, 3, 1);
  GNW_SortClubsByName(human.data(), 0, 1);
}

// Resetting a control number hands the club back: control goes to 0, the keeper's price to -1, and
// the transfer and loan listings and the three clauses are cleared. Control number 0 changes
// nothing, and another club's listed player is left alone in both cases.
TEST_F(FacadeSquadTest, ResetHumanClubHandsItBackToTheComputer) {
  using namespace tw;
  Player_SetManPrice(kKeeper, 50000);
  Player_SetTxList(kKeeper, 1);
  Player_SetLoanList(kDefender, 1);
  Club_SetStadiumClause(kHumanClub, 1);
  Club_SetBossvaneClause(kHumanClub, 1);
  Club_SetContractClause(kHumanClub, 1);
  Player_SetTxList(kMidfielder, 1);  // another club's
  GNW_ResetHumanClub(0);             // the computer's number: nothing
  EXPECT_EQ(Player_GetTxList(kMidfielder), 1);
  EXPECT_EQ(Club_GetControl(kHumanClub), 1);
  GNW_ResetHumanClub(1);
  EXPECT_EQ(Club_GetControl(kHumanClub), 0);
  EXPECT_EQ(Player_GetManPrice(kKeeper), -1);
  EXPECT_EQ(Player_GetTxList(kKeeper), 0);
  EXPECT_EQ(Player_GetLoanList(kDefender), 0);
  EXPECT_EQ(Club_GetStadiumClause(kHumanClub), 0);
  EXPECT_EQ(Club_GetBossvaneClause(kHumanClub), 0);
  EXPECT_EQ(Club_GetContractClause(kHumanClub), 0);
  EXPECT_EQ(Player_GetTxList(kMidfielder), 1);
}

// ======================================================================
// Eligibility, status icons and the last match
// ======================================================================

class FacadeEligibilityTest : public LeagueWorldTest {
 protected:
  // Club 0's players 0-17: shirts 1 to `shirts` for the first ones.
  void GiveShirts(int shirts) {
    // Player p of club 0 gets shirt p + 1 if p < shirts, otherwise shirt 0.
    for (int16_t p = 0; p < tw::kLeagueSquad; ++p) Player_SetShirt(p, p < shirts ? p + 1 : 0);
  }
  void Injure(int16_t p) { Player_SetInFlag(p, 1); }
};

// With no more than 15 shirts the check reports nothing and takes no shirt, even from injured or
// suspended players.
TEST_F(FacadeEligibilityTest, FifteenShirtsReportNothingWhateverThePlayersState) {
  GiveShirts(15);
  Injure(3);
  Player_SetSuspension(4, 2);
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 0);
  EXPECT_EQ(Player_GetShirt(3), 4);
}

// With 16 shirts, players 16 and 17 have none and can replace a player. An injured player makes
// the check answer 1 but keeps his shirt while a replacement is free.
TEST_F(FacadeEligibilityTest, AnIneligiblePlayerKeepsHisShirtWhileAReplacementWaits) {
  GiveShirts(16);
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 0);
  Injure(3);
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 1);
  EXPECT_EQ(Player_GetShirt(3), 4);
  // Without a replacement he loses the shirt.
  Injure(16);
  Player_SetSuspension(17, 1);
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 1);
  EXPECT_EQ(Player_GetShirt(3), 0);
  EXPECT_EQ(Player_GetShirt(16), 0);
}

// Each case gives player 5 (shirt 6) one state and the club one next fixture. Suspensions count
// for a league match or with no fixture, but not for a friendly or the UEFA Cup, and not while the
// ban waits. A European ban counts only in European competitions. Being cup-tied counts only
// against another club in the same cup, or in the qualifying round. An injury counts even in a
// friendly.
TEST_F(FacadeEligibilityTest, WhatMakesAPlayerIneligibleDependsOnTheNextFixture) {
  struct {
    const char* name;
    int code;  // the club's next fixture; -1 none
    void (*state)(int16_t);
    int expected;
    int16_t reason;  // what the refusal names
  } cases[] = {
      {"suspended, league", 0, [](int16_t p) { Player_SetSuspension(p, 1); }, 1, MATCH_INELIGIBLE_SUSPENDED},
      {"suspended, no fixture", -1, [](int16_t p) { Player_SetSuspension(p, 1); }, 1, MATCH_INELIGIBLE_SUSPENDED},
      {"suspended, friendly", 117, [](int16_t p) { Player_SetSuspension(p, 1); }, 0, MATCH_ELIGIBLE},
      {"suspended, UEFA Cup", 69, [](int16_t p) { Player_SetSuspension(p, 1); }, 0, MATCH_ELIGIBLE},
      {"suspension waiting", 0, [](int16_t p) { Player_SetSuspension(p, 1), Player_SetBanwait(p, 1); }, 0, MATCH_ELIGIBLE},
      {"European ban, UEFA Cup", 69, [](int16_t p) { Player_SetEuroBan(p, 1); }, 1, MATCH_INELIGIBLE_EURO_BAN},
      {"European ban, Champions League", 101, [](int16_t p) { Player_SetEuroBan(p, 1); }, 1, MATCH_INELIGIBLE_EURO_BAN},
      {"European ban, league", 0, [](int16_t p) { Player_SetEuroBan(p, 1); }, 0, MATCH_ELIGIBLE},
      {"cup-tied elsewhere", 5, [](int16_t p) { Player_SetCupTied(p, 7, 0); }, 1, MATCH_INELIGIBLE_CUP_TIED},
      {"cup-tied here", 5, [](int16_t p) { Player_SetCupTied(p, 0, 0); }, 0, MATCH_ELIGIBLE},
      {"cup-tied in another cup", 21, [](int16_t p) { Player_SetCupTied(p, 7, 0); }, 0, MATCH_ELIGIBLE},
      {"cup-tied, qualifying round", 85, [](int16_t p) { Player_SetCupTied(p, 7, 6); }, 1, MATCH_INELIGIBLE_CUP_TIED},
      {"injured, friendly", 117, [](int16_t p) { Player_SetInFlag(p, 1); }, 1, MATCH_INELIGIBLE_INJURED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is rebuilt for every case, so no state or fixture carries over to the next one.
    ResetWorld();
    BuildLeagueWorld();
    GiveShirts(16);
    // Players 16 and 17 are unfit, so an ineligible player cannot be replaced and must lose his
    // shirt.
    Injure(16);  // no replacement: the shirt goes
    Injure(17);
    if (c.code >= 0) Fixture_Add(3, c.code, 0, 1, 0);
    c.state(5);
    // Who may not play and why, asked before the check takes his shirt.
    int16_t reason = -1;
    // The first ineligible player and the reason are read before the check, which takes his shirt.
    EXPECT_EQ(FirstIneligibleMatchPlayer(0, &reason), c.expected ? 5 : -1);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(GNW_CheckTeamEligibility(0), c.expected);
    EXPECT_EQ(Player_GetShirt(5), c.expected ? 0 : 6);
  }
}

// Only the eleven and the bench of the next fixture are checked; a bench of 3 means shirts 1-14.
TEST_F(FacadeEligibilityTest, OnlyTheMatchShirtsAreChecked) {
  // Eleven and the substitutes of the next fixture: England's division 4
  // allows three, so shirts 15 and 16 are not checked.
  GiveShirts(16);
  Injure(16);  // no replacements
  Injure(17);
  for (int16_t club = 0; club < tw::kLeagueClubs; ++club) Club_SetDivision(club, 4);
  Fixture_Add(2, COMP_LEAGUE, 0, 1, 0);
  ASSERT_EQ(Fixture_GetNextMatchBenchSize(0), 3);
  Injure(14);  // shirt 15
  Injure(15);  // shirt 16
  // Injuries on shirts 15 and 16 are outside the checked shirts, so nothing is reported and both
  // keep their shirts.
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 0);
  EXPECT_EQ(Player_GetShirt(14), 15);
  EXPECT_EQ(FirstIneligibleMatchPlayer(0, nullptr), -1);
  Injure(13);  // shirt 14
  Player_SetSuspension(12, 1);  // shirt 13: the lowest shirt is named
  int16_t reason = -1;
  EXPECT_EQ(FirstIneligibleMatchPlayer(0, &reason), 12);
  EXPECT_EQ(reason, MATCH_INELIGIBLE_SUSPENDED);
  // Once the suspension is lifted, the next ineligible shirt, 14, is named with its injury.
  Player_SetSuspension(12, 0);
  EXPECT_EQ(FirstIneligibleMatchPlayer(0, &reason), 13);
  EXPECT_EQ(reason, MATCH_INELIGIBLE_INJURED);
  EXPECT_EQ(GNW_CheckTeamEligibility(0), 1);
  // The check takes shirt 14 from its injured player and leaves shirt 15 in place.
  EXPECT_EQ(Player_GetShirt(13), 0);
  EXPECT_EQ(Player_GetShirt(14), 15);
}

// Player 5 starts fit with icon 2 and availability 0. An injured player shows 99 without a patient
// slot; with slot 12 his injury type picks the icon: 0 gives 99, 1-7 give 94, 8 and up give 95.
// Injuries and suspensions give availability 4.
TEST_F(FacadeEligibilityTest, StatusIconsAndAvailability) {
  const int16_t p = 5;  // of club 0
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 2);
  EXPECT_EQ(GNW_GetPlayerAvailability(p), 0);
  Player_SetInFlag(p, 1);
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 99);  // no injury slot: type 0
  Patient_SetPlayerNo(12, p);
  for (auto [type, icon] : {std::pair<int, int>{0, 99}, {1, 94}, {7, 94}, {8, 95}, {20, 95}}) {
    Patient_SetInjuryType(12, type);
    EXPECT_EQ(GNW_GetPlayerStatusIcon(p), icon) << type;
  }
  EXPECT_EQ(GNW_GetPlayerAvailability(p), 4);
  Player_SetInFlag(p, 0);

  // With a cup fixture next, being cup-tied to cup 9 shows icon 100; cup 255 clears the tie.
  Fixture_Add(4, 5, 1, 0, 0);  // a cup tie of club 0
  Player_SetCupTied(p, 9, 0);
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 100);
  Player_SetCupTied(p, 255, 0);
  Player_SetSuspension(p, 2);
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 97);
  EXPECT_EQ(GNW_GetPlayerAvailability(p), 4);
  Player_SetSuspension(p, 0);
  Player_SetEuroBan(p, 1);
  // A European ban shows only when the next fixture is European: 2 for the domestic cup, 97 for
  // the UEFA Cup.
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 2);  // a domestic cup
  Fixture_ClearAll();
  Fixture_Add(4, 70, 1, 0, 0);  // the UEFA Cup
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 97);
  Player_SetEuroBan(p, 0);
  Player_SetSuspension(p, 1);
  // A one-match suspension does not show against a European fixture.
  EXPECT_EQ(GNW_GetPlayerStatusIcon(p), 2);  // his suspension is for domestic matches

  // On loan: available to the club he plays for.
  Player_SetSuspension(p, 0);
  Player_SetOnLoan(p, 1);
  // For a player on loan, availability depends on the viewed club: 0 with club 0 viewed, 7 with
  // club 1.
  ViewedClub = 0;
  EXPECT_EQ(GNW_GetPlayerAvailability(p), 0);
  ViewedClub = 1;
  EXPECT_EQ(GNW_GetPlayerAvailability(p), 7);
}

// A player of the viewed club shows his shirt; shirt 0 or another viewed club gives -32768.
TEST_F(FacadeEligibilityTest, ShirtInTheViewedClub) {
  const int16_t p = 5;
  ViewedClub = 0;
  for (auto [shirt, shown] : {std::pair<int, int>{0, -32768}, {1, 1}, {16, 16}}) {
    Player_SetShirt(p, shirt);
    EXPECT_EQ(GNW_GetPlayerShirtInViewedClub(p), shown) << shirt;
  }
  ViewedClub = 1;
  EXPECT_EQ(GNW_GetPlayerShirtInViewedClub(p), -32768);
}

// Each side of the fixture record lists 16 entries of 6 bytes, from byte 12 for home and byte 108
// for away, with the player as a 16-bit number and his rating at byte 2 of the entry. All entries
// are cleared to -1 first so that only the players placed here appear.
TEST_F(FacadeEligibilityTest, LastMatchRatingFromTheHumanClubsLatestFixture) {
  Club_SetControl(0, 1);  // club 0 is the human manager's
  const int16_t home = 5, away = 20;  // of clubs 0 and 1
  const int16_t n = Fixture_Add(3, COMP_LEAGUE, 0, 1, 0);
  Fixture_SetResult(n, 1, 1);
  uint8_t* record = Fixture_GetRecord(n)->bytes;
  for (int i = 0; i < 16; ++i) {
    StoreI16(record + 12 + 6 * i, -1);
    StoreI16(record + 108 + 6 * i, -1);
  }
  StoreI16(record + 12 + 6 * 2, home);
  record[12 + 6 * 2 + 2] = 6;
  // The home player is listed twice, and the later entry's rating, 8, is the one returned.
  StoreI16(record + 12 + 6 * 14, home);  // came on again: the last entry counts
  record[12 + 6 * 14 + 2] = 8;
  StoreI16(record + 108 + 6 * 3, away);
  record[108 + 6 * 3 + 2] = 5;
  DayOfSeason = 4;
  // A player with no appearance this season gets 0 even though the fixture lists him.
  EXPECT_EQ(GNW_GetPlayerLastMatchRating(home), 0);  // no appearance this season
  Player_SetApps(home, 1);
  Player_SetApps(away, 1);
  EXPECT_EQ(GNW_GetPlayerLastMatchRating(home), 8);
  EXPECT_EQ(GNW_GetPlayerLastMatchRating(away), 5);
  Player_SetApps(6, 1);
  // A player with appearances who is not listed in the fixture also gets 0.
  EXPECT_EQ(GNW_GetPlayerLastMatchRating(6), 0);  // not in the side
}

// ======================================================================
// Out-of-range arguments
// ======================================================================

class FacadeRangeTest : public WorldTest {};

// Each getter handed an index below or past its table gives its fixed answer.
TEST_F(FacadeRangeTest, GettersAnswerIndexesOutsideTheirTables) {
  using namespace tw;
  // Each lambda turns its getter's result into int32_t, so getters with different return types
  // share one table. Nationality texts run from 29200 + n for 0-103, so 103 gives 29303 and 104
  // gives -1.
  struct {
    const char* name;
    int32_t (*get)();
    int32_t expected;
  } cases[] = {
      {"player text 25000", [] { return int32_t{GNW_GetPlayerTextNo(25000)}; }, -1},
      {"club text 1200", [] { return int32_t{GNW_GetClubTextNo(1200)}; }, -1},
      {"nationality text 104", [] { return int32_t{GNW_GetNationalityTextNo(104)}; }, -1},
      {"nationality text -1", [] { return int32_t{GNW_GetNationalityTextNo(-1)}; }, -1},
      {"nationality text 103", [] { return int32_t{GNW_GetNationalityTextNo(103)}; }, 29303},
      {"surname -1", [] { return int32_t{GNW_GetSurnameAddr(-1)[0]}; }, 0},
      {"surname 20000", [] { return int32_t{GNW_GetSurnameAddr(20000)[0]}; }, 0},
      {"club name -1", [] { return int32_t(std::strlen(GNW_GetClubName(-1))); }, 0},
      {"age past", [] { return int32_t{GNW_GetPlayerAge(kPlayerCount)}; }, 16},
      {"wage past", [] { return GNW_GetPlayerWage(30000); }, 0},
      {"fitness past", [] { return int32_t{GNW_GetPlayerFitnessPercent(kPlayerCount)}; }, 100},
      {"morale past", [] { return int32_t{GNW_GetPlayerMoralePercent(32767)}; }, 100},
      {"name past", [] { return int32_t(std::strlen(GNW_GetPlayerName(32767))); }, 0},
      {"position type past", [] { return int32_t{GNW_GetPositionType(kPlayerCount)}; }, 0},
      {"status icon past", [] { return int32_t{GNW_GetPlayerStatusIcon(kPlayerCount)}; }, 2},
      {"rating past", [] { return int32_t{GNW_GetPlayerLastMatchRating(kPlayerCount)}; }, 0},
      {"shirt in viewed club past", [] { return int32_t{GNW_GetPlayerShirtInViewedClub(kPlayerCount)}; }, -32768},
      {"injury slot of nobody", [] { return int32_t{GNW_FindInjurySlot(kPlayerCount)}; }, -1},
      {"fixture day -1", [] { return int32_t{GNW_GetFixtureDay(-1)}; }, 511},
      {"fixture day 3400", [] { return int32_t{GNW_GetFixtureDay(3400)}; }, 511},
      {"fixture home 3400", [] { return int32_t{GNW_GetFixtureHomeClub(3400)}; }, 0},
      {"fixture goals -5", [] { return int32_t{GNW_GetFixtureHomeGoals(-5)}; }, 15},
      {"club division 250", [] { return int32_t{GNW_GetClubDivision(250)}; }, 0},
      {"club division -1", [] { return int32_t{GNW_GetClubDivision(-1)}; }, 0},
      {"club country -1", [] { return int32_t{GNW_GetClubCountry(-1)}; }, 0},
      {"club rep 32767", [] { return int32_t{GNW_GetClubRep(32767)}; }, 0},
      {"squad fill -1", [] { return int32_t{GNW_FillSquadList(-1)}; }, 0},
      {"squad fill 250", [] { return int32_t{GNW_FillSquadList(250)}; }, 0},
      {"squad size 250", [] { return int32_t{GNW_GetSquadSize(250)}; }, 1},
      {"has captain 250", [] { return int32_t{GNW_HasTeamCaptain(250)}; }, 0},
      {"eligibility -1", [] { return int32_t{GNW_CheckTeamEligibility(-1)}; }, 0},
      {"division size -1", [] { return int32_t{GNW_GetDivisionSize(-1)}; }, 0},
      {"division size 6", [] { return int32_t{GNW_GetDivisionSize(6)}; }, 0},
      {"play-offs 6", [] { return int32_t{GNW_DivisionHasPlayOffs(6)}; }, 0},
      {"play-offs -1", [] { return int32_t{GNW_DivisionHasPlayOffs(-1)}; }, 0},
      {"cup rounds 7", [] { return int32_t{GNW_GetCupRounds(7)}; }, 0},
      {"cup rounds -1", [] { return int32_t{GNW_GetCupRounds(-1)}; }, 0},
      {"division name -1", [] { return int32_t{GNW_GetDivisionNameTextNo(-1)}; }, -1},
      {"division name 5", [] { return int32_t{GNW_GetDivisionNameTextNo(5)}; }, -1},
      {"division short 7", [] { return int32_t{GNW_GetDivisionShortTextNo(7)}; }, -1},
      {"division letter 32767", [] { return int32_t{GNW_GetDivisionLetterTextNo(32767)}; }, -1},
      {"competition name 12", [] { return int32_t{GNW_GetCountryCompNameTextNo(12)}; }, -1},
      {"competition name -1", [] { return int32_t{GNW_GetCountryCompNameTextNo(-1)}; }, -1},
      {"competition text -1", [] { return int32_t{GNW_GetCompTextNo(-1, nullptr, nullptr)}; }, -1},
      {"competition text 127", [] { return int32_t{GNW_GetCompTextNo(127, nullptr, nullptr)}; }, -1},
      {"group text 8", [] { return int32_t{GNW_GetGroupTextNo(8)}; }, -1},
      {"division club 6", [] { return int32_t{GNW_GetDivisionClub(6, 0)}; }, 255},
      {"division index 250", [] { return int32_t{GNW_FindClubDivisionIndex(250)}; }, 6},
      {"division slot -1", [] { return int32_t{GNW_GetClubDivisionSlot(-1)}; }, -1},
      {"league position 250", [] { return int32_t{GNW_GetClubLeaguePosition(250)}; }, 0},
      {"table position -1", [] { return int32_t{GNW_GetClubTablePosition(-1, nullptr, nullptr, nullptr)}; }, 0},
      {"group club 9", [] { return int32_t{GNW_GetChampionsLeagueGroupClub(0, 9)}; }, -1},
      {"fixture of -1", [] { return int32_t{GNW_FindNextFixture(-1)}; }, -1},
      {"second leg 3400", [] { return int32_t{GNW_IsSecondLegFixture(3400)}; }, 0},
      {"human fixture -1", [] { return int32_t{GNW_IsHumanFixture(-1)}; }, 0},
      {"two legs 8", [] { return int32_t{GNW_IsCupRoundTwoLegged(8)}; }, 0},
      {"results of 250", [] { return int32_t(std::strlen(GNW_ListClubResults(250))); }, 5},
      {"overall rank 250", [] { return int32_t{GNW_GetClubOverallRank(250)}; }, 0},
  };
  // The case name is printed with any failure, which identifies the getter.
  for (const auto& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;
  int16_t g = 14;
  // A fixture search starting past the fixture table returns -1 and writes 13 into g.
  EXPECT_EQ(GNW_FindNextCompFixture(0, 3400, 0, &g), -1);
  EXPECT_EQ(g, 13);
  // An invalid fixture sets the match home and competition globals to 0.
  GNW_SetMatchFixtureGlobals(-1);
  EXPECT_EQ(MatchFixtureHome, 0);
  EXPECT_EQ(MatchFixtureComp, 0);
  // Only has to return without stopping the game.
  GNW_FillRandomDivisionList(32767);
}

// A negative player or club, or a slot past a list, stops the game with the
// accessor's message; the facade's own stops keep their texts.
TEST_F(FacadeRangeTest, NegativeIndexesStopTheGame) {
  // Each call is expected to stop the game with a message matching its pattern. The empty pattern
  // for injury slot 400 matches any message, so only the stop is checked.
  struct {
    const char* name;
    void (*call)();
    const char* message;
  } cases[] = {
      {"age", [] { GNW_GetPlayerAge(-1); }, "Trying to get negative player age : '-1'"},
      {"wage", [] { GNW_GetPlayerWage(-1); }, "Trying to get Wage of neg player : '-1'"},
      {"name", [] { GNW_GetPlayerName(-2); }, "of neg player : '-2'"},
      {"surname", [] { GNW_GetPlayerSurname(-1); }, "of neg player : '-1'"},
      {"position type", [] { GNW_GetPositionType(-1); }, "Trying to get Position of neg player : '-1'"},
      {"side", [] { GNW_GetSideTextNo(-1); }, "of neg player : '-1'"},
      {"status icon", [] { GNW_GetPlayerStatusIcon(-1); }, "Trying to get InFlag of neg player : '-1'"},
      {"availability", [] { GNW_GetPlayerAvailability(-32768); }, "of neg player : '-32768'"},
      {"rating", [] { GNW_GetPlayerLastMatchRating(-1); }, "Trying to get apps of neg player : '-1'"},
      {"regular player", [] { GNW_IsRegularPlayer(-1, 0); }, "Trying to get apps of neg player : '-1'"},
      {"personality", [] { GNW_GetPlayerPersonalityStat(-1, 15); }, "Personality stat of negative player"},
      {"injury type", [] { GNW_GetInjuryType(-1); }, "Trying to get negative patient injurytype : '-1'"},
      {"injury time", [] { GNW_GetInjuryTime(-1); }, "Trying to get negative patient injurytime : '-1'"},
      {"injury type 400", [] { GNW_GetInjuryType(400); }, ""},
      {"club rep", [] { GNW_GetClubRep(-1); }, "Trying to get Rep of neg club : '-1'"},
      {"club db id", [] { GNW_GetClubDbId(-1); }, "Couldn't get team '-1'"},
  };
  for (const auto& c : cases) EXPECT_FATAL_EXIT(c.call(), c.message) << c.name;
  // The facade's own stops.
  EXPECT_FATAL(GNW_GetLeaguePlace(-1), "in funcs GNW_GetLeaguePlace Cant find Division for Team");
  EXPECT_FATAL(GNW_GetClubReputationPos(250), "in funcs GNW_GetClubReputationPos Team Not Found");
}

}  // namespace

namespace {

// Every table is dirtied first; after ResetAllModules each must hold its reset value: 0 for the
// name buffer, groups, last fixture, filter, companion list and busy flags, 255 for the European
// lists, and -1 for the qualifier list, the human fixture competitions and the match home club.
TEST_F(FacadeRangeTest, AResetEmptiesTheFacadesTables) {
  NameBuffer[5] = 'x';
  ChampionsLeagueGroups[3][2] = 17;
  EuroListA[0] = 4;
  EuroListC[63] = 4;
  EuroQualifierList[2] = 9;
  HumanLastFixture = 12;
  HumanFixtureComp[0] = 5;
  MatchFixtureHome = 3;
  FixtureDivisionFilter = 2;
  SquadCompanionList[4] = 50;
  MatchViewBusyFlags = 1;
  GNW_GetClubName(0);
  ResetAllModules();
  EXPECT_EQ(NameBuffer[5], 0);
  EXPECT_EQ(ChampionsLeagueGroups[3][2], 0);
  EXPECT_EQ(EuroListA[0], 255);
  EXPECT_EQ(EuroListC[63], 255);
  EXPECT_EQ(EuroQualifierList[2], -1);
  EXPECT_EQ(HumanLastFixture, 0);
  EXPECT_EQ(HumanFixtureComp[0], -1);
  EXPECT_EQ(MatchFixtureHome, -1);
  EXPECT_EQ(FixtureDivisionFilter, 0);
  EXPECT_EQ(SquadCompanionList[4], 0);
  EXPECT_EQ(MatchViewBusyFlags, 0);
  std::vector<std::string> names;
  // Both facade resets must be registered by these names for ResetAllModules to reach their
  // tables.
  for (int i = 0; i < ResetCount(); ++i) names.push_back(ResetName(i));
  for (const char* reset : {"Funcs_Reset", "FuncsComp_Reset"})
    EXPECT_NE(std::find(names.begin(), names.end(), reset), names.end()) << reset;
}

}  // namespace
