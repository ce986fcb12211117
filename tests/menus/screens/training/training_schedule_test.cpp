// The Training Schedule screen on the small test world: the retraining
// lengths and the order through a name click, painting days, the plan
// markers and the plan pop-up, the buffer kept in line with the squad, the
// days sorted again, the progress bars, scrolling, and the screen run in the
// menu loop.
#include "menus/club_screen.h"
#include "menus/screens/training/training_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "clubsim/training.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "world/language_table.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "game/season_hooks.h"
#include "support/test_world.h"
#include "support/training_days.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/players.h"

namespace {

constexpr int16_t kScheduleClub = tw::kHumanClub;
using training_days::F;
using training_days::R;
using training_days::S;
using training_days::T;

int CountCalls(const char* name, const char* text) {
  int n = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == name && call.text == text) ++n;
  return n;
}

void SetYears(int16_t player, int years) { Player_SetAge(player, years - 16); }

int16_t* Week(int16_t player) { return TrainingBuffer.schedules[TrainingBuffer_Find(player)]; }
void SetWeek(int16_t player, std::initializer_list<int16_t> days) { std::copy(days.begin(), days.end(), Week(player)); }

class TrainingScheduleScreenTest : public ClubScreenTest {
 protected:
  void TearDown() override {
    SetHeadlessQuestionAnswer(0);
    ClubScreenTest::TearDown();
  }
  static void Open() {
    SetMenuEvent(MENU_EVENT_INIT);
    TrainingSchedule_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  static void Redraw() { TrainingSchedule_Handler(nullptr); }
  static const ScheduleView& View() { return Schedule_View(); }
  static int16_t RowOf(int16_t player) {
    for (int16_t r = 0; r < SCHEDULE_ROWS; ++r)
      if (View().rows[r].player == player) return r;
    ADD_FAILURE() << "player " << player << " has no row";
    return -1;
  }
  // Arms a retraining from the pop-up (its rows are targets 0-3).
  static void Arm(int16_t target) {
    Schedule_PrepareRetrainList();
    Schedule_ChooseRetrain(target);
    ASSERT_EQ(Schedule_RetrainChoice(), target);
  }
};

}  // namespace

// base = (age - 11) / 2, times 5 for a keeper's or any target of goalkeeper,
// else by the stored position's line and the target.
TEST_F(TrainingScheduleScreenTest, RetrainWeeksByAgePositionAndTarget) {
  struct Case {
    int years;
    int16_t position, target, weeks;
  } cases[] = {
      {27, 2, 3, 32},   // base 8: a defender as a forward
      {27, 2, 0, 40},   // ... as a goalkeeper
      {27, 2, 2, 16},   // ... as a midfielder
      {27, 2, 1, 8},    // ... as a defender
      {33, 0, 0, 55},   // base 11: a keeper, whatever the target
      {33, 0, 3, 55},
      {28, 7, 1, 16},   // base 8 (17 / 2): a midfielder as a defender
      {28, 7, 3, 16},
      {28, 7, 2, 8},
      {20, 11, 1, 16},  // base 4: a forward as a defender
      {20, 11, 2, 8},
      {20, 11, 0, 20},
      {37, 3, 3, 52},   // base 13
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.years) + " at " + std::to_string(c.position) + " as " + std::to_string(c.target));
    SetYears(tw::kDefender, c.years);
    Player_SetPosition(tw::kDefender, c.position);
    EXPECT_EQ(RetrainWeeks(tw::kDefender, c.target), c.weeks);
  }
}

