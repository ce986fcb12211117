// The world facade's competitions, positions, fixture lookups and bridges.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/training.h"
#include "menus/system/league_position_text.h"
#include "menus/system/menu_primitives.h"
#include "season/seasonfacade.h"
#include "world/text_numbers.h"
#include "season/calendar.h"
#include "world/seasonstate.h"
#include "support/club_facade_log.h"
#include "support/step_log.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/players.h"
#include "world/static_country.h"

namespace {

// Turns a text number into its string through GetTextNoAddr, so the tests below compare readable
// names rather than text numbers.
std::string Text(int16_t number) { return GetTextNoAddr(number); }

// ------------------------------------------------------------------ country rules

class CountryRulesTest : public WorldTest {};

// Each of the nine game countries is checked the same way. Setting it must make the facade report
// that country as both game and chosen country, and answer its division count, six division sizes,
// domestic-cup count, seven cup-round counts and play-off flags. Division slots past the last read
// size 0 and no play-offs. Cup indexes 4 to 6 have 6, 5 and 5 rounds in every row, while a cup
// index the country has no domestic cup for reads 0.
TEST_F(CountryRulesTest, DivisionsCupsAndPlayOffsOfEveryGameCountry) {
  struct {
    int country;
    int divisions;
    int sizes[6];
    int domesticCups;
    int rounds[7];
    // One digit per division slot 0 to 5, turned into 0 or 1 by subtracting '0' when compared.
    const char* playOffs;  // divisions with play-offs
  } cases[] = {
      {0, 5, {20, 24, 24, 24, 22, 0}, 4, {8, 7, 5, 6, 6, 5, 5}, "011100"},
      {1, 4, {10, 10, 10, 10, 0, 0}, 3, {7, 6, 5, 0, 6, 5, 5}, "000000"},
      {2, 4, {18, 20, 18, 18, 0, 0}, 1, {6, 0, 0, 0, 6, 5, 5}, "001100"},
      {3, 6, {18, 18, 14, 14, 14, 14}, 1, {7, 0, 0, 0, 6, 5, 5}, "000000"},
      {4, 6, {20, 22, 15, 15, 15, 15}, 1, {8, 0, 0, 0, 6, 5, 5}, "000000"},  // all six, not 2
      {5, 2, {18, 18, 0, 0, 0, 0}, 1, {6, 0, 0, 0, 6, 5, 5}, "010000"},
      {6, 5, {18, 20, 20, 18, 18, 0}, 2, {7, 6, 0, 0, 6, 5, 5}, "000000"},
      {7, 2, {18, 18, 0, 0, 0, 0}, 1, {6, 0, 0, 0, 6, 5, 5}, "000000"},
      {8, 2, {18, 18, 0, 0, 0, 0}, 1, {6, 0, 0, 0, 6, 5, 5}, "000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country);
    GNW_SetGameCountry(static_cast<int16_t>(c.country));
    EXPECT_EQ(GNW_GetGameCountry(), c.country);
    EXPECT_EQ(GNW_GetChosenCountry(), c.country);
    EXPECT_EQ(GNW_GetNumDivisions(), c.divisions);
    // Two separate counters of the country's divisions must agree.
    EXPECT_EQ(GNW_CountCountryDivisions(), c.divisions);
    EXPECT_EQ(GNW_GetNumDomesticCups(), c.domesticCups);
    for (int16_t d = 0; d < 6; ++d) {
      EXPECT_EQ(GNW_GetDivisionSize(d), c.sizes[d]) << d;
      EXPECT_EQ(GNW_DivisionHasPlayOffs(d), c.playOffs[d] - '0') << d;
    }
    for (int16_t cup = 0; cup < 7; ++cup) EXPECT_EQ(GNW_GetCupRounds(cup), c.rounds[cup]) << cup;
  }
}

// Maps a competition code to cup, cup index and round, with -2 for anything that is no cup. The
// cases fit cup = (code − 5) / 16 and round = (code − 5) % 8 for codes 5 to 116. For example, code
// 84 gives 79 / 16 = 4 and 79 % 8 = 7, and code 13 gives round 0 again. Codes 0 to 4, 117 and up,
// negatives and the int16 maximum give -2 in all three answers.
TEST_F(CountryRulesTest, CupAndRoundOfACompetitionCode) {
  struct {
    int16_t code, cup, index, round;
  } cases[] = {
      {0, -2, -2, -2},  {3, -2, -2, -2},  {4, -2, -2, -2},  {5, 0, 0, 0},     {12, 0, 0, 7},
      {13, 0, 0, 0},  // a second code is the same round
      {20, 0, 0, 7},    {21, 1, 1, 0},    {84, 4, 4, 7},    {85, 5, 6, 0},  // the qualifying round counts as 6
      {100, 5, 6, 7},   {101, 6, 6, 0},   {116, 6, 6, 7},   {117, -2, -2, -2}, {118, -2, -2, -2},
      {-1, -2, -2, -2}, {127, -2, -2, -2}, {32767, -2, -2, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GNW_GetCupOfComp(c.code), c.cup) << c.code;
    EXPECT_EQ(GNW_GetCupIndex(c.code), c.index) << c.code;
    EXPECT_EQ(GNW_GetCupRoundNo(c.code), c.round) << c.code;
  }
}

// Every game country's competitions and divisions have their own names.
struct CountryNames {
  // The game-country number the row describes, set before its names are compared.
  int country;
  std::vector<std::string> cups;  // the domestic cups
  std::string superCup;
  // Full names, short names and one-letter marks, each indexed by division. Their length must
  // equal the country's division count, which the test asserts before indexing.
  std::vector<std::string> divisions, shorts, letters;
};

// Expected names for countries 0 to 8 in order. A cups vector whose size differs from the facade's
// domestic-cup count stops that country's checks at the assertion rather than reading past the
// vector.
const CountryNames kCountryNames[] = {
    {0,
     {"F.A. Cup", "League Cup", "Auto Windscreens Shield", "F.A. Trophy"},
     "Charity Shield",
     {"Premier Div.", "Division 1", "Division 2", "Division 3", "Conference"},
     {"Prem.", "Div. 1", "Div. 2", "Div. 3", "Conf."},
     {"P", "1", "2", "3", "C"}},
    {1,
     {"Scottish Cup", "Scottish League Cup", "Challenge Cup"},
     "Super Cup",
     {"Premier Div.", "Division 1", "Division 2", "Division 3"},
     {"Prem.", "Div. 1", "Div. 2", "Div. 3"},
     {"P", "1", "2", "3"}},
    {2,
     {"Coppa Italia"},
     "Super Coppa",
     {"Serie A", "Serie B", "Serie C1", "Serie C2"},
     {"Ser. A", "Ser. B", "Ser. C1", "Ser. C2"},
     {"A", "B", "C", "D"}},
    {3,
     {"DFB Pokal"},
     "Super Pokal",
     {"Bundesliga", "2. Bundesliga", "Regionalliga Nord", "Regionalliga Sud", "Regionalliga West",
      "Regionalliga Ost"},
     {"Bundes.", "2. Bundes.", "Reg. Nord", "Reg. Sud", "Reg. West", "Reg. Ost"},
     {"1", "2", "N", "S", "W", "O"}},
    {4,
     {"Copa del Rey"},
     "Supercopa de Espana",
     {"Primera Division", "Segunda Division", "Segunda B Grupo 1", "Segunda B Grupo 2", "Segunda B Grupo 3",
      "Segunda B Grupo 4"},
     {"Primera", "Segunda", "2B Gr. 1", "2B Gr. 2", "2B Gr. 3", "2B Gr. 4"},
     {"1", "2", "A", "B", "C", "D"}},
    {5, {"KNVB Cup"}, "Dutch Super Cup", {"Eredivisie", "Eerste Divisie"}, {"Ere.", "Eerste"}, {"E", "1"}},
    {6,
     {"Coupe de France", "Coupe de la Ligue"},
     "Trophee des Champions",
     {"Division 1", "Division 2", "National", "CFA", "CFA 2"},
     {"D1", "D2", "Nat.", "CFA", "CFA 2"},
     {"1", "2", "N", "C", "D"}},
    {7, {"Taca de Portugal"}, "Supertaca", {"1a Divisao", "Divisao de Honra"}, {"1a Div.", "Honra"}, {"1", "H"}},
    {8, {"Belgian Cup"}, "Belgian Super Cup", {"First Division", "Second Division"}, {"Div. 1", "Div. 2"}, {"1", "2"}},
};

// Checks each country's names two ways: directly by cup or division number, and through the
// competition text of the cup's first code, 5 + 16 × cup. Cup numbers 4 to 6 give the same three
// European names whatever the country. Position kind 23 names the super cup with label 1466.
TEST_F(CountryRulesTest, EveryCountryNamesItsCupsAndDivisions) {
  for (const CountryNames& c : kCountryNames) {
    SCOPED_TRACE(c.country);
    GNW_SetGameCountry(static_cast<int16_t>(c.country));
    ASSERT_EQ(static_cast<int>(c.cups.size()), GNW_GetNumDomesticCups());
    for (int16_t cup = 0; cup < GNW_GetNumDomesticCups(); ++cup) {
      EXPECT_EQ(Text(GNW_GetCountryCompNameTextNo(cup)), c.cups[cup]);
      EXPECT_EQ(Text(GNW_GetCompTextNo(static_cast<int16_t>(5 + 16 * cup), nullptr, nullptr)), c.cups[cup]);
    }
    EXPECT_EQ(Text(GNW_GetCountryCompNameTextNo(4)), "UEFA Cup");
    EXPECT_EQ(Text(GNW_GetCountryCompNameTextNo(5)), "Champions League Qual.");
    EXPECT_EQ(Text(GNW_GetCountryCompNameTextNo(6)), "Champions League");
    EXPECT_EQ(Text(GNW_GetSuperCupTextNo()), c.superCup);
    EXPECT_EQ(Text(GNW_GetCompTextNo(COMP_SUPER_CUP, nullptr, nullptr)), c.superCup);
    // label starts at 0 so the check proves GNW_GetCompPosition wrote it.
    int16_t label = 0;
    EXPECT_EQ(Text(GNW_GetCompPosition(23, &label)), c.superCup);
    EXPECT_EQ(label, 1466);
    ASSERT_EQ(static_cast<int>(c.divisions.size()), GNW_GetNumDivisions());
    for (int16_t d = 0; d < GNW_GetNumDivisions(); ++d) {
      EXPECT_EQ(Text(GNW_GetDivisionNameTextNo(d)), c.divisions[d]) << d;
      EXPECT_EQ(Text(GNW_GetDivisionShortTextNo(d)), c.shorts[d]) << d;
      EXPECT_EQ(Text(GNW_GetDivisionLetterTextNo(d)), c.letters[d]) << d;
    }
    // One past the last division is no division; 6 is outside the league.
    const int16_t past = GNW_GetNumDivisions();
    EXPECT_EQ(GNW_GetDivisionNameTextNo(past), -1);
    EXPECT_EQ(GNW_GetDivisionLetterTextNo(past), -1);
    // Only the short-name lookup answers for slot 6, with text 808. So for the six-division
    // countries 3 and 4, the first missing slot still has a short name while its full name and
    // letter are -1.
    EXPECT_EQ(GNW_GetDivisionShortTextNo(past), past == 6 ? 808 : -1);
    EXPECT_EQ(Text(GNW_GetDivisionShortTextNo(6)), "Non.L.");
  }
}

// Country numbers outside 0 to 8 must give zero counts and sizes, -1 for every country-dependent
// text number, and no two-legged rounds. The league code's text number, 111, does not depend on
// the country and is still answered.
TEST_F(CountryRulesTest, OutsideTheGameCountriesThereAreNoCompetitions) {
  for (int16_t country : {-1, 9, 31, 127}) {
    SCOPED_TRACE(country);
    GNW_SetGameCountry(country);
    EXPECT_EQ(GNW_GetNumDivisions(), 0);
    EXPECT_EQ(GNW_GetDivisionSize(0), 0);
    EXPECT_EQ(GNW_GetCupRounds(0), 0);
    EXPECT_EQ(GNW_DivisionHasPlayOffs(1), 0);
    EXPECT_EQ(GNW_GetCountryCompNameTextNo(0), -1);
    EXPECT_EQ(GNW_GetDivisionNameTextNo(0), -1);
    EXPECT_EQ(GNW_GetSuperCupTextNo(), -1);
    EXPECT_EQ(GNW_GetCompTextNo(5, nullptr, nullptr), -1);
    EXPECT_EQ(GNW_GetCompTextNo(0, nullptr, nullptr), 111);
    EXPECT_EQ(GNW_IsCupRoundTwoLegged(0), 0);
  }
}

// Passes round and mark out-parameters; a competition without a round or mark gets text numbers
// whose text is empty. The second code of a round (first code + 8) is marked Replay in the F.A.
// Cup but Leg 2 in the League Cup's two-legged rounds: code 29 = 21 + 8 is round 0's second leg.
// League Cup code 26 is round 5 of its 7, the semi-final, and code 27 is its final.
TEST_F(CountryRulesTest, CompetitionTextsWithRoundAndMark) {
  struct {
    int country;
    int16_t code;
    const char* name;
    const char* round;  // "" for none
    const char* mark;
  } cases[] = {
      {0, 0, "League", "", ""},
      {0, 1, "Playoff Leg 1", "", ""},
      {0, 2, "Playoff Leg 2", "", ""},
      {0, 3, "Playoff Final", "", ""},
      {2, 1, "Playoff Final", "", ""},  // Italy's play-off semis
      {2, 3, "Playoff Final", "", ""},
      {0, 5, "F.A. Cup", "Rnd 1", ""},
      {0, 13, "F.A. Cup", "Rnd 1", "Replay"},
      {0, 11, "F.A. Cup", "S. Final", ""},
      {0, 12, "F.A. Cup", "Final", ""},
      {0, 21, "League Cup", "Rnd 1", "Leg 1"},  // two legs
      {0, 29, "League Cup", "Rnd 1", "Leg 2"},
      {0, 23, "League Cup", "Rnd 3", ""},
      {0, 31, "League Cup", "Rnd 3", "Replay"},
      {0, 26, "League Cup", "S. Final", "Leg 1"},
      {0, 27, "League Cup", "Final", ""},
      {0, 85, "Champions League", "Qual. Rnd 1", "Leg 1"},
      {0, 93, "Champions League", "Qual. Rnd 1", "Leg 2"},
      {0, 86, "Champions League", "Qual. Rnd 2", "Leg 1"},
      {0, 101, "Champions League", "Group A", ""},
      {0, 102, "Champions League", "Rnd 2", "Leg 1"},
      {0, 104, "Champions League", "S. Final", "Leg 1"},
      {0, 105, "Champions League", "Final", ""},
      {0, 117, "Friendly", "", ""},
      {0, 118, "", "", ""},
      {2, 5, "Coppa Italia", "Rnd 1", "Leg 1"},
      {2, 10, "Coppa Italia", "Final", ""},
      {2, 11, "Coppa Italia", "", ""},  // a round the cup does not have
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " code " << c.code);
    GNW_SetGameCountry(static_cast<int16_t>(c.country));
    // round and mark start at 0 and must be overwritten by every call, including those with no
    // round.
    int16_t round = 0, mark = 0;
    EXPECT_EQ(Text(GNW_GetCompTextNo(c.code, &round, &mark)), c.name);
    EXPECT_EQ(Text(round), c.round);
    EXPECT_EQ(Text(mark), c.mark);
  }
}

// Code 10 is round index 5 of the F.A. Cup's 8 and is still numbered as index plus one. Code 11,
// index 6, is the first round here given a name instead of a number.
TEST_F(CountryRulesTest, TheRoundTextNamesTheLastThreeRoundsOfAShortCup) {
  GNW_SetGameCountry(0);
  int16_t round = 0;
  // A null mark pointer must be accepted when only the round is wanted.
  GNW_GetCompTextNo(10, &round, nullptr);  // F.A. Cup round 5 of 8: three rounds left
  EXPECT_EQ(Text(round), "Rnd 6");
  GNW_GetCompTextNo(11, &round, nullptr);
  EXPECT_EQ(Text(round), "S. Final");
}

// GNW_GetCompNameString builds a name from parts. For the league code it is the division name; for
// codes 1 to 3 it is the division name, a blank and the play-off name; otherwise it is the
// competition name. With detail 1, the round and mark texts follow, each after a blank. An empty
// part still leaves its separator: division 7 of England gives a leading blank, and a round with
// no mark gives a trailing one. Code 4 gives the country's super cup, and a friendly with detail
// stays a bare name.
TEST_F(CountryRulesTest, CompetitionNameStrings) {
  struct {
    int country;
    int16_t code, division, detail;
    const char* expected;
  } cases[] = {
      {0, 0, 0, 0, "Premier Div."},
      {0, 0, 4, 1, "Conference"},
      {0, 3, 1, 0, "Division 1 Playoff Final"},
      {0, 0, 5, 0, ""},  // England has five divisions
      {0, 1, 7, 0, " Playoff Leg 1"},
      {0, 5, 0, 0, "F.A. Cup"},
      {0, 5, 0, 1, "F.A. Cup Rnd 1 "},  // no mark: a trailing blank
      {0, 29, 0, 1, "League Cup Rnd 1 Leg 2"},
      {0, 117, 0, 1, "Friendly"},
      {3, 0, 5, 0, "Regionalliga Ost"},
      {8, 4, 0, 0, "Belgian Super Cup"},
  };
  for (const auto& c : cases) {
    GNW_SetGameCountry(static_cast<int16_t>(c.country));
    // EXPECT_STREQ compares the returned C string's contents, not its address.
    EXPECT_STREQ(GNW_GetCompNameString(c.code, c.division, c.detail), c.expected) << c.code << " " << c.division;
  }
}

// Italy's Coppa Italia has 6 rounds, indexes 0 to 5; the first five are two-legged and the final
// is not. Indexes outside the cup give 0, as does England's first cup round.
TEST_F(CountryRulesTest, TwoLeggedRoundsOfTheFirstCup) {
  GNW_SetGameCountry(2);
  for (int16_t r = 0; r < 5; ++r) EXPECT_EQ(GNW_IsCupRoundTwoLegged(r), 1) << r;
  EXPECT_EQ(GNW_IsCupRoundTwoLegged(5), 0);
  EXPECT_EQ(GNW_IsCupRoundTwoLegged(8), 0);
  EXPECT_EQ(GNW_IsCupRoundTwoLegged(-1), 0);
  GNW_SetGameCountry(0);
  EXPECT_EQ(GNW_IsCupRoundTwoLegged(0), 0);
}

// Position kinds come in pairs with two labels, 1466 and 1467. Kinds 1 to 4 and 5 to 8 name
// divisions 0 to 3, once with each label. Kinds 9 to 22 name cup c as 9 + 2c and 10 + 2c. Kind 23
// is the super cup, and kinds 28 to 31 name divisions 4 and 5. For example, kind 20 = 10 + 2 × 5
// is cup 5 with the second label. A kind whose division the country lacks answers -1.
TEST_F(CountryRulesTest, RollOfHonourPositions) {
  GNW_SetGameCountry(0);
  struct {
    int16_t kind;
    int16_t label;
    const char* name;
  } cases[] = {
      {1, 1466, "Premier Div."}, {4, 1466, "Division 3"},   {5, 1467, "Premier Div."},
      {8, 1467, "Division 3"},   {9, 1466, "F.A. Cup"},     {10, 1467, "F.A. Cup"},
      {15, 1466, "F.A. Trophy"}, {17, 1466, "UEFA Cup"},    {20, 1467, "Champions League Qual."},
      {22, 1467, "Champions League"}, {23, 1466, "Charity Shield"}, {28, 1466, "Conference"},
      {29, 1467, "Conference"},
  };
  for (const auto& c : cases) {
    // label is reset for each case so a value left by the previous call cannot pass.
    int16_t label = 0;
    EXPECT_EQ(Text(GNW_GetCompPosition(c.kind, &label)), c.name) << c.kind;
    EXPECT_EQ(label, c.label) << c.kind;
  }
  // England has no sixth division; the Netherlands no third.
  int16_t label = 0;
  EXPECT_EQ(GNW_GetCompPosition(30, &label), -1);
  EXPECT_EQ(GNW_GetCompPosition(31, &label), -1);
  GNW_SetGameCountry(5);
  EXPECT_EQ(GNW_GetCompPosition(3, &label), -1);
  EXPECT_EQ(GNW_GetCompPosition(7, &label), -1);
  EXPECT_EQ(GNW_GetCompPosition(28, &label), -1);
  EXPECT_EQ(Text(GNW_GetCompPosition(2, &label)), "Eerste Divisie");
}

// Kinds 0, 24, 27, 32 and -1 are no position kind; the call must stop the game with this message,
// even with a null label pointer.
TEST_F(CountryRulesTest, AnUnknownPositionKindStopsTheGame) {
  for (int16_t kind : {0, 24, 27, 32, -1})
    EXPECT_FATAL(GNW_GetCompPosition(kind, nullptr), "It Go BANG in Funcs,GNW_GetCompPosition") << kind;
}

// Groups 0 to 7 are named A to H; -1 and 8 give -1.
TEST_F(CountryRulesTest, GroupNames) {
  const char* names[] = {"Group A", "Group B", "Group C", "Group D", "Group E", "Group F", "Group G", "Group H"};
  for (int16_t g = 0; g < 8; ++g) EXPECT_EQ(Text(GNW_GetGroupTextNo(g)), names[g]);
  EXPECT_EQ(GNW_GetGroupTextNo(-1), -1);
  EXPECT_EQ(GNW_GetGroupTextNo(8), -1);
}

// ------------------------------------------------------------------ positions

class PositionsTest : public LeagueWorldTest {
 protected:
  // The division table as the league world lays it out, clubs in number order.
  void FillDivisionTable() {
    // Every place of every division is cleared to NO_TABLE_CLUB first, so places a division does
    // not fill read as empty rather than as a club from earlier setup.
    for (int d = 0; d < NUM_DIVISIONS; ++d)
      for (int p = 0; p < DIVISION_PLACES; ++p) DivisionTable[d][p] = NO_TABLE_CLUB;
    // Next free place per division, each starting at 0.
    int places[NUM_DIVISIONS] = {};
    for (int16_t club = 0; club < tw::kLeagueClubs; ++club) {
      const int d = Club_GetDivision(club);
      // Clubs fill their division's places in club-number order. With England's sizes 20, 24, 24,
      // 24 and 22, this puts club 43 at division 1 place 23 and club 92 at division 4 place 0.
      DivisionTable[d][places[d]++] = static_cast<uint8_t>(club);
    }
  }
};

// Only clubs 0 to 5 stay in division 0; every other club moves to division 6, outside the league,
// so the ranking covers just these six. Highest first gives b and d (15), then the 13s, then e
// (11). Among the 13s the expected order is c, a, f, so equal reputations do not fall back to
// club-number order.
TEST_F(PositionsTest, EqualReputationsKeepTheExchangeOrder) {
  // A league of six clubs a-f with reputations 3, 5, 3, 5, 1, 3 (+ 10: the
  // field holds 3 to 63).
  for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_SetDivision(club, 6);
  const int16_t a = 0, b = 1, c = 2, d = 3, e = 4, f = 5;
  const int reps[] = {13, 15, 13, 15, 11, 13};
  for (int16_t club = a; club <= f; ++club) {
    Club_SetDivision(club, 0);
    Club_SetRep(club, reps[club]);
  }
  const int16_t order[] = {b, d, c, a, f, e};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GNW_GetClubReputationPos(order[i]), i) << order[i];
}

