// A test's window on the season's steps. Each place that runs a fixed list of
// steps (the day's tick, the end of a season, the match day's bookings) has
// one StepProbe of its own, unset in the game. While a test has set it, each
// step that place reaches is reported to it by name, with its arguments, and
// is not run: the test sees which steps run and in what order without the
// steps' own work.
#pragma once

#include <cstdint>
#include <initializer_list>

using StepProbe = void (*)(const char* step, std::initializer_list<int32_t> args);

// Runs the step, or, while the probe is set, reports it there instead.
template <class Run>
void RunStep(StepProbe probe, const char* step, Run&& run, std::initializer_list<int32_t> args = {}) {
  if (probe != nullptr) probe(step, args);
  else run();
}

// The same for a step that answers a value: the probe's stand-in answer while
// the probe is set.
template <class Run, class T>
T AskStep(StepProbe probe, const char* step, T standIn, Run&& run, std::initializer_list<int32_t> args = {}) {
  if (probe == nullptr) return run();
  probe(step, args);
  return standIn;
}
