// Help: the help table and the scrolling help panel (see help_panel.h).
#include "menus/front_end/help_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/page_buttons.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "platform/layout.h"

namespace {

// The background text: paragraphs split by blank lines, a line beginning
// with "~" a heading.
constexpr const char* kBackgroundText =
    "~Welcome to Gafferon 2000\n"
    "Gafferon 2000 puts you in the dugout and in the boardroom at once. You pick a club, sign a contract with "
    "its board and take charge of everything that happens on and off the pitch: who plays, who is bought and "
    "sold, how the squad trains, and how the money is spent. The season runs day by day, and every other club "
    "in the game is run by a manager of its own who is trying to do exactly what you are.\n"
    "\n"
    "~Where it began\n"
    "The first Gafferon was written on a kitchen table over two wet winters, by a handful of people who spent "
    "their Saturdays on the terraces and their Sundays arguing about the team sheet. It was meant to settle "
    "those arguments. It did not, but it did give them something new to argue about, and the letters that "
    "came in from players shaped every version since.\n"
    "\n"
    "~The world of the game\n"
    "Every league of the game is made up: the clubs, their grounds, their colours and their histories, and "
    "every player on their books. Each player has a full set of skills, a temperament, a contract and an "
    "age, and all of them change as the seasons go by. Young players grow into their talent, old ones slow "
    "down and retire, and each summer a new crop of youngsters comes through the clubs' youth sides.\n"
    "\n"
    "~Running the club\n"
    "The board sets you a budget and expects a return on it. Gate money, cup runs and player sales bring cash "
    "in; wages, transfer fees, staff and ground improvements take it out again. A manager who keeps winning "
    "will be given more to spend, and one who loses and overspends will soon find the chairman waiting at "
    "the door. Keep an eye on the finances screen: a healthy balance is the surest way to keep your job.\n"
    "\n"
    "~The transfer market\n"
    "Bids, loans and contract talks all take time. A club that does not want to sell will say so, and a "
    "player who does not like your offer will hold out for a better one. Three deadline periods each season "
    "close the market altogether, so plan your signings early. The scouts and the player search will help "
    "you find the talent you need, at a price you can afford.\n"
    "\n"
    "~On match day\n"
    "Pick your eleven, set the formation and the tactics, then watch the match unfold in full, follow it on "
    "the scanner or read the commentary as it comes in. You can change the side at half time or during a "
    "break in play. Every pass, tackle and shot is worked out from the players' skills and the tactics both "
    "managers have chosen, so a well drilled side can beat a better one.\n"
    "\n"
    "~Your staff\n"
    "No manager wins on his own. Coaches bring on the players in their care, physios get the injured back on "
    "their feet sooner, and scouts find the bargains other clubs miss. Good staff cost good money, and the "
    "board will only let you hire as many as the club can carry, so choose them with care. A coach who knows "
    "his trade is worth more than a star who sits on the bench.\n"
    "\n"
    "~Training\n"
    "Every week of the season your players train, and what they work on is up to you. Set a schedule for the "
    "whole squad or pick out a player and work on his weaknesses. Push them too hard and the injuries will "
    "mount up; go too easy and the fitness will fade before the spring. Young players learn fastest, and the "
    "right coach can turn a raw youngster into the heart of your side within a couple of seasons.\n"
    "\n"
    "~The long season\n"
    "A season is long, and it is rarely won in the autumn. Cup ties come thick and fast in the winter, "
    "injuries and suspensions thin the squad, and the transfer deadlines leave you with the players you "
    "have. A squad deep enough to cope, and a manager calm enough to rotate it, will still be going strong "
    "when the title is settled in the last weeks of the season.\n"
    "\n"
    "~Saving your career\n"
    "Your career can be saved at any time from the File menu, and the game keeps an automatic save of its own "
    "once a month. A career can last as long as you like: many seasons, several clubs, and perhaps one day "
    "the job you always wanted.\n"
    "\n"
    "~A word of thanks\n"
    "To everyone who wrote in, tested the early versions late into the night, or simply told us that their "
    "team would never play like that: this one is for you. Good luck, and may your side always keep a clean "
    "sheet.";

// One help entry: the title's text number, a spare word, the help value and
// its text.
struct HelpEntry {
  int16_t title;
  int16_t spare;
  // Unused by the code shown: only the title, the value and the text are read.
  int16_t value;
  // The help text, with paragraphs split by blank lines and a leading "~" marking a heading line.
  // An entry whose text is null is never found by FindHelpEntry.
  const char* text;
};

constexpr int16_t kTextBackgroundTitle = 762;  // "Gafferon Background"

// With one entry, FindHelpEntry answers 0 for HELP_VALUE_BACKGROUND and -1 for any other value,
// and DoHelpPanel accepts only entry 0.
constexpr int kHelpEntries = 1;
constexpr HelpEntry kHelpTable[kHelpEntries] = {
    {kTextBackgroundTitle, 0, HELP_VALUE_BACKGROUND, kBackgroundText},
};

// ---- the panel's layout (menu units of the 640 x 480 layout) ----

constexpr int kDarkenPercent = 75;  // opacity 191
// The box covers x 20..620 and y 30..450, leaving a 30-unit band below it in the 480-high layout.
constexpr int kBoxX = 20, kBoxY = 30, kBoxW = 600, kBoxH = 420;
constexpr uint16_t kBoxColour = 0x194B;  // a deep blue
constexpr int kTitleX = 305, kTitleY = 35, kTitleFont = 2;
constexpr int kTextFont = 1;
// The text starts at y 76, and the page holds kTextArea / lineHeight - 1 lines. For example, with
// a line height of 16 that is 358 / 16 - 1 = 21 lines.
constexpr int kTextTop = 76, kTextArea = 358;
constexpr int kBodyX = 36, kHeadingX = 46, kTextWidth = 540;
constexpr int kArrowX = 600;  // the arrows' centre line
constexpr int kArrowHalf = 10, kArrowHeight = 10;
// Each page arrow is two arrows 6 units apart (82 and 88, 422 and 428), so it reads as a double
// arrow beside the single line arrows at 119 and 391.
constexpr int kPageUpY1 = 82, kPageUpY2 = 88, kLineUpY = 119;
constexpr int kLineDownY = 391, kPageDownY1 = 422, kPageDownY2 = 428;
// The track runs from 140 to 380, a 240-unit column between the two line arrows.
constexpr int kTrackX = 594, kTrackW = 12, kTrackTop = 140, kTrackBottom = 380;
// Keeps the thumb clickable-sized on very long texts, where 240 * visible / lines would fall below
// 6.
constexpr int kThumbMinimum = 6;
constexpr uint16_t kArrowColour = 0xFFEF, kDimmedColour = 0x4A69;
constexpr uint16_t kTrackColour = 0x08A3, kThumbColour = 0x8C71;

// The text colours: 0 white, 1 light yellow, 2 black.
constexpr int kBodyColour = 0, kHeadingColour = 1, kShadowColour = 2;

// Keyboard keys (extended bit x 128 + scan code).
constexpr int kHelpKeyEscape = 1, kHelpKeyUp = 200, kKeyPageUp = 201, kHelpKeyDown = 208, kKeyPageDown = 209;

// The scroll buttons: invisible boxes around the arrows, answering their
// action.
const PageButton kScrollButtons[] = {
    {PAGE_BUTTON, kArrowX - 14, kPageUpY1 - 4, 28, 26, 0, {}, 0, nullptr, HELP_PAGE_UP},
    {PAGE_BUTTON, kArrowX - 14, kLineUpY - 6, 28, 22, 0, {}, 0, nullptr, HELP_LINE_UP},
    {PAGE_BUTTON, kArrowX - 14, kLineDownY - 6, 28, 22, 0, {}, 0, nullptr, HELP_LINE_DOWN},
    {PAGE_BUTTON, kArrowX - 14, kPageDownY1 - 6, 28, 28, 0, {}, 0, nullptr, HELP_PAGE_DOWN},
    {PAGE_END, 0, 0, 0, 0, 0, {}, 0, nullptr, 0},
};

// State of the one open background panel. The text is owned through AllocateMemory from
// PrepareText until RunHelpPanel frees it on close.
struct HelpState {
  char* text = nullptr;              // the managed copy of the text
  std::vector<uint32_t> lineStarts;  // offsets of the wrapped lines in it
  HelpPanelView view;
};
HelpState gHelp;

// The registered reset for RESET_MENUS replaces the whole state, view included, with an empty one.
void Help_Reset() { gHelp = HelpState{}; }

// ---- drawing ----

// An arrow of kArrowHeight rows, its point up or down, centred on kArrowX
// from y down.
void DrawArrow(int y, bool up, bool dimmed) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, dimmed ? kDimmedColour : kArrowColour);
  for (int row = 0; row < kArrowHeight; ++row) {
    // The half-width grows linearly over the rows. For an up arrow, row 0 gives 0 (one unit wide),
    // row 4 gives 4 * 10 / 9 = 4 (9 wide) and row 9 gives 10 (21 wide). A down arrow uses the rows
    // in reverse.
    const int half = (up ? row : kArrowHeight - 1 - row) * kArrowHalf / (kArrowHeight - 1);
    DrawFilledRectangle(kArrowX - half, y + row, 2 * half + 1, 1);
  }
}

