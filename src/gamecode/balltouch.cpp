/*
 * Turns ball contacts and kicks into the match's pass, clearance, interception and move counts and
 * the low-priority comments. BallTouch handles a contact: it settles any pass or clearance in
 * flight (Flying), then, in open play with a new player on the ball and nobody holding it, checks
 * the three pass records for a completion, then an interception, and otherwise comments on a loose
 * touch, before making the toucher BallCarrier. BallKicked runs BallTouch first, then uses the
 * kKicks table to set LastKickKind, BallImpulse, a pass record and the move records. PassInFlight
 * and ClearanceOrdered set up the flight that the next touch, or PassOutOfPlay, settles.
 */
#include "gamecode/balltouch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/reset.h"
#include "gamecode/ball.h"
#include "gamecode/football.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"

// The carrier before the latest one; a one-two that comes back to him is commented as a return
// ball.
int16_t PrevToucher = -1;
// The kind of the latest kick; it goes back to KICK_NONE on reset, or when a team-mate touches the
// ball after a clearance or shot.
int16_t LastKickKind = 0;
// {passer, receiver} slots, -1 when empty: 0 a pass, 1 a long ball or cross, 2 a one-two.
PassRecord PassRecords[3] = {{-1, -1}, {-1, -1}, {-1, -1}};
// The last player who filled a pass record; a touch by anyone but him or a side's slot-0 man
// clears it.
int8_t AssistCandidate = -1;
// 0 counts completed passes per receiver group; any other value counts them in the passer's
// stat32.
int16_t PassCountMode = 0;
// Drops by one on each BallTouch; while it is non-zero, WithoutRecord makes no comment, and each
// comment sets it back to 16.
int16_t TouchCommentDelay = 0;
MoveRecord MoveRecords[3] = {};
int16_t RecordedShooter = -1;
int16_t BallImpulse = IMPULSE_NONE;

