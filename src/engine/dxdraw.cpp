// The DirectDraw layer.
#include "engine/dxdraw.h"

#include <cstring>

#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxenum.h"
#include "engine/dxerror.h"
#include "engine/onexit.h"
#include "engine/reset.h"

#define ABORT_FILE "dxdraw"

// Shared state for every function here: DDrawInit and DDrawReset zero it, DDrawSetMode fills the
// surfaces and screen description, and DDrawRestoreMode and DDrawUninit release them again.
DDrawInfoRecord DDrawInfo;

namespace {

// The exclusive fullscreen level, set while enumerating modes, when a fullscreen mode is set, and
// by DDrawSetCooperativeLevelStandard.
constexpr uint32_t kCoopFullScreen = PLAT_COOP_FULLSCREEN | PLAT_COOP_EXCLUSIVE | PLAT_COOP_ALLOWMODEX;  // 0x51
// DDrawWindowProc answers this message itself with 0, so it never reaches WinPassMessage.
constexpr uint32_t kWmEraseBackground = 0x0014;

// type runs 0 to 3: 8-bit palettised, then 16, 24 and 32 bits, as in CreateSurfaces' switch. It
// also indexes GfxModeTypeNames, and bytesPerPixel is always type + 1.
struct EmulatedMode {
  uint16_t width, height;
  uint8_t type;
  uint16_t bytesPerPixel;
};

// Modes a windowed program offers although the display does not list them.
const EmulatedMode kEmulatedModes[] = {
    {320, 200, 0, 1}, {320, 240, 0, 1}, {400, 300, 0, 1}, {512, 384, 0, 1},
    {320, 200, 1, 2}, {320, 240, 1, 2}, {400, 300, 1, 2}, {640, 480, 1, 2}, {800, 600, 1, 2},
    {320, 200, 2, 3}, {320, 240, 2, 3}, {400, 300, 2, 3}, {640, 480, 2, 3}, {800, 600, 2, 3},
    {320, 200, 3, 4}, {320, 240, 3, 4}, {400, 300, 3, 4}, {640, 480, 3, 4}, {800, 600, 3, 4},
};
// 19 entries: four 8-bit modes and five each for 16, 24 and 32 bits.
static_assert(sizeof kEmulatedModes / sizeof kEmulatedModes[0] == 19);

// Bits passed to CreateSurfaces, built by DDrawSetMode from its GFX_MODE flags.
enum : uint16_t {
  CREATE_FLIP = 1,
  CREATE_3D = 2,
  CREATE_SYSTEM_MEMORY = 4,
  CREATE_ZBUFFER = 8,
  CREATE_STENCIL = 16,
};

// Matches table entries to the enumerated list by width, height and type only; bytesPerPixel is
// ignored. An entry already listed is not added twice. For example, 640x480 at 8 bits is not in
// the table, so it is offered only if the display lists it.
void AddEmulatedModes() {
  for (const EmulatedMode& e : kEmulatedModes) {
    bool listed = false;
    for (int i = 0; i < GfxModeCount; ++i) {
      const GfxMode& m = GfxModeList[i];
      if (m.width == e.width && m.height == e.height && m.type == e.type) listed = true;
    }
    // Once the list is full, each remaining entry is skipped rather than the loop stopping; the
    // effect is the same.
    if (listed || GfxModeCount >= MAX_GFX_MODES) continue;
    std::printf("DDrawInit(): adding emulated mode %d x %d - %s\n", e.width, e.height, GfxModeTypeNames[e.type]);
    GfxModeList[GfxModeCount++] = {e.width, e.height, e.bytesPerPixel, e.type, 0, 0};
  }
}

// Carried through the enumerator's void* to ZBufferChoice. best starts at -1, so any usable format
// wins. A tie does not replace the earlier choice, so the first format with the top score is kept.
struct ZSearch {
  uint32_t wantedDepth, wantedStencil;
  int best;
  PlatPixelFormat chosen;
};

// Always returns true, so every z format is offered and scored.
bool ZBufferChoice(const PlatPixelFormat& format, void* user) {
  ZSearch& z = *static_cast<ZSearch*>(user);
  int score = DDrawScoreZBufferFormat(format, z.wantedDepth, z.wantedStencil);
  // A negative score means the format is unusable: it is not a z format, or it has too few stencil
  // bits.
  if (score < 0) return true;
  if (DebugLevel(DEBUG_DIRECTDRAW) >= 40) {
    std::printf("Zbuffer %d bits (0x%x) ", format.bitCount, format.rMask);
    if (format.flags & PLAT_PF_STENCILBUFFER) std::printf("Stencil %d bits (0x%x) ", format.stencilBits, format.gMask);
    std::printf("quality %d\n", score);
  }
  if (score > z.best) {
    z.best = score;
    z.chosen = format;
  }
  return true;
}

// Each DDrawInfo surface pointer holds its own reference, so ReleaseSurfaces can release each one
// once even when two pointers name the same surface. The visible and z-buffer surfaces go into
// system memory when CREATE_SYSTEM_MEMORY is set; the primary surface always uses video memory.
void CreateSurfaces(uint32_t width, uint32_t height, uint16_t create, uint8_t type) {
  DDrawInfoRecord& d = DDrawInfo;
  bool windowed = WinIsWindowed();
  uint32_t memory = (create & CREATE_SYSTEM_MEMORY) ? PLAT_SCAPS_SYSTEMMEMORY : PLAT_SCAPS_VIDEOMEMORY;

  DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): creating primary surface...\n");
  PlatSurfaceDesc primary{};
  primary.caps = PLAT_SCAPS_PRIMARYSURFACE | PLAT_SCAPS_VIDEOMEMORY;
  // A windowed primary is the desktop, so the flip chain and 3D caps go on the visible surface
  // instead.
  if (!windowed) {
    if (create & CREATE_FLIP) {
      primary.caps |= PLAT_SCAPS_COMPLEX | PLAT_SCAPS_FLIP;
      primary.backBufferCount = 1;
    }
    if (create & CREATE_3D) primary.caps |= PLAT_SCAPS_3DDEVICE;
  }
  DX_FATAL_CHECK(PlatCreateSurface(d.lpDD, primary, &d.primarySurface), "primary DD7_CreateSurface");