// Reputations of club % 60 repeat across the league, and club 50 is raised to 63, above any other,
// so it must rank 0. Every league club must get a distinct position in 0 to kLeagueClubs − 1, each
// position counted exactly once.
TEST_F(PositionsTest, ReputationOrderIsHighestFirstOverTheLeague) {
  for (int16_t club = 0; club < tw::kLeagueClubs; ++club) Club_SetRep(club, club % 60);
  Club_SetRep(50, 63);
  EXPECT_EQ(GNW_GetClubReputationPos(50), 0);
  std::vector<int> seen(tw::kLeagueClubs, 0);
  for (int16_t club = 0; club < tw::kLeagueClubs; ++club) {
    const int16_t pos = GNW_GetClubReputationPos(club);
    ASSERT_GE(pos, 0);
    ASSERT_LT(pos, tw::kLeagueClubs);
    ++seen[pos];
  }
  for (int count : seen) EXPECT_EQ(count, 1);
  // Outside the league or of another country: not in the list.
  EXPECT_FATAL(GNW_GetClubReputationPos(120), "in funcs GNW_GetClubReputationPos Team Not Found");
  EXPECT_FATAL(GNW_GetClubReputationPos(200), "in funcs GNW_GetClubReputationPos Team Not Found");
  EXPECT_FATAL(GNW_GetClubReputationPos(-1), "in funcs GNW_GetClubReputationPos Team Not Found");
}

