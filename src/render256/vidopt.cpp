// Video options.
#include "render256/vidopt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/reset.h"
#include "engine/winlib.h"
#include "world/text_numbers.h"

#define ABORT_FILE "vidopt"

// The active record. Its field offsets are in the header, and every Get32 and Set32 call reads or
// writes it.
uint8_t VideoConfig[VIDEO_CONFIG_SIZE];
int16_t ScannerOn = SCANNER_ON_DEFAULT;
int16_t CameraView = CAMERA_VIEW_DEFAULT;
int32_t ModelDetail = MODEL_DETAIL_DEFAULT;
int16_t PlayerNamesOn = PLAYER_NAMES_ON_DEFAULT;

// The device GUID must end where the mode word begins, and texture detail must be the last word.
// The DirectX GUIDs must match the 16 bytes copied and compared below.
static_assert(VIDEO_CONFIG_DEVICE_GUID + VIDEO_CONFIG_GUID_SIZE == VIDEO_CONFIG_MODE &&
              VIDEO_CONFIG_TEXTURE_DETAIL + 4 == VIDEO_CONFIG_SIZE);
static_assert(sizeof DXCard::guid == VIDEO_CONFIG_GUID_SIZE && sizeof DXDevice::guid == VIDEO_CONFIG_GUID_SIZE);

VideoMenuState VideoMenu;

namespace {

// A run with "-no3d": the configuration the options file held, and the card
// and device the command line chose instead.
struct VideoCommandLineRun {
  // True only between VideoInit with no3d and the next VideoKeepChosenDevice.
  bool active = false;
  uint8_t stored[VIDEO_CONFIG_SIZE] = {};
  // VideoInit sets these on every run to the card and device it chose, not only with "-no3d".
  int32_t card = 0, device = -1;
} gVideoCommandLine;


// The words of the active record are read and written through LoadI32 and StoreI32 at fixed byte
// offsets.
int32_t Get32(int offset) { return LoadI32(VideoConfig + offset); }
void Set32(int offset, int32_t value) { StoreI32(VideoConfig + offset, value); }

// Everything is zeroed, then the primary card with the software renderer is chosen. The mode and
// option words stay 0 until VideoChooseDevice and VideoChooseMode set them.
void ClearVideoConfig() {
  std::memset(VideoConfig, 0, sizeof VideoConfig);
  VideoConfig_SetCard(0);
  VideoConfig_SetDevice(-1);
}

}  // namespace

int32_t VideoConfig_GetCard() { return Get32(VIDEO_CONFIG_CARD); }
void VideoConfig_SetCard(int32_t card) { Set32(VIDEO_CONFIG_CARD, card); }
int32_t VideoConfig_GetDevice() { return Get32(VIDEO_CONFIG_DEVICE); }
void VideoConfig_SetDevice(int32_t device) { Set32(VIDEO_CONFIG_DEVICE, device); }
int32_t VideoConfig_GetMode() { return Get32(VIDEO_CONFIG_MODE); }
void VideoConfig_SetMode(int32_t mode) { Set32(VIDEO_CONFIG_MODE, mode); }

void VideoOptionsDefaults() {
  std::memset(VideoConfig, 0, sizeof VideoConfig);
  ScannerOn = SCANNER_ON_DEFAULT;
  CameraView = CAMERA_VIEW_DEFAULT;
  ModelDetail = MODEL_DETAIL_DEFAULT;
  PlayerNamesOn = PLAYER_NAMES_ON_DEFAULT;
}

// The record is checked first, then each match option on its own; each option out of range takes
// its default.
void VideoOptionsValidate() {
  VideoConfigValidate();
  if (ScannerOn < 0 || ScannerOn > SCANNER_ON_MAX) ScannerOn = SCANNER_ON_DEFAULT;
  if (CameraView < 0 || CameraView > CAMERA_VIEW_MAX) CameraView = CAMERA_VIEW_DEFAULT;
  if (ModelDetail < 0 || ModelDetail > MODEL_DETAIL_MAX) ModelDetail = MODEL_DETAIL_DEFAULT;
  if (PlayerNamesOn < 0 || PlayerNamesOn > PLAYER_NAMES_ON_MAX) PlayerNamesOn = PLAYER_NAMES_ON_DEFAULT;
}

