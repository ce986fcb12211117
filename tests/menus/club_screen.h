// The club screens' fixtures: a screen's steps on the small test world with
// the game's seams connected, the human manager (1) looking at his own club;
// and the same world under the real menu loop (menu_harness.h).
#pragma once

#include "menus/menu_harness.h"
#include "menus/menucont.h"
#include "menus/menuprims.h"
#include "season/seam.h"
#include "support/test_world.h"

class ClubScreenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Seam_ConnectGame();
    MenuPrims_ClearCalls();
    MenuManager = 1;
    MenuClub = tw::kHumanClub;
  }
};

class ClubScreenRunTest : public menutest::MenuHarness {
 protected:
  void SetUp() override {
    MenuHarness::SetUp();
    BuildTestWorld();
    Seam_ConnectGame();
    MenuManager = 1;
    MenuClub = tw::kHumanClub;
  }
  void TearDown() override {
    MenuHarness::TearDown();
    ResetWorld();
  }
};