// Draws the track, then sizes and places the thumb, storing thumbY and thumbH in the view so
// HelpPanel_View shows them.
void HelpPanel_DrawThumb(HelpPanelView& v) {
  const int track = kTrackBottom - kTrackTop;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kTrackColour);
  DrawFilledRectangle(kTrackX, kTrackTop, kTrackW, track);
  const int scrollable = v.lines - v.visible;
  if (scrollable <= 0) {
    v.thumbY = kTrackTop;
    v.thumbH = track;
  } else {
    // The thumb is proportional to the visible share of the text. For example, 100 lines with 20
    // visible give max(6, 240 * 20 / 100) = 48. With first = 40 and 80 scrollable lines, thumbY is
    // 140 + 192 * 40 / 80 = 236.
    v.thumbH = std::max(kThumbMinimum, track * v.visible / v.lines);
    v.thumbY = kTrackTop + (track - v.thumbH) * v.first / scrollable;
  }
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kThumbColour);
  DrawFilledRectangle(kTrackX + 1, v.thumbY, kTrackW - 2, v.thumbH);
}

void DrawPage(HelpPanelView& v) {
  // Both arrows of a direction dim together once the page can move no further that way. When the
  // whole text fits, lines - visible is at most 0, so both dim.
  v.upDimmed = v.first <= 0;
  v.downDimmed = v.first >= v.lines - v.visible;
  DrawArrow(kPageUpY1, true, v.upDimmed);
  DrawArrow(kPageUpY2, true, v.upDimmed);
  DrawArrow(kLineUpY, true, v.upDimmed);
  DrawArrow(kLineDownY, false, v.downDimmed);
  DrawArrow(kPageDownY1, false, v.downDimmed);
  DrawArrow(kPageDownY2, false, v.downDimmed);
  HelpPanel_DrawThumb(v);
  SetFont(kTextFont);
  // Stops early on the last page, or when the text has no lines, leaving the rest of the area
  // blank.
  for (int i = 0; i < v.visible && v.first + i < v.lines; ++i) {
    const char* line = gHelp.text + gHelp.lineStarts[static_cast<size_t>(v.first + i)];
    const int y = kTextTop + i * v.lineHeight;
    // A heading skips its "~" and is drawn twice: first offset one unit right in the shadow colour
    // while the scoped TextOutline lives, then in light yellow on top.
    if (line[0] == '~') {
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kShadowColour);
      {
        const TextOutline shadow;
        DoTextAddr(kHeadingX + 1, y, ALIGN_LEFT | ALIGN_TOP, line + 1);
      }
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kHeadingColour);
      DoTextAddr(kHeadingX, y, ALIGN_LEFT | ALIGN_TOP, line + 1);
    } else {
      SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kBodyColour);
      DoTextAddr(kBodyX, y, ALIGN_LEFT | ALIGN_TOP, line);
    }
  }
  // Records each page drawn, one per pass of RunHelpPanel's loop, for readers of HelpPanel_View.
  v.firstShown.push_back(v.first);
}

