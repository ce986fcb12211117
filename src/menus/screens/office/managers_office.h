// The Manager's Office module.
//
// The club page (options 6 and 73) shows a club as a job prospect: its squad
// with values, its standing and the board's expectations, and Accept /
// Reject. Accepting takes the job (TakeManagerJob); a manager leaving his
// club may first hear his board plead with him to stay.
//
// The hub (option 3, managers_office.cpp) is the screen the career comes back to
// after every day, match and statistics page. It shows one division of the
// game country at a time: its clubs by name, and with "Info Box" on the shown
// club's manager, form, league place, ground, crowds, rating, money and next
// match, or its bids and agreed sales, or its squad make-up. Its buttons lead
// to the squad, the fixtures, the club's statistics pages, the other
// divisions and the rest of the world, and continue the season by a day, a
// week or to today's game.
//
// The hub also keeps hidden debug spots of its own on its edges:
//   - the bottom corners: left, right, left (three clicks in a row, each on
//     the 20 x 20 corner square) switches the soak run on, or off again;
//   - the left edge (x 0-11): the spot at y 100-139 sets a debug flag to 0
//     or 1 at random; while it is 1, the spot at y 150-189 pays 200,000 from
//     the transfer pool to the shown club and the spot at y 200-239 pays the
//     shown club's money back to the pool, up to 200,000.
//
// This header serves both: the club page's code is club_page.cpp, the hub's
// managers_office.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/stepprobe.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem ClubPageMenu[];

constexpr int CLUB_PAGE_ROWS = 17;
constexpr int CLUB_PAGE_SQUAD = 32;

// 1 once the manager's current board has pleaded with him to stay.
extern int16_t BoardPleaFlag;
// Set by a new game and by taking a job: the office re-reads the human club
// on its next entry.
extern int16_t OfficeNewGameFlag;
// Set by a new game and by taking a job, cleared when the human club plays a
// match: the club's statistics pages have nothing of his to show yet.
extern int16_t OfficeAppointmentFlag;
// The manager's job history, emptied (-1) by a new career's first job.
constexpr int JOB_HISTORY_WORDS = 4;
extern int16_t JobHistoryWords[JOB_HISTORY_WORDS];

struct ClubPageView {
  int16_t club;
  char title[96];                 // "Job Offer <club>"
  int16_t squad[CLUB_PAGE_SQUAD];  // sorted by position type
  int16_t count;
  int16_t offset;                 // first squad entry shown
  int16_t rowIcon[CLUB_PAGE_ROWS];   // position-type graphic, 2 empty
  int16_t rowName[CLUB_PAGE_ROWS];   // player's name text, -1 empty
  int16_t rowSide[CLUB_PAGE_ROWS];   // side text, -1 empty
  int32_t rowValue[CLUB_PAGE_ROWS];  // value, MENU_BLANK_VALUE empty or nothing
  const char* rowValueWord[CLUB_PAGE_ROWS];  // "Nominal" for a value of nothing, else null
  char leaguePosition[40];
  char reputation[16];
  char capacity[24];
  char attendance[24];
  char cash[32];
  int16_t target;  // the board's expectation text
  int16_t crest;
};
const ClubPageView& ClubPage_View();

int16_t ClubPage_Handler(const MenuItem* header);
int16_t ClubPage_ScrollUp(MenuHotspot* hotspot);
int16_t ClubPage_ScrollDown(MenuHotspot* hotspot);
int16_t ClubPage_Fixtures(MenuHotspot* hotspot);
// Accept in modes 1 and 2 (mode 0 opens the pop-up list of the two ways to
// manage), and Reject.
int16_t ClubPage_Accept(MenuHotspot* hotspot);
int16_t ClubPage_Reject(MenuHotspot* hotspot);
// The pop-up's rows: bossvane 1 ("Gafferon : Manage and play") or 0
// ("Manager"), then the job is taken.
int16_t ClubPage_ChooseRole(int16_t bossvane);
// The pop-up list (two rows and the end).
PopupRow* ClubPage_RoleList();

// Installs human manager 1 at MenuClub, by JobChangeMode.
void TakeManagerJob();
// The clauses a job comes with: contracts, training, finances and staff in
// the manager's hands, none on the stadium.
void GiveNewJobClauses(int16_t club);
// What every appointment does: the manager's old club is let go, the club
// becomes his (and the screen club), its squad's progress is noted, the
// manager is installed, the transfer windows are brought up to date and the
// custom tactics are cleared; the next screen is Input Manager Name.
void InstallManagerAtClub(int16_t manager, int16_t club);

// A club's seats: the four stands' capacity codes in thousands.
int32_t Office_StadiumCapacity(int16_t club);

void Office_Reset();

