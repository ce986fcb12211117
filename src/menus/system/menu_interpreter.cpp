// The menu item interpreter, the menu stack, the menu loop, the pop-up lists
// and the timers (see menu_interpreter.h).
#include "menus/system/menu_interpreter.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/debug.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "menus/system/front_end_state.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_keyboard.h"
#include "menus/system/menu_machine.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_input.h"
#include "world/money_format.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "platform/layout.h"
#include "world/funcs.h"
#include "world/records.h"

// The file name AbortF hands to AbortError with every formatted message, beside the line number
// the caller passes in.
#define ABORT_FILE "menus\\exmenu"

// Two header texts filled by SetScreenHeader: [0] the weekday name and day of the month, [1] the
// month name and year, both emptied when flag 2 is clear. ScreenHeaderDatesTable's two string
// items point straight at these arrays, so a draw shows whatever they hold at that moment. Each
// holds 39 characters at most; snprintf cuts anything longer.
char ScreenHeaderDateText[2][40];

namespace {

// The alignment used for boxes given by their top-left corner: menu-bar title hot spots, restored
// rectangles, row and underline texts, and the default for hot spots of items that do not use
// alignment.
constexpr uint16_t kAlignTopLeft = ALIGN_LEFT | ALIGN_TOP;
// Fill colour of a slider thumb when DrawSlider is told it is being dragged; kSliderColour
// otherwise. DrawSlider puts the earlier fill colour back after drawing.
constexpr uint16_t kSliderDragColour = 39529;
constexpr uint16_t kSliderColour = 25388;
// Fill colour DrawTextButton sets before drawing a text button's body. It stays set for the items
// drawn after it in the pass.
constexpr uint16_t kTextButtonFill = 210;
// Fill colour of the bar behind the highlighted row of an open list.
constexpr uint16_t kPopupHighlight = 6348;
// Fill colour of the tick strokes DrawPopupRow draws after a ticked row's text.
constexpr uint16_t kPopupTick = 0xCE59;
// Text colour a row without POPUP_ENABLED is drawn in.
constexpr int kPopupDisabledText = 10;
// The saved screen section an open list covers. There is one section, so only one list can be
// open; OpenHotspotPopup closes any open list before it opens another.
constexpr int kPopupSection = 3;
// Rows of room above and below an open list where the pointer may go without DoPopupList closing
// it. There is no such room to the left or right.
constexpr int kPopupSlack = 32;

// The drop-down being shown.
struct OpenPopup {
  // False for no list. ClosePopup and DoPopupList do nothing while it is false.
  bool open = false;
  // The whole PopupRow array, ending at POPUP_END. Rows are addressed as list[first + i].
  PopupRow* list = nullptr;  // the whole list (handed to the row callbacks)
  // One past the header row of this drop-down, or 0 when the list begins with plain rows and has
  // no header (header.first is -1).
  int16_t first = 0;         // index in the list of its first row
  int16_t rows = 0;
  // The drop-down's index in its list; a chosen row's PopupCall carries listIndex + 1.
  int16_t listIndex = 0;     // which drop-down of the list
  // The box after OpenHotspotPopup has moved it onto the screen and cut it to the screen's edges.
  int16_t x = 0, y = 0, w = 0, h = 0;
  // The layout's row height: the text height plus a quarter of it.
  int16_t rowHeight = 0;
  // Width of "!" in font 1, used as the row texts' left indent. It matches the padding of one "!"
  // width on each side that LayoutPopupList adds to the widest row.
  int16_t textX = 0;         // where the row texts start
  // Row drawn with the highlight bar. DoPopupList sets it only to enabled rows, -1 otherwise.
  int16_t highlight = -1;    // row under the pointer, -1 none
  // Fill colour taken from the hot spot that opened the list, which recorded the fill attribute at
  // the time its item was drawn.
  uint16_t fill = 0;
  // Opened from the keyboard: the pointer leaves it alone until it moves.
  bool keyboard = false;
  // Pointer position when the keyboard took the list. DoPopupList ignores the pointer until it
  // leaves this point or the left button is down.
  int keyX = 0, keyY = 0;
};

// All the interpreter's state, held in the single gMenu. ExMenu_Reset replaces it whole;
// RunModalMenu swaps its lists and stack out and back.
struct ExMenuState {
  // While false, ActOnType, ProcessMenu, RunMenu and RunModalMenu return MENU_NOT_RUNNING at once.
  bool running = false;
  // Menu stack: back() is the current screen, whose item table each draw pass walks.
  std::vector<MenuStackEntry> stack;
  // Hot spots, cleared and rebuilt in item order by every draw pass. HitTest takes the first one
  // that contains the point, so an earlier item wins where boxes overlap. The indices in pressed
  // and hover refer into this list.
  std::vector<MenuHotspot> hotspots;
  // Animation records, one per animated item, in the order the pass meets them. A dynamic redraw
  // keeps them, so frames and toggle states survive it; an init pass clears them.
  std::vector<MenuButtonRecord> buttons;
  // Timer slots. A slot with id 0 is free and AddMenuTimer reuses it before growing the vector.
  std::vector<MenuTimer> timers;
  // Next timer id. It starts at 1 because id 0 marks a free slot.
  int32_t nextTimerId = 1;
  // The draw pass.
  const MenuItem* pending = nullptr;
  bool drawing = false;
  // Set by the background mark. Before it, a dynamic pass draws no controls and only init passes
  // draw display items.
  bool passedMark = false;
  // Reset to 0 at the start of each pass, so a fitting width lasts only until the pass ends.
  int fitWidth = 0;  // set by MI_FIT_WIDTH: the width texts must fit, 0 none
  // The pass mode: 0 full, 1 only what follows the background mark (result REDRAW_DYNAMIC), 2
  // after REDRAW_MODE2. Of the code here, only ControlDrawing looks at it, and only for 1.
  int mode = 0;
  // Index of the next animation record to hand out in the current pass; DrawMenuPass trims buttons
  // to it afterwards.
  int animIndex = 0;
  // Number of draw passes made, reported by MenuDrawPassCount.
  int32_t passes = 0;
  // The pointer and the press.
  int pointerX = 0, pointerY = 0, pointerButtons = 0, previousButtons = 0;
  // Set by ReadPointer when the left button goes from up to down. It is cleared only by TakePress
  // or the text-input branch, so a click made during a long draw waits for the next frame.
  bool pressPending = false;  // a press read and not yet served
  // Index in hotspots of the hot spot held since its press, or -1. Every rebuild that leaves it
  // past the end of the list drops it.
  int16_t pressed = -1;
  // Tick count of the last frame; the difference is the elapsed time AdvanceMenuButtons subtracts
  // from countdowns.
  uint32_t lastTicks = 0;
  // Run once after the next shown draw pass, then cleared, whether it was set before or during the
  // pass.
  void (*postDraw)() = nullptr;
  // The menu bar laid out by the last type-0x2008 item, and the open list.
  PopupLayout menuBar{};
  OpenPopup popup;
  // The screen header.
  int16_t badgeClub = -1;
  // The right-click watch.
  MenuRightClickFunc rightClick = nullptr;
  // A press of the right button read and not yet served: kept, as the left
  // one is, when it comes and goes while a screen draws.
  bool rightPressPending = false;
};

// The one interpreter state every function of this file reads and changes.
ExMenuState gMenu;

[[noreturn]] void AbortF(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats the message into 160 bytes, cutting longer ones, and stops the program through
// AbortError. Being noreturn, callers may use a pointer straight after the check that aborts on
// null.
void AbortF(int line, const char* format, ...) {
  char message[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  AbortError(ABORT_FILE, line, message);
}

// ---- item classes ----

bool IsValidType(uint16_t t) {
  // Accepted item types: 1-34, 36-38, 48-54, 56-58, 61-68, 70-87 and 0x2008-0x200F. GetVarsFromMI
  // and ActOnType stop the program on any other type.
  return (t >= 1 && t <= 34) || (t >= 36 && t <= 38) || (t >= 48 && t <= 54) || (t >= 56 && t <= 58) ||
         (t >= 61 && t <= 68) || (t >= 70 && t <= 87) || (t >= 0x2008 && t <= 0x200F);
}

// Handled in the control pass (fonts, colours, types, backgrounds, boxes,
// sub-tables, lists, text buttons, owner-draw, the mark).
bool IsSpecial(uint16_t t) {
  // Items run by ShowSpecial. Every other valid type goes through ShowDisplayItem.
  return (t >= 11 && t <= 14) || (t >= 25 && t <= 30) || (t >= 33 && t <= 36) || (t >= 48 && t <= 54) ||
         (t >= 56 && t <= 58) || t == 61 || t == 62 || t == 68 || t == 70 || t == 73 || (t >= 76 && t <= 87) ||
         (t >= 0x2008 && t <= 0x200F);
}

// The animation kind of an animated type, or -1. In each pair the first type holds its frame list
// in a.data and the second reads a pointer to it from its variable, as GetPointerFromMI shows.
int AnimKind(uint16_t t) {
  switch (t) {
    case 5: case 6: return ANIM_LOOP;
    case 9: case 10: return ANIM_STILL;
    case 74: case 75: return ANIM_HOVER;
    case 37: case 38: return ANIM_TOGGLE3;
    case 1: case 2: return ANIM_TOGGLE4;
    case 7: case 8: return ANIM_PATH;
    default: return -1;
  }
}

// Display types whose w is the alignment.
bool UsesAlignment(uint16_t t) { return (t >= 1 && t <= 10) || (t >= 15 && t <= 24) || AnimKind(t) >= 0; }

// Types ActOnType refuses inside a repeated sub-table, that is whenever it is given a row other
// than -1.
bool NotInRepeatedTable(uint16_t t) {
  return t == 11 || t == 12 || t == 33 || t == 35 || t == 54 || t == 56 || t == 61;
}

// Types whose value is read through the variable at a.
bool ReadsVariable(uint16_t t) {
  // Types whose a.data is the address of a variable. In a repeated table the variable of row r
  // lies r * h bytes further on (VariableAt); all other types carry their value in a.number or
  // a.data.
  switch (t) {
    case 2: case 4: case 6: case 8: case 10: case 12: case 14: case 16: case 18:
    case 20: case 21: case 22: case 23: case 24: case 26: case 28: case 30: case 32: case 34:
    case 38: case 49: case 51: case 53: case 58: case 62: case 64: case 65: case 67: case 68:
    case 72: case 75: case 77: case 79: case 81: case 83: case 85: case 87:
    case 0x200D: case 0x200F:
      return true;
    default:
      return false;
  }
}

// ---- values ----

const uint8_t* VariableAt(const MenuItem* item, int row) {
  // The variable of an item for a row: row -1 is the base itself, row r is r * item->h bytes past
  // it; for example row 3 with h 12 is 36 bytes on. A null base stops the program.
  const uint8_t* base = static_cast<const uint8_t*>(item->a.data);
  if (!base) AbortF(__LINE__, "GetVarsFromMI(): no variable for item [%u]", item->type);
  if (row >= 0) base += static_cast<ptrdiff_t>(row) * item->h;
  return base;
}

template <typename T>
T ReadVar(const uint8_t* at) {
  // Copied byte by byte, so a variable may lie at any offset in a record without meeting the
  // type's alignment.
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A number variable of the item, or the blank marker when it holds its blank.
template <typename T>
int32_t ReadNumberOrBlank(const MenuItem* item, int row, T blank) {
  // A value equal to the type's blank constant comes back as MENU_BLANK_VALUE. ShowDisplayItem
  // then draws nothing for it and CoordsCode measures it as an empty text.
  const T v = ReadVar<T>(VariableAt(item, row));
  return v == blank ? MENU_BLANK_VALUE : v;
}

void CheckAnimRecord(const int16_t* anim, uint16_t type) {
  // AbortF does not return, so callers index the frame list right after this check.
  if (!anim) AbortF(__LINE__, "ActOnType(): animated item [%u] without frames", type);
}

// The icon of a record's current frame (kind 5: the third word of a frame).
int16_t FrameIcon(const MenuButtonRecord& r) {
  // A frame list starts with the delay word. Path frames take three words each (x step, y step,
  // icon) and other kinds one word (the icon). Frame 2 of a path is anim[1 + 6 + 2] = anim[9];
  // frame 2 of another kind is anim[3].
  return r.kind == ANIM_PATH ? r.anim[1 + 3 * r.frame + 2] : r.anim[1 + r.frame];
}
bool FrameExists(const MenuButtonRecord& r, int frame) {
  // A frame exists when its icon word is not 0, so the frames end at the first 0 icon word. A
  // negative frame never exists.
  if (frame < 0) return false;
  return r.kind == ANIM_PATH ? r.anim[1 + 3 * frame + 2] != 0 : r.anim[1 + frame] != 0;
}

// ---- hot spots ----

void AlignBox(int* x, int* y, int w, int h, uint16_t alignment) {
  // The low two bits place x: 1 keeps it as the left edge, 2 centres (x 100, w 40 gives 80), 3
  // makes it the right edge (gives 60), and 0 moves the box to x 0. Bits 2-3 place y the same way.
  switch (alignment & 3) {
    case 1: break;
    case 2: *x -= w / 2; break;
    case 3: *x -= w; break;
    default: *x = 0; break;
  }
  switch ((alignment >> 2) & 3) {
    case 1: break;
    case 2: *y -= h / 2; break;
    case 3: *y -= h; break;
    default: *y = 0; break;
  }
}

MenuHotspot& AddHotspot(const MenuItem* item, int x, int y, int w, int h, uint16_t alignment, int16_t counter,
                        int column, int row, int16_t button) {
  // Hot spots are stored already aligned, so HitTest and the keyboard see the box as drawn.
  AlignBox(&x, &y, w, h, alignment);
  MenuHotspot spot{};
  spot.x = static_cast<int16_t>(x);
  spot.y = static_cast<int16_t>(y);
  spot.w = static_cast<int16_t>(w);
  spot.h = static_cast<int16_t>(h);
  // Spots without an item (menu-bar titles, keyboard spots) get no handler and kind 0; ShowMenuBar
  // then sets the kind and list itself.
  spot.handler = item ? item->b.click : nullptr;
  // The item counter at the time; MI_ROW_COUNTER can set it to a chosen number for the items after
  // it.
  spot.parent = counter;
  spot.repetition = static_cast<int16_t>(row);
  spot.column = static_cast<int16_t>(column);
  spot.button = button;
  spot.kind = item ? static_cast<int16_t>(item->type) : 0;
  spot.item = item;
  gMenu.hotspots.push_back(spot);
  // The reference stays good only until the next hot spot is added, since push_back may move the
  // vector's storage.
  return gMenu.hotspots.back();
}

int HitTest(int x, int y) {
  // Returns the first hot spot in list order that contains the point, or -1. ServePress stores the
  // result as pressed and shows index + 1 as the hover item.
  for (size_t i = 0; i < gMenu.hotspots.size(); ++i)
    if (HotspotContains(gMenu.hotspots[i], x, y)) return static_cast<int>(i);
  return -1;
}

// ---- drawing helpers ----

// Drawing of the items before the background mark is left out when only the
// dynamic part is redrawn.
bool ControlDrawing() { return !(gMenu.mode == 1 && !gMenu.passedMark); }
// On a later pass the mark restores the whole screen from the background saved at init, which
// already holds the display items before the mark; only the items after it need drawing again.
bool DisplayDrawing() { return GetMenuEvent() == MENU_EVENT_INIT || gMenu.passedMark; }

void TextSize(const char* text, int* w, int* h) {
  *w = 0;
  *h = 0;
  GetStringSize(text ? text : "", w, h);
}

const char* TextOfButton(const MenuItem* item, int row) {
  // Text buttons look their label up by text number; the string kinds take the pointer, with null
  // drawn as "".
  switch (item->type) {
    case MI_TEXT_BUTTON:
    case MI_TEXT_BUTTON_VAR:
      return GetTextNoAddr(GetVarsFromMI(item, row));
    default: {
      const char* text = static_cast<const char*>(GetPointerFromMI(item, row));
      return text ? text : "";
    }
  }
}

void DrawButtonRecord(MenuButtonRecord& r) {
  // The box the frame covers after alignment is kept in drawn*, so the next RedrawButtonRecord
  // restores exactly what this frame drew over.
  const int16_t icon = FrameIcon(r);
  int x = r.x, y = r.y;
  // A path frame adds its x and y steps to the record's position.
  if (r.kind == ANIM_PATH) {
    x += r.anim[1 + 3 * r.frame];
    y += r.anim[1 + 3 * r.frame + 1];
  }
  int w = 0, h = 0;
  GetIconSizeScaled(icon, &w, &h);
  int bx = x, by = y;
  ApplyAlignment(&bx, &by, w, h, r.alignment);
  r.drawnX = static_cast<int16_t>(bx);
  r.drawnY = static_cast<int16_t>(by);
  r.drawnW = static_cast<int16_t>(w);
  r.drawnH = static_cast<int16_t>(h);
  DoIcon(x, y, r.alignment, icon);
}

void RedrawButtonRecord(MenuButtonRecord& r) {
  // Nothing is restored for a record never drawn: a new record's drawn box is 0 x 0.
  if (r.drawnW > 0 && r.drawnH > 0) RestoreBackgroundRect(r.drawnX, r.drawnY, r.drawnW, r.drawnH, kAlignTopLeft);
  DrawButtonRecord(r);
}

// The button record of an animated item in this pass: the one made for it
// earlier, or a new one.
int16_t ButtonRecordFor(const MenuItem* item, const int16_t* anim, int x, int y, int w, int h) {
  // Records are matched by their order in the pass. When the record at this index has the same
  // frame list and kind, it keeps its frame and state; otherwise a fresh one replaces it.
  const int index = gMenu.animIndex++;
  const int kind = AnimKind(item->type);
  if (index > static_cast<int>(gMenu.buttons.size()))
    ABORT("Error, AnimNum is greater than NumAnimates @ ActOnType()");
  if (index == static_cast<int>(gMenu.buttons.size()) || gMenu.buttons[index].anim != anim ||
      gMenu.buttons[index].kind != kind) {
    MenuButtonRecord r{};
    r.kind = static_cast<int16_t>(kind);
    r.anim = anim;
    r.delay = anim[0];
    // A countdown of 1 means the first frame step comes on the first frame with at least one tick
    // elapsed; AdvanceMenuButtons(0) after the pass leaves it waiting.
    r.countdown = 1;
    r.frame = 0;
    // Toggles start stopped until ToggleAnimation runs them; every other kind runs from the start.
    r.state = (kind == ANIM_TOGGLE3 || kind == ANIM_TOGGLE4) ? ANIM_STOPPED : ANIM_FORWARD;
    if (index == static_cast<int>(gMenu.buttons.size()))
      gMenu.buttons.push_back(r);
    else
      gMenu.buttons[index] = r;
  }
  MenuButtonRecord& r = gMenu.buttons[index];
  // Position, size and alignment are refreshed every pass, since a table row or a moved item can
  // put the same record somewhere else.
  r.x = static_cast<int16_t>(x);
  r.y = static_cast<int16_t>(y);
  r.w = static_cast<int16_t>(w);
  r.h = static_cast<int16_t>(h);
  r.alignment = static_cast<uint16_t>(item->w);
  return static_cast<int16_t>(index);
}

void DrawSlider(const MenuItem* item, const MenuSlider* slider, int x, int y, int w, int h, bool dragged) {
  // Without a range to scroll no thumb is drawn.
  if (slider->max <= 0 || slider->max < slider->visible) return;  // nothing to scroll: no thumb
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, dragged ? kSliderDragColour : kSliderColour);
  // The thumb is placed at pos * length / max and is visible * length / max long, at least 1. For
  // example, max 100, visible 25, pos 50, w 200 draws it at x + 100, 50 wide.
  if (item->type == MI_HSLIDER)
    DoButton(x + slider->pos * w / slider->max, y, std::max(1, slider->visible * w / slider->max), h);
  else
    DoButton(x, y + slider->pos * h / slider->max, w, std::max(1, slider->visible * h / slider->max));
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

void DrawTextButton(const MenuItem* item, int row, int x, int y, int w, int h) {
  // Button type 1 and the button fill stay set after this call for the items drawn after it.
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kTextButtonFill);
  DoButton(x, y, w, h);
  // The label stays inside the button's bevel: shrunk, or cut, when too wide.
  DoTextAddrFitted(x + w / 2, y + h / 2, ALIGN_CENTRED, TextOfButton(item, row), w - 4);
}

void WalkSubTable(const MenuItem* item, int16_t* counter, int x, int y, int column, int mode) {
  // With row -1 the table comes from a.data, or from the base of the variable for the types
  // GetPointerFromMI moves along an array.
  const MenuItem* table = static_cast<const MenuItem*>(GetPointerFromMI(item, -1));
  if (!table) return;
  // A repeat count of 0 in w falls back to the count the last MI_ROW_COUNT item set.
  int repeats = item->w != 0 ? item->w : GetTableRowCount();
  const bool columns = item->type == MI_COLUMNS || item->type == MI_COLUMNS_VAR;
  // Each repetition is moved by h: down for ordinary tables (y, y + 20, y + 40 for h 20), across
  // for column tables, where the repetition number is also the column. The sub-items read their
  // variables for row rep.
  for (int rep = 0; rep < repeats; ++rep) {
    const int ox = columns ? x + rep * item->h : x;
    const int oy = columns ? y : y + rep * item->h;
    for (const MenuItem* sub = table; sub->type != MI_END; ++sub) {
      // The counter advances once per sub-item, so the hot spots' parent numbers keep counting
      // through nested items.
      ++*counter;
      ActOnType(sub, counter, ox, oy, columns ? rep : column, rep, mode);
    }
  }
}

// The menu bar of a type-0x2008 item: its titles, a hot spot on each.
// A row or title text drawn without its shortcut mark ("_"), the marked
// letter underlined.
void StripShortcut(const char* text, char* out, size_t size);
// Draws the text without "_" marks, then underlines the letter after the first "_". It measures
// the stripped text before the mark to find where that letter starts, then centres the font's own
// "_" under it one row lower. For "_File" the head is empty, so the bar sits at x + (width of F -
// width of _) / 2.
void DrawShortcutText(int x, int y, const char* marked) {
  char text[128];
  StripShortcut(marked, text, sizeof text);
  DoTextAddr(x, y, kAlignTopLeft, text);
  const char* mark = std::strchr(marked, '_');
  // No mark, or a mark at the very end, leaves the text without an underline.
  if (mark == nullptr || mark[1] == '\0') return;
  char head[128];
  StripShortcut(std::string(marked, static_cast<size_t>(mark - marked)).c_str(), head, sizeof head);
  int before = 0, height = 0, letter = 0, unused = 0;
  TextSize(head, &before, &height);
  const char ch[2] = {mark[1], 0};
  TextSize(ch, &letter, &unused);
  // The underline is the font's own "_" under the letter, centred on it.
  int bar = 0;
  TextSize("_", &bar, &unused);
  TextFit_BeginString();
  DoTextAddr(x + before + (letter - bar) / 2, y + 1, kAlignTopLeft, "_");
  TextFit_EndString();
}

void ShowMenuBar(const MenuItem* item, int16_t counter) {
  // The list is a.var; without it the item lays out nothing and adds no hot spots.
  PopupRow* list = static_cast<PopupRow*>(item->a.var);
  if (!list) return;
  const uint16_t fill = static_cast<uint16_t>(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR));
  // The layout is kept in gMenu.menuBar for the keyboard, replacing that of any earlier menu-bar
  // item.
  LayoutPopupList(list, &gMenu.menuBar);
  for (int i = 0; i < gMenu.menuBar.headers; ++i) {
    const PopupHeaderLayout& header = gMenu.menuBar.header[i];
    // A drop-down with no header row has no title, so it gets neither a drawn title nor a hot
    // spot.
    if (header.first < 0) continue;
    // Titles are drawn only when controls draw, but the hot spots are added on every pass, since
    // the pass rebuilds the hot spot list each time.
    if (ControlDrawing()) DrawShortcutText(header.x, header.y, PopupRowText(&list[header.first]));
    MenuHotspot& spot =
        AddHotspot(nullptr, header.x, header.y, header.titleWidth, gMenu.menuBar.rowHeight, kAlignTopLeft, counter, -1,
                   -1, -1);
    // The hot spot carries the list, its drop-down index and the current fill colour; when the
    // button is let go over it, ServePress opens that drop-down.
    spot.kind = static_cast<int16_t>(MI_POPUP_LIST);
    spot.popup = list;
    spot.popupIndex = static_cast<int16_t>(i);
    spot.popupFill = fill;
  }
}

// ---- the control pass ----

void ShowSpecial(const MenuItem* item, int16_t* counter, int x, int y, int w, int h, int column, int row, int mode) {
  // Runs one special item: it sets drawing state, draws shapes and buttons only while
  // ControlDrawing allows, walks sub-tables, and stops the program on any special type not listed.
  const uint16_t t = item->type;
  switch (t) {
    case MI_BACKGROUND:
    case MI_BACKGROUND_VAR:
      if (ControlDrawing()) {
        DoBackground(GetVarsFromMI(item, row));
      } else {  // the picture stays; its drawing state is set as it would be
        SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x03E0);
        SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
        SetFont(1);
        SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, 0);
        SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
      }
      break;
    case MI_FONT:
    case MI_FONT_VAR:
      SetFont(GetVarsFromMI(item, row));
      break;
    case MI_FILLED_BAR: case MI_FILLED_BAR_VAR:
      if (ControlDrawing()) DrawFilledBar(x, y, w, h);
      break;
    case MI_OUTLINE: case MI_OUTLINE_VAR:
      if (ControlDrawing()) DrawRectangleOutline(x, y, w, h);
      break;
    case MI_FILLED_RECT: case MI_FILLED_RECT_VAR:
      if (ControlDrawing()) DrawFilledRectangle(x, y, w, h);
      break;
    case MI_SUBTABLE: case MI_SUBTABLE_VAR: case MI_COLUMNS: case MI_COLUMNS_VAR:
      WalkSubTable(item, counter, x, y, column, mode);
      break;
    case MI_OWNER_DRAW:
      if (!item->a.draw) ABORT("ShowAnItem(): invalid M_SPECIAL");
      // An owner-draw item at -1, -1 is called on every pass with -1, -1 and its own w and h, not
      // moved by a table. Any other is called with its box only while controls draw.
      if (item->x == -1 && item->y == -1)
        item->a.draw(-1, -1, item->w, item->h);
      else if (ControlDrawing())
        item->a.draw(x, y, w, h);
      break;
    case MI_TEXT_COLOUR: case MI_TEXT_COLOUR_VAR:
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, GetVarsFromMI(item, row));
      break;
    case MI_FILL_COLOUR: case MI_FILL_COLOUR_VAR:
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, GetVarsFromMI(item, row));
      break;
    case MI_NUMBER_TYPE: case MI_NUMBER_TYPE_VAR:
      SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, GetVarsFromMI(item, row));
      break;
    case MI_HEADER: {
      if (!item->a.screen) ABORT("ShowAnItem(): invalid M_SPECIAL");
      // A result from the screen function between REDRAW and LEAVE becomes the result of the
      // coming frame; any other value is dropped.
      const int16_t result = item->a.screen(item);
      if (result >= MENU_RESULT_REDRAW && result <= MENU_RESULT_LEAVE) SetMenuResult(result);
      break;
    }
    case MI_BACKGROUND_MARK:
      // At init the screen drawn so far becomes the saved background. On later passes the whole
      // screen is restored from it, wiping what the items after the mark drew last time so they
      // draw over a clean picture.
      if (GetMenuEvent() == MENU_EVENT_INIT)
        SaveScreenBackground();
      else
        RestoreBackgroundRect(0, 0, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, kAlignTopLeft);
      // From here on display items draw even on non-init passes.
      gMenu.passedMark = true;
      break;
    case MI_ROW_COUNTER:
      *counter = static_cast<int16_t>(GetVarsFromMI(item, row));
      break;
    case MI_ROW_COUNT:
      SetTableRowCount(static_cast<int16_t>(GetVarsFromMI(item, row)));
      break;
    case MI_BUTTON_TYPE: case MI_BUTTON_TYPE_VAR:
      SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, GetVarsFromMI(item, row));
      break;
    case MI_POPUP_LIST:
      ShowMenuBar(item, *counter);
      break;
    case MI_POPUP_ANCHOR:
      // Gives the drop-down list to the hot spot made last, so the item before the anchor must
      // have made one. The list opens at its first drop-down, in the current fill colour.
      if (gMenu.hotspots.empty()) ABORT("ActOnType(): pop-up anchor without a hot spot");
      gMenu.hotspots.back().popup = static_cast<PopupRow*>(item->a.var);
      gMenu.hotspots.back().popupIndex = 0;
      gMenu.hotspots.back().popupFill = static_cast<uint16_t>(GetDrawAttribute(DRAW_ATTR_FILL_COLOUR));
      break;
    case MI_HOTSPOT_BOX: {
      // Replaces the box of the hot spot made last: this item's position (with the table offset)
      // and its own w and h, with no alignment.
      if (gMenu.hotspots.empty()) ABORT("ActOnType(): hot-spot box without a hot spot");
      MenuHotspot& spot = gMenu.hotspots.back();
      spot.x = static_cast<int16_t>(x);
      spot.y = static_cast<int16_t>(y);
      spot.w = item->w;
      spot.h = item->h;
      break;
    }
    case MI_COLUMN_TEXT_BOXES:
      if (ControlDrawing()) DoColumnTextBoxesItem(item, x, y, static_cast<uint16_t>(item->w));
      break;
    case MI_TEXT_BUTTON: case MI_STRING_BUTTON_VAR: case MI_STRING_BUTTON: case MI_TEXT_BUTTON_VAR:
      if (ControlDrawing()) DrawTextButton(item, row, x, y, w, h);
      break;
    case MI_FIT_WIDTH:
      // A negative width counts as 0, meaning no fitting.
      gMenu.fitWidth = std::max(0, static_cast<int>(GetVarsFromMI(item, row)));
      break;
    // These items carry values only and draw nothing here.
    case MI_ATTR0: case MI_ATTR0_VAR: case MI_REGION_VALUE:
      break;
    default:
      // MI_FIT_WIDTH's own case catches attribute 5 first; the other attributes up to 9 are passed
      // over.
      static_assert(MI_FIT_WIDTH == MI_ATTR5, "the fitting width is drawing attribute 5");
      if (t >= MI_ATTR5 && t <= MI_ATTR9_VAR) break;
      ABORT("ShowAnItem(): invalid M_SPECIAL item");
  }
}