// Copies the text into the managed block, without a trailing line break, and
// wraps it to the panel's width in the text font.
void PrepareText(const char* text) {
  // A null text is treated as empty. One trailing line break is dropped so that the wrap does not
  // end in an empty line.
  size_t length = std::strlen(text ? text : "");
  if (length > 0 && text[length - 1] == '\n') --length;
  AllocateMemory(&gHelp.text, static_cast<uint32_t>(length + 1), ManualFree);
  if (length > 0) std::memcpy(gHelp.text, text, length);
  gHelp.text[length] = '\0';
  SetFont(kTextFont);
  // Every line but the last uses up at least one character (its own or the
  // break after it), so the text has at most this many.
  std::vector<char*> lines(length + 1);
  const int most = static_cast<int>(lines.size());
  // XDoTextAddr fills at most `most` line pointers into gHelp.text and answers how many it found.
  // An empty text skips the call and gives no lines.
  const int count = length > 0 ? XDoTextAddr(gHelp.text, kTextWidth, lines.data(), most) : 0;
  gHelp.lineStarts.clear();
  for (int i = 0; i < count; ++i)
    gHelp.lineStarts.push_back(static_cast<uint32_t>(lines[static_cast<size_t>(i)] - gHelp.text));
}

}  // namespace

REGISTER_RESET(RESET_MENUS, Help_Reset);

