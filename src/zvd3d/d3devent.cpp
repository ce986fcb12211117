// The 3D device's event box: the day's other result that the goal ticker
// has on show, on a panel at the bottom of the screen.
#include <cstdio>

#include "engine/gfx.h"
#include "gamecode/eventticker.h"
#include "zvd3d/d3dicon.h"
#include "zvd3d/d3dware.h"

namespace {

constexpr int PANEL_WIDTH = 448;
constexpr int PANEL_RISE = 62;  // the panel's top stands this far above the bottom edge
constexpr int TEXT_RISE = 10;   // the texts' origin stands this far above it

}  // namespace

void DisplayEvent2_D3D(int event) {
  EventLineParts parts;
  if (!EventBox_Begin(event, &parts)) return;
  const int w = static_cast<int>(GfxScreen.width), h = static_cast<int>(GfxScreen.height);

  D3DIcon_SetOrigin(0, 0, ICON_LEFT | ICON_TOP);
  Icon_DrawBar(ICON_PANEL1, w / 2 - PANEL_WIDTH / 2, h - PANEL_RISE, PANEL_WIDTH);

  D3DIcon_SetOrigin(0, -TEXT_RISE, ICON_CENTRE | ICON_BOTTOM);
  D3DIcon_DrawText(ICON_FNT16, -40, -29, ICON_RIGHT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%s", parts.firstName);
  D3DIcon_DrawText(ICON_FNT16, -20, -29, ICON_RIGHT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%d", parts.firstGoals);
  D3DIcon_DrawText(ICON_FNT16, 20, -29, ICON_LEFT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%d", parts.secondGoals);
  D3DIcon_DrawText(ICON_FNT16, 40, -29, ICON_LEFT | ICON_BOTTOM, ICON_COLOUR_WHITE, "%s", parts.secondName);
  if (parts.aggregate)
    D3DIcon_DrawText(ICON_FNT16, 0, -6, ICON_CENTRE | ICON_BOTTOM, ICON_COLOUR_WHITE, "(%d-%d)", parts.firstAggregate,
                     parts.secondAggregate);
  const int y = parts.aggregate ? -16 : -12;
  if (parts.swapped)
    D3DIcon_DrawText(ICON_FNT16, 40, y, ICON_LEFT | ICON_BOTTOM, ICON_COLOUR_YELLOW, "%s", parts.player);
  else
    D3DIcon_DrawText(ICON_FNT16, -40, y, ICON_RIGHT | ICON_BOTTOM, ICON_COLOUR_YELLOW, "%s", parts.player);
}
