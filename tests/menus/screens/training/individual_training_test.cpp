// The Individual Training screen on the small test world: the slider drag
// with its split and clamps, the share records per position group kept
// across openings, the strengths list and its grades, the position map for
// every code and side, the player without a training group, and the screen
// run in the real menu loop.
#include "menus/club_screen.h"
#include "menus/screens/training/individual_training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_primitives.h"
#include "game/season_hooks.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

// The pointer y inside each slider's band.
constexpr int kBandY[3] = {320, 360, 395};

// The pointer x that gives a slider a value 0-100.
int XFor(int value) { return value >= 100 ? 501 : 200 + 3 * value + 1; }

void SetRecord(int16_t type, uint8_t a, uint8_t b, uint8_t c) {
  uint8_t* record = IndividualTraining_Record(type);
  ASSERT_NE(record, nullptr);
  record[0] = a;
  record[1] = b;
  record[2] = c;
}

std::vector<int16_t> Shares() {
  const IndividualTrainingView& v = IndividualTraining_View();
  return {v.share[0], v.share[1], v.share[2]};
}

class IndividualTrainingTest : public ClubScreenTest {
 protected:
  void TearDown() override {
    SetDebugLevel(DEBUG_GENERAL, 0);
    ClubScreenTest::TearDown();
  }
  static void OpenFor(int16_t player) {
    MenuPlayer = player;
    IndividualTraining_Open();
  }
};

TEST(IndividualTrainingValues, ThePointerXGivesTheValueAndYTheSlider) {
  const struct {
    int x;
    int16_t value;
  } xs[] = {{-5, 0}, {199, 0}, {200, 0}, {203, 0}, {204, 1}, {206, 1}, {350, 49}, {497, 98},
            {498, 99}, {500, 99}, {501, 100}, {640, 100}};
  for (const auto& c : xs) EXPECT_EQ(IndividualTraining_SliderValue(c.x), c.value) << "x " << c.x;
  const struct {
    int y;
    int16_t slider;
  } ys[] = {{309, -1}, {310, 0}, {336, 0}, {337, -1}, {345, -1}, {346, 1}, {372, 1},
            {373, -1}, {382, 2}, {408, 2}, {409, -1}, {0, -1}};
  for (const auto& c : ys) EXPECT_EQ(IndividualTraining_SliderAt(c.y), c.slider) << "y " << c.y;
}

TEST(IndividualTrainingValues, GradesStartAt81And91And96) {
  const struct {
    int16_t value, grade;
  } cases[] = {{0, -1}, {80, -1}, {81, 1588}, {90, 1588}, {91, 1587}, {95, 1587}, {96, 1589}, {127, 1589}};
  for (const auto& c : cases) EXPECT_EQ(IndividualTraining_Grade(c.value), c.grade) << c.value;
}

// The spots each position code marks, and those a left and a right side
// add (spot = 5 x line + place; place 0 the right, 4 the left).
TEST(IndividualTrainingValues, ThePositionMapMarksTheSpotsOfEveryCodeAndSide) {
  struct Rule {
    std::vector<int> always, left, right;
  };
  const Rule rules[13] = {
      {{2}, {}, {}},
      {{1, 3, 6, 7, 8}, {4, 9}, {0, 5}},
      {{1, 3, 6, 7, 8}, {4, 9}, {0, 5}},
      {{1, 3, 6, 7, 8}, {4, 9, 14}, {0, 5, 10}},
      {{1, 3, 6, 7, 8}, {4, 9}, {0, 5}},
      {{11, 12, 13, 16, 17, 18}, {14, 19}, {10, 15}},
      {{11, 12, 13, 16, 17, 18}, {9, 14, 19}, {5, 10, 15}},
      {{11, 12, 13, 16, 17, 18}, {14, 19}, {10, 15}},
      {{11, 12, 13, 16, 17, 18, 21, 22, 23}, {14, 19, 24}, {10, 15, 20}},
      {{11, 12, 13, 16, 17, 18, 21, 22, 23}, {14, 19, 24}, {10, 15, 20}},
      {{6, 7, 8, 11, 12, 13, 21, 22, 23, 26, 27, 28}, {24, 29}, {20, 25}},
      {{21, 22, 23, 26, 27, 28}, {24, 29}, {20, 25}},
      {{21, 22, 23, 26, 27, 28}, {24, 29}, {20, 25}},
  };
  uint8_t marks[INDIV_SPOTS];
  for (int16_t code = 0; code <= 12; ++code) {
    for (int16_t side = 0; side <= 3; ++side) {
      SCOPED_TRACE(testing::Message() << "code " << code << " side " << side);
      std::set<int> expect(rules[code].always.begin(), rules[code].always.end());
      if (side == 1 || side == 3) expect.insert(rules[code].left.begin(), rules[code].left.end());
      if (side == 2 || side == 3) expect.insert(rules[code].right.begin(), rules[code].right.end());
      IndividualTraining_SpotsFor(code, side, marks);
      for (int line = 0; line < 6; ++line)
        for (int place = 0; place < 5; ++place)
          EXPECT_EQ(marks[6 * place + line] != 0, expect.count(5 * line + place) == 1)
              << "spot " << 5 * line + place;
    }
  }
  for (int16_t code : {13, 14, 56, -1}) {
    IndividualTraining_SpotsFor(code, 3, marks);
    EXPECT_TRUE(std::all_of(marks, marks + INDIV_SPOTS, [](uint8_t m) { return m == 0; })) << code;
  }
}

