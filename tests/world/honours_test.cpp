// The roll of honour, the season's awards and the clubs' season-end updates.
#include "world/honours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/rand.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "season/fixgen.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/players.h"
#include "world/static_country.h"
#include "world/weeklyaccounts.h"

namespace {

// ---- the season record as bytes ----
constexpr int kAwardArrays = 28;     // seven int32 arrays of six from here
// The top-scorer club bytes start right after the award words: 28 + 7 arrays × 6 divisions × 4
// bytes = 196. There is one byte per division, and 255 means no club.
constexpr int kScorerClubs = 196;
// The goal counts follow the six scorer-club bytes (196 + 6 = 202), one byte per division, with 0
// meaning no goals.
constexpr int kScorerGoals = 202;

::testing::AssertionResult IsEmptySeason(int season) {
  // Reads the raw season record rather than the getters, so the check also covers bytes the
  // getters would mask. Returning an AssertionResult lets a failure name the first offending byte
  // or word.
  const uint8_t* r = HonoursSeasons[season].bytes;
  for (int b = 0; b < HONOUR_HOLDER_BYTES; ++b)
    if (r[b] != 255) return ::testing::AssertionFailure() << "holder byte " << b << " is " << int{r[b]};
  // Steps four bytes at a time over the 42 int32 award words; each must hold -1 when no award is
  // given.
  for (int offset = kAwardArrays; offset < kScorerClubs; offset += 4)
    if (LoadI32(r + offset) != -1) return ::testing::AssertionFailure() << "award word at " << offset;
  // Each division's scorer club must be 255 and its goal count 0.
  for (int d = 0; d < NUM_DIVISIONS; ++d)
    if (r[kScorerClubs + d] != 255 || r[kScorerGoals + d] != 0)
      return ::testing::AssertionFailure() << "top scorer of division " << d;
  return ::testing::AssertionSuccess();
}

// Messages the user was shown.
std::vector<std::string> Boxes() {
  std::vector<std::string> texts;
  // Only DoMessageBox calls count. Other recorded menu primitives are skipped, and the order of
  // the calls is kept.
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoMessageBox") texts.push_back(call.text);
  return texts;
}

// A plain substring test, used so that the checks on messages ignore the surrounding wording.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the tests choose: each club's manager (as made in the world), form
// and reputation-rank scores.
struct ClubSimAnswers {
  // Player index per club, set by MakeManager. The default of 1 is left in place for clubs that
  // get no manager.
  int16_t manager[NUM_CLUBS];
  // Read through Form by the manager selections.
  int16_t form[NUM_CLUBS];
  // Read through RepRank by the manager-of-the-year selection. That selection adds it to the form
  // score.
  int16_t repRank[NUM_CLUBS];
};
// Global because Form and RepRank are passed as plain function pointers and cannot capture test
// state. SetUp resets it before every test.
ClubSimAnswers gSim;

// The form and reputation-rank scores the manager awards are given.
int16_t Form(int16_t club) { return gSim.form[club]; }
int16_t RepRank(int16_t club) { return gSim.repRank[club]; }

// The league world (England, 114 clubs of 18 players, tables in club order).
class HonoursTest : public LeagueWorldTest {
 protected:
  // The base world must be built first. The answers then go back to neutral: manager 1, form 0 and
  // rank 0. SortLeagueTables then fills DivisionTable, which the prize and award tests read by
  // place.
  void SetUp() override {
    LeagueWorldTest::SetUp();
    std::fill(std::begin(gSim.manager), std::end(gSim.manager), int16_t{1});
    std::fill(std::begin(gSim.form), std::end(gSim.form), int16_t{0});
    std::fill(std::begin(gSim.repRank), std::end(gSim.repRank), int16_t{0});
    SortLeagueTables();
  }
  // Player k (0-17) of a club.
  static int16_t PlayerOf(int16_t club, int k) { return static_cast<int16_t>(club * tw::kLeagueSquad + k); }
  // Makes player k of the club its manager.
  static int16_t MakeManager(int16_t club, int k) {
    // Setting the position makes the player the club's manager. Recording it in gSim lets tests
    // compare surnames and event players with it.
    const int16_t p = PlayerOf(club, k);
    Player_SetPosition(p, POSITION_MANAGER);
    gSim.manager[club] = p;
    return p;
  }
};

// ---------------------------------------------------------------------------
// The roll
// ---------------------------------------------------------------------------

TEST_F(HonoursTest, AnEmptyRollHasNoHoldersAndNoAwards) {
  // Every season of a fresh roll must be empty, not only season 0.
  for (int s = 0; s < HONOURS_SEASONS; ++s) ASSERT_TRUE(IsEmptySeason(s)) << s;
  EXPECT_EQ(Honours_GetHolder(0, HOLDER_DIV0_CHAMPION), 255);
  // An empty manager award reads back as club -1, while an empty top scorer reads back as 255,
  // because the scorer's club is kept in a single byte.
  EXPECT_EQ(Honours_GetAwardClub(3, AWARD_MANAGER_OF_YEAR, 2), -1);
  EXPECT_EQ(Honours_GetAwardClub(3, AWARD_TOP_SCORER, 2), 255);
  EXPECT_EQ(Honours_GetAwardSurname(3, AWARD_YOUNG_PLAYER, 5), -1);
  // Season 49 is the last valid season, and an empty season reports 0 goals.
  EXPECT_EQ(Honours_GetTopScorerGoals(49, 0), 0);
  // Outside the record.
  EXPECT_EQ(Honours_GetHolder(50, 0), 255);
  EXPECT_EQ(Honours_GetHolder(0, 27), 255);
  EXPECT_EQ(Honours_GetHolder(-1, 0), 255);
  EXPECT_EQ(Honours_GetAwardSurname(0, 28, 0), -1);
  EXPECT_EQ(Honours_GetAwardClub(0, AWARD_PLAYER_OF_YEAR, 6), -1);
}

// Checks that shifting moves every season down one slot and empties season 0, while byte 27 keeps
// its value in each slot.
TEST_F(HonoursTest, EachShiftDropsTheFiftiethSeasonAndLeavesByteTwentySevenAlone) {
  for (int s = 0; s < HONOURS_SEASONS; ++s) {
    uint8_t* r = HonoursSeasons[s].bytes;
    // Fills each season with its own index, so after the shift each byte shows which season it
    // came from.
    std::memset(r, s, HONOURS_RECORD_SIZE);
    // Gives byte 27 a pattern of 200 + s, which cannot be confused with the shifted index values.
    r[27] = static_cast<uint8_t>(200 + s % 50);
  }
  // After the shift, season s holds the old season s − 1, the old season 49 is gone and season 0
  // is empty.
  Honours_ShiftSeasons();
  EXPECT_TRUE(IsEmptySeason(0));
  for (int s = 1; s < HONOURS_SEASONS; ++s) {
    const uint8_t* r = HonoursSeasons[s].bytes;
    for (int b = 0; b < HONOURS_RECORD_SIZE; ++b) {
      // Byte 27 is not part of the shifted data and is checked separately.
      if (b == 27) continue;
      ASSERT_EQ(r[b], s - 1) << "season " << s << " byte " << b;
    }
  }
  // Byte 27 still holds 200 + s in slot s, so the shift copied around it.
  for (int s = 0; s < HONOURS_SEASONS; ++s) EXPECT_EQ(HonoursSeasons[s].bytes[27], 200 + s % 50) << s;
  // Clearing empties every season but also leaves byte 27 untouched.
  Honours_ClearAll();
  for (int s = 0; s < HONOURS_SEASONS; ++s) {
    EXPECT_TRUE(IsEmptySeason(s));
    EXPECT_EQ(HonoursSeasons[s].bytes[27], 200 + s % 50) << s;
  }
}

TEST_F(HonoursTest, HonourKindsFillTheirBytesAndRewardTheSquad) {
  struct Case {
    int16_t kind;
    int byte;  // -1: no such kind
    int16_t experience;
    bool logged;
  };
  // Each row gives a kind, its holder byte, its experience reward and whether a club event is
  // logged; for example, kind 1 fills byte 14, grants up to 7 experience and logs an event. Kinds
  // 0, 24 to 27, 32 and -1 have no byte and change nothing.
  const Case cases[] = {
      {1, 14, 7, true},   {2, 16, 4, true},   {3, 18, 3, true},   {4, 20, 2, true},   {5, 15, 5, false},
      {6, 17, 3, false},  {7, 19, 2, false},  {8, 21, 1, false},  {9, 0, 5, true},    {10, 1, 3, false},
      {11, 2, 5, true},   {12, 3, 3, false},  {13, 4, 5, true},   {14, 5, 3, false},  {15, 6, 5, true},
      {16, 7, 3, false},  {17, 8, 5, true},   {18, 9, 3, false},  {19, 10, 5, true},  {20, 11, 3, false},
      {21, 12, 5, true},  {22, 13, 3, false}, {23, 26, 5, true},  {28, 22, 2, true},  {29, 23, 1, false},
      {30, 24, 2, true},  {31, 25, 1, false}, {0, -1, 0, false},  {24, -1, 0, false}, {25, -1, 0, false},
      {26, -1, 0, false}, {27, -1, 0, false}, {32, -1, 0, false}, {-1, -1, 0, false},
  };
  const int16_t club = 20;
  // Three players: a captain in shirt 1, a starter in shirt 2 and a reserve without a shirt. Only
  // shirted players should gain experience.
  const int16_t captain = PlayerOf(club, 0), starter = PlayerOf(club, 1), reserve = PlayerOf(club, 2);
  Player_SetShirt(captain, 1);
  Player_SetCaptain(captain, 1);
  Player_SetShirt(starter, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Honours_HolderByte(c.kind), c.byte);
    EXPECT_EQ(Honours_ExperienceReward(c.kind), c.experience);
    // The roll is cleared on each pass, so the holder check sees only this kind's byte.
    Honours_ClearAll();
    // Any kind that has a byte raises a home club's reputation by 5, from 30 to 35.
    Club_SetRep(club, 30);
    for (int16_t p : {captain, starter, reserve}) Player_SetExperience(p, 10);
    // The event count is taken before the call, so exactly one new entry can be detected.
    const int32_t events = ClubEventLog_Used();
    Honours_RecordWinner(club, c.kind);
    for (int b = 0; b < HONOUR_HOLDER_BYTES; ++b) EXPECT_EQ(Honours_GetHolder(0, b), b == c.byte ? club : 255) << b;
    EXPECT_EQ(ClubEventLog_Used() - events, c.logged ? 1 : 0);
    if (c.logged) {
      // A logged win is a type-6 event whose value is the honour kind.
      const ClubEvent e = ClubEventLogEntry_Decode(ClubEventLog[ClubEventLog_Used() - 1]);
      EXPECT_EQ(e.type, 6);
      EXPECT_EQ(e.value, c.kind);
      EXPECT_EQ(e.club, club);
    }
    EXPECT_EQ(Club_GetRep(club), c.byte < 0 ? 30 : 35);
    EXPECT_EQ(Player_GetExperience(reserve), 10);  // no shirt
    if (c.byte < 0) {
      EXPECT_EQ(Player_GetExperience(starter), 10);
      EXPECT_EQ(Player_GetExperience(captain), 10);
    } else {
      // The reward is random: a starter gains 1 to n and the captain 2 to 2n. For kind 1 (n = 7)
      // that is 11 to 17 and 12 to 24.
      EXPECT_GE(Player_GetExperience(starter), 11);
      EXPECT_LE(Player_GetExperience(starter), 10 + c.experience);
      EXPECT_GE(Player_GetExperience(captain), 12);
      EXPECT_LE(Player_GetExperience(captain), 10 + 2 * c.experience);
    }
  }
  // Only the wins of cups 0-6 and the super cup were news (to everyone).
  EXPECT_EQ(Boxes().size(), 8u);
}

