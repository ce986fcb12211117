// The "Commentary" view: the match's figures on the menu screen.
#include "generic/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/comments.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "generic/hud.h"
#include "generic/matchctrl.h"
#include "gamecode/matchgrabs.h"
#include "world/kit_designs.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "platform/layout.h"

namespace {

// ---- the panel's layout (menu units of the 640 x 480 screen) ----

// The commentary box at the top: lines centred at x 320 from y 20.
constexpr int kCommentX = 320, kCommentY = 20, kCommentLineStep = 10, kCommentLines = 3;
// The commentary box's rectangle. DrawStaticPanel frames it 4 units outside, DrawCommentary
// restores exactly this area before writing, and its width of 400 is both the wrap width for the
// line splitter and the basis of the longest word allowed.
constexpr int kCommentBoxX = 120, kCommentBoxY = 16, kCommentBoxW = 400, kCommentBoxH = 34;
// Score and clock.
constexpr int kScoreY = 56, kScoreLeftX = 40, kScoreRightX = 600;
// The aggregate goals of a second leg, drawn in the small font just below the score line at the
// far left and right edges.
constexpr int kAggregateY = 62, kAggregateLeftX = 11, kAggregateRightX = 629;
// DrawClock restores 128 x 16 from (278, 68), so the "Inj. Time" note at x 340 lies inside the
// cleared area.
constexpr int kClockX = 280, kClockY = 69;
constexpr int kClockNoteX = 340, kClockW = 128;
// The small pitch.
constexpr int kPitchBoxLeft = 236, kPitchBoxRight = 405, kPitchBoxTop = 85, kPitchBoxBottom = 200;
// Analysis_MiniPitchPoint maps the pitch's length onto 157 units from x 242 and its width onto 107
// units from y 91. The drawn pitch therefore ends at x 399 and y 198, inside the grass box of
// 236-405 by 85-200.
constexpr int kPitchOriginX = 242, kPitchOriginY = 91, kPitchScaleX = 157, kPitchScaleY = 107;
// A marker is centred on its mapped point. DrawMiniPitch skips any marker that would stick out of
// the box.
constexpr int kMarkerW = 12, kMarkerH = 10;
// The ball's square; with its one-unit rim it covers 6 x 6.
constexpr int kBallSize = 4;
// The balance graph: a column 2 wide per second minute, 100 lines high.
constexpr int kGraphX = 232, kGraphTop = 206, kGraphLines = 100, kGraphScale = 180, kGraphColumnW = 2;
// The size of the smoothed values array. graphDrawn keeps half as many entries, one for each even
// minute.
constexpr int kBalanceSamples = 120;  // minutes 0-119 are read
// The player panels of the two sides.
// Each side's eleven by position line under the headings of their three
// figures: shots, goals and completed passes, right-aligned at the columns.
// The rows stand 9 apart so that the headings, the eleven and the frame fit
// between the score line above and the goals below.
constexpr int kPlayersX[2] = {8, 412}, kHeadingsY = 78, kPlayersY = 89, kPlayersW = 220, kPlayerRowH = 9;
// The frame runs from y 74 and is 89 - 78 + 99 + 8 = 118 high, down to y 192.
constexpr int kPlayersFrameTop = kHeadingsY - 4, kPlayersFrameH = kPlayersY - kHeadingsY + 11 * kPlayerRowH + 8;
constexpr int kFigureColumns = 3;
// Offsets from a side's panel x at which the three figures and their headings are right-aligned.
constexpr int kFigureColumnX[kFigureColumns] = {140, 172, 212};
constexpr int16_t kFigureHeadingTexts[kFigureColumns] = {2540, 2541, 2542};  // "Shots", "Goals", "Passes"
// The event box of the day's other matches.
constexpr int kEventBoxX = 232, kEventBoxY = 322, kEventBoxW = 176, kEventBoxH = 22;
// The team figures.
constexpr int kFiguresY = 350, kFiguresStep = 14, kFiguresLeftX = 260, kFiguresRightX = 380;
// The row order must match both kFigureLabels in DrawStaticPanel and the figures indices in
// DrawFigures.
constexpr int kFigureRows = 5;
// The goals, cards and substitutions: newest at the bottom.
constexpr int kGoalsX[2] = {0, 404}, kGoalsBottomY = 294, kGoalsStep = 16, kGoalsShown = 7, kGoalsW = 226;  // short of the graph
// Indexed by whether the entry is a red card: 0 for a yellow card, 1 for a red one.
constexpr int kCardIcons[2] = {11, 12};  // yellow, red
constexpr int kGoalsNameX = 28;  // after "Sub" or a card
// The speed line and the "Subs/Tactics" button.
constexpr int kSpeedX = 50, kSpeedY = 446;
// ReadInput tests a click against this same rectangle, with half-open bounds.
constexpr int kButtonX = 480, kButtonY = 436, kButtonW = 128, kButtonH = 26;

// Colours (RGB565).
constexpr uint16_t kPanelColour = 0x1926;
// Used for the box frames and the graph's axes.
constexpr uint16_t kFrameColour = 0x4A8C;
constexpr uint16_t kPitchColour = 0x2C44;
constexpr uint16_t kLineColour = 0xDEFB;
// Text colours are the menu's text colour numbers.
constexpr int kTextColour = 0;     // white
constexpr int kShadowColour = 2;   // black
constexpr int kHeadingColour = 8;  // yellow
constexpr int kDimTextColour = 10;  // grey
constexpr uint16_t kButtonColour = 0x3A9F;

// All the view's state lives in the single instance gView. Analysis_Reset replaces it with a fresh
// default, which also marks every graph column as not drawn.
struct AnalysisState {
  // The current index into the game speed table, changed only through Analysis_SetGameSpeed.
  int16_t speedIndex = GAME_SPEED_DEFAULT;
  GameSpeedPacing pacing;
  // Counts the frames that were not skipped, plus every frame while headless or not created.
  // DueParts derives each part's cadence from it.
  int32_t frame = 0;
  // Set by Analysis_RequestFullRedraw and cleared by the next UpdatePanel after it has asked for
  // every part.
  int16_t fullRedraw = 0;
  // A change of period against this value forces a full redraw. Analysis_Create sets it, so the
  // first frame does not redraw again.
  int16_t lastPeriod = -1;
  // Red, green and blue as percentages, white and black until TakeKitColours replaces them.
  int kit[2][3] = {{100, 100, 100}, {0, 0, 0}};
  // comment is the latest text read from the commentary. commentCopy is the text the box last
  // drew, and a difference between the two makes DueParts redraw the box.
  std::string comment, commentCopy;
  uint32_t commentSerial = 0;
  // The remaining pause in seconds. pauseRunning and pauseStart record that the pause has begun
  // and at which tick.
  int16_t pauseSeconds = 0;
  bool pauseRunning = false;
  uint32_t pauseStart = 0;
  // The previous frame's buttons, so that a click counts only on the press.
  int32_t lastButtons = 0;
  // The parts bitmask of the last DrawParts call.
  uint32_t drawnParts = 0;
  bool created = false;
  bool headless = false;  // no screen to show the panel on
  bool openedMenus = false;  // the view opened the menu screen (and closes it)
  // The graph as it stands on the screen: the value of each column (every
  // second minute), -1 not drawn, and the length it was drawn for.
  int16_t graphDrawn[kBalanceSamples / 2];
  int graphLengthDrawn = 0;
  // -1 marks every column as not drawn, so the first DrawGraph draws them all.
  AnalysisState() { std::fill(std::begin(graphDrawn), std::end(graphDrawn), int16_t{-1}); }
};

AnalysisState gView;

// A match played where no 640 x 480 screen mode exists (the headless match
// tools and tests) has no panel: it is neither drawn nor paced.
bool ScreenAvailable() {
  // Tries screen mode kinds 0 to 3 at 640 x 480. Any match means a screen exists.
  for (int kind = 0; kind <= 3; ++kind)
    if (GfxFindMode(PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT, kind) >= 0) return true;
  return false;
}

// ---- colours ----

uint16_t Rgb565(int r, int g, int b) {
  // Out-of-range channels are clamped so that the shifts below cannot spill into the neighbouring
  // fields.
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  // Keeps the top 5, 6 and 5 bits. For example, (255, 128, 0) gives 31<<11 | 32<<5 | 0 = 0xFC00.
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// A kit colour (percentages) at `percent` of its brightness.
uint16_t KitShade(int side, int percent) {
  const int* c = gView.kit[side];
  // Each percentage is turned into 0-255 and then scaled. For example, a kit of (100, 50, 0) at
  // 85% gives (216, 107, 0).
  return Rgb565(c[0] * 255 / 100 * percent / 100, c[1] * 255 / 100 * percent / 100, c[2] * 255 / 100 * percent / 100);
}

// Line `line` of a graph part in the side's ramp, mixed half and half with
// the kit colour itself.
uint16_t GraphShade(int side, int line) {
  const int* c = gView.kit[side];
  const int ramp = 55 + line * 45 / kGraphLines;
  int rgb[3];
  for (int k = 0; k < 3; ++k) {
    const int full = c[k] * 255 / 100;
    rgb[k] = (full * ramp / 100 + full) / 2;
  }
  return Rgb565(rgb[0], rgb[1], rgb[2]);
}

// Thin wrappers that set the fill colour for rectangles and the text colour number for text.
void Fill(uint16_t colour) { SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour); }
void Ink(int colour) { SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour); }

