// The Tactics Designer (see tactics_designer.h).
#include "menus/screens/club/tactics_designer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "season/playfix.h"
#include "world/funcs.h"

namespace {

// The label texts below are drawn straight from the menu table; only kTextCustom is also written
// into the view, as the formation label of a custom tactic.
constexpr int16_t kTacticsTitle = 1314;      // "Tactics Designer"
constexpr int16_t kOverwriteQuestion = 1317; // "Overwrite custom tactic?"
constexpr int16_t kTextCustom = 1328;        // "Custom"
constexpr int16_t kTacticsTextFormation = 805, kTextTactics = 261;
constexpr int16_t kTacticsTextReset = 401, kTextUndo = 1316, kTacticsTextHelp = 449;
constexpr int16_t kTacticsTextNo = 248;
constexpr int16_t kOptionHelp = 84, kTacticsOptionOffice = 3;
// Passed to GNW_CompleteMatchTeam when the screen opens, before the squad list is filled again.
constexpr int16_t kTacticsMatchSubstitutes = 5;

// One sentinel serves for an empty grid cell, no selected player, no pick cell, a cleared run or
// target coordinate, and no partner.
constexpr int16_t kTacticsNone = -1;

// The skills a value column can show: their labels, by option 1-11.
constexpr int kOptions = 11;
// Indexed by option minus one. The order must match OptionValue's cases 1-11 and the rows of
// OPTION_ROWS, so that a value column, its head label and its pop-up row all name the same skill.
constexpr int16_t kOptionTexts[kOptions] = {42, 43, 44, 45, 46, 49, 51, 54, 55, 57, 1092};
constexpr int16_t kFormationTexts[NUM_TACTIC_FORMATIONS + 1] = {267, 268, 269, 270, 271, 272, 583, 584, 1328};
constexpr int16_t kStyleTexts[NUM_TACTIC_STYLES] = {702, 703, 704, 705, 706};
// Slot k's label; used for the overwrite question's buttons, in the same order as the rows of
// gCustomList.
constexpr int16_t kCustomTexts[NUM_CUSTOM_TACTICS] = {1302, 1303, 1304, 1320, 1321, 1322,
                                                      1323, 1324, 1325, 1326, 1327, 1329};

// Icons.
constexpr int16_t kIconFirstPosition = 89;
constexpr int16_t kIconByline = 1219, kIconShoot = 1220, kIconLongBall = 1221, kIconEarly = 1222;
constexpr int16_t kIconPartner = 1224, kIconSpace = 1225;
constexpr int16_t kIconCaptain = 1226, kIconCorner = 1227, kIconFreeKick = 1228, kIconPenalty = 1229;
constexpr int16_t kIconHoldUp = 1230;

// All of the screen's state lives in this one global. TacticsDesigner_ResetState replaces it
// wholesale, and the menu items point into its view by address.
struct DesignerState {
  TacticsDesignerView view{};
  // Not owned. It points into the world's tactic table through GetTacticRecord. Refresh fetches a
  // custom tactic's pointer again on every call, and EnsureCustomTactic swaps it to the new custom
  // slot.
  uint8_t* working = nullptr;  // the stock buffer or a custom slot
  // The record that Reset restores. Refresh copies it when a different tactic loads; after a
  // stock-to-custom copy, EnsureCustomTactic sets it to the stock record instead.
  uint8_t resetCopy[TACTICS_RECORD_SIZE]{};
  // One level of undo, overwritten by TakeUndoCopy at the start of every edit.
  uint8_t undoCopy[TACTICS_RECORD_SIZE]{};
  // The button mask from the previous frame. A press or a release is found by comparing it with
  // the current mask, so it is updated even when a frame is otherwise ignored.
  int32_t lastButtons = 0;
  // Chosen again by the handler on every call and read through MI_SUBTABLE_VAR, so the style area
  // follows the current tactic.
  const MenuItem* styleButton = nullptr;  // the style list, or the custom list for a custom tactic
  char pickText[16]{};                    // the cell under the last press, for the debug log
};
DesignerState gDesign;

// A step that edits the working record hands it back when it ends, so a
// custom tactic's edit reaches the world's custom table.
struct KeepWorking {
  KeepWorking() = default;
  KeepWorking(const KeepWorking&) = delete;
  KeepWorking& operator=(const KeepWorking&) = delete;
  // Runs on every exit from the guarded step, early returns included, so the record that
  // gDesign.working points to when the step ends is stored. When EnsureCustomTactic has switched
  // to a custom slot, that slot is what gets stored. Copying is deleted so each guard stores
  // exactly once.
  ~KeepWorking() {
    if (gDesign.working) StoreTacticRecord(gDesign.working);
  }
};

TacticsDesignerView& TacticsV() { return gDesign.view; }

// Custom tactics follow the stock ones in the table: custom slot k is tactic NUM_STOCK_TACTICS +
// k.
bool IsCustom(int16_t tactic) { return tactic >= NUM_STOCK_TACTICS && tactic < NUM_TACTICS; }
bool ValidCell(int c, int r) { return c >= 0 && c < DESIGNER_COLUMNS && r >= 0 && r < DESIGNER_ROWS; }

// A record is a header of TACTICS_HEADER_SIZE bytes followed by DESIGNER_SLOT_BYTES per slot;
// field is a byte offset inside the slot. For example, slot 2's field f is at header + 2 *
// DESIGNER_SLOT_BYTES + f.
uint8_t* SlotField(uint8_t* record, int slot, int field) {
  return record + DESIGNER_SLOT_BYTES * slot + TACTICS_HEADER_SIZE + field;
}
const uint8_t* SlotField(const uint8_t* record, int slot, int field) {
  return record + DESIGNER_SLOT_BYTES * slot + TACTICS_HEADER_SIZE + field;
}

int16_t UserTactic() {
  const int16_t t = GetTacticsDesignerSelection(0);
  // An out-of-range stored selection is treated as tactic 0, so callers can index the tactic table
  // without a check.
  return t >= 0 && t < NUM_TACTICS ? t : int16_t{0};
}
void SetUserTactic(int16_t t) { SetTacticsDesignerSelection(0, t); }

// The slot (0-10) of a player by his shirt; -1 for a shirt outside 1-11.
int ShirtSlot(int16_t player) {
  const int16_t shirt = GNW_GetPlayerShirt(player);
  // For example, shirt 7 gives slot 6, while shirt 0 (no shirt) or shirt 12 gives -1.
  return shirt >= 1 && shirt <= DESIGNER_SLOTS ? shirt - 1 : -1;
}

// Off the grid it reads as no player. A cleared pick cell (-1, -1) therefore gives kTacticsNone
// rather than an out-of-bounds read.
int16_t GridAt(int c, int r) { return ValidCell(c, r) ? TacticsV().grid[c][r] : kTacticsNone; }

void ClearGrid() {
  for (auto& column : TacticsV().grid)
    for (int16_t& cell : column) cell = kTacticsNone;
}

// Shirts 2-11 on the grid at their slots' positions.
void PlacePlayers() {
  // The grid is rebuilt from scratch, so players whose slot moved off the grid or who lost their
  // shirt disappear from it.
  ClearGrid();
  const uint8_t* rec = gDesign.working;
  if (!rec) return;
  // Starting at k = 1 skips slot 0, so shirt 1 never gets a grid cell. When two slots name the
  // same cell, the later slot wins.
  for (int k = 1; k < DESIGNER_SLOTS; ++k) {
    const int16_t player = GNW_FindSquadPlayerByShirt(static_cast<int16_t>(k + 1));
    if (player < 0) continue;
    const int c = Designer_SlotI16(rec, k, SLOT_COLUMN), r = Designer_SlotI16(rec, k, SLOT_ROW);
    if (ValidCell(c, r)) TacticsV().grid[c][r] = player;
  }
}

void ClearSelection() {
  // Only the pitch's selection is cleared; the list's pending shirt click (listSelected) survives.
  TacticsV().selected = kTacticsNone;
  TacticsV().pickColumn = TacticsV().pickRow = kTacticsNone;
}

// Before an edit: the tactic as it was, for Undo.
void TakeUndoCopy() {
  if (gDesign.working) std::memcpy(gDesign.undoCopy, gDesign.working, TACTICS_RECORD_SIZE);
}

// The edit's common opening: a custom tactic to edit, its undo copy taken.
bool BeginEdit() {
  // This may ask the user for a custom slot and may switch gDesign.working. The undo copy is
  // therefore taken after it, of the record that will actually be edited. Setting changed to 1
  // enables Undo.
  if (!EnsureCustomTactic()) return false;
  TakeUndoCopy();
  TacticsV().changed = 1;
  return true;
}

bool SlotValid(int16_t k) { return k >= 0 && k < DESIGNER_SLOTS; }

void ClearRun(uint8_t* rec, int k, int colField, int rowField) {
  // Each write also stores the whole record, through Designer_SetSlotI16.
  Designer_SetSlotI16(rec, k, colField, kTacticsNone);
  Designer_SetSlotI16(rec, k, rowField, kTacticsNone);
}

bool RunEndsOn(const uint8_t* rec, int k, int colField, int rowField, int c, int r) {
  return Designer_SlotI16(rec, k, colField) == c && Designer_SlotI16(rec, k, rowField) == r;
}

// Each value falls into one of four 25-wide bands: 24 gives 4, 25 gives 6, 74 gives 8, and 75 or
// more gives 15.
int16_t BandColour(int16_t value) {
  if (value < 25) return 4;
  if (value < 50) return 6;
  if (value < 75) return 8;
  return 15;
}

// Options 1-5 pass the option number straight through as the ability index; options 6-11 map to
// fixed stat numbers. Any other option stops the program, naming the column in which.
int16_t OptionValue(int16_t player, int16_t option, const char* which) {
  switch (option) {
    case 1: case 2: case 3: case 4: case 5: return GNW_GetPlayerAbilityStat(player, option);
    case 6: return GNW_GetPlayerPhysicalStat(player, 8);
    case 7: return GNW_GetPlayerPhysicalStat(player, 10);
    case 8: return GNW_GetPlayerPhysicalStat(player, 13);
    case 9: return GNW_GetPlayerPhysicalStat(player, 14);
    case 10: return GNW_GetPlayerPersonalityStat(player, 19);
    case 11: return GNW_GetPlayerExperiencePercent(player);
    default: FatalError("Bad value for %s : %d", which, option);
  }
}

int16_t TacticsSideText(int16_t player) {
  // Side 0 has no text, so the list shows nothing there. An unknown side stops the program.
  switch (GNW_GetSide(player)) {
    case 0: return -1;
    case 1: return 36;
    case 2: return 37;
    case 3: return 38;
    default: FatalError("invalid case in j_mn2.c for GNW_GetSide()");
  }
}

// The first match wins, checked in the order captain, free kick, corner, penalty. A player holding
// several roles shows only the first icon.
int16_t RoleIcon(int16_t player) {
  if (player == HumanChoices.captain) return kIconCaptain;
  if (player == HumanChoices.freeKick) return kIconFreeKick;
  if (player == HumanChoices.cornerTaker) return kIconCorner;
  if (player == HumanChoices.penaltyTaker) return kIconPenalty;
  return DESIGNER_BLANK_ICON;
}

// The player of list row r: shirts 1-11, then shirts 12-16 and the squad
// players without a shirt, from the list offset.
int16_t TacticsRowPlayer(int r) {
  // The first DESIGNER_SLOTS rows never scroll. Later rows add listOffset, take shirts up to
  // DESIGNER_LIST_ROWS, and then take the shirtless players in squad-list order. For example, a
  // later row whose index becomes DESIGNER_LIST_ROWS + 2 gives the third shirtless player.
  if (r < DESIGNER_SLOTS) return GNW_FindSquadPlayerByShirt(static_cast<int16_t>(r + 1));
  const int index = r + TacticsV().listOffset;
  if (index < DESIGNER_LIST_ROWS) return GNW_FindSquadPlayerByShirt(static_cast<int16_t>(index + 1));
  int n = index - DESIGNER_LIST_ROWS;
  // The loop is bounded by both the array size and the list length. Negative entries and players
  // with a shirt are skipped; the post-decrement makes n == 0 select the first remaining match.
  for (int i = 0; i < SQUAD_LIST_SIZE && i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0 || GNW_GetPlayerShirt(p) != 0) continue;
    if (n-- == 0) return p;
  }
  return kTacticsNone;
}

