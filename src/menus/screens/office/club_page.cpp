// The Manager's Office module: the club page and taking a job.
#include "clubsim/clubfacade.h"
#include "menus/screens/office/managers_office.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "clubsim/boards.h"
#include "menus/screens/club/player_page.h"
#include "world/squadlist.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "menus/screens/club/fixtures.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "season/seasonfacade.h"
#include "world/money_format.h"
#include "menus/system/tactic_store.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/textmess.h"

int16_t BoardPleaFlag = 0;
int16_t OfficeNewGameFlag = 0;
int16_t OfficeAppointmentFlag = 0;
int16_t JobHistoryWords[JOB_HISTORY_WORDS] = {-1, -1, -1, -1};

namespace {

// Row icon shown for an empty squad row, set both by FillPage and by Office_Reset.
constexpr int16_t kClubPageNoIcon = 2;
constexpr int16_t kClubPageCrestBase = 105;
// Club number used as the money pool: the board's extra funds in ClubPage_Reject are taken out of
// its balance.
constexpr int16_t kClubPagePoolClub = 255;
// Every step on this page works for human manager 1 only; ClubPage_Accept and ClubPage_Reject read
// that manager's current club.
constexpr int16_t kClubPageHumanManager = 1;
constexpr int16_t kManagerPlayer = 0;  // human manager 1's own player
// MenuOption values this page leaves with: 3 the office, 5 team selection, 8 club fixtures, 16 the
// manager name step after InstallManagerAtClub, 43 the job centre.
constexpr int16_t kClubPageOptionOffice = 3;
constexpr int16_t kClubPageOptionSelectTeam = 5;
constexpr int16_t kClubPageOptionClubFixtures = 8;
constexpr int16_t kClubPageOptionManagerName = 16;
constexpr int16_t kClubPageOptionJobCentre = 43;
constexpr int kClubPageNewsBoardPlea = 75;
constexpr const char* kTextExtraFunds = "The board have now made extra funds available";

// Shared state between the handler, which fills the view, and the menu tables, which read its
// arrays by address; acceptButton picks which Accept sub-table the page draws.
struct ClubPageState {
  ClubPageView view{};
  const MenuItem* acceptButton = nullptr;
};
ClubPageState gClubPagePage;

// Role popup behind Accept for a new career: two role rows and a POPUP_END row, all filled by
// Office_Reset.
PopupRow gRoleList[3];

void ClubPageCopy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }



// Rebuilds the list of shown players from SquadList after GNW_FillSquadList. Copying stops at the
// first negative entry or when the view is full, and the unused slots are set to -1. The scroll
// offset goes back to 0, so it must run only when the club changes (on INIT).
void ReadSquad() {
  ClubPageView& v = gClubPagePage.view;
  v.count = 0;
  const int16_t length = GNW_FillSquadList(v.club);
  for (int i = 0; i < length && i < CLUB_PAGE_SQUAD && i < SQUAD_LIST_SIZE; ++i) {
    if (SquadList[i] < 0) break;
    v.squad[v.count++] = SquadList[i];
  }
  for (int i = v.count; i < CLUB_PAGE_SQUAD; ++i) v.squad[i] = -1;
  // A simple exchange sort by position type, keepers first.
  for (int i = 0; i < v.count; ++i)
    for (int j = i + 1; j < v.count; ++j)
      if (GNW_GetPositionType(v.squad[j]) < GNW_GetPositionType(v.squad[i])) std::swap(v.squad[i], v.squad[j]);
  v.offset = 0;
}

