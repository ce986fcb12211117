// The front-end controller (see front_end_controller.h).
#include "menus/front_end/front_end_controller.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "generic/exhibit.h"
#include "engine/gamesound.h"
#include "generic/matchctrl.h"
#include "generic/replayfile.h"
#include "menus/screens/start/replay_list.h"
#include "menus/debug/soak_run.h"
#include "menus/debug/soak_screens.h"
#include "gamecode/replay.h"
#include "menus/screens/club/arrange_friendly.h"
#include "menus/screens/club/fixtures.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/player_stats.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/club/statistics.h"
#include "menus/screens/club/tactics_designer.h"
#include "menus/screens/match_day/match_analysis.h"
#include "menus/screens/match_day/match_facts.h"
#include "menus/screens/match_day/match_summary.h"
#include "menus/screens/match_day/todays_fixtures.h"
#include "menus/screens/office/finances.h"
#include "menus/screens/office/job_centre.h"
#include "menus/screens/office/managers_office.h"
#include "menus/screens/office/set_price.h"
#include "menus/screens/office/staff_appointments.h"
#include "menus/screens/start/friendly_setup.h"
#include "menus/screens/start/save_and_load.h"
#include "menus/screens/start/select_team.h"
#include "menus/screens/start/start_page.h"
#include "menus/screens/stats/club_records.h"
#include "menus/screens/stats/competition_fixtures.h"
#include "menus/screens/stats/fixture_sheets.h"
#include "menus/screens/stats/goal_stats.h"
#include "menus/screens/stats/hotshots.h"
#include "menus/screens/stats/rankings.h"
#include "menus/screens/stats/rest_of_the_world.h"
#include "menus/screens/training/individual_training.h"
#include "menus/screens/training/team_training.h"
#include "menus/screens/training/training_rows.h"
#include "menus/screens/training/training_schedule.h"
#include "menus/screens/transfers/negotiate_contract.h"
#include "menus/screens/transfers/negotiations.h"
#include "menus/screens/transfers/player_search.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/help_panel.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/menu_machine.h"
#include "menus/system/page_buttons.h"
#include "menus/system/text_input.h"
#include "season/seasonfacade.h"
#include "season/careerrun.h"
#include "world/text_numbers.h"
#include "generic/vidopt_menu.h"
#include "render256/vidopt.h"
#include "menus/front_end/contgame.h"
#include "season/matchday.h"
#include "season/playfix.h"
#include "world/seasonstate.h"
#include "season/simmatch.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "season/savegame.h"
#include "world/source_records.h"
#include "world/tactics.h"
#include "world/teamrecord.h"
#include "world/textmess.h"

// The "Save" row (89) opens the save screen, option 50; "Individual Training"
// (600) the first page of the training sliders, option 70.
const MenuOptionPair MenuOption_TextNumber[MENU_OPTION_PAIRS + 1] = {
    {0, -1},     {1015, -1},  {700, 3},   {29, 7},     {497, 21},   {1314, 26},  {445, 23},   {294, 8},
    {1216, 27},  {791, 43},   {1014, 52}, {700, 3},    {252, 19},   {136, 9},    {1476, 34},  {791, 43},
    {795, 35},   {28, 44},    {1817, 12}, {1833, 68},  {1834, 69},  {1469, 45},  {157, 11},   {1681, 75},
    {1682, 76},  {167, 80},   {79, 13},   {426, -1},   {427, -1},   {833, -1},   {834, -1},   {1050, 83},
    {741, -1},   {762, -1},   {764, -1},  {888, 58},   {89, 50},    {1205, 18},  {253, 33},   {600, 70},
    {0, 0},
};

namespace {

constexpr int kOptionLast = 84;
constexpr int kVolumeMax = 10;
constexpr int16_t kTextQuit = 0, kFrontEndTextSaveTeam = 1015, kFrontEndTextHelp = 741, kTextBackgroundHelp = 762;
constexpr int16_t kTextDivisional = 426, kTextAll = 427, kTextVolumeUp = 833, kTextVolumeDown = 834;
constexpr int16_t kTextDisplay = 1050, kTextTraining = 445, kTextIndividualTraining = 600;
constexpr int kSplashFrames = 300;

struct FrontEndState {
  char volumeBar[2 * (kVolumeMax + 1) + 1];
  const MenuItem* lastScreen = nullptr;
};
FrontEndState gFront;

// One of the front end's calls into other parts, a step of its probe.
void FrontEndStep(const char* name, void (*run)()) { RunStep(FrontEndStepProbe, name, run); }

#define ROW(kind, text) {kind, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), MainMenu_ItemCallback, nullptr}
#define TEXT_ROW(n) ROW(POPUP_ROW_TEXTNO, static_cast<int32_t>(n))
#define HEADER(x, title) \
  {POPUP_HEADER_STRING, POPUP_ENABLED, x, -1, -1, -1, MenuArg(title), nullptr, MainMenu_PreparePopup}

}  // namespace

