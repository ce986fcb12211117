// Team Training and the player development chart: the weekday split and the
// proficiency bars, the tool and slot clicks with the chosen kind kept
// between openings, the images of the tools and slots, the chart's
// development point, scales and curve points, and both screens run in the
// menu loop.
#include "menus/screens/training/team_training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "clubsim/training.h"
#include "engine/debug.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "support/test_world.h"
#include "support/training_days.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

constexpr int16_t kTeamTrainingClub = tw::kHumanClub;

// A buffer with `players` players, each with the week's days as given
// (weekend days Rest).
TrainingBufferRecord BufferOf(std::initializer_list<std::initializer_list<int16_t>> weeks) {
  TrainingBufferRecord b{};
  std::fill(std::begin(b.players), std::end(b.players), int16_t{-1});
  int slot = 0;
  for (const auto& week : weeks) {
    b.players[slot] = static_cast<int16_t>(10 + slot);
    std::fill(std::begin(b.schedules[slot]), std::end(b.schedules[slot]), TRAINING_REST);
    int day = 0;
    for (int16_t code : week) b.schedules[slot][day++] = code;
    ++slot;
  }
  return b;
}

using training_days::F;
using training_days::R;
using training_days::S;
using training_days::T;

class TeamTrainingTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MenuManager = 1;
    MenuClub = kTeamTrainingClub;
  }
  static void Open() {
    SetMenuEvent(MENU_EVENT_INIT);
    TeamTraining_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  static void Redraw() { TeamTraining_Handler(nullptr); }
  static const TeamTrainingView& View() { return TeamTraining_View(); }
};

}  // namespace

// Three players, 15 weekdays: 4 Team and 5 Fitness days give 64, 80 and 96
// pixels, 26 %, 33 % and 41 % (the last bar and value take the remainder);
// weekend days do not count, Skill and Rest count as individual training.
// With neither Team nor Fitness days the last bar is full at 100 %; with
// nobody in the buffer all three are empty at 0 %.
TEST(TeamTrainingSplitTest, WeekdaysDivideIntoThreeBars) {
  struct Case {
    const char* name;
    TrainingBufferRecord buffer;
    int days;
    int length[3];
    int percent[3];
  } cases[] = {
      {"4 team, 5 fitness of 15",
       BufferOf({{T, T, F, F, S, T, T}, {T, T, F, F, R, F, F}, {F, S, S, R, R, T, F}}),
       15,
       {64, 80, 96},
       {26, 33, 41}},
      {"none", BufferOf({{S, S, R, S, S, T, F}, {R, R, R, R, R, R, R}, {S, S, S, S, S, S, S}}), 15, {0, 0, 240},
       {0, 0, 100}},
      {"empty buffer", BufferOf({}), 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TeamTrainingSplit s = TeamTraining_Split(c.buffer);
    EXPECT_EQ(s.days, c.days) << c.name;
    for (int b = 0; b < SPLIT_BARS; ++b) {
      EXPECT_EQ(s.length[b], c.length[b]) << c.name << " bar " << b;
      EXPECT_EQ(s.percent[b], c.percent[b]) << c.name << " bar " << b;
    }
  }
}

// (value x 100 / 60) x 358 / 100: 60 fills the bar, 30 half of it, 59 is 98 %
// of it rounded down.
TEST(TeamTrainingProficiencyTest, BarsFillByTwoIntegerDivisions) {
  const struct {
    int16_t value;
    int16_t length;
  } cases[] = {{60, 358}, {30, 179}, {59, 350}, {0, 0}, {1, 3}};
  for (const auto& c : cases) EXPECT_EQ(TeamTraining_ProficiencyLength(c.value), c.length) << c.value;
}

// The screen's club's four values stand in the order of the tools beside
// them: teamwork, free kicks, penalties, corners.
TEST_F(TeamTrainingTest, ProficienciesFollowTheTools) {
  Club_SetTeamwork(kTeamTrainingClub, 60);
  Club_SetSetPieces2(kTeamTrainingClub, 30);  // free kicks
  Club_SetSetPieces3(kTeamTrainingClub, 59);  // penalties
  Club_SetSetPieces1(kTeamTrainingClub, 12);  // corners
  Open();
  const int16_t values[4] = {60, 30, 59, 12};
  const int16_t lengths[4] = {358, 179, 350, 71};
  const int16_t labels[5] = {601, 1644, 613, 925, -1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(View().proficiency[i], values[i]) << i;
    EXPECT_EQ(View().proficiencyLength[i], lengths[i]) << i;
  }
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(View().proficiencyLabel[r], labels[r]) << r;
    EXPECT_EQ(View().dayLabel[r], 4 + r) << r;
  }
  EXPECT_EQ(View().clubName, GNW_GetClubTextNo(GNW_GetClubDbId(kTeamTrainingClub)));
}

