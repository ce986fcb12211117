// The 3D device's match frame.
#include "zvd3d/d3dware.h"

#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxd3dtex.h"
#include "engine/dxdraw.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "gamecode/compman.h"
#include "gamecode/effectqueue.h"
#include "gamecode/goalcomment.h"
#include "gamecode/highlight.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchrun.h"
#include "gamecode/matchstate.h"
#include "gamecode/matchviews.h"
#include "gamecode/motion.h"
#include "gamecode/replay.h"
#include "gamecode/eventticker.h"
#include "render256/infobar.h"
#include "render256/kitload.h"
#include "gamecode/matchgrabs.h"
#include "render256/pccamera.h"
#include "gamecode/sfx.h"
#include "world/kit_designs.h"
#include "engine/loading_bar.h"
#include "world/text_numbers.h"
#include "render256/mgraphic.h"
#include "render256/swframe.h"
#include "render256/swscreen.h"
#include "render256/vidopt.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dicon.h"
#include "zvd3d/d3dplayers.h"
#include "zvd3d/d3dstadium.h"
#include "zvd3d/d3dstates.h"
#include "render256/d3dtex.h"

namespace {

// The period number of the penalty shoot-out; during it D3DGame_ScoreText shows ShootoutScore
// instead of Score.
constexpr int SHOOTOUT_PERIOD = 4;
// How many entries from the end of SortPlayersByDistance's order get a floating name label.
constexpr int LABELLED_PLAYERS = 4;
// Masking the tick count with this bit gives 64 ticks off, then 64 on: ticks 0-63 give 0, ticks
// 64-127 give non-zero, and so on.
constexpr uint32_t BLINK_BIT = 0x40;  // bit 6 of the tick counter
// Text-table ids handed to GetTextNoAddr.
constexpr int TEXT_QUICK_WATCH_D3D = 828, TEXT_REPLAY_D3D = 126, TEXT_SUB = 1839;
constexpr float NAME_HEIGHT = 35.0f;  // names float this far above a player's feet
// Each replay button's hot spot, measured from the button icon's top-left corner whatever the
// icon's own size.
constexpr int REPLAY_BUTTON_HOT_WIDTH = 42, REPLAY_BUTTON_HOT_HEIGHT = 52;
// DrawInfoStrip rounds the caption width down to a multiple of this before adding its margin.
constexpr int STRIP_PIECE_STEP = 64;

uint32_t TickNow() { return TimerTicks.load(); }
// The default clock: the engine timer and its wait; D3DGame_SetClock swaps in another pair and
// puts this one back on nullptr.
constexpr D3DGameClock kEngineClock = {TickNow, WaitUntilTick};

// All of the view's mutable state in one record, so D3DGame_Reset can put it back in one
// assignment.
struct D3DGameState {
  D3DGameClock clock = kEngineClock;
  // The tick the next frame is due at; a double so D3DGame_PaceFrame's half-tick steps in quick
  // watch add up exactly.
  double deadline = 0;
  // Set by D3DGame_Init when the device offers a stencil buffer at the chosen mode's pixel depth;
  // it decides the stencil clear and the shadow stencil.
  bool stencil = false;
  // The handle from D3DLightCreate, -1 while there is none, so D3DGame_Release destroys it only
  // once.
  int light = -1;
  // The chosen entry of GfxModeList, -1 until D3DGame_Init reads it.
  int16_t mode = -1;
  LoadBarGfx loadBar{};
  // The tick of the last info bar and ticker update, compared two ticks at a time by
  // D3DGame_Update.
  uint32_t hudStamp = 0;
  int framesDrawn = 0, framesSkipped = 0;
  FrameRateCount rate{};  // the log's count of frames shown a second
  // The motions were loaded by this view (a match run loads its own first
  // and keeps them across the changes of view).
  bool ownMotions = false;
  // The fade: the black over the picture, D3D_FADE_STEPS (black) down to 0
  // (none), one step a frame drawn; the replay state it last saw.
  int fade = 0;
  // Compared against ReplayPlaying each frame drawn, so a replay starting or ending starts a new
  // fade.
  int32_t replaySeen = 0;
};
D3DGameState gGame;

int ScreenW() { return static_cast<int>(GfxScreen.width); }
int ScreenH() { return static_cast<int>(GfxScreen.height); }

// The world point of a render record: across, along, height.
void WorldPoint(const RenderObject& r, float* x, float* y, float* z) {
  *x = r.x;
  *y = r.y;
  *z = r.height;
}

// The replay bar and the blinking clock belong only to replays not started automatically.
bool ReplayBarShown() { return ReplayPlaying != 0 && replayMode != REPLAY_MODE_AUTOMATIC; }

// side & 1 keeps the index at 0 or 1; the name field is copied into a buffer one byte longer and
// terminated there, so a name filling the whole field still ends, and snprintf cuts it to size.
void TeamName(int side, char* out, int size) {
  const uint8_t* team = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side & 1];
  char name[SETUP_TEAM_NAME_SIZE + 1];
  std::memcpy(name, team + SETUP_TEAM_NAME, SETUP_TEAM_NAME_SIZE);
  name[SETUP_TEAM_NAME_SIZE] = 0;
  std::snprintf(out, static_cast<size_t>(size), "%s", name);
}

