// The pass-target finders and their lane tests.
#include "gamecode/passfind.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/basicacts.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/teamshape.h"

// Chooses whom a player in possession passes or crosses to. Each finder walks the side's
// ChaseOrder places 1 to 10 and keeps the team-mates inside its distance band and action limit. It
// then asks a lane test for a direction and keeps the mate whose lane lies closest to a reference
// direction, usually the attack direction. The instruction partner from PassToObject wins
// outright, and a shape cell worked out by ComputeInstructionTarget can be returned as
// PASS_TO_CELL. The cell is left in the two globals below, and the cross counters are kept per
// passer and cleared by PassFind_Reset.
int16_t InstructionTargetX = 0, InstructionTargetY = 0;
// Per passer: crosses considered, crosses not sent blind, and blind crosses.
int16_t CrossChances[32], CrossesChosen[32], BlindCrosses[32];

namespace {

// Starting best; a diff of 256 or more is never chosen.
constexpr int kNoBest = 256;
// A cell must lie more than 480 and less than 960 away, and within 42 of the reference direction.
constexpr int kCellNear = 480, kCellFar = 960, kCellAngle = 42;

// The way he is making for, which his facing follows as he turns.
int Heading(const MatchObject& o) { return o.heading; }
// The turn still to make between his heading and his facing.
int HeadingTurn(const MatchObject& o) { return DirectionDifference(Heading(o), o.facing); }


// The offside awareness roll: with it, a flagged team-mate has no lane.
bool SeesOffside(int passer, int mate, bool effective) {
  // The roll is made whatever the flag, so every call uses up a random number; effective selects
  // the effective skill.
  const int skill = Sheet(passer, 6);
  const int chance = effective ? GetEffectiveSkill(passer, skill) : skill;
  return GameRandom() % 100 < chance && MatchObjects[mate].ruleFlag != 0;
}

struct LaneRule {
  bool absoluteGap;  // opponents considered when |q - o| >= 200; else when o <= q
  int oBase;         // added to an opponent's ball distance
  bool oTurn;        // his heading/facing difference counts twice
  int width;         // block width before the distance
};

// Returns 1 when an opponent on the pitch passes the rule's screen and his reversed heading lies
// within w + 16 of the lane direction d, where w = width - ballDistance / 10 with a floor of 0.
// Example: width 32 and ballDistance 200 give w 12, so he blocks within 28; from a distance of 320
// on he blocks only within 16.
int Blocked(int side, int d, int q, const LaneRule& rule) {
  const int other = 1 - side;
  for (int i = 0; i < 11; ++i) {
    const int o = ChaseOrder[other][i];
    if (!IsPlayer(o)) continue;
    const MatchObject& op = MatchObjects[o];
    const int value = op.ballDistance + rule.oBase + (rule.oTurn ? 2 * HeadingTurn(op) : 0);
    if (op.offPitch != 0) continue;
    // With absoluteGap, opponents whose value differs from q by 200 or more are kept; otherwise
    // only those whose value is at most q.
    if (rule.absoluteGap ? std::abs(q - value) < 200 : value > q) continue;
    int w = rule.width - op.ballDistance / 10;
    if (w < 0) w = 0;
    if (DirectionDifference(d, (Heading(op) + 128) & 255) < w + 16) return 1;
  }
  return 0;
}

// The point 140 ahead of the team-mate along his run.
void AheadOfRun(int mate, int& x, int& y) {
  // The run direction uses CurrentSide rather than the mate's own side.
  const int run = GetAttackDirection(mate, 2, CurrentSide);
  x = MatchObjects[mate].x + Across(run, 140);
  y = MatchObjects[mate].y + Along(run, 140);
}

int CellDistance() { return std::abs(InstructionTargetX - ActorX) + std::abs(InstructionTargetY - ActorY); }

// The cell qualifies against the reference direction.
bool CellQualifies(int passer, int reference, bool inclusive) {
  // ComputeInstructionTarget sets the cell globals even when the distance test then fails.
  if (!ComputeInstructionTarget(passer)) return false;
  const int distance = CellDistance();
  if (distance <= kCellNear || distance >= kCellFar) return false;
  const int diff = DirectionDifference(GetDirection256(ActorX, ActorY, InstructionTargetX, InstructionTargetY), reference);
  // inclusive lets a diff of exactly 42 pass.
  return inclusive ? diff <= kCellAngle : diff < kCellAngle;
}

enum class Lane { Long, VeryLong, Medium, Short, Any };

// Each lane test returns a direction in 256ths, or -1 when there is no lane.
int LaneOf(Lane lane, int passer, int mate, int mode) {
  switch (lane) {
    case Lane::Long: return PassLaneLong(passer, mate);
    case Lane::VeryLong: return PassLaneVeryLong(passer, mate);
    case Lane::Medium: return PassLaneMedium(passer, mate, mode);
    case Lane::Short: return PassLaneShort(passer, mate);
    case Lane::Any: return PassLaneAny(passer, mate);
  }
  return -1;
}

struct Band {
  int extra;          // maxDist = 3 x Skill[5] + extra
  int minDistance;
  int maxAction;
  int roleMultiplier;
  int limitBase;      // skip unless diff < limitBase - Skill[16] / 4; 0: no such limit
  Lane lane;
};

// Shared finder for the banded targets. Example: Sheet 5 of 60 with the long band gives
// maxDistance 1180, and Sheet 16 of 80 makes its limit 64 - 20 = 44.
int FindInBand(int passer, const Band& band, int mode) {
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  MatchObject& p = MatchObjects[passer];
  const int side = SideOf(passer);
  const int dA = GetAttackDirection(passer, 1, side);
  const int maxDistance = 3 * Sheet(passer, 5) + band.extra;
  int best = kNoBest, result = NO_PASS_TARGET;
  const int preferred = PassToObject(passer);
  // A qualifying cell starts as the result with best 0, so only the preferred partner or a smaller
  // diff can replace it.
  if (CellQualifies(passer, dA, false)) result = PASS_TO_CELL, best = 0;
  const int keeper = SideSlots[side][0];
  // Place 0 is skipped, and so are the keeper, the passer and anyone not on his side.
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.ballDistance > maxDistance || mate.ballDistance < band.minDistance || mate.offPitch != 0 ||
        mate.action > band.maxAction)
      continue;
    const int d = LaneOf(band.lane, passer, q, mode);
    if (d < 0) continue;
    int diff = DirectionDifference(d, dA);
    // Winger flag 1 multiplies the diff by 8 (10 becomes 80), and role 2 multiplies it by the
    // band's multiplier, so such passers keep only lanes close to the attack direction.
    if (WingerFlag(p) == 1) diff *= 8;
    if (AttackRole(p) == 2) diff *= band.roleMultiplier;
    // The tolerance grows with Sheet 10: the scaled diff may exceed 28 by at most that value.
    if (diff - 28 > Sheet(passer, 10)) continue;
    if (band.limitBase != 0 && diff >= band.limitBase - Sheet(passer, 16) / 4) continue;
    // Once past the filters, the preferred partner takes best 0 whatever his diff; otherwise ties
    // keep the earlier place.
    if (q == preferred) {
      result = q, best = 0;
    } else if (diff < best) {
      result = q, best = diff;
    }
  }
  return result;
}

}  // namespace

