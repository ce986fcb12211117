// Polygons on the menu screen (see menu_polygons.h).
#include "menus/system/menu_polygons.h"

#include "menus/system/menu_machine.h"
#include "render256/polyman.h"
#include "render256/polyscan.h"

void DrawPlayerFill(int object) {
  PosePlayerFill(object, [](ScreenVertex* vertices, int count, int32_t colour) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
    FillPolygonSolid(vertices, count);
  });
}
