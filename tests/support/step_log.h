// The test double for a StepProbe (season/stepprobe.h): the steps reported to
// it, in order, with their arguments. A test points a probe at RecordStep;
// StepLog_On gives one step an action of the test's own, run in place of the
// note. ResetAllModules empties the log and drops the actions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct StepCall {
  std::string name;
  std::vector<int32_t> args;
};

void RecordStep(const char* step, std::initializer_list<int32_t> args);

const std::vector<StepCall>& StepLog();
std::vector<std::string> StepLog_Names();
int StepLog_Count(const char* name);
void StepLog_Clear();

// While set, the named step runs the action instead of being noted.
void StepLog_On(const char* name, void (*action)());