constexpr uint16_t kAlignTopLeft = ALIGN_LEFT | ALIGN_TOP;

// Copies the saved background from the static panel back over a rectangle. Every dynamic part
// clears its area this way before drawing.
void Restore(int x, int y, int w, int h) { RestoreBackgroundRect(x, y, w, h, kAlignTopLeft); }

// ---- the match as the panel reads it ----

uint8_t* Team(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side]; }

std::string TeamName(int side) {
  // The setup name field need not end in a NUL, so strnlen bounds it at the field's size.
  const char* name = reinterpret_cast<const char*>(Team(side) + SETUP_TEAM_NAME);
  return std::string(name, strnlen(name, SETUP_TEAM_NAME_SIZE));
}

std::string ObjectName(int object) {
  // An index outside the match players yields an empty name rather than reading past MatchObjects.
  if (object < 0 || object >= MATCH_PLAYERS) return "";
  const char* name = MatchObjects[object].name;
  return std::string(name, strnlen(name, sizeof MatchObjects[object].name));
}

int SetupPlayerI16(int side, int player, int field) {
  // Reads a 16-bit field of the player's entry in the match setup record.
  return LoadI16(GetMatchSetupRecord() + SetupPlayerOffset(side, player) + field);
}

bool OnPitch(int object) {
  const MatchObject& o = MatchObjects[object];
  // A player counts as on the pitch only when not sent off the pitch, not on the bench and with a
  // motion other than -1.
  return o.offPitch == 0 && o.onBench == 0 && o.motion != -1;
}

void TakeKitColours() {
  for (int side = 0; side < 2; ++side) {
    const uint8_t* design = Team(side) + SETUP_TEAM_KIT;
    // A slot outside 1-3 falls back to slot 1, and a colour outside the table falls back to colour
    // 0, so KitRGB is never indexed out of range.
    int slot = LoadI16(design + KIT_PART_SLOT_OFFSET);  // the shirt's colour slot
    if (slot < 1 || slot > 3) slot = 1;
    int colour = KitDesign_GetColour(design, slot);
    if (colour < 0 || colour >= KIT_COLOURS) colour = 0;
    // Converts the table's 0-255 channels to percentages; 128 becomes 50.
    for (int k = 0; k < 3; ++k) gView.kit[side][k] = KitRGB[static_cast<size_t>(colour)][static_cast<size_t>(k)] * 100 / 255;
  }
}

