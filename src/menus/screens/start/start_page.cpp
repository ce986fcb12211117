// The start page and Past Transfers (see start_page.h).
#include "menus/screens/start/start_page.h"

#include "menus/screens/start/save_and_load.h"

#include <cstdio>

#include "engine/reset.h"
#include "gamecode/replay.h"
#include "generic/matchctrl.h"
#include "generic/replayfile.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/menu_machine.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"

namespace {

// Sixteen rows per page, the same count the header exports for callers of PastTransfers_Row.
constexpr int kStartRows = PAST_TRANSFERS_ROWS;
// The log is indexed 0 to 9999, and position arithmetic is done against this count.
constexpr int kLogEntries = 10000;  // the transfer log's ring
// Every free-agent pool id (250 to 255) shows this one text.
constexpr int16_t kTextFreeAgent = 789;

// Display state for Past Transfers. position is counted back from the end of the ring: row i shows
// entry kLogEntries - position - i. For example, length 5 gives position 9996, so rows 0 to 4 show
// entries 4 down to 0. date[] points into dates[] because the row template reads a pointer per
// row.
struct PastTransfersState {
  int16_t length = 0;
  // The default of kLogEntries + 1 makes every row fail the test in StartFillRows, so the list is
  // blank until the handler's init has counted the log.
  int16_t position = kLogEntries + 1;
  char dates[kStartRows][24] = {};
  const char* date[kStartRows] = {};
  int16_t player[kStartRows] = {};
  int16_t buyingClub[kStartRows] = {};
  int16_t sellingClub[kStartRows] = {};
  int32_t fee[kStartRows] = {};
  int16_t day[kStartRows] = {};
  int16_t month[kStartRows] = {};
  int16_t year[kStartRows] = {};
  PastTransferRow shown{};
};
PastTransfersState gPast;

// The saved careers of the save index (none when it cannot be read).
int16_t SavedGames() { return static_cast<int16_t>(CountSaveGames()); }

// A blank row keeps -1 in its text numbers and the blank markers in its numbers. The date pointer
// is re-aimed at the row's own emptied buffer each time.
void StartBlankRow(int i) {
  gPast.dates[i][0] = 0;
  gPast.date[i] = gPast.dates[i];
  gPast.player[i] = -1;
  gPast.buyingClub[i] = -1;
  gPast.sellingClub[i] = -1;
  gPast.fee[i] = MENU_BLANK_VALUE;
  gPast.day[i] = BLANK_S16;
  gPast.month[i] = BLANK_S16;
  gPast.year[i] = BLANK_S16;
}

// A club of the log as a text number: its name, or "Free Agent" for the
// pool's ids 250-255.
int16_t StartClubText(int16_t club) {
  // A pool id never reaches TEXTNO_CLUB_BASE, so it is not read as a club name.
  if (club >= 250 && club <= 255) return kTextFreeAgent;
  return static_cast<int16_t>(TEXTNO_CLUB_BASE + club);
}

// Rebuilt from position on every handler call, so a scroll handler only has to move position and
// ask for a redraw.
void StartFillRows() {
  for (int i = 0; i < kStartRows; ++i) {
    StartBlankRow(i);
    // When i reaches the log's length the entry index would drop below 0, so that row stays blank.
    if (gPast.position + i > kLogEntries) continue;
    const int16_t e = static_cast<int16_t>(kLogEntries - gPast.position - i);
    const TransferLogEntry* entry = GNW_GetTransferLogEntry(e);
    if (entry == nullptr) continue;
    gPast.player[i] = entry->player >= 0 ? static_cast<int16_t>(TEXTNO_PLAYER_BASE + entry->player) : int16_t{-1};
    // An entry whose buying and selling club are the same keeps only the player's name. Its clubs,
    // fee and date stay blank.
    if (entry->buyingClub == entry->sellingClub) continue;  // no fee, no date
    gPast.buyingClub[i] = StartClubText(entry->buyingClub);
    gPast.sellingClub[i] = StartClubText(entry->sellingClub);
    gPast.fee[i] = entry->fee;
    gPast.day[i] = entry->day;
    // The log keeps months from 0, so one is added for both the number and the date text.
    gPast.month[i] = static_cast<int16_t>(entry->month + 1);
    gPast.year[i] = entry->year;
    std::snprintf(gPast.dates[i], sizeof gPast.dates[i], "%d/%d/%d", entry->day, entry->month + 1, entry->year);
  }
}

// The header is set once, on the init event, and not on each redraw.
int16_t StartPageHandler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) SetScreenHeader(4);
  return 0;
}