// Instruction bytes; the shape column and row are read as signed bytes, and a negative row means
// no cell.
int AttackRole(const MatchObject& o) { return o.instructions[INSTRUCTION_FIRST]; }
int LongBallFlag(const MatchObject& o) { return o.instructions[INSTRUCTION_FIRST + 1]; }
int WingerFlag(const MatchObject& o) { return o.instructions[INSTRUCTION_FIRST + 2]; }
int InstructionColumn(const MatchObject& o) { return static_cast<int8_t>(o.instructions[INSTRUCTION_SHAPE]); }
int InstructionRow(const MatchObject& o) { return static_cast<int8_t>(o.instructions[INSTRUCTION_SHAPE + 1]); }

// Returns the partner's object index, side x SIDE_OBJECTS + slot. It returns -1 when there is no
// partner, the slot is out of range, or the partner is himself or the keeper.
int PassToObject(int object) {
  if (!IsPlayer(object)) return -1;
  const int partner = MatchObjects[object].instructions[INSTRUCTION_PARTNER];
  if (partner == NO_PARTNER || partner >= SIDE_OBJECTS) return -1;
  const int mate = SideOf(object) * SIDE_OBJECTS + partner;
  if (mate == object || mate == SideSlots[SideOf(object)][0]) return -1;
  return mate;
}