// ---- the parts ----

void ForgetGraph();

// Paints the whole background, then saves it. Restore calls in the other parts copy from this
// saved image, so DrawParts must run it first whenever it is due.
void DrawStaticPanel() {
  // The fill below paints over the graph, so every column must be marked undrawn for DrawGraph to
  // draw them again.
  ForgetGraph();
  TextFit_NewScreen();  // the panel covers the whole screen
  Fill(kPanelColour);
  // Covers the whole 640 x 480 screen, so no earlier picture shows through.
  DrawFilledRectangle(0, 0, PLAT_LAYOUT_WIDTH, PLAT_LAYOUT_HEIGHT);
  Fill(kFrameColour);
  DrawRectangleOutline(kCommentBoxX - 4, kCommentBoxY - 4, kCommentBoxW + 8, kCommentBoxH + 8);
  // The players' frames start 4 units left of each panel and are 8 units wider than it.
  DrawRectangleOutline(kPlayersX[0] - 4, kPlayersFrameTop, kPlayersW + 8, kPlayersFrameH);
  DrawRectangleOutline(kPlayersX[1] - 4, kPlayersFrameTop, kPlayersW + 8, kPlayersFrameH);
  DrawRectangleOutline(kEventBoxX - 2, kEventBoxY - 2, kEventBoxW + 4, kEventBoxH + 4);
  // The small pitch: grass, touch lines, halfway line and centre spot.
  Fill(kPitchColour);
  DrawFilledRectangle(kPitchBoxLeft, kPitchBoxTop, kPitchBoxRight - kPitchBoxLeft + 1,
                      kPitchBoxBottom - kPitchBoxTop + 1);
  Fill(kLineColour);
  // The outline is one unit larger than the scale, so the mapped points 242-399 and 91-198 lie on
  // or inside it.
  DrawRectangleOutline(kPitchOriginX, kPitchOriginY, kPitchScaleX + 1, kPitchScaleY + 1);
  // The halfway line at x 242 + 78 = 320.
  DrawFilledRectangle(kPitchOriginX + kPitchScaleX / 2, kPitchOriginY, 1, kPitchScaleY + 1);
  // Goal areas 14 wide and 28 high, centred vertically at y 91 + 53.
  DrawRectangleOutline(kPitchOriginX, kPitchOriginY + kPitchScaleY / 2 - 14, 14, 28);
  DrawRectangleOutline(kPitchOriginX + kPitchScaleX - 13, kPitchOriginY + kPitchScaleY / 2 - 14, 14, 28);
  // The graph's axes and its balance line.
  Fill(kFrameColour);
  DrawFilledRectangle(kGraphX - 2, kGraphTop - 1, 1, kGraphLines + 2);
  DrawFilledRectangle(kGraphX - 2, kGraphTop + kGraphLines, kGraphScale / 2 + 4, 1);
  DrawFilledRectangle(kGraphX - 5, kGraphTop + kGraphLines / 2, 3, 1);
  // Headings and the figure rows' labels.
  SetFont(0);
  Ink(kHeadingColour);
  // Centred at x 277, the middle of the roughly 90-unit graph.
  DoTextAddr(kGraphX + kGraphScale / 4, kGraphTop + kGraphLines + 4, ALIGN_HCENTRE | ALIGN_TOP, "Balance of play");
  for (int side = 0; side < 2; ++side)
    for (int column = 0; column < kFigureColumns; ++column)
      DoTextNo(kPlayersX[side] + kFigureColumnX[column], kHeadingsY, ALIGN_RIGHT | ALIGN_TOP,
               kFigureHeadingTexts[column]);
  // The same order as the figure rows of DrawFigures.
  static constexpr const char* kFigureLabels[kFigureRows] = {"Shots at goal", "Shots on target", "Fouls", "Corners",
                                                             "Offside"};
  // The labels in the small font, clear of the counts at either side.
  SetFont(0);
  Ink(kTextColour);
  for (int row = 0; row < kFigureRows; ++row)
    DoTextAddr(PLAT_LAYOUT_WIDTH / 2, kFiguresY + row * kFiguresStep + 2, ALIGN_HCENTRE | ALIGN_TOP,
               kFigureLabels[row]);
  SetFont(1);
  // The "Subs/Tactics" button.
  Fill(kButtonColour);
  // The "Subs/Tactics" button's face and label. The click on it is handled in ReadInput.
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
  DoButton(kButtonX, kButtonY, kButtonW, kButtonH);
  DoTextAddr(kButtonX + kButtonW / 2, kButtonY + kButtonH / 2, ALIGN_CENTRED, "Subs/Tactics");
  // The game speed's buttons left of the speed line: faster above, slower
  // below.
  static constexpr const char* kSpeedSigns[2] = {"+", "-"};
  // The buttons come from GAME_SPEED_BUTTONS, index 0 being "+" and 1 being "-". Each is drawn one
  // unit in from the top and bottom of its hot box.
  for (int n = 0; n < 2; ++n) {
    const ScreenBox& b = GAME_SPEED_BUTTONS[n];
    DoButton(b.x, b.y + 1, b.width, b.height - 2);
    DoTextAddr(b.x + b.width / 2, b.y + b.height / 2, ALIGN_CENTRED, kSpeedSigns[n]);
  }
  // Must come last, so the saved background holds the complete static panel, labels and buttons
  // included.
  SaveScreenBackground();
}

