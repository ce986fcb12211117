// Friendly Setup and Player History (see friendly_setup.h).
#include "menus/screens/start/friendly_setup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_records.h"
#include "world/history.h"
#include "world/players.h"
#include "season/savegame.h"

namespace {

// ======================================================================
// Friendly Setup
// ======================================================================

constexpr int16_t kSetupTextLoadFailed = 1662, kTextNotTwoTeams = 1020, kSetupTextSaveTeam = 1015;
// The 40 name bytes of a team record; every name buffer here gets one more byte so that a full
// 40-byte name still ends in a zero.
constexpr int kNameSize = TEAM_NAME_BYTES;  // 40
constexpr int kExportPlayers = 16;         // shirts 1-16
constexpr int kLastPosition = 13;  // a manager's position code

// Whether a slot holds a team is read from the slot itself, so nothing
// beside it can disagree with it.
struct FriendlyState {
  // Each slot's name as TakeNames last copied it, capped at 40 bytes and always terminated.
  char names[FRIENDLY_TEAMS][kNameSize + 1] = {};
  // The screen's two name items read these pointers. They are null after the reset's fresh
  // FriendlyState until PointNames aims them at the names.
  const char* namePtr[FRIENDLY_TEAMS] = {};
};
FriendlyState gFriendly;

void PointNames() {
  for (int i = 0; i < FRIENDLY_TEAMS; ++i) gFriendly.namePtr[i] = gFriendly.names[i];
}

// The names of the teams in the slots ("" for a slot without a team).
void TakeNames() {
  // Copies a slot's name only when the slot passes FriendlyTeam_Fault. A record with a bad name is
  // never read here, so an unterminated name cannot be copied.
  for (int slot = 0; slot < FRIENDLY_TEAMS; ++slot) {
    const char* name = TeamSlots[slot].name;
    if (FriendlySetup_HoldsTeam(slot))
      std::snprintf(gFriendly.names[slot], sizeof gFriendly.names[slot], "%.*s", kNameSize, name);
    else
      gFriendly.names[slot][0] = 0;
  }
}

// True when a zero byte lies within the first size bytes, so the text can be read as a string
// without running past its field.
bool EndsWithin(const char* text, int size) { return std::memchr(text, 0, static_cast<size_t>(size)) != nullptr; }

int16_t NotTwoTeams() {
  // The "not two teams" message box; the redraw answer keeps the screen open.
  DoMessageBox(GetTextNoAddr(kTextNotTwoTeams), 0);
  return MENU_RESULT_REDRAW;
}

// ======================================================================
// Player History
// ======================================================================

constexpr int16_t kTextSeparator = 125, kTextOnLoan = 1180, kSetupTextManager = 30, kTextSack = 810, kTextTotal = 1363;
constexpr int16_t kSetupTextGoals = 64, kTextCleanSheets = 1830;
// Absence values 0-36 name texts 200-236; any other value leaves the line blank.
constexpr int16_t kTextAbsenceBase = 200, kLastAbsence = 36;  // 200 "AWOL" ... 236
// Award values 24-27 name texts 1471-1474.
constexpr int16_t kTextAwardBase = 1447, kFirstAward = 24, kLastAward = 27;
// Season 0 is shown as "1999-2000", season 5 as "2004-2005".
constexpr int kFirstSeasonYear = 1999;

// Event kinds of the career log's entries.
enum : uint8_t {
  KIND_SEASON = 0,
  KIND_TRANSFER = 1,
  KIND_LOAN = 2,
  KIND_ABSENCE = 3,
  KIND_MANAGER = 4,
  KIND_AWARD = 5,
  KIND_HONOUR = 6,
  KIND_SACKED = 7,
};

struct HistoryState {
  // The decoded career log, all CAREER_ENTRIES_MAX entries; only the first view.count are shown.
  CareerEntry entries[CAREER_ENTRIES_MAX] = {};
  PlayerHistoryView view{};
};
HistoryState gHistory;

// The rows' fields as the table reads them: one pointer per row and column.
enum SetupColumn { COL_START, COL_SEPARATOR, COL_END, COL_CLUB, COL_APPS, COL_GOALS, COL_PERF, COL_EVENT, COL_LINE, COLUMNS };
// Indexed by column and then by row. Each pointer aims at one field of view.rows, so the menu
// items read the strings that SetupFillRows writes.
const char* gRowText[COLUMNS][PLAYER_HISTORY_ROWS];
const char* gTotalText[COLUMNS];
const char* gNamePtr = "";

// COL_LINE and any other column fall to the line text.
char* Field(PlayerHistoryRow& row, int column) {
  switch (column) {
    case COL_START: return row.seasonStart;
    case COL_SEPARATOR: return row.separator;
    case COL_END: return row.seasonEnd;
    case COL_CLUB: return row.club;
    case COL_APPS: return row.apps;
    case COL_GOALS: return row.goals;
    case COL_PERF: return row.perf;
    case COL_EVENT: return row.eventText;
    default: return row.lineText;
  }
}

// Re-aims every row pointer, the total pointers and the name pointer at the view's buffers.
void PointRows() {
  PlayerHistoryView& v = gHistory.view;
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < PLAYER_HISTORY_ROWS; ++r) gRowText[c][r] = Field(v.rows[r], c);
    gTotalText[c] = Field(v.total, c);
  }
  gNamePtr = v.name;
}