TEST(IndividualTrainingValues, SpotsAreDrawnFromTheSmallPitchsCorner) {
  const struct {
    int spot, x, y;
  } cases[] = {{0, 110, 206}, {4, 49, 162}, {12, 129, 162}, {25, 228, 150}, {29, 167, 114}};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    IndividualTraining_SpotPosition(c.spot, &x, &y);
    EXPECT_EQ(x, c.x) << c.spot;
    EXPECT_EQ(y, c.y) << c.spot;
  }
}

TEST_F(IndividualTrainingTest, OpeningShowsThePlayerAndHisGroupsDefaultShares) {
  Player_SetSide(tw::kDefender, 1);
  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  OpenFor(tw::kDefender);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("IndividualTraining(): player 3 type 1 shares 40 30 30"), std::string::npos) << log;
  const IndividualTrainingView& v = IndividualTraining_View();
  EXPECT_EQ(v.player, tw::kDefender);
  EXPECT_EQ(v.type, 1);
  EXPECT_STREQ(v.linePtr, "Rossini L Defender");
  EXPECT_EQ(v.age, 24);
  EXPECT_EQ(v.fitness, GNW_GetPlayerFitnessPercent(tw::kDefender));
  EXPECT_EQ(v.morale, GNW_GetPlayerMoralePercent(tw::kDefender));
  EXPECT_EQ(v.areaName[0], 1636);  // "Timing"
  EXPECT_EQ(v.areaName[1], 84);    // "Marking"
  EXPECT_EQ(v.areaName[2], 935);   // "Interceptions"
  EXPECT_EQ(Shares(), (std::vector<int16_t>{40, 30, 30}));
  EXPECT_STREQ(v.sharePtr[0], "40%");
  EXPECT_EQ(v.strengths, 0);  // nothing above 80
  // Position code 2 on the left: spots 1, 3, 6, 7, 8 and 4, 9.
  for (int s = 0; s < INDIV_SPOTS; ++s) {
    const bool marked = s == 1 || s == 3 || s == 4 || s == 6 || s == 7 || s == 8 || s == 9;
    EXPECT_EQ(v.spotIcon[s], marked ? 1390 + s : 2) << s;
  }
}

TEST_F(IndividualTrainingTest, TheAreasFollowThePositionGroup) {
  const struct {
    int16_t player;
    int16_t areas[3];
  } cases[] = {{tw::kKeeper, {1826, 1823, 1635}},
               {tw::kDefender, {1636, 84, 935}},
               {tw::kMidfielder, {958, 1683, 1637}},
               {tw::kForward, {1638, 1639, 1675}}};
  for (const auto& c : cases) {
    OpenFor(c.player);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(IndividualTraining_View().areaName[a], c.areas[a]) << c.player;
  }
}

