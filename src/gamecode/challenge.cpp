/*
 * Runs the challenges a player makes on the opposing man on the ball (standing challenge, tackle,
 * shirt pull, firm block) and the fouls and cards they can bring. Each handler moves the
 * challenger, plays its clip and, while the clip runs, finds the carrier, runs a foul test, then
 * checks whether the ball itself is in reach to knock it away and hand possession over. A foul
 * goes through GiveFoul, which comments, counts, calls WhistleFoul to set the restart and may roll
 * a caution or dismissal. Several things are shared between frames: the once-per-challenge ground
 * mark flags, the possession lock that shields a fresh winner, and a per-player watch that feeds
 * the match counts.
 */
#include "gamecode/challenge.h"

#include <cmath>
#include <cstdlib>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/basicacts.h"
#include "gamecode/comments.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/movement.h"
#include "gamecode/officials.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/shots.h"
#include "gamecode/tackle.h"
#include "gamecode/teamops.h"
#include "gamecode/effectqueue.h"

// The offender of the last whistled foul, -1 when there is none; set together with RefereeOffender
// by WhistleFoul.
int16_t Fouler = -1;
// The last card roll made by GiveFoul: 0-99 for holding, 0-299 for the other fouls.
int16_t CardRoll = 0;
// Index 0 is the standing challenge and 1 the tackle; each is set by FoulTest when the ground mark
// is made and cleared when that clip ends.
int16_t ChallengeEffectShown[2] = {};
// The player who last won the ball off a challenge; Carrier refuses him as a target until
// PossessionLockUntil is reached.
int16_t PossessionLockHolder = -1;
// The MatchFrameCounter value at which the possession lock lapses.
uint32_t PossessionLockUntil = 0;