void DrawClock() {
  // The clock and its note, short of the second side's list at x 408.
  Restore(kClockX - 2, kClockY - 1, kClockW, 16);
  SetFont(1);
  Ink(kTextColour);
  // Period 4 is the shoot-out, which shows "Penalties" in place of the time.
  if (period == 4) {
    DoTextAddr(kClockX, kClockY, kAlignTopLeft, "Penalties");
    return;
  }
  const int32_t seconds = std::max<int32_t>(0, GetMatchTimeSeconds());
  char text[16];
  // The minutes are kept within three digits. For example, 5415 seconds gives " 90:15".
  std::snprintf(text, sizeof text, "%3d:%02d", static_cast<int>(seconds / 60 % 1000), static_cast<int>(seconds % 60));
  int width = 0, height = 0;
  // Each character sits in a fixed cell as wide as '0', so the digits do not shift as the time
  // changes. A blank keeps its cell without being drawn, and the width falls back to 9 if the font
  // reports none.
  GetCharSize('0', &width, &height);
  if (width <= 0) width = 9;
  for (int i = 0; text[i] != '\0'; ++i)
    if (text[i] != ' ') DoChar(kClockX + i * width, kClockY, kAlignTopLeft, text[i]);
  if (TimeUp) DoTextAddr(kClockNoteX, kClockY, kAlignTopLeft, "Inj. Time");
}

// Draws the shadow one line lower in the shadow colour, then the text in the text colour on top of
// it.
void ShadowedText(int x, int y, uint16_t alignment, const char* text) {
  Ink(kShadowColour);
  {
    // The outline style lasts only for this block, so the text itself is drawn without it.
    const TextOutline shadow;
    DoTextAddr(x, y + 1, alignment, text);
  }
  Ink(kTextColour);
  DoTextAddr(x, y, alignment, text);
}

void DrawScore() {
  // Clears both score areas, x 4-272 and 370-636, because the team names vary in width.
  Restore(4, kScoreY - 4, 268, 21);
  Restore(370, kScoreY - 4, 266, 21);
  SetFont(1);
  const bool shootout = period == 4;
  // During a shoot-out the shoot-out goals replace the match score.
  const int16_t* goals = shootout ? ShootoutScore : Score;
  char text[96];
  // For example, "Rovers -  2", with the count padded to two places.
  std::snprintf(text, sizeof text, "%s - %2d", TeamName(0).c_str(), goals[0]);
  ShadowedText(kScoreLeftX, kScoreY, kAlignTopLeft, text);
  std::snprintf(text, sizeof text, "%2d - %s", goals[1], TeamName(1).c_str());
  ShadowedText(kScoreRightX, kScoreY, ALIGN_RIGHT | ALIGN_TOP, text);
  if (GetMatchSetupRecord()[SETUP_SECOND_LEG] != 0) {
    SetFont(0);
    for (int side = 0; side < 2; ++side) {
      // The aggregate is this match's Score plus the first leg's goals; 2 and 1 give "(3)".
      const int aggregate = Score[side] + LoadI16(Team(side) + SETUP_TEAM_FIRST_LEG_GOALS);
      std::snprintf(text, sizeof text, "(%d)", aggregate);
      Ink(kTextColour);
      DoTextAddr(side == 0 ? kAggregateLeftX : kAggregateRightX, kAggregateY,
                 side == 0 ? kAlignTopLeft : ALIGN_RIGHT | ALIGN_TOP, text);
    }
  }
}

// Marks every column undrawn and the length as unknown, so the next DrawGraph redraws in full.
void ForgetGraph() {
  std::fill(std::begin(gView.graphDrawn), std::end(gView.graphDrawn), int16_t{-1});
  gView.graphLengthDrawn = 0;
}

// The graph is brought up to date every frame; only the columns from the
// first one whose value changed are drawn again (a column overlaps the next
// on the 120-minute scale).
void DrawGraph() {
  int16_t values[kBalanceSamples];
  const int minute = Analysis_CurrentMinute();
  const int count =
      Analysis_GraphValues(GetMatchResultRecord() + MATCH_BALANCE, kBalanceSamples, minute, values);
  const int length = Analysis_GraphLength();
  // Moving from 90 to 120 minutes rescales every column, so the graph area is cleared and
  // forgotten before redrawing.
  if (length != gView.graphLengthDrawn) {
    Restore(kGraphX, kGraphTop, kGraphScale / 2 + kGraphColumnW, kGraphLines);
    ForgetGraph();
    gView.graphLengthDrawn = length;
  }
  if (count == 0) return;
  // Finds the first even minute whose value differs from what is on screen. Every column from
  // there on is redrawn, because each column may overlap the next one.
  int from = count;
  for (int m = 0; m < count; m += 2)
    if (gView.graphDrawn[m / 2] != values[m]) {
      from = m;
      break;
    }
  for (int m = from; m < count; m += 2) {
    gView.graphDrawn[m / 2] = values[m];
    const int x = Analysis_GraphColumnX(m, length);
    const int split = std::clamp<int>(values[m], 0, kGraphLines);
    for (int line = 0; line < kGraphLines; ++line) {
      const int side = line < split ? 0 : 1;
      // Side 1 counts its lines from the bottom, so both sides brighten toward the split.
      Fill(GraphShade(side, side == 0 ? line : kGraphLines - 1 - line));
      DrawFilledRectangle(x, kGraphTop + line, kGraphColumnW, 1);
    }
  }
}

