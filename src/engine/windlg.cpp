// The device-selection dialog, the engine's small modal dialog manager and the
// in-memory dialog templates it reads.
#include "engine/windlg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/dxdraw.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/strcase.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "platform/platform.h"

#define ABORT_FILE "windlg"

namespace {

// The strings WinDlgString answers until WinDlgSetStrings replaces them, by index;
// DeviceDlgBuildTemplate takes the dialog's title, group caption, first info text and its two
// buttons' labels from entries 0 to 4.
const char* const kDefaultStrings[WINDLG_STRINGS] = {
    "Select Device",
    "Available Devices",
    "Select a device from the list above",
    "OK",
    "Cancel",
    "Available: ",
    "Unavailable: ",
    "3D acceleration ",
    "no 3D acceleration ",
    "(desktop).",
    "(non-desktop).",
    "(non-display).",
    "Use 3D Acceleration",
};

// Key indices the dialog answers.
constexpr int kKeyEscape = 1, kKeyTab = 15, kKeyReturn = 28, kKeySpace = 57, kKeyScrollLock = 70;
// Extended keys sit 128 above the index of their base key: 0x1C is Return's 28, so the keypad's
// Enter is 156.
constexpr int kKeyKeypadEnter = 128 + 0x1C, kKeyUp = 128 + 0x48, kKeyDown = 128 + 0x50;
constexpr int kKeyLeftShift = 42, kKeyRightShift = 54;

// The dialog's palette entries (0 is black and 255 white on every palette).
constexpr uint8_t kBlack = 0, kFace = 1, kShadow = 2, kLight = 3, kNavy = 4, kDesktop = 5, kOutline = 6,
                  kWhite = 255;

constexpr int kCaptionHeight = 14;  // pixels, with a caption
constexpr int kBorder = 3;          // pixels of the dialog's frame
constexpr int kScrollWidth = 16;    // pixels of a list's scroll bar
constexpr int kPointerWidth = 8, kPointerHeight = 12;
// Pointer messages that DialogHook can hold before the modal loop takes them; more than this are
// dropped.
constexpr int kQueueSize = 32;

struct PointerEvent {
  uint32_t message;
  // As the message carried them; WinDlgRun maps them to the dialog's screen with ToScreen before
  // use.
  int x, y;  // screen layout
  uint32_t tick;
};

// All the module's state in one block, so that ClearState can zero it with one memset.
struct WinDlgState {
  const char* strings[WINDLG_STRINGS];
  // The device dialog.
  uint32_t flags;
  // Where DeviceDlgOk writes the chosen card and device, two entries; may be null.
  int32_t* result;
  // The device dialog's information text, built by Append and shown in the WINDLG_ID_INFO control.
  char info[WINDLG_TEXT_SIZE];
  WinDialog dialog;
  WinDlgTemplate* deviceTemplate;
  // The modal loop: the pointer messages of the main window, in order.
  PointerEvent events[kQueueSize];
  // Free-running counts of events stored and taken; their difference is the number queued and each
  // indexes the ring modulo kQueueSize, so the unsigned wrap of either keeps the queue working.
  uint32_t eventsIn, eventsOut;
  int pointerX, pointerY;
  bool pointerDrawn;
  int pointerSavedX, pointerSavedY;
  // The screen pixels under the drawn pointer, put back by PointerHide.
  uint8_t pointerSave[kPointerWidth * kPointerHeight];
};
WinDlgState gDlg;

// Zeroing leaves every count, flag and pointer at 0 and the template pointer null; only the string
// table needs its defaults put back.
void ClearState() {
  std::memset(&gDlg, 0, sizeof gDlg);
  for (int i = 0; i < WINDLG_STRINGS; ++i) gDlg.strings[i] = kDefaultStrings[i];
}

// Runs ClearState during static initialisation, so WinDlgString answers the defaults before any
// reset has run.
struct InitState {
  InitState() { ClearState(); }
} gInitState;

// ---- text as 16-bit characters (the ANSI code page, 1252) ----

const uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes 0x80 to 0x9F go through the table; every other byte keeps its value as the character.
uint16_t ToWide(uint8_t c) { return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c; }

// The reverse of ToWide; a character with no byte in the code page becomes '?'.
char FromWide(uint16_t w) {
  if (w < 0x80 || (w >= 0xA0 && w < 0x100)) return static_cast<char>(w);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == w) return static_cast<char>(0x80 + i);
  return '?';
}

// Characters of the text with its NUL; -1 when it cannot be converted (no
// text, or one whose 16-bit form would not fit a signed 32-bit size).
int32_t WideCount(const char* text) {
  if (!text) return -1;
  size_t n = std::strlen(text) + 1;
  // The limit is half of INT32_MAX so that count * 2, the byte size WinDlgAppendString appends,
  // still fits an int32_t.
  if (n > static_cast<size_t>(INT32_MAX / 2)) return -1;
  return static_cast<int32_t>(n);
}

// Pads the template with zero bytes to a multiple of four, where every control item of the
// template must start.
void PadTo4(WinDlgTemplate** owner) {
  static const uint8_t kZeros[4] = {};
  int32_t over = (*owner)->length % 4;
  if (over) WinDlgAppendItem(owner, kZeros, 4 - over);
}

// ---- reading a template ----

class TemplateReader {
 public:
  // A null buffer reads as an empty one, so the first read fails instead of touching memory.
  TemplateReader(const uint8_t* data, int32_t length) : data_(data), length_(data ? length : 0) {}
  bool ok() const { return ok_; }
  // Failure latches: once a read runs past the end, every later Has is false and every read
  // answers 0, so a caller can read a whole header and check ok() once. Comparing n with length_ -
  // pos_ keeps the sum from overflowing.
  bool Has(int32_t n) {
    if (!ok_ || n < 0 || n > length_ - pos_) ok_ = false;
    return ok_;
  }
  // Words and longs are little-endian, as LoadU16 and LoadU32 read them.
  uint16_t Word() {
    if (!Has(2)) return 0;
    uint16_t v = LoadU16(data_ + pos_);
    pos_ += 2;
    return v;
  }
  uint32_t Long() {
    if (!Has(4)) return 0;
    uint32_t v = LoadU32(data_ + pos_);
    pos_ += 4;
    return v;
  }
  void Skip(int32_t n) {
    if (Has(n)) pos_ += n;
  }
  // Alignment is measured from the start of the template, which is where its items are aligned.
  void Align4() { Skip((4 - pos_ % 4) % 4); }
  // A text of 16-bit characters up to its NUL, whose first character has
  // been read already; kept as bytes (at most size - 1 of them).
  void RestOfText(uint16_t first, char* out, size_t size) {
    // The whole text is read even when it is longer than the buffer, so the reader ends just past
    // its NUL; with no buffer the text is only skipped.
    size_t n = 0;
    for (uint16_t w = first; ok_ && w != 0; w = Word())
      if (out && n + 1 < size) out[n++] = FromWide(w);
    if (out && size) out[n] = 0;
  }
  void Text(char* out, size_t size) { RestOfText(Word(), out, size); }

 private:
  const uint8_t* data_;
  int32_t length_;
  int32_t pos_ = 0;
  bool ok_ = true;
};

// ---- layout and drawing helpers ----

int ListVisibleRows(const WinDlgControl& c) {
  // The control's height in dialog units is doubled to pixels, less two pixels of frame at the top
  // and bottom; height 40 gives 76 pixels, 76 / WINDLG_ROW_HEIGHT rows, and never fewer than one.
  int rows = (c.height * 2 - 4) / WINDLG_ROW_HEIGHT;
  return rows < 1 ? 1 : rows;
}

bool ListHasScrollBar(const WinDlgControl& c) {
  // The scroll bar is drawn and answers clicks only while the entries do not all fit.
  return (c.style & WINDLG_VSCROLL) && c.count > ListVisibleRows(c);
}

bool IsPushButton(const WinDlgControl& c) {
  // The low four bits of a button's style choose its kind; every button but a group box counts as
  // a push button here.
  return c.classAtom == WINDLG_CLASS_BUTTON && (c.style & 0xF) != WINDLG_GROUPBOX;
}