// Refills every visible row and the info column from the current scroll offset, so it runs on
// every handler call, not only on INIT.
void FillPage() {
  ClubPageView& v = gClubPagePage.view;
  const int16_t club = v.club;
  const int16_t db = GNW_GetClubDbId(club);
  std::snprintf(v.title, sizeof v.title, "%s %s", "Job Offer", GetTextNoAddr(GNW_GetClubTextNo(db)));
  v.crest = static_cast<int16_t>(kClubPageCrestBase + db);
  for (int r = 0; r < CLUB_PAGE_ROWS; ++r) {
    const int index = v.offset + r;
    const int16_t player = index < v.count ? v.squad[index] : -1;
    // Ids below 1 and slots past the count give a blank row: no-icon graphic, no texts, a blank
    // value.
    if (player < 1) {
      v.rowIcon[r] = kClubPageNoIcon;
      v.rowName[r] = v.rowSide[r] = -1;
      v.rowValue[r] = MENU_BLANK_VALUE;
      v.rowValueWord[r] = nullptr;
      continue;
    }
    v.rowIcon[r] = GNW_GetPositionTypeGraphic(player);
    v.rowName[r] = GNW_GetPlayerTextNo(player);
    v.rowSide[r] = GNW_GetSideTextNo(player);
    v.rowValue[r] = GNW_GetPlayerValue(player);
    v.rowValueWord[r] = PlayerNominalWord(v.rowValue[r]);
    // The number and the word are drawn at the same spot, so when a nominal word exists the number
    // is blanked and only the word shows.
    if (v.rowValueWord[r]) v.rowValue[r] = MENU_BLANK_VALUE;
  }
  const int16_t division = GNW_GetClubDivision(club);
  char place[16];
  // The league position is 0-based, so it is shown plus one, and the reputation below is shown the
  // same way; position 0 in the division reads "1".
  std::snprintf(place, sizeof place, "%d", GNW_GetClubLeaguePosition(club) + 1);
  std::snprintf(v.leaguePosition, sizeof v.leaguePosition, "%s %s", GetTextNoAddr(GNW_GetDivisionShortTextNo(division)),
                place);
  std::snprintf(v.reputation, sizeof v.reputation, "%d", GNW_GetClubReputationPos(club) + 1);
  ClubPageCopy(v.capacity, sizeof v.capacity, NumberToGroupedStr(Office_StadiumCapacity(club)));
  const int32_t attendance = GNW_GetClubAvgAtt(club);
  // A zero average attendance, for example before any home game, leaves the field empty rather
  // than showing 0.
  if (attendance == 0)
    v.attendance[0] = '\0';
  else
    ClubPageCopy(v.attendance, sizeof v.attendance, NumberToGroupedStr(attendance));
  ClubPageCopy(v.cash, sizeof v.cash, PriceToFullStr(GNW_GetClubSpendingBudget(club)));
  v.target = GNW_GetBoardTargetTextNo(club);
}

// Popup row callbacks: "Manage and play" sets the clause to 1 and "Manager" sets it to 0, then
// both take the job.
int16_t RoleManageAndPlay(const PopupCall*) { return ClubPage_ChooseRole(1); }
int16_t RoleManager(const PopupCall*) { return ClubPage_ChooseRole(0); }

// ---- the tables ----

const MenuItem kSquadRow[] = {
    {MI_ICON_VAR, 32, 80, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t),
     MenuArg(static_cast<void*>(gClubPagePage.view.rowIcon)), {}},
    {MI_TEXTNO_VAR, 68, 80, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t),
     MenuArg(static_cast<void*>(gClubPagePage.view.rowName)),
     {}},
    {MI_TEXTNO_VAR, 212, 80, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t),
     MenuArg(static_cast<void*>(gClubPagePage.view.rowSide)),
     {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 252, 80, ALIGN_LEFT | ALIGN_TOP, sizeof(int32_t),
     MenuArg(static_cast<void*>(gClubPagePage.view.rowValue)), {}},
    {MI_STRING_VAR, 252, 80, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*),
     MenuArg(static_cast<void*>(gClubPagePage.view.rowValueWord)), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// A button takes a hot spot only with a handler; this one's list opens
// instead of the handler running.
int16_t OpenRoleList(MenuHotspot*) { return 0; }

// Accept table used when JobChangeMode is 0: pressing Accept opens gRoleList, and the chosen row
// takes the job through ClubPage_ChooseRole.
const MenuItem kAcceptWithRoles[] = {
    {MI_TEXT_BUTTON, 74, 440, 265, 30, MenuArg(82), MenuArg(OpenRoleList)},  // "Accept"
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuArg(static_cast<void*>(gRoleList)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Accept table for job changes (modes 1 and 2): Accept calls ClubPage_Accept directly, with no
// choice of role.
const MenuItem kAcceptPlain[] = {
    {MI_TEXT_BUTTON, 74, 440, 265, 30, MenuArg(82), MenuArg(ClubPage_Accept)},  // "Accept"
    {MI_END, 0, 0, 0, 0, {}, {}},
};

constexpr uint16_t kClubPageLabel = ALIGN_LEFT | ALIGN_TOP;
constexpr uint16_t kClubPageValue = ALIGN_RIGHT | ALIGN_TOP;

}  // namespace

// ---- the club page ----

int16_t ClubPage_Handler(const MenuItem*) {
  ClubPageView& v = gClubPagePage.view;
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(7);
    // The club is copied from MenuClub only on INIT, so later changes to MenuClub don't reach the
    // open page.
    v.club = MenuClub;
    SetClubExpectedPlace(v.club);
    ReadSquad();
  }
  FillPage();
  // The choice is made on every call, so a change to JobChangeMode while the page is open switches
  // the Accept button at the next redraw.
  gClubPagePage.acceptButton = JobChangeMode == 0 ? kAcceptWithRoles : kAcceptPlain;
  return 0;
}