// Answers the table index of the entry with that help value, which DoHelpPanel then takes, or -1.
int16_t FindHelpEntry(int16_t value) {
  for (int i = 0; i < kHelpEntries; ++i)
    if (kHelpTable[i].value == value && kHelpTable[i].text) return static_cast<int16_t>(i);
  return -1;
}

const HelpPanelView& HelpPanel_View() { return gHelp.view; }

// Waits pointer frame by pointer frame until a scroll button or a key gives an action. A button
// hit is checked before the keys in the same frame, and the keys are checked in a fixed order.
int16_t HelpPanel_WaitInput() {
  int16_t action = 0;
  int x = 0, y = 0, buttons = 0;
  while (action == 0) {
    WaitPointerFrame(&x, &y, &buttons);
    const int16_t id = FindButtonAtPos(kScrollButtons, buttons, x, y);
    if (id > 0)
      action = id;
    else if (KeyWasPressed(kHelpKeyUp))
      action = HELP_LINE_UP;
    else if (KeyWasPressed(kHelpKeyDown))
      action = HELP_LINE_DOWN;
    else if (KeyWasPressed(kKeyPageUp))
      action = HELP_PAGE_UP;
    else if (KeyWasPressed(kKeyPageDown))
      action = HELP_PAGE_DOWN;
    else if (KeyWasPressed(kHelpKeyEscape))
      action = HELP_CLOSE;
  }
  while (buttons & 1) WaitPointerFrame(&x, &y, &buttons);
  return action;
}

