/*
 * Checks the texture table of the 256-colour renderer against a test device and GFX0 files written
 * into a test pak. Kit colours are copied into ramps, indexed by colour set and ramp. Each ramp
 * has eight slots of 32 shades, running from the full colour down to one sixteenth. A kit image
 * holds one byte per pixel, a ramp position, and a team texture is drawn through one ramp. An
 * overlay of 32-bit pixels is then laid over it by its alpha. The tests also cover reuse of freed
 * entries, the table's size limit, and the file-size checks that stop the program.
 */
#include "render256/d3dtex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "zvd3d/d3d_fixture.h"
#include "engine/colconv.h"
#include "engine/dxd3dtex.h"
#include "gamecode/matchrec.h"
#include "world/kit_designs.h"
#include "support/pak_fixture.h"
#include "support/scratch_dir.h"

namespace {

using Rgb = std::array<int, 3>;

// A GFX0 file: the 16-byte header, then the pixels as given.
std::vector<uint8_t> Gfx0(int width, int height, const std::vector<uint8_t>& pixels) {
  // The 16-byte header is zero-filled before the fields are written. A 2x2 file of 32-bit pixels
  // is therefore 32 bytes, and a 2x2 kit file of one byte per pixel is 20, as the size errors
  // below expect.
  std::vector<uint8_t> b(16 + pixels.size(), 0);
  std::copy(pixels.begin(), pixels.end(), b.begin() + 16);
  b[0] = 'G';
  b[1] = 'F';
  b[2] = 'X';
  b[3] = '0';
  // Width and height are stored as 16-bit values at bytes 4 and 6.
  StoreU16(b.data() + 4, static_cast<uint32_t>(width));
  StoreU16(b.data() + 6, static_cast<uint32_t>(height));
  StoreU16(b.data() + 8, 1);
  return b;
}

std::vector<uint8_t> Rgba(std::initializer_list<std::array<uint8_t, 4>> pixels) {
  std::vector<uint8_t> out;
  for (const auto& p : pixels) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Rgb Shade(const Rgb& c, int i) {
  Rgb out;
  // Integer shading from the full colour at i = 0 to c/16 at i = 31. Example for a channel of 160:
  // i = 31 gives 160 + (10 - 160) * 31 / 31 = 10, and i = 15 gives 160 + (-2250 / 31 = -72) = 88.
  for (int k = 0; k < 3; ++k) out[k] = c[k] + (c[k] / 16 - c[k]) * i / 31;
  return out;
}

Rgb KitColour(int colour) {
  const auto& c = KitRGB[static_cast<size_t>(colour)];
  return {c[0], c[1], c[2]};
}

Rgb RampPixel(int set, int ramp, int position) {
  // The ramp is indexed by pixel, then read as bytes in red, green, blue, alpha order.
  const uint8_t* p = reinterpret_cast<const uint8_t*>(TexD3D_GetRamp(set, ramp) + position);
  EXPECT_EQ(p[3], 255) << "ramp pixels are opaque";
  return {p[0], p[1], p[2]};
}

// The first kit colour whose red is strong and whose green and blue are weak.
int RedColour() {
  // Falls back to colour 0 when no kit colour passes the test.
  for (int c = 0; c < KIT_COLOURS; ++c)
    if (KitRGB[c][0] >= 180 && KitRGB[c][1] <= 60 && KitRGB[c][2] <= 60) return c;
  return 0;
}

class TexD3DTest : public D3DDeviceTest {
 protected:
  // Held in an optional so the scratch directory is made after the device fixture's SetUp and
  // removed before its TearDown.
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    D3DDeviceTest::SetUp();
    scratch.emplace("gafferon_d3dtex");
  }
  void TearDown() override {
    scratch.reset();
    D3DDeviceTest::TearDown();
  }
  void Open(std::vector<PakWriteItem> items) {
    // The device has to be running before the test pak is opened.
    StartDevice();
    OpenTestPak(items);
  }
  // A texel of a table entry's device texture, as 8-bit red, green, blue.
  Rgb Texel(int index, int x, int y) {
    const int handle = TexD3D_GetTexture(index);
    EXPECT_GE(handle, 0);
    PlatSurface* surface = D3DTexAccessDDrawSurface(handle);
    const ColFmt& fmt = *D3DTexGetTextureFormat(D3DTexReadTextureFormat(handle));
    EXPECT_EQ(fmt.bitsPerPixel, 16u) << "textures are made 16-bit";
    void* pixels = nullptr;
    int32_t pitch = 0;
    EXPECT_EQ(PlatSurfaceLock(surface, &pixels, &pitch), PLAT_OK);
    // Rows are stepped by the locked pitch rather than by width times pixel size, since the pitch
    // is what the surface reports for a row.
    const uint8_t* p = static_cast<uint8_t*>(pixels) + y * pitch + x * static_cast<int>(fmt.bytesPerPixel);
    const uint32_t argb = ColConvPixel(ColConvertRead(p, fmt), fmt, ColFmtARGB8888);
    EXPECT_EQ(PlatSurfaceUnlock(surface), PLAT_OK);
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255)};
  }
  void ExpectTexel(int index, int x, int y, const Rgb& want) {
    const Rgb got = Texel(index, x, y);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(got[k], want[k], 8) << "texel " << x << "," << y << " channel " << k;  // 5-6 bit precision
  }
};