TEST_F(HonoursTest, ACupOrSuperCupWinTellsEveryoneAndTheManagersCareerKeepsIt) {
  const int16_t club = 30;
  // Player 17 becomes manager, so the career log and reputation checks below apply to him.
  const int16_t manager = MakeManager(club, 17);
  struct Case {
    int country;
    int16_t kind;
    std::string name;
  };
  // The cup names are at CompNameBase[0] + (kind − 9) / 2, so kinds 9, 15 and 21 use offsets 0, 3
  // and 6. The name of the super cup (kind 23) depends on GameCountry.
  const Case cases[] = {
      {0, 9, GetTextNoAddr(CompNameBase[0])},      {0, 15, GetTextNoAddr(CompNameBase[0] + 3)},
      {0, 23, "Charity Shield"},                    {2, 23, "Super Coppa"},
      {3, 23, "Super Pokal"},                       {0, 21, GetTextNoAddr(CompNameBase[0] + 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The country is set before each win because the super cup's name is looked up from it.
    GameCountry = static_cast<int8_t>(c.country);
    // The recorded calls are cleared first, so the single box found belongs to this win.
    MenuPrims_ClearCalls();
    Honours_RecordWinner(club, c.kind);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Contains(boxes[0], "have won the " + c.name + ".")) << boxes[0];
  }
  GameCountry = 0;
  MenuPrims_ClearCalls();
  // Kind 10 is still recorded in the roll and in the career log, but it produces no box.
  Honours_RecordWinner(club, 10);  // runners-up: no news
  EXPECT_TRUE(Boxes().empty());

  PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
  const int n = PlayerCareerLog_GetEntries(manager, entries);
  // Seven entries: the six wins plus the runners-up place.
  ASSERT_EQ(n, 7);
  const CareerEntry last = PlayerCareerLogEntry_Decode(entries[6]);
  EXPECT_EQ(last.type, 6);
  EXPECT_EQ(last.value, 10);
  // The career entry stores the club's database id, not its index in the world.
  EXPECT_EQ(last.club, Club_GetDbId(club));
  // Each title gave the manager 2n reputation: six wins of 10 and a second place of 6, up to 63.
  EXPECT_EQ(Player_GetReputation(manager), 63);
}

TEST_F(HonoursTest, AClubOfAnotherCountryKeepsItsReputationAndNoClubMeansNothing) {
  // Index 130 lies past the 114 league clubs of the home country.
  const int16_t foreign = 130;  // a club of another country's block
  ASSERT_NE(Club_GetCountry(foreign), GameCountry);
  const int16_t rep = Club_GetRep(foreign);
  // Kind 17 fills holder byte 8, as in the table of kinds above.
  Honours_RecordWinner(foreign, 17);  // a European cup
  EXPECT_EQ(Honours_GetHolder(0, 8), foreign);
  // Only a club of GameCountry gains reputation from a title.
  EXPECT_EQ(Club_GetRep(foreign), rep);
  Honours_ClearAll();
  // Indices -1, 250 and 255 are ignored. 255 in particular must never be written, because it is
  // the marker for an empty holder.
  for (int16_t club : {-1, 250, 255}) Honours_RecordWinner(club, 1);
  EXPECT_TRUE(IsEmptySeason(0));
}

TEST_F(HonoursTest, SquadExperienceGoesToTheShirtsAndStopsAtSixtyThree) {
  const int16_t club = 5;
  const int16_t manager = MakeManager(club, 17);
  const int16_t a = PlayerOf(club, 0), b = PlayerOf(club, 1), captain = PlayerOf(club, 2);
  Player_SetShirt(a, 1);
  // Shirt 12 still counts as having a shirt, so this player gains experience like a starter.
  Player_SetShirt(b, 12);
  Player_SetShirt(captain, 5);
  Player_SetCaptain(captain, 1);
  Player_SetExperience(a, 62);
  Player_SetExperience(b, 20);
  Player_SetExperience(captain, 63);
  Player_SetReputation(manager, 10);
  // An award of 0 changes nothing, not even the manager's reputation.
  Club_AwardSquadExperience(club, 0);
  EXPECT_EQ(Player_GetExperience(b), 20);
  EXPECT_EQ(Player_GetReputation(manager), 10);
  Club_AwardSquadExperience(club, 1);  // rand() % 1 is 0: exactly one more, the captain two
  // 62 + 1 reaches the cap of 63, and the captain already at 63 stays there.
  EXPECT_EQ(Player_GetExperience(a), 63);
  EXPECT_EQ(Player_GetExperience(b), 21);
  EXPECT_EQ(Player_GetExperience(captain), 63);
  // The manager gains 2 reputation for an award of 1, going from 10 to 12.
  EXPECT_EQ(Player_GetReputation(manager), 12);
  Player_SetExperience(captain, 40);
  Club_AwardSquadExperience(club, 1);
  // Below the cap the captain gains exactly 2, going from 40 to 42.
  EXPECT_EQ(Player_GetExperience(captain), 42);
  // Another club's shirts gain nothing.
  EXPECT_EQ(Player_GetExperience(PlayerOf(6, 0)), 0);
}

// The award follows the players' clubs as the setters leave them: a player
// who joined after the first award gains, one who left does not.
TEST_F(HonoursTest, SquadExperienceFollowsThePlayersClubs) {
  const int16_t club = 5, other = 6;
  const int16_t stays = PlayerOf(club, 0), leaves = PlayerOf(club, 1), joins = PlayerOf(other, 0);
  for (int16_t p : {stays, leaves, joins}) {
    Player_SetShirt(p, 4);
    Player_SetExperience(p, 10);
  }
  // At this point `joins` still belongs to the other club and gains nothing.
  Club_AwardSquadExperience(club, 1);
  EXPECT_EQ(Player_GetExperience(stays), 11);
  EXPECT_EQ(Player_GetExperience(leaves), 11);
  EXPECT_EQ(Player_GetExperience(joins), 10);
  Player_SetClub(leaves, other);
  Player_SetClub(joins, club);
  // The award reads each player's current club, so after the moves `leaves` is skipped and `joins`
  // is included.
  Club_AwardSquadExperience(club, 1);
  EXPECT_EQ(Player_GetExperience(stays), 12);
  EXPECT_EQ(Player_GetExperience(leaves), 11);
  EXPECT_EQ(Player_GetExperience(joins), 11);
}

TEST_F(HonoursTest, PlayerAwardsGoIntoTheirDivisionsArrays) {
  struct Case {
    int16_t award;
    int16_t division;
  };
  const Case cases[] = {{AWARD_MANAGER_OF_YEAR, 0}, {AWARD_PLAYER_OF_YEAR, 3}, {AWARD_TOP_SCORER, 5},
                        {AWARD_YOUNG_PLAYER, 1}};
  // A different player is used for each award, so each career log holds exactly one entry.
  int16_t player = PlayerOf(44, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award);
    Player_SetWage(player, 100);
    Player_SetReputation(player, 20);
    Player_SetGoals(player, 27);
    Honours_RecordPlayerAward(player, c.award, c.division);
    // Each of the four awards raises reputation by 5, from 20 to 25.
    EXPECT_EQ(Player_GetReputation(player), 25);
    EXPECT_EQ(Honours_GetAwardSurname(0, c.award, c.division), Player_GetSurname(player));
    EXPECT_EQ(Honours_GetAwardClub(0, c.award, c.division), Player_GetClub(player));
    // Goals are stored only for the top scorer. Other awards leave that division's goals at 0.
    EXPECT_EQ(Honours_GetTopScorerGoals(0, c.division), c.award == AWARD_TOP_SCORER ? 27 : 0);
    PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
    ASSERT_EQ(PlayerCareerLog_GetEntries(player, entries), 1);
    const CareerEntry e = PlayerCareerLogEntry_Decode(entries[0]);
    // An award is a type-6 entry in the career log of kind 5, with the award as its value and 0
    // appearances.
    EXPECT_EQ(e.type, 5);
    EXPECT_EQ(e.value, c.award);
    EXPECT_EQ(e.apps, 0);
    EXPECT_EQ(e.club, Club_GetDbId(Player_GetClub(player)));
    ++player;
  }
  // Other divisions and awards are untouched.
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_MANAGER_OF_YEAR, 1), -1);
  // Another award only goes into the player's career.
  Honours_ClearAll();
  Player_SetReputation(player, 20);
  // Award 30 is not one of the four roll awards, so it leaves the roll and the player's reputation
  // alone.
  Honours_RecordPlayerAward(player, 30, 0);
  EXPECT_TRUE(IsEmptySeason(0));
  EXPECT_EQ(Player_GetReputation(player), 20);
  PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
  // The player still gets one career entry, the type-5 entry for award 30.
  EXPECT_EQ(PlayerCareerLog_GetEntries(player, entries), 1);
}