// The human club has played a match: its statistics pages have something to
// show (clears OfficeAppointmentFlag).
void Office_NoteHumanMatchPlayed();

// ---- the hub ----

extern const MenuItem ManagersOfficeMenu[];

// OfficeMode bits.
enum : uint8_t {
  OFFICE_REFRESH = 1 << 1,       // the next entry starts again on the human club and its division
  OFFICE_PLAYS_TODAY = 1 << 2,   // the human club has a fixture today (set on entry)
  OFFICE_FIRST_VISIT = 1 << 3,   // the first visit since start-up: no autosave check
  OFFICE_INFO_VIEW = 1 << 5,     // "Info Box" on
  OFFICE_BIDS_VIEW = 1 << 6,     // the bids sub-view of the information view
  OFFICE_SQUAD_VIEW = 1 << 7,    // the squad make-up sub-view of the information view
};
extern uint8_t OfficeMode;
extern int16_t OfficeShownClub;      // the club the hub shows
extern int16_t OfficeShownDivision;  // its division of the game country, 0-5

constexpr int OFFICE_DIVISION_CLUBS = 24;
constexpr int OFFICE_LIST_ROWS = 32;     // rows 0-15 the left column, 16-31 the right one
constexpr int OFFICE_RIGHT_COLUMN = 16;
constexpr int OFFICE_COLUMN_ROWS = 12;   // rows a column shows
constexpr int OFFICE_BID_SLOTS = 4;
constexpr int OFFICE_SALES = 32;
constexpr int OFFICE_SALES_SHOWN = 8;
constexpr int16_t OFFICE_NO_ICON = 2;
constexpr int16_t OFFICE_ICON_SAME = 1316, OFFICE_ICON_UP = 1317, OFFICE_ICON_DOWN = 1318;
constexpr int16_t OFFICE_ICON_SALES_SCROLL = 1314, OFFICE_ICON_CLUB_SCROLL = 1205;
constexpr int32_t OFFICE_DEBUG_MONEY = 200000;

// A player of the shown club that other clubs bid for: the bids on him, the
// bidding club (-1 when more than one club bid) and the highest price.
struct OfficeSale {
  int16_t player;
  int16_t bids;
  int16_t club;
  int32_t price;
};

// What the hub shows, worked out apart from the drawing. Empty cells hold
// text -1, number BLANK_S16, money MENU_BLANK_VALUE and icon OFFICE_NO_ICON.
struct OfficeHubView {
  int16_t clubName;  // the shown club's name
  int16_t divisionName;
  int16_t debugLabel;  // "Debug Screen" during a soak run, else -1
  // The shown division's clubs, by name (the human club first when it plays
  // in it).
  int16_t clubs[OFFICE_DIVISION_CLUBS];
  int16_t clubCount;
  bool pinned;  // the information view keeps the human club on its first row
  int16_t clubScroll;
  int16_t rowClub[OFFICE_LIST_ROWS];  // -1 empty
  int16_t rowCrest[OFFICE_LIST_ROWS];
  int16_t rowName[OFFICE_LIST_ROWS];
  int16_t rowColour[OFFICE_LIST_ROWS];  // 8 the shown club's row
  int16_t clubScrollIcon;

  // The information view.
  int16_t gamesPlayed;  // competitive games of the shown club before today
  int16_t managerLabel;  // "Manager" or "C.Manager"
  int16_t managerName;
  char form[16];
  char position[16];
  int16_t positionIcon;
  char capacity[24];
  char attendance[24];
  int16_t attendanceIcon;
  char rating[16];
  int16_t ratingIcon;
  int32_t cash, spending, revenue, wageBill, maxWage;
  int16_t nextFixture;  // -1 none
  char nextCompetition[96];
  char nextDate[16];
  int16_t nextOpponent;
  int16_t nextVenue;  // "(H)", "(A)", or -1

  // The bids sub-view.
  int16_t bidPlayer[OFFICE_BID_SLOTS];
  int32_t bidPrice[OFFICE_BID_SLOTS];  // shown: the stored price x 100
  int16_t bidCount;
  int16_t bidRowName[OFFICE_BID_SLOTS];
  int16_t bidRowIcon[OFFICE_BID_SLOTS];
  int16_t bidRowSide[OFFICE_BID_SLOTS];
  int32_t bidRowPrice[OFFICE_BID_SLOTS];
  int16_t noBidsMade;  // "No bids" or -1
  OfficeSale sales[OFFICE_SALES];
  int16_t saleCount;
  int16_t salesScroll;
  int16_t saleRowPlayer[OFFICE_SALES_SHOWN];
  int16_t saleRowName[OFFICE_SALES_SHOWN];
  int16_t saleRowIcon[OFFICE_SALES_SHOWN];
  int16_t saleRowBids[OFFICE_SALES_SHOWN];
  int16_t saleRowWord[OFFICE_SALES_SHOWN];  // "Bid" or "Bids"
  int32_t saleRowPrice[OFFICE_SALES_SHOWN];
  int16_t noSales;  // "No bids" or -1
  int16_t salesScrollIcon;