// The league place is the club's index in its division's row of the table. For example, club 43 in
// division 1 is place 23, and its text is the place plus one with an ordinal suffix, "24th".
TEST_F(PositionsTest, LeaguePlaceAndPositionText) {
  FillDivisionTable();
  struct {
    int16_t club, place;
    const char* text;
  } cases[] = {{0, 0, "1st"}, {1, 1, "2nd"}, {19, 19, "20th"}, {20, 0, "1st"}, {43, 23, "24th"}, {113, 21, "22nd"}};
  // The number type is set to 1 before the text calls, and the check after the loop finds it still
  // 1, so the text function leaves the setting as it found it.
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, 1);
  for (const auto& c : cases) {
    EXPECT_EQ(GNW_GetLeaguePlace(c.club), c.place) << c.club;
    EXPECT_STREQ(GNW_GetLeaguePosTextForTeam(c.club, GNW_GetClubDivision(c.club)), c.text) << c.club;
  }
  EXPECT_EQ(GetDrawAttribute(DRAW_ATTR_NUMBER_TYPE), 1);  // the number type is put back
  // Club 120 stands in no division of the table, so the place lookup stops the game.
  EXPECT_FATAL(GNW_GetLeaguePlace(120), "in funcs GNW_GetLeaguePlace Cant find Division for Team");
  // Club 0 sits in division 0, so asking for it in division 1 stops the game; the message is
  // matched as a regular expression, hence the escaped brackets.
  EXPECT_FATAL(GNW_GetLeaguePosTextForTeam(0, 1),
               "in GNW_GetLeaguePosTextForTeam\\(\\) can't find team in that division");
  // The same failure must also carry the file tag in its message.
  EXPECT_FATAL(GNW_GetLeaguePosTextForTeam(0, 1), "File: funcs ");
  // A division number past the table fails the same way.
  EXPECT_FATAL(GNW_GetLeaguePosTextForTeam(0, 9), "can't find team in that division");
}