namespace {

// One pass or clearance from its release until the first touch or PassOutOfPlay settles it.
struct FlyingPass {
  int16_t passer = -1;  // -1: no pass in flight
  int16_t receiver = -1;
  bool clearance = false;
  int16_t kind = -1;        // the pass's kind (0-3), -1 none
  int16_t manInWay = -1;    // the opponent on the line as it was played
  uint32_t releaseFrame = 0;
  int16_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};
FlyingPass Flying;
int16_t ClearingPlayer = -1;  // told to clear; his next kick is followed as a clearance

// A ball played ahead of the man that an opponent met: where the ball was
// against the point it was played to, and where the man was.
void CountLostLead() {
  // Projects the ball onto the pass line: from (0,0) to (100,0) with the ball at (120,5), past =
  // 20*100 = 2000 > 0, so the ball ran past the point.
  const long vx = Flying.toX - Flying.fromX, vy = Flying.toY - Flying.fromY;
  const long past = (ballX - Flying.toX) * vx + (ballY - Flying.toY) * vy;
  ++(past > 0 ? MatchCountsNow.passLostPastPoint : MatchCountsNow.passLostShortOfPoint);
  if (!IsPlayer(Flying.receiver)) return;
  const MatchObject& r = MatchObjects[Flying.receiver];
  // A Manhattan gap; gaps of 51-200 are counted as neither near nor far.
  const int gap = std::abs(r.x - ballX) + std::abs(r.y - ballY);
  if (gap <= 50) ++MatchCountsNow.passLostReceiverNear;
  if (gap > 200) ++MatchCountsNow.passLostReceiverFar;
}

// The first touch by another player after a pass settles it.
void SettlePass(int p) {
  if (Flying.passer < 0) return;
  // A return to the kicker is counted first, even when play has stopped.
  if (Flying.clearance) {
    if (p == Flying.passer) ++MatchCountsNow.clearBackToKicker;
    else if (MatchState != STATE_OPEN_PLAY) ++MatchCountsNow.clearStopped;
    else if (SideOf(p) == SideOf(Flying.passer)) ++MatchCountsNow.clearReachedMate;
    else ++MatchCountsNow.clearReachedOpponent;
    Flying = {};
    return;
  }
  if (p == Flying.passer) {
    ++MatchCountsNow.passBackToPasser;
    Flying = {};
    return;
  }
  // A mate only counts in open play, so a touch after a stoppage is never a reached pass.
  const bool mate = MatchState == STATE_OPEN_PLAY && SideOf(p) == SideOf(Flying.passer);
  if (mate) {
    int64_t* reached[] = {&MatchCountsNow.passKind0Reached, &MatchCountsNow.passKind1Reached,
                          &MatchCountsNow.passKind2Reached, &MatchCountsNow.passKind3Reached};
    if (Flying.kind >= 0 && Flying.kind <= 3) ++*reached[Flying.kind];
  }
  // The ordering means a stopped pass is never counted as reached, even when the intended receiver
  // takes it.
  if (MatchState != STATE_OPEN_PLAY) ++MatchCountsNow.passStopped;
  else if (p == Flying.receiver) ++MatchCountsNow.passReachedReceiver;
  else if (mate) ++MatchCountsNow.passReachedMate;
  else {
    ++MatchCountsNow.passReachedOpponent;
    if (SideSlots[SideOf(p)][0] == p) ++MatchCountsNow.passReachedKeeper;
    if (p == Flying.manInWay) ++MatchCountsNow.passReachedManInWay;
    // The release was at most 15 frames ago.
    if (MatchFrameCounter - Flying.releaseFrame <= 15) ++MatchCountsNow.passReachedOpponentEarly;
    // Only kinds 1 and 3 are followed as balls played ahead of the man.
    if (Flying.kind == 1 || Flying.kind == 3) CountLostLead();
  }
  // Every outcome ends the flight, so a pass is settled only once.
  Flying = {};
}

// Per action code: the kind of kick and the pass record it fills. Shots and
// clearances never start a possession line; a pass fills record 0, a long
// ball or cross record 1, a through ball record 2.
struct KickEntry {
  int16_t action;
  int16_t kind;
  int8_t record;
};
// Searched in order by FindKick; an action that is not listed gives KICK_NONE and no pass record.
constexpr KickEntry kKicks[] = {
    {18, KICK_LONG_PASS, 1},  {75, KICK_LONG_PASS, 1},  // crosses
    {29, KICK_PASS, 0},       {34, KICK_PASS, 0},       {66, KICK_PASS, 0},  {110, KICK_PASS, 0},
    {77, KICK_ONE_TWO, 2},    {109, KICK_ONE_TWO, 2},   // run-and-pass: the one-two
    {36, KICK_LONG_PASS, 1},  {94, KICK_LONG_PASS, 1},  // long deliveries
    {46, KICK_CLEARANCE, -1}, {47, KICK_CLEARANCE, -1}, {48, KICK_CLEARANCE, -1}, {51, KICK_CLEARANCE, -1},
    {82, KICK_CLEARANCE, -1}, {86, KICK_CLEARANCE, -1}, {87, KICK_CLEARANCE, -1},  // headers
    {50, KICK_SHOT, -1},      {52, KICK_SHOT, -1},      {78, KICK_SHOT, -1}, {80, KICK_SHOT, -1},
    {81, KICK_SHOT, -1},      {83, KICK_SHOT, -1},      {84, KICK_SHOT, -1}, {97, KICK_SHOT, -1},
    {98, KICK_SHOT, -1},      {106, KICK_SHOT, -1},     {107, KICK_SHOT, -1},
    {60, KICK_SHOT, -1},      {95, KICK_SHOT, -1},      {71, KICK_SHOT, -1},  // penalties, direct free kicks
    {28, KICK_LOST_CHALLENGE, -1}, {89, KICK_LOST_CHALLENGE, -1}, {90, KICK_LOST_CHALLENGE, -1},
    {91, KICK_LOST_CHALLENGE, -1}, {32, KICK_LOST_CHALLENGE, -1},
};

const KickEntry* FindKick(int action) {
  for (const KickEntry& e : kKicks)
    if (e.action == action) return &e;
  return nullptr;
}

bool ClearanceOrShot() { return LastKickKind == KICK_CLEARANCE || LastKickKind == KICK_SHOT; }
bool BallHeld() { return keeperHolder != 0 || throwHolder != 0; }


// Inside the player's own penalty area.
bool InOwnArea(const MatchObject& o, int side) {
  // The area lies strictly between x 476 and 1116, with y below 410 at the LowGoalSide end and
  // above 1754 at the other.
  if (o.x <= 476 || o.x >= 1116) return false;
  return side == LowGoalSide ? o.y < 410 : o.y > 1754;
}

// A record is completed when the current carrier passed it to p, or when its receiver is the
// current carrier; the first matching slot is used, with slot 0 as the immediate pass and slots
// 1-2 counted as completed later.
bool CompletedPass(int p) {
  const int last = BallCarrier;
  for (int k = 0; k < 3; ++k) {
    PassRecord& r = PassRecords[k];
    const bool done = (r.passer == last && r.receiver == p) || (r.passer > 0 && r.receiver == last);
    if (!done || !IsPlayer(r.passer)) continue;
    MatchObject& passer = MatchObjects[r.passer];
    MatchObject& receiver = MatchObjects[p];
    if (k == 0) {
      ++MatchCountsNow.passCompleted;
      ++passer.passesCompleted;
      if (PassCountMode == 0) {
        // The receiver's sheet value 24, taken modulo SIDE_OBJECTS, picks the passer's bucket.
        const int group = SheetSkill(receiver, 24) % SIDE_OBJECTS;
        ++passer.passesToDone[group];
      } else {
        ++passer.stat32;
      }
      ++receiver.stat33;
      int event = 19;
      if (LastKickKind == KICK_PASS) event = 15;
      else if (LastKickKind == KICK_LONG_PASS) event = 16;
      else if (LastKickKind == KICK_ONE_TWO) event = p == PrevToucher ? 17 : 18;
      // The record is emptied so that a later touch cannot complete it a second time.
      r = {-1, -1};
      SayLowPriority(event, p);
    } else {
      ++MatchCountsNow.passCompletedLater;
      ++passer.stat34;
      ++receiver.stat36;
      r = {-1, -1};
      SayLowPriority(15, p);
    }
    return true;
  }
  return false;
}

bool Interception(int p) {
  // Long balls and one-twos are checked before the plain pass; a record from p's own side, or one
  // meant for p, is never an interception.
  for (int k : {1, 2, 0}) {
    PassRecord& r = PassRecords[k];
    if (r.passer == -1 || r.receiver == p || !IsPlayer(r.passer) || SideOf(r.passer) == SideOf(p)) continue;
    // After a clearance or shot only slot 0 can be intercepted, and that happens without a
    // comment.
    if (k != 0 && ClearanceOrShot()) continue;
    MatchObject& o = MatchObjects[p];
    const bool ownArea = InOwnArea(o, SideOf(p));
    if (ownArea) ++o.keyInterceptions;
    r = {-1, -1};
    ++MatchCountsNow.passIntercepted;
    ++o.interceptions;
    if (!(k == 0 && ClearanceOrShot())) SayLowPriority(ownArea ? 21 : 20, p);
    return true;
  }
  return false;
}

// A touch that completes or cuts out no record: nothing is said while the ball is held or the last
// carrier still has it at his feet.
void WithoutRecord(int p) {
  const int last = BallCarrier;
  const bool lastAtFeet = IsPlayer(last) && MatchObjects[last].hasBall != 0;
  if (BallHeld() || lastAtFeet) return;
  if (IsPlayer(last) && SideOf(last) == SideOf(p)) {
    // A team-mate's touch straight after a clearance or shot clears the kick kind instead of
    // commenting.
    if (ClearanceOrShot() || TouchCommentDelay != 0) {
      LastKickKind = KICK_NONE;
      return;
    }
    if (LastKickKind == KICK_ONE_TWO) SayLowPriority(p == PrevToucher ? 22 : 19, p);
    else SayLowPriority(23, p);
    TouchCommentDelay = 16;
    return;
  }
  if (ClearanceOrShot() || TouchCommentDelay != 0) return;
  // The ball changed sides without a record, so the last carrier's stat15 goes up.
  if (IsPlayer(last)) ++MatchObjects[last].stat15;
  SayLowPriority(24, p);
  TouchCommentDelay = 16;
}

// What a kick by the object in the action sets going.
int16_t ImpulseOfKick(int object, int action) {
  // Order matters: a player told to clear, then the keeper slot, then the throw actions 35, 41 and
  // 42 come before the kick kind.
  if (object == ClearingPlayer) return IMPULSE_CLEAR;
  if (SideSlots[SideOf(object)][0] == object) return IMPULSE_KEEPER;
  if (action == 35 || action == 41 || action == 42) return IMPULSE_THROW;
  switch (KickKindOfAction(action)) {
    case KICK_PASS:
    case KICK_ONE_TWO: return IMPULSE_PASS;
    case KICK_LONG_PASS: return IMPULSE_LONG;
    case KICK_CLEARANCE: return IMPULSE_CLEAR;
    case KICK_SHOT: return IMPULSE_SHOT;
    case KICK_LOST_CHALLENGE: return IMPULSE_CHALLENGE;
    default: return IMPULSE_OTHER;
  }
}

}  // namespace