namespace {

constexpr int kActionClearing = 5;
constexpr int kActionOpenPlay = 4;
constexpr int kActionStumbleForward = 93;
constexpr int kActionWonChallenge = 90;
constexpr int kDismissedLimit = 4;
constexpr int32_t kHalfLift = 32768;  // 0.5 in 16.16

bool InOpenPlay() { return MatchState == STATE_OPEN_PLAY; }

// The man the challenger goes for: the last to touch the ball, as long as he
// plays for the other side (once a team-mate has it there is nobody to
// challenge, and no foul to give), and as long as he did not win it off a
// challenge a moment ago.
int Carrier(int challenger) {
  if (!IsPlayer(BallCarrier) || SideOf(BallCarrier) == SideOf(challenger)) return -1;
  return PossessionLocked(BallCarrier) ? -1 : BallCarrier;
}

// The instrument's watch over one standing challenge or tackle: how near
// the challenger came to the man, and what stood in the way at first contact.
struct ChallengeWatch {
  // 30000 marks a watch that never measured a carrier; WatchEnd counts such a challenge apart from
  // the distance bands.
  int16_t closest = 30000;
  bool contact = false;
};
// One watch per player, indexed by object; WatchStart resets a player's watch on frame 0 of his
// clip.
ChallengeWatch Watches[MATCH_PLAYERS];

// The same across-plus-along measure as ChallengeContact, taken from the actor's working position,
// but it returns the sum rather than testing it against 16.
int ReachToMan(int carrier) {
  const MatchObject& c = MatchObjects[carrier];
  const int dx = std::abs(ActorX - c.x), dy = std::abs(ActorY - c.y);
  const double a = GetDirection256(ActorX, ActorY, c.x, c.y) * 6.283185307179586 / 256.0;
  return std::abs(static_cast<int>(std::trunc(std::sin(a) * dx))) + std::abs(static_cast<int>(std::trunc(std::cos(a) * dy)));
}

void WatchStart(int object) {
  // Only frame 0 resets the watch, so a clip that has started keeps its closest distance and its
  // contact flag until WatchEnd.
  if (MatchObjects[object].frame == 0) Watches[object] = ChallengeWatch{};
}

void WatchEnd(int object) {
  ChallengeWatch& w = Watches[object];
  // Sorts the challenge by its closest approach: under 16, under 32, under 64 or further. For
  // example, a closest of 20 adds to chClosest32.
  ++MatchCountsNow.chEnded;
  if (w.closest >= 30000) ++MatchCountsNow.chEndedNoCarrier;
  else if (w.closest < 16) ++MatchCountsNow.chClosest16;
  else if (w.closest < 32) ++MatchCountsNow.chClosest32;
  else if (w.closest < 64) ++MatchCountsNow.chClosest64;
  else ++MatchCountsNow.chClosestFar;
}

// Keeps the nearest reach seen each frame. The first time the challenger comes within 16, and only
// that time, it records why the contact was or was not testable: flagged carrier (in a duel action
// or his own action), own side in possession, challenger locked, or something else.
void WatchFrame(int object, int carrier, bool testable) {
  ChallengeWatch& w = Watches[object];
  const int reach = ReachToMan(carrier);
  if (reach < w.closest) w.closest = static_cast<int16_t>(reach);
  if (reach >= 16 || w.contact) return;
  w.contact = true;
  const MatchObject& o = MatchObjects[object];
  const MatchObject& c = MatchObjects[carrier];
  if (testable) ++MatchCountsNow.chFirstTested;
  else if (c.actionArg != 0) {
    const bool duel = c.action == 37 || c.action == 33 || c.action == 73;
    ++(duel ? MatchCountsNow.chFirstFlagDuel : MatchCountsNow.chFirstFlagOwn);
    if (!duel) {
      ++(c.action == 15 || c.action == 16 ? MatchCountsNow.chFirstCarrierDribble
         : c.action >= 7 && c.action <= 13 ? MatchCountsNow.chFirstCarrierTurn
         : c.action == 5 || c.action == 6  ? MatchCountsNow.chFirstCarrierKick
                                           : MatchCountsNow.chFirstCarrierOther);
    }
  } else if (PossessionSide == CurrentSide) ++MatchCountsNow.chFirstOwnSide;
  else if (o.touchLock != 0) ++MatchCountsNow.chFirstLocked;
  else ++MatchCountsNow.chFirstOther;
}

// Knocks the ball along the direction: the velocity across gains the sine
// part, along loses the cosine part; the lift is set.
void KnockBall(int direction, int magnitude, int32_t lift) {
  // PolarToOffset leaves its result in OffsetX and OffsetY, so it has to run before they are read.
  // The velocity is added to what the ball already has, but the lift replaces it.
  PolarToOffset(direction & 255, magnitude, 256);
  ballVelX += OffsetX;
  ballVelY -= OffsetY;
  ballVelHeight = lift;
}


// The ball can be played: nobody holds it, it is close and low, and the
// challenger has not played it in this challenge yet, nor is he locked out
// of touching it (a man who rode his tackle has left him standing).
bool BallWithinReach(const MatchObject& o, int flag) {
  // The ball must be within 16 and below height 8.
  return !BallInHands() && o.ballDistance < 16 && flag == 0 && BallHeight < 8 && o.touchLock == 0;
}

// The man on the ball can be challenged: the shared conditions of the
// foul tests.
bool Challengeable(int challenger, int carrier, int flag) {
  // Every condition must hold: contact, possession not with the acting side, challenger without
  // the ball, open play, challenger not locked, carrier not in a keeper action, opposite sides,
  // carrier's actionArg 0, and the flag clear.
  const MatchObject& o = MatchObjects[challenger];
  const MatchObject& c = MatchObjects[carrier];
  return ChallengeContact(challenger, carrier) && PossessionSide != CurrentSide && o.hasBall == 0 && InOpenPlay() &&
         o.touchLock == 0 && c.action < kKeeperActions && SideOf(carrier) != SideOf(challenger) &&
         c.actionArg == 0 && flag == 0;
}

// The ball taken off the carrier: possession passes to the challenger.
void TakePossession(int challenger, int carrier) {
  // The lock is set before BallKicked records the touch. This stops the beaten man from at once
  // treating the winner as a carrier he can challenge back.
  MatchObjects[carrier].hasBall = 0;
  LockPossession(challenger);
  BallKicked(challenger);
  PossessionSide = CurrentSide;
  SideLastToucher[CurrentSide & 1] = static_cast<int16_t>(challenger);
}

// The challenger's tackle and box counts rise, and so does the carrier's dispossessed tally.
void CountWon(int challenger, int carrier) {
  ++MatchObjects[challenger].tacklesWon;
  CountBoxTouchA(challenger, SideOf(challenger));
  ++DuelTallies[carrier].dispossessed;
}

// The foul test of the standing challenge and the tackle.
void FoulTest(int challenger, int carrier, int family, FoulKind kind) {
  // The contact and watch counts are taken before the Challengeable gate, so they also see
  // contacts that cannot bring a foul. After the gate come the once-per-challenge ground mark and
  // the duel, then the referee's roll: a draw of 0-99 below RefereeRule1.
  MatchObject& o = MatchObjects[challenger];
  if (ChallengeContact(challenger, carrier)) {
    ++MatchCountsNow.chContact;
    if (MatchObjects[carrier].actionArg != 0) ++MatchCountsNow.chContactCarrierFlag;
    else if (!Challengeable(challenger, carrier, 0)) ++MatchCountsNow.chContactOther;
  }
  WatchFrame(challenger, carrier, Challengeable(challenger, carrier, 0));
  if (!Challengeable(challenger, carrier, 0)) return;
  ++MatchCountsNow.foulTests;
  // The ground mark of the challenge is made once per challenge.
  if (ChallengeEffectShown[family] == 0) {
    EffectQueue_Add(ActorX, ActorY, 1.0f, o.facing,
                    family == 0 ? GROUND_EFFECT_STANDING_CHALLENGE : GROUND_EFFECT_TACKLE);
    ChallengeEffectShown[family] = 1;
    ++MatchCountsNow.groundEffects;
  }
  // A man clearing the ball is not fouled: the challenger goes for the ball.
  if (MatchObjects[carrier].action == kActionClearing) return;
  const int duel = ResolveTackle(carrier, challenger);
  const MatchObject& c = MatchObjects[carrier];
  if (duel != 0) ++MatchCountsNow.duelsCarrierKept;
  if (GameRandom() % 100 >= RefereeRule1) return;
  ++MatchCountsNow.foulRollsPassed;
  if (o.attr[SKILL_TACKLING] / 12 >= c.ballDistance) ++MatchCountsNow.chFoulNearBall;
  else if (duel != 0) ++MatchCountsNow.chFoulDuelKept;
  // There is no foul when the challenger was near enough to the ball, when he has already played
  // it, or when the carrier kept it in the duel. For example, tackling 72 gives 72/12 = 6, so a
  // carrier with the ball 5 away is not fouled.
  if (o.attr[SKILL_TACKLING] / 12 >= c.ballDistance || o.actionArg2 != 0 || duel != 0) return;
  if (c.action == kActionClearing || !InOpenPlay() || RefereeFavourRoll(CurrentSide) != 0) {
    ++MatchCountsNow.chFoulWaived;
    return;
  }
  GiveFoul(challenger, carrier, kind);
}


// Sets the referee's decision first, then says the line for the challenger's side.
void Decide(int decision, int comment, int side, int challenger) {
  RefereeDecision = static_cast<int16_t>(decision);
  CurrentMatchViews.sayComment(comment, 0, side, challenger, -1, 0);
}

}  // namespace