  if (!windowed) {
    DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): fullscreen - VisibleScreen = PrimarySurface\n");
    d.visibleSurface = d.primarySurface;
    // The extra reference balances the separate releases of visibleSurface and primarySurface in
    // ReleaseSurfaces.
    PlatSurfaceAddRef(d.visibleSurface);
  } else {
    DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): creating clipper for primary surface\n");
    // The clipper is bound to the window and set on the primary surface, which ShowScreen blits
    // into.
    DX_FATAL_CHECK(PlatCreateClipper(d.lpDD, &d.clipper), "DD7_CreateClipper");
    DX_FATAL_CHECK(PlatClipperSetWindow(d.clipper), "DDC_SetHWnd");
    DX_FATAL_CHECK(PlatSurfaceSetClipper(d.primarySurface, d.clipper), "DDS7_SetClipper");

    DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): creating visible surface (virtual screen)\n");
    PlatPixelFormat pf{};
    DX_FATAL_CHECK(PlatSurfacePixelFormat(d.primarySurface, &pf), "DDS7_GetPixelFormat");
    PlatSurfaceDesc visible{};
    visible.caps = PLAT_SCAPS_OFFSCREENPLAIN | memory;
    visible.width = width;
    visible.height = height;
    visible.hasFormat = true;
    // True when the desktop is direct colour rather than palette-indexed.
    bool primaryRgb = (pf.flags & PLAT_PF_RGB) && !(pf.flags & PLAT_PF_PALETTEINDEXED8);
    // When the desktop depth equals the mode's depth, the visible surface copies the desktop
    // format exactly and sets surfaceFlags bit 0. ShowScreen then uses PlatSurfaceBlt instead of
    // PlatDesktopBlt. Example: a type 1 mode on a 32-bit desktop fails the test (16 != 32), so it
    // gets the 5-5-5 fallback and bit 0 stays clear.
    auto sameOr = [&](uint32_t bits, const PlatPixelFormat& fallback) {
      if (primaryRgb && pf.bitCount == bits) {
        visible.format = pf;
        d.surfaceFlags |= 1;
      } else {
        visible.format = fallback;
      }
    };
    switch (type) {
      // Type 0 is always 8-bit paletted and never copies the desktop format, so bit 0 is never set
      // for it.
      case 0: visible.format = {PLAT_PF_PALETTEINDEXED8 | PLAT_PF_RGB, 8, 0, 0, 0, 0, 0}; break;
      case 1: sameOr(16, {PLAT_PF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 0, 0}); break;
      case 2: sameOr(24, {PLAT_PF_RGB, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0}); break;
      case 3: sameOr(32, {PLAT_PF_RGB, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0}); break;
      default: ABORT("CreateSurfaces(): unknown surface format");
    }
    if (create & CREATE_FLIP) {
      visible.caps |= PLAT_SCAPS_COMPLEX | PLAT_SCAPS_FLIP;
      visible.backBufferCount = 1;
    }
    if (create & CREATE_3D) visible.caps |= PLAT_SCAPS_3DDEVICE;
    DX_FATAL_CHECK(PlatCreateSurface(d.lpDD, visible, &d.visibleSurface), "visible DD7_CreateSurface");
  }

  if (create & CREATE_FLIP) {
    DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): getting attached surface for DrawingSurface\n");
    DX_FATAL_CHECK(PlatSurfaceGetBackBuffer(d.visibleSurface, &d.drawingSurface), "DDS7_GetAttachedSurface");
  } else {
    DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfaces(): not flippable - DrawingSurface = VisibleSurface\n");
    d.drawingSurface = d.visibleSurface;
    PlatSurfaceAddRef(d.drawingSurface);
  }

  if (create & CREATE_ZBUFFER) {
    PlatPixelFormat pf{};
    DX_FATAL_CHECK(PlatSurfacePixelFormat(d.drawingSurface, &pf), "DDS7_GetPixelFormat");
    // The wanted depth is the drawing surface's bit count, with one stencil bit when
    // CREATE_STENCIL is set. Example: a 16-bit drawing surface with stencil wants 16/1, and a
    // 16-bit format with exactly 1 stencil bit scores 16.
    ZSearch z{pf.bitCount, (create & CREATE_STENCIL) ? 1u : 0u, -1, {}};
    DXDevice* device = DXGetCurrentDevice();
    // A null guid is passed when there is no current device.
    DX_FATAL_CHECK(PlatDisplayEnumZFormats(D3DGetD3D7(), device ? device->guid : nullptr, ZBufferChoice, &z),
                   "D3D7_EnumZBufferFormats");
    // best is still -1 only if no enumerated format scored zero or more.
    if (z.best < 0) ABORT("CreateSurfaces(): no zbuffer available in the correct format");
    PlatSurfaceDesc zd{};
    zd.caps = PLAT_SCAPS_ZBUFFER | memory;
    zd.width = width;
    zd.height = height;
    zd.hasFormat = true;
    zd.format = z.chosen;
    DX_FATAL_CHECK(PlatCreateSurface(d.lpDD, zd, &d.zBufferSurface), "zbuffer DD7_CreateSurface");
    DX_FATAL_CHECK(PlatSurfaceAddAttached(d.drawingSurface, d.zBufferSurface), "DDS7_AddAttachedSurface");
  }

  // Both buffers of a flip chain are cleared. Without flipping, the drawing and visible surfaces
  // are the same surface, so one fill covers both.
  DX_FATAL_CHECK(PlatSurfaceFill(d.drawingSurface, nullptr, 0), "drawing clear DDS7_Blt");
  if (create & CREATE_FLIP) DX_FATAL_CHECK(PlatSurfaceFill(d.visibleSurface, nullptr, 0), "visible clear DDS7_Blt");
}

