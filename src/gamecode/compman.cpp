/*
 * Manages the computer side's shape and choices off the ball. Present outfield slots 1-10 are
 * counted into a grid of along and across blocks. Holes left by absent players are filled by
 * pulling players back from rows nearer the other end, and thin or lopsided rows are spread
 * afresh. ReplanTeams then pushes the shape up or drops it back by the aggregate score. Other
 * entry points aim markers, bring players back behind the offside line and pick substitutions. The
 * block counts must be rebuilt after every position change, because RowCount reads the counts
 * while FindSlotInBlock reads the slots themselves.
 */
#include "gamecode/compman.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/bytes.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamshape.h"

// Per side, the position index to take off (NO_SUBSTITUTION when none) and whether that change is
// waiting.
uint8_t SubstitutionChoice[2] = {NO_SUBSTITUTION, NO_SUBSTITUTION};
uint8_t SubstitutionPending[2] = {};
// Present outfield slots counted by the along and across block of their main position.
// FormationMainCount holds each row's total. FormationSecondCount counts set second positions by
// their own row.
uint8_t FormationBlockCount[2][ALONG_BLOCKS][ACROSS_BLOCKS];
uint8_t FormationMainCount[2][ALONG_BLOCKS];
uint8_t FormationSecondCount[2][ALONG_BLOCKS];

namespace {

// Where the fields of a formation slot lie (slot bytes).
constexpr int kSecondAcross = 4;
constexpr int kSecondAlong = 6;
constexpr int kThirdAcross = 15;
constexpr int kThirdAlong = 17;
// Three 16-bit marking fields follow SLOT_MARKING, two bytes apart.
constexpr int kMarkingFields = 3;
constexpr int kOutfieldFirst = 1;
constexpr int kOutfieldLast = 10;
// With blocks three units wide, across 0-14 gives across-blocks 0-4 and along 0-17 gives
// along-blocks 0-5.
constexpr int kMaxAcross = 14;
constexpr int kMaxAlong = 17;
constexpr int kRepairRounds = 10;
constexpr int kAttackingAlongBlock = 3;  // a hole in the other half is an attacking hole

// givenUp and rowLost are cleared for a side at the start of each repair of it. assigned is
// cleared at the start of each AssignMarkers call.
struct CompManState {
  // Per side and slot: a hole that no-one could fill in this repair.
  bool givenUp[2][TACTICS_SLOTS];
  // Per side and along-block: the block lost a player in this repair.
  bool rowLost[2][ALONG_BLOCKS];
  // Per object: already sent to mark an attacker this frame.
  bool assigned[MATCH_PLAYERS];
};
CompManState gMan;

uint8_t* SlotOf(int side, int slot) { return Football_GetTeamFormation(static_cast<int16_t>(side)) + FormationSlotOffset(slot); }
int Get(const uint8_t* slot, int field) { return LoadI16(slot + field); }
void Set(uint8_t* slot, int field, int value) { StoreI16(slot + field, value); }
int ClampAlong(int v) { return std::clamp(v, 0, kMaxAlong); }
int ClampAcross(int v) { return std::clamp(v, 0, kMaxAcross); }
// A second or third position counts as set only when both of its coordinates are non-negative.
bool Has(const uint8_t* slot, int acrossField, int alongField) {
  return Get(slot, acrossField) >= 0 && Get(slot, alongField) >= 0;
}
int AlongBlockOf(int along) { return std::clamp(along, 0, kMaxAlong) / 3; }
int AcrossBlockOf(int across) { return std::clamp(across, 0, kMaxAcross) / 3; }

// Gives -1 for an out-of-range side or position and for an entry that is not a player object, so
// callers need only test for a negative result.
int ObjectAt(int side, int position) {
  if (side < 0 || side > 1 || position < 0 || position >= SIDE_OBJECTS) return -1;
  const int object = SideSlots[side][position];
  return object >= 0 && object < MATCH_PLAYERS ? object : -1;
}

bool SlotPresent(int side, int slot) { return IsPlayerPresent(ObjectAt(side, slot)); }

void ClearMarking(uint8_t* slot) {
  for (int i = 0; i < kMarkingFields; ++i) Set(slot, SLOT_MARKING + 2 * i, -1);
}
// Both -1 and 0 read as no marking.
bool MarkingSet(const uint8_t* slot, int index) {
  const int v = Get(slot, SLOT_MARKING + 2 * index);
  return v != -1 && v != 0;
}

// Putting all three positions on one point also removes any second or third run the slot had; each
// coordinate is clamped to its range.
void SetAllPositions(uint8_t* slot, int across, int along) {
  for (int field : {SLOT_ACROSS, kSecondAcross, kThirdAcross}) Set(slot, field, ClampAcross(across));
  for (int field : {SLOT_ALONG, kSecondAlong, kThirdAlong}) Set(slot, field, ClampAlong(along));
}

// The order in which the across-blocks of a row are searched for a player to
// fill a hole in across-block `hole`: for a hole in the other half the
// flank on the hole's side first; otherwise the blocks nearest the hole,
// the centre first between two equally near.
void AcrossSearchOrder(int hole, bool attacking, int order[ACROSS_BLOCKS]) {
  if (attacking) {
    for (int i = 0; i < ACROSS_BLOCKS; ++i) order[i] = hole >= 2 ? ACROSS_BLOCKS - 1 - i : i;
    return;
  }
  // For a hole in across-block 1 the order is 1, 2, 0, 3, 4, and for block 3 it is 3, 2, 4, 1, 0.
  // The find drops the repeat at distance 0. An attacking hole in block 3 gives 4, 3, 2, 1, 0.
  int n = 0;
  for (int distance = 0; distance < ACROSS_BLOCKS && n < ACROSS_BLOCKS; ++distance) {
    const int towardCentre = hole + (hole < 2 ? distance : -distance);
    const int awayFromCentre = hole - (hole < 2 ? distance : -distance);
    for (int k : {towardCentre, awayFromCentre}) {
      if (k < 0 || k >= ACROSS_BLOCKS) continue;
      if (std::find(order, order + n, k) == order + n) order[n++] = k;
    }
  }
}

int RowCount(int side, int alongBlock) {
  int n = 0;
  for (int k = 0; k < ACROSS_BLOCKS; ++k) n += FormationBlockCount[side][alongBlock][k];
  return n;
}

// Present outfield slots whose main position lies in the along-block, left to right.
int SlotsInRow(int side, int alongBlock, int slots[TACTICS_SLOTS]) {
  int n = 0;
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s)
    if (SlotPresent(side, s) && AlongBlockOf(Get(SlotOf(side, s), SLOT_ALONG)) == alongBlock) slots[n++] = s;
  // The stable sort keeps slot-number order among slots with equal across values.
  std::stable_sort(slots, slots + n,
                   [side](int a, int b) { return Get(SlotOf(side, a), SLOT_ACROSS) < Get(SlotOf(side, b), SLOT_ACROSS); });
  return n;
}