// For example, a win at frame 1000 shields the winner until frame 1000 + kPossessionLockFrames.
void LockPossession(int winner) {
  PossessionLockHolder = static_cast<int16_t>(winner);
  PossessionLockUntil = MatchFrameCounter + kPossessionLockFrames;
}

bool PossessionLocked(int carrier) {
  // A negative carrier is never locked, and the lock ends once the frame counter reaches
  // PossessionLockUntil.
  return carrier >= 0 && carrier == PossessionLockHolder && MatchFrameCounter < PossessionLockUntil;
}

// The restart is placed where the fouled man stands. Resetting MatchStateTimer starts STATE_FOUL's
// timing from zero.
void WhistleFoul(int offender, int fouled) {
  const MatchObject& f = MatchObjects[fouled];
  FouledPlayer = static_cast<int16_t>(fouled);
  restartX = f.x;
  restartY = f.y;
  MatchState = STATE_FOUL;
  FoulingSide = static_cast<uint8_t>(SideOf(offender));
  MatchStateTimer = 0;
  Fouler = static_cast<int16_t>(offender);
  RefereeOffender = static_cast<int16_t>(offender);
}

// Only places 1-10 are searched, so the keeper in place 0 is left out, as is anyone off the pitch.
// Against the low goal the lowest y wins, otherwise the highest; -1 comes back when no one
// qualifies.
int LastMan(int side) {
  const bool lowGoal = side == LowGoalSide;
  int best = -1, bestY = lowGoal ? 10000 : 0;
  for (int place = 1; place <= 10; ++place) {
    const int object = SideSlots[side][place];
    if (!IsPlayer(object) || MatchObjects[object].offPitch != 0) continue;
    const int y = MatchObjects[object].y;
    if (lowGoal ? y < bestY : y > bestY) {
      bestY = y;
      best = object;
    }
  }
  return best;
}