bool TakesFocus(const WinDlgControl& c) {
  // Only enabled lists and push buttons with WINDLG_TABSTOP can hold the focus, so statics and
  // group boxes are passed over by Tab.
  return c.enabled && (c.style & WINDLG_TABSTOP) &&
         (c.classAtom == WINDLG_CLASS_LISTBOX || IsPushButton(c));
}

// Dialog units are two pixels each, measured from the client area's corner that WinDlgLayout set.
void Rect(const WinDialog* d, const WinDlgControl& c, int* x, int* y, int* w, int* h) {
  *x = d->clientX + c.x * 2;
  *y = d->clientY + c.y * 2;
  *w = c.width * 2;
  *h = c.height * 2;
}

// Lines of width (height) pixels from x, y: a line leaves out its end point.
void HLine(int x, int y, int width, uint8_t colour) {
  // GfxDrawLine is given the end point past the line, so a width of 0 or less draws nothing.
  if (width > 0) GfxDrawLine(x, y, x + width, y, colour);
}
void VLine(int x, int y, int height, uint8_t colour) {
  if (height > 0) GfxDrawLine(x, y, x, y + height, colour);
}

// A rectangle's edges: top and left in one colour, bottom and right in another.
void Edges(int x, int y, int w, int h, uint8_t topLeft, uint8_t bottomRight) {
  // The bottom and right edges are drawn last, so at the two corners they share with the top and
  // left they cover them.
  HLine(x, y, w, topLeft);
  VLine(x, y, h, topLeft);
  HLine(x, y + h - 1, w, bottomRight);
  VLine(x + w - 1, y, h, bottomRight);
}

// Two frames, one pixel apart: light and black outside, face and shadow inside, for a raised look;
// Sunken swaps the colours for a pressed-in one.
void Raised(int x, int y, int w, int h) {
  Edges(x, y, w, h, kLight, kBlack);
  Edges(x + 1, y + 1, w - 2, h - 2, kFace, kShadow);
}

void Sunken(int x, int y, int w, int h) {
  Edges(x, y, w, h, kShadow, kLight);
  Edges(x + 1, y + 1, w - 2, h - 2, kBlack, kFace);
}

// Every other pixel along each edge; a width or height of 0 draws nothing.
void DottedRect(int x, int y, int w, int h, uint8_t colour = kBlack) {
  for (int i = 0; i < w; i += 2) {
    GfxFillRect(x + i, y, 1, 1, colour);
    GfxFillRect(x + i, y + h - 1, 1, 1, colour);
  }
  for (int i = 0; i < h; i += 2) {
    GfxFillRect(x, y + i, 1, 1, colour);
    GfxFillRect(x + w - 1, y + i, 1, 1, colour);
  }
}

// Text in the 8 x 8 font, at most maxChars characters, only its set pixels
// drawn (in runs along each row).
void Text(int x, int y, const char* text, int maxChars, uint8_t colour) {
  // Each glyph row is a byte with its leftmost pixel in the top bit; a run of set bits is drawn as
  // one fill, so a row of 0x3C is a single fill four pixels wide from column 2.
  for (int i = 0; text[i] && i < maxChars; ++i) {
    const uint8_t* glyph = GfxFont8x8[static_cast<uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row) {
      int col = 0;
      while (col < 8) {
        if (!(glyph[row] & (0x80 >> col))) {
          ++col;
          continue;
        }
        int start = col;
        while (col < 8 && (glyph[row] & (0x80 >> col))) ++col;
        GfxFillRect(x + 8 * i + start, y + row, col - start, 1, colour);
      }
    }
  }
}

int TextLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// Text broken at line feeds and, where a line is too wide, at its last space
// that fits (or hard at the width); lines of WINDLG_ROW_HEIGHT pixels, as many
// as fit the height.
void WrappedText(int x, int y, int width, int height, const char* text, uint8_t colour) {
  // As an example, with ten characters a line, "hello big world" is longer than the line; the
  // search back from index 10 finds the space at 9, so "hello big" is drawn, the space is skipped,
  // and "world" comes on the next line.
  const int perLine = width / 8;
  if (perLine <= 0) return;
  int lineY = y;
  const char* p = text;
  // A line is started only while all eight pixel rows of the font fit the height.
  while (*p && lineY + 8 <= y + height) {
    int n = 0;
    while (p[n] && p[n] != '\n') ++n;
    int take = n;
    if (take > perLine) {
      take = perLine;
      // The search starts at index perLine, the character just past the line, so a space there
      // breaks the line with a full line of text before it.
      for (int i = perLine; i > 0; --i)
        if (p[i] == ' ') {
          take = i;
          break;
        }
    }
    char line[WINDLG_TEXT_SIZE];
    std::memcpy(line, p, static_cast<size_t>(take));
    line[take] = 0;
    Text(x, lineY, line, perLine, colour);
    lineY += WINDLG_ROW_HEIGHT;
    p += take;
    // The space is passed only where the line was shortened at it; a line cut hard at the width
    // goes on from the next character.
    if (*p == ' ' && take < n) ++p;  // the space a line broke at
    else if (*p == '\n') ++p;
  }
}

// A small triangle pointing up or down, 7 pixels wide, 4 high.
void Arrow(int x, int y, bool up) {
  // Row i is 2i + 1 pixels wide, centred three pixels from x; pointing up puts the widest row at
  // the bottom.
  for (int i = 0; i < 4; ++i) HLine(x + 3 - i, y + (up ? i : 3 - i), 2 * i + 1, kBlack);
}

void DrawGroupBox(const WinDlgControl& c, int x, int y, int w, int h) {
  // An etched frame: a shadow rectangle with a light one a pixel to the right and down, starting
  // four pixels from the top so that the caption sits across the line.
  Edges(x, y + 4, w - 1, h - 5, kShadow, kShadow);
  Edges(x + 1, y + 5, w - 1, h - 5, kLight, kLight);
  if (c.text[0]) {
    int chars = (w - 16) / 8;
    int len = TextLength(c.text) < chars ? TextLength(c.text) : chars;
    // The face-coloured strip under the caption breaks the frame's top line behind the text.
    GfxFillRect(x + 6, y, len * 8 + 4, 9, kFace);
    Text(x + 8, y, c.text, chars, kBlack);
  }
}

void DrawPushButton(const WinDialog* d, int index, int x, int y, int w, int h) {
  const WinDlgControl& c = d->controls[index];
  GfxFillRect(x, y, w, h, kFace);
  // The default-button outline shows only while the button is enabled.
  bool isDefault = (c.style & 0xF) == WINDLG_DEFPUSHBUTTON && c.enabled;
  // The extra black outline of a default or focused button takes a pixel off each side of what is
  // drawn inside it.
  if (isDefault || d->focus == index) {
    Edges(x, y, w, h, kBlack, kBlack);
    x += 1, y += 1, w -= 2, h -= 2;
  }
  if (c.pressed) {
    Edges(x, y, w, h, kShadow, kShadow);
  } else {
    Raised(x, y, w, h);
  }
  int len = TextLength(c.text), chars = (w - 4) / 8;
  if (len > chars) len = chars;
  // A pressed button's text moves one pixel right and down along with its flattened frame.
  int tx = x + (w - len * 8) / 2 + (c.pressed ? 1 : 0), ty = y + (h - 8) / 2 + (c.pressed ? 1 : 0);
  if (c.enabled) {
    Text(tx, ty, c.text, chars, kBlack);
  } else {
    // A disabled label is drawn twice, light one pixel down and right under shadow, for an
    // engraved look.
    Text(tx + 1, ty + 1, c.text, chars, kLight);
    Text(tx, ty, c.text, chars, kShadow);
  }
  if (d->focus == index) DottedRect(x + 3, y + 3, w - 6, h - 6);
}

