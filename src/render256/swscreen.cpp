/*
 * Loads the 256-colour match palette from packed palette files, derives the colour lookup tables
 * from it, and owns the screen mode and the bordered game screen buffer. PrepareGamePalette picks
 * the mode once and fills GamePalette: the ingame ranges, then each side's kit shades and the
 * officials'. BuildColourLUTs then reads the finished palette. InitScreenResolution sets the mode,
 * shows the palette and calls OpenGameScreen, which rebuilds the buffer, the view screen and the
 * projection. CloseGameScreen undoes that. All state lives in file-scope globals that the
 * registered reset zeroes.
 */
#include "render256/swscreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchrec.h"
#include "gamecode/effectqueue.h"
#include "world/kit_designs.h"
#include "render256/playernames.h"
#include "render256/swcamera.h"
#include "render256/swground.h"
#include "render256/vidopt.h"

int16_t ScreenModeIndex;
int16_t MatchScreenMode;
int32_t ScreenWidth, ScreenHeight;
uint8_t GamePalette[256 * 3];
int32_t ShadowColour;
uint32_t GameScreenFrameDeadline;

const KitPaletteRange KitPaletteRanges[KIT_PALETTE_RANGES] = {
    {1, {48, 92}, 48, 11}, {2, {60, 104}, 60, 12}, {3, {72, 116}, 72, 9}, {5, {81, 125}, 81, 11}, {5, {152, 154}, 152, 2},
};

const GamePaletteRange GamePaletteRanges[] = {
    {"PALETTES\\ingame\\master", 1, 254},
    {"PALETTES\\ingame\\skinhair", 10, 15},
    {"PALETTES\\ingame\\skinhair", 156, 221},
    {"PALETTES\\ingame\\stad", 222, 254},
    {"", 0, 0},
};

namespace {

constexpr int PALETTE_FILE_SIZE = 768;

// The seven tables in one block, each on a 256-byte boundary.
alignas(256) uint8_t ColourLUTBlock[COLOUR_LUT_COUNT * 256 + 256];
bool ColourLUTsAllocated;
GfxBuffer* GameScreen;
// MatchScreenMode starts at -1 so that the first PrepareGamePalette picks a mode; every other
// value starts at zero.
void SwScreenState_Reset() {
  ScreenModeIndex = 0;
  MatchScreenMode = -1;
  ScreenWidth = 0;
  ScreenHeight = 0;
  std::memset(GamePalette, 0, sizeof GamePalette);
  ShadowColour = 0;
  GameScreenFrameDeadline = 0;
  std::memset(ColourLUTBlock, 0, sizeof ColourLUTBlock);
  ColourLUTsAllocated = false;
  // The buffer belongs to the memory layer, which its own reset empties.
  GameScreen = nullptr;
}

// Truncates toward zero, so 76.5 gives 76 and -0.5 gives 0.
int Truncated(double v) { return static_cast<int>(v); }

}  // namespace

// Runs SwScreenState_Reset with the other render resets.
REGISTER_RESET(RESET_RENDER, SwScreenState_Reset);

void SwScreen_Reset() { SwScreenState_Reset(); }

// ---- palette and colour tables ---------------------------------------------