// The menu state and the "-no3d" record are cleared as well as the options.
void VideoOptions_Reset() {
  VideoOptionsDefaults();
  VideoMenu = {};
  gVideoCommandLine = {};
}
REGISTER_RESET(RESET_RENDER, VideoOptions_Reset);


int32_t VideoConfigWord(const uint8_t* config, int offset) { return LoadI32(config + offset); }
void VideoConfigSetWord(uint8_t* config, int offset, int32_t value) { StoreI32(config + offset, value); }

// Each word is checked against an inclusive range and falls back on its own: smoothing 3 becomes
// 0, device -2 becomes -1. Only the ranges are checked, not whether the card, device or mode
// exists.
void VideoConfigValidate() {
  const struct {
    int offset;
    int32_t low, high, fallback;
  } words[] = {
      {VIDEO_CONFIG_CARD, 0, MAX_DX_CARDS - 1, 0},
      {VIDEO_CONFIG_DEVICE, -1, MAX_DX_DEVICES - 1, -1},
      {VIDEO_CONFIG_MODE, -1, MAX_GFX_MODES - 1, -1},
      {VIDEO_CONFIG_MIP_MAP, 0, 1, 0},
      {VIDEO_CONFIG_TEXTURE_SMOOTHING, 0, 2, 0},
      {VIDEO_CONFIG_LIGHTING, 0, 1, 0},
      {VIDEO_CONFIG_FOGGING, 0, 1, 0},
      {VIDEO_CONFIG_TEXTURE_DETAIL, 0, 1, 0},
  };
  for (const auto& w : words) {
    int32_t v = Get32(w.offset);
    if (v < w.low || v > w.high) Set32(w.offset, w.fallback);
  }
}

namespace {

constexpr uint32_t kFourMb = 0x400000;
constexpr uint32_t kSixMb = 0x600000;
const uint8_t kZeroGuid[VIDEO_CONFIG_GUID_SIZE] = {};

const DXDevice* DeviceOf(const uint8_t* config) {
  // Device -1 (software) answers nullptr without a lookup.
  int32_t device = VideoConfigWord(config, VIDEO_CONFIG_DEVICE);
  return device < 0 ? nullptr : DXGetDevice(VideoConfigWord(config, VIDEO_CONFIG_CARD), device);
}

// A texture memory of 0 counts as unknown, not small: 2 MB answers true, 4 MB or 0 answers false.
bool SmallTextureMemory(const DXCard* c) { return c && c->textureMemory != 0 && c->textureMemory < kFourMb; }

// The device of a card with the strictly highest score above -1 (the lower
// index on ties); -2 when none is usable.
int BestDevice(int card) {
  // Starting bestScore at -1 with a strict > means unusable devices never win and the first device
  // reaching the top score keeps it. On card 0 with no usable hardware, this gives -1 (software,
  // score 49).
  int best = -2, bestScore = -1;
  for (int d = -1; d < MAX_DX_DEVICES; ++d)
    if (int score = VideoDeviceScore(card, d); score > bestScore) {
      best = d;
      bestScore = score;
    }
  return best;
}

// A valid index into GfxModeList.
bool ModeOk(int16_t mode) { return mode >= 0 && mode < GfxModeCount; }

int16_t SmallestDirect3DMode() {
  // Types 1, 2 and 3 are tried in that order, each for the smallest mode of at least 640 x 480;
  // the first one found wins, and -1 means none of them has one.
  for (int type = 1; type <= 3; ++type)
    if (int16_t m = GfxFindSmallestMode(640, 480, type, 1, 1); m >= 0) return m;
  return -1;
}

// Whether a mode may be stepped to in the menu for this record's device.
bool ModeSuits(const uint8_t* config, const GfxMode& m) {
  // Modes below 512 x 384 are never offered.
  if (m.width < 512 || m.height < 384) return false;
  // The software renderer takes only type 0 modes up to 2048 x 1024.
  if (VideoConfigWord(config, VIDEO_CONFIG_DEVICE) == -1) return m.type == 0 && m.width <= 2048 && m.height <= 1024;
  // A 3D device needs flag bit 1 and a non-zero type.
  if (!(m.flags & 1) || m.type == 0) return false;
  const DXCard* c = DXGetCard(VideoConfigWord(config, VIDEO_CONFIG_CARD));
  // Three times the frame size, in 64 bits so large modes cannot overflow: 1024 x 768 at 2 bytes
  // needs 4,718,592 bytes.
  uint64_t need = uint64_t{m.width} * m.height * m.bytesPerPixel * 3;
  // An unknown card, or one reporting no 3D memory, does not block the mode.
  return !c || c->videoMemory3D == 0 || c->videoMemory3D >= need;
}

}  // namespace