template <size_t N>
void Put(char (&out)[N], const char* text) {
  // A null text prints as "", and snprintf cuts a long text to the buffer's N bytes.
  std::snprintf(out, N, "%s", text ? text : "");
}
template <size_t N>
void PutNumber(char (&out)[N], int value) {
  std::snprintf(out, N, "%d", value);
}

// The text of an honour won (a competition place): "League Cup Winners".
// Places outside the competitions' table name nothing.
void HonourText(char (&out)[80], int16_t kind) {
  out[0] = 0;
  // Only places 1-23 and 28-31 are looked up. 24-27 are the values that award entries use.
  const bool known = (kind >= 1 && kind <= 23) || (kind >= 28 && kind <= 31);
  if (!known) return;
  int16_t label = -1;
  // The competition's text comes back and the place's text goes into label; a negative answer
  // leaves the text empty.
  const int16_t competition = GNW_GetCompPosition(kind, &label);
  if (competition < 0) return;
  std::snprintf(out, sizeof out, "%s %s", GetTextNoAddr(competition), GetTextNoAddr(label));
}

void SetupFillRow(PlayerHistoryRow& row, const CareerEntry& e) {
  // Clears every field first, so fields that the entry's kind does not fill stay "".
  row = PlayerHistoryRow{};
  PutNumber(row.seasonStart, kFirstSeasonYear + e.season);
  Put(row.separator, GetTextNoAddr(kTextSeparator));
  PutNumber(row.seasonEnd, kFirstSeasonYear + 1 + e.season);
  Put(row.club, GNW_GetClubName(e.club));
  switch (e.type) {
    case KIND_SEASON:
      PutNumber(row.apps, e.apps);
      PutNumber(row.goals, e.goals);
      PutNumber(row.perf, e.perf);
      // A nonzero value on a season line marks a season spent on loan.
      if (e.value != 0) Put(row.eventText, GetTextNoAddr(kTextOnLoan));
      break;
    case KIND_TRANSFER:  // the fee in thousands
      // A value of 250 becomes a fee of 250000 before formatting.
      Put(row.eventText, PriceToFullStr(static_cast<int32_t>(e.value) * 1000));
      break;
    case KIND_LOAN:
      Put(row.lineText, GetTextNoAddr(kTextOnLoan));
      break;
    case KIND_ABSENCE:
      if (e.value >= 0 && e.value <= kLastAbsence) Put(row.lineText, GetTextNoAddr(kTextAbsenceBase + e.value));
      break;
    case KIND_MANAGER:
      Put(row.lineText, GetTextNoAddr(kSetupTextManager));
      break;
    case KIND_AWARD:
      if (e.value >= kFirstAward && e.value <= kLastAward) Put(row.lineText, GetTextNoAddr(kTextAwardBase + e.value));
      break;
    case KIND_HONOUR:
      HonourText(row.lineText, e.value);
      break;
    case KIND_SACKED:
      Put(row.lineText, GetTextNoAddr(kTextSack));
      break;
    // The club and the seasons are still filled above.
    default:  // other kinds show the club and the season alone
      break;
  }
}

