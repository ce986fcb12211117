// The stand-in team selection.
#include "season/teamsel_standin.h"

#include <algorithm>
#include <iterator>

#include "world/squadlist.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

constexpr int STANDIN_STARTERS = 11;
constexpr int STANDIN_SUBSTITUTES = 5;
constexpr int CUP_INDEX_FIRST_EURO = 4;

enum Line { KEEPER = 0, DEFENCE = 1, MIDFIELD = 2, ATTACK = 3, NO_LINE = -1 };

// The lines of shirts 2-11: the rows of stock formation 0's slots 1-10.
constexpr Line kShirtLines[STANDIN_STARTERS] = {KEEPER,   DEFENCE, DEFENCE,  MIDFIELD, DEFENCE, DEFENCE,
                                        MIDFIELD, MIDFIELD, ATTACK, ATTACK,   MIDFIELD};

Line LineOfPosition(int position) {
  if (position == 0) return KEEPER;
  if (position >= 1 && position <= 4) return DEFENCE;
  if (position >= 5 && position <= 9) return MIDFIELD;
  if (position >= 10 && position <= 12) return ATTACK;
  return NO_LINE;
}

// The abilities that measure a player for the four lines.
constexpr int kLineAbility[4] = {0, 2, 3, 4};

// A player the club has lent out stays in its squad list but plays for the
// club that borrowed him.
bool PlaysFor(int16_t player, int16_t club) { return Player_GetClub(player) == club; }

// Cup index 4 and above check the European ban instead of suspension. Friendlies skip the
// suspension check. A player tied to another club in this cup is unavailable.
bool Available(int16_t player, int16_t club, int16_t competition) {
  if (Player_GetInFlag(player) != 0) return false;
  const bool cupCode = competition >= COMP_CUP_FIRST && competition <= COMP_CUP_LAST;
  const int cup = cupCode ? (competition - COMP_CUP_FIRST) / COMP_CUP_CODES : -1;
  if (cup >= CUP_INDEX_FIRST_EURO) {
    if (Player_GetEuroBan(player) != 0) return false;
  } else if (competition != COMP_FRIENDLY && Player_IsUnderSuspension(player) != 0) {
    return false;
  }
  if (cup >= 0) {
    const int16_t tied = Player_GetCupTied(player, cup);
    if (tied != club && tied != PLAYER_CLUB_NONE) return false;
  }
  return true;
}

struct Candidate {
  int16_t player;
  Line line;
  bool available;
  bool taken;
  int16_t ability[4];  // by line

  int For(Line by) const { return by == NO_LINE ? 0 : ability[by]; }
};

struct Pick {
  Candidate list[SQUAD_LIST_SIZE];
  int count = 0;

  // The best free candidate by the ability of a line; with ownLine only those
  // of that line, with outfield only non-keepers.
  int Best(Line by, bool ownLine, bool outfield) const {
    // Starting from -1 lets a candidate with ability 0 still be picked. On a tie, the earlier
    // candidate in the list wins.
    int best = -1, bestValue = -1;
    for (int i = 0; i < count; ++i) {
      const Candidate& c = list[i];
      if (!c.available || c.taken) continue;
      if (ownLine && c.line != by) continue;
      if (outfield && c.line == KEEPER) continue;
      const int value = c.For(by);
      if (value > bestValue) {
        best = i;
        bestValue = value;
      }
    }
    return best;
  }
};

void FillShirts(int16_t club, int16_t substitutes, int16_t competition, bool keepShirts) {
  // Substitutes are clamped to 0-5, so 3 gives lastShirt 14 and -2 gives 11.
  const int lastShirt = STANDIN_STARTERS + std::clamp<int>(substitutes, 0, STANDIN_SUBSTITUTES);
  Pick pick;
  // The array is indexed by shirt number 1-16, and index 0 is unused.
  int holder[STANDIN_STARTERS + STANDIN_SUBSTITUTES + 1];
  std::fill(std::begin(holder), std::end(holder), -1);
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    // A player who is out of range or lent to another club is skipped, and his shirt is left as it
    // is.
    if (p < 0 || p >= PlayerCount || !PlaysFor(p, club)) continue;
    Candidate& c = pick.list[pick.count];
    c = Candidate{p, LineOfPosition(Player_GetStoredPosition(p)), Available(p, club, competition), false, {}};
    for (int line = 0; line < 4; ++line) c.ability[line] = Player_GetAbilityStat(p, kLineAbility[line]);
    const int16_t shirt = Player_GetShirt(p);
    // When shirts are kept, the first available player met with each shirt keeps it. A later
    // player with the same shirt, or a player who is unavailable, loses his shirt.
    if (keepShirts && c.available && shirt >= 1 && shirt <= lastShirt && holder[shirt] < 0) {
      holder[shirt] = pick.count;
      c.taken = true;
    } else if (shirt != 0) {
      Player_SetShirt(p, 0);
    }
    ++pick.count;
  }

  auto give = [&](int shirt, int candidate) {
    if (candidate < 0) return;
    pick.list[candidate].taken = true;
    holder[shirt] = candidate;
    Player_SetShirt(pick.list[candidate].player, shirt);
  };
  // The keeper, then the ten slots.
  if (holder[1] < 0) {
    int keeper = pick.Best(KEEPER, true, false);
    // If no available keeper is free, the best remaining player by keeping ability wears shirt 1,
    // whatever his line.
    give(1, keeper >= 0 ? keeper : pick.Best(KEEPER, false, false));
  }
  for (int shirt = 2; shirt <= STANDIN_STARTERS; ++shirt) {
    if (holder[shirt] >= 0) continue;
    // Shirt 2 reads index 1, so index 0 of the table is used only for shirt 1.
    const Line line = kShirtLines[shirt - 1];
    int c = pick.Best(line, true, true);
    if (c < 0) c = pick.Best(line, false, true);
    // The fallbacks go from the slot's own line, to any outfield player, and finally to a keeper,
    // each measured by the slot's ability.
    if (c < 0) c = pick.Best(line, false, false);
    give(shirt, c);
  }
  // The bench: a spare keeper first, then the best of the rest.
  bool benchKeeper = false;
  for (int shirt = STANDIN_STARTERS + 1; shirt <= lastShirt; ++shirt)
    if (holder[shirt] >= 0 && pick.list[holder[shirt]].line == KEEPER) benchKeeper = true;
  for (int shirt = STANDIN_STARTERS + 1; shirt <= lastShirt; ++shirt) {
    if (holder[shirt] >= 0) continue;
    int c = -1;
    if (!benchKeeper) {
      c = pick.Best(KEEPER, true, false);
      benchKeeper = c >= 0;
    }
    if (c < 0) {
      int bestValue = -1;
      for (int i = 0; i < pick.count; ++i) {
        const Candidate& cand = pick.list[i];
        if (!cand.available || cand.taken || cand.line == KEEPER) continue;
        // Each outfield player is measured by the ability of his own line.
        const int value = cand.For(cand.line);
        if (value > bestValue) {
          c = i;
          bestValue = value;
        }
      }
    }
    // When the squad runs out, give receives -1, and that shirt stays empty.
    give(shirt, c);
  }
}

}  // namespace

void StandInSelectMatchTeam(int16_t club, int16_t substitutes, int16_t competition) {
  // Every shirt is cleared first, so the whole team is picked afresh.
  FillShirts(club, substitutes, competition, false);
}

// Valid shirts are kept and only the empty ones are filled. A competition of -1 makes availability
// check suspension alone.
void StandInCompleteMatchTeam(int16_t club, int16_t substitutes) { FillShirts(club, substitutes, -1, true); }