int16_t PastTransfersDone(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

// One row of the list, repeated by the MI_SUBTABLE of PastTransfersMenu at 20-unit steps. Each
// variable's fifth field is its step from one row to the next, which matches the element size of
// its array.
const MenuItem kStartRowTemplate[] = {
    {MI_OWNER_DRAW, 0, 0, 600, 20, MenuArg(DarkBox), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(4), {}},
    {MI_STRING_VAR, 10, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*), MenuVar(gPast.date), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 110, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPast.player), {}},
    {MI_TEXTNO_VAR, 260, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPast.buyingClub), {}},
    {MI_TEXTNO_VAR, 420, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPast.sellingClub), {}},
    {MI_NUMBER_S32, 560, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(int32_t), MenuVar(gPast.fee), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// While this is null, LoadGame and Replays count through SavedGames and CountReplayFiles
// themselves.
StepProbe StartPageStepProbe = nullptr;

// ---- the start page ----

int16_t StartPage_NewGame(MenuHotspot*) {
  MenuOption = 1;
  return MENU_RESULT_LEAVE;
}

int16_t StartPage_LoadGame(MenuHotspot*) {
  // A count above zero leaves with option 49. Zero brings up a message box and keeps the page.
  if (AskStep<int16_t>(StartPageStepProbe, "SavedGames", SavedGames) > 0) {
    MenuOption = 49;
    return MENU_RESULT_LEAVE;
  }
  DoMessageBox(GetTextNoAddr(1676), 0);  // "There are no save games to load"
  return MENU_RESULT_REDRAW;
}

int16_t StartPage_Friendly(MenuHotspot*) {
  // Game country 0 is set before leaving for option 53.
  GNW_SetGameCountry(0);
  MenuOption = 53;
  return MENU_RESULT_LEAVE;
}

int16_t StartPage_Replays(MenuHotspot*) {
  // replayMode is set only when at least one replay file is counted. Otherwise the page stays,
  // after a message box.
  if (AskStep<int16_t>(StartPageStepProbe, "CountReplayFiles", CountReplayFiles) > 0) {
    replayMode = REPLAY_MODE_SAVED;  // the match chosen next plays back a saved replay
    MenuOption = 55;
    return MENU_RESULT_LEAVE;
  }
  DoMessageBox(GetTextNoAddr(1677), 0);  // "There are no replays saved for you to load"
  return MENU_RESULT_REDRAW;
}

// The four click regions are 49-unit bands across the full 640 width. The header's START_PAGE_*_Y
// constants are each band's top plus 24.
const MenuItem StartPageMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(StartPageHandler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(BACKGROUND_START_PAGE), {}},
    // The picture is the whole background: the version is drawn again with
    // every redraw (a help panel or a message box closed over the page).
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 630, 10, ALIGN_RIGHT | ALIGN_TOP, 0, MenuArg("v2000.0"), {}},
    {MI_CLICK_REGION, 0, 136, 640, 49, MenuArg(-1), MenuArg(StartPage_NewGame)},
    {MI_CLICK_REGION, 0, 209, 640, 49, MenuArg(-1), MenuArg(StartPage_LoadGame)},
    {MI_CLICK_REGION, 0, 287, 640, 49, MenuArg(-1), MenuArg(StartPage_Friendly)},
    {MI_CLICK_REGION, 0, 362, 640, 49, MenuArg(-1), MenuArg(StartPage_Replays)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- Past Transfers ----

int16_t PastTransfers_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    // Counted up to the first entry never written, never past the ring.
    gPast.length = 0;
    // The count stops at the first null entry or the first entry whose buyingClub is -1, and is
    // capped at the ring's size.
    while (gPast.length < kLogEntries) {
      const TransferLogEntry* entry = GNW_GetTransferLogEntry(gPast.length);
      if (entry == nullptr || entry->buyingClub == -1) break;
      ++gPast.length;
    }
    // This puts the newest entry, length - 1, in row 0. For length 0 it gives kLogEntries + 1,
    // which blanks every row.
    gPast.position = static_cast<int16_t>(kLogEntries + 1 - gPast.length);
    SetScreenHeader(2);
  }
  StartFillRows();
  return 0;
}

int16_t PastTransfers_Newer(MenuHotspot*) {
  // first is the position that shows the newest entry. Going newer never moves past it.
  const int16_t first = static_cast<int16_t>(kLogEntries + 1 - gPast.length);
  // The position steps back by one page, but not below first.
  gPast.position = static_cast<int16_t>(gPast.position - kStartRows < first ? first : gPast.position - kStartRows);
  return MENU_RESULT_REDRAW;
}

int16_t PastTransfers_Older(MenuHotspot*) {
  constexpr int16_t kLast = kLogEntries - kStartRows + 1;  // the last page shows entries 15 down to 0
  // The position steps forward by one page, but never past kLast.
  gPast.position = static_cast<int16_t>(gPast.position + kStartRows > kLast ? kLast : gPast.position + kStartRows);
  return MENU_RESULT_REDRAW;
}

// The result refers to the single gPast.shown, so the next call overwrites it. An out-of-range row
// returns an all-zero row, not the blank row that StartBlankRow writes.
const PastTransferRow& PastTransfers_Row(int row) {
  PastTransferRow& r = gPast.shown;
  r = PastTransferRow{};
  if (row < 0 || row >= kStartRows) return r;
  std::snprintf(r.date, sizeof r.date, "%s", gPast.date[row] ? gPast.date[row] : "");
  r.player = gPast.player[row];
  r.buyingClub = gPast.buyingClub[row];
  r.sellingClub = gPast.sellingClub[row];
  r.fee = gPast.fee[row];
  r.day = gPast.day[row];
  r.month = gPast.month[row];
  r.year = gPast.year[row];
  return r;
}
int16_t PastTransfers_Length() { return gPast.length; }
int16_t PastTransfers_Position() { return gPast.position; }

const MenuItem PastTransfersMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(PastTransfers_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(795), {}},  // "Past Transfers"
    {MI_ICON, 32, 434, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_OWNER_DRAW, 32, 74, 576, 20, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 300, 76, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(793), {}},  // "Club To"
    {MI_TEXTNO, 450, 76, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(794), {}},  // "Club From"
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_CLICK_REGION, 35, 440, 30, 15, MenuArg(-1), MenuArg(PastTransfers_Newer)},
    {MI_CLICK_REGION, 35, 460, 30, 15, MenuArg(-1), MenuArg(PastTransfers_Older)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 100, kStartRows, 20, MenuArg(static_cast<const void*>(kStartRowTemplate)), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PastTransfersDone)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// The assignment leaves every date pointer null. Blanking the rows aims them at dates[] again
// before any draw reads them.
void StartPage_Reset() {
  gPast = PastTransfersState{};
  for (int i = 0; i < kStartRows; ++i) StartBlankRow(i);
  StartPageStepProbe = nullptr;
}
REGISTER_RESET(RESET_MENUS, StartPage_Reset);