// A tool click chooses a kind and changes no slot; a slot click writes the
// chosen kind into its row and column (and logs it); the chosen tool shows
// its image + 4.
TEST_F(TeamTrainingTest, ToolsChooseAndSlotsTakeTheChosenKind) {
  TrainingBuffer_Init();
  TrainingBufferRecord before = TrainingBuffer;
  Open();
  EXPECT_EQ(View().chosenKind, 0);

  EXPECT_EQ(TeamTraining_ChooseKind(3), MENU_RESULT_REDRAW);
  EXPECT_EQ(0, std::memcmp(&before.drillPlan, &TrainingBuffer.drillPlan, sizeof before.drillPlan));
  Redraw();
  // Buttons top to bottom are kinds 0, 1, 3, 2.
  const int16_t chosen3[4] = {1339, 1340, 1346, 1341};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(View().toolImage[t], chosen3[t]) << t;

  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  EXPECT_EQ(TeamTraining_SetSlot(2, 1), MENU_RESULT_REDRAW);
  const std::string log = testing::internal::GetCapturedStdout();
  SetDebugLevel(DEBUG_GENERAL, 0);
  EXPECT_NE(log.find("TeamTraining(): day 2 slot 1 -> kind 3"), std::string::npos) << log;
  before.drillPlan[2][1] = 3;
  EXPECT_EQ(0, std::memcmp(&before.drillPlan, &TrainingBuffer.drillPlan, sizeof before.drillPlan));
  Redraw();
  EXPECT_EQ(View().slotImage[2][1], 1339 + 3);

  // Slots outside the plan change nothing.
  const std::pair<int, int> outside[] = {{-1, 0}, {5, 0}, {0, -1}, {0, 3}};
  for (const auto& [row, column] : outside)
    EXPECT_EQ(TeamTraining_SetSlot(static_cast<int16_t>(row), static_cast<int16_t>(column)), MENU_RESULT_REDRAW);
  EXPECT_EQ(0, std::memcmp(&before.drillPlan, &TrainingBuffer.drillPlan, sizeof before.drillPlan));
  // So do kinds outside 0-3.
  TeamTraining_ChooseKind(4);
  Redraw();
  EXPECT_EQ(View().chosenKind, 3);
}

