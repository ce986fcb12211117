// menugfxgen --out DIR: writes the menu graphics of the data set into
// DIR/menugfx: every icon file of the icon-file table (menus/system/menu_graphics_files.h)
// with exactly its frame count, the three menu fonts with their width files,
// and the full-screen backgrounds. Everything is drawn procedurally from fixed
// rules, so the same program always writes the same bytes.
//
// Icon files: GFX0 header, then RGB565 frames (0xF81F transparent); a frame
// not drawn as a picture of its own shows its global icon number. Fonts: GFX0
// header with the cell size and 256 frames, then 256 cells of 3 bytes a
// pixel (coverage 0-255 in each), anti-aliased by supersampling the small
// bitmap font of bitmapfont.h; the .wid file holds the 256 advance widths.
// Backgrounds: raw 640 x 480 RGB565.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "bitmapfont.h"
#include "world/kit_designs.h"
#include "menus/system/menu_graphics_files.h"
#include "toolfiles.h"

namespace {

using namespace toolfont;

// ---- files --------------------------------------------------------------------
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  return WriteToolFile("menugfxgen", path, bytes);
}

// ---- fonts --------------------------------------------------------------------
// The glyph grid is scaled to the cell height; font 2, the titles' and club
// names' font, is drawn narrower than it is high (three quarters of its
// height's scale across), so that the long club names fit beside the screen
// titles.
struct FontShape {
  int cellWidth, cellHeight;
  double widthShare;  // the scale across, as a share of the scale down
};
constexpr FontShape kFontShapes[MENU_FONT_COUNT] = {{10, 12, 1.0}, {12, 16, 1.0}, {16, 24, 0.75}};


bool WriteFont(const std::filesystem::path& dir, int font, const std::array<BitmapGlyph, 256>& bitmap) {
  const FontShape shape = kFontShapes[font];
  const double scale = shape.cellHeight / static_cast<double>(kGridRows);
  const double across = scale * shape.widthShare;
  const size_t cellBytes = static_cast<size_t>(MENU_FONT_BYTES_PER_PIXEL) * shape.cellWidth * shape.cellHeight;
  std::vector<uint8_t> sheet = Gfx0Header(shape.cellWidth, shape.cellHeight, MENU_FONT_GLYPHS);
  sheet.resize(GFX0_HEADER_SIZE + MENU_FONT_GLYPHS * cellBytes, 0);
  std::vector<uint8_t> widths(MENU_FONT_GLYPHS, 0);
  constexpr int kSub = 4;  // 4 x 4 samples a pixel
  for (int code = 0; code < MENU_FONT_GLYPHS; ++code) {
    const BitmapGlyph& glyph = bitmap[code];
    if (!glyph.present) continue;
    int first, last;
    GlyphColumns(glyph, &first, &last);
    const int columns = first > last ? 2 : last - first + 1;  // blanks are as wide as two columns
    const int advance = static_cast<int>(std::lround((columns + 1) * across));
    if (advance > shape.cellWidth) {
      std::fprintf(stderr, "menugfxgen: glyph %d of %s is wider than its cell\n", code, MenuFontNames[font]);
      return false;
    }
    widths[code] = static_cast<uint8_t>(advance);
    if (first > last) continue;
    uint8_t* cell = sheet.data() + GFX0_HEADER_SIZE + code * cellBytes;
    for (int py = 0; py < shape.cellHeight; ++py) {
      for (int px = 0; px < advance; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSub; ++sy) {
          for (int sx = 0; sx < kSub; ++sx) {
            // The glyph starts half a grid column into the cell.
            const double gx = (px + (sx + 0.5) / kSub) / across - 0.5 + first;
            const double gy = (py + (sy + 0.5) / kSub) / scale;
            if (InsidePen(glyph, gx, gy)) ++hits;
          }
        }
        const uint8_t coverage = static_cast<uint8_t>(hits * 255 / (kSub * kSub));
        uint8_t* pixel = cell + MENU_FONT_BYTES_PER_PIXEL * (py * shape.cellWidth + px);
        pixel[0] = pixel[1] = pixel[2] = coverage;
      }
    }
  }
  const std::string name = MenuFontNames[font];
  return WriteFile(dir / (name + ".gfx"), sheet) && WriteFile(dir / (name + ".wid"), widths);
}

// ---- icons --------------------------------------------------------------------
uint16_t Rgb565(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  const uint16_t c = static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  return c == MENU_COLOUR_KEY ? static_cast<uint16_t>(c ^ 0x0020) : c;  // never the colour key by chance
}

// A colour of its own for each file: hues spread round the wheel.
void EntryColour(int entry, int* r, int* g, int* b) {
  const int hue = (entry * 47) % 360, sector = hue / 60, f = (hue % 60) * 255 / 60;
  const int hi = 200, lo = 60, up = lo + (hi - lo) * f / 255, down = hi - (hi - lo) * f / 255;
  const int table[6][3] = {{hi, up, lo}, {down, hi, lo}, {lo, hi, up}, {lo, down, hi}, {up, lo, hi}, {hi, lo, down}};
  *r = table[sector][0];
  *g = table[sector][1];
  *b = table[sector][2];
}

struct Canvas {
  int width, height;
  std::vector<uint16_t> pixels;
  Canvas(int w, int h, uint16_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Put(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
  }
  void Fill(int x, int y, int w, int h, uint16_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  void Frame(int x, int y, int w, int h, uint16_t c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
  }
};

// A line of text in the bitmap font (5 columns, one apart; rows counts the
// grid rows from the body's top: 7 for digits and capitals, 9 with the
// descenders), scaled by the largest whole factor that fits, centred on
// (cx, cy), in white with a black shadow.
void DrawLabel(Canvas* canvas, const std::array<BitmapGlyph, 256>& bitmap, const std::string& text, int cx, int cy,
               int maxW, int maxH, int rows) {
  const int n = static_cast<int>(text.size());
  const BlockLettersBox box = LayOutBlockLetters(n, rows, cx, cy, maxW, maxH);
  const int k = box.dot, x0 = box.x, y0 = box.y;
  for (int pass = 0; pass < 2; ++pass) {
    const int shadow = pass == 0 ? 1 : 0;
    const uint16_t colour = pass == 0 ? CAPTION_SHADOW : CAPTION_INK;
    for (int i = 0; i < n; ++i) {
      const BitmapGlyph& g = bitmap[static_cast<uint8_t>(text[i])];
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c)
          if (GridSet(g, c, kBodyTop + r))
            canvas->Fill(x0 + (i * 6 + c) * k + shadow, y0 + r * k + shadow, k, k, colour);
    }
  }
}

// The number in the bitmap font's digits.
void DrawNumber(Canvas* canvas, const std::array<BitmapGlyph, 256>& bitmap, int number, int cx, int cy, int maxW,
                int maxH) {
  DrawLabel(canvas, bitmap, std::to_string(number), cx, cy, maxW, maxH, 7);
}

struct IconShape {
  const char* name;
  int width, height;
};

// Sizes of the files that are not the ordinary 32 x 24 icon.
constexpr IconShape kIconShapes[] = {
    {"bigblock", 440, 200}, {"radio", 16, 16},    {"menush", 80, 20},    {"i_sq2", 18, 18},    {"tube2", 24, 64},
    {"reddisc2", 24, 24},   {"kit1", 24, 28},     {"kit2", 24, 28},      {"kit3", 24, 28},     {"kit4", 24, 28},
    {"kit5", 24, 28},       {"kit6", 24, 28},     {"kit7", 24, 28},      {"kit8", 24, 28},     {"kit9", 24, 28},
    {"kit10", 24, 28},      {"kit11", 24, 28},    {"kprs_kit", 24, 28},    {"arrotick", 30, 36},  {"cards", 24, 32},    {"players", 24, 32},
    {"players2", 24, 32},   {"ball", 24, 24},     {"ball2", 24, 24},     {"ballshad", 24, 24}, {"pitch", 120, 80},
    {"squares", 24, 24},    {"square", 24, 24},   {"digifont", 24, 24},  {"squares2", 24, 24}, {"LRScroll", 48, 24},
    {"mouse", 24, 24},      {"hourglas", 24, 24}, {"smarrow", 24, 24},   {"updownar", 24, 24}, {"pitch3", 120, 80},
    {"pitch4", 120, 80},    {"pitch120", 120, 80}, {"digibck", 64, 24},  {"PerfDisc", 24, 24}, {"NegClock", 32, 32},
    {"Tr_Pitch", 220, 130}, {"PSquares", 24, 24}, {"larrow", 8, 14},     {"rarrow", 8, 14},   {"sbar2", 24, 100},
    {"isoicons", 18, 18},   {"wdisc", 24, 24},      {"tickmark", 10, 8},  {"crossmrk", 10, 8},  {"pcficons", 10, 16}, {"pagebtns", 40, 30}, {"sortarrs", 40, 30},  {"train2", 24, 24},   {"traincor", 24, 24},
};

IconShape ShapeOf(const char* name) {
  for (const IconShape& s : kIconShapes)
    if (std::strcmp(s.name, name) == 0) return s;
  return {name, 32, 24};
}

// An ordinary icon: a rounded tile in the file's colour (a little lighter
// frame by frame), a darker edge, transparent corners, the icon number.
void DrawTile(Canvas* c, int entry, int frame, int frames) {
  int r, g, b;
  EntryColour(entry, &r, &g, &b);
  const int lift = frames > 1 ? frame * 60 / (frames - 1) - 30 : 0;
  c->Fill(0, 0, c->width, c->height, Rgb565(r + lift, g + lift, b + lift));
  c->Frame(0, 0, c->width, c->height, Rgb565(r / 2, g / 2, b / 2));
  const int radius = std::min(c->width, c->height) / 6;
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      const int dx = radius - x, dy = radius - y;
      if (dx * dx + dy * dy <= radius * radius) continue;
      c->Put(x, y, MENU_COLOUR_KEY);
      c->Put(c->width - 1 - x, y, MENU_COLOUR_KEY);
      c->Put(x, c->height - 1 - y, MENU_COLOUR_KEY);
      c->Put(c->width - 1 - x, c->height - 1 - y, MENU_COLOUR_KEY);
    }
  }
}

