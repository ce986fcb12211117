// The order of the league tables.
#include "world/league_tables.h"

#include <cstring>
#include <utility>

#include "world/clubs.h"
#include "world/seasonstate.h"
#include "world/static_country.h"

// Filled by DivisionClubOrder_Build and copied afresh into DivisionTable at each sort, so every
// sort starts from club-number order rather than from the previous standings.
uint8_t DivisionClubOrder[NUM_ORDER_DIVISIONS][DIVISION_PLACES];

namespace {

// Each bubble pass sinks the lowest remaining club to the end of the table, so 24 passes fully
// order any division of up to 25 clubs.
constexpr int SORT_PASSES = 24;
constexpr int TIE_GOAL_DIFFERENCE = 0;
constexpr int TIE_GOALS_SCORED = 1;

int GoalsFor(const LeagueTableRow& r) { return r.homeFor + r.awayFor; }
int GoalDifference(const LeagueTableRow& r) { return GoalsFor(r) - (r.homeAgainst + r.awayAgainst); }

// -1 when a is below b, 1 when above, 0 when level.
int Compare(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

void DivisionClubOrder_Build() {
  // Every place starts as NO_TABLE_CLUB so that the places after a division's last club read as
  // empty; the sort counts a division's clubs up to the first such place.
  std::memset(DivisionClubOrder, NO_TABLE_CLUB, sizeof DivisionClubOrder);
  int16_t country[NUM_CLUBS], division[NUM_CLUBS];
  Club_ReadCountriesAndDivisions(country, division);
  for (int d = 0; d < NUM_ORDER_DIVISIONS; ++d) {
    int place = 0;
    // Clubs are scanned in ascending number; once a division's places are full, any further clubs
    // of that division are left out.
    for (int16_t c = 0; c < NUM_CLUBS && place < DIVISION_PLACES; ++c)
      if (country[c] == GameCountry && division[c] == d) DivisionClubOrder[d][place++] = static_cast<uint8_t>(c);
  }
}

bool LeagueRowBelow(const LeagueTableRow& a, const LeagueTableRow& b, int tieBreak) {
  int order = Compare(a.points, b.points);
  if (order != 0) return order < 0;
  if (tieBreak == TIE_GOAL_DIFFERENCE) {
    order = Compare(GoalDifference(a), GoalDifference(b));
    // Example: both rows on 30 points with +5 difference, a with 20 goals and b with 25: the goals
    // scored give -1, so a is below b.
    if (order == 0) order = Compare(GoalsFor(a), GoalsFor(b));
  } else if (tieBreak == TIE_GOALS_SCORED) {
    order = Compare(GoalsFor(a), GoalsFor(b));
    if (order == 0) order = Compare(GoalDifference(a), GoalDifference(b));
  }
  // With any other tie-break, level points leave order at 0, so neither row is below the other and
  // the clubs keep their order.
  return order < 0;
}

void SortLeagueTables() {
  DivisionClubOrder_Build();
  const bool knownCountry = GameCountry >= 0 && GameCountry < NUM_GAME_COUNTRIES;
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    uint8_t* table = DivisionTable[d];
    std::memcpy(table, DivisionClubOrder[d], DIVISION_PLACES);
    int count = 0;
    while (count < DIVISION_PLACES && table[count] != NO_TABLE_CLUB) ++count;
    const int tieBreak = knownCountry ? DivisionRules[GameCountry][d].tieBreak : TIE_GOAL_DIFFERENCE;

    // Bubble passes: only a strictly better club moves up, so level clubs
    // keep their order. A pass without a swap leaves the table sorted, and
    // every later pass would find the same.
    for (int pass = 0; pass < SORT_PASSES; ++pass) {
      bool swapped = false;
      for (int i = 0; i + 1 < count; ++i)
        if (LeagueRowBelow(LeagueTable[table[i]], LeagueTable[table[i + 1]], tieBreak)) {
          std::swap(table[i], table[i + 1]);
          swapped = true;
        }
      if (!swapped) break;
    }

    for (int k = 0; k < count; ++k) LeagueTable[table[k]].position = static_cast<int16_t>(k);
  }
}