// The match minute plus ten in the halves, 100 in extra time.
int Urgency() {
  if (period >= 2) return 100;
  // At 70 minutes this gives 80, which the replanners use as a percentage of their full shift.
  return GetMatchTimeSeconds() / 60 + 10;
}

// Along-blocks in the slot's across-block with nobody in them, ahead of (or
// behind) the given along-block.
int EmptyBlocks(int side, int along, int across, bool ahead) {
  const int row = AlongBlockOf(along), column = AcrossBlockOf(across);
  int f = 0;
  if (ahead) {
    for (int b = row + 1; b < ALONG_BLOCKS; ++b) f += FormationBlockCount[side][b][column] == 0;
  } else {
    for (int b = row - 1; b >= 0; --b) f += FormationBlockCount[side][b][column] == 0;
  }
  return f;
}

bool IsHumanSide(int side) { return GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] != 0; }

bool Ordinary(int object) { return object >= 0 && MatchObjects[object].action <= 17; }

int Distance(int x1, int y1, int x2, int y2) {
  return static_cast<int>(std::hypot(static_cast<double>(x1 - x2), static_cast<double>(y1 - y2)));
}

// Sends the object's target to the point `length` units from (x, y)
// towards (toX, toY).
void TargetTowards(MatchObject& object, int x, int y, int toX, int toY, int length) {
  const int direction = GetDirection256(x, y, toX, toY);
  PolarToOffset(direction, length, 256);
  // OffsetY is subtracted, as it is for every target built from PolarToOffset in this code.
  object.targetX = static_cast<int16_t>(x + OffsetX);
  object.targetY = static_cast<int16_t>(y - OffsetY);
}

// The goal line a side defends.
int OwnGoalY(int side) { return side == LowGoalSide ? Pitch.minY : Pitch.maxY; }
int AttackedGoalY(int side) { return side == LowGoalSide ? Pitch.maxY : Pitch.minY; }

// A bench candidate is off the pitch, on the bench and has a zero rating.
bool IsCandidate(const MatchObject& o) { return o.rating == 0 && o.offPitch != 0 && o.onBench == 1; }

bool BenchHoldsKeeper(int side) {
  for (int p = 0; p < SIDE_OBJECTS; ++p) {
    const int object = ObjectAt(side, p);
    // A keeper on the bench is a candidate whose position attribute is 0.
    if (object >= 0 && IsCandidate(MatchObjects[object]) && MatchObjects[object].attr[SKILL_POSITION] == 0) return true;
  }
  return false;
}


}  // namespace

bool IsPlayerPresent(int object) {
  if (object < 0 || object >= MATCH_PLAYERS) return false;
  const MatchObject& o = MatchObjects[object];
  // A player whose cardState is above 1 counts as absent, just like one off the pitch or sent off.
  return o.offPitch == 0 && o.sentOff == 0 && o.cardState <= 1;
}

// --- the formation --------------------------------------------------------------------

