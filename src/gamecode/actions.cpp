// The players' action codes and their dispatcher.
#include "gamecode/actions.h"

#include <cstdint>
#include <initializer_list>

#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/basicacts.h"
#include "gamecode/challenge.h"
#include "gamecode/control.h"
#include "gamecode/keeper.h"
#include "gamecode/keeperpos.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/movement.h"
#include "gamecode/outfield.h"
#include "gamecode/outfield2.h"
#include "gamecode/passes.h"
#include "gamecode/playsteps.h"
#include "gamecode/restarts.h"
#include "gamecode/setplays.h"
#include "gamecode/shots.h"
#include "gamecode/teamops.h"

// The handler for each action code, called with the player's object index. Actions_InstallDefaults
// fills every slot, so player_action never calls a null entry for a code inside 0 to
// ACTION_CODES-1.
ActionHandler PlayerActionTable[ACTION_CODES] = {};
// Raised by one for each active player's frame in player_action before his handler runs; zeroed by
// ActionFrames_Reset at each match-play reset.
int32_t ActionFramesRun[ACTION_CODES] = {};

namespace {

// Codes without behaviour: a player left in one stands still.
void EmptyAction(int) {}

// The keeper's codes no action sets (120-173 without a handler of their own).
void GoalkeeperAction(int) {}

// Pairs a code with its handler; Actions_InstallDefaults copies each pair over the default
// handlers.
struct CodeHandler {
  int code;
  ActionHandler handler;
};

// Codes need not be in order (145 comes before 124), but each must be below ACTION_CODES, since it
// indexes the table unchecked. If a code appeared twice, the later entry would win. Codes missing
// here keep EmptyAction, or GoalkeeperAction from 120 up.
constexpr CodeHandler kHandlers[] = {
    {0, Action_Standing},           {3, Action_RunToTarget},       {4, Action_OpenPlay},
    {5, Action_LookForPass},     {6, Action_OnTheBall},         {7, Action_TurnWithBall},
    {8, Action_TurnWithBall},    {9, Action_TurnWithBall},      {10, Action_TurnWithBall},
    {11, Action_TurnWithBall},   {12, Action_TurnWithBall},     {13, Action_TurnWithBall},
    {14, Action_FollowBall},     {15, Action_Dribble},          {16, Action_RunWithBall},
    {17, Action_PassReceiver},   {18, Action_Cross},            {19, Action_ThrowInPickUp},
    {20, Action_QuickFreeKick},   {21, Action_ThrowInWalk},       {22, Action_CornerWalk},
    {23, Action_HandToKeeper},    {24, Action_KickOffWalk},       {25, Action_HoldTheLine},
    {26, Action_KickOffWalk},     {27, Action_KickOffTaker},     {28, Action_StandingChallenge},
    {29, Action_StandingPass},   {30, Action_WalkToRestartPlace},       {31, Action_StandBy},
    {32, Action_FirmBlock},      {33, Action_Stumble},          {34, Action_Backheel},
    {35, Action_LongThrow},       {36, Action_DeadBallDelivery},          {37, Action_JumpTackle},
    {41, Action_ThrowWindUp},       {42, Action_ShortThrow},        {43, Action_FreeKickLineUp},
    {44, Action_FreeKickLineUp},  {45, Action_MarkedPosition},     {46, Action_Header},
    {47, Action_Header},         {48, Action_Header},           {49, Action_BallControl},
    {50, Action_Header},         {51, Action_Header},            {52, Action_Shot},
    {53, Action_RestartOrganiser}, {54, Action_WaitAtSpot},       {55, Action_RestartTaker},
    {56, Action_Tackle},         {57, Action_AfterRestart},        {58, Action_Wall},
    {59, Action_FreeKickSetUp},   {60, Action_PenaltyTaker},     {61, Action_WalkBackDelayed},
    {63, Action_WalkToSpot},      {66, Action_BackheelPass},     {67, Action_WalkToCornerFlag},
    {68, Action_FreeKickLineUp},  {69, Action_Celebrate},        {70, Action_JoinCelebration},
    {71, Action_DirectFreeKick},  {72, Action_Dive},             {73, Action_FallAndGetUp},
    {75, Action_Cross},          {76, Action_ThrowInPair},       {77, Action_RunningPass},
    {78, Action_Shot},           {79, Action_BallControl},           {80, Action_Volley},
    {81, Action_Shot},           {82, Action_Header},            {83, Action_Volley},
    {84, Action_Volley},         {85, Action_WaitForPass},      {86, Action_Header},
    {87, Action_Header},          {88, Action_BallControl},      {89, Action_StandingChallenge},
    {90, Action_WonChallenge},   {91, Action_ShirtPull},        {93, Action_StumbleForward},
    {94, Action_FreeKickDelivery},{95, Action_PenaltyKick},           {96, Action_RunToPoint},
    {97, Action_CurledShot},            {98, Action_CurledShot},              {99, Action_Handball},
    {100, Action_PlayOnce},       {102, Action_StumbleOn},             {103, Action_WalkToPoint},
    {105, Action_SlidingTackle},     {106, Action_PlacedShot},             {107, Action_PlacedShot},
    {108, Action_FollowLayOff},    {109, Action_PassOnTheMove},          {110, Action_BackheelPass},
    {111, Action_TrotAfterClearance}, {112, Action_SideStep},   {113, Action_SideStep},
    {114, Action_Block},          {115, Action_Block},            {116, Action_RecklessChallenge},
    // The goalkeeper's actions.
    {120, Keeper_DecisionAction}, {122, Keeper_OpenPlay},   {145, Keeper_ComeOut},
    {124, Keeper_TakeAtFeet},     {125, Keeper_EasyTake},
    {126, Keeper_Dive},          {127, Keeper_Dive},            {128, Keeper_BallBack},
    {129, Keeper_Dive},          {130, Keeper_Dive},            {131, Keeper_HandKick},
    {132, Keeper_GoalKick},      {133, Keeper_DesperateClear},  {134, Keeper_Punch},
    {135, Keeper_TipOver},       {136, Keeper_Dive},            {137, Keeper_Dive},
    {140, Keeper_EasyCatch},     {141, Keeper_Dive},            {143, Keeper_NoProblems},
    {149, Keeper_LowCatch},      {150, Keeper_LowTake},         {151, Keeper_GatherUp},
    {152, Keeper_Dive},          {153, Keeper_Dive},            {154, Keeper_LegSave},
    {155, Keeper_LegSave},       {158, Keeper_GoalKickLoop},    {159, Keeper_Bowl},
    {123, Keeper_Distribute},    {156, Keeper_GoalKickRunUp},   {157, Keeper_GoalKickApproach},
    {160, Keeper_Motion101},     {161, Keeper_Motion102},       {165, Keeper_Dive},
    {166, Keeper_Dive},          {167, Keeper_Dive},            {168, Keeper_Dive},
    {169, Keeper_Dive},          {170, Keeper_Dive},            {171, Keeper_Dive},
    {172, Keeper_Dive},          {173, Keeper_Dive},
};

// A player with cardState 2 or more counts as dismissed even while still on the pitch;
// player_action then takes him off once RefereeDecision is 0.
bool Active(const MatchObject& p) { return p.offPitch == 0 && p.sentOff == 0 && p.cardState < 2; }

// The team replan runs only when the player leaves the pitch for the first time, so calling this
// again on a player already off changes his fields but does not replan. Motion -1 and action 0
// leave him with no movement.
void TakeOff(int object) {
  MatchObject& p = MatchObjects[object];
  if (p.offPitch == 0) PlaySteps.replanTeams();
  p.fixedX = 0;
  p.fixedY = 0;
  p.x = 0;
  p.y = 0;
  p.action = 0;
  p.offPitch = 1;
  p.motion = -1;
}

}  // namespace

