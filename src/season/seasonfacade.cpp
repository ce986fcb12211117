// The world facade's services that the season answers (see seasonfacade.h).
#include "season/seasonfacade.h"

#include "world/squadlist.h"
#include "clubsim/training.h"
#include "season/calendar.h"
#include "season/endseason.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "world/funcs.h"
#include "world/records.h"
#include "world/seasonstate.h"

namespace {

constexpr int16_t TEXT_PROMOTED = 1818;

void Put(int16_t* out, int32_t value) {
  if (out != nullptr) *out = static_cast<int16_t>(value);
}

}  // namespace

// ---- the day ----

int16_t GNW_FindHumanFixtureComp(int16_t manager) {
  int16_t division = -1;
  HumanFixtureComp[0] = FindHumanFixtureComp(manager, &division);
  HumanFixtureComp[1] = division;
  return HumanFixtureComp[0];
}

int16_t GNW_PlayNextFixture() {
  int16_t fixture = -1;
  return static_cast<int16_t>(PlayNextFixture(&fixture));
}

void GNW_AdvanceDay() {
  if (BusyPointerHook != nullptr) BusyPointerHook(1);
  const int16_t season = SeasonCounter;
  AdvanceDay();
  if (SeasonCounter != season) SnapshotSquadProgress(GNW_GetHumanClub(1));
  // Each club's squad counts as the day leaves them: the club simulation
  // reads a club's counts without building its list, and a game loaded from
  // a save made now builds every list afresh, so both go on from the same
  // counts and the same current list.
  BuildEverySquadList();
  if (BusyPointerHook != nullptr) BusyPointerHook(0);
}

// ---- new games ----

void GNW_StartNewGame() { StartNewGame(); }
void GNW_InstallHumanManager(int16_t manager, int16_t previousPlayer) { InstallHumanManager(manager, previousPlayer); }

// ---- captains and set pieces ----

void GNW_PickClubCaptain(int16_t club) { PickAndFindCaptain(club); }
int16_t GNW_FindBestFreeKickTaker(int16_t club) { return FindBestFreeKickTaker(club); }
int16_t GNW_FindBestPenaltyTaker(int16_t club) { return FindBestPenaltyTaker(club); }
int16_t GNW_FindBestCornerTaker(int16_t club) { return FindBestCornerTaker(club); }

// ---- records and tables ----

int16_t GNW_GetRecordCareerGoals(int16_t* player) {
  Put(player, RecordCareerGoalsPlayer);
  return RecordCareerGoals;
}

int16_t GNW_GetRecordCareerApps(int16_t* player) {
  Put(player, RecordCareerAppsPlayer);
  return RecordCareerApps;
}

int16_t GNW_GetPromotedMark(int16_t division, int16_t* mark, int16_t place) {
  Put(mark, -1);
  if (division < 1 || division >= NUM_DIVISIONS || place < 0 || place >= PLAYOFF_PLACES) return -1;
  const int16_t club = PlayoffClubs[division][place];
  if (!IsWorldClub(club)) return -1;
  if (GNW_GetClubDivision(club) == division - 1) Put(mark, TEXT_PROMOTED);
  return club;
}
