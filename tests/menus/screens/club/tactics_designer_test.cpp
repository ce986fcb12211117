// The Tactics Designer on the small test world: the pitch's cells, the drags
// that move players and set their runs and passes, the swap of two players'
// slots, the copy of a stock tactic into a custom slot (and the question when
// all twelve are in use), Undo and Reset, the list, a bad skill column, the
// designer's tactic reaching the human club's match, and the screen run in
// the menu loop.
#include "menus/screens/club/tactics_designer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/pakwrite.h"
#include "gamecode/football.h"
#include "gamecode/matchrec.h"
#include "menus/club_screen.h"
#include "menus/screens/club/player_page.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/tactic_store.h"
#include "game/season_hooks.h"
#include "support/scratch_dir.h"
#include "world/funcs.h"
#include "season/savegame.h"

namespace {

constexpr int16_t kDefender = tw::kDefender, kForward = tw::kForward, kKeeper = tw::kKeeper;

// Stock tactic n: header byte 1 = n; slot k (shirt k + 1) at column k, row
// 2 + k + n / 5 (slot 0 in goal at 7, 0), role byte k, no runs, no pass.
std::vector<uint8_t> StockFile() {
  std::vector<uint8_t> file(TACTICS_FILE_SIZE, 0);
  for (int n = 0; n < NUM_STOCK_TACTICS; ++n) {
    uint8_t* rec = file.data() + n * TACTICS_RECORD_SIZE;
    rec[1] = static_cast<uint8_t>(n);
    for (int k = 0; k < DESIGNER_SLOTS; ++k) {
      rec[30 * k] = static_cast<uint8_t>(k == 0 ? 6 : k);
      Designer_SetSlotI16(rec, k, SLOT_COLUMN, static_cast<int16_t>(k == 0 ? 7 : k));
      Designer_SetSlotI16(rec, k, SLOT_ROW, static_cast<int16_t>(k == 0 ? 0 : 2 + k + n / 5));
      for (int field : {SLOT_FORWARD_COL, SLOT_FORWARD_ROW, SLOT_BACK_COL, SLOT_BACK_ROW, SLOT_TARGET_COL,
                        SLOT_TARGET_ROW})
        Designer_SetSlotI16(rec, k, field, -1);
      Designer_SetPartner(rec, k, -1);
    }
  }
  return file;
}

// The middle of a cell in menu units.
int CellX(int c) { return DESIGNER_PITCH_X + c * DESIGNER_PITCH_W / DESIGNER_COLUMNS + 7; }
int CellY(int r) { return DESIGNER_PITCH_Y + (DESIGNER_ROWS - 1 - r) * DESIGNER_PITCH_H / DESIGNER_ROWS + 7; }

void Press(int c, int r, int buttons = 1) { LogicalInfusion(CellX(c), CellY(r), buttons); }
void Release(int c, int r) { LogicalInfusion(CellX(c), CellY(r), 0); }
void Drag(int c0, int r0, int c1, int r1, int buttons = 1) {
  Press(c0, r0, buttons);
  Release(c1, r1);
}
void ClickCell(int c, int r) { Drag(c, r, c, r); }

// Custom slot k's record as the tactic store hands it out (packed afresh
// from the world's custom table).
uint8_t* Custom(int k) { return GetTacticRecord(static_cast<int16_t>(NUM_STOCK_TACTICS + k)); }
// Custom slot k's record set to the bytes given.
void SetCustom(int k, const uint8_t* bytes) {
  uint8_t* record = Custom(k);
  std::memmove(record, bytes, TACTICS_RECORD_SIZE);
  StoreTacticRecord(record);
}
// All twelve custom records one after the other.
std::vector<uint8_t> AllCustom() {
  std::vector<uint8_t> all;
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k) all.insert(all.end(), Custom(k), Custom(k) + TACTICS_RECORD_SIZE);
  return all;
}

int CountQuestions(const char* text) {
  int n = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoQuestionBox" && call.text == text) ++n;
  return n;
}

