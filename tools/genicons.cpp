// genicons --out DIR: writes the 3D match's overlay images into
// DIR/zvdata/d3d/icons: the pointer, the panels (mini scanner, score,
// clock, caption strip, event box, cards, digital display), the replay
// bar's buttons and the three fonts with their width tables. Every file is
// a GFX0 header (width, height, frame count) followed by the frames' pixels
// as bytes R, G, B, A; a font has 256 frames, one per character code, and a
// .wid file of 256 advance widths. Everything is drawn from fixed rules, so
// the same program always writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bitmapfont.h"
#include "toolfiles.h"

namespace {

using namespace toolfont;

struct Rgba {
  int r, g, b, a;
};

// One frame: straight (not premultiplied) R, G, B, A.
struct Image {
  int width, height;
  std::vector<uint8_t> pixels;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

  // Lays a colour over the pixel with the given coverage (0-1).
  void Blend(int x, int y, Rgba c, double coverage = 1.0) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    const double sa = std::clamp(c.a / 255.0 * coverage, 0.0, 1.0), da = p[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const int src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k)
      p[k] = static_cast<uint8_t>(std::lround((src[k] * sa + p[k] * da * (1 - sa)) / oa));
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
  }
  void Fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Blend(i, j, c);
  }
  void Frame(int x, int y, int w, int h, Rgba c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y + 1, 1, h - 2, c);
    Fill(x + w - 1, y + 1, 1, h - 2, c);
  }
  // A shape given by an inside test in pixel coordinates, smoothed by 4 x 4
  // samples a pixel.
  void Shape(const std::function<bool(double, double)>& inside, Rgba c) {
    constexpr int kSub = 4;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        int hits = 0;
        for (int sy = 0; sy < kSub; ++sy)
          for (int sx = 0; sx < kSub; ++sx)
            if (inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub)) ++hits;
        Blend(x, y, c, hits / static_cast<double>(kSub * kSub));
      }
  }
};

// ---- shapes ---------------------------------------------------------------------

bool InTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
  const double d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by);
  const double d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy);
  const double d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// A rectangle with corners rounded by radius r.