// ---- the display pass ----

int16_t ShowDisplayItem(const MenuItem* item, int x, int y, int w, int h, int row) {
  // Runs one display item. Animated items always get their record, even when nothing draws, so
  // record indices stay the same from pass to pass. The index returned goes into the item's hot
  // spot.
  const uint16_t t = item->type;
  const bool draw = DisplayDrawing();
  const int kind = AnimKind(t);
  if (kind >= 0) {
    const int16_t* anim = static_cast<const int16_t*>(GetPointerFromMI(item, row));
    CheckAnimRecord(anim, t);
    const int16_t index = ButtonRecordFor(item, anim, x, y, w, h);
    // Path animations are not drawn here; ProcessMenu redraws every path record after the pass.
    if (draw && kind != ANIM_PATH) DrawButtonRecord(gMenu.buttons[index]);
    return index;
  }
  // Everything that is not animated draws only when DisplayDrawing allows.
  if (!draw) return -1;
  switch (t) {
    case MI_ICON: case MI_ICON_VAR:
      DoIcon(x, y, static_cast<uint16_t>(item->w), GetVarsFromMI(item, row));
      break;
    case MI_TEXTNO: case MI_TEXTNO_VAR:
      // With a fitting width set, the text is fitted into it instead of drawn at its own size.
      if (gMenu.fitWidth > 0)
        DoTextAddrFitted(x, y, static_cast<uint16_t>(item->w), GetTextNoAddr(GetVarsFromMI(item, row)), gMenu.fitWidth);
      else
        DoTextNo(x, y, static_cast<uint16_t>(item->w), GetVarsFromMI(item, row));
      break;
    case MI_STRING: case MI_STRING_VAR:
      if (const char* text = static_cast<const char*>(GetPointerFromMI(item, row))) {
        if (gMenu.fitWidth > 0)
          DoTextAddrFitted(x, y, static_cast<uint16_t>(item->w), text, gMenu.fitWidth);
        else
          DoTextAddr(x, y, static_cast<uint16_t>(item->w), text);
      }
      break;
    case MI_NUMBER: case MI_NUMBER_U8: case MI_NUMBER_S8: case MI_NUMBER_U16: case MI_NUMBER_S16:
    case MI_NUMBER_S32: {
      const int32_t value = GetVarsFromMI(item, row);
      // A plain MI_NUMBER always draws; the typed numbers draw nothing when their variable holds
      // its blank value.
      if (t == MI_NUMBER || value != MENU_BLANK_VALUE) DoNumber(x, y, static_cast<uint16_t>(item->w), value);
      break;
    }
    case MI_HSLIDER: case MI_VSLIDER: {
      const MenuSlider* slider = static_cast<const MenuSlider*>(GetPointerFromMI(item, row));
      if (!slider) AbortF(__LINE__, "ActOnType(): slider [%u] without a value", t);
      const bool dragged = gMenu.pressed >= 0 && gMenu.pressed < static_cast<int>(gMenu.hotspots.size()) &&
                           gMenu.hotspots[gMenu.pressed].item == item;
      DrawSlider(item, slider, x, y, w, h, dragged);
      break;
    }
    case MI_MENU_BAR:
      // Draws through the item's own routine; the screen header uses this for the club badge.
      if (item->a.draw) item->a.draw(x, y, w, h);
      break;
    case MI_TEXT_BOX: case MI_TEXT_BOX_VAR:
      if (const char* text = static_cast<const char*>(GetPointerFromMI(item, row)))
        DoTextBoxAddr(x, y, w, h, kAlignTopLeft, text);
      break;
    default:  // regions draw nothing
      break;
  }
  return -1;
}

