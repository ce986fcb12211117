// The step probes: a test sees a place's steps instead of running them, and a
// reset hands every place back its own steps.
#include "engine/stepprobe.h"

#include <gtest/gtest.h>

#include "engine/reset.h"
#include "season/calendar.h"
#include "season/cupties.h"
#include "season/endseason.h"
#include "season/fixgen.h"
#include "season/matchday.h"
#include "season/newgame.h"
#include "support/engine_fixture.h"
#include "support/step_log.h"
#include "season/savegame.h"

namespace {

// RunStep and AskStep take the probe as their first argument: a null probe runs or asks the step
// itself, and RecordStep notes it in StepLog instead.
class StepProbeTest : public EngineTest {};

TEST_F(StepProbeTest, AProbedStepIsNotedAndNotRun) {
  int runs = 0;
  // With a null probe the step body runs and nothing is logged, so runs goes to 1 and the log
  // stays empty.
  RunStep(nullptr, "Count", [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(StepLog().empty());
  // Under RecordStep the body is skipped, which is why runs stays at 1, and the name and arguments
  // {4, 5} are logged as given.
  RunStep(RecordStep, "Count", [&] { ++runs; }, {4, 5});
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(StepLog().size(), 1u);
  EXPECT_EQ(StepLog()[0].name, "Count");
  EXPECT_EQ(StepLog()[0].args, (std::vector<int32_t>{4, 5}));
}

TEST_F(StepProbeTest, AnAskingStepAnswersTheProbesAnswer) {
  EXPECT_EQ(AskStep<int16_t>(nullptr, "Ask", [] { return int16_t{3}; }), 3);
  // The answer handler receives the logged arguments, so {21} gives 21 * 2 = 42, which AskStep
  // returns in place of the body's 3.
  StepLog_Answer("Ask", [](const std::vector<int32_t>& args) -> int32_t { return args[0] * 2; });
  EXPECT_EQ(AskStep<int16_t>(RecordStep, "Ask", [] { return int16_t{3}; }, {21}), 42);
  EXPECT_EQ(StepLog_Count("Ask"), 1);
}

TEST_F(StepProbeTest, AResetHandsEveryPlaceItsOwnStepsBack) {
  StepProbe* const probes[] = {&CalendarStepProbe, &NewSeasonStepProbe, &FixtureGenStepProbe, &NewGameStepProbe,
                               &CupTieStepProbe,   &MatchDayStepProbe,  &SaveGameStepProbe};
  // Every place's probe and the log (a handler and an entry) are dirtied first, so the checks
  // after ResetAllModules show it clears all of them.
  for (StepProbe* probe : probes) *probe = RecordStep;
  StepLog_On("Anything", [] {});
  RunStep(RecordStep, "Something", [] {});
  ResetAllModules();
  for (StepProbe* probe : probes) EXPECT_EQ(*probe, nullptr);
  EXPECT_TRUE(StepLog().empty());
}

}  // namespace
