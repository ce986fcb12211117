// Match run control and the kick-off set-up.
#include "gamecode/matchrun.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/bytes.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "gamecode/actions.h"
#include "gamecode/activeplayers.h"
#include "gamecode/ball.h"
#include "gamecode/football.h"
#include "gamecode/highlight.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchres.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/officials.h"
#include "gamecode/playshared.h"
#include "gamecode/playsteps.h"
#include "gamecode/replay.h"
#include "gamecode/eventticker.h"

// Each side's own copy of its formation record, made by SetupSideFormations;
// CopyFormationInstructions reads the slots from here.
uint8_t WorkingFormation[2][TACTICS_RECORD_SIZE];
// Four 16-bit team ratings from the sheet, loaded only at the first kick-off.
int16_t TeamValues[2][4];
// The first of those ratings, loaded again at every kick-off.
int16_t TeamShootingValue[2];
// Set at every kick-off to the object in the side's slot 0.
int16_t SideLastToucher[2];

namespace {

constexpr int kRefereeAction = 1;
constexpr int kNearLinesmanAction = 2;
constexpr int kFarLinesmanAction = 3;
// The match state the shoot-out (period 4) starts in.
constexpr int kShootoutState = 20;
constexpr int kPeriodStartTimer = 200;
constexpr int kStarters = 11;

// Attribute bytes from the sheet values: a value read at 31 + 2k either
// copies its low byte or is converted by SkillToByte.
bool Converted(int sheetValue) {
  const Skill skill = SkillOfSheetValue(sheetValue);
  return skill == SKILL_PACE || skill == SKILL_POWER || skill == SKILL_VISION || skill == SKILL_DEADBALL ||
         skill == SKILL_CONTROL;
}

const uint8_t* TeamBlock(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side]; }

// A shirt number 1-16 of the sheet as the object of that squad place; any
// other number is no player (-1).
int16_t TakerObject(int side, int16_t shirt) {
  if (shirt < 1 || shirt > SIDE_OBJECTS) return -1;
  return static_cast<int16_t>(side * SIDE_OBJECTS + shirt - 1);
}

// Step one of every kick-off: the squad lines up in the tunnel.
void PlaceInTunnel(int object, int place) {
  MatchObject& o = MatchObjects[object];
  // Place 0 stands at tunnelX - 10. The others run from tunnelX - 365 (place 1) back to tunnelX -
  // 575 (place 15), all on one y.
  o.x = static_cast<int16_t>(place == 0 ? Pitch.tunnelX - 10 : Pitch.tunnelX - 350 - 15 * place);
  o.y = Pitch.tunnelY;
  o.action = 0;
  o.frame = -1;
  o.height = 0;
  // The exact position is the integer one with no fraction. The cast to uint32_t lets a negative
  // coordinate shift without signed overflow.
  o.fixedX = static_cast<int32_t>(static_cast<uint32_t>(o.x) << 16);
  o.fixedY = static_cast<int32_t>(static_cast<uint32_t>(o.y) << 16);
  o.hasBall = 0;
  o.touchLock = 0;
  o.secondLock = 0;
  o.stepUpCounter = 0;
  o.ruleFlag = 0;
}

