// Match team selection.
#include "clubsim/teamsel.h"

#include <algorithm>

#include "clubsim/clubsvc.h"
#include "clubsim/injuries.h"
#include "clubsim/reserves.h"
#include "clubsim/simcounts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "clubsim/upkeep.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"

// Slots in the order of the stock formation's outfield players. Tactic 0
// (4-4-2): right and left back, left and right of the centre backs, the
// central midfield pair, the wide midfielders, two forwards. Tactic 1: the
// backs, a holding defender before the centre backs, three central
// midfielders, two forwards. Tactic 2: three centre backs, wing backs, three
// central midfielders, two forwards. Tactic 3: a back four, three midfielders,
// three forwards. Tactic 4: five at the back, two midfielders, three forwards.
// Tactic 5: a back four, five midfielders, one forward. Band 0 plays the
// formation as it stands; the other bands change a position within a line or
// move one player to the next line.
const FormationSlot FormationSlots[NUM_TACTIC_CODES][NUM_PERSONALITY_BANDS][FORMATION_OUTFIELD_SLOTS] = {
    {
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 0
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {12, 0}, {5, 2}},  // tactic 0, band 1
        {{1, 2}, {1, 1}, {4, 1}, {2, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 2
        {{3, 2}, {3, 1}, {6, 1}, {2, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 3
        {{1, 2}, {1, 1}, {7, 1}, {2, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 4
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 5
        {{1, 2}, {1, 1}, {7, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 6
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {5, 1}, {12, 2}, {10, 0}, {11, 0}, {5, 2}},  // tactic 0, band 7
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {9, 1}, {6, 2}, {10, 0}, {11, 0}, {9, 2}},  // tactic 0, band 8
        {{1, 2}, {1, 1}, {6, 1}, {3, 1}, {2, 2}, {5, 1}, {6, 2}, {10, 0}, {11, 0}, {10, 2}},  // tactic 0, band 9
    },
    {
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {6, 1}, {7, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 0
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {6, 1}, {7, 0}, {10, 0}, {12, 0}, {6, 2}},  // tactic 1, band 1
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {4, 1}, {7, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 2
        {{1, 2}, {1, 1}, {3, 0}, {2, 1}, {2, 2}, {6, 1}, {7, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 3
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {6, 1}, {8, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 4
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {7, 1}, {7, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 1, band 5
        {{3, 2}, {3, 1}, {4, 0}, {2, 1}, {2, 2}, {6, 1}, {7, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 6
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {6, 1}, {12, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 7
        {{1, 2}, {1, 1}, {5, 0}, {2, 1}, {2, 2}, {6, 1}, {7, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 8
        {{1, 2}, {1, 1}, {3, 0}, {2, 1}, {2, 2}, {6, 1}, {10, 0}, {10, 0}, {11, 0}, {6, 2}},  // tactic 1, band 9
    },
    {
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {8, 1}, {6, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 0
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {8, 1}, {6, 0}, {10, 0}, {12, 0}, {8, 2}},  // tactic 2, band 1
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {8, 1}, {4, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 2
        {{2, 1}, {2, 2}, {3, 0}, {5, 1}, {5, 2}, {8, 1}, {6, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 3
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {8, 1}, {7, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 4
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {7, 1}, {6, 0}, {10, 0}, {11, 0}, {7, 2}},  // tactic 2, band 5
        {{2, 1}, {2, 2}, {4, 0}, {9, 1}, {9, 2}, {8, 1}, {6, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 6
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {9, 2}, {8, 1}, {12, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 7
        {{2, 1}, {2, 2}, {3, 0}, {9, 1}, {3, 2}, {8, 1}, {6, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 8
        {{2, 1}, {2, 2}, {5, 0}, {9, 1}, {9, 2}, {8, 1}, {6, 0}, {10, 0}, {11, 0}, {8, 2}},  // tactic 2, band 9
    },
    {
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {7, 0}, {11, 0}, {10, 2}},  // tactic 3, band 0
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {7, 0}, {12, 0}, {10, 2}},  // tactic 3, band 1
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {4, 0}, {11, 0}, {10, 2}},  // tactic 3, band 2
        {{3, 2}, {3, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {7, 0}, {11, 0}, {10, 2}},  // tactic 3, band 3
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {8, 0}, {11, 0}, {10, 2}},  // tactic 3, band 4
        {{1, 2}, {1, 1}, {7, 1}, {2, 1}, {2, 2}, {10, 1}, {7, 2}, {7, 0}, {11, 0}, {10, 2}},  // tactic 3, band 5
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {12, 1}, {6, 2}, {7, 0}, {11, 0}, {12, 2}},  // tactic 3, band 6
        {{1, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {9, 1}, {6, 2}, {7, 0}, {11, 0}, {10, 2}},  // tactic 3, band 7
        {{1, 2}, {1, 1}, {6, 1}, {3, 1}, {2, 2}, {10, 1}, {6, 2}, {7, 0}, {11, 0}, {10, 2}},  // tactic 3, band 8
        {{3, 2}, {1, 1}, {6, 1}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {10, 0}, {11, 0}, {10, 2}},  // tactic 3, band 9
    },
    {
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 0
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {6, 1}, {12, 0}, {10, 2}},  // tactic 4, band 1
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {8, 1}, {6, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 2
        {{1, 2}, {1, 1}, {3, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 3
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {7, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 4
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {8, 1}, {11, 0}, {10, 2}},  // tactic 4, band 5
        {{3, 2}, {3, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 6
        {{1, 2}, {1, 1}, {6, 0}, {2, 1}, {2, 2}, {10, 1}, {6, 2}, {6, 1}, {11, 0}, {10, 2}},  // tactic 4, band 7
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {12, 1}, {6, 2}, {6, 1}, {11, 0}, {12, 2}},  // tactic 4, band 8
        {{1, 2}, {1, 1}, {4, 0}, {2, 1}, {2, 2}, {10, 1}, {7, 2}, {6, 1}, {11, 0}, {9, 2}},  // tactic 4, band 9
    },
    {
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 0
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {6, 0}, {12, 0}, {5, 2}},  // tactic 5, band 1
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {4, 0}, {11, 0}, {5, 2}},  // tactic 5, band 2
        {{3, 2}, {3, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 3
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {7, 0}, {11, 0}, {5, 2}},  // tactic 5, band 4
        {{1, 2}, {1, 1}, {7, 1}, {2, 1}, {2, 2}, {5, 1}, {7, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 5
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {9, 1}, {8, 2}, {6, 0}, {11, 0}, {9, 2}},  // tactic 5, band 6
        {{1, 2}, {1, 1}, {10, 1}, {2, 1}, {2, 2}, {5, 1}, {8, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 7
        {{1, 2}, {1, 1}, {8, 1}, {2, 1}, {2, 2}, {5, 1}, {10, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 8
        {{1, 2}, {1, 1}, {8, 1}, {3, 1}, {2, 2}, {9, 1}, {8, 2}, {6, 0}, {11, 0}, {5, 2}},  // tactic 5, band 9
    },
};

namespace {

constexpr int16_t STARTERS = 11;
constexpr int16_t KEEPER_POSITION = 0;
constexpr int16_t EXHIBITION_CLUB = 253;  // a side not of the world: every list entry may play
constexpr int16_t COMP_EURO_FIRST = 69;   // codes 69-116: the European cups
constexpr int16_t NO_CUP_TIE = PLAYER_CLUB_NONE;
// A reserve picked for a side who is not in the pool's slots is paid this
// (in units of 25 a week).
constexpr int32_t RESERVE_EMERGENCY_WAGE = 2;

// The order in which each tactic code gives out shirts 2-11.
constexpr int16_t kFormationShirtOrder[NUM_TACTIC_CODES][FORMATION_OUTFIELD_SLOTS] = {
    {5, 10, 6, 4, 2, 3, 7, 11, 8, 9},  {4, 10, 6, 5, 8, 2, 3, 7, 11, 9}, {4, 8, 10, 5, 6, 2, 3, 9, 7, 11},
    {6, 10, 5, 9, 2, 3, 7, 11, 4, 8},  {4, 9, 10, 8, 5, 6, 2, 3, 7, 11}, {10, 5, 6, 4, 2, 3, 7, 11, 8, 9},
};

// The substitutes' shirts 12-16 ask for these positions, each of any side.
constexpr int16_t kSubstitutePositions[MAX_MATCH_SUBSTITUTES] = {4, 5, 11, 8, KEEPER_POSITION};

int PositionGroup(int16_t position) {
  if (position <= 0) return 0;
  if (position <= 4) return 1;
  if (position <= 9) return 2;
  return 3;
}

bool IsEuroCode(int16_t competition) { return competition >= COMP_EURO_FIRST && competition <= COMP_CUP_LAST; }

// Only a player with a full record can wear a shirt.
bool Listed(int16_t player) { return player >= 0 && player < PlayerCount; }

// Whether the player may not play in a match of the competition.
bool Banned(int16_t player, int16_t competition) {
  return IsEuroCode(competition) ? Player_GetEuroBan(player) != 0 : Player_IsUnderSuspension(player) != 0;
}

// Whether the cup tie leaves the player free to play for the club.
bool CupTieAllows(int16_t player, int16_t club, int16_t cup) {
  if (cup < 0) return true;
  const int16_t tied = Player_GetCupTied(player, cup);
  return tied == club || tied == NO_CUP_TIE;
}

// Whether the club's player may play the competition's match: fit, available,
// not banned and not cup-tied to another club.
bool MayPlay(int16_t player, int16_t club, int16_t competition) {
  return Player_GetInFlag(player) == 0 && Player_IsUnavailable(player) == 0 && !Banned(player, competition) &&
         CupTieAllows(player, club, CupIndexOfCompetition(competition));
}

// The manager's formation row.
const FormationSlot* ManagerFormation() {
  int16_t tactic = 0, band = 0;
  if (Listed(CurrentManager)) {
    tactic = GetPlayerTacticType(CurrentManager);
    band = GetPlayerPersonalityBand(CurrentManager);
  }
  tactic = std::clamp<int16_t>(tactic, 0, NUM_TACTIC_CODES - 1);
  band = std::clamp<int16_t>(band, 0, NUM_PERSONALITY_BANDS - 1);
  return FormationSlots[tactic][band];
}

int16_t ManagerTactic() {
  const int16_t tactic = Listed(CurrentManager) ? GetPlayerTacticType(CurrentManager) : 0;
  return std::clamp<int16_t>(tactic, 0, NUM_TACTIC_CODES - 1);
}

// The player for shirt 2-11 from its formation slot.
int16_t PickForShirt(int16_t shirt, int16_t club, int16_t variant, int16_t competition) {
  const FormationSlot& slot = ManagerFormation()[shirt - 2];
  return PickPlayerForSlot(slot.position, slot.side, club, 0, 0, variant, competition);
}

// What both ways of picking do last: the unpicked reserves go, and on a
// match day the bans are served and the players react to the selection.
// (The season figures of foreign and non-league players are counted from
// their matches like everyone else's, not made up here.)
void CloseSelection(int16_t club, int16_t competition, int16_t mode) {
  ReleaseReserves(club);
  if (mode != SELECT_MATCH_DAY) return;
  if (IsTeamComplete(club, STARTERS) != 0) ++ClubSimCount.shortSides;
  if (IsEuroCode(competition)) ServeEuroBan(club);
  else if (competition != COMP_FRIENDLY) ServeSuspension(club);
  SelectionMorale(club);
}

// While one side is picked, what each listed player brings to every slot
// does not change: only the shirts move (and a reserve may join the list).
// The picks of one selection read each player's fields once and rate him
// once at every position; the shirts given meanwhile are noted as they go out
// (GiveShirt is the only way a shirt moves while the side is picked). A pick
// that falls back on the reserve pool forgets it all, as taking a reserve
// writes records.
struct SlotCandidate {
  int16_t player = -1;
  bool out = false;      // unlisted, at another club, banned, cup-tied elsewhere, injured
  bool shirted = false;  // wears a shirt
  bool keeper = false;   // plays in goal
  int8_t group = 0;      // the line of his stored position
  bool rated = false;    // worth holds his ratings at every position
  uint16_t weighed = 0;  // the positions whose worth is final, a bit each
  int16_t morale = 0, fatigue = 0, fitness = 0, stored = 0, side = 0;
  // Morale (below 30), fitness and fatigue each make a whole number over 70
  // (morale + 10, fitness + 10, 70 - fatigue). When all three lie in 0-255,
  // a worth worked out from a rating of 0 .. 2^24 - 1 is worked out in
  // unsigned arithmetic, where the divisions by constants are cheaper.
  bool unsignedWeighing = false;
  bool moraleCounts = false;  // morale below 30
  uint32_t moraleFactor = 0, fitnessFactor = 0, fatigueFactor = 0;
  // His worth at each position before the slot's side is weighed: the
  // rating after morale, fitness, fatigue and a line not his own; until
  // weighed, the plain rating (RatePlayerForSlot) at the position.
  int32_t worth[NUM_STORED_POSITIONS];
};
struct SelectionMemo {
  int depth = 0;
  int16_t club = -1, competition = -1;
  int8_t leagueClub = -1;  // Club_IsGameCountryLeagueClub(club), -1 not asked yet
  int length = -1;         // the list length the entries were read at, -1 not read
  int openCount = 0;
  SlotCandidate* open[SQUAD_LIST_SIZE];  // the entries that may still take a shirt, in list order
  int16_t list[SQUAD_LIST_SIZE];  // the list as it was read
  int picked = -1;                // the place in `open` of the last pick, -1 none
  bool twice = false;             // a player stands twice among the open entries
  SlotCandidate entries[SQUAD_LIST_SIZE];
  void Forget() {
    leagueClub = -1;
    length = -1;
    picked = -1;
  }
  bool Open(int16_t forClub, int16_t forCompetition) const {
    return depth > 0 && club == forClub && competition == forCompetition;
  }
};
SelectionMemo gSelection;
SelectionMemo gLonePick;  // a pick made outside a selection, read afresh each time

void TeamSelection_Reset() {
  gSelection.depth = 0;
  gSelection.club = gSelection.competition = -1;
  gSelection.Forget();
  gLonePick.Forget();
}
REGISTER_RESET(RESET_CLUBSIM, TeamSelection_Reset);

class SelectionScope {
 public:
  SelectionScope(int16_t club, int16_t competition) {
    if (gSelection.depth++ != 0) return;
    gSelection.club = club;
    gSelection.competition = competition;
    gSelection.Forget();
  }
  ~SelectionScope() { --gSelection.depth; }
  SelectionScope(const SelectionScope&) = delete;
  SelectionScope& operator=(const SelectionScope&) = delete;
};

// Shirt `shirt` to the player, when there is one; an open selection notes it.
void GiveShirt(int16_t player, int16_t shirt) {
  if (player < 0) return;
  Player_SetShirt(player, shirt);
  SelectionMemo& m = gSelection;
  if (m.depth == 0 || m.length < 0) return;
  if (shirt == 0) {  // not done while a side is picked: read the list again
    m.Forget();
    return;
  }
  const int picked = m.picked;
  m.picked = -1;
  if (!m.twice && picked >= 0 && picked < m.openCount && m.open[picked]->player == player) {
    // The player just picked: he leaves the open entries.
    m.open[picked]->shirted = true;
    if (m.club == EXHIBITION_CLUB) return;
    std::copy(m.open + picked + 1, m.open + m.openCount, m.open + picked);
    --m.openCount;
    return;
  }
  int kept = 0;
  for (int k = 0; k < m.openCount; ++k) {
    SlotCandidate& e = *m.open[k];
    if (e.player == player) {
      e.shirted = true;
      if (m.club != EXHIBITION_CLUB) continue;
    }
    m.open[kept++] = m.open[k];
  }
  m.openCount = kept;
}

// The player's fields as PickPlayerForSlot reads them.
void ReadCandidate(SlotCandidate& e, int16_t p, int16_t club, int16_t competition, int16_t cup) {
  e.player = p;
  e.out = !Listed(p);
  if (e.out) return;
  PlayerSelectionFields f;  // his record read once for all the getters' answers
  Player_ReadSelectionFields(p, &f);
  e.shirted = f.shirt != 0;
  if (club != EXHIBITION_CLUB)
    e.out = Player_IsUnavailable(p) != 0 || f.club != club || (IsEuroCode(competition) ? f.euroBan : f.suspension != 0);
  e.out = e.out || !CupTieAllows(p, club, cup) || f.inFlag;
  if (!e.out) {
    e.keeper = f.position == KEEPER_POSITION;
    e.morale = f.morale;
    e.fatigue = f.fatigue;
    e.fitness = f.fitness;
    e.stored = f.storedPosition;
    e.group = static_cast<int8_t>(PositionGroup(e.stored));
    e.side = static_cast<int16_t>(f.side & 3);  // a field of two bits
    const int32_t moraleFactor = e.morale + 10, fitnessFactor = e.fitness + 10, fatigueFactor = 60 - e.fatigue + 10;
    const auto small = [](int32_t factor) { return factor >= 0 && factor <= 255; };
    e.moraleCounts = e.morale < 30;
    e.unsignedWeighing = (!e.moraleCounts || small(moraleFactor)) && small(fitnessFactor) && small(fatigueFactor);
    e.moraleFactor = static_cast<uint32_t>(moraleFactor);
    e.fitnessFactor = static_cast<uint32_t>(fitnessFactor);
    e.fatigueFactor = static_cast<uint32_t>(fatigueFactor);
  }
  e.rated = false;
  e.weighed = 0;
}

// Reads every list entry into the memo for a pick of the club's side.
void ReadSelection(SelectionMemo& m, int16_t club, int16_t competition, int length) {
  const int16_t cup = CupIndexOfCompetition(competition);
  m.length = length;
  m.openCount = 0;
  std::copy(SquadList, SquadList + length, m.list);
  m.twice = false;
  uint64_t seen[4] = {};  // the open players by number modulo 256: a repeat is looked for only on a match
  for (int i = 0; i < length; ++i) {
    SlotCandidate& e = m.entries[i];
    ReadCandidate(e, SquadList[i], club, competition, cup);
    if (e.out || (club != EXHIBITION_CLUB && e.shirted)) continue;
    const unsigned bit = static_cast<unsigned>(e.player) & 255u;
    const uint64_t mask = uint64_t{1} << (bit & 63u);
    if ((seen[bit >> 6] & mask) != 0)
      for (int k = 0; k < m.openCount && !m.twice; ++k) m.twice = m.open[k]->player == e.player;
    seen[bit >> 6] |= mask;
    m.open[m.openCount++] = &e;
  }
}

// The candidate's worth at the position (variant 0), worked out once;
// otherLine when the position is of a line other than his own.
int32_t WorthAt(SlotCandidate& c, int16_t position, bool otherLine) {
  int32_t& worth = c.worth[position];
  const auto bit = static_cast<uint16_t>(1u << position);
  if ((c.weighed & bit) != 0) return worth;
  if (!c.rated) {  // a player asked for one slot is asked for several: all his ratings at once
    RatePlayerForSlots(c.player, c.worth);
    c.rated = true;
  }
  c.weighed = static_cast<uint16_t>(c.weighed | bit);
  // With factors of 0-255 a rating of 0 .. 2^24 - 1 stays below 2^30 at
  // every step: unsigned, the same as signed.
  if (c.unsignedWeighing && static_cast<uint32_t>(worth) < (1u << 24)) {
    auto u = static_cast<uint32_t>(worth);
    if (c.moraleCounts) u = u / 70 * c.moraleFactor;
    u = u / 70 * c.fitnessFactor;
    u = u / 70 * c.fatigueFactor;
    if (otherLine) u = u / 100 * 60;
    worth = static_cast<int32_t>(u);
    return worth;
  }
  int32_t q = worth;
  if (c.morale < 30) q = q / 70 * (c.morale + 10);
  q = q / 70 * (c.fitness + 10);
  q = q / 70 * (60 - c.fatigue + 10);
  if (otherLine) q = q / 100 * 60;
  worth = q;
  return q;
}

// What the slot takes of the worth q of a player of the side: the share in
// percent, and a worth of 0 counts 1.
inline int32_t SlotWorth(int32_t q, int32_t share) {
  if (share != 100) q = q * share / 100;
  return q == 0 ? 1 : q;
}

// The place among the open entries of the one the slot takes by worth at the
// position (variant 0): the first of the highest, -1 when nobody rates above
// -1. A keeper flag equal to passedOver is passed over.
int BestByWorth(SelectionMemo& m, int16_t position, int passedOver, const int32_t sideShare[4]) {
  const int8_t slotGroup = static_cast<int8_t>(PositionGroup(position));
  const auto bit = static_cast<uint16_t>(1u << position);
  const int n = m.openCount;
  SlotCandidate* const* const open = m.open;
  int32_t bestQ = -1;
  int bestAt = -1;
  for (int k = 0; k < n; ++k) {
    SlotCandidate& c = *open[k];
    if (static_cast<int>(c.keeper) == passedOver) continue;
    const int32_t worth = (c.weighed & bit) != 0 ? c.worth[position] : WorthAt(c, position, c.group != slotGroup);
    const int32_t q = SlotWorth(worth, sideShare[c.side]);
    if (q > bestQ) {
      bestQ = q;
      bestAt = k;
    }
  }
  return bestAt;
}

// The same for the plain choice (variant 1), where every candidate rates
// alike and the first eligible entry is taken.
int FirstEligible(SelectionMemo& m, int16_t position, int passedOver, const int32_t sideShare[4]) {
  int32_t bestQ = -1;
  int bestAt = -1;
  for (int k = 0; k < m.openCount; ++k) {
    const SlotCandidate& c = *m.open[k];
    if (static_cast<int>(c.keeper) == passedOver) continue;
    int32_t q = std::max<int32_t>(-1000 * Player_GetReservedE(c.player), 0);
    q = q / 70 * (c.morale + 10);
    q = q / 70 * (60 - c.fatigue + 10);
    if (c.stored != position) q = q / 100 * 50;
    q = SlotWorth(q, sideShare[c.side]);
    if (q > bestQ) {
      bestQ = q;
      bestAt = k;
    }
  }
  return bestAt;
}

// Whether a player the memo holds as open has left his place in the list
// since it was read.
bool OpenEntryMoved(const SelectionMemo& m) {
  for (int k = 0; k < m.openCount; ++k)
    if (m.open[k]->player != SquadList[m.open[k] - m.entries]) return true;
  return false;
}

}  // namespace

int16_t CupIndexOfCompetition(int16_t competition) {
  if (competition < COMP_CUP_FIRST || competition > COMP_CUP_LAST) return -1;
  const int16_t cup = static_cast<int16_t>((competition - COMP_CUP_FIRST) / COMP_CUP_CODES);
  return cup > 4 ? 6 : cup;  // the codes 85-116 share the last index
}

int16_t PickPlayerForSlot(int16_t position, int16_t side, int16_t club, int16_t substitute, int16_t, int16_t variant,
                          int16_t competition) {
  position = std::clamp<int16_t>(position, 0, 12);
  const bool memo = gSelection.Open(club, competition);
  SelectionMemo& m = memo ? gSelection : gLonePick;
  if (!memo) m.Forget();
  m.picked = -1;
  bool lineRule = substitute != 1 && SquadListLength < SQUAD_LIST_SIZE;
  if (lineRule) {
    if (m.leagueClub < 0) m.leagueClub = Club_IsGameCountryLeagueClub(club) ? 1 : 0;
    lineRule = m.leagueClub != 0;
  }
  const bool keeperSlot = position == KEEPER_POSITION;
  const int length = std::clamp<int>(SquadListLength, 0, SQUAD_LIST_SIZE);
  // The list read again when its length or an open player's place changed
  // under the memo.
  if (m.length != length || (!std::equal(SquadList, SquadList + length, m.list) && OpenEntryMoved(m)))
    ReadSelection(m, club, competition, length);
  // What the slot makes of each side a player plays, in percent: a wide slot
  // halves a player of the other side or of the middle, a central one takes
  // a fifth off a wide player; the goal and a slot of any side take all.
  int32_t sideShare[4] = {100, 100, 100, 100};
  if (!keeperSlot) {
    if (side == SIDE_LEFT || side == SIDE_RIGHT) {
      for (int16_t his = 0; his < 4; ++his)
        if (his != side && his != SIDE_ANY) sideShare[his] = 50;
    } else if (side == SIDE_CENTRAL) {
      sideShare[SIDE_LEFT] = sideShare[SIDE_RIGHT] = 80;
    }
  }
  // Under the line rule a keeper's slot passes over everybody else and an
  // outfield slot over the keepers: the keeper flag that is passed over (2
  // matches no flag).
  const int passedOver = lineRule ? (keeperSlot ? 0 : 1) : 2;
  const int bestAt = variant == 0 ? BestByWorth(m, position, passedOver, sideShare)
                                  : FirstEligible(m, position, passedOver, sideShare);
  if (bestAt >= 0) {
    m.picked = bestAt;
    return m.open[bestAt]->player;
  }

  // Nobody listed can play: the reserve pool, which may have nobody either.
  gSelection.Forget();
  const int16_t cup = CupIndexOfCompetition(competition);
  const int16_t reserve = PickReservePlayer(club, position, cup, IsEuroCode(competition));
  if (reserve < 0) return -1;
  if (Player_GetWage(reserve) == 0 && reserve < PlayerCount) {
    const int16_t slot = ReserveSlotOfPlayer(reserve);
    if (slot >= 0) Reserve_SetPicked(slot, 1);
    else Player_SetWage(reserve, RESERVE_EMERGENCY_WAGE);
  }
  AppendToSquadList(reserve);
  return reserve;
}

void SelectMatchTeam(int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
  // The candidates' ratings are read from their kept stats, whoever asks.
  const PlayerStatCacheScope statCache;
  ClearClubShirts(club);
  const int16_t variant = mode == SELECT_VARIANT ? 1 : 0;
  {
    const SelectionScope selection(club, competition);
    GiveShirt(PickPlayerForSlot(KEEPER_POSITION, SIDE_ANY, club, 0, 0, variant, competition), 1);
    const bool computerRun = club >= 0 && club < NUM_CLUBS && Club_GetControl(club) == 0;
    const FormationSlot* const row = ManagerFormation();
    for (const int16_t shirt : kFormationShirtOrder[ManagerTactic()]) {
      const FormationSlot& slot = row[shirt - 2];
      const int16_t p = PickPlayerForSlot(slot.position, slot.side, club, 0, 0, variant, competition);
      GiveShirt(p, shirt);
      // Off the loan list (a write of what is there already changes nothing).
      if (p >= 0 && computerRun && Player_GetLoanList(p) != 0) Player_SetLoanList(p, 0);
    }
    PickTeamCaptain();
    const int16_t subs = std::clamp<int16_t>(substitutes, 0, MAX_MATCH_SUBSTITUTES);
    for (int16_t k = 0; k < subs; ++k)
      GiveShirt(PickPlayerForSlot(kSubstitutePositions[k], SIDE_ANY, club, 1, 0, variant, competition),
                static_cast<int16_t>(STARTERS + 1 + k));
  }
  CloseSelection(club, competition, mode);
  // The season of a club abroad or outside the league is not followed match
  // by match: its players' figures are made up from their ability.
  if (mode != SELECT_LOOK && club >= 0 && club < NUM_CLUBS && !Club_IsGameCountryLeagueClub(club))
    for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
      const int16_t p = SquadList[i];
      if (Listed(p) && Player_GetClub(p) == club) EstimatePlayerStats(p);
    }
}

void CompleteMatchTeam(int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
  const PlayerStatCacheScope statCache;
  const int16_t subs = std::clamp<int16_t>(substitutes, 0, MAX_MATCH_SUBSTITUTES);
  const int16_t variant = mode == SELECT_VARIANT ? 1 : 0;
  // On the match day a shirt given earlier goes back when its player has
  // since been hurt, banned or cup-tied: he cannot play this match.
  if (mode != SELECT_LOOK)
    for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
      const int16_t p = SquadList[i];
      if (Listed(p) && Player_GetClub(p) == club && Player_GetShirt(p) != 0 && !MayPlay(p, club, competition))
        Player_SetShirt(p, 0);
    }
  for (int16_t shirt = 1; shirt <= STARTERS + subs; ++shirt) {
    bool worn = false;
    for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
      const int16_t p = SquadList[i];
      if (!Listed(p) || Player_GetClub(p) != club || Player_GetShirt(p) != shirt) continue;
      if (worn) Player_SetShirt(p, 0);
      worn = true;
    }
    if (worn) continue;
    int16_t p;
    if (shirt == 1) p = PickPlayerForSlot(KEEPER_POSITION, SIDE_ANY, club, 0, 0, variant, competition);
    else if (shirt <= STARTERS) p = PickForShirt(shirt, club, variant, competition);
    else p = PickPlayerForSlot(static_cast<int16_t>(GameRandom() % 13), SIDE_ANY, club, 1, 0, variant, competition);
    GiveShirt(p, shirt);
  }
  CloseSelection(club, competition, mode);
}

int16_t IsTeamComplete(int16_t club, int16_t n) {
  if (n < 1) return 0;
  if (n > 63) {  // not asked for by the game: shirt by shirt
    for (int16_t shirt = 1; shirt <= n; ++shirt) {
      bool worn = false;
      for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE && !worn; ++i) {
        const int16_t p = SquadList[i];
        worn = Listed(p) && Player_GetClub(p) == club && Player_GetShirt(p) == shirt;
      }
      if (!worn) return -1;
    }
    return 0;
  }
  // One look at each listed player: which shirts the club's players wear
  // (his club from the digests, as Player_GetClub answers).
  const PlayerDigest* const digests = Player_Digests();
  uint64_t worn = 0;
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (!Listed(p) || digests[p].club != club) continue;
    const int16_t shirt = Player_GetShirt(p);
    if (shirt >= 1 && shirt <= 63) worn |= uint64_t{1} << shirt;
  }
  for (int16_t shirt = 1; shirt <= n; ++shirt)
    if ((worn & (uint64_t{1} << shirt)) == 0) return -1;
  return 0;
}

void ClearClubShirts(int16_t club) {
  // Taking a shirt changes no digest.
  const PlayerDigest* const digests = Player_Digests();
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (Listed(p) && digests[p].club == club && Player_GetShirt(p) != 0) Player_SetShirt(p, 0);
  }
}