bool HasHotspotRule(uint16_t t) {
  // Whether an item may carry a click (b). Every display item may; of the special items only the
  // shapes 25-30, owner-draw, region values and 0x200B-0x200F may. ActOnType stops the program
  // when any other special item has one, and uses the same test to decide which items are
  // measured.
  if (!IsSpecial(t)) return true;
  return (t >= 25 && t <= 30) || t == MI_OWNER_DRAW || t == MI_REGION_VALUE || (t >= 0x200B && t <= 0x200F);
}

// ---- pop-up lists ----


// Row text without the shortcut marks.
void StripShortcut(const char* text, char* out, size_t size) {
  // Drops every "_" and keeps at most size - 1 characters, always ending the text with a 0. For
  // example "_Load _Game" becomes "Load Game".
  size_t n = 0;
  for (const char* c = text; *c && n + 1 < size; ++c)
    if (*c != '_') out[n++] = *c;
  out[n] = 0;
}

// With restore the screen under the list comes back; without it the saved section is dropped, for
// when the screen is about to be redrawn anyway. A list shown without a menu buffer saved no
// section, so nothing is restored.
void ClosePopup(bool restore) {
  if (!gMenu.popup.open) return;
  gMenu.popup.open = false;
  if (IsSavedScreenSection(kPopupSection)) {
    if (restore)
      RestoreScreenSection(kPopupSection);
    else
      ResetScreenSection(kPopupSection);
  }
}