// A 33-year-old keeper would take 55 weeks as a forward: refused with its
// message, the choice cleared, nothing ordered. A 37-year-old defender takes
// 52 as a forward: the question is asked; "No" keeps the choice and orders
// nothing, "Yes" orders it.
TEST_F(TrainingScheduleScreenTest, ARetrainingOverFiftyTwoWeeksIsRefused) {
  SetYears(tw::kKeeper, 33);
  SetYears(tw::kDefender, 37);
  Player_SetPosition(tw::kDefender, 3);
  Open();
  Arm(3);
  EXPECT_EQ(View().retrainLabelColour, 0) << "drawn on the next pass";
  Redraw();
  EXPECT_EQ(View().retrainLabelColour, 1);

  EXPECT_EQ(Schedule_RowClick(RowOf(tw::kKeeper)), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountCalls("DoMessageBox", "This player refuses to retrain in this discipline"), 1);
  EXPECT_EQ(Schedule_RetrainChoice(), SCHEDULE_NO_CHOICE);
  EXPECT_EQ(TrainingBuffer.retrainTarget[TrainingBuffer_Find(tw::kKeeper)], RETRAIN_NONE);

  Arm(3);
  const char* question = "Are you sure you wish to retrain this player as a forward";
  SetHeadlessQuestionAnswer(0);  // "No"
  EXPECT_EQ(Schedule_RowClick(RowOf(tw::kDefender)), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountCalls("DoQuestionBox", question), 1);
  const int16_t slot = TrainingBuffer_Find(tw::kDefender);
  EXPECT_EQ(TrainingBuffer.retrainTarget[slot], RETRAIN_NONE);
  EXPECT_EQ(Schedule_RetrainChoice(), 3) << "\"No\" keeps the choice";

  SetHeadlessQuestionAnswer(1);  // "Yes"
  EXPECT_EQ(Schedule_RowClick(RowOf(tw::kDefender)), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountCalls("DoQuestionBox", question), 2);
  EXPECT_EQ(TrainingBuffer.retrainTarget[slot], 3);
  EXPECT_EQ(TrainingBuffer.weeksLeft[slot], 52);
  EXPECT_EQ(TrainingBuffer.weeksTotal[slot], 52);
  EXPECT_EQ(Schedule_RetrainChoice(), SCHEDULE_NO_CHOICE);
  Redraw();
  const ScheduleRow& row = View().rows[RowOf(tw::kDefender)];
  EXPECT_EQ(row.barText, 1093);
  EXPECT_EQ(row.barLength, 0) << "no week done yet";
  EXPECT_EQ(row.barColour, 0xC986);
}

// The questions by target, and a 27-year-old defender as a goalkeeper (40
// weeks) ordered on "Yes".
TEST_F(TrainingScheduleScreenTest, EachTargetAsksItsQuestion) {
  SetYears(tw::kDefender, 27);
  Open();
  const int16_t slot = TrainingBuffer_Find(tw::kDefender);
  for (int16_t target : {0, 2, 3}) {
    SCOPED_TRACE(target);
    MenuPrims_ClearCalls();
    Arm(target);
    SetHeadlessQuestionAnswer(1);
    Schedule_RowClick(RowOf(tw::kDefender));
    EXPECT_EQ(CountCalls("DoQuestionBox", LanguageTextTable[1079 + target]), 1);
    EXPECT_EQ(TrainingBuffer.retrainTarget[slot], target);
    EXPECT_EQ(TrainingBuffer.weeksTotal[slot], RetrainWeeks(tw::kDefender, target));
  }
  EXPECT_EQ(TrainingBuffer.weeksLeft[slot], 32);
}