// Saves the font, the three draw attributes and the whole screen picture, then restores all of
// them after the panel closes. The caller's screen comes back unchanged.
void RunHelpPanel(const char* title, const char* text) {
  // Without a menu screen (the world's own tests) the panel is only logged,
  // as the message box is.
  if (!MenuBufferPixels()) {
    MenuPrims_Log("DoHelpPanel").text = title ? title : "";
    return;
  }
  const int font = GetFont();
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  const int32_t colour = GetDrawAttribute(DRAW_ATTR_TEXT_COLOUR);
  const int32_t buttonType = GetDrawAttribute(DRAW_ATTR_BUTTON_TYPE);
  const ScreenPicture screen = KeepWholeScreenPicture();

  gHelp.view = HelpPanelView{};
  HelpPanelView& v = gHelp.view;
  PrepareText(text);
  v.lines = static_cast<int>(gHelp.lineStarts.size());
  SetFont(kTextFont);
  GetStringSize("", nullptr, &v.lineHeight);
  if (v.lineHeight <= 0) v.lineHeight = MenuFontCellHeight(kTextFont);
  // Both sides are kept at least 1, so a zero or odd line height cannot divide by zero or leave
  // the page without a line.
  v.visible = std::max(1, kTextArea / std::max(1, v.lineHeight) - 1);

  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x0000);
  // Darkens the whole layout behind the box before the box and the title are drawn.
  DrawShadeRectangle(0, 0, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, kDarkenPercent);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kBoxColour);
  DoButton(kBoxX, kBoxY, kBoxW, kBoxH);
  SetFont(kTitleFont);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kShadowColour);
  {
    const TextOutline shadow;
    DoTextAddr(kTitleX + 2, kTitleY + 2, ALIGN_HCENTRE | ALIGN_TOP, title ? title : "");
  }
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, kHeadingColour);
  DoTextAddr(kTitleX, kTitleY, ALIGN_HCENTRE | ALIGN_TOP, title ? title : "");
  // The bare panel (box and title, no page) is kept once. Each pass puts it back before drawing,
  // which wipes the previous page's text, arrows and thumb.
  const ScreenPicture panel = KeepWholeScreenPicture();

  // Keys pressed before the panel opened do not act in it.
  for (int key : {kHelpKeyEscape, kHelpKeyUp, kHelpKeyDown, kKeyPageUp, kKeyPageDown}) KeyWasPressed(key);
  // The highest first line. The loop clamps first into 0..last after every action.
  const int last = std::max(0, v.lines - v.visible);
  for (;;) {
    PutBackScreenPicture(panel);
    DrawPage(v);
    const int16_t action = HelpPanel_WaitInput();
    v.actions.push_back(action);
    // The close action is recorded in v.actions before the loop ends.
    if (action == HELP_CLOSE) break;
    switch (action) {
      // A page step is visible - 1, so one line of the old page stays in view. For example, with
      // 21 visible and 30 lines, page down from 0 asks for 20 and is clamped to last = 9.
      case HELP_PAGE_DOWN: v.first += v.visible - 1; break;
      case HELP_LINE_DOWN: v.first += 1; break;
      case HELP_PAGE_UP: v.first -= v.visible - 1; break;
      case HELP_LINE_UP: v.first -= 1; break;
      default: break;
    }
    v.first = std::clamp(v.first, 0, last);
  }

  // The text and its line offsets live only while the panel is open.
  FreeMemory(&gHelp.text);
  gHelp.lineStarts.clear();
  PutBackScreenPicture(screen);
  UpdateMenuScreen();
  SetFont(font);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, buttonType);
}

// Takes a table index (as FindHelpEntry answers), not a help value. Any other index stops the
// program with a fatal error.
void DoHelpPanel(int16_t entry) {
  if (entry < 0 || entry >= kHelpEntries)
    FatalError("Error: DoHelpPanel(): help value %d out of range\n", entry);
  const HelpEntry& e = kHelpTable[entry];
  RunHelpPanel(GetTextNoAddr(e.title), e.text);
}

// ---- the Tactics Designer Help screen ----

