/*
 * Runs the foul, goal and after-goal states of the match state machine. Each state is entered with
 * MatchStateTimer unarmed: its first call sets things up and arms the timer, and later calls count
 * it down. FoulState waits out a referee decision, replaces a fouling side's lost keeper, deals
 * with a hurt player and lets players settle. It then places a penalty, a direct free kick or an
 * indirect free kick and chooses its taker and partner. GoalState credits the goal, its statistics
 * and commentary and starts the celebration, then passes to AfterGoalState or a shoot-out kick.
 * AfterGoalState waits for the celebration and the keepers before it sets up the kick-off. Slot 0
 * of each side's order in SideSlots is that side's keeper throughout.
 */
#include "gamecode/fouls.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/attackdir.h"
#include "gamecode/ball.h"
#include "gamecode/balltouch.h"
#include "gamecode/compman.h"
#include "gamecode/football.h"
#include "gamecode/goalcomment.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchres.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "gamecode/matchviews.h"
#include "gamecode/movement.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/teamops.h"

// Frames spent in AfterGoalState. The same count caps the celebration and times the keepers'
// return, so frames spent celebrating count toward the keeper wait. It is zeroed on entry and at
// RESET_MATCH_PLAY.
int16_t AfterGoalFrames = 0;

namespace {

// Compared with GoalDistance. A designated free-kick taker is used only when the kick is nearer
// the goal than this.
constexpr int kFreeKickTakerRange = 800;  // beyond this the nearest free team-mate takes it
// A kick is direct only when GoalDistance is at most this and the direction is in one of the
// straight bands.
constexpr int kDirectRange = 608;
constexpr int kKeeperWaitFrames = 600;    // keepers not back in goal by then are put there
// Distance class given to RecordGoal when GoalShotYards is negative.
constexpr int kUnknownShotYards = 12;

// True for a player object currently on the pitch.
bool FoulOnPitch(int object) { return IsPlayer(object) && MatchObjects[object].offPitch == 0; }
// Slot 0 of the side's order. ReplaceGoalkeeper swaps a new keeper into it.
int FoulKeeper(int side) { return SideSlots[side & 1][0]; }
// The record keeps the counter in one byte.
int16_t NextByteCount(int16_t counter) { return static_cast<int16_t>((counter + 1) & 0xFF); }
// Non-player numbers such as -1 are ignored, so callers can pass the result of a failed search.
void FoulWriteAction(int object, int code) {
  if (IsPlayer(object)) MatchObjects[object].action = static_cast<int16_t>(code);
}
// Matches GoalState, where a goal at the high end goes to LowGoalSide, and ReplaceGoalkeeper,
// where LowGoalSide guards the low goal line.
bool SideAttacksHigh(int side) { return (side & 1) == LowGoalSide; }

// Gives the side the ball and full pressure, and the other side none.
void FoulPressure(int side) {
  PossessionSide = static_cast<uint8_t>(side);
  PossessionPressure[side] = PRESSURE_MAX;
  PossessionPressure[1 - side] = 0;
}

// The restart spot object is the marker, and the aim point follows it. GetAttackDirection in
// FoulState reads the spot object.
void FoulPlaceMarker(int x, int y) {
  PlaceObjectAt(OBJECT_RESTART_SPOT, x, y);
  MatchObjects[OBJECT_RESTART_SPOT].frame = 12;
  AimPointX = static_cast<int16_t>(x);
  AimPointY = static_cast<int16_t>(y);
}

// The squad place of the object in its side's order, -1 none.
int SquadPlace(int object) {
  const int side = SideOf(object);
  for (int place = 0; place < SIDE_OBJECTS; ++place)
    if (SideSlots[side][place] == object) return place;
  return -1;
}

// Adds 0-9 fatigue, capped at 127, and 0-29 condition loss, capped at 60. For example, fatigue 125
// plus 7 stops at 127.
void Tire(MatchObject& o) {
  o.fatigue = static_cast<int8_t>(std::min(127, o.fatigue + GameRandom() % 10));
  o.stat55 = static_cast<int16_t>(std::min(60, o.stat55 + GameRandom() % 30));  // the condition lost
}

// Step 3: a computer side whose keeper is off the pitch puts another in goal.
// The human manager picks his own in the substitutions menu; should he leave
// the goal empty, the side's choice is made for him, as no restart of his
// keeper's could ever be taken.
void ReplaceLostKeeper() {
  const int side = FoulingSide & 1;
  if (FoulOnPitch(FoulKeeper(side))) return;
  if (SideIsHuman(side)) {
    CurrentMatchViews.openSubsTactics(side);
    if (FoulOnPitch(FoulKeeper(side))) return;
  }
  ReplaceGoalkeeper(side);
  const int keeper = FoulKeeper(side);
  if (!FoulOnPitch(keeper)) return;
  FoulWriteAction(keeper, kKeeperAction);
  PlaceObjectAt(keeper, kCentreX, restartY);
}

// Step 4: true when the handler is to wait for the hurt player.
bool HurtPlayer() {
  const int hurt = FouledPlayer;
  if (!FoulOnPitch(hurt)) return false;
  MatchObject& o = MatchObjects[hurt];
  if (o.injury == 0) return false;
  if ((o.action >= 17 && o.action <= 119) || o.action == 145) {
    MatchStateTimer = 1;
    return true;
  }
  MatchStateTimer = 1;
  o.injury = 2;
  const int side = SideOf(hurt);
  const bool subsLeft = SubstitutionsUsed[side] < SubstitutionsAllowed;
  if (SideIsHuman(side)) {
    PlaceObjectAt(hurt, 0, 0);
    o.action = 0;
    o.offPitch = 1;
    CurrentMatchViews.activateHighlight(2, 200);
    if (subsLeft) {
      SubstitutionRequest[side] = 1;
      Tire(o);
    }
  } else {
    const int off = SquadPlace(hurt);
    // The computer substitutes only with substitutions left, no request already served for the
    // side, outside a celebration, and the hurt player found in the side's order.
    const int on = subsLeft && RequestsServed[side] == 0 && MatchState != STATE_CELEBRATION && off >= 0
                       ? ChooseSubstitute(side, off)
                       : -1;
    // ChooseSubstitute answers a place in the side's order. The object there is turned into the
    // side-relative player number that Football_MakeSubstitution expects.
    if (on >= 0 && on < SIDE_OBJECTS && IsPlayer(SideSlots[side][on])) {
      const int newcomer = SideSlots[side][on];
      Tire(o);
      Football_MakeSubstitution(static_cast<int16_t>(side), static_cast<int16_t>(newcomer - side * SIDE_OBJECTS),
                                static_cast<int16_t>(hurt - side * SIDE_OBJECTS));
      CurrentMatchViews.infoBar(11, newcomer, hurt);
      RequestsServed[side] = 0;
      ++MatchCountsNow.subsOfHurtPlayers;
    } else if (hurt == FoulKeeper(side)) {
      ReplaceGoalkeeper(side);
    }
  }
  ServeSubstitutionRequests();
  for (int i = 0; i < MATCH_PLAYERS; ++i)
    if (FoulOnPitch(i)) MatchObjects[i].injury = 0;
  return true;
}

// The first of the side's chase places 0-4 to qualify as the taker's partner.
int Partner(int side, int taker) {
  const int first = ChaseOrder[side][0];
  if (IsPlayer(first) && first != FouledPlayer && first != taker) return first;
  for (int k = 1; k <= 4; ++k) {
    const int object = ChaseOrder[side][k];
    if (FoulOnPitch(object) && object != taker) return object;
  }
  return -1;
}

// The designated taker unless he is off the pitch or is the player fouled. In that case the first
// free chase place takes it.
int TakerOr(int designated, int side) {
  if (FoulOnPitch(designated) && designated != FouledPlayer) return designated;
  return FirstFreeChasePlace(side);
}

// Nothing happens, not even the foul count, when the taker is not a player. For a free kick, half
// the time the partner is sent 64 units from the spot toward the centre line. For example,
// restartX 300 (left of kCentreX) targets 364.
void TakerSteps(int side, int taker, bool penalty) {
  if (!IsPlayer(taker)) return;
  ActivePlayer[side] = static_cast<int16_t>(taker);
  ++SideFouls[FoulingSide & 1];
  SetPlayerAction(taker, 53);
  if (!penalty) {
    const int partner = Partner(side, taker);
    if (partner >= 0 && GameRandom() % 2 == 0) {
      SetPlayerAction(partner, 103);
      MatchObjects[partner].targetX = static_cast<int16_t>(restartX < kCentreX ? restartX + 64 : restartX - 64);
      MatchObjects[partner].targetY = restartY;
    }
  }
}

// The object's action handler once, on the working copy of his position as
// the frame's player update runs it.
void RunActionOnce(int object) {
  MatchObject& p = MatchObjects[object];
  if (p.action < 0 || p.action >= ACTION_CODES || !PlayerActionTable[p.action]) return;
  ActorX = p.x;
  ActorY = p.y;
  ActorFixedX = p.fixedX;
  ActorFixedY = p.fixedY;
  PlayerActionTable[p.action](object);
  p.fixedX = ActorFixedX;
  p.fixedY = ActorFixedY;
  p.x = static_cast<int16_t>(ActorFixedX / 65536);
  p.y = static_cast<int16_t>(ActorFixedY / 65536);
}

// The ball still on the spot, nobody holding it.
void PlaceBallAt(int x, int y) {
  ballX = static_cast<int16_t>(x);
  ballY = static_cast<int16_t>(y);
  ballFixedX = x * 65536;
  ballFixedY = y * 65536;
  ballFixedHeight = 0;
  keeperHolder = throwHolder = 0;
  ballOutState = 0;
  PlaceObjectAt(OBJECT_BALL, x, y);
}

}  // namespace