int KickKindOfAction(int action) {
  const KickEntry* e = FindKick(action);
  return e ? e->kind : static_cast<int>(KICK_NONE);
}

int PassRecordOfAction(int action) {
  const KickEntry* e = FindKick(action);
  return e ? e->record : -1;
}

void BallTouch(int object) {
  if (TouchCommentDelay > 0) --TouchCommentDelay;
  if (IsPlayer(object)) SettlePass(object);
  if (IsPlayer(object)) BallFlightMet(object);
  // Only a new player's touch in open play, with nobody holding the ball, counts for passes,
  // interceptions and the carrier.
  if (!IsPlayer(object) || object == BallCarrier || MatchState != STATE_OPEN_PLAY || BallHeld()) return;
  MatchObject& p = MatchObjects[object];
  ++p.involvement;
  // Interception is only tried when no pass completes, and the plain-touch comment only when
  // neither happens.
  if (!CompletedPass(object) && !Interception(object)) WithoutRecord(object);
  if (AssistCandidate >= 0 && object != AssistCandidate && object != SideSlots[0][0] && object != SideSlots[1][0])
    AssistCandidate = -1;
  // Must come before BallCarrier is overwritten, because PrevToucher keeps the old carrier.
  PrevToucher = BallCarrier;
  DribbleCommentCounter = 0;
  SideLastToucher[SideOf(object)] = static_cast<int16_t>(object);
  BallCarrier = static_cast<int16_t>(object);
}

