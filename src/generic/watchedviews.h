// The game's own views of a watched match: the commentator and the three
// displays, the match's sound effects, the information strip and the
// in-match menus. The friendly and a watched fixture are shown with them.
#pragma once

#include "gamecode/matchviews.h"

const MatchViews& WatchedMatchViews();