TEST_F(HonoursTest, ANewGameStartsFromTheCountrysRecordOfLastSeason) {
  for (int country = 0; country < NUM_GAME_COUNTRIES; ++country) {
    SCOPED_TRACE(country);
    // Each country needs a fresh world, because the record's database ids only resolve among that
    // country's clubs.
    ResetWorld();
    BuildCountryLeagueWorld(country);
    Honours_ClearAll();
    // The initial record is written into season 0. The shift then moves it to season 1 and leaves
    // season 0 empty, which is how a new game starts its roll.
    Honours_InitFromCountryRecord();
    Honours_ShiftSeasons();
    EXPECT_TRUE(IsEmptySeason(0));
    const int16_t* record = CountryRecordTable[country];
    // Turns a database id into a club index, or -1 when the id is unknown or outside the world.
    auto club = [](int16_t db) -> int32_t {
      const int16_t c = Club_FindByDbId(db);
      return c >= 0 && c < NUM_CLUBS ? c : -1;
    };
    for (int b = 0; b < HONOUR_HOLDER_BYTES; ++b) {
      const int32_t c = club(record[b]);
      // A holder id that does not resolve reads back as 255.
      EXPECT_EQ(Honours_GetHolder(1, b), c < 0 ? 255 : c) << b;
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
      // For the manager award an unresolved club stays -1.
      EXPECT_EQ(Honours_GetAwardClub(1, AWARD_MANAGER_OF_YEAR, d), club(record[REC_MANAGER_CLUB + d]));
      EXPECT_EQ(Honours_GetAwardSurname(1, AWARD_MANAGER_OF_YEAR, d), record[REC_MANAGER_SURNAME + d]);
      EXPECT_EQ(Honours_GetAwardSurname(1, AWARD_PLAYER_OF_YEAR, d), record[REC_PLAYER_SURNAME + d]);
      EXPECT_EQ(Honours_GetAwardClub(1, AWARD_PLAYER_OF_YEAR, d), club(record[REC_PLAYER_CLUB + d]));
      EXPECT_EQ(Honours_GetAwardSurname(1, AWARD_YOUNG_PLAYER, d), record[REC_YOUNG_SURNAME + d]);
      EXPECT_EQ(Honours_GetAwardClub(1, AWARD_YOUNG_PLAYER, d), club(record[REC_YOUNG_CLUB + d]));
      EXPECT_EQ(Honours_GetAwardSurname(1, AWARD_TOP_SCORER, d), record[REC_SCORER_SURNAME + d]);
      const int32_t scorerClub = club(record[REC_SCORER_CLUB + d]);
      // The scorer's club is a byte, so an unresolved club reads back as 255, not -1.
      EXPECT_EQ(Honours_GetAwardClub(1, AWARD_TOP_SCORER, d), scorerClub < 0 ? 255 : scorerClub);
      // Only the low byte of the recorded goal count survives.
      EXPECT_EQ(Honours_GetTopScorerGoals(1, d), record[REC_SCORER_GOALS + d] & 0xFF);
    }
    // The country's champions are known clubs of its first division.
    const int16_t champion = Honours_GetHolder(1, HOLDER_DIV0_CHAMPION);
    ASSERT_NE(champion, 255);
    // The country's champion must be known and must belong to that country.
    EXPECT_EQ(Club_GetCountry(champion), country);
  }
}

