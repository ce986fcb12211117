// The world facade: the country's competitions, league and reputation
// positions, the Champions League groups, lookups over the fixture list, the
// fixture list's changes and the hooks into the menus.
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/calendar.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/players.h"
#include "world/static_country.h"
#include "world/static_cups.h"


// Both GNW_ClearChampionsLeagueGroups and the reset fill every entry with 0, and GroupEmpty reads
// only the first two entries of a group, so a group counts as filled as soon as either of them is
// nonzero.
int16_t ChampionsLeagueGroups[NUM_EURO_GROUPS][EURO_GROUP_CLUBS];
// Filled with NO_TABLE_CLUB at reset. GetEuroQualifiers reads the three lists in the order A, B,
// C, keeping only world clubs of the game country.
uint8_t EuroListA[EURO_LIST_A_SIZE];
uint8_t EuroListB[EURO_LIST_B_SIZE];
uint8_t EuroListC[EURO_LIST_C_SIZE];
// Set back to -1 at the start of every GetEuroQualifiers call and then filled from index 0 with no
// gaps.
int16_t EuroQualifierList[EURO_QUALIFIERS_MAX];
// Every GNW_FindHumanLastFixture call first sets this back to 0, so it never keeps a fixture from
// an earlier call.
int16_t HumanLastFixture;
int16_t HumanFixtureComp[2];
int16_t MatchFixtureHome;
int16_t MatchFixtureAway;
int16_t MatchFixtureComp;
// Written only when GNW_FindNextCompFixture tries a league group. It keeps the division of the
// last league group tried after the call returns, even when nothing was found.
int16_t FixtureDivisionFilter;
// GNW_FillRandomDivisionList rewrites only the first division-size entries (at most 32). Any entry
// after those keeps its earlier value.
int16_t SquadCompanionList[SQUAD_COMPANION_SIZE];
// Only bit 0 is read or cleared in this file.
int16_t MatchViewBusyFlags;

namespace {

constexpr int16_t TEXT_WINNERS = 1466;
constexpr int16_t TEXT_RUNNERS_UP = 1467;
constexpr int16_t TEXT_NON_LEAGUE = 808;  // "Non.L."
constexpr int16_t TEXT_WON = 138;         // "W", "D", "L"
// GNW_GetCountryCompNameTextNo accepts n from 0 to 11, each an offset from the country's
// CompNameBase. GNW_GetCompPosition uses only n 0-6, the cups.
constexpr int COMP_NAME_RUN = 12;         // cups 0-6 and the league-stage names of a country's run
constexpr int16_t NO_CUP = -2;
constexpr int16_t NON_LEAGUE_DIVISION = 6;
constexpr int RESULTS_SHOWN = 5;

// Groups 0-3 and groups 4-7 use two separate runs of consecutive text numbers.
constexpr int16_t kGroupTexts[NUM_EURO_GROUPS] = {1550, 1551, 1552, 1553, 1691, 1692, 1693, 1694};

// The competition groups of GNW_FindNextCompFixture: a range of codes, and
// for league groups the division the home club plays in.
struct CompGroup {
  int16_t first, last;
  int16_t division;  // -1: any
};
// The order in which GNW_FindNextCompFixture tries groups: code 118, cup 6, cup 5, cup 4, cup 0,
// cup 1, the super cup, the league for divisions 0 to 3, play-off code 1, cup 3, cup 2. Codes 2, 3
// and 117 are in no group, so this lookup never answers them.
constexpr CompGroup kCompGroups[NUM_COMP_GROUPS] = {
    {118, 118, -1}, {101, 116, -1}, {85, 100, -1}, {69, 84, -1}, {5, 20, -1}, {21, 36, -1}, {4, 4, -1},
    {0, 0, 0},      {0, 0, 1},      {0, 0, 2},     {0, 0, 3},    {1, 1, -1},  {53, 68, -1}, {37, 52, -1},
};

struct FuncsCompState {
  // Five result letters plus the terminating zero.
  char results[RESULTS_SHOWN + 1];
};
FuncsCompState gComp;

bool ValidDivision(int division) { return division >= 0 && division < NUM_DIVISIONS; }
bool CountryKnown() { return IsGameCountry(GameCountry); }

// Fixtures are used from slot 0 up to the first empty slot.
bool FixtureUsed(int n) { return Fixture_GetDay(static_cast<int16_t>(n)) != FIXTURE_EMPTY_DAY; }
int16_t Day(int n) { return Fixture_GetDay(static_cast<int16_t>(n)); }
int16_t Code(int n) { return Fixture_GetCompetition(static_cast<int16_t>(n)); }
int16_t Home(int n) { return Fixture_GetHomeClub(static_cast<int16_t>(n)); }
int16_t Away(int n) { return Fixture_GetAwayClub(static_cast<int16_t>(n)); }
// A negative club plays in no fixture, so the -1 from GNW_GetHumanClub matches nothing.
bool Plays(int n, int club) { return club >= 0 && (Home(n) == club || Away(n) == club); }

// The club's row of the league table, null outside the world's clubs.
const LeagueTableRow* TableRow(int16_t club) { return IsWorldClub(club) ? &LeagueTable[club] : nullptr; }

// A null out pointer is skipped, so callers may pass null for any answer they do not want.
template <typename T>
void Put(T* out, T value) {
  if (out) *out = value;
}

// The first fixture of today in which the human manager's club plays (code
// 118 passed over), else -1.
int16_t HumanFixtureToday() {
  // The scan stops at the first fixture dated after today, so the fixture list is taken to be in
  // day order.
  const int16_t human = GNW_GetHumanClub(1);
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n) {
    if (Day(n) > DayOfSeason) break;
    if (Day(n) == DayOfSeason && Code(n) != COMP_SPECIAL && Plays(n, human)) return static_cast<int16_t>(n);
  }
  return -1;
}