// The name click's other ways: the player's own type only clears the
// choice; with no choice the player's page; with individual training on
// Individual Training with the list index; a blank row nothing.
TEST_F(TrainingScheduleScreenTest, TheNameClickLeadsByTheScreensState) {
  Open();
  const int16_t row = RowOf(tw::kDefender);
  Arm(1);  // he is a defender already
  MenuOption = 23;
  EXPECT_EQ(Schedule_RowClick(row), MENU_RESULT_REDRAW);
  EXPECT_EQ(Schedule_RetrainChoice(), SCHEDULE_NO_CHOICE);
  EXPECT_EQ(CountCalls("DoQuestionBox", LanguageTextTable[1080]), 0);
  EXPECT_EQ(MenuOption, 23);

  ReturnMenuOption = 24;
  EXPECT_EQ(Schedule_RowClick(row), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(ReturnMenuOption, 23);
  EXPECT_EQ(MenuPlayer, tw::kDefender);

  EXPECT_EQ(Schedule_ToggleIndividual(), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(View().individualLabelColour, 1);
  MenuPlayer = -1;
  EXPECT_EQ(Schedule_RowClick(row), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 78);
  EXPECT_EQ(MenuPlayer, tw::kDefender);
  EXPECT_EQ(TrainingScheduleListIndex, row);
  EXPECT_EQ(Schedule_ListAt(TrainingScheduleListIndex), tw::kDefender);
  Schedule_ToggleIndividual();
  Redraw();
  EXPECT_EQ(View().individualLabelColour, 0);

  MenuOption = 23;
  const int16_t blank = Schedule_Length();
  ASSERT_LT(blank, SCHEDULE_ROWS);
  EXPECT_EQ(View().rows[blank].player, -1);
  EXPECT_EQ(Schedule_RowClick(blank), 0);
  EXPECT_EQ(MenuOption, 23);
}

// The retraining pop-up ticks the armed target; choosing it again disarms.
TEST_F(TrainingScheduleScreenTest, TheRetrainingListTicksTheArmedTarget) {
  Open();
  const PopupRow* list = Schedule_RetrainList();
  Schedule_PrepareRetrainList();
  for (int k = 0; k < SCHEDULE_RETRAIN_ROWS; ++k) EXPECT_EQ(list[1 + k].flags, POPUP_ENABLED) << k;
  Schedule_ChooseRetrain(2);
  Schedule_PrepareRetrainList();
  for (int k = 0; k < SCHEDULE_RETRAIN_ROWS; ++k)
    EXPECT_EQ((list[1 + k].flags & POPUP_TICKED) != 0, k == 2) << k;
  EXPECT_EQ(list[1].text.number, 1072);
  EXPECT_EQ(list[4].text.number, 1075);
  Schedule_ChooseRetrain(2);
  EXPECT_EQ(Schedule_RetrainChoice(), SCHEDULE_NO_CHOICE);
  Schedule_ChooseRetrain(0);
  EXPECT_EQ(Schedule_RetrainChoice(), 0);
  Open();
  EXPECT_EQ(Schedule_RetrainChoice(), SCHEDULE_NO_CHOICE) << "every opening starts disarmed";
}

// Painting a day with the code it holds makes it Rest; otherwise it takes
// the code. The painting tool starts as Rest on every opening and shows
// its chosen picture.
TEST_F(TrainingScheduleScreenTest, PaintingDaysOfARowAndOfTheCustomPlan) {
  Open();
  EXPECT_EQ(Schedule_PaintCode(), R);
  EXPECT_EQ(View().toolImage[0], 1382);
  EXPECT_EQ(View().toolImage[2], 1388) << "Rest, chosen";
  const int16_t row = RowOf(tw::kForward);
  SetWeek(tw::kForward, {F, F, F, F, S, T, T});

  Schedule_SetTool(T);
  Redraw();
  EXPECT_EQ(View().toolImage[1], 1387);
  EXPECT_EQ(View().toolImage[2], 1384);
  struct Case {
    int16_t day, before, after;
  } cases[] = {{5, T, R}, {4, S, T}, {6, T, R}, {6, R, T}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    ASSERT_EQ(Week(tw::kForward)[c.day], c.before);
    EXPECT_EQ(Schedule_PaintRowDay(row, c.day), MENU_RESULT_REDRAW);
    EXPECT_EQ(Week(tw::kForward)[c.day], c.after);
  }
  Redraw();
  EXPECT_EQ(View().rows[row].dayImage[4], 1383);
  EXPECT_EQ(View().rows[row].dayImage[5], 1384 + 4) << "the extra days' pictures";
  EXPECT_EQ(View().rows[row].dayImage[6], 1383 + 4);

  // The "Custom" plan starts all Rest: Rest on Rest gives Rest, Fitness on
  // Rest Fitness, and again Rest.
  Schedule_SetTool(F);
  EXPECT_EQ(Schedule_PaintPlanDay(2), MENU_RESULT_REDRAW);
  EXPECT_EQ(TrainingBuffer.groupPlans[0][2], F);
  Schedule_SetTool(R);
  Schedule_PaintPlanDay(3);
  EXPECT_EQ(TrainingBuffer.groupPlans[0][3], R);
  Redraw();
  EXPECT_EQ(View().planDayImage[2], 1381);
  EXPECT_EQ(View().planDayImage[3], 1384);
  EXPECT_EQ(View().planDayImage[6], 1388);
  Schedule_SetTool(F);
  Schedule_PaintPlanDay(2);
  EXPECT_EQ(TrainingBuffer.groupPlans[0][2], R);
  EXPECT_EQ(Schedule_PaintRowDay(SCHEDULE_ROWS - 1, 0), MENU_RESULT_REDRAW) << "a blank row takes no paint";
}

// A week of seven Skill days sums to 0 like plans 4-17: the last of them
// (17) gives the skills picture with 4, and no named plan is ticked. A
// "Regular Training" week shows 3 and ticks its row once sorted; choosing a
// row copies its plan.
TEST_F(TrainingScheduleScreenTest, PlanMarkersAndThePlanPopup) {
  TrainingBuffer_FirstUse();
  TrainingBuffer_Sync();
  SetWeek(tw::kKeeper, {S, S, S, S, S, S, S});
  SetWeek(tw::kDefender, {R, T, S, R, T, S, F});  // "Regular Training" unsorted
  Open();
  const int16_t sorted[TRAINING_DAYS] = {S, S, F, T, T, R, R};
  EXPECT_TRUE(std::equal(sorted, sorted + TRAINING_DAYS, Week(tw::kDefender))) << "sorted on opening";
  const int16_t keeper = RowOf(tw::kKeeper), defender = RowOf(tw::kDefender), forward = RowOf(tw::kForward);
  EXPECT_EQ(View().rows[keeper].markerImage, 1382);
  EXPECT_EQ(View().rows[keeper].markerNumber, 4);
  EXPECT_EQ(View().rows[defender].markerImage, SCHEDULE_BLANK_ICON);
  EXPECT_EQ(View().rows[defender].markerNumber, 3);
  EXPECT_EQ(View().rows[forward].markerNumber, 2) << "a new player's pre-season plan";

  const PopupRow* list = Schedule_PlanList(keeper);
  Schedule_PreparePlanList(keeper);
  for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) EXPECT_EQ(list[1 + k].flags, POPUP_ENABLED) << k;
  list = Schedule_PlanList(defender);
  Schedule_PreparePlanList(defender);
  for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) EXPECT_EQ((list[1 + k].flags & POPUP_TICKED) != 0, k == 2) << k;
  EXPECT_EQ(list[1].text.number, 1312);
  EXPECT_EQ(list[3].text.number, 1310);

  EXPECT_EQ(Schedule_ChoosePlan(keeper, 3), POPUP_RESULT_REDRAW);
  for (int d = 0; d < TRAINING_DAYS; ++d) EXPECT_EQ(Week(tw::kKeeper)[d], F) << d;
  Redraw();
  EXPECT_EQ(View().rows[keeper].markerNumber, 4);
  EXPECT_EQ(View().rows[keeper].markerImage, SCHEDULE_BLANK_ICON);

  // A blank row's list keeps the ticks last prepared; its choice changes
  // nothing.
  const int16_t blank = Schedule_Length();
  Schedule_PreparePlanList(blank);
  const PopupRow* blankList = Schedule_PlanList(blank);
  for (int k = 0; k < SCHEDULE_PLAN_ROWS; ++k) EXPECT_EQ((blankList[1 + k].flags & POPUP_TICKED) != 0, k == 2) << k;
  int16_t before[TRAINING_SLOTS][TRAINING_DAYS];
  std::copy(&TrainingBuffer.schedules[0][0], &TrainingBuffer.schedules[0][0] + TRAINING_SLOTS * TRAINING_DAYS,
            &before[0][0]);
  Schedule_ChoosePlan(blank, 0);
  EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + TRAINING_SLOTS * TRAINING_DAYS,
                         &TrainingBuffer.schedules[0][0]));
}

