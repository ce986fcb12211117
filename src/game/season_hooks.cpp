// The season's hooks into the menus and the match engine, connected as the game starts.
#include "game/season_hooks.h"

#include <algorithm>

#include "clubsim/clubfacade.h"
#include "clubsim/teamsel.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "gamecode/fixturematch.h"
#include "gamecode/football.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/tactic_store.h"
#include "menus/system/ticker_drawing.h"
#include "season/calendar.h"
#include "menus/front_end/contgame.h"
#include "season/cupdraw.h"
#include "season/cupties.h"
#include "season/endseason.h"
#include "season/euroentrants.h"
#include "season/fixgen.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/honours.h"
#include "world/kit_designs.h"
#include "world/matchrec.h"
#include "world/newsticker.h"
#include "world/players.h"
#include "season/savegame.h"
#include "world/seasonstate.h"
#include "world/textmess.h"

void SeasonHooks_Reset() {
  RedrawMenuBackgroundHook = nullptr;
  BusyPointerHook = nullptr;
  ChooseMatchViewHook = nullptr;
  HumanTacticRecordHook = nullptr;
  LoadNamesFileHook = nullptr;
  MessageBoxHook = nullptr;
  NewsTickerBoxHook = nullptr;
}
REGISTER_RESET(RESET_SEASON, SeasonHooks_Reset);

void SeasonHooks_ConnectGame() {
  // The hourglass while a day or a new season is worked out.
  BusyPointerHook = [](int16_t enter) { SetBusyPointer(enter); };
  // The facade's redraw of the plain menu background.
  RedrawMenuBackgroundHook = [] {
    DoBackground(0);
    SaveScreenBackground();
    UpdateMenuScreen();
  };
  // The load's names file.
  LoadNamesFileHook = LoadNamesFile;
  // The news in the menus' message box, and the ticker's box while days run.
  MessageBoxHook = DoMessageBox;
  NewsTickerBoxHook = DrawNewsTickerBox;
  // The kits a match's sides wear, the tactic records and the header badge.
  TeamKitDesignHook = [](int16_t homeClub, int16_t otherClub, int16_t contrast) {
    return GetTeamDesign(GNW_GetClubDbId(homeClub), GNW_GetClubDbId(otherClub), contrast);
  };
  // The human club's tactic is the one the tactics designer chose.
  HumanTacticRecordHook = []() -> const uint8_t* { return GetTacticRecord(GetTacticsDesignerSelection(0)); };
  HeaderClubBadgeOn = true;
  // The keep-alive of the day's fixtures (which keeps the pre-match pages
  // live while they are on show).
  KeepAliveHook = PollWhileProcessing;
  // Around the human club's match: the choice of how to follow it, the pages
  // after it, and the office's note that the new manager has played.
  ChooseMatchViewHook = [](int16_t) { ChooseMatchViewMode(); };
  PostMatchPageHook = RunPostMatchPage;
  HumanClubPlayedMatchHook = PostMatch_HumanClubPlayed;
}

int16_t ComputerSideTactic(int16_t manager) {
  if (manager < 0 || manager >= PlayerCount) return 0;
  const int type = std::clamp<int>(GNW_GetPlayerTacticType(manager), 0, NUM_TACTIC_CODES - 1);
  const int style = std::clamp<int>(GNW_GetPlayerPersonalityBand(manager) / 2, 0, 4);
  return static_cast<int16_t>(type * 5 + style);
}

void SeasonHooks_ConnectMatchEngine() {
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