// Three lookups of the same table. For a club in no division, the division index answers 0, the
// finding lookup answers 6 instead, and the slot is -1. Club 113 is slot 113 − 92 = 21 of division
// 4. Club numbers past the league, up to 250, and -1 all take the not-found answers.
TEST_F(PositionsTest, DivisionIndexSlotAndClub) {
  FillDivisionTable();
  struct {
    int16_t club, index, found, slot;
  } cases[] = {
      {0, 0, 0, 0},   {19, 0, 0, 19}, {20, 1, 1, 0},   {43, 1, 1, 23}, {92, 4, 4, 0},
      {113, 4, 4, 21}, {114, 0, 6, -1}, {200, 0, 6, -1}, {249, 0, 6, -1}, {250, 0, 6, -1}, {-1, 0, 6, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GNW_GetClubDivisionIndex(c.club), c.index) << c.club;
    EXPECT_EQ(GNW_FindClubDivisionIndex(c.club), c.found) << c.club;
    EXPECT_EQ(GNW_GetClubDivisionSlot(c.club), c.slot) << c.club;
  }
  // GNW_GetDivisionClub reads the table directly. Place 22 of England's 22-club division 4 is
  // empty and reads 255, as does any division or place outside the table.
  EXPECT_EQ(GNW_GetDivisionClub(1, 0), 20);
  EXPECT_EQ(GNW_GetDivisionClub(4, 22), 255);
  for (auto [d, p] : {std::pair<int16_t, int16_t>{-1, 0}, {6, 0}, {0, -1}, {0, 24}})
    EXPECT_EQ(GNW_GetDivisionClub(d, p), 255) << d << "," << p;
}

TEST_F(PositionsTest, ADivisionSlotCountsOnlyTheClubsOfThatDivision) {
  // Italy: its league starts behind England's and Scotland's clubs, which
  // stand in no division.
  ResetWorld();
  GNW_SetGameCountry(2);
  for (int d = 0; d < NUM_DIVISIONS; ++d)
    for (int p = 0; p < DIVISION_PLACES; ++p) DivisionTable[d][p] = NO_TABLE_CLUB;
  // CountryBlockStart gives the first club number of Italy's block, and Italy's first division is
  // filled with 18 consecutive clubs from there.
  const int16_t start = static_cast<int16_t>(CountryBlockStart(2, 2));
  for (int p = 0; p < 18; ++p) DivisionTable[0][p] = static_cast<uint8_t>(start + p);
  EXPECT_EQ(GNW_GetClubDivisionSlot(start), 0);
  EXPECT_EQ(GNW_GetClubDivisionSlot(static_cast<int16_t>(start + 17)), 17);
  EXPECT_EQ(GNW_GetClubDivisionSlot(0), -1);  // an English club of Italy's world
}

TEST_F(PositionsTest, TableRowsOfAClub) {
  FillDivisionTable();
  LeagueTableRow& row = LeagueTable[21];
  // Row values in order: played 10, home W D L F A 3 1 1 9 4, away 2 2 1 6 5, points 18, and a
  // stored position of 4.
  row = LeagueTableRow{10, 3, 1, 1, 9, 4, 2, 2, 1, 6, 5, 18, 4};
  int16_t played = 0, points = 0, position = 0;
  // The table position is the stored position plus one: stored 4 is answered as 5, both as return
  // value and through the pointer. GNW_GetClubLeaguePosition returns the stored 4 unchanged.
  EXPECT_EQ(GNW_GetClubTablePosition(21, &played, &points, &position), 5);
  EXPECT_EQ(played, 10);
  EXPECT_EQ(points, 18);
  EXPECT_EQ(position, 5);
  int16_t w, d, l, f, a;
  GNW_GetClubHomeRecord(21, &w, &d, &l, &f, &a);
  EXPECT_EQ((std::vector<int>{w, d, l, f, a}), (std::vector<int>{3, 1, 1, 9, 4}));
  GNW_GetClubAwayRecord(21, &w, &d, &l, &f, &a);
  EXPECT_EQ((std::vector<int>{w, d, l, f, a}), (std::vector<int>{2, 2, 1, 6, 5}));
  EXPECT_EQ(GNW_GetClubLeaguePosition(21), 4);
  // Club 120 has a row with a position, but being in no division makes the lookup answer 0.
  LeagueTable[120].position = 7;
  EXPECT_EQ(GNW_GetClubLeaguePosition(120), 0);  // in no division
  EXPECT_EQ(GNW_GetClubOverallRank(21), Club_GetOverallRank(21));
  // Club numbers outside the table, including the int16 minimum, must answer 0 and zero every
  // out-parameter. The sums check this after earlier calls left the outputs non-zero.
  for (int16_t club : {-1, 250, 255, -32768}) {
    EXPECT_EQ(GNW_GetClubTablePosition(club, &played, &points, &position), 0) << club;
    EXPECT_EQ(played + points + position, 0);
    GNW_GetClubHomeRecord(club, &w, &d, &l, &f, &a);
    EXPECT_EQ(w + d + l + f + a, 0);
    GNW_GetClubAwayRecord(club, &w, &d, &l, &f, &a);
    EXPECT_EQ(w + d + l + f + a, 0);
    EXPECT_EQ(GNW_GetClubLeaguePosition(club), 0);
  }
}

// ------------------------------------------------------------------ Europe

class EuropeTest : public LeagueWorldTest {};

// Qualifiers are taken in list order A, B, C, skipping club 124 of another country and 253, which
// is no world club. Lists A and B give the Champions League count (clubs 0, 1 and 2: 3), and list
// C gives the UEFA count (clubs 3 and 4: 2). The qualifier list holds 0 to 4, then -1 in its
// unused places.
TEST_F(EuropeTest, QualifiersOfTheGameCountryFromTheThreeLists) {
  EuroListA[0] = 0;    // English
  EuroListA[1] = 124;  // another country's
  EuroListA[5] = 1;
  EuroListB[3] = 2;
  EuroListB[4] = 253;  // no world club
  EuroListC[10] = 3;
  EuroListC[63] = 4;
  int16_t cl = -1, uefa = -1;
  GetEuroQualifiers(&cl, &uefa);
  EXPECT_EQ(cl, 3);
  EXPECT_EQ(uefa, 2);
  const int16_t expected[EURO_QUALIFIERS_MAX] = {0, 1, 2, 3, 4, -1, -1, -1, -1, -1};
  for (int i = 0; i < EURO_QUALIFIERS_MAX; ++i) EXPECT_EQ(EuroQualifierList[i], expected[i]) << i;
}

// Nine qualifiers from list C leave place 9 at -1. A tenth, from list A, goes first in the rebuilt
// list and moves the nine back, so club 8 fills place 9. An eleventh, from list B, overflows the
// ten places and stops the game. List A is read up to index 31 and list C up to 63.
TEST_F(EuropeTest, NineQualifiersLeaveTheTenthPlaceTenFillItElevenStopTheGame) {
  for (int i = 0; i < 9; ++i) EuroListC[i] = static_cast<uint8_t>(i);
  int16_t cl = 0, uefa = 0;
  GetEuroQualifiers(&cl, &uefa);
  EXPECT_EQ(uefa, 9);
  EXPECT_EQ(EuroQualifierList[8], 8);
  EXPECT_EQ(EuroQualifierList[9], -1);
  EuroListA[31] = 9;
  GetEuroQualifiers(&cl, &uefa);
  EXPECT_EQ(cl, 1);
  EXPECT_EQ(EuroQualifierList[0], 9);
  EXPECT_EQ(EuroQualifierList[9], 8);
  EuroListB[0] = 10;
  EXPECT_FATAL(GetEuroQualifiers(&cl, &uefa), "GetEuroQualifiers\\(\\): too many teams qualified for Europe");
}