int VideoDeviceScore(int card, int device) {
  // Software on card 0 answers 49 before any lookup. It is usable even in a window, and every
  // hardware device, at 50 or more, beats it.
  if (card == 0 && device == -1) return 49;
  const DXCard* c = DXGetCard(card);
  const DXDevice* d = DXGetDevice(card, device);
  if (!c || !d) return -1;
  // In a window only card 0 can be used.
  if (WinIsWindowed() && card != 0) return -1;
  // Card flag 0x4 set, card flag 0x1 clear, or a device that is not hardware makes the pair
  // unusable.
  if ((c->flags & 0x4) || !(c->flags & 0x1) || !(d->flags & D3DDEVINFO_HARDWARE)) return -1;
  // The points add up: a hardware device with 4 MB of 3D memory, hardware T&L, mip-mapping, 32-bit
  // rendering and no other feature scores 5 + 50 + 10 + 2 + 5 = 72.
  int score = 0;
  if (c->videoMemory3D >= kFourMb) score += 5;
  if (c->textureMemory >= kSixMb) score += 10;
  score += 50;  // hardware
  if (d->flags & D3DDEVINFO_HARDWARETL) score += 10;
  if (d->flags & D3DDEVINFO_SUBPIXEL) score += 2;
  if (d->flags & D3DDEVINFO_MIPMAPTEX) score += 2;
  if (d->flags & D3DDEVINFO_SMOOTHTEX) score += 2;
  if (d->flags & D3DDEVINFO_RENDER32) score += 5;
  if (d->maxTextureWidth > 256 && d->maxTextureHeight > 256) score += 5;
  if (d->maxTextureAspect == 0) score += 2;
  if (d->flags & (D3DDEVINFO_STENCIL8 | D3DDEVINFO_STENCIL16 | D3DDEVINFO_STENCIL24 | D3DDEVINFO_STENCIL32))
    score += 10;
  return score;
}

int VideoCardScore(int card) {
  int best = -1;
  // Starting at -1 means a card with no usable device answers -1.
  for (int d = -1; d < MAX_DX_DEVICES; ++d) best = std::max(best, VideoDeviceScore(card, d));
  return best;
}

const DXDevice* VideoChooseMode(uint8_t* config) {
  int32_t card = VideoConfigWord(config, VIDEO_CONFIG_CARD), device = VideoConfigWord(config, VIDEO_CONFIG_DEVICE);
  // For a card or device that is not active yet, the modes are not known until the change is
  // applied.
  if (card != VideoConfig_GetCard() || device != VideoConfig_GetDevice()) {
    VideoConfigSetWord(config, VIDEO_CONFIG_MODE, -1);  // the menu shows "Apply to see options"
  } else {
    int32_t mode = VideoConfigWord(config, VIDEO_CONFIG_MODE);
    bool inList = mode >= 0 && mode < GfxModeCount;
    const GfxMode* m = inList ? &GfxModeList[mode] : nullptr;
    bool replace;
    // Software keeps only a type 0 mode of at least 512 x 384. A 3D device needs flag bit 1, a
    // non-zero type and the same minimum size; an index outside the list is always replaced.
    if (device == -1)
      replace = !m || m->type != 0 || m->width < 512 || m->height < 384;
    else
      replace = !m || !(m->flags & 1) || m->type == 0 || m->width < 512 || m->height < 384;
    if (replace) {
      // A replacement is the smallest mode of at least 640 x 480, type 0 for software and the
      // first 3D type for a device. Finding none ends the program.
      int16_t found = device == -1 ? GfxFindSmallestModeAny(640, 480, 0) : SmallestDirect3DMode();
      if (found < 0) ABORT("No mode found!");
      VideoConfigSetWord(config, VIDEO_CONFIG_MODE, found);
    }
  }
  const DXCard* c = DXGetCard(card);
  const DXDevice* d = DeviceOf(config);
  // These clamps run in both branches, even when the mode was just set to -1.
  if (SmallTextureMemory(c)) VideoConfigSetWord(config, VIDEO_CONFIG_TEXTURE_DETAIL, 0);
  if (d && !(d->flags & D3DDEVINFO_TABLEFOG)) VideoConfigSetWord(config, VIDEO_CONFIG_FOGGING, 0);
  if (d && !(d->flags & D3DDEVINFO_MIPMAPTEX)) VideoConfigSetWord(config, VIDEO_CONFIG_MIP_MAP, 0);
  // VideoMenu_Update ignores the device returned here.
  return d;
}