class DesignerTest : public ClubScreenTest {
 protected:
  std::optional<ScratchDir> scratch;
  void SetUp() override {
    ClubScreenTest::SetUp();
    scratch.emplace("gafferon_designer");
    InitMemory(9500);
    std::filesystem::create_directories("pakfiles");
    std::string error;
    ASSERT_TRUE(PakWriteFiles("pakfiles/test", {{"TACTICS\\TACTICS.DAT", StockFile()}}, PAK_STORE_AUTO, nullptr, &error))
        << error;
    PakFileInit();
    PakFileAdd("pakfiles\\test");
    PakFileAddDone();
    ClearCustomTactics();
  }
  void TearDown() override {
    SetHeadlessQuestionAnswer(0);
    ClubScreenTest::TearDown();
    scratch.reset();
  }
  // The screen opened on a tactic, the keeper in shirt 1, the defender in
  // shirt 2 (slot 1) and the forward in the given shirt.
  static void Open(int16_t tactic, int16_t forwardShirt = 3) {
    SetTacticsDesignerSelection(0, tactic);
    TacticsDesigner_Open();
    for (int16_t p = 0; p < tw::kPlayerCount; ++p)
      if (GNW_GetPlayerClub(p) == tw::kHumanClub) GNW_SetPlayerShirt(p, 0);
    GNW_SetPlayerShirt(kKeeper, 1);
    GNW_SetPlayerShirt(kDefender, 2);
    GNW_SetPlayerShirt(kForward, forwardShirt);
    TacticsDesigner_Refresh();
  }
  // Custom slot k in use as a copy of stock tactic n.
  static void UseCustom(int k, int16_t n) { SetCustom(k, GetTacticRecord(n)); }
  static const TacticsDesignerView& V() { return TacticsDesigner_View(); }
};

// ---- the pitch ----

TEST(DesignerCells, TheFourCornersAndJustOutside) {
  struct Case {
    int x, y;
    bool inside;
    int column, row;
  } cases[] = {
      {401, 79, true, 0, 17},  {614, 79, true, 14, 17},  {401, 358, true, 0, 0},  {614, 358, true, 14, 0},
      {400, 79, false, 0, 0},  {615, 100, false, 0, 0},  {500, 78, false, 0, 0},  {500, 359, false, 0, 0},
  };
  for (const Case& c : cases) {
    int column = -9, row = -9;
    EXPECT_EQ(TacticsDesigner_CellAt(c.x, c.y, &column, &row), c.inside) << c.x << "," << c.y;
    if (!c.inside) continue;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
}

TEST_F(DesignerTest, OutfieldShirtsStandAtTheirSlotsCells) {
  Open(5);  // formation 1: slot k at row 3 + k
  EXPECT_EQ(V().grid[1][4], kDefender);
  EXPECT_EQ(V().grid[2][5], kForward);
  EXPECT_EQ(V().grid[7][0], -1) << "the keeper is not on the grid";
  EXPECT_EQ(V().formationLabel, 268);
  EXPECT_EQ(V().styleLabel, 702);
  EXPECT_EQ(V().customNumber, BLANK_S16);
}

// A drop at or in front of the picked player sets his forward run, behind
// him his back run; each drop replaces the run of its kind.
TEST_F(DesignerTest, DropsInFrontOrLevelSetTheForwardRunBehindTheBackRun) {
  UseCustom(0, 0);
  Open(40);
  ASSERT_EQ(V().grid[1][3], kDefender);
  struct Case {
    int column, row;
    int field;
  } cases[] = {{1, 8, SLOT_FORWARD_COL}, {4, 3, SLOT_FORWARD_COL}, {1, 1, SLOT_BACK_COL}, {0, 2, SLOT_BACK_COL}};
  for (const Case& c : cases) {
    Drag(1, 3, c.column, c.row);
    const uint8_t* rec = TacticsDesigner_Working();
    EXPECT_EQ(Designer_SlotI16(rec, 1, c.field), c.column) << c.column << "," << c.row;
    EXPECT_EQ(Designer_SlotI16(rec, 1, c.field + 2), c.row) << c.column << "," << c.row;
  }
  const uint8_t* rec = TacticsDesigner_Working();
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_FORWARD_COL), 4);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_BACK_COL), 0);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_COLUMN), 1) << "a run leaves the player where he is";
  EXPECT_EQ(V().changed, 1);
  // A drop on another player, or a drag from an empty cell, sets nothing.
  Drag(1, 3, 2, 4);
  Drag(9, 9, 9, 12);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_FORWARD_COL), 4);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_BACK_COL), 0);
  // A click on the end of a run takes it away.
  ClickCell(0, 2);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_BACK_COL), -1);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_BACK_ROW), -1);
}