bool ChallengeContact(int challenger, int carrier) {
  if (!IsPlayer(challenger) || !IsPlayer(carrier)) return false;
  const MatchObject& c = MatchObjects[carrier];
  // The measure starts from ActorX and ActorY, the working position of the object being run, so it
  // means something only while the challenger is the actor.
  const int dx = std::abs(ActorX - c.x), dy = std::abs(ActorY - c.y);
  const double a = GetDirection256(ActorX, ActorY, c.x, c.y) * 6.283185307179586 / 256.0;
  const int across = std::abs(static_cast<int>(std::trunc(std::sin(a) * dx)));
  const int along = std::abs(static_cast<int>(std::trunc(std::cos(a) * dy)));
  return across + along < 16;
}

// The holding line names the fouled man first. The other kinds name the challenger first.
void GiveFoul(int challenger, int carrier, FoulKind kind) {
  if (!IsPlayer(challenger) || !IsPlayer(carrier)) return;
  MatchObject& o = MatchObjects[challenger];
  const int side = SideOf(challenger);
  static constexpr int kComment[] = {300, 262, 303};
  if (kind == FOUL_HOLDING) CurrentMatchViews.sayComment(kComment[kind], 0, side, carrier, challenger, 0);
  else CurrentMatchViews.sayComment(kComment[kind], 0, side, challenger, carrier, 0);
  ++(kind == FOUL_CHALLENGE ? MatchCountsNow.foulsChallenge : kind == FOUL_TACKLE ? MatchCountsNow.foulsTackle : MatchCountsNow.foulsHolding);
  DuelCounts& t = DuelTallies[challenger];
  ++(kind == FOUL_CHALLENGE ? t.challengeFouls : kind == FOUL_TACKLE ? t.tackleFouls : t.holdingFouls);
  CurrentMatchViews.infoBar(kind == FOUL_HOLDING ? 14 : 15, challenger, carrier);
  WhistleFoul(challenger, carrier);
  // A side down to seven men, or a keeper, is not cautioned any more.
  if (SideSendingsOff[side] >= kDismissedLimit || SideSlots[side][0] == challenger) return;
  // For holding, a card is only considered beyond 10 warnings; the 0-199 draw below RefereeRule2
  // gives decision 8, otherwise decision 7 with a warning.
  const int threshold = RefereeRule2;
  if (kind == FOUL_HOLDING) {
    CardRoll = static_cast<int16_t>(GameRandom() % 100);
    if (o.warnings <= 10) return;
    if (GameRandom() % 200 < threshold) {
      Decide(8, 151, side, challenger);
    } else {
      Decide(7, 152, side, challenger);
      ++o.warnings;
    }
    return;
  }
  // For other fouls, r runs 0-299. Below RefereeRule2, or with more than one warning already, the
  // decision is 8. Otherwise every fourth r gives 7 with a warning, and the rest give nothing. For
  // example, with a threshold of 20, r = 40 and no warnings, the result is 7 and one warning.
  const int r = GameRandom() % 300;
  CardRoll = static_cast<int16_t>(r);
  if (r < threshold || o.warnings > 1) {
    Decide(8, 151, side, challenger);
  } else if (r % 4 == 0) {
    Decide(7, 152, side, challenger);
    ++o.warnings;
  } else {
    return;
  }
  // The last man brought down a player through the middle: sent off.
  if (LastMan(side) == challenger && ballX > 412 && ballX < 1180) {
    CurrentMatchViews.sfxPlay(kRedCardSound);
    Decide(9, 263, side, challenger);
  }
}

