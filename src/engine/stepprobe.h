// A test's window on the steps a part of the game runs. Each place that runs
// a fixed list of steps (the day's tick, the end of a season, the match day's
// bookings, a load's set-up) has one StepProbe of its own, unset in the game.
// While a test has set it, each step that place reaches is reported to it by
// name, with its arguments, and is not run: the test sees which steps run and
// in what order without the steps' own work. A step that answers a value
// takes the probe's answer instead.
#pragma once

#include <cstdint>
#include <initializer_list>

using StepProbe = int32_t (*)(const char* step, std::initializer_list<int32_t> args);

// Runs the step, or, while the probe is set, reports it there instead.
template <class Run>
void RunStep(StepProbe probe, const char* step, Run&& run, std::initializer_list<int32_t> args = {}) {
  if (probe != nullptr) probe(step, args);
  else run();
}

// The same for a step that answers a value.
template <class T, class Run>
T AskStep(StepProbe probe, const char* step, Run&& run, std::initializer_list<int32_t> args = {}) {
  if (probe != nullptr) return static_cast<T>(probe(step, args));
  return run();
}