// A click selects, a click on an empty cell moves him there; runs that now
// lie on the wrong side of him go.
TEST_F(DesignerTest, AMoveTakesThePositionAndDropsRunsNowBehind) {
  UseCustom(0, 0);
  Open(40);
  Drag(1, 3, 1, 6);  // forward run to row 6
  Drag(1, 3, 1, 1);  // back run to row 1
  ClickCell(1, 3);
  EXPECT_EQ(V().selected, kDefender);
  ClickCell(6, 8);
  const uint8_t* rec = TacticsDesigner_Working();
  EXPECT_EQ(V().selected, -1);
  EXPECT_EQ(V().grid[6][8], kDefender);
  EXPECT_EQ(V().grid[1][3], -1);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_COLUMN), 6);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_ROW), 8);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_FORWARD_COL), -1) << "row 6 is behind row 8 now";
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_BACK_COL), 1) << "row 1 is still behind";
}

// The slots' thirty bytes from 30k change places: each player takes the
// other's position with its role byte and orders; the record's end and the
// next custom record are untouched; passes to either slot are cleared.
TEST_F(DesignerTest, ASwapKeepsPositionsRolesAndTheRecordsEnd) {
  UseCustom(0, 0);
  UseCustom(1, 0);
  const std::vector<uint8_t> filler(TACTICS_RECORD_SIZE, 0xA5);
  SetCustom(1, filler.data());
  Open(40, 11);  // the forward in shirt 11: the last slot
  uint8_t* rec = TacticsDesigner_Working();
  rec[13 + 5 + 30 * 10] = 1;           // the last slot's long ball
  Designer_SetPartner(rec, 3, 1);      // slot 3 plays to slot 1
  Designer_SetPartner(rec, 4, 10);     // slot 4 to slot 10
  Designer_SetPartner(rec, 5, 6);      // slot 5 to slot 6 (kept)
  Designer_SetPartner(rec, 1, 10);     // the swapped pair to each other
  const std::vector<uint8_t> before(rec, rec + TACTICS_RECORD_SIZE);
  const std::vector<uint8_t> next(Custom(1), Custom(1) + TACTICS_RECORD_SIZE);
  ASSERT_EQ(V().grid[10][12], kForward);

  ClickCell(1, 3);
  ClickCell(10, 12);
  EXPECT_EQ(V().grid[10][12], kDefender);
  EXPECT_EQ(V().grid[1][3], kForward);
  // Position, role byte and orders moved together.
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_COLUMN), 10);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_ROW), 12);
  EXPECT_EQ(Designer_SlotI16(rec, 10, SLOT_COLUMN), 1);
  EXPECT_EQ(Designer_SlotI16(rec, 10, SLOT_ROW), 3);
  EXPECT_EQ(rec[30 * 1], before[30 * 10]);
  EXPECT_EQ(rec[30 * 10], before[30 * 1]);
  EXPECT_EQ(rec[13 + 5 + 30 * 1], 1);
  EXPECT_EQ(rec[13 + 5 + 30 * 10], 0);
  EXPECT_EQ(Designer_GetPartner(rec, 3), -1);
  EXPECT_EQ(Designer_GetPartner(rec, 4), -1);
  EXPECT_EQ(Designer_GetPartner(rec, 1), -1);
  EXPECT_EQ(Designer_GetPartner(rec, 10), -1);
  EXPECT_EQ(Designer_GetPartner(rec, 5), 6);
  // Nothing else changed: the header, the other slots (but for their
  // passes to the pair) and the next record stay.
  std::vector<uint8_t> expected = before;
  std::swap_ranges(expected.begin() + 30, expected.begin() + 60, expected.begin() + 300);
  for (int k : {1, 3, 4, 10}) Designer_SetPartner(expected.data(), k, -1);
  for (int i = 0; i < TACTICS_RECORD_SIZE; ++i) EXPECT_EQ(rec[i], expected[static_cast<size_t>(i)]) << "byte " << i;
  EXPECT_TRUE(std::equal(next.begin(), next.end(), Custom(1))) << "the next custom record";
}

