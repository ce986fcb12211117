// The Subs/Tactics screen and the formation grid editor.
#include "generic/s_mn0.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/football.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchstates.h"
#include "generic/ingmenu.h"
#include "generic/ingnav.h"
#include "generic/justify.h"
#include "menus/system/gn_layer.h"
#include "menus/system/tactic_store.h"
#include "world/text_numbers.h"

// The screen's one shared state: the side shown, the pending substitution pair, the page, the
// variant counter, the check flags and the formation grid. Every SubsTactics_ function and
// callback below reads or changes it, and SubsTactics_Reset returns it to its starting values.
SubsTacticsState SubsTactics;

// ---- the formation slot ----

namespace {

// Column 0 to FORMATION_COLUMNS - 1 and row 0 to FORMATION_ROWS - 1. A stored -1 fails here, which
// is how a cleared target or link point reads as "none".
bool OnGrid(int column, int row) {
  return column >= 0 && column < FORMATION_COLUMNS && row >= 0 && row < FORMATION_ROWS;
}
// Slots count from 0, so FORMATION_PLAYERS slots run 0 to FORMATION_PLAYERS - 1.
bool GoodSlot(int slot) { return slot >= 0 && slot < FORMATION_PLAYERS; }

}  // namespace

int16_t Formation_Get(const uint8_t* formation, int slot, int field) {
  // There is no slot check here. Callers first pass the slot through GoodSlot (Formation_Target,
  // Formation_InstructionCell) or take it from a screen row.
  return LoadI16(formation + FormationSlotOffset(slot) + field);
}

void Formation_Set(uint8_t* formation, int slot, int field, int16_t value) {
  StoreI16(formation + FormationSlotOffset(slot) + field, value);
}

bool Formation_Cell(const uint8_t* formation, int slot, int* column, int* row) {
  // A slot's own cell is its SLOT_ACROSS pair, read the same way as any target.
  return Formation_Target(formation, slot, SLOT_ACROSS, column, row);
}

bool Formation_Target(const uint8_t* formation, int slot, int acrossField, int* column, int* row) {
  // The across value is at acrossField and the along value two bytes later, so one field name
  // covers both halves of a point. On failure the outputs are left untouched.
  if (!GoodSlot(slot)) return false;
  const int c = Formation_Get(formation, slot, acrossField);
  const int r = Formation_Get(formation, slot, acrossField + 2);
  if (!OnGrid(c, r)) return false;
  *column = c;
  *row = r;
  return true;
}

int Formation_LinkSlot(const uint8_t* formation, int slot) {
  if (!GoodSlot(slot)) return -1;
  // The link slot is the low five bits of the 32-bit flags word, so values 0 to 31 can be stored.
  // Anything that is not a real slot, such as SLOT_NO_LINK, reads back as -1.
  const int link = static_cast<int>(LoadU32(formation + FormationSlotOffset(slot) + SLOT_FLAGS) & 31u);
  return GoodSlot(link) ? link : -1;
}

void Formation_SetLinkSlot(uint8_t* formation, int slot, int linkSlot) {
  if (!GoodSlot(slot)) return;
  uint8_t* flags = formation + FormationSlotOffset(slot) + SLOT_FLAGS;
  // Only the low five bits are replaced; the other 27 flag bits are kept. Any linkSlot outside the
  // slots, -1 included, stores SLOT_NO_LINK.
  const uint32_t low = GoodSlot(linkSlot) ? static_cast<uint32_t>(linkSlot) : static_cast<uint32_t>(SLOT_NO_LINK);
  StoreU32(flags, (LoadU32(flags) & ~31u) | low);
}

int Formation_MarkedOpponent(const uint8_t* formation, int slot) {
  if (!GoodSlot(slot)) return 0;
  const int marked = Formation_Get(formation, slot, SLOT_MARKED);
  // The marked opponent is counted from 1. A stored 0, or anything outside 1 to FORMATION_PLAYERS,
  // gives 0.
  return marked >= 1 && marked <= FORMATION_PLAYERS ? marked : 0;
}

void Formation_ExchangeSlots(uint8_t* formation, int a, int b) {
  // Swapping a slot with itself, or with a bad slot, changes nothing.
  if (!GoodSlot(a) || !GoodSlot(b) || a == b) return;
  // The fields only: the last slot's end the record's end.
  static_assert(FORMATION_HEADER + (FORMATION_PLAYERS - 1) * TACTICS_SLOT_SIZE + SLOT_FIELD_BYTES ==
                TACTICS_RECORD_SIZE);
  // Only SLOT_FIELD_BYTES are copied, not the whole TACTICS_SLOT_SIZE stride. The assertion above
  // shows the last slot's fields end exactly at the record's end, so no copy can run past the
  // record.
  uint8_t held[SLOT_FIELD_BYTES];
  uint8_t* first = formation + FormationSlotOffset(a);
  uint8_t* second = formation + FormationSlotOffset(b);
  std::memcpy(held, first, SLOT_FIELD_BYTES);
  std::memcpy(first, second, SLOT_FIELD_BYTES);
  std::memcpy(second, held, SLOT_FIELD_BYTES);
  // The swap moves link bits too. If slot 2 linked to slot 5 and the two are exchanged, slot 5 now
  // links to itself, so any self-link is cleared.
  for (int slot : {a, b})
    if (Formation_LinkSlot(formation, slot) == slot) Formation_SetLinkSlot(formation, slot, -1);
}

void Formation_InstructionCell(uint8_t* formation, int slot, int cell) {
  if (!GoodSlot(slot)) return;
  uint8_t* instructions = formation + FormationSlotOffset(slot) + SLOT_INSTRUCTIONS;
  // Cycles 0 to 1 to 2 to 0. Any value above 2 also goes back to 0.
  auto cycle = [](uint8_t value) { return static_cast<uint8_t>(value < 2 ? value + 1 : 0); };
  // Cells map onto the instruction bytes out of order: cell 0 is byte 2, cell 1 is byte 0 and cell
  // 2 is byte 1. Cell 2 only toggles between 0 and 1.
  switch (cell) {
    case 0: instructions[2] = cycle(instructions[2]); break;
    case 1: instructions[0] = cycle(instructions[0]); break;
    case 2: instructions[1] = instructions[1] != 0 ? 0 : 1; break;
    case 3: {
      int c = 0, r = 0;
      // Cell 3 can only clear a link, and it clears both the link slot and the link point
      // whichever of them was set. Links are made only by a right drag on the grid.
      if (Formation_LinkSlot(formation, slot) >= 0 || Formation_Target(formation, slot, SLOT_LINK_ACROSS, &c, &r)) {
        Formation_SetLinkSlot(formation, slot, -1);
        Formation_Set(formation, slot, SLOT_LINK_ACROSS, -1);
        Formation_Set(formation, slot, SLOT_LINK_ALONG, -1);
      }
      break;
    }
    default: break;
  }
}

