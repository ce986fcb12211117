// The people's textures for the 3D device, under the names the kit loader
// builds (zvdata\d3d\ + KIT_BuildFilename):
//   - every team-coloured part (socks, shirt top, sleeves, shorts, shirts) for
//     kits 001-008 (every style number a design may hold) and the officials'
//     999, and the goalkeeper kit 001: one ramp index a texel, slot 1 (32-63)
//     the part's own colour with its shading, slots 2-4 the design's other
//     colours in the stripes, hoops and trims; slots 0 and 5-7 never;
//   - skins (4), faces (skin x hair length x hair colour; dark skins only
//     Normal/black) and the shared items (boots, soles, studs, the two cards)
//     in RGBA;
//   - the shirt numbers B_NUM1-16: RGBA overlays as large as the shirt backs
//     (both "shirtbac" and "kshirtb"), the digits white, clear around them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "render256/kitload.h"
#include "genmodels.h"
#include "world/kit_designs.h"

namespace genmodels {
namespace {

struct Size {
  int w, h;
};

// One size per part, in the order of the part table.
constexpr Size kPartSizes[KIT_PART_COUNT] = {
    {32, 32}, {32, 32}, {32, 16}, {16, 16}, {16, 16},            // shoe, shoeb, bbottom, cards
    {32, 32}, {16, 16}, {32, 64},                                // forearm, hand, AllLeg
    {32, 32}, {32, 32}, {32, 32}, {16, 16}, {16, 16}, {16, 16},  // faces and necks
    {32, 64},                                                    // AllShin
    {64, 32},                                                    // shirttop
    {32, 32},                                                    // uparml
    {32, 32}, {32, 32}, {64, 32}, {64, 32},                      // shorts
    {32, 64}, {32, 64}, {64, 64}, {64, 64},                      // shirts
    {32, 32},                                                    // uparmr (uparml's file)
    {32, 32}, {16, 16}, {32, 64}, {32, 64}, {64, 64}, {64, 64}, {32, 32}, {64, 32},  // keeper kit
};
constexpr int kBackPart = 24;        // "shirtbac"
constexpr int kKeeperBackPart = 31;  // "kshirtb"
static_assert(kPartSizes[kBackPart].w == kPartSizes[kKeeperBackPart].w &&
                  kPartSizes[kBackPart].h == kPartSizes[kKeeperBackPart].h,
              "the shirt numbers fit both shirt backs");

constexpr Rgb kSkinColours[KIT_SKINS] = {{200, 150, 110}, {92, 60, 40}, {130, 90, 62}, {236, 192, 160}};  // by KitSkin
constexpr Rgb kHairColours[KIT_HAIR_COLOURS] = {{28, 24, 20}, {228, 196, 112}, {108, 68, 34}, {186, 88, 34}};
// How far down the head the hair reaches, in percent, by KitHairLength.
constexpr int kHairReach[KIT_HAIR_LENGTHS] = {18, 32, 46};

// Cloth: slot 1 lit at the top, darker down, with folds; the pattern of the
// kit number in the other slots (none for the officials).
KitImage Cloth(Size s, int kit, int kind, const std::string& name, bool keeper) {
  KitImage t(s.w, s.h);
  const int pattern = kit == KIT_OFFICIALS_KIT ? -1 : (kit - 1) % 4;
  const int band = std::max(2, s.w / (6 + 2 * ((kit - 1) % 3)));
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      int slot = 1;
      const int shade = y * 10 / s.h + ((x * 7 + y * 3) % 11 == 0 ? 3 : 0) + Roll(2);
      switch (pattern) {
        case 1: if ((x / band) % 2 == 1) slot = 2; break;                 // stripes
        case 2: if ((y / band) % 2 == 1) slot = 2; break;                 // hoops
        case 3: if (x >= s.w / 2) slot = 2; break;                        // halves
        default: break;
      }
      if (keeper && (y / 4) % 4 == 0) slot = 2;  // the goalkeeper's bands
      // Trims: the collar and cuffs in slot 3, the socks' turnover in slot 4.
      if (kind == KIT_KIND_SHIRT_TOP && y < s.h / 5) slot = 3;
      if ((kind == KIT_KIND_LEFT_ARM || kind == KIT_KIND_RIGHT_ARM) && y >= s.h - s.h / 6) slot = 3;
      if (kind == KIT_KIND_SOCKS && y < s.h / 5) slot = (y < s.h / 10) ? 4 : 3;
      if (kind == KIT_KIND_SHORTS && name == "ssidel" && x >= s.w / 2 - 2 && x < s.w / 2 + 2) slot = 3;
      t.Set(x, y, slot, shade);
    }
  return t;
}

Image SkinImage(Size s, Rgb skin) {
  Image t(s.w, s.h);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const float edge = 1.0f - 0.25f * static_cast<float>(std::abs(2 * x - s.w)) / static_cast<float>(s.w);
      const int n = Roll(7) - 3;
      const Rgb c = Scale(skin, edge);
      t.Set(x, y, {c.r + n, c.g + n, c.b + n});
    }
  return t;
}