void DrawList(const WinDialog* d, int index, int x, int y, int w, int h) {
  const WinDlgControl& c = d->controls[index];
  Sunken(x, y, w, h);
  const int ix = x + 2, iy = y + 2;
  int iw = w - 4;
  const int ih = h - 4;
  GfxFillRect(ix, iy, iw, ih, kWhite);
  const int rows = ListVisibleRows(c);
  if (ListHasScrollBar(c)) {
    iw -= kScrollWidth;
    const int sx = ix + iw;
    GfxFillRect(sx, iy, kScrollWidth, ih, kLight);
    Raised(sx, iy, kScrollWidth, kScrollWidth);
    Raised(sx, iy + ih - kScrollWidth, kScrollWidth, kScrollWidth);
    Arrow(sx + 4, iy + 5, true);
    Arrow(sx + 4, iy + ih - kScrollWidth + 5, false);
    const int track = ih - 2 * kScrollWidth;
    // The thumb's size is the track times the share of rows shown, at least 8 pixels; its top
    // follows c.top over the range the list can scroll. With a track of 40, 4 rows and 10 entries
    // the thumb is 16 pixels, the range 6, and at top 3 it sits (40 - 16) * 3 / 6 = 12 pixels
    // down.
    const int thumb = track * rows / c.count < 8 ? 8 : track * rows / c.count;
    const int range = c.count - rows;
    const int ty = iy + kScrollWidth + (range > 0 ? (track - thumb) * c.top / range : 0);
    GfxFillRect(sx, ty, kScrollWidth, thumb, kFace);
    Raised(sx, ty, kScrollWidth, thumb);
  }
  const int chars = (iw - 4) / 8;
  for (int r = 0; r < rows && c.top + r < c.count; ++r) {
    const int row = c.top + r, ry = iy + r * WINDLG_ROW_HEIGHT;
    const bool selected = row == c.selected;
    if (selected) GfxFillRect(ix, ry, iw, WINDLG_ROW_HEIGHT, kNavy);
    Text(ix + 2, ry + 1, c.entries[row].text, chars, selected ? kWhite : kBlack);
  }
  if (d->focus == index) {
    // The focus rectangle marks the selected row in white on its navy fill, or the first visible
    // row in black when the selection is scrolled out of view or absent.
    const bool shown = c.selected >= c.top && c.selected < c.top + rows;
    DottedRect(ix, iy + (shown ? c.selected - c.top : 0) * WINDLG_ROW_HEIGHT, iw, WINDLG_ROW_HEIGHT,
               shown ? kWhite : kBlack);
  }
}

void DrawStatic(const WinDlgControl& c, int x, int y, int w, int h) {
  GfxFillRect(x, y, w, h, kFace);
  if (c.style & WINDLG_SUNKEN) Edges(x, y, w, h, kShadow, kLight);
  // Text is indented three pixels from each side; a disabled static's text is drawn in shadow
  // grey.
  WrappedText(x + 3, y + 3, w - 6, h - 6, c.text, c.enabled ? kBlack : kShadow);
}

// ---- the pointer ----

// An arrow: 1 outline, 2 fill, 0 clear.
const char* const kPointerShape[kPointerHeight] = {
    "1.......", "11......", "121.....", "1221....", "12221...", "122221..",
    "1222221.", "12222221", "1222111.", "121121..", "11.121..", "1...11..",
};

// Restores the pixels saved where the pointer was last drawn; nothing happens while it is not
// drawn.
void PointerHide() {
  if (!gDlg.pointerDrawn) return;
  GfxPutRect(gDlg.pointerSavedX, gDlg.pointerSavedY, kPointerWidth, kPointerHeight, gDlg.pointerSave);
  gDlg.pointerDrawn = false;
}

void PointerShow() {
  // Hidden first, so the pixels saved below are the screen's own and not the pointer's.
  PointerHide();
  gDlg.pointerSavedX = gDlg.pointerX;
  gDlg.pointerSavedY = gDlg.pointerY;
  GfxGetRect(gDlg.pointerX, gDlg.pointerY, kPointerWidth, kPointerHeight, gDlg.pointerSave);
  uint8_t sprite[kPointerWidth * kPointerHeight];
  for (int y = 0; y < kPointerHeight; ++y)
    for (int x = 0; x < kPointerWidth; ++x) {
      char p = kPointerShape[y][x];
      // Outline cells take the outline colour, fill cells white, and the rest 0, left clear by the
      // transparent draw.
      sprite[y * kPointerWidth + x] = p == '1' ? kOutline : p == '2' ? kWhite : 0;
    }
  DrawGraphicTrans(gDlg.pointerX, gDlg.pointerY, kPointerWidth, kPointerHeight, sprite);
  gDlg.pointerDrawn = true;
}

// ---- the dialog manager's input ----

int ControlIndex(const WinDialog* d, uint16_t id) {
  for (int i = 0; i < d->controlCount; ++i)
    if (d->controls[i].id == id) return i;
  return -1;
}

// The id goes in the low 16 bits of the message's first argument and the code in the high 16, as
// DeviceDlgProc takes them apart; nothing is sent once the dialog has ended or has no procedure.
void Notify(WinDialog* d, uint16_t id, uint16_t code) {
  if (!d->proc || d->ended) return;
  d->proc(d, DLGMSG_COMMAND, static_cast<uintptr_t>(id) | static_cast<uintptr_t>(code) << 16, 0);
}

// The control under a screen point that answers the pointer (lists and
// buttons other than group boxes); -1 for none.
int HitControl(const WinDialog* d, int x, int y) {
  // Searched from the last control back, so the one drawn last, on top, wins where controls
  // overlap.
  for (int i = d->controlCount - 1; i >= 0; --i) {
    const WinDlgControl& c = d->controls[i];
    if (c.classAtom != WINDLG_CLASS_LISTBOX && !IsPushButton(c)) continue;
    int cx, cy, cw, ch;
    Rect(d, c, &cx, &cy, &cw, &ch);
    if (x >= cx && x < cx + cw && y >= cy && y < cy + ch) return i;
  }
  return -1;
}

void ScrollList(WinDlgControl& c, int step) {
  // The most rows the list can scroll, 0 when all entries fit; c.top is kept from 0 to that.
  int most = c.count - ListVisibleRows(c);
  if (most < 0) most = 0;
  c.top += step;
  if (c.top > most) c.top = most;
  if (c.top < 0) c.top = 0;
}

void ListPointerDown(WinDialog* d, int index, int x, int y, uint32_t tick) {
  WinDlgControl& c = d->controls[index];
  int cx, cy, cw, ch;
  Rect(d, c, &cx, &cy, &cw, &ch);
  // A press on the scroll bar scrolls one row, up in its upper half and down in its lower half,
  // and neither selects nor counts as a click.
  if (ListHasScrollBar(c) && x >= cx + cw - 2 - kScrollWidth) {
    ScrollList(c, y < cy + ch / 2 ? -1 : 1);
    return;
  }
  const int r = (y - cy - 2) / WINDLG_ROW_HEIGHT;
  // Presses on the two-pixel frame above the rows or below the last visible row are ignored.
  if (y < cy + 2 || r >= ListVisibleRows(c)) return;
  const int row = c.top + r;
  if (row >= c.count) return;
  // A double click is a second press on the same row of the same list within
  // WINDLG_DOUBLE_CLICK_TICKS; the unsigned difference stays right when TimerTicks wraps.
  const bool twice = d->lastClickControl == index && d->lastClickRow == row &&
                     tick - d->lastClickTick <= static_cast<uint32_t>(WINDLG_DOUBLE_CLICK_TICKS);
  // The selection moves on the press, and WINDLG_LIST_SELCHANGE is sent only when it changes.
  if (row != c.selected) {
    WinDlgListSelect(d, c.id, row);
    if (c.style & WINDLG_LIST_NOTIFY) Notify(d, c.id, WINDLG_LIST_SELCHANGE);
  }
  if (twice) {
    // Clearing the last click makes a third press start a new pair rather than a second double
    // click.
    d->lastClickControl = -1;
    if (c.style & WINDLG_LIST_NOTIFY) Notify(d, c.id, WINDLG_LIST_DBLCLK);
  } else {
    d->lastClickControl = index;
    d->lastClickRow = row;
    d->lastClickTick = tick;
  }
}