bool VideoChooseDevice(int no3d) {
  int card = VideoConfig_GetCard(), device = VideoConfig_GetDevice();
  // With no3d the stored record is always discarded.
  if (!no3d) {
    if (const DXCard* c = DXGetCard(card)) {
      const DXDevice* d = DXGetDevice(card, device);
      // A card without a GUID pointer matches whatever card GUID is stored, and device -1 needs no
      // device GUID; the card and the device must both match.
      if ((!c->guidPointer ||
           std::memcmp(c->guid, VideoConfig + VIDEO_CONFIG_CARD_GUID, VIDEO_CONFIG_GUID_SIZE) == 0) &&
          (device == -1 ||
           (d && std::memcmp(d->guid, VideoConfig + VIDEO_CONFIG_DEVICE_GUID, VIDEO_CONFIG_GUID_SIZE) == 0)))
        return true;
    }
  }
  // This fallback, card 0 with software, is the whole result under no3d.
  ClearVideoConfig();
  const DXCard* first = DXGetCard(0);
  // Card 0 is the fallback, so the enumeration must put the primary card, which has no GUID,
  // first.
  if (!first || first->guidPointer) ABORT("VideoInit(): the first card must have the NULL GUID");
  card = 0;
  device = -1;
  if (!no3d) {
    int bestScore = -1;
    card = -1;
    // Card 0 is always a candidate; other cards need flag 0x8. The strict > keeps the lower index
    // on ties.
    for (int c = 0; c < MAX_DX_CARDS; ++c) {
      const DXCard* record = DXGetCard(c);
      if (c != 0 && !(record && (record->flags & 0x8))) continue;
      if (int score = VideoCardScore(c); score > bestScore) {
        bestScore = score;
        card = c;
      }
    }
    if (card < 0) ABORT("VideoInit(): Failed to find a graphics card!");
    device = BestDevice(card);
    if (device < -1) ABORT("VideoInit(): failed to find a 3d device!");
  }
  VideoConfig_SetCard(card);
  VideoConfig_SetDevice(device);
  // Defaults come only for a hardware device: mip-mapping when supported; smoothing 2 with
  // smoothing and mip-mapping, 1 with smoothing only, else 0; lighting, fog and detail 1 unless
  // texture memory is small. With software they stay 0 from ClearVideoConfig.
  if (const DXDevice* d = DXGetDevice(card, device)) {
    int32_t mip = (d->flags & D3DDEVINFO_MIPMAPTEX) ? 1 : 0;
    Set32(VIDEO_CONFIG_MIP_MAP, mip);
    Set32(VIDEO_CONFIG_TEXTURE_SMOOTHING, (d->flags & D3DDEVINFO_SMOOTHTEX) ? (mip ? 2 : 1) : 0);
    int32_t rich = SmallTextureMemory(DXGetCard(card)) ? 0 : 1;
    Set32(VIDEO_CONFIG_LIGHTING, rich);
    Set32(VIDEO_CONFIG_FOGGING, rich);
    Set32(VIDEO_CONFIG_TEXTURE_DETAIL, rich);
  }
  // False means the defaults were taken.
  return false;
}