int Formation_InstructionGraphic(const uint8_t* formation, int slot, int cell, const int16_t marks[7]) {
  if (!GoodSlot(slot)) return 0;
  const uint8_t* instructions = formation + FormationSlotOffset(slot) + SLOT_INSTRUCTIONS;
  int c = 0, r = 0;
  switch (cell) {
    // Each case mirrors the cell order of Formation_InstructionCell. With DrawRows' marks, byte 2
    // at 2 gives graphic 32 and at 1 gives 35.
    case 0: return instructions[2] == 2 ? marks[0] : instructions[2] == 1 ? marks[1] : 0;
    case 1: return instructions[0] == 1 ? marks[2] : instructions[0] == 2 ? marks[3] : 0;
    case 2: return instructions[1] != 0 ? marks[4] : 0;
    case 3:
      // A link slot takes precedence over a link point, matching FormationGrid_Draw.
      if (Formation_LinkSlot(formation, slot) >= 0) return marks[5];
      return Formation_Target(formation, slot, SLOT_LINK_ACROSS, &c, &r) ? marks[6] : 0;
    default: return 0;
  }
}

// ---- the grid ----

bool FormationView_CellAt(const FormationView& view, int px, int py, int* column, int* row) {
  // The left and top edges are tested first because integer division truncates toward zero: px =
  // view.x - 5 would otherwise give (-5)/13 = 0, column 0.
  if (px < view.x || py < view.y) return false;
  const int c = (px - view.x) / 13;
  // Columns are 13 units wide and rows 16 units tall. Rows count up from the bottom, so row 17 is
  // at the top. For example py = view.y + 40 gives 40/16 = 2, row 15; px = view.x + 40 gives
  // column 3.
  const int r = 17 - (py - view.y) / 16;
  if (!OnGrid(c, r)) return false;
  *column = c;
  *row = r;
  return true;
}

void FormationGrid_Open(FormationGrid& grid, const FormationView& view, int side) {
  grid.view = view;
  grid.side = static_cast<int16_t>(side & 1);
  // The grid can be edited only for a side whose setup block has a nonzero SETUP_TEAM_HUMAN byte.
  grid.editable = GetMatchSetupRecord()[MATCH_SETUP_TEAM_OFFSET[grid.side] + SETUP_TEAM_HUMAN] != 0 ? 1 : 0;
  grid.selection = -1;
  grid.justPlaced = 0;
  // No press is in progress. A pressColumn below 0 is what makes FormationGrid_Release ignore a
  // release.
  grid.pressColumn = grid.pressRow = -1;
  grid.pressButtons = 0;
  FormationGrid_Build(grid);
}

void FormationGrid_Build(FormationGrid& grid) {
  // Every cell starts empty (-1). Cells are then filled from the formation, so the grid is a view
  // of it and can be rebuilt at any time.
  for (auto& column : grid.cells)
    for (int16_t& cell : column) cell = -1;
  const int16_t side = grid.side;
  const uint8_t* formation = Football_GetTeamFormation(side);
  // Slot 0 is never placed on the grid. Slots run from 1 to FORMATION_PLAYERS - 1.
  for (int slot = 1; slot < FORMATION_PLAYERS; ++slot) {
    const int16_t player = Football_GetPositionsPlayer(side, static_cast<int16_t>(slot));
    // Players out of range or not on the pitch (benched or taken off) get no cell.
    if (player < 0 || player >= SIDE_OBJECTS || !Football_IsPlayerOnPitch(side, player)) continue;
    int c = 0, r = 0;
    // If two slots name the same cell, the later slot's player is the one shown.
    if (Formation_Cell(formation, slot, &c, &r)) grid.cells[c][r] = player;
  }
}

int16_t FormationGrid_PlayerAt(const FormationGrid& grid, int column, int row) {
  // Gives -1 both for an empty cell and for a point off the grid.
  return OnGrid(column, row) ? grid.cells[column][row] : static_cast<int16_t>(-1);
}

namespace {

constexpr int kSubsOffPitchColour = 7;  // cyan
// A row's name from x 60 has 110 units, up to a gap before the rating (two
// figures, 10-99) that ends at 190: a longer name goes into the small font,
// then is cut, and never runs into the rating.
constexpr int kSubsNameX = 60, kSubsNameWidth = 110, kSubsRatingRight = 190;

// The squad position (= formation slot) of a player of the grid's side, -1 none.
int SlotOfPlayer(int side, int player) {
  // Scans the side's SIDE_OBJECTS positions and returns the first one holding the player. The
  // position doubles as the formation slot.
  if (player < 0 || player >= SIDE_OBJECTS) return -1;
  for (int position = 0; position < SIDE_OBJECTS; ++position)
    if (Football_GetPositionsPlayer(static_cast<int16_t>(side), static_cast<int16_t>(position)) == player)
      return position;
  return -1;
}

// Every run target and second run target of slots 1-10 that points at the cell
// is cleared.
void ClearTargetsAt(uint8_t* formation, int column, int row) {
  // Slot 0 is not examined. Both halves of each point are set to -1, so Formation_Target fails on
  // it afterwards.
  for (int slot = 1; slot < FORMATION_PLAYERS; ++slot)
    for (int field : {SLOT_RUN_ACROSS, SLOT_SECOND_RUN_ACROSS}) {
      int c = 0, r = 0;
      if (Formation_Target(formation, slot, field, &c, &r) && c == column && r == row) {
        Formation_Set(formation, slot, field, -1);
        Formation_Set(formation, slot, field + 2, -1);
      }
    }
}

}  // namespace

void PositionPlayer(FormationGrid& grid, int player, int column, int row) {
  // A player found in no position gives 0 here, which is fatal. This check runs before the on-grid
  // test.
  const int shirtSlot = SlotOfPlayer(grid.side, player) + 1;
  if (shirtSlot < 1 || shirtSlot > FORMATION_PLAYERS)
    FatalError("Dodgy position %d in s_mn0:PositionPlayer()\n", shirtSlot);
  if (!OnGrid(column, row)) return;
  // Any earlier cell of this player is emptied, so he appears only once on the grid.
  for (auto& cells : grid.cells)
    for (int16_t& cell : cells)
      if (cell == player) cell = -1;
  grid.cells[column][row] = static_cast<int16_t>(player);
  uint8_t* formation = Football_GetTeamFormation(grid.side);
  // The slot written is shirtSlot - 1, i.e. the player's own position.
  Formation_Set(formation, shirtSlot - 1, SLOT_ACROSS, static_cast<int16_t>(column));
  Formation_Set(formation, shirtSlot - 1, SLOT_ALONG, static_cast<int16_t>(row));
}

void FormationGrid_Press(FormationGrid& grid, int px, int py, int32_t buttons) {
  int c = -1, r = -1;
  // A press off the grid is stored as -1, -1.
  if (!FormationView_CellAt(grid.view, px, py, &c, &r)) c = r = -1;
  grid.pressColumn = static_cast<int16_t>(c);
  grid.pressRow = static_cast<int16_t>(r);
  // Only the two low button bits are kept: bit 0 is the left button and bit 1 the right.
  grid.pressButtons = static_cast<int16_t>(buttons & 3);
}

void FormationGrid_CancelPress(FormationGrid& grid) {
  grid.pressColumn = grid.pressRow = -1;
  grid.pressButtons = 0;
}

