// The text layout watch: a debug check of the menu drawing. While it is on,
// every text the menu drawing draws (the front end's and the in-match menus'),
// every box a text may sit in (buttons, text boxes) and every picture is
// noted in pixels of the 640 x 480 layout, and a text is a fault when it
//   - overlaps another text,
//   - crosses the edge of a box or a picture drawn before it (part in, part
//     out), or is cut by one drawn over it later,
//   - leaves the screen (its glyphs past the edge are not drawn at all).
// A text the menu machine draws is measured from its glyphs (the rows its
// ink takes) and from what lies round it before it is drawn: one whose
// colour does not stand out from that is a fault of its own kind. The
// captions painted in a background (BackgroundCaptions) are texts of its
// screen too, noted as it is drawn and measured against the pixels between
// their letters; the outline strokes of a text (TextOutline) are part of
// what it is read against, not texts of their own.
// A restored background forgets what it covers, so a redrawn screen is
// checked afresh; a saved picture put back (ScreenPicture) brings back what
// it showed. The faults are kept, each once, until the watch is cleared.
// Off by default: nothing is noted and nothing costs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Switches the watch on or off; either way the notes and faults are cleared.
void TextFit_Enable(bool on);
bool TextFit_Enabled();
// With GAFFERON_TEXT_WATCH set, switches the watch on (unless it is on) and
// writes each fault on standard error as it is seen.
void TextFit_EnableFromEnvironment();
// Forgets the notes and faults.
void TextFit_Clear();

// A text drawn with its top-left corner at x, y and its measured size.
void TextFit_NoteText(int x, int y, int width, int height, const char* text);
// A text the menu machine draws, measured from its glyphs: as
// TextFit_NoteText, but its ink is the rows inkTop to inkBottom of its cell
// (from the cell's top; none when inkBottom < inkTop) rather than a guess
// from the cell's height, and contrast is the ratio between its colour and
// what it is drawn on (0: not measured). A text whose contrast is below
// kTextFitMinContrast does not read against its background: a fault of its
// own kind (TextFit_ContrastFaults), even for the marks of a picture.
void TextFit_NoteDrawnText(int x, int y, int width, int height, int inkTop, int inkBottom, double contrast,
                           const char* text);
// The game's light titles on its backgrounds stand at 2.2 to 2.9.
constexpr double kTextFitMinContrast = 2.0;
// A box that text may be drawn in (a button, a text box, a panel).
void TextFit_NoteBox(int x, int y, int width, int height);
// A picture (an icon) drawn: a text must lie wholly on it or off it.
void TextFit_NotePicture(int x, int y, int width, int height);
// A new screen: nothing noted is on it any more.
void TextFit_NewScreen();
// What is on the screen now is kept as its background.
void TextFit_MarkBackground();
// The rectangle was restored from the background: what was drawn on it since
// the background was kept is gone.
void TextFit_Erase(int x, int y, int width, int height);
// What the watch knows of a rectangle of the screen, kept with a picture of
// it: when the picture is put back, what was drawn on the rectangle since is
// gone and what the picture shows is back (nothing without the watch).
struct TextFitKept;
std::shared_ptr<const TextFitKept> TextFit_Keep(int x, int y, int width, int height);
void TextFit_PutBack(const TextFitKept* kept);
// A screen section saved for something drawn over the screen (a drop-down, a
// message box, a tip) starts a layer: what is drawn on it is checked against
// itself only, and forgotten when the section is restored or dropped.
void TextFit_OpenLayer(int slot);
void TextFit_CloseLayer(int slot);
// While on (nested), texts and pictures drawn are parts of a text being
// drawn (the inline icons of a string) and are not noted on their own.
void TextFit_BeginString();
void TextFit_EndString();
// For its lifetime, the texts drawn are marks on a picture (the numbers of a
// pitch plan, where players stand close): not noted on their own.
struct PictureMarks {
  PictureMarks() { TextFit_BeginString(); }
  ~PictureMarks() { TextFit_EndString(); }
  PictureMarks(const PictureMarks&) = delete;
  PictureMarks& operator=(const PictureMarks&) = delete;
};

// While on (nested), texts drawn are the outline strokes of a text drawn
// over them next (black, a pixel out): the text is noted and measured, the
// strokes are neither, as a shadow is not read on its own.
void TextFit_BeginOutline();
void TextFit_EndOutline();
struct TextOutline {
  TextOutline() { TextFit_BeginOutline(); }
  ~TextOutline() { TextFit_EndOutline(); }
  TextOutline(const TextOutline&) = delete;
  TextOutline& operator=(const TextOutline&) = delete;
};

// The faults seen since the last clear, in the order seen, each once: the
// text, where it was, and what it ran into.
const std::vector<std::string>& TextFit_Faults();
// The texts that do not read against their background, likewise.
const std::vector<std::string>& TextFit_ContrastFaults();
// The texts noted on the screen now (since the last new screen), in the
// order drawn.
std::vector<std::string> TextFit_Texts();

// ---- fitting a text to its place ----

// Measures before it draws: DoTextAddr of a text that must be no wider than
// width menu units. A text too wide for the current font is drawn in the
// largest smaller font it fits, and one too wide even for font 0 is cut to
// its longest head that fits. The current font is kept.
void DoTextAddrFitted(int x, int y, uint16_t alignment, const char* text, int width);
// The longest head of text no wider than width in the current font: its
// length in characters (the whole length when it all fits).
size_t FittingTextLength(const char* text, int width);

// ---- a name in the room between its neighbours ----

// The surname of "J.Smith": what follows the initial (a name without an
// initial is its own surname).
std::string NameSurname(const std::string& name);

// How a name is shown in the room between its neighbours (a figure column, a
// panel's edge): as it is when it is no wider than room in the font it is
// drawn in; else in the small font; else as its surname alone in the small
// font, cut to its longest head that fits when even that is too wide. A
// suffix (the ":" after a name) follows every form and counts in its width.
// width(text, small) measures a text in the drawing font or the small one.
struct FittedName {
  bool small = false;
  std::string text;  // with the suffix
};
FittedName FitName(const std::string& name, int room, const std::function<int(const std::string&, bool)>& width,
                   const std::string& suffix = "");

// How far down a text of height h drawn from an anchor moves to stay on the
// middle of a line lineHeight high: half the difference when the anchor is
// its top, as much up when it is its bottom, nothing at its middle.
enum class TextAnchor { Top, Middle, Bottom };
int MiddleOfLineShift(int lineHeight, int h, TextAnchor anchor);

// DoTextAddr of a name in a room of its own, as FitName lays it out with the
// current font and the menus' smallest as the small one: a name in the small
// font stays on the middle of the line the current font's would fill. The
// current font is kept.
void DoNameFitted(int x, int y, uint16_t alignment, const char* name, int room);

// A menu item of type 78 (a drawing attribute that has no other effect): the
// width (its a, menu units) that the texts of the text and string items
// after it in the same draw pass must fit, drawn by DoTextAddrFitted; 0 lifts
// it. Text buttons always fit their labels inside their bevel.
constexpr uint16_t MI_FIT_WIDTH = 78;
// A title centred on the screen (x 320, y 36, font 2) between the club badge
// and the date lines fits this width.
constexpr int kTitleFitWidth = 340;