// ---------------------------------------------------------------------------
// The season's awards
// ---------------------------------------------------------------------------

TEST_F(HonoursTest, TheGoldenBootGoesToTheFirstOfTheBestOutfieldScorers) {
  // Division 1 is clubs 20-43. A keeper and a manager with more goals do not count.
  const int16_t keeper = PlayerOf(21, 0), manager = PlayerOf(22, 3);
  // Position 0 (the keeper) and the manager are excluded, despite scoring 40 goals each.
  Player_SetPosition(keeper, 0);
  Player_SetGoals(keeper, 40);
  Player_SetPosition(manager, POSITION_MANAGER);
  Player_SetGoals(manager, 40);
  // `first` and `second` tie on 31 goals. The award goes to the lower player index. `outside`
  // plays in division 0 and is not considered.
  const int16_t first = PlayerOf(25, 7), second = PlayerOf(30, 2), outside = PlayerOf(5, 3);
  for (int16_t p : {first, second, outside}) Player_SetPosition(p, 11);
  Player_SetGoals(first, 31);
  Player_SetGoals(second, 31);
  Player_SetGoals(outside, 50);  // division 0
  // Club 40 is in division 1 (clubs 20 to 43), so the user is shown the award.
  Club_SetControl(40, 1);        // the user plays in division 1 and hears of it
  Honours_SelectTopScorer(1);
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_TOP_SCORER, 1), Player_GetSurname(first));
  EXPECT_EQ(Honours_GetAwardClub(0, AWARD_TOP_SCORER, 1), 25);
  EXPECT_EQ(Honours_GetTopScorerGoals(0, 1), 31);
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The message quotes the goal count and names the division.
  EXPECT_TRUE(Contains(boxes[0], "Golden Boot winner with 31 goals.")) << boxes[0];
  EXPECT_TRUE(Contains(boxes[0], GetTextNoAddr(GNW_GetDivisionNameTextNo(1)))) << boxes[0];
  // A division without clubs has no award.
  Honours_SelectTopScorer(5);
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_TOP_SCORER, 5), -1);
  // This call has no expectation; it must simply return for division 6.
  Honours_SelectTopScorer(6);
}

