// The fade over the 3D match: the last thing the overlay draws is the black
// of the fade's step over the whole screen.
#include <filesystem>

#include "engine/pakfile.h"
#include "gamecode/matchrec.h"
#include "icon_fixture.h"
#include "support/built_game.h"
#include "zvd3d/d3dware.h"

namespace {

TEST_F(IconTest, AFadeStartsBlackOverTheWholePicture) {
  if (!HaveBuiltCdPak()) GTEST_SKIP() << "no built data set";
  LoadBuiltIcons();
  StoreI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE, 2);

  // No fade: the score panel and the clock are lit.
  EXPECT_EQ(D3DGame_FadeStep(), 0);
  DrawFrame(D3DGame_DrawOverlay);
  const std::vector<int> shown = LitBox();
  ASSERT_NE(shown[2], -1);

  // The fade starts black: nothing of the overlay shows.
  D3DGame_StartFade();
  EXPECT_EQ(D3DGame_FadeStep(), D3D_FADE_STEPS);
  DrawFrame(D3DGame_DrawOverlay);
  EXPECT_EQ(LitBox(), (std::vector<int>{0, 0, -1, -1}));
  D3DGame_Reset();
  D3DIcon_FreeAll();
}

}  // namespace