// A null row, meaning the club is not a world club, answers zeros to every out pointer that is
// given.
void ClubRecordOf(const LeagueTableRow* row, bool home, int16_t* won, int16_t* drawn, int16_t* lost,
                  int16_t* goalsFor, int16_t* goalsAgainst) {
  Put(won, row ? (home ? row->homeWon : row->awayWon) : int16_t{0});
  Put(drawn, row ? (home ? row->homeDrawn : row->awayDrawn) : int16_t{0});
  Put(lost, row ? (home ? row->homeLost : row->awayLost) : int16_t{0});
  Put(goalsFor, row ? (home ? row->homeFor : row->awayFor) : int16_t{0});
  Put(goalsAgainst, row ? (home ? row->homeAgainst : row->awayAgainst) : int16_t{0});
}

// Appends a European list's clubs of the game country; a club past the
// qualifier list's ten places ends the program before it is stored.
int AppendQualifiers(const uint8_t* list, int size, int count) {
  for (int i = 0; i < size; ++i) {
    const int club = list[i];
    if (!IsWorldClub(club) || Club_GetCountry(static_cast<int16_t>(club)) != GameCountry) continue;
    // The check comes before the store, so EuroQualifierList never grows past its ten places.
    if (count >= EURO_QUALIFIERS_MAX) FatalError("GetEuroQualifiers(): too many teams qualified for Europe");
    EuroQualifierList[count++] = static_cast<int16_t>(club);
  }
  return count;
}

}  // namespace

// Puts back the shared tables of this file: empty groups, lists and qualifiers, no match fixture,
// and a cleared results buffer.
void FuncsComp_Reset() {
  for (auto& group : ChampionsLeagueGroups)
    for (auto& club : group) club = 0;
  std::memset(EuroListA, NO_TABLE_CLUB, sizeof EuroListA);
  std::memset(EuroListB, NO_TABLE_CLUB, sizeof EuroListB);
  std::memset(EuroListC, NO_TABLE_CLUB, sizeof EuroListC);
  for (auto& club : EuroQualifierList) club = -1;
  HumanLastFixture = 0;
  HumanFixtureComp[0] = HumanFixtureComp[1] = -1;
  MatchFixtureHome = MatchFixtureAway = MatchFixtureComp = -1;
  FixtureDivisionFilter = 0;
  for (auto& value : SquadCompanionList) value = 0;
  MatchViewBusyFlags = 0;
  gComp = FuncsCompState{};
}
// Registers the reset so it runs with the world's other resets, for example before a new game or a
// load.
REGISTER_RESET(RESET_WORLD, FuncsComp_Reset);
// The tables as a new program has them (the European lists empty).
[[maybe_unused]] static const int gFuncsCompStart = (FuncsComp_Reset(), 0);

// ---- country and competition rules ----