bool FormationGrid_Release(FormationGrid& grid, int px, int py) {
  const int pc = grid.pressColumn, pr = grid.pressRow, buttons = grid.pressButtons;
  // The press is cleared before any test, so every release ends the press whatever it then does.
  grid.pressColumn = grid.pressRow = -1;
  grid.pressButtons = 0;
  int c = 0, r = 0;
  // Nothing changes on a side that cannot be edited, after a press off the grid or a cancelled
  // press, or on a release off the grid.
  if (!grid.editable || pc < 0 || !FormationView_CellAt(grid.view, px, py, &c, &r)) return false;
  uint8_t* formation = Football_GetTeamFormation(grid.side);
  const bool left = (buttons & 1) != 0;
  // When both buttons were held, the left one wins.
  const bool right = !left && (buttons & 2) != 0;
  const int16_t there = grid.cells[c][r];

  // Press and release in the same cell is a click, and only the left button acts on it. The true
  // return tells the callback to redraw.
  if (c == pc && r == pr) {
    if (!left) return false;
    if (grid.selection < 0) {
      // With nothing selected, a click on an empty cell clears every run target pointing there. So
      // does the first click after a placement, even on a player, instead of selecting him.
      // justPlaced is then cleared.
      if (there < 0 || grid.justPlaced) {
        ClearTargetsAt(formation, c, r);
        grid.justPlaced = 0;
      } else {
        grid.selection = there;
      }
      return true;
    }
    // With a player selected: an empty cell moves him there, and another player swaps formation
    // slots with him. Clicking the selected player again only deselects.
    if (there < 0) {
      PositionPlayer(grid, grid.selection, c, r);
    } else if (there != grid.selection) {
      // The whole slot fields are exchanged, so the two players trade cells and also instructions,
      // targets and links. Both cells change, so the grid is rebuilt from the formation.
      Formation_ExchangeSlots(formation, SlotOfPlayer(grid.side, grid.selection), SlotOfPlayer(grid.side, there));
      FormationGrid_Build(grid);
    }
    grid.justPlaced = 1;
    grid.selection = -1;
    return true;
  }

  // A drag from a player to another cell.
  const int16_t dragged = grid.cells[pc][pr];
  const int slot = SlotOfPlayer(grid.side, dragged);
  // A drag must start on a player who has a formation slot.
  if (dragged < 0 || !GoodSlot(slot)) return false;
  if (left) {
    // A left drag sets a run target at the release cell. A release on a lower row number than the
    // press (for example pressed at row 10, released at row 8) sets the second run target;
    // otherwise it sets the first.
    const int field = r < pr ? SLOT_SECOND_RUN_ACROSS : SLOT_RUN_ACROSS;
    Formation_Set(formation, slot, field, static_cast<int16_t>(c));
    Formation_Set(formation, slot, field + 2, static_cast<int16_t>(r));
    return true;
  }
  if (right) {
    // A right drag onto an empty cell sets a link point. A right drag onto another player links to
    // that player's slot.
    if (there < 0) {
      // A link point is used only without a link slot.
      Formation_SetLinkSlot(formation, slot, -1);
      Formation_Set(formation, slot, SLOT_LINK_ACROSS, static_cast<int16_t>(c));
      Formation_Set(formation, slot, SLOT_LINK_ALONG, static_cast<int16_t>(r));
    } else {
      // Formation_SetLinkSlot stores SLOT_NO_LINK if the player has no slot.
      Formation_SetLinkSlot(formation, slot, SlotOfPlayer(grid.side, there));
    }
    return true;
  }
  return false;
}

namespace {

// view.cellX and view.cellY are the screen point of column 0 and row 0. Each column is 13 units to
// the right, and each row 16 units up the screen.
int CellX(const FormationView& view, int column) { return view.cellX + 13 * column; }
int CellY(const FormationView& view, int row) { return view.cellY - 16 * row; }

// A line of small dots from one cell to another, with a marker at its middle.
void DrawLink(const FormationView& view, int c1, int r1, int c2, int r2, int colour) {
  const int x1 = CellX(view, c1), y1 = CellY(view, r1), x2 = CellX(view, c2), y2 = CellY(view, r2);
  // There is one dot for every two units along the longer axis. For example, from (0, 0) to (26,
  // -32) steps is 16, giving 17 dots. A zero-length link draws one dot at the start.
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 2;
  for (int i = 0; i <= steps; ++i) {
    const int x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
    const int y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
    GN_DrawColourBox(x, y, x + 1, y + 1, colour);
  }
  // The middle marker is a 5 by 5 box centred halfway between the two cells.
  const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  GN_DrawColourBox(mx - 2, my - 2, mx + 2, my + 2, colour);
}


}  // namespace

// Links are drawn only for players on the grid. Colour 0 is the run target, 1 the second run
// target and 7 the link.
void FormationGrid_Draw(const FormationGrid& grid) {
  const FormationView& view = grid.view;
  const int16_t side = grid.side;
  const uint8_t* formation = Football_GetTeamFormation(side);
  // Lines first, then the players over them.
  for (int c = 0; c < FORMATION_COLUMNS; ++c)
    for (int r = 0; r < FORMATION_ROWS; ++r) {
      const int player = grid.cells[c][r];
      const int slot = SlotOfPlayer(side, player);
      if (player < 0 || !GoodSlot(slot)) continue;
      int tc = 0, tr = 0;
      if (Formation_Target(formation, slot, SLOT_RUN_ACROSS, &tc, &tr)) DrawLink(view, c, r, tc, tr, 0);
      if (Formation_Target(formation, slot, SLOT_SECOND_RUN_ACROSS, &tc, &tr)) DrawLink(view, c, r, tc, tr, 1);
      const int link = Formation_LinkSlot(formation, slot);
      const int16_t linked = link >= 0 ? Football_GetPositionsPlayer(side, static_cast<int16_t>(link)) : -1;
      // A link slot is drawn only when its position holds a player who is on the pitch and whose
      // slot has a cell on the grid. Otherwise the link point, if any, is drawn instead.
      if (link >= 0 && linked >= 0 && Football_IsPlayerOnPitch(side, linked) &&
          Formation_Cell(formation, link, &tc, &tr))
        DrawLink(view, c, r, tc, tr, 7);
      else if (Formation_Target(formation, slot, SLOT_LINK_ACROSS, &tc, &tr))
        DrawLink(view, c, r, tc, tr, 7);
    }
  for (int c = 0; c < FORMATION_COLUMNS; ++c)
    for (int r = 0; r < FORMATION_ROWS; ++r) {
      const int player = grid.cells[c][r];
      if (player < 0) continue;
      const int positionClass = InGame_PlayerPositionClass(side, player);
      // Position classes 0 to 3 use graphics 28 to 31. Any other class uses 30.
      const int graphic = positionClass >= 0 && positionClass <= 3 ? 28 + positionClass : 30;
      // The selected player's number is drawn in colour 8, everyone else's in colour 2.
      GN_SetFontColour(player == grid.selection ? 8 : 2);
      GN_DrawGraphic(CellX(view, c), CellY(view, r), kCentred, graphic);
      GN_DrawNumber(CellX(view, c), CellY(view, r), kCentred, InGame_ShirtNumber(side, player));
    }
  // The font colour is put back to 0 for whatever draws next.
  GN_SetFontColour(0);
}