void FocusNext(WinDialog* d, int step) {
  const int n = d->controlCount;
  if (n == 0) return;
  // With no focus, a step forward begins at -1 and so tries control 0 first, and a step back
  // begins at 0 and tries the last control first.
  int i = d->focus < 0 ? (step > 0 ? -1 : 0) : d->focus;
  // Each control is tried at most once; if none can take the focus, it stays where it was.
  for (int tries = 0; tries < n; ++tries) {
    i = (i + step + n) % n;
    if (TakesFocus(d->controls[i])) {
      d->focus = i;
      return;
    }
  }
}

void FirstFocus(WinDialog* d) {
  d->focus = -1;
  FocusNext(d, 1);
}

// ---- the modal loop ----

intptr_t DialogHook(WinHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
    // A full queue drops the message rather than overwrite ones not yet taken.
    if (gDlg.eventsIn - gDlg.eventsOut < kQueueSize) {
      const uint32_t l = static_cast<uint32_t>(lParam);
      // The low and high words of lParam are the x and y coordinates, each read as signed 16 bits.
      gDlg.events[gDlg.eventsIn++ % kQueueSize] = {message, static_cast<int16_t>(l & 0xFFFF),
                                                   static_cast<int16_t>(l >> 16), TimerTicks};
    }
  }
  // Every message, stored or not, goes on to the window's own handling.
  return WinPassMessage(window, message, wParam, lParam);
}

// The layout's coordinates on the dialog's screen.
void ToScreen(const WinDialog* d, int* x, int* y) {
  *x = *x * d->screenWidth / PLAT_LAYOUT_WIDTH;
  *y = *y * d->screenHeight / PLAT_LAYOUT_HEIGHT;
}

// Entries the dialog does not use stay black; components run from 0 to 63, as white's show.
void MakePalette(uint8_t* palette) {
  std::memset(palette, 0, 768);
  auto set = [&](int i, int r, int g, int b) {
    palette[3 * i] = static_cast<uint8_t>(r);
    palette[3 * i + 1] = static_cast<uint8_t>(g);
    palette[3 * i + 2] = static_cast<uint8_t>(b);
  };
  set(kFace, 48, 48, 48);
  set(kShadow, 32, 32, 32);
  set(kLight, 60, 60, 60);
  set(kNavy, 0, 0, 32);
  set(kDesktop, 0, 32, 32);
  set(kOutline, 0, 0, 0);
  set(kWhite, 63, 63, 63);
}
// Waits for the next tick, serving the window's messages meanwhile.
void WaitFrame(const WinDialog* d) {
  // Poll serves the window's messages, which is how DialogHook gets the pointer events; the wait
  // also ends once the dialog has ended or the timer is not running, when no tick would come.
  const uint32_t last = TimerTicks;
  for (;;) {
    Poll();
    if (d->ended || !TimerRunning() || TimerTicks != last) return;
    PlatYield();
  }
}

// ---- the device dialog ----

int32_t SelectedData(WinDialog* d, uint16_t id) { return WinDlgListData(d, id, WinDlgListSelection(d, id)); }

// The highest score of the card's devices, or -1 for no card or no devices; the first device's
// score is taken whatever its value, so a card whose devices all fail answers a negative score.
int CardBestScore(int card) {
  const DXCard* c = DXGetCard(card);
  if (!c) return -1;
  int best = -1;
  bool any = false;
  for (int i = 0; i < c->deviceCount && i < MAX_DX_DEVICES; ++i) {
    int score = DXScoreDevice(card, i);
    if (!any || score > best) best = score;
    any = true;
  }
  return best;
}

void FillDevices(WinDialog* d, int card) {
  WinDlgListClear(d, WINDLG_ID_DEVICES);
  const DXCard* c = DXGetCard(card);
  if (!c) return;
  // The device with the highest score is chosen; on a tie the earlier one stays.
  int chosen = -1, chosenScore = 0;
  for (int i = 0; i < c->deviceCount && i < MAX_DX_DEVICES; ++i) {
    const int score = DXScoreDevice(card, i);
    // Devices that cannot be used are left out of the list unless WINDLG_LIST_ALL is set.
    if (score < 0 && !(gDlg.flags & WINDLG_LIST_ALL)) continue;
    const int row = WinDlgListAdd(d, WINDLG_ID_DEVICES, c->devices[i].description);
    if (row < 0) continue;
    // Each row keeps the device's index, which SelectedData reads back.
    WinDlgListSetData(d, WINDLG_ID_DEVICES, row, i);
    if (chosen < 0 || score > chosenScore) {
      chosen = i;
      chosenScore = score;
    }
  }
  // Added in enumeration order, shown sorted: the row is found by its data.
  if (chosen >= 0) WinDlgListSelect(d, WINDLG_ID_DEVICES, WinDlgListFindData(d, WINDLG_ID_DEVICES, chosen));
}

void Append(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Append(const char* format, ...) {
  // Adds to the end of the information text; vsnprintf cuts it short at the buffer's end.
  const size_t used = std::strlen(gDlg.info);
  va_list args;
  va_start(args, format);
  std::vsnprintf(gDlg.info + used, sizeof gDlg.info - used, format, args);
  va_end(args);
}

void UpdateInfoAndOk(WinDialog* d) {
  // SelectedData answers -1 for a list with no selection, which DXScoreDevice scores as no card.
  const int card = SelectedData(d, WINDLG_ID_CARDS), device = SelectedData(d, WINDLG_ID_DEVICES);
  gDlg.info[0] = 0;
  const DXCard* c = DXGetCard(card);
  if (!c) {
    Append("%s\n", "Select a display card from the list above");
  } else {
    Append("Card: %s (%s) - version %s\n", c->description, c->driverName, c->driverVersion);
    const DXDevice* dev = DXGetDevice(card, device);
    if (!dev) {
      Append("%s\n", "Select a 3d device from the list above");
    } else {
      Append("3d device: %s (%s)\n", dev->description, dev->name);
      Append("Quality factor for the card: %d\n", DXScoreDevice(card, device));
    }
  }
  WinDlgSetItemText(d, WINDLG_ID_INFO, gDlg.info);
  // OK is enabled only for a card and device that score 0 or more.
  WinDlgEnableItem(d, WINDLG_IDOK, DXScoreDevice(card, device) >= 0);
}

void DeviceDlgOk(WinDialog* d) {
  const int card = SelectedData(d, WINDLG_ID_CARDS), device = SelectedData(d, WINDLG_ID_DEVICES);
  // The choice is written even when it cannot be used; the dialog ends, with 0, only when it can.
  if (gDlg.result) {
    gDlg.result[0] = card;
    gDlg.result[1] = device;
  }
  if (DXScoreDevice(card, device) >= 0) {
    WinDlgEnd(d, 0);
    return;
  }
  DPRINT(DEBUG_WIN, 20, "DeviceDlgProc(): card %d, device %d cannot be used\n", card, device);
  // An unusable choice leaves the dialog open and shows why in the text, with OK disabled again.
  UpdateInfoAndOk(d);
}

void DeviceDlgInit(WinDialog* d) {
  // OK starts disabled; UpdateInfoAndOk at the end enables it if the first choice can be used.
  WinDlgEnableItem(d, WINDLG_IDOK, false);
  int chosen = -1, chosenScore = 0;
  for (int card = 0; card < DXDevices.cardCount && card < MAX_DX_CARDS; ++card) {
    const int best = CardBestScore(card);
    // A card is listed only if one of its devices can be used, unless WINDLG_LIST_ALL is set.
    if (best < 0 && !(gDlg.flags & WINDLG_LIST_ALL)) continue;
    const int row = WinDlgListAdd(d, WINDLG_ID_CARDS, DXDevices.cards[card].description);
    if (row < 0) continue;
    WinDlgListSetData(d, WINDLG_ID_CARDS, row, card);
    if (chosen < 0 || best > chosenScore) {
      chosen = card;
      chosenScore = best;
    }
  }
  if (chosen >= 0) {
    WinDlgListSelect(d, WINDLG_ID_CARDS, WinDlgListFindData(d, WINDLG_ID_CARDS, chosen));
    // The card with the best device is selected and its devices listed, with their best selected
    // in turn.
    FillDevices(d, chosen);
  }
  UpdateInfoAndOk(d);
}

}  // namespace