TEST_F(TexD3DTest, RampSlotsRunFromTheFullColourToOneSixteenth) {
  TexD3D_AllocRamps();
  const int colour = 7;
  TexD3D_SetRampColour(1, colour, 2, 3);
  const Rgb c = KitColour(colour);
  // Ramp position is slot times 32 plus shade, so slot 3 covers 96 to 127. Position 127 is the
  // darkest shade, one sixteenth of the colour.
  for (int i : {0, 1, 15, 30, 31}) EXPECT_EQ(RampPixel(1, 2, 3 * 32 + i), Shade(c, i)) << i;
  EXPECT_EQ(RampPixel(1, 2, 3 * 32), c);
  EXPECT_EQ(RampPixel(1, 2, 3 * 32 + 31), (Rgb{c[0] / 16, c[1] / 16, c[2] / 16}));
  // Slots left alone are opaque black, as are 0 and 5-7 whatever is set.
  const Rgb black{0, 0, 0};
  // In slot terms these are slot 0 (positions 0 and 31), slot 2 (never set here), and slots 5, 6
  // and 7.
  for (int position : {0, 31, 2 * 32, 5 * 32, 6 * 32 + 7, 255}) EXPECT_EQ(RampPixel(1, 2, position), black);
  // Setting set 1 leaves set 0's ramp 2 untouched.
  EXPECT_EQ(RampPixel(0, 2, 3 * 32), black);
  // A colour outside the table is colour 0, said once.
  testing::internal::CaptureStdout();
  // Both colours fall back to colour 0. The test expects only the first bad colour to be printed.
  TexD3D_SetRampColour(0, 40, 0, 1);
  TexD3D_SetRampColour(0, -3, 0, 2);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(RampPixel(0, 0, 32), KitColour(0));
  EXPECT_EQ(RampPixel(0, 0, 64), KitColour(0));
  EXPECT_NE(log.find("kit colour 40"), std::string::npos);
  EXPECT_EQ(log.find("kit colour -3"), std::string::npos);
  // Freed ramps are gone.
  TexD3D_FreeRamps();
  EXPECT_EQ(TexD3D_GetRamp(0, 0), nullptr);
}