// The totals over the season lines with appearances.
void FillTotal() {
  PlayerHistoryView& v = gHistory.view;
  PlayerHistoryRow& t = v.total;
  t = PlayerHistoryRow{};
  Put(t.club, GetTextNoAddr(kTextTotal));
  int apps = 0, goals = 0, perf = 0, seasons = 0;
  for (int i = 0; i < v.count; ++i) {
    const CareerEntry& e = gHistory.entries[i];
    // Only season lines with at least one appearance count, so transfers, awards and empty seasons
    // do not lower the average.
    if (e.type != KIND_SEASON || e.apps == 0) continue;
    apps += e.apps;
    goals += e.goals;
    perf += e.perf;
    ++seasons;
  }
  PutNumber(t.apps, apps);
  PutNumber(t.goals, goals);
  // The integer average: seasons with performances 70 and 61 give 65. Without any counted season
  // the field stays "".
  if (seasons > 0) PutNumber(t.perf, perf / seasons);
}

void SetupFillRows() {
  PlayerHistoryView& v = gHistory.view;
  for (int r = 0; r < PLAYER_HISTORY_ROWS; ++r) {
    // Row r shows entry first + r. With first 3, row 0 shows entry 3; rows past count are cleared.
    const int entry = v.first + r;
    if (entry >= 0 && entry < v.count)
      SetupFillRow(v.rows[r], gHistory.entries[entry]);
    else
      v.rows[r] = PlayerHistoryRow{};
  }
  FillTotal();
}

void ReadHistory() {
  PlayerHistoryView& v = gHistory.view;
  const int16_t player = MenuPlayer;
  v.first = 0;
  v.count = 0;
  v.name[0] = 0;
  // The heading defaults to goals for every player, including an out-of-range one.
  v.goalsHead = kSetupTextGoals;
  // Every entry empty first: a club of -1.
  PlayerCareerLogEntry table[CAREER_ENTRIES_MAX];
  // Encoding an entry with player and club -1 gives the pattern every slot holds before the
  // history call, so the decoded entries past count stay empty.
  CareerEntry empty{};
  empty.player = -1;
  empty.club = -1;
  const PlayerCareerLogEntry blank = PlayerCareerLogEntry_Encode(empty);
  for (auto& entry : table) entry = blank;
  // Only a valid player is read; anyone else leaves count 0 and an empty name.
  if (player >= 0 && player < PlayerTotalCount) {
    const int16_t count = GNW_GetPlayerMatchHistory(player, table);
    // A negative count reads as 0, and one above CAREER_ENTRIES_MAX as CAREER_ENTRIES_MAX.
    v.count = static_cast<int16_t>(count < 0 ? 0 : count > CAREER_ENTRIES_MAX ? CAREER_ENTRIES_MAX : count);
    Put(v.name, GNW_GetPlayerName(player));
    // A position type of 0 switches the heading to clean sheets.
    if (GNW_GetPositionType(player) == 0) v.goalsHead = kTextCleanSheets;
  }
  // Decodes every slot, not just the first count.
  for (int i = 0; i < CAREER_ENTRIES_MAX; ++i) gHistory.entries[i] = PlayerCareerLogEntry_Decode(table[i]);
}

// A club manager who is not the human manager's own player.
bool IsOtherClubManager(int16_t player) {
  if (player < 0 || player >= PlayerTotalCount) return false;
  // The player numbered MenuManager - 1 is never treated as another club's manager.
  if (player == MenuManager - 1) return false;
  return GNW_IsPlayerManager(player) != 0;
}