void InGame_PlayerName(int side, int player, char* out, size_t size) {
  // With no room, not even a terminator can be written, so out is left untouched.
  if (size == 0) return;
  out[0] = '\0';
  if (side < 0 || side > 1 || player < 0 || player >= SIDE_OBJECTS) return;
  const uint8_t* entry = GetMatchSetupRecord() + SetupPlayerOffset(side, player) + SETUP_PLAYER_SURNAME;
  size_t n = 0;
  // Copying stops at a zero byte, at SETUP_PLAYER_SURNAME_SIZE bytes, or when only the
  // terminator's room is left. So a surname that fills its field still comes out zero-ended.
  while (n + 1 < size && n < static_cast<size_t>(SETUP_PLAYER_SURNAME_SIZE) && entry[n] != 0) {
    out[n] = static_cast<char>(entry[n]);
    ++n;
  }
  out[n] = '\0';
}

int16_t InGame_ShirtNumber(int side, int player) {
  // A bad side or player gives shirt number 0.
  if (side < 0 || side > 1 || player < 0 || player >= SIDE_OBJECTS) return 0;
  return LoadI16(GetMatchSetupRecord() + SetupPlayerOffset(side, player) + SETUP_PLAYER_SHIRT);
}

// ---- set-piece duties (shared with the Marking screen) ----

void InGame_SetDuty(int side, int player, int duty) {
  // Duties are 0 captain, 1 corner taker, 2 penalty taker and 3 free kick taker. A duty outside 0
  // to 3 is neither logged nor set.
  const int16_t s = static_cast<int16_t>(side), p = static_cast<int16_t>(player);
  static constexpr const char* kDuty[4] = {"captain", "corner taker", "penalty taker", "free kick taker"};
  if (duty >= 0 && duty < 4) DPRINT(DEBUG_GENERAL, 10, "InGame_SetDuty(): side %d, player %d %s\n", side, player, kDuty[duty]);
  switch (duty) {
    case 0: Football_SetCaptain(s, p); break;
    case 1: Football_SetCornerTaker(s, p); break;
    case 2: Football_SetPenaltyTaker(s, p); break;
    case 3:
      // Duty 3 sets both free kick takers, in this order.
      Football_SetFreeKickTakerB(s, p);
      Football_SetFreeKickTaker(s, p);
      break;
    default: break;
  }
}

bool InGame_HasDuty(int side, int player, int duty) {
  const int16_t s = static_cast<int16_t>(side), p = static_cast<int16_t>(player);
  switch (duty) {
    // Duty 3 tests only Football_IsFreeKickTaker, one of the two takers set above.
    case 0: return Football_IsCaptain(s, p) != 0;
    case 1: return Football_IsCornerTaker(s, p) != 0;
    case 2: return Football_IsPenaltyTaker(s, p) != 0;
    case 3: return Football_IsFreeKickTaker(s, p) != 0;
    default: return false;
  }
}

// ---- the Subs/Tactics screen's rules ----

namespace {

// Only the side's low bit is used, so any side maps to block 0 or 1.
uint8_t* TeamBlock(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side & 1]; }

int16_t Tactic(int side) {
  const int16_t tactic = LoadI16(TeamBlock(side) + SETUP_TEAM_TACTIC);
  // A stored tactic outside 0 to NUM_TACTICS - 1 reads as tactic 0.
  return tactic >= 0 && tactic < NUM_TACTICS ? tactic : static_cast<int16_t>(0);
}

void SetTactic(int side, int tactic) {
  StoreI16(TeamBlock(side) + SETUP_TEAM_TACTIC, static_cast<int16_t>(tactic));
  // The new tactic number is stored first, then the side's formation is set up again.
  Football_SetupTeamFormation(static_cast<int16_t>(side));
}

void ClearValidation() {
  // Every rule is marked as passing and none as failed. Each action calls this, so a failed
  // check's message lasts only until the next action.
  for (int16_t& flag : SubsTactics.valid) flag = 1;
  SubsTactics.failedRule = SUBS_RULE_NONE;
}

void CheckPair() {
  SubsTacticsState& s = SubsTactics;
  const int16_t off = s.goingOff;
  // The substitution waits for Confirm only if the player going off is on the pitch or injured.
  // Otherwise both choices are dropped.
  if (Football_IsPlayerOnPitch(s.side, off) || Football_IsPlayerInjured(s.side, off)) {
    s.confirmPending = 1;
  } else {
    s.goingOff = s.comingOn = -1;
  }
}

}  // namespace

bool SubsTactics_CustomDefined(int side, int tactic) {
  // Only custom numbers, NUM_STOCK_TACTICS to NUM_TACTICS - 1, can be defined. Custom tactic t
  // uses record t - NUM_STOCK_TACTICS in the team's block.
  if (tactic < NUM_STOCK_TACTICS || tactic >= NUM_TACTICS) return false;
  const uint8_t* record =
      TeamBlock(side) + SETUP_TEAM_CUSTOM_FORMATIONS + (tactic - NUM_STOCK_TACTICS) * TACTICS_RECORD_SIZE;
  // A record whose first field after FORMATION_HEADER is -1 counts as empty.
  return LoadI16(record + FORMATION_HEADER) != -1;
}

void SubsTactics_Open() {
  SubsTacticsState& s = SubsTactics;
  // The side comes from the in-game menu and is masked to 0 or 1.
  s.side = static_cast<int16_t>(InGameMenuSide & 1);
  s.goingOff = s.comingOn = -1;
  s.confirmPending = 0;
  s.page = SUBS_PAGE_DUTIES;
  s.variantCounter = 0;
  ClearValidation();
  FormationGrid_Open(s.grid, SUBS_FORMATION_VIEW, s.side);
}

bool SubsTactics_Editable() { return TeamBlock(SubsTactics.side)[SETUP_TEAM_HUMAN] != 0; }

int SubsTactics_BenchSize() {
  const int substitutes = LoadI16(GetMatchSetupRecord() + SETUP_SUBSTITUTES);
  // The stored count is clamped to 0 through the bench row count, SUBS_ROWS - SUBS_PITCH_ROWS. A
  // negative value gives 0.
  return substitutes < 0 ? 0 : substitutes > SUBS_ROWS - SUBS_PITCH_ROWS ? SUBS_ROWS - SUBS_PITCH_ROWS : substitutes;
}

int SubsTactics_SubstitutionsAllowed() { return SetupSubstitutionsAllowed(GetMatchSetupRecord()); }

int16_t SubsTactics_RowPlayer(int row) {
  if (row < 0 || row >= SUBS_ROWS) return -1;
  // A row is the squad position, so row n shows position n's player.
  return Football_GetPositionsPlayer(SubsTactics.side, static_cast<int16_t>(row));
}