// ---- templates ----

void WinDlgAppendItem(WinDlgTemplate** owner, const void* data, int32_t size) {
  // Both checks abort the program: a negative size, or a template that would pass INT32_MAX bytes.
  if (size < 0) ABORT("WinDlgAppendItem(): can't add item with -ve size");
  WinDlgTemplate* t = *owner;
  if (size > INT32_MAX - t->length) ABORT("WinDlgAppendItem(): template too large");
  ResizeMemory(&t->data, static_cast<uint32_t>(t->length + size));
  // The copy goes after ResizeMemory, at the data's current address.
  if (size) std::memcpy(t->data + t->length, data, static_cast<size_t>(size));
  t->length += size;
}

void WinDlgAppendWord(WinDlgTemplate** owner, uint16_t value) {
  uint8_t bytes[2];
  StoreU16(bytes, value);
  WinDlgAppendItem(owner, bytes, 2);
}

void WinDlgAppendString(WinDlgTemplate** owner, const char* text) {
  const int32_t count = WideCount(text);
  if (count < 0) ABORT("WinDlgAppendString(): -ve sized string after conversion to WCHAR");
  uint8_t* wide = nullptr;
  AllocateMemory(&wide, static_cast<uint32_t>(count) * 2, ManualFree);
  // The NUL is converted with the text, so each string ends in a 16-bit zero.
  for (int32_t i = 0; i < count; ++i) StoreU16(wide + 2 * i, ToWide(static_cast<uint8_t>(text[i])));
  WinDlgAppendItem(owner, wide, count * 2);
  FreeMemory(&wide);
}

void WinDlgAlign(WinDlgTemplate** owner, int32_t boundary) {
  // Zero bytes are added one at a time until the length is a multiple of the boundary; a boundary
  // of 0 or less adds nothing.
  if (boundary <= 0) return;
  static const uint8_t kZero = 0;
  while ((*owner)->length % boundary) WinDlgAppendItem(owner, &kZero, 1);
}

void WinDlgCreateTemplate(WinDlgTemplate** owner, int16_t x, int16_t y, int16_t width, int16_t height,
                          const char* title) {
  // The template's record and its data are two blocks; WinDlgFreeTemplate frees the data first.
  AllocateMemory(owner, sizeof(WinDlgTemplate), ManualNoMove);
  (*owner)->data = nullptr;
  (*owner)->length = 0;
  AllocateMemory(&(*owner)->data, 0, ManualNoMove);
  // The header of the Windows dialog template layout: style, extended style, the control count at
  // offset 8 (kept by WinDlgAddControl), then x, y, width and height in dialog units.
  uint8_t header[18];
  StoreU32(header, WINDLG_DIALOG_STYLE);
  StoreU32(header + 4, 0);
  StoreU16(header + 8, 0);
  StoreI16(header + 10, x);
  StoreI16(header + 12, y);
  StoreI16(header + 14, width);
  StoreI16(header + 16, height);
  WinDlgAppendItem(owner, header, sizeof header);
  WinDlgAppendWord(owner, 0);  // no menu
  WinDlgAppendWord(owner, 0);  // the standard dialog class
  WinDlgAppendString(owner, title);
  // An 8-point font and its name follow the title; WinDlgLoadTemplate reads them only when the
  // style has WINDLG_SETFONT, so without that bit the first control would be read from the font's
  // bytes.
  WinDlgAppendWord(owner, 8);
  WinDlgAppendString(owner, "Helv");
  PadTo4(owner);
}

void WinDlgAddControl(WinDlgTemplate** owner, int16_t x, int16_t y, int16_t width, int16_t height, uint16_t id,
                      uint32_t style, uint16_t classAtom, const char* text) {
  uint8_t item[18];
  StoreU32(item, style | WINDLG_CHILD_VISIBLE);
  StoreU32(item + 4, 0);
  StoreI16(item + 8, x);
  StoreI16(item + 10, y);
  StoreI16(item + 12, width);
  StoreI16(item + 14, height);
  StoreU16(item + 16, id);
  WinDlgAppendItem(owner, item, sizeof item);
  // 0xFFFF says the class follows as a 16-bit atom, not as a name.
  WinDlgAppendWord(owner, 0xFFFF);
  WinDlgAppendWord(owner, classAtom);
  WinDlgAppendString(owner, text);
  WinDlgAppendWord(owner, 0);  // no creation data
  PadTo4(owner);
  // The control count in the header is read and raised through the data pointer as it stands after
  // the appends.
  uint8_t* count = (*owner)->data + 8;
  StoreU16(count, LoadU16(count) + 1);
}

void WinDlgFreeTemplate(WinDlgTemplate** owner) {
  if (!*owner) return;
  // Safe on a null owner and on a template with no data; the caller's pointer is not cleared here,
  // which DeviceDlgClose does itself.
  if ((*owner)->data) FreeMemory(&(*owner)->data);
  FreeMemory(owner);
}

// ---- the dialog manager ----

bool WinDlgLoadTemplate(WinDialog* dialog, const uint8_t* data, int32_t length, WinDlgProc proc) {
  // Zeroing first leaves every control's counts, list position and flags at 0, so only the fields
  // read below and the -1 markers need setting.
  std::memset(dialog, 0, sizeof *dialog);
  TemplateReader r(data, length);
  dialog->style = r.Long();
  r.Long();  // extended style
  const uint16_t count = r.Word();
  dialog->x = static_cast<int16_t>(r.Word());
  dialog->y = static_cast<int16_t>(r.Word());
  dialog->width = static_cast<int16_t>(r.Word());
  dialog->height = static_cast<int16_t>(r.Word());
  // Each is a word of 0 for none, 0xFFFF followed by an ordinal, or the first character of a name;
  // only their lengths matter here.
  for (int field = 0; field < 2; ++field) {  // menu and class: none, an ordinal or a name
    uint16_t w = r.Word();
    if (w == 0xFFFF)
      r.Word();
    else if (w != 0)
      r.RestOfText(w, nullptr, 0);
  }
  r.Text(dialog->title, sizeof dialog->title);
  if (dialog->style & WINDLG_SETFONT) {
    r.Word();
    r.Text(nullptr, 0);
  }
  // The header is checked once, after all of it is read; the count is checked before any control
  // is written, since it indexes controls.
  if (!r.ok() || count > WINDLG_MAX_CONTROLS || dialog->width <= 0 || dialog->height <= 0) return false;
  for (int i = 0; i < count; ++i) {
    // Each control item starts on a four-byte boundary of the template.
    r.Align4();
    WinDlgControl& c = dialog->controls[i];
    c.style = r.Long();
    r.Long();
    c.x = static_cast<int16_t>(r.Word());
    c.y = static_cast<int16_t>(r.Word());
    c.width = static_cast<int16_t>(r.Word());
    c.height = static_cast<int16_t>(r.Word());
    c.id = r.Word();
    uint16_t w = r.Word();
    if (w == 0xFFFF) {
      c.classAtom = r.Word();
    } else {
      char name[16];
      r.RestOfText(w, name, sizeof name);
      // A class given by name is matched without regard to case; an unknown name becomes 0, which
      // the check below rejects.
      c.classAtom = StrICmp(name, "button") == 0    ? WINDLG_CLASS_BUTTON
                    : StrICmp(name, "static") == 0  ? WINDLG_CLASS_STATIC
                    : StrICmp(name, "listbox") == 0 ? WINDLG_CLASS_LISTBOX
                                                       : 0;
    }
    w = r.Word();
    if (w == 0xFFFF)
      r.Word();  // a resource ordinal: no text
    else
      r.RestOfText(w, c.text, sizeof c.text);
    // The word before the creation data gives its size, and the data is skipped.
    r.Skip(r.Word());  // creation data
    if (!r.ok() || c.width < 0 || c.height < 0) return false;
    if (c.classAtom != WINDLG_CLASS_BUTTON && c.classAtom != WINDLG_CLASS_STATIC &&
        c.classAtom != WINDLG_CLASS_LISTBOX)
      return false;
    c.enabled = !(c.style & 0x08000000);  // not created disabled
    // Lists start with no selection.
    c.selected = -1;
  }
  dialog->controlCount = count;
  dialog->proc = proc;
  // No control has the focus or is pressed, and no click is pending, until the dialog is used.
  dialog->focus = -1;
  dialog->lastClickControl = -1;
  dialog->pressedControl = -1;
  // Laid out first for the layout's size; WinDlgRun lays it out again for the screen it draws on.
  WinDlgLayout(dialog, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT);
  return true;
}