namespace {

constexpr int16_t kTacticsHelpTitle = 1338;  // "Tactics Designer Help"
// Text numbers of the tabs, in the order of kTabNames.
constexpr int16_t kTabTexts[TACTICS_HELP_TABS] = {1339, 1342, 1341, 1340, 1585};
constexpr const char* kTabNames[TACTICS_HELP_TABS] = {"General", "Forward", "Midfield", "Defence", "Controls"};
// Indexed by area / 2 in TacticsHelp_Refresh, so each area text labels two consecutive areas,
// numbered 1 and 2.
constexpr int16_t kAreaTexts[3] = {567, 609, 608};  // "Forward", "Midfield", "Defence"
// The option TacticsHelp_Back leaves to, so the front end's dispatch loop acts on it next.
constexpr int16_t kOptionDesigner = 26;
constexpr int kHelpFont = 1;
constexpr int kHelpTextX = 40, kHelpTextY = 80;

struct TacticsHelpState {
  TacticsHelpView view{};
  // Holds the tab's text followed by two zero bytes. The pointers in `lines` point into it, so it
  // must not be reassigned while they are in use.
  std::vector<char> text;              // the tab's text, split into lines in place
  std::vector<const char*> lines;      // the wrapped lines in it
  // Points at kHelpScrollButtons only while the text runs past a page. Otherwise it is null, so
  // MI_SUBTABLE_VAR includes no scroll buttons.
  const MenuItem* scrollTable = nullptr;
};
TacticsHelpState gTacticsHelp;

// A prepared value of -1 matches no tab, so the first Refresh wraps the text afresh.
void TacticsHelp_ResetState() {
  gTacticsHelp = TacticsHelpState{};
  gTacticsHelp.view.prepared = -1;
}

// The tab's text copied (two zero bytes after it) and wrapped to the text
// column in the text font.
void PrepareTab(int16_t tab) {
  // Copies the tab's text and wraps it in the help font at TACTICS_HELP_TEXT_WIDTH. The caller's
  // font is restored afterwards, and the view is reset to the tab's first line.
  TacticsHelpState& h = gTacticsHelp;
  const char* source = GetTextNoAddr(kTabTexts[tab]);
  const size_t length = std::strlen(source ? source : "");
  h.text.assign(length + 2, '\0');
  if (length > 0) std::memcpy(h.text.data(), source, length);
  h.lines.clear();
  const int font = GetFont();
  SetFont(kHelpFont);
  // Every line uses up at least one character, so the text has at most this many.
  std::vector<char*> lines(length + 1);
  // An empty text gives 0 lines without calling XDoTextAddr.
  const int count = length > 0 ? XDoTextAddr(h.text.data(), TACTICS_HELP_TEXT_WIDTH, lines.data(),
                                             static_cast<int>(lines.size()))
                               : 0;
  SetFont(font);
  for (int i = 0; i < count; ++i) h.lines.push_back(lines[static_cast<size_t>(i)]);
  h.view.lines = count;
  h.view.first = 0;
  h.view.prepared = tab;
}

// The owner-draw callback ignores the rectangle it is given. It draws up to TACTICS_HELP_PAGE
// lines from `first`, spaced by the help font's height, or by its cell height when the measured
// height is not positive.
void DrawHelpText(int, int, int, int) {
  const TacticsHelpView& v = gTacticsHelp.view;
  SetFont(kHelpFont);
  int height = 0;
  GetStringSize("", nullptr, &height);
  if (height <= 0) height = MenuFontCellHeight(kHelpFont);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  for (int i = 0; i < TACTICS_HELP_PAGE && v.first + i < v.lines; ++i)
    DoTextAddr(kHelpTextX, kHelpTextY + i * height, ALIGN_LEFT | ALIGN_TOP, TacticsHelp_Line(v.first + i));
}

// One callback per tab through the template argument. It answers a redraw only when the tab really
// changed, so clicking the tab already shown answers 0.
template <int16_t Tab>
int16_t TabClicked(MenuHotspot*) {
  const int16_t before = gTacticsHelp.view.tab;
  TacticsHelp_SelectTab(Tab);
  return gTacticsHelp.view.tab != before ? int16_t{MENU_RESULT_REDRAW} : int16_t{0};
}
// Both scroll buttons always ask for a redraw, even when TacticsHelp_Scroll left `first` where it
// was.
int16_t HelpScrollUp(MenuHotspot*) { TacticsHelp_Scroll(-1); return MENU_RESULT_REDRAW; }
int16_t HelpScrollDown(MenuHotspot*) { TacticsHelp_Scroll(1); return MENU_RESULT_REDRAW; }
// Sets the designer option and answers MENU_RESULT_LEAVE.
int16_t HelpBack(MenuHotspot*) { return TacticsHelp_Back(); }

// MI_STRING_VAR reads a string pointer, so each area's label buffer in the view is reached through
// one of these pointers, which TacticsHelp_Refresh sets.
const char* gAreaLabelPtr[TACTICS_HELP_AREAS] = {};

// One area label: its colour variable, then its text at 487,110. The included table reads these
// through the first elements of the colour array and the pointer array.
const MenuItem kAreaLabel[] = {
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, sizeof(int16_t), MenuVar(&gTacticsHelp.view.areaColour[0]), {}},
    {MI_STRING_VAR, 487, 110, ALIGN_LEFT | ALIGN_VMIDDLE, sizeof(const char*), MenuVar(&gAreaLabelPtr[0]), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// The scroll buttons are plain "^" and "v" string buttons, shown only through
// gTacticsHelp.scrollTable.
const MenuItem kHelpScrollButtons[] = {
    {MI_STRING_BUTTON, 400, 90, 30, 30, MenuArg("^"), MenuArg(HelpScrollUp)},
    {MI_STRING_BUTTON, 400, 400, 30, 30, MenuArg("v"), MenuArg(HelpScrollDown)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

REGISTER_RESET(RESET_MENUS, TacticsHelp_ResetState);

// Each tab button is preceded by a colour variable, so the selected tab is drawn in colour 1 and
// the others in colour 0. The button type and text colour are then set back to 0 for the back
// region and the shared header.
const MenuItem TacticsHelpMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(TacticsHelp_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTacticsHelpTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 72, 560, 400, MenuArg(DrawHelpText), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, 0, TACTICS_HELP_AREAS, 44, MenuArg(static_cast<const void*>(kAreaLabel)), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gTacticsHelp.scrollTable), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gTacticsHelp.view.tabColour[0]), {}},
    {MI_STRING_BUTTON, 74, 440, 96, 30, MenuArg(kTabNames[0]), MenuArg(TabClicked<0>)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gTacticsHelp.view.tabColour[1]), {}},
    {MI_STRING_BUTTON, 172, 440, 96, 30, MenuArg(kTabNames[1]), MenuArg(TabClicked<1>)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gTacticsHelp.view.tabColour[2]), {}},
    {MI_STRING_BUTTON, 270, 440, 96, 30, MenuArg(kTabNames[2]), MenuArg(TabClicked<2>)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gTacticsHelp.view.tabColour[3]), {}},
    {MI_STRING_BUTTON, 368, 440, 96, 30, MenuArg(kTabNames[3]), MenuArg(TabClicked<3>)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gTacticsHelp.view.tabColour[4]), {}},
    {MI_STRING_BUTTON, 466, 440, 96, 30, MenuArg(kTabNames[4]), MenuArg(TabClicked<4>)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(HelpBack)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, MenuArg(TacticsHelp_Leave), MenuArg(DefaultBackHandler)},
};