// A player's surname from his side's block of the match set-up.
void PlayerName(int object, char* out, int size) {
  // Emptied first, so an object out of range gives an empty name.
  out[0] = 0;
  if (object < 0 || object >= MATCH_PLAYERS) return;
  const int side = SideOf(object);
  // The player's place inside his side's block, which picks his record in the set-up.
  const int place = object - side * SIDE_OBJECTS;
  const uint8_t* player = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_PLAYERS +
                          place * MATCH_SETUP_PLAYER_SIZE + SETUP_PLAYER_SURNAME;
  char name[SETUP_PLAYER_SURNAME_SIZE + 1];
  std::memcpy(name, player, SETUP_PLAYER_SURNAME_SIZE);
  name[SETUP_PLAYER_SURNAME_SIZE] = 0;
  std::snprintf(out, static_cast<size_t>(size), "%s", name);
}

// ---- the overlay's items ----

void DrawScore() {
  D3DIcon_SetOrigin(1, 1, ICON_LEFT | ICON_TOP);
  const uint32_t panel = IconId(ICON_GN2000);
  D3DIcon_Draw(panel, 0, 0, ICON_LEFT | ICON_TOP);
  // The score rows are right-aligned 18 pixels in from the panel's right edge, side 0 at y 7 and
  // side 1 at y 19.
  const int right = D3DIcon_GetWidth(panel) - 18;
  for (int side = 0; side < 2; ++side) {
    char row[128];
    D3DGame_ScoreText(side, row, sizeof row);
    D3DIcon_DrawText(ICON_FNT16, right, side == 0 ? 7 : 19, ICON_RIGHT | ICON_MIDDLE, ICON_COLOUR_WHITE, "%s", row);
  }
}

void DrawClock() {
  D3DIcon_SetOrigin(-1, 1, ICON_RIGHT | ICON_TOP);
  D3DIcon_Draw(IconId(ICON_TIME), 0, 0, ICON_RIGHT | ICON_TOP);
  char text[32];
  D3DGame_ClockText(text, sizeof text);
  D3DIcon_DrawText(ICON_FNT16, -6, 3, ICON_RIGHT | ICON_TOP, ICON_COLOUR_WHITE, "%s", text);
}

void DrawQuickWatch() {
  if (!QuickWatch || !(gGame.clock.now() & BLINK_BIT)) return;
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  D3DIcon_DrawText(ICON_FNT16, ScreenW() - 4, D3DIcon_GetHeight(IconId(ICON_TIME)) + 4, ICON_RIGHT | ICON_TOP,
                   ICON_COLOUR_YELLOW, "%s", GetTextNoAddr(TEXT_QUICK_WATCH_D3D));
}

void DrawInfoStrip() {
  const int slide = InfoBar_GetSlidePos();
  if (slide <= 0) return;
  const char* caption = InfoBar_GetText();
  const int textWidth = D3DIcon_GetTextWidth(ICON_FNT16, caption);
  // The bar is the caption width rounded down to 64 plus 128: a 150-pixel caption gives 128 + 128
  // = 256, a 40-pixel one gives 0 + 128 = 128.
  const int barWidth = (textWidth / STRIP_PIECE_STEP) * STRIP_PIECE_STEP + 128;
  // The origin sits at the screen's horizontal middle and rises with the slide position, so the
  // strip slides up from the bottom edge.
  D3DIcon_SetOrigin(ScreenW() / 2, ScreenH() - slide, ICON_LEFT | ICON_TOP);
  // Each piece hangs from its top middle, the first 32 in from the bar's left end.
  const int pieceWidth = D3DIcon_GetWidth(IconId(ICON_PN256X44, 0));
  Icon_DrawBar(ICON_PN256X44, -(barWidth / 2) + 32 - pieceWidth / 2, 0, barWidth);
  const int type = InfoBar_GetType();
  // Info bar types 6 and 7 get a card icon at each end of the bar, yellow for 6 and red for 7.
  if (type == 6 || type == 7) {
    const uint32_t card = IconId(type == 6 ? ICON_YELLOWC : ICON_REDC);
    D3DIcon_Draw(card, barWidth / 2 - 3, 2, ICON_LEFT | ICON_TOP);
    D3DIcon_Draw(card, -(barWidth / 2) + 8, 2, ICON_RIGHT | ICON_TOP);
  }
  D3DIcon_DrawText(ICON_FNT16, 8, 7, ICON_CENTRE | ICON_TOP, ICON_COLOUR_WHITE, "%s", caption);
}