void TacticsBlankRow(DesignerRow& row) {
  // The row is value-initialised, then its sentinels are set, so a row without a player shows no
  // number, text or icon.
  row = DesignerRow{};
  row.player = kTacticsNone;
  row.name = -1;
  row.value[0] = row.value[1] = BLANK_S16;
  row.side = -1;
  row.shirt = BLANK_S16;
  row.positionIcon = row.crossingIcon = row.shootingIcon = row.longBallIcon = row.feedIcon = row.roleIcon =
      DESIGNER_BLANK_ICON;
}

void TacticsFillRow(int r) {
  DesignerRow& row = TacticsV().rows[r];
  TacticsBlankRow(row);
  const int16_t player = TacticsRowPlayer(r);
  if (player < 0) return;
  row.player = player;
  const int16_t type = GNW_GetPositionType(player);
  // Only position types 0-3 have an icon, taken from kIconFirstPosition onwards; for example, type
  // 2 gives icon 91.
  row.positionIcon = type >= 0 && type <= 3 ? static_cast<int16_t>(kIconFirstPosition + type) : DESIGNER_BLANK_ICON;
  row.name = GNW_GetPlayerTextNo(player);
  for (int i = 0; i < 2; ++i) {
    // The column name is passed so that a bad option stops the program naming the column.
    row.value[i] = OptionValue(player, TacticsV().option[i], i == 0 ? "Option_1" : "Option_2");
    row.valueColour[i] = BandColour(row.value[i]);
  }
  row.side = TacticsSideText(player);
  const int16_t shirt = GNW_GetPlayerShirt(player);
  row.shirt = shirt > 0 ? shirt : BLANK_S16;
  // Highlights the player picked by the first shirt click of a swap.
  row.shirtColour = player == TacticsV().listSelected ? 1 : 0;
  row.roleIcon = RoleIcon(player);
  const uint8_t* rec = gDesign.working;
  // Instructions are shown only for the eleven fixed rows, where row r is slot r (shirt r + 1),
  // and only while a record is loaded.
  if (r < DESIGNER_SLOTS && rec) {
    // The byte is read as signed, so only the exact values 1 and 2 pick an icon.
    const int8_t crossing = static_cast<int8_t>(*SlotField(rec, r, SLOT_CROSSING));
    const int8_t shooting = static_cast<int8_t>(*SlotField(rec, r, SLOT_SHOOTING));
    row.crossingIcon = crossing == 2 ? kIconByline : crossing == 1 ? kIconEarly : DESIGNER_BLANK_ICON;
    row.shootingIcon = shooting == 1 ? kIconShoot : shooting == 2 ? kIconHoldUp : DESIGNER_BLANK_ICON;
    row.longBallIcon = *SlotField(rec, r, SLOT_LONG_BALL) != 0 ? kIconLongBall : DESIGNER_BLANK_ICON;
    // A partner takes precedence over a target cell; with neither, the feed icon stays blank.
    if (Designer_GetPartner(rec, r) >= 0)
      row.feedIcon = kIconPartner;
    else if (Designer_SlotI16(rec, r, SLOT_TARGET_COL) >= 0)
      row.feedIcon = kIconSpace;
  }
}

void LogTactic(const char* what) {
  DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): %s tactic %d\n", what, static_cast<int>(UserTactic()));
}

}  // namespace

// ---- the record's fields ----

int16_t Designer_SlotI16(const uint8_t* record, int slot, int field) { return LoadI16(SlotField(record, slot, field)); }

// Every single write stores the whole record at once, so an edit reaches the table even without a
// KeepWorking guard around it.
void Designer_SetSlotI16(uint8_t* record, int slot, int field, int16_t value) {
  StoreI16(SlotField(record, slot, field), value);
  StoreTacticRecord(record);
}

