// The "Graphic Options" menu's display map and its run in the menu layer.
#include "generic/vidopt_menu.h"

#include "generic/justify.h"
#include "menus/system/gn_display_maps.h"
#include "menus/system/gn_layer.h"
#include "menus/system/menu_machine.h"
#include "render256/vidopt.h"

// ---- the menu's display map ----

namespace {

// What the map shows, refreshed from VideoMenu.view before every redraw.
struct VideoMenuShown {
  // The Value items hold the addresses of these pointers and read them when they draw, so the
  // pointers must be current before each redraw.
  const char* card;
  const char* device;
  const char* resolution;
  int16_t resolutionLabelColour;
  // The Arrows items read these as their graphic through int16_t pointers. RefreshVideoShown
  // narrows the view's values into them.
  int16_t cardArrows, deviceArrows, resolutionArrows;
  // Indexed as [row][choice]. Each VIDEO_CHOICE item points its font colour at one cell.
  int16_t choiceColour[VIDEO_OPTION_ROWS][VIDEO_OPTION_CHOICES];
};
// There is a single instance at a fixed address, because kVideoMenuMap stores pointers into it
// when it is initialised.
VideoMenuShown gVideoShown;

// Called after VideoMenu_Update and before GN_MenuRedraw, so that the map draws the view of this
// pass.
void RefreshVideoShown() {
  const VideoMenuView& v = VideoMenu.view;
  gVideoShown.card = v.card;
  gVideoShown.device = v.device;
  gVideoShown.resolution = v.resolution;
  gVideoShown.resolutionLabelColour = static_cast<int16_t>(v.resolutionLabelColour);
  gVideoShown.cardArrows = static_cast<int16_t>(v.cardArrows);
  gVideoShown.deviceArrows = static_cast<int16_t>(v.deviceArrows);
  gVideoShown.resolutionArrows = static_cast<int16_t>(v.resolutionArrows);
  // Every cell is copied, including choices that a row has no button for. The map simply never
  // points at those cells.
  for (int row = 0; row < VIDEO_OPTION_ROWS; ++row)
    for (int choice = 0; choice < VIDEO_OPTION_CHOICES; ++choice)
      gVideoShown.choiceColour[row][choice] = static_cast<int16_t>(v.choiceColour[row][choice]);
}

// Region ids: a choice is row x 3 + choice; the other items are 100 + their
// VideoMenuItem.
constexpr int16_t kItemRegion = 100;

int16_t VideoMenuCallback(const GNMessage* message) {
  VideoMenuItem item = VIDEO_ITEM_CHOICE;
  int row = 0, choice = 0;
  // Ids of 100 and above belong to the arrows and the three bottom buttons, and lower ids are
  // choices. With three choices per row, id 7 decodes to row 2, choice 1.
  if (message->regionId >= kItemRegion) {
    item = static_cast<VideoMenuItem>(message->regionId - kItemRegion);
  } else {
    row = message->regionId / VIDEO_OPTION_CHOICES;
    choice = message->regionId % VIDEO_OPTION_CHOICES;
  }
  // VIDEO_NOT_HANDLED leaves the switch and is reported as GN_RESULT_HANDLED.
  switch (VideoMenu_Handle(item, message->code, row, choice)) {
    case VIDEO_REFUSED: return GN_RESULT_NONE;
    case VIDEO_REDRAW: return GN_RESULT_REDRAW;
    case VIDEO_LEAVE: return GN_RESULT_LEAVE;
    case VIDEO_NOT_HANDLED: break;
  }
  return GN_RESULT_HANDLED;
}


// A setting item with a constant value. In the map, each one comes before the items it is meant
// for, for example a region id just before its click area.
constexpr GNDisplayItem VideoSet(uint8_t type, int32_t value, uint8_t pass = GN_PASS_BOTH) {
  return {type, GN_DATA_VALUE, pass, 0, 0, 0, 0, GNData(value), nullptr};
}
using gnitem::SetVar;
// A shaded strip 608 pixels wide starting at x 16, with the shade as its value.
constexpr GNDisplayItem Band(int y, int h, int shade) {
  return {GN_ITEM_BUTTON, GN_DATA_VALUE, GN_PASS_DYNAMIC, 16, static_cast<int16_t>(y), 608, static_cast<int16_t>(h),
          GNData(shade), nullptr};
}
constexpr GNDisplayItem Label(int x, int y, int w, int h, int text) {
  return {GN_ITEM_TEXT, GN_DATA_TEXTNO, GN_PASS_DYNAMIC, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
          static_cast<int16_t>(h), GNData(text), nullptr};
}
// The string is read through a pointer to a pointer, so its text can change without any change to
// the map.
constexpr GNDisplayItem Value(int y, int w, const char* const* text) {
  return {GN_ITEM_TEXT, GN_DATA_STRING_VAR, GN_PASS_DYNAMIC, 140, static_cast<int16_t>(y), static_cast<int16_t>(w), 50,
          GNData(text), nullptr};
}
// A 44×44 graphic at x 580, whose index is read through the pointer on each pass.
constexpr GNDisplayItem Arrows(int y, const int16_t* graphic) {
  return {GN_ITEM_GRAPHIC, GN_DATA_VALUE_VAR, GN_PASS_DYNAMIC, 580, static_cast<int16_t>(y), 44, 44, GNData(graphic),
          nullptr};
}
// A click area that draws nothing and sends clicks to VideoMenuCallback, carrying the region id
// set just before it.
constexpr GNDisplayItem VideoHot(int x, int y, int w, int h) {
  return {GN_ITEM_PLACEHOLDER, GN_DATA_NONE, GN_PASS_DYNAMIC, static_cast<int16_t>(x), static_cast<int16_t>(y),
          static_cast<int16_t>(w), static_cast<int16_t>(h), GNData(), VideoMenuCallback};
}
// A clickable text, 30 pixels high, that also sends its clicks to VideoMenuCallback.
constexpr GNDisplayItem Button(int x, int y, int w, int text) {
  return {GN_ITEM_TEXT, GN_DATA_TEXTNO, GN_PASS_DYNAMIC, static_cast<int16_t>(x), static_cast<int16_t>(y),
          static_cast<int16_t>(w), 30, GNData(text), VideoMenuCallback};
}
// For example, an item of 3 gives region 103.
constexpr int16_t ItemId(VideoMenuItem item) { return static_cast<int16_t>(kItemRegion + item); }

// One of the three hardware rows: band, label, value, arrows and the two
// click areas (up steps back, down steps on).
#define VIDEO_HARDWARE_ROW(y, shade, text, valueWidth, value, arrows, up, down)                     \
  Band(y, 50, shade), Label(32, y, 108, 50, text), VideoSet(GN_ITEM_JUSTIFY, kCentred), Value(y, valueWidth, value), \
      VideoSet(GN_ITEM_JUSTIFY, kTopLeft), Arrows(y + 3, arrows), VideoSet(GN_ITEM_REGION_ID, ItemId(up)),    \
      VideoHot(585, y + 5, 29, 15), VideoSet(GN_ITEM_REGION_ID, ItemId(down)), VideoHot(585, y + 21, 29, 15),        \
      VideoSet(GN_ITEM_JUSTIFY, kLeftMiddle)

// A choice button of an option row.
#define VIDEO_CHOICE(y, row, choice, text)                                                  \
  VideoSet(GN_ITEM_REGION_ID, (row) * VIDEO_OPTION_CHOICES + (choice)),                         \
      SetVar(GN_ITEM_FONT_COLOUR, &gVideoShown.choiceColour[row][choice]), Button(190 + 132 * (choice), (y) + 1, 130, text)

// A 32-pixel strip with its label drawn 4 pixels lower.
#define VIDEO_OPTION_BAND(y, shade, text) Band(y, 32, shade), Label(32, (y) + 4, 158, 25, text)

// Settings carry forward through the list. That is why justify goes back to kLeftMiddle after each
// hardware row and the font colour goes back to 0 after the resolution label's variable colour.
const GNDisplayItem kVideoMenuMap[] = {
    VideoSet(GN_ITEM_STATIC_BACKGROUND, 0, GN_PASS_STATIC),
    {GN_ITEM_STATIC_TITLE, GN_DATA_TEXTNO, GN_PASS_STATIC, 0, 0, 0, 0, GNData(1222), nullptr},  // "Graphic Options"
    VideoSet(GN_ITEM_JUSTIFY, kLeftMiddle),
    VideoSet(GN_ITEM_FONT_COLOUR, 0, GN_PASS_DYNAMIC),
    VIDEO_HARDWARE_ROW(80, 3, 1223, 420, &gVideoShown.card, &gVideoShown.cardArrows, VIDEO_ITEM_CARD_UP, VIDEO_ITEM_CARD_DOWN),
    VIDEO_HARDWARE_ROW(130, 4, 1224, 420, &gVideoShown.device, &gVideoShown.deviceArrows, VIDEO_ITEM_DEVICE_UP,
                       VIDEO_ITEM_DEVICE_DOWN),
    // The resolution's label: its colour says whether a mode is chosen.
    Band(180, 50, 3),
    SetVar(GN_ITEM_FONT_COLOUR, &gVideoShown.resolutionLabelColour),
    Label(32, 180, 108, 50, 1226),  // "Resolution"
    VideoSet(GN_ITEM_FONT_COLOUR, 0, GN_PASS_DYNAMIC),
    VideoSet(GN_ITEM_JUSTIFY, kCentred),
    Value(180, 468, &gVideoShown.resolution),
    VideoSet(GN_ITEM_JUSTIFY, kTopLeft),
    Arrows(183, &gVideoShown.resolutionArrows),
    VideoSet(GN_ITEM_REGION_ID, ItemId(VIDEO_ITEM_MODE_UP)),
    VideoHot(585, 185, 29, 15),
    VideoSet(GN_ITEM_REGION_ID, ItemId(VIDEO_ITEM_MODE_DOWN)),
    VideoHot(585, 201, 29, 15),
    VideoSet(GN_ITEM_JUSTIFY, kLeftMiddle),

    VIDEO_OPTION_BAND(243, 3, 1227),  // "Mip Map"
    VIDEO_OPTION_BAND(275, 4, 1228),  // "Texture Smoothing"
    VIDEO_OPTION_BAND(307, 3, 1229),  // "Lighting"
    VIDEO_OPTION_BAND(339, 4, 1230),  // "Fogging"
    VIDEO_OPTION_BAND(371, 3, 1231),  // "Texture Detail"
    VideoSet(GN_ITEM_JUSTIFY, kCentred),
    VideoSet(GN_ITEM_AUTO_BUTTON, 1),
    VIDEO_CHOICE(243, VIDEO_ROW_MIP_MAP, 0, 1241),  // "Off"
    VIDEO_CHOICE(243, VIDEO_ROW_MIP_MAP, 1, 1240),  // "On"
    VIDEO_CHOICE(275, VIDEO_ROW_SMOOTHING, 0, 1247),  // "None"
    VIDEO_CHOICE(275, VIDEO_ROW_SMOOTHING, 1, 1248),  // "Bi-linear"
    VIDEO_CHOICE(275, VIDEO_ROW_SMOOTHING, 2, 1249),  // "Tri-linear"
    VIDEO_CHOICE(307, VIDEO_ROW_LIGHTING, 0, 1241),
    VIDEO_CHOICE(307, VIDEO_ROW_LIGHTING, 1, 1240),
    VIDEO_CHOICE(339, VIDEO_ROW_FOGGING, 0, 1241),
    VIDEO_CHOICE(339, VIDEO_ROW_FOGGING, 1, 1240),
    VIDEO_CHOICE(371, VIDEO_ROW_DETAIL, 0, 1244),  // "Low"
    VIDEO_CHOICE(371, VIDEO_ROW_DETAIL, 1, 1242),  // "High"

    VideoSet(GN_ITEM_FONT_COLOUR, 0, GN_PASS_DYNAMIC),
    VideoSet(GN_ITEM_REGION_ID, ItemId(VIDEO_ITEM_APPLY)),
    Button(30, 420, 192, 1246),  // "Apply Changes"
    VideoSet(GN_ITEM_REGION_ID, ItemId(VIDEO_ITEM_CANCEL)),
    Button(224, 420, 192, 1366),  // "Cancel"
    VideoSet(GN_ITEM_REGION_ID, ItemId(VIDEO_ITEM_DONE)),
    Button(418, 420, 192, 75),  // "Done"
    VideoSet(GN_ITEM_AUTO_BUTTON, 0),
    {GN_ITEM_END, 0, 0, 0, 0, 0, 0, GNData(), nullptr},
};

#undef VIDEO_HARDWARE_ROW
#undef VIDEO_CHOICE
#undef VIDEO_OPTION_BAND

// One opening of the menu, until Apply Changes, Cancel or Done.
void RunVideoMenuBody() {
  // VideoMenu_Open runs before the layer takes the map. Each pass then updates the state, copies
  // it for the map and redraws, until GN_MenuLoop returns 1.
  VideoMenu_Open();
  GN_MenuInit(kVideoMenuMap);
  do {
    VideoMenu_Update();
    RefreshVideoShown();
    GN_MenuRedraw();
  } while (GN_MenuLoop() != 1);
  GN_MenuUninit();
}

}  // namespace

const GNDisplayItem* VideoMenuMap() { return kVideoMenuMap; }

// leaveCode is cleared before each opening, so that a 1 left over from the last opening cannot
// keep the loop running.
void VideoOptionsMenu() {
  do {
    VideoMenu.leaveCode = 0;
    GN_StartSetOfMenus();
    RunVideoMenuBody();
    GN_EndSetOfMenus();
    if (VideoMenu.changed) {
      // The menu screen closes while the graphics restart on the new card and
      // opens again on it.
      const bool menus = IsMenuSystemOpen();
      // The menu screen is closed only when it was open, and then it is opened again once
      // VideoMenu_Apply has finished.
      if (menus) UninitSetOfMenus();
      VideoMenu_Apply();
      if (menus) InitSetOfMenus();
    }
  } while (VideoMenu.leaveCode == 1);
}
