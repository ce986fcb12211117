// The sides' kit colours.
#include "render256/teamcolours.h"

#include <cstring>

#include "engine/reset.h"
#include "gamecode/matchrec.h"
#include "world/kit_designs.h"

namespace {

// Each side's three kit colours as RGB565, indexed [side][slot - 1]; all zero until
// Overlay_TakeTeamColours fills them, and zero again after TeamColours_Reset.
uint16_t gTeamColour[2][3] = {};

// The side is masked with & 1, so any value picks team 0 or 1.
const uint8_t* SetupTeam(int side) { return GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side & 1]; }

}  // namespace

void TeamColours_Reset() { std::memset(gTeamColour, 0, sizeof gTeamColour); }
REGISTER_RESET(RESET_PRESENTATION, TeamColours_Reset);

uint16_t Overlay_KitColour565(int red, int green, int blue) {
  // Each channel goes through whole percentages with integer division at every step: 255 gives 100
  // then 3200 / 101 = 31 (the 5-bit top), green 255 gives 63, and 128 gives 50 then 1600 / 101 =
  // 15.
  const int r = red * 100 / 255 * 32 / 101, g = green * 100 / 255 * 64 / 101, b = blue * 100 / 255 * 32 / 101;
  // Red goes in bits 11-15, green in bits 5-10 and blue in bits 0-4.
  return static_cast<uint16_t>(r * 2048 + g * 32 + b);
}

void Overlay_TakeTeamColours() {
  for (int side = 0; side < 2; ++side) {
    const uint8_t* design = SetupTeam(side) + SETUP_TEAM_KIT;
    for (int slot = 1; slot <= 3; ++slot) {
      int colour = KitDesign_GetColour(design, slot);
      // A colour index outside the KitRGB table falls back to entry 0.
      if (colour < 0 || colour >= KIT_COLOURS) colour = 0;
      const auto& rgb = KitRGB[colour];
      gTeamColour[side][slot - 1] = Overlay_KitColour565(rgb[0], rgb[1], rgb[2]);
    }
  }
}

uint16_t Overlay_GetTeamColour1(int side) { return gTeamColour[side & 1][0]; }
uint16_t Overlay_GetTeamColour2(int side) { return gTeamColour[side & 1][1]; }
uint16_t Overlay_GetTeamColour3(int side) { return gTeamColour[side & 1][2]; }