TEST_F(DesignerTest, APassToATeamMateOrIntoSpaceWithTheRightButton) {
  UseCustom(0, 0);
  Open(40);
  Drag(1, 3, 2, 4, 2);
  const uint8_t* rec = TacticsDesigner_Working();
  EXPECT_EQ(Designer_GetPartner(rec, 1), 2);
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().rows[1].feedIcon, 1224);
  Drag(1, 3, 8, 14, 2);
  EXPECT_EQ(Designer_GetPartner(rec, 1), -1);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_TARGET_COL), 8);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_TARGET_ROW), 14);
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().rows[1].feedIcon, 1225);
  TacticsDesigner_ClearFeed(1);
  EXPECT_EQ(Designer_SlotI16(rec, 1, SLOT_TARGET_COL), -1);
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().rows[1].feedIcon, DESIGNER_BLANK_ICON);
}

// ---- stock and custom tactics ----

TEST_F(DesignerTest, EditingAStockTacticCopiesItIntoTheFirstFreeCustomSlot) {
  UseCustom(0, 2);  // slot 0 in use: the copy goes to slot 1
  Open(7);
  const std::vector<uint8_t> stock(TacticsDesigner_Working(), TacticsDesigner_Working() + TACTICS_RECORD_SIZE);
  TacticsDesigner_ToggleLongBall(2);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 41);
  EXPECT_EQ(TacticsDesigner_Working(), Custom(1));
  EXPECT_EQ(Custom(1)[1], 7);
  EXPECT_EQ(Custom(1)[13 + 5 + 60], 1);
  EXPECT_TRUE(std::equal(stock.begin(), stock.end(), TacticsDesigner_ResetCopy()));
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().loaded, 41);
  EXPECT_EQ(V().formationLabel, 1328);
  EXPECT_EQ(V().customNumber, 2);
  EXPECT_EQ(V().rows[2].longBallIcon, 1221);
  EXPECT_TRUE(std::equal(stock.begin(), stock.end(), TacticsDesigner_ResetCopy())) << "Reset keeps the stock tactic";
  // A second edit stays in the custom tactic; Undo takes back the last one,
  // Reset goes back to the stock tactic.
  TacticsDesigner_CycleShooting(2);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 41);
  TacticsDesigner_Undo();
  EXPECT_EQ(Custom(1)[12 + 5 + 60], 0);
  EXPECT_EQ(Custom(1)[13 + 5 + 60], 1);
  TacticsDesigner_ResetTactic();
  EXPECT_TRUE(std::equal(stock.begin(), stock.end(), Custom(1)));
}

TEST_F(DesignerTest, WithAllTwelveInUseNoLeavesTheStockTactic) {
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k) UseCustom(k, static_cast<int16_t>(k));
  const std::vector<uint8_t> customs = AllCustom();
  Open(13);
  MenuPrims_ClearCalls();
  ClickCell(1, 5);  // selects the defender
  ASSERT_EQ(V().selected, kDefender);
  SetHeadlessQuestionAnswer(0);  // "No"
  ClickCell(9, 9);
  EXPECT_EQ(CountQuestions("Overwrite custom tactic?"), 1);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 13);
  EXPECT_EQ(V().selected, -1);
  EXPECT_EQ(V().pickColumn, -1);
  EXPECT_TRUE(customs == AllCustom());
  EXPECT_EQ(Designer_SlotI16(TacticsDesigner_Working(), 1, SLOT_COLUMN), 1);
  // Any answer but a slot button cancels too; "Custom 5" overwrites slot 4.
  SetHeadlessQuestionAnswer(13);
  TacticsDesigner_ToggleLongBall(1);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 13);
  SetHeadlessQuestionAnswer(5);
  TacticsDesigner_ToggleLongBall(1);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 44);
  EXPECT_EQ(Custom(4)[1], 13);
  EXPECT_EQ(Custom(4)[13 + 5 + 30], 1);
  EXPECT_TRUE(std::equal(customs.begin(), customs.begin() + 4 * TACTICS_RECORD_SIZE, AllCustom().begin()));
}