int16_t Designer_GetPartner(const uint8_t* record, int slot) {
  // The partner is a signed 5-bit value in the low bits of a 32-bit word. For example, raw 0x0A
  // gives 10, and raw 0x1F gives 31, whose 0x10 bit makes it 31 - 32 = -1. The range is -16 to 15.
  int v = LoadI32(SlotField(record, slot, SLOT_PARTNER)) & 0x1F;
  if (v & 0x10) v -= 32;
  return static_cast<int16_t>(v);
}

void Designer_SetPartner(uint8_t* record, int slot, int16_t partner) {
  uint8_t* p = SlotField(record, slot, SLOT_PARTNER);
  // The upper 27 bits are kept and only the low 5 are replaced. kTacticsNone (-1) becomes 0x1F,
  // which Designer_GetPartner reads back as -1.
  const uint32_t v = (LoadU32(p) & ~0x1Fu) | (static_cast<uint32_t>(partner) & 0x1Fu);
  StoreU32(p, v);
  StoreTacticRecord(record);
}

// ---- the screen's steps ----

void TacticsDesigner_Open() {
  TacticsDesignerView& v = TacticsV();
  // A MenuManager of zero or less falls back to manager 1.
  const int16_t manager = MenuManager > 0 ? MenuManager : int16_t{1};
  v.club = GNW_GetHumanClub(manager);
  v.clubName = v.club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(v.club)) : int16_t{-1};
  v.squadLength = 0;
  if (v.club >= 0) {
    MenuClub = v.club;
    // Only the first fill's length is kept as squadLength. The list is filled again after
    // GNW_CompleteMatchTeam.
    v.squadLength = GNW_FillSquadList(v.club);
    GNW_CompleteMatchTeam(v.club, kTacticsMatchSubstitutes);
    GNW_FillSquadList(v.club);
  }
  SetScreenHeader(3);
  // -2 means nothing is loaded. It differs from every tactic, so the next Refresh loads the record
  // and takes a reset copy, since -2 is not -1.
  v.loaded = -2;
  const int16_t tactic = UserTactic();
  // Stock tactics are numbered formation * NUM_TACTIC_STYLES + style. With five styles, tactic 12
  // is formation 2, style 2. A custom tactic shows style 1.
  v.style = IsCustom(tactic) ? int16_t{1} : static_cast<int16_t>(tactic % NUM_TACTIC_STYLES);
  ClearSelection();
  v.listSelected = kTacticsNone;
  gDesign.lastButtons = 0;
  v.listOffset = 0;
}

void TacticsDesigner_Refresh() {
  TacticsDesignerView& v = TacticsV();
  const int16_t tactic = UserTactic();
  v.tactic = tactic;
  // 1. A new tactic is loaded; after a stock tactic was copied into a custom
  // slot the reset copy keeps the stock one.
  // A custom tactic's record is taken afresh from the world's table, which a
  // load may have replaced.
  if (tactic == v.loaded && gDesign.working && IsCustom(tactic)) gDesign.working = GetTacticRecord(tactic);
  // The reset copy is taken here only when a tactic is newly loaded or no record is held.
  if (tactic != v.loaded || !gDesign.working) {
    gDesign.working = GetTacticRecord(tactic);
    // Undo belongs to the tactic it was taken of.
    if (v.loaded != -1) {
      std::memcpy(gDesign.resetCopy, gDesign.working, TACTICS_RECORD_SIZE);
      v.changed = 0;
    }
    ClearSelection();
    v.loaded = tactic;
  }
  if (v.club >= 0) GNW_FillSquadList(v.club);
  // PlacePlayers runs after the squad list is filled, because the shirts decide which players
  // reach the grid.
  PlacePlayers();
  // The options are checked before the list is filled, so a bad choice from
  // TacticsDesigner_ChooseOption stops the program here, naming the column.
  for (int i = 0; i < 2; ++i)
    if (v.option[i] < 1 || v.option[i] > kOptions)
      FatalError("Bad value for %s : %d", i == 0 ? "Option_1" : "Option_2", v.option[i]);

  // 2. The list.
  for (int r = 0; r < DESIGNER_LIST_ROWS; ++r) TacticsFillRow(r);

  // 3. The labels.
  if (IsCustom(tactic)) {
    v.formationLabel = kTextCustom;
    v.styleLabel = -1;
    // The first custom tactic, NUM_STOCK_TACTICS, shows as number 1.
    v.customNumber = static_cast<int16_t>(tactic - (NUM_STOCK_TACTICS - 1));
  } else {
    v.formationLabel = GetTacticFormationTextNo(tactic);
    v.styleLabel = GetTacticStyleTextNo(tactic);
    v.customNumber = BLANK_S16;
  }
  // Option n's label is kOptionTexts[n - 1].
  for (int i = 0; i < 2; ++i) v.optionLabel[i] = kOptionTexts[v.option[i] - 1];
}

// Columns count from the left and rows from the bottom, so the pitch's top edge is row
// DESIGNER_ROWS - 1. Integer division puts each pixel in exactly one cell, and a point outside the
// pitch leaves column and row untouched.
bool TacticsDesigner_CellAt(int x, int y, int* column, int* row) {
  if (x < DESIGNER_PITCH_X || x >= DESIGNER_PITCH_X + DESIGNER_PITCH_W || y < DESIGNER_PITCH_Y ||
      y >= DESIGNER_PITCH_Y + DESIGNER_PITCH_H)
    return false;
  *column = (x - DESIGNER_PITCH_X) * DESIGNER_COLUMNS / DESIGNER_PITCH_W;
  *row = DESIGNER_ROWS - 1 - (y - DESIGNER_PITCH_Y) * DESIGNER_ROWS / DESIGNER_PITCH_H;
  return true;
}

bool EnsureCustomTactic() {
  const KeepWorking keep;
  TacticsDesignerView& v = TacticsV();
  const int16_t tactic = UserTactic();
  // A custom tactic is edited in place; only a stock tactic is copied.
  if (IsCustom(tactic)) return true;
  int slot = -1;
  // The first free custom slot is used without asking.
  for (int k = 0; k < NUM_CUSTOM_TACTICS && slot < 0; ++k)
    if (IsCustomTacticFree(k)) slot = k;
  if (slot < 0) {
    // Index 0 "No", then "Custom 1" .. "Custom 12" four to a row.
    QuestionButton buttons[NUM_CUSTOM_TACTICS + 2];
    // Button 0 is "No", centred. Custom k sits at x 170 + 100 * (k % 4), y 260 + 30 * (k / 4); for
    // example, Custom 6 (k = 5) is at (270, 290). The last entry, with text -1, ends the list.
    buttons[0] = {320, 230, 80, 16, kTacticsTextNo, ALIGN_CENTRED, 0, 0};
    for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k)
      buttons[k + 1] = {static_cast<int16_t>(170 + 100 * (k % 4)), static_cast<int16_t>(260 + 30 * (k / 4)), 80, 16,
                        kCustomTexts[k], ALIGN_CENTRED, 0, 0};
    buttons[NUM_CUSTOM_TACTICS + 1] = {0, 0, 0, 0, -1, 0, 0, 0};
    const int answer = DoQuestionBox(GetTextNoAddr(kOverwriteQuestion), buttons, 0);
    // "No", or any answer outside 1-12, keeps the stock tactic and returns false. The caller then
    // abandons its edit without touching the record.
    if (answer < 1 || answer > NUM_CUSTOM_TACTICS) {
      ClearSelection();
      DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): stock tactic %d kept\n", static_cast<int>(tactic));
      return false;
    }
    slot = answer - 1;
  }
  // The stock record goes into a local buffer first. It comes from gDesign.working if one is held,
  // otherwise straight from the table.
  uint8_t stock[TACTICS_RECORD_SIZE];
  std::memcpy(stock, gDesign.working ? gDesign.working : GetTacticRecord(tactic), TACTICS_RECORD_SIZE);
  const int16_t custom = static_cast<int16_t>(NUM_STOCK_TACTICS + slot);
  uint8_t* record = GetTacticRecord(custom);
  std::memcpy(record, stock, TACTICS_RECORD_SIZE);
  // The reset copy becomes the stock tactic, so Reset on the new custom tactic returns to what it
  // was copied from.
  std::memcpy(gDesign.resetCopy, stock, TACTICS_RECORD_SIZE);
  SetUserTactic(custom);
  gDesign.working = record;
  // Tells the next Refresh that this tactic is already in place with its reset copy and changed
  // flag.
  v.loaded = -1;
  DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): stock tactic %d copied to custom tactic %d\n", static_cast<int>(tactic),
         static_cast<int>(custom));
  return true;
}