// The stepper (icon 1205): an up arrow over a down arrow, white on a dark
// tile, each half one click area of the lists and option rows that step.
constexpr int kIconStepArrows = 1205;
void DrawStepArrows(Canvas* c) {
  const uint16_t tile = Rgb565(30, 40, 90), edge = Rgb565(200, 210, 240), arrow = Rgb565(255, 255, 255);
  c->Fill(0, 0, c->width, c->height, tile);
  c->Frame(0, 0, c->width, c->height, edge);
  const int mid = c->width / 2, half = c->height / 2;
  for (int row = 0; row < half - 6; ++row) {
    const int reach = row * (mid - 4) / (half - 7);
    for (int x = mid - reach; x <= mid + reach; ++x) {
      c->Put(x, 3 + row, arrow);                  // pointing up
      c->Put(x, c->height - 4 - row, arrow);      // pointing down
    }
  }
  c->Fill(3, half - 1, c->width - 6, 1, edge);
}

// The message box: a panel with a title strip. It has no button well of its
// own: a message box writes "Left click to continue" at its foot, wider than
// any well, and a question box draws its own buttons there.
void DrawMessageBox(Canvas* c) {
  c->Fill(0, 0, c->width, c->height, Rgb565(40, 60, 110));
  c->Fill(0, 0, c->width, 28, Rgb565(20, 30, 70));
  c->Frame(0, 0, c->width, c->height, Rgb565(200, 210, 240));
  c->Frame(1, 1, c->width - 2, c->height - 2, Rgb565(10, 15, 40));
}

// The arrow pointer, its tip at the top left corner.
void DrawArrow(Canvas* c) {
  const uint16_t black = Rgb565(0, 0, 0), white = Rgb565(255, 255, 255);
  for (int y = 0; y < 16; ++y) {
    const int w = std::min(y + 1, 12 - std::max(0, y - 11) * 3);
    for (int x = 0; x < w; ++x) c->Put(x, y, x == 0 || x == w - 1 || y == 15 ? black : white);
  }
}

// The busy pointer: an hourglass about the hot spot (12, 12), its sand
// running down as the frames go by.
void DrawHourglass(Canvas* c, int frame) {
  const uint16_t glass = Rgb565(230, 230, 240), sand = Rgb565(230, 190, 60), edge = Rgb565(0, 0, 0);
  const int cx = HOURGLASS_HOT_SPOT, cy = HOURGLASS_HOT_SPOT;
  c->Fill(cx - 9, cy - 11, 19, 2, edge);
  c->Fill(cx - 9, cy + 10, 19, 2, edge);
  for (int dy = -9; dy <= 9; ++dy) {
    const int half = std::max(1, std::abs(dy) * 8 / 9);
    const bool top = dy < 0;
    const int level = frame * 9 / (HOURGLASS_FRAMES - 1);
    const bool full = top ? (-dy <= 9 - level) : (dy > 9 - level);
    c->Fill(cx - half, cy + dy, 2 * half + 1, 1, full ? sand : glass);
    c->Put(cx - half - 1, cy + dy, edge);
    c->Put(cx + half + 1, cy + dy, edge);
  }
  // A glint running along the top, a step further each frame.
  c->Put(cx - 8 + frame % 17, cy - 11, sand);
}

// ---- the in-match menus' icons ----------------------------------------------
// The pictures the in-match menus draw through the GN layer (cards, position
// badges, the formation grid's discs, the instruction and duty cells of the
// Marking and Subs/Tactics screens), and the player status marks of the squad
// lists that share their file. Each is a small picture legible at its size;
// where a screen writes a shirt number over it, its middle stays plain.

// A disc about (cx, cy) of radius r, sampled at the pixel centres, with an
// edge of `edgeWidth` pixels (0 for none).
void DrawDisc(Canvas* c, double cx, double cy, double r, uint16_t fill, uint16_t edge, double edgeWidth) {
  for (int y = 0; y < c->height; ++y) {
    for (int x = 0; x < c->width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
      if (d <= r) c->Put(x, y, d > r - edgeWidth ? edge : fill);
    }
  }
}

// A ring about (cx, cy): the pixels whose centres lie between the radii.
void DrawRing(Canvas* c, double cx, double cy, double inner, double outer, uint16_t colour) {
  for (int y = 0; y < c->height; ++y) {
    for (int x = 0; x < c->width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
      if (d >= inner && d <= outer) c->Put(x, y, colour);
    }
  }
}

// Text in the bitmap font at scale k, its top left at (x0, y0), in one colour.
void DrawGlyphs(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, const std::string& text, int x0, int y0, int k,
                uint16_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const BitmapGlyph& g = bitmap[static_cast<uint8_t>(text[i])];
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col)
        if (GridSet(g, col, kBodyTop + r))
          c->Fill(x0 + (static_cast<int>(i) * 6 + col) * k, y0 + r * k, k, k, colour);
  }
}

// A rounded badge of w x h at (x0, y0) in one colour, edged a darker shade.
void DrawBadge(Canvas* c, int x0, int y0, int w, int h, int r, int g, int b) {
  c->Fill(x0, y0, w, h, Rgb565(r, g, b));
  c->Frame(x0, y0, w, h, Rgb565(r / 3, g / 3, b / 3));
  c->Fill(x0 + 1, y0 + 1, w - 2, 1, Rgb565(r + 50, g + 50, b + 50));  // a light top edge
  const int radius = std::min(w, h) / 6;
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      const int dx = radius - x, dy = radius - y;
      if (dx * dx + dy * dy <= radius * radius) continue;
      c->Put(x0 + x, y0 + y, MENU_COLOUR_KEY);
      c->Put(x0 + w - 1 - x, y0 + y, MENU_COLOUR_KEY);
      c->Put(x0 + x, y0 + h - 1 - y, MENU_COLOUR_KEY);
      c->Put(x0 + w - 1 - x, y0 + h - 1 - y, MENU_COLOUR_KEY);
    }
  }
}

// A cross about (cx, cy): arms `arm` long and 2 x `half` thick.
void DrawCross(Canvas* c, int cx, int cy, int arm, int half, uint16_t colour) {
  c->Fill(cx - arm, cy - half, 2 * arm, 2 * half, colour);
  c->Fill(cx - half, cy - arm, 2 * half, 2 * arm, colour);
}