int16_t GNW_GetNumDivisions() { return GNW_CountCountryDivisions(); }

// With no game country this answers 1 cup, while the other rules answer 0.
int16_t GNW_GetNumDomesticCups() { return CountryKnown() ? DomesticCupCount[GameCountry] : 1; }

int16_t GNW_GetDivisionSize(int16_t division) {
  if (!CountryKnown() || !ValidDivision(division)) return 0;
  return CountryDivisionInfo.sizes[GameCountry][division].value;
}

// Counts the leading nonzero entries of the country's division list, so the count stops at the
// first 0 even if later entries are set.
int16_t GNW_CountCountryDivisions() {
  if (!CountryKnown()) return 0;
  int16_t n = 0;
  while (n < NUM_DIVISIONS && CountryDivisionInfo.list[GameCountry][n].value != 0) ++n;
  return n;
}

int16_t GNW_DivisionHasPlayOffs(int16_t division) {
  if (!CountryKnown() || !ValidDivision(division)) return 0;
  return CountryDivisionInfo.playoffs[GameCountry][division].value != 0 ? 1 : 0;
}

int16_t GNW_GetCupRounds(int16_t cup) {
  if (!CountryKnown() || cup < 0 || cup >= NUM_CUP_COMPETITIONS) return 0;
  return CupRoundsTable[GameCountry][cup];
}

int16_t GNW_GetClubDivisionSlot(int16_t club) {
  if (!IsWorldClub(club)) return -1;
  // The club's division, where the table lists it; an unlisted club has no slot.
  const int16_t division = GNW_FindClubDivisionIndex(club);
  // This also covers an unlisted club: its division 6 is never below the division count.
  if (division >= GNW_CountCountryDivisions()) return -1;
  // The slot is how many listed clubs of the same division have a lower id. For a division holding
  // clubs 7, 3 and 12, club 12 has slot 2. A slot at or past the division's size answers -1.
  int16_t slot = 0;
  for (uint8_t other : DivisionTable[division])
    if (other != NO_TABLE_CLUB && other < club) ++slot;
  return slot < GNW_GetDivisionSize(division) ? slot : -1;
}

int16_t GNW_GetCupOfComp(int16_t competition) {
  if (competition < COMP_CUP_FIRST || competition > COMP_CUP_LAST) return NO_CUP;
  // Each cup owns a run of COMP_CUP_CODES codes. For example, code 40 gives (40 - 5) / 16 = 2,
  // which is cup 2.
  return static_cast<int16_t>((competition - COMP_CUP_FIRST) / COMP_CUP_CODES);
}

int16_t GNW_GetCupIndex(int16_t competition) {
  const int16_t cup = GNW_GetCupOfComp(competition);
  // Champions League qualifying (cup 5) reports the same index as the Champions League (6).
  return cup == 5 ? 6 : cup;
}

int16_t GNW_GetCupRoundNo(int16_t competition) {
  if (GNW_GetCupOfComp(competition) == NO_CUP) return NO_CUP;
  return static_cast<int16_t>((competition - COMP_CUP_FIRST) % CUP_ROUNDS);
}

void GNW_GetFixtureCompInfo(int16_t fixture, int16_t* division, int16_t* cup, int16_t* round) {
  // The defaults are what a bad, empty or uncoded fixture answers. The super cup, friendlies and
  // code 118 keep cup -2 and round -1.
  Put(division, NO_CUP);
  Put(cup, NO_CUP);
  Put(round, int16_t{-1});
  if (fixture < 0 || fixture >= NUM_FIXTURES || !FixtureUsed(fixture)) return;
  const int16_t code = Code(fixture);
  if (code <= 3) {
    // League codes 0-3 take the home club's division from the division table; a home club the
    // table does not list answers 0. The cup is left at -2.
    Put(division, GNW_GetClubDivisionIndex(Home(fixture)));
    return;
  }
  const int16_t c = GNW_GetCupOfComp(code);
  Put(cup, c);
  if (c != NO_CUP) Put(round, GNW_GetCupRoundNo(code));
}

int16_t GNW_GetCountryCompNameTextNo(int16_t n) {
  if (!CountryKnown() || n < 0 || n >= COMP_NAME_RUN) return -1;
  return static_cast<int16_t>(CompNameBase[GameCountry] + n);
}