// A ticked row's mark stands just after its text, which on the widest row is
// past the box: the kept section reaches that far too.
constexpr int kTickRoom = 12;

void ShowPopup() {
  OpenPopup& p = gMenu.popup;
  // The list's box is in layout units; the saved section is in buffer pixels, hence the scale.
  const int scale = GetScreenScale();
  // The section reaches kTickRoom past the box but not past the screen: at x 600 with w 60 it is
  // min(72, 40) = 40 wide.
  const int w = std::min(p.w + kTickRoom, PLAT_LAYOUT_WIDTH - p.x);
  // Callers restore the section before calling this again, so the section saved here is always the
  // screen without the list.
  if (MenuBufferPixels()) PreserveScreenSection(kPopupSection, p.x * scale, p.y * scale, w * scale, p.h * scale);
  DrawPopupList();
}

// Opens the drop-down of a hot spot: the header's prepare function first,
// then the layout, then the list drawn over a kept section of the screen.
// One list is open at a time, in the one section: a list still open (the
// keyboard may have opened one while the button was held on this hot spot)
// is closed first. The list takes the pointer: a press still held on another
// hot spot is let go without clicking it.
void OpenHotspotPopup(const MenuHotspot& spot) {
  ClosePopup(true);
  PopupRow* list = spot.popup;
  PopupLayout layout{};
  LayoutPopupList(list, &layout);
  // A drop-down index the layout does not have opens nothing.
  if (spot.popupIndex < 0 || spot.popupIndex >= layout.headers) return;
  const PopupHeaderLayout& header = layout.header[spot.popupIndex];
  if (header.first >= 0 && list[header.first].prepare) {
    list[header.first].prepare(list);
    LayoutPopupList(list, &layout);  // the prepare function may change the rows
  }
  const PopupHeaderLayout& laid = layout.header[spot.popupIndex];
  if (laid.rows <= 0) return;
  OpenPopup& p = gMenu.popup;
  p = OpenPopup{};
  p.open = true;
  p.list = list;
  // The rows follow their header row, or start at 0 for a list that begins with rows.
  p.first = static_cast<int16_t>(laid.first + 1);
  p.rows = laid.rows;
  p.listIndex = spot.popupIndex;
  p.rowHeight = layout.rowHeight;
  // At least as wide as what opened it: a list narrower than its button
  // would close at once under a pointer in the button's middle.
  p.w = std::max<int16_t>(laid.w, spot.w);
  p.h = laid.h;
  p.fill = spot.popupFill;
  // Rows are indented by the width of "!", the same padding LayoutPopupList counted on each side.
  int bang = 0, unused = 0;
  TextSize("!", &bang, &unused);
  p.textX = static_cast<int16_t>(bang);
  // A menu-bar drop-down hangs under its title, a list of a hot spot under
  // the hot spot; both stay on the screen.
  int x = spot.x, y = spot.y + spot.h;
  if (x + p.w > PLAT_LAYOUT_WIDTH) x = PLAT_LAYOUT_WIDTH - p.w;
  // A list that would run off the bottom opens above the hot spot instead: with the spot at y 440,
  // h 20 and a list 100 high, 460 + 100 > 480, so it opens at 340.
  if (y + p.h > PLAT_LAYOUT_HEIGHT) y = spot.y - p.h;
  // After moving, the box is clamped to the top-left and cut at the right and bottom edges.
  p.x = static_cast<int16_t>(std::max(0, x));
  p.y = static_cast<int16_t>(std::max(0, y));
  p.w = static_cast<int16_t>(std::min<int>(p.w, PLAT_LAYOUT_WIDTH - p.x));
  p.h = static_cast<int16_t>(std::min<int>(p.h, PLAT_LAYOUT_HEIGHT - p.y));
  // A press held on another hot spot is dropped without its click, and the hover item becomes 0.
  if (gMenu.pressed >= 0) {
    gMenu.pressed = -1;
    SetMenuHoverItem(0);
  }
  ShowPopup();
}

// ---- frames ----

void ReadPointer() {
  // The position starts as the last known one, and the buttons start at 0.
  int x = gMenu.pointerX, y = gMenu.pointerY, buttons = 0;
  ReadMousePointer(&x, &y, &buttons);
  gMenu.previousButtons = gMenu.pointerButtons;
  gMenu.pointerX = x;
  gMenu.pointerY = y;
  // Only the left (bit 0) and right (bit 1) buttons are kept.
  gMenu.pointerButtons = buttons & 3;
  SetMenuButtons(gMenu.pointerButtons);
  // A press is recorded only on the frame a button goes from up to down; holding it down records
  // nothing more.
  if ((gMenu.pointerButtons & 1) && !(gMenu.previousButtons & 1)) gMenu.pressPending = true;
  if ((gMenu.pointerButtons & 2) && !(gMenu.previousButtons & 2)) gMenu.rightPressPending = true;
}

// A press of the left button not served yet (it is kept across a redraw, so
// a click made while a screen draws is not lost).
bool TakePress() { return std::exchange(gMenu.pressPending, false); }

void RunTimers() {
  // A timer's first run only arms it: startDelay becomes the tick it may start on, and lastRun is
  // set to now. After that it fires when now is past the start tick, remaining is not 0, and more
  // than interval ticks have passed since it last fired. Added at tick 100 with delay 10 and
  // interval 5, it fires first at tick 111 or later, then more than 5 ticks after each firing. A
  // negative remaining keeps counting down without reaching 0 for a long time.
  const uint32_t now = TimerTicks.load();
  for (size_t i = 0; i < gMenu.timers.size(); ++i) {
    MenuTimer& t = gMenu.timers[i];
    // Free slots (id 0) are passed over.
    if (t.id == 0) continue;
    if (!t.started) {
      t.started = 1;
      t.startDelay = static_cast<int32_t>(now) + t.startDelay;  // from now on the tick it starts
      t.lastRun = static_cast<int32_t>(now);
      continue;
    }
    const int32_t n = static_cast<int32_t>(now);
    if (n > t.startDelay && t.remaining != 0 && t.lastRun + t.interval < n) {
      t.lastRun = n;
      --t.remaining;
      if (t.callback) t.callback(&t, static_cast<int>(i));
    }
  }
}

// A slider follows the pointer while it is held: answers whether it moved.
bool DragSlider(MenuHotspot& spot) {
  // The slider's position follows the pointer's offset along the hot spot, scaled to max and
  // clamped to 0 through max - visible. With w 200, max 100 and visible 25, a pointer 150 pixels
  // in gives 75, the highest allowed. A slider with nothing to scroll goes to 0.
  MenuSlider* slider = static_cast<MenuSlider*>(const_cast<void*>(spot.valuePtr));
  if (!slider) return false;
  int16_t pos = 0;
  if (slider->max > 0 && slider->max >= slider->visible) {
    const bool horizontal = spot.role == HOTSPOT_HSLIDER;
    const int offset = horizontal ? gMenu.pointerX - spot.x : gMenu.pointerY - spot.y;
    const int length = horizontal ? spot.w : spot.h;
    int p = length > 0 ? offset * slider->max / length : 0;
    p = std::clamp(p, 0, slider->max - slider->visible);
    pos = static_cast<int16_t>(p);
  }
  // Answers false when the position did not change, so the caller redraws only on movement.
  if (pos == slider->pos) return false;
  slider->pos = pos;
  return true;
}

// The press of the frame: a hot spot is taken under a new press; when the
// button is let go over it, its list opens or its handler runs.
int16_t ServePress() {
  // No hot spot is held: a new press looks for one, but not while a list is open, because
  // DoPopupList takes presses then.
  if (gMenu.pressed < 0) {
    if (!gMenu.popup.open && TakePress()) {
      gMenu.pressed = static_cast<int16_t>(HitTest(gMenu.pointerX, gMenu.pointerY));
      if (gMenu.pressed >= 0) {
        // The hover item is the hot spot's index plus one, so 0 means none.
        SetMenuHoverItem(static_cast<int16_t>(gMenu.pressed + 1));
        MenuHotspot& spot = gMenu.hotspots[gMenu.pressed];
        if (spot.role == HOTSPOT_HSLIDER || spot.role == HOTSPOT_VSLIDER) {
          DragSlider(spot);
          // A slider moves at the press itself and asks for a dynamic redraw.
          return MENU_RESULT_REDRAW_DYNAMIC;  // shows the thumb as dragged
        }
      }
    }
    return 0;
  }
  // A redraw that left fewer hot spots drops the press.
  if (gMenu.pressed >= static_cast<int>(gMenu.hotspots.size())) {
    gMenu.pressed = -1;
    return 0;
  }
  MenuHotspot& spot = gMenu.hotspots[gMenu.pressed];
  const bool slider = spot.role == HOTSPOT_HSLIDER || spot.role == HOTSPOT_VSLIDER;
  // While the button is held, only a slider acts, following the pointer.
  if (gMenu.pointerButtons & 1) {
    if (slider && DragSlider(spot)) return MENU_RESULT_REDRAW_DYNAMIC;
    return 0;
  }
  // Let go.
  const int index = gMenu.pressed;
  gMenu.pressed = -1;
  SetMenuHoverItem(0);
  int16_t result = slider ? MENU_RESULT_REDRAW_DYNAMIC : 0;
  // A button let go outside its hot spot does not click it; a slider always ends with a dynamic
  // redraw.
  if (!slider && !HotspotContains(spot, gMenu.pointerX, gMenu.pointerY)) return 0;
  // A hot spot with a list opens the list; its handler is not called.
  if (spot.popup) {
    OpenHotspotPopup(spot);
  } else if (spot.handler) {
    // The handler gets the entry at the saved index. A non-zero answer replaces the result; 0
    // leaves a slider's redraw result in place.
    const int16_t r = spot.handler(&gMenu.hotspots[index]);
    if (r != 0) result = r;
  }
  return result;
}

}  // namespace