// A card, upright in the middle of the canvas.
void DrawCard(Canvas* c, int w, int h, uint16_t fill) {
  const int x = (c->width - w) / 2, y = (c->height - h) / 2;
  c->Fill(x, y, w, h, fill);
  c->Frame(x, y, w, h, Rgb565(0, 0, 0));
}

// The injury mark: a cross on a square ground (the canvas's smaller side less
// a margin each side), in the middle of the canvas.
void DrawInjuryMark(Canvas* c, int margin, uint16_t ground, uint16_t cross) {
  const int side = std::min(c->width, c->height) - 2 * margin;
  const int x = (c->width - side) / 2, y = (c->height - side) / 2;
  c->Fill(x, y, side, side, ground);
  c->Frame(x, y, side, side, Rgb565(90, 90, 90));
  DrawCross(c, c->width / 2, c->height / 2, side / 2 - 2, std::max(1, side / 8), cross);
}

// Icons 1208-1210 (file "cards"), the marks of the Line-ups and Subs/Tactics
// lists: a red card (also the lists' suspended mark), a yellow card, an injury.
constexpr int kIconRedCard = 1208, kIconYellowCard = 1209, kIconInjury = 1210;
// Icons 89-92 (file "i_sq2"): the position badges of keepers, defenders,
// midfielders and attackers; 93 the Marking screen's mark (a ring the marked
// opponent's shirt number is written in); 94-99 the squad lists' status marks.
constexpr int kIconFirstPosition = 89, kIconMarkingRing = 93;
constexpr int kIconInjuredShort = 94, kIconInjuredLong = 95, kIconNeutralMark = 96, kIconBanned = 97,
              kIconUnavailable = 98, kIconInjuredOther = 99;
// Icons 1211-1214 (file "players"): the formation grid's discs of keepers,
// defenders, midfielders and attackers, a shirt number written over each.
constexpr int kIconFirstGridDisc = 1211;
// Icons 1219-1229 (file "isoicons", the Marking screen's cells and the Tactics
// Designer's columns, 18 wide to stand side by side there) and 1426-1436
// (file "ig_iso", the Subs/Tactics screen's): the same eleven cells in the same
// order. The three instruction bytes of a formation slot are the Tactics
// Designer's instructions: the first is shooting ("S1", "S2" for its values 1
// and 2), the second the long ball ("LB" when on), the third crossing ("X1",
// "X2"). Then the link to a player (a chain), the link point (a target), and the
// duties: captain "C", corner taker (a corner flag), free-kick taker "F",
// penalty taker "P".
enum CellIcon {
  CELL_CROSSING_2, CELL_SHOOTING_1, CELL_LONG_BALL, CELL_CROSSING_1, CELL_SHOOTING_2, CELL_LINK, CELL_LINK_POINT,
  CELL_CAPTAIN, CELL_CORNER, CELL_FREE_KICK, CELL_PENALTY, CELL_ICONS
};
constexpr int kIconFirstMarkingCell = 1219, kIconFirstSubsCell = 1426;
// Icon 1437 (file "wdisc"): the opponent on the Marking screen's pitch, a
// white disc his shirt number is written over in red.
constexpr int kIconOpponentDisc = 1437;
// Icon 1231 (file "ball") and 1234 (file "pitch").
constexpr int kIconBall = 1231, kIconPitch = 1234;
static_assert(MenuIconFirstNumber(20) == kIconRedCard && MenuIconFirstNumber(5) == kIconFirstPosition &&
                  MenuIconFirstNumber(21) == kIconFirstGridDisc && MenuIconFirstNumber(23) == kIconFirstMarkingCell &&
                  MenuIconFirstNumber(70) == kIconFirstSubsCell && MenuIconFirstNumber(71) == kIconOpponentDisc &&
                  MenuIconFirstNumber(24) == kIconBall && MenuIconFirstNumber(27) == kIconPitch,
              "the in-match menus' icons are the frames of their files");

void DrawCellIcon(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int cell) {
  const uint16_t white = Rgb565(255, 255, 255);
  struct Label {
    const char* text;
    int r, g, b;
  };
  static const Label kLabels[CELL_ICONS] = {
      {"X2", 30, 130, 60},  {"S1", 180, 40, 40}, {"LB", 40, 80, 180},  {"X1", 30, 130, 60},
      {"S2", 180, 40, 40},  {nullptr, 110, 60, 150}, {nullptr, 110, 60, 150}, {"C", 170, 120, 20},
      {nullptr, 30, 120, 40}, {"F", 170, 120, 20}, {"P", 170, 120, 20},
  };
  const Label& label = kLabels[cell];
  // Inset, so the cells of neighbouring rows (20 apart) stay apart.
  DrawBadge(c, 2, 3, c->width - 4, c->height - 6, label.r, label.g, label.b);
  const int cx = c->width / 2, cy = c->height / 2;
  switch (cell) {
    case CELL_LINK:  // two links of a chain
      DrawRing(c, cx - 4.5, cy, 3.0, 5.2, white);
      DrawRing(c, cx + 4.5, cy, 3.0, 5.2, white);
      break;
    case CELL_LINK_POINT:  // a target
      DrawRing(c, cx, cy, 4.6, 6.6, white);
      DrawDisc(c, cx, cy, 2.5, white, white, 0);
      break;
    case CELL_CORNER: {  // a corner flag on its arc
      const uint16_t pole = Rgb565(250, 250, 250), flag = Rgb565(230, 40, 40);
      const int footX = cx - 5, footY = cy + 6;
      c->Fill(footX, cy - 7, 2, footY - (cy - 7), pole);
      for (int row = 0; row < 7; ++row) c->Fill(footX + 2, cy - 7 + row, 8 - std::abs(3 - row) * 2, 1, flag);
      c->Fill(footX, footY, 14, 1, pole);  // the touch line from the pole's foot
      // The quarter of the corner arc that lies on the pitch, about the pole's foot.
      for (int y = footY - 7; y < footY; ++y)
        for (int x = footX + 1; x < footX + 8; ++x) {
          const double dx = x + 0.5 - (footX + 1), dy = y + 0.5 - (footY + 1), d = std::sqrt(dx * dx + dy * dy);
          if (d >= 5.0 && d <= 6.2) c->Put(x, y, pole);
        }
      break;
    }
    default:
      DrawLabel(c, bitmap, label.text, cx, cy, c->width - 6, c->height - 6, 7);
      break;
  }
}