namespace {
// GameCountry is not checked here, but GNW_GetNumDivisions answers 0 outside the game countries,
// so every division gets -1 there.
int16_t DivisionText(const int16_t* bases, int16_t division) {
  if (division < 0 || division >= GNW_GetNumDivisions()) return -1;
  return static_cast<int16_t>(bases[GameCountry] + division);
}
}  // namespace

int16_t GNW_GetDivisionNameTextNo(int16_t division) { return DivisionText(DivisionNameBase, division); }

int16_t GNW_GetDivisionShortTextNo(int16_t division) {
  // Division 6 is answered before any country check, so it has a short name even when there is no
  // game country.
  if (division == NON_LEAGUE_DIVISION) return TEXT_NON_LEAGUE;
  return DivisionText(DivisionShortBase, division);
}

int16_t GNW_GetDivisionLetterTextNo(int16_t division) { return DivisionText(DivisionLetterBase, division); }

int16_t GNW_GetGroupTextNo(int16_t group) {
  if (group < 0 || group >= NUM_EURO_GROUPS) return -1;
  return kGroupTexts[group];
}

int16_t GNW_GetSuperCupTextNo() {
  if (!CountryKnown()) return -1;
  return static_cast<int16_t>(CompNameBase[GameCountry] + SuperCupNameOffset[GameCountry]);
}

// ---- positions and qualifiers ----

int16_t GNW_GetCompPosition(int16_t kind, int16_t* label) {
  // Kinds 1-4 are the winners and kinds 5-8 the runners-up of divisions 0-3. For example, kind 6
  // gives runners-up of division 1.
  if (kind >= 1 && kind <= 8) {
    Put(label, kind <= 4 ? TEXT_WINNERS : TEXT_RUNNERS_UP);
    return GNW_GetDivisionNameTextNo(static_cast<int16_t>(kind <= 4 ? kind - 1 : kind - 5));
  }
  // Kinds 9-22 come in pairs for cups 0-6, the odd kind being the winners. For example, kind 14
  // gives runners-up and n = (14 - 9) / 2 = 2, which is cup 2.
  if (kind >= 9 && kind <= 22) {
    Put(label, kind % 2 == 1 ? TEXT_WINNERS : TEXT_RUNNERS_UP);
    return GNW_GetCountryCompNameTextNo(static_cast<int16_t>((kind - 9) / 2));
  }
  if (kind == 23) {
    Put(label, TEXT_WINNERS);
    return GNW_GetSuperCupTextNo();
  }
  // Kinds 28 and 29 are division 4 and kinds 30 and 31 are division 5, the even kind being the
  // winners. Kinds 24-27 and any other value end the program.
  if (kind >= 28 && kind <= 31) {
    Put(label, kind % 2 == 0 ? TEXT_WINNERS : TEXT_RUNNERS_UP);
    return GNW_GetDivisionNameTextNo(static_cast<int16_t>(kind <= 29 ? 4 : 5));
  }
  FatalError("It Go BANG in Funcs,GNW_GetCompPosition ");
}

int16_t GNW_GetClubReputationPos(int16_t club) {
  // Clubs are picked by the division in their own record (Club_GetDivision), not by the division
  // table. The answer is the club's index from 0 in the order these exchanges leave, and a club
  // not picked ends the program.
  int16_t list[NUM_CLUBS];
  int n = 0;
  for (int16_t c = 0; c < NUM_CLUBS; ++c) {
    const int16_t division = Club_GetDivision(c);
    if (Club_GetCountry(c) == GameCountry && division >= 0 && division < NUM_DIVISIONS) list[n++] = c;
  }
  // The exchange order of the league screens: it also settles ties.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n - 1; ++j) {
      if (Club_GetRep(list[j]) < Club_GetRep(list[i])) std::swap(list[i], list[j]);
    }
  }
  for (int i = 0; i < n; ++i)
    if (list[i] == club) return static_cast<int16_t>(i);
  FatalError("in funcs GNW_GetClubReputationPos Team Not Found");
}

int16_t GNW_GetLeaguePlace(int16_t club) {
  // The division comes from the club's record. A division outside the table's sizes gives size 0,
  // so the loop does not run and the program ends.
  const int16_t division = GNW_GetClubDivision(club);
  const int16_t size = GNW_GetDivisionSize(division);
  for (int16_t place = 0; place < size && place < DIVISION_PLACES; ++place)
    if (DivisionTable[division][place] == club) return place;
  FatalError("in funcs GNW_GetLeaguePlace Cant find Division for Team");
}