void WinDlgLayout(WinDialog* dialog, int screenWidth, int screenHeight) {
  // Only a style with every bit of WINDLG_CAPTION gets the caption strip.
  const int caption = (dialog->style & WINDLG_CAPTION) == WINDLG_CAPTION ? kCaptionHeight : 0;
  // As an example, a dialog 300 units wide is 600 pixels plus a 3-pixel border each side, 606;
  // centred on a screen 640 wide it starts at x 17, its client area at 20.
  const int outerWidth = dialog->width * 2 + 2 * kBorder, outerHeight = dialog->height * 2 + 2 * kBorder + caption;
  int x = dialog->x * 2, y = dialog->y * 2;
  if (dialog->style & WINDLG_CENTRED) {
    x = (screenWidth - outerWidth) / 2;
    y = (screenHeight - outerHeight) / 2;
  }
  dialog->clientX = x + kBorder;
  dialog->clientY = y + kBorder + caption;
  dialog->screenWidth = screenWidth;
  dialog->screenHeight = screenHeight;
}

WinDlgControl* WinDlgItem(WinDialog* dialog, uint16_t id) {
  int i = ControlIndex(dialog, id);
  return i < 0 ? nullptr : &dialog->controls[i];
}

bool WinDlgItemRect(const WinDialog* dialog, uint16_t id, int* x, int* y, int* width, int* height) {
  int i = ControlIndex(dialog, id);
  if (i < 0) return false;
  Rect(dialog, dialog->controls[i], x, y, width, height);
  return true;
}

int WinDlgListAdd(WinDialog* dialog, uint16_t id, const char* text) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  // Fails with -1 for a missing control, one that is not a list, a full list or no text.
  if (!c || c->classAtom != WINDLG_CLASS_LISTBOX || c->count >= WINDLG_MAX_ENTRIES || !text) return -1;
  int row = c->count;
  // With WINDLG_LIST_SORT the entry goes before the first one that compares greater without regard
  // to case, so equal texts keep the order they were added in; otherwise it goes at the end.
  if (c->style & WINDLG_LIST_SORT)
    for (int i = 0; i < c->count; ++i)
      if (StrICmp(c->entries[i].text, text) > 0) {
        row = i;
        break;
      }
  for (int i = c->count; i > row; --i) c->entries[i] = c->entries[i - 1];
  // Text longer than an entry holds is cut short; the row's data starts at 0.
  std::snprintf(c->entries[row].text, sizeof c->entries[row].text, "%s", text);
  c->entries[row].data = 0;
  ++c->count;
  // A selection at or after the new row moves down with its entry, so the same entry stays
  // selected.
  if (c->selected >= row) ++c->selected;
  return row;
}

void WinDlgListSetData(WinDialog* dialog, uint16_t id, int row, int32_t data) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (c && row >= 0 && row < c->count) c->entries[row].data = data;
}

int32_t WinDlgListData(WinDialog* dialog, uint16_t id, int row) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (!c || row < 0 || row >= c->count) return -1;
  return c->entries[row].data;
}

int WinDlgListSelection(WinDialog* dialog, uint16_t id) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  return c ? c->selected : -1;
}

void WinDlgListSelect(WinDialog* dialog, uint16_t id, int row) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (!c) return;
  // A row outside the list clears the selection.
  c->selected = row >= 0 && row < c->count ? row : -1;
  if (c->selected < 0) return;
  const int rows = ListVisibleRows(*c);
  // The list scrolls just far enough to bring the selected row into view.
  if (c->selected < c->top) c->top = c->selected;
  if (c->selected >= c->top + rows) c->top = c->selected - rows + 1;
}

void WinDlgListClear(WinDialog* dialog, uint16_t id) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (!c) return;
  c->count = 0;
  c->selected = -1;
  c->top = 0;
  // A first click on the cleared list cannot pair with a press on its new entries.
  if (dialog->lastClickControl == ControlIndex(dialog, id)) dialog->lastClickControl = -1;
}

int WinDlgListFindData(WinDialog* dialog, uint16_t id, int32_t data) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (!c) return -1;
  // The first row holding the data; -1 when none does.
  for (int i = 0; i < c->count; ++i)
    if (c->entries[i].data == data) return i;
  return -1;
}

void WinDlgEnableItem(WinDialog* dialog, uint16_t id, bool enable) {
  int i = ControlIndex(dialog, id);
  if (i < 0) return;
  dialog->controls[i].enabled = enable;
  // A disabled control cannot stay pressed or keep the focus: the focus goes to the next control
  // that can take it, or to none when there is no other.
  if (!enable) {
    dialog->controls[i].pressed = false;
    if (dialog->focus == i) FocusNext(dialog, 1);
    if (dialog->focus == i) dialog->focus = -1;
  }
}

void WinDlgSetItemText(WinDialog* dialog, uint16_t id, const char* text) {
  WinDlgControl* c = WinDlgItem(dialog, id);
  if (c) std::snprintf(c->text, sizeof c->text, "%s", text ? text : "");
}

void WinDlgEnd(WinDialog* dialog, intptr_t result) {
  // WinDlgRun's loop ends on this flag, and the result is what it returns; Notify, WinDlgPointer
  // and WinDlgKey do nothing from here on.
  dialog->ended = true;
  dialog->result = result;
}

void WinDlgPointer(WinDialog* dialog, int x, int y, bool down, uint32_t tick) {
  if (dialog->ended) return;
  const int hit = HitControl(dialog, x, y);
  // A release acts only for the control pressed before; it sends its command only if still enabled
  // and the release is over it, so dragging off cancels the press.
  if (!down) {
    const int pressed = dialog->pressedControl;
    dialog->pressedControl = -1;
    if (pressed < 0) return;
    WinDlgControl& c = dialog->controls[pressed];
    c.pressed = false;
    if (hit == pressed && c.enabled) Notify(dialog, c.id, 0);
    return;
  }
  if (hit < 0 || !dialog->controls[hit].enabled) return;
  WinDlgControl& c = dialog->controls[hit];
  // The press moves the focus first, so the list or button is drawn focused.
  if (TakesFocus(c)) dialog->focus = hit;
  // A list acts on the press itself; a button waits for the release.
  if (c.classAtom == WINDLG_CLASS_LISTBOX) {
    ListPointerDown(dialog, hit, x, y, tick);
  } else {
    c.pressed = true;
    dialog->pressedControl = hit;
  }
}