void PositionPlayer(int16_t player, int16_t column, int16_t row) {
  const KeepWorking keep;
  const int slot = ShirtSlot(player);
  // Only shirts 1-11 have a slot; any other player stops the program before anything changes.
  if (slot < 0) FatalError("Dodgy shirt no %d in j_mn2:PositionPlayer()\n", GNW_GetPlayerShirt(player));
  if (!ValidCell(column, row) || !gDesign.working) return;
  // The player is taken off every cell first, so he never stands on two cells at once.
  for (auto& col : TacticsV().grid)
    for (int16_t& cell : col)
      if (cell == player) cell = kTacticsNone;
  TacticsV().grid[column][row] = player;
  Designer_SetSlotI16(gDesign.working, slot, SLOT_COLUMN, column);
  Designer_SetSlotI16(gDesign.working, slot, SLOT_ROW, row);
}

void SwapTacticPlayers(int16_t a, int16_t b) {
  const KeepWorking keep;
  const int sa = ShirtSlot(a), sb = ShirtSlot(b);
  uint8_t* rec = gDesign.working;
  // Nothing happens for a shirt outside 1-11, a player swapped with himself, or no record.
  if (sa < 0 || sb < 0 || sa == sb || !rec) return;
  // The grid cells change hands.
  for (auto& col : TacticsV().grid)
    for (int16_t& cell : col) {
      if (cell == a)
        cell = b;
      else if (cell == b)
        cell = a;
    }
  // The two slots' thirty bytes, role byte first: each player takes the
  // other's position with its role and orders.
  uint8_t* pa = rec + DESIGNER_SLOT_BYTES * sa;
  uint8_t* pb = rec + DESIGNER_SLOT_BYTES * sb;
  // The slots' whole byte ranges change places, so each shirt takes the other's position together
  // with its runs, instructions and partner.
  std::swap_ranges(pa, pa + DESIGNER_SLOT_BYTES, pb);
  // Any slot whose partner was one of the two swapped slots loses that partner.
  for (int k = 0; k < DESIGNER_SLOTS; ++k) {
    const int16_t partner = Designer_GetPartner(rec, k);
    if (partner == sa || partner == sb) Designer_SetPartner(rec, k, kTacticsNone);
  }
}

// Called by WatchPitch each time the mask changes. A press only records the pick cell. A release
// on the same cell is a click; a release elsewhere is a drag from the pick cell. The left button
// moves, selects and sets runs; the right button sets feeds.
void LogicalInfusion(int x, int y, int32_t buttons) {
  const KeepWorking keep;
  TacticsDesignerView& v = TacticsV();
  const int32_t before = gDesign.lastButtons;
  gDesign.lastButtons = buttons;
  int c = 0, r = 0;
  // lastButtons is updated even when the frame is ignored, so the next change is measured from
  // this frame.
  if (!TacticsDesigner_CellAt(x, y, &c, &r) || buttons == before || !gDesign.working) return;
  std::snprintf(gDesign.pickText, sizeof gDesign.pickText, "%d,%d", c, r);
  uint8_t* rec = gDesign.working;

  // Any newly pressed bit counts as a press, even if another button was released in the same
  // frame.
  if ((buttons & ~before) != 0) {  // a press: where it was picked up
    v.pickColumn = static_cast<int16_t>(c);
    v.pickRow = static_cast<int16_t>(r);
    return;
  }
  // The pick cell comes from the last press. After a ClearSelection it is (-1, -1), which matches
  // no cell and holds no player.
  const bool onPick = c == v.pickColumn && r == v.pickRow;
  const int16_t picked = GridAt(v.pickColumn, v.pickRow);
  const int16_t there = GridAt(c, r);

  if ((before & 1) && !(buttons & 1)) {  // the left button let go
    // A click while a player is selected moves him to the clicked cell, or swaps him with whoever
    // stands there.
    if (onPick && v.selected >= 0) {
      const int16_t mover = v.selected;
      if (there == mover) {  // a second click on the player only lets him go
        ClearSelection();
        return;
      }
      if (ShirtSlot(mover) < 0)
        FatalError("Dodgy shirt no %d in j_mn2:LogicalInfusion():Case 1\n", GNW_GetPlayerShirt(mover));
      // BeginEdit may have switched to a new custom record, so rec is read again.
      if (!BeginEdit()) return;
      rec = gDesign.working;
      const int moverSlot = ShirtSlot(mover);
      // No other player's forward run may end on the cell he now occupies.
      for (int k = 0; k < DESIGNER_SLOTS; ++k)
        if (k != moverSlot && RunEndsOn(rec, k, SLOT_FORWARD_COL, SLOT_FORWARD_ROW, c, r))
          ClearRun(rec, k, SLOT_FORWARD_COL, SLOT_FORWARD_ROW);
      if (there >= 0) {
        SwapTacticPlayers(mover, there);
        DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): players %d and %d swap places\n", mover, there);
      } else {
        PositionPlayer(mover, static_cast<int16_t>(c), static_cast<int16_t>(r));
        // After the move, a back run must end below his new row and a forward run at or above it.
        // For example, moved to row 5, a back run to row 6 and a forward run to row 4 are both
        // cleared.
        const int16_t back = Designer_SlotI16(rec, moverSlot, SLOT_BACK_ROW);
        const int16_t forward = Designer_SlotI16(rec, moverSlot, SLOT_FORWARD_ROW);
        if (Designer_SlotI16(rec, moverSlot, SLOT_BACK_COL) >= 0 && back >= r)
          ClearRun(rec, moverSlot, SLOT_BACK_COL, SLOT_BACK_ROW);
        if (Designer_SlotI16(rec, moverSlot, SLOT_FORWARD_COL) >= 0 && forward < r)
          ClearRun(rec, moverSlot, SLOT_FORWARD_COL, SLOT_FORWARD_ROW);
        DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): player %d moved to %s\n", mover, gDesign.pickText);
      }
      ClearSelection();
      return;
    }
    // A click on a player with none selected makes him the selection.
    if (onPick) {
      if (there >= 0) {
        v.selected = there;
        return;
      }
      // An empty cell: every run that ends on it is taken away.
      bool any = false;
      for (int k = 0; k < DESIGNER_SLOTS; ++k)
        any = any || RunEndsOn(rec, k, SLOT_FORWARD_COL, SLOT_FORWARD_ROW, c, r) ||
              RunEndsOn(rec, k, SLOT_BACK_COL, SLOT_BACK_ROW, c, r);
      if (!any || !BeginEdit()) return;
      rec = gDesign.working;
      for (int k = 0; k < DESIGNER_SLOTS; ++k) {
        if (RunEndsOn(rec, k, SLOT_FORWARD_COL, SLOT_FORWARD_ROW, c, r))
          ClearRun(rec, k, SLOT_FORWARD_COL, SLOT_FORWARD_ROW);
        if (RunEndsOn(rec, k, SLOT_BACK_COL, SLOT_BACK_ROW, c, r)) ClearRun(rec, k, SLOT_BACK_COL, SLOT_BACK_ROW);
      }
      DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): runs to %s cleared\n", gDesign.pickText);
      return;
    }
    // A left drag from a player to an empty cell gives him a run; dropping on a player does
    // nothing.
    if (picked < 0 || there >= 0) return;
    const int slot = ShirtSlot(picked);
    if (slot < 0) FatalError("Dodgy shirt no %d in j_mn2:LogicalInfusion():Case 1\n", GNW_GetPlayerShirt(picked));
    if (!BeginEdit()) return;
    rec = gDesign.working;
    // The run counts as forward when the target row is at or above his own row. Dragging from row
    // 3 to row 3 sets a forward run; to row 2, a back run.
    const bool forward = r >= Designer_SlotI16(rec, slot, SLOT_ROW);
    Designer_SetSlotI16(rec, slot, forward ? SLOT_FORWARD_COL : SLOT_BACK_COL, static_cast<int16_t>(c));
    Designer_SetSlotI16(rec, slot, forward ? SLOT_FORWARD_ROW : SLOT_BACK_ROW, static_cast<int16_t>(r));
    v.selected = kTacticsNone;
    DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): player %d %s run to %s\n", picked, forward ? "forward" : "back",
           gDesign.pickText);
    return;
  }

  if ((before & 2) && !(buttons & 2)) {  // the right button let go
    // A right click on one cell, or a right drag that starts on an empty cell, does nothing.
    if (onPick || picked < 0) return;
    const int slot = ShirtSlot(picked);
    if (slot < 0)
      FatalError(
          "Dodgy shirt no %d in j_mn2:LogicalInfusion():Case 2\nWhereDidYouPickHerUpX = %d\nWhereDidYouPickHerUpY = %d\n",
          GNW_GetPlayerShirt(picked), v.pickColumn, v.pickRow);
    if (!BeginEdit()) return;
    rec = gDesign.working;
    // Dropping on a player with a slot makes him the partner and clears any target cell. Anywhere
    // else, the cell becomes the target and the partner is cleared, so only one feed is ever set.
    if (there >= 0 && ShirtSlot(there) >= 0) {
      Designer_SetPartner(rec, slot, static_cast<int16_t>(ShirtSlot(there)));
      ClearRun(rec, slot, SLOT_TARGET_COL, SLOT_TARGET_ROW);
      DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): player %d feeds player %d\n", picked, there);
    } else {
      Designer_SetPartner(rec, slot, kTacticsNone);
      Designer_SetSlotI16(rec, slot, SLOT_TARGET_COL, static_cast<int16_t>(c));
      Designer_SetSlotI16(rec, slot, SLOT_TARGET_ROW, static_cast<int16_t>(r));
      DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): player %d plays into space at %s\n", picked, gDesign.pickText);
    }
  }
}

