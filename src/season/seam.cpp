// The entry points: stubs until Seam_ConnectGame points them at the parts that exist.
#include "season/seam.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "clubsim/bids.h"
#include "clubsim/boards.h"
#include "clubsim/clubsvc.h"
#include "clubsim/compbids.h"
#include "clubsim/contracts.h"
#include "clubsim/dailytick.h"
#include "clubsim/grounds.h"
#include "clubsim/haggle.h"
#include "clubsim/injuries.h"
#include "clubsim/money.h"
#include "clubsim/ratings.h"
#include "clubsim/reserves.h"
#include "clubsim/squad.h"
#include "clubsim/staffhire.h"
#include "clubsim/teamsel.h"
#include "clubsim/training.h"
#include "clubsim/transferday.h"
#include "clubsim/transfers.h"
#include "clubsim/unrest.h"
#include "clubsim/upkeep.h"
#include "clubsim/valuation.h"
#include "clubsim/yearend.h"
#include "clubsim/youth.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "gamecode/fixturematch.h"
#include "gamecode/football.h"
#include "gamecode/matchrec.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/kit_designs.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "menus/system/tactic_store.h"
#include "season/contgame.h"
#include "season/calendar.h"
#include "season/cupdraw.h"
#include "season/cupties.h"
#include "season/endseason.h"
#include "season/euroentrants.h"
#include "season/fixgen.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "season/seasonstate.h"
#include "season/teamsel_standin.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/savegame.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/honours.h"

namespace {

std::vector<SeamCall> gCalls;

void Note(const char* name, std::initializer_list<int32_t> args = {}) { gCalls.push_back(SeamCall{name, args}); }

constexpr int16_t NO_MANAGER_PLAYER = 1;

constexpr ClubSimSeam kClubSimStubs = {
    [](int16_t club) -> int16_t { Note("GetClubManager", {club}); return NO_MANAGER_PLAYER; },
    [](int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
      Note("SelectMatchTeam", {club, competition, mode, substitutes});
      StandInSelectMatchTeam(club, substitutes, competition);
    },
    [](int16_t club, int16_t competition, int16_t mode, int16_t substitutes) {
      Note("CompleteMatchTeam", {club, competition, mode, substitutes});
      StandInCompleteMatchTeam(club, substitutes);
    },
    [](int16_t player) -> int16_t { Note("GetPlayerTacticType", {player}); return 0; },
};



}  // namespace

// The stubs from program start, before any reset.
ClubSimSeam ClubSim = kClubSimStubs;

const std::vector<SeamCall>& Seam_Calls() { return gCalls; }

int Seam_CountCalls(const char* name) {
  int n = 0;
  for (const SeamCall& call : gCalls)
    if (call.name == name) ++n;
  return n;
}

void Seam_ClearCalls() { gCalls.clear(); }

void Seam_Reset() {
  ClubSim = kClubSimStubs;
  RedrawMenuBackgroundHook = nullptr;
  BusyPointerHook = nullptr;
  ChooseMatchViewHook = nullptr;
  HumanTacticRecordHook = nullptr;
  LoadNamesFileHook = nullptr;
  gCalls.clear();
}
REGISTER_RESET(RESET_SEASON, Seam_Reset);

void Seam_ConnectGame() {
  // The club simulation: managers and their tactics.
  ClubSim.getClubManager = GetClubManager;
  ClubSim.getPlayerTacticType = GetPlayerTacticType;
  // The hourglass while a day or a new season is worked out.
  BusyPointerHook = [](int16_t enter) { SetBusyPointer(enter); };
  // The facade's redraw of the plain menu background.
  RedrawMenuBackgroundHook = [] {
    DoBackground(0);
    SaveScreenBackground();
    UpdateMenuScreen();
  };
  // Team selection.
  ClubSim.selectMatchTeam = SelectMatchTeam;
  ClubSim.completeMatchTeam = CompleteMatchTeam;
  // The load's names file.
  LoadNamesFileHook = LoadNamesFile;
  // The kits a match's sides wear, the tactic records and the header badge.
  TeamKitDesignHook = [](int16_t homeClub, int16_t otherClub, int16_t contrast) {
    return GetTeamDesign(GNW_GetClubDbId(homeClub), GNW_GetClubDbId(otherClub), contrast);
  };
  // The human club's tactic is the one the tactics designer chose.
  HumanTacticRecordHook = []() -> const uint8_t* { return GetTacticRecord(GetTacticsDesignerSelection(0)); };
  ExMenu.drawClubBadge = GfxGenDrawClubBadge;
  // The continue option and the keep-alive of the day's fixtures (which
  // keeps the pre-match pages live while they are on show).
  FrontEndSeam.continueGame = [] {
    FrontEnd_NoteSeam("ContinueGame");
    ContinueGame();
  };
  KeepAliveHook = PollWhileProcessing;
  // Around the human club's match: the choice of how to follow it, the pages
  // after it, and the office's note that the new manager has played.
  ChooseMatchViewHook = [](int16_t) { ChooseMatchViewMode(); };
  PostMatchPageHook = RunPostMatchPage;
  HumanClubPlayedMatchHook = PostMatch_HumanClubPlayed;
}

int16_t ComputerSideTactic(int16_t manager) {
  if (manager < 0 || manager >= PlayerCount) return 0;
  const int type = std::clamp<int>(ClubSim.getPlayerTacticType(manager), 0, NUM_TACTIC_CODES - 1);
  const int style = std::clamp<int>(GNW_GetPlayerPersonalityBand(manager) / 2, 0, 4);
  return static_cast<int16_t>(type * 5 + style);
}

void Seam_ConnectMatchEngine() {
  PlayWatchedMatchHook = PlayFixtureMatch;
  SetUpSideFormationHook = Football_SetupTeamFormation;
  SetMatchTacticsHook = [] {
    // Entry 16 of each team block is the side's manager.
    const uint8_t* setup = GetMatchSetupRecord();
    int16_t tactic[2];
    for (int side = 0; side < 2; ++side)
      tactic[side] = ComputerSideTactic(LoadI16(setup + SetupPlayerOffset(side, SETUP_TEAM_PLAYER_COUNT - 1) +
                                                SETUP_PLAYER_NUMBER));
    SetMatchSetupTactics(tactic);
  };
}