// The spot must lie within x 476-1116 and beyond y 1754 at the high end, or at most 410 at the low
// end. For example, a side attacking high with the restart at (800, 1800) gets a penalty.
bool IsPenaltySpot(int side, int x, int y) {
  if (x < 476 || x > 1116) return false;
  return SideAttacksHigh(side) ? y >= 1754 : y <= 410;
}

// The direction is taken mod 256. The straight bands are 0-40, 88-168 and 216-255, so a direction
// of 300 becomes 44, which is not straight and not direct.
bool IsDirectFreeKick(int distance, int direction) {
  direction &= 255;
  const bool straight = direction <= 40 || (direction >= 88 && direction <= 168) || direction >= 216;
  return distance <= kDirectRange && straight;
}

// One style per 18 points of agility, starting at 1 and capped at 6. For example, agility 50 gives
// 3 and agility 90 gives 6.
int CelebrationStyle(int agility) { return std::min(6, agility / 18 + 1); }

// The restart goes to the fouled side, 1 - FoulingSide. The first call arms the timer with at
// least 1 frame, blows the whistle and releases the teams. When the countdown reaches 0, a pending
// referee decision hands over to STATE_STOPPAGE with STATE_FOUL saved. Otherwise the steps run in
// order: keeper, hurt player, settling (at most 1000 one-frame waits), then placement of the kick.
void FoulState() {
  const int side = 1 - (FoulingSide & 1);
  // A timer left below 0 by an earlier state counts as unarmed.
  if (MatchStateTimer <= 0) {
    ++MatchCountsNow.foulStops;
    MatchStateTimer = static_cast<int16_t>(std::max(1, HurryFrames(30, side)));
    FoulPressure(side);
    SettleWait = 0;
    RefereeWhistle(2, RefereeDecision != 0 ? RefereeDecision : 1);
    ReleaseTeamsForRestart();
    return;
  }
  if (--MatchStateTimer != 0) return;
  FoulPressure(side);
  if (RefereeDecision != 0) {
    SavedState = STATE_FOUL;
    MatchState = STATE_STOPPAGE;
    MatchStateTimer = 1;
    return;
  }
  ReplaceLostKeeper();
  if (HurtPlayer()) return;
  if (CountUnsettledPlayers() != 0 && SettleWait < 1000) {
    MatchStateTimer = 1;
    ++SettleWait;
    return;
  }
  RefereeWhistle(1);
  KeeperDecision = -1;
  CurrentSide = static_cast<uint8_t>(side);
  RestartSide = static_cast<uint8_t>(side);

  const bool high = SideAttacksHigh(side);
  int taker = -1;
  bool penalty = false;
  // A penalty moves the restart to the spot at y 1850 or 314, adds 30-59 frames of added time and
  // puts both keepers back in goal. The penalty is counted on the fouled side's keeper record.
  if (IsPenaltySpot(side, restartX, restartY)) {
    penalty = true;
    ++MatchCountsNow.penaltiesAwarded;
    // The side's penalties won are kept on its keeper's record, whichever
    // end the penalty is at.
    if (IsPlayer(FoulKeeper(side))) ++MatchObjects[FoulKeeper(side)].stat47;
    CurrentMatchViews.sayComment(104, 0, side, -1, -1, 0);
    restartX = kCentreX;
    restartY = static_cast<int16_t>(high ? 1850 : 314);
    ClearOffsideFlags();
    MatchState = STATE_PENALTY_PLACED;
    AddedTimeFrames += 30 + GameRandom() % 30;
    taker = TakerOr(PenaltyTakerObject[side], side);
    TakerSteps(side, taker, true);
    FoulPlaceMarker(kCentreX, restartY);
    FoulWriteAction(FoulKeeper(0), kKeeperAction);
    FoulWriteAction(FoulKeeper(1), kKeeperAction);
  } else {
    FoulPlaceMarker(restartX, restartY);
    // The marker is first set at the foul so that the attack direction is measured from there. A
    // direct kick then moves it to the centre of the goal being attacked.
    const int direction = GetAttackDirection(OBJECT_RESTART_SPOT, 1, side);
    ClearOffsideFlags();
    if (IsDirectFreeKick(GoalDistance, direction)) {
      FoulPlaceMarker(kCentreX, high ? kHighGoal : kLowGoal);
      MatchState = STATE_DIRECT_FREE_KICK_PLACED;
      ++MatchCountsNow.directFreeKicks;
      AddedTimeFrames += 30 + GameRandom() % 30;
      taker = TakerOr(FreeKickTakerObject[side], side);
    } else {
      MatchState = STATE_FREE_KICK_PLACED;
      ++MatchCountsNow.freeKicks;
      // For an indirect kick, a designated taker is used only within kFreeKickTakerRange.
      // Otherwise the nearest free team-mate other than the fouled player takes it, and if that is
      // nobody suitable, the first free chase place does.
      if (GoalDistance < kFreeKickTakerRange && FoulOnPitch(FreeKickTakerObject[side]))
        taker = FreeKickTakerObject[side];
      else
        taker = NearestFreeTeamMate(restartX, restartY, FouledPlayer);
      if (!IsPlayer(taker) || taker == FouledPlayer) taker = FirstFreeChasePlace(side);
    }
    TakerSteps(side, taker, false);
  }
  // The timer is left at 0, so the state placed above starts unarmed.
  SettleWait = 0;
  MatchStateTimer = 0;
  focusObject = OBJECT_BALL;
  if (IsPlayer(taker)) {
    // His handler runs once first, and the placement then overrides whatever position that run
    // produced. A penalty taker stands 10 units nearer the halfway line than the spot.
    RunActionOnce(taker);
    int y = restartY;
    if (penalty) y = restartY < kHalfway ? y + 10 : y - 10;
    PlaceObjectAt(taker, restartX, y);
  }
  StoppageSubstitutions();
  ServeSubstitutionRequests();
}

