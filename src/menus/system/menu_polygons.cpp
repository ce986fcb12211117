// Polygons on the menu screen (see menu_polygons.h).
#include "menus/system/menu_polygons.h"

#include "menus/system/menu_machine.h"
#include "render256/polyman.h"

// The row callback is a lambda without captures, so the opacity reaches each row through the
// context pointer as the address of this by-value parameter and is read back as an int.
void FillPolygonShaded(ScreenVertex* vertices, int count, int opacity) {
  WholePixelPolygonRows(
      vertices, count,
      [](void* context, int row, int x, int width) {
        // Spans of zero or negative width are skipped, so each row drawn is one box a single menu
        // unit high.
        if (width > 0) DrawShadeRectangle(x, row, width, 1, *static_cast<const int*>(context));
      },
      &opacity);
}

void FillPolygonSolid(ScreenVertex* vertices, int count) {
  WholePixelPolygonRows(
      vertices, count,
      [](void*, int row, int x, int width) {
        if (width > 0) DrawFilledRectangle(x, row, width, 1);
      },
      nullptr);
}

void DrawPlayerFill(int object) {
  PosePlayerFill(object, [](ScreenVertex* vertices, int count, int32_t colour) {
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, colour);
    FillPolygonSolid(vertices, count);
  });
}