// The titles' marked letters are their shortcuts: Alt+F, Alt+C, Alt+G.
PopupRow MainMenuBar[] = {
    HEADER(100, "_File"),
    TEXT_ROW(89),    // "Save"
    TEXT_ROW(0),     // "Quit"
    TEXT_ROW(1015),  // "Save Team To Floppy a:\"
    TEXT_ROW(426),   // "Divisional messages"
    TEXT_ROW(427),   // "All messages"
    TEXT_ROW(1050),  // "Display Options"
    TEXT_ROW(833),   // "Menu SFX Volume Up"
    {POPUP_ROW_STRING, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(static_cast<const void*>(gFront.volumeBar)), nullptr,
     nullptr},
    TEXT_ROW(834),   // "Menu SFX Volume Down"
    // The help rows (open on every screen, as the volume and display rows are).
    TEXT_ROW(741),   // "Screen Help and Tips"
    TEXT_ROW(762),   // "Gafferon Background"
    HEADER(170, "_Club Menus"),
    TEXT_ROW(700), TEXT_ROW(29), TEXT_ROW(497), TEXT_ROW(1205), TEXT_ROW(167), TEXT_ROW(1314), TEXT_ROW(445),
    TEXT_ROW(294), TEXT_ROW(1216), TEXT_ROW(791), TEXT_ROW(79), TEXT_ROW(253), TEXT_ROW(600),
    HEADER(300, "_Global Menus"),
    TEXT_ROW(700), TEXT_ROW(252), TEXT_ROW(136), TEXT_ROW(1476), TEXT_ROW(1682), TEXT_ROW(791), TEXT_ROW(795),
    TEXT_ROW(28), TEXT_ROW(888), TEXT_ROW(1817), TEXT_ROW(1833), TEXT_ROW(1834), TEXT_ROW(1681), TEXT_ROW(1469),
    TEXT_ROW(157),
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};

#undef HEADER
#undef TEXT_ROW
#undef ROW