// The keyboard step of each frame, run when nothing else gave a result. It can be replaced;
// ExMenu_Reset puts MenuKeyboardStep back.
int16_t (*MenuLoopKeyboardStep)() = MenuKeyboardStep;
// DrawHeaderClubBadge draws nothing while this is false.
bool HeaderClubBadgeOn = false;
// Passed to RunStep with each badge draw; ExMenu_Reset clears it.
StepProbe HeaderBadgeStepProbe = nullptr;

// Puts every piece of interpreter state, the date texts and the hooks back to their starting
// values.
void ExMenu_Reset() {
  gMenu = ExMenuState{};
  std::memset(ScreenHeaderDateText, 0, sizeof ScreenHeaderDateText);
  MenuLoopKeyboardStep = MenuKeyboardStep;
  HeaderClubBadgeOn = false;
  HeaderBadgeStepProbe = nullptr;
}
// Registered so ExMenu_Reset runs with the RESET_MENUS resets.
REGISTER_RESET(RESET_MENUS, ExMenu_Reset);

// ---- values ----

int32_t GetVarsFromMI(const MenuItem* item, int row) {
  // The number an item stands for in a row. Types with their value in the item answer a.number, a
  // click region answers -1, and pointer types answer 0. The rest read their variable: 8-bit and
  // 16-bit numbers with their blank, 32-bit numbers, unsigned 16-bit colours, and every other type
  // as a signed 16-bit value, so 0xFFFF reads as -1.
  const uint16_t t = item->type;
  if (!IsValidType(t)) AbortF(__LINE__, "GetVarsFromMI(): invalid data type encountered [%u]", t);
  if (!ReadsVariable(t)) {
    if (t == MI_CLICK_REGION) return -1;
    return item->a.number;
  }
  switch (t) {
    case MI_NUMBER_U8: return ReadNumberOrBlank<uint8_t>(item, row, BLANK_U8);
    case MI_NUMBER_S8: return ReadNumberOrBlank<int8_t>(item, row, BLANK_S8);
    case MI_NUMBER_U16: return ReadNumberOrBlank<uint16_t>(item, row, BLANK_U16);
    case MI_NUMBER_S16: return ReadNumberOrBlank<int16_t>(item, row, BLANK_S16);
    case MI_NUMBER_S32:
    case MI_REGION_VALUE:
      return ReadVar<int32_t>(VariableAt(item, row));
    case MI_TEXT_COLOUR_VAR:
    case MI_FILL_COLOUR_VAR:
      return ReadVar<uint16_t>(VariableAt(item, row));
    case 2: case 6: case 8: case 10: case 18: case 26: case 28: case 30: case 32: case 34: case 38: case 62:
    case 64: case 65: case 72: case 75: case 0x200D:
      return 0;  // pointer values: GetPointerFromMI
    default:
      return ReadVar<int16_t>(VariableAt(item, row));
  }
}

const void* GetPointerFromMI(const MenuItem* item, int row) {
  // Where an item's pointer comes from. One group keeps a pointer in its variable; another's
  // pointer is the variable's own address, moved along the array by row (row 2 with h 8 is a.data
  // + 16); the rest use a.data itself.
  switch (item->type) {
    // The variable holds the pointer.
    case 2: case 6: case 8: case 10: case 18: case 34: case 38: case 62: case 72: case 75: case 0x200D: {
      return ReadVar<const void*>(VariableAt(item, row));
    }
    // The pointer itself, moved along a repeated table's array.
    case 26: case 28: case 30: case 32: case 64: case 65:
      return VariableAt(item, row);
    default:
      return item->a.data;
  }
}

void CoordsCode(const MenuItem* item, int row, int* x, int* y, int* w, int* h) {
  // An item's box for a row: the item's own numbers, with the size replaced by the content's size
  // for icons, texts, numbers and animations. The variable shape types take the whole box from
  // their MenuRect, and text buttons fill in a missing size.
  const uint16_t t = item->type;
  *x = item->x;
  *y = item->y;
  *w = item->w;
  *h = item->h;
  const int kind = AnimKind(t);
  if (kind >= 0) {
    const int16_t* anim = static_cast<const int16_t*>(GetPointerFromMI(item, row));
    CheckAnimRecord(anim, t);
    // An animation is measured by its first frame's icon (word 3 for a path, after that frame's x
    // and y steps; word 1 otherwise), whatever frame it shows later.
    const int16_t icon = kind == ANIM_PATH ? anim[3] : anim[1];
    GetIconSizeScaled(icon, w, h);
    return;
  }
  switch (t) {
    case MI_ICON: case MI_ICON_VAR:
      GetIconSizeScaled(GetVarsFromMI(item, row), w, h);
      break;
    case MI_TEXTNO: case MI_TEXTNO_VAR:
      *w = *h = 0;
      GetTextNoSize(GetVarsFromMI(item, row), w, h);
      break;
    case MI_STRING: case MI_STRING_VAR:
      TextSize(static_cast<const char*>(GetPointerFromMI(item, row)), w, h);
      break;
    case MI_NUMBER: case MI_NUMBER_U8: case MI_NUMBER_S8: case MI_NUMBER_U16: case MI_NUMBER_S16:
    case MI_NUMBER_S32: {
      const int32_t value = GetVarsFromMI(item, row);
      TextSize(t != MI_NUMBER && value == MENU_BLANK_VALUE ? "" : Number2Str(value), w, h);
      break;
    }
    case MI_FILLED_BAR_VAR: case MI_OUTLINE_VAR: case MI_FILLED_RECT_VAR: case MI_CLICK_REGION_VAR: {
      const MenuRect* rect = static_cast<const MenuRect*>(GetPointerFromMI(item, row));
      *x = rect->x;
      *y = rect->y;
      *w = rect->w;
      *h = rect->h;
      break;
    }
    case MI_TEXT_BUTTON: case MI_STRING_BUTTON_VAR: case MI_STRING_BUTTON: case MI_TEXT_BUTTON_VAR:
      // A width or height under 1 becomes the label's size plus 4: a label 50 x 12 with w 0 and h
      // 20 gives 54 x 20.
      if (*w < 1 || *h < 1) {
        int tw = 0, th = 0;
        TextSize(TextOfButton(item, row), &tw, &th);
        if (*w < 1) *w = tw + 4;
        if (*h < 1) *h = th + 4;
      }
      break;
    default:
      break;
  }
}

// ---- the interpreter ----

int ActOnType(const MenuItem* item, int16_t* counter, int xoff, int yoff, int column, int row, int mode) {
  // Runs one item in the pass: it checks the type, finds the item's box moved by the table offset,
  // runs it as a special or display item, then adds its hot spot when it carries a click.
  if (!gMenu.running) return MENU_NOT_RUNNING;
  const uint16_t t = item->type;
  if (!IsValidType(t)) AbortF(__LINE__, "GetVarsFromMI(): invalid data type encountered [%u]", t);
  // A row other than -1 means the item is inside a repeated sub-table.
  if (row != -1 && NotInRepeatedTable(t)) AbortF(__LINE__, "ActOnType(): invalid table item: [%u]", t);
  gMenu.mode = mode;
  const bool special = IsSpecial(t);
  // For these types w is the alignment, and an alignment of 0 would move the box to 0, 0.
  if (!special && UsesAlignment(t) && item->w == 0) ABORT("ActOnType(): invalid align type");

  // The item's box, moved to the enclosing table's origin; the value types
  // without a size keep the item's own numbers.
  int x = 0, y = 0, w = 0, h = 0;
  // Special items without a hot spot rule, a hot-spot box or column text boxes keep their raw
  // numbers, which for several of them are values rather than a box.
  const bool sized = !special || HasHotspotRule(t) || t == MI_HOTSPOT_BOX || t == MI_COLUMN_TEXT_BOXES;
  if (sized) CoordsCode(item, row, &x, &y, &w, &h);
  else {
    x = item->x;
    y = item->y;
    w = item->w;
    h = item->h;
  }
  // An owner-draw item at -1, -1 keeps that marker instead of being moved by the table.
  if (!(t == MI_OWNER_DRAW && item->x == -1 && item->y == -1)) {
    x += xoff;
    y += yoff;
  }

  int16_t button = -1;
  if (special)
    ShowSpecial(item, counter, x, y, w, h, column, row, mode);
  else
    button = ShowDisplayItem(item, x, y, w, h, row);

  if (button >= static_cast<int>(gMenu.buttons.size()))
    ABORT("Error, AnimNum is greater than NumAnimates @ ActOnType()");

  // The header item's b is not a click, so it never makes a hot spot.
  if (!item->b.IsEmpty() && t != MI_HEADER) {
    if (!HasHotspotRule(t)) ABORT("ActOnType(): invalid hotspot item");
    const uint16_t alignment = UsesAlignment(t) ? static_cast<uint16_t>(item->w) : kAlignTopLeft;
    MenuHotspot& spot = AddHotspot(item, x, y, w, h, alignment, *counter, column, row, button);
    // The value is taken as it was at draw time; valuePtr is the address of this row's variable,
    // so a handler can change it.
    spot.value = GetVarsFromMI(item, row);
    spot.valuePtr = ReadsVariable(t) ? static_cast<const void*>(VariableAt(item, row)) : item->a.data;
    // For a slider, valuePtr is the MenuSlider itself and the role tells ServePress and
    // ExMenu_ActivateHotspot to treat it as one.
    if (t == MI_HSLIDER || t == MI_VSLIDER) {
      spot.valuePtr = GetPointerFromMI(item, row);
      spot.role = t == MI_HSLIDER ? HOTSPOT_HSLIDER : HOTSPOT_VSLIDER;
    }
  }
  return 0;
}

// ---- button records ----

void ToggleAnimation(MenuButtonRecord* record, int direction) {
  // Only the two toggle kinds can be steered; any other kind stops the program.
  if (record->kind != ANIM_TOGGLE3 && record->kind != ANIM_TOGGLE4) ABORT("ToggleAnimation(): invalid aip->A_Type");
  switch (direction) {
    // Direction -1 flips the toggle: stopped or backward runs it forward, and anything else
    // (forward or finished) runs it backward.
    case -1:
      if (record->state == ANIM_STOPPED || record->state == ANIM_BACKWARD)
        record->state = ANIM_FORWARD;
      else
        record->state = ANIM_BACKWARD;
      break;
    case ANIM_FORWARD:
    case ANIM_BACKWARD:
      record->state = static_cast<int16_t>(direction);
      break;
    default:
      ABORT("ToggleAnimation(): invalid AnimDir");
  }
}

