// The test double for a StepProbe (engine/stepprobe.h): the steps reported to
// it, in order, with their arguments. A test points a probe at RecordStep;
// StepLog_On gives one step an action of the test's own, run in place of the
// note, and StepLog_Answer what a step that answers a value answers (0 when
// not given). ResetAllModules empties the log and drops actions and answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct StepCall {
  std::string name;
  std::vector<int32_t> args;
};

int32_t RecordStep(const char* step, std::initializer_list<int32_t> args);

const std::vector<StepCall>& StepLog();
std::vector<std::string> StepLog_Names();
int StepLog_Count(const char* name);
void StepLog_Clear();

// While set, the named step runs the action instead of being noted.
void StepLog_On(const char* name, void (*action)());
// The named step is noted and answers what the function makes of its arguments.
void StepLog_Answer(const char* name, int32_t (*answer)(const std::vector<int32_t>& args));