// Groups are indexed [group][slot]. Club 0 must be found in group 2, because group 0, whose slots
// hold no club, must not answer as holding club 0. GNW_GetChampionsLeagueGroupClub takes slot then
// group, and a slot outside 0 to 3 or a group outside 0 to 7 gives -1.
TEST_F(EuropeTest, ChampionsLeagueGroups) {
  ChampionsLeagueGroups[2][0] = 5;
  ChampionsLeagueGroups[2][1] = 0;  // club 0 in a group that is not empty
  ChampionsLeagueGroups[2][2] = 7;
  ChampionsLeagueGroups[2][3] = 8;
  EXPECT_EQ(GNW_GetChampionsLeagueGroup(7), 2);
  EXPECT_EQ(GNW_GetChampionsLeagueGroup(0), 2);  // not group 0, which is empty
  EXPECT_EQ(GNW_GetChampionsLeagueGroupClub(3, 2), 8);
  EXPECT_EQ(GNW_GetChampionsLeagueGroupClub(1, 2), 0);
  EXPECT_EQ(GNW_GetChampionsLeagueGroupClub(0, 0), -1);  // empty
  for (auto [slot, group] : {std::pair<int16_t, int16_t>{-1, 2}, {4, 2}, {0, -1}, {0, 8}})
    EXPECT_EQ(GNW_GetChampionsLeagueGroupClub(slot, group), -1) << slot << "," << group;
  EXPECT_FATAL(GNW_GetChampionsLeagueGroup(9), "Team Not In Champions League, Funcs-GNW_GetChampionsLeagueGroup");
  // After clearing, group 2 is empty again and club 0 is no longer found in any group.
  GNW_ClearChampionsLeagueGroups();
  EXPECT_EQ(GNW_GetChampionsLeagueGroupClub(0, 2), -1);
  EXPECT_FATAL(GNW_GetChampionsLeagueGroup(0), "Team Not In Champions League");
}

// ------------------------------------------------------------------ fixture lookups

class FixtureLookupTest : public WorldTest {
 protected:
  // Adds a fixture with the last argument 0, which the GNW_AddFixture test reads back as the leg
  // flag, and returns the new fixture's number.
  int16_t Add(int day, int code, int home, int away) { return Fixture_Add(day, code, home, away, 0); }
  // Adds a fixture and records its score at once, home goals first, for the results tests.
  int16_t Played(int day, int code, int home, int away, int hg, int ag) {
    const int16_t n = Add(day, code, home, away);
    Fixture_SetResult(n, hg, ag);
    return n;
  }
};

// Lookups start at DayOfSeason. The day-5 league match is past, and the next-fixture search passes
// over today's COMP_SPECIAL fixture. So the day-11 friendly is next, and its other club is the
// next opponent. Code 21 is cup 1, the next cup fixture.
TEST_F(FixtureLookupTest, NextFixturesFromToday) {
  using namespace tw;
  DayOfSeason = 10;
  Add(5, COMP_LEAGUE, kHumanClub, kLeagueClub);
  Add(10, COMP_SPECIAL, kHumanClub, kLeagueClub);  // skipped
  const int16_t friendly = Add(11, COMP_FRIENDLY, kLeagueClub, kHumanClub);
  const int16_t cup = Add(14, 21, kForeignClub, kHumanClub);
  const int16_t league = Add(17, COMP_LEAGUE, kHumanClub, kOutsideClub);
  EXPECT_EQ(GNW_FindNextFixture(kHumanClub), friendly);
  EXPECT_EQ(GNW_GetNextOpponent(kHumanClub), kLeagueClub);
  EXPECT_EQ(GNW_FindNextCupFixture(kHumanClub), cup);
  EXPECT_EQ(GNW_FindClubFixtureOnDay(kHumanClub, 17), league);
  // Fixtures are numbered in the order added, so the special fixture is number 1. The day lookup
  // returns it even though the next-fixture search skipped it.
  EXPECT_EQ(GNW_FindClubFixtureOnDay(kHumanClub, 10), 1);  // any code counts
  EXPECT_EQ(GNW_FindClubMatchOnDay(kHumanClub, 17), league);
  EXPECT_EQ(GNW_FindClubFriendlyOnDay(kHumanClub, 11), friendly);
  // From day 15, the only fixture left is the day-17 league match, and no cup fixture remains.
  DayOfSeason = 15;
  EXPECT_EQ(GNW_GetNextOpponent(kHumanClub), kOutsideClub);
  EXPECT_EQ(GNW_FindNextCupFixture(kHumanClub), -1);
  DayOfSeason = 18;
  EXPECT_EQ(GNW_FindNextFixture(kHumanClub), -1);
  EXPECT_EQ(GNW_GetNextOpponent(kHumanClub), -1);
  // Club 0 plays in no empty slot.
  EXPECT_EQ(GNW_FindClubFixtureOnDay(kHumanClub, 511), -1);
  EXPECT_EQ(GNW_FindClubFixtureOnDay(-1, 5), -1);
}

// GNW_FindHumanLastFixture looks back from today. With argument 0, the day-6 friendly and today's
// cup tie are passed over, leaving the day-3 league match, which is also stored in
// HumanLastFixture. With argument 1, today's tie counts.
TEST_F(FixtureLookupTest, TheHumanClubsLastFixture) {
  using namespace tw;
  const int16_t a = Add(3, COMP_LEAGUE, kLeagueClub, kHumanClub);
  Add(6, COMP_FRIENDLY, kHumanClub, kForeignClub);
  const int16_t b = Add(8, 5, kHumanClub, kForeignClub);
  Add(8, COMP_LEAGUE, kLeagueClub, kOutsideClub);
  DayOfSeason = 8;
  EXPECT_EQ(GNW_FindHumanLastFixture(0), a);  // days before today
  EXPECT_EQ(HumanLastFixture, a);
  EXPECT_EQ(GNW_FindHumanLastFixture(1), b);  // today's too
  DayOfSeason = 3;
  EXPECT_EQ(GNW_FindHumanLastFixture(0), 0);  // none: 0
  // Fixture 3, a league match between two other clubs, gives 0, as do an empty slot and numbers
  // outside the fixture list.
  EXPECT_EQ(GNW_IsHumanFixture(a), 1);
  EXPECT_EQ(GNW_IsHumanFixture(3), 0);
  EXPECT_EQ(GNW_IsHumanFixture(4), 0);  // an empty slot
  EXPECT_EQ(GNW_IsHumanFixture(-1), 0);
  EXPECT_EQ(GNW_IsHumanFixture(NUM_FIXTURES), 0);
}

// Code 29 is code 21 + 8, the same round 0 of cup 1, so with the clubs swapped on a later day it
// is the second leg. Code 22 is round 1 and is not. Neither league match of the same pair counts
// as a second leg, and neither does an empty slot or an out-of-range number.
TEST_F(FixtureLookupTest, SecondLegs) {
  using namespace tw;
  const int16_t first = Add(20, 21, kHumanClub, kLeagueClub);
  Add(25, 22, kLeagueClub, kHumanClub);  // another round
  const int16_t second = Add(34, 29, kLeagueClub, kHumanClub);
  const int16_t leagueA = Add(40, COMP_LEAGUE, kHumanClub, kLeagueClub);
  const int16_t leagueB = Add(50, COMP_LEAGUE, kLeagueClub, kHumanClub);
  EXPECT_EQ(GNW_IsSecondLegFixture(first), 0);
  EXPECT_EQ(GNW_IsSecondLegFixture(second), 1);
  EXPECT_EQ(GNW_IsSecondLegFixture(1), 0);
  EXPECT_EQ(GNW_IsSecondLegFixture(leagueA), 0);
  EXPECT_EQ(GNW_IsSecondLegFixture(leagueB), 0);  // a league return match is no second leg
  for (int16_t n : {-1, 10, NUM_FIXTURES}) EXPECT_EQ(GNW_IsSecondLegFixture(n), 0) << n;
}

// The league fixture's division is the one the table lists kLeagueClub under, 1, with cup -2 and
// round -1. Code 30 gives (30 − 5) / 16 = cup 1 and (30 − 5) % 8 = round 1, with division -2. A
// friendly, an empty slot and out-of-range numbers all give -2, -2, -1.
TEST_F(FixtureLookupTest, FixtureCompetitionInfo) {
  using namespace tw;
  DivisionTable[1][0] = kLeagueClub;
  const int16_t league = Add(1, COMP_LEAGUE, kLeagueClub, kHumanClub);
  const int16_t cup = Add(2, 30, kHumanClub, kLeagueClub);
  const int16_t friendly = Add(3, COMP_FRIENDLY, kHumanClub, kLeagueClub);
  int16_t d, c, r;
  GNW_GetFixtureCompInfo(league, &d, &c, &r);
  EXPECT_EQ((std::vector<int>{d, c, r}), (std::vector<int>{1, -2, -1}));
  GNW_GetFixtureCompInfo(cup, &d, &c, &r);
  EXPECT_EQ((std::vector<int>{d, c, r}), (std::vector<int>{-2, 1, 1}));
  GNW_GetFixtureCompInfo(friendly, &d, &c, &r);
  EXPECT_EQ((std::vector<int>{d, c, r}), (std::vector<int>{-2, -2, -1}));
  for (int16_t n : {int16_t{-1}, int16_t{3}, int16_t{NUM_FIXTURES}}) {
    GNW_GetFixtureCompInfo(n, &d, &c, &r);
    EXPECT_EQ((std::vector<int>{d, c, r}), (std::vector<int>{-2, -2, -1})) << n;
  }
}

