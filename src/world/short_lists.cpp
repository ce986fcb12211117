// The short list and the marked list (see short_lists.h).
#include "world/short_lists.h"

#include <algorithm>
#include <iterator>

int16_t ShortList[SHORT_LIST_SIZE];
int16_t ShortList2[SHORT_LIST2_SIZE];

namespace {
// The lists start empty in every program, the headless tools too, which
// save games without running the modules' resets (zeros would name player 0).
const bool gListsStartEmpty = [] {
  std::fill(std::begin(ShortList), std::end(ShortList), SHORT_LIST_EMPTY);
  std::fill(std::begin(ShortList2), std::end(ShortList2), SHORT_LIST_EMPTY);
  return true;
}();
}  // namespace