int16_t GNW_GetClubTablePosition(int16_t club, int16_t* played, int16_t* points, int16_t* position) {
  const LeagueTableRow* row = TableRow(club);
  // The row stores positions from 0, and this answer counts from 1. A club that is not a world
  // club answers 0 everywhere.
  const int16_t place = row ? static_cast<int16_t>(row->position + 1) : int16_t{0};
  Put(played, row ? row->played : int16_t{0});
  Put(points, row ? row->points : int16_t{0});
  Put(position, place);
  return place;
}

void GNW_GetClubHomeRecord(int16_t club, int16_t* won, int16_t* drawn, int16_t* lost, int16_t* goalsFor,
                           int16_t* goalsAgainst) {
  ClubRecordOf(TableRow(club), true, won, drawn, lost, goalsFor, goalsAgainst);
}

void GNW_GetClubAwayRecord(int16_t club, int16_t* won, int16_t* drawn, int16_t* lost, int16_t* goalsFor,
                           int16_t* goalsAgainst) {
  ClubRecordOf(TableRow(club), false, won, drawn, lost, goalsFor, goalsAgainst);
}

int16_t GNW_GetDivisionClub(int16_t division, int16_t place) {
  // An argument out of range answers 255, the same value as an empty place.
  if (!ValidDivision(division) || place < 0 || place >= DIVISION_PLACES) return NO_TABLE_CLUB;
  return DivisionTable[division][place];
}

int16_t GNW_FindClubDivisionIndex(int16_t club) {
  // Only a world club can stand in the table (255 marks its empty places).
  if (!IsWorldClub(club)) return NON_LEAGUE_DIVISION;
  for (int division = 0; division < NUM_DIVISIONS; ++division)
    for (uint8_t place : DivisionTable[division])
      if (place == club) return static_cast<int16_t>(division);
  return NON_LEAGUE_DIVISION;
}

int16_t GNW_GetClubDivisionIndex(int16_t club) {
  const int16_t division = GNW_FindClubDivisionIndex(club);
  // An unlisted club answers 0 here, the same as a club of division 0. Use
  // GNW_FindClubDivisionIndex to tell the two apart.
  return division == NON_LEAGUE_DIVISION ? int16_t{0} : division;
}

int16_t GNW_GetClubLeaguePosition(int16_t club) {
  if (GNW_FindClubDivisionIndex(club) == NON_LEAGUE_DIVISION) return 0;
  // This is the stored position counting from 0, unlike GNW_GetClubTablePosition, which adds 1. An
  // unlisted club also answers 0.
  return LeagueTable[club].position;
}

int16_t GNW_GetClubOverallRank(int16_t club) { return Club_GetOverallRank(club); }

void GetEuroQualifiers(int16_t* championsLeague, int16_t* uefaCup) {
  for (auto& club : EuroQualifierList) club = -1;
  int count = AppendQualifiers(EuroListA, EURO_LIST_A_SIZE, 0);
  count = AppendQualifiers(EuroListB, EURO_LIST_B_SIZE, count);
  // Entrants from lists A and B count toward the Champions League and entrants from list C toward
  // the UEFA Cup. For example, 2 from A, 1 from B and 3 from C fill places 0-5 and answer 3 and 3.
  const int champions = count;
  count = AppendQualifiers(EuroListC, EURO_LIST_C_SIZE, count);
  Put(championsLeague, static_cast<int16_t>(champions));
  Put(uefaCup, static_cast<int16_t>(count - champions));
}

namespace {
bool GroupEmpty(int group) { return ChampionsLeagueGroups[group][0] == 0 && ChampionsLeagueGroups[group][1] == 0; }
}  // namespace

int16_t GNW_GetChampionsLeagueGroup(int16_t club) {
  for (int group = 0; group < NUM_EURO_GROUPS; ++group) {
    // A cleared group holds zeros, not club 0.
    if (GroupEmpty(group)) continue;
    for (int16_t member : ChampionsLeagueGroups[group])
      if (member == club) return static_cast<int16_t>(group);
  }
  // Both an empty group and a club in no group end up here, which ends the program.
  FatalError("Team Not In Champions League, Funcs-GNW_GetChampionsLeagueGroup");
}