// Today's fixtures are split into those related to the human club's fixture and the rest;
// yesterday's count in neither. With the human club playing a division-0 league match, the related
// fixtures are that match and the other division-0 match (2). The division-1 match, the cup tie
// and the friendly are other (3).
TEST_F(FixtureLookupTest, TodaysFixturesRelatedToTheHumanClubs) {
  using namespace tw;
  DayOfSeason = 7;
  for (int d = 0; d < NUM_DIVISIONS; ++d)
    for (int p = 0; p < DIVISION_PLACES; ++p) DivisionTable[d][p] = NO_TABLE_CLUB;
  DivisionTable[0][0] = kHumanClub;
  DivisionTable[0][1] = 10;
  DivisionTable[0][2] = 11;
  DivisionTable[0][3] = 12;
  DivisionTable[1][0] = kLeagueClub;
  DivisionTable[1][1] = 13;
  Add(6, COMP_LEAGUE, 10, 11);                  // yesterday: not counted
  Add(7, COMP_LEAGUE, 12, kHumanClub);          // the human fixture
  Add(7, COMP_LEAGUE, 10, 11);                  // same division
  Add(7, COMP_LEAGUE, kLeagueClub, 13);         // another division
  Add(7, 5, 20, 21);                            // a cup
  Add(7, COMP_FRIENDLY, 30, 31);
  int16_t related = -1, other = -1;
  GNW_CountRelatedFixturesToday(&related, &other);
  EXPECT_EQ(related, 2);
  EXPECT_EQ(other, 3);

  // A friendly of the human club: only friendlies are related.
  Fixture_ClearAll();
  Add(7, COMP_FRIENDLY, kHumanClub, 40);
  Add(7, COMP_FRIENDLY, 30, 31);
  Add(7, COMP_LEAGUE, 10, 11);
  GNW_CountRelatedFixturesToday(&related, &other);
  EXPECT_EQ(related, 2);
  EXPECT_EQ(other, 1);

  // No human fixture today: every fixture is other.
  Fixture_ClearAll();
  Add(7, COMP_LEAGUE, 10, 11);
  Add(7, 5, 20, 21);
  GNW_CountRelatedFixturesToday(&related, &other);
  EXPECT_EQ(related, 0);
  EXPECT_EQ(other, 2);
}

// The search walks groups 0 to 13. Group 1 holds code 101, group 4 holds cup 0's code 5, and
// league groups fit division = group − 7, so group 9 finds the division-2 match. A group with
// nothing on the day moves on to the next group that has a fixture and reports it through the
// pointer; once = 1 keeps to the given group. A start index excludes that fixture and earlier
// ones, and the search wraps from group 13 back to 0.
TEST_F(FixtureLookupTest, NextFixtureOfACompetitionGroup) {
  using namespace tw;
  // Clubs 10 and 11 go to divisions 0 and 2 so the two league matches fall in different league
  // groups.
  Club_SetDivision(10, 0);
  Club_SetDivision(11, 2);
  const int16_t league2 = Add(9, COMP_LEAGUE, 11, 12);
  const int16_t league0 = Add(9, COMP_LEAGUE, 10, 12);
  const int16_t cl = Add(9, 101, 20, 21);
  const int16_t fa = Add(9, 5, 22, 23);
  Add(10, 85, 24, 25);  // another day
  struct {
    int16_t group, start, once;
    int16_t found, groupAfter;
  } cases[] = {
      {1, -1, 0, cl, 1},         // Champions League
      {4, -1, 0, fa, 4},         // cup 0
      {7, -1, 0, league0, 7},    // league, division 0
      {9, -1, 0, league2, 9},    // league, division 2
      {2, -1, 0, fa, 4},         // nothing in group 2 on day 9: the next group with a fixture
      {2, -1, 1, -1, 2},         // once: only group 2, and the group stays
      {9, league2, 0, cl, 1},    // only fixtures after the start index count
      {11, -1, 0, cl, 1},        // wraps after group 13
      {-3, -1, 0, cl, 1},        // a group outside the table starts at 0
  };
  for (const auto& c : cases) {
    int16_t g = c.group;
    EXPECT_EQ(GNW_FindNextCompFixture(9, c.start, c.once, &g), c.found) << c.group << " from " << c.start;
    EXPECT_EQ(g, c.groupAfter) << c.group << " from " << c.start;
  }
  int16_t g9 = 9;
  GNW_FindNextCompFixture(9, -1, 0, &g9);
  // FixtureDivisionFilter is left at the division group 9 searched, 9 − 7 = 2.
  EXPECT_EQ(FixtureDivisionFilter, 2);  // the league group sets the division it looks for
  int16_t g = 5;
  // From group 5 on an empty day, the search tries 5 to 13 and then 0 to 4, fourteen groups, and
  // the pointer is left at the last group tried.
  EXPECT_EQ(GNW_FindNextCompFixture(30, -1, 0, &g), -1);  // nothing on the day: all fourteen tried
  EXPECT_EQ(g, 4);
}

// The regular-player threshold counts every fixture before today, friendlies included: days 0 to 9
// give ten, and the day-25 match lies after today. A player needs more than 10 × 60 / 100 = 6
// appearances, so 6 fails and 7 passes. Games played counts only the five league matches on odd
// days.
TEST_F(FixtureLookupTest, RegularPlayersAndGamesPlayed) {
  using namespace tw;
  DayOfSeason = 20;
  for (int day = 0; day < 10; ++day) Add(day, day % 2 ? COMP_LEAGUE : COMP_FRIENDLY, kHumanClub, kLeagueClub);
  Add(25, COMP_LEAGUE, kHumanClub, kLeagueClub);
  // Ten fixtures before today: 10 x 60 / 100 = 6.
  Player_SetApps(kForward, 6);
  EXPECT_EQ(GNW_IsRegularPlayer(kForward, kHumanClub), 0);
  Player_SetApps(kForward, 7);
  EXPECT_EQ(GNW_IsRegularPlayer(kForward, kHumanClub), 1);
  EXPECT_EQ(GNW_CountClubGamesPlayed(kHumanClub), 5);  // friendlies not counted
  // No fixtures played yet: any appearance makes a regular.
  EXPECT_EQ(GNW_IsRegularPlayer(kMidfielder, kOutsideClub), 0);
  Player_SetApps(kMidfielder, 1);
  EXPECT_EQ(GNW_IsRegularPlayer(kMidfielder, kOutsideClub), 1);
}

// Lists up to five league results before today, seen from the club's side and latest first, with -
// for places left over. Days 1 to 18 give W, D, L, L, W, D; the newest five read DWLLD and day 1's
// win drops out. The cup tie, the unplayed day-29 match and today's win are left out.
TEST_F(FixtureLookupTest, LastFiveLeagueResultsLatestFirst) {
  using namespace tw;
  DayOfSeason = 30;
  EXPECT_STREQ(GNW_ListClubResults(kHumanClub), "-----");
  Played(1, COMP_LEAGUE, kHumanClub, kLeagueClub, 2, 0);   // W (oldest)
  Played(4, COMP_LEAGUE, kLeagueClub, kHumanClub, 1, 1);   // D
  Played(6, 5, kLeagueClub, kHumanClub, 5, 0);             // a cup tie: not counted
  Played(8, COMP_LEAGUE, kLeagueClub, kHumanClub, 3, 1);   // L
  EXPECT_STREQ(GNW_ListClubResults(kHumanClub), "LDW--");
  Played(12, COMP_LEAGUE, kHumanClub, kOutsideClub, 0, 2);  // L
  Played(15, COMP_LEAGUE, kOutsideClub, kHumanClub, 0, 4);  // W
  Played(18, COMP_LEAGUE, kHumanClub, kForeignClub, 2, 2);  // D
  Add(29, COMP_LEAGUE, kHumanClub, kLeagueClub);           // not played
  Played(30, COMP_LEAGUE, kHumanClub, kLeagueClub, 1, 0);  // today
  EXPECT_STREQ(GNW_ListClubResults(kHumanClub), "DWLLD");
  EXPECT_STREQ(GNW_ListClubResults(-1), "-----");
}