void TacticsDesigner_ChooseFormation(int16_t formation) {
  TacticsDesignerView& v = TacticsV();
  // The "Custom" row moves to the first custom tactic only if slot 0 holds one. Otherwise it is
  // ignored and nothing is logged.
  if (formation == NUM_TACTIC_FORMATIONS) {  // "Custom"
    if (IsCustomTacticFree(0)) return;
    v.style = 0;
    SetUserTactic(NUM_STOCK_TACTICS);
  } else if (formation >= 0 && formation < NUM_TACTIC_FORMATIONS) {
    const int16_t style = std::clamp<int16_t>(v.style, 0, NUM_TACTIC_STYLES - 1);
    // With five styles, formation 3 and style 2 give tactic 17. The style is clamped first, so a
    // stored style out of range still gives a valid tactic.
    SetUserTactic(static_cast<int16_t>(style + NUM_TACTIC_STYLES * formation));
    // Choosing a stock tactic clears changed, so Undo does nothing for it.
    v.changed = 0;
  } else {
    return;
  }
  LogTactic("chosen");
}

void TacticsDesigner_ChooseStyle(int16_t style) {
  if (style < 0 || style >= NUM_TACTIC_STYLES) return;
  TacticsV().style = style;
  const int16_t tactic = UserTactic();
  // A custom tactic has no style of its own: it stays as it is.
  if (IsCustom(tactic)) return;
  // The formation is kept and only the style is replaced: with five styles, tactic 17 and style 4
  // give 15 + 4 = 19.
  SetUserTactic(static_cast<int16_t>(tactic / NUM_TACTIC_STYLES * NUM_TACTIC_STYLES + style));
  LogTactic("chosen");
}

void TacticsDesigner_ChooseCustom(int16_t custom) {
  // Free slots are ignored, matching their disabled rows in the list.
  if (custom < 0 || custom >= NUM_CUSTOM_TACTICS || IsCustomTacticFree(custom)) return;
  SetUserTactic(static_cast<int16_t>(NUM_STOCK_TACTICS + custom));
  LogTactic("chosen");
}

void TacticsDesigner_ChooseOption(int which, int16_t value) {
  if (which < 1 || which > 2) return;
  TacticsV().option[which - 1] = value;  // the next redraw stops on a skill it does not know
}

void TacticsDesigner_ResetTactic() {
  const KeepWorking keep;
  // Only a custom tactic is reset. The undo copy and the changed flag are left as they are.
  if (!IsCustom(UserTactic()) || !gDesign.working) return;
  std::memcpy(gDesign.working, gDesign.resetCopy, TACTICS_RECORD_SIZE);
  ClearSelection();
  LogTactic("reset");
}

void TacticsDesigner_Undo() {
  const KeepWorking keep;
  // Undo works once per edit, because changed is cleared; a second Undo returns here.
  if (!IsCustom(UserTactic()) || !TacticsV().changed || !gDesign.working) return;
  std::memcpy(gDesign.working, gDesign.undoCopy, TACTICS_RECORD_SIZE);
  TacticsV().changed = 0;
  ClearSelection();
  LogTactic("undo on");
}

int16_t TacticsDesigner_Help() {
  // The help option is set before leaving the menu.
  MenuOption = kOptionHelp;
  return MENU_RESULT_LEAVE;
}

int16_t TacticsDesigner_Back() {
  LogTactic("left with");
  MenuOption = kTacticsOptionOffice;
  return MENU_RESULT_LEAVE;
}

int16_t TacticsDesigner_NameClick(int16_t row) {
  // A blank or out-of-range row returns 0, so the screen stays open.
  if (row < 0 || row >= DESIGNER_LIST_ROWS || TacticsV().rows[row].player < 0) return 0;
  OpenPlayerPage(TacticsV().rows[row].player, MenuOption);
  return MENU_RESULT_LEAVE;
}

void TacticsDesigner_ShirtClick(int16_t row) {
  TacticsDesignerView& v = TacticsV();
  if (row < 0 || row >= DESIGNER_LIST_ROWS) return;
  const int16_t player = v.rows[row].player;
  if (player < 0) return;
  // The first click marks a player. The second click swaps the two players' shirt numbers;
  // clicking the same player twice just cancels.
  if (v.listSelected < 0) {
    v.listSelected = player;
    return;
  }
  const int16_t other = v.listSelected;
  v.listSelected = kTacticsNone;
  if (other == player) return;
  const int16_t a = GNW_GetPlayerShirt(player), b = GNW_GetPlayerShirt(other);
  // Slot data follows the shirt number, so the two players also trade their places and orders in
  // the tactic.
  GNW_SetPlayerShirt(player, b);
  GNW_SetPlayerShirt(other, a);
  // Shirts decide both the list rows and the grid, so both are rebuilt.
  if (v.club >= 0) GNW_FillSquadList(v.club);
  PlacePlayers();
  ClearSelection();
  DPRINT(DEBUG_GENERAL, 10, "TacticsDesigner(): shirts %d and %d swapped\n", a, b);
}

void TacticsDesigner_Scroll(int direction) {
  TacticsDesignerView& v = TacticsV();
  // The offset stays between 0 and squadLength - DESIGNER_LIST_ROWS. With 20 players and 16 rows,
  // it stops at 4; a shorter squad never scrolls down.
  if (direction > 0 && v.listOffset < v.squadLength - DESIGNER_LIST_ROWS) ++v.listOffset;
  if (direction < 0 && v.listOffset > 0) --v.listOffset;
}

void TacticsDesigner_ToggleLongBall(int16_t k) {
  const KeepWorking keep;
  // An invalid slot returns before any prompt. Otherwise BeginEdit runs first, so a stock tactic
  // is copied before the edit.
  if (!SlotValid(k) || !BeginEdit()) return;
  uint8_t* field = SlotField(gDesign.working, k, SLOT_LONG_BALL);
  *field = *field != 0 ? 0 : 1;
  LogTactic("edited");
}

void TacticsDesigner_CycleShooting(int16_t k) {
  const KeepWorking keep;
  if (!SlotValid(k) || !BeginEdit()) return;
  uint8_t* field = SlotField(gDesign.working, k, SLOT_SHOOTING);
  *field = static_cast<uint8_t>(*field >= 2 ? 0 : *field + 1);
  LogTactic("edited");
}