void CountFormationBlocks(int side) {
  if (side < 0 || side > 1) return;
  std::memset(FormationBlockCount[side], 0, sizeof FormationBlockCount[side]);
  std::memset(FormationMainCount[side], 0, sizeof FormationMainCount[side]);
  std::memset(FormationSecondCount[side], 0, sizeof FormationSecondCount[side]);
  // Only present outfield slots are counted, so the keeper and absent players leave their blocks
  // empty.
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s) {
    if (!SlotPresent(side, s)) continue;
    const uint8_t* slot = SlotOf(side, s);
    const int row = AlongBlockOf(Get(slot, SLOT_ALONG));
    ++FormationBlockCount[side][row][AcrossBlockOf(Get(slot, SLOT_ACROSS))];
    ++FormationMainCount[side][row];
    if (Has(slot, kSecondAcross, kSecondAlong)) ++FormationSecondCount[side][AlongBlockOf(Get(slot, kSecondAlong))];
  }
}

int FindMissingSlot(int side) {
  if (side < 0 || side > 1) return -1;
  // The absent slot with the lowest main along wins, so holes nearest the side's own end are
  // filled first; on a tie the lower slot number wins. Skipping given-up holes lets the repair
  // loop end.
  int best = -1, bestAlong = 100;
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s) {
    if (SlotPresent(side, s) || gMan.givenUp[side][s]) continue;
    const int along = Get(SlotOf(side, s), SLOT_ALONG);
    if (along < bestAlong) {
      bestAlong = along;
      best = s;
    }
  }
  return best;
}

int FindSlotInBlock(int side, int alongBlock, int acrossBlock) {
  if (side < 0 || side > 1) return -1;
  // Returns the lowest-numbered present slot in the block, or -1.
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s) {
    if (!SlotPresent(side, s)) continue;
    const uint8_t* slot = SlotOf(side, s);
    if (AlongBlockOf(Get(slot, SLOT_ALONG)) == alongBlock && AcrossBlockOf(Get(slot, SLOT_ACROSS)) == acrossBlock)
      return s;
  }
  return -1;
}

int MoveIntoBlock(int side, int slot, int alongBlock, int acrossBlock) {
  if (side < 0 || side > 1 || acrossBlock < 0 || acrossBlock >= ACROSS_BLOCKS) return 0;
  // A slot of -1 moves someone into the block with no hole to swap with; any other slot must be an
  // outfield one.
  if (slot != -1 && (slot < kOutfieldFirst || slot > kOutfieldLast)) return 0;
  const int holeRow = slot >= 0 ? AlongBlockOf(Get(SlotOf(side, slot), SLOT_ALONG)) : alongBlock;
  int order[ACROSS_BLOCKS];
  AcrossSearchOrder(acrossBlock, holeRow >= kAttackingAlongBlock, order);
  // Rows are searched from alongBlock upward, skipping any row its counts show as empty. Within a
  // row the across-blocks follow the search order, and the first present player found moves.
  for (int row = std::max(alongBlock, 0); row < ALONG_BLOCKS; ++row) {
    if (RowCount(side, row) == 0) continue;
    for (int k : order) {
      const int mover = FindSlotInBlock(side, row, k);
      if (mover < 0 || mover == slot) continue;
      uint8_t* from = SlotOf(side, mover);
      if (slot >= 0) {
        // The two slots exchange positions; the mover starts his new role afresh.
        uint8_t* to = SlotOf(side, slot);
        // After the swap the absent slot holds the mover's old place, so the hole moves up to the
        // mover's row, where a later repair round can fill it from further ahead.
        for (int field : {SLOT_ACROSS, SLOT_ALONG, kSecondAcross, kSecondAlong, kThirdAcross, kThirdAlong}) {
          const int a = Get(from, field);
          Set(from, field, Get(to, field));
          Set(to, field, a);
        }
        std::memset(from + SLOT_INSTRUCTIONS, 0, 3);
        ClearMarking(from);
        // Masking then or-ing with 31 sets the low five flag bits and keeps the rest.
        StoreU32(from + SLOT_FLAGS, (LoadU32(from + SLOT_FLAGS) & ~31u) | 31u);
      } else {
        // With no hole the mover goes to the centre of the block: along-block 1 and across-block 2
        // give along 4 and across 7.
        SetAllPositions(from, 3 * acrossBlock + 1, 3 * std::clamp(alongBlock, 0, ALONG_BLOCKS - 1) + 1);
      }
      // Recounting here keeps RowCount right for the next search, because positions have just
      // changed.
      CountFormationBlocks(side);
      return 1;
    }
  }
  return 0;
}

int FillSlot(int side, int slot) {
  if (side < 0 || side > 1 || slot < kOutfieldFirst || slot > kOutfieldLast) return 0;
  const uint8_t* hole = SlotOf(side, slot);
  // The search starts one row ahead of the hole, so only players from rows nearer the other end
  // move back. A hole in the top row finds nobody and returns 0.
  return MoveIntoBlock(side, slot, AlongBlockOf(Get(hole, SLOT_ALONG)) + 1, AcrossBlockOf(Get(hole, SLOT_ACROSS)));
}