void DrawMiniPitch() {
  // Clears the whole box each time, wiping the previous frame's markers and ball.
  Restore(kPitchBoxLeft, kPitchBoxTop, kPitchBoxRight - kPitchBoxLeft + 1, kPitchBoxBottom - kPitchBoxTop + 1);
  SetFont(0);
  // The shirt numbers are marks on the pitch: players in a crowd overlap.
  const PictureMarks marks;
  for (int object = 0; object < MATCH_PLAYERS; ++object) {
    if (!OnPitch(object)) continue;
    // Objects are grouped by side, SIDE_OBJECTS to a side; the remainder is the player index in
    // the setup record.
    const int side = object / SIDE_OBJECTS;
    int x = 0, y = 0;
    // A point that maps outside the box is skipped.
    if (!Analysis_MiniPitchPoint(MatchObjects[object].x, MatchObjects[object].y, &x, &y)) continue;
    const int left = x - kMarkerW / 2, top = y - kMarkerH / 2;
    // The whole marker inside the box, or none of it.
    if (left < kPitchBoxLeft || top < kPitchBoxTop || left + kMarkerW > kPitchBoxRight + 1 ||
        top + kMarkerH > kPitchBoxBottom + 1)
      continue;
    Fill(KitShade(side, 85));
    DrawFilledRectangle(left, top, kMarkerW, kMarkerH);
    const int shirt = SetupPlayerI16(side, object % SIDE_OBJECTS, SETUP_PLAYER_SHIRT);
    const int* c = gView.kit[side];
    // A bright kit, whose percentages sum to more than 150, gets a black number, and a darker one
    // a white number. White at 300 gets black; red at 100 gets white.
    Ink(c[0] + c[1] + c[2] > 150 ? kShadowColour : kTextColour);
    DoNumber(x, y, ALIGN_CENTRED, shirt);
  }
  int x = 0, y = 0;
  // The ball: a small white square with a dark rim.
  if (Analysis_MiniPitchPoint(ballX, ballY, &x, &y) && x - kBallSize / 2 - 1 >= kPitchBoxLeft &&
      y - kBallSize / 2 - 1 >= kPitchBoxTop && x + kBallSize / 2 + 1 <= kPitchBoxRight &&
      y + kBallSize / 2 + 1 <= kPitchBoxBottom) {
    Fill(0x0000);
    DrawFilledRectangle(x - kBallSize / 2 - 1, y - kBallSize / 2 - 1, kBallSize + 2, kBallSize + 2);
    Fill(0xFFFF);
    DrawFilledRectangle(x - kBallSize / 2, y - kBallSize / 2, kBallSize, kBallSize);
  }
}

void DrawPlayers() {
  SetFont(0);
  for (int side = 0; side < 2; ++side) {
    // Clears the eleven rows, 220 x 99, on each call.
    Restore(kPlayersX[side], kPlayersY, kPlayersW, 11 * kPlayerRowH);
    int lines[SIDE_OBJECTS];
    // First pass: the line of each of the first eleven slots, taken from the player's setup
    // position. Empty or invalid slots keep -1 and are never drawn. A line outside 0-3 is fatal.
    for (int place = 0; place < 11; ++place) {
      const int object = SideSlots[side][place];
      lines[place] = -1;
      if (object < 0 || object >= MATCH_PLAYERS) continue;
      const int player = object % SIDE_OBJECTS;
      const int position = SetupPlayerI16(side, player, SETUP_PLAYER_POSITION);
      const int line = Football_GetPositionLine(static_cast<int16_t>(position));
      if (line < 0 || line > 3) FatalError("ERROR:analysis.c default case,%d %d %d", side, place, position);
      lines[place] = line;
    }
    int row = 0;
    for (int line = 0; line <= 3; ++line)
      for (int place = 0; place < 11; ++place) {
        if (lines[place] != line) continue;
        const int object = SideSlots[side][place];
        const MatchObject& o = MatchObjects[object];
        const int y = kPlayersY + row++ * kPlayerRowH;
        // Players not on the pitch (on the bench or sent off) are drawn in grey.
        Ink(OnPitch(object) ? kTextColour : kDimTextColour);
        DoNumber(kPlayersX[side] + 14, y, ALIGN_RIGHT | ALIGN_TOP,
                 SetupPlayerI16(side, object % SIDE_OBJECTS, SETUP_PLAYER_SHIRT));
        DoTextAddr(kPlayersX[side] + 20, y, kAlignTopLeft, ObjectName(object).c_str());
        // Must match the order of the column headings.
        const int figures[kFigureColumns] = {o.shots, o.goals, o.passesCompleted};
        for (int column = 0; column < kFigureColumns; ++column)
          DoNumber(kPlayersX[side] + kFigureColumnX[column], y, ALIGN_RIGHT | ALIGN_TOP, figures[column]);
      }
  }
}

void DrawEventBox() {
  Restore(kEventBoxX, kEventBoxY, kEventBoxW, kEventBoxH);
  // After clearing its box, the event box is drawn by DisplayEvent2_Panel.
  DisplayEvent2_Panel();
}

void DrawCommentary() {
  Restore(kCommentBoxX, kCommentBoxY, kCommentBoxW, kCommentBoxH);
  // Records the drawn text before the empty check, so an emptied comment also stops triggering
  // redraws.
  gView.commentCopy = gView.comment;
  if (gView.comment.empty()) return;
  SetFont(0);
  Ink(kTextColour);
  // A modifiable, NUL-terminated copy, so that long words can be cut without touching
  // gView.comment.
  std::vector<char> text(gView.comment.begin(), gView.comment.end());
  text.push_back('\0');
  // A word wider than the box would stop the line splitter: cut such words.
  int charWidth = 0, charHeight = 0;
  GetCharSize('W', &charWidth, &charHeight);
  if (charWidth > 0) {
    // With a 'W' 8 units wide, longest is 400/8 - 1 = 49. The 50th character of an unbroken run
    // becomes a space, and the count starts again.
    const int longest = std::max(1, kCommentBoxW / charWidth - 1);
    int run = 0;
    for (char& c : text) {
      run = (c == ' ' || c == '\n' || c == '\0') ? 0 : run + 1;
      if (run > longest) {
        c = ' ';
        run = 0;
      }
    }
  }
  char* lines[kCommentLines] = {};
  // Splits into at most three lines of width 400. Lines beyond the third are not shown.
  const int count = XDoTextAddr(text.data(), kCommentBoxW, lines, kCommentLines);
  for (int i = 0; i < count && i < kCommentLines; ++i)
    DoTextAddr(kCommentX, kCommentY + kCommentLineStep * i, ALIGN_HCENTRE | ALIGN_TOP, lines[i]);
}