// The first kick-off's squad entry: the object's counters, flags, statistics
// and rule state cleared, then name, attributes and player number from the
// sheet, and the starter, bench and rating values.
void FillFromSheet(int side, int place) {
  const int object = side * SIDE_OBJECTS + place;
  MatchObject& o = MatchObjects[object];
  // The tunnel position set just before survives the memset, which clears everything else.
  const int16_t x = o.x, y = o.y;
  const int32_t fx = o.fixedX, fy = o.fixedY;
  std::memset(&o, 0, sizeof o);
  o.x = x;
  o.y = y;
  o.fixedX = fx;
  o.fixedY = fy;
  o.frame = -1;
  o.markTarget = -1;

  const uint8_t* entry = GetMatchSetupRecord() + SetupPlayerOffset(side, place);
  // A name that fills all 20 bytes keeps its first 19 and the terminator.
  std::memcpy(o.name, entry + SETUP_PLAYER_SURNAME, sizeof o.name - 1);
  o.name[sizeof o.name - 1] = '\0';
  // Sheet values with no skill are skipped.
  for (int k = 0; k < SHEET_VALUES; ++k) {
    if (SkillOfSheetValue(k) == SKILL_COUNT) continue;
    const uint8_t* value = entry + SHEET_VALUE_FIRST + 2 * k;
    SheetSkill(o, k) = static_cast<uint8_t>(Converted(k) ? SkillToByte(LoadI16(value)) : value[0]);
  }
  o.playerNumber = LoadI16(entry + SETUP_PLAYER_NUMBER);
  // Places 0-10 start on the pitch rated 50. Of the rest, the first SubstitutesAllowed get 0 and
  // the others -1: with 3 allowed, places 11-13 get 0 and places 14-15 get -1.
  if (place < kStarters) {
    o.offPitch = 0;
    o.onBench = 0;
    o.rating = 50;
  } else {
    o.offPitch = 1;
    o.onBench = 1;
    o.rating = static_cast<int8_t>(place - kStarters < SubstitutesAllowed ? 0 : -1);
  }
}

// Step two: only at the first kick-off of a live match.
void FirstKickOff() {
  MatchResults_ClearTables();
  ClearHeatMaps();
  ClearHighlightCount();
  EventTicker_Reset();  // the day's other goals show once a match
  Officials_NewMatch();
  // A value from 20 to 99, drawn once a match.
  offsideRoll = static_cast<int16_t>(GameRandom() % 80 + 20);
  const uint8_t* header = GetMatchSetupRecord();
  SubstitutesAllowed = LoadI16(header + SETUP_SUBSTITUTES);
  SubstitutionsAllowed = static_cast<int16_t>(SetupSubstitutionsAllowed(header));
  for (int side = 0; side < 2; ++side) {
    const uint8_t* team = TeamBlock(side);
    CaptainObject[side] = TakerObject(side, LoadI16(team + SETUP_TEAM_CAPTAIN));
    CornerTakerObject[side] = TakerObject(side, LoadI16(team + SETUP_TEAM_CORNER_TAKER));
    PenaltyTakerObject[side] = TakerObject(side, LoadI16(team + SETUP_TEAM_PENALTY_TAKER));
    FreeKickTakerObject[side] = TakerObject(side, LoadI16(team + SETUP_TEAM_FREE_KICK_TAKER));
    for (int v = 0; v < 4; ++v) TeamValues[side][v] = LoadI16(team + SETUP_TEAM_RATINGS + 2 * v);
    SubstitutionsUsed[side] = 0;
    for (int place = 0; place < SIDE_OBJECTS; ++place) FillFromSheet(side, place);
  }
  SetupSideFormations();
}

// The match length of the header in minutes of a half; an unwritten or
// broken header (below 1) plays the shortest match.
int MatchLength() {
  const int length = LoadI16(GetMatchSetupRecord() + SETUP_MATCH_LENGTH);
  return length < 1 ? 1 : length;
}

}  // namespace

// A bench below 0 counts as 0. A number of changes outside 0 to the bench size gives the bench
// size: bench 5 with 3 changes allows 3, and with 7 or -1 allows 5.
int SetupSubstitutionsAllowed(const uint8_t* header) {
  const int bench = std::max<int>(0, LoadI16(header + SETUP_SUBSTITUTES));
  const int changes = LoadI16(header + SETUP_SUBSTITUTIONS_ALLOWED);
  return changes >= 0 && changes <= bench ? changes : bench;
}

// Half the sheet value added to 50, capped only at 100: 60 gives 80, and 120 gives 110, which is
// capped to 100. Division truncates, so 7 gives 53.
int SkillToByte(int value) {
  const int byte = 50 + value / 2;
  return byte < 100 ? byte : 100;
}

// Seconds of period p: periods 0-1 get a full half, 2-3 a third of it, later periods none. A
// length of 45 gives 2700 and 900.
int PeriodClockLength(int p) {
  const int length = MatchLength();
  return p <= 1 ? length * 60 : p <= 3 ? length * 20 : 0;
}

// The hook passed to each RunStep; the RESET_MATCH reset clears it.
StepProbe MatchRunStepProbe = nullptr;