TEST_F(TexD3DTest, SidesTakeTheirRampsFromTheKitDesignsOfTheMatchSetUp) {
  // Colour slots 1-3 = 5, 9, 21; shirt on slot 2, shorts on slot 3, socks on
  // slot 1; goalkeeper colour 33.
  uint8_t design[KIT_DESIGN_SIZE] = {};
  const int16_t slotColours[3] = {5, 9, 21};
  for (int k = 0; k < 3; ++k) StoreI16(design + KIT_COLOUR_OFFSET + 2 * k, slotColours[k]);
  const int16_t partSlots[KIT_PARTS] = {2, 1, 1, 1, 3, 1};
  for (int k = 0; k < KIT_PARTS; ++k) StoreI16(design + KIT_PART_SLOT_OFFSET + 2 * k, partSlots[k]);
  StoreI16(design + KIT_KEEPER_COLOUR_OFFSET, 33);
  int16_t colours[TEXD3D_RAMP_COLOURS];
  TexD3D_KitRampColours(design, colours);
  // Each ramp takes four entries: its part's colour, then colour slots 1 to 3. Ramps 0 to 3 are
  // shirt, shorts, socks and goalkeeper. Shirt uses slot 2, giving 9; shorts use slot 3, giving
  // 21; socks use slot 1, giving 5; the goalkeeper is 33. After each comes 5, 9, 21.
  const int16_t want[TEXD3D_RAMP_COLOURS] = {9, 5, 9, 21, 21, 5, 9, 21, 5, 5, 9, 21, 33, 5, 9, 21};
  for (int i = 0; i < TEXD3D_RAMP_COLOURS; ++i) EXPECT_EQ(colours[i], want[i]) << i;

  uint8_t* setup = ClearMatchSetupRecord();
  std::memcpy(setup + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_KIT, design, sizeof design);
  StoreI16(design + KIT_COLOUR_OFFSET, 1);  // the second side's colour slot 1
  // A part slot outside 1 to 3 is taken as slot 1, so side 2's socks get that side's slot 1
  // colour.
  StoreI16(design + KIT_PART_SLOT_OFFSET + 2 * KIT_STYLE_SOCKS, 7);  // no such slot: slot 1
  std::memcpy(setup + MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_KIT, design, sizeof design);
  TexD3D_SetMatchRamps();
  EXPECT_EQ(RampPixel(0, 0, 32), KitColour(9));   // side 1's shirt
  EXPECT_EQ(RampPixel(0, 3, 32), KitColour(33));  // its goalkeeper
  EXPECT_EQ(RampPixel(0, 1, 4 * 32), KitColour(21));
  EXPECT_EQ(RampPixel(1, 2, 32), KitColour(1));   // side 2's socks
  // Ramp 0, slot 2 is colour slot 1, which is now colour 1 for side 2.
  EXPECT_EQ(RampPixel(1, 0, 2 * 32), KitColour(1));
  for (int ramp = 0; ramp < 3; ++ramp) {
    // Colour set 2 is filled with colour 0 in slots 1 to 3 and colour 12 in slot 4 on ramps 0 to
    // 2.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(RampPixel(2, ramp, slot * 32), KitColour(0));
    EXPECT_EQ(RampPixel(2, ramp, 4 * 32), KitColour(12));
  }
  EXPECT_EQ(RampPixel(2, 3, 32), (Rgb{0, 0, 0}));  // the officials have no goalkeeper
}