  // The squad sub-view: rows squad, loaned out, loaned in, transfer-listed;
  // columns the four position types.
  int16_t squadCounts[4][4];

  // The second row of the "Done" list: "Do A Week / Match Day", or "New
  // Season" on day 364.
  int16_t weekRowText;
};
const OfficeHubView& OfficeHub_View();

// The hub's steps, as the screen's items call them.
int16_t OfficeHub_Handler(const MenuItem* header);
// On entry: the autosave check, the refresh, today's fixture, the kept club.
void OfficeHub_Enter();
// Every draw: the rows, the information view and the lists.
void OfficeHub_Refresh();
// A club-list row (0-31) picks its club: answers a redraw, or 0 for an empty row.
int16_t OfficeHub_PickRow(int row);
int16_t OfficeHub_ClubScrollUp(MenuHotspot* spot);
int16_t OfficeHub_ClubScrollDown(MenuHotspot* spot);
int16_t OfficeHub_SalesScrollUp(MenuHotspot* spot);
int16_t OfficeHub_SalesScrollDown(MenuHotspot* spot);
int16_t OfficeHub_InfoBox(MenuHotspot* spot);
int16_t OfficeHub_Bids(MenuHotspot* spot);
int16_t OfficeHub_SquadInfo(MenuHotspot* spot);
int16_t OfficeHub_Squad(MenuHotspot* spot);
// A row of the bids made (0-3) or of the sales shown (0-7): the player's page.
int16_t OfficeHub_BidRow(int row);
int16_t OfficeHub_SaleRow(int row);
// "Go To Game".
int16_t OfficeHub_GoToGame();
// The refusal of a squad short of players who may play: the text number of
// the line naming the player and why he may not play (a MATCH_INELIGIBLE_
// reason; -1 for any other), and the whole three-line message for him.
int16_t OfficeHub_IneligibleText(int16_t reason);
void OfficeHub_IncompleteSquadMessage(int16_t player, int16_t shirt, int16_t reason, char* out, size_t size);

// The hub's pop-up lists (each ends with a POPUP_END row); they are brought
// up to date on every draw.
enum : int16_t {
  OFFICE_FIX_CLUB_FIXTURES = 0, OFFICE_FIX_RESULTS, OFFICE_FIX_FRIENDLY, OFFICE_FIX_ROWS
};
enum : int16_t {
  OFFICE_DATA_ATTENDANCE = 0, OFFICE_DATA_GOALS, OFFICE_DATA_MISC, OFFICE_DATA_TRANSFERS, OFFICE_DATA_RECORDS,
  OFFICE_DATA_TEAM_SHEET, OFFICE_DATA_MATCH_STATS, OFFICE_DATA_POSITION_HISTORY, OFFICE_DATA_ROWS
};
PopupRow* OfficeHub_FixturesList();
PopupRow* OfficeHub_ClubDataList();
PopupRow* OfficeHub_DoneList();
PopupRow* OfficeHub_DivisionList();
// The rows' actions by row, as the lists call them.
int16_t OfficeHub_ChooseFixturesRow(int16_t row);
int16_t OfficeHub_ChooseClubDataRow(int16_t row);
// ContinueMode 0 "Do a Day", 1 "Do A Week / Match Day" (or "New Season"),
// 2 "Go To Game".
int16_t OfficeHub_ChooseDone(int16_t continueMode);
// Division 0-5, or OFFICE_REST_OF_WORLD for "Rest of the World".
constexpr int16_t OFFICE_REST_OF_WORLD = -1;
int16_t OfficeHub_ChooseDivision(int16_t division);

// The hidden debug spots (see above).
int16_t OfficeHub_DebugCorner(int corner);  // 0 bottom left, 1 bottom right
int16_t OfficeHub_DebugRollFlag(MenuHotspot* spot);
int16_t OfficeHub_DebugPay(MenuHotspot* spot);
int16_t OfficeHub_DebugTake(MenuHotspot* spot);
int16_t OfficeHub_DebugFlag();
int16_t OfficeHub_DebugCornerStep();

// The hub's window for tests (engine/stepprobe.h), unset in the game: while
// set, its calls on the world are reported to it and take its answer: the
// autosave on a new month ("AutoSaveGame") and the match squad's check
// ("GNW_CheckTeamEligibility" with the club: 0 eligible, 2 too many players
// from outside the E.U., other values an incomplete squad).
extern StepProbe OfficeHubStepProbe;

// Back to the start: the first visit to come, on the human club.
void OfficeHub_Reset();