void DrawFigures() {
  SetFont(1);
  Ink(kTextColour);
  // Shots, shots on target and offsides are summed over each side's players, while fouls and
  // corners come from per-side counters.
  int figures[2][kFigureRows] = {};
  for (int side = 0; side < 2; ++side) {
    for (int player = 0; player < SIDE_OBJECTS; ++player) {
      const MatchObject& o = MatchObjects[side * SIDE_OBJECTS + player];
      figures[side][0] += o.shots;
      figures[side][1] += o.shotsOnTarget;
      figures[side][4] += o.offsides;
    }
    figures[side][2] = SideFouls[side];
    figures[side][3] = SideCorners[side];
  }
  for (int row = 0; row < kFigureRows; ++row) {
    const int y = kFiguresY + row * kFiguresStep;
    // Only the count cells are cleared, x 220-264 and 376-420; the centred labels stay as part of
    // the saved background.
    Restore(kFiguresLeftX - 40, y, 44, kFiguresStep);
    Restore(kFiguresRightX - 4, y, 44, kFiguresStep);
    DoNumber(kFiguresLeftX, y, ALIGN_RIGHT | ALIGN_TOP, figures[0][row]);
    DoNumber(kFiguresRightX, y, kAlignTopLeft, figures[1][row]);
  }
}

void DrawGoals() {
  SetFont(0);
  const uint8_t* result = GetMatchResultRecord();
  // Only entries up to MATCH_LOG_LIVE_LIMIT are read. A negative count shows nothing.
  const int entries = std::clamp<int>(MatchLogCount, 0, MATCH_LOG_LIVE_LIMIT);
  for (int side = 0; side < 2; ++side) {
    // Clears the seven rows, from y 198 down to the bottom row at y 294.
    Restore(kGoalsX[side], kGoalsBottomY - (kGoalsShown - 1) * kGoalsStep, kGoalsW, kGoalsShown * kGoalsStep);
    int shown = 0;
    // Walks from the newest entry backwards, taking up to seven of this side's entries. The newest
    // lands at y 294 and older ones stack above it.
    for (int n = entries - 1; n >= 0 && shown < kGoalsShown; --n) {
      const uint8_t* entry = result + MATCH_LOG + n * MATCH_LOG_ENTRY_SIZE;
      if (LoadI16(entry + MATCH_LOG_SIDE) != side) continue;
      const int kind = entry[MATCH_LOG_KIND];
      const int minute = LoadI16(entry + MATCH_LOG_MINUTE);
      const int first = LoadI16(entry + MATCH_LOG_FIRST), second = LoadI16(entry + MATCH_LOG_SECOND);
      const int y = kGoalsBottomY - shown++ * kGoalsStep;
      const int x = kGoalsX[side] + 8;
      Ink(kTextColour);
      // A substitution shows the name of its second object; other entries show the first.
      DoTextAddr(x + kGoalsNameX, y, kAlignTopLeft, ObjectName(kind == LOG_SUBSTITUTION ? second : first).c_str());
      DoNumber(x + 180, y, ALIGN_RIGHT | ALIGN_TOP, minute);
      if (kind == LOG_SUBSTITUTION) DoTextAddr(x, y, kAlignTopLeft, "Sub");
      else if (kind == LOG_YELLOW || kind == LOG_RED) DoIcon(x, y, kAlignTopLeft, kCardIcons[kind == LOG_RED]);
    }
  }
}

void DrawSpeed() {
  Restore(kSpeedX, kSpeedY, 160, 18);
  SetFont(1);
  Ink(kTextColour);
  char text[32];
  // The speed text is built by GameSpeed_LineText, bounded by the buffer's size.
  GameSpeed_LineText(gView.speedIndex, text, sizeof text);
  DoTextAddr(kSpeedX, kSpeedY, kAlignTopLeft, text);
}

// The parts due this frame.
uint32_t DueParts(bool all) {
  // The clock, score, graph, small pitch and speed are due every frame.
  uint32_t parts = 1u << ANALYSIS_CLOCK | 1u << ANALYSIS_SCORE | 1u << ANALYSIS_GRAPH | 1u << ANALYSIS_MINI_PITCH |
                   1u << ANALYSIS_SPEED;
  // A full redraw adds the static panel and every other part.
  if (all) return parts | 1u << ANALYSIS_STATIC | 1u << ANALYSIS_PLAYERS | 1u << ANALYSIS_EVENT_BOX |
                  1u << ANALYSIS_COMMENTARY | 1u << ANALYSIS_FIGURES | 1u << ANALYSIS_GOALS;
  const int32_t f = gView.frame;
  // The other parts run on separate periods. Frame 0 is a multiple of all of them, and frame 20
  // draws only the players beyond the per-frame parts.
  if (f % 20 == 0) parts |= 1u << ANALYSIS_PLAYERS;
  if (f % 18 == 0) parts |= 1u << ANALYSIS_EVENT_BOX;
  // The commentary is also redrawn as soon as its text differs from what was drawn.
  if (f % 21 == 0 || gView.comment != gView.commentCopy) parts |= 1u << ANALYSIS_COMMENTARY;
  if (f % 11 == 0) parts |= 1u << ANALYSIS_FIGURES;
  if (f % 19 == 0) parts |= 1u << ANALYSIS_GOALS;
  return parts;
}

