// How a death test's child process ends.
//
// A death test forks; the child runs the statement up to the game's exit,
// and std::exit then runs every destructor of the test program: GoogleTest's
// record of each of its thousands of tests, the game's tables. Each write
// lands on a page the child still shares with its parent and must copy
// first, and the sanitised build checks the whole heap for leaks besides: a
// child took half a second to a second that way, and the sanitised build
// several, with some 400 death tests. A death test looks only at the
// child's exit code and what it wrote, so once the game's own exit functions
// (registered as the test ran, so called before this) have run, the child
// ends there with the code it was given. Outside a death test's child the
// program exits as ever.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void EndDeathTestChild(int status, void*) {
  if (!testing::internal::InDeathTestChild()) return;
  std::fflush(nullptr);
  std::_Exit(status);
}

// Exit functions run in the reverse order of their registration: made after
// GoogleTest's own record exists, this one runs before its destructor.
const bool kRegistered = [] {
  testing::UnitTest::GetInstance();
  return on_exit(EndDeathTestChild, nullptr) == 0;
}();

}  // namespace