// He closes in at 128 for the first 40 frames. The clip's step is actionArg + 1 and it ends in
// open play.
void Action_StandingChallenge(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  if (o.frame < 40) {
    MovePlayer(object, 128, 8);
    KeepInsidePitch();
  }
  WatchStart(object);
  // At the clip's end the watch is counted and the mark flag is cleared so the next challenge
  // shows its own mark; he is then turned half round.
  if (PlayMotion(object, MOTION_ANF105, o.actionArg + 1, kActionOpenPlay) == 0) {
    WatchEnd(object);
    ChallengeEffectShown[0] = 0;
    o.facing = static_cast<uint8_t>(o.facing + 128);
    return;
  }
  const int carrier = Carrier(object);
  if (carrier < 0) return;
  ++MatchCountsNow.challengeFrames;
  FoulTest(object, carrier, 0, FOUL_CHALLENGE);
  // actionArg2 is the once-per-challenge flag for having played the ball.
  if (!BallWithinReach(o, o.actionArg2)) return;
  if (ChallengeEffectShown[0] == 0) ++MatchCountsNow.chBallBeforeMan;
  if (MatchObjects[carrier].action == 37) ++MatchCountsNow.chBallAfterRide;
  if (o.touchLock != 0) ++MatchCountsNow.chBallLocked;
  o.actionArg2 = 1;
  ++MatchCountsNow.ballsWonChallenge;
  MatchObject& c = MatchObjects[carrier];
  if (c.action != kActionClearing) {
    // The direction is thrown back by 0-99 units and KnockBall wraps it. For example, facing 64
    // with a draw of 80 gives -16, which wraps to 240.
    KnockBall(o.facing - GameRandom() % 100, o.attr[SKILL_POWER] * 2560, kHalfLift);
    o.touchLock = 16;
    if (InOpenPlay()) {
      CountWon(object, carrier);
      CurrentMatchViews.sayComment(301, 0, CurrentSide, object, carrier, 0);
    }
  } else {
    // The man was clearing it: the challenger takes the ball off his foot.
    if (InOpenPlay()) CountWon(object, carrier);
    ChallengeEffectShown[0] = 0;
    o.hasBall = 1;
    // Action 90 is Action_WonChallenge, which keeps the ball at his feet while he finishes the
    // clip.
    o.action = kActionWonChallenge;
    BallAtFeet(object);
    CurrentMatchViews.sayComment(302, 0, CurrentSide, object, carrier, 0);
  }
  TakePossession(object, carrier);
}

// The tackle closes in faster (160 for the first 50 frames) with its clip stepping at actionArg +
// 2. A ball in reach is always knocked straight along his facing at power × 3072.
void Action_Tackle(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  if (o.frame < 50) {
    MovePlayer(object, 160, 8);
    KeepInsidePitch();
  }
  WatchStart(object);
  if (PlayMotion(object, MOTION_ANF105B, o.actionArg + 2, kActionOpenPlay) == 0) {
    WatchEnd(object);
    ChallengeEffectShown[1] = 0;
    o.turning = 0;
    return;
  }
  const int carrier = Carrier(object);
  if (carrier < 0) return;
  ++MatchCountsNow.challengeFrames;
  FoulTest(object, carrier, 1, FOUL_TACKLE);
  if (!BallWithinReach(o, o.actionArg2)) return;
  if (ChallengeEffectShown[1] == 0) ++MatchCountsNow.chBallBeforeMan;
  if (MatchObjects[carrier].action == 37) ++MatchCountsNow.chBallAfterRide;
  if (o.touchLock != 0) ++MatchCountsNow.chBallLocked;
  KnockBall(o.facing, o.attr[SKILL_POWER] * 3072, kHalfLift);
  ++MatchCountsNow.ballsWonTackle;
  o.actionArg2 = 1;
  o.touchLock = 16;
  if (InOpenPlay()) {
    CountWon(object, carrier);
    // The line chosen depends on whether the last kick was a lost challenge.
    CurrentMatchViews.sayComment(LastKickKind == KICK_LOST_CHALLENGE ? 264 : 265, 0, CurrentSide, object, carrier, 0);
  }
  TakePossession(object, carrier);
}