void WinDlgKey(WinDialog* dialog, int key, bool shifted) {
  if (dialog->ended) return;
  WinDlgControl* focused = dialog->focus >= 0 ? &dialog->controls[dialog->focus] : nullptr;
  switch (key) {
    case kKeyEscape:
      // Escape always sends Cancel's command, whether or not a Cancel control exists.
      Notify(dialog, WINDLG_IDCANCEL, 0);
      break;
    case kKeyReturn:
    case kKeyKeypadEnter:
      // Return presses the focused enabled push button, or else OK if OK is enabled.
      if (focused && IsPushButton(*focused) && focused->enabled) {
        Notify(dialog, focused->id, 0);
      } else if (const WinDlgControl* ok = WinDlgItem(dialog, WINDLG_IDOK); ok && ok->enabled) {
        Notify(dialog, WINDLG_IDOK, 0);
      }
      break;
    case kKeySpace:
      if (focused && IsPushButton(*focused) && focused->enabled) Notify(dialog, focused->id, 0);
      break;
    case kKeyTab:
      FocusNext(dialog, shifted ? -1 : 1);
      break;
    case kKeyUp:
    case kKeyDown: {
      if (!focused || focused->classAtom != WINDLG_CLASS_LISTBOX || focused->count == 0) break;
      // With no selection either key selects the first row; otherwise the row moves by one, held
      // at the list's two ends.
      int row = focused->selected < 0 ? 0 : focused->selected + (key == kKeyUp ? -1 : 1);
      if (row < 0) row = 0;
      if (row >= focused->count) row = focused->count - 1;
      // No move, at either end, sends no notice.
      if (row == focused->selected) break;
      WinDlgListSelect(dialog, focused->id, row);
      if (focused->style & WINDLG_LIST_NOTIFY) Notify(dialog, focused->id, WINDLG_LIST_SELCHANGE);
      break;
    }
    default:
      break;
  }
}

void WinDlgDraw(WinDialog* dialog) {
  // Nothing is drawn while the display is not in a graphic mode.
  if (!GfxInGraphicMode()) return;
  GfxBuffer* screen;
  DDrawBeginDraw(&screen);
  const int sw = static_cast<int>(GfxScreen.width), sh = static_cast<int>(GfxScreen.height);
  // The whole screen is filled with the desktop colour first, and the whole screen is handed to
  // DDrawEndDraw.
  GfxFillRect(0, 0, sw, sh, kDesktop);
  const bool caption = (dialog->style & WINDLG_CAPTION) == WINDLG_CAPTION;
  const int captionHeight = caption ? kCaptionHeight : 0;
  // The frame's corner is found back from the client area that WinDlgLayout placed.
  const int ox = dialog->clientX - kBorder, oy = dialog->clientY - kBorder - captionHeight;
  const int ow = dialog->width * 2 + 2 * kBorder, oh = dialog->height * 2 + 2 * kBorder + captionHeight;
  GfxFillRect(ox, oy, ow, oh, kFace);
  Raised(ox, oy, ow, oh);
  if (caption) {
    GfxFillRect(ox + kBorder, oy + kBorder, ow - 2 * kBorder, kCaptionHeight - 1, kNavy);
    Text(ox + kBorder + 4, oy + kBorder + 3, dialog->title, (ow - 2 * kBorder - 8) / 8, kWhite);
  }
  for (int i = 0; i < dialog->controlCount; ++i) {
    const WinDlgControl& c = dialog->controls[i];
    int x, y, w, h;
    Rect(dialog, c, &x, &y, &w, &h);
    // A control with no area is not drawn.
    if (w <= 0 || h <= 0) continue;
    switch (c.classAtom) {
      case WINDLG_CLASS_BUTTON:
        if ((c.style & 0xF) == WINDLG_GROUPBOX)
          DrawGroupBox(c, x, y, w, h);
        else
          DrawPushButton(dialog, i, x, y, w, h);
        break;
      case WINDLG_CLASS_LISTBOX:
        DrawList(dialog, i, x, y, w, h);
        break;
      default:
        DrawStatic(c, x, y, w, h);
        break;
    }
  }
  DDrawEndDraw(&screen, 0, 0, sw, sh);
}

intptr_t WinDlgRun(WinDialog* dialog) {
  // Fails with -1, the same result as a Cancel, when there is no display or main window.
  if (!GfxIsInitialised() || !WinGetMainWindow()) {
    std::printf("Error: WinDlgRun(): no display for the dialog\n");
    return -1;
  }
  GfxCallerScreen caller;
  // The caller's screen is put aside and brought back on every way out below.
  GfxPutCallerScreenAside(&caller, "WinDlgRun()");
  // An exact mode of the layout's size is preferred, then the smallest that holds it.
  int16_t mode = GfxFindMode(PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, 0);
  if (mode < 0) mode = GfxFindSmallestModeAny(PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, 0);
  if (mode < 0) {
    std::printf("Error: WinDlgRun(): no 256 colour mode of %d x %d for the dialog\n", PLAT_LAYOUT_WIDTH,
                PLAT_LAYOUT_HEIGHT);
    GfxBringCallerScreenBack(&caller);
    return -1;
  }
  SetGraphicMode(mode, 0);
  uint8_t palette[768];
  MakePalette(palette);
  SetPalette(palette);
  if (MouseDriverState() == 1) ResetMouseDriver();
  // The keyboard is set up and cleared here only if no one else has set it up.
  const bool ownKeyboard = !KeyIsInitialised();
  if (ownKeyboard) InitKeyboardInterrupt();
  // Keys pressed before the dialog opened are not taken as its input.
  KeyFlush();

  WinDlgLayout(dialog, static_cast<int>(GfxScreen.width), static_cast<int>(GfxScreen.height));
  // The queue starts empty and the pointer in the screen's centre.
  gDlg.eventsIn = gDlg.eventsOut = 0;
  gDlg.pointerX = dialog->screenWidth / 2;
  gDlg.pointerY = dialog->screenHeight / 2;
  gDlg.pointerDrawn = false;
  const uint16_t hook = WinAddWindowProc(DialogHook);
  DPRINT(DEBUG_WIN, 10, "WinDlgRun(): \"%s\" on a %dx%d screen\n", dialog->title, dialog->screenWidth,
         dialog->screenHeight);

  bool dirty = true;
  while (!dialog->ended) {
    if (dirty) {
      // A full redraw covers the pointer, so it is marked not drawn and PointerHide does not put
      // back pixels from before the redraw.
      gDlg.pointerDrawn = false;  // drawn over
      WinDlgDraw(dialog);
      PointerShow();
      dirty = false;
    }
    // Waiting a tick lets Poll serve the window, which queues the pointer messages through
    // DialogHook.
    WaitFrame(dialog);
    while (!dialog->ended && gDlg.eventsOut != gDlg.eventsIn) {
      PointerEvent e = gDlg.events[gDlg.eventsOut++ % kQueueSize];
      ToScreen(dialog, &e.x, &e.y);
      if (e.x != gDlg.pointerX || e.y != gDlg.pointerY) {
        gDlg.pointerX = e.x;
        gDlg.pointerY = e.y;
        // While a redraw is pending, the pointer is only moved, and the redraw will draw it where
        // it now is.
        if (!dirty) PointerShow();
      }
      if (e.message != WM_MOUSEMOVE) {
        WinDlgPointer(dialog, e.x, e.y, e.message == WM_LBUTTONDOWN, e.tick);
        // A press or release can change any control, so the whole dialog is drawn again.
        dirty = true;
      }
    }
    const bool shifted = KeyIsDown(kKeyLeftShift) || KeyIsDown(kKeyRightShift);
    // Only these keys are polled; a key that ends the dialog stops the rest of the keys of that
    // pass.
    for (int key : {kKeyEscape, kKeyTab, kKeyUp, kKeyDown, kKeySpace, kKeyReturn, kKeyKeypadEnter}) {
      if (dialog->ended) break;
      if (!KeyWasPressed(key)) continue;
      WinDlgKey(dialog, key, shifted);
      dirty = true;
    }
    if (KeyWasPressed(kKeyScrollLock)) {
      // A pending redraw is done first so that the grab shows the dialog as it now is.
      if (dirty) {
        gDlg.pointerDrawn = false;
        WinDlgDraw(dialog);
        PointerShow();
        dirty = false;
      }
      GfxScreenGrab();
    }
  }

  // Taken down in the reverse order of the set-up above.
  WinRemoveWindowProc(hook);
  KeyFlush();
  if (ownKeyboard) ClearKeyboardInterrupt();
  gDlg.pointerDrawn = false;
  RestoreGraphicMode();
  GfxBringCallerScreenBack(&caller);
  DPRINT(DEBUG_WIN, 10, "WinDlgRun(): \"%s\" ended with %d\n", dialog->title, static_cast<int>(dialog->result));
  return dialog->result;
}