// The end of the goal is read from the ball's frame position, and a goal at the high end counts
// for LowGoalSide. The first call arms 50 frames. In period 4 it credits nothing and only waits to
// pass to the shoot-out kick.
void GoalState() {
  const bool highEnd = BallFramePos[1] >= kHalfway;
  const int scorer = highEnd ? LowGoalSide : 1 - LowGoalSide;
  const int conceder = 1 - scorer;
  if (MatchStateTimer <= 0) {
    MatchStateTimer = 50;
    RefereeWhistle(2);
    FrameCountdowns[COUNTDOWN_POST_GOAL] = 100;
    if (period == 4) return;
    // The sound is chosen before the score changes: 14 when the sides were level, 15 otherwise.
    CurrentMatchViews.sfxPlay(Score[0] == Score[1] ? 14 : 15);
    ++Score[scorer];
    PlaySteps.replanTeams();
    if (IsPlayer(FoulKeeper(conceder))) ++MatchObjects[FoulKeeper(conceder)].goalsConceded;

    const int last = BallCarrier;
    int credited = -1, ownGoal = -1;
    // An own goal is the last carrier being on the conceding side and not its keeper. A goal the
    // conceding keeper carried in is credited to the scoring side's last toucher. In every other
    // case the last carrier gets the goal.
    if (IsPlayer(last) && SideOf(last) == conceder && last != FoulKeeper(conceder)) {
      ++MatchObjects[last].ownGoals;
      CurrentMatchViews.infoBar(9, last, -1);
      CurrentMatchViews.sayComment(101, 0, conceder, last, -1, 0);
      credited = ownGoal = last;
    } else {
      credited = IsPlayer(last) && last == FoulKeeper(conceder) ? SideLastToucher[scorer] : last;
      if (!IsPlayer(credited)) credited = -1;
      if (MoveRecords[0].flag != 0 && MoveRecords[0].player == credited && IsPlayer(credited))
        MatchObjects[credited].further[4] = NextByteCount(MatchObjects[credited].further[4]);
      if (MoveRecords[1].flag != 0 && IsPlayer(MoveRecords[1].player))
        MatchObjects[MoveRecords[1].player].further[8] = NextByteCount(MatchObjects[MoveRecords[1].player].further[8]);
      if (MoveRecords[2].flag != 0 && IsPlayer(MoveRecords[2].player))
        MatchObjects[MoveRecords[2].player].further[6] = NextByteCount(MatchObjects[MoveRecords[2].player].further[6]);
      if (IsPlayer(credited)) {
        ++MatchObjects[credited].goals;
        GoalScorer = static_cast<int16_t>(credited);
      }
      CurrentMatchViews.infoBar(8, credited, -1);
      CurrentMatchViews.sayComment(102, 0, scorer, credited, -1, 0);
    }
    MatchCounts_Goal(ownGoal >= 0, period, conceder);
    AddMatchLogEntry(0, period, CurrentEventMinute(), scorer, credited, 0);
    // The goal's distance class is the shot's length in yards as the ball
    // measured it; unknown counts as inside the area.
    RecordGoal(scorer, Score[scorer] - 1, credited, credited, ownGoal, MatchState,
               GoalShotYards >= 0 ? GoalShotYards : kUnknownShotYards);
    // Only a shot of the scoring side is this goal's shot on target.
    if (IsPlayer(RecordedShooter) && SideOf(RecordedShooter) == scorer) {
      MatchObject& shooter = MatchObjects[RecordedShooter];
      ++shooter.shotsOnTarget;
      // A shot from too far out to be counted still counts once it goes in:
      // no player has more shots on target than shots.
      if (shooter.shots < shooter.shotsOnTarget) {
        shooter.shots = shooter.shotsOnTarget;
        ++SideShots[SideOf(RecordedShooter)];
      }
    }
    RecordedShooter = -1;
    const int assist = AssistCandidate;
    // An assist needs a goal that is not an own goal, a team-mate of the scorer, and someone other
    // than the scorer.
    if (ownGoal < 0 && IsPlayer(assist) && SideOf(assist) == scorer && assist != credited) {
      ++MatchObjects[assist].assists;
      ++MatchObjects[assist].keyPasses;
      CurrentMatchViews.sayComment(103, 0, scorer, assist, -1, 0);
    }
    // The move is spent: its records credit no later goal.
    for (MoveRecord& m : MoveRecords) m = {0, -1};
    AssistCandidate = -1;
    CurrentMatchViews.scoreSituationComment(scorer, credited);
    if (ownGoal >= 0) return;

    CelebrationFlag = 1;
    FrameCountdowns[COUNTDOWN_CELEBRATION] = 20;
    // Only the scoring side's last toucher, if he is a player other than its keeper, leads a
    // celebration. Otherwise the celebration flag is cleared at once.
    const int p = SideLastToucher[scorer];
    if (!IsPlayer(p) || p == FoulKeeper(scorer)) {
      CelebrationFlag = 0;
      return;
    }
    SetPlayerAction(p, 69);
    const int lead = Score[scorer] - Score[conceder];
    // A side still behind after the goal gets no team-mates' celebration.
    if (lead < 0) return;
    if (lead <= 1) MatchObjects[p].actionArg = static_cast<uint8_t>(CelebrationStyle(MatchObjects[p].attr[SKILL_AGILITY]));
    // With a lead of 0 or 1, every free team-mate below action 15 joins in. A bigger lead lets
    // each join with chance 1/lead, so 1 in 3 when three ahead.
    for (int place = 1; place < SIDE_OBJECTS; ++place) {
      const int mate = SideSlots[scorer][place];
      if (!FoulOnPitch(mate) || MatchObjects[mate].action >= 15) continue;
      if (lead <= 1 || GameRandom() % lead == 0) FoulWriteAction(mate, 70);
    }
    return;
  }
  // After the 50 frames, a shoot-out goes on to its next kick, and the scoring side's last
  // toucher's further[4] counter goes up.
  if (--MatchStateTimer != 0) return;
  if (period == 4) {
    MatchState = STATE_SHOOTOUT_KICK;
    const int p = SideLastToucher[scorer];
    if (IsPlayer(p)) MatchObjects[p].further[4] = NextByteCount(MatchObjects[p].further[4]);
  } else {
    MatchState = STATE_AFTER_GOAL;
    AfterGoalFrames = 0;
  }
}