// Releases in the reverse of creation order. The z-buffer and clipper may be null. The drawing,
// visible and primary surfaces are released without a null check, so this must be called only
// while CreateSurfaces' surfaces exist.
void ReleaseSurfaces() {
  DDrawInfoRecord& d = DDrawInfo;
  if (d.zBufferSurface) PlatSurfaceRelease(d.zBufferSurface);
  d.zBufferSurface = nullptr;
  PlatSurfaceRelease(d.drawingSurface);
  d.drawingSurface = nullptr;
  PlatSurfaceRelease(d.visibleSurface);
  d.visibleSurface = nullptr;
  if (d.clipper) PlatClipperRelease(d.clipper);
  d.clipper = nullptr;
  PlatSurfaceRelease(d.primarySurface);
  d.primarySurface = nullptr;
}

}  // namespace

// Depth scores 10 for an exact match, 2 for deeper and 0 for shallower; stencil adds 6 for an
// exact match or 1 for more. Too little stencil returns -1. Example with 16/0 wanted: 16-bit
// without stencil scores 16, 16-bit with 8 stencil scores 11, and 24-bit with 8 stencil scores 3.
int DDrawScoreZBufferFormat(const PlatPixelFormat& f, uint32_t wantedDepth, uint32_t wantedStencil) {
  if (!(f.flags & PLAT_PF_ZBUFFER)) return -1;
  int score = f.bitCount == wantedDepth ? 10 : f.bitCount > wantedDepth ? 2 : 0;
  uint32_t stencil = (f.flags & PLAT_PF_STENCILBUFFER) ? f.stencilBits : 0;
  if (stencil < wantedStencil) return -1;
  score += stencil == wantedStencil ? 6 : 1;
  return score;
}