// A head texture: skin with the hair over its top part; the front gets eyes
// and a mouth, the side an ear.
Image FaceImage(Size s, int skin, int colour, int length, const std::string& name) {
  Image t = SkinImage(s, kSkinColours[skin]);
  if (name.rfind("neck", 0) == 0) return t;
  const bool front = name == "faceF", side = name == "faceL";
  const int reach = front ? kHairReach[length] / 2 : (side ? kHairReach[length] * 3 / 4 : kHairReach[length] + 30);
  const Rgb hair = kHairColours[colour];
  for (int y = 0; y < s.h * reach / 100; ++y)
    for (int x = 0; x < s.w; ++x) {
      const int n = Roll(9) - 4;
      t.Set(x, y, {hair.r + n, hair.g + n, hair.b + n});
    }
  if (front) {
    const int eyeY = s.h * 45 / 100, mouthY = s.h * 72 / 100;
    for (int dx : {s.w * 3 / 10, s.w * 6 / 10}) t.Rect(dx, eyeY, dx + s.w / 10, eyeY + 2, {250, 250, 250});
    for (int dx : {s.w * 3 / 10, s.w * 6 / 10}) t.Rect(dx + 1, eyeY, dx + 2, eyeY + 2, {30, 30, 40});
    t.Rect(s.w * 4 / 10, mouthY, s.w * 6 / 10, mouthY + 1, Scale(kSkinColours[skin], 0.6f));
  }
  if (side) t.Rect(s.w / 2 - 2, s.h * 40 / 100, s.w / 2 + 2, s.h * 55 / 100, Scale(kSkinColours[skin], 0.8f));
  return t;
}

Image SharedImage(Size s, const std::string& name) {
  Image t(s.w, s.h);
  if (name == "CARDred") {
    t.Fill({210, 20, 24}, 4);
  } else if (name == "CARDyel") {
    t.Fill({240, 212, 20}, 4);
  } else if (name == "bbottom") {
    t.Fill({22, 22, 22}, 3);
    for (int y = 2; y < s.h; y += 5)
      for (int x = 2; x < s.w; x += 6) t.Rect(x, y, x + 2, y + 2, {150, 150, 150});
  } else if (name == "shoeb") {
    t.Fill({40, 38, 36}, 3);
  } else {  // the boot: black with a white flash
    t.Fill({18, 18, 20}, 3);
    for (int x = 0; x < s.w; ++x) t.Rect(x, s.h / 3 + x / 4, x + 1, s.h / 3 + x / 4 + 2, {235, 235, 235});
  }
  return t;
}

// The digits 0-9, 3 x 5 cells, one row of three bits a line.
constexpr uint8_t kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// A shirt number, white, centred in the upper back; clear (alpha 0) around it.
Image NumberImage(Size s, int number) {
  Image t(s.w, s.h);
  t.Fill({255, 255, 255});
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) t.Set(x, y, {255, 255, 255}, 0);
  const std::string text = std::to_string(number);
  const int cell = std::max(1, s.w / 16);
  const int width = static_cast<int>(text.size()) * 4 * cell - cell;
  const int left = (s.w - width) / 2, top = s.h / 6;
  for (size_t k = 0; k < text.size(); ++k) {
    const int d = text[k] - '0';
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        if (((kDigits[d][row] >> (2 - col)) & 1) == 0) continue;
        const int x = left + static_cast<int>(k) * 4 * cell + col * cell, y = top + row * cell * 2;
        t.Rect(x, y, x + cell, y + cell * 2, {250, 250, 250}, 255);
      }
  }
  return t;
}

}  // namespace

bool WriteKits(const std::filesystem::path& dir) {
  char name[KIT_NAME_SIZE];
  for (int p = 0; p < KIT_PART_COUNT; ++p) {
    const KitPart& part = KitPartTable[p];
    const Size s = kPartSizes[p];
    const std::string n = part.name;
    switch (part.kind) {
      case KIT_KIND_SHARED:
        KIT_BuildFilename(name, sizeof name, 0, part, 0);
        if (!WriteGameFile(dir, name, SharedImage(s, n).File())) return false;
        break;
      case KIT_KIND_SKIN:
        for (int skin = 0; skin < KIT_SKINS; ++skin) {
          KIT_BuildFilename(name, sizeof name, skin, part, 0);
          if (!WriteGameFile(dir, name, SkinImage(s, kSkinColours[skin]).File())) return false;
        }
        break;
      case KIT_KIND_FACE:
        for (int skin = 0; skin < KIT_SKINS; ++skin) {
          const bool dark = skin == KIT_SKIN_DAFRICAN || skin == KIT_SKIN_WESTIND;
          for (int length = 0; length < KIT_HAIR_LENGTHS; ++length)
            for (int colour = 0; colour < KIT_HAIR_COLOURS; ++colour) {
              if (dark && (length != KIT_HAIR_NORMAL || colour != KIT_HAIR_BLACK)) continue;
              KIT_BuildFilename(name, sizeof name, skin | (colour << 2) | (length << 4), part, 0);
              if (!WriteGameFile(dir, name, FaceImage(s, skin, colour, length, n).File())) return false;
            }
        }
        break;
      case KIT_KIND_KEEPER:
        std::snprintf(name, sizeof name, "%s%03d\\%s.GFX", part.folder, KIT_KEEPER_KIT, part.name);
        if (!WriteGameFile(dir, name, Cloth(s, KIT_KEEPER_KIT, part.kind, n, true).File())) return false;
        break;
      case KIT_KIND_RIGHT_ARM: break;  // both sleeves are cut from the left one's file
      default: {
        std::vector<int> kits;
        for (int k = 1; k <= KIT_STYLE_COUNT; ++k) kits.push_back(k);
        kits.push_back(KIT_OFFICIALS_KIT);
        for (int kit : kits) {
          std::snprintf(name, sizeof name, "%s%03d\\%s.GFX", part.folder, kit, part.name);
          if (!WriteGameFile(dir, name, Cloth(s, kit, part.kind, n, false).File())) return false;
        }
      }
    }
  }
  for (int number = 1; number <= KIT_SHIRT_NUMBERS; ++number) {
    KIT_BuildOverlayFilename(name, sizeof name, number, KitPartTable[kBackPart]);
    if (!WriteGameFile(dir, name, NumberImage(kPartSizes[kBackPart], number).File())) return false;
  }
  return true;
}

}  // namespace genmodels