int16_t GNW_GetChampionsLeagueGroupClub(int16_t slot, int16_t group) {
  // An empty group answers -1 for every slot, so zeros are never handed out as club 0.
  if (group < 0 || group >= NUM_EURO_GROUPS || slot < 0 || slot >= EURO_GROUP_CLUBS || GroupEmpty(group)) return -1;
  return ChampionsLeagueGroups[group][slot];
}

void GNW_ClearChampionsLeagueGroups() {
  for (auto& group : ChampionsLeagueGroups)
    for (auto& club : group) club = 0;
}

// ---- fixture lookups ----

int16_t GNW_FindClubFixtureOnDay(int16_t club, int16_t day) {
  // Takes the first fixture of that day in list order, whatever its competition, code 118 and
  // friendlies included.
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n)
    if (Day(n) == day && Plays(n, club)) return static_cast<int16_t>(n);
  return -1;
}

int16_t GNW_FindClubMatchOnDay(int16_t club, int16_t day) { return Fixture_FindClubMatchOnDay(club, day); }
int16_t GNW_FindClubFriendlyOnDay(int16_t club, int16_t day) { return Fixture_FindClubFriendlyOnDay(club, day); }

int16_t GNW_FindNextFixture(int16_t club) {
  // The search includes today and friendlies and skips only code 118. The first match in list
  // order wins.
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n)
    if (Day(n) >= DayOfSeason && Code(n) != COMP_SPECIAL && Plays(n, club)) return static_cast<int16_t>(n);
  return -1;
}

int16_t GNW_GetNextOpponent(int16_t club) {
  const int16_t n = GNW_FindNextFixture(club);
  if (n < 0) return -1;
  return Home(n) == club ? Away(n) : Home(n);
}

int16_t GNW_FindNextCupFixture(int16_t club) {
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n) {
    const int16_t code = Code(n);
    // Leaves out league, friendly and code 118 fixtures, so play-offs and the super cup count as
    // cup fixtures here.
    if (Day(n) >= DayOfSeason && code != COMP_LEAGUE && code != COMP_FRIENDLY && code != COMP_SPECIAL &&
        Plays(n, club))
      return static_cast<int16_t>(n);
  }
  return -1;
}

int16_t GNW_FindHumanLastFixture(int16_t afterToday) {
  HumanLastFixture = 0;
  const int16_t human = GNW_GetHumanClub(1);
  int first = 0;
  while (first < NUM_FIXTURES && (afterToday ? Day(first) <= DayOfSeason : Day(first) < DayOfSeason)) ++first;
  for (int n = first - 1; n >= 0; --n) {
    const int16_t code = Code(n);
    // Friendlies and code 118 are passed over. If nothing matches, the answer stays 0.
    if (code != COMP_FRIENDLY && code != COMP_SPECIAL && Plays(n, human)) {
      HumanLastFixture = static_cast<int16_t>(n);
      break;
    }
  }
  return HumanLastFixture;
}

int16_t GNW_IsHumanFixture(int16_t fixture) {
  if (fixture < 0 || fixture >= NUM_FIXTURES || !FixtureUsed(fixture)) return 0;
  return Code(fixture) != COMP_SPECIAL && Plays(fixture, GNW_GetHumanClub(1)) ? 1 : 0;
}

int16_t GNW_IsSecondLegFixture(int16_t fixture) {
  if (fixture < 0 || fixture >= NUM_FIXTURES || !FixtureUsed(fixture)) return 0;
  const int16_t cup = GNW_GetCupOfComp(Code(fixture));
  if (cup == NO_CUP) return 0;
  const int16_t round = GNW_GetCupRoundNo(Code(fixture));
  // A fixture is a second leg when an earlier fixture of the same cup and round has the two clubs
  // the other way round.
  for (int m = fixture - 1; m >= 0; --m) {
    if (GNW_GetCupOfComp(Code(m)) == cup && GNW_GetCupRoundNo(Code(m)) == round && Home(m) == Away(fixture) &&
        Away(m) == Home(fixture))
      return 1;
  }
  return 0;
}