void BalanceFormation(int side) {
  if (side < 0 || side > 1) return;
  // Columns for one to four players in a row.
  static constexpr int kPattern[4][4] = {{7}, {5, 9}, {4, 7, 10}, {2, 5, 9, 12}};
  CountFormationBlocks(side);
  for (int row = 0; row < ALONG_BLOCKS; ++row) {
    const uint8_t* count = FormationBlockCount[side][row];
    const int n = RowCount(side, row);
    if (n == 0) continue;
    // A row is balanced when its two flanks hold equal numbers and so do its two inner blocks.
    const bool unbalanced = count[0] != count[4] || count[1] != count[3];
    const bool loneCentre = n == 1 && count[2] == 1;
    // A row of up to four players that needs it is spread by its size. For example, three players
    // sorted left to right go to across 4, 7 and 10; each keeps his main along, and his second and
    // third along are set to it.
    if (n <= 4 && (unbalanced || loneCentre || gMan.rowLost[side][row])) {
      int slots[TACTICS_SLOTS];
      const int m = SlotsInRow(side, row, slots);
      for (int i = 0; i < m && m <= 4; ++i) {
        uint8_t* slot = SlotOf(side, slots[i]);
        SetAllPositions(slot, kPattern[m - 1][i], Get(slot, SLOT_ALONG));
      }
    } else if (n > 4) {
      // A crowded row: the fuller flank gives one player to the emptier one.
      for (auto [left, right] : {std::pair{0, 4}, std::pair{1, 3}}) {
        const int l = FormationBlockCount[side][row][left], r = FormationBlockCount[side][row][right];
        if (l == r) continue;
        // Only one player moves per flank pair in a call, to the block centre 3 * to + 1: a 3-to-1
        // flank becomes 2 and 2, and a 4-to-0 flank becomes 3 and 1.
        const int from = l > r ? left : right, to = l > r ? right : left;
        const int mover = FindSlotInBlock(side, row, from);
        if (mover < 0) continue;
        uint8_t* slot = SlotOf(side, mover);
        SetAllPositions(slot, 3 * to + 1, Get(slot, SLOT_ALONG));
        CountFormationBlocks(side);
      }
    }
    // Recounting after each row keeps the next row's test on current counts.
    CountFormationBlocks(side);
  }
}

void ResetAndRepairFormation(int side) {
  if (side < 0 || side > 1) return;
  // Every repair starts from the formation that Football_LoadMatchFormation sets and counts it
  // before any hole is looked for.
  Football_LoadMatchFormation(static_cast<int16_t>(side));
  std::memset(gMan.givenUp[side], 0, sizeof gMan.givenUp[side]);
  std::memset(gMan.rowLost[side], 0, sizeof gMan.rowLost[side]);
  CountFormationBlocks(side);
  int onPitch = 0;
  for (int p = 0; p < TACTICS_SLOTS; ++p) onPitch += IsPlayerPresent(ObjectAt(side, p));
  // onPitch counts present positions 0 to TACTICS_SLOTS - 1, keeper included. A full side returns
  // here, so its loaded formation is neither repaired nor balanced.
  if (onPitch >= TACTICS_SLOTS) return;
  int before[ALONG_BLOCKS];
  for (int row = 0; row < ALONG_BLOCKS; ++row) before[row] = RowCount(side, row);
  // Each round fills or gives up one hole. A filled hole reappears in a higher row, so the round
  // limit also bounds that cascade.
  for (int round = 0; round < kRepairRounds; ++round) {
    const int hole = FindMissingSlot(side);
    if (hole < 0) break;
    if (!FillSlot(side, hole)) gMan.givenUp[side][hole] = true;
  }
  // A row left with fewer players than it had is laid out afresh.
  for (int row = 0; row < ALONG_BLOCKS; ++row) gMan.rowLost[side][row] = RowCount(side, row) < before[row];
  BalanceFormation(side);
}

// --- re-planning ----------------------------------------------------------------------