TEST_F(TexD3DTest, TexturesComeOutInTheirColours) {
  const int red = RedColour();
  // The kit pixels are ramp positions: 32 is slot 1 in full, 63 is slot 1 at its darkest shade, 64
  // is slot 2 in full, and 0 is slot 0.
  Open({{"ZVDATA\\D3D\\PLAIN.GFX", Gfx0(2, 2, Rgba({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                                     {255, 255, 255, 255}}))},
        {"ZVDATA\\D3D\\KIT.GFX", Gfx0(2, 2, {32, 63, 64, 0})},
        {"ZVDATA\\D3D\\OVER.GFX", Gfx0(2, 2, Rgba({{0, 0, 0, 128}, {0, 0, 255, 255}, {0, 255, 0, 0},
                                                    {255, 255, 255, 128}}))}});
  TexD3D_AllocRamps();
  TexD3D_SetRampColour(0, red, 1, 1);
  TexD3D_SetRampColour(0, 12, 1, 2);

  const int plain = TexD3D_CreateTexture("plain.gfx");
  ExpectTexel(plain, 0, 0, {255, 0, 0});
  ExpectTexel(plain, 1, 0, {0, 255, 0});
  ExpectTexel(plain, 0, 1, {0, 0, 255});

  const int kit = TexD3D_CreateTextureForTeam("kit.gfx", 0, 1);
  const Rgb r = KitColour(red);
  ExpectTexel(kit, 0, 0, r);             // 32: slot 1 in full
  ExpectTexel(kit, 1, 0, Shade(r, 31));  // 63: slot 1 at one sixteenth
  ExpectTexel(kit, 0, 1, KitColour(12));
  ExpectTexel(kit, 1, 1, {0, 0, 0});     // slot 0 is black

  const int numbered = TexD3D_CreateTextureForTeamWithOverlay("kit.gfx", "over.gfx", 0, 1);
  // Black at alpha 128 over the red: about half of each channel.
  ExpectTexel(numbered, 0, 0, {r[0] * 127 / 255, r[1] * 127 / 255, r[2] * 127 / 255});
  ExpectTexel(numbered, 1, 0, {0, 0, 255});  // alpha 255: the overlay
  ExpectTexel(numbered, 0, 1, KitColour(12));  // alpha 0: the kit
  EXPECT_EQ(TexD3D_CountTextures(), 3);
  // Entries are handed out from 0 upward, so the three textures take 0, 1 and 2.
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(numbered, 2);

  TexD3D_FreeTexture(kit);
  EXPECT_EQ(TexD3D_GetTexture(kit), -1);
  // Creation takes the lowest free entry, which is the one just freed.
  EXPECT_EQ(TexD3D_CreateTexture("plain.gfx"), kit);  // the freed entry serves again
  // Indices outside the table give -1, like an empty entry.
  EXPECT_EQ(TexD3D_GetTexture(-1), -1);
  EXPECT_EQ(TexD3D_GetTexture(TEXD3D_TABLE_SIZE), -1);
}

TEST_F(TexD3DTest, TheTableHolds1295Textures) {
  Open({{"ZVDATA\\D3D\\PLAIN.GFX", Gfx0(1, 1, {1, 2, 3, 255})}});
  // The device holds fewer textures than the table, so one texture fills
  // the table's other entries.
  const int first = TexD3D_CreateTexture("plain.gfx");
  ASSERT_EQ(first, 0);
  // AdoptTexture puts an existing device handle into the next free entry, so entries 1 to 1293 are
  // filled without creating device textures.
  for (int i = 1; i < TEXD3D_TABLE_SIZE - 1; ++i) ASSERT_EQ(TexD3D_AdoptTexture(TexD3D_GetTexture(first)), i);
  EXPECT_EQ(TexD3D_CreateTexture("plain.gfx"), TEXD3D_TABLE_SIZE - 1);  // the 1,295th
  EXPECT_EQ(TexD3D_CountTextures(), TEXD3D_TABLE_SIZE);
  EXPECT_FATAL(TexD3D_CreateTexture("plain.gfx"),
               "Abort error: TexD3D_CreateTexture\\(\\): too many textures created\n\\(File: d3dtex");
  // The ramps are allocated first so that the team variants fail on the full table and not on
  // missing ramps.
  TexD3D_AllocRamps();
  EXPECT_FATAL(TexD3D_CreateTextureForTeam("plain.gfx", 0, 0),
               "Abort error: TexD3D_CreateTextureForTeam\\(\\): too many textures created");
  EXPECT_FATAL(TexD3D_CreateTextureForTeamWithOverlay("plain.gfx", "plain.gfx", 0, 0),
               "Abort error: TexD3D_CreateTextureForTeamWithOverlay\\(\\): too many textures created");
  // The shared handle lives until its last entry goes.
  for (int i = 0; i < TEXD3D_TABLE_SIZE - 1; ++i) TexD3D_FreeTexture(i);
  // Entries 0 to 1293 are freed, but the last entry's surface must still be there.
  EXPECT_NE(D3DTexAccessDDrawSurface(TexD3D_GetTexture(TEXD3D_TABLE_SIZE - 1)), nullptr);
  TexD3D_FreeTexture(TEXD3D_TABLE_SIZE - 1);
  EXPECT_EQ(TexD3D_CountTextures(), 0);
}