void DrawLastTouch() {
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  for (int side = 0; side < 2; ++side) {
    const int object = SideLastToucher[side];
    // A side is skipped when its last toucher is unset, out of range or belongs to the other side.
    if (object < 0 || object >= MATCH_PLAYERS || SideOf(object) != side) continue;
    char name[SETUP_PLAYER_SURNAME_SIZE + 1];
    PlayerName(object, name, sizeof name);
    // Side 0 counts its objects from 1; side 1 subtracts 15, so object 17 shows as 2.
    const int number = side == 0 ? object + 1 : object - 15;
    // The player now on the ball is shown in yellow, the others in white.
    const int colour = object == BallCarrier ? ICON_COLOUR_YELLOW : ICON_COLOUR_WHITE;
    if (side == 0)
      D3DIcon_DrawText(ICON_FNT12, 5, ScreenH() - 5, ICON_LEFT | ICON_BOTTOM, colour, "%2d %s", number, name);
    else
      D3DIcon_DrawText(ICON_FNT12, ScreenW() - 5, ScreenH() - 5, ICON_RIGHT | ICON_BOTTOM, colour, "%2d %s", number,
                       name);
  }
}

void DrawPlayerNames() {
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  const int16_t* order = SortPlayersByDistance();
  // Walks the last LABELLED_PLAYERS entries of the sorted order, from the very last backwards.
  for (int place = MATCH_PLAYERS - 1; place >= MATCH_PLAYERS - LABELLED_PLAYERS; --place) {
    const int object = order[place];
    if (object < 0 || object >= MATCH_PLAYERS) continue;
    const RenderObject& r = RenderObjects[object];
    // Records whose motion is -1 are skipped here and on the scanner.
    if (r.motion == -1) continue;
    float x, y, z, sx, sy;
    WorldPoint(r, &x, &y, &z);
    // A non-zero answer means the point has no place on screen, so that label is left out.
    if (D3DCamera_WorldToScreen(x, y, z + NAME_HEIGHT, &sx, &sy) != 0) continue;
    char name[SETUP_PLAYER_SURNAME_SIZE + 1];
    PlayerName(object, name, sizeof name);
    // The ball carrier's label takes the half-white colour, every other label the three-quarter
    // white.
    D3DIcon_DrawText(ICON_FNT12, static_cast<int>(sx), static_cast<int>(sy), ICON_CENTRE | ICON_BOTTOM,
                     object == BallCarrier ? ICON_COLOUR_WHITE_HALF : ICON_COLOUR_WHITE_3Q, "%s", name);
  }
}

void DrawMiniScanner() {
  // The scanner hangs 4 pixels in from the left, just under the score panel.
  D3DIcon_SetOrigin(4, D3DIcon_GetHeight(IconId(ICON_GN2000)) + 1, ICON_LEFT | ICON_TOP);
  const uint32_t panel = IconId(ICON_IGSCAN);
  D3DIcon_Draw(panel, 0, 0, ICON_LEFT | ICON_TOP);
  const int p = D3DIcon_GetWidth(panel), q = D3DIcon_GetHeight(panel);
  for (int object = 0; object < MATCH_PLAYERS; ++object) {
    const RenderObject& r = RenderObjects[object];
    if (r.motion == -1) continue;
    int px, py;
    // RadarPoint maps the pitch position into the panel's width and height.
    RadarPoint(r.x, r.y, p, q, &px, &py);
    D3DIcon_DrawText(ICON_FNT12, px, py, ICON_CENTRE | ICON_MIDDLE,
                     object < SIDE_OBJECTS ? ICON_COLOUR_SIDE1 : ICON_COLOUR_SIDE2, "%d",
                     KIT_GetPlayerShirtNumber(object));
  }
  int bx, by;
  RadarPoint(RenderObjects[OBJECT_BALL].x, RenderObjects[OBJECT_BALL].y, p, q, &bx, &by);
  // The ball is a 3 x 3 square centred on its scanner point.
  D3DIcon_FillRect(bx - 1, by - 1, 3, 3, ICON_LEFT | ICON_TOP, ICON_COLOUR_WHITE_HALF);
}