void ReplanAttack(int side) {
  if (side < 0 || side > 1) return;
  const int u = Urgency();
  ResetAndRepairFormation(side);
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s) {
    uint8_t* slot = SlotOf(side, s);
    // A side chasing the game makes no back runs: a third position behind
    // the main one is brought up to it.
    if (Has(slot, kThirdAcross, kThirdAlong) && Get(slot, kThirdAlong) < Get(slot, SLOT_ALONG)) {
      Set(slot, kThirdAcross, Get(slot, SLOT_ACROSS));
      Set(slot, kThirdAlong, Get(slot, SLOT_ALONG));
    }
    // At urgency 50, a main along of 4 becomes 4 + 50 * 2 / 100 = 5 and 8 stays 8 after integer
    // division. At 100, 4 becomes 6 and 8 becomes 9.
    const int along = Get(slot, SLOT_ALONG);
    // Whether the second position is level with the main one is judged before the main position
    // moves.
    const bool secondLevel = Has(slot, kSecondAcross, kSecondAlong) && Get(slot, kSecondAlong) == along;
    // Rows 0-5 move up twice as far as rows 6-11; rows 12-17 stay.
    Set(slot, SLOT_ALONG, ClampAlong(along + u * (2 - along / 6) / 100));
    if (Has(slot, kThirdAcross, kThirdAlong)) {
      const int third = Get(slot, kThirdAlong);
      Set(slot, kThirdAlong, ClampAlong(third + u * (2 - third / 6) / 100));
    }
    if (secondLevel) {
      // A level second position goes forward by the empty blocks ahead in its column: along 7,
      // urgency 80 and two empty blocks give 7 + 80 * 2 * 3 / 100 = 11.
      const int f = EmptyBlocks(side, along, Get(slot, SLOT_ACROSS), true);
      Set(slot, kSecondAlong, ClampAlong(along + u * f * (4 - along / 6) / 100));
    }
    ClearMarking(slot);
    if (Get(slot, SLOT_ALONG) < 7) slot[SLOT_INSTRUCTIONS + 1] = 1;
    if (slot[SLOT_INSTRUCTIONS] != 0) slot[SLOT_INSTRUCTIONS] = 2;
  }
}

void ReplanDefend(int side) {
  if (side < 0 || side > 1) return;
  const int u = Urgency();
  ResetAndRepairFormation(side);
  for (int s = kOutfieldFirst; s <= kOutfieldLast; ++s) {
    uint8_t* slot = SlotOf(side, s);
    // A side holding a lead makes no forward runs: a second position ahead
    // of the main one is pulled back to it.
    if (Has(slot, kSecondAcross, kSecondAlong) && Get(slot, kSecondAlong) > Get(slot, SLOT_ALONG)) {
      Set(slot, kSecondAcross, Get(slot, SLOT_ACROSS));
      Set(slot, kSecondAlong, Get(slot, SLOT_ALONG));
    }
    const int along = Get(slot, SLOT_ALONG);
    const bool thirdLevel = Has(slot, kThirdAcross, kThirdAlong) && Get(slot, kThirdAlong) == along;
    // At urgency 80, along 12 drops by 80 * 2 / 100 = 1 to 11 and along 16 drops by 2 to 14. Along
    // below 8 never drops, since v / 4 - 1 is then at most 0.
    auto drop = [u](int v) { return ClampAlong(v - u * std::max(v / 4 - 1, 0) / 100); };
    Set(slot, SLOT_ALONG, drop(along));
    if (Has(slot, kSecondAcross, kSecondAlong)) Set(slot, kSecondAlong, drop(Get(slot, kSecondAlong)));
    if (Has(slot, kThirdAcross, kThirdAlong)) Set(slot, kThirdAlong, drop(Get(slot, kThirdAlong)));
    // A level third position drops further by the empty blocks behind it, more the higher its row.
    // Along 12 with two empty blocks at urgency 100 takes another 2 * 3 * 100 / 100 = 6 off the
    // third along.
    if (thirdLevel) {
      const int f = EmptyBlocks(side, along, Get(slot, SLOT_ACROSS), false);
      Set(slot, kThirdAlong, ClampAlong(Get(slot, kThirdAlong) - f * (along / 6 + 1) * u / 100));
    }
    if (slot[SLOT_INSTRUCTIONS + 2] != 0) slot[SLOT_INSTRUCTIONS + 2] = 1;
    if (slot[SLOT_INSTRUCTIONS] != 0) slot[SLOT_INSTRUCTIONS] = 0;
    // With the second marking field set, the first two fields are cleared and the third is kept.
    if (MarkingSet(slot, 1)) {
      Set(slot, SLOT_MARKING, -1);
      Set(slot, SLOT_MARKING + 2, -1);
    }
  }
}

void ReplanTeams() {
  for (int side = 0; side < 2; ++side) {
    // Sides with a human manager keep their formation untouched.
    if (IsHumanSide(side)) continue;
    const int other = 1 - side;
    // First-leg goals are included, so the difference is on aggregate. A side one up defends and
    // any side behind attacks. A level side, or one up by two or more, is only repaired.
    const int d = (Score[side] + MatchFirstLegGoals[side]) - (Score[other] + MatchFirstLegGoals[other]);
    if (d == 1)
      ReplanDefend(side);
    else if (d < 0)
      ReplanAttack(side);
    else
      ResetAndRepairFormation(side);
    // Each replanned formation is copied into WorkingFormation before the instruction copy and the
    // team-shape set-up, which follow in that order.
    std::memcpy(WorkingFormation[side], Football_GetTeamFormation(static_cast<int16_t>(side)), TACTICS_RECORD_SIZE);
    CopyFormationInstructions(side);
    PlaySteps.initTeamShape(side);
  }
}

// --- marking --------------------------------------------------------------------------