// Returns 1 when the match can run. In replay mode 3, a slot that fails to load frees the buffer
// just allocated and returns 0 before motions, pitch or environment are set up.
int MatchRunStart() {
  RunStep(MatchRunStepProbe, "alloc", ReplayBuffer_Alloc);
  if (replayMode == 3 && !CurrentMatchViews.loadReplaySlot()) {
    RunStep(MatchRunStepProbe, "free", ReplayBuffer_Free);
    return 0;
  }
  PlaySteps.loadMotions();
  SetPitchGeometry();
  CreateMatchEnvironment();
  return 1;
}

void PlayPeriod() {
  // In replay mode 3 the buffer loaded by MatchRunStart is kept; in every other mode it is reset
  // each period.
  if (replayMode != 3) RunStep(MatchRunStepProbe, "reset", ReplayBuffer_Reset);
  KickOffSetup();
  MatchFrame();
}

// Releases what MatchRunStart set up, the replay buffer last.
void MatchRunEnd() {
  DestroyMatchEnvironment();
  RunStep(MatchRunStepProbe, "free", ReplayBuffer_Free);
}

void KickOffSetup() {
  // 1. Both squads in the tunnel.
  for (int object = 0; object < MATCH_PLAYERS; ++object) PlaceInTunnel(object, object % SIDE_OBJECTS);
  ActivePlayers_KickOffReset();

  // 2. The match's own values, once.
  if (period == 0 && replayMode != 3) FirstKickOff();
  for (int side = 0; side < 2; ++side) TeamShootingValue[side] = LoadI16(TeamBlock(side) + SETUP_TEAM_RATINGS);

  // 3. Every period.
  focusObject = OBJECT_BALL;
  PassReceiver = -1;
  CornerRecord = -1;
  GoalKickRecord = -1;
  HandballOffender = -1;
  const int ground = GetMatchSetupRecord()[SETUP_GROUND];
  BallKickOffReset(ground);  // holders, out state, cooldowns; the ball at rest on the centre spot
  // SetupSideFormations fills SideSlots at the first kick-off; slot 0 is the object given the
  // keeper action below.
  for (int side = 0; side < 2; ++side) SideLastToucher[side] = SideSlots[side][0];
  StartPeriodClock(PeriodClockLength(period));
  // The officials' pace is set every period, since the sheet fills only the players.
  MatchObjects[OBJECT_REFEREE].attr[SKILL_PACE] = 80;
  MatchObjects[OBJECT_LINESMAN_NEAR].attr[SKILL_PACE] = 60;
  MatchObjects[OBJECT_LINESMAN_FAR].attr[SKILL_PACE] = 60;

  CurrentSide = kickOffSide;
  // Periods 0-3 restart from the centre spot. Period 4 sets only the keepers, the ball marker and
  // the state, with no ball position of its own.
  if (period != 4) {
    // 4. A kick-off from the centre spot.
    ballX = Pitch.centreX;
    ballY = Pitch.centreY;
    ballFixedX = static_cast<int32_t>(static_cast<uint32_t>(ballX) << 16);
    ballFixedY = static_cast<int32_t>(static_cast<uint32_t>(ballY) << 16);
    // The restart-spot marker is hidden off the pitch.
    MatchObjects[OBJECT_RESTART_SPOT].y = Pitch.offPitch;
    // Possession starts with side 0, whichever side kicks off.
    PossessionSide = 0;
    for (int side = 0; side < 2; ++side) SetPlayerAction(SideSlots[side][0], kKeeperAction);
    SetPlayerAction(OBJECT_REFEREE, kRefereeAction);
    SetPlayerAction(OBJECT_LINESMAN_NEAR, kNearLinesmanAction);
    SetPlayerAction(OBJECT_LINESMAN_FAR, kFarLinesmanAction);
    PlaceBallMarker(0);
    MatchState = STATE_PERIOD_START;
    MatchStateTimer = kPeriodStartTimer;
  } else {
    // 5. The shoot-out.
    for (int side = 0; side < 2; ++side) SetPlayerAction(SideSlots[side][0], kKeeperAction);
    PlaceBallMarker(0);
    MatchState = kShootoutState;
  }
}