void VideoInit(int no3d) {
  // Enumeration comes first because VideoChooseDevice reads the cards and devices.
  DXEnumDisplay();
  gVideoCommandLine = {};
  if (no3d) {
    gVideoCommandLine.active = true;
    // The copy is taken before VideoChooseDevice clears the record.
    std::memcpy(gVideoCommandLine.stored, VideoConfig, VIDEO_CONFIG_SIZE);
  }
  VideoChooseDevice(no3d);
  int card = VideoConfig_GetCard(), device = VideoConfig_GetDevice();
  // Recorded so VideoKeepChosenDevice can tell whether the menu later chose another card or
  // device.
  gVideoCommandLine.card = card;
  gVideoCommandLine.device = device;
  DXSelectDevice(card, device);
  DPRINT(DEBUG_GRAPHICS, 1, "VideoInit(): card %d, device %d\n", card, device);
  GfxInit(device != -1 ? 1 : 0);
  // The record now names the active card and device, so its mode is checked or replaced rather
  // than set to -1.
  VideoChooseMode(VideoConfig);
}

void VideoKeepChosenDevice() {
  // "-no3d" holds for its own run: unless the player chose another card or
  // device in the menu meanwhile, the options file gets back the choice and
  // the rendering options it held, for the next run to start from.
  if (gVideoCommandLine.active) {
    // Cleared first, so a second call stores the GUIDs instead.
    gVideoCommandLine.active = false;
    if (VideoConfig_GetCard() == gVideoCommandLine.card && VideoConfig_GetDevice() == gVideoCommandLine.device) {
      // The whole record from before "-no3d" comes back: mode, options and the GUIDs it held.
      std::memcpy(VideoConfig, gVideoCommandLine.stored, VIDEO_CONFIG_SIZE);
      DPRINT(DEBUG_GRAPHICS, 1, "VideoKeepChosenDevice(): the stored choice kept after -no3d\n");
      return;
    }
  }
  int card = VideoConfig_GetCard(), device = VideoConfig_GetDevice();
  const DXCard* c = DXGetCard(card);
  // A card without a GUID pointer stores zeros, which VideoChooseDevice accepts for such a card on
  // the next run.
  std::memcpy(VideoConfig + VIDEO_CONFIG_CARD_GUID, c && c->guidPointer ? c->guid : kZeroGuid, VIDEO_CONFIG_GUID_SIZE);
  const DXDevice* d = DXGetDevice(card, device);
  // Device -1, or a device that cannot be found, stores a zero GUID.
  std::memcpy(VideoConfig + VIDEO_CONFIG_DEVICE_GUID, d ? d->guid : kZeroGuid, VIDEO_CONFIG_GUID_SIZE);
}

void VideoUninit() {
  // The identifiers are stored before graphics stop.
  VideoKeepChosenDevice();
  if (GfxIsInitialised()) GfxUninit();
  DPRINT(DEBUG_GRAPHICS, 1, "VideoUninit(): done\n");
}

int16_t VideoIsDirect3D() { return VideoConfig_GetDevice() != -1 ? 1 : 0; }

int16_t VideoMatchIsDirect3D() {
  // Also needs graphics up with bit 1 of initFlags, so graphics started without the device answer
  // 0.
  return VideoIsDirect3D() != 0 && GfxIsInitialised() && (GfxScreen.initFlags & 1) ? 1 : 0;
}

int16_t VideoSoftwareScreenMode() {
  if (VideoConfig_GetDevice() == -1) return static_cast<int16_t>(VideoConfig_GetMode());
  // With a 3D device chosen, the 256-colour match still needs a software mode; finding none ends
  // the program.
  int16_t mode = GfxFindSmallestModeAny(640, 480, 0);
  if (mode < 0) ABORT("No mode found!");
  return mode;
}

// ---- the "Graphic Options" menu ----

