// The Tactics Designer: the user's squad as a sixteen-row list beside a
// formation pitch of 15 x 18 cells. The user picks one of the 40 stock
// tactics (eight formations in five styles) or one of the twelve custom ones,
// drags players about the pitch, sets their forward and back runs and the
// partner they play the ball to, and toggles their instructions. Any edit of
// a stock tactic first copies it into a custom slot (tactics 40-51), asking
// which one to overwrite when all twelve are in use.
//
// The user's tactic is the tactics designer's selection 0 of the tactic
// store (menus/system/tactic_store.h), which the match set-up of the human club reads.
//
// A player slot of a tactic (the 30 bytes from byte 30k of the record for the
// player wearing shirt k + 1): the role byte, four bytes kept as they are,
// then from byte 30k + 5 the fields below (offsets from there).
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem TacticsDesignerMenu[];

constexpr int DESIGNER_COLUMNS = 15;
constexpr int DESIGNER_ROWS = 18;
constexpr int DESIGNER_LIST_ROWS = 16;
constexpr int DESIGNER_SLOTS = 11;
constexpr int DESIGNER_SLOT_BYTES = 30;
constexpr int16_t DESIGNER_BLANK_ICON = 2;  // the empty picture

// The fields of a slot, from byte 5 + 30k.
enum : int {
  SLOT_COLUMN = 0,       // int16 0-14; in slot 0 of a custom tactic -1 marks it free
  SLOT_ROW = 2,          // int16 0-17, row 0 at the own goal line
  SLOT_FORWARD_COL = 4,  // int16, -1 none
  SLOT_FORWARD_ROW = 6,
  SLOT_PARTNER = 8,      // int32: bits 0-4 a signed partner slot, -1 none
  SLOT_SHOOTING = 12,    // int8 0-2
  SLOT_LONG_BALL = 13,   // int8 0-1
  SLOT_CROSSING = 14,    // int8 0-2
  SLOT_BACK_COL = 15,    // int16, -1 none
  SLOT_BACK_ROW = 17,
  SLOT_TARGET_COL = 19,  // int16, -1 none
  SLOT_TARGET_ROW = 21,
};

// The pitch on the screen (menu units).
constexpr int DESIGNER_PITCH_X = 401, DESIGNER_PITCH_Y = 79;
constexpr int DESIGNER_PITCH_W = 214, DESIGNER_PITCH_H = 280;

// ---- the record's fields ----

int16_t Designer_SlotI16(const uint8_t* record, int slot, int field);
void Designer_SetSlotI16(uint8_t* record, int slot, int field, int16_t value);
// The partner slot (0-10), -1 none.
int16_t Designer_GetPartner(const uint8_t* record, int slot);
void Designer_SetPartner(uint8_t* record, int slot, int16_t partner);

// ---- the screen's steps (the handlers call these; tests too) ----

// The screen's handler: the opening (event 1) and every redraw.
int16_t TacticsDesigner_Handler(const MenuItem* header);
// The opening: the user's club and its squad, the match shirts given out,
// the tactic to be loaded afresh, selections cleared.
void TacticsDesigner_Open();
// Every redraw: the tactic loaded when the user's tactic changed, the list
// rows, the labels and the skill values.
void TacticsDesigner_Refresh();

// The cell of a point of the pitch (menu units); false outside it.
bool TacticsDesigner_CellAt(int x, int y, int* column, int* row);
// The drag and drop of the pitch, with the pointer and its buttons (bit 0
// left, bit 1 right) of a frame.
void LogicalInfusion(int x, int y, int32_t buttons);
// Moves a player of the grid to a cell and his slot's position with him.
void PositionPlayer(int16_t player, int16_t column, int16_t row);
// Two players of the grid change places: their slots exchange their thirty
// bytes (so each takes the other's position, role and orders), and every
// partner field that pointed at either slot is cleared.
void SwapTacticPlayers(int16_t a, int16_t b);
// Makes the tactic shown a custom one before an edit: a stock tactic is
// copied into the first free custom slot, or into the slot the user names
// when all twelve are in use. False (and the selection cleared) when the
// user keeps the stock tactic.
bool EnsureCustomTactic();

// The pop-up lists: formation 0-7 (8 "Custom"), style 0-4, custom 0-11, and
// the skill (1-11) of a value column (which 1 or 2; any other skill stops the
// program at the next redraw).
void TacticsDesigner_ChooseFormation(int16_t formation);
void TacticsDesigner_ChooseStyle(int16_t style);
void TacticsDesigner_ChooseCustom(int16_t custom);
void TacticsDesigner_ChooseOption(int which, int16_t value);
// The buttons.
void TacticsDesigner_ResetTactic();
void TacticsDesigner_Undo();
int16_t TacticsDesigner_Help();  // MenuOption 84, answers 6
int16_t TacticsDesigner_Back();  // MenuOption 3, answers 6
// The list: a name opens the player page (answers 6), a shirt selects or
// swaps, the arrows scroll (direction -1 up, +1 down).
int16_t TacticsDesigner_NameClick(int16_t row);
void TacticsDesigner_ShirtClick(int16_t row);
void TacticsDesigner_Scroll(int direction);
// The instructions of slot k.
void TacticsDesigner_ToggleLongBall(int16_t k);
void TacticsDesigner_CycleShooting(int16_t k);
void TacticsDesigner_CycleCrossing(int16_t k);
void TacticsDesigner_ClearFeed(int16_t k);

// ---- what tests look at ----

struct DesignerRow {
  int16_t player;        // -1 a blank row
  int16_t positionIcon;  // 89-92, DESIGNER_BLANK_ICON none
  int16_t name;          // text number, -1 none
  int16_t value[2];      // the two skills, BLANK_S16 for none
  int16_t valueColour[2];
  int16_t side;          // 36 "L", 37 "R", 38 "L/R", -1 none
  int16_t shirt;         // BLANK_S16 for none
  int16_t shirtColour;   // 1 while selected for a swap, else 0
  int16_t crossingIcon, shootingIcon, longBallIcon, feedIcon, roleIcon;  // DESIGNER_BLANK_ICON none
};

struct TacticsDesignerView {
  int16_t club;
  int16_t clubName;
  int16_t tactic;   // the user's tactic
  int16_t loaded;   // the tactic in the working record (-2 none, -1 just copied)
  int16_t style;
  int16_t formationLabel;  // text number
  int16_t styleLabel;      // text number, -1 for a custom tactic
  int16_t customNumber;    // 1-12, BLANK_S16 for a stock tactic
  int16_t grid[DESIGNER_COLUMNS][DESIGNER_ROWS];  // player numbers, -1 empty
  DesignerRow rows[DESIGNER_LIST_ROWS];
  int16_t selected;        // grid player, -1 none
  int16_t pickColumn, pickRow;  // -1 none
  int16_t listSelected;    // list player picked for a shirt swap, -1 none
  int16_t listOffset;
  int16_t squadLength;
  int16_t option[2];       // 1-11
  int16_t optionLabel[2];  // text numbers
  int16_t changed;
};
const TacticsDesignerView& TacticsDesigner_View();
// The tactic being shown and the copies kept of it.
uint8_t* TacticsDesigner_Working();
const uint8_t* TacticsDesigner_ResetCopy();
const uint8_t* TacticsDesigner_UndoCopy();

// The screen as at program start (a registered reset).
void TacticsDesigner_ResetState();