// Maps the column (steps of 85) and the row (steps of 106) onto the pitch, mirrored for a side not
// attacking high. Example: column 3, row 9 gives 411, 1076 when attacking high, and 1181, 1088
// otherwise.
bool ComputeInstructionTarget(int object) {
  if (!IsPlayer(object)) return false;
  const MatchObject& o = MatchObjects[object];
  const int row = InstructionRow(o), column = InstructionColumn(o);
  if (row < 0) return false;
  if (AttacksHigh(SideOf(object))) {
    InstructionTargetX = static_cast<int16_t>(156 + column * (1280 / 15));
    InstructionTargetY = static_cast<int16_t>(122 + row * (1920 / 18));
  } else {
    InstructionTargetX = static_cast<int16_t>(156 + 1280 - column * (1280 / 15));
    InstructionTargetY = static_cast<int16_t>(122 + 1920 - row * (1920 / 18));
  }
  return true;
}

// The lane runs straight at the mate, and his value adds twice his turn; opponents count only when
// their value is 200 or more away from his.
int PassLaneLong(int passer, int mate) {
  if (!IsPlayer(passer) || !IsPlayer(mate)) return -1;
  const MatchObject &p = MatchObjects[passer], &q = MatchObjects[mate];
  const int d = GetDirection256(p.x, p.y, q.x, q.y);
  if (SeesOffside(passer, mate, true)) return -1;
  const int value = q.ballDistance + 2 * HeadingTurn(q);
  return Blocked(SideOf(passer), d, value, {true, 0, true, 32}) ? -1 : d;
}

// Aims at the point 140 ahead of the mate's run, and his value is his distance plus 280.
int PassLaneVeryLong(int passer, int mate) {
  if (!IsPlayer(passer) || !IsPlayer(mate)) return -1;
  int x = 0, y = 0;
  AheadOfRun(mate, x, y);
  const int d = GetDirection256(MatchObjects[passer].x, MatchObjects[passer].y, x, y);
  if (SeesOffside(passer, mate, true)) return -1;
  return Blocked(SideOf(passer), d, MatchObjects[mate].ballDistance + 280, {true, 0, false, 32}) ? -1 : d;
}

int PassLaneMedium(int passer, int mate, int) {
  if (!IsPlayer(passer) || !IsPlayer(mate)) return -1;
  int x = 0, y = 0;
  AheadOfRun(mate, x, y);
  const int d = GetDirection256(MatchObjects[passer].x, MatchObjects[passer].y, x, y);
  if (SeesOffside(passer, mate, true)) return -1;
  // Same as the very long lane, except that an opponent counts only when his value is at most the
  // mate's.
  return Blocked(SideOf(passer), d, MatchObjects[mate].ballDistance + 280, {false, 0, false, 32}) ? -1 : d;
}

int PassLaneShort(int passer, int mate) {
  if (!IsPlayer(passer) || !IsPlayer(mate)) return -1;
  const MatchObject &p = MatchObjects[passer], &q = MatchObjects[mate];
  const int side = SideOf(passer);
  const int d = GetDirection256(p.x, p.y, q.x, q.y);
  // Offside is judged by a separate roll on Sheet 19. When the roll succeeds, a flagged mate, or
  // one beyond the other side's offside line, has no lane.
  if (GameRandom() % 100 < GetEffectiveSkill(passer, Sheet(passer, 19))) {
    const int line = offsideLine[1 - side];
    const bool past = AttacksHigh(side) ? q.y > line : q.y < line;
    if (q.ruleFlag != 0 || past) return -1;
  }
  const int value = q.ballDistance + 2 * HeadingTurn(q);
  // Opponent values drop by 128, so an opponent up to 128 farther away than the mate can still
  // block: a mate value of 300 against an opponent at 400 with no turn gives 272 <= 300. Width 24
  // is narrower than the long lanes.
  return Blocked(side, d, value, {false, -128, true, 24}) ? -1 : d;
}

int PassLaneAny(int passer, int mate) {
  if (!IsPlayer(passer) || !IsPlayer(mate)) return -1;
  const MatchObject& q = MatchObjects[mate];
  const int side = SideOf(passer);
  // The direction is taken from ActorX and ActorY, not from the passer's object, and no opponent
  // is checked.
  const int d = GetDirection256(ActorX, ActorY, q.x, q.y);
  if (SeesOffside(passer, mate, false)) return -1;
  const bool high = AttacksHigh(side);
  const int goalLine = high ? 2042 : 122;
  // The mate must be 480 or more from the attacked goal line, and within 160 (attacking high) or
  // 80 of the opposing offside line.
  if (std::abs(goalLine - q.y) < 480) return -1;
  const int fromLine = std::abs(q.y - offsideLine[1 - side]);
  if (fromLine >= (high ? 160 : 80)) return -1;
  return d;
}

