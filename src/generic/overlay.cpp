// The overlay view of the "Scanner" play mode.
#include "generic/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/motion.h"
#include "generic/hud.h"
#include "generic/matchctrl.h"
#include "gamecode/matchgrabs.h"
#include "render256/pccamera.h"
#include "world/kit_designs.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_polygons.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "render256/polyman.h"
#include "render256/polyscan.h"
#include "render256/swcamera.h"
#include "render256/swscreen.h"

namespace {

constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kWhite = 0xFFFF;
constexpr int kTextWhite = 0, kTextBlack = 2;  // the menu's text colour numbers
constexpr uint16_t kHeatColour[OVERLAY_FOLLOW_SLOTS] = {0xFFE0, 0x001F};  // yellow, blue
// The second side's diagram and bench panel start this far left of the right edge; the first
// side's start at x 12.
constexpr int kSecondDiagramFromRight = 102;
// Squared-distance limits for picking a player, scaled by the screen width over 640 in
// Overlay_FindPlayerAt. At 640 wide, a diagram square must be within 12 pixels and a player in the
// view within 24.
constexpr int kDiagramPickDistance = 144;  // squared pixels at 640 wide
constexpr int kViewPickDistance = 576;
// Each heat cell is drawn this many pitch units inside its zone, which leaves gaps between
// neighbouring cells.
constexpr int kHeatInset = 4;
// The clock is drawn one character per fixed step from this point, so its digits keep their
// columns.
constexpr int kOverlayClockX = 281, kOverlayClockY = 18, kDigitAdvance = 8;
constexpr int kTitleY = 4;
// The substitutes under each diagram, clear of its keeper's number above and
// of the pop-up below (POPUP_Y): five rows.
constexpr int kBenchTop = 141, kBenchRowStep = 11;
constexpr uint16_t kSpeedButtonColour = 0x3A9F;

// The view's only state. Overlay_Reset replaces it with these defaults.
struct OverlayState {
  // The up to two followed players whose heat maps and shirt numbers are shown; -1 for an empty
  // slot.
  int16_t followed[OVERLAY_FOLLOW_SLOTS] = {-1, -1};
  // The slot that a third followed player replaces when both are taken. It alternates between 0
  // and 1.
  int16_t followTurn = 0;
  // The player whose pop-up is drawn this frame; -1 for none.
  int16_t underPointer = -1;
  PopUpList popUp{};
  // The font that PopUp_AddLine gives to each new line.
  int16_t popUpFont = 0;
  int16_t speedIndex = GAME_SPEED_DEFAULT;
  GameSpeedPacing pacing;
  int16_t fullRedraw = 0;
  // The previous frame's mouse buttons. A click is button 1 going down when it was up last frame.
  int32_t lastButtons = 0;
  // Set by Overlay_Create. Overlay_DrawFrame, Overlay_UpdateCamera and Overlay_Destroy do nothing
  // while it is false.
  bool created = false;
  // Whether Overlay_Create opened the menu system, so that Overlay_Destroy closes only what this
  // view opened.
  bool openedMenus = false;
  bool ownMotions = false;  // loaded by the view, freed with it
};
OverlayState gOverlay;

// Screen work needs the menu buffer, so without one the drawing steps that test this are skipped.
bool HaveScreen() { return MenuBufferPixels() != nullptr; }

const uint8_t* SetupTeam(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side & 1]; }

// The setup name need not be terminated, so at most size - 1 characters are copied and a
// terminator is added.
void OverlayTeamName(int side, char* out, size_t size) {
  const char* name = reinterpret_cast<const char*>(SetupTeam(side) + SETUP_TEAM_NAME);
  const size_t n = std::min(size - 1, strnlen(name, SETUP_TEAM_NAME_SIZE));
  std::memcpy(out, name, n);
  out[n] = 0;
}

// ---- drawing helpers (menu units; nothing without a menu buffer) ----

void Text(int x, int y, uint16_t alignment, const char* text, int colour) {
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, colour);
  DoTextAddr(x, y, alignment, text);
}

// White over a black outline a pixel out on each side: the outline is the
// text's ground, read with it, not a text of its own.
void OutlinedText(int x, int y, uint16_t alignment, const char* text) {
  // Four black copies are drawn, one pixel to the left, right, above and below, then the white
  // text goes over them.
  static constexpr int kOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  {
    // The TextOutline object lives only for the four black passes.
    const TextOutline outline;
    for (const auto& o : kOffsets) Text(x + o[0], y + o[1], alignment, text, kTextBlack);
  }
  Text(x, y, alignment, text, kTextWhite);
}