void AdvanceMenuButtons(int32_t elapsed) {
  // Steps each animation whose countdown ran out, by one frame per call however long the elapsed
  // time was. For example delay 5 and elapsed 12 give one step and a new countdown of 5. Each step
  // restores the background under the old frame and draws the new one.
  for (MenuButtonRecord& r : gMenu.buttons) {
    bool runs = false;
    switch (r.kind) {
      case ANIM_LOOP: case ANIM_PATH: case 6:
        runs = true;
        break;
      case ANIM_HOVER: {
        int bx = r.x, by = r.y;
        ApplyAlignment(&bx, &by, r.w, r.h, r.alignment);
        const bool over = gMenu.pointerX >= bx && gMenu.pointerX < bx + r.w && gMenu.pointerY >= by &&
                          gMenu.pointerY < by + r.h;
        // The pointer outside the drawn box sends a hover animation back to frame 0 once, with a
        // countdown of 1, so it steps on the next frame the pointer is over it again.
        if (!over) {
          if (r.frame != 0) {
            r.frame = 0;
            r.countdown = 1;
            RedrawButtonRecord(r);
          }
        } else {
          runs = true;
        }
        break;
      }
      case ANIM_TOGGLE3: case ANIM_TOGGLE4:
        // Toggles run only in a state from forward on.
        runs = r.state >= ANIM_FORWARD;
        break;
      default:
        break;
    }
    if (!runs) continue;
    r.countdown -= elapsed;
    if (r.countdown > 0) continue;
    r.countdown = r.delay;
    const bool toggled = r.kind == ANIM_TOGGLE3 || r.kind == ANIM_TOGGLE4;
    if (r.state == ANIM_BACKWARD) {
      // Running backward past frame 0 stops the toggle there.
      if (r.frame - 1 < 0) {  // back past the first frame: it stops there
        r.frame = 0;
        r.state = ANIM_STOPPED;
      } else {
        --r.frame;
      }
    } else if (FrameExists(r, r.frame + 1)) {
      ++r.frame;
    } else if (toggled) {
      // A toggle at its last frame stops without a redraw; loops and paths wrap to frame 0
      // instead.
      r.state = ANIM_FINISHED;  // stays on its last frame
      continue;
    } else {
      r.frame = 0;
    }
    RedrawButtonRecord(r);
  }
}

// ---- the screen header ----

void SetScreenHeader(int flags) {
  // Flag bit 0 asks for the club badge, bit 1 for the date texts, bit 2 for the restricted menu
  // bar.
  if (flags & 2) {
    // A weekday or month outside its range would name some other text.
    const int weekday = GNW_GetWeekday(), month = GNW_GetMonth();
    // Weekday 0-6 names texts 2-8 and month 0-11 names texts 9-20; a value outside its range asks
    // for text -1.
    std::snprintf(ScreenHeaderDateText[0], sizeof ScreenHeaderDateText[0], "%s %d",
                  GetTextNoAddr(weekday >= 0 && weekday < 7 ? weekday + 2 : -1), GNW_GetDayOfMonth());
    std::snprintf(ScreenHeaderDateText[1], sizeof ScreenHeaderDateText[1], "%s %d",
                  GetTextNoAddr(month >= 0 && month < 12 ? month + 9 : -1), GNW_GetYear());
  } else {
    ScreenHeaderDateText[0][0] = 0;
    ScreenHeaderDateText[1][0] = 0;
  }
  // Only a club of the world has a crest to look up: a screen about a club
  // outside it (a foreign club, or none) shows no badge.
  const bool worldClub = MenuClub >= 0 && MenuClub < NUM_CLUBS;
  // The badge is stored as the club's database id, and only for an index inside the world's clubs.
  gMenu.badgeClub = (flags & 1) && worldClub ? GNW_GetClubDbId(MenuClub) : -1;
  MenuBarRestricted = (flags & 4) ? 1 : 0;
}

// Any value but 1 gives the first text.
const char* ScreenHeaderDate(int which) { return ScreenHeaderDateText[which == 1 ? 1 : 0]; }
int16_t ScreenHeaderBadgeClub() { return gMenu.badgeClub; }

void DrawHeaderClubBadge(int x, int y, int w, int h) {
  // Nothing is drawn without a badge club or while HeaderClubBadgeOn is false.
  if (gMenu.badgeClub == -1 || !HeaderClubBadgeOn) return;
  const int16_t club = gMenu.badgeClub;
  RunStep(HeaderBadgeStepProbe, "badge", [=] { GfxGenDrawClubBadge(club, x, y, w, h); }, {club, x, y, w, h});
}

// The icon of a club's crest: 105 plus the club's database id, for ids 0-1099 (id 3 gives 108). A
// club outside the world or an id out of range answers none.
int16_t ClubCrestIcon(int16_t club, int16_t none) {
  constexpr int16_t kFirstCrest = 105, kCrests = 1100;
  if (club < 0 || club >= NUM_CLUBS) return none;
  const int16_t db = GNW_GetClubDbId(club);
  return db >= 0 && db < kCrests ? static_cast<int16_t>(kFirstCrest + db) : none;
}

int16_t DefaultBackHandler() { return 1; }