void BallKicked(int object) {
  if (!IsPlayer(object)) return;
  // The touch settles any earlier flight and makes the kicker BallCarrier before this kick sets
  // anything up.
  BallTouch(object);
  const int action = MatchObjects[object].action;
  MatchCounts_Kick(action, SideOf(object));
  BallImpulse = ImpulseOfKick(object, action);
  if (object == ClearingPlayer) {
    ClearingPlayer = -1;
    ++MatchCountsNow.clearPlayed;
    Flying = {static_cast<int16_t>(object), -1, true};
  }
  LastKickKind = static_cast<int16_t>(KickKindOfAction(action));
  const int record = PassRecordOfAction(action);
  if (record >= 0) {
    // The receiver is PassReceiver when that is a player, or -1.
    PassRecords[record] = {static_cast<int8_t>(object), static_cast<int8_t>(IsPlayer(PassReceiver) ? PassReceiver : -1)};
    AssistCandidate = static_cast<int8_t>(object);
  }
  // The move records: the shooter, the crosser and the passer of the move;
  // a kick by the other side ends the move, and its shot with it (a goal
  // the other side scores later was not his shot).
  for (MoveRecord& m : MoveRecords)
    if (m.flag != 0 && (!IsPlayer(m.player) || SideOf(m.player) != SideOf(object))) m = {0, -1};
  if (IsPlayer(RecordedShooter) && SideOf(RecordedShooter) != SideOf(object)) RecordedShooter = -1;
  // A shot fills move slot 0, a long ball slot 1, and any other kick with a pass record slot 2.
  const int move = LastKickKind == KICK_SHOT ? 0 : LastKickKind == KICK_LONG_PASS ? 1 : record >= 0 ? 2 : -1;
  if (move >= 0) MoveRecords[move] = {1, static_cast<int8_t>(object)};
  if (LastKickKind == KICK_SHOT) RecordedShooter = static_cast<int16_t>(object);
}