void TacticsDesigner_CycleCrossing(int16_t k) {
  const KeepWorking keep;
  if (!SlotValid(k) || !BeginEdit()) return;
  uint8_t* field = SlotField(gDesign.working, k, SLOT_CROSSING);
  *field = static_cast<uint8_t>(*field >= 2 ? 0 : *field + 1);
  LogTactic("edited");
}

void TacticsDesigner_ClearFeed(int16_t k) {
  const KeepWorking keep;
  // BeginEdit runs before the emptiness check, so a click on an empty feed can still ask for a
  // custom slot and take a new undo copy.
  if (!SlotValid(k) || !BeginEdit()) return;
  uint8_t* rec = gDesign.working;
  if (Designer_GetPartner(rec, k) < 0 && Designer_SlotI16(rec, k, SLOT_TARGET_COL) < 0) return;
  Designer_SetPartner(rec, k, kTacticsNone);
  ClearRun(rec, k, SLOT_TARGET_COL, SLOT_TARGET_ROW);
  LogTactic("edited");
}

// These read-only accessors exist for the tests.
const TacticsDesignerView& TacticsDesigner_View() { return gDesign.view; }
uint8_t* TacticsDesigner_Working() { return gDesign.working; }
const uint8_t* TacticsDesigner_ResetCopy() { return gDesign.resetCopy; }
const uint8_t* TacticsDesigner_UndoCopy() { return gDesign.undoCopy; }

// Besides the zeroed state, options 1 and 2 are chosen with their labels, and loaded is -2 so the
// next Refresh loads afresh.
void TacticsDesigner_ResetState() {
  gDesign = DesignerState{};
  TacticsDesignerView& v = TacticsV();
  v.club = v.clubName = -1;
  v.loaded = -2;
  v.style = 0;
  ClearGrid();
  for (DesignerRow& row : v.rows) TacticsBlankRow(row);
  ClearSelection();
  v.listSelected = kTacticsNone;
  v.option[0] = 1;
  v.option[1] = 2;
  v.optionLabel[0] = kOptionTexts[0];
  v.optionLabel[1] = kOptionTexts[1];
  v.customNumber = BLANK_S16;
}
// Registered for RESET_MENUS, so the menus reset clears this screen's state too.
REGISTER_RESET(RESET_MENUS, TacticsDesigner_ResetState);

// ---- the menu ----

namespace {

// ---- drawing the pitch ----

void TacticsLine(int x0, int y0, int x1, int y1) {
  // Integer line drawing with one combined error term. The guard stops after 2000 pixels, so even
  // a very long line ends.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (int guard = 0; guard < 2000; ++guard) {
    DrawPixel(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// An arrow: the line and two 10-unit strokes back from its point.
void Arrow(int x0, int y0, int x1, int y1) {
  TacticsLine(x0, y0, x1, y1);
  // The strokes turn from the line's own direction by plus and minus pi/8. Their ends are set 10
  // units back from the point because of the negated cos and sin.
  const double angle = std::atan2(y1 - y0, x1 - x0);
  constexpr double kPi = 3.14159265358979323846;
  for (double turn : {kPi / 8, kPi / 8 - kPi / 4}) {
    const double a = angle + turn;
    TacticsLine(x1, y1, x1 + static_cast<int>(std::lround(-10 * std::cos(a))),
         y1 + static_cast<int>(std::lround(-10 * std::sin(a))));
  }
}

constexpr uint16_t kPitchMarkerFill = 0xDEFB;

// Row 0 is at y 352 and higher rows go up, matching TacticsDesigner_CellAt's bottom-up rows.
int CellX(int c) { return c * DESIGNER_PITCH_W / DESIGNER_COLUMNS + 408; }
int CellY(int r) { return 352 - r * DESIGNER_PITCH_H / DESIGNER_ROWS; }

void TacticsDrawPitch(int, int, int, int) {
  const uint8_t* rec = gDesign.working;
  const int cellH = DESIGNER_PITCH_H / DESIGNER_ROWS;
  for (int c = 0; c < DESIGNER_COLUMNS; ++c)
    for (int r = 0; r < DESIGNER_ROWS; ++r) {
      // Only cells whose column and row have the same parity are shaded, which gives the check
      // pattern.
      if (c % 2 != r % 2) continue;
      const int x = DESIGNER_PITCH_X + c * DESIGNER_PITCH_W / DESIGNER_COLUMNS;
      const int w = DESIGNER_PITCH_X + (c + 1) * DESIGNER_PITCH_W / DESIGNER_COLUMNS - x;
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x0000);
      DrawShadeRectangle(x, 352 + 7 - r * DESIGNER_PITCH_H / DESIGNER_ROWS - cellH, w, cellH, 25);
    }
  // The checks are drawn even when no record is held; markers need a record.
  if (!rec) return;
  SetFont(1);
  for (int c = 0; c < DESIGNER_COLUMNS; ++c)
    for (int r = 0; r < DESIGNER_ROWS; ++r) {
      const int16_t player = TacticsV().grid[c][r];
      if (player < 0) continue;
      const int slot = ShirtSlot(player);
      // Players without a slot are skipped rather than stopping the program.
      if (slot < 0) continue;
      const int x = CellX(c), y = CellY(r);
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFFF);
      const int fc = Designer_SlotI16(rec, slot, SLOT_FORWARD_COL), fr = Designer_SlotI16(rec, slot, SLOT_FORWARD_ROW);
      // Runs off the grid, including cleared runs at -1, draw no arrow.
      if (ValidCell(fc, fr)) Arrow(x, y, CellX(fc), CellY(fr));
      const int bc = Designer_SlotI16(rec, slot, SLOT_BACK_COL), br = Designer_SlotI16(rec, slot, SLOT_BACK_ROW);
      if (ValidCell(bc, br)) Arrow(x, y, CellX(bc), CellY(br));
      int tx = -1, ty = -1;
      const int16_t partner = Designer_GetPartner(rec, slot);
      // A feed to a partner is drawn to the partner's own cell; otherwise it is drawn to the
      // target cell. A small square marks the line's middle.
      if (partner >= 0 && partner < DESIGNER_SLOTS) {
        const int pc = Designer_SlotI16(rec, partner, SLOT_COLUMN), pr = Designer_SlotI16(rec, partner, SLOT_ROW);
        if (ValidCell(pc, pr)) tx = CellX(pc), ty = CellY(pr);
      } else {
        const int tc = Designer_SlotI16(rec, slot, SLOT_TARGET_COL), tr = Designer_SlotI16(rec, slot, SLOT_TARGET_ROW);
        if (ValidCell(tc, tr)) tx = CellX(tc), ty = CellY(tr);
      }
      if (tx >= 0) {
        SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0xFFE0);
        TacticsLine(x, y, tx, ty);
        DrawFilledRectangle((x + tx) / 2 - 1, (y + ty) / 2 - 1, 3, 3);
      }
      char shirt[4];
      // The marker shows slot + 1, which is the shirt number.
      std::snprintf(shirt, sizeof shirt, "%d", slot + 1);
      // The dark number stands on a light marker of its own, not on the
      // dark checks of the pitch.
      int w = 0, h = 0;
      GetStringSize(shirt, &w, &h);
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kPitchMarkerFill);
      DrawFilledRectangle(x - w / 2 - 2, y - h / 2 + 1, w + 4, h - 2);
      // The selected player's number is drawn in colour 17, the others in colour 2.
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, player == TacticsV().selected ? 17 : 2);
      DoTextAddr(x, y, ALIGN_CENTRED, shirt);
    }
}

// The pitch's drag and drop reads the pointer every frame.
constexpr int16_t kPitchTimer = 26;
void WatchPitch(MenuTimer*, int) {
  const int32_t buttons = GetMenuButtons();
  // Nothing happens until the mask changes.
  if (buttons == gDesign.lastButtons) return;
  if (IsPopupOpen()) {  // a list open over the pitch takes the clicks
    // The mask is still synced, so that a release after the list closes is not seen as a release
    // on the pitch.
    gDesign.lastButtons = buttons;
    return;
  }
  const int x = MenuPointerX(), y = MenuPointerY();
  int c = 0, r = 0;
  LogicalInfusion(x, y, buttons);
  // A release on the pitch may have changed it.
  if ((buttons & 3) == 0 && TacticsDesigner_CellAt(x, y, &c, &r)) SetMenuResult(MENU_RESULT_REDRAW);
}