void DrawReplayBar() {
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  const uint32_t first = IconId(ICON_REPBAR);
  const int w = D3DIcon_GetWidth(first);
  // Centres the row of REPLAY_BAR_TYPES buttons, each as wide as the first button icon.
  const int x0 = ScreenW() / 2 - (REPLAY_BAR_TYPES * w) / 2;
  const int y = FindTopOfReplayBar();
  int px, py, buttons;
  GetMatchPointer(&px, &py, &buttons);
  const int focus = GetReplayBarFocus();
  for (int i = 0; i < REPLAY_BAR_TYPES; ++i) {
    const int x = x0 + i * w;
    // The hot spot is registered again each frame at the button's current place, so the hit test
    // just after it uses this frame's position.
    HotSpot_Set(x, y, REPLAY_BUTTON_HOT_WIDTH, REPLAY_BUTTON_HOT_HEIGHT, REPLAY_BAR_FIRST_HOTSPOT + i);
    const bool selected =
        HotSpot_HitTest(px, py, REPLAY_BAR_FIRST_HOTSPOT + i) || focus == REPLAY_BAR_FIRST_HOTSPOT + i;
    // A button under the pointer or holding the focus takes its second icon, REPLAY_BAR_TYPES
    // further on in the set.
    D3DIcon_Draw(IconId(ICON_REPBAR, selected ? i + REPLAY_BAR_TYPES : i), x, y, ICON_LEFT | ICON_TOP);
  }
  // The pointer is drawn after the buttons, so it stays on top of them.
  D3DIcon_Draw(IconId(ICON_MOUSE), px, py, ICON_LEFT | ICON_TOP);
}

void DrawReplayWord() {
  D3DIcon_SetOrigin(ScreenW() / 2, 0, ICON_LEFT | ICON_TOP);
  const char* word = GetTextNoAddr(TEXT_REPLAY_D3D);
  // A black copy one pixel right and down, drawn before the red one, gives the word a drop shadow.
  D3DIcon_DrawText(ICON_FNT24, 1, 3, ICON_CENTRE | ICON_TOP, ICON_COLOUR_BLACK, "%s", word);
  D3DIcon_DrawText(ICON_FNT24, 0, 2, ICON_CENTRE | ICON_TOP, ICON_COLOUR_RED, "%s", word);
}