// Draws icon `icon` when it is one of the in-match menus' pictures; false
// leaves it to the numbered tile.
bool DrawInMatchIcon(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int icon) {
  const uint16_t black = Rgb565(0, 0, 0), white = Rgb565(255, 255, 255), red = Rgb565(220, 30, 30);
  const double mx = c->width / 2.0, my = c->height / 2.0;
  if (icon == kIconRedCard || icon == kIconYellowCard) {
    DrawCard(c, 14, 20, icon == kIconRedCard ? red : Rgb565(250, 215, 0));
  } else if (icon == kIconInjury) {
    DrawInjuryMark(c, 3, white, red);
  } else if (icon >= kIconFirstPosition && icon < kIconFirstPosition + 4) {
    // Keeper, defender, midfielder, attacker: a coloured badge with the
    // letter in a dark shade, so a shirt number written over it still reads.
    static const int kColours[4][3] = {{235, 150, 20}, {60, 120, 230}, {40, 170, 70}, {220, 50, 50}};
    static const char kLetters[4] = {'G', 'D', 'M', 'A'};
    const int* rgb = kColours[icon - kIconFirstPosition];
    DrawDisc(c, mx, my, 8.8, Rgb565(rgb[0], rgb[1], rgb[2]), black, 1.0);
    DrawGlyphs(c, bitmap, std::string(1, kLetters[icon - kIconFirstPosition]), static_cast<int>(mx) - 2,
               static_cast<int>(my) - 3, 1, Rgb565(rgb[0] / 3, rgb[1] / 3, rgb[2] / 3));
  } else if (icon == kIconMarkingRing) {
    DrawDisc(c, mx, my, 8.8, Rgb565(20, 20, 50), Rgb565(250, 210, 0), 2.0);
  } else if (icon == kIconInjuredShort) {
    DrawInjuryMark(c, 2, white, red);
  } else if (icon == kIconInjuredLong) {
    DrawInjuryMark(c, 2, red, white);
  } else if (icon == kIconInjuredOther) {
    DrawInjuryMark(c, 2, white, Rgb565(240, 140, 20));
  } else if (icon == kIconBanned) {
    DrawCard(c, 10, 14, red);
  } else if (icon == kIconUnavailable) {  // a barred circle
    DrawRing(c, mx, my, 5.8, 8.2, Rgb565(120, 120, 120));
    for (int i = 3; i < c->width - 3; ++i) c->Fill(i, c->height - 1 - i - 1, 2, 2, Rgb565(120, 120, 120));
  } else if (icon == kIconNeutralMark) {
    DrawDisc(c, mx, my, 4.5, Rgb565(190, 190, 190), Rgb565(60, 60, 60), 1.0);
  } else if (icon >= kIconFirstGridDisc && icon < kIconFirstGridDisc + 4) {
    // Plain discs in the badges' colours, of a middle lightness (relative
    // luminance near 0.2) so that both the shirt number written over them,
    // black, and the chosen player's, yellow, stand out at 3:1 or better.
    static const int kColours[4][3] = {{200, 95, 10}, {70, 120, 225}, {40, 140, 60}, {215, 60, 60}};
    const int* rgb = kColours[icon - kIconFirstGridDisc];
    DrawDisc(c, mx, my, 11.5, Rgb565(rgb[0], rgb[1], rgb[2]), black, 1.2);
  } else if (icon >= kIconFirstMarkingCell && icon < kIconFirstMarkingCell + CELL_ICONS) {
    DrawCellIcon(c, bitmap, icon - kIconFirstMarkingCell);
  } else if (icon >= kIconFirstSubsCell && icon < kIconFirstSubsCell + CELL_ICONS) {
    DrawCellIcon(c, bitmap, icon - kIconFirstSubsCell);
  } else if (icon == kIconOpponentDisc) {
    DrawDisc(c, mx, my, 11.5, Rgb565(245, 245, 245), Rgb565(40, 40, 40), 1.2);
  } else if (icon == kIconBall) {  // a football: white with black patches
    DrawDisc(c, mx, my, 10.5, white, black, 1.0);
    DrawDisc(c, mx, my, 3.2, black, black, 0);
    for (int k = 0; k < 5; ++k) {
      const double a = -3.14159265358979 / 2 + k * 2 * 3.14159265358979 / 5;
      DrawDisc(c, mx + 8.0 * std::cos(a), my + 8.0 * std::sin(a), 2.4, black, black, 0);
    }
    DrawRing(c, mx, my, 9.5, 10.5, black);
  } else if (icon == kIconPitch) {  // a pitch seen from above, goals left and right
    const int w = c->width, h = c->height;
    for (int x = 0; x < w; ++x) c->Fill(x, 0, 1, h, (x / 12) % 2 ? Rgb565(40, 140, 50) : Rgb565(50, 160, 60));
    c->Frame(4, 4, w - 8, h - 8, white);
    c->Fill(w / 2, 4, 1, h - 8, white);
    DrawRing(c, w / 2 + 0.5, h / 2.0, 9.0, 10.0, white);
    c->Frame(4, h / 2 - 18, 16, 36, white);
    c->Frame(w - 20, h / 2 - 18, 16, 36, white);
    c->Frame(1, h / 2 - 6, 4, 12, white);
    c->Frame(w - 5, h / 2 - 6, 4, 12, white);
  } else {
    return false;
  }
  return true;
}

// ---- the training screens' icons ---------------------------------------------
// Icons 3 and 4 (file "radio"): a slider's lock, free and locked. Icons
// 1339-1342 (file "pagebtns") and 1343-1346 (file "sortarrs"): the four team
// drills (teamwork, free kicks, corners, penalties), plain and chosen. Icons
// 1381-1384 (file "train2") and 1385-1388 (file "traincor"): the four kinds
// of a training day (fitness, skills, team, rest), plain and chosen (or an
// extra-training day). Icon 1389 (file "Tr_Pitch"): the small pitch of the
// position map, seen at a slant from the own goal line; icons 1390-1419 (file
// "PSquares"): its 30 spots, six lines of five from the own goal line.
constexpr int kIconLockFree = 3, kIconLocked = 4;
constexpr int kIconFirstDrill = 1339, kIconFirstDay = 1381, kIconTrainingPitch = 1389, kIconFirstSpot = 1390;
constexpr int kDrillKinds = 4, kDayKinds = 4, kSpots = 30;
static_assert(MenuIconFirstNumber(55) == kIconFirstDrill && MenuIconFirstNumber(56) == kIconFirstDrill + kDrillKinds &&
                  MenuIconFirstNumber(62) == kIconFirstDay && MenuIconFirstNumber(63) == kIconFirstDay + kDayKinds &&
                  MenuIconFirstNumber(64) == kIconTrainingPitch && MenuIconFirstNumber(65) == kIconFirstSpot &&
                  MenuIconFirstNumber(66) == kIconFirstSpot + kSpots,
              "the training screens' icons are the frames of their files");

void FillDisc(Canvas* c, double cx, double cy, double r, uint16_t colour) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
      if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) c->Put(x, y, colour);
}

void Ring(Canvas* c, double cx, double cy, double r, double thickness, uint16_t colour) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const double d = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy));
      if (d <= r && d >= r - thickness) c->Put(x, y, colour);
    }
}

void Line(Canvas* c, double x0, double y0, double x1, double y1, uint16_t colour) {
  const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) * 2 + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = i / static_cast<double>(steps);
    c->Put(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)), colour);
  }
}

// A small football at (cx, cy).
void Ball(Canvas* c, double cx, double cy, double r) {
  FillDisc(c, cx, cy, r, Rgb565(250, 250, 250));
  Ring(c, cx, cy, r, 1.0, Rgb565(0, 0, 0));
  FillDisc(c, cx, cy, r / 3, Rgb565(0, 0, 0));
}

// A tile with a lighter top edge; the chosen form is brighter and edged in
// yellow.
void TrainingTile(Canvas* c, int r, int g, int b, bool chosen) {
  const int lift = chosen ? 50 : 0;
  c->Fill(0, 0, c->width, c->height, Rgb565(r + lift, g + lift, b + lift));
  c->Fill(1, 1, c->width - 2, 2, Rgb565(r + 80, g + 80, b + 80));
  const uint16_t edge = chosen ? Rgb565(255, 230, 0) : Rgb565(r / 3, g / 3, b / 3);
  c->Frame(0, 0, c->width, c->height, edge);
  if (chosen) c->Frame(1, 1, c->width - 2, c->height - 2, edge);
}

void DrawDrill(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int kind, bool chosen) {
  static const int kColours[kDrillKinds][3] = {{40, 110, 60}, {40, 80, 150}, {150, 90, 30}, {140, 40, 50}};
  TrainingTile(c, kColours[kind][0], kColours[kind][1], kColours[kind][2], chosen);
  const uint16_t white = Rgb565(255, 255, 255), black = Rgb565(0, 0, 0);
  const int w = c->width, h = c->height;
  switch (kind) {
    case 0:  // teamwork: three players linked by passes
      Line(c, 9, h - 9, w / 2, 8, white);
      Line(c, w / 2, 8, w - 9, h - 9, white);
      Line(c, 9, h - 9, w - 9, h - 9, white);
      FillDisc(c, 9, h - 9, 4, Rgb565(255, 220, 60));
      FillDisc(c, w / 2, 8, 4, Rgb565(255, 220, 60));
      FillDisc(c, w - 9, h - 9, 4, Rgb565(255, 220, 60));
      break;
    case 1:  // free kicks: the ball before a wall of three
      for (int i = 0; i < 3; ++i) {
        c->Fill(w / 2 + 2 + i * 6, 6, 4, h - 12, white);
        c->Frame(w / 2 + 2 + i * 6, 6, 4, h - 12, black);
      }
      Ball(c, 10, h - 10, 5);
      break;
    case 2:  // corners: the flag and the quarter circle
      Line(c, w - 8, 4, w - 8, h - 4, white);
      c->Fill(w - 18, 4, 10, 7, Rgb565(255, 60, 60));
      Ring(c, w - 4, h - 4, 12, 1.0, white);
      Ball(c, w - 14, h - 9, 4);
      break;
    default:  // penalties: the goal and the ball on its spot
      c->Frame(6, 4, w - 12, 12, white);
      for (int x = 8; x < w - 7; x += 4) Line(c, x, 5, x, 14, Rgb565(180, 180, 180));
      Ball(c, w / 2, h - 8, 4);
      break;
  }
  (void)bitmap;
}