// Returns on every frame until the celebration is over and every keeper is in the keeper action.
// After kKeeperWaitFrames the keepers are forced into it. It then centres the ball and gives the
// kick-off to the side that conceded, whose keeper gets action 23.
void AfterGoalState() {
  MatchStateTimer = 0;
  if (CelebrationFlag != 0 && ++AfterGoalFrames > CELEBRATION_MAX_FRAMES) CelebrationFlag = 0;
  if (CelebrationFlag != 0) return;
  // A keeper still busy with something else (fetching the ball, a dive)
  // goes back in goal in the end.
  if (++AfterGoalFrames > kKeeperWaitFrames)
    for (int side = 0; side < 2; ++side) FoulWriteAction(FoulKeeper(side), kKeeperAction);
  for (int side = 0; side < 2; ++side)
    if (IsPlayer(FoulKeeper(side)) && MatchObjects[FoulKeeper(side)].action != kKeeperAction) return;
  ResetTeamsForRestart();
  StopBall();
  BallHeight = 0;
  MatchState = STATE_AFTER_GOAL_WAIT;
  AfterGoalFrames = 0;
  ClearOffsideFlags();
  PlaceBallAt(kCentreX, kHalfway);
  MatchStateTimer = 0;
  ResetTeamsForRestart();
  const bool highEnd = BallFramePos[1] >= kHalfway;
  // Conceder and scorer come from the same ball-end test as in GoalState.
  const int conceder = highEnd ? 1 - LowGoalSide : LowGoalSide;
  kickOffSide = static_cast<uint8_t>(conceder);
  const int keeper = FoulKeeper(conceder);
  if (IsPlayer(keeper)) {
    FoulWriteAction(keeper, 23);
    MatchObjects[keeper].hasBall = 0;
  }
  StoppageSubstitutions();
  ServeSubstitutionRequests();
  // A keeper replaced at the stoppage: his successor hands the ball over.
  const int now = FoulKeeper(conceder);
  if (IsPlayer(now) && now != keeper) {
    FoulWriteAction(now, 23);
    MatchObjects[now].hasBall = 0;
  }
}