// Band values in order: extra, minimum distance, maximum action, role multiplier, limit base,
// lane.
int FindPassTargetLong(int passer) { return FindInBand(passer, {1000, 600, 16, 8, 64, Lane::Long}, 0); }
int FindPassTargetVeryLong(int passer) { return FindInBand(passer, {1600, 1000, 16, 8, 64, Lane::VeryLong}, 0); }
int FindPassTargetMedium(int passer, int mode) { return FindInBand(passer, {600, 200, 16, 8, 72, Lane::Medium}, mode); }
// Same loop as FindInBand, with extra 150, minimum 120, role multiplier 4 and a flat limit of 32.
int FindPassTargetShort(int passer, int) {
  // The short band's limit is a plain 32 whatever the passer's skills.
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  MatchObject& p = MatchObjects[passer];
  const int side = SideOf(passer);
  const int dA = GetAttackDirection(passer, 1, side);
  const int maxDistance = 3 * Sheet(passer, 5) + 150;
  int best = kNoBest, result = NO_PASS_TARGET;
  const int preferred = PassToObject(passer);
  if (CellQualifies(passer, dA, false)) result = PASS_TO_CELL, best = 0;
  const int keeper = SideSlots[side][0];
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.ballDistance > maxDistance || mate.ballDistance < 120 || mate.offPitch != 0 || mate.action > 4) continue;
    const int d = PassLaneShort(passer, q);
    if (d < 0) continue;
    int diff = DirectionDifference(d, dA);
    if (WingerFlag(p) == 1) diff *= 8;
    if (AttackRole(p) == 2) diff *= 4;
    if (diff - 28 > Sheet(passer, 10) || diff >= 32) continue;
    if (q == preferred) {
      result = q, best = 0;
    } else if (diff < best) {
      result = q, best = diff;
    }
  }
  return result;
}
int FindPassTargetAnyRange(int passer) { return FindInBand(passer, {1600, 120, 4, 8, 0, Lane::Any}, 0); }

// Diffs are measured from his facing. Mode 1 lowers the minimum distance to 60 and drops the angle
// limit, and role 2 divides the diff by 4 instead of multiplying it.
int FindPassTargetWithMode(int passer, int mode) {
  InstructionTargetX = InstructionTargetY = 0;
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  MatchObject& p = MatchObjects[passer];
  const int side = SideOf(passer);
  const int reference = p.facing;
  const int minDistance = mode == 1 ? 60 : 120;
  const int maxDistance = 3 * Sheet(passer, 5) + 150;
  int best = kNoBest, result = NO_PASS_TARGET;
  const int preferred = PassToObject(passer);
  if (CellQualifies(passer, reference, false)) result = PASS_TO_CELL, best = 0;
  const int keeper = SideSlots[side][0];
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.ballDistance > maxDistance || mate.ballDistance < minDistance || mate.offPitch != 0 || mate.action > 4)
      continue;
    const int d = PassLaneShort(passer, q);
    if (d < 0) continue;
    int diff = DirectionDifference(d, reference);
    if (WingerFlag(p) == 1) diff *= 8;
    if (AttackRole(p) == 2) diff /= 4;
    if (diff - 28 > Sheet(passer, 10)) continue;
    if (mode != 1 && diff >= 72 - Sheet(passer, 16) / 4) continue;
    if (q == preferred) {
      result = q, best = 0;
    } else if (diff < best) {
      result = q, best = diff;
    }
  }
  return result;
}

// Picks the mate closest to the attack direction among those 60 to 2 x Sheet 8 + 150 away, with no
// lane test and no cell; the tolerance comes from Sheet 3.
int FindPassTargetNear(int passer) {
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  const int side = SideOf(passer);
  const int dA = GetAttackDirection(passer, 1, side);
  const int maxDistance = 2 * Sheet(passer, 8) + 150;
  int best = kNoBest, result = NO_PASS_TARGET;
  const int preferred = PassToObject(passer);
  const int keeper = SideSlots[side][0];
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.ballDistance > maxDistance || mate.ballDistance < 60 || mate.offPitch != 0 || mate.action > 4) continue;
    const int diff = DirectionDifference(GetDirection256(ActorX, ActorY, mate.x, mate.y), dA);
    if (diff - 28 > Sheet(passer, 3)) continue;
    if (q == preferred) {
      result = q, best = 0;
    } else if (diff < best) {
      result = q, best = diff;
    }
  }
  return result;
}