// Appends each acceptable display mode to GfxModeList and always returns true, so enumeration
// continues. It rejects non-RGB and ModeX modes, palettes other than 8-bit, and direct-colour
// depths other than 16, 24 or 32, and it stops adding once the list is full.
bool DDrawEnumModesCallback(const PlatDisplayMode& mode, void*) {
  const PlatPixelFormat& f = mode.format;
  DPRINT(DEBUG_DIRECTDRAW, 100, "DDrawEnumModesCallback(): trying mode %dx%dx%d\n", mode.width, mode.height,
         f.bitCount);
  // The next slot is zeroed before any filtering, so a rejected mode still leaves the slot after
  // the last stored mode cleared.
  if (GfxModeCount < MAX_GFX_MODES) GfxModeList[GfxModeCount] = {};
  if (!(f.flags & PLAT_PF_RGB) || (mode.caps & PLAT_MODE_MODEX)) return true;
  if (GfxModeCount >= MAX_GFX_MODES) return true;
  GfxMode& m = GfxModeList[GfxModeCount];
  if (f.flags & PLAT_PF_PALETTEINDEXED8) {
    if (f.bitCount != 8) return true;
    DPRINT(DEBUG_DIRECTDRAW, 80, "DDrawEnumModesCallback(): storing %d x %d 8 bit mode\n", mode.width, mode.height);
    // 8-bit modes are stored with 1 byte per pixel and type 0; the standard-VGA caps bit becomes
    // the last field.
    m = {static_cast<uint16_t>(mode.width), static_cast<uint16_t>(mode.height), 1, 0, 0,
         static_cast<uint16_t>((mode.caps & PLAT_MODE_STANDARDVGA) ? 1 : 0)};
  } else {
    if (f.flags & (PLAT_PF_PALETTEINDEXED1 | PLAT_PF_PALETTEINDEXED2 | PLAT_PF_PALETTEINDEXED4)) return true;
    if (f.bitCount != 16 && f.bitCount != 24 && f.bitCount != 32) return true;
    DPRINT(DEBUG_DIRECTDRAW, 80, "DDrawEnumModesCallback(): storing %d x %d %d bit mode\n", mode.width, mode.height,
           f.bitCount);
    // The type is bytes per pixel minus one: 16 bits gives 2 and type 1, 24 gives 3 and type 2,
    // and 32 gives 4 and type 3, matching the emulated table.
    m = {static_cast<uint16_t>(mode.width), static_cast<uint16_t>(mode.height),
         static_cast<uint16_t>(f.bitCount / 8), static_cast<uint8_t>(f.bitCount / 8 - 1), 0, 0};
  }
  ++GfxModeCount;
  return true;
}