// Opens the screen's state only on the init event. Every call refreshes labels, colours and scroll
// buttons, and wraps the text again only when the tab changed.
int16_t TacticsHelp_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) TacticsHelp_Open();
  TacticsHelp_Refresh();
  return 0;
}

void TacticsHelp_Open() {
  TacticsHelpView& v = gTacticsHelp.view;
  v.first = 0;
  v.tab = 0;
  // Prepared is set to 1 while tab 0 is shown, so the next Refresh wraps tab 0's text.
  v.prepared = 1;  // not the tab shown: its text is prepared afresh
  gTacticsHelp.lines.clear();
  gTacticsHelp.text.clear();
  SetScreenHeader(3);
}

void TacticsHelp_Refresh() {
  TacticsHelpView& v = gTacticsHelp.view;
  // An empty line list also forces a fresh wrap, so a tab with no text is wrapped again on every
  // call.
  if (v.tab != v.prepared || gTacticsHelp.lines.empty()) PrepareTab(v.tab);
  v.scrollShown = v.lines > TACTICS_HELP_PAGE;
  gTacticsHelp.scrollTable = v.scrollShown ? kHelpScrollButtons : nullptr;
  for (int a = 0; a < TACTICS_HELP_AREAS; ++a) {
    std::snprintf(v.areaLabel[a], sizeof v.areaLabel[a], "%s %d", GetTextNoAddr(kAreaTexts[a / 2]), a % 2 + 1);
    gAreaLabelPtr[a] = v.areaLabel[a];
    // The two areas of tab k + 1 are highlighted: for example, tab 1 (Forward) gives areas 0 and 1
    // colour 1, and every other area colour 7.
    v.areaColour[a] = a / 2 + 1 == v.tab ? 1 : 7;
  }
  for (int t = 0; t < TACTICS_HELP_TABS; ++t) v.tabColour[t] = t == v.tab ? 1 : 0;
}