void DrawParts(uint32_t parts) {
  // The pointer is hidden while drawing. UpdatePanel shows it again afterwards.
  HideMousePointer();
  // The static panel goes first, since it repaints the screen and saves the background the later
  // Restore calls depend on.
  if (parts & 1u << ANALYSIS_STATIC) DrawStaticPanel();
  if (parts & 1u << ANALYSIS_PLAYERS) DrawPlayers();
  if (parts & 1u << ANALYSIS_EVENT_BOX) DrawEventBox();
  if (parts & 1u << ANALYSIS_COMMENTARY) DrawCommentary();
  if (parts & 1u << ANALYSIS_FIGURES) DrawFigures();
  if (parts & 1u << ANALYSIS_GOALS) DrawGoals();
  if (parts & 1u << ANALYSIS_CLOCK) DrawClock();
  if (parts & 1u << ANALYSIS_SCORE) DrawScore();
  if (parts & 1u << ANALYSIS_GRAPH) DrawGraph();
  if (parts & 1u << ANALYSIS_MINI_PITCH) DrawMiniPitch();
  if (parts & 1u << ANALYSIS_SPEED) DrawSpeed();
  gView.drawnParts = parts;
}

void ReadComment() {
  const uint32_t serial = CommentarySerial();
  // Reread when the serial changes, and also on every call while the text is empty, until some
  // text arrives.
  if (serial != gView.commentSerial || gView.comment.empty()) {
    gView.commentSerial = serial;
    const char* text = CommentaryLineText();
    // A null line becomes an empty comment.
    gView.comment = text ? text : "";
  }
}

void UpdatePanel() {
  ReadComment();
  bool all = gView.fullRedraw != 0;
  // A new period (extra time, shoot-out) changes the graph length and the clock text, so every
  // part is redrawn.
  if (period != gView.lastPeriod) {
    gView.lastPeriod = period;
    all = true;
  }
  gView.fullRedraw = 0;
  DrawParts(DueParts(all));
  ShowMousePointer();
  // Shows the drawn panel on the menu screen, then tells the grab code that a frame was shown.
  UpdateMenuScreen();
  MatchGrabs_FrameShown();
}

// The pointer, the hot spots and the match controls.
void ReadInput() {
  int x = -1, y = -1, buttons = 0;
  // Without a menu buffer the pointer stays at (-1, -1) with no buttons, so no click can happen.
  if (MenuBufferPixels()) ReadMousePointer(&x, &y, &buttons);
  // A click is the moment button bit 0 goes down. Holding the button does not repeat it.
  const bool click = (buttons & 1) != 0 && (gView.lastButtons & 1) == 0;
  gView.lastButtons = buttons;
  UpdateMatchMouse();
  HotSpot_Check();
  if (click && x >= kButtonX && x < kButtonX + kButtonW && y >= kButtonY && y < kButtonY + kButtonH)
    MenuRequest = MENU_REQUEST_LINE_UPS;  // the in-match menus at their Line-ups page
  if (click) {
    // A click on a speed button steps the speed by that button's amount and clears the pause.
    const int step = GameSpeed_ButtonAt(x, y);
    if (step != 0) {
      Analysis_SetGameSpeed(static_cast<int16_t>(gView.speedIndex + step));
      PauseFlag = 0;
    }
  }
  // The match controls are updated after the clicks on this panel have been handled.
  UpdateMatchControls(0);
}

}  // namespace

// ---- the game speed ----

void Analysis_SetGameSpeed(int16_t index) {
  const int16_t before = gView.speedIndex;
  // The index is clamped first, and the debug line is printed only when the speed actually
  // changes.
  gView.speedIndex = GameSpeed_Clamp(index);
  if (gView.speedIndex != before)
    DPRINT(DEBUG_GENERAL, 10, "Analysis: speed x %d\n", GAME_SPEEDS[gView.speedIndex] / GAME_SPEED_UNIT);
}
int16_t Analysis_GetGameSpeed() { return gView.speedIndex; }

// ---- the panel sections ----

bool Analysis_IsHeadless() { return gView.created && gView.headless; }

bool Analysis_PaceFrame() { return GameSpeed_PaceFrame(gView.pacing, gView.speedIndex); }

int32_t Analysis_SkippedFrames() { return gView.pacing.skipped; }
double Analysis_TargetTime() { return gView.pacing.target; }
int32_t Analysis_FrameCounter() { return gView.frame; }

int Analysis_CurrentMinute() {
  // The shoot-out's 120 is cut to 119, the last sample. For example, 2730 seconds gives minute 45.
  const int minute = period == 4 ? 120 : std::max<int32_t>(0, GetMatchTimeSeconds()) / 60;
  return std::min(minute, kBalanceSamples - 1);
}

// Period 2 and later (extra time, shoot-out) use the 120-minute scale.
int Analysis_GraphLength() { return period >= 2 ? 120 : 90; }

int Analysis_GraphValues(const uint8_t* bytes, int count, int current, int16_t* out) {
  constexpr uint8_t kMissing = 0xFF;
  // Fewer than two samples, or no byte for minute 1, means no graph at all.
  if (count < 2 || bytes[1] == kMissing) return 0;
  const int last = std::clamp(current, 0, count - 1);
  // A missing first minute starts the graph at the even balance of 50.
  out[0] = bytes[0] == kMissing ? 50 : bytes[0];
  for (int m = 1; m <= last; ++m) {
    // A missing minute drops back to 50, and smoothing resumes from there.
    if (bytes[m] == kMissing) {
      out[m] = 50;
    } else {
      // Each value moves a fifth of the way toward the minute's byte, truncated toward zero. From
      // 50 with a byte of 100: 60, then 68. From 50 with 40: 48.
      const double step = (bytes[m] - out[m - 1]) * 0.2;
      out[m] = static_cast<int16_t>(out[m - 1] + std::trunc(step));
    }
  }
  return last + 1;
}

int Analysis_GraphColumnX(int minute, int graphLength) {
  // For example, minute 88 on the 90 scale gives 232 + 44*180/90 = 320. Minute 118 on the 120
  // scale gives 232 + 59*180/120 = 320 as well.
  return kGraphX + (minute / 2) * kGraphScale / graphLength;
}