// Aborts if already initialised and rebuilds GfxModeList from empty each time. Bit 0 of flags
// starts Direct3D and later marks which modes the selected device can render. In fullscreen, the
// exclusive level is held only while modes are enumerated and is then returned to normal; windowed
// runs add the emulated modes instead.
void DDrawInit(uint16_t flags) {
  DDrawInfoRecord& d = DDrawInfo;
  if (d.lpDD) ABORT("DDrawInit(): already initialised");
  DPRINT(DEBUG_DIRECTDRAW, 10, "DDrawInit(): Initialising...\n");
  // Clears everything, including initFlags, before the record is filled.
  std::memset(&d, 0, sizeof d);

  DX_FATAL_CHECK(PlatCreateDisplay(&d.lpDD), "CoCreateInstance");
  // A null display is fatal even if the create call reported success.
  if (!d.lpDD) FatalError("Error: DDrawInit(): failed to create IDirectDraw7\n");
  DX_FATAL_CHECK(PlatDisplayInitialize(d.lpDD, DXGetSelectedCardGUID()), "DD7_Initialize");

  // Direct3D needs a device chosen from the device list.
  if (flags & 1) {
    if (!DXGetSelectedDevice()) ABORT("DDrawInit(): no 3d device selected");
    // initFlags bit 0 tells DDrawUninit to call D3DUninit.
    d.initFlags |= 1;
    D3DInit(d.lpDD);
  }

  bool windowed = WinIsWindowed();
  if (!windowed) DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, kCoopFullScreen), "DD7_SetCooperativeLevel");

  GfxModeCount = 0;
  DX_FATAL_CHECK(PlatDisplayEnumModes(d.lpDD, PLAT_ENUMMODES_STANDARDVGA, DDrawEnumModesCallback, nullptr),
                 "DD7_EnumDisplayModes");

  if (windowed)
    AddEmulatedModes();
  else
    DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, PLAT_COOP_NORMAL), "DD7_SetCooperativeLevel");

  if (flags & 1) {
    const DXDevice* device = DXGetSelectedDevice();
    for (int i = 0; i < GfxModeCount; ++i)
      if (device->flags & (D3DDEVINFO_RENDER8 << GfxModeList[i].type)) GfxModeList[i].flags |= 1;
  }
  OnExitAddEx(DDrawUninit, "DDrawUninit()");
}

// Removes its own exit hook first, so a direct call is not repeated at exit. Clearing lpDD lets
// DDrawInit run again. Surfaces are not touched here; DDrawRestoreMode releases those.
void DDrawUninit() {
  OnExitRemove(DDrawUninit);
  DDrawInfoRecord& d = DDrawInfo;
  if (d.initFlags & 1) D3DUninit();
  if (d.lpDD) PlatDisplayRelease(d.lpDD);
  d.lpDD = nullptr;
  d.initFlags = 0;
}

// Sets the cooperative level and window size or display mode, creates the surfaces, then registers
// the task-switch hook, window procedure and exit hook. DDrawRestoreMode undoes these steps, so
// they must stay paired.
void DDrawSetMode(const GfxMode& mode, uint16_t flags) {
  DDrawInfoRecord& d = DDrawInfo;
  DPRINT(DEBUG_DIRECTDRAW, 40, "DDrawSetMode(): Setting mode %dx%d %d bit - type %d\n", mode.width, mode.height,
         mode.bytesPerPixel * 8, mode.type);
  // Cleared before CreateSurfaces may set bit 0 and the Direct3D step sets bit 1.
  d.surfaceFlags = 0;
  if (WinIsWindowed()) {
    DPRINT(DEBUG_DIRECTDRAW, 80, "DDrawSetMode(): windowed mode\n");
    DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, PLAT_COOP_NORMAL), "DD7_SetCooperativeLevel");
    WinSetClientSize(mode.width, mode.height);
  } else {
    DPRINT(DEBUG_DIRECTDRAW, 80, "DDrawSetMode(): fullscreen mode\n");
    DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, kCoopFullScreen), "DD7_SetCooperativeLevel");
    // The standard-VGA flag is accepted only for 320x200 at 8 bits.
    if (mode.standardVga && !(mode.width == 320 && mode.height == 200 && mode.type == 0))
      ABORT("DDrawSetMode(): UseStdVGAFlag set, but mode is not 320x200,8bit");
    DX_FATAL_CHECK(PlatDisplaySetMode(d.lpDD, mode.width, mode.height, mode.bytesPerPixel * 8u, 0,
                                      mode.standardVga ? uint32_t{PLAT_ENUMMODES_STANDARDVGA} : 0u),
                   "DD7_SetDisplayMode");
  }

  uint16_t create = 0;
  if (flags & GFX_MODE_FLIP) create |= CREATE_FLIP;
  if (flags & GFX_MODE_D3D) {
    const DXDevice* device = DXGetSelectedDevice();
    if (!device) ABORT("DDrawSetMode(): no 3d device selected");
    create |= CREATE_3D;
    // A device without the hardware flag gets its visible and z-buffer surfaces in system memory.
    if (!(device->flags & D3DDEVINFO_HARDWARE)) create |= CREATE_SYSTEM_MEMORY;
  }
  if (flags & GFX_MODE_ZBUFFER) create |= CREATE_ZBUFFER;
  if (flags & GFX_MODE_STENCIL) create |= CREATE_STENCIL;
  CreateSurfaces(mode.width, mode.height, create, mode.type);

  // The palette comes after the surfaces because CreateSurfacePalette attaches it to the visible
  // and drawing surfaces.
  if (mode.type == 0) CreateSurfacePalette();

  d.width = mode.width;
  d.height = mode.height;
  d.modeType = mode.type;
  // pixels and stride stay empty here; DDrawBeginDraw fills them while the surface is locked.
  d.screenBuffer = {};
  d.screenBuffer.w = static_cast<int16_t>(mode.width);
  d.screenBuffer.h = static_cast<int16_t>(mode.height);
  d.screenBuffer.width = mode.width;
  d.screenBuffer.height = mode.height;
  d.lockCount = 0;

  WinAddTaskswitchFunc(DDrawTaskswitchFunc);
  if (flags & GFX_MODE_D3D) {
    D3DInitDevice(d.drawingSurface);
    // Bit 1 tells DDrawRestoreMode to call D3DUninitDevice.
    d.surfaceFlags |= 2;
  }
  // The returned slot is kept so DDrawRestoreMode can remove this procedure.
  d.windowProcSlot = WinAddWindowProc(DDrawWindowProc);
  OnExitAddEx(DDrawRestoreMode, "DDrawRestoreMode()");
}