TEST_F(FixtureLookupTest, TheMatchPagesFixtureAndTheHumanFixtureOfADay) {
  using namespace tw;
  Add(4, COMP_LEAGUE, kLeagueClub, kOutsideClub);
  const int16_t n = Add(4, 37, kForeignClub, kHumanClub);
  // Copies the fixture's home club, away club and code into the match globals.
  GNW_SetMatchFixtureGlobals(n);
  EXPECT_EQ(MatchFixtureHome, kForeignClub);
  EXPECT_EQ(MatchFixtureAway, kHumanClub);
  EXPECT_EQ(MatchFixtureComp, 37);
  EXPECT_EQ(GNW_FindHumanFixtureOnDay(4), n);
  EXPECT_EQ(GNW_FindHumanFixtureOnDay(5), -1);
  // The human fixture of a day is found through the club's control value. With kHumanClub's
  // control set to 0, day 4 has no human fixture.
  Club_SetControl(kHumanClub, 0);
  EXPECT_EQ(GNW_FindHumanFixtureOnDay(4), -1);
}

// The three season-day getters return FirstMatchDay, Postdate and DeadlineDay3 as set.
TEST_F(FixtureLookupTest, SeasonDays) {
  FirstMatchDay = 28;
  Postdate = 301;
  DeadlineDay3 = 250;
  EXPECT_EQ(GNW_GetSeasonStartDay(), 28);
  EXPECT_EQ(GNW_GetPostDate(), 301);
  EXPECT_EQ(GNW_GetWindowEndDay(), 250);
}

TEST_F(FixtureLookupTest, RandomValuesForADivision) {
  // England's division 0 has 20 clubs, so the first 20 places get values 0 to 99 and every later
  // place stays 0.
  GNW_FillRandomDivisionList(0);  // England's first division: 20 clubs
  for (int i = 0; i < 20; ++i) {
    EXPECT_GE(SquadCompanionList[i], 0);
    EXPECT_LT(SquadCompanionList[i], 100);
  }
  for (int i = 20; i < SQUAD_COMPANION_SIZE; ++i) EXPECT_EQ(SquadCompanionList[i], 0) << i;
  // Divisions 6 and -1 lie outside the league; these calls are only required to return.
  GNW_FillRandomDivisionList(6);
  GNW_FillRandomDivisionList(-1);
}

// ------------------------------------------------------------------ bridges

class BridgesTest : public WorldTest {
 protected:
  // After the world is set up, the calendar, busy-pointer and match-view hooks all record into one
  // step log, so a test can check their order.
  void SetUp() override {
    WorldTest::SetUp();
    CalendarStepProbe = RecordStep;  // the day's steps are seen, not run
    // The menus' busy pointer and view choice, seen in the same log.
    BusyPointerHook = [](int16_t enter) { RecordStep("SetBusyPointer", {enter}); };
    ChooseMatchViewHook = [](int16_t value) { RecordStep("ChooseMatchViewMode", {value}); };
  }
};

// One day advance sets the busy pointer first with 1 and last with 0, exactly twice, with the
// daily club AI step run once between them. The day of season becomes 1 and the day of month 11.
// No new season starts, so SquadProgress keeps its -1 marker.
TEST_F(BridgesTest, AdvanceDayRunsTheDayAdvanceInsideTheBusyState) {
  GNW_AdvanceDay();
  EXPECT_EQ(DayOfSeason, 1);
  EXPECT_EQ(DayOfMonth, 11);
  ASSERT_GE(StepLog().size(), 3u);
  EXPECT_EQ(StepLog().front().name, "SetBusyPointer");
  EXPECT_EQ(StepLog().front().args, std::vector<int32_t>{1});
  EXPECT_EQ(StepLog().back().name, "SetBusyPointer");
  EXPECT_EQ(StepLog().back().args, std::vector<int32_t>{0});
  EXPECT_EQ(StepLog_Count("SetBusyPointer"), 2);
  EXPECT_EQ(StepLog_Count("DailyClubAI"), 1);
  EXPECT_EQ(SquadProgress[0].player, -1);  // no new season: no snapshot

  // The last day of a season (2000/01 has no 29 February): the new year, and
  // the human club's squad progress is kept.
  StepLog_Clear();
  // Day 364 is the season's last day here. Advancing from it starts a new season and logs
  // StartNewSeason once. It still ends by turning the busy pointer off and snapshots a human-club
  // player into SquadProgress.
  DayOfSeason = 364;
  DayOfMonth = 9;
  Month = 6;
  Year = 2001;
  GNW_AdvanceDay();
  EXPECT_EQ(SeasonCounter, 1);
  EXPECT_EQ(StepLog_Count("StartNewSeason"), 1);
  ASSERT_FALSE(StepLog().empty());
  EXPECT_EQ(StepLog().back().name, "SetBusyPointer");
  ASSERT_NE(SquadProgress[0].player, -1);
  EXPECT_EQ(Player_GetClub(SquadProgress[0].player), tw::kHumanClub);
}

// The club simulation reads a club's squad counts without building its list,
// and a load builds every list: the day ends with every list built, so a
// game saved that evening and loaded goes on from the same counts.
TEST_F(BridgesTest, TheDayEndsWithEveryClubsSquadCounted) {
  // Before the day, the human club's list holds 3 players and the league club's list holds 1.
  ASSERT_EQ(BuildClubSquadList(tw::kHumanClub), 3);
  ASSERT_EQ(BuildClubSquadList(tw::kLeagueClub), 1);
  // Changes the lists have not seen: a keeper hurt, the midfielder moved.
  Player_SetInFlag(tw::kKeeper, 1);
  Player_SetClub(tw::kMidfielder, tw::kHumanClub);
  // The count still comes from the list built before the changes.
  ASSERT_EQ(getsquadsize(tw::kHumanClub), 3);
  GNW_AdvanceDay();
  // After the day every list is rebuilt. The squad count is 3 − the hurt keeper + the midfielder =
  // 3, while the listed count, 4, still includes the keeper. The league club, having lost the
  // midfielder, counts 0, and the list built last is club NUM_CLUBS − 1.
  EXPECT_EQ(getsquadsize(tw::kHumanClub), 3);  // the midfielder in, the keeper out
  EXPECT_EQ(GetClubListedCount(tw::kHumanClub), 4);
  EXPECT_EQ(getsquadsize(tw::kLeagueClub), 0);
  EXPECT_EQ(GetClubListedCount(tw::kLeagueClub), 0);
  EXPECT_EQ(SquadListClub, NUM_CLUBS - 1);
}

// Each facade call must reach exactly one club step with the expected name and values.
// GNW_GeneratePlayerStats reaches EstimatePlayerStats. GNW_CompleteMatchTeam puts COMP_LEAGUE and
// 0 between the club and its second value. Given 9, GNW_UpdateTransferWindows reaches its step
// with 0, 0. GNW_GetClubManager answers 0 when no answer is set.
TEST_F(BridgesTest, EveryBridgeForwardsItsArguments) {
  ClubFacadeStepProbe = RecordStep;
  const struct {
    // The call is a plain function pointer, so each lambda is captureless and does any checking of
    // a return value inside itself.
    void (*call)();
    const char* name;
    std::vector<int32_t> args;
  } clubCases[] = {
      {[] { GNW_ClearClubCaptains(2); }, "ClearClubCaptainFlags", {2}},
      {[] { EXPECT_EQ(GNW_GetClubManager(6), 0); }, "GetClubManager", {6}},
      {[] { GNW_HumanClubsAppointCoach(3); }, "HumanClubsAppointCoach", {3}},
      {[] { GNW_ComputerClubsHireStaff(1, 2); }, "ComputerClubsHireStaff", {1, 2}},
      {[] { GNW_UpdateTransferWindows(9); }, "UpdateTransferWindows", {0, 0}},
      {[] { GNW_CompleteMatchTeam(4, 5); }, "CompleteMatchTeam", {4, COMP_LEAGUE, 0, 5}},
      {[] { GNW_GeneratePlayerStats(tw::kKeeper); }, "EstimatePlayerStats", {tw::kKeeper}},
  };
  for (const auto& c : clubCases) {
    StepLog_Clear();
    c.call();
    ASSERT_EQ(StepLog().size(), 1u) << c.name;
    EXPECT_EQ(StepLog()[0].name, c.name);
    EXPECT_EQ(StepLog()[0].args, c.args) << c.name;
  }
  // A player's tactic is his record's.
  Player_SetTactic(tw::kKeeper, 3);
  EXPECT_EQ(GNW_GetPlayerTactic(tw::kKeeper), 3);
  StepLog_Clear();
  // GNW_ChooseMatchView goes through the match-view hook rather than the club probe.
  GNW_ChooseMatchView(2);
  ASSERT_EQ(StepLog().size(), 1u);
  EXPECT_EQ(StepLog()[0].name, "ChooseMatchViewMode");
  EXPECT_EQ(StepLog()[0].args, std::vector<int32_t>{2});
}