// Returns the first opponent on the pitch, in object order, who is at most 10 units across the
// pass line and between 8 and min(length, 80) along it; from (0,0) to (200,0), a man at (50,6) is
// returned but one at (90,0) is not.
int ManInTheWay(int passer, int fromX, int fromY, int toX, int toY) {
  if (!IsPlayer(passer)) return -1;
  const double vx = toX - fromX, vy = toY - fromY;
  const double length = std::sqrt(vx * vx + vy * vy);
  // A pass point on the passer gives no line to test.
  if (length < 1) return -1;
  const int other = 1 - SideOf(passer);
  for (int o = other * SIDE_OBJECTS; o < (other + 1) * SIDE_OBJECTS; ++o) {
    const MatchObject& q = MatchObjects[o];
    if (q.offPitch != 0) continue;
    const double wx = q.x - fromX, wy = q.y - fromY;
    const double along = (wx * vx + wy * vy) / length;
    const double across = std::abs(wx * vy - wy * vx) / length;
    if (along >= 8 && along <= std::min(length, 80.0) && across <= 10) return o;
  }
  return -1;
}

void PassInFlight(int passer, int receiver) {
  if (!IsPlayer(passer)) return;
  ++MatchCountsNow.passPlayed;
  Flying = {static_cast<int16_t>(passer), static_cast<int16_t>(IsPlayer(receiver) ? receiver : -1), false};
  const MatchObject& p = MatchObjects[passer];
  // A kind outside 0-3 is counted as kind 0.
  Flying.kind = static_cast<int16_t>(p.actionArg2 >= 0 && p.actionArg2 <= 3 ? p.actionArg2 : 0);
  int64_t* played[] = {&MatchCountsNow.passKind0Played, &MatchCountsNow.passKind1Played,
                       &MatchCountsNow.passKind2Played, &MatchCountsNow.passKind3Played};
  ++*played[Flying.kind];
  Flying.manInWay = static_cast<int16_t>(ManInTheWay(passer, p.x, p.y, PassPointX, PassPointY));
  if (Flying.manInWay >= 0) ++MatchCountsNow.passReleaseManInWay;
  Flying.releaseFrame = MatchFrameCounter;
  Flying.fromX = p.x;
  Flying.fromY = p.y;
  Flying.toX = PassPointX;
  Flying.toY = PassPointY;
}

// A clearance in flight reports no receiver.
int PassFlyingTo() { return Flying.passer >= 0 && !Flying.clearance ? Flying.receiver : -1; }

void ClearanceOrdered(int kicker) { ClearingPlayer = static_cast<int16_t>(IsPlayer(kicker) ? kicker : -1); }

void PassOutOfPlay() {
  if (Flying.passer < 0) return;
  // Settles the flight as gone out, so a later touch does not count it as well.
  ++(Flying.clearance ? MatchCountsNow.clearWentOut : MatchCountsNow.passWentOut);
  Flying = {};
}

void BallTouch_Reset() {
  Flying = {};
  ClearingPlayer = -1;
  PrevToucher = -1;
  LastKickKind = KICK_NONE;
  for (PassRecord& r : PassRecords) r = {-1, -1};
  AssistCandidate = -1;
  PassCountMode = 0;
  TouchCommentDelay = 0;
  for (MoveRecord& m : MoveRecords) m = {0, -1};
  RecordedShooter = -1;
  BallImpulse = IMPULSE_NONE;
}
// The touch state is cleared with each match-play reset.
REGISTER_RESET(RESET_MATCH_PLAY, BallTouch_Reset);