void GNW_CountRelatedFixturesToday(int16_t* related, int16_t* other) {
  int16_t nRelated = 0, nOther = 0;
  const int16_t human = HumanFixtureToday();
  int16_t hDivision = NO_CUP, hCup = NO_CUP, hRound = -1;
  if (human >= 0) GNW_GetFixtureCompInfo(human, &hDivision, &hCup, &hRound);
  const int16_t hCode = human >= 0 ? Code(human) : int16_t{-1};
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n) {
    if (Day(n) != DayOfSeason) continue;
    // The human club's own fixture today always counts as related. When the human club has no
    // fixture today, every other fixture of today counts as other.
    if (n == human) {
      ++nRelated;
      continue;
    }
    if (human < 0) {
      ++nOther;
      continue;
    }
    int16_t division = NO_CUP, cup = NO_CUP, round = -1;
    GNW_GetFixtureCompInfo(static_cast<int16_t>(n), &division, &cup, &round);
    // Fixtures of the same league division or the same cup count as related. For a cup fixture of
    // the human club hDivision stays -2, so only the cup can match. If the human fixture is a
    // friendly or code 118, fixtures with the same code are related too.
    if ((division != NO_CUP && division == hDivision) || (cup != NO_CUP && cup == hCup))
      ++nRelated;
    else if (hCode < COMP_FRIENDLY)
      ++nOther;
    else if (Code(n) == hCode)
      ++nRelated;
    else
      ++nOther;
  }
  Put(related, nRelated);
  Put(other, nOther);
}

int16_t GNW_FindNextCompFixture(int16_t day, int16_t start, int16_t once, int16_t* group) {
  // *group is both the group to start from (0 when missing or out of range) and, on return, the
  // group found. start -1 searches from fixture 0, and any other value searches after it. Every
  // group tried uses the same starting fixture.
  int g = group && *group >= 0 && *group < NUM_COMP_GROUPS ? *group : 0;
  const int tries = once ? 1 : NUM_COMP_GROUPS;
  const int from = start < 0 ? 0 : start + 1;
  for (int t = 0; t < tries; ++t) {
    const CompGroup& range = kCompGroups[g];
    if (range.division >= 0) FixtureDivisionFilter = range.division;
    for (int n = from; n < NUM_FIXTURES && FixtureUsed(n); ++n) {
      const int16_t code = Code(n);
      if (Day(n) != day || code < range.first || code > range.last) continue;
      if (range.division >= 0 && Club_GetDivision(Home(n)) != FixtureDivisionFilter) continue;
      Put(group, static_cast<int16_t>(g));
      return static_cast<int16_t>(n);
    }
    g = (g + 1) % NUM_COMP_GROUPS;
  }
  // When nothing is found, the answer is the last group tried. With once set, that is the starting
  // group itself.
  Put(group, static_cast<int16_t>((g + NUM_COMP_GROUPS - 1) % NUM_COMP_GROUPS));
  return -1;
}

int16_t GNW_IsRegularPlayer(int16_t player, int16_t club) {
  int count = 0;
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n)
    if (Day(n) < DayOfSeason && Plays(n, club)) ++count;
  // A player is regular when his appearances are more than 60% of the club's fixtures before
  // today, counted with integer division and friendlies included. For example, 20 fixtures give
  // 12, so 13 appearances answer 1 and 12 answer 0.
  return count * 60 / 100 < Player_GetApps(player) ? 1 : 0;
}

int16_t GNW_CountClubGamesPlayed(int16_t club) { return Fixture_CountClubGamesPlayed(club); }

int16_t GNW_GetPostDate() { return Postdate; }
int16_t GNW_GetSeasonStartDay() { return FirstMatchDay; }
int16_t GNW_GetWindowEndDay() { return Season_GetWindowEndDay(); }

const char* GNW_ListClubResults(int16_t club) {
  std::vector<std::pair<int16_t, int16_t>> games;  // (day, fixture)
  for (int n = 0; n < NUM_FIXTURES && FixtureUsed(n); ++n)
    if (Code(n) == COMP_LEAGUE && Day(n) < DayOfSeason && Plays(n, club) && Fixture_IsPlayed(static_cast<int16_t>(n)))
      games.emplace_back(Day(n), static_cast<int16_t>(n));
  // Latest first; the exchange keeps the list order of a day's games.
  for (size_t i = 0; i < games.size(); ++i)
    for (size_t j = i + 1; j < games.size(); ++j)
      if (games[j].first > games[i].first) std::swap(games[i], games[j]);
  // Places past the available games stay '-', and so does a result whose text is empty.
  for (int i = 0; i < RESULTS_SHOWN; ++i) {
    gComp.results[i] = '-';
    if (i >= static_cast<int>(games.size())) continue;
    const int16_t n = games[i].second;
    const bool home = Home(n) == club;
    const int16_t own = home ? Fixture_GetHomeGoals(n) : Fixture_GetAwayGoals(n);
    const int16_t against = home ? Fixture_GetAwayGoals(n) : Fixture_GetHomeGoals(n);
    // Text TEXT_WON + 0 is the win letter, + 1 the draw letter and + 2 the loss letter, read from
    // the club's own side of the score.
    const char* letter = GetTextNoAddr(TEXT_WON + (own > against ? 0 : own == against ? 1 : 2));
    gComp.results[i] = letter[0] != 0 ? letter[0] : '-';
  }
  gComp.results[RESULTS_SHOWN] = 0;
  return gComp.results;
}