void UpdateManMarking() {
  static constexpr int16_t kGuardedStates[] = {6, 7, 8, 13, 17, 18, 21};
  // Marking runs in open play and in the listed states; in the listed states a marker follows only
  // an opponent whose action is at most 17.
  const bool openPlay = MatchState >= STATE_OPEN_PLAY && MatchState <= STATE_OFFSIDE;
  const bool guarded = std::find(std::begin(kGuardedStates), std::end(kGuardedStates), MatchState) != std::end(kGuardedStates);
  if (!openPlay && !guarded) return;
  for (int side = 0; side < 2; ++side) {
    for (int p = kOutfieldFirst; p < SIDE_OBJECTS; ++p) {
      const int object = ObjectAt(side, p);
      if (object < 0) continue;
      MatchObject& marker = MatchObjects[object];
      // markTarget is a position index on the other side, not an object number. A marker whose
      // action is above 17 is left alone.
      if (marker.offPitch || marker.action > 17 || marker.markTarget < 0 || marker.markTarget >= SIDE_OBJECTS) continue;
      const int opponent = ObjectAt(1 - side, marker.markTarget);
      if (opponent < 0 || MatchObjects[opponent].offPitch) continue;
      if (guarded && !Ordinary(opponent)) continue;
      const MatchObject& o = MatchObjects[opponent];
      // The marker aims 32 units goal-side of his man, on the line from the man to the centre of
      // the marker's own goal line.
      TargetTowards(marker, o.x, o.y, Pitch.centreX, OwnGoalY(side), 32);
    }
  }
}

void AssignMarkers() {
  static constexpr int16_t kStates[] = {0, 6, 7, 8, 17, 18, 21};
  if (std::find(std::begin(kStates), std::end(kStates), MatchState) == std::end(kStates)) return;
  // With assigned cleared each call, a defender gets at most one attacker per call.
  std::memset(gMan.assigned, 0, sizeof gMan.assigned);
  const bool openPlay = MatchState == STATE_OPEN_PLAY;
  // side is the team in possession; its outfield players are the ones marked, by players of other.
  const int side = PossessionSide & 1, other = 1 - side;
  const int keeper = ObjectAt(side, 0);
  int closeLimit = 0;
  // In these states, attackers within 10 yards of the ball are left unmarked, or within 16 yards
  // in state 7.
  if (MatchState == 8 || MatchState == 17 || MatchState == 18 || MatchState == 21) closeLimit = Pitch.yard * 10;
  if (MatchState == 7) closeLimit = Pitch.yard * 16;
  const int aheadLimit = openPlay ? 200 : 300;
  const int goalY = AttackedGoalY(side);
  for (int p = 0; p < SIDE_OBJECTS; ++p) {
    const int object = ObjectAt(side, p);
    if (object < 0 || object == keeper) continue;
    const MatchObject& attacker = MatchObjects[object];
    if (attacker.offPitch || attacker.action == 4 || attacker.action == 103) continue;
    if (!openPlay && (attacker.hasBall || attacker.action > 15)) continue;
    if (closeLimit && Distance(attacker.x, attacker.y, ballX, ballY) < closeLimit) continue;
    // ahead is how far the attacker stands beyond the ball toward the goal he attacks. Beyond 200
    // units in open play, or 300 otherwise, he is left unmarked.
    const int ahead = goalY > Pitch.centreY ? attacker.y - ballY : ballY - attacker.y;
    if (ahead > aheadLimit) continue;
    int best = -1, bestDistance = 0;
    for (int q = 1; q < SIDE_OBJECTS; ++q) {
      const int d = ObjectAt(other, q);
      if (d < 0 || gMan.assigned[d]) continue;
      const MatchObject& defender = MatchObjects[d];
      // Passed over are defenders with these actions and those already marking an attacker who is
      // on the pitch.
      if (defender.offPitch || defender.action == 4 || defender.action == 58 || defender.action == 96) continue;
      if (defender.markTarget >= 0 && defender.markTarget < SIDE_OBJECTS) {
        const int marked = ObjectAt(side, defender.markTarget);
        if (marked >= 0 && !MatchObjects[marked].offPitch) continue;
      }
      const int distance = Distance(defender.x, defender.y, attacker.x, attacker.y);
      // In open play a defender reaches only 3 * tackling + 120 units: tackling 60 gives 300.
      if (openPlay && distance >= 3 * defender.attr[SKILL_TACKLING] + 120) continue;
      // Attackers are taken in position order and each gets the nearest free defender, so an
      // earlier attacker can take the man nearest a later one.
      if (best < 0 || distance < bestDistance) {
        best = d;
        bestDistance = distance;
      }
    }
    if (best < 0) continue;
    const int yard = Pitch.yard > 0 ? Pitch.yard : 1;
    // The defender stands between the attacker and the goal centre, further off the further the
    // attacker is from the goal line. At 800 units with a yard of 16 this gives 800 / 32 + 24 =
    // 49; the yard is kept at least 1.
    const int length = std::abs(goalY - attacker.y) / (2 * yard) + 24;
    MatchObject& defender = MatchObjects[best];
    TargetTowards(defender, attacker.x, attacker.y, Pitch.centreX, goalY, length);
    gMan.assigned[best] = true;
  }
}