namespace {

// These read and write the menu's working copy, not the active record.
int32_t Work(int offset) { return VideoConfigWord(VideoMenu.working, offset); }
void SetWork(int offset, int32_t value) { VideoConfigSetWord(VideoMenu.working, offset, value); }

// "256 colour", "16 bit colour", "24 bit colour", "32 bit colour".
constexpr int kModeTypeText = 1236;
constexpr int kSoftwareText = 1225;      // "256 Colour software rendering"
constexpr int kApplyToSeeText = 1245;    // "Apply to see options"

// A value outside 0 to count - 1 leaves every choice in the other-value colour.
void ChoiceColours(int row, int count, int32_t value) {
  for (int i = 0; i < count; ++i)
    VideoMenu.view.choiceColour[row][i] = i == value ? VIDEO_COLOUR_CURRENT : VIDEO_COLOUR_OTHER;
}

void CardSelect(int step) {
  int card = Work(VIDEO_CONFIG_CARD);
  // Wraps both ways over at most MAX_DX_CARDS steps: with 4 cards, card 3 stepping +1 gives 0. If
  // none is usable, the last card tried stays.
  for (int tries = 0; tries < MAX_DX_CARDS; ++tries) {
    card += step;
    if (card > MAX_DX_CARDS - 1) card = 0;
    if (card < 0) card = MAX_DX_CARDS - 1;
    if (VideoCardScore(card) >= 0) break;
  }
  // A new card always starts on its best device; the previous device choice is not kept.
  int device = BestDevice(card);
  if (device < -1) ABORT("Func_CardSelect(): no device found on this card!");
  SetWork(VIDEO_CONFIG_CARD, card);
  SetWork(VIDEO_CONFIG_DEVICE, device);
}

void DeviceSelect(int step) {
  int card = Work(VIDEO_CONFIG_CARD), device = Work(VIDEO_CONFIG_DEVICE);
  // Devices run from -1 to MAX_DX_DEVICES - 1, which is MAX_DX_DEVICES + 1 values, so the <=
  // covers a full circle.
  for (int tries = 0; tries <= MAX_DX_DEVICES; ++tries) {
    device += step;
    if (device > MAX_DX_DEVICES - 1) device = -1;
    if (device < -1) device = MAX_DX_DEVICES - 1;
    if (VideoDeviceScore(card, device) >= 0) break;
  }
  SetWork(VIDEO_CONFIG_DEVICE, device);
}

void ModeSelect(int step) {
  int mode = Work(VIDEO_CONFIG_MODE);
  // Tries start at 1, so the current mode is skipped; when no mode suits, the mode stays as it
  // was.
  for (int tries = 1; tries < GfxModeCount; ++tries) {
    // The double modulo keeps negative steps in range: mode 0, step -1, 10 modes gives (-1 % 10 +
    // 10) % 10 = 9.
    int next = ((mode + step * tries) % GfxModeCount + GfxModeCount) % GfxModeCount;
    if (ModeSuits(VideoMenu.working, GfxModeList[next])) {
      SetWork(VIDEO_CONFIG_MODE, next);
      return;
    }
  }
}

VideoMenuAnswer HandleChoice(int row, int choice) {
  const DXDevice* d = DeviceOf(VideoMenu.working);
  // Without a device (software or unknown) every option row is refused.
  if (!d) return VIDEO_REFUSED;
  switch (row) {
    case VIDEO_ROW_MIP_MAP:
      if (!(d->flags & D3DDEVINFO_MIPMAPTEX) || choice > 1) return VIDEO_REFUSED;
      SetWork(VIDEO_CONFIG_MIP_MAP, choice);
      // Tri-linear smoothing needs mip-mapping, so turning mip-mapping off lowers smoothing 2 to
      // 1.
      if (choice == 0 && Work(VIDEO_CONFIG_TEXTURE_SMOOTHING) == 2) SetWork(VIDEO_CONFIG_TEXTURE_SMOOTHING, 1);
      return VIDEO_REDRAW;
    case VIDEO_ROW_SMOOTHING:
      if (!(d->flags & D3DDEVINFO_SMOOTHTEX)) return VIDEO_REDRAW;  // nothing changes
      // Tri-linear is turned down while mip-mapping is off.
      if (choice == 2 && Work(VIDEO_CONFIG_MIP_MAP) == 0) return VIDEO_NOT_HANDLED;
      SetWork(VIDEO_CONFIG_TEXTURE_SMOOTHING, choice);
      return VIDEO_REDRAW;
    case VIDEO_ROW_LIGHTING:
      if (choice > 1) return VIDEO_REFUSED;
      SetWork(VIDEO_CONFIG_LIGHTING, choice);
      return VIDEO_REDRAW;
    case VIDEO_ROW_FOGGING:
      if (choice > 1) return VIDEO_REFUSED;
      if (!(d->flags & D3DDEVINFO_TABLEFOG)) return VIDEO_NOT_HANDLED;
      SetWork(VIDEO_CONFIG_FOGGING, choice);
      return VIDEO_REDRAW;
    case VIDEO_ROW_DETAIL:
      if (choice > 1) return VIDEO_REFUSED;
      SetWork(VIDEO_CONFIG_TEXTURE_DETAIL, choice);
      return VIDEO_REDRAW;
  }
  return VIDEO_NOT_HANDLED;
}

void Leave(int32_t code, bool copy) {
  if (copy) {
    // The change is measured against the active record before the working copy overwrites it.
    VideoMenu.changed = Work(VIDEO_CONFIG_CARD) != VideoConfig_GetCard() ||
                        Work(VIDEO_CONFIG_DEVICE) != VideoConfig_GetDevice();
    std::memcpy(VideoConfig, VideoMenu.working, VIDEO_CONFIG_SIZE);
  }
  VideoMenu.leaveCode = code;
}

}  // namespace