void SubsTactics_ClickRow(int row) {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  // Row clicks are refused while a substitution waits for Confirm or Cancel.
  if (!SubsTactics_Editable() || s.confirmPending || row < 0 || row >= SUBS_ROWS) return;
  const int16_t player = SubsTactics_RowPlayer(row);
  if (row < SUBS_PITCH_ROWS) {
    // On a pitch row, the first click picks the player going off. If a bench player was already
    // chosen, the pair is then checked.
    if (s.goingOff < 0) {
      s.goingOff = player;
      if (s.comingOn >= 0) CheckPair();
    } else {
      // A second click on another pitch row swaps the two players' squad slots; no substitution is
      // made. A second click on the same row only drops the choice.
      if (player != s.goingOff) Football_SwapSquadSlots(s.side, player, s.goingOff);
      s.goingOff = -1;
    }
    return;
  }
  // Bench rows answer only on the forced menu, and only within the bench size.
  if (!InGameMenuForced || row >= SUBS_PITCH_ROWS + SubsTactics_BenchSize()) return;
  // Once the side's substitutions are used up, no bench player can be chosen.
  if (Football_GetSubstitutionsUsed(s.side) >= SubsTactics_SubstitutionsAllowed()) return;
  if (!Football_IsAvailableSubstitute(s.side, player)) return;
  s.comingOn = player;
  if (s.goingOff >= 0) CheckPair();
}

void SubsTactics_ClickCell(int row, int cell) {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  if (!SubsTactics_Editable() || row < 0 || row >= SUBS_ROWS || cell < 0 || cell >= SUBS_CELLS) return;
  // The bench rules of SubsTactics_ClickRow apply to cells too. Pending substitutions are not
  // checked here.
  if (row >= SUBS_PITCH_ROWS && (!InGameMenuForced || row >= SUBS_PITCH_ROWS + SubsTactics_BenchSize())) return;
  if (s.page == SUBS_PAGE_DUTIES) {
    // On the duties page the cell number is the duty number.
    InGame_SetDuty(s.side, SubsTactics_RowPlayer(row), cell);
  } else if (s.page == SUBS_PAGE_INSTRUCTIONS && row < SUBS_PITCH_ROWS) {
    // On the instructions page the row is used as the formation slot, so only pitch rows have
    // instructions. The data page's cells do nothing.
    Formation_InstructionCell(Football_GetTeamFormation(s.side), row, cell);
  }
}

void SubsTactics_Confirm() {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  // Nothing happens unless CheckPair left a pair waiting.
  if (!s.confirmPending) return;
  Football_MakeSubstitution(s.side, s.comingOn, s.goingOff);
  DPRINT(DEBUG_GENERAL, 10, "SubsTactics_Confirm(): side %d, player %d on for player %d\n", s.side, s.comingOn,
         s.goingOff);
  s.goingOff = s.comingOn = -1;
  s.confirmPending = 0;
}

void SubsTactics_Cancel() {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  s.goingOff = s.comingOn = -1;
  s.confirmPending = 0;
}

void SubsTactics_NextPage() {
  ClearValidation();
  // The pages cycle duties, instructions, data, then duties again. Any other stored page goes to
  // duties.
  switch (SubsTactics.page) {
    case SUBS_PAGE_DUTIES: SubsTactics.page = SUBS_PAGE_INSTRUCTIONS; break;
    case SUBS_PAGE_INSTRUCTIONS: SubsTactics.page = SUBS_PAGE_DATA; break;
    default: SubsTactics.page = SUBS_PAGE_DUTIES; break;
  }
}

void SubsTactics_NextFamily() {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  if (!SubsTactics_Editable()) return;
  const int tactic = Tactic(s.side);
  // From a custom formation the families start again.
  int family = tactic < NUM_STOCK_TACTICS ? tactic / NUM_TACTIC_STYLES + 1 : 0;
  // Stock tactic numbers are family * NUM_TACTIC_STYLES + style. Past the last stock family comes
  // the first custom tactic if it is defined; otherwise family 0.
  if (family == NUM_TACTIC_FORMATIONS) {
    if (SubsTactics_CustomDefined(s.side, NUM_STOCK_TACTICS)) {
      SetTactic(s.side, NUM_STOCK_TACTICS);
      return;
    }
    family = 0;
  }
  // The style comes from variantCounter, not from the current tactic. So a family change keeps the
  // style last chosen with the variant button.
  SetTactic(s.side, family * NUM_TACTIC_STYLES + s.variantCounter);
}

void SubsTactics_NextVariant() {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  if (!SubsTactics_Editable()) return;
  const int tactic = Tactic(s.side);
  if (tactic < NUM_STOCK_TACTICS) {
    // variantCounter wraps within the styles, and the family is kept by rounding the tactic down
    // to a multiple of NUM_TACTIC_STYLES.
    s.variantCounter = static_cast<int16_t>((s.variantCounter + 1) % NUM_TACTIC_STYLES);
    SetTactic(s.side, tactic / NUM_TACTIC_STYLES * NUM_TACTIC_STYLES + s.variantCounter);
    return;
  }
  int next = tactic + 1;
  // The next custom tactic is taken only if it is defined. Otherwise, or past the last one, the
  // first custom tactic is used.
  if (next >= NUM_TACTICS || !SubsTactics_CustomDefined(s.side, next)) next = NUM_STOCK_TACTICS;
  SetTactic(s.side, next);
}

int16_t SubsTactics_Validate() {
  SubsTacticsState& s = SubsTactics;
  ClearValidation();
  // The other side's screen has nothing to check and always reports no failure.
  if (!SubsTactics_Editable()) return SUBS_RULE_NONE;
  const int16_t side = s.side;
  // A duty counts only when held by a pitch-row player who is actually on the pitch.
  auto anyOnPitch = [side](int16_t (*duty)(int16_t, int16_t)) {
    for (int position = 0; position < SUBS_PITCH_ROWS; ++position) {
      const int16_t player = SubsTactics_RowPlayer(position);
      if (Football_IsPlayerOnPitch(side, player) && duty(side, player)) return true;
    }
    return false;
  };
  bool injuredOff = false;
  for (int position = 0; position < SUBS_PITCH_ROWS; ++position)
    if (Football_WasTakenOffInjured(side, SubsTactics_RowPlayer(position))) injuredOff = true;
  // The rules are checked in this order and only the first failure is reported. Position 0 must be
  // on the pitch. The last rule fails only when someone was taken off injured while substitutions
  // remain unused.
  const bool passes[SUBS_RULES] = {
      anyOnPitch(Football_IsCaptain),
      anyOnPitch(Football_IsPenaltyTaker),
      anyOnPitch(Football_IsFreeKickTaker),
      anyOnPitch(Football_IsCornerTaker),
      Football_IsPlayerOnPitch(side, SubsTactics_RowPlayer(0)) != 0,
      !(injuredOff && Football_GetSubstitutionsUsed(side) < SubsTactics_SubstitutionsAllowed()),
  };
  for (int rule = 0; rule < SUBS_RULES; ++rule)
    if (!passes[rule]) {
      s.valid[rule] = 0;
      // The failed rule's number is its index plus one, so a failed captain check gives 1 and
      // SubsTactics_RuleText can tell it apart from no failure.
      s.failedRule = static_cast<int16_t>(rule + 1);
      DPRINT(DEBUG_GENERAL, 10, "SubsTactics_Validate(): side %d: \"%s\"\n", side, SubsTactics_RuleText(s.failedRule));
      return s.failedRule;
    }
  return SUBS_RULE_NONE;
}