void StartPitchWatch() {
  // Any earlier watch is killed first, so reopening the screen never runs two timers.
  KillMenuTimer(kPitchTimer);
  // Seeding with the current mask stops a button held on entry from counting as a press.
  gDesign.lastButtons = GetMenuButtons();
  const MenuItem timer = {0, kPitchTimer, 0, 0, -1, MenuArg(WatchPitch), {}};
  AddMenuTimer(&timer);
}

int16_t TacticsResetClicked(MenuHotspot*) { TacticsDesigner_ResetTactic(); return MENU_RESULT_REDRAW; }
int16_t UndoClicked(MenuHotspot*) { TacticsDesigner_Undo(); return MENU_RESULT_REDRAW; }
int16_t HelpClicked(MenuHotspot*) { return TacticsDesigner_Help(); }
int16_t TacticsBackClicked(MenuHotspot*) { return TacticsDesigner_Back(); }
int16_t TacticsScrollUp(MenuHotspot*) { TacticsDesigner_Scroll(-1); return MENU_RESULT_REDRAW; }
int16_t TacticsScrollDown(MenuHotspot*) { TacticsDesigner_Scroll(1); return MENU_RESULT_REDRAW; }

// Rows 0-10 are repetitions 0-10 of the first block; rows 11-15 of the second.
int16_t TacticsRowOf(const MenuHotspot* spot, int first) {
  // A null hotspot gives row -1, which every step rejects.
  return spot ? static_cast<int16_t>(spot->repetition + first) : -1;
}
// The second block's repetitions start at row DESIGNER_SLOTS. The instruction handlers serve the
// first block only, so their row is the slot.
int16_t TacticsNameClicked(MenuHotspot* s) { return TacticsDesigner_NameClick(TacticsRowOf(s, 0)); }
int16_t NameClicked2(MenuHotspot* s) { return TacticsDesigner_NameClick(TacticsRowOf(s, DESIGNER_SLOTS)); }
int16_t TacticsShirtClicked(MenuHotspot* s) {
  TacticsDesigner_ShirtClick(TacticsRowOf(s, 0));
  return MENU_RESULT_REDRAW;
}
int16_t ShirtClicked2(MenuHotspot* s) { TacticsDesigner_ShirtClick(TacticsRowOf(s, DESIGNER_SLOTS)); return MENU_RESULT_REDRAW; }
int16_t CrossClicked(MenuHotspot* s) { TacticsDesigner_CycleCrossing(TacticsRowOf(s, 0)); return MENU_RESULT_REDRAW; }
int16_t ShootClicked(MenuHotspot* s) { TacticsDesigner_CycleShooting(TacticsRowOf(s, 0)); return MENU_RESULT_REDRAW; }
int16_t LongClicked(MenuHotspot* s) { TacticsDesigner_ToggleLongBall(TacticsRowOf(s, 0)); return MENU_RESULT_REDRAW; }
int16_t FeedClicked(MenuHotspot* s) { TacticsDesigner_ClearFeed(TacticsRowOf(s, 0)); return MENU_RESULT_REDRAW; }

int16_t FormationPicked(const PopupCall* call) {
  // A null call closes the pop-up; otherwise call->row is the picked row's index.
  if (!call) return POPUP_RESULT_CLOSE;
  TacticsDesigner_ChooseFormation(call->row);
  return MENU_RESULT_REDRAW;
}
int16_t StylePicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  TacticsDesigner_ChooseStyle(call->row);
  return MENU_RESULT_REDRAW;
}
int16_t CustomPicked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  TacticsDesigner_ChooseCustom(call->row);
  return MENU_RESULT_REDRAW;
}
int16_t Option1Picked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  // Pop-up rows count from 0, options from 1.
  TacticsDesigner_ChooseOption(1, static_cast<int16_t>(call->row + 1));
  return MENU_RESULT_REDRAW;
}
int16_t Option2Picked(const PopupCall* call) {
  if (!call) return POPUP_RESULT_CLOSE;
  TacticsDesigner_ChooseOption(2, static_cast<int16_t>(call->row + 1));
  return MENU_RESULT_REDRAW;
}

#define ROW(text, cb) {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(text), cb, nullptr}
#define END_ROW {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr}
// Row f is formation f, and the last row is "Custom", at index NUM_TACTIC_FORMATIONS.
PopupRow gFormationList[] = {
    ROW(267, FormationPicked), ROW(268, FormationPicked), ROW(269, FormationPicked), ROW(270, FormationPicked),
    ROW(271, FormationPicked), ROW(272, FormationPicked), ROW(583, FormationPicked), ROW(584, FormationPicked),
    ROW(1328, FormationPicked), END_ROW,
};
PopupRow gStyleList[] = {
    ROW(702, StylePicked), ROW(703, StylePicked), ROW(704, StylePicked), ROW(705, StylePicked), ROW(706, StylePicked),
    END_ROW,
};
PopupRow gCustomList[] = {
    ROW(1302, CustomPicked), ROW(1303, CustomPicked), ROW(1304, CustomPicked), ROW(1320, CustomPicked),
    ROW(1321, CustomPicked), ROW(1322, CustomPicked), ROW(1323, CustomPicked), ROW(1324, CustomPicked),
    ROW(1325, CustomPicked), ROW(1326, CustomPicked), ROW(1327, CustomPicked), ROW(1329, CustomPicked),
    END_ROW,
};
// The same texts in the same order as kOptionTexts, so row i is option i + 1.
#define OPTION_ROWS(cb) \
  ROW(42, cb), ROW(43, cb), ROW(44, cb), ROW(45, cb), ROW(46, cb), ROW(49, cb), ROW(51, cb), ROW(54, cb), \
      ROW(55, cb), ROW(57, cb), ROW(1092, cb), END_ROW
PopupRow gOption1List[] = {OPTION_ROWS(Option1Picked)};
PopupRow gOption2List[] = {OPTION_ROWS(Option2Picked)};
#undef OPTION_ROWS
#undef ROW
#undef END_ROW

// Called on every handler pass, after Refresh has set v.tactic. The flags must match the current
// tactic before any list opens.
void SetListFlags() {
  const TacticsDesignerView& v = TacticsV();
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k) {
    // A custom row can be picked only when its slot is in use. The current custom tactic is
    // ticked.
    uint16_t flags = IsCustomTacticFree(k) ? 0 : POPUP_ENABLED;
    if (IsCustom(v.tactic) && v.tactic - NUM_STOCK_TACTICS == k) flags |= POPUP_TICKED;
    gCustomList[k].flags = flags;
  }
  for (int f = 0; f <= NUM_TACTIC_FORMATIONS; ++f) {
    uint16_t flags = POPUP_ENABLED;
    // This mirrors TacticsDesigner_ChooseFormation: "Custom" is disabled while slot 0 is free.
    if (f == NUM_TACTIC_FORMATIONS && IsCustomTacticFree(0)) flags = 0;
    // For a stock tactic, the ticked formation is tactic / NUM_TACTIC_STYLES.
    const bool current = IsCustom(v.tactic) ? f == NUM_TACTIC_FORMATIONS : f == v.tactic / NUM_TACTIC_STYLES;
    if (current) flags |= POPUP_TICKED;
    gFormationList[f].flags = flags;
  }
  for (int s = 0; s < NUM_TACTIC_STYLES; ++s)
    gStyleList[s].flags = static_cast<uint16_t>(POPUP_ENABLED | (s == v.style ? POPUP_TICKED : 0));
  for (int i = 0; i < kOptions; ++i) {
    gOption1List[i].flags = static_cast<uint16_t>(POPUP_ENABLED | (i + 1 == v.option[0] ? POPUP_TICKED : 0));
    gOption2List[i].flags = static_cast<uint16_t>(POPUP_ENABLED | (i + 1 == v.option[1] ? POPUP_TICKED : 0));
  }
}

// Repeated items step by one DesignerRow, so repetition i of a block reads rows[base + i].
constexpr int16_t kTacticsRowStride = sizeof(DesignerRow);
constexpr uint16_t kTacticsLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr int kTacticsRowH = 18;

