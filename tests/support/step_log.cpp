/*
 * Keeps three file-level tables: the steps recorded so far, each step's action and each step's
 * answer function. RecordStep reads all three. The accessors only read or empty the recorded list.
 * The season-layer reset empties all three tables.
 */
#include "support/step_log.h"

#include <map>

#include "engine/reset.h"

namespace {

std::vector<StepCall> gSteps;
std::map<std::string, void (*)()> gActions;
std::map<std::string, int32_t (*)(const std::vector<int32_t>&)> gAnswers;

void StepLog_Reset() {
  gSteps.clear();
  gActions.clear();
  gAnswers.clear();
}
REGISTER_RESET(RESET_SEASON, StepLog_Reset);

}  // namespace

int32_t RecordStep(const char* step, std::initializer_list<int32_t> args) {
  const auto action = gActions.find(step);
  // A step that has an action runs it and answers 0, and it is not recorded.
  if (action != gActions.end()) {
    action->second();
    return 0;
  }
  gSteps.push_back(StepCall{step, args});
  const auto answer = gAnswers.find(step);
  // The answer function gets the stored vector copy of the arguments, because the initializer list
  // is not a vector.
  return answer != gAnswers.end() ? answer->second(gSteps.back().args) : 0;
}

const std::vector<StepCall>& StepLog() { return gSteps; }

std::vector<std::string> StepLog_Names() {
  std::vector<std::string> names;
  for (const StepCall& call : gSteps) names.push_back(call.name);
  return names;
}

int StepLog_Count(const char* name) {
  int n = 0;
  for (const StepCall& call : gSteps)
    if (call.name == name) ++n;
  return n;
}

void StepLog_Clear() { gSteps.clear(); }

void StepLog_On(const char* name, void (*action)()) { gActions[name] = action; }

void StepLog_Answer(const char* name, int32_t (*answer)(const std::vector<int32_t>&)) { gAnswers[name] = answer; }