// Squad place i of each side fills slot i. A human side's formation comes from
// Football_SetupTeamFormation and any other from Football_LoadMatchFormation. Either is copied
// into WorkingFormation before the instructions and team shape are built from it.
void SetupSideFormations() {
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < SIDE_OBJECTS; ++i) SideSlots[side][i] = static_cast<int16_t>(side * SIDE_OBJECTS + i);
  for (int side = 0; side < 2; ++side) {
    if (TeamBlock(side)[SETUP_TEAM_HUMAN])
      Football_SetupTeamFormation(static_cast<int16_t>(side));
    else
      Football_LoadMatchFormation(static_cast<int16_t>(side));
    std::memcpy(WorkingFormation[side], Football_GetTeamFormation(static_cast<int16_t>(side)), TACTICS_RECORD_SIZE);
    CopyFormationInstructions(side);
    PlaySteps.initTeamShape(side);
  }
}

// Every position 0-15 is first cleared: instructions zero, partner NO_PARTNER, misc 255 and no
// mark target. Bench positions from TACTICS_SLOTS on keep that cleared state.
void CopyFormationInstructions(int side) {
  if (side < 0 || side > 1) return;
  const uint8_t* formation = WorkingFormation[side];
  for (int position = 0; position < SIDE_OBJECTS; ++position) {
    const int object = SideSlots[side][position];
    if (object < 0 || object >= MATCH_PLAYERS) continue;
    MatchObject& o = MatchObjects[object];
    std::memset(o.instructions, 0, sizeof o.instructions);
    o.instructions[INSTRUCTION_PARTNER] = NO_PARTNER;
    std::memset(o.misc, 255, sizeof o.misc);
    o.markTarget = -1;
    if (position >= TACTICS_SLOTS) continue;  // the bench has no formation slot
    const uint8_t* slot = formation + FormationSlotOffset(position);
    for (int i = 0; i < 3; ++i) o.instructions[INSTRUCTION_FIRST + i] = slot[SLOT_INSTRUCTIONS + i];
    // The two shape bytes are the first bytes of the first and second marking fields.
    o.instructions[INSTRUCTION_SHAPE] = slot[SLOT_MARKING];
    o.instructions[INSTRUCTION_SHAPE + 1] = slot[SLOT_MARKING + 2];
    // The low five bits of the slot flags name a partner slot, and slot 0 is never a partner. The
    // partner is stored as his squad place in his side, so partner slot 4 of side 1, object 20, is
    // stored as 4.
    const int partner = static_cast<int>(LoadU32(slot + SLOT_FLAGS) & 31);
    if (partner >= 1 && partner < TACTICS_SLOTS) {
      const int partnerObject = SideSlots[side][partner];
      if (partnerObject >= 0 && partnerObject < MATCH_PLAYERS)
        o.instructions[INSTRUCTION_PARTNER] = static_cast<uint8_t>(partnerObject - side * SIDE_OBJECTS);
    }
    // The three marking fields: a field of 0 marks no-one.
    for (int i = 0; i < 3; ++i) {
      const int16_t field = LoadI16(slot + SLOT_MARKING + 2 * i);
      if (field != 0) o.misc[i] = static_cast<uint8_t>(field & 0xFF);
    }
    // The third marking field gives the mark target when it is 1-15; otherwise the target is -1.
    const int16_t target = LoadI16(slot + SLOT_MARKING + 4);
    o.markTarget = target > 0 && target < SIDE_OBJECTS ? static_cast<int8_t>(target) : -1;
  }
}

// Clears this file's per-match arrays on RESET_MATCH.
void MatchRun_Reset() {
  std::memset(WorkingFormation, 0, sizeof WorkingFormation);
  std::memset(TeamValues, 0, sizeof TeamValues);
  TeamShootingValue[0] = TeamShootingValue[1] = 0;
  SideLastToucher[0] = SideLastToucher[1] = 0;
}
REGISTER_RESET(RESET_MATCH, MatchRun_Reset);

namespace {
void MatchRunStepProbe_Reset() { MatchRunStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_MATCH, MatchRunStepProbe_Reset);