// The part of a row that every row shows: shirt, position, name, side,
// set-piece role and the two values.
#define ROW_COMMON(base, nameHandler, shirtHandler)                                                                    \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTacticsRowStride, MenuVar(&gDesign.view.rows[base].shirtColour), {}},                 \
      {MI_NUMBER_S16, 22, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[base].shirt), \
       {}},                                                                                                            \
      {MI_CLICK_REGION, 12, 0, 22, kTacticsRowH, MenuArg(-1), MenuArg(shirtHandler)},                                  \
      {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                    \
      {MI_ICON_VAR, 42, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride,                                            \
       MenuVar(&gDesign.view.rows[base].positionIcon), {}},                                                            \
      {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(98), {}},                                                                     \
      {MI_TEXTNO_VAR, 54, kTacticsRowH / 2, kTacticsLeftMiddle, kTacticsRowStride,                                     \
       MenuVar(&gDesign.view.rows[base].name), {}},                                                                    \
      {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},                                                                      \
      {MI_CLICK_REGION, 52, 0, 110, kTacticsRowH, MenuArg(-1), MenuArg(nameHandler)},                                  \
      {MI_TEXTNO_VAR, 166, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[base].side), \
       {}},                                                                                                            \
      {MI_ICON_VAR, 192, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride,                                           \
       MenuVar(&gDesign.view.rows[base].roleIcon), {}},                                                                \
      {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTacticsRowStride, MenuVar(&gDesign.view.rows[base].valueColour[0]), {}},          \
      {MI_NUMBER_S16, 305, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride,                                         \
       MenuVar(&gDesign.view.rows[base].value[0]), {}},                                                                \
      {MI_TEXT_COLOUR_VAR, 0, 0, 0, kTacticsRowStride, MenuVar(&gDesign.view.rows[base].valueColour[1]), {}},          \
      {MI_NUMBER_S16, 355, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride,                                         \
       MenuVar(&gDesign.view.rows[base].value[1]), {}},                                                                \
      {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}}

// Eleven repetitions from rows[0], each row with the four instruction icons and their click
// regions.
const MenuItem kFirstRows[] = {
    {MI_OWNER_DRAW, 12, 0, 380, kTacticsRowH - 1, MenuArg(DarkBox), {}},
    ROW_COMMON(0, TacticsNameClicked, TacticsShirtClicked),
    // The instructions of the eleven.
    {MI_ICON_VAR, 214, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[0].crossingIcon),
     {}},
    {MI_CLICK_REGION, 206, 0, 16, kTacticsRowH, MenuArg(-1), MenuArg(CrossClicked)},
    {MI_ICON_VAR, 232, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[0].shootingIcon),
     {}},
    {MI_CLICK_REGION, 224, 0, 16, kTacticsRowH, MenuArg(-1), MenuArg(ShootClicked)},
    {MI_ICON_VAR, 250, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[0].longBallIcon),
     {}},
    {MI_CLICK_REGION, 242, 0, 16, kTacticsRowH, MenuArg(-1), MenuArg(LongClicked)},
    {MI_ICON_VAR, 268, kTacticsRowH / 2, ALIGN_CENTRED, kTacticsRowStride, MenuVar(&gDesign.view.rows[0].feedIcon), {}},
    {MI_CLICK_REGION, 260, 0, 16, kTacticsRowH, MenuArg(-1), MenuArg(FeedClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The bench's rows, a little closer together, end above the formation and
// tactics buttons (y 380).
constexpr int kLaterRowsY = 299, kLaterRowH = 16;
// The later repetitions start at rows[DESIGNER_SLOTS] and have no instruction columns.
const MenuItem kLaterRows[] = {
    {MI_OWNER_DRAW, 12, 0, 380, kLaterRowH - 1, MenuArg(DarkBox), {}},
    ROW_COMMON(DESIGNER_SLOTS, NameClicked2, ShirtClicked2),
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef ROW_COMMON

// The style area: the five styles for a stock tactic, the custom tactics
// in use for a custom one.
const MenuItem kStyleButton[] = {
    {MI_TEXT_BUTTON_VAR, 408, 380, 196, 30, MenuVar(&gDesign.view.styleLabel), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gStyleList), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// For a custom tactic, the style area shows "Custom" with the tactic's number beside it, and opens
// the custom list.
const MenuItem kCustomButton[] = {
    {MI_TEXT_BUTTON_VAR, 408, 380, 196, 30, MenuVar(&gDesign.view.formationLabel), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gCustomList), {}},
    // The custom tactic's number after the centred label, not over it.
    {MI_NUMBER_S16, 546, 395, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gDesign.view.customNumber), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// The style area is a variable subtable that the handler points at one of the two button tables
// before each draw.
const MenuItem TacticsDesignerMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(TacticsDesigner_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, kTacticsLeftMiddle, 0, MenuVar(&gDesign.view.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kTacticsTitle), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 308, 425, ALIGN_CENTRED, 0, MenuArg(kTacticsTextFormation), {}},
    {MI_TEXTNO, 506, 425, ALIGN_CENTRED, 0, MenuArg(kTextTactics), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    // The instruction heads, with their texts as tips.
    {MI_ICON, 214, 86, ALIGN_CENTRED, 0, MenuArg(kIconByline), {}},
    {MI_ICON, 232, 86, ALIGN_CENTRED, 0, MenuArg(kIconShoot), {}},
    {MI_ICON, 250, 86, ALIGN_CENTRED, 0, MenuArg(kIconLongBall), {}},
    {MI_ICON, 268, 86, ALIGN_CENTRED, 0, MenuArg(kIconPartner), {}},
    // The pitch.
    {MI_OWNER_DRAW, DESIGNER_PITCH_X, DESIGNER_PITCH_Y, DESIGNER_PITCH_W, DESIGNER_PITCH_H, MenuArg(TacticsDrawPitch),
     {}},
    // The list.
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_SUBTABLE, 0, 97, DESIGNER_SLOTS, kTacticsRowH, MenuArg(static_cast<const void*>(kFirstRows)), {}},
    {MI_SUBTABLE, 0, kLaterRowsY, DESIGNER_LIST_ROWS - DESIGNER_SLOTS, kLaterRowH, MenuArg(static_cast<const void*>(kLaterRows)),
     {}},
    {MI_CLICK_REGION, 25, 430, 20, 20, MenuArg(-1), MenuArg(TacticsScrollUp)},
    {MI_CLICK_REGION, 25, 450, 20, 20, MenuArg(-1), MenuArg(TacticsScrollDown)},
    {MI_STRING, 35, 440, ALIGN_CENTRED, 0, MenuArg("^"), {}},
    {MI_STRING, 35, 460, ALIGN_CENTRED, 0, MenuArg("v"), {}},
    // The buttons and lists.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON_VAR, 280, 75, 50, 20, MenuVar(&gDesign.view.optionLabel[0]), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gOption1List), {}},
    {MI_TEXT_BUTTON_VAR, 330, 75, 50, 20, MenuVar(&gDesign.view.optionLabel[1]), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gOption2List), {}},
    {MI_TEXT_BUTTON_VAR, 210, 380, 196, 30, MenuVar(&gDesign.view.formationLabel), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gFormationList), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gDesign.styleButton), {}},
    {MI_TEXT_BUTTON, 74, 440, 162, 30, MenuArg(kTacticsTextReset), MenuArg(TacticsResetClicked)},
    {MI_TEXT_BUTTON, 238, 440, 162, 30, MenuArg(kTextUndo), MenuArg(UndoClicked)},
    {MI_TEXT_BUTTON, 402, 440, 162, 30, MenuArg(kTacticsTextHelp), MenuArg(HelpClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 565, 431, 46, 46, MenuArg(-1), MenuArg(TacticsBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

int16_t TacticsDesigner_Handler(const MenuItem*) {
  // Opening and starting the watch happen only on the init event. The watch is started only while
  // the menu system is running.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    TacticsDesigner_Open();
    if (IsMenuSystemRunning()) StartPitchWatch();
  }
  // The order matters: Refresh sets the view's tactic, which both the style area choice and
  // SetListFlags read.
  TacticsDesigner_Refresh();
  gDesign.styleButton = IsCustom(TacticsV().tactic) ? kCustomButton : kStyleButton;
  SetListFlags();
  return 0;
}