const MenuItem ScreenHeaderTable[] = {
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING, 604, 34, ALIGN_RIGHT | ALIGN_BOTTOM, 0, MenuArg(static_cast<const void*>(ScreenHeaderDateText[0])), {}},
    {MI_STRING, 604, 30, ALIGN_RIGHT | ALIGN_TOP, 0, MenuArg(static_cast<const void*>(ScreenHeaderDateText[1])), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_MENU_BAR, 24, 12, 52, 52, MenuArg(DrawHeaderClubBadge), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(MAIN_MENU_BAR_FILL), {}},
    {MI_POPUP_LIST, 0, 0, 0, 0, MenuArg(static_cast<void*>(MainMenuBar)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

StepProbe FrontEndStepProbe = nullptr;

void FrontEnd_RunScreen(const MenuItem* table) {
  gFront.lastScreen = table;
  RunStep(FrontEndStepProbe, "RunScreen", [table] {
    PushMenu(table);
    RunMenu();
  });
}

const MenuItem* FrontEnd_LastScreen() { return gFront.lastScreen; }

void FrontEnd_TakeLoadedCareer() {
  // The screen globals belong to the program, not to the save: a loaded
  // career starts on its first manager and his club, whatever the screens
  // looked at before.
  MenuManager = 1;
  MenuClub = GNW_GetHumanClub(1);
  MenuClubReset = 0;
  // The office opens on the loaded career's club and division.
  OfficeNewGameFlag = 1;
}

int FindMainMenuBarRow(int16_t text) {
  for (int i = 0; MainMenuBar[i].kind != POPUP_END; ++i)
    if ((MainMenuBar[i].kind == POPUP_ROW_TEXTNO || MainMenuBar[i].kind == POPUP_ROW_TEXTNO_VAR) &&
        MainMenuBar[i].text.number == text)
      return i;
  return -1;
}

// ---- the volume bar ----

void BuildVolumeBarText() {
  const int volume = MenuVolume;
  char* out = gFront.volumeBar;
  for (int i = 0; i <= kVolumeMax; ++i) {
    *out++ = ' ';
    *out++ = i == volume ? '|' : '.';
  }
  *out = 0;
}

const char* VolumeBarText() { return gFront.volumeBar; }

// ---- the menu-bar callbacks ----

namespace {

// The first pair of the text number, or null.
const MenuOptionPair* FindPair(int16_t text) {
  for (const MenuOptionPair* pair = MenuOption_TextNumber; !(pair->text == 0 && pair->option == 0); ++pair)
    if (pair->text == text) return pair;
  return nullptr;
}

// The text number of an option's first pair, or -1.
int16_t TextOfOption(int16_t option) {
  for (const MenuOptionPair* pair = MenuOption_TextNumber; !(pair->text == 0 && pair->option == 0); ++pair)
    if (pair->option == option) return pair->text;
  return -1;
}

int16_t ShowHelp(int16_t value) {
  const int16_t entry = FindHelpEntry(value);
  if (entry == -1) {
    DoMessageBox(GetTextNoAddr(1125), 0);  // "No help available"
    return POPUP_RESULT_REDRAW;
  }
  DoHelpPanel(entry);
  return MENU_RESULT_REDRAW;
}

int16_t SpecialRow(int16_t text) {
  switch (text) {
    case kTextQuit: {
      // "Are you sure you want to quit this game ?": only "Yes" quits.
      const int answer = DoQuestionBox(GetTextNoAddr(769), YesNoButtons, 0);
      if (answer != 1) return MENU_RESULT_REDRAW;
      MenuOption = -1;
      return MENU_RESULT_LEAVE;
    }
    case kFrontEndTextSaveTeam:
      BuildTeamExport();
      if (SaveTeamFile() != 0) DoMessageBox(GetTextNoAddr(1022), 0);
      return MENU_RESULT_REDRAW;
    case kFrontEndTextHelp:
      return ShowHelp(MenuOption);
    case kTextBackgroundHelp:
      return ShowHelp(-1);
    case kTextDivisional:
      NewsMessageFilter = 0;
      return POPUP_RESULT_CLOSE;
    case kTextAll:
      NewsMessageFilter = 1;
      return POPUP_RESULT_CLOSE;
    case kTextVolumeUp:
      if (MenuVolume < kVolumeMax) ++MenuVolume;
      BuildVolumeBarText();
      return POPUP_RESULT_KEEP_OPEN;
    case kTextVolumeDown:
      if (MenuVolume > 0) --MenuVolume;
      BuildVolumeBarText();
      return POPUP_RESULT_KEEP_OPEN;
    default:  // "Demo Information" has no action
      return POPUP_RESULT_KEEP_OPEN;
  }
}

bool AllowedWhenRestricted(int16_t text) {
  return text == kTextVolumeUp || text == kTextVolumeDown || text == kTextDisplay || text == kFrontEndTextHelp ||
         text == kTextBackgroundHelp;
}

// Training is closed without a training clause and from the season's
// training cut-off day to the year's end.
bool TrainingClosed() {
  const int16_t club = GNW_GetHumanClub(MenuManager);
  if (club < 0) return true;  // no game yet: no club to train
  if (GNW_GetClubTrainingClause(club) == 0) return true;
  const int day = GNW_GetCurrentDay();
  return day >= Postdate && day <= 366;  // the season's last league day closes training
}

void SetFlag(PopupRow& row, uint16_t flag, bool on) {
  if (on)
    row.flags |= flag;
  else
    row.flags &= static_cast<uint16_t>(~flag);
}

}  // namespace

int16_t MainMenu_ItemCallback(const PopupCall* call) {
  const PopupRow* row = call->rowRecord;
  const int16_t text = static_cast<int16_t>(row->text.number);
  const MenuOptionPair* pair = FindPair(text);
  if (pair == nullptr) {
    std::printf("MainMenu_ItemCallback(): text %d is not in MenuOption_TextNumber\n", text);
    return POPUP_RESULT_KEEP_OPEN;
  }
  if (row->flags == 0) return POPUP_RESULT_KEEP_OPEN;
  if (pair->option == -1) return SpecialRow(text);
  if (pair->option != MenuOption) {
    MenuOption = pair->option;
    return MENU_RESULT_LEAVE;
  }
  return POPUP_RESULT_KEEP_OPEN;
}

int16_t MainMenu_PreparePopup(PopupRow* list) {
  BuildVolumeBarText();
  const int16_t current = TextOfOption(MenuOption);
  const bool trainingClosed = MenuBarRestricted != 1 && TrainingClosed();
  for (int i = 0; list[i].kind != POPUP_END; ++i) {
    PopupRow& row = list[i];
    if (row.kind != POPUP_ROW_TEXTNO && row.kind != POPUP_ROW_TEXTNO_VAR) continue;
    const int16_t text = static_cast<int16_t>(row.text.number);
    bool enabled = true;
    if (MenuBarRestricted == 1)
      enabled = AllowedWhenRestricted(text);
    else if (text == kTextTraining || text == kTextIndividualTraining)
      enabled = !trainingClosed;
    if (text == current) enabled = false;
    SetFlag(row, POPUP_ENABLED, enabled);
    if (text == kTextDivisional) SetFlag(row, POPUP_TICKED, NewsMessageFilter == 0);
    if (text == kTextAll) SetFlag(row, POPUP_TICKED, NewsMessageFilter == 1);
  }
  return POPUP_RESULT_KEEP_OPEN;
}

// ---- start and stop ----

void InitMenuSystem() {
  ExMenu_StartLists();
  InitSetOfMenus();
  InitIconLists();
  TextInput_Reset();
  SetMenuSystemRunning(true);
}

void UninitMenuSystem() {
  UninitSetOfMenus();
  ExMenu_StartLists();
  SetMenuSystemRunning(false);
}

void CloseMenusForMatch() {
  // The match's pointer starts where the menus' was, so its first menu
  // opens with the pointer where the player left it.
  const int scale = std::max<int>(1, GetScreenScale());
  SetMatchPointer(GetPointerX() / scale, GetPointerY() / scale, 0);
  UninitMenuSystem();
}

void ReopenMenusAfterMatch() {
  // The pointer stays where the match's last view had it (the match took it
  // over from the menus when it began).
  int x = 0, y = 0;
  GetViewPointer(&x, &y);
  InitMenuSystem();
  const int scale = std::max<int>(1, GetScreenScale());
  SetPointerPosition(static_cast<int16_t>(x * scale), static_cast<int16_t>(y * scale));
}

int RunFrontEnd() {
  InitMenuSystem();
  StartMainMenu();
  UninitSetOfMenus();
  ExMenu_StartLists();
  SetMenuSystemRunning(false);
  return 0;
}

void StartMainMenu() {
  MenuManager = 1;
  MenuOption = 24;
  ReturnMenuOption = 24;
  ShortList_Clear();
  GNW_ClearApproachedPlayers();
  GNW_ClearPendingContracts();
  GNW_ClearHumanSales();
  FrontEndStep("ClearTeamTrainingRows", ClearTeamTrainingRows);
  DoMainMenu();
}

int WaitFramesOrClick(int frames) {
  for (int i = 0; i < frames; ++i) {
    int x = 0, y = 0, buttons = 0;
    ReadMousePointer(&x, &y, &buttons);
    if (buttons & 1) return 1;
    ShowMousePointer();
    WaitNextFrame();
    HideMousePointer();
  }
  return 0;
}

namespace {

void ShowSplash(int background) {
  DoBackground(background);
  SaveScreenBackground();
  UpdateMenuScreen();
  WaitFramesOrClick(kSplashFrames);
}

void RunScreen(const MenuItem* table) { FrontEnd_RunScreen(table); }

void NewGame() {
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  DrawShadeRectangle(120, 380, 400, 40, 50);
  DoTextAddr(320, 400, ALIGN_CENTRED, GetTextNoAddr(749));  // "Creating new game environment."
  UpdateMenuScreen();
  SetBusyPointer(1);
  GNW_ClearTransferLog();
  GNW_StartNewGame();
  if (MenuOption != -1) MenuOption = 5;
  SetBusyPointer(0);
}

void ResetClubAfterList() {
  MenuClubReset = 0;
  MenuClub = GNW_GetHumanClub(1);
}

int CoachingStaffSum(int16_t club) {
  return GNW_GetClubCoach(club) + GNW_GetClubCoachGK(club) + GNW_GetClubCoachDF(club) + GNW_GetClubCoachMD(club) +
         GNW_GetClubCoachFW(club) + GNW_GetClubCoachYouth(club) + GNW_GetClubYDO(club) + GNW_GetClubPhysio(club) +
         GNW_GetClubDietition(club) + GNW_GetClubPsycho(club) + GNW_GetClubFaith(club);
}

void PlayTheDay() {
  ClearMatchEvents();
  GNW_FindHumanFixtureComp(MenuManager);
  Career_PlayToday();
  GNW_AdvanceDay();
  ProcessHumanEvents();
}

void LoadCdSave() {
  SetBusyPointer(1);
  if (LoadGameSlot(SAVE_SLOT_CD) < 0)
    DoMessageBox(GetTextNoAddr(1662), 0);  // "Load Failed"
  else
    FrontEnd_TakeLoadedCareer();
  MenuOption = 3;
  SetBusyPointer(0);
}

}  // namespace

bool IsValidMenuOption(int option) {
  if (option < -1 || option > kOptionLast) return false;
  switch (option) {
    case 15: case 38: case 39: case 40: case 41: case 42:
      return false;
    default:
      return true;
  }
}

void DoMainMenuOption() {
  const int16_t option = MenuOption;
  DPRINT(DEBUG_GENERAL, 10, "DoMainMenu(): option %d\n", option);
  if (!IsValidMenuOption(option)) FatalError("Error: DoMainMenu(): Invalid MenuOption = %d\n", option);
  switch (option) {
    case -1:
      return;
    case 0:
      NewGame();
      return;
    case 1:  // Select League To Play, then the surnames
      RunScreen(SelectLeagueMenu);
      FrontEndStep("LoadNamesFile", LoadNamesFile);
      return;
    case 2:
      MenuOption = 7;
      return;
    case 3:
      MenuManager = 1;
      RunScreen(ManagersOfficeMenu);
      return;
    case 4:  // the player page
      RunScreen(PlayerPageMenu);
      if (NegotiationRequest == 1) MenuOption = 10;
      if (NegotiationRequest == 2) MenuOption = 14;
      if (MenuOption != 7 && MenuOption != 10 && MenuClubReset) ResetClubAfterList();
      return;
    case 5:
      RunScreen(SelectTeamMenu);
      return;
    case 6:
    case 73:  // the club page: a new career's choice or a job offer
      RunScreen(ClubPageMenu);
      return;
    case 7:  // Squad
      RunScreen(SquadMenu);
      if (MenuOption != 4 && MenuClubReset == 1) ResetClubAfterList();
      return;
    case 10:  // Negotiations
      RunScreen(NegotiationsMenu);
      if (NegotiationRequest != 1) {
        // A talk left by the menu bar turns a club's offer down (a deal made
        // or a quit has already withdrawn it), else the same offer would
        // come back at once, forever.
        GNW_RemoveHumanSale(MenuPlayer);
        ProcessHumanEvents();
      }
      return;
    // ---- Player Search and Stats. Analysis: one screen, the option its mode
    case 19:
    case 21:
      RunScreen(PlayerSearchMenu);
      return;
    // ---- the Tactics Designer and its help
    case 26:
      RunScreen(TacticsDesignerMenu);
      return;
    case 84:
      RunScreen(TacticsHelpMenu);
      return;
    // ---- beside the office: a player's asking price, the assistant's advice
    case 72:
      RunScreen(SetPriceMenu);
      return;
    case 74:  // opened by Match Analysis's "Advice", which sets the request
      RunScreen(AdviceMenu);
      // The match advice goes back to the analysis, on its first page.
      if (AdviceRequest.kind == 0) PostMatchView = 0;
      return;
    // ---- the last match: analysis, timeline and pitch action, as after it
    case 77:
      RunPostMatchPage(PostMatchView, &PostMatchFlags);
      return;
    // ---- the training screens
    case 20:  // Skill improvement, from the Training Schedule's "Improvement" head
      RunScreen(ImprovementMenu);
      return;
    case 78:
      RunScreen(IndividualTrainingMenu);
      return;
    case 70:  // the players' training rows, from Club Menus' "Individual Training"
      RunScreen(TrainingRowsMenu);
      return;
    case 71:  // the training sliders, by the rows page's tab
      RunScreen(TrainingSlidersMenu);
      return;
    case 22:
      RunScreen(TeamTrainingMenu);
      return;
    case 28:
      RunScreen(DevChartMenu);
      return;
    // ---- Staff Appointments
    case 13:
      MenuClub = GNW_GetHumanClub(MenuManager);
      RunScreen(StaffMenu);
      return;
    // ---- Arrange Friendly
    case 17:
      MenuClub = GNW_GetHumanClub(MenuManager);
      RunScreen(ArrangeFriendlyMenu);
      return;
    // ---- Player Stats
    case 18:
      RunScreen(PlayerStatsMenu);
      return;
    // ---- Statistics
    case 80:
      RunScreen(StatisticsMenu);
      return;
    // ---- club fixtures and the league table
    case 8:
      RunScreen(ClubFixturesMenu);
      return;
    case 9:
      RunScreen(LeagueTableMenu);
      return;
    // ---- competition fixtures and the Roll Of Honour
    case 11:
      RunScreen(CompFixturesMenu);
      return;
    case 12:
      RunScreen(RollOfHonourMenu);
      return;
    // ---- Job Vacancies
    case 43:
      RunScreen(JobCentreMenu);
      return;
    // ---- the ranked lists
    case 68: case 69: case 75:
      RunScreen(RankListMenu);
      return;
    // ---- Finances
    case 33:  // from the Club Menus: the human manager's club
      MenuClub = GNW_GetHumanClub(MenuManager);
      RunScreen(FinancesMenu);
      return;
    // ---- Rest of the World and match statistics
    case 79:
      RunScreen(RestOfWorldMenu);
      return;
    case 81:
      RunScreen(MatchStatsMenu);
      return;
    // ---- Friendly Setup and Player History
    case 53:
      RunScreen(FriendlySetupMenu);
      return;
    case 57:
      RunScreen(PlayerHistoryMenu);
      return;
    // ---- (end of the club screens)
    case 14:  // Negotiate Contract
      RunScreen(ContractMenu);
      if (NegotiationRequest != 2) ProcessHumanEvents();
      return;
    case 16:  // Input Manager Name, then the clubs' staff and teams
      RunScreen(ManagerNameMenu);
      SetBusyPointer(1);
      GNW_ComputerClubsHireStaff(0, 0);
      GNW_UpdateTransferWindows(0);
      GNW_HumanClubsAppointCoach(0);
      GNW_SelectClubTeam(GNW_GetHumanClub(1), 5);
      SetBusyPointer(0);
      return;
    case 23: {  // Training Schedule
      const int16_t club = GNW_GetHumanClub(MenuManager);
      if (CoachingStaffSum(club) == 0) DoMessageBox(GetTextNoAddr(424), 0);  // no coaching staff
      MenuClub = club;
      RunScreen(TrainingScheduleMenu);
      return;
    }
    case 24:
      RunScreen(StartPageMenu);
      return;
    case 25:
      PlayTheDay();
      return;
    case 35:
      RunScreen(PastTransfersMenu);
      return;
    case 46:
      // "Go To Game": today's fixtures first, then the day goes on.
      if (ContinueMode == 2) RunTodaysFixtures();
      FrontEndStep("ContinueGame", ContinueGame);
      return;
    case 49:
      SaveLoadMode = 1;
      RunScreen(SaveLoadMenu);
      return;
    case 50:
      SaveLoadMode = 0;
      RunScreen(SaveLoadMenu);
      return;
    case 51:
      LoadCdSave();
      return;
    case 52:  // the news test screen
      RunScreen(NewsTestMenu);
      return;
    case 54:
      FrontEndStep("PlayExhibitionMatch", PlayExhibitionMatch);
      MenuOption = 53;
      return;
    case 55:  // the saved replays: a slot chosen plays as option 56
      RunScreen(ReplaySlotScreen);
      return;
    case 56:
      CloseMenusForMatch();
      FrontEndStep("PlayMatchGetResult", [] { PlayWatchedMatchHook(); });
      // A replay shown from the start page leaves the next match a live one.
      replayMode = 0;
      MenuOption = 24;
      ReopenMenusAfterMatch();
      return;
    case 59:
      ProcessHumanEvents();
      return;
    // ---- the records: the current club's (MenuClub) and the league's
    case 27:
      RunScreen(ClubRecordsMenu);
      return;
    case 36:
      RunScreen(ClubTransfersMenu);
      return;
    case 44:
      RunScreen(WinnersMenu);
      return;
    case 45:
      RunScreen(LeagueRecordsMenu);
      return;
    case 47: case 82:  // League History: the club's positions and gates season by season
      RunScreen(LeagueHistoryMenu);
      return;
    // ---- the rankings, the club's hotshots, the teams of the season
    case 34: case 76:  // Hotshots by goals / the Average Performance List
      RunScreen(HotshotsMenu);
      return;
    case 37:  // the club's scorers, this season and the seasons before (MenuClub)
      RunScreen(ClubHotshotsMenu);
      return;
    case 58:
      RunScreen(TeamOfSeasonMenu);
      return;
    // ---- the club's last three match sheets (MenuClub), the Champions League groups
    case 32:
      RunScreen(FixtureSheetsMenu);
      return;
    case 48:
      RunScreen(ChampionsGroupsMenu);
      return;
    // ---- the club's goal, attendance and misc. stats (the club is MenuClub)
    case 29:
      RunScreen(GoalStatsMenu);
      return;
    case 30:
      RunScreen(AttendanceStatsMenu);
      return;
    case 31:
      RunScreen(MiscStatsMenu);
      return;
    // ---- the last match's facts and summary, from the front end: the saved
    // records (bit 5 clear); the pages keep their own side-chosen bit
    case 60:
      PostMatchView = POST_MATCH_ANALYSIS;
      PostMatchFlags &= static_cast<uint8_t>(~POST_MATCH_FROM_RESULTS);
      RunScreen(MatchFactsTableMenu);
      return;
    case 61:
      PostMatchView = 1;
      PostMatchFlags &= static_cast<uint8_t>(~POST_MATCH_FROM_RESULTS);
      RunScreen(MatchFactsGraphsMenu);
      return;
    case 62:
      PostMatchFlags &= static_cast<uint8_t>(~POST_MATCH_FROM_RESULTS);
      RunScreen(MatchSummaryMenu);
      return;
    case 83:
      FrontEndStep("VideoOptionsMenu", VideoOptionsMenu);
      MenuOption = PreviousMenuOption;
      return;
    // ---- the soak tool's pages: money, squads, pick a team, a club's squad,
    // fixtures and the soak's target (each notes where it was opened from)
    case 63:
      RunScreen(SoakMoneyMenu);
      return;
    case 64:
      RunScreen(SoakSquadsMenu);
      return;
    case 65:
      RunScreen(SoakPickTeamMenu);
      return;
    case 66:
      RunScreen(SoakClubMenu);
      return;
    case 67:
      RunScreen(SoakFixturesMenu);
      return;
    default:  // every valid option has its case: an unknown one goes back to the start page
      std::printf("DoMainMenuOption(): option %d has no screen\n", option);
      MenuOption = 24;
      return;
  }
}

void DoMainMenu() {
  ShowSplash(BACKGROUND_STARTUP_SECOND);
  ShowSplash(BACKGROUND_STARTUP_FIRST);
  ShowCredits();
  MenuClubReset = 0;
  RunMainMenuLoop();
}

void RunMainMenuLoop() {
  // Every option is dispatched (and traced), -1 last of all: it ends the loop.
  int16_t acted = 0;
  do {
    if (MenuOption != 83) PreviousMenuOption = MenuOption;
    acted = MenuOption;
    DoMainMenuOption();
  } while (acted != -1);
}

// ---- events after a day ----

namespace {

void OfferLoan() {
  char question[256];
  std::snprintf(question, sizeof question, "%s%s%s%s", GetTextNoAddr(893), GNW_GetPlayerName(MenuPlayer),
                GetTextNoAddr(894), GNW_GetClubName(GNW_GetClubDbId(MenuOtherClub)));
  // "Yes" lends him; any other answer withdraws the sale.
  if (DoQuestionBox(question, YesNoButtons, 0) != 1) {
    GNW_RemoveHumanSale(MenuPlayer);
    return;
  }
  const int16_t slot = GNW_FindFreeBidInfoSlot();
  if (slot == -1) return;
  static constexpr int16_t kKinds[4] = {0, 1, 5, 11};
  int16_t kind = -1;
  for (int i = 0; i < 4 && kind == -1; ++i)
    if (GNW_GetClubBidPlayer(MenuOtherClub, static_cast<int16_t>(i)) == -1) kind = kKinds[i];
  if (kind == -1) {
    const int16_t type = GNW_GetPositionType(MenuPlayer);
    kind = type >= 0 && type < 4 ? kKinds[type] : kKinds[0];
  }
  if (GNW_MakeTransferOffer(MenuOtherClub, MenuPlayer, 100, kind, 0) == -1) return;
  if (GNW_FindBidInfoSlot(MenuPlayer) == -1) GNW_StartBidInfo(MenuPlayer, slot);
  GNW_RemoveHumanSale(MenuPlayer);
}

void OfferSale() {
  MenuOption = 10;
  const int32_t price = GNW_GetPlayerAskingPrice(MenuPlayer);
  int16_t patience = 0;
  const int32_t offer = GNW_EvaluateBidForPlayer(MenuPlayer, price, 0, MenuOtherClub, &patience, 0, 0);
  // 40 % of the asking price, in 64 bits: a price times 40 does not fit 32.
  if (static_cast<int64_t>(offer) < static_cast<int64_t>(price) * 40 / 100) {
    MenuOption = 3;
    GNW_RemoveHumanSale(MenuPlayer);
  }
  if (GNW_GetPlayerShirt(MenuPlayer) > 0 &&
      GNW_GetClubDivision(MenuOtherClub) - GNW_GetClubDivision(MenuClub) > 1) {
    MenuOption = 3;
    GNW_RemoveHumanSale(MenuPlayer);
  }
  if (MenuOption == 10) NegotiationInTray = 1;  // the talk goes back to the in-tray
}

}  // namespace

void ProcessHumanEvents() {
  if (MenuOption == -1) return;
  const int16_t today = GNW_GetCurrentDay();
  if (today == 364) {
    if (!SoakRunActive) DoMessageBox(GetTextNoAddr(1160), 0);  // the end of the season: save now
    MenuClub = GNW_GetHumanClub(1);
    MenuOption = 3;
    return;
  }
  if (const int16_t sacked = GNW_GetSackedHumanManager(); sacked != 0) {
    MenuManager = sacked;
    MenuOption = 43;
    return;
  }
  if (const int16_t pending = GNW_GetJobOfferPending(); pending != 0) {
    MenuManager = pending;
    MenuClub = GNW_GetJobOfferingClub();
    MenuOption = 6;
    JobChangeMode = 2;
    return;
  }
  if (MenuOption != 4) MenuOption = 3;
  if (GNW_GetJobOfferExpiry() == today) {
    const int16_t club = GNW_GetJobOfferingClub();
    if (GNW_GetJobOfferKind() == 0) {
      SetNewsArgs(club, -1, -1, -1, -1, -1, -1, -1, -1);
      if (const char* text = GetRandomNewsText(73)) ShowNewsMessage(text, 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
    } else if (GNW_GetJobOfferKind() == 1) {
      JobChangeMode = 2;
      MenuOption = 6;
      MenuClub = club;
      SetNewsArgs(club, -1, -1, -1, -1, -1, -1, -1, -1);
      if (const char* text = GetRandomNewsText(74)) ShowNewsMessage(text, 0, NEWS_SHOW_HUMAN_DIVISION, club, -1);
      return;
    }
  }
  if (const int16_t manager = GNW_HasPendingContracts(); manager != 0) {
    MenuOption = 14;
    MenuManager = manager;
    MenuClub = GNW_GetHumanClub(MenuManager);
    MenuPlayer = GNW_GetHumanContracts(MenuManager);
  }
  if (const int16_t manager = GNW_HasHumanSales(); manager != 0 && MenuOption == 3) {
    MenuManager = manager;
    MenuClub = GNW_GetHumanClub(MenuManager);
    MenuPlayer = GNW_FindHumanSales(MenuManager);
    MenuOtherClub = GNW_FindHumanSalesTeam(MenuManager);
    if (GNW_GetPlayerLoanList(MenuPlayer) != 0) {
      MenuOption = 59;
      OfferLoan();
    } else {
      OfferSale();
    }
  }
}

// ---- the exported team ----

void BuildTeamExport() {
  TeamRecord& team = TeamSlots[TEAM_EXPORTED];
  team = TeamRecord{};
  const int16_t club = GNW_GetHumanClub(1);
  GNW_FillSquadList(club);
  GNW_CompleteMatchTeam(club, 5);
  const int16_t dbClub = GNW_GetClubDbId(club);
  const char* name = GNW_GetClubName(dbClub);
  std::snprintf(team.name, sizeof team.name, "%.39s", name ? name : "");
  for (int shirt = 1; shirt <= 16; ++shirt) {
    int16_t player = -1;
    for (int slot = 0; slot < SQUAD_LIST_SIZE && player == -1; ++slot)
      if (SquadList[slot] != -1 && GNW_GetPlayerShirt(SquadList[slot]) == shirt) player = SquadList[slot];
    if (player == -1) continue;
    TeamPlayerEntry& e = team.players[shirt - 1];
    const char* surname = GNW_GetPlayerSurname(player);
    std::snprintf(e.surname, sizeof e.surname, "%s", surname ? surname : "");
    const int16_t position = GNW_GetPlayerPosition(player);
    e.positionByte = static_cast<uint8_t>(position);
    e.looks[0] = GNW_GetPlayerLookA(player);
    e.looks[1] = GNW_GetPlayerLookB(player);
    e.looks[2] = -1;
    e.looks[3] = GNW_GetPlayerLookC(player);
    e.looks[4] = -1;
    static constexpr int kPhysicalStat[7] = {8, 11, 10, 9, 12, 13, 14};  // in the entry's order
    for (int i = 0; i < 7; ++i) e.physical[i] = GNW_GetPlayerPhysicalStat(player, static_cast<int16_t>(kPhysicalStat[i]));
    static constexpr int kAbilityStat[8] = {0, 1, 2, 3, 4, 5, 7, 6};
    for (int i = 0; i < 8; ++i) e.ability[i] = GNW_GetPlayerAbilityStat(player, static_cast<int16_t>(kAbilityStat[i]));
    // Personality 15, 19 and 20 as they are; 16, 17, 18 and 21 halved to per cent.
    static constexpr bool kHalved[7] = {false, true, true, true, false, false, true};
    for (int i = 0; i < 7; ++i) {
      const int16_t value = GNW_GetPlayerPersonalityStat(player, static_cast<int16_t>(15 + i));
      e.personality[i] = static_cast<int16_t>(kHalved[i] ? value * 100 / 200 : value);
    }
    e.experience = GNW_GetPlayerExperiencePercent(player);
    e.position = position;
    e.shirt = static_cast<int16_t>(shirt);
    const int16_t side = GNW_GetSide(player);
    e.leftSide = side == 1 || side == 3 ? 1 : 0;
    e.rightSide = side == 2 || side == 3 ? 1 : 0;
    e.recurringInjury = 0;
    e.player = player;
  }
  for (int k = 0; k < CUSTOM_TACTIC_RECORDS; ++k) team.tactics[k] = CustomTactics[k];
  team.tactic = TacticSelections[0];
  team.tacticValue = TacticSelections[1];
  team.dbClub = dbClub;
}

// ---- the names file ----

// ---- the reset ----

void FrontEnd_Reset() {
  gFront = FrontEndState{};
  BuildVolumeBarText();
  FrontEndStepProbe = nullptr;
  for (int i = 0; MainMenuBar[i].kind != POPUP_END; ++i) MainMenuBar[i].flags = POPUP_ENABLED;
}
REGISTER_RESET(RESET_MENUS, FrontEnd_Reset);