TEST_F(HonoursTest, PlayerAndYoungPlayerOfTheYearNeedTheirAppearancesAndAge) {
  struct Entry {
    int16_t player;
    int apps, age, perf;
  };
  // Division 2 is clubs 44-67.
  const Entry entries[] = {
      {PlayerOf(44, 1), 31, 10, 40},   // player of the year
      {PlayerOf(45, 1), 30, 10, 49},   // too few appearances for player of the year
      {PlayerOf(46, 1), 40, 7, 35},    // young, but not as good
      {PlayerOf(47, 1), 11, 7, 38},    // young player of the year
      {PlayerOf(48, 1), 10, 3, 50},    // too few appearances
      {PlayerOf(49, 1), 50, 8, 45},    // too old to be young
      {PlayerOf(50, 1), 12, 2, 38},    // as good as the young winner, later in player order
  };
  // Every player is made 20 first, so only the listed entries can be young enough.
  for (int16_t p = 0; p < PlayerCount; ++p) Player_SetAge(p, 20);
  for (const Entry& e : entries) {
    Player_SetApps(e.player, e.apps);
    Player_SetAge(e.player, e.age);
    Player_SetPerf(e.player, e.perf);
  }
  // Player of the year takes the highest performance among players with at least 31 appearances:
  // 40, 35 and 45 qualify, so 45 wins. The 49 with 30 appearances does not qualify.
  Honours_SelectPlayerOfYear(2);
  // Young player needs more than 10 appearances and an age of at most 7. The two scores of 38 tie,
  // and the earlier player, at club 47, wins.
  Honours_SelectYoungPlayer(2);
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_PLAYER_OF_YEAR, 2), Player_GetSurname(entries[5].player));
  EXPECT_EQ(Honours_GetAwardClub(0, AWARD_PLAYER_OF_YEAR, 2), 49);
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_YOUNG_PLAYER, 2), Player_GetSurname(entries[3].player));
  EXPECT_EQ(Honours_GetAwardClub(0, AWARD_YOUNG_PLAYER, 2), 47);
}

TEST_F(HonoursTest, TheManagerOfTheYearHasTheBestFormAndRankAndIsNoCaretaker) {
  // Division 0: clubs 0-19 in table order 0, 1, 2 ...
  for (int16_t club = 0; club < 20; ++club)
    if (club != 3) MakeManager(club, 17);  // club 3 has no manager
  // Club 3 has the best form, but its default manager of 1 was never made a manager, so it cannot
  // win.
  gSim.form[3] = 60;
  gSim.form[4] = 50;    // a caretaker
  // A caretaker is excluded, despite club 4 having a form of 50.
  Player_SetCaretaker(gSim.manager[4], 1);
  gSim.form[7] = 30;
  gSim.repRank[7] = 12;
  gSim.form[9] = 40;
  // The score is form + rank, 30 + 12 = 42 against 40 + 2 = 42. The tie goes to club 7, which is
  // earlier in the table.
  gSim.repRank[9] = 2;  // level with club 7, later in the table
  const int32_t events = ClubEventLog_Used();
  Honours_SelectManagerOfYear(0, Form, RepRank);
  EXPECT_EQ(Honours_GetAwardClub(0, AWARD_MANAGER_OF_YEAR, 0), 7);
  EXPECT_EQ(Honours_GetAwardSurname(0, AWARD_MANAGER_OF_YEAR, 0), Player_GetSurname(gSim.manager[7]));
  ASSERT_EQ(ClubEventLog_Used(), events + 1);
  // The award is logged once, as a type-17 event naming the manager and the club.
  const ClubEvent e = ClubEventLogEntry_Decode(ClubEventLog[events]);
  EXPECT_EQ(e.type, 17);
  EXPECT_EQ(e.player, gSim.manager[7]);
  EXPECT_EQ(e.club, 7);
}