// The frame drawn behind the fifteen history rows.
void SetupFramedBox(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

// Each item points at its column's array of row pointers, so the subtable gives each row its own
// string.
#define HISTORY_TEXT(column, x, align)                                                                          \
  {MI_STRING_VAR, x, 2, static_cast<int16_t>((align) | ALIGN_TOP), sizeof(const char*), MenuVar(gRowText[column]), \
   {}}

// The Player History table repeats this row template PLAYER_HISTORY_ROWS times.
const MenuItem kHistoryRow[] = {
    HISTORY_TEXT(COL_START, 90, ALIGN_RIGHT),
    HISTORY_TEXT(COL_SEPARATOR, 100, ALIGN_LEFT),
    HISTORY_TEXT(COL_END, 110, ALIGN_LEFT),
    HISTORY_TEXT(COL_CLUB, 170, ALIGN_LEFT),
    HISTORY_TEXT(COL_LINE, 300, ALIGN_LEFT),
    HISTORY_TEXT(COL_APPS, 340, ALIGN_LEFT),
    HISTORY_TEXT(COL_GOALS, 400, ALIGN_LEFT),
    HISTORY_TEXT(COL_PERF, 460, ALIGN_LEFT),
    HISTORY_TEXT(COL_EVENT, 510, ALIGN_LEFT),
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef HISTORY_TEXT

// The totals row sits at y 402, below the fifteen rows. Each item reads a single pointer in
// gTotalText.
#define TOTAL_TEXT(column, x) \
  {MI_STRING_VAR, x, 402, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gTotalText[column]), {}}

}  // namespace

// ======================================================================
// Friendly Setup
// ======================================================================

const char* FriendlyTeam_Fault(const TeamRecord& record) {
  // The checks run in order, and the first one that fails is the one reported.
  if (!EndsWithin(record.name, kNameSize)) return "the team name does not end inside its 40 bytes";
  if (record.name[0] == 0) return "the file holds no team (no team name)";
  int players = 0;
  for (int n = 0; n < kExportPlayers; ++n) {
    const TeamPlayerEntry& e = record.players[n];
    // An entry with shirt 0 is empty and skips the other checks.
    if (e.shirt == 0) continue;  // a shirt nobody wore
    // Entry n must wear shirt n + 1: entry 0 wears 1 and entry 15 wears 16.
    if (e.shirt != n + 1) return "a player entry wears another entry's shirt number";
    if (!EndsWithin(e.surname, TEAM_SURNAME_BYTES)) return "a player's surname does not end inside its 20 bytes";
    // The position must be 0-13, and the separate position byte must match it.
    if (e.position < 0 || e.position > kLastPosition || e.positionByte != e.position)
      return "a player's position is out of range";
    ++players;
  }
  // A record whose every shirt is 0 is refused even with a sound name.
  if (players == 0) return "the team has no players";
  return nullptr;
}

int FriendlySetup_TeamsLoaded() {
  int count = 0;
  for (int slot = 0; slot < FRIENDLY_TEAMS; ++slot) count += FriendlySetup_HoldsTeam(slot) ? 1 : 0;
  return count;
}

bool FriendlySetup_HoldsTeam(int slot) {
  // Whether a slot holds a team is worked out from the record on every call, so no flag can fall
  // out of step with a load or a swap.
  return slot >= 0 && slot < FRIENDLY_TEAMS && FriendlyTeam_Fault(TeamSlots[slot]) == nullptr;
}

const char* FriendlySetup_TeamName(int slot) {
  if (slot < 0 || slot >= FRIENDLY_TEAMS) return "";
  // Copies every slot's name first, so the answer matches the slot as it is now.
  TakeNames();
  return gFriendly.names[slot];
}

int16_t FriendlySetup_Handler(const MenuItem*) {
  // Only the opening sets the menu bar; each redraw re-points the names and copies them again,
  // since a load or a swap changes the slots.
  if (GetMenuEvent() == MENU_EVENT_INIT) SetScreenHeader(4);  // no career: the start page's menu bar
  PointNames();
  TakeNames();
  return 0;
}

