// The place of a club in its division as an ordinal (see league_position_text.h).
#include "menus/system/league_position_text.h"

#include <cstdio>

#include "engine/debug.h"
#include "menus/system/menu_primitives.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/money_format.h"

// A fault names the world facade, where the other lookups of league places are.
#define ABORT_FILE "funcs"

namespace {

char gLeaguePos[MONEY_TEXT_SIZE];

}  // namespace

const char* GNW_GetLeaguePosTextForTeam(int16_t club, int16_t division) {
  const int16_t size = GNW_GetDivisionSize(division);
  for (int16_t place = 0; place < size && place < DIVISION_PLACES; ++place) {
    if (DivisionTable[division][place] != club) continue;
    const int32_t numberType = GetDrawAttribute(DRAW_ATTR_NUMBER_TYPE);
    SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, NUMBER_ORDINAL);
    std::snprintf(gLeaguePos, sizeof gLeaguePos, "%s", Number2Str(place + 1));
    SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, numberType);
    return gLeaguePos;
  }
  ABORT("in GNW_GetLeaguePosTextForTeam() can't find team in that division");
}