// ---- the device-selection dialog ----

void WinDlgSetStrings(const char* const* table) {
  // A null table, or a null entry in one, keeps that entry's default.
  for (int i = 0; i < WINDLG_STRINGS; ++i) gDlg.strings[i] = table && table[i] ? table[i] : kDefaultStrings[i];
}

const char* WinDlgString(int index) {
  // An index outside the table answers an empty string.
  return index >= 0 && index < WINDLG_STRINGS ? gDlg.strings[index] : "";
}

// Negative answers give the reason a pair cannot be used: -1 no such card, -2 no such device, -3 a
// software device while WINDLG_ACCEPT_SOFTWARE is not set, -4 and -5 a card that fails the checks
// made when the game runs in a window.
int DXScoreDevice(int card, int device) {
  if (card < 0 || card >= MAX_DX_CARDS) return -1;
  const DXCard* c = DXGetCard(card);
  if (!c) return -1;
  if (device < 0 || device >= MAX_DX_DEVICES) return -2;
  const DXDevice* d = DXGetDevice(card, device);
  if (!d) return -2;
  if (!(d->flags & D3DDEVINFO_HARDWARE) && !(gDlg.flags & WINDLG_ACCEPT_SOFTWARE)) return -3;
  if (WinIsWindowed()) {
    if (!(c->flags & 0x10)) return -4;
    if (c->guidPointer) return -5;
  }
  // A usable pair scores 0 or more: a hardware device with hardware T&L and 32-bit rendering
  // scores 50 + 10 + 2 = 62, before the small extras.
  int score = 0;
  if (d->flags & D3DDEVINFO_HARDWARE) score += 50;
  if (d->flags & D3DDEVINFO_HARDWARETL) score += 10;
  if (d->flags & D3DDEVINFO_RENDER32) score += 2;
  if (d->flags & D3DDEVINFO_SUBPIXEL) score += 1;
  if (d->flags & D3DDEVINFO_SMOOTHTEX) score += 1;
  if (d->flags & D3DDEVINFO_MIPMAPTEX) score += 1;
  if (c->flags & 0x8) score += 1;
  if (d->maxTextureWidth > 256 && d->maxTextureHeight > 256) score += 1;
  return score;
}

void DeviceDlgBuildTemplate(WinDlgTemplate** owner) {
  const char* const* s = gDlg.strings;
  // Positions and sizes are in dialog units, twice that in pixels.
  WinDlgCreateTemplate(owner, 20, 20, 300, 170, s[0]);
  // The group box is added first so that it is drawn first and lies under the lists and text
  // inside it.
  WinDlgAddControl(owner, 5, 5, 290, 140, WINDLG_ID_GROUP, WINDLG_GROUPBOX, WINDLG_CLASS_BUTTON, s[1]);
  WinDlgAddControl(owner, 10, 15, 280, 40, WINDLG_ID_CARDS, WINDLG_LIST_STYLE, WINDLG_CLASS_LISTBOX, "");
  WinDlgAddControl(owner, 10, 60, 280, 40, WINDLG_ID_DEVICES, WINDLG_LIST_STYLE, WINDLG_CLASS_LISTBOX, "");
  WinDlgAddControl(owner, 10, 105, 280, 35, WINDLG_ID_INFO, WINDLG_SUNKEN, WINDLG_CLASS_STATIC, s[2]);
  WinDlgAddControl(owner, 180, 150, 55, 15, WINDLG_IDOK, WINDLG_TABSTOP | WINDLG_DEFPUSHBUTTON, WINDLG_CLASS_BUTTON,
                   s[3]);
  WinDlgAddControl(owner, 240, 150, 55, 15, WINDLG_IDCANCEL, WINDLG_TABSTOP, WINDLG_CLASS_BUTTON, s[4]);
}

// Answers 1 for a message it handled and 0 for any other.
intptr_t DeviceDlgProc(WinDialog* dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  if (message == DLGMSG_INITDIALOG) {
    DeviceDlgInit(dialog);
    return 1;
  }
  if (message != DLGMSG_COMMAND) return 0;
  const uint16_t id = static_cast<uint16_t>(wParam & 0xFFFF), code = static_cast<uint16_t>(wParam >> 16);
  switch (id) {
    case WINDLG_ID_CARDS:
      if (code != WINDLG_LIST_SELCHANGE && code != WINDLG_LIST_DBLCLK) return 0;
      // Choosing a card lists its devices afresh, with the best one selected, before the text and
      // OK are brought up to date.
      FillDevices(dialog, SelectedData(dialog, WINDLG_ID_CARDS));
      UpdateInfoAndOk(dialog);
      // A double click on either list tries OK at once.
      if (code == WINDLG_LIST_DBLCLK) DeviceDlgOk(dialog);
      return 1;
    case WINDLG_ID_DEVICES:
      if (code != WINDLG_LIST_SELCHANGE && code != WINDLG_LIST_DBLCLK) return 0;
      UpdateInfoAndOk(dialog);
      if (code == WINDLG_LIST_DBLCLK) DeviceDlgOk(dialog);
      return 1;
    case WINDLG_IDOK:
      DeviceDlgOk(dialog);
      return 1;
    case WINDLG_IDCANCEL:
      WinDlgEnd(dialog, -1);
      return 1;
    default:
      return 0;
  }
}

WinDialog* DeviceDlgOpen(uint32_t flags, int32_t* result) {
  // Any template left from an earlier open is freed first.
  DeviceDlgClose();
  gDlg.flags = flags;
  gDlg.result = result;
  DeviceDlgBuildTemplate(&gDlg.deviceTemplate);
  WinDialog* d = &gDlg.dialog;
  // On a failed load the new template is freed and null is answered.
  if (!WinDlgLoadTemplate(d, gDlg.deviceTemplate->data, gDlg.deviceTemplate->length, DeviceDlgProc)) {
    DeviceDlgClose();
    return nullptr;
  }
  // The focus is set before DLGMSG_INITDIALOG, while OK is still enabled as loaded.
  FirstFocus(d);
  d->proc(d, DLGMSG_INITDIALOG, 0, 0);
  return d;
}

void DeviceDlgClose() {
  if (gDlg.deviceTemplate) WinDlgFreeTemplate(&gDlg.deviceTemplate);
  gDlg.deviceTemplate = nullptr;
}

int WinDeviceDialog(uint32_t flags, int32_t* result) {
  WinDialog* d = DeviceDlgOpen(flags, result);
  if (!d) return -1;
  const intptr_t r = WinDlgRun(d);
  DeviceDlgClose();
  // OK ends the dialog with 0 and Cancel with -1, so this answers 0 for a device chosen and -1 for
  // a Cancel or a dialog that could not run.
  return r >= 0 ? 0 : -1;
}

// The information text of the device dialog as last built; it is kept after the dialog closes.
const char* DeviceDlgInfoText() { return gDlg.info; }

int WinSelectDevice(uint32_t flags) {
  int card, device;
  // The current choice is read before DXEnumDisplay, so a Cancel can put it back.
  DXGetSelectedIndices(&card, &device);
  DXEnumDisplay();
  int32_t chosen[2] = {-1, -1};
  const int r = WinDeviceDialog(flags, chosen);
  if (r >= 0)
    DXSelectDevice(chosen[0], chosen[1]);
  else
    DXSelectDevice(card, device);  // a Cancel leaves the choice as it was
  DPRINT(DEBUG_WIN, 10, "WinSelectDevice(): %d, card %d, device %d\n", r, DXDevices.selectedCard,
         DXDevices.selectedDevice);
  return r;
}

// Puts the whole module back as at program start, through the engine's reset registry.
void WinDlgReset() { ClearState(); }
REGISTER_RESET(RESET_ENGINE, WinDlgReset);