std::string FriendlySetup_LoadFailedText(int code) {
  std::string text = GetTextNoAddr(kSetupTextLoadFailed);
  // Only a failure to open the file gets the "nothing saved yet" wording. A read error, or a file
  // that reads but fails FriendlyTeam_Fault (code SAVE_OK), gets "cannot be used".
  if (code == SAVE_OPEN_FAILED) {
    // Nothing to read: say where a team comes from.
    text += ": no team has been saved yet. A career saves its club's team with File, \"";
    text += GetTextNoAddr(kSetupTextSaveTeam);
    text += "\".";
  } else {
    text += ": the saved team cannot be used. Save it again from a career.";
  }
  return text;
}

int16_t FriendlySetup_LoadTeam(int slot) {
  if (slot < 0 || slot >= FRIENDLY_TEAMS) return 0;
  TeamRecord& target = TeamSlots[slot];
  TeamRecord& exported = TeamSlots[TEAM_EXPORTED];
  // Copies of both records, put back on any failure so that the slot and the export record look as
  // they did before.
  const TeamRecord keptTarget = target, keptExport = exported;
  // The file's record is read over an empty one, so a file without the team
  // block reads as no team rather than as the last team read.
  exported = TeamRecord{};
  const int read = LoadTeamFile(static_cast<int16_t>(slot));
  // A failed read reports the save module's error; a successful read reports whatever
  // FriendlyTeam_Fault finds in the slot.
  const char* fault = read != SAVE_OK ? SaveGame_LastError() : FriendlyTeam_Fault(target);
  if (read != SAVE_OK || fault != nullptr) {
    target = keptTarget;
    exported = keptExport;
    // The debug line names the slot as a letter: slot 0 is 'A' and slot 1 is 'B'.
    DPRINT(DEBUG_GENERAL, 1, "Load Friendly Team %c: %s: %s (code %d)\n", 'A' + slot,
           SaveFile_Name(SAVE_FILE_TEAM, 0, true).c_str(),
           fault != nullptr && fault[0] != 0 ? fault : "the file could not be read", read);
    DoMessageBox(FriendlySetup_LoadFailedText(read).c_str(), 0);
    return MENU_RESULT_REDRAW;
  }
  // The new name is copied at once, for the redraw that follows.
  TakeNames();
  return MENU_RESULT_REDRAW;
}

int16_t FriendlySetup_LoadA(MenuHotspot*) { return FriendlySetup_LoadTeam(0); }
int16_t FriendlySetup_LoadB(MenuHotspot*) { return FriendlySetup_LoadTeam(1); }

int16_t FriendlySetup_PlayMatch(MenuHotspot*) {
  // Both slots must pass FriendlyTeam_Fault; a slot loaded twice still counts once.
  if (FriendlySetup_TeamsLoaded() < FRIENDLY_TEAMS) return NotTwoTeams();
  GNW_SetGameCountry(0);
  // The game country is set to 0 before leaving with option 54.
  MenuOption = 54;
  return MENU_RESULT_LEAVE;
}

int16_t FriendlySetup_SwapVenue(MenuHotspot*) {
  if (FriendlySetup_TeamsLoaded() < FRIENDLY_TEAMS) return NotTwoTeams();
  // Exchanges the whole records, so Team A becomes the away side, and then copies the names again.
  std::swap(TeamSlots[0], TeamSlots[1]);
  TakeNames();
  return MENU_RESULT_REDRAW;
}

int16_t FriendlySetup_Done(MenuHotspot*) {
  // Leaves with option 24.
  MenuOption = 24;
  return MENU_RESULT_LEAVE;
}

const MenuItem FriendlySetupMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(FriendlySetup_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(1021), {}},  // "Friendly Setup"
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 120, 130, 400, 30, MenuArg(1016), MenuArg(FriendlySetup_LoadA)},  // "Load Friendly Team A"
    {MI_TEXT_BUTTON, 120, 270, 400, 30, MenuArg(1017), MenuArg(FriendlySetup_LoadB)},  // "Load Friendly Team B"
    {MI_STRING_VAR, 320, 180, ALIGN_CENTRED, 0, MenuVar(&gFriendly.namePtr[0]), {}},
    {MI_TEXTNO, 320, 210, ALIGN_CENTRED, 0, MenuArg(152), {}},  // "Vs"
    {MI_STRING_VAR, 320, 240, ALIGN_CENTRED, 0, MenuVar(&gFriendly.namePtr[1]), {}},
    {MI_TEXT_BUTTON, 120, 380, 200, 50, MenuArg(1018), MenuArg(FriendlySetup_PlayMatch)},  // "Play Match"
    {MI_TEXT_BUTTON, 340, 380, 200, 50, MenuArg(1019), MenuArg(FriendlySetup_SwapVenue)},  // "Swap Venue"
    // "Done": the background's mark.
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(FriendlySetup_Done)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ======================================================================
// Player History
// ======================================================================