TEST_F(DesignerTest, UndoAfterAFormationChangeDoesNothing) {
  UseCustom(0, 0);
  Open(40);
  TacticsDesigner_ToggleLongBall(1);
  ASSERT_EQ(V().changed, 1);
  TacticsDesigner_ChooseFormation(2);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 11) << "formation 2 in style 1, the style a custom tactic opens with";
  TacticsDesigner_Refresh();
  TacticsDesigner_Undo();
  TacticsDesigner_ChooseFormation(NUM_TACTIC_FORMATIONS);  // "Custom"
  EXPECT_EQ(GetTacticsDesignerSelection(0), 40);
  TacticsDesigner_Refresh();
  TacticsDesigner_Undo();
  EXPECT_EQ(Custom(0)[13 + 5 + 30], 1) << "the edit stands";
}

// Undo belongs to the tactic it was taken in: after another custom tactic is
// chosen it does nothing there.
TEST_F(DesignerTest, UndoDoesNotCarryOverToAnotherCustomTactic) {
  UseCustom(0, 0);
  UseCustom(1, 5);
  Open(40);
  TacticsDesigner_ToggleLongBall(1);
  TacticsDesigner_ChooseCustom(1);
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().changed, 0);
  const std::vector<uint8_t> second(Custom(1), Custom(1) + TACTICS_RECORD_SIZE);
  TacticsDesigner_Undo();
  EXPECT_TRUE(std::equal(second.begin(), second.end(), Custom(1)));
}

TEST_F(DesignerTest, PopUpChoicesOfFormationStyleAndCustom) {
  Open(0);
  TacticsDesigner_ChooseFormation(NUM_TACTIC_FORMATIONS);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 0) << "\"Custom\" while slot 40 is free";
  TacticsDesigner_ChooseStyle(3);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 3);
  TacticsDesigner_ChooseFormation(7);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 38);
  TacticsDesigner_ChooseCustom(2);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 38) << "a free custom slot";
  UseCustom(2, 1);
  TacticsDesigner_ChooseCustom(2);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 42);
  TacticsDesigner_ChooseStyle(1);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 42) << "a custom tactic has no style";
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().customNumber, 3);
  EXPECT_EQ(V().styleLabel, -1);
}

// ---- the list ----