TEST_F(HonoursTest, TheManagerOfTheMonthNeedsSomeForm) {
  for (int16_t club = 20; club < 44; ++club) MakeManager(club, 17);
  // With every form at 0 nobody qualifies, and the month entry stays -1.
  Honours_SelectManagerOfMonth(1, Form);  // nobody has any form
  EXPECT_EQ(MonthManager_GetSurname(1), -1);
  EXPECT_EQ(MonthManager_GetClub(1), -1);
  gSim.form[30] = 41;
  gSim.form[35] = 41;
  gSim.form[22] = 60;
  // Club 22 has the best form at 60, but its manager is a caretaker. That leaves clubs 30 and 35
  // level on 41, and the earlier club, 30, wins.
  Player_SetCaretaker(gSim.manager[22], 1);
  // Club 21 is in division 1, so the user hears of the award.
  Club_SetControl(21, 1);
  // Months count from 0, so 2 is named March in the message.
  Month = 2;  // March ends
  Honours_SelectManagerOfMonth(1, Form);
  EXPECT_EQ(MonthManager_GetSurname(1), Player_GetSurname(gSim.manager[30]));
  EXPECT_EQ(MonthManager_GetClub(1), 30);
  // Division 0 was not selected and keeps no winner.
  EXPECT_EQ(MonthManager_GetClub(0), -1);
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Contains(boxes[0], "Manager of the Month")) << boxes[0];
  EXPECT_TRUE(Contains(boxes[0], "March")) << boxes[0];
  const ClubEvent e = ClubEventLogEntry_Decode(ClubEventLog[ClubEventLog_Used() - 1]);
  EXPECT_EQ(e.type, 16);
  // The type-16 event carries the month as its value.
  EXPECT_EQ(e.value, 2);
}

// ---------------------------------------------------------------------------
// The clubs at the season's end
// ---------------------------------------------------------------------------

TEST_F(HonoursTest, LeaguePrizesFollowPlaceDivisionCountryAndTheLevy) {
  struct Case {
    int country, division, place, rate;
    int32_t prize;
  };
  // The prize is units by place × a base for the country and division, less a share set by
  // MoneyRate2. Rates 17, 20, 15 and 40 keep 90%, 75%, 100% and 0% of it. For example, the
  // champion of division 0 in country 0 at rate 17 gets 90 × 28 × 200000 / 100 = 5,040,000. Place
  // 21 onwards, division 6, place 24 and country 9 all pay 0.
  const Case cases[] = {
      {0, 0, 0, 17, 90 * 28 * 200000 / 100}, {0, 0, 1, 17, 90 * 20 * 200000 / 100},
      {0, 3, 20, 17, 90 * 1 * 9000 / 100},   {0, 3, 21, 17, 0},
      {0, 3, 23, 17, 0},                     {2, 3, 0, 17, 90 * 28 * 17000 / 100},
      {3, 5, 2, 17, 90 * 19 * 17000 / 100},  {6, 4, 5, 17, 90 * 16 * 9000 / 100},
      {1, 4, 0, 17, 90 * 28 * 3000 / 100},   {0, 0, 0, 15, 28 * 200000},
      {0, 1, 3, 20, 75 * 18 * 32000 / 100},  {0, 0, 0, 40, 0},
      {0, 6, 0, 17, 0},                      {0, 0, 24, 17, 0},
      {9, 0, 0, 17, 0},
  };
  for (const Case& c : cases) {
    GameCountry = static_cast<int8_t>(c.country);
    MoneyRate2 = static_cast<uint8_t>(c.rate);
    EXPECT_EQ(LeaguePrize(c.division, c.place), c.prize)
        << c.country << " " << c.division << " " << c.place << " " << c.rate;
  }
}

TEST_F(HonoursTest, PrizeMoneyComesOutOfThePoolAndTheUserHearsOfHis) {
  // Tables are in club order, so club 21 is second in division 1.
  Club_SetControl(21, 1);  // second in division 1
  // The pool plus every club's balance forms the total, and paying prizes must keep that total
  // unchanged.
  int64_t before = MoneyPool;
  std::vector<int32_t> balances(NUM_CLUBS), misc(NUM_CLUBS);
  for (int16_t c = 0; c < NUM_CLUBS; ++c) {
    balances[c] = Club_GetBalance(c);
    misc[c] = Club_GetMiscIn(c);
    before += balances[c];
  }
  Club_PayLeaguePrizeMoney();
  int64_t after = MoneyPool;
  for (int16_t c = 0; c < NUM_CLUBS; ++c) after += Club_GetBalance(c);
  EXPECT_EQ(after, before);
  int64_t paid = 0;
  for (int d = 0; d < NUM_DIVISIONS; ++d)
    for (int p = 0; p < DIVISION_PLACES; ++p) {
      // Empty table places are skipped.
      const uint8_t club = DivisionTable[d][p];
      if (club == NO_TABLE_CLUB) continue;
      EXPECT_EQ(Club_GetBalance(club) - balances[club], LeaguePrize(d, p)) << d << " " << p;
      // Each prize is counted both in the balance and in the club's misc income.
      EXPECT_EQ(Club_GetMiscIn(club) - misc[club], LeaguePrize(d, p));
      paid += LeaguePrize(d, p);
    }
  // The world starts with a pool of MONEY_POOL_START, so the pool's drop equals the sum of all
  // prizes.
  EXPECT_EQ(MONEY_POOL_START - MoneyPool, paid);
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Contains(boxes[0], "2nd")) << boxes[0];
  // The weekly accounts show only the human club's prize.
  EXPECT_EQ(WeeklyAccounts.figures[WEEKLY_MISC_INCOME], LeaguePrize(1, 1));  // the human club's prize alone
}