// The header's items: the two date lines in font 1, right-aligned at x 604 around y 32 (the first
// ending at 34, the second starting at 30), font 0 again, then the club badge through the menu-bar
// routine at 24, 12. The string items point at the arrays themselves, so SetScreenHeader must fill
// them before the draw.
const MenuItem ScreenHeaderDatesTable[] = {
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING, 604, 34, ALIGN_RIGHT | ALIGN_BOTTOM, 0, MenuArg(static_cast<const void*>(ScreenHeaderDateText[0])), {}},
    {MI_STRING, 604, 30, ALIGN_RIGHT | ALIGN_TOP, 0, MenuArg(static_cast<const void*>(ScreenHeaderDateText[1])), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_MENU_BAR, 24, 12, 52, 52, MenuArg(DrawHeaderClubBadge), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// ---- right clicks ----

namespace {

void WatchRightClicks(MenuTimer*, int) {
  // A timer callback that serves each right press once. It hands every hot spot under the pointer,
  // in list order, to the right-click routine as a copy; the first non-zero answer becomes the
  // frame's result and ends the search.
  if (!std::exchange(gMenu.rightPressPending, false) || !gMenu.rightClick) return;
  const int x = MenuPointerX(), y = MenuPointerY();
  for (size_t i = 0; i < gMenu.hotspots.size(); ++i) {
    const MenuHotspot spot = gMenu.hotspots[i];
    if (x < spot.x || x >= spot.x + spot.w || y < spot.y || y >= spot.y + spot.h) continue;
    if (const int16_t result = gMenu.rightClick(&spot); result != 0) {
      SetMenuResult(result);
      return;
    }
  }
}

}  // namespace

void StartRightClickWatch(int16_t timerKey, MenuRightClickFunc onPress) {
  // A watch already running under the same key is killed first, so each key has one watch.
  KillMenuTimer(timerKey);
  gMenu.rightClick = onPress;
  gMenu.rightPressPending = false;  // a button held from before is no click here
  // Timer record: key timerKey, no start delay, interval 0 and a count of -1, so once armed it
  // runs on every frame with a new tick and does not run out.
  const MenuItem timer = {0, timerKey, 0, 0, -1, MenuArg(WatchRightClicks), {}};
  AddMenuTimer(&timer);
}

// ---- the stack and the loop ----

void ExMenu_StartLists() {
  // Empties the stack, hot spots, records, timers and any pending push or press, and starts timer
  // ids again at 1.
  gMenu.stack.clear();
  gMenu.hotspots.clear();
  gMenu.buttons.clear();
  gMenu.timers.clear();
  gMenu.nextTimerId = 1;
  gMenu.pending = nullptr;
  gMenu.pressed = -1;
  gMenu.pressPending = false;
  gMenu.popup = OpenPopup{};
  gMenu.pointerY = 32;
}

bool IsMenuSystemRunning() { return gMenu.running; }
void SetMenuSystemRunning(bool running) { gMenu.running = running; }

int PushMenu(const MenuItem* first) {
  // During a pass the menu is only remembered; a later push in the same pass replaces it. The
  // frame loop pushes it once the pass is done.
  if (gMenu.drawing) {
    gMenu.pending = first;
    return 1;
  }
  MenuStackEntry entry{};
  entry.first = first;
  gMenu.stack.push_back(entry);
  // A pushed screen starts with no text input, no hover and the init event, so its first pass
  // draws everything.
  TextInput_Reset();
  SetMenuHoverItem(-1);
  SetMenuEvent(MENU_EVENT_INIT);
  return 1;
}

const MenuItem* DrawMenuPass(const MenuItem* first, int mode) {
  // Resets the per-pass state and walks the table to MI_END, counting items. Records survive
  // unless the event is init; afterwards the list is cut to the records this pass used. Returns
  // the end item, whose a and b hold the screen's leave and back routines.
  gMenu.hotspots.clear();
  gMenu.passedMark = false;
  gMenu.fitWidth = 0;
  gMenu.animIndex = 0;
  gMenu.mode = mode;
  if (GetMenuEvent() == MENU_EVENT_INIT) gMenu.buttons.clear();
  ++gMenu.passes;
  const MenuItem* item = first;
  int16_t counter = 0;
  for (; item->type != MI_END; ++item, ++counter) ActOnType(item, &counter, 0, 0, 0, -1, mode);
  gMenu.buttons.resize(static_cast<size_t>(gMenu.animIndex));
  return item;
}

int ProcessMenu() {
  if (!gMenu.running) return MENU_NOT_RUNNING;
  // Runs the stack until it is empty: each turn draws the top screen once, then runs frames until
  // a result asks for a redraw or a leave, or the event turns back to init.
  SetMenuHoverItem(-1);
  int16_t result = 0;
  while (!gMenu.stack.empty()) {
    // The draw pass.
    int mode = 0;
    // A dynamic redraw is honoured only on a draw event; a reinit result makes the next pass a
    // full init pass.
    if (result == MENU_RESULT_REDRAW_DYNAMIC && GetMenuEvent() == MENU_EVENT_DRAW)
      mode = 1;
    else if (result == MENU_RESULT_REDRAW_MODE2)
      mode = 2;
    else if (result == MENU_RESULT_REINIT)
      SetMenuEvent(MENU_EVENT_INIT);
    HideMenuKeyboardMarks();
    gMenu.drawing = true;
    gMenu.pending = nullptr;
    const size_t entryIndex = gMenu.stack.size() - 1;
    const MenuItem* item = DrawMenuPass(gMenu.stack[entryIndex].first, mode);
    // The entry is fetched after the pass from the index taken before it.
    MenuStackEntry& entry = gMenu.stack[entryIndex];
    entry.hotspots = static_cast<int16_t>(gMenu.hotspots.size());
    entry.state = 3;
    entry.leave = item->a.leave;
    entry.back = item->b.back;
    // When the pass pushed a menu, nothing of this screen is shown; the pushed menu is drawn next
    // instead.
    if (!gMenu.pending) {
      for (MenuButtonRecord& r : gMenu.buttons)
        if (r.kind == ANIM_PATH) RedrawButtonRecord(r);
      // With 0 elapsed no frame steps; only hover animations away from the pointer go back to
      // frame 0.
      AdvanceMenuButtons(0);
      UpdateMenuScreen();
      if (void (*callback)() = std::exchange(gMenu.postDraw, nullptr)) callback();
    }
    gMenu.drawing = false;
    SetMenuEvent(MENU_EVENT_DRAW);
    SetMenuHoverItem(-1);
    if (gMenu.pressed >= static_cast<int>(gMenu.hotspots.size())) gMenu.pressed = -1;
    // The first frame's elapsed time counts from here, not from before the pass.
    gMenu.lastTicks = TimerTicks.load();
    ReadPointer();

    // The frames.
    result = 0;
    while (GetMenuEvent() != MENU_EVENT_INIT && !(result >= MENU_RESULT_REDRAW && result <= MENU_RESULT_LEAVE)) {
      const uint32_t now = TimerTicks.load();
      const int32_t elapsed = static_cast<int32_t>(now - gMenu.lastTicks);
      gMenu.lastTicks = now;
      // The pointer is shown for the frame's copy to the display and the wait, then hidden before
      // the frame changes anything.
      ShowMousePointer();
      UpdateMenuScreen();
      WaitNextFrame();
      HideMousePointer();
      AdvanceMenuButtons(elapsed);
      // A result set since the last frame (by a header routine or a right click) comes first.
      result = TakeMenuResult();
      if (IsTextInputActive()) {
        // An open text input field takes the frame instead of the hot spots
        // (a press meanwhile is not kept for them); its end goes through its
        // finish step.
        gMenu.pressPending = false;
        if (result == 0) {
          result = TextInputFrame();
          if (result != TEXTINPUT_GOING_ON) result = TextInputFinish(result);
        }
      } else {
        if (gMenu.pending) {  // a menu pushed during the pass becomes the current one
          MenuStackEntry pushed{};
          pushed.first = std::exchange(gMenu.pending, nullptr);
          gMenu.stack.push_back(pushed);
          SetMenuEvent(MENU_EVENT_INIT);
          SetMenuHoverItem(-1);
          // The loop leaves the frames, and the outer loop draws the pushed menu as a new screen.
          break;
        }
        if (result == 0) result = ServePress();
      }
      // An open list is served only when nothing else gave a result.
      if (result == 0 && gMenu.popup.open) result = DoPopupList(gMenu.popup.listIndex);
      // What the frame drew reaches the display with the next pointer, so
      // the display always shows the pointer.
      ReadPointer();
      if (result == 0) result = MenuLoopKeyboardStep();
      if (result == 0) MenuTipsStep();
      if (result == 0) RunTimers();
      // A result of 1 counts as nothing.
      if (result == 0 || result == 1) result = 0;
    }
    // Leaving pops the screen, drops its list section and press, calls its leave routine and makes
    // the next top screen start again at init. When the stack is empty, the loop ends with this
    // result.
    if (GetMenuEvent() == MENU_EVENT_DRAW && result == MENU_RESULT_LEAVE) {
      const MenuStackEntry left = gMenu.stack.back();
      gMenu.stack.pop_back();
      ClosePopup(false);
      gMenu.pressed = -1;
      if (left.leave) left.leave();
      SetMenuEvent(MENU_EVENT_INIT);
      SetMenuHoverItem(-1);
    }
  }
  return result;
}

namespace {
void ResetScreenLists() {
  // Also clears the held press, every list and any open list without restoring its section.
  ResetScreenSection(0);
  gMenu.pressed = -1;
  gMenu.hotspots.clear();
  gMenu.buttons.clear();
  gMenu.timers.clear();
  ClosePopup(false);
}
}  // namespace

int RunMenu() {
  // The lists are emptied before and after, and their memory is given back; the answer is 0
  // whatever the menu returned.
  if (!gMenu.running) return MENU_NOT_RUNNING;
  ResetScreenLists();
  ProcessMenu();
  ResetScreenLists();
  gMenu.hotspots.shrink_to_fit();
  gMenu.buttons.shrink_to_fit();
  gMenu.timers.shrink_to_fit();
  return 0;
}

int PushAndRunMenu(const MenuItem* first) {
  PushMenu(first);
  return RunMenu();
}

int RunModalMenu(const MenuItem* first) {
  // The modal menu runs on empty lists and its own stack until that stack is empty. The caller's
  // hot spots, records, timers, stack and press are then swapped back, and the event is set to
  // draw so the caller's frames go on without a new init.
  if (!gMenu.running) return MENU_NOT_RUNNING;
  // The caller's screen keeps its lists and its stack.
  std::vector<MenuHotspot> hotspots;
  std::vector<MenuButtonRecord> buttons;
  std::vector<MenuTimer> timers;
  std::vector<MenuStackEntry> stack;
  std::swap(hotspots, gMenu.hotspots);
  std::swap(buttons, gMenu.buttons);
  std::swap(timers, gMenu.timers);
  std::swap(stack, gMenu.stack);
  const int16_t pressed = std::exchange(gMenu.pressed, static_cast<int16_t>(-1));
  PushMenu(first);
  const int result = ProcessMenu();
  std::swap(hotspots, gMenu.hotspots);
  std::swap(buttons, gMenu.buttons);
  std::swap(timers, gMenu.timers);
  std::swap(stack, gMenu.stack);
  gMenu.pressed = pressed;
  SetMenuEvent(MENU_EVENT_DRAW);
  return result;
}

// Runs once after the next draw pass that is shown.
void SetMenuPostDrawCallback(void (*callback)()) { gMenu.postDraw = callback; }

// ---- timers ----

int32_t AddMenuTimer(const MenuItem* record) {
  // A timer record is an item: x is the key, y the start delay, w the interval, h the count and
  // a.timer the callback. The first free slot is reused; the answer is the new id, not the slot.
  MenuTimer timer{};
  timer.key = record->x;
  timer.startDelay = record->y;
  timer.interval = record->w;
  timer.remaining = record->h;
  timer.callback = record->a.timer;
  timer.id = gMenu.nextTimerId++;
  for (MenuTimer& slot : gMenu.timers)
    if (slot.id == 0) {
      slot = timer;
      return timer.id;
    }
  gMenu.timers.push_back(timer);
  return timer.id;
}

void KillMenuTimer(int16_t key) {
  // Frees only the first live timer with the key.
  for (MenuTimer& slot : gMenu.timers)
    if (slot.id != 0 && slot.key == key) {
      slot = MenuTimer{};
      return;
    }
}

// ---- pop-up lists ----

const char* PopupRowText(const PopupRow* row) {
  // A row's text by its kind: a text number, a string, a pointer to a string, or a variable
  // holding a text number. Null pointers and other kinds answer "".
  switch (row->kind) {
    case POPUP_ROW_TEXTNO:
    case POPUP_HEADER_TEXTNO:
      return GetTextNoAddr(row->text.number);
    case POPUP_ROW_STRING:
    case POPUP_HEADER_STRING:
      return row->text.data ? static_cast<const char*>(row->text.data) : "";
    case POPUP_ROW_STRING_PTR:
    case POPUP_HEADER_STRING_PTR: {
      if (!row->text.data) return "";
      const char* text = *static_cast<const char* const*>(row->text.data);
      return text ? text : "";
    }
    case POPUP_ROW_TEXTNO_VAR:
    case POPUP_HEADER_TEXTNO_VAR:
      return row->text.data ? GetTextNoAddr(*static_cast<const int16_t*>(row->text.data)) : "";
    default:
      return "";
  }
}

void LayoutPopupList(PopupRow* list, PopupLayout* layout) {
  *layout = PopupLayout{};
  layout->list = list;
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  int bang = 0, height = 0;
  TextSize("!", &bang, &height);
  layout->rowHeight = static_cast<int16_t>(height + height / 4);
  if (!list) return;
  PopupHeaderLayout* current = nullptr;
  int widest = 0;
  auto finish = [&]() {
    if (!current) return;
    const PopupRow* header = current->first >= 0 ? &list[current->first] : nullptr;
    // A header's own w and h win over the measured size unless they are -1. The measured width is
    // the widest row plus one "!" width on each side, and the height is the rows times the row
    // height.
    current->w = static_cast<int16_t>(header && header->w != -1 ? header->w : widest + 2 * bang);
    current->h = static_cast<int16_t>(header && header->h != -1 ? header->h : current->rows * layout->rowHeight);
  };
  for (int i = 0; list[i].kind != POPUP_END; ++i) {
    const PopupRow& row = list[i];
    // A header row starts a new drop-down; so does a list whose first entry is a plain row, which
    // gives a drop-down without a header (first -1).
    if (PopupIsHeaderKind(row.kind) || (i == 0 && PopupIsRowKind(row.kind))) {
      finish();
      // At most POPUP_MAX_HEADERS drop-downs are laid out; the rest of the list is left out.
      if (layout->headers >= POPUP_MAX_HEADERS) {
        current = nullptr;
        break;  // a bar holds at most 20 drop-downs
      }
      const bool isHeader = PopupIsHeaderKind(row.kind);
      PopupHeaderLayout& h = layout->header[layout->headers];
      h.first = static_cast<int16_t>(isHeader ? i : -1);
      int tw = 0, th = 0;
      if (isHeader) {
        char title[128];
        StripShortcut(PopupRowText(&row), title, sizeof title);
        TextSize(title, &tw, &th);
      }
      h.titleWidth = static_cast<int16_t>(tw);
      const PopupHeaderLayout* previous = layout->headers > 0 ? &layout->header[layout->headers - 1] : nullptr;
      // A title's x is its own unless -1, else right after the previous title, else 32: titles 40
      // and 50 wide with x -1 stand at 32 and 72.
      h.x = static_cast<int16_t>(isHeader && row.x != -1 ? row.x : previous ? previous->x + previous->titleWidth : 32);
      h.y = static_cast<int16_t>(isHeader && row.y != -1 ? row.y : 0);
      ++layout->headers;
      current = &h;
      widest = 0;
      // A header row is not counted among its drop-down's rows.
      if (isHeader) continue;
    }
    // Rows before any drop-down has started are left out.
    if (PopupIsRowKind(row.kind) && current) {
      int tw = 0, th = 0;
      char text[128];
      StripShortcut(PopupRowText(&row), text, sizeof text);
      TextSize(text, &tw, &th);
      widest = std::max(widest, tw);
      ++current->rows;
    }
  }
  finish();
}

void DrawPopupRow(const PopupRow* row, int x, int y) {
  char text[128];
  StripShortcut(PopupRowText(row), text, sizeof text);
  const int32_t colour = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  if (!(row->flags & POPUP_ENABLED)) SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kPopupDisabledText);
  DrawShortcutText(x, y, PopupRowText(row));
  if (row->flags & POPUP_TICKED) {
    int w = 0, h = 0;
    TextSize(text, &w, &h);
    const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kPopupTick);
    // The tick is four short bars 4 pixels after the text, which is why ShowPopup keeps kTickRoom
    // more of the screen.
    const int tx = x + w + 4, ty = y + h / 2;
    DrawFilledBar(tx, ty, 1, 2);  // the short stroke
    DrawFilledBar(tx + 2, ty + 2, 1, 1);
    DrawFilledBar(tx + 4, ty - 2, 1, 3);  // the long stroke
    DrawFilledBar(tx + 6, ty - 5, 1, 3);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour);
}