TEST_F(DesignerTest, ListRowsShirtSwapAndPlayerPage) {
  Open(0);
  EXPECT_EQ(V().rows[0].player, kKeeper);
  EXPECT_EQ(V().rows[1].player, kDefender);
  EXPECT_EQ(V().rows[2].player, kForward);
  EXPECT_EQ(V().rows[1].shirt, 2);
  EXPECT_EQ(V().rows[3].player, -1);
  EXPECT_EQ(V().rows[1].value[0], GNW_GetPlayerAbilityStat(kDefender, 1));
  TacticsDesigner_ShirtClick(1);
  EXPECT_EQ(V().listSelected, kDefender);
  TacticsDesigner_Refresh();
  EXPECT_EQ(V().rows[1].shirtColour, 1);
  TacticsDesigner_ShirtClick(2);
  EXPECT_EQ(GNW_GetPlayerShirt(kDefender), 3);
  EXPECT_EQ(GNW_GetPlayerShirt(kForward), 2);
  EXPECT_EQ(V().grid[1][3], kForward);
  EXPECT_EQ(V().grid[2][4], kDefender);
  MenuOption = 26;
  TacticsDesigner_Refresh();
  EXPECT_EQ(TacticsDesigner_NameClick(1), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, kForward);
  EXPECT_EQ(PlayerPageReturnOption(), 26);
  EXPECT_EQ(TacticsDesigner_Help(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 84);
  EXPECT_EQ(TacticsDesigner_Back(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
}

TEST_F(DesignerTest, ABadSkillColumnStopsWithItsMessage) {
  Open(0);
  TacticsDesigner_ChooseOption(1, 12);
  EXPECT_FATAL(TacticsDesigner_Refresh(), "Bad value for Option_1 : 12");
  TacticsDesigner_ChooseOption(1, 11);
  TacticsDesigner_ChooseOption(2, 0);
  EXPECT_FATAL(TacticsDesigner_Refresh(), "Bad value for Option_2 : 0");
}

// ---- the match ----

// The human club's match set-up takes the designer's tactic and the twelve
// custom records; the side's formation is custom record 40 byte for byte.
TEST_F(DesignerTest, ACustomTacticReachesTheHumanClubsMatch) {
  UseCustom(0, 0);
  Open(40);
  TacticsDesigner_ToggleLongBall(4);
  Drag(1, 3, 1, 9);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 40);
  EXPECT_EQ(HumanTacticRecord(), Custom(0));
  uint8_t* setup = ClearMatchSetupRecord();
  setup[MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_HUMAN] = 1;
  setup[MATCH_SETUP_TEAM_OFFSET[1] + SETUP_TEAM_HUMAN] = 0;
  const int16_t computer[2] = {3, 3};
  SetMatchSetupTactics(computer);
  Football_SetupTeamFormation(0);
  EXPECT_EQ(LoadI16(setup + MATCH_SETUP_TEAM_OFFSET[0] + SETUP_TEAM_TACTIC), 40);
  EXPECT_EQ(std::memcmp(Football_GetTeamFormation(0), Custom(0), TACTICS_RECORD_SIZE), 0);
  EXPECT_EQ(Designer_SlotI16(Football_GetTeamFormation(0), 1, SLOT_FORWARD_ROW), 9);
}

// ---- in the menu loop ----

class DesignerRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    ClearCustomTactics();
    SetTacticsDesignerSelection(0, 0);
  }
};

// A list opened by a click in the middle of its wider button stays open
// under the pointer, and its row is taken: "Defensive" from the Tactics list.
TEST_F(DesignerRunTest, AListNarrowerThanItsButtonStaysOpen) {
  MenuOption = 26;
  ASSERT_TRUE(Run(TacticsDesignerMenu,
                  {menutest::ClickAt(20, 506, 395), menutest::ClickAt(80, 506, 310), menutest::ClickAt(200, 588, 454)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 1);
}

// The pointer is held on the defender and let go four rows up the pitch: a
// forward run in a new custom tactic; Back leaves for the office.
TEST_F(DesignerRunTest, ADragOnThePitchMakesACustomTacticWithARun) {
  MenuOption = 26;
  // The defender in shirt 2; his slot's cell in stock tactic 0.
  GNW_SetPlayerShirt(kKeeper, 1);
  GNW_SetPlayerShirt(kDefender, 2);
  GNW_SetPlayerShirt(kForward, 3);
  const int16_t shirt = 2;
  const uint8_t* stock = GetTacticRecord(0);
  const int c = Designer_SlotI16(stock, shirt - 1, SLOT_COLUMN), r = Designer_SlotI16(stock, shirt - 1, SLOT_ROW);
  ASSERT_LT(r + 4, DESIGNER_ROWS);
  ASSERT_TRUE(Run(TacticsDesignerMenu,
                  {menutest::MoveTo(20, CellX(c), CellY(r)), menutest::PressAt(40), menutest::MoveTo(60, CellX(c), CellY(r + 4)),
                   menutest::ReleaseAt(80), menutest::ClickAt(200, 588, 454)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(GetTacticsDesignerSelection(0), 40);
  EXPECT_EQ(Designer_SlotI16(Custom(0), shirt - 1, SLOT_FORWARD_COL), c);
  EXPECT_EQ(Designer_SlotI16(Custom(0), shirt - 1, SLOT_FORWARD_ROW), r + 4);
  EXPECT_EQ(Designer_SlotI16(Custom(0), shirt - 1, SLOT_COLUMN), c);
}

}  // namespace