TEST_F(IndividualTrainingTest, DraggingSplitsTheDifferenceBetweenTheOtherTwo) {
  const struct {
    const char* what;
    uint8_t start[3];
    int slider, x;
    std::vector<int16_t> expect;
  } cases[] = {
      {"40 to 0 raises the others by 20", {40, 30, 30}, 0, XFor(0), {0, 50, 50}},
      {"to 100 zeroes the others", {40, 30, 30}, 0, XFor(100), {100, 0, 0}},
      {"left of the bar is 0", {40, 30, 30}, 0, 10, {0, 50, 50}},
      {"right of the bar is 100", {40, 30, 30}, 2, 630, {0, 0, 100}},
      {"an odd difference gives the second the larger half", {40, 30, 30}, 0, XFor(33), {33, 33, 34}},
      {"the middle slider's others are the first and third", {40, 30, 30}, 1, XFor(100), {0, 100, 0}},
      {"the third slider's others are the first and second", {20, 50, 30}, 2, XFor(0), {35, 65, 0}},
      // The first other (2 - 15) goes below 0: the second (58 - 15) takes
      // its deficit.
      {"the first other's deficit comes from the second", {40, 2, 58}, 0, XFor(70), {70, 0, 30}},
      // The second other (2 - 10) goes below 0: the first (58 - 10) takes
      // its deficit.
      {"the second other's deficit comes from the first", {40, 58, 2}, 0, XFor(60), {60, 40, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetRecord(0, c.start[0], c.start[1], c.start[2]);
    OpenFor(tw::kKeeper);
    EXPECT_TRUE(IndividualTraining_Drag(c.x, kBandY[c.slider]));
    EXPECT_EQ(Shares(), c.expect);
    const std::vector<int16_t> s = Shares();
    EXPECT_EQ(s[0] + s[1] + s[2], 100);
  }
}

TEST_F(IndividualTrainingTest, APointerOutsideTheBandsOrAtTheSameValueMovesNothing) {
  OpenFor(tw::kKeeper);
  for (int y : {300, 309, 340, 375, 409, 450}) {
    EXPECT_FALSE(IndividualTraining_Drag(XFor(0), y)) << y;
    EXPECT_EQ(Shares(), (std::vector<int16_t>{40, 30, 30}));
  }
  EXPECT_FALSE(IndividualTraining_Drag(XFor(40), kBandY[0]));
  EXPECT_EQ(Shares(), (std::vector<int16_t>{40, 30, 30}));
}

TEST_F(IndividualTrainingTest, SharesAreWrittenBackOnLeavingAndShownOnReopening) {
  SetDebugLevel(DEBUG_GENERAL, 10);
  OpenFor(tw::kKeeper);
  ASSERT_TRUE(IndividualTraining_Drag(XFor(0), kBandY[0]));
  testing::internal::CaptureStdout();
  IndividualTraining_Leave();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("IndividualTraining(): player 2 type 0 shares 0 50 50"), std::string::npos) << log;
  const uint8_t* keeper = IndividualTraining_Record(0);
  EXPECT_EQ(keeper[0], 0);
  EXPECT_EQ(keeper[1], 50);
  EXPECT_EQ(keeper[2], 50);
  // Another group keeps its own record.
  OpenFor(tw::kDefender);
  EXPECT_EQ(Shares(), (std::vector<int16_t>{40, 30, 30}));
  IndividualTraining_Leave();
  OpenFor(tw::kKeeper);
  EXPECT_EQ(Shares(), (std::vector<int16_t>{0, 50, 50}));
  EXPECT_EQ(IndividualTraining_Done(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 23);
}

TEST_F(IndividualTrainingTest, ARecordNotAddingUpToAHundredShowsFortyThirtyThirty) {
  for (const auto& r : {std::vector<uint8_t>{50, 50, 50}, std::vector<uint8_t>{0, 0, 0},
                        std::vector<uint8_t>{100, 0, 1}}) {
    SetRecord(3, r[0], r[1], r[2]);
    OpenFor(tw::kForward);
    EXPECT_EQ(Shares(), (std::vector<int16_t>{40, 30, 30}));
  }
  SetRecord(3, 0, 100, 0);
  OpenFor(tw::kForward);
  EXPECT_EQ(Shares(), (std::vector<int16_t>{0, 100, 0}));
}

TEST_F(IndividualTrainingTest, RecordsStartAtFortyThirtyThirty) {
  for (int16_t type = 0; type < INDIV_GROUPS; ++type) {
    const uint8_t* record = IndividualTraining_Record(type);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record[0], 40);
    EXPECT_EQ(record[1], 30);
    EXPECT_EQ(record[2], 30);
  }
  EXPECT_EQ(IndividualTraining_Record(-1), nullptr);
  EXPECT_EQ(IndividualTraining_Record(4), nullptr);
  EXPECT_EQ(IndividualTraining_Record(13), nullptr);
}

// A manager has no training group: no areas, no shares, no drag, and
// leaving stores nothing. No player at all shows an empty screen.
TEST_F(IndividualTrainingTest, APlayerWithoutATrainingGroupShowsNoAreasAndStoresNothing) {
  for (int16_t player : {tw::kHumanManager, int16_t{-1}, tw::kPlayerCount}) {
    SCOPED_TRACE(player);
    OpenFor(player);
    const IndividualTrainingView& v = IndividualTraining_View();
    EXPECT_EQ(v.type, -1);
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(v.areaName[a], -1);
      EXPECT_EQ(v.share[a], BLANK_S16);
      EXPECT_STREQ(v.sharePtr[a], "");
    }
    EXPECT_FALSE(IndividualTraining_Drag(XFor(0), kBandY[0]));
    IndividualTraining_Leave();
    EXPECT_TRUE(std::all_of(v.spotIcon, v.spotIcon + INDIV_SPOTS, [](int16_t i) { return i == 2; }));
  }
  for (int16_t type = 0; type < INDIV_GROUPS; ++type) EXPECT_EQ(IndividualTraining_Record(type)[0], 40);
  EXPECT_EQ(IndividualTraining_View().player, -1);
  EXPECT_STREQ(IndividualTraining_View().linePtr, "");
}