void TacticsHelp_SelectTab(int16_t tab) {
  TacticsHelpView& v = gTacticsHelp.view;
  // Out-of-range tabs and the current tab change nothing. A new tab starts at its first line, and
  // its text is wrapped by the next Refresh.
  if (tab < 0 || tab >= TACTICS_HELP_TABS || tab == v.tab) return;
  v.tab = tab;
  v.first = 0;
}

void TacticsHelp_Scroll(int direction) {
  TacticsHelpView& v = gTacticsHelp.view;
  // Scrolls a whole page at a time, clamped to the ends. For example, with a page of 20 and 30
  // lines, down from 0 gives min(20, 10) = 10 and up from 10 gives 0. A text that fits on one page
  // does not scroll.
  if (v.lines <= TACTICS_HELP_PAGE) return;
  if (direction > 0) v.first = std::min(v.first + TACTICS_HELP_PAGE, v.lines - TACTICS_HELP_PAGE);
  if (direction < 0) v.first = std::max(v.first - TACTICS_HELP_PAGE, 0);
}

int16_t TacticsHelp_Back() {
  MenuOption = kOptionDesigner;
  return MENU_RESULT_LEAVE;
}

// Runs when the screen is left. It releases the text's storage and marks no tab prepared, so
// reopening wraps the text afresh.
void TacticsHelp_Leave() {
  gTacticsHelp.text.clear();
  gTacticsHelp.text.shrink_to_fit();
  gTacticsHelp.lines.clear();
  gTacticsHelp.view.prepared = -1;
}

const TacticsHelpView& TacticsHelp_View() { return gTacticsHelp.view; }

const char* TacticsHelp_Line(int i) {
  // An index outside the wrapped lines answers an empty string instead of failing.
  if (i < 0 || i >= static_cast<int>(gTacticsHelp.lines.size())) return "";
  return gTacticsHelp.lines[static_cast<size_t>(i)];
}

// Answers -1 for a tab outside 0..TACTICS_HELP_TABS - 1.
int16_t TacticsHelp_TabText(int16_t tab) { return tab >= 0 && tab < TACTICS_HELP_TABS ? kTabTexts[tab] : int16_t{-1}; }