void Action_ShirtPull(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  MovePlayer(object, 140, 8);
  // actionArg marks the ball as taken, so once the pull succeeds the clip also runs at step 2.
  if (PlayMotion(object, MOTION_ANF093, o.actionArg + 1, kActionOpenPlay) == 0) return;
  const int carrier = Carrier(object);
  if (carrier < 0) return;
  MatchObject& c = MatchObjects[carrier];
  // The holding foul is rolled per thousand against RefereeRule1, where FoulTest rolls per
  // hundred, and only while the carrier's action is 17 or below.
  if (c.action <= 17 && Challengeable(object, carrier, o.actionArg) && GameRandom() % 1000 < RefereeRule1 &&
      o.attr[SKILL_TACKLING] / 12 < c.ballDistance && RefereeFavourRoll(CurrentSide) == 0)
    GiveFoul(object, carrier, FOUL_HOLDING);
  const int control = c.attr[SKILL_CONTROL];
  // The carrier loses the ball when his control roll comes out above his control. With control 70,
  // 100 minus a draw of 0-70 exceeds 70 only for draws 0-29, which is 30 chances in 71.
  if (BallWithinReach(o, o.actionArg) && RollSkill({.skill = control, .zero = ZeroSkill::Draws}) > control) {
    o.actionArg = 1;
    if (c.speed > 0) {
      // The carrier keeps a random speed below his current one and may not touch the ball for 16
      // frames.
      c.speed = static_cast<int16_t>(GameRandom() % c.speed);
      c.touchLock = 16;
    }
    if (InOpenPlay() && carrier != object) SetPlayerAction(carrier, kActionStumbleForward);
    if (o.attr[SKILL_POWER] > c.attr[SKILL_POWER]) KnockBall(c.facing, o.attr[SKILL_POWER] * 2048, kHalfLift);
  }
  // He lets go once the pull has lasted.
  if (GameRandom() % 100 < GetEffectiveSkill(object, o.attr[SKILL_INTELLIGENCE]) && o.frame > 32)
    SetPlayerAction(object, kActionOpenPlay);
}

void Action_FirmBlock(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  // He moves only in the first 24 frames, and only while his path is free.
  if (o.frame < 24 && PathBlocked(object) == 0) MovePlayer(object, 96, 2);
  if (PlayMotion(object, MOTION_ANF095, o.actionArg + 2, kActionOpenPlay) == 0) return;
  const int carrier = Carrier(object);
  if (carrier < 0 || !BallWithinReach(o, o.actionArg)) return;
  // The lift is twice kHalfLift, a full 1.0, so the blocked ball rises higher than from the other
  // challenges.
  KnockBall(o.facing, o.attr[SKILL_POWER] * 2048, 2 * kHalfLift);
  ++MatchCountsNow.ballsWonBlock;
  o.actionArg = 1;
  if (InOpenPlay() && carrier != object) {
    CountWon(object, carrier);
    SetPlayerAction(carrier, kActionStumbleForward);
    CurrentMatchViews.sayComment(238, 0, CurrentSide, object, carrier, 0);
  }
  o.touchLock = 16;
  TakePossession(object, carrier);
}

void Action_WonChallenge(int object) {
  if (!IsPlayer(object)) return;
  MatchObject& o = MatchObjects[object];
  if (o.frame < 40) {
    MovePlayer(object, 128, 8);
    KeepInsidePitch();
  }
  // This plays the standing challenge's clip at a fixed step of 3; at its end he turns half round
  // and goes back to open play.
  if (PlayMotion(object, MOTION_ANF105, 3, kActionOpenPlay) == 0) {
    o.facing = static_cast<uint8_t>(o.facing + 128);
    return;
  }
  // He keeps the ball at his feet only while it stays within 9.
  if (o.ballDistance <= 9) BallAtFeet(object);
}

void Challenge_Reset() {
  Fouler = -1;
  CardRoll = 0;
  ChallengeEffectShown[0] = ChallengeEffectShown[1] = 0;
  PossessionLockHolder = -1;
  PossessionLockUntil = 0;
  // Each watch goes back to its defaults so no challenge carries a closest distance into the next
  // match.
  for (ChallengeWatch& w : Watches) w = ChallengeWatch{};
}
// Puts Challenge_Reset among the RESET_MATCH_PLAY resets.
REGISTER_RESET(RESET_MATCH_PLAY, Challenge_Reset);