int16_t ClubPage_ScrollUp(MenuHotspot*) {
  if (gClubPagePage.view.offset <= 0) return 0;
  --gClubPagePage.view.offset;
  return MENU_RESULT_REDRAW;
}

int16_t ClubPage_ScrollDown(MenuHotspot*) {
  // Stops when the last row is on screen; with CLUB_PAGE_ROWS + 3 players the offset can run 0..3,
  // and with fewer players than rows it never moves.
  if (gClubPagePage.view.offset >= gClubPagePage.view.count - CLUB_PAGE_ROWS) return 0;
  ++gClubPagePage.view.offset;
  return MENU_RESULT_REDRAW;
}

int16_t ClubPage_Fixtures(MenuHotspot*) {
  MatchDayFlag = 1;  // the fixtures come back to this page
  MenuOption = kClubPageOptionClubFixtures;
  return MENU_RESULT_LEAVE;
}

// The bossvane clause is set before TakeManagerJob, and GiveNewJobClauses does not touch it, so
// the role chosen here is the one that stays.
int16_t ClubPage_ChooseRole(int16_t bossvane) {
  GNW_SetClubBossvaneClause(MenuClub, bossvane ? 1 : 0);
  TakeManagerJob();
  return MENU_RESULT_LEAVE;
}

int16_t ClubPage_Accept(MenuHotspot*) {
  // A first Accept of an outside offer can be stopped by the current board's plea. This needs a
  // club rank score of at least 7 and form of at least 36, and then comes down to an even
  // GameRandom roll. The page redraws with BoardPleaFlag set, so the next Accept takes the job.
  if (JobChangeMode == 2 && BoardPleaFlag == 0) {
    const int16_t current = GNW_GetHumanClub(kClubPageHumanManager);
    if (current >= 0 && GNW_GetClubRepRankScore(current) >= 7 && GNW_GetClubForm(current) >= 36 &&
        GameRandom() % 2 == 1) {
      BoardPleaFlag = 1;
      SetNewsArgs(current, MenuClub, -1, -1, -1, -1, -1, -1, -1);
      if (const char* text = GetRandomNewsText(kClubPageNewsBoardPlea)) ShowNewsMessage(text, 0, NEWS_SHOW_ALWAYS, current, MenuClub);
      return MENU_RESULT_REDRAW;
    }
  }
  // Read before TakeManagerJob, which sets JobChangeMode to 0.
  const bool jobOffer = JobChangeMode == 2;
  TakeManagerJob();
  // The job taken has put the mode back to 0; the manager's other pending
  // events are routed now.
  if (jobOffer) ProcessHumanEvents();
  return MENU_RESULT_LEAVE;
}