bool InRoundRect(double px, double py, double x, double y, double w, double h, double r) {
  if (px < x || py < y || px > x + w || py > y + h) return false;
  const double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

bool InRing(double px, double py, double cx, double cy, double radius, double thickness) {
  const double d = std::hypot(px - cx, py - cy);
  return d >= radius - thickness / 2 && d <= radius + thickness / 2;
}

// The overlay's panel: a rounded, semi-transparent dark blue body, lighter
// towards the top, with a thin light edge. `edges` says which sides are
// closed (bit 0 left, bit 1 right), so strips can be pieced together.
void Panel(Image* image, int edges, double radius) {
  const double w = image->width, h = image->height;
  const double left = (edges & 1) ? 0 : -radius - 1, right = (edges & 2) ? w : w + radius + 1;
  for (int y = 0; y < image->height; ++y) {
    const int shade = 70 - y * 40 / std::max(1, image->height - 1);
    image->Shape(
        [&](double px, double py) {
          return static_cast<int>(py) == y && InRoundRect(px, py, left, 0, right - left, h, radius);
        },
        Rgba{12 + shade / 3, 24 + shade / 2, 60 + shade, 200});
  }
  // The edge: inside the outer outline, outside one a pixel in.
  image->Shape(
      [&](double px, double py) {
        return InRoundRect(px, py, left, 0, right - left, h, radius) &&
               !InRoundRect(px, py, left + 1, 1, right - left - 2, h - 2, std::max(0.0, radius - 1));
      },
      Rgba{170, 190, 230, 230});
}

// ---- the pointer ----------------------------------------------------------------

Image Mouse() {
  static const char* const kArrow[16] = {
      "X           ", "XX          ", "X.X         ", "X..X        ", "X...X       ", "X....X      ",
      "X.....X     ", "X......X    ", "X.......X   ", "X........X  ", "X.....XXXXX ", "X..X..X     ",
      "X.X X..X    ", "XX  X..X    ", "X    X..X   ", "     XXX    ",
  };
  Image image(12, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x) {
      const char c = kArrow[y][x];
      if (c == 'X') image.Blend(x, y, Rgba{0, 0, 0, 255});
      if (c == '.') image.Blend(x, y, Rgba{255, 255, 255, 255});
    }
  return image;
}

// ---- panels ---------------------------------------------------------------------

// The mini scanner: the pitch seen from above, its length across, on
// see-through grass with white markings.
Image MiniScanner() {
  constexpr int kW = 120, kH = 78;
  Image image(kW, kH);
  image.Fill(0, 0, kW, kH, Rgba{20, 90, 30, 120});
  const Rgba line{235, 245, 235, 200};
  image.Frame(1, 1, kW - 2, kH - 2, line);         // touch and goal lines
  image.Fill(kW / 2, 2, 1, kH - 4, line);          // halfway line
  const double mid = kH / 2.0;
  image.Shape([&](double x, double y) { return InRing(x, y, kW / 2.0 + 0.5, mid, 9.5, 1.0); }, line);
  for (int side = 0; side < 2; ++side) {
    const int boxDepth = 18, boxHigh = 42, smallDepth = 6, smallHigh = 20;
    const int bx = side == 0 ? 1 : kW - 1 - boxDepth, sx = side == 0 ? 1 : kW - 1 - smallDepth;
    image.Frame(bx, static_cast<int>(mid) - boxHigh / 2, boxDepth + 1, boxHigh, line);
    image.Frame(sx, static_cast<int>(mid) - smallHigh / 2, smallDepth + 1, smallHigh, line);
    image.Fill(side == 0 ? 12 : kW - 13, static_cast<int>(mid), 1, 1, line);  // penalty spot
  }
  image.Fill(kW / 2 - 1, static_cast<int>(mid) - 1, 3, 2, line);  // centre spot
  return image;
}

// The score panel: a team-name area each side of a darker score box
// (x 80-119).
Image ScorePanel() {
  Image image(200, 30);
  Panel(&image, 3, 6);
  image.Shape([](double x, double y) { return InRoundRect(x, y, 80, 4, 40, 22, 3); }, Rgba{5, 10, 30, 200});
  return image;
}

Image ClockPanel() {
  Image image(70, 24);
  Panel(&image, 3, 5);
  return image;
}

// A strip piece: 0 the left end, 1 the middle, 2 the right end.
std::vector<Image> Strip(int width, int height, double radius) {
  std::vector<Image> frames;
  for (int piece = 0; piece < 3; ++piece) {
    Image image(width, height);
    Panel(&image, piece == 0 ? 1 : piece == 2 ? 2 : 0, radius);
    frames.push_back(image);
  }
  return frames;
}

Image Card(Rgba colour) {
  Image image(10, 14);
  image.Shape([](double x, double y) { return InRoundRect(x, y, 0, 0, 10, 14, 1.5); }, Rgba{20, 20, 20, 255});
  image.Shape([](double x, double y) { return InRoundRect(x, y, 1, 1, 8, 12, 1); }, colour);
  image.Fill(2, 2, 3, 1, Rgba{255, 255, 255, 90});  // a glint
  return image;
}

// The digital display: its dark background, its bezel (clear inside) and
// eleven seven-segment characters (0-9 and a colon) of 10 x 16.
Image DigitalBack() {
  Image image(96, 28);
  image.Fill(0, 0, 96, 28, Rgba{8, 12, 8, 230});
  for (int x = 3; x < 93; x += 3) image.Fill(x, 3, 1, 22, Rgba{30, 40, 30, 255});
  return image;
}

Image DigitalBezel() {
  Image image(96, 28);
  image.Shape(
      [](double x, double y) {
        return InRoundRect(x, y, 0, 0, 96, 28, 4) && !InRoundRect(x, y, 3, 3, 90, 22, 2);
      },
      Rgba{150, 150, 160, 255});
  image.Frame(3, 3, 90, 22, Rgba{40, 40, 50, 255});
  return image;
}

std::vector<Image> DigitalFont() {
  // Segments a-g (top, top right, bottom right, bottom, bottom left, top
  // left, middle) lit for 0-9.
  static const uint8_t kDigits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const Rgba lit{255, 190, 40, 255};
  std::vector<Image> frames;
  for (int c = 0; c < 11; ++c) {
    Image image(10, 16);
    if (c == 10) {
      image.Fill(4, 4, 2, 2, lit);
      image.Fill(4, 10, 2, 2, lit);
    } else {
      const uint8_t s = kDigits[c];
      if (s & 0x01) image.Fill(2, 1, 6, 2, lit);
      if (s & 0x02) image.Fill(7, 2, 2, 6, lit);
      if (s & 0x04) image.Fill(7, 8, 2, 6, lit);
      if (s & 0x08) image.Fill(2, 13, 6, 2, lit);
      if (s & 0x10) image.Fill(1, 8, 2, 6, lit);
      if (s & 0x20) image.Fill(1, 2, 2, 6, lit);
      if (s & 0x40) image.Fill(2, 7, 6, 2, lit);
    }
    frames.push_back(image);
  }
  return frames;
}

// ---- the replay bar ---------------------------------------------------------------

// Ten buttons of 42 x 52, each showing what a click on it does (the button's
// number is its replay step): 0 nothing, 1 fast rewind, 2 a frame back,
// 3 pause, 4 slow motion, 5 play, 6 fast forward, 7 leave the replay, 8 save
// it, 9 nothing; then the same lit. The two ends that do nothing are blank.
std::vector<Image> ReplayBar() {
  constexpr int kW = 42, kH = 52;
  constexpr double cx = kW / 2.0, cy = kH / 2.0;
  std::vector<Image> frames;
  for (int lit = 0; lit < 2; ++lit) {
    for (int button = 0; button < 10; ++button) {
      Image image(kW, kH);
      const Rgba body = lit ? Rgba{60, 90, 170, 230} : Rgba{30, 36, 56, 210};
      const Rgba edge = lit ? Rgba{255, 230, 120, 255} : Rgba{150, 160, 190, 230};
      const Rgba glyph = lit ? Rgba{255, 230, 80, 255} : Rgba{235, 235, 240, 255};
      image.Shape([](double x, double y) { return InRoundRect(x, y, 1, 1, kW - 2, kH - 2, 6); }, edge);
      image.Shape([](double x, double y) { return InRoundRect(x, y, 3, 3, kW - 6, kH - 6, 4); }, body);
      // Triangles pointing right (dir 1) or left (-1) with their point at px.
      auto tri = [&](double px, double dir, double size) {
        image.Shape(
            [=](double x, double y) {
              return InTriangle(x, y, px, cy, px - dir * size, cy - size * 0.9, px - dir * size, cy + size * 0.9);
            },
            glyph);
      };
      auto bar = [&](double x0, double width, double half) {
        image.Shape([=](double x, double y) { return x >= x0 && x <= x0 + width && y >= cy - half && y <= cy + half; },
                    glyph);
      };
      switch (button) {
        case 1: tri(cx - 9, -1, 9); tri(cx, -1, 9); break;                // fast rewind
        case 2: bar(cx - 9, 3, 8); tri(cx - 5, -1, 9); break;             // a frame back
        case 3: bar(cx - 7, 5, 9); bar(cx + 2, 5, 9); break;              // pause
        case 4: bar(cx - 5, 2, 5); tri(cx + 5, 1, 6); break;              // slow motion
        case 5: tri(cx + 7, 1, 12); break;                                 // play
        case 6: tri(cx, 1, 9); tri(cx + 9, 1, 9); break;                  // fast forward
        case 8:                                                            // save
          image.Shape([&](double x, double y) { return InRoundRect(x, y, cx - 9, cy - 9, 18, 18, 1.5); }, glyph);
          image.Fill(static_cast<int>(cx) - 5, static_cast<int>(cy) - 9, 10, 6, body);
          image.Fill(static_cast<int>(cx) + 1, static_cast<int>(cy) - 8, 3, 4, glyph);
          image.Fill(static_cast<int>(cx) - 6, static_cast<int>(cy) + 2, 12, 6, body);
          break;
        case 7:  // leave the replay: a cross
          image.Shape(
              [&](double x, double y) {
                const double u = x - cx, v = y - cy;
                return std::fabs(u) <= 9 && std::fabs(v) <= 9 && (std::fabs(u - v) <= 2.2 || std::fabs(u + v) <= 2.2);
              },
              glyph);
          break;
      }
      frames.push_back(image);
    }
  }
  return frames;
}

// ---- fonts --------------------------------------------------------------------------

struct FontShape {
  const char* name;
  int cellWidth, cellHeight;
};
constexpr FontShape kFonts[3] = {{"fonts/fnt12", 10, 12}, {"fonts/fnt16", 12, 16}, {"fonts/fnt24", 16, 24}};

// White glyphs whose alpha is the pen's coverage; a code without a glyph is
// a clear cell of width 0.
std::vector<Image> Font(const FontShape& shape, const std::array<BitmapGlyph, 256>& bitmap,
                        std::vector<uint8_t>* widths) {
  const double scale = shape.cellHeight / 12.0;
  constexpr int kSub = 4;
  std::vector<Image> frames;
  widths->assign(256, 0);
  for (int code = 0; code < 256; ++code) {
    Image image(shape.cellWidth, shape.cellHeight);
    const BitmapGlyph& glyph = bitmap[code];
    if (glyph.present) {
      int first, last;
      GlyphColumns(glyph, &first, &last);
      const int columns = first > last ? 2 : last - first + 1;
      const int advance = std::min(shape.cellWidth, static_cast<int>(std::lround((columns + 1) * scale)));
      (*widths)[code] = static_cast<uint8_t>(advance);
      if (first <= last) {
        for (int py = 0; py < shape.cellHeight; ++py)
          for (int px = 0; px < advance; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy)
              for (int sx = 0; sx < kSub; ++sx) {
                const double gx = (px + (sx + 0.5) / kSub) / scale - 0.5 + first;
                const double gy = (py + (sy + 0.5) / kSub) / scale;
                if (InsidePen(glyph, gx, gy)) ++hits;
              }
            image.Blend(px, py, Rgba{255, 255, 255, 255}, hits / static_cast<double>(kSub * kSub));
          }
      }
    }
    frames.push_back(image);
  }
  return frames;
}