// The chosen kind survives leaving and opening the screen again; only the
// program's start puts it back to 0.
TEST_F(TeamTrainingTest, TheChosenKindSurvivesLeaving) {
  Open();
  TeamTraining_ChooseKind(2);
  EXPECT_EQ(TeamTraining_Back(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
  Open();
  EXPECT_EQ(View().chosenKind, 2);
  EXPECT_EQ(View().toolImage[3], 1341 + 4);
  EXPECT_EQ(TeamTraining_ToSchedule(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 23);
  TeamTrainingScreens_Reset();
  Open();
  EXPECT_EQ(View().chosenKind, 0);
}

// Each slot shows its kind's image; a value outside 0-3 (a broken save)
// shows the empty image 2.
TEST_F(TeamTrainingTest, SlotImagesFollowThePlan) {
  const int16_t plan[DRILL_DAYS][DRILLS_PER_DAY] = {{0, 1, 2}, {3, 4, -1}, {2, 3, 0}, {1, 2, 3}, {100, 0, 1}};
  std::memcpy(TrainingBuffer.drillPlan, plan, sizeof plan);
  Open();
  for (int r = 0; r < DRILL_DAYS; ++r)
    for (int c = 0; c < DRILLS_PER_DAY; ++c) {
      const int16_t kind = plan[r][c];
      const int16_t image = kind >= 0 && kind <= 3 ? static_cast<int16_t>(1339 + kind) : int16_t{2};
      EXPECT_EQ(View().slotImage[r][c], image) << r << " " << c;
    }
}

// ---- the development chart ----

namespace {

class DevChartTest : public WorldTest {
 protected:
  static constexpr int16_t p = tw::kForward;  // position 11
  void SetUp() override {
    WorldTest::SetUp();
    StatCurve_Set(5, 10, 20);
    Player_SetAbilityCurve(p, 7);
    Player_SetAbilityStats(p, 42);
    PlayerStatTables.abilityTemplate[42][0] = 30;  // stat 0, "Keeping"
    CurveSelection_Set(7, 0, 11, 5);
    Player_SetAge(p, 8);
  }
};

}  // namespace

// x_now = (career appearances + training / 2) / 2, each halving rounded down.
TEST_F(DevChartTest, TheDevelopmentPointHalvesAppearancesAndTraining) {
  const struct {
    int apps, training, xNow;
  } cases[] = {{150, 101, 100}, {0, 0, 0}, {1, 1, 0}, {3, 3, 2}, {0, 7, 1}};
  for (const auto& c : cases) {
    Player_SetCareerApps(p, c.apps);
    Player_SetTraining(p, c.training);
    EXPECT_EQ(DevChart_Compute(p).xNow, c.xNow) << c.apps << " " << c.training;
  }
}

// Curve 5 (slope 10, offset 20) at x_now 100: growth 19 is the scale, the
// axis runs from the base 30 to 49, and the curve's points climb from the
// origin to px + 115 at the 96th hundred-and-first of x_now. The panels
// without a curve stay flat on their base line with scale 1.
TEST_F(DevChartTest, ThePointsOfAKnownPlayersCurve) {
  Player_SetCareerApps(p, 150);
  Player_SetTraining(p, 101);
  const DevChartView chart = DevChart_Compute(p);
  EXPECT_EQ(chart.player, p);
  EXPECT_EQ(chart.title, GNW_GetPlayerTextNo(p));
  EXPECT_EQ(chart.age, 24);
  const DevChartPanel& k = chart.panels[0];
  EXPECT_EQ(k.caption, 41);
  EXPECT_EQ(k.px, 52);
  EXPECT_EQ(k.py, 242);
  EXPECT_EQ(k.curve, 5);
  EXPECT_EQ(k.base, 30);
  EXPECT_EQ(k.scale, 19);
  EXPECT_EQ(k.top, 49);
  // The value now is the world's: base + growth.
  EXPECT_EQ(Player_GetAbilityStat(p, 0), k.top);
  const struct {
    int step, x, y;
  } points[] = {
      {0, 52, 242},       // x 0: growth 0
      {1, 52 + 9, 225},   // x 7: 28 - 20 = 8 -> 2; 2 x 162 / 19 = 17
      {6, 52 + 57, 140},  // x 47: 188 - 20 = 168 -> 12; 102
      {12, 52 + 115, 89}, // x 95: 380 - 20 = 360 -> 18; 153
  };
  for (const auto& pt : points) {
    EXPECT_EQ(k.pointX[pt.step], pt.x) << pt.step;
    EXPECT_EQ(k.pointY[pt.step], pt.y) << pt.step;
  }
  for (int n = 1; n < DEV_CHART_PANELS; ++n) {
    const DevChartPanel& q = chart.panels[n];
    EXPECT_EQ(q.caption, 41 + n);
    EXPECT_EQ(q.px, 52 + 144 * (n % 4)) << n;
    EXPECT_EQ(q.py, n < 4 ? 242 : 424) << n;
    EXPECT_EQ(q.scale, 1) << n;
    EXPECT_EQ(q.pointX[DEV_CHART_STEPS - 1], q.px + 115) << n;
    for (int i = 0; i < DEV_CHART_STEPS; ++i) EXPECT_EQ(q.pointY[i], q.py) << n << " " << i;
  }
}

// No appearances and no training: x_now 0, every scale 1, every curve flat.
TEST_F(DevChartTest, ANewPlayerHasEveryScaleOne) {
  Player_SetCareerApps(p, 0);
  Player_SetTraining(p, 0);
  const DevChartView chart = DevChart_Compute(p);
  EXPECT_EQ(chart.xNow, 0);
  for (const DevChartPanel& q : chart.panels) {
    EXPECT_EQ(q.scale, 1);
    EXPECT_EQ(q.top, q.base + 1);
    for (int i = 0; i < DEV_CHART_STEPS; ++i) EXPECT_EQ(q.pointY[i], q.py);
  }
}

// A screen player who is no player of the world gives an empty chart rather
// than stopping the game; opening logs the development point.
TEST_F(DevChartTest, OpeningLogsThePointAndAnUnknownPlayerDrawsNothing) {
  Player_SetCareerApps(p, 150);
  Player_SetTraining(p, 101);
  MenuPlayer = p;
  SetDebugLevel(DEBUG_GENERAL, 10);
  testing::internal::CaptureStdout();
  SetMenuEvent(MENU_EVENT_INIT);
  DevChart_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
  const std::string log = testing::internal::GetCapturedStdout();
  SetDebugLevel(DEBUG_GENERAL, 0);
  EXPECT_NE(log.find("DevChart(): player 4 at 100"), std::string::npos) << log;
  EXPECT_EQ(DevChart_View().xNow, 100);

  for (const int16_t unknown : {int16_t{-1}, tw::kPlayerCount, int16_t{30000}}) {
    const DevChartView chart = DevChart_Compute(unknown);
    EXPECT_EQ(chart.player, -1);
    EXPECT_EQ(chart.title, -1);
    EXPECT_EQ(chart.panels[3].scale, 1);
  }
  EXPECT_EQ(DevChart_Back(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
}

// ---- in the menu loop ----

namespace {

using menutest::ClickAt;

class TeamTrainingLoopTest : public menutest::MenuHarness {
 protected:
  void SetUp() override {
    MenuHarness::SetUp();
    BuildTestWorld();
    MenuManager = 1;
    MenuClub = kTeamTrainingClub;
  }
};

}  // namespace

// The Freekick tool (the second), then Wednesday's first slot, then back:
// the plan holds kind 1 there and the screen leaves for the office. The
// squad entered the buffer on the pre-season plan: four Fitness days and a
// Skill day of every five weekdays.
TEST_F(TeamTrainingLoopTest, AToolThenASlotThenBack) {
  TrainingBuffer_FirstUse();
  TrainingBuffer_Init();
  ASSERT_EQ(TrainingBuffer.drillPlan[2][0], 2);
  ASSERT_TRUE(Run(TeamTrainingMenu, {ClickAt(10, 224, 337), ClickAt(60, 232, 175), ClickAt(110, 590, 458)}));
  EXPECT_EQ(TrainingBuffer.drillPlan[2][0], 1);
  EXPECT_EQ(TrainingBuffer.drillPlan[2][1], 3);  // the rest as it was
  EXPECT_EQ(TeamTraining_View().chosenKind, 1);
  EXPECT_EQ(MenuOption, 3);
  const TeamTrainingSplit& split = TeamTraining_View().split;
  EXPECT_GT(split.days, 0);
  EXPECT_EQ(split.length[SPLIT_TEAM], 0);
  EXPECT_EQ(split.length[SPLIT_FITNESS], 192);
  EXPECT_EQ(split.length[SPLIT_INDIVIDUAL], 48);
  EXPECT_EQ(split.percent[SPLIT_FITNESS], 80);
  EXPECT_EQ(split.percent[SPLIT_INDIVIDUAL], 20);
  // The Fitness bar is drawn over the background.
  EXPECT_TRUE(DiffersFromBackground(368 + 150, 160 + 16, 1, 1));
}

// "Training Schedule" leaves for the schedule.
TEST_F(TeamTrainingLoopTest, TheScheduleButtonLeaves) {
  ASSERT_TRUE(Run(TeamTrainingMenu, {ClickAt(10, 300, 455)}));
  EXPECT_EQ(MenuOption, 23);
}

// The chart draws its panels and curves, and its back region leaves for the
// player's page.
TEST_F(TeamTrainingLoopTest, TheChartDrawsAndGoesBack) {
  StatCurve_Set(5, 10, 20);
  Player_SetAbilityCurve(tw::kForward, 7);
  CurveSelection_Set(7, 0, 11, 5);
  Player_SetCareerApps(tw::kForward, 150);
  Player_SetTraining(tw::kForward, 101);
  MenuPlayer = tw::kForward;
  ASSERT_TRUE(Run(DevChartMenu, {ClickAt(10, 590, 456)}));
  EXPECT_EQ(MenuOption, 4);
  // The first panel's curve ends at (167, 89); its vertical axis is at x 52.
  EXPECT_TRUE(DiffersFromBackground(167, 89, 1, 1));
  EXPECT_TRUE(DiffersFromBackground(52, 150, 1, 1));
}