// The order of the steps matters: all codes get EmptyAction, then 120-173 get GoalkeeperAction,
// then 121, 144 and 164 go back to EmptyAction, and the named handlers go in last so they override
// both defaults.
void Actions_InstallDefaults() {
  for (auto& h : PlayerActionTable) h = EmptyAction;
  for (int code = 120; code < ACTION_CODES; ++code) PlayerActionTable[code] = GoalkeeperAction;
  for (int code : {121, 144, 164}) PlayerActionTable[code] = EmptyAction;
  for (const CodeHandler& h : kHandlers) PlayerActionTable[h.code] = h.handler;
}

// Objects below SIDE_OBJECTS are side 0 and the rest are side 1; CurrentSide switches at that
// boundary. Handlers work on the Actor globals, so those must be loaded before each handler runs
// and stored back after it.
void player_action() {
  MoversCount = 0;
  CurrentSide = 0;
  for (int i = 0; i < MATCH_PLAYERS; ++i) {
    if (i == SIDE_OBJECTS) CurrentSide = 1;
    MatchObject& p = MatchObjects[i];
    if (Active(p)) {
      // The starting fixed-point position is kept so CountWork can measure how far this frame's
      // step moved the player.
      const int32_t fromX = p.fixedX, fromY = p.fixedY;
      ActorX = p.x;
      ActorY = p.y;
      ActorFixedX = p.fixedX;
      ActorFixedY = p.fixedY;
      // A man who neither turns nor steps aside this frame runs the way he faces.
      p.heading = p.facing;
      // A bad code is logged and no handler runs, but the write-back below still happens; the
      // player stays where he was.
      if (p.action < 0 || p.action >= ACTION_CODES) {
        DPRINT(DEBUG_GENERAL, 1, "player_action(): Player action out of range %d - player %d\n", p.action, i);
      } else {
        ++ActionFramesRun[p.action];
        PlayerActionTable[p.action](i);
      }
      p.fixedX = ActorFixedX;
      p.fixedY = ActorFixedY;
      // Positions are 16.16 fixed point: 2621440 / 65536 gives pixel 40. Integer division
      // truncates toward zero for negative values.
      p.x = static_cast<int16_t>(ActorFixedX / 65536);
      p.y = static_cast<int16_t>(ActorFixedY / 65536);
      if (MatchState == STATE_OPEN_PLAY) {
        MarkPlayingFrames(i);
        CountWork(i, fromX, fromY);
      }
    } else if (RefereeDecision == 0) {
      TakeOff(i);
    }
    // The holder fields store the object index plus one, with 0 meaning nobody. Player 5 holding
    // the ball reads 6, and the field is cleared as soon as he is off the pitch.
    if (p.offPitch != 0) {
      if (keeperHolder == i + 1) keeperHolder = 0;
      if (throwHolder == i + 1) throwHolder = 0;
    }
  }
}

// The bound is MATCH_OBJECTS, not MATCH_PLAYERS, so objects other than players can take a code.
// The code itself is stored without a range check; player_action logs and skips any code outside 0
// to ACTION_CODES-1.
void SetPlayerAction(int object, int code) {
  if (object < 0 || object >= MATCH_OBJECTS) return;
  MatchObject& o = MatchObjects[object];
  o.action = static_cast<int16_t>(code);
  o.frame = 0;
  o.height = 0;
  o.actionCounter = 0;
  o.actionArg = 0;
  o.actionArg2 = 0;
}

// The table is filled at the world reset, which comes before the match layer, so a match-layer
// module's reset can replace entries afterwards.
REGISTER_RESET(RESET_WORLD, Actions_InstallDefaults);

namespace {
// Clears the per-code frame counts so each match's summary starts from zero.
void ActionFrames_Reset() {
  for (int32_t& n : ActionFramesRun) n = 0;
}
}  // namespace
REGISTER_RESET(RESET_MATCH_PLAY, ActionFrames_Reset);