void DrawSubWords() {
  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  const char* word = GetTextNoAddr(TEXT_SUB);
  if (SubstitutionPending[0])
    D3DIcon_DrawText(ICON_FNT24, 4, ScreenH() - 16, ICON_LEFT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%s", word);
  if (SubstitutionPending[1])
    D3DIcon_DrawText(ICON_FNT24, ScreenW() - 4, ScreenH() - 16, ICON_RIGHT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%s",
                     word);
}

// ---- the scene ----

void DrawScene() {
  // Only depth, and stencil when there is one, is cleared; the colour buffer is not cleared here.
  uint32_t clear = PLAT_CLEAR_ZBUFFER;
  if (gGame.stencil) clear |= PLAT_CLEAR_STENCIL;
  D3DClearScene(clear);
  D3DBeginScene();

  // The pitch goes down with depth testing and writing off, so it leaves no depth and everything
  // after it draws over it.
  D3DGame_SetDefaultStates();
  D3DGame_SetZBuffer(false);
  D3DStadium_DrawPitch();

  D3DGame_SetDefaultStates();
  D3DGame_SetZBuffer(false);
  // With the stencil not equal to 1 passing and a pass incrementing it, each pixel is darkened by
  // the first shadow to cover it only; overlapping shadows then fail there. It relies on the
  // stencil clear to 0 above.
  if (gGame.stencil) D3DGame_SetShadowStencil();
  D3DGame_SetAlphaBlend(true);
  D3DSetRenderState(PLAT_RS_CULLMODE, PLAT_CULL_CCW);
  D3DSetRenderState(PLAT_RS_COLORVERTEX, 1);
  // The shadows are untextured: their see-through black comes from the
  // vertices' alpha, not from the (absent) texture's.
  D3DSetTextureStageState(0, PLAT_TSS_ALPHAARG1, PLAT_TA_DIFFUSE);
  D3DStadium_DrawBallShadow();
  // The player shadows get the same blending and culling as the ball shadow, written again before
  // they are drawn.
  D3DGame_SetAlphaBlend(true);
  D3DSetRenderState(PLAT_RS_CULLMODE, PLAT_CULL_CCW);
  D3DPlayers_DrawShadows();
  // Alpha comes from the texture again for everything drawn after, and the stencil is off so the
  // ground marks are not masked by the shadows.
  D3DSetTextureStageState(0, PLAT_TSS_ALPHAARG1, PLAT_TA_TEXTURE);
  D3DSetRenderState(PLAT_RS_STENCILENABLE, 0);

  D3DGame_SetAlphaBlend(true);
  // Each active entry of the effect queue leaves a ground mark at its pitch position and angle.
  for (int i = 0; i < EFFECT_QUEUE_SIZE; ++i) {
    const EffectQueueEntry* e = EffectQueue_Get(i);
    if (e && e->active)
      D3DStadium_DrawGroundMark(static_cast<float>(e->x), static_cast<float>(e->y), e->angle);
  }

  // The stadium is the first thing drawn with depth testing on, over the flat layers.
  D3DGame_SetDefaultStates();
  D3DStadium_DrawStadium();
  D3DGame_SetDefaultStates();

  // Players and ball are lit only when the lighting option is on, Gouraud shaded, without
  // perspective correction and with a -1 mip bias; the next SetDefaultStates puts the bias back to
  // 0.
  D3DGame_SetLighting(VideoConfigWord(VideoConfig, VIDEO_CONFIG_LIGHTING) != 0);
  D3DSetRenderState(PLAT_RS_SHADEMODE, PLAT_SHADE_GOURAUD);
  D3DGame_SetPerspective(false);
  D3DSetTextureStageStateFloat(0, PLAT_TSS_MIPMAPLODBIAS, -1.0f);
  D3DPlayers_Draw();
  D3DStadium_DrawBall();
  D3DGame_SetLighting(false);
  D3DSetRenderState(PLAT_RS_SHADEMODE, PLAT_SHADE_FLAT);
  D3DGame_SetPerspective(true);
  // Flags and goals come after the players with flat shading and perspective back, so players
  // standing behind the goals' see-through parts are already drawn.
  D3DStadium_DrawCornerFlags();
  D3DStadium_DrawGoals();
}

}  // namespace

// The shadow stencil: a pixel passes while its stencil is not 1 and is incremented on passing, so
// after one shadow covers it, no later shadow darkens it again.
void D3DGame_SetShadowStencil() {
  D3DSetRenderState(PLAT_RS_STENCILENABLE, 1);
  D3DSetRenderState(PLAT_RS_STENCILFUNC, PLAT_CMP_NOTEQUAL);
  D3DSetRenderState(PLAT_RS_STENCILREF, 1);
  D3DSetRenderState(PLAT_RS_STENCILMASK, 1);
  D3DSetRenderState(PLAT_RS_STENCILFAIL, PLAT_STENCILOP_KEEP);
  D3DSetRenderState(PLAT_RS_STENCILZFAIL, PLAT_STENCILOP_KEEP);
  D3DSetRenderState(PLAT_RS_STENCILPASS, PLAT_STENCILOP_INCR);
}

// The deadline moves 2 ticks a frame, or half a tick in quick watch, and the frame is skipped once
// the clock is already past it: deadline 100 and tick 103 give 102, so the frame is skipped, and
// the next call at tick 103 reaches 104 and is drawn.
bool D3DGame_PaceFrame(double* deadline, uint32_t now, bool quick) {
  *deadline += 100.0 / (quick ? 200.0 : 50.0);
  return static_cast<double>(now) <= *deadline;
}

// Registered with the render reset, so every field returns to its default, the engine clock
// included.
void D3DGame_Reset() { gGame = D3DGameState{}; }
REGISTER_RESET(RESET_RENDER, D3DGame_Reset);

void D3DGame_SetClock(const D3DGameClock* clock) { gGame.clock = clock ? *clock : kEngineClock; }
double D3DGame_Deadline() { return gGame.deadline; }
bool D3DGame_HasStencil() { return gGame.stencil; }
int D3DGame_FramesDrawn() { return gGame.framesDrawn; }
int D3DGame_FramesSkipped() { return gGame.framesSkipped; }

void D3DGame_ClockText(char* out, int size) {
  // The clock of a replay the user runs (his own or a saved one) blinks:
  // its time is left out while bit 6 of the tick count is set. The panel
  // then says why rather than standing blank.
  if (ReplayBarShown() && (gGame.clock.now() & BLINK_BIT)) {
    std::snprintf(out, static_cast<size_t>(size), "%s", GetTextNoAddr(TEXT_REPLAY_D3D));
    return;
  }
  const int32_t seconds = GetMatchTimeSeconds();
  // Minutes padded to three places: 754 seconds give " 12:34".
  std::snprintf(out, static_cast<size_t>(size), "%3d:%02d", seconds / 60, seconds % 60);
}