// Leaves the page. After an offer (mode 2) it goes to the office and pays the extra funds if the
// board pleaded. From the job centre (mode 1) it goes back there. Otherwise it goes to team
// selection. BoardPleaFlag is cleared on every path.
int16_t ClubPage_Reject(MenuHotspot*) {
  switch (JobChangeMode) {
    case 2:
      if (BoardPleaFlag) {
        BoardPleaFlag = 0;
        DoMessageBox(kTextExtraFunds, 0);
        // balance x (20..39) / 100 in 64 bits; the new balance stays a 32-bit amount.
        const int16_t club = GNW_GetHumanClub(kClubPageHumanManager);
        if (club >= 0) {
          const int64_t balance = GNW_GetClubBalance(club);
          // Example: a balance of 1,000,000 and a roll of 5 give 25%, so 250,000 extra. A negative
          // balance gives a negative extra, which the clamp turns into 0.
          const int64_t extra = balance * (20 + GameRandom() % 20) / 100;
          const int64_t limit = std::numeric_limits<int32_t>::max();
          // Capping the extra at limit - balance keeps balance + paid within int32.
          const int32_t paid = static_cast<int32_t>(std::clamp<int64_t>(std::min(extra, limit - balance), 0, limit));
          GNW_AddToClubBalance(club, paid);
          // The same amount comes out of the money pool, so the total money stays the same.
          GNW_AddToClubBalance(kClubPagePoolClub, -paid);
        }
      }
      MenuOption = kClubPageOptionOffice;
      break;
    case 1:
      MenuOption = kClubPageOptionJobCentre;
      JobChangeMode = 0;
      break;
    default:
      MenuOption = kClubPageOptionSelectTeam;
      break;
  }
  BoardPleaFlag = 0;
  return MENU_RESULT_LEAVE;
}

// Moves a human manager to a club. It resets his old club, gives control of the new one, makes it
// MenuClub, snapshots its squad, installs the manager, opens the transfer windows and clears
// custom tactics. MenuOption 16 is the default exit; TakeManagerJob and ContractTerms_Accept
// overwrite it to 3 for modes 1 and 2.
void InstallManagerAtClub(int16_t manager, int16_t club) {
  MenuOption = kClubPageOptionManagerName;
  GNW_ResetHumanClub(manager);
  GNW_SetClubControl(club, manager);
  MenuClub = club;
  GNW_SnapshotSquadProgress(club);
  GNW_InstallHumanManager(manager, GNW_GetClubManager(club));
  GNW_UpdateTransferWindows(manager);
  ClearCustomTactics();
}

// Takes the job at MenuClub for manager 1, with the busy pointer shown throughout. Both office
// flags are raised on every path. The job-change modes end in the office. A new career (mode 0)
// keeps exit 16 from InstallManagerAtClub.
void TakeManagerJob() {
  const int16_t club = MenuClub;
  SetBusyPointer(1);
  InstallManagerAtClub(kClubPageHumanManager, club);
  OfficeNewGameFlag = 1;
  OfficeAppointmentFlag = 1;
  switch (JobChangeMode) {
    case 2:
      JobChangeMode = 0;
      MenuOption = kClubPageOptionOffice;
      GNW_ClearJobOffer();
      GNW_SnapshotSquadProgress(GNW_GetHumanClub(kClubPageHumanManager));
      GNW_SetPlayerShirt(kManagerPlayer, 0);
      break;
    case 1:
      JobChangeMode = 0;
      MenuOption = kClubPageOptionOffice;
      break;
    default: {
      // A new career: the manager's standing follows his first club's.
      const int32_t clubRep = GNW_GetClubRep(club);
      const int32_t own = GNW_GetPlayerReputation(kManagerPlayer);
      // Example: club rep 40 and own rep 50 give 30; a manager already at or below the club's rep
      // is left as he is, and the next line raises anything under 3 to 3.
      if (own > clubRep) Player_SetReputation(kManagerPlayer, clubRep * 75 / 100);
      if (GNW_GetPlayerReputation(kManagerPlayer) < 3) Player_SetReputation(kManagerPlayer, 3);
      for (int16_t& word : JobHistoryWords) word = -1;
      GNW_SetPlayerShirt(kManagerPlayer, 0);
      break;
    }
  }
  GiveNewJobClauses(club);
  SetBusyPointer(0);
}

// Clauses a new job starts with: contract, training, financial and hiring on, stadium off;
// bossvane is left as it was.
void GiveNewJobClauses(int16_t club) {
  GNW_SetClubContractClause(club, 1);
  GNW_SetClubTrainingClause(club, 1);
  GNW_SetClubFinancialClause(club, 1);
  GNW_SetClubHiringClause(club, 1);
  GNW_SetClubStadiumClause(club, 0);
}

// Clears the appointment flag that TakeManagerJob raised, once the human side has played a match.
void Office_NoteHumanMatchPlayed() { OfficeAppointmentFlag = 0; }

const ClubPageView& ClubPage_View() { return gClubPagePage.view; }
PopupRow* ClubPage_RoleList() { return gRoleList; }