void FillBox(int x, int y, int w, int h, uint16_t colour) {
  // A box that reaches outside the overlay screen is dropped whole, not clipped.
  if (x < 0 || y < 0 || x + w > OVERLAY_SCREEN_WIDTH || y + h > OVERLAY_SCREEN_HEIGHT) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  DrawFilledRectangle(x, y, w, h);
}

void ShadeBox(int x, int y, int w, int h, uint16_t colour, int percent) {
  if (x < 0 || y < 0 || x + w > OVERLAY_SCREEN_WIDTH || y + h > OVERLAY_SCREEN_HEIGHT) return;
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  DrawShadeRectangle(x, y, w, h, percent);
}

// Bresenham's line walk with one pixel box per step. Points outside the screen are dropped by
// FillBox while the walk goes on.
void Line(int x0, int y0, int x1, int y1, uint16_t colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    FillBox(x0, y0, 1, 1, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// ---- the frame, section by section ----

void SetOverlayProjection() {
  // Sets the screen globals and the camera projection to the overlay screen's size.
  // Overlay_DrawPicture sets them again before it draws.
  ScreenWidth = OVERLAY_SCREEN_WIDTH;
  ScreenHeight = OVERLAY_SCREEN_HEIGHT;
  SetCameraProjection(OVERLAY_SCREEN_WIDTH, OVERLAY_SCREEN_HEIGHT, 8.0 * OVERLAY_SCREEN_WIDTH,
                      8.0 * OVERLAY_SCREEN_HEIGHT);
}

void DrawTitleBar() {
  char name[SETUP_TEAM_NAME_SIZE + 4];
  // The buffer is passed 3 bytes short, so the " -" and the terminator still fit after a name of
  // full length.
  OverlayTeamName(0, name, sizeof name - 3);
  std::strcat(name, " -");
  SetFont(1);
  OutlinedText(220, kTitleY, ALIGN_RIGHT | ALIGN_TOP, name);
  OverlayTeamName(1, name, sizeof name);
  OutlinedText(420, kTitleY, ALIGN_LEFT | ALIGN_TOP, name);
  // The view's buttons: "Subs/Tactics" and, left of the speed line, the
  // game speed's two, faster above and slower below.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, kSpeedButtonColour);
  SetDrawAttribute(DRAW_ATTR_BUTTON_TYPE, 0);
  // The button for hot spot 10, which ReadOverlayInput takes as Subs/Tactics.
  const OverlayHotSpot& subs = OverlayHotSpots[10 - OVERLAY_HOTSPOT_FIRST];
  DoButton(subs.x, subs.y, subs.width, subs.height);
  SetFont(0);
  OutlinedText(514, 452, ALIGN_LEFT | ALIGN_TOP, "Subs/Tactics");
  static constexpr const char* kSpeedSigns[2] = {"+", "-"};
  for (int n = 0; n < 2; ++n) {
    // The table's first two entries carry "+" and "-", each drawn a pixel in from its top and
    // bottom.
    const OverlayHotSpot& h = OverlayHotSpots[n];
    DoButton(h.x, h.y + 1, h.width, h.height - 2);
    OutlinedText(h.x + h.width / 2, h.y + h.height / 2, ALIGN_CENTRED, kSpeedSigns[n]);
  }
}

// Draws the static layer and saves it. Each presentation frame restores this saved layer before
// drawing over it.
void DrawBackground() {
  if (!HaveScreen()) return;
  DoBackground(OVERLAY_BACKGROUND);
  CoverExitMark();  // the view's "Subs/Tactics" stands in that corner
  DrawTitleBar();
  SaveScreenBackground();
}

void ReadOverlayInput() {
  int px = 0, py = 0, buttons = 0;
  ReadMousePointer(&px, &py, &buttons);
  // Only the edge of button 1 going down counts as a click, so holding the button acts once.
  const bool click = (buttons & 1) && !(gOverlay.lastButtons & 1);
  gOverlay.lastButtons = buttons;
  if (click) {
    // A speed change is clamped to 0..OVERLAY_MAX_SPEED_INDEX and also clears PauseFlag, so
    // changing speed resumes a paused game.
    if (Overlay_HotSpotHit(7, px, py)) {
      Overlay_SetSpeedIndex(std::min<int>(gOverlay.speedIndex + 1, OVERLAY_MAX_SPEED_INDEX));
      PauseFlag = 0;
    } else if (Overlay_HotSpotHit(8, px, py)) {
      Overlay_SetSpeedIndex(std::max<int>(gOverlay.speedIndex - 1, 0));
      PauseFlag = 0;
    } else if (Overlay_HotSpotHit(10, px, py)) {
      // The title's "Subs/Tactics" opens that screen, not the Line-ups.
      MenuRequest = MENU_REQUEST_SUBS_TACTICS;
    }
  }
  // The player under the pointer is looked up every frame. A click toggles that player's follow
  // regardless of whether it also hit a button above.
  gOverlay.underPointer = static_cast<int16_t>(Overlay_FindPlayerAt(px, py));
  if (gOverlay.underPointer >= 0 && click) Overlay_ToggleFollow(gOverlay.underPointer);
  // F1 (Pause, where the view can be changed) and Escape, as in the other
  // views.
  UpdateMatchControls(0);
}

// The pop-up is rebuilt every frame from the current statistics of the player under the pointer.
// It is a half-shaded black box at POPUP_Y on that player's side of the screen, with each line in
// its own font.
void DrawPopUp() {
  const int player = gOverlay.underPointer;
  if (player < 0) return;
  PopUp_CreatePlayerInfo(player);
  const PopUpList& list = gOverlay.popUp;
  const int x = PopUp_BoxX(player, list.width), y = POPUP_Y;
  ShadeBox(x, y, list.width, list.height, kBlack, 50);
  if (HaveScreen()) DrawBlackFrame(x, y, list.width, list.height);
  for (int i = 0; i < list.count; ++i) {
    SetFont(list.lines[i].font);
    Text(x + 5, y + 1 + i * POPUP_LINE_SPACING, ALIGN_LEFT | ALIGN_TOP, list.lines[i].text, kTextWhite);
  }
  SetFont(0);
}

// Pitch zone corners in pitch units (4 units inside the cell).
void HeatCellCorners(int along, int across, float* x0, float* y0, float* x1, float* y1) {
  *y0 = static_cast<float>(Pitch.minY + along * Pitch.length / HEAT_LENGTH_ZONES + kHeatInset);
  *y1 = static_cast<float>(Pitch.minY + (along + 1) * Pitch.length / HEAT_LENGTH_ZONES - kHeatInset);
  *x0 = static_cast<float>(Pitch.minX + across * Pitch.width / HEAT_WIDTH_ZONES + kHeatInset);
  *x1 = static_cast<float>(Pitch.minX + (across + 1) * Pitch.width / HEAT_WIDTH_ZONES - kHeatInset);
}

// corners hold pitch x and pitch y, and each is transformed at height 0, so the quad lies on the
// ground. It is clipped, projected and filled shaded at percent, and a quad clipped away draws
// nothing.
void DrawGroundQuad(const float corners[4][2], uint16_t colour, int percent) {
  ClipPoly poly{};
  poly.count = 4;
  for (int i = 0; i < 4; ++i) {
    const CameraPoint p = TransformPoint(corners[i][0], 0.0f, corners[i][1]);
    poly.vertex[i] = {p.x, p.y, p.z, 0.0f, 0.0f};
  }
  if (!ClipPolygon(poly)) return;
  PerspVertex projected[CLIP_MAX_VERTICES];
  const int n = ProjectPolygon(poly, projected);
  ScreenVertex screen[CLIP_MAX_VERTICES];
  for (int i = 0; i < n; ++i) screen[i] = {projected[i].x, projected[i].y, 0.0f, 0.0f};
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
  FillPolygonShaded(screen, n, percent);
}

// Each followed player's non-empty zones become ground quads in that slot's colour, more opaque
// for busier zones.
void DrawHeatMaps() {
  if (Pitch.length <= 0 || Pitch.width <= 0) return;
  for (int slot = 0; slot < OVERLAY_FOLLOW_SLOTS; ++slot) {
    const int player = gOverlay.followed[slot];
    if (player < 0) continue;
    for (int along = 0; along < HEAT_LENGTH_ZONES; ++along)
      for (int across = 0; across < HEAT_WIDTH_ZONES; ++across) {
        const int32_t count = Overlay_HeatCount(player, along, across);
        if (count == 0) continue;
        float x0, y0, x1, y1;
        HeatCellCorners(along, across, &x0, &y0, &x1, &y1);
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        DrawGroundQuad(corners, kHeatColour[slot], Overlay_HeatOpacity(count));
      }
  }
}

void DrawScoreAndClock() {
  // In period 4 the shootout score replaces the match score, and the clock line reads "Penalties".
  const bool shootout = period == 4;
  const int16_t* scores = shootout ? ShootoutScore : Score;
  char text[32];
  SetFont(1);
  std::snprintf(text, sizeof text, "%d", scores[0]);
  OutlinedText(240, kTitleY, ALIGN_HCENTRE | ALIGN_TOP, text);
  std::snprintf(text, sizeof text, "%d", scores[1]);
  OutlinedText(400, kTitleY, ALIGN_HCENTRE | ALIGN_TOP, text);
  // In a second leg the corner figures are aggregates: this match's score plus the first leg's
  // goals. For example, 1 now and 2 before shows (3).
  if (GetMatchSetupRecord()[SETUP_SECOND_LEG] == 1) {
    std::snprintf(text, sizeof text, "(%d)", Score[0] + MatchFirstLegGoals[0]);
    OutlinedText(10, kTitleY, ALIGN_LEFT | ALIGN_TOP, text);
    std::snprintf(text, sizeof text, "(%d)", Score[1] + MatchFirstLegGoals[1]);
    OutlinedText(630, kTitleY, ALIGN_RIGHT | ALIGN_TOP, text);
  }
  SetFont(0);
  GameSpeed_LineText(gOverlay.speedIndex, text, sizeof text);
  OutlinedText(40, 452, ALIGN_LEFT | ALIGN_TOP, text);
  if (shootout) {
    OutlinedText(kOverlayClockX, kOverlayClockY, ALIGN_LEFT | ALIGN_TOP, "Penalties");
  } else if (TimeUp) {
    OutlinedText(kOverlayClockX, kOverlayClockY, ALIGN_LEFT | ALIGN_TOP, "Inj. Time");
  } else {
    const int32_t seconds = std::max<int32_t>(0, GetMatchTimeSeconds());
    // Minutes are padded to three places and spaces are skipped. For example, 75 seconds gives "
    // 1:15", drawn from the third column.
    std::snprintf(text, sizeof text, "%3d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    for (int i = 0; text[i]; ++i) {
      const char digit[2] = {text[i], 0};
      if (digit[0] != ' ') OutlinedText(kOverlayClockX + i * kDigitAdvance, kOverlayClockY, ALIGN_LEFT | ALIGN_TOP, digit);
    }
  }
}

void Draw3DView() {
  ObjectDisplay(OverlayObjectTypes);
  // The followed players' numbers are marks on the picture: two players side
  // by side carry theirs side by side.
  const PictureMarks marks;
  for (int slot = 0; slot < OVERLAY_FOLLOW_SLOTS; ++slot) {
    int x, y;
    const int player = gOverlay.followed[slot];
    if (player < 0 || !Overlay_LabelPosition(player, &x, &y)) continue;
    char number[8];
    std::snprintf(number, sizeof number, "%d", MatchObjects[player].attr[SKILL_SHIRT]);
    // The shirt number sits 6 pixels right of the player's ground point, centred on it vertically.
    OutlinedText(x + 6, y, ALIGN_LEFT | ALIGN_VMIDDLE, number);
  }
}

// For each side, every tactics slot gets a team-colour square, even a slot with no player. Slots
// with a player also get the shirt number under the square. The player under the pointer gets a
// white line from his square to him in the 3D view.
void DrawDiagrams() {
  for (int side = 0; side < 2; ++side) {
    for (int slot = 0; slot < TACTICS_SLOTS; ++slot) {
      const int object = SideSlots[side][slot];
      int x, y;
      Overlay_DiagramPosition(side, slot, &x, &y);
      FillBox(x - 4, y - 4, 9, 9, Overlay_GetTeamColour1(side));
      if (object < 0 || object >= MATCH_PLAYERS) continue;
      char number[8];
      std::snprintf(number, sizeof number, "%d", MatchObjects[object].attr[SKILL_SHIRT]);
      {
        // Marks on the diagram: neighbours in the formation stand close.
        const PictureMarks marks;
        OutlinedText(x, y + 6, ALIGN_HCENTRE | ALIGN_TOP, number);
      }
      int vx, vy;
      if (object == gOverlay.underPointer && Overlay_LabelPosition(object, &vx, &vy)) Line(x, y, vx, vy, kWhite);
    }
    // The substitutes panel under the diagram.
    const int panelX = side == 0 ? 12 : OVERLAY_SCREEN_WIDTH - kSecondDiagramFromRight;
    int row = 0;
    for (int place = TACTICS_SLOTS; place < SIDE_OBJECTS; ++place) {
      const int object = SideSlots[side][place];
      if (object < 0 || object >= MATCH_PLAYERS) continue;
      const MatchObject& o = MatchObjects[object];
      if (o.onBench == 0 || o.rating < 0) continue;
      char line[40];
      std::snprintf(line, sizeof line, "%2d %s", o.attr[SKILL_SHIRT], o.name);
      OutlinedText(panelX, kBenchTop + row++ * kBenchRowStep, ALIGN_LEFT | ALIGN_TOP, line);
    }
  }
}

// Everything of a frame after the pacing and the input.
void DrawPresentation() {
  // A redraw asked for since the last frame rebuilds the saved background first.
  if (gOverlay.fullRedraw) {
    DrawBackground();
    gOverlay.fullRedraw = 0;
  }
  // Restoring the whole saved background erases everything drawn over it last frame.
  if (HaveScreen()) RestoreBackgroundRect(0, 0, OVERLAY_SCREEN_WIDTH, OVERLAY_SCREEN_HEIGHT, 0);
  // Later sections draw over earlier ones, so the 3D view and the diagrams cover the pop-up and
  // the heat maps.
  DrawPopUp();
  DrawHeatMaps();
  DrawScoreAndClock();
  Draw3DView();
  DrawDiagrams();
  DisplayEvent2_Panel();
}

// ---- the ball of the 3D view ----

constexpr int kBall = OBJECT_BALL;

// The player type covers every object index below OBJECT_BALL, and the ball type is the single
// ball object.
int OnePlayersCount() { return OBJECT_BALL; }  // players, referee and linesmen
int OneBallCount() { return 1; }
// The ball sorts among the players by the players' depth function applied to the ball's index.
float BallDepth(int) { return PlayerDepth(kBall); }

// A half-shaded white cross at the ball's projected position and height: a 7-pixel bar with
// 3-pixel arms above and below.
void DrawBallCross(int) {
  const RenderObject& r = RenderObjects[kBall];
  int32_t x, y;
  if (!ProjectPointToScreen(r.x, r.height, r.y, &x, &y)) return;
  ShadeBox(x - 3, y, 7, 1, kWhite, 50);
  ShadeBox(x, y - 3, 1, 3, kWhite, 50);
  ShadeBox(x, y + 1, 1, 3, kWhite, 50);
}

// A shadow spot under the ball at ground level. It is not drawn while the ball has no motion (-1).
void DrawBallShadowSpot(int) {
  const RenderObject& r = RenderObjects[kBall];
  if (r.motion == -1) return;
  int32_t x, y;
  if (!ProjectPointToScreen(r.x, 0.0f, r.y, &x, &y)) return;
  ShadeBox(x - 2, y - 1, 5, 3, kBlack, 50);
}

}  // namespace

// The all-null entry ends the list.
const ObjectType OverlayObjectTypes[] = {
    {OnePlayersCount, PlayerDepth, DrawPlayerFill, nullptr},
    {OneBallCount, BallDepth, DrawBallCross, DrawBallShadowSpot},
    {nullptr, nullptr, nullptr, nullptr},
};

// Numbers outside the table never hit. Each rectangle includes its left and top edges but not its
// right and bottom ones.
bool Overlay_HotSpotHit(int n, int px, int py) {
  if (n < OVERLAY_HOTSPOT_FIRST || n >= OVERLAY_HOTSPOT_FIRST + OVERLAY_HOTSPOTS) return false;
  const OverlayHotSpot& h = OverlayHotSpots[n - OVERLAY_HOTSPOT_FIRST];
  return px >= h.x && px < h.x + h.width && py >= h.y && py < h.y + h.height;
}

// ---- pop-up ----

const PopUpList& PopUp_GetList() { return gOverlay.popUp; }

void PopUp_Clear() { gOverlay.popUp = PopUpList{}; }

void PopUp_SetFont(int font) { gOverlay.popUpFont = static_cast<int16_t>(font); }

void PopUp_AddLine(const char* format, ...) {
  PopUpList& list = gOverlay.popUp;
  // Adding more lines than the list holds is fatal rather than dropped.
  if (list.count >= POPUP_MAX_LINES) FatalError("Error: PopUplist to small");
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  PopUpLine& line = list.lines[list.count++];
  // The line is formatted into 512 bytes, then cut to the line's text size and terminated.
  const size_t kept = strnlen(buffer, sizeof line.text - 1);
  std::memcpy(line.text, buffer, kept);
  line.text[kept] = 0;
  line.font = gOverlay.popUpFont;
}

// Measures each line in its own font and restores the caller's font afterwards. The box is the
// widest line plus 2 and 8 pixels wide, and 2 plus one line spacing per line high. An empty list
// is fatal.
void PopUp_SizeBox() {
  PopUpList& list = gOverlay.popUp;
  int widest = 0;
  const int font = GetFont();
  for (int i = 0; i < list.count; ++i) {
    SetFont(list.lines[i].font);
    int w = 0, h = 0;
    GetStringSize(list.lines[i].text, &w, &h);
    widest = std::max(widest, w);
  }
  SetFont(font);
  const int width = 2 + widest + 8, height = 2 + POPUP_LINE_SPACING * list.count;
  if (list.count == 0 || width <= 0 || height <= 0)
    FatalError("ERROR: PopUp_CreatePlayerInfo() bad box size");
  list.width = static_cast<int16_t>(width);
  list.height = static_cast<int16_t>(height);
}

// Object indices from SIDE_OBJECTS upwards are the second side's, with the slot counted from
// SIDE_OBJECTS. The pop-up holds the name in font 1, then the position line and six statistics
// from the player's match record in font 0.
void PopUp_CreatePlayerInfo(int player) {
  if (player < 0 || player >= MATCH_PLAYERS) FatalError("ERROR: PopUp_CreatePlayerInfo() bad player %d", player);
  const int side = player >= SIDE_OBJECTS ? 1 : 0;
  const int slot = player - side * SIDE_OBJECTS;
  const MatchObject& o = MatchObjects[player];
  PopUp_Clear();
  PopUp_SetFont(1);
  // The name field may fill its array with no terminator, so it is copied into an array one byte
  // longer.
  char name[sizeof o.name + 1];
  std::memcpy(name, o.name, sizeof o.name);
  name[sizeof o.name] = 0;
  PopUp_AddLine("%s", name);
  PopUp_SetFont(0);
  static const char* const kLines[4] = {"Kpr", "Def", "Mid", "Fwd"};
  const int line = Football_GetPositionLine(o.attr[SKILL_POSITION]);
  // A position line outside 0-3 shows "-".
  PopUp_AddLine("%s: %s", "Player Type", line >= 0 && line < 4 ? kLines[line] : "-");
  uint8_t record[PLAYER_MATCH_RECORD_SIZE] = {};
  Football_FillPlayerMatchRecord(record, static_cast<int16_t>(side), static_cast<int16_t>(slot));
  for (int16_t statistic : {3, 4, 1, 5, 67, 26}) {
    int32_t value = 0;
    Football_GetPlayerMatchRecordText2(statistic, record, &value);
    PopUp_AddLine("%s: %3d", Football_GetStatisticLabel(statistic), static_cast<int>(value));
  }
  PopUp_SizeBox();
}

int PopUp_BoxX(int player, int boxWidth) {
  // The first side's pop-up sits at the left margin, and the second side's against the right edge.
  return player >= SIDE_OBJECTS ? OVERLAY_SCREEN_WIDTH - boxWidth - POPUP_MARGIN : POPUP_MARGIN;
}

// ---- followed players ----

void Overlay_ToggleFollow(int player) {
  // A followed player's slot is freed when he is toggled. A new player takes the first empty slot.
  // With both slots taken, he replaces the followTurn slot, which then flips, so new players
  // alternate between the slots.
  if (player < 0 || player >= MATCH_PLAYERS) return;
  for (int16_t& slot : gOverlay.followed)
    if (slot == player) {
      slot = -1;
      return;
    }
  for (int16_t& slot : gOverlay.followed)
    if (slot < 0) {
      slot = static_cast<int16_t>(player);
      return;
    }
  gOverlay.followed[gOverlay.followTurn] = static_cast<int16_t>(player);
  gOverlay.followTurn = static_cast<int16_t>(gOverlay.followTurn ^ 1);
}

int16_t Overlay_FollowedPlayer(int slot) {
  return slot >= 0 && slot < OVERLAY_FOLLOW_SLOTS ? gOverlay.followed[slot] : int16_t{-1};
}
int16_t Overlay_FollowTurn() { return gOverlay.followTurn; }
int16_t Overlay_PlayerUnderPointer() { return gOverlay.underPointer; }

// ---- geometry ----

void Overlay_DiagramPosition(int side, int slot, int* x, int* y) {
  // The keeper has a fixed spot. The other players are placed from the formation grid, 6 pixels
  // per x step mirrored from left + 87 and 7 pixels per y step. The side at the low goal is drawn
  // downwards from y 3, the other upwards from y 123. For example, grid 2, 3 on the low side gives
  // x = left + 75 and y = 24.
  side &= 1;
  const int left = side == 0 ? 12 : OVERLAY_SCREEN_WIDTH - kSecondDiagramFromRight;
  const uint8_t* formation = Football_GetTeamFormation(static_cast<int16_t>(side));
  const int gridX = LoadI16(formation + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_X);
  const int gridY = LoadI16(formation + slot * TACTICS_SLOT_SIZE + TACTICS_SLOT_Y);
  const bool low = side == LowGoalSide;
  if (slot == 0) {
    *x = left + 42;
    *y = low ? 3 : 123;
  } else {
    *x = left + 87 - 6 * gridX;
    *y = low ? 7 * gridY + 3 : 123 - 7 * gridY;
  }
}

bool Overlay_PlayerOnPitch(int player) {
  if (player < 0 || player >= MATCH_PLAYERS) return false;
  const MatchObject& o = MatchObjects[player];
  // A player counts as on the pitch only when he is neither off the pitch nor on the bench and has
  // a motion.
  return o.offPitch == 0 && o.onBench == 0 && RenderObjects[player].motion != -1;
}

// Finds the nearest diagram square for each side within the limit, and the second side's find
// replaces the first's. The 3D view pass works the same way, so any view find replaces a diagram
// find. Limits are strict: a distance equal to the limit misses.
int Overlay_FindPlayerAt(int px, int py) {
  auto squared = [px, py](int x, int y) { return (x - px) * (x - px) + (y - py) * (y - py); };
  int found = -1;
  // The diagrams, the second side's find over the first's.
  const int diagramLimit = OVERLAY_SCREEN_WIDTH * kDiagramPickDistance / 640;
  for (int side = 0; side < 2; ++side) {
    int best = -1, bestDistance = diagramLimit;
    for (int slot = 0; slot < TACTICS_SLOTS; ++slot) {
      const int object = SideSlots[side][slot];
      if (object < 0 || object >= MATCH_PLAYERS) continue;
      int x, y;
      Overlay_DiagramPosition(side, slot, &x, &y);
      const int d = squared(x, y);
      if (d < bestDistance) bestDistance = d, best = object;
    }
    if (best >= 0) found = best;
  }
  // The 3D view wins over both.
  const int viewLimit = OVERLAY_SCREEN_WIDTH * kViewPickDistance / 640;
  for (int side = 0; side < 2; ++side) {
    int best = -1, bestDistance = viewLimit;
    for (int player = side * SIDE_OBJECTS; player < (side + 1) * SIDE_OBJECTS; ++player) {
      int x, y;
      if (!Overlay_LabelPosition(player, &x, &y)) continue;
      const int d = squared(x, y);
      if (d < bestDistance) bestDistance = d, best = player;
    }
    if (best >= 0) found = best;
  }
  return found;
}

// Fails when the player is not on the pitch, when the projection fails, or when the ground point
// falls outside the overlay screen.
bool Overlay_LabelPosition(int player, int* x, int* y) {
  if (!Overlay_PlayerOnPitch(player)) return false;
  const RenderObject& r = RenderObjects[player];
  int32_t sx, sy;
  if (!ProjectPointToScreen(r.x, 0.0f, r.y, &sx, &sy)) return false;
  if (sx < 0 || sy < 0 || sx >= OVERLAY_SCREEN_WIDTH || sy >= OVERLAY_SCREEN_HEIGHT) return false;
  *x = sx;
  *y = sy;
  return true;
}

int32_t Overlay_HeatCount(int player, int along, int across) {
  // Indices out of range read as a count of 0.
  if (player < 0 || player >= MATCH_PLAYERS || along < 0 || along >= HEAT_LENGTH_ZONES || across < 0 ||
      across >= HEAT_WIDTH_ZONES)
    return 0;
  // The maps are kept in the first period's direction of play: while the
  // ends are changed a zone of the pitch reads the cell turned round.
  if (period == 1 || period == 3) {
    along = HEAT_LENGTH_ZONES - 1 - along;
    across = HEAT_WIDTH_ZONES - 1 - across;
  }
  return LoadI32(GetMatchResultRecord() + HeatCellOffset(player, along, across));
}

// Under 100 gives 25 percent, 100 to 499 gives 50, and 500 or more gives 75.
int Overlay_HeatOpacity(int32_t count) { return count < 100 ? 25 : count < 500 ? 50 : 75; }

// ---- pacing ----

int16_t Overlay_SpeedIndex() { return gOverlay.speedIndex; }

// The index is clamped by GameSpeed_Clamp. Only a real change is logged, with its speed multiple.
void Overlay_SetSpeedIndex(int index) {
  const int16_t before = gOverlay.speedIndex;
  gOverlay.speedIndex = GameSpeed_Clamp(index);
  if (gOverlay.speedIndex != before)
    DPRINT(DEBUG_GENERAL, 10, "Overlay: speed x %d\n", GAME_SPEEDS[gOverlay.speedIndex] / GAME_SPEED_UNIT);
}

// When this returns false, Overlay_DrawFrame stops after any pending background redraw.
bool Overlay_PaceFrame() { return GameSpeed_PaceFrame(gOverlay.pacing, gOverlay.speedIndex); }

void Overlay_StartPacing() { GameSpeed_StartPacing(gOverlay.pacing); }

int32_t Overlay_SkippedFrames() { return gOverlay.pacing.skipped; }

void Overlay_RequestFullRedraw() { gOverlay.fullRedraw = 1; }

// ---- the view ----

void Overlay_Create() {
  // The background is drawn and saved before the overlay projection, models and motions are set
  // up. The hot spots then get OverlayHotSpots' rectangles, numbered from OVERLAY_HOTSPOT_FIRST.
  Overlay_TakeTeamColours();
  // Only a menu system opened here is closed again by Overlay_Destroy.
  gOverlay.openedMenus = !IsMenuSystemOpen();
  if (gOverlay.openedMenus) InitSetOfMenus();
  Camera_ResetAll();
  DrawBackground();
  SetOverlayProjection();
  LoadOverlayModels();
  // The players are posed from the match run's motions; a view made without
  // them (another view's teardown took them) loads its own.
  gOverlay.ownMotions = !MotionsLoaded();
  if (gOverlay.ownMotions) LoadMotions();
  for (int n = 0; n < OVERLAY_HOTSPOTS; ++n) {
    const OverlayHotSpot& h = OverlayHotSpots[n];
    HotSpot_Set(h.x, h.y, h.width, h.height, OVERLAY_HOTSPOT_FIRST + n);
  }
  Overlay_StartPacing();
  gOverlay.underPointer = -1;
  gOverlay.created = true;
  std::printf("overlay: environment made (tick %u)\n", TimerTicks.load());
}

void Overlay_Destroy() {
  // A second call, or a call before Overlay_Create, does nothing.
  if (!gOverlay.created) return;
  FreeOverlayModels();
  if (gOverlay.ownMotions) FreeMotions();
  gOverlay.ownMotions = false;
  // The menus are closed only when this view opened them and they are still open.
  if (gOverlay.openedMenus && IsMenuSystemOpen()) UninitSetOfMenus();
  gOverlay.openedMenus = false;
  gOverlay.created = false;
  std::printf("overlay: environment freed (tick %u)\n", TimerTicks.load());
}

bool Overlay_IsCreated() { return gOverlay.created; }

void Overlay_UpdateCamera() {
  if (gOverlay.created) UpdateCamera();
}

// A view that is not made (a replay that switched the mode mid-period) shows
// nothing until the environment is made again.
void Overlay_DrawFrame() {
  if (!gOverlay.created) return;
  // A pending redraw runs even on a frame that the pacing then skips.
  if (gOverlay.fullRedraw) {
    DrawBackground();
    gOverlay.fullRedraw = 0;
  }
  if (!Overlay_PaceFrame()) return;
  EventTicker_Update();
  ReadOverlayInput();
  DrawPresentation();
  // The pointer is shown only while the menu screen is updated, then hidden again, and the grab
  // hook is told a frame was shown.
  if (HaveScreen()) {
    ShowMousePointer();
    UpdateMenuScreen();
    HideMousePointer();
    MatchGrabs_FrameShown();
  }
}

// Renders one full frame into pixels, which must hold the overlay screen's width by height in
// 16-bit values. It returns false without a menu buffer or without pixels. Any area beyond the
// menu screen stays 0.
bool Overlay_DrawPicture(uint16_t* pixels) {
  if (!HaveScreen() || pixels == nullptr) return false;
  SetOverlayProjection();
  Overlay_UpdateCamera();
  // A fresh background without the reveal's clearing sweep.
  const bool shown = IsMenuScreenShown();
  SetMenuScreenShown(false);
  DrawBackground();
  SetMenuScreenShown(shown);
  DrawPresentation();
  const int32_t w = std::min(MenuScreenWidth(), OVERLAY_SCREEN_WIDTH);
  const int32_t h = std::min(MenuScreenHeight(), OVERLAY_SCREEN_HEIGHT);
  const int32_t bpp = MenuBytesPerPixel();
  const uint8_t* src = MenuBufferPixels();
  std::fill(pixels, pixels + OVERLAY_SCREEN_WIDTH * OVERLAY_SCREEN_HEIGHT, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t* p = src + (static_cast<size_t>(y) * MenuScreenWidth() + x) * bpp;
      uint16_t c = 0;
      // Converts each buffer pixel to 16 bits. Two bytes are taken as low then high. Four bytes
      // are packed from the top 5, 6 and 5 bits of bytes 2, 1 and 0. Any other depth copies the
      // first byte.
      if (bpp == 2) {
        c = static_cast<uint16_t>(p[0] | p[1] << 8);
      } else if (bpp == 4) {
        c = static_cast<uint16_t>((p[2] >> 3) << 11 | (p[1] >> 2) << 5 | p[0] >> 3);
      } else {
        c = p[0];
      }
      pixels[y * OVERLAY_SCREEN_WIDTH + x] = c;
    }
  return true;
}


// Also resets the team colours. It runs as a registered presentation reset.
void Overlay_Reset() {
  gOverlay = OverlayState{};
  TeamColours_Reset();
}

REGISTER_RESET(RESET_PRESENTATION, Overlay_Reset);
