// The device-selection dialog: a modal dialog of the engine's own in which the
// user picks a display card and one of its 3D devices.
//
// The dialog is built as a dialog template in managed memory, control by
// control, in the little-endian layout a Windows dialog manager reads; the
// engine's small dialog manager below lays it out from that template at two
// pixels per dialog unit and draws it with the screen layer (fills, lines,
// the 8 x 8 font) on a 256-colour screen of its own. Input: clicks (a second
// click on the same list row within 50 ticks is a double click), Up and Down
// in the focused list, Tab (Shift+Tab back) between the controls, Return
// (the focused button, else OK), Escape (Cancel); Scroll Lock grabs the
// screen.
#pragma once

#include <cstdint>

// ---- dialog templates ----

// The owner's header block: the data pointer owns the growing template block.
// Both blocks are of the kind that never moves.
struct WinDlgTemplate {
  uint8_t* data;
  int32_t length;  // bytes
};

// Style bits and class atoms of the templates.
constexpr uint32_t WINDLG_DIALOG_STYLE = 0x10C808C4;  // visible, caption, system menu, centred, modal frame, font, 3-D
constexpr uint32_t WINDLG_CHILD_VISIBLE = 0x50000000;
constexpr uint32_t WINDLG_CAPTION = 0x00C00000;
constexpr uint32_t WINDLG_CENTRED = 0x0800;
constexpr uint32_t WINDLG_SETFONT = 0x40;
constexpr uint32_t WINDLG_TABSTOP = 0x10000;
constexpr uint32_t WINDLG_VSCROLL = 0x200000;
constexpr uint32_t WINDLG_DEFPUSHBUTTON = 1;
constexpr uint32_t WINDLG_GROUPBOX = 7;
constexpr uint32_t WINDLG_LIST_NOTIFY = 1;
constexpr uint32_t WINDLG_LIST_SORT = 2;
// A list box's border, vertical scroll bar, tab stop, no integral height,
// sorted, notifying.
constexpr uint32_t WINDLG_LIST_STYLE = 0xA10103;
constexpr uint32_t WINDLG_SUNKEN = 0x1000;
constexpr uint16_t WINDLG_CLASS_BUTTON = 0x80;
constexpr uint16_t WINDLG_CLASS_STATIC = 0x82;
constexpr uint16_t WINDLG_CLASS_LISTBOX = 0x83;

// Starts a template: the 18-byte header (no items yet), menu and class 0,
// the title, font size 8 and "Helv", padded to four bytes.
void WinDlgCreateTemplate(WinDlgTemplate** owner, int16_t x, int16_t y, int16_t width, int16_t height,
                          const char* title);
// Appends one control (style with child and visible added) and counts it in
// the header; the template stays a multiple of four bytes long.
void WinDlgAddControl(WinDlgTemplate** owner, int16_t x, int16_t y, int16_t width, int16_t height, uint16_t id,
                      uint32_t style, uint16_t classAtom, const char* text);
// The text as 16-bit characters (the ANSI code page), its NUL included. A
// text that cannot be converted (none, or too long) aborts.
void WinDlgAppendString(WinDlgTemplate** owner, const char* text);
void WinDlgAppendWord(WinDlgTemplate** owner, uint16_t value);
// A negative size aborts.
void WinDlgAppendItem(WinDlgTemplate** owner, const void* data, int32_t size);
// Pads the length with zero bytes up to a multiple of boundary.
void WinDlgAlign(WinDlgTemplate** owner, int32_t boundary);
// Frees the data block, then the header.
void WinDlgFreeTemplate(WinDlgTemplate** owner);

// ---- the dialog manager ----

constexpr int WINDLG_MAX_CONTROLS = 16;
constexpr int WINDLG_MAX_ENTRIES = 32;
constexpr int WINDLG_TEXT_SIZE = 512;
constexpr int WINDLG_ENTRY_TEXT = 64;
constexpr int WINDLG_DOUBLE_CLICK_TICKS = 50;
constexpr int WINDLG_ROW_HEIGHT = 10;  // pixels of a list row

// Messages a dialog procedure receives: the start, and commands (wParam: the
// control's id in the low word, the notification in the high word).
constexpr uint32_t DLGMSG_INITDIALOG = 0x110;
constexpr uint32_t DLGMSG_COMMAND = 0x111;
// Notifications of a list box; a button's command has 0.
constexpr uint16_t WINDLG_LIST_SELCHANGE = 1;
constexpr uint16_t WINDLG_LIST_DBLCLK = 2;
// Ids of the standard buttons.
constexpr uint16_t WINDLG_IDOK = 1;
constexpr uint16_t WINDLG_IDCANCEL = 2;

struct WinDlgEntry {
  char text[WINDLG_ENTRY_TEXT];
  int32_t data;
};

struct WinDlgControl {
  uint16_t id;
  uint16_t classAtom;
  uint32_t style;
  int16_t x, y, width, height;  // dialog units, from the client's top-left
  char text[WINDLG_TEXT_SIZE];
  bool enabled;
  bool pressed;  // a button held down by the pointer
  // A list box's rows, in their shown order.
  int32_t count;
  WinDlgEntry entries[WINDLG_MAX_ENTRIES];
  int32_t selected;  // -1: none
  int32_t top;       // first row shown
};