// Skills above 80, highest first, at most five; 80 itself is left out.
TEST_F(IndividualTrainingTest, TheStrengthsAreTheBestFiveSkillsAboveEighty) {
  // Code 0's templates: ability stats by column, physical stats by column,
  // personality stats (leadership read as half).
  uint8_t* ability = PlayerStatTables.abilityTemplate[0];
  std::fill(ability, ability + 8, uint8_t{50});
  ability[0] = 96;  // Keeping
  ability[1] = 91;  // Heading
  ability[2] = 81;  // Tackling
  ability[3] = 80;  // Passing: left out
  ability[4] = 95;  // Shooting
  ability[5] = 90;  // Dribbling
  PlayerStatTables.physicalTemplate[0][0] = 97;     // Pace
  PlayerStatTables.physicalTemplate[0][1] = 85;     // Agility
  PlayerStatTables.personalityTemplate[0][5] = 200; // Leadership, read as 100
  OpenFor(tw::kForward);
  const IndividualTrainingView& v = IndividualTraining_View();
  ASSERT_EQ(v.strengths, 5);
  const int16_t skills[5] = {58, 49, 41, 45, 42};
  const int16_t values[5] = {100, 97, 96, 95, 91};
  const int16_t grades[5] = {1589, 1589, 1589, 1587, 1587};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(v.strengthSkill[i], skills[i]) << i;
    EXPECT_EQ(v.strengthValue[i], values[i]) << i;
    EXPECT_EQ(v.strengthGrade[i], grades[i]) << i;
  }
  // With fewer than five, the rest stay blank; equal values keep skill order.
  std::fill(ability, ability + 8, uint8_t{50});
  PlayerStatTables.physicalTemplate[0][0] = 81;
  PlayerStatTables.physicalTemplate[0][1] = 50;
  PlayerStatTables.personalityTemplate[0][5] = 0;
  ability[3] = 81;  // Passing, tied with Pace
  OpenFor(tw::kForward);
  ASSERT_EQ(v.strengths, 2);
  EXPECT_EQ(v.strengthSkill[0], 44);
  EXPECT_EQ(v.strengthSkill[1], 49);
  EXPECT_EQ(v.strengthGrade[1], 1588);
  EXPECT_EQ(v.strengthSkill[2], -1);
  EXPECT_EQ(v.strengthGrade[2], -1);
}

// ---- the screen in the real menu loop ----

class IndividualTrainingLoopTest : public ClubScreenRunTest {};

// A press on the first slider, a drag left of the bar, the let-go, then
// done: the keeper's group keeps what the drag made of it.
TEST_F(IndividualTrainingLoopTest, ADragThenDoneStoresTheShares) {
  MenuPlayer = tw::kKeeper;
  MenuOption = 78;
  using menutest::ClickAt;
  using menutest::MoveTo;
  using menutest::PressAt;
  using menutest::ReleaseAt;
  ASSERT_TRUE(Run(IndividualTrainingMenu, {MoveTo(10, 320, 320), PressAt(30), MoveTo(60, 150, 320),
                                           ReleaseAt(100), ClickAt(160, 590, 460)}));
  EXPECT_EQ(MenuOption, 23);
  const uint8_t* keeper = IndividualTraining_Record(0);
  // 40 -> 39 at the press (x 320), then 39 -> 0 (left of the bar).
  EXPECT_EQ(keeper[0], 0);
  EXPECT_EQ(keeper[0] + keeper[1] + keeper[2], 100);
}

}  // namespace