void DDrawRestoreMode() {
  DDrawInfoRecord& d = DDrawInfo;
  DPRINT(DEBUG_DIRECTDRAW, 40, "DDrawRestoreMode(): restoring mode\n");
  OnExitRemove(DDrawRestoreMode);
  WinRemoveTaskswitchFunc(DDrawTaskswitchFunc);
  WinRemoveWindowProc(d.windowProcSlot);
  // lpDDPalette is set only for type 0 modes, by CreateSurfacePalette.
  if (d.lpDDPalette) DestroySurfacePalette();
  if (d.surfaceFlags & 2) D3DUninitDevice();
  ReleaseSurfaces();
  if (WinIsWindowed()) {
    DPRINT(DEBUG_DIRECTDRAW, 40, "DDrawRestoreMode(): windowed\n");
    DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, PLAT_COOP_NORMAL), "DD7_SetCooperativeLevel");
    // A null rectangle invalidates the whole window, so the old image is repainted.
    PlatInvalidateRect(nullptr);
  } else {
    DPRINT(DEBUG_DIRECTDRAW, 40, "DDrawRestoreMode(): full screen\n");
    DX_FATAL_CHECK(PlatDisplayRestoreMode(d.lpDD), "DD7_RestoreDisplayMode");
    DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(d.lpDD, PLAT_COOP_NORMAL), "DD7_SetCooperativeLevel");
  }
}

// Calls nest. Only the first one locks the drawing surface and records its pixels and pitch; every
// call hands out the same screenBuffer. Each call needs a matching DDrawEndDraw.
void DDrawBeginDraw(GfxBuffer** out) {
  DDrawInfoRecord& d = DDrawInfo;
  if (d.lockCount == 0) {
    void* pixels = nullptr;
    int32_t pitch = 0;
    DX_FATAL_CHECK(PlatSurfaceLock(d.drawingSurface, &pixels, &pitch), "DDS7_Lock");
    d.screenBuffer.pixels = static_cast<uint8_t*>(pixels);
    d.screenBuffer.stride = pitch;
  }
  ++d.lockCount;
  *out = &d.screenBuffer;
}

// Clears the caller's pointer. Only the call that brings the count to zero unlocks. In windowed
// mode it then invalidates x, y, width, height as left, top, right, bottom: for example, (10, 20,
// 100, 50) becomes {10, 20, 110, 70}.
void DDrawEndDraw(GfxBuffer** buffer, int x, int y, int width, int height) {
  DDrawInfoRecord& d = DDrawInfo;
  *buffer = nullptr;
  // Inner ends return while the lock is still held, and their rectangles are dropped.
  if (--d.lockCount >= 1) return;
  DX_FATAL_CHECK(PlatSurfaceUnlock(d.drawingSurface), "DDS7_Unlock");
  if (WinIsWindowed() && width > 0 && height > 0) {
    PlatRect r{x, y, x + width, y + height};
    PlatInvalidateRect(&r);
  }
}

void DDrawEndDrawFull(GfxBuffer** buffer) {
  DDrawEndDraw(buffer, 0, 0, static_cast<int>(DDrawInfo.width), static_cast<int>(DDrawInfo.height));
}