void D3DGame_ScoreText(int side, char* out, int size) {
  side &= 1;
  char name[SETUP_TEAM_NAME_SIZE + 1];
  TeamName(side, name, sizeof name);
  const int goals = period == SHOOTOUT_PERIOD ? ShootoutScore[side] : Score[side];
  // In a two-leg tie the aggregate follows in brackets: 2 goals here and 1 in the first leg show
  // as "name -  2 (3)".
  if (TwoLegFlag)
    std::snprintf(out, static_cast<size_t>(size), "%s - %2d (%d)", name, goals, goals + MatchFirstLegGoals[side]);
  else
    std::snprintf(out, static_cast<size_t>(size), "%s - %2d", name, goals);
}

void D3DGame_Init() {
  // The 3D view requires Direct3D to be running; without it the run is aborted.
  if (!VideoIsDirect3D()) AbortError("d3dware", __LINE__, "D3DGame_Init(): Direct3D not initialized");
  gGame.mode = static_cast<int16_t>(VideoConfig_GetMode());
  if (gGame.mode < 0 || gGame.mode >= static_cast<int>(GfxModeCount))
    FatalError("Error: D3DGame_Init(): no screen mode chosen (%d)\n", gGame.mode);
  const GfxMode& mode = GfxModeList[gGame.mode];
  const DXDevice* device = DXGetSelectedDevice();
  const uint32_t caps = device ? device->flags : 0;
  const int bits = mode.bytesPerPixel * 8;
  // The stencil is used only when the device's flags offer one at exactly 16, 24 or 32 bits per
  // pixel; any other depth never gets one.
  gGame.stencil = (bits == 16 && (caps & D3DDEVINFO_STENCIL16)) || (bits == 24 && (caps & D3DDEVINFO_STENCIL24)) ||
                  (bits == 32 && (caps & D3DDEVINFO_STENCIL32));
  uint16_t flags = GFX_MODE_D3D | GFX_MODE_ZBUFFER;
  // Full-screen modes flip pages; in a window D3DGame_RenderFrame presents the picture with
  // ShowScreen instead.
  if (!WinIsWindowed()) flags |= GFX_MODE_FLIP;
  if (gGame.stencil) flags |= GFX_MODE_STENCIL;
  SetGraphicMode(gGame.mode, flags);
  ResetMouseDriver();

  LoadBar_InitGame(&gGame.loadBar);
  LoadBar_StartBlock(16.0f, 1.0f);

  // Textures follow the screen depth: 32-bit at 24 bits or more, 16-bit below; mip maps and
  // half-size textures follow the video options.
  uint32_t texFlags = bits >= 24 ? D3DTEX_WANT_32BIT : D3DTEX_WANT_16BIT;
  if (VideoConfigWord(VideoConfig, VIDEO_CONFIG_MIP_MAP) != 0) texFlags |= D3DTEX_MIPMAPS;
  if (VideoConfigWord(VideoConfig, VIDEO_CONFIG_TEXTURE_DETAIL) == 0) texFlags |= D3DTEX_HALF_SIZE;
  D3DTexSetGlobalFlags(texFlags);
  KIT_ResetTextureTable();
  TexD3D_ResetTextures();
  LoadBar_AddProgress(1.0f);

  LoadBar_StartBlock(1.0f, 1.0f);
  D3DIcon_LoadAll();
  LoadBar_EndBlock();
  LoadBar_StartBlock(1.0f, 3.0f);
  // The match run's motions serve every view of the match: they are loaded
  // here only when there are none, and then go again with this view.
  gGame.ownMotions = !MotionsLoaded();
  if (gGame.ownMotions) LoadMotions();
  LoadBar_EndBlock();
  LoadBar_StartBlock(1.0f, 4.0f);
  D3DStadium_Load();
  LoadBar_EndBlock();
  LoadBar_StartBlock(1.0f, 5.0f);
  D3DPlayers_Load();
  LoadBar_EndBlock();

  PlatMaterial3D material{};
  material.diffuse = {0.7f, 0.7f, 0.7f, 1.0f};
  material.ambient = {0.65f, 0.65f, 0.65f, 1.0f};
  material.specular = {0, 0, 0, 1.0f};
  material.emissive = {0, 0, 0, 1.0f};
  material.power = 0;
  const bool night = D3DStadium_IsNight();
  // At night the light shines straight down; by day it falls diagonally and is normalised, while
  // (0, 0, -1) is already of unit length.
  D3DVECTOR direction = night ? D3DVECTOR{0, 0, -1} : D3DVECTOR{1, 1, -1};
  if (!night) D3DVectorNormalise(&direction);
  gGame.light = D3DLightCreate(PlatColourValue{1, 1, 1, 1}, direction);
  D3DLightEnable(gGame.light, true);
  D3DSetMaterial(&material);
  D3DSetViewport(0, 0, GfxScreen.width, GfxScreen.height, 0, 1);

  EffectQueue_Clear();
  InfoBar_Reset();
  SndSetActiveChannels(8);
  SFX_Init();
  LoadBar_AddProgress(1.0f);
  LoadBar_EndBlock();
  LoadBar_Uninit();

  // Pacing, the HUD stamp and the frame rate count all start from the same tick, so the first
  // frame is due at once.
  const uint32_t now = gGame.clock.now();
  gGame.deadline = now;
  gGame.hudStamp = now;
  gGame.framesDrawn = gGame.framesSkipped = 0;
  StartFrameRateCount(gGame.rate, now);
  gGame.replaySeen = ReplayPlaying;
  gGame.fade = 0;

  // The overlay's kit colours: each side's first colour.
  for (int side = 0; side < 2; ++side) {
    const uint8_t* kit = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT;
    // The kit colour is a little-endian signed 16-bit word; one outside KitRGB is logged and
    // replaced by colour 0.
    int colour = static_cast<int16_t>(kit[KIT_COLOUR_OFFSET] | (kit[KIT_COLOUR_OFFSET + 1] << 8));
    if (colour < 0 || colour >= KIT_COLOURS) {
      DPRINT(DEBUG_GRAPHICS, 1, "D3DGame_Init(): side %d kit colour %d outside the table: colour 0\n", side, colour);
      colour = 0;
    }
    const std::array<uint8_t, 3>& rgb = KitRGB[static_cast<size_t>(colour)];
    // The kit's bytes are scaled to 0-1 for the icon colour list.
    AddIcon_ColourList(side == 0 ? ICON_COLOUR_SIDE1 : ICON_COLOUR_SIDE2, rgb[0] / 255.0f, rgb[1] / 255.0f,
                       rgb[2] / 255.0f, 1.0f);
  }
  Camera_ResetAll();
  std::printf("d3dware: match environment made (%u x %u, %s, %s stadium, stencil %d, tick %u)\n", GfxScreen.width,
              GfxScreen.height, night ? "night" : "day", D3DStadium_IsBig() ? "big" : "small", gGame.stencil ? 1 : 0,
              now);
}

