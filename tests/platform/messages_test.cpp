// The main window's place on the desktop and the mouse's place over it.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

// A window grown for a larger screen mode stays on the desktop: it keeps its
// place while it fits, else moves in just enough. Without this a window at
// 400, 300 on a 1280 x 1024 desktop reached past its right and bottom edges
// at 1024 x 768, with the clock and the replay bar out of sight.
TEST(WindowOnDesktopTest, AGrownWindowIsMovedBackOntoTheDesktop) {
  const PlatRect desktop{0, 0, 1280, 1024};
  const struct {
    const char* what;
    int x, y, width, height;
    int wantX, wantY;
  } cases[] = {
      {"640 x 480 fits where it is", 400, 300, 640, 480, 400, 300},
      {"800 x 600 fits where it is", 400, 300, 800, 600, 400, 300},
      {"1024 x 768 past both edges", 400, 300, 1024, 768, 256, 256},
      {"1024 x 768 and a title bar", 400, 300, 1024, 768 + 24, 256, 232},
      {"exactly to the edges", 256, 256, 1024, 768, 256, 256},
      {"left of the desktop", -50, 10, 640, 480, 0, 10},
      {"larger than the desktop", 300, 300, 1600, 1200, 0, 0},
  };
  for (const auto& c : cases) {
    int x = c.x, y = c.y;
    PlatKeepWindowOnDesktop(desktop, c.width, c.height, &x, &y);
    EXPECT_EQ(x, c.wantX) << c.what;
    EXPECT_EQ(y, c.wantY) << c.what;
  }
  // A desktop of its own offset, as a second display or a panel at the top.
  int x = 1500, y = 0;
  PlatKeepWindowOnDesktop(PlatRect{1280, 40, 2560, 1024}, 1024, 768, &x, &y);
  EXPECT_EQ(x, 1500);
  EXPECT_EQ(y, 40);
}

// The mouse's place over the window is kept in the screen's own pixels, past
// the 640 x 480 layout (it was cut at 639, 479), and each place seen counts as
// a move, so a reader can tell a mouse that moved from one standing still.
TEST(WindowPointerPlaceTest, KeptInTheScreensPixelsAndCounted) {
  PlatForgetWindowPointer();
  EXPECT_FALSE(PlatWindowPointer(nullptr, nullptr));
  const uint32_t moves = PlatWindowPointerMoves();
  PlatSetWindowPointer(1000, 700);
  int x = 0, y = 0;
  ASSERT_TRUE(PlatWindowPointer(&x, &y));
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 700);
  PlatSetWindowPointer(-3, 5);
  ASSERT_TRUE(PlatWindowPointer(&x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(PlatWindowPointerMoves(), moves + 2);
  PlatForgetWindowPointer();
  EXPECT_FALSE(PlatWindowPointer(nullptr, nullptr));
}

}  // namespace