TEST_F(HonoursTest, APrizeBeyondTheBalanceFieldStaysInThePool) {
  // Club 0 is 100 below the cap, so its champion's prize cannot fit in the balance field.
  Club_SetBalance(0, CLUB_BALANCE_MAX - 100);
  int64_t before = MoneyPool;
  for (int16_t c = 0; c < NUM_CLUBS; ++c) before += Club_GetBalance(c);
  Club_PayLeaguePrizeMoney();
  int64_t after = MoneyPool;
  for (int16_t c = 0; c < NUM_CLUBS; ++c) after += Club_GetBalance(c);
  // What did not fit stayed in the pool, so the total is still conserved.
  EXPECT_EQ(after, before);
  // The balance stops at CLUB_BALANCE_MAX.
  EXPECT_EQ(Club_GetBalance(0), CLUB_BALANCE_MAX);
}

TEST_F(HonoursTest, TheTenHistoryBlocksRollAndTheSeasonFillsBlockZero) {
  const int16_t club = 12;
  // Block b starts at 1000 + b, so a shift of the blocks is visible after the roll.
  for (int b = 0; b < CLUB_HISTORY_BLOCKS; ++b) Club_SetSeasonAvgAtt(club, b, 1000 + b);
  Club_SetAvgAtt(club, 23456);
  LeagueTableRow& row = LeagueTable[club];
  row.played = 38;
  row.homeWon = 10, row.awayWon = 7, row.homeDrawn = 4, row.awayDrawn = 5;
  row.homeFor = 40, row.awayFor = 25, row.homeAgainst = 20, row.awayAgainst = 22;
  // 17 wins and 9 draws give 60 points, one more than the record of 59.
  row.points = 17 * 3 + 9;
  Club_SetRecordPointsTotal(club, 59);
  Club_SetRecordGoalsTotal(club, 70);
  // Scorers: a keeper with most goals, a tie kept in player order.
  const int goals[tw::kLeagueSquad] = {30, 4, 9, 0, 9, 15, 2, 1, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0};
  for (int k = 0; k < tw::kLeagueSquad; ++k) {
    // Player 0 is the keeper and is left out despite 30 goals. Everyone else is outfield.
    Player_SetPosition(PlayerOf(club, k), k == 0 ? 0 : 11);
    Player_SetGoals(PlayerOf(club, k), goals[k]);
  }
  // The club's first cup tie stands in fixture slot 0; a later tie of the same cup does not count.
  ASSERT_EQ(Fixture_Add(0, COMP_CUP_FIRST, club, 13, 0), 0);
  Fixture_SetResult(0, 2, 1);
  ASSERT_GE(Fixture_Add(5, COMP_CUP_FIRST + 1, 14, club, 0), 0);
  Fixture_SetResult(1, 0, 3);

  Month = 4;
  Year = 2000;
  Club_RollSeasonHistory();
  // Block b now holds the old block b − 1, and the old last block is dropped.
  for (int b = 1; b < CLUB_HISTORY_BLOCKS; ++b) EXPECT_EQ(Club_GetSeasonAvgAtt(b, club), 1000 + b - 1) << b;
  EXPECT_EQ(Club_GetSeasonAvgAtt(0, club), 23456);
  // 60 beats 59, so the points record rises.
  EXPECT_EQ(Club_GetRecordPointsTotal(club), 60);
  EXPECT_EQ(Club_GetRecordGoalsTotal(club), 70);  // 65 did not beat it
  // The monthly league positions of the new block 0 start at 0.
  for (int m = 0; m < 12; ++m) EXPECT_EQ(Club_GetMonthLeaguePos(club, 0, m), 0);

  const uint8_t* h = Club_GetFullRecord(club)->bytes + CLUB_HISTORY_OFFSET;
  // Points, played, won (10 + 7), drawn (4 + 5), for (40 + 25) and against (20 + 22), stored as
  // int16 from offset 12.
  const int16_t figures[6] = {60, 38, 17, 9, 65, 42};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(LoadI16(h + 12 + 2 * f), figures[f]) << f;
  // The scorers with 15, 12, 9, 9 and 4 goals. Players 2 and 4 tie on 9 and stay in player order.
  const int expected[CLUB_TOP_SCORERS] = {5, 13, 2, 4, 1};
  for (int e = 0; e < CLUB_TOP_SCORERS; ++e) {
    EXPECT_EQ(Club_GetSeasonTopScorer(club, 0, e), PlayerOf(club, expected[e])) << e;
    EXPECT_EQ(Club_GetSeasonTopScorerGoals(club, 0, e), goals[expected[e]]) << e;
  }
  // Cup 0: the tie in slot 0; the other cups have no tie of this club.
  const uint8_t* cup0 = h + 48;
  EXPECT_EQ(LoadI32(cup0), COMP_CUP_FIRST);
  EXPECT_EQ(LoadI32(cup0 + 4), 2);
  EXPECT_EQ(LoadI32(cup0 + 8), 1);
  EXPECT_EQ(LoadI32(cup0 + 16), 13);
  // Everything from cup0 + 20 up to 140 bytes is zero, including any entry for the second fixture.
  for (int i = 20; i < 140; ++i) EXPECT_EQ(h[48 + i], 0) << i;
}

TEST_F(HonoursTest, AClubWithFewScorersLeavesItsOtherEntriesFree) {
  const int16_t club = 50;
  Player_SetPosition(PlayerOf(club, 0), 0);
  // Only the keeper stays, and keepers are not counted as scorers.
  for (int k = 1; k < tw::kLeagueSquad; ++k) Player_SetClub(PlayerOf(club, k), 60);  // all but the keeper leave
  Club_RollSeasonHistory();
  for (int e = 0; e < CLUB_TOP_SCORERS; ++e) {
    // Empty entries hold player -1 and 0 goals.
    EXPECT_EQ(Club_GetSeasonTopScorer(club, 0, e), -1) << e;
    EXPECT_EQ(Club_GetSeasonTopScorerGoals(club, 0, e), 0) << e;
  }
}