// Each opening brings the buffer in line with the squad: a signing gets a
// free slot with the pre-season plan and his training value now, a player
// sold loses his slot.
TEST_F(TrainingScheduleScreenTest, OpeningSyncsTheBufferWithTheSquad) {
  Open();
  ASSERT_GE(TrainingBuffer_SlotOf(tw::kForward), 0);
  EXPECT_EQ(TrainingBuffer_SlotOf(tw::kMidfielder), -1);
  const int16_t forwardSlot = TrainingBuffer_SlotOf(tw::kForward);
  Player_SetClub(tw::kForward, tw::kLeagueClub);
  Player_SetClub(tw::kMidfielder, kScheduleClub);
  Player_SetTraining(tw::kMidfielder, 240);
  Open();
  EXPECT_EQ(TrainingBuffer_SlotOf(tw::kForward), -1);
  const int16_t slot = TrainingBuffer_SlotOf(tw::kMidfielder);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(slot, forwardSlot) << "the first free slot";
  EXPECT_EQ(TrainingBuffer.trainingValues[slot], 240);
  EXPECT_TRUE(std::equal(TrainingBuffer.schedules[slot], TrainingBuffer.schedules[slot] + TRAINING_DAYS,
                         TrainingBuffer.groupPlans[TRAINING_PLAN_PRE_SEASON]));
  EXPECT_EQ(TrainingBuffer.retrainTarget[slot], RETRAIN_NONE);
  for (const ScheduleRow& r : View().rows) EXPECT_NE(r.player, tw::kForward);
  EXPECT_GE(RowOf(tw::kMidfielder), 0);
  EXPECT_EQ(View().clubName, GNW_GetClubTextNo(GNW_GetClubDbId(kScheduleClub)));
}