const MenuItem ClubPageMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ClubPage_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 320, 36, ALIGN_CENTRED, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.title)), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING, 465, 82, ALIGN_CENTRED, 0, MenuArg("Info"), {}},
    {MI_SUBTABLE, 0, 0, CLUB_PAGE_ROWS, 20, MenuArg(static_cast<const void*>(kSquadRow)), {}},
    {MI_CLICK_REGION, 30, 436, 30, 15, MenuArg(-1), MenuArg(ClubPage_ScrollUp)},
    {MI_CLICK_REGION, 30, 456, 30, 15, MenuArg(-1), MenuArg(ClubPage_ScrollDown)},
    {MI_ICON, 30, 436, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_STRING, 340, 120, kClubPageLabel, 0, MenuArg("League Position"), {}},
    {MI_STRING, 570, 120, kClubPageValue, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.leaguePosition)), {}},
    {MI_STRING, 340, 140, kClubPageLabel, 0, MenuArg("Club Reputation"), {}},
    {MI_STRING, 570, 140, kClubPageValue, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.reputation)), {}},
    {MI_STRING, 340, 160, kClubPageLabel, 0, MenuArg("Stadium capacity"), {}},
    {MI_STRING, 570, 160, kClubPageValue, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.capacity)), {}},
    {MI_STRING, 340, 180, kClubPageLabel, 0, MenuArg("Average Attendance"), {}},
    {MI_STRING, 570, 180, kClubPageValue, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.attendance)), {}},
    {MI_STRING, 340, 200, kClubPageLabel, 0, MenuArg("Cash Available"), {}},
    {MI_STRING, 570, 200, kClubPageValue, 0, MenuArg(static_cast<const void*>(gClubPagePage.view.cash)), {}},
    {MI_STRING, 340, 240, kClubPageLabel, 0, MenuArg("Expectations"), {}},
    {MI_TEXTNO_VAR, 340, 260, kClubPageLabel, 0, MenuArg(static_cast<void*>(&gClubPagePage.view.target)), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON, 340, 320, 240, 30, MenuArg("Club Fixtures"), MenuArg(ClubPage_Fixtures)},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuArg(static_cast<void*>(&gClubPagePage.acceptButton)), {}},
    {MI_TEXT_BUTTON, 341, 440, 265, 30, MenuArg(83), MenuArg(ClubPage_Reject)},  // "Reject"
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Registered menu reset: clears the page, blanks every row, shows the plain Accept table and
// rebuilds the role popup. The popup's rows hold callbacks, so this must run before the popup can
// be opened.
void Office_Reset() {
  gClubPagePage = ClubPageState{};
  gClubPagePage.view.club = -1;
  gClubPagePage.view.target = -1;
  for (int16_t& p : gClubPagePage.view.squad) p = -1;
  for (int r = 0; r < CLUB_PAGE_ROWS; ++r) {
    gClubPagePage.view.rowIcon[r] = kClubPageNoIcon;
    gClubPagePage.view.rowName[r] = gClubPagePage.view.rowSide[r] = -1;
    gClubPagePage.view.rowValue[r] = MENU_BLANK_VALUE;
    gClubPagePage.view.rowValueWord[r] = nullptr;
  }
  gClubPagePage.acceptButton = kAcceptPlain;
  gRoleList[0] = {POPUP_ROW_STRING, POPUP_ENABLED, -1, -1, -1, -1, MenuArg("Gafferon : Manage and play"),
                  RoleManageAndPlay, nullptr};
  gRoleList[1] = {POPUP_ROW_STRING, POPUP_ENABLED, -1, -1, -1, -1, MenuArg("Manager"), RoleManager, nullptr};
  gRoleList[2] = {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
  BoardPleaFlag = 0;
  OfficeNewGameFlag = 0;
  OfficeAppointmentFlag = 0;
  for (int16_t& word : JobHistoryWords) word = -1;
}
REGISTER_RESET(RESET_MENUS, Office_Reset);

// Adds the four stand figures and multiplies by 1000: stands of 10, 12, 8 and 5 give 35,000.
int32_t Office_StadiumCapacity(int16_t club) {
  return 1000 * (GNW_GetClubStand1Capacity(club) + GNW_GetClubStand2Capacity(club) +
                 GNW_GetClubStand3Capacity(club) + GNW_GetClubStand4Capacity(club));
}