// ---- files ----------------------------------------------------------------------------

bool WriteIcons(const std::filesystem::path& dir, const std::string& name, const std::vector<Image>& frames) {
  const Image& first = frames.front();
  std::vector<uint8_t> bytes = Gfx0Header(first.width, first.height, static_cast<int>(frames.size()));
  for (const Image& f : frames) {
    if (f.width != first.width || f.height != first.height) {
      std::fprintf(stderr, "genicons: the frames of %s differ in size\n", name.c_str());
      return false;
    }
    bytes.insert(bytes.end(), f.pixels.begin(), f.pixels.end());
  }
  return WriteToolFile("genicons", dir / (name + ".gfx"), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
    std::fprintf(stderr, "usage: genicons --out DIR\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[2]) / "zvdata" / "d3d" / "icons";
  bool ok = WriteIcons(dir, "pointers/mouse", {Mouse()}) && WriteIcons(dir, "pannels/igscan", {MiniScanner()}) &&
            WriteIcons(dir, "pannels/gn2000", {ScorePanel()}) && WriteIcons(dir, "pannels/time", {ClockPanel()}) &&
            WriteIcons(dir, "pannels/pn256x44", Strip(64, 44, 8)) && WriteIcons(dir, "pannels/panel1", Strip(64, 56, 8)) &&
            WriteIcons(dir, "pannels/redc", {Card(Rgba{220, 30, 30, 255})}) &&
            WriteIcons(dir, "pannels/yellowc", {Card(Rgba{250, 215, 30, 255})}) &&
            WriteIcons(dir, "pannels/DIGIBACK", {DigitalBack()}) && WriteIcons(dir, "pannels/display", {DigitalBezel()}) &&
            WriteIcons(dir, "pannels/digifont", DigitalFont()) && WriteIcons(dir, "pannels/repbar", ReplayBar());
  const std::array<BitmapGlyph, 256> bitmap = BuildBitmapFont();
  for (const FontShape& font : kFonts) {
    if (!ok) break;
    std::vector<uint8_t> widths;
    const std::vector<Image> frames = Font(font, bitmap, &widths);
    ok = WriteIcons(dir, font.name, frames) && WriteToolFile("genicons", dir / (std::string(font.name) + ".wid"), widths);
  }
  return ok ? 0 : 1;
}