// Any other rule number, no failure included, gives "".
const char* SubsTactics_RuleText(int rule) {
  switch (rule) {
    case SUBS_RULE_CAPTAIN: return "You have no captain";
    case SUBS_RULE_PENALTY: return "You have not nominated a penalty taker";
    case SUBS_RULE_FREE_KICK: return "You have not nominated a free kick taker";
    case SUBS_RULE_CORNER: return "You have not nominated a corner taker";
    case SUBS_RULE_GOALKEEPER: return "You have no goalkeeper on the pitch";
    case SUBS_RULE_FULL_TEAM: return "You don't have full team";
    default: return "";
  }
}

const char* SubsTactics_RuleHint(int rule) {
  constexpr int16_t kSwapKeeper = 2588, kSwapPlayer = 2589;
  // Only the goalkeeper rule has a hint. The text number depends on whether an outfield pitch row
  // holds a class-0 player who is on the pitch.
  if (rule != SUBS_RULE_GOALKEEPER) return "";
  const int16_t side = SubsTactics.side;
  for (int row = 1; row < SUBS_PITCH_ROWS; ++row) {
    const int16_t player = SubsTactics_RowPlayer(row);
    if (Football_IsPlayerOnPitch(side, player) && InGame_PlayerPositionClass(side, player) == 0)
      return GetTextNoAddr(kSwapKeeper);
  }
  return GetTextNoAddr(kSwapPlayer);
}

bool SubsTactics_Substitute() {
  // On the forced menu the bench rows handle substitutions, so this button acts only on the
  // unforced menu, for an editable side, and only once every check passes.
  if (InGameMenuForced || !SubsTactics_Editable()) return false;
  if (SubsTactics_Validate() != SUBS_RULE_NONE) return false;
  // The menu is left with a substitution requested for this side.
  InGameMenuCode = INGAME_MENU_LEAVE;
  SubstitutionRequest[SubsTactics.side] = 1;
  return true;
}

int16_t SubsTactics_Navigate(int16_t regionId) {
  // Navigation stays on the screen while a check fails. The redraw shows the failure's message.
  if (SubsTactics_Validate() != SUBS_RULE_NONE) return GN_RESULT_REDRAW;
  return InGameNav_Click(regionId);
}

// ---- the screen ----

namespace {

// Region ids of the screen's own items.
constexpr int16_t kSubsRowRegion = 100;   // + row 0-15
// Row 3 cell 2 is 200 + 3 * 4 + 2 = 214. RowCallback turns it back into 14 / 4 = 3 and 14 % 4 = 2.
// Sixteen rows end at 263, below 300.
constexpr int16_t kSubsCellRegion = 200;  // + row x 4 + cell
constexpr int16_t kSubsPageRegion = 300;
constexpr int16_t kFamilyRegion = 301;
constexpr int16_t kVariantRegion = 302;
constexpr int16_t kConfirmRegion = 303;
constexpr int16_t kCancelRegion = 304;
constexpr int16_t kSubstituteRegion = 305;
constexpr int16_t kSubsGridRegion = 306;

// An item with these flags is neither drawn nor hot.
constexpr int16_t kHidden = GN_FLAG_NOT_HOT | GN_FLAG_DRAW_NOTHING;

// What the map shows, refreshed before every redraw.
struct SubsShown {
  // The map's TextVar items read these pointers at draw time. Each one points at a literal, a game
  // text, or one of the buffers below.
  const char* pageLabel;
  const char* familyLabel;
  const char* variantLabel;
  const char* message;
  const char* hint;         // beside a failed check's message: what to do
  int16_t benchFlags;       // the bench rows: hidden unless forced
  int16_t substituteFlags;  // "Substitute": hidden when forced or not the human side
  int16_t confirmFlags;     // "Confirm" and "Cancel": hidden unless a substitution waits
  int16_t ownFlags;         // the side's own controls: not hot on the other side's screen
  // Holds the custom tactic's number shown as the variant label.
  char variantNumber[8];
  // The confirmation line, written by SubsTactics_ConfirmText.
  char confirmText[96];
};
// The map holds this struct's field addresses, so RefreshSubsShown must fill it before each draw.
SubsShown gSubsShown;

// Any page other than instructions or data is labelled "Duties".
const char* PageLabel(int page) {
  switch (page) {
    case SUBS_PAGE_INSTRUCTIONS: return "Instructions";
    case SUBS_PAGE_DATA: return "Data";
    default: return "Duties";
  }
}

}  // namespace

void SubsTactics_ConfirmText(char* out, size_t size) {
  const SubsTacticsState& s = SubsTactics;
  // Each name fits one surname plus its terminator, the most InGame_PlayerName copies.
  char on[SETUP_PLAYER_SURNAME_SIZE + 1], off[SETUP_PLAYER_SURNAME_SIZE + 1];
  InGame_PlayerName(s.side, s.comingOn, on, sizeof on);
  InGame_PlayerName(s.side, s.goingOff, off, sizeof off);
  // Text 693: "%s on for %s", the player coming on first.
  std::snprintf(out, size, GetTextNoAddr(693), on, off);
}

