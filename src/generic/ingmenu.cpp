#include "generic/ingmenu.h"

#include <algorithm>
#include <cstring>

#include "engine/debug.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/football.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"
#include "gamecode/setplays.h"
#include "gamecode/teamshape.h"
#include "generic/analysis.h"
#include "generic/infopages.h"
#include "generic/marking.h"
#include "generic/matchctrl.h"
#include "generic/overlay.h"
#include "generic/pausemenu.h"
#include "generic/s_mn0.h"
#include "menus/system/menu_machine.h"
#include "generic/vidopt_menu.h"
#include "render256/vidopt.h"

int16_t InGameMenuCode = 0;
int16_t InGameMenuSide = 0;
int16_t InGameMenuForced = 0;

namespace {

// The loop's calls out, each a step of the probe.
void Step(const char* name, void (*run)()) { RunStep(InGameMenuStepProbe, name, run); }

// The pointer stays where the player left it: the menus open with the
// view's pointer (the menu machine would put it in the middle) and the view
// built after them takes the menus' pointer back.
struct PointerAt {
  int x, y;
};

void MenusTakePointer(const PointerAt& at) {
  const int scale = std::max<int>(1, GetScreenScale());
  SetPointerPosition(static_cast<int16_t>(at.x * scale), static_cast<int16_t>(at.y * scale));
}

PointerAt MenusPointer() {
  const int scale = std::max<int>(1, GetScreenScale());
  return {GetPointerX() / scale, GetPointerY() / scale};
}

// The squad order of each side as the menus opened. A side whose tactics
// and order the screens left as they were is not re-planned: looking at the
// Subs/Tactics screen changes nothing on the pitch.
struct MenuEntry {
  bool taken = false;
  int16_t slots[2][SIDE_OBJECTS] = {};
};
MenuEntry gEntry;

void NoteEntry() {
  gEntry.taken = true;
  std::memcpy(gEntry.slots, SideSlots, sizeof gEntry.slots);
}

// The side's tactics or squad order differ from what the match plays with.
bool SideChanged(int side) {
  if (std::memcmp(WorkingFormation[side], Football_GetTeamFormation(static_cast<int16_t>(side)), TACTICS_RECORD_SIZE) !=
      0)
    return true;
  return !gEntry.taken || std::memcmp(gEntry.slots[side], SideSlots[side], sizeof gEntry.slots[side]) != 0;
}

void Open(int16_t code, int16_t side, int16_t forced) {
  InGameMenuCode = code;
  InGameMenuSide = side;
  InGameMenuForced = forced;
  InGameMenusLoop();
}

}  // namespace

StepProbe InGameMenuStepProbe = nullptr;

void InGameMenu_Reset() {
  InGameMenuCode = 0;
  InGameMenuSide = 0;
  InGameMenuForced = 0;
  InGameMenuStepProbe = nullptr;
  gEntry = MenuEntry{};
}
REGISTER_RESET(RESET_PRESENTATION, InGameMenu_Reset);

int16_t InGameMenu_HumanSide() {
  return GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_HUMAN] != 0 ? 1 : 0;
}

void InGameMenu_ReplanSide(int side) {
  if (side < 0 || side > 1 || !SideChanged(side)) return;
  std::memcpy(WorkingFormation[side], Football_GetTeamFormation(static_cast<int16_t>(side)), TACTICS_RECORD_SIZE);
  CopyFormationInstructions(side);
  PlaySteps.initTeamShape(side);
  UpdateShapeTargets();
}

void InGameMenusLoop() {
  PointerAt pointer{};
  GetViewPointer(&pointer.x, &pointer.y);
  Step("destroy", DestroyMatchEnvironment);
  Step("menus on", InitSetOfMenus);
  MenusTakePointer(pointer);
  NoteEntry();
  while (InGameMenuCode != INGAME_MENU_LEAVE) {
    DPRINT(DEBUG_GENERAL, 10, "InGameMenusLoop(): menu %d, side %d%s (tick %u)\n", InGameMenuCode, InGameMenuSide,
           InGameMenuForced ? ", forced" : "", TimerTicks.load());
    switch (InGameMenuCode) {
      case INGAME_MENU_PAUSE:
        Step("pause", PauseMenu);
        break;
      case INGAME_MENU_OPTIONS:
        Step("options", InGameOptionsMenu);
        InGameMenuCode = INGAME_MENU_PAUSE;
        break;
      case INGAME_MENU_VIDEO_OPTIONS:
        Step("video options", VideoOptionsMenu);
        InGameMenuCode = INGAME_MENU_PAUSE;
        break;
      case INGAME_MENU_SUBS_TACTICS:
        Step("subs tactics", SubsTacticsMenu);
        // Both sides: the screen shows the other side's team too.
        RunStep(InGameMenuStepProbe, "replan", [] { InGameMenu_ReplanSide(0); }, {0});
        RunStep(InGameMenuStepProbe, "replan", [] { InGameMenu_ReplanSide(1); }, {1});
        break;
      case INGAME_MENU_PERFORMANCE:
        Step("performance", PerformancePage);
        break;
      case INGAME_MENU_LINE_UPS:
        Step("line-ups", LineUpsPage);
        break;
      case INGAME_MENU_STATS:
        Step("stats", StatsPage);
        break;
      case INGAME_MENU_PITCH_ACTION:
        Step("pitch action", PitchActionPage);
        break;
      case INGAME_MENU_MARKING:
        Step("marking", MarkingMenu);
        break;
      default:
        FatalError("ERROR: InGameMenusLoop, Default Case hit '%d'\n", InGameMenuCode);
    }
  }
  gEntry.taken = false;
  // Every panel of the Commentary and Scanner views is drawn afresh.
  Analysis_RequestFullRedraw();
  Overlay_RequestFullRedraw();
  pointer = MenusPointer();
  Step("menus off", UninitSetOfMenus);
  Step("create", CreateMatchEnvironment);
  SetViewPointer(pointer.x, pointer.y);
}

void InGameMenu_OpenLineUps() { Open(INGAME_MENU_LINE_UPS, InGameMenu_HumanSide(), 0); }

void InGameMenu_OpenPause() { Open(INGAME_MENU_PAUSE, InGameMenu_HumanSide(), 0); }

void InGameMenu_OpenSubsTactics(int side) {
  if (side < 0 || side > 1) return;
  if (GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN] == 0) return;
  Open(INGAME_MENU_SUBS_TACTICS, static_cast<int16_t>(side), 1);
}

void InGameMenu_OpenAt(int code) { Open(static_cast<int16_t>(code), InGameMenu_HumanSide(), 0); }

void PenaltyShootOutMenus() {
  PointerAt pointer{};
  GetViewPointer(&pointer.x, &pointer.y);
  Step("destroy", DestroyMatchEnvironment);
  Step("menus on", InitSetOfMenus);
  MenusTakePointer(pointer);
  for (int16_t side = 0; side < 2; ++side) {
    InGameMenuSide = side;
    Step("takers", ShootOutOrderMenu);
  }
  pointer = MenusPointer();
  Step("menus off", UninitSetOfMenus);
  Step("create", CreateMatchEnvironment);
  SetViewPointer(pointer.x, pointer.y);
}