// Picks the mate 60 to 250 away, with a short lane, closest to his facing; there is no preferred
// partner and no cell.
int FindPassTargetFacing(int passer) {
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  const int side = SideOf(passer);
  const int reference = MatchObjects[passer].facing;
  int best = kNoBest, result = NO_PASS_TARGET;
  const int keeper = SideSlots[side][0];
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.ballDistance > 250 || mate.ballDistance < 60 || mate.offPitch != 0 || mate.action > 4) continue;
    const int d = PassLaneShort(passer, q);
    if (d < 0) continue;
    const int diff = DirectionDifference(d, reference);
    if (diff < best) result = q, best = diff;
  }
  return result;
}

// Returns NO_PASS_TARGET when he faces more than 76 away from the attack direction, stands in the
// x range 509..1083, is farther than depthLimit from both end lines, or is in his own half.
int FindCrossTarget(int passer) {
  InstructionTargetX = InstructionTargetY = 0;
  if (!IsPlayer(passer)) return NO_PASS_TARGET;
  MatchObject& p = MatchObjects[passer];
  const int side = SideOf(passer);
  const int dA = GetAttackDirection(passer, 1, side);
  const int maxDistance = 3 * Sheet(passer, 5) + 600;
  int best = kNoBest, result = NO_PASS_TARGET;
  // Example: Sheet 19 of 50 gives 330, and winger flag 1 halves it to 165; winger flag 2 restores
  // 480, and 80 is the floor.
  int depthLimit = 480 - 3 * Sheet(passer, 19);
  if (WingerFlag(p) == 1) depthLimit /= 2;
  if (WingerFlag(p) == 2) depthLimit = 480;
  if (depthLimit < 80) depthLimit = 80;
  const int preferred = PassToObject(passer);
  if (DirectionDifference(p.facing, dA) > 76) return NO_PASS_TARGET;
  if (ActorX > 156 + 352 && ActorX < 1436 - 352) return NO_PASS_TARGET;  // the central corridor
  if (ActorY > 122 + depthLimit && ActorY < 2042 - depthLimit) return NO_PASS_TARGET;
  const bool high = AttacksHigh(side);
  if (high ? ActorY < 1082 : ActorY >= 1082) return NO_PASS_TARGET;  // his own half
  const int depth = high ? 2042 - ActorY : ActorY - 122;
  // The cell is tried only when there is no preferred partner, and a diff of exactly 42 still
  // counts.
  if (preferred < 0 && CellQualifies(passer, dA, true)) result = PASS_TO_CELL, best = 0;
  const int keeper = SideSlots[side][0];
  for (int place = 1; place <= 10; ++place) {
    const int q = ChaseOrder[side][place];
    if (!IsPlayer(q) || SideOf(q) != side || q == passer || q == keeper) continue;
    const MatchObject& mate = MatchObjects[q];
    if (mate.offPitch != 0 || mate.action > 4 || mate.ballDistance < 300 || mate.ballDistance > maxDistance) continue;
    // Mates are judged by their reversed heading against the attack direction, not by where they
    // stand.
    const int diff = DirectionDifference((Heading(mate) + 128) & 255, dA);
    if (diff > kCellAngle) continue;
    if (q == preferred) {
      result = q, best = 0;
    } else if (diff < best) {
      result = q, best = diff;
    }
  }
  // CrossChances counts each call that gets past the position tests.
  ++CrossChances[passer];
  const int passing = Sheet(passer, 10);
  const int roll = RollSkill({.skill = passing});
  // With no target he crosses blind when his passing roll exceeds his skill, or when he is within
  // 100 of the goal line. Otherwise the result, even NO_PASS_TARGET, is counted in CrossesChosen.
  if (result == NO_PASS_TARGET && (roll > passing || depth < 100)) {
    ++BlindCrosses[passer];
    return BLIND_CROSS;
  }
  ++CrossesChosen[passer];
  return result;
}

// Registered for RESET_MATCH_PLAY; clears the cell and the cross counters.
void PassFind_Reset() {
  InstructionTargetX = InstructionTargetY = 0;
  std::memset(CrossChances, 0, sizeof CrossChances);
  std::memset(CrossesChosen, 0, sizeof CrossesChosen);
  std::memset(BlindCrosses, 0, sizeof BlindCrosses);
}
REGISTER_RESET(RESET_MATCH_PLAY, PassFind_Reset);