void VideoMenu_Open() {
  // Each pass starts from the active record; Cancel leaves the active record untouched.
  std::memcpy(VideoMenu.working, VideoConfig, VIDEO_CONFIG_SIZE);
  VideoMenu.changed = 0;
  VideoMenu.leaveCode = 0;
}

void VideoMenu_Update() {
  // For a card or device not yet applied, this sets the mode to -1, which shows "Apply to see
  // options" below.
  VideoChooseMode(VideoMenu.working);
  // An unknown card falls back to 0 and an unknown device to -1.
  if (!DXGetCard(Work(VIDEO_CONFIG_CARD))) SetWork(VIDEO_CONFIG_CARD, 0);
  if (!DXGetDevice(Work(VIDEO_CONFIG_CARD), Work(VIDEO_CONFIG_DEVICE))) SetWork(VIDEO_CONFIG_DEVICE, -1);

  VideoMenuView& v = VideoMenu.view;
  // The view is rebuilt from nothing on every pass.
  v = {};
  int card = Work(VIDEO_CONFIG_CARD), device = Work(VIDEO_CONFIG_DEVICE), mode = Work(VIDEO_CONFIG_MODE);
  const DXCard* c = DXGetCard(card);
  const DXDevice* d = DXGetDevice(card, device);
  std::snprintf(v.card, sizeof v.card, "%s", c ? c->description : "** Invalid card **");
  std::snprintf(v.device, sizeof v.device, "%s", d ? d->description : GetTextNoAddr(kSoftwareText));
  int cards = 0, devices = 0;
  for (int i = 0; i < MAX_DX_CARDS; ++i) cards += VideoCardScore(i) >= 0;
  for (int i = -1; i < MAX_DX_DEVICES; ++i) devices += VideoDeviceScore(card, i) >= 0;
  // Arrows appear only when two or more cards, or devices on this card, are usable.
  v.cardArrows = cards >= 2 ? VIDEO_ARROWS_GRAPHIC : 0;
  v.deviceArrows = devices >= 2 ? VIDEO_ARROWS_GRAPHIC : 0;
  if (ModeOk(static_cast<int16_t>(mode))) {
    const GfxMode& m = GfxModeList[mode];
    std::snprintf(v.resolution, sizeof v.resolution, "%d x %d, %s", m.width, m.height, GetTextNoAddr(kModeTypeText + (m.type & 3)));
    v.resolutionLabelColour = VIDEO_COLOUR_OTHER;
    v.resolutionArrows = VIDEO_ARROWS_GRAPHIC;
  } else {
    std::snprintf(v.resolution, sizeof v.resolution, "%s", GetTextNoAddr(kApplyToSeeText));
    v.resolutionLabelColour = VIDEO_COLOUR_UNAVAILABLE;
    v.resolutionArrows = 0;
  }

  // Every choice starts unavailable; without a device they all stay so.
  for (auto& row : v.choiceColour)
    for (int& colour : row) colour = VIDEO_COLOUR_UNAVAILABLE;
  if (!d) return;
  if (d->flags & D3DDEVINFO_MIPMAPTEX)
    ChoiceColours(VIDEO_ROW_MIP_MAP, 2, Work(VIDEO_CONFIG_MIP_MAP));
  else
    v.choiceColour[VIDEO_ROW_MIP_MAP][0] = VIDEO_COLOUR_CURRENT;
  if (d->flags & D3DDEVINFO_SMOOTHTEX) {
    ChoiceColours(VIDEO_ROW_SMOOTHING, 3, Work(VIDEO_CONFIG_TEXTURE_SMOOTHING));
    // Tri-linear is shown unavailable while mip-mapping is off.
    if (Work(VIDEO_CONFIG_MIP_MAP) == 0) v.choiceColour[VIDEO_ROW_SMOOTHING][2] = VIDEO_COLOUR_UNAVAILABLE;
  }
  ChoiceColours(VIDEO_ROW_LIGHTING, 2, Work(VIDEO_CONFIG_LIGHTING));
  if (d->flags & D3DDEVINFO_TABLEFOG)
    ChoiceColours(VIDEO_ROW_FOGGING, 2, Work(VIDEO_CONFIG_FOGGING));
  else
    v.choiceColour[VIDEO_ROW_FOGGING][0] = VIDEO_COLOUR_CURRENT;
  // Detail can be chosen only with a known 4 MB or more; 0 (unknown) counts as small here, unlike
  // SmallTextureMemory.
  if (c && c->textureMemory >= kFourMb)
    ChoiceColours(VIDEO_ROW_DETAIL, 2, Work(VIDEO_CONFIG_TEXTURE_DETAIL));
  else
    v.choiceColour[VIDEO_ROW_DETAIL][0] = VIDEO_COLOUR_CURRENT;
}