void StepUp() {
  if (MatchState != STATE_OPEN_PLAY) return;
  // The side without the ball is checked against offsideLine of the side in possession.
  const int side = 1 - (PossessionSide & 1), other = 1 - side;
  const int line = offsideLine[other];
  const bool defendsLow = side == LowGoalSide;
  // The other side's line with nobody behind it: no one can be caught beyond it.
  if (line == 0 || line == 10000) return;
  for (int p = kOutfieldFirst; p < SIDE_OBJECTS; ++p) {
    const int object = ObjectAt(side, p);
    if (object < 0) continue;
    MatchObject& o = MatchObjects[object];
    if (o.offPitch) continue;
    // stepUpCounter falls by one on each call for every player on the pitch.
    if (o.stepUpCounter > 0) --o.stepUpCounter;
    // Beyond the other side's last outfield player, away from his own goal:
    // left there when his side lost the ball, he comes back onside.
    const bool beyond = defendsLow ? o.y > line : o.y < line;
    // A player beyond the line with no count running waits (100 - intelligence) / 2 + 1 calls
    // before reacting: 21 for intelligence 60.
    if (beyond && o.stepUpCounter == 0) o.stepUpCounter = static_cast<int16_t>((100 - o.attr[SKILL_INTELLIGENCE]) / 2 + 1);
    // At 1, a player still beyond is sent 16 units behind the line and the count is set to 2. It
    // falls back to 1 on the next call, so he is sent again each call until he is behind the line.
    if (o.stepUpCounter == 1) {
      if (beyond) {
        o.targetY = static_cast<int16_t>(defendsLow ? line - 16 : line + 16);
        o.stepUpCounter = 2;
      } else {
        // Back onside: the shape has him again.
        o.stepUpCounter = 0;
      }
    }
  }
}

// --- substitutions --------------------------------------------------------------------