int FindNearestColour(int r, int g, int b, const uint8_t* palette) {
  // The comparison is a strict <, so on a tie the lowest index wins; entry 0 wins if every
  // distance is equal.
  int best = 0;
  int64_t bestDistance = INT64_MAX;
  for (int i = 0; i < 256; ++i) {
    const int64_t dr = palette[i * 3] - r;
    const int64_t dg = palette[i * 3 + 1] - g;
    const int64_t db = palette[i * 3 + 2] - b;
    // Squared distance weighted 3:5:2 for red, green and blue. For example, (10,0,0) against black
    // scores 3·100 = 300, and (0,10,0) scores 500.
    const int64_t d = 3 * dr * dr + 5 * dg * dg + 2 * db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void LoadPaletteRange(const GamePaletteRange& range) {
  char name[256];
  std::snprintf(name, sizeof name, "%s.pal", range.name);
  PakFileEntry* file = PakOpenFile(name);
  // Every palette file must hold exactly 256 RGB triples; any other size is fatal.
  const uint32_t size = PakFileSize(file);
  if (size != PALETTE_FILE_SIZE)
    FatalError("Error: LoadPaletteRange(): '%s' holds %u bytes, not %d\n", name, size, PALETTE_FILE_SIZE);
  // The whole file is read (a packed file cannot be read in part), then the
  // range's entries are taken from it.
  uint8_t whole[PALETTE_FILE_SIZE];
  PakReadWhole(whole, file);
  PakCloseFile(file);
  // Copies entries first..last inclusive into the same slots of GamePalette. Ranges loaded later
  // overwrite earlier ones, so stad's 222..254 replaces master's copy of those entries.
  std::memcpy(GamePalette + range.first * 3, whole + range.first * 3,
              static_cast<size_t>((range.last - range.first + 1) * 3));
}

// Reads the whole kit palette file for one kit colour number into whole; a wrong size is fatal.
static void LoadKitPaletteFile(int colour, uint8_t whole[PALETTE_FILE_SIZE]) {
  char name[64];
  std::snprintf(name, sizeof name, "PALETTES\\kits\\kit%02d.pal", colour);
  PakFileEntry* file = PakOpenFile(name);
  const uint32_t size = PakFileSize(file);
  if (size != PALETTE_FILE_SIZE)
    FatalError("Error: LoadKitPalettes(): '%s' holds %u bytes, not %d\n", name, size, PALETTE_FILE_SIZE);
  PakReadWhole(whole, file);
  PakCloseFile(file);
}

void LoadKitPalettes() {
  for (int side = 0; side < 2; ++side) {
    const uint8_t* design = GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_KIT;
    for (const KitPaletteRange& range : KitPaletteRanges) {
      // The kit colour number must be below KIT_COLOURS because it names the file kitNN.pal;
      // anything outside that range stops the program.
      const int colour = KitDesign_GetColour(design, range.kitColour);
      if (colour < 0 || colour >= KIT_COLOURS)
        FatalError("Error: LoadKitPalettes(): side %d kit colour %d is %d, not one of the %d\n", side + 1,
                   range.kitColour, colour, KIT_COLOURS);
      uint8_t whole[PALETTE_FILE_SIZE];
      LoadKitPaletteFile(colour, whole);
      // Copies the range's count entries from its from slot in the kit file to this side's own
      // first slot, so each side gets its own block of shades.
      std::memcpy(GamePalette + range.first[side] * 3, whole + range.from * 3, static_cast<size_t>(range.count * 3));
    }
  }
  uint8_t officials[PALETTE_FILE_SIZE];
  LoadKitPaletteFile(KIT_OFFICIALS_COLOUR, officials);
  // The same officials' shades go into two blocks back to back, the second starting
  // KIT_OFFICIALS_SHADES entries after the first.
  for (int first : {KIT_OFFICIALS_FIRST, KIT_OFFICIALS_FIRST + KIT_OFFICIALS_SHADES})
    std::memcpy(GamePalette + first * 3, officials + KIT_OFFICIALS_FROM * 3, KIT_OFFICIALS_SHADES * 3);
}

void SetupGamePalette() {
  // Walks GamePaletteRanges in order up to the terminating entry; the order decides which range
  // wins where ranges overlap.
  for (int i = 0; GamePaletteRanges[i].name[0] != 0; ++i) LoadPaletteRange(GamePaletteRanges[i]);
  LoadKitPalettes();
  // The tables sit in a static block. The flag only catches a second setup that has no
  // FreeColourLUTs between the two calls.
  if (ColourLUTsAllocated) FatalError("Error: SetupGamePalette(): tried to re-allocate LUTs\n");
  ColourLUTsAllocated = true;
}

int16_t FirstMatchScreenMode() {
  const int16_t mode = VideoSoftwareScreenMode();
  // A stored mode is used only if its index is in the list and it passes IsMatchScreenMode.
  if (mode >= 0 && mode < GfxModeCount && IsMatchScreenMode(GfxModeList[mode])) return mode;
  // The stored mode does not suit the 256-colour match: the smallest that does.
  const int16_t smallest = GfxFindSmallestModeAny(640, 480, 0);
  if (smallest < 0) FatalError("Error: no 256-colour screen mode of at least 640 x 480 for the match\n");
  return smallest;
}

void PrepareGamePalette() {
  // The mode is chosen once per program run (or per reset). Later calls reuse it even after
  // StepScreenMode changes ScreenModeIndex.
  if (MatchScreenMode < 0) MatchScreenMode = FirstMatchScreenMode();
  ScreenModeIndex = MatchScreenMode;
  SetupGamePalette();
  EffectQueue_Clear();
}

void BuildColourLUTs() {
  ShadowColour = SHADOW_COLOUR;
  // Tables 0 to 2 map each colour to the nearest palette entry at 25%, 50% and 75% brightness. For
  // example, red 200 becomes 50, 100 and 150 before the search.
  static const double kScale[3] = {0.25, 0.5, 0.75};
  for (int i = 0; i < 256; ++i) {
    const int r = GamePalette[i * 3], g = GamePalette[i * 3 + 1], b = GamePalette[i * 3 + 2];
    for (int t = 0; t < 3; ++t)
      ColourLUTBlock[t * 256 + i] = static_cast<uint8_t>(
          FindNearestColour(Truncated(r * kScale[t]), Truncated(g * kScale[t]), Truncated(b * kScale[t]), GamePalette));
    // Each product truncated on its own, the sum and its scaling not.
    const double l = (Truncated(0.5 * g) + Truncated(0.3 * r) + Truncated(0.2 * b)) * 12 * 0.015625;
    // Tables 3 and 4 count down from 59 and 103 as brightness rises: black gives 59 and 103, white
    // gives 11 and 55.
    ColourLUTBlock[3 * 256 + i] = static_cast<uint8_t>(Truncated(59 - l));
    ColourLUTBlock[4 * 256 + i] = static_cast<uint8_t>(Truncated(103 - l));
    const int m = std::max(r, std::max(g, b));
    // Tables 5 and 6 keep only the brightest component m and look up the nearest entry to (m,0,0)
    // and to (m,m,0).
    ColourLUTBlock[5 * 256 + i] = static_cast<uint8_t>(FindNearestColour(m, 0, 0, GamePalette));
    ColourLUTBlock[6 * 256 + i] = static_cast<uint8_t>(FindNearestColour(m, m, 0, GamePalette));
  }
}

// Answers whether the tables were marked allocated and clears the mark. The block's contents stay
// as they are.
bool FreeColourLUTs() {
  if (!ColourLUTsAllocated) return false;
  ColourLUTsAllocated = false;
  return true;
}

const uint8_t* GetColourLUT(int n) {
  if (n < 0 || n >= COLOUR_LUT_COUNT) FatalError("Error: GetColourLUT(): no table %d\n", n);
  // Table n starts n·256 bytes into the block; an n outside 0..COLOUR_LUT_COUNT-1 is fatal.
  return ColourLUTBlock + n * 256;
}

// ---- the screen ---------------------------------------------------------------

void ShowGamePalette() {
  // The display takes 6-bit components, as the VGA did; ours are 8-bit.
  uint8_t shown[256 * 3];
  // Drops the two low bits, so 255 is shown as 63 and 3 as 0.
  for (int i = 0; i < 256 * 3; ++i) shown[i] = static_cast<uint8_t>(GamePalette[i] >> 2);
  SetPalette(shown);
}

void InitScreenResolution() {
  SetGraphicMode(ScreenModeIndex, 0);
  ResetMouseDriver();
  GfxClearScreen();
  ShowGamePalette();
  // The buffer is sized from GfxScreen, which SetGraphicMode has just set, so this call must come
  // after the mode change.
  OpenGameScreen(static_cast<int32_t>(GfxScreen.width), static_cast<int32_t>(GfxScreen.height));
}

void OpenGameScreen(int32_t width, int32_t height) {
  ScreenWidth = width;
  ScreenHeight = height;
  // The height check runs before any buffer is made, so a mode that is too tall stops the program
  // with the old buffer untouched.
  if (ScreenHeight > LARGESTSCREENHEIGHT)
    FatalError("Error: InitScreenResolution(): CurrentScreenHeight > LARGESTSCREENHEIGHT!\n");
  if (GameScreen != nullptr) DestroyBuffer(&GameScreen);
  // The buffer has a GAME_SCREEN_BORDER margin on every side: 640 x 480 becomes (640+2·border) x
  // (480+2·border).
  CreateBuffer(&GameScreen, ScreenWidth + 2 * GAME_SCREEN_BORDER, ScreenHeight + 2 * GAME_SCREEN_BORDER);
  // Restarting the frame deadline at the current tick keeps the pacing from seeing the time spent
  // switching modes as frames owed.
  GameScreenFrameDeadline = TimerTicks.load();
  InitPlayerNames();
  SetViewScreen(GameScreen, ScreenWidth, ScreenHeight);
  // Runs last because the projection reads GameScreen and ScreenWidth/Height, which are set just
  // above.
  UpdateScreenProjection();
}

void UpdateScreenProjection() {
  double centreX16 = SoftwareProjection.centreX16;
  double centreY16 = SoftwareProjection.centreY16;
  const int16_t mode = MatchDisplayMode();
  // Centres are in sixteenths of a pixel: 8·width is half the width times 16, so 640 gives 5120.
  // Mode 2 centres on the bordered buffer and mode 1 on the display. Any other mode, or mode 2
  // without a buffer, keeps the stored centres.
  if (mode == 2 && GameScreen != nullptr) {
    centreX16 = 8.0 * GameScreen->width;
    centreY16 = 8.0 * GameScreen->height;
  } else if (mode == 1) {
    centreX16 = 8.0 * GfxScreen.width;
    centreY16 = 8.0 * GfxScreen.height;
  }
  SetCameraProjection(ScreenWidth, ScreenHeight, centreX16, centreY16);
}

GfxBuffer* GetGameScreen() { return GameScreen; }

int GetScreenSizeClass() {
  // Decided by ScreenWidth alone: 800 gives 2, 640 gives 1, and 320 gives 0.
  if (ScreenWidth > 640 && ScreenWidth > 480) return 2;
  if (ScreenWidth >= 500 && ScreenWidth >= 350) return 1;
  return 0;
}

bool IsMatchScreenMode(const GfxMode& mode) {
  // Only type-0 modes qualify, with width and height inside the inclusive SCREEN_MODE bounds.
  return mode.type == 0 && mode.width >= SCREEN_MODE_MIN_WIDTH && mode.width <= SCREEN_MODE_MAX_WIDTH &&
         mode.height >= SCREEN_MODE_MIN_HEIGHT && mode.height <= SCREEN_MODE_MAX_HEIGHT;
}

void StepScreenMode(int step) {
  const int count = GfxModeCount;
  if (count <= 0) return;
  int mode = ScreenModeIndex;
  // At most count tries, wrapping at both ends: from 4 of 5 modes, a step of +1 lands on 0. If no
  // other mode qualifies, the loop can stop back on the current one.
  for (int tries = 0; tries < count; ++tries) {
    mode += step;
    if (mode >= count) mode = 0;
    if (mode < 0) mode = count - 1;
    if (IsMatchScreenMode(GfxModeList[mode])) {
      // Only ScreenModeIndex changes; the new mode takes effect at the next InitScreenResolution.
      ScreenModeIndex = static_cast<int16_t>(mode);
      return;
    }
  }
  // No mode qualifies: keep the one we have.
}

// Frees the names before the graphic mode is restored, then drops the buffer if one exists.
void CloseGameScreen() {
  FreePlayerNames();
  RestoreGraphicMode();
  if (GameScreen != nullptr) DestroyBuffer(&GameScreen);
}
