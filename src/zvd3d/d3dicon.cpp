// The 3D match's overlay layer: the icon files loaded into the icon pages,
// the colour lists, the anchored origin, and icons, sections, text and
// filled rectangles drawn relative to it.
#include "zvd3d/d3dicon.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/gfx0.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "zvd3d/gfxmgr.h"

#define ABORT_FILE "d3dicon"

namespace {

// Bits of IconFileEntry::flags; the font files carry both.
enum : uint32_t {
  ICONFILE_FONT = 0x1,    // has a width table (<name>.wid)
  ICONFILE_COLOURED = 0x2,  // drawn in a colour list
};

// One row of kFiles: the path under the icons folder without extension, the pixel format passed to
// GfxMgr_Create for every frame, and the ICONFILE_ bits.
struct IconFileEntry {
  const char* name;
  int format;
  uint32_t flags;
};

// The index into this table is the file number: the high 16 bits of an icon id, and the font
// argument of the text calls.
const IconFileEntry kFiles[ICON_FILES] = {
    {"pointers\\mouse", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\igscan", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\gn2000", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\time", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\pn256x44", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\panel1", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\redc", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\yellowc", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\DIGIBACK", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\display", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\digifont", GFXMGR_FORMAT_RGBA32, 0},
    {"pannels\\repbar", GFXMGR_FORMAT_RGBA32, 0},
    {"fonts\\fnt12", GFXMGR_FORMAT_RGBA32, ICONFILE_FONT | ICONFILE_COLOURED},
    {"fonts\\fnt16", GFXMGR_FORMAT_RGBA32, ICONFILE_FONT | ICONFILE_COLOURED},
    {"fonts\\fnt24", GFXMGR_FORMAT_RGBA32, ICONFILE_FONT | ICONFILE_COLOURED},
};

// A frame's pixels start this many bytes into a .gfx file, and each takes width x height x kPixel
// bytes.
constexpr uint32_t kGfxHeader = GFX0_HEADER_SIZE;
constexpr uint32_t kPixel = 4;  // R, G, B, A

// All zero until ProcessIconFile fills it, so an unloaded file has 0 frames and CheckedFile
// refuses any frame of it; every frame of a file shares one width and height.
struct LoadedFile {
  int width = 0, height = 0, frames = 0;
  std::vector<int> icons;       // the icon number of each frame
  std::vector<uint8_t> widths;  // fonts: the width of each character code
};

// Channels run 0 to 1; Pack clamps anything outside that range.
struct ColourValue {
  float red, green, blue, alpha;
};

// The fixed colour lists. 0 black, 1 white, 2 red, 7 yellow, 12 and 13
// white at half and three-quarter alpha, 17-27 black from clear to opaque in
// tenths, 28 and 29 the sides' kit colours (set per match). The others are
// this overlay's own picks: 3 green, 4 blue, 5 cyan, 6 magenta, 8 orange,
// 9 light grey, 10 mid grey, 11 dark grey, 14 and 15 black at half and
// three-quarter alpha, 16 light blue; the sides start red and blue.
constexpr ColourValue kDefaultColours[ICON_COLOUR_LISTS] = {
    {0, 0, 0, 1},          {1, 1, 1, 1},       {1, 0, 0, 1},        {0, 0.8f, 0, 1},    {0, 0, 1, 1},
    {0, 1, 1, 1},          {1, 0, 1, 1},       {1, 1, 0, 1},        {1, 0.5f, 0, 1},    {0.75f, 0.75f, 0.75f, 1},
    {0.5f, 0.5f, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.75f}, {0, 0, 0, 0.5f},
    {0, 0, 0, 0.75f},      {0.5f, 0.75f, 1, 1}, {0, 0, 0, 0.0f},    {0, 0, 0, 0.1f},    {0, 0, 0, 0.2f},
    {0, 0, 0, 0.3f},       {0, 0, 0, 0.4f},    {0, 0, 0, 0.5f},     {0, 0, 0, 0.6f},    {0, 0, 0, 0.7f},
    {0, 0, 0, 0.8f},       {0, 0, 0, 0.9f},    {0, 0, 0, 1.0f},     {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.9f, 1},
};

// Everything the overlay keeps between calls; ResetIconState replaces all of it at once.
struct IconState {
  LoadedFile files[ICON_FILES];
  uint32_t colours[ICON_COLOUR_LISTS] = {};
  int originX = 0, originY = 0;
};

IconState gIcons;

// Clamps to 0-1 and truncates, so 0.5 gives 127 and 0.8f gives 204.
uint32_t Channel(float value) {
  return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// Packs to ARGB with alpha in the top byte, e.g. white at half alpha {1,1,1,0.5} gives 0x7FFFFFFF.
uint32_t Pack(const ColourValue& c) {
  return Channel(c.alpha) << 24 | Channel(c.red) << 16 | Channel(c.green) << 8 | Channel(c.blue);
}

// Empties every loaded file record, puts the origin back at 0,0 and repacks the default lists,
// undoing any AddIcon_ColourList changes such as the kit colours.
void ResetIconState() {
  gIcons = IconState{};
  for (int i = 0; i < ICON_COLOUR_LISTS; ++i) gIcons.colours[i] = Pack(kDefaultColours[i]);
}

// For example, file 13 with "wid" gives zvdata\d3d\icons\fonts\fnt16.wid.
std::string FilePath(int file, const char* extension) {
  return std::string("zvdata\\d3d\\icons\\") + kFiles[file].name + "." + extension;
}

// The loaded file an id names; a file number outside the table, or a
// frame past the file's frames, stops the program naming both.
const LoadedFile& CheckedFile(uint32_t id, bool checkFrame) {
  // The file number sits in the high 16 bits and the frame in the low 16, so 0x000D0041 is file
  // 13, frame 65.
  const uint32_t file = id >> 16, frame = id & 0xFFFF;
  if (file >= ICON_FILES) FatalError("Error: icon id 0x%X names no icon file\n", id);
  const LoadedFile& f = gIcons.files[file];
  // Size getters pass checkFrame false, so any frame number of a loaded file answers them.
  if (checkFrame && frame >= static_cast<uint32_t>(f.frames))
    FatalError("Error: icon id 0x%X: frame %u is past the %d frames of '%s'\n", id, frame, f.frames,
               FilePath(static_cast<int>(file), "gfx").c_str());
  return f;
}

// Returns the packed ARGB value of a list; an out-of-range list stops the program.
uint32_t CheckedColour(int list) {
  if (list < 0 || list >= ICON_COLOUR_LISTS) FatalError("Error: colour list %d does not exist\n", list);
  return gIcons.colours[list];
}

// The top-left corner of something width x height whose anchored corner or
// middle lies at origin + (x, y).
void PlaceAnchored(int x, int y, int width, int height, uint8_t anchor, int* left, int* top) {
  // The high nibble of the anchor picks the horizontal edge and the low nibble the vertical one: 2
  // for the middle, 3 for the far edge, anything else for the near edge. For example, a 100-wide
  // item with high nibble 3 at origin x 400 starts at 300.
  int px = gIcons.originX + x, py = gIcons.originY + y;
  switch (anchor >> 4) {
    case 2: px -= width / 2; break;
    case 3: px -= width; break;
    default: break;
  }
  switch (anchor & 0xF) {
    case 2: py -= height / 2; break;
    case 3: py -= height; break;
    default: break;
  }
  *left = px;
  *top = py;
}

// A character's width in a font, 0 for a code past its frames or widths.
int CharWidth(const LoadedFile& font, int file, unsigned char code) {
  // A code with no frame adds no width, so DrawText skips it without advancing.
  if (code >= font.frames) return 0;
  // Font files take their widths from the .wid table; other files advance by their frame width for
  // every character.
  if (kFiles[file].flags & ICONFILE_FONT) return code < font.widths.size() ? font.widths[code] : 0;
  return font.width;
}

// Accepts any icon file, not only fonts, so a non-font file draws its frames as fixed-width
// characters.
const LoadedFile& CheckedFont(int font) {
  if (font < 0 || font >= ICON_FILES) FatalError("Error: font %d is not an icon file\n", font);
  return gIcons.files[font];
}

}  // namespace

// Runs with the render reset group.
void D3DIcon_Reset() { ResetIconState(); }
REGISTER_RESET(RESET_RENDER, D3DIcon_Reset);

// Icon creation is bracketed by GfxMgr_CreateStart and GfxMgr_CreateEnd, and files load in table
// order; any bad file stops the program through FatalError.
void D3DIcon_LoadAll() {
  GfxMgr_Init();
  GfxMgr_CreateStart();
  for (int i = 0; i < ICON_FILES; ++i) ProcessIconFile(i);
  GfxMgr_CreateEnd();
}

// Clearing the records sets frames to 0, so until the next load every checked draw stops the
// program; colours and origin stay.
void D3DIcon_FreeAll() {
  GfxMgr_FreeAll();
  for (LoadedFile& f : gIcons.files) f = LoadedFile{};
}

// Loads one .gfx file, checks that its size matches its header exactly, reads the .wid widths for
// fonts, then hands each frame's pixels to GfxMgr_Create and keeps the returned icon numbers in
// frame order.
void ProcessIconFile(int file) {
  if (file < 0 || file >= ICON_FILES) FatalError("Error: ProcessIconFile(): no icon file %d\n", file);
  const IconFileEntry& entry = kFiles[file];
  const std::string path = FilePath(file, "gfx");
  uint8_t* data = nullptr;
  const uint32_t size = PakLoadFile(path.c_str(), &data, ManualFree);
  const Gfx0Header header = Gfx0ReadHeader(data, size);
  const uint32_t width = header.width, height = header.height, frames = header.frames;
  const uint64_t needed = Gfx0FileSize(header, frames, kPixel);
  // Zero width, height or frame count is refused along with any size mismatch, since the later
  // frame arithmetic and the checks in CheckedFile rely on them.
  if (size < kGfxHeader || needed != size || width == 0 || height == 0 || frames == 0) {
    FreeMemory(&data);
    FatalError("Error: ProcessIconFile(): file format wrong - incorrect file size\n");
  }
  LoadedFile loaded;
  loaded.width = static_cast<int>(width);
  loaded.height = static_cast<int>(height);
  loaded.frames = static_cast<int>(frames);
  if (entry.flags & ICONFILE_FONT) {
    const std::string widPath = FilePath(file, "wid");
    uint8_t* widths = nullptr;
    const uint32_t count = PakLoadFile(widPath.c_str(), &widths, ManualFree);
    // A width file shorter than the frame count is refused after both buffers are freed; extra
    // widths are ignored.
    if (count < frames) {
      FreeMemory(&widths);
      FreeMemory(&data);
      FatalError("Error: ProcessIconFile(): '%s' has %u widths for the %u frames of '%s'\n", widPath.c_str(), count,
                 frames, path.c_str());
    }
    loaded.widths.assign(widths, widths + frames);
    FreeMemory(&widths);
  }
  // For example, 16 x 16 frames take 1024 bytes each, so frame f starts at kGfxHeader + f x 1024.
  const size_t frameBytes = static_cast<size_t>(width) * height * kPixel;
  for (uint32_t f = 0; f < frames; ++f)
    loaded.icons.push_back(GfxMgr_Create(data + kGfxHeader + f * frameBytes, loaded.width, loaded.height, entry.format));
  FreeMemory(&data);
  DPRINT(DEBUG_GRAPHICS, 80, "ProcessIconFile(): '%s': %u frames of %u x %u\n", path.c_str(), frames, width, height);
  // The record is replaced only once the file has fully loaded.
  gIcons.files[file] = std::move(loaded);
}

// Overwrites one list, for example 28 and 29 with a match's kit colours; the change lasts until
// the next reset.
void AddIcon_ColourList(int list, float red, float green, float blue, float alpha) {
  if (list < 0 || list >= ICON_COLOUR_LISTS) FatalError("Error: AddIcon_ColourList, %d", list);
  gIcons.colours[list] = Pack(ColourValue{red, green, blue, alpha});
}

uint32_t D3DIcon_GetColourList(int list) { return CheckedColour(list); }

// Anchors the origin against the whole screen using the same nibbles as PlaceAnchored, e.g.
// centre-bottom with (0, -10) on a 640x480 screen gives (320, 470). Every later draw is relative
// to this shared origin until it is set again, so callers set it before drawing.
void D3DIcon_SetOrigin(int x, int y, uint8_t anchor) {
  const int width = static_cast<int>(GfxScreen.width), height = static_cast<int>(GfxScreen.height);
  int bx = 0, by = 0;
  switch (anchor >> 4) {
    case 2: bx = width / 2; break;
    case 3: bx = width; break;
    default: break;
  }
  switch (anchor & 0xF) {
    case 2: by = height / 2; break;
    case 3: by = height; break;
    default: break;
  }
  gIcons.originX = bx + x;
  gIcons.originY = by + y;
}

// Either pointer may be null and is then skipped.
void D3DIcon_GetOrigin(int* x, int* y) {
  if (x) *x = gIcons.originX;
  if (y) *y = gIcons.originY;
}

// Draws the whole frame as a section covering it, so it gets the same range check and untinted
// colour.
void D3DIcon_Draw(uint32_t id, int x, int y, uint8_t anchor) {
  const LoadedFile& f = CheckedFile(id, true);
  Icon_DrawSection(id, x, y, 0, 0, f.width, f.height, anchor);
}

// Same placement as D3DIcon_Draw, but tinted with a colour list instead of 0xFFFFFFFF.
void D3DIcon_DrawInColour(uint32_t id, int x, int y, uint8_t anchor, int colourList) {
  const LoadedFile& f = CheckedFile(id, true);
  int left, top;
  PlaceAnchored(x, y, f.width, f.height, anchor, &left, &top);
  GfxMgr_DrawIcon(f.icons[id & 0xFFFF], static_cast<float>(left), static_cast<float>(top), CheckedColour(colourList));
}

void Icon_DrawSection(uint32_t id, int x, int y, int sectionX, int sectionY, int sectionWidth, int sectionHeight,
                      uint8_t anchor) {
  // The section must lie inside the frame; zero width or height passes.
  const LoadedFile& f = CheckedFile(id, true);
  if (sectionX < 0 || sectionY < 0 || sectionWidth < 0 || sectionHeight < 0 || sectionX + sectionWidth > f.width ||
      sectionY + sectionHeight > f.height)
    ABORT("Icon_DrawSection(): section out of range");
  int left, top;
  PlaceAnchored(x, y, sectionWidth, sectionHeight, anchor, &left, &top);
  GfxMgr_DrawIconPart(f.icons[id & 0xFFFF], static_cast<float>(left), static_cast<float>(top), sectionX, sectionY,
                      sectionWidth, sectionHeight, 0xFFFFFFFFu);
}

// These three use only the file part of the id.
int D3DIcon_GetWidth(uint32_t id) { return CheckedFile(id, false).width; }
int D3DIcon_GetHeight(uint32_t id) { return CheckedFile(id, false).height; }
int D3DIcon_GetFrameCount(uint32_t id) { return CheckedFile(id, false).frames; }

// Output longer than 511 characters is cut by vsnprintf. The whole string is measured first so the
// anchor applies to the full text, then characters are drawn left to right, each advancing by its
// width; non-coloured files draw in 0xFFFFFFFF whatever list is passed.
void D3DIcon_DrawText(int font, int x, int y, uint8_t anchor, int colourList, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const LoadedFile& f = CheckedFont(font);
  const uint32_t colour = (kFiles[font].flags & ICONFILE_COLOURED) ? CheckedColour(colourList) : 0xFFFFFFFFu;
  int left, top;
  PlaceAnchored(x, y, D3DIcon_GetTextWidth(font, text), f.height, anchor, &left, &top);
  for (const char* c = text; *c; ++c) {
    const unsigned char code = static_cast<unsigned char>(*c);
    const int width = CharWidth(f, font, code);
    if (code < f.frames) GfxMgr_DrawIcon(f.icons[code], static_cast<float>(left), static_cast<float>(top), colour);
    left += width;
  }
}

// A null text measures 0.
int D3DIcon_GetTextWidth(int font, const char* text) {
  const LoadedFile& f = CheckedFont(font);
  int width = 0;
  for (const char* c = text; c && *c; ++c) width += CharWidth(f, font, static_cast<unsigned char>(*c));
  return width;
}

int D3DIcon_GetFontHeight(int font) { return CheckedFont(font).height; }

// Places the rectangle like an icon of the given size, then fills it with the list's packed
// colour.
void D3DIcon_FillRect(int x, int y, int width, int height, uint8_t anchor, int colourList) {
  const uint32_t colour = CheckedColour(colourList);
  int left, top;
  PlaceAnchored(x, y, width, height, anchor, &left, &top);
  GfxMgr_FillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                  static_cast<float>(height), colour);
}

// Frames 0, 1 and 2 serve as left end, middle and right end, laid one frame width apart. With
// 64-wide frames and width 448 this gives 7 pieces: frame 0, five of frame 1, then frame 2; width
// 100 gives 1, raised to 2, so just the two ends. Checking frame 2 first stops the program for a
// file with fewer than three frames.
void Icon_DrawBar(int file, int x, int y, int width) {
  const LoadedFile& f = CheckedFile(IconId(file, 2), true);
  // The f.width guard avoids dividing by zero.
  const int pieces = std::max(2, f.width > 0 ? width / f.width : 0);
  for (int i = 0; i < pieces; ++i) {
    const int frame = i == 0 ? 0 : i == pieces - 1 ? 2 : 1;
    D3DIcon_Draw(IconId(file, frame), x + i * f.width, y, ICON_LEFT | ICON_TOP);
  }
}