void DrawDayKind(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int kind, bool chosen) {
  // Fitness, skills, team, rest: a tile in the day's colour with its letter.
  static const int kColours[kDayKinds][3] = {{30, 140, 60}, {40, 90, 190}, {200, 110, 20}, {110, 110, 120}};
  static const char* const kLetters[kDayKinds] = {"F", "S", "T", "R"};
  TrainingTile(c, kColours[kind][0], kColours[kind][1], kColours[kind][2], chosen);
  DrawLabel(c, bitmap, kLetters[kind], c->width / 2, c->height / 2, c->width - 6, c->height - 6, 7);
}

// Where spot (line, place) of the position map lies on the small pitch: the
// spots' centres, bilinear between the four corner spots.
void SpotCentre(double line, double place, double* x, double* y) {
  const double u = line / 5.0, v = place / 4.0;
  const double x00 = 82, y00 = 108, x04 = 21, y04 = 64, x50 = 200, y50 = 52, x54 = 139, y54 = 16;
  *x = (1 - u) * (1 - v) * x00 + (1 - u) * v * x04 + u * (1 - v) * x50 + u * v * x54;
  *y = (1 - u) * (1 - v) * y00 + (1 - u) * v * y04 + u * (1 - v) * y50 + u * v * y54;
}

void DrawTrainingPitch(Canvas* c) {
  const uint16_t light = Rgb565(60, 150, 60), dark = Rgb565(45, 125, 45), white = Rgb565(240, 240, 240);
  constexpr int kSteps = 480;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const double line = -0.6 + 6.2 * i / kSteps, place = -0.6 + 5.2 * j / kSteps;
      double x, y;
      SpotCentre(line, place, &x, &y);
      const bool stripe = static_cast<int>(std::floor(line + 0.6)) % 2 == 0;
      c->Put(static_cast<int>(x), static_cast<int>(y), stripe ? light : dark);
    }
  }
  // Touchlines, goal lines and the halfway line.
  const auto edge = [&](double l0, double p0, double l1, double p1) {
    double x0, y0, x1, y1;
    SpotCentre(l0, p0, &x0, &y0);
    SpotCentre(l1, p1, &x1, &y1);
    Line(c, x0, y0, x1, y1, white);
  };
  edge(-0.6, -0.6, 5.6, -0.6);
  edge(-0.6, 4.6, 5.6, 4.6);
  edge(-0.6, -0.6, -0.6, 4.6);
  edge(5.6, -0.6, 5.6, 4.6);
  edge(2.5, -0.6, 2.5, 4.6);
  // The penalty areas.
  edge(-0.6, 0.8, 0.2, 0.8);
  edge(0.2, 0.8, 0.2, 3.2);
  edge(0.2, 3.2, -0.6, 3.2);
  edge(5.6, 0.8, 4.8, 0.8);
  edge(4.8, 0.8, 4.8, 3.2);
  edge(4.8, 3.2, 5.6, 3.2);
}

// A spot of the position map: a disc coloured from the own goal (blue) to
// the opponents' (red), a little greener from right to left, ringed in white.
void DrawSpot(Canvas* c, int spot) {
  const int line = spot / 5, place = spot % 5;
  FillDisc(c, 12, 12, 7, Rgb565(60 + 36 * line, 70 + 20 * place, 220 - 36 * line));
  Ring(c, 12, 12, 7, 1.5, Rgb565(255, 255, 255));
}

// Icons 1420 (file "larrow") and 1421 (file "rarrow"): the player search
// sliders' minus and plus buttons, an arrow pointing left and one pointing
// right on a dark tile, small enough to stand either side of a slider
// in rows 16 apart.
constexpr int kIconLeftArrow = 1420, kIconRightArrow = 1421;
static_assert(MenuIconFirstNumber(66) == kIconLeftArrow && MenuIconFirstNumber(67) == kIconRightArrow,
              "the sliders' arrows are the frames of their files");

void DrawSideArrow(Canvas* c, bool right) {
  c->Fill(0, 0, c->width, c->height, Rgb565(30, 40, 90));
  c->Frame(0, 0, c->width, c->height, Rgb565(200, 210, 240));
  // A triangle inside the frame, its point at one side and its base at the
  // other: each column one pixel taller at both ends than the one before.
  const int mid = c->height / 2, reach = std::max(1, c->width - 4);
  for (int col = 0; col < reach; ++col) {
    const int x = right ? c->width - 3 - col : 2 + col;
    const int half = std::min(col, mid - 2);
    c->Fill(x, mid - half, 1, 2 * half + 1, Rgb565(255, 255, 255));
  }
}

// Icon 1292 (file "LRScroll"): a pair of arrows, back in the left half and
// forward in the right half, over the two click regions of the screens that
// step through matches or groups.
constexpr int kIconScrollPair = 1292;

void DrawScrollPair(Canvas* c) {
  const uint16_t ground = Rgb565(30, 40, 90), edge = Rgb565(200, 210, 240), white = Rgb565(255, 255, 255);
  const int half = c->width / 2;
  for (int side = 0; side < 2; ++side) {
    const int x0 = side * half;
    c->Fill(x0 + 1, 1, half - 2, c->height - 2, ground);
    c->Frame(x0 + 1, 1, half - 2, c->height - 2, edge);
    const int mid = c->height / 2, reach = half - 12;
    for (int col = 0; col <= reach; ++col) {
      const int x = side == 1 ? x0 + half / 2 + reach / 2 - col : x0 + half / 2 - reach / 2 + col;
      const int h = col * (mid - 6) / std::max(1, reach);
      c->Fill(x, mid - h, 1, 2 * h + 1, white);
    }
  }
}

// Icon 101 (the last frame of "i_sq2") and icons 1422-1424 (file
// "pcficons"): the squad lists' marks of the captain and of the penalty,
// corner and free-kick takers, narrow enough to stand side by side 10 apart.
constexpr int kIconCaptainMark = 101, kIconPenaltyMark = 1422, kIconCornerMark = 1423, kIconFreeKickMark = 1424;
static_assert(MenuIconFirstNumber(5) + 12 == kIconCaptainMark && MenuIconFirstNumber(68) == kIconPenaltyMark,
              "the role marks are the frames of their files");

void DrawRoleMark(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int icon) {
  const int w = std::min(c->width, 10), h = std::min(c->height, 16);
  const int x0 = (c->width - w) / 2, y0 = (c->height - h) / 2;
  DrawBadge(c, x0, y0, w, h, 170, 120, 20);
  if (icon == kIconCornerMark) {  // a corner flag
    const uint16_t pole = Rgb565(250, 250, 250), flag = Rgb565(230, 40, 40);
    c->Fill(x0 + 3, y0 + 3, 1, h - 5, pole);
    for (int row = 0; row < 5; ++row) c->Fill(x0 + 4, y0 + 3 + row, 4 - std::abs(2 - row), 1, flag);
    return;
  }
  const char* letter = icon == kIconCaptainMark ? "C" : icon == kIconPenaltyMark ? "P" : "F";
  DrawLabel(c, bitmap, letter, x0 + w / 2, y0 + h / 2, w - 2, h - 2, 7);
}

// Icons 1235 (file "squares") and 1315 (file "eurocon"): the currency signs
// beside a price, the pound's and the euro's, white on a dark tile.
constexpr int kIconPound = 1235, kIconEuro = 1315;
static_assert(MenuIconFirstNumber(28) == kIconPound && MenuIconFirstNumber(46) == kIconEuro,
              "the currency signs are the frames of their files");