// In a window the visible surface is off-screen, so the whole window is invalidated and the paint
// handler copies it through ShowScreen.
void DDrawFlipBuffers() {
  DX_FATAL_CHECK(PlatSurfaceFlip(DDrawInfo.visibleSurface), "DDS7_Flip");
  if (WinIsWindowed()) PlatInvalidateRect(nullptr);
}

// Copies rect from the visible surface to the primary surface, offset by the client origin.
// Example: origin (100, 50) and rect {0, 0, 320, 200} give a destination of {100, 50, 420, 250}. A
// desktop-format copy (surfaceFlags bit 0) uses a surface blit; otherwise the desktop blit path is
// used.
void ShowScreen(const PlatRect& rect) {
  DDrawInfoRecord& d = DDrawInfo;
  int ox, oy;
  WinClientOrigin(&ox, &oy);
  if (d.surfaceFlags & 1) {
    PlatRect to{rect.left + ox, rect.top + oy, rect.right + ox, rect.bottom + oy};
    DX_FATAL_CHECK(PlatSurfaceBlt(d.primarySurface, &to, d.visibleSurface, &rect), "DDS7_Blt");
  } else if (PlatDesktopBlt(d.primarySurface, rect.left + ox, rect.top + oy, d.visibleSurface, rect) < 0) {
    ABORT("ShowScreen(): BitBlt() failed");
  }
  // A 3D frame marks the window for a repaint as its scene ends, and is then
  // shown at once: the repaint would convert and present the same frame a
  // second time.
  PlatValidateRect(rect);
}

// Only windowed WM_PAINT is handled here; in fullscreen it goes to WinPassMessage. The paint
// rectangle is clamped to the screen: for example, {0, 0, 640, 480} on a 320x200 screen becomes
// {0, 0, 320, 200}.
intptr_t DDrawWindowProc(WinHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_PAINT && WinIsWindowed()) {
    PlatRect r;
    if (PlatBeginPaint(&r) && r.right > r.left && r.bottom > r.top) {
      // The marked rectangle may reach past a screen that has since shrunk.
      if (r.right > static_cast<int32_t>(DDrawInfo.width)) r.right = static_cast<int32_t>(DDrawInfo.width);
      if (r.bottom > static_cast<int32_t>(DDrawInfo.height)) r.bottom = static_cast<int32_t>(DDrawInfo.height);
      if (r.left < 0) r.left = 0;
      if (r.top < 0) r.top = 0;
      // Clamping can leave an empty rectangle, for example when left is 400 on a 320-wide screen;
      // nothing is shown then.
      if (r.right > r.left && r.bottom > r.top) ShowScreen(r);
    }
    return 0;
  }
  if (message == kWmEraseBackground) return 0;
  return WinPassMessage(window, message, wParam, lParam);
}

// Starts as a grey ramp in which entry i holds i, i, i. It stays that way until DDrawSetPalette
// replaces the entries.
void CreateSurfacePalette() {
  DDrawInfoRecord& d = DDrawInfo;
  DPRINT(DEBUG_DIRECTDRAW, 80, "CreateSurfacePalette(): creating...\n");
  PlatPaletteEntry entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
  DX_FATAL_CHECK(PlatCreatePalette(d.lpDD, entries, &d.lpDDPalette), "DD7_CreatePalette");
  DX_FATAL_CHECK(PlatSurfaceSetPalette(d.visibleSurface, d.lpDDPalette), "DDS7_SetPalette");
  DX_FATAL_CHECK(PlatSurfaceSetPalette(d.drawingSurface, d.lpDDPalette), "DDS7_SetPalette");
}

void DestroySurfacePalette() {
  DPRINT(DEBUG_DIRECTDRAW, 80, "DestroySurfacePalette(): destroying...\n");
  DX_SAFE_RELEASE(DEBUG_DIRECTDRAW, DDrawInfo.lpDDPalette, PlatPaletteRelease);
}