namespace {

// Runs before every redraw. The grid is rebuilt here, so slot swaps, tactic changes and
// substitutions show without any explicit grid update.
void RefreshSubsShown() {
  const SubsTacticsState& s = SubsTactics;
  FormationGrid_Build(SubsTactics.grid);
  InGameNav_Refresh(false);
  gSubsShown.pageLabel = PageLabel(s.page);
  const int16_t tactic = Tactic(s.side);
  if (tactic < NUM_STOCK_TACTICS) {
    gSubsShown.familyLabel = GetTextNoAddr(GetTacticFormationTextNo(tactic));
    gSubsShown.variantLabel = GetTextNoAddr(GetTacticStyleTextNo(tactic));
  } else {
    gSubsShown.familyLabel = "Custom";
    // A custom tactic is labelled with its number minus 39.
    std::snprintf(gSubsShown.variantNumber, sizeof gSubsShown.variantNumber, "%d", tactic - 39);
    gSubsShown.variantLabel = gSubsShown.variantNumber;
  }
  gSubsShown.message = "";
  // The hint is set whatever the state. It is empty except after a failed goalkeeper check.
  gSubsShown.hint = SubsTactics_RuleHint(s.failedRule);
  // A failed check takes the message line over a pending confirmation.
  if (s.failedRule != SUBS_RULE_NONE) {
    gSubsShown.message = SubsTactics_RuleText(s.failedRule);
  } else if (s.confirmPending) {
    SubsTactics_ConfirmText(gSubsShown.confirmText, sizeof gSubsShown.confirmText);
    gSubsShown.message = gSubsShown.confirmText;
  }
  const bool editable = SubsTactics_Editable();
  // Bench rows show only on the forced menu. Substitute shows only on the unforced menu of an
  // editable side.
  gSubsShown.benchFlags = InGameMenuForced ? 0 : kHidden;
  gSubsShown.substituteFlags = !InGameMenuForced && editable ? 0 : kHidden;
  gSubsShown.confirmFlags = s.confirmPending ? 0 : kHidden;
  // The other side's own controls stay drawn but cannot be clicked.
  gSubsShown.ownFlags = editable ? 0 : GN_FLAG_NOT_HOT;
}

// The player rows: icon, name, rating, shirt, goals, marks and the page's cells.
void DrawRows(int, int, int, int) {
  // Row n is drawn at y = 60 + 20n, the same band as its SUBS_ROW hot regions. For example row 3
  // runs from y 120, with its middle at 130.
  const SubsTacticsState& s = SubsTactics;
  // Bench rows are drawn only on the forced menu, as many as the clamped bench size.
  const int rows = SUBS_PITCH_ROWS + (InGameMenuForced ? SubsTactics_BenchSize() : 0);
  const uint8_t* formation = Football_GetTeamFormation(s.side);
  if (s.page == SUBS_PAGE_DATA) {
    GN_SetFontColour(1);
    for (int column = 0; column < INGAME_DATA_COLUMNS; ++column)
      GN_DrawTextAddr(283 + 32 * column, 24, kCentred, InGame_DataColumnHead(column));
  }
  for (int row = 0; row < rows; ++row) {
    const int16_t player = SubsTactics_RowPlayer(row);
    if (player < 0 || player >= SIDE_OBJECTS) continue;
    const int y = 60 + 20 * row, mid = y + 10;
    const bool chosen = player == s.goingOff || player == s.comingOn;
    // The players picked to go off or come on are shown on a colour-3 box.
    if (chosen) GN_DrawColourBox(33, y, 265, y + 19, 3);
    const int positionClass = InGame_PlayerPositionClass(s.side, player);
    // The player going off shows icon 8 in place of his position icon.
    const int icon = player == s.goingOff ? 8 : InGame_PositionIcon(positionClass);
    if (icon != 0) GN_DrawGraphic(45, mid, kCentred, icon);
    char name[SETUP_PLAYER_SURNAME_SIZE + 1];
    InGame_PlayerName(s.side, player, name, sizeof name);
    // Those off the pitch (the bench, and those taken off) in a colour of
    // their own that still reads on the background.
    GN_SetFontColour(Football_IsPlayerOnPitch(s.side, player) ? 0 : kSubsOffPitchColour);
    GN_DrawNameFitted(kSubsNameX, mid, kSubsNameWidth, kLeftMiddle, name);
    GN_SetFontColour(0);
    uint8_t record[PLAYER_MATCH_RECORD_SIZE];
    InGame_FillRecord(s.side, player, record);
    const MatchObject* object = Football_GetMatchObject(s.side, player);
    // The number at the rating position is drawn only for a match object whose rating is positive.
    if (object->rating > 0) GN_DrawNumber(kSubsRatingRight, mid, kRightMiddle, LoadI16(record + 10));
    GN_DrawNumber(210, mid, kRightMiddle, InGame_ShirtNumber(s.side, player));
    // A nonzero byte 34 of the filled record is drawn in brackets after the shirt number.
    if (record[34] != 0) {
      char goals[16];
      std::snprintf(goals, sizeof goals, "(%d)", record[34]);
      GN_DrawTextAddr(214, mid, kLeftMiddle, goals);
    }
    int16_t card1 = 0, card2 = 0, injury = 0;
    InGame_PlayerMarks(s.side, player, &card1, &card2, &injury);
    if (card1 != 0) GN_DrawGraphic(240, mid, kCentred, card1);
    if (card2 != 0) GN_DrawGraphic(248, mid, kCentred, card2);
    if (injury != 0) GN_DrawGraphic(258, mid, kCentred, injury);

    for (int cell = 0; cell < SUBS_CELLS; ++cell) {
      // Cell centres are at 283 + 32 * cell, the middles of the 32-wide hot regions that start at
      // 267.
      const int cx = 283 + 32 * cell;
      int graphic = 0;
      if (s.page == SUBS_PAGE_DUTIES) {
        // Graphics follow the duty order: captain, corner, penalty, free kick.
        static constexpr int kDutyGraphic[SUBS_CELLS] = {39, 40, 42, 41};
        if (InGame_HasDuty(s.side, player, cell)) graphic = kDutyGraphic[cell];
      } else if (s.page == SUBS_PAGE_INSTRUCTIONS && row < SUBS_PITCH_ROWS) {
        static constexpr int16_t kMarks[7] = {32, 35, 33, 36, 34, 37, 38};
        graphic = Formation_InstructionGraphic(formation, row, cell, kMarks);
      } else if (s.page == SUBS_PAGE_DATA && object->rating > 0) {
        GN_DrawNumber(cx, mid, kCentred, InGame_DataColumn(s.side, player, cell));
      }
      if (graphic != 0) GN_DrawGraphic(cx, mid, kCentred, graphic);
    }
  }
}

void DrawGrid(int x, int y, int w, int h) {
  // The grid's area is filled with colour 6 before the links and players are drawn over it.
  GN_DrawColourBox(x, y, x + w, y + h, 6);
  FormationGrid_Draw(SubsTactics.grid);
}

int16_t RowCallback(const GNMessage* message) {
  // Only a release acts; every other message is absorbed.
  if (message->code != GN_MSG_RELEASE) return GN_RESULT_HANDLED;
  const int id = message->regionId;
  // On the other side's screen only the page can be turned.
  if (!SubsTactics_Editable() && id != kSubsPageRegion) return GN_RESULT_HANDLED;
  // Row and cell regions are decoded from their ranges. Every other id goes through the switch.
  if (id >= kSubsRowRegion && id < kSubsRowRegion + SUBS_ROWS) {
    SubsTactics_ClickRow(id - kSubsRowRegion);
  } else if (id >= kSubsCellRegion && id < kSubsCellRegion + SUBS_ROWS * SUBS_CELLS) {
    SubsTactics_ClickCell((id - kSubsCellRegion) / SUBS_CELLS, (id - kSubsCellRegion) % SUBS_CELLS);
  } else {
    switch (id) {
      case kSubsPageRegion: SubsTactics_NextPage(); break;
      case kFamilyRegion: SubsTactics_NextFamily(); break;
      case kVariantRegion: SubsTactics_NextVariant(); break;
      case kConfirmRegion: SubsTactics_Confirm(); break;
      case kCancelRegion: SubsTactics_Cancel(); break;
      case kSubstituteRegion:
        // A successful substitute request leaves the menu without a redraw.
        if (SubsTactics_Substitute()) return GN_RESULT_LEAVE;
        break;
      // An unknown id changes nothing, so no redraw is asked for.
      default: return GN_RESULT_HANDLED;
    }
  }
  // Every action ends in a redraw, so RefreshSubsShown shows its result.
  return GN_RESULT_REDRAW;
}

int16_t SubsGridCallback(const GNMessage* message) {
  // On the other side's screen the grid ignores every message.
  if (!SubsTactics_Editable()) return GN_RESULT_HANDLED;
  // The pointer position in screen units is the item's origin plus the pointer's offset in it.
  const int px = message->x + message->pointerX, py = message->y + message->pointerY;
  if (message->code == GN_MSG_PRESS) {
    FormationGrid_Press(SubsTactics.grid, px, py, GN_GetMouseButtons());
    return GN_RESULT_HANDLED;
  }
  // A press that leaves the grid is no drag of it.
  if (message->code == GN_MSG_LEAVE) FormationGrid_CancelPress(SubsTactics.grid);
  // A leave falls through to here and is absorbed after cancelling the press.
  if (message->code != GN_MSG_RELEASE) return GN_RESULT_HANDLED;
  ClearValidation();
  // A redraw is asked for only when the release changed the grid or its selection.
  return FormationGrid_Release(SubsTactics.grid, px, py) ? GN_RESULT_REDRAW : GN_RESULT_HANDLED;
}

int16_t NavCallback(const GNMessage* message) {
  // Navigation acts on release only, and only after the checks pass.
  if (message->code != GN_MSG_RELEASE) return GN_RESULT_HANDLED;
  return SubsTactics_Navigate(message->regionId);
}

using gnitem::Set;
using gnitem::SetVar;
using gnitem::Hot;
using gnitem::Text;
using gnitem::TextVar;
using gnitem::Custom;

// One row's hot regions: the row and its four cells.
#define SUBS_ROW(r)                                                                                           \
  Set(GN_ITEM_REGION_ID, kSubsRowRegion + (r)), Hot(35, 60 + 20 * (r), 232, 20, RowCallback),                    \
      Set(GN_ITEM_REGION_ID, kSubsCellRegion + (r) * 4 + 0), Hot(267, 60 + 20 * (r), 32, 20, RowCallback),        \
      Set(GN_ITEM_REGION_ID, kSubsCellRegion + (r) * 4 + 1), Hot(299, 60 + 20 * (r), 32, 20, RowCallback),        \
      Set(GN_ITEM_REGION_ID, kSubsCellRegion + (r) * 4 + 2), Hot(331, 60 + 20 * (r), 32, 20, RowCallback),        \
      Set(GN_ITEM_REGION_ID, kSubsCellRegion + (r) * 4 + 3), Hot(363, 60 + 20 * (r), 32, 20, RowCallback)

// Items are read in order, and each Set item holds for the items after it until changed. Rows 11
// to 15 take benchFlags, and the page button comes before ownFlags, so it stays hot on the other
// side's screen.
const GNDisplayItem kSubsTacticsMap[] = {
    {GN_ITEM_STATIC_BACKGROUND, GN_DATA_VALUE, GN_PASS_STATIC, 0, 0, 0, 0, GNData(0), nullptr},
    Set(GN_ITEM_FONT_COLOUR, 0),
    Set(GN_ITEM_JUSTIFY, GN_JUSTIFY_LEFT | GN_JUSTIFY_TOP),
    Custom(35, 60, 360, 320, DrawRows, nullptr),
    SUBS_ROW(0), SUBS_ROW(1), SUBS_ROW(2), SUBS_ROW(3), SUBS_ROW(4), SUBS_ROW(5), SUBS_ROW(6), SUBS_ROW(7),
    SUBS_ROW(8), SUBS_ROW(9), SUBS_ROW(10),
    SetVar(GN_ITEM_FLAGS, &gSubsShown.benchFlags),
    SUBS_ROW(11), SUBS_ROW(12), SUBS_ROW(13), SUBS_ROW(14), SUBS_ROW(15),
    Set(GN_ITEM_FLAGS, 0),

    // The grid.
    Set(GN_ITEM_REGION_ID, kSubsGridRegion),
    Custom(SUBS_FORMATION_VIEW.x, SUBS_FORMATION_VIEW.y, FORMATION_VIEW_W, FORMATION_VIEW_H, DrawGrid, SubsGridCallback),

    // Buttons.
    Set(GN_ITEM_JUSTIFY, GN_JUSTIFY_CENTRE | GN_JUSTIFY_MIDDLE),
    Set(GN_ITEM_AUTO_BUTTON, 1),
    Set(GN_ITEM_REGION_ID, kSubsPageRegion),
    TextVar(267, 34, 123, 20, &gSubsShown.pageLabel, RowCallback),
    SetVar(GN_ITEM_FLAGS, &gSubsShown.ownFlags),
    Set(GN_ITEM_REGION_ID, kFamilyRegion),
    TextVar(400, 350, 100, 30, &gSubsShown.familyLabel, RowCallback),
    Set(GN_ITEM_REGION_ID, kVariantRegion),
    TextVar(504, 350, 100, 30, &gSubsShown.variantLabel, RowCallback),
    SetVar(GN_ITEM_FLAGS, &gSubsShown.substituteFlags),
    Set(GN_ITEM_REGION_ID, kSubstituteRegion),
    Text(170, 320, 100, 20, "Substitute", RowCallback),
    SetVar(GN_ITEM_FLAGS, &gSubsShown.confirmFlags),
    Set(GN_ITEM_REGION_ID, kConfirmRegion),
    Text(400, 384, 100, 20, "Confirm", RowCallback),
    Set(GN_ITEM_REGION_ID, kCancelRegion),
    Text(504, 384, 100, 20, "Cancel", RowCallback),
    Set(GN_ITEM_FLAGS, 0),
    Set(GN_ITEM_AUTO_BUTTON, 0),

    // The message line: the confirmation or the failed check.
    Set(GN_ITEM_REGION_ID, -1),
    Set(GN_ITEM_JUSTIFY, GN_JUSTIFY_LEFT | GN_JUSTIFY_MIDDLE),
    Set(GN_ITEM_FONT_COLOUR, 8),
    TextVar(100, 384, 296, 20, &gSubsShown.message, nullptr),
    Set(GN_ITEM_FONT_COLOUR, 0),
    TextVar(360, 384, 244, 20, &gSubsShown.hint, nullptr),

    INGAME_NAV_ITEMS(NavCallback),
    {GN_ITEM_END, 0, 0, 0, 0, 0, 0, GNData(), nullptr},
};

#undef SUBS_ROW

}  // namespace

// The map, for callers that draw or test it without running the menu.
const GNDisplayItem* SubsTacticsMap() { return kSubsTacticsMap; }

// Lets callers fill the map's shown values before a draw outside the running menu.
void SubsTactics_Refresh() { RefreshSubsShown(); }

void SubsTacticsMenu() {
  // The screen is opened before the menu runs. The menu then calls RefreshSubsShown before each
  // draw.
  SubsTactics_Open();
  InGame_RunGNMenu(kSubsTacticsMap, RefreshSubsShown);
}

void SubsTactics_Reset() {
  // Everything is zeroed first. Then the fields whose "none" is not zero are set: no players
  // picked, the duties page and no grid selection.
  std::memset(&SubsTactics, 0, sizeof SubsTactics);
  SubsTactics.goingOff = SubsTactics.comingOn = -1;
  SubsTactics.page = SUBS_PAGE_DUTIES;
  SubsTactics.grid.selection = -1;
  std::memset(&gSubsShown, 0, sizeof gSubsShown);
}
// Runs with the RESET_PRESENTATION group of resets.
REGISTER_RESET(RESET_PRESENTATION, SubsTactics_Reset);