void DrawCurrencySign(Canvas* c, bool euro) {
  const uint16_t ground = euro ? Rgb565(20, 40, 110) : Rgb565(20, 90, 40), white = Rgb565(255, 255, 255);
  c->Fill(0, 0, c->width, c->height, ground);
  c->Frame(0, 0, c->width, c->height, Rgb565(200, 210, 240));
  const int cx = c->width / 2, cy = c->height / 2;
  if (euro) {
    Ring(c, cx + 1, cy, 7, 2.0, white);
    c->Fill(cx + 4, cy - 3, 6, 7, ground);  // the C's open side
    c->Fill(cx - 7, cy - 2, 10, 1, white);
    c->Fill(cx - 7, cy + 1, 10, 1, white);
  } else {
    c->Fill(cx - 2, cy - 6, 2, 11, white);  // the stem
    c->Fill(cx - 2, cy - 7, 7, 2, white);   // its top, bending down
    c->Fill(cx + 3, cy - 6, 2, 3, white);
    c->Fill(cx - 5, cy - 1, 8, 2, white);   // the bar
    c->Fill(cx - 5, cy + 5, 12, 2, white);  // the foot
  }
}

// Icon 1314 (file "smarrow"): the small stepper of the office's sales list,
// drawn as the big one. Icons 1316-1318 (file "updownar"): a club's movement
// in the league tables and the office's figures: level (a grey bar), up (a
// green arrow), down (a red arrow), on a clear ground.
constexpr int kIconSmallSteps = 1314, kIconFirstMovement = 1316;
static_assert(MenuIconFirstNumber(45) == kIconSmallSteps && MenuIconFirstNumber(47) == kIconFirstMovement,
              "the office's stepper and the movement marks are the frames of their files");

void DrawMovement(Canvas* c, int movement) {
  const int mid = c->width / 2, top = 5, bottom = c->height - 6;
  if (movement == 0) {
    c->Fill(4, c->height / 2 - 2, c->width - 8, 4, Rgb565(200, 200, 200));
    c->Frame(3, c->height / 2 - 3, c->width - 6, 6, Rgb565(60, 60, 60));
    return;
  }
  const bool up = movement == 1;
  const uint16_t fill = up ? Rgb565(40, 200, 60) : Rgb565(220, 40, 40), edge = Rgb565(0, 0, 0);
  const int rows = bottom - top;
  for (int row = 0; row <= rows; ++row) {
    const int half = row * (mid - 4) / rows;
    const int y = up ? top + row : bottom - row;
    c->Fill(mid - half, y, 2 * half + 1, 1, fill);
    c->Put(mid - half - 1, y, edge);
    c->Put(mid + half + 1, y, edge);
  }
  c->Fill(4, up ? bottom + 1 : top - 1, c->width - 8, 1, edge);
}

// Icons 1347-1356 (file "PerfDisc"): a player's match rating 0-9 on the
// analysis pitch, a disc from red (0) through amber to green (9), ringed in
// black; his shirt number is written over it.
constexpr int kIconFirstRatingDisc = 1347, kRatingDiscs = 10;
static_assert(MenuIconFirstNumber(57) == kIconFirstRatingDisc, "the rating discs are the frames of their file");

void DrawRatingDisc(Canvas* c, int rating) {
  const int r = rating <= 4 ? 220 : 220 - (rating - 4) * 36, g = rating <= 4 ? 50 + rating * 40 : 210;
  FillDisc(c, c->width / 2.0, c->height / 2.0, c->width / 2.0 - 2, Rgb565(r, g, 40));
  Ring(c, c->width / 2.0, c->height / 2.0, c->width / 2.0 - 2, 1.5, Rgb565(0, 0, 0));
}

// Icon 1248 (file "goldstar"): the player of the match, a gold five-pointed
// star with a dark edge. Icon 10 (a frame of "menush"): the League History
// chart's point mark, a small dot ringed in black in the middle of its frame.
constexpr int kIconGoldStar = 1248, kIconChartPoint = 10;
static_assert(MenuIconFirstNumber(42) == kIconScrollPair && MenuIconFirstNumber(31) == kIconGoldStar && MenuIconFirstNumber(4) + 5 == kIconChartPoint,
              "the gold star and the chart's point mark are frames of their files");

bool InsideStar(double x, double y, double cx, double cy, double outer, double inner) {
  // Ray casting over the star's ten corners.
  double px[10], py[10];
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? inner : outer;
    px[k] = cx + r * std::cos(a);
    py[k] = cy + r * std::sin(a);
  }
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
  return inside;
}

void DrawGoldStar(Canvas* c) {
  const double cx = c->width / 2.0, cy = c->height / 2.0 + 1, outer = std::min(c->width, c->height) / 2.0 - 1;
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      const double fx = x + 0.5, fy = y + 0.5;
      if (InsideStar(fx, fy, cx, cy, outer * 0.72, outer * 0.30)) c->Put(x, y, Rgb565(250, 205, 30));
      else if (InsideStar(fx, fy, cx, cy, outer, outer * 0.42)) c->Put(x, y, Rgb565(120, 80, 0));
    }
}

// Icons 1358 (file "tickmark") and 1359 ("crossmrk"): the small marks of a
// list row beside the shirt number, a green tick for a short-listed player
// and a small blue cross for one of the manager's own club, each small
// enough to stand two to a row.
constexpr int kIconShortListMark = 1358, kIconOwnClubMark = 1359;
static_assert(MenuIconFirstNumber(59) == kIconShortListMark && MenuIconFirstNumber(60) == kIconOwnClubMark,
              "the list marks are the frames of their files");

void DrawListMark(Canvas* c, bool tick) {
  const uint16_t ink = tick ? Rgb565(40, 200, 60) : Rgb565(60, 140, 255), edge = Rgb565(0, 0, 0);
  auto dot = [&](int x, int y, uint16_t colour) {
    if (x >= 0 && y >= 0 && x < c->width && y < c->height) c->Put(x, y, colour);
  };
  // The strokes, each two pixels thick with a dark edge below.
  for (int i = 0; i < 8; ++i) {
    int x1, y1, x2 = -1, y2 = -1;
    if (tick) {
      x1 = i;
      y1 = i < 3 ? 3 + i : 5 - (i - 3);  // down to the foot at column 2, then up to the right
    } else {
      x1 = 1 + i;
      y1 = i;
      x2 = 8 - i;
      y2 = i;
    }
    dot(x1, y1, ink);
    dot(x1 + 1, y1, ink);
    dot(x1, y1 + 1, edge);
    if (x2 >= 0) {
      dot(x2, y2, ink);
      dot(x2 - 1, y2, ink);
    }
  }
}

// Icons 11 and 12 (frames of "menush"): the yellow and the red card of the
// Commentary panel's list of goals and cards, a small card at the frame's
// left end (the player's name follows 20 units on).
constexpr int kIconYellowCardMark = 11, kIconRedCardMark = 12;
static_assert(MenuIconFirstNumber(4) + 6 == kIconYellowCardMark, "the card marks are frames of menush");

void DrawCardMark(Canvas* c, bool red) {
  const uint16_t face = red ? Rgb565(220, 30, 30) : Rgb565(250, 215, 30), edge = Rgb565(0, 0, 0);
  c->Fill(2, 1, 10, 13, edge);
  c->Fill(3, 2, 8, 11, face);
}