// Candidates are slots 1 onward: on the pitch, rating not negative, not on the bench and not sent
// off. A natural keeper (position attribute 0) adds 0 and an outfielder adds 1 << 20, so any
// keeper beats any outfielder. Within each group, the smallest sum of y distance to the goal line
// and x distance to the centre wins, and the earlier slot wins a tie. With no candidate, the order
// is unchanged.
void ReplaceGoalkeeper(int side) {
  side &= 1;
  const int goalY = side == LowGoalSide ? Pitch.minY : Pitch.maxY;
  int best = -1, bestDistance = 1 << 30;
  for (int place = 1; place < SIDE_OBJECTS; ++place) {
    const int object = SideSlots[side][place];
    if (object < 0 || object >= MATCH_PLAYERS || MatchObjects[object].offPitch != 0) continue;
    if (MatchObjects[object].rating < 0 || MatchObjects[object].onBench != 0) continue;
    if (IsSentOff(MatchObjects[object])) continue;
    const bool keeper = MatchObjects[object].attr[SKILL_POSITION] == 0;
    const int distance = (keeper ? 0 : 1 << 20) + std::abs(MatchObjects[object].y - goalY) +
                         std::abs(MatchObjects[object].x - Pitch.centreX);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = place;
    }
  }
  if (best < 0) return;
  // The chosen player moves into slot 0, which FoulKeeper and the rest read as the keeper, and the
  // old slot-0 object takes his place.
  std::swap(SideSlots[side][0], SideSlots[side][best]);
  const int keeper = SideSlots[side][0];
  MatchObjects[keeper].action = 122;
  MatchObjects[keeper].playedInGoal = 1;
}

// Registered at RESET_MATCH_PLAY, so the after-goal count starts from 0.
void Fouls_Reset() { AfterGoalFrames = 0; }
REGISTER_RESET(RESET_MATCH_PLAY, Fouls_Reset);