struct WinDialog;
typedef intptr_t (*WinDlgProc)(WinDialog* dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

struct WinDialog {
  uint32_t style;
  int16_t x, y, width, height;  // dialog units
  char title[WINDLG_ENTRY_TEXT];
  int32_t controlCount;
  WinDlgControl controls[WINDLG_MAX_CONTROLS];
  WinDlgProc proc;
  int32_t focus;  // control index, -1 none
  bool ended;
  intptr_t result;
  // Where the client area lies on the screen (pixels), and the screen's
  // size; set by WinDlgLayout.
  int32_t clientX, clientY, screenWidth, screenHeight;
  // The last click on a list row, for double clicks.
  int32_t lastClickControl, lastClickRow;
  uint32_t lastClickTick;
  int32_t pressedControl;  // the button the pointer went down on, -1 none
};

// Reads a template (every length and count checked) into a dialog; false
// when it is malformed or holds more controls than a dialog keeps.
bool WinDlgLoadTemplate(WinDialog* dialog, const uint8_t* data, int32_t length, WinDlgProc proc);
// The dialog's place on a screen of the given size (centred when its style
// says so), in pixels at two per dialog unit.
void WinDlgLayout(WinDialog* dialog, int screenWidth, int screenHeight);
// A control's rectangle on the screen (pixels); false for an unknown id.
bool WinDlgItemRect(const WinDialog* dialog, uint16_t id, int* x, int* y, int* width, int* height);
WinDlgControl* WinDlgItem(WinDialog* dialog, uint16_t id);

// List boxes: a sorted list inserts by text (letter case ignored; equal texts
// keep their order of adding). Answers the row, or -1.
int WinDlgListAdd(WinDialog* dialog, uint16_t id, const char* text);
void WinDlgListSetData(WinDialog* dialog, uint16_t id, int row, int32_t data);
// The row's data; -1 for a row that is not there.
int32_t WinDlgListData(WinDialog* dialog, uint16_t id, int row);
int WinDlgListSelection(WinDialog* dialog, uint16_t id);
// Selects a row (-1 clears) and scrolls it into view.
void WinDlgListSelect(WinDialog* dialog, uint16_t id, int row);
void WinDlgListClear(WinDialog* dialog, uint16_t id);
int WinDlgListFindData(WinDialog* dialog, uint16_t id, int32_t data);
void WinDlgEnableItem(WinDialog* dialog, uint16_t id, bool enable);
void WinDlgSetItemText(WinDialog* dialog, uint16_t id, const char* text);
void WinDlgEnd(WinDialog* dialog, intptr_t result);

// Input, as the modal loop hands it on: a button of the pointer going down or
// up at a screen position (pixels) at a tick, and a key by its key index.
void WinDlgPointer(WinDialog* dialog, int x, int y, bool down, uint32_t tick);
void WinDlgKey(WinDialog* dialog, int key, bool shifted);
// Draws the whole dialog on the screen.
void WinDlgDraw(WinDialog* dialog);

// Runs a dialog modally: the caller's screen mode and palette are dropped, a
// 256-colour screen of at least 640 x 480 is set for the dialog, the dialog
// runs until it ends, and the caller's mode, palette and picture come back.
// Answers the dialog's result (-1 when no screen could be had for it).
intptr_t WinDlgRun(WinDialog* dialog);

// ---- the device-selection dialog ----

constexpr int WINDLG_STRINGS = 13;
// Caller's flags.
constexpr uint32_t WINDLG_ACCEPT_SOFTWARE = 1;  // software devices are acceptable
constexpr uint32_t WINDLG_LIST_ALL = 2;         // list cards and devices even with a negative score
// Control ids.
constexpr uint16_t WINDLG_ID_GROUP = 100;
constexpr uint16_t WINDLG_ID_INFO = 101;
constexpr uint16_t WINDLG_ID_CARDS = 110;
constexpr uint16_t WINDLG_ID_DEVICES = 111;

// Enumerates the display and runs the dialog; on OK the chosen card and
// device become the device list's selection, on Cancel the selection stays
// as it was before. Answers 0 for OK, -1 for Cancel.
int WinSelectDevice(uint32_t flags);
// Replaces the table of 13 texts (another language); null puts the built-in
// table back, and a null entry keeps its built-in text.
void WinDlgSetStrings(const char* const* table);
const char* WinDlgString(int index);

// The quality score of a card's device under the open dialog's flags: -1 no
// (or no such) card, -2 no (or no such) device, -3 software not accepted,
// -4 and -5 a card that cannot render in the window; else 0 to 67.
int DXScoreDevice(int card, int device);

// The dialog over the device list as it stands, without enumerating: builds
// its template, opens it (the initialisation done) and answers it, or null
// when it cannot be opened. result gets {card, device} on OK.
WinDialog* DeviceDlgOpen(uint32_t flags, int32_t* result);
void DeviceDlgClose();
// Opens, runs and closes the dialog; answers 0 for OK, -1 for Cancel.
int WinDeviceDialog(uint32_t flags, int32_t* result);
intptr_t DeviceDlgProc(WinDialog* dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// The dialog's information text as it was last built.
const char* DeviceDlgInfoText();
// Builds the dialog's template into owner.
void DeviceDlgBuildTemplate(WinDlgTemplate** owner);

// The module as at program start (a registered reset).
void WinDlgReset();