int SubstitutionSuitability(int goingOff, int candidate) {
  // Like for like scores 10; a different position of the same line 6; the
  // neighbouring line 3 (a defender for a midfielder, a midfielder for an
  // attacker and the other way); any other outfield change 2; a keeper for
  // an outfield player or the other way 1.
  static constexpr uint8_t kTable[13][13] = {
      //  GK  D1  D2  D3  D4  M5  M6  M7  M8  M9 A10 A11 A12
      {10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // goalkeeper
      {1, 10, 6, 6, 6, 3, 3, 3, 3, 3, 2, 2, 2},   // defenders
      {1, 6, 10, 6, 6, 3, 3, 3, 3, 3, 2, 2, 2},
      {1, 6, 6, 10, 6, 3, 3, 3, 3, 3, 2, 2, 2},
      {1, 6, 6, 6, 10, 3, 3, 3, 3, 3, 2, 2, 2},
      {1, 3, 3, 3, 3, 10, 6, 6, 6, 6, 3, 3, 3},   // midfielders
      {1, 3, 3, 3, 3, 6, 10, 6, 6, 6, 3, 3, 3},
      {1, 3, 3, 3, 3, 6, 6, 10, 6, 6, 3, 3, 3},
      {1, 3, 3, 3, 3, 6, 6, 6, 10, 6, 3, 3, 3},
      {1, 3, 3, 3, 3, 6, 6, 6, 6, 10, 3, 3, 3},
      {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 10, 6, 6},   // attackers
      {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 6, 10, 6},
      {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 6, 6, 10},
  };
  // The row is the position going off and the column the candidate's. Codes outside 0-12 score 1,
  // like a keeper swap.
  if (goingOff < 0 || goingOff > 12 || candidate < 0 || candidate > 12) return 1;
  return kTable[goingOff][candidate];
}

int ChooseSubstitute(int side, int goingOff) {
  const int off = ObjectAt(side, goingOff);
  if (off < 0) return -1;
  int position = MatchObjects[off].attr[SKILL_POSITION];
  // With the keeper sent off, the change brings on the bench keeper.
  const int keeper = ObjectAt(side, 0);
  if (keeper >= 0 && IsSentOff(MatchObjects[keeper]) && BenchHoldsKeeper(side)) position = 0;
  int best = -1, bestScore = -1;
  for (int p = 0; p < SIDE_OBJECTS; ++p) {
    const int object = ObjectAt(side, p);
    if (object < 0 || !IsCandidate(MatchObjects[object])) continue;
    const MatchObject& c = MatchObjects[object];
    // Each candidate scores suitability times the sum of four skills: like for like with a total
    // of 200 gives 2000, while a neighbouring-line player with 300 gives 900. Using >= lets a
    // later candidate win a tie. The result is a position index, not an object.
    const int score = SubstitutionSuitability(position, c.attr[SKILL_POSITION]) *
                      (c.attr[SKILL_SHOOTING] + c.attr[SKILL_PACE] + c.attr[SKILL_PASSING] + c.attr[SKILL_TACKLING]);
    if (score >= bestScore) {
      bestScore = score;
      best = p;
    }
  }
  return best;
}

void SubstitutionDecision(int side) {
  if (side < 0 || side > 1) return;
  // Clearing first means a call that finds no change also withdraws an earlier pending one.
  SubstitutionChoice[side] = NO_SUBSTITUTION;
  SubstitutionPending[side] = 0;
  if (SubstitutionsUsed[side] >= SubstitutionsAllowed) return;
  bool bench = false;
  for (int p = 0; p < SIDE_OBJECTS; ++p) {
    const int object = ObjectAt(side, p);
    bench = bench || (object >= 0 && IsCandidate(MatchObjects[object]));
  }
  if (!bench) return;  // nobody left to bring on

  int injured = -1, injury = 0, spent = -1, fatigue = 0, lowest = -1, lowestRating = 100;
  for (int p = 0; p < TACTICS_SLOTS; ++p) {
    const int object = ObjectAt(side, p);
    if (object < 0) continue;
    MatchObject& o = MatchObjects[object];
    if (o.offPitch) continue;
    // Ratings are recalculated for every outfield player on the pitch; the keeper's is kept as it
    // is.
    if (p != 0) o.rating = static_cast<int8_t>(Football_CalcPlayerRating(0, static_cast<int16_t>(object)));
    // Ties for injury and for fatigue go to the earlier position, since only a strictly higher
    // value replaces.
    if (o.injury > injury) {
      injury = o.injury;
      injured = p;
    }
    if (o.fatigue > fatigue) {
      fatigue = o.fatigue;
      spent = p;
    }
    // A player who came on in this match is not taken off again for his rating.
    const bool cameOn = object - side * SIDE_OBJECTS >= TACTICS_SLOTS;
    if (p != 0 && !cameOn && o.rating < lowestRating) {
      lowestRating = o.rating;
      lowest = p;
    }
  }

  int choice = -1;
  int64_t* reason = nullptr;
  // A keeper in need goes first when the bench holds a keeper: injured, he
  // comes off himself; sent off, an injured outfield player (else the
  // lowest-rated one) makes room.
  const int keeper = ObjectAt(side, 0);
  if (keeper >= 0 && BenchHoldsKeeper(side)) {
    const MatchObject& k = MatchObjects[keeper];
    // injured > 0 leaves out the keeper's own slot. With no injured outfield player and no
    // lowest-rated starter, no change is made for the keeper.
    if (IsSentOff(k))
      choice = injured > 0 ? injured : lowest;
    else if (k.offPitch || k.injury > 0)
      choice = 0;
    if (choice >= 0) reason = &MatchCountsNow.subsForKeeper;
  }
  const bool secondHalf = period >= 1;
  // An injury above 60 forces a change at any time, and above 50 once period is 1 or more.
  if (choice < 0 && injured >= 0 && (injury > 60 || (secondHalf && injury > 50)))
    choice = injured, reason = &MatchCountsNow.subsForInjury;
  // The rating change needs at least two changes left and a 1-in-50 roll. GameRandom is drawn only
  // when the conditions before it hold.
  if (choice < 0 && secondHalf && lowest >= 0 && SubstitutionsAllowed - SubstitutionsUsed[side] >= 2 &&
      GameRandom() % 50 == 0)
    choice = lowest, reason = &MatchCountsNow.subsForRating;
  if (choice < 0 && secondHalf && spent >= 0 && fatigue > kSpentFatigue)
    choice = spent, reason = &MatchCountsNow.subsForStrain;
  if (choice < 0) return;
  // Every branch that sets a choice also sets reason, so it points at a count here.
  ++*reason;
  SubstitutionChoice[side] = static_cast<uint8_t>(choice);
  SubstitutionPending[side] = 1;
}

void ResetLastKicker() {
  LastKicker = -1;
  // The first object in object order holding the ball becomes LastKicker; if none holds it,
  // LastKicker stays -1.
  for (int object = 0; object < MATCH_PLAYERS; ++object)
    if (MatchObjects[object].hasBall) {
      LastKicker = static_cast<int16_t>(object);
      return;
    }
}

void CompMan_Reset() {
  SubstitutionChoice[0] = SubstitutionChoice[1] = NO_SUBSTITUTION;
  SubstitutionPending[0] = SubstitutionPending[1] = 0;
  std::memset(FormationBlockCount, 0, sizeof FormationBlockCount);
  std::memset(FormationMainCount, 0, sizeof FormationMainCount);
  std::memset(FormationSecondCount, 0, sizeof FormationSecondCount);
  // Value-initialising CompManState zeroes givenUp, rowLost and assigned for both sides.
  gMan = CompManState{};
}
REGISTER_RESET(RESET_MATCH_PLAY, CompMan_Reset);