// Draws icon `icon` when it is one of the club screens' pictures.
bool DrawClubScreenIcon(Canvas* c, const std::array<BitmapGlyph, 256>& bitmap, int icon) {
  if (icon == kIconYellowCardMark || icon == kIconRedCardMark) {
    DrawCardMark(c, icon == kIconRedCardMark);
  } else if (icon == kIconShortListMark || icon == kIconOwnClubMark) {
    DrawListMark(c, icon == kIconShortListMark);
  } else if (icon == kIconScrollPair) {
    DrawScrollPair(c);
  } else if (icon == kIconGoldStar) {
    DrawGoldStar(c);
  } else if (icon == kIconChartPoint) {
    FillDisc(c, c->width / 2.0, c->height / 2.0, 4, Rgb565(0, 0, 0));
    FillDisc(c, c->width / 2.0, c->height / 2.0, 2.5, Rgb565(255, 255, 255));
  } else if (icon >= kIconFirstRatingDisc && icon < kIconFirstRatingDisc + kRatingDiscs) {
    DrawRatingDisc(c, icon - kIconFirstRatingDisc);
  } else if (icon == kIconPound || icon == kIconEuro) {
    DrawCurrencySign(c, icon == kIconEuro);
  } else if (icon == kIconCaptainMark || (icon >= kIconPenaltyMark && icon <= kIconFreeKickMark)) {
    DrawRoleMark(c, bitmap, icon);
  } else if (icon == kIconLockFree || icon == kIconLocked) {
    FillDisc(c, 8, 8, 7, Rgb565(230, 230, 230));
    Ring(c, 8, 8, 7, 1.5, Rgb565(0, 0, 0));
    if (icon == kIconLocked) FillDisc(c, 8, 8, 4, Rgb565(200, 30, 30));
  } else if (icon >= kIconFirstDrill && icon < kIconFirstDrill + 2 * kDrillKinds) {
    DrawDrill(c, bitmap, (icon - kIconFirstDrill) % kDrillKinds, icon >= kIconFirstDrill + kDrillKinds);
  } else if (icon >= kIconFirstDay && icon < kIconFirstDay + 2 * kDayKinds) {
    DrawDayKind(c, bitmap, (icon - kIconFirstDay) % kDayKinds, icon >= kIconFirstDay + kDayKinds);
  } else if (icon == kIconLeftArrow || icon == kIconRightArrow) {
    DrawSideArrow(c, icon == kIconRightArrow);
  } else if (icon == kIconSmallSteps) {
    DrawStepArrows(c);
  } else if (icon >= kIconFirstMovement && icon < kIconFirstMovement + 3) {
    DrawMovement(c, icon - kIconFirstMovement);
  } else if (icon == kIconTrainingPitch) {
    DrawTrainingPitch(c);
  } else if (icon >= kIconFirstSpot && icon < kIconFirstSpot + kSpots) {
    DrawSpot(c, icon - kIconFirstSpot);
  } else {
    return false;
  }
  return true;
}

// ---- crests and flags -----------------------------------------------------------
constexpr int kFirstKitEntry = 8, kLastKitEntry = 18;        // kit1..kit11: the crests
constexpr int kFirstCountryEntry = 33, kLastCountryEntry = 40;  // england..spain: the flags
static_assert(MenuIconFirstNumber(kFirstKitEntry) == 105 && MenuIconFirstNumber(kLastKitEntry + 1) == 1205,
              "the crests are icons 105-1204, one a database club");
static_assert(MenuIconFirstNumber(kFirstCountryEntry) == 1250 && MenuIconFirstNumber(kLastCountryEntry + 1) == 1290,
              "the flags are icons 1250-1289");

uint16_t KitColour565(const uint8_t* design, int slot) {
  const int c = KitDesign_GetColour(design, slot);
  return Rgb565(KitRGB[c][0], KitRGB[c][1], KitRGB[c][2]);
}

// A club's crest: a shield in the first colour of its home kit, a band in the
// second (upright, level or a chevron by the pattern), edged in the third
// colour when the pattern shows it, else black.
// A shield of the kits' shape: straight sides down two thirds of the height,
// then a point; a band down the middle (kind 0), across (1) or a chevron (2).
void DrawShield(Canvas* c, uint16_t body, uint16_t band, uint16_t edge, int kind) {
  const int w = c->width, h = c->height, mid = w / 2;
  for (int y = 1; y < h - 1; ++y) {
    const int taper = y < h * 2 / 3 ? 0 : (y - h * 2 / 3) * mid / (h - h * 2 / 3);
    const int left = 2 + taper, right = w - 3 - taper;
    for (int x = left; x <= right; ++x) {
      bool inBand = false;
      if (kind == 0) inBand = x >= mid - 3 && x <= mid + 2;
      else if (kind == 1) inBand = y >= h / 3 && y < h / 3 + 6;
      else inBand = std::abs(y - (h / 2 - std::abs(x - mid) / 2)) <= 2;
      const bool border = x == left || x == right || y == 1 || y == h - 2;
      c->Put(x, y, border ? edge : (inBand ? band : body));
    }
  }
}

void DrawCrest(Canvas* c, int dbClub) {
  const uint8_t* design = GetHomeDesign(static_cast<int16_t>(dbClub));
  const int pattern = KitDesign_GetPattern(design);
  const uint16_t body = KitColour565(design, 1), band = KitColour565(design, 2);
  const uint16_t edge = KitPatterns[pattern][2] == 3 || KitPatterns[pattern][1] == 3 ? KitColour565(design, 3)
                                                                                      : Rgb565(0, 0, 0);
  DrawShield(c, body, band, edge, pattern % 3);
}

// A country's flag, waving: each column rises and falls on a sine wave whose
// phase moves on by a fifth of a turn each frame, shaded by its slope.
void DrawFlag(Canvas* c, int country, int frame, int frames) {
  const int w = c->width, h = c->height;
  const int flagW = w - 4, flagH = h - 8;
  const uint16_t pole = Rgb565(90, 70, 40);
  c->Fill(0, 0, 2, h, pole);
  struct Colour { int r, g, b; };
  const Colour white{240, 240, 240}, red{200, 16, 46}, blue{0, 36, 125}, gold{255, 206, 0}, black{0, 0, 0},
      green{0, 140, 69}, orange{174, 28, 40}, navy{0, 94, 184}, yellow{255, 196, 0}, pgreen{0, 102, 0};
  for (int fx = 0; fx < flagW; ++fx) {
    const double phase = 2.0 * 3.14159265358979 * (fx / 14.0 - frame / static_cast<double>(frames));
    const int lift = static_cast<int>(std::lround(2.0 * std::sin(phase) * fx / flagW));
    const double shade = 1.0 + 0.25 * std::cos(phase);
    for (int fy = 0; fy < flagH; ++fy) {
      const double u = (fx + 0.5) / flagW, v = (fy + 0.5) / flagH;
      Colour col = white;
      switch (country) {
        case 0: col = (std::abs(u - 0.5) < 0.1 || std::abs(v - 0.5) < 0.14) ? red : white; break;  // england
        case 1: col = u < 1.0 / 3 ? blue : (u < 2.0 / 3 ? white : red); break;                   // france
        case 2: col = v < 1.0 / 3 ? black : (v < 2.0 / 3 ? red : gold); break;                   // germany
        case 3: col = v < 1.0 / 3 ? orange : (v < 2.0 / 3 ? white : navy); break;                // holland
        case 4: col = u < 1.0 / 3 ? green : (u < 2.0 / 3 ? white : red); break;                  // italy
        case 5: col = u < 0.4 ? pgreen : red; break;                                             // portugal
        case 6: col = std::abs(u - v) < 0.12 || std::abs(u + v - 1.0) < 0.12 ? white : navy; break;  // scotland
        default: col = (v < 0.25 || v >= 0.75) ? red : yellow; break;                            // spain
      }
      c->Put(2 + fx, 4 + fy + lift, Rgb565(static_cast<int>(col.r * shade), static_cast<int>(col.g * shade),
                                          static_cast<int>(col.b * shade)));
    }
  }
}

// The entry of the icon file of that name (0 when there is none).
int EntryNamed(const char* name) {
  for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry)
    if (std::strcmp(MenuIconFiles[entry].name, name) == 0) return entry;
  return 0;
}

// The mark the day's results are left by (a frame of "menush"); the match
// statistics' done is the frame of "arrotick" after the stepper.
constexpr int kIconResultsOk = 15;