TEST_F(BridgesTest, TheTrainingBridgesReachTheHumanClubsTraining) {
  ResetTrainingSliders(0);
  const TrainingSlidersRecord defaults = TrainingSliders;
  TrainingSliders.sliders[0].value = 3;
  // Resetting puts slider 0 back to the value ResetTrainingSliders(0) gave.
  GNW_ResetTrainingSliders(0);
  EXPECT_EQ(TrainingSliders.sliders[0].value, defaults.sliders[0].value);
  TrainingSliders.sliders[0].value = 3;
  // Saving copies each slider's current value into stored, so stored[0] becomes 3.
  GNW_SaveTrainingSliders(0);
  EXPECT_EQ(TrainingSliders.stored[0], 3);

  // initialised is cleared first so the non-zero check proves the init call set it.
  TrainingBuffer.initialised = 0;
  GNW_InitTrainingBuffer();
  EXPECT_NE(TrainingBuffer.initialised, 0);
  EXPECT_GE(TrainingBuffer_SlotOf(tw::kKeeper), 0);  // the human club's squad has its slots
  // A player who joins after init gets a buffer slot only once the squad list is rebuilt and the
  // buffer synced.
  Player_SetClub(tw::kMidfielder, tw::kHumanClub);
  BuildClubSquadList(tw::kHumanClub);
  GNW_SyncTrainingBuffer();
  EXPECT_GE(TrainingBuffer_SlotOf(tw::kMidfielder), 0);

  GNW_SnapshotSquadProgress(tw::kHumanClub);
  ASSERT_NE(SquadProgress[0].player, -1);
  EXPECT_EQ(Player_GetClub(SquadProgress[0].player), tw::kHumanClub);
}

TEST_F(BridgesTest, PlayNextFixtureIsTheMatchDays) {
  // Nothing to play today: the match day answers 0 and asks nobody.
  ClubFacade_LogCalls();
  StepLog_Clear();
  EXPECT_EQ(GNW_PlayNextFixture(), 0);
  EXPECT_TRUE(StepLog().empty());
  // A league fixture today is played and booked.
  ASSERT_GE(Fixture_Add(DayOfSeason, COMP_LEAGUE, tw::kHumanClub, tw::kLeagueClub, 0), 0);
  EXPECT_EQ(GNW_PlayNextFixture(), 1);
  EXPECT_EQ(Fixture_IsPlayed(0), 1);
  EXPECT_EQ(GNW_PlayNextFixture(), 0);
}

TEST_F(BridgesTest, TeamSelectionNamesTheManagerAndBuildsTheSquadFirst) {
  ClubFacadeStepProbe = RecordStep;
  // The GetClubManager answer returns the human manager. The SelectMatchTeam answer then checks,
  // at the moment of that call, that CurrentManager was already set, that the squad list was
  // already built to 3, and that club, COMP_LEAGUE, 0 and 5 were passed on.
  StepLog_Answer("GetClubManager", [](const std::vector<int32_t>&) -> int32_t { return tw::kHumanManager; });
  StepLog_Answer("SelectMatchTeam", [](const std::vector<int32_t>& args) -> int32_t {
    EXPECT_EQ(CurrentManager, tw::kHumanManager);
    EXPECT_EQ(SquadListLength, 3);  // club 0's keeper, defender and forward
    EXPECT_EQ(args, (std::vector<int32_t>{tw::kHumanClub, COMP_LEAGUE, 0, 5}));
    return 0;
  });
  GNW_SelectClubTeam(tw::kHumanClub, 5);
  EXPECT_EQ(StepLog_Count("SelectMatchTeam"), 1);
}

// GNW_FindHumanFixtureComp returns the code of today's fixture for the manager's club and stores
// code and division in HumanFixtureComp. COMP_SPECIAL is passed over, a cup tie has division -1
// and a league match its division 0. No fixture, or a manager with no club, gives -1 and -1.
TEST_F(FixtureLookupTest, TheHumanFixtureCompetitionIsKept) {
  using namespace tw;
  Add(10, COMP_SPECIAL, kHumanClub, kLeagueClub);    // not counted
  Add(10, COMP_LEAGUE, kLeagueClub, kOutsideClub);   // not the human club's
  Add(10, 21, kForeignClub, kHumanClub);
  Add(12, COMP_LEAGUE, kHumanClub, kLeagueClub);
  struct Case {
    int16_t day, manager, code, division;
  };
  const Case cases[] = {
      {10, 1, 21, -1},  // a cup tie: no division
      {12, 1, COMP_LEAGUE, 0},
      {11, 1, -1, -1},  // no fixture today
      {12, 2, -1, -1},  // a manager without a club
  };
  for (const Case& c : cases) {
    DayOfSeason = c.day;
    // Both stored values start at 99 in every case to show they are overwritten even when nothing
    // is found.
    HumanFixtureComp[0] = HumanFixtureComp[1] = 99;
    EXPECT_EQ(GNW_FindHumanFixtureComp(c.manager), c.code) << c.day << " " << c.manager;
    EXPECT_EQ(HumanFixtureComp[0], c.code) << c.day << " " << c.manager;
    EXPECT_EQ(HumanFixtureComp[1], c.division) << c.day << " " << c.manager;
  }
}

TEST_F(BridgesTest, MenuBackgroundAndTheMatchViewsBusyState) {
  // With no hook set, the redraw does nothing.
  GNW_RedrawMenuBackground();  // no menus running: nothing to draw
  // Static because a captureless lambda, which the hook is given, cannot refer to a local
  // variable.
  static int redraws = 0;
  redraws = 0;
  RedrawMenuBackgroundHook = [] { ++redraws; };
  GNW_RedrawMenuBackground();
  EXPECT_EQ(redraws, 1);
  // ChooseMatchView turns flags 3 into 2, clearing the lowest bit, and logs the busy pointer off
  // before the view choice.
  MatchViewBusyFlags = 3;
  GNW_ChooseMatchView(1);
  EXPECT_EQ(MatchViewBusyFlags, 2);
  ASSERT_EQ(StepLog().size(), 2u);
  EXPECT_EQ(StepLog()[0].name, "SetBusyPointer");
  EXPECT_EQ(StepLog()[0].args, std::vector<int32_t>{0});
  EXPECT_EQ(StepLog()[1].name, "ChooseMatchViewMode");
}

TEST_F(BridgesTest, FixturesAndFriendliesGoToTheFixtureList) {
  using namespace tw;
  // GNW_AddFixture stores day, code, home club, away club and leg flag as given.
  const int16_t n = GNW_AddFixture(12, 21, kHumanClub, kLeagueClub, 1);
  EXPECT_EQ(Fixture_GetDay(n), 12);
  EXPECT_EQ(Fixture_GetCompetition(n), 21);
  EXPECT_EQ(Fixture_GetHomeClub(n), kHumanClub);
  EXPECT_EQ(Fixture_GetAwayClub(n), kLeagueClub);
  EXPECT_EQ(Fixture_GetLegFlag(n), 1);
  // On day 0 the tie on day 12 blocks a friendly; on day 13 it is past and a friendly can be
  // arranged.
  EXPECT_EQ(GNW_CanArrangeFriendly(kHumanClub), 0);  // a fixture within 13 days
  DayOfSeason = 13;
  EXPECT_EQ(GNW_CanArrangeFriendly(kHumanClub), 1);
  // The sorting and cup-tied bridges answer as the fixture and player functions they wrap.
  EXPECT_EQ(GNW_SortFixtures(), Fixture_OrderTodayForHumanClub());
  EXPECT_EQ(GNW_IsPlayerCupTied(kKeeper), Player_IsCupTiedForNextMatch(kKeeper));
}

TEST_F(BridgesTest, AClubHistoryEventKeepsItsValuesInTheLogsOrder) {
  // The arguments are player, value, club, second value and type in that order. The log keeps the
  // entry encoded, so it is decoded before each field is checked.
  GNW_AddClubHistoryEvent(tw::kForward, 300, tw::kHumanClub, 7, 0);
  ASSERT_EQ(ClubEventLog_Used(), 1);
  const ClubEvent event = ClubEventLogEntry_Decode(ClubEventLog[0]);
  EXPECT_EQ(event.player, tw::kForward);
  EXPECT_EQ(event.club, tw::kHumanClub);
  EXPECT_EQ(event.value, 300);
  EXPECT_EQ(event.value2, 7);
  EXPECT_EQ(event.type, 0);
}

}  // namespace