const PlayerHistoryView& PlayerHistory_View() { return gHistory.view; }

int16_t PlayerHistory_Handler(const MenuItem*) {
  // The history is read only at the opening. Redraws and scrolls reuse the decoded entries and
  // keep first.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(3);
    ReadHistory();
  }
  // Every redraw rebuilds the pointers and the rows from first, so a scroll only has to move
  // first.
  PointRows();
  SetupFillRows();
  return 0;
}

int16_t PlayerHistory_ScrollDown(MenuHotspot*) {
  PlayerHistoryView& v = gHistory.view;
  // With 20 entries, first can reach 5 (rows show entries 5-19) and then stops. With 15 or fewer
  // entries it never moves.
  if (v.first > v.count - PLAYER_HISTORY_ROWS - 1) return 0;  // the last entry is in the bottom row
  ++v.first;
  return MENU_RESULT_REDRAW;
}

int16_t PlayerHistory_ScrollUp(MenuHotspot*) {
  PlayerHistoryView& v = gHistory.view;
  // first never drops below the top entry.
  if (v.first <= 0) return 0;
  --v.first;
  return MENU_RESULT_REDRAW;
}

int16_t PlayerHistory_Done(MenuHotspot*) {
  // MenuOption 69 for another club's manager; anyone else goes to his player page in mode 3.
  if (IsOtherClubManager(MenuPlayer)) {
    MenuOption = 69;
  } else {
    OpenPlayerPage(MenuPlayer, 3);
  }
  return MENU_RESULT_LEAVE;
}

const MenuItem PlayerHistoryMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(PlayerHistory_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_STRING_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gNamePtr), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(1035), {}},  // "Player History"
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, 80, 80, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(554), {}},   // "Season"
    {MI_TEXTNO, 200, 80, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(173), {}},  // "Club"
    {MI_TEXTNO, 340, 80, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(1067), {}}, // "Apps."
    {MI_TEXTNO_VAR, 400, 80, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gHistory.view.goalsHead), {}},
    {MI_TEXTNO, 460, 80, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuArg(537), {}},  // "AV.Perf"
    {MI_OWNER_DRAW, 45, 96, 550, 320, MenuArg(SetupFramedBox), {}},
    {MI_ICON, 40, 440, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_CLICK_REGION, 40, 440, 30, 15, MenuArg(-1), MenuArg(PlayerHistory_ScrollUp)},
    {MI_CLICK_REGION, 40, 455, 30, 15, MenuArg(-1), MenuArg(PlayerHistory_ScrollDown)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 100, PLAYER_HISTORY_ROWS, 20, MenuArg(static_cast<const void*>(kHistoryRow)), {}},
    TOTAL_TEXT(COL_CLUB, 170),
    TOTAL_TEXT(COL_APPS, 340),
    TOTAL_TEXT(COL_GOALS, 400),
    TOTAL_TEXT(COL_PERF, 460),
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PlayerHistory_Done)},  // "Done"
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

#undef TOTAL_TEXT

void Friendly_Reset() {
  // The fresh state's pointers are null, so PointNames must run again before the name items are
  // drawn.
  gFriendly = FriendlyState{};
  PointNames();
  gHistory = HistoryState{};
  // The empty view gets the goals heading, as ReadHistory would give it.
  gHistory.view.goalsHead = kSetupTextGoals;
  PointRows();
}
// Registered among the menu resets, so both screens start empty whenever those resets run.
REGISTER_RESET(RESET_MENUS, Friendly_Reset);