TEST_F(HonoursTest, RelegationLetsTheReleaseClausePlayersGo) {
  const int16_t club = 0;
  Club_SetControl(club, 1);
  const int16_t released = PlayerOf(club, 3), boss = PlayerOf(club, 4), manager = PlayerOf(club, 5),
                kept = PlayerOf(club, 6);
  // All three have the release clause, but only `released` acts on it; the bossvane player and the
  // manager do not.
  for (int16_t p : {released, boss, manager}) Player_SetRRClause(p, 1);
  Player_SetBossvane(boss, 1);
  Player_SetPosition(manager, POSITION_MANAGER);
  Player_SetSaleStatus(released, 1);
  Club_ApplyRelegationClauses(club);
  EXPECT_EQ(Club_GetRep(club), 28);
  // Acting on the clause sets a transfer request and a transfer listing, clears the sale status
  // and drops morale to 0.
  EXPECT_EQ(Player_GetTxReq(released), 1);
  EXPECT_EQ(Player_GetTxList(released), 1);
  EXPECT_EQ(Player_GetSaleStatus(released), 0);
  EXPECT_EQ(Player_GetMorale(released), 0);
  for (int16_t p : {boss, manager, kept}) {
    EXPECT_EQ(Player_GetTxReq(p), 0) << p;
    // The players who do not act keep their morale of 40.
    EXPECT_EQ(Player_GetMorale(p), 40) << p;
  }
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Contains(boxes[0], "relegat")) << boxes[0];
  EXPECT_TRUE(Contains(boxes[0], "Defender") || Contains(boxes[0], "release")) << boxes[0];
}

TEST_F(HonoursTest, ANewGamesSeasonDataIsLaidOutAfresh) {
  Club_SetControl(7, 1);  // human manager 1's club
  // Fills bytes 1998 to 4469 of every full club with 0x11, so any byte the init leaves alone can
  // be seen.
  for (int r = 0; r < NUM_FULL_CLUBS; ++r) std::memset(ClubRecords[r].bytes + 1998, 0x11, 4470 - 1998);
  Club_InitSeasonData();
  for (int16_t club : {0, 7, 113}) {
    const uint8_t* r = Club_GetFullRecord(club)->bytes;
    // 254 eight-byte entries from byte 1998: an int16 of -1, 0xFF, 0x7F, three kept bytes (byte 4
    // still 0x11) and 0xFF.
    for (int e = 0; e < 2 * 127; ++e) {
      const uint8_t* half = r + 1998 + 8 * e;
      ASSERT_EQ(LoadI16(half), -1);
      ASSERT_EQ(half[2], 0xFF);
      ASSERT_EQ(half[3], 0x7F);
      ASSERT_EQ(half[4], 0x11);
      ASSERT_EQ(half[7], 0xFF);
    }
    // The 400 bytes after the entries are set to 0xFF, and the last 40 bytes up to 4470 are set to
    // 0.
    for (int i = 4030; i < 4430; ++i) ASSERT_EQ(r[i], 0xFF) << i;
    for (int i = 4430; i < 4470; ++i) ASSERT_EQ(r[i], 0) << i;
    for (int b = 0; b < CLUB_HISTORY_BLOCKS; ++b) EXPECT_EQ(Club_GetSeasonAvgAtt(b, club), -1);
  }
  // The human club's squad stat records follow SquadList entry by entry. Record 18, past the
  // squad, is -1.
  BuildClubSquadList(7);
  for (int n = 0; n < SQUAD_STAT_RECORDS; ++n) EXPECT_EQ(SquadStatRecord_GetPlayer(n), SquadList[n]) << n;
  EXPECT_EQ(SquadStatRecord_GetPlayer(0), PlayerOf(7, 0));
  EXPECT_EQ(SquadStatRecord_GetPlayer(tw::kLeagueSquad), -1);
  // The per-club resets of a new season do the same for one club.
  std::memset(ClubRecords[3].bytes + 1998, 0x22, 4470 - 1998);
  // Together the three per-club resets give club 3 the same layout. Byte 4 keeps 0x22, which shows
  // those bytes are left alone.
  Club_ResetMatchPairs(3);
  Club_ResetSeasonBlocks(3);
  Club_ResetMatchList(3);
  const uint8_t* r3 = ClubRecords[3].bytes;
  EXPECT_EQ(LoadI16(r3 + 1998), -1);
  EXPECT_EQ(r3[1998 + 3], 0x7F);
  EXPECT_EQ(r3[1998 + 4], 0x22);
  EXPECT_EQ(r3[4030], 0xFF);
  EXPECT_EQ(r3[4469], 0);
  // A minor club has no such lists, and this call must simply return.
  Club_ResetMatchList(200);  // a minor club has no such lists
}

TEST_F(HonoursTest, ATransferRequestNeedsAPlayingPlayer) {
  const int16_t p = PlayerOf(3, 3), boss = PlayerOf(3, 4);
  Player_SetSaleStatus(p, 1);
  // A squad player's request sets both flags and clears the sale status.
  Player_RequestTransfer(p);
  EXPECT_EQ(Player_GetTxReq(p), 1);
  EXPECT_EQ(Player_GetTxList(p), 1);
  EXPECT_EQ(Player_GetSaleStatus(p), 0);
  Player_SetBossvane(boss, 1);
  // A bossvane player's request is refused.
  Player_RequestTransfer(boss);
  EXPECT_EQ(Player_GetTxReq(boss), 0);
}

TEST_F(HonoursTest, AResetEmptiesTheRollAndTheMonthsManagers) {
  Honours_RecordWinner(3, 1);
  // Writes a surname of 77 into the first month entry, so the reset has something to clear.
  StoreI16(MonthManagerTable.bytes, 77);
  SquadStatRecord_Reset(4, 99);
  // A single reset empties the roll, the months' managers and the squad stat records.
  ResetAllModules();
  EXPECT_TRUE(IsEmptySeason(0));
  EXPECT_EQ(MonthManager_GetSurname(0), -1);
  EXPECT_EQ(SquadStatRecord_GetPlayer(4), -1);
}

}  // namespace