// The screen's exit sorts every schedule and group plan, and they come back
// sorted when it opens again.
TEST_F(TrainingScheduleScreenTest, SchedulesComeBackSorted) {
  Open();
  const int16_t row = RowOf(tw::kForward);
  SetWeek(tw::kForward, {R, R, R, R, R, R, R});
  Schedule_SetTool(S);
  Schedule_PaintRowDay(row, 6);
  Schedule_SetTool(T);
  Schedule_PaintRowDay(row, 3);
  Schedule_SetTool(F);
  Schedule_PaintPlanDay(5);
  Schedule_Leave();
  const int16_t expected[TRAINING_DAYS] = {S, T, R, R, R, R, R};
  EXPECT_TRUE(std::equal(expected, expected + TRAINING_DAYS, Week(tw::kForward)));
  EXPECT_EQ(TrainingBuffer.groupPlans[0][0], F);

  Schedule_PaintRowDay(row, 6);  // Fitness on the last day, unsorted
  Open();
  const int16_t reopened[TRAINING_DAYS] = {S, F, T, R, R, R, R};
  EXPECT_TRUE(std::equal(reopened, reopened + TRAINING_DAYS, Week(tw::kForward)));
}

// The bar: the training value's change since the player came in, 150 of it
// filling the box, capped, none when it fell; or the retraining done, in
// the target's colour.
TEST_F(TrainingScheduleScreenTest, ProgressBarLengths) {
  Open();
  const int16_t slot = TrainingBuffer_Find(tw::kForward);
  TrainingBuffer.trainingValues[slot] = 100;
  struct Case {
    int32_t now;
    int w, length;
  } cases[] = {{100, 150, 0}, {130, 150, 30}, {175, 150, 75}, {250, 150, 150},
               {400, 150, 150}, {99, 150, 0}, {20, 150, 0}, {175, 100, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Player_SetTraining(tw::kForward, c.now);
    EXPECT_EQ(Schedule_BarLength(slot, c.w), c.length);
  }
  EXPECT_EQ(Schedule_BarColour(slot), 0xC800);

  struct Retrain {
    uint8_t target, left, total;
    int length;
    uint16_t colour;
  } retrains[] = {{0, 40, 40, 0, 0x3646}, {1, 30, 40, 37, 0x3199}, {2, 10, 40, 112, 0xCE46},
                  {3, 0, 40, 150, 0xC986}, {3, 5, 0, 0, 0xC986}};
  for (const Retrain& r : retrains) {
    SCOPED_TRACE(static_cast<int>(r.target));
    TrainingBuffer.retrainTarget[slot] = r.target;
    TrainingBuffer.weeksLeft[slot] = r.left;
    TrainingBuffer.weeksTotal[slot] = r.total;
    EXPECT_EQ(Schedule_BarLength(slot, 150), r.length);
    EXPECT_EQ(Schedule_BarColour(slot), r.colour);
  }

  // Drawn: the retraining label over the bar.
  TrainingBuffer.weeksLeft[slot] = 20;
  TrainingBuffer.weeksTotal[slot] = 40;
  Redraw();
  MenuPrims_ClearCalls();
  Schedule_DrawProgressBar(RowOf(tw::kForward), 460, 80, 150, 28);
  int labels = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoTextNo" && call.value == 1093 && call.x == 460 + 75 && call.y == 80 + 14) ++labels;
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(View().rows[RowOf(tw::kForward)].barLength, 75);
}

// The rows show the player's name, badge, shirt and side; the rows past the
// list are blank.
TEST_F(TrainingScheduleScreenTest, RowsShowThePlayers) {
  Player_SetSide(tw::kDefender, 3);
  Player_SetSide(tw::kForward, 1);
  Player_SetShirt(tw::kForward, 9);
  Player_SetShirt(tw::kKeeper, 0);
  Open();
  ASSERT_EQ(Schedule_Length(), 3);
  const ScheduleRow& keeper = View().rows[RowOf(tw::kKeeper)];
  const ScheduleRow& defender = View().rows[RowOf(tw::kDefender)];
  const ScheduleRow& forward = View().rows[RowOf(tw::kForward)];
  EXPECT_EQ(keeper.positionIcon, 89);
  EXPECT_EQ(defender.positionIcon, 90);
  EXPECT_EQ(forward.positionIcon, 92);
  EXPECT_EQ(keeper.shirt, BLANK_S16);
  EXPECT_EQ(forward.shirt, 9);
  EXPECT_EQ(defender.side, 38);
  EXPECT_EQ(forward.side, 36);
  EXPECT_EQ(forward.name, GNW_GetPlayerTextNo(tw::kForward));
  EXPECT_EQ(RowOf(tw::kKeeper), 0) << "grouped by position";
  for (int r = 3; r < SCHEDULE_ROWS; ++r) {
    EXPECT_EQ(View().rows[r].player, -1);
    EXPECT_EQ(View().rows[r].name, -1);
    EXPECT_EQ(View().rows[r].shirt, BLANK_S16);
    EXPECT_EQ(View().rows[r].markerNumber, BLANK_S16);
  }
}

// The day pictures: the extra-training days (5 and 6) show theirs (+ 4); a
// code that is no day shows the empty picture.
TEST_F(TrainingScheduleScreenTest, DayPictures) {
  struct Case {
    int16_t code;
    int16_t weekday, extra;
  } cases[] = {{S, 1382, 1386}, {F, 1381, 1385}, {T, 1383, 1387}, {R, 1384, 1388}, {1, 2, 2}, {-1, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (int day = 0; day < 5; ++day) EXPECT_EQ(Schedule_DayImage(c.code, day), c.weekday);
    EXPECT_EQ(Schedule_DayImage(c.code, 5), c.extra);
    EXPECT_EQ(Schedule_DayImage(c.code, 6), c.extra);
  }
}

TEST_F(TrainingScheduleScreenTest, TabsAndHeadsLeave) {
  struct Case {
    int16_t (*action)();
    int16_t option;
  } cases[] = {{Schedule_TeamTraining, 22}, {Schedule_Improvement, 20}, {Schedule_Back, 3}};
  for (const Case& c : cases) {
    MenuOption = 23;
    EXPECT_EQ(c.action(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.option);
  }
}

// ---- a squad of 18: scrolling ----

namespace {

class TrainingScheduleSquadTest : public LeagueWorldTest {
 protected:
  void SetUp() override {
    LeagueWorldTest::SetUp();
    SeasonHooks_ConnectGame();
    Club_SetControl(kScheduleClub, 1);
    MenuManager = 1;
    MenuClub = kScheduleClub;
  }
};

}  // namespace

// Down by ten while rows remain, but never past the last ten; up by ten,
// nothing at the top. An offset past the list is taken back on opening.
TEST_F(TrainingScheduleSquadTest, ScrollingByTen) {
  SetMenuEvent(MENU_EVENT_INIT);
  TrainingSchedule_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
  ASSERT_EQ(Schedule_Length(), tw::kLeagueSquad);
  EXPECT_EQ(Schedule_Scroll(-1), MENU_RESULT_DONE);
  EXPECT_EQ(Schedule_Offset(), 0);
  EXPECT_EQ(Schedule_Scroll(1), MENU_RESULT_REDRAW);
  EXPECT_EQ(Schedule_Offset(), 8);
  Schedule_Scroll(1);
  EXPECT_EQ(Schedule_Offset(), 8);
  TrainingSchedule_Handler(nullptr);
  EXPECT_EQ(Schedule_View().rows[0].player, Schedule_ListAt(8));
  EXPECT_EQ(Schedule_View().rows[9].player, Schedule_ListAt(17));
  EXPECT_EQ(Schedule_Scroll(-1), MENU_RESULT_REDRAW);
  EXPECT_EQ(Schedule_Offset(), 0);

  Schedule_Scroll(1);
  for (int16_t p = 0; p < 10; ++p) Player_SetClub(p, tw::kLeagueClub);  // 8 players left
  SetMenuEvent(MENU_EVENT_INIT);
  TrainingSchedule_Handler(nullptr);
  EXPECT_EQ(Schedule_Length(), 8);
  EXPECT_EQ(Schedule_Offset(), 0);
}

// ---- the screen in the menu loop ----

namespace {

class TrainingScheduleRunTest : public ClubScreenRunTest {};

}  // namespace

// The Team tool, then the second row's Monday cell (rows from y 80, 28
// apart; cells from x 234): the defender's Monday becomes Team. The first row's plan button (x 416) opens its list
// under it: "Regular Training" (its third row) is copied to the keeper.
// Back leaves to the office with the days sorted.
TEST_F(TrainingScheduleRunTest, PaintADayAndChooseAPlan) {
  PopupLayout layout{};
  LayoutPopupList(Schedule_PlanList(0), &layout);
  const int rowHeight = layout.rowHeight;
  ASSERT_GT(rowHeight, 0);
  const int listTop = 80 + 2 + 24;
  MenuOption = 23;
  ASSERT_TRUE(Run(TrainingScheduleMenu,
                  {menutest::ClickAt(40, 100, 410), menutest::ClickAt(120, 240, 80 + 28 + 14),
                   menutest::ClickAt(200, 426, 80 + 14), menutest::MoveTo(260, 440, listTop + 2 * rowHeight + 4),
                   menutest::ClickAt(300, 440, listTop + 2 * rowHeight + rowHeight / 2),
                   menutest::ClickAt(400, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  // Pre-season sorted on opening: Skill, Fitness x 4, Team x 2; Monday's
  // Skill painted Team.
  const int16_t defender[TRAINING_DAYS] = {F, F, F, F, T, T, T};
  EXPECT_TRUE(std::equal(defender, defender + TRAINING_DAYS, Week(tw::kDefender)));
  EXPECT_TRUE(std::equal(Week(tw::kKeeper), Week(tw::kKeeper) + TRAINING_DAYS,
                         TrainingBuffer.groupPlans[TRAINING_PLAN_REGULAR]));
  EXPECT_EQ(Schedule_PaintCode(), T);
}