void D3DGame_Update() {
  UpdateCamera();
  const uint32_t now = gGame.clock.now();
  // The camera moves on every call, but the info bar and ticker only once per two-tick pair: stamp
  // 10 and tick 11 share pair 5 and are skipped, while tick 12 updates.
  if (now / 2 == gGame.hudStamp / 2) return;
  gGame.hudStamp = now;
  InfoBar_Update();
  EventTicker_Update();
}

void D3DGame_UpdateHighlight() { UpdateHighLight(); }

void D3DGame_StartFade() { gGame.fade = D3D_FADE_STEPS; }
int D3DGame_FadeStep() { return gGame.fade; }

void D3DGame_DrawOverlay() {
  D3DGame_SetDefaultStates();
  D3DGame_SetZBuffer(false);
  D3DGame_SetAlphaBlend(true);
  // The overlay's icons and text are sampled with point filtering, whatever the texture smoothing
  // option.
  D3DSetTextureStageState(0, PLAT_TSS_MIPFILTER, PLAT_TFP_POINT);
  D3DSetTextureStageState(0, PLAT_TSS_MINFILTER, PLAT_TFN_POINT);
  D3DSetTextureStageState(0, PLAT_TSS_MAGFILTER, PLAT_TFG_POINT);
  D3DSetRenderState(PLAT_RS_FOGENABLE, 0);
  D3DCamera_SetWorld(nullptr);

  if (PlayerNamesOn) DrawPlayerNames();
  DrawInfoStrip();
  DrawClock();
  DrawQuickWatch();
  DrawScore();
  DrawLastTouch();
  const int event = EventTicker_Current();
  // The ticker's event shows only outside replays and while no menu is requested.
  if (event != -1 && ReplayPlaying == 0 && MenuRequest == 0) DisplayEvent2_D3D(event);
  if (ScannerOn) DrawMiniScanner();
  if (ReplayBarShown()) DrawReplayBar();
  if (ReplayPlaying != 0) DrawReplayWord();
  DrawSubWords();
  // Last, over everything: the fade's black.
  if (gGame.fade > 0) {
    D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
    // The fade's colour is picked by its step, counted on from ICON_COLOUR_FADE_FIRST.
    D3DIcon_FillRect(0, 0, ScreenW(), ScreenH(), ICON_LEFT | ICON_TOP, ICON_COLOUR_FADE_FIRST + gGame.fade);
  }
}