void DrawPopupList() {
  const OpenPopup& p = gMenu.popup;
  if (!p.open) return;
  // The font and three attributes are saved and put back, so drawing the list does not change what
  // later items draw with.
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t text = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  const int32_t buttonType = GetDrawAttribute(DRAW_ATTR_BUTTON_TYPE);
  const int font = GetFont();
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 1);
  // The list's see-through bevel lies on a box of its own colour: what the
  // list covers does not show through its rows.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, p.fill);
  DrawFilledRectangle(p.x, p.y, p.w, p.h);
  DoButton(p.x, p.y, p.w, p.h);
  for (int i = 0; i < p.rows; ++i) {
    const int y = p.y + i * p.rowHeight;
    if (i == p.highlight) {
      SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kPopupHighlight);
      // The highlight bar is inset 2 pixels on each side, inside the bevel.
      DrawFilledRectangle(p.x + 2, y, p.w - 4, p.rowHeight);
    }
    DrawPopupRow(&p.list[p.first + i], p.x + p.textX, y);
  }
  SetFont(font);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, text);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, buttonType);
}

bool IsPopupOpen() { return gMenu.popup.open; }

int16_t DoPopupList(int listIndex) {
  // Serves the open list for a frame: it closes when the pointer leaves it, follows the pointer
  // with the highlight, and chooses the highlighted row on a press.
  OpenPopup& p = gMenu.popup;
  if (!p.open) return 0;
  const int px = gMenu.pointerX, py = gMenu.pointerY;
  if (p.keyboard) {
    // In keyboard mode the pointer is ignored while it stays still with the left button up.
    if (px == p.keyX && py == p.keyY && !(gMenu.pointerButtons & 1)) return 0;
    p.keyboard = false;  // the pointer moved: it takes over
  }
  // Off the list (with some room above and below): it closes.
  if (px < p.x || px >= p.x + p.w || py < p.y - kPopupSlack || py >= p.y + p.h + kPopupSlack) {
    ClosePopup(true);
    return 0;
  }
  int row = -1;
  if (py >= p.y && py < p.y + p.h && p.rowHeight > 0) {
    // The row under the pointer: 45 pixels below the top with rows 20 high is row 2. The slack
    // above and below has no row.
    row = (py - p.y) / p.rowHeight;
    if (row >= p.rows) row = -1;
  }
  const bool enabled = row >= 0 && (p.list[p.first + row].flags & POPUP_ENABLED);
  const int16_t highlight = static_cast<int16_t>(enabled ? row : -1);
  if (highlight != p.highlight) {
    p.highlight = highlight;
    // The old highlight is wiped by restoring the section; ShowPopup then saves it again and draws
    // the list.
    RestoreScreenSection(kPopupSection);
    ShowPopup();
  }
  // TakePress runs first, so a press on a disabled row or in the slack is used up and does not
  // reach the hot spots.
  if (!TakePress() || !enabled) return 0;
  (void)listIndex;
  return ExMenu_ChoosePopupRow(row);
}

int16_t ExMenu_ChoosePopupRow(int row) {
  // Calls the chosen row's callback with listIndex + 1 and the row's index in the whole list,
  // after closing the list so the callback sees the screen without it. The callback's answer
  // becomes a menu result; an unknown answer stops the program.
  OpenPopup& p = gMenu.popup;
  if (!p.open || row < 0 || row >= p.rows) return 0;
  PopupRow* pick = &p.list[p.first + row];
  if (!(pick->flags & POPUP_ENABLED) || !pick->callback) return 0;
  PopupCall call{static_cast<int16_t>(p.listIndex + 1), static_cast<int16_t>(p.first + row), pick, p.list};
  const OpenPopup kept = p;
  ClosePopup(true);
  const int16_t result = pick->callback(&call);
  switch (result) {
    case MENU_RESULT_DONE:
    case POPUP_RESULT_CLOSE:
      return MENU_RESULT_DONE;
    case MENU_RESULT_REDRAW:
    case POPUP_RESULT_REDRAW:
      return MENU_RESULT_REDRAW;
    case MENU_RESULT_LEAVE:
      return MENU_RESULT_LEAVE;
    case POPUP_RESULT_KEEP_OPEN:
      // A keep-open answer puts the list back as it was, highlight included, saving the section
      // again.
      p = kept;
      p.open = true;
      ShowPopup();
      return MENU_RESULT_DONE;
    default:
      FatalError("Error: unknown return value %d from menu function\n", result);
  }
}

// ---- what tests and tools look at ----

int MenuStackTop() { return static_cast<int>(gMenu.stack.size()) - 1; }
// Null with an empty stack; the other accessors give null for an index out of range.
const MenuStackEntry* MenuStackCurrent() { return gMenu.stack.empty() ? nullptr : &gMenu.stack.back(); }
int MenuHotspotCount() { return static_cast<int>(gMenu.hotspots.size()); }
MenuHotspot* MenuHotspotAt(int index) {
  return index >= 0 && index < MenuHotspotCount() ? &gMenu.hotspots[index] : nullptr;
}
int MenuButtonCount() { return static_cast<int>(gMenu.buttons.size()); }
MenuButtonRecord* MenuButtonAt(int index) {
  return index >= 0 && index < MenuButtonCount() ? &gMenu.buttons[index] : nullptr;
}
int MenuTimerCount() { return static_cast<int>(gMenu.timers.size()); }
const MenuTimer* MenuTimerAt(int index) {
  return index >= 0 && index < MenuTimerCount() ? &gMenu.timers[index] : nullptr;
}
MenuButtonRecord* MenuHotspotButton(const MenuHotspot* hotspot) {
  return hotspot ? MenuButtonAt(hotspot->button) : nullptr;
}
int MenuPointerX() { return gMenu.pointerX; }
int MenuPointerY() { return gMenu.pointerY; }
int32_t MenuDrawPassCount() { return gMenu.passes; }

// ---- what the keyboard side of the loop reaches (menus/system/menu_keyboard.h) ----

MenuHotspot& ExMenu_AppendHotspot(int x, int y, int w, int h, uint16_t alignment) {
  // A keyboard hot spot without an item or handler, with kind 0 and every number -1. The reference
  // is good only until the next hot spot is added.
  return AddHotspot(nullptr, x, y, w, h, alignment, -1, -1, -1, -1);
}

const PopupLayout& ExMenu_MenuBarLayout() { return gMenu.menuBar; }

bool ExMenu_OpenDropDown(int header, int highlight) {
  // Opens a menu-bar drop-down from the keyboard by finding the title's hot spot; it answers false
  // when the bar, header or hot spot is missing or nothing opened.
  if (!gMenu.menuBar.list || header < 0 || header >= gMenu.menuBar.headers) return false;
  for (const MenuHotspot& spot : gMenu.hotspots) {
    if (spot.popup != gMenu.menuBar.list || spot.popupIndex != header) continue;
    ClosePopup(true);
    const MenuHotspot copy = spot;  // opening may not move the list under it, but keep it safe
    OpenHotspotPopup(copy);
    if (!gMenu.popup.open) return false;
    // The keyboard holds the list from the pointer's current position until the pointer moves.
    gMenu.popup.keyboard = true;
    gMenu.popup.keyX = gMenu.pointerX;
    gMenu.popup.keyY = gMenu.pointerY;
    ExMenu_SetPopupHighlight(highlight);
    return true;
  }
  return false;
}

PopupView ExMenu_OpenPopupView() {
  const OpenPopup& p = gMenu.popup;
  PopupView view{};
  view.open = p.open;
  view.list = p.list;
  view.listIndex = p.listIndex;
  view.first = p.first;
  view.rows = p.rows;
  view.highlight = p.highlight;
  // A list counts as the menu bar's when it is open on the bar's own row array.
  view.menuBar = p.open && p.list == gMenu.menuBar.list;
  view.keyboard = p.keyboard;
  return view;
}

void ExMenu_SetPopupHighlight(int row) {
  OpenPopup& p = gMenu.popup;
  if (!p.open) return;
  // A row out of range leaves no highlight; either way the keyboard takes the list.
  const int16_t highlight = static_cast<int16_t>(row >= 0 && row < p.rows ? row : -1);
  // The keyboard has the list now: the pointer leaves it alone until it moves.
  p.keyboard = true;
  p.keyX = gMenu.pointerX;
  p.keyY = gMenu.pointerY;
  if (highlight == p.highlight) return;
  p.highlight = highlight;
  // When the highlight is unchanged, nothing is redrawn.
  if (IsSavedScreenSection(kPopupSection)) RestoreScreenSection(kPopupSection);
  ShowPopup();
}

void ExMenu_ClosePopup() { ClosePopup(true); }

int16_t ExMenu_CallListRow(PopupRow* list, int listIndex, int row) {
  // Here the row is an index into the whole list, not into a drop-down. A keep-open answer still
  // closes the list, since it was closed before the callback.
  if (!list || row < 0) return 0;
  PopupRow* pick = &list[row];
  if (!(pick->flags & POPUP_ENABLED) || !pick->callback) return 0;
  ClosePopup(true);
  PopupCall call{static_cast<int16_t>(listIndex + 1), static_cast<int16_t>(row), pick, list};
  const int16_t result = pick->callback(&call);
  switch (result) {
    case MENU_RESULT_DONE:
    case POPUP_RESULT_CLOSE:
    case POPUP_RESULT_KEEP_OPEN:
      return MENU_RESULT_DONE;
    case MENU_RESULT_REDRAW:
    case POPUP_RESULT_REDRAW:
      return MENU_RESULT_REDRAW;
    case MENU_RESULT_LEAVE:
      return MENU_RESULT_LEAVE;
    default:
      FatalError("Error: unknown return value %d from menu function\n", result);
  }
}

int16_t ExMenu_ActivateHotspot(int index) {
  // The keyboard's click on a hot spot. Sliders do nothing; a hot spot with a list opens it in
  // keyboard mode with its first row highlighted; otherwise the handler's answer is returned as it
  // is.
  if (index < 0 || index >= static_cast<int>(gMenu.hotspots.size())) return 0;
  MenuHotspot& spot = gMenu.hotspots[index];
  if (spot.role == HOTSPOT_HSLIDER || spot.role == HOTSPOT_VSLIDER) return 0;
  if (spot.popup) {
    const MenuHotspot copy = spot;
    ClosePopup(true);
    OpenHotspotPopup(copy);
    if (gMenu.popup.open) {
      gMenu.popup.keyboard = true;
      gMenu.popup.keyX = gMenu.pointerX;
      gMenu.popup.keyY = gMenu.pointerY;
      ExMenu_SetPopupHighlight(0);
    }
    return 0;
  }
  if (!spot.handler) return 0;
  return spot.handler(&spot);
}

// A click handler that does nothing and answers 0.
int16_t OpensList(MenuHotspot*) { return 0; }