TEST_F(TexD3DTest, WrongFileSizesStopTheProgramBeforeAnyPixelIsRead) {
  // Against the 32 bytes a 2x2 file of 32-bit pixels needs, SHORT is 31 bytes and LONG is 33. STUB
  // is shorter than the header and is reported as 0x0. KITBIG is a valid 4x2 kit of 24 bytes,
  // which does not match the 2x2 overlay.
  Open({{"ZVDATA\\D3D\\SHORT.GFX", Gfx0(2, 2, std::vector<uint8_t>(15, 255))},
        {"ZVDATA\\D3D\\LONG.GFX", Gfx0(2, 2, std::vector<uint8_t>(17, 255))},
        {"ZVDATA\\D3D\\STUB.GFX", {'G', 'F', 'X', '0', 4}},
        {"ZVDATA\\D3D\\KIT.GFX", Gfx0(2, 2, {32, 32, 32, 32})},
        {"ZVDATA\\D3D\\KITBIG.GFX", Gfx0(4, 2, std::vector<uint8_t>(8, 32))},
        {"ZVDATA\\D3D\\OVER.GFX", Gfx0(2, 2, std::vector<uint8_t>(16, 0))}});
  TexD3D_AllocRamps();
  EXPECT_FATAL(TexD3D_CreateTexture("short.gfx"),
               "Error: TexD3D_CreateTexture\\(\\): texture file size is wrong \\(was 31 bytes, should be 32 for 2x2\\)");
  EXPECT_FATAL(TexD3D_CreateTexture("long.gfx"),
               "Error: TexD3D_CreateTexture\\(\\): texture file size is wrong \\(was 33 bytes, should be 32 for 2x2\\)");
  EXPECT_FATAL(TexD3D_CreateTexture("stub.gfx"),
               "Error: TexD3D_CreateTexture\\(\\): texture file size is wrong \\(was 5 bytes, should be 16 for 0x0\\)");
  // A 32-bit file read as a kit image.
  EXPECT_FATAL(TexD3D_CreateTextureForTeam("over.gfx", 0, 0),
               "Error: TexD3D_CreateTextureForTeam\\(\\): texture file size is wrong \\(was 32 bytes, should be 20 "
               "for 2x2\\)");
  EXPECT_FATAL(TexD3D_CreateTextureForTeamWithOverlay("over.gfx", "over.gfx", 0, 0),
               "Error: TexD3D_CreateTextureForTeamWithOverlay\\(\\): texture file size is wrong \\(was 32 bytes, "
               "should be 20 for 2x2\\)");
  EXPECT_FATAL(TexD3D_CreateTextureForTeamWithOverlay("kit.gfx", "kit.gfx", 0, 0),
               "Error: TexD3D_CreateTextureForTeamWithOverlay\\(\\): texture file size is wrong \\(was 20 bytes, "
               "should be 32 for 2x2\\)");
  EXPECT_FATAL(TexD3D_CreateTextureForTeamWithOverlay("kitbig.gfx", "over.gfx", 0, 0),
               "Abort error: TexD3D_CreateTextureForTeamWithOverlay\\(\\): texture and overlay size mismatch");
  // A ramp that does not exist, or none allocated.
  EXPECT_FATAL(TexD3D_CreateTextureForTeam("kit.gfx", 3, 0), "no colour ramp 0 of colour set 3");
  EXPECT_FATAL(TexD3D_CreateTextureForTeam("kit.gfx", 0, 4), "no colour ramp 4 of colour set 0");
  TexD3D_FreeRamps();
  EXPECT_FATAL(TexD3D_CreateTextureForTeam("kit.gfx", 0, 0), "the colour ramps are not allocated");
  // None of the refused creations left an entry in the table.
  EXPECT_EQ(TexD3D_CountTextures(), 0);
}

}  // namespace