void D3DGame_DrawFrame() {
  DrawScene();
  D3DGame_DrawOverlay();
  D3DEndScene();
}

namespace {
void CountFrame(uint32_t now, bool shown) { CountFrameRate(gGame.rate, now, shown, "d3dware"); }
}  // namespace

int D3DGame_RenderFrame() {
  const uint32_t now = gGame.clock.now();
  // A frame that is already late is counted as skipped and neither drawn nor shown.
  if (!D3DGame_PaceFrame(&gGame.deadline, now, QuickWatch != 0)) {
    ++gGame.framesSkipped;
    CountFrame(now, false);
    return 0;
  }
  // Wait for the tick the frame is due at (the deadline may stand between
  // two ticks in quick watch).
  const uint32_t due = static_cast<uint32_t>(gGame.deadline);
  // The wait goes to the whole tick at or below the deadline.
  if (now < due) gGame.clock.waitUntil(due);

  // After the window has been inactive the whole match environment is built again before drawing.
  if (WinCheckWasInactive()) {
    DestroyMatchEnvironment();
    CreateMatchEnvironment();
  }
  // The match comes up out of black, and a replay starting or ending is a
  // cut: the new picture fades in.
  if (gGame.framesDrawn == 0 || (ReplayPlaying != 0) != (gGame.replaySeen != 0)) D3DGame_StartFade();
  gGame.replaySeen = ReplayPlaying;
  // Taken before drawing, because the fade step goes down right after the frame.
  const bool faded = gGame.fade > 0;
  D3DGame_DrawFrame();
  // One step a frame drawn: a fade started at D3D_FADE_STEPS draws that step first and reaches 0
  // after that many frames.
  if (gGame.fade > 0) --gGame.fade;
  // Full-screen modes flip; windowed ones copy the whole screen rectangle.
  if (GfxScreen.modeFlags & GFX_MODE_FLIP)
    GfxFlip();
  else
    ShowScreen(PlatRect{0, 0, static_cast<int32_t>(ScreenW()), static_cast<int32_t>(ScreenH())});
  ++gGame.framesDrawn;
  // The count uses the tick after presenting, so the time spent drawing is included.
  CountFrame(gGame.clock.now(), true);
  // A frame under the fade's black is not grabbed: the kick-off grab comes
  // once the pitch shows.
  MatchGrabs_FrameShown(faded);
  Poll();
  return 1;
}

int FindTopOfReplayBar() {
  // The bar exists only in watch mode; any other display mode is a fatal error.
  if (MatchDisplayMode() != MATCH_DISPLAY_WATCH) FatalError("Error: default case hit in FindTopOfReplayBar()");
  if (CurrentMatchViews.watchIn3D())
    return static_cast<int>(GfxScreen.height) - D3DIcon_GetHeight(IconId(ICON_REPBAR));
  // The bar graphic's size is fixed: its file must have it.
  int height = MGraphicTable[MGRAPHIC_REPBAR].height;
  // A table height of 0 or less falls back to the height of the loaded graphic.
  if (height <= 0) height = MGraphGetItem(MGRAPHIC_REPBAR)->height;
  return ScreenHeight - height;
}

void D3DGame_Release() {
  // The light and the models go before the graphics mode is restored; the light handle is cleared
  // so a second release does not destroy it again.
  if (gGame.light >= 0) D3DLightDestroy(gGame.light);
  gGame.light = -1;
  D3DPlayers_Free();
  D3DStadium_Free();
  D3DIcon_FreeAll();
  RestoreGraphicMode();
  // The match's own motions stay: the next view (Scanner draws the players
  // from them) and the match itself step through them.
  if (gGame.ownMotions) FreeMotions();
  gGame.ownMotions = false;
  SFX_Uninit();
  SndClearActiveChannels();
  // The deadline restarts at the current tick, so frames are not counted late from the time spent
  // freed.
  gGame.deadline = gGame.clock.now();
  std::printf("d3dware: match environment freed (tick %u)\n", gGame.clock.now());
}