VideoMenuAnswer VideoMenu_Handle(VideoMenuItem item, int message, int row, int choice) {
  // Only clicks are handled.
  if (message != VIDEO_MESSAGE_CLICK) return VIDEO_NOT_HANDLED;
  switch (item) {
    case VIDEO_ITEM_CARD_UP:
    case VIDEO_ITEM_CARD_DOWN:
      CardSelect(item == VIDEO_ITEM_CARD_UP ? -1 : 1);
      return VIDEO_REDRAW;
    case VIDEO_ITEM_DEVICE_UP:
    case VIDEO_ITEM_DEVICE_DOWN:
      DeviceSelect(item == VIDEO_ITEM_DEVICE_UP ? -1 : 1);
      return VIDEO_REDRAW;
    case VIDEO_ITEM_MODE_UP:
    case VIDEO_ITEM_MODE_DOWN:
      // The mode arrows are refused while the mode is -1 (not yet applied).
      if (!ModeOk(static_cast<int16_t>(Work(VIDEO_CONFIG_MODE)))) return VIDEO_REFUSED;
      ModeSelect(item == VIDEO_ITEM_MODE_UP ? -1 : 1);
      return VIDEO_REDRAW;
    case VIDEO_ITEM_CHOICE:
      // The row and choice are range-checked before they index anything.
      if (row < 0 || row >= VIDEO_OPTION_ROWS || choice < 0 || choice >= VIDEO_OPTION_CHOICES) return VIDEO_REFUSED;
      return HandleChoice(row, choice);
    case VIDEO_ITEM_APPLY:
      // Apply copies the working record and leaves with code 1; Done copies it with code 0; Cancel
      // copies nothing.
      Leave(1, true);
      return VIDEO_LEAVE;
    case VIDEO_ITEM_CANCEL:
      Leave(0, false);
      return VIDEO_LEAVE;
    case VIDEO_ITEM_DONE:
      Leave(0, true);
      return VIDEO_LEAVE;
  }
  return VIDEO_NOT_HANDLED;
}

void VideoMenu_Apply() {
  // Graphics restart only when Leave saw the card or device change.
  if (VideoMenu.changed) {
    int card = VideoConfig_GetCard(), device = VideoConfig_GetDevice();
    DPRINT(DEBUG_GRAPHICS, 1, "VideoOptionsMenu(): restarting graphics on card %d, device %d\n", card, device);
    if (GfxIsInitialised()) GfxUninit();
    DXSelectDevice(card, device);
    GfxInit(device != -1 ? 1 : 0);
    VideoMenu.changed = 0;
    // With the new device active, the active record's mode is checked or replaced.
    VideoChooseMode(VideoConfig);
  }
}