void GNW_SetMatchFixtureGlobals(int16_t fixture) {
  // The fixture number is passed to the fixture accessors unchecked.
  MatchFixtureHome = Fixture_GetHomeClub(fixture);
  MatchFixtureAway = Fixture_GetAwayClub(fixture);
  MatchFixtureComp = Fixture_GetCompetition(fixture);
}

int16_t GNW_FindHumanFixtureOnDay(int16_t day) {
  // Takes the lowest-numbered club with nonzero control and answers its fixture that day, even -1,
  // without trying other controlled clubs.
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (Club_GetControl(club) != 0) return GNW_FindClubFixtureOnDay(club, day);
  return -1;
}

int16_t GNW_IsCupRoundTwoLegged(int16_t round) {
  if (!CountryKnown() || round < 0 || round >= CUP_ROUNDS) return 0;
  // Only cup 0's row of the round table is read, whatever cup the round belongs to.
  return CupRoundData[GameCountry][0][round].legs == 2 ? 1 : 0;
}

void GNW_FillRandomDivisionList(int16_t division) {
  const int16_t size = GNW_GetDivisionSize(division);
  for (int i = 0; i < size && i < SQUAD_COMPANION_SIZE; ++i)
    SquadCompanionList[i] = static_cast<int16_t>(GameRandom() % 100);
}

// ---- fixture changes and the menus' hooks ----

int16_t GNW_AddFixture(int16_t day, int16_t competition, int16_t home, int16_t away, int16_t flag) {
  return Fixture_Add(day, competition, home, away, flag);
}

// The fixture list's reordering of today for the human club, given back as a 16-bit value.
int16_t GNW_SortFixtures() { return static_cast<int16_t>(Fixture_OrderTodayForHumanClub()); }
void GNW_ArrangeFriendlies(int16_t club, int16_t country) { Fixture_ArrangeFriendlies(club, country); }
int16_t GNW_CanArrangeFriendly(int16_t club) { return static_cast<int16_t>(Fixture_CanArrangeFriendly(club)); }
int16_t GNW_IsPlayerCupTied(int16_t player) { return Player_IsCupTiedForNextMatch(player); }

// All four hooks start null, which is what tools and tests run with until the game sets them.
void (*RedrawMenuBackgroundHook)() = nullptr;
void (*BusyPointerHook)(int16_t enter) = nullptr;
void (*ChooseMatchViewHook)(int16_t value) = nullptr;
const uint8_t* (*HumanTacticRecordHook)() = nullptr;

const uint8_t* HumanTacticRecord() { return HumanTacticRecordHook != nullptr ? HumanTacticRecordHook() : nullptr; }


void GNW_RedrawMenuBackground() {
  if (RedrawMenuBackgroundHook != nullptr) RedrawMenuBackgroundHook();
}

void GNW_ChooseMatchView(int16_t value) {
  // The busy state is left only when this file's flag says it was entered for the view choice. The
  // bit is cleared before the pointer hook runs, and the pointer is taken away even when no view
  // hook is set.
  if (MatchViewBusyFlags & 1) {
    MatchViewBusyFlags = static_cast<int16_t>(MatchViewBusyFlags & ~1);
    if (BusyPointerHook != nullptr) BusyPointerHook(0);
  }
  if (ChooseMatchViewHook != nullptr) ChooseMatchViewHook(value);
}

void GNW_AddClubHistoryEvent(int16_t player, int16_t value, int16_t club, int16_t value2, int16_t type) {
  // Only reorders the arguments into the log's order: player, club, value2, value, type.
  ClubEventLog_Add(player, club, value2, value, type);
}