// rgb holds 256 triples of 6-bit components, 768 bytes. Shifting left by 2 scales 0..63 to 0..252,
// so 63 becomes 252. Aborts when no palette exists, which is the case in non-type-0 modes.
void DDrawSetPalette(const uint8_t* rgb) {
  DDrawInfoRecord& d = DDrawInfo;
  if (!d.lpDDPalette) ABORT("DDrawSetPalette(): error - no palette to set!");
  PlatPaletteEntry entries[256];
  for (int i = 0; i < 256; ++i)
    entries[i] = {static_cast<uint8_t>(rgb[3 * i] << 2), static_cast<uint8_t>(rgb[3 * i + 1] << 2),
                  static_cast<uint8_t>(rgb[3 * i + 2] << 2), 0};
  DX_FATAL_CHECK(PlatPaletteSetEntries(d.lpDDPalette, 0, 256, entries), "DDP_SetEntries");
  DX_FATAL_CHECK(PlatSurfaceSetPalette(d.visibleSurface, d.lpDDPalette), "DDS7_SetPalette");
}

// Reads the visible surface's format: the virtual screen in a window, or the primary surface in
// fullscreen.
void DDrawGetScreenColourFormat(ColFmt* out) {
  PlatPixelFormat pf{};
  DX_FATAL_CHECK(PlatSurfacePixelFormat(DDrawInfo.visibleSurface, &pf), "DDS3_GetPixelFormat");
  DDrawPixelFormat2ColFmt(pf, out);
}

// Returns stored pointers without adding a reference. ZBUFFER is null when no z-buffer was made,
// and any other kind aborts.
PlatSurface* DDrawGetDirectDrawSurface(int kind) {
  switch (kind) {
    case DDRAW_SURFACE_PRIMARY: return DDrawInfo.primarySurface;
    case DDRAW_SURFACE_VISIBLE: return DDrawInfo.visibleSurface;
    case DDRAW_SURFACE_DRAWING: return DDrawInfo.drawingSurface;
    case DDRAW_SURFACE_ZBUFFER: return DDrawInfo.zBufferSurface;
    default: ABORT("DDrawGetDirectDrawSurface(): unknown surface type");
  }
}

PlatDisplay* DDrawGetDirectDraw() { return DDrawInfo.lpDD; }
int DDrawIsWindowed() { return WinIsWindowed(); }

// Does nothing before DDrawInit; fullscreen also adds SETDEVICEWINDOW to the exclusive flags.
void DDrawSetCooperativeLevelStandard() {
  if (!DDrawInfo.lpDD) return;
  uint32_t level = WinIsWindowed() ? PLAT_COOP_NORMAL : kCoopFullScreen | PLAT_COOP_SETDEVICEWINDOW;
  DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(DDrawInfo.lpDD, level), "DD7_SetCooperativeLevel");
}

// Unlike the standard variant, this does not check lpDD, so DDrawInit must have run.
void DDrawSetCooperativeLevelNormal() {
  DX_FATAL_CHECK(PlatDisplaySetCooperativeLevel(DDrawInfo.lpDD, PLAT_COOP_NORMAL), "DD7_SetCooperativeLevel");
}

// Releases only the surfaces; the palette, Direct3D device and hooks stay in place.
void DDrawDestroySurfaces() { ReleaseSurfaces(); }

// Each non-null surface is checked in turn. A lost surface is restored, and any other error from
// the lost check is fatal.
void RestoreLostSurfaces() {
  DDrawInfoRecord& d = DDrawInfo;
  DPRINT(DEBUG_DIRECTDRAW, 80, "RestoreLostSurfaces(): checking for lost surfaces\n");
  PlatSurface* surfaces[] = {d.primarySurface, d.visibleSurface, d.drawingSurface, d.zBufferSurface};
  for (PlatSurface* s : surfaces) {
    if (!s) continue;
    HRESULT r = PlatSurfaceIsLost(s);
    if (r == PLATERR_SURFACELOST)
      DX_FATAL_CHECK(PlatSurfaceRestore(s), "DDS7_Restore");
    else
      DX_FATAL_CHECK(r, "DDS7_IsLost");
  }
}

void DDrawTaskswitchFunc(uint8_t state) {
  // Only state 1 restores. When a Direct3D device exists, an empty begin/end scene pair follows
  // the restore.
  if (state != 1) return;
  DPRINT(DEBUG_DIRECTDRAW, 80, "DDrawTaskswitchFunc(): restoring lost surfaces\n");
  RestoreLostSurfaces();
  if (D3DInfo.lpD3DDevice7) {
    D3DBeginScene();
    D3DEndScene();
  }
}

// Zeroes the record without releasing anything it points to.
void DDrawReset() { std::memset(&DDrawInfo, 0, sizeof DDrawInfo); }
REGISTER_RESET(RESET_ENGINE, DDrawReset);