bool WriteIconFile(const std::filesystem::path& dir, int entry, const std::array<BitmapGlyph, 256>& bitmap) {
  const MenuIconFile& file = MenuIconFiles[entry];
  const IconShape shape = ShapeOf(file.name);
  std::vector<uint8_t> bytes = Gfx0Header(shape.width, shape.height, file.frames);
  bytes.reserve(GFX0_HEADER_SIZE + 2u * shape.width * shape.height * file.frames);
  const int firstIcon = MenuIconFirstNumber(entry);
  for (int frame = 0; frame < file.frames; ++frame) {
    const int icon = firstIcon + frame;
    Canvas canvas(shape.width, shape.height, MENU_COLOUR_KEY);
    if (icon == ICON_MESSAGE_BOX) {
      DrawMessageBox(&canvas);
    } else if (icon == kIconStepArrows) {
      DrawStepArrows(&canvas);
    } else if (icon == ICON_ARROW_POINTER) {
      DrawArrow(&canvas);
    } else if (icon >= ICON_HOURGLASS && icon < ICON_HOURGLASS + HOURGLASS_FRAMES) {
      DrawHourglass(&canvas, icon - ICON_HOURGLASS);
    } else if (entry >= kFirstKitEntry && entry <= kLastKitEntry) {
      DrawCrest(&canvas, icon - MenuIconFirstNumber(kFirstKitEntry));
    } else if (entry >= kFirstCountryEntry && entry <= kLastCountryEntry) {
      DrawFlag(&canvas, entry - kFirstCountryEntry, frame, file.frames);
    } else if (icon == MenuIconFirstNumber(EntryNamed("kprs_kit"))) {
      // The keeper's kit of the line-ups: a shield in goalkeeper green,
      // the shirt number drawn over it as on the outfield kits.
      DrawShield(&canvas, Rgb565(40, 150, 70), Rgb565(20, 90, 40), Rgb565(0, 0, 0), 1);
    } else if (icon == MenuIconFirstNumber(EntryNamed("shootout"))) {
      // A player not picked: an empty grey ring, where a picked one has his
      // position and a missing one his card.
      Ring(&canvas, canvas.width / 2.0, canvas.height / 2.0, 6, 1.5, Rgb565(200, 200, 200));
    } else if (icon == kIconResultsOk || icon == kIconStepArrows + 1) {
      // The way on from the day's results and the match statistics lies on
      // the exit mark every screen's picture carries: nothing over it.
    } else if (std::strcmp(file.name, "blankico") == 0) {
      // The blank icon stands for "nothing to show": every pixel transparent.
    } else if (!DrawInMatchIcon(&canvas, bitmap, icon) && !DrawClubScreenIcon(&canvas, bitmap, icon)) {
      DrawTile(&canvas, entry, frame, file.frames);
      DrawNumber(&canvas, bitmap, icon, shape.width / 2, shape.height / 2, shape.width, shape.height);
    }
    for (uint16_t p : canvas.pixels) {
      bytes.push_back(static_cast<uint8_t>(p));
      bytes.push_back(static_cast<uint8_t>(p >> 8));
    }
  }
  return WriteFile(dir / (std::string(file.name) + ".gfx"), bytes);
}

// ---- backgrounds --------------------------------------------------------------
// The exit mark in the lower right, where the screens keep their exit region
// (40 x 40 at 570, 436): a dark rounded box with a white arrow bending back
// to the left.
void DrawExitMark(Canvas* c) {
  const int x = MENU_EXIT_MARK_X, y = MENU_EXIT_MARK_Y, size = MENU_EXIT_MARK_SIZE;
  const uint16_t ground = Rgb565(30, 40, 90), edge = Rgb565(200, 210, 240), white = Rgb565(255, 255, 255);
  c->Fill(x + 2, y, size - 4, size, ground);
  c->Fill(x, y + 2, size, size - 4, ground);
  c->Frame(x + 1, y + 1, size - 2, size - 2, edge);
  // The arrow: down the right side, along the bottom to the left, its head
  // pointing left.
  c->Fill(x + 22, y + 8, 3, 14, white);
  c->Fill(x + 10, y + 20, 15, 3, white);
  for (int k = 0; k < 6; ++k) c->Fill(x + 6 + k, y + 21 - k, 1, 2 * k + 1, white);
}

// The relative luminance of an sRGB colour, 0 black to 1 white.
double Luminance(int r, int g, int b) {
  auto channel = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The menu bar and the screens' headings are white on the top of the
// background: a colour lighter than kTopLuminance is darkened, hue kept, until
// white reads on it at 3:1.
constexpr double kTopLuminance = 0.30;
void DarkenForWhiteText(int* r, int* g, int* b) {
  while (Luminance(*r, *g, *b) > kTopLuminance) {
    *r = *r * 15 / 16;
    *g = *g * 15 / 16;
    *b = *b * 15 / 16;
  }
}

// A vertical gradient between two colours of the background's own, with a
// faint grid every 32 pixels and, on the screens' backgrounds, the exit mark.
bool WriteBackground(const std::filesystem::path& dir, int n, const std::array<BitmapGlyph, 256>& bitmap) {
  const int w = MENU_BACKGROUND_WIDTH, h = MENU_BACKGROUND_HEIGHT;
  int r, g, b;
  EntryColour(n * 3 + 1, &r, &g, &b);
  DarkenForWhiteText(&r, &g, &b);
  int r2 = r / 4, g2 = g / 4, b2 = b / 4;
  if (n == BACKGROUND_CREDITS) r = g = b = 40, r2 = g2 = b2 = 0;
  Canvas canvas(w, h, 0);
  for (int y = 0; y < h; ++y) {
    const int t = y * 256 / h;
    const uint16_t row = Rgb565(r + (r2 - r) * t / 256, g + (g2 - g) * t / 256, b + (b2 - b) * t / 256);
    const uint16_t line = Rgb565(r / 2, g / 2, b / 2);
    for (int x = 0; x < w; ++x)
      canvas.Put(x, y, (x % MENU_BACKGROUND_PERIOD == 0 || y % MENU_BACKGROUND_PERIOD == 0) ? line : row);
  }
  if (n == BACKGROUND_START_PAGE) {
    // The four bands of the start page, each with its choice.
    for (int i = 0; i < START_PAGE_BAND_COUNT; ++i) {
      const int top = StartPageBandTops[i];
      canvas.Fill(160, top, 320, START_PAGE_BAND_HEIGHT, Rgb565(200, 170, 40));
      canvas.Frame(160, top, 320, START_PAGE_BAND_HEIGHT, Rgb565(90, 60, 0));
      canvas.Fill(162, top + 2, 316, 2, Rgb565(250, 230, 130));
    }
  } else if (n == BACKGROUND_STARTUP_FIRST || n == BACKGROUND_STARTUP_SECOND) {
    // The start-up screens: a title panel in the middle, dark under the
    // white titles.
    canvas.Fill(120, 160, 400, 160, Rgb565(24, 32, 88));
    canvas.Frame(120, 160, 400, 160, Rgb565(200, 200, 220));
  }
  for (const BackgroundCaption& caption : BackgroundCaptions)
    if (caption.background == n)
      DrawLabel(&canvas, bitmap, caption.text, caption.cx, caption.cy, caption.maxW, caption.maxH, CAPTION_ROWS);
  if (n != BACKGROUND_START_PAGE && n != BACKGROUND_CREDITS && n != BACKGROUND_STARTUP_FIRST &&
      n != BACKGROUND_STARTUP_SECOND)
    DrawExitMark(&canvas);
  std::vector<uint8_t> bytes;
  bytes.reserve(MENU_BACKGROUND_BYTES);
  for (uint16_t p : canvas.pixels) {
    bytes.push_back(static_cast<uint8_t>(p));
    bytes.push_back(static_cast<uint8_t>(p >> 8));
  }
  return WriteFile(dir / (std::string(MenuBackgroundNames[n]) + ".bck"), bytes);
}

int Usage() {
  std::fprintf(stderr, "usage: menugfxgen --out DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--out") != 0) return Usage();
  const std::filesystem::path dir = std::filesystem::path(argv[2]) / MENUGFX_DIR;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "menugfxgen: cannot make '%s'\n", dir.string().c_str());
    return 1;
  }
  // Every size given by name names a file of the table.
  for (const IconShape& shape : kIconShapes) {
    bool known = false;
    for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry)
      known = known || std::strcmp(MenuIconFiles[entry].name, shape.name) == 0;
    if (!known) {
      std::fprintf(stderr, "menugfxgen: no icon file '%s'\n", shape.name);
      return 1;
    }
  }
  const std::array<BitmapGlyph, 256> bitmap = BuildBitmapFont();
  for (int entry = 1; entry <= MENU_ICON_FILE_COUNT; ++entry)
    if (!WriteIconFile(dir, entry, bitmap)) return 1;
  for (int font = 0; font < MENU_FONT_COUNT; ++font)
    if (!WriteFont(dir, font, bitmap)) return 1;
  for (int n = 0; n < MENU_BACKGROUND_COUNT; ++n)
    if (!WriteBackground(dir, n, bitmap)) return 1;
  std::printf("menugfxgen: %d icon files, %d fonts, %d backgrounds written to %s\n", MENU_ICON_FILE_COUNT,
              MENU_FONT_COUNT, MENU_BACKGROUND_COUNT, dir.string().c_str());
  return 0;
}