bool Analysis_MiniPitchPoint(int pitchX, int pitchY, int* screenX, int* screenY) {
  // A zero or negative pitch size is replaced by 1, to avoid dividing by zero.
  const int length = Pitch.length > 0 ? Pitch.length : 1, width = Pitch.width > 0 ? Pitch.width : 1;
  // The pitch's Y runs across the screen and its X down the screen, reversed so that maxX is at
  // the top. Y = minY gives x 242, and Y = minY + length gives 399.
  const int x = kPitchOriginX + (pitchY - Pitch.minY) * kPitchScaleX / length;
  const int y = kPitchOriginY + (Pitch.maxX - pitchX) * kPitchScaleY / width;
  *screenX = x;
  *screenY = y;
  // The point is written even when the answer is false. Callers decide what to do with a point
  // outside the box.
  return x >= kPitchBoxLeft && x <= kPitchBoxRight && y >= kPitchBoxTop && y <= kPitchBoxBottom;
}

void Analysis_KitColour(int side, int rgb[3]) {
  // side & 1 keeps the index at 0 or 1.
  for (int k = 0; k < 3; ++k) rgb[k] = gView.kit[side & 1][k];
}

uint32_t Analysis_LastDrawnParts() { return gView.drawnParts; }


// ---- the view ----

void Analysis_Create() {
  // The pause, frame counter, comment, buttons and redraw flag are reset, but the speed index is
  // kept.
  gView.pauseSeconds = 0;
  gView.pauseRunning = false;
  gView.frame = 0;
  gView.pacing.skipped = 0;
  gView.comment.clear();
  gView.commentCopy.clear();
  gView.commentSerial = CommentarySerial();
  gView.lastButtons = 0;
  gView.fullRedraw = 0;
  // Must come before the first drawing, because the markers and the graph read gView.kit.
  TakeKitColours();
  gView.created = true;
  gView.headless = !ScreenAvailable();
  // Headless: no menu screen, no drawing and no pacing.
  if (gView.headless) return;
  // The menus' screen serves the panel when the caller has it open already
  // (the swscene tool's pictures); otherwise the view opens it and closes it
  // again.
  gView.openedMenus = !IsMenuSystemOpen();
  // Only a menu system opened here is closed again in Analysis_Destroy.
  if (gView.openedMenus) InitSetOfMenus();
  // Matches lastPeriod to the current period, so the first UpdatePanel does not immediately draw
  // everything again.
  gView.lastPeriod = period;
  DrawParts(DueParts(true));
  UpdateMenuScreen();
  // Pacing starts after the first full draw.
  GameSpeed_StartPacing(gView.pacing);
  std::printf("analysis: environment made (tick %u)\n", TimerTicks.load());
}

void Analysis_Destroy() {
  // Calling this again, or before Analysis_Create, does nothing.
  if (!gView.created) return;
  gView.created = false;
  if (gView.headless) return;
  // Closes the menus only if this view opened them and they are still open.
  if (gView.openedMenus && IsMenuSystemOpen()) UninitSetOfMenus();
  gView.openedMenus = false;
  std::printf("analysis: environment freed (tick %u)\n", TimerTicks.load());
}

void Analysis_DrawFrame() {
  // Without a panel, the frame is counted and nothing else happens.
  if (!gView.created || gView.headless) {
    ++gView.frame;
    return;
  }
  // A frame skipped by the pacing is not counted, so the parts' cadences follow the drawn frames.
  if (!Analysis_PaceFrame()) return;
  ++gView.frame;
  // The event ticker is updated before the panel, so the event box draws current text; input is
  // read after drawing.
  EventTicker_Update();
  UpdatePanel();
  ReadInput();
}

void Analysis_RequestTimedPause(int16_t seconds) {
  // A negative request becomes 0, meaning no pause. Clearing pauseRunning makes a new request
  // restart the timing.
  gView.pauseSeconds = std::max<int16_t>(0, seconds);
  gView.pauseRunning = false;
}

void Analysis_UpdateTimedPause() {
  if (gView.pauseSeconds <= 0) return;
  const uint32_t now = TimerTicks.load();
  // The first call after a request sets the pause and records the start tick.
  if (!gView.pauseRunning) {
    gView.pauseRunning = true;
    gView.pauseStart = now;
    PauseFlag = 1;
  }
  // At 100 ticks a second, 3 seconds end after 300 ticks. The unsigned difference stays right
  // across a wrap of the tick counter.
  if (now - gView.pauseStart >= static_cast<uint32_t>(gView.pauseSeconds) * 100u) {
    PauseFlag = 0;
    gView.pauseSeconds = 0;
    gView.pauseRunning = false;
  }
}

// Picked up by the next UpdatePanel.
void Analysis_RequestFullRedraw() { gView.fullRedraw = 1; }

bool Analysis_GrabPanel(std::vector<uint8_t>& out) {
  const uint8_t* pixels = MenuBufferPixels();
  // No grab unless the menu buffer exists at exactly 640 x 480.
  if (pixels == nullptr || MenuScreenWidth() != PLAT_LAYOUT_WIDTH || MenuScreenHeight() != PLAT_LAYOUT_HEIGHT)
    return false;
  ReadComment();
  // Draws every part without pacing or showing the screen, so the copy holds the complete current
  // panel.
  DrawParts(DueParts(true));
  const size_t size =
      static_cast<size_t>(PLAT_LAYOUT_WIDTH) * PLAT_LAYOUT_HEIGHT * static_cast<size_t>(MenuBytesPerPixel());
  // Copies width x height x bytes-per-pixel bytes, rows packed, in the buffer's own format.
  out.assign(pixels, pixels + size);
  return true;
}

// The menu machine is reset on its own (its layer comes first).
void Analysis_Reset() { gView = AnalysisState{}; }

// Analysis_Reset runs with the other match resets.
REGISTER_RESET(RESET_MATCH, Analysis_Reset);
