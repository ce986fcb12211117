// The match of a fixture that a human-managed club plays, as the match day
// hands it over: the MatchSetup is written, the menus are left.
#pragma once

#include <cstdint>
#include <cstdio>

struct MatchViews;

// Plays the match the MatchSetup describes from the match layer's start state
// (whatever earlier matches left behind), the set-up kept as written and the
// steps of play as installed (the players' own handlers added), and answers the
// MatchResult. The motions are read for the match and given back after it.
uint8_t* PlayFixtureMatch();
// The views a fixture's match is shown with while it is played. The game
// watches its fixtures with its own views (WatchedMatchViews): the displays,
// the sound and the in-match menus. With none (nullptr, the tools' matches,
// which nobody watches) the match keeps the views its caller set (the empty
// ones unless a tool set its own), and the in-match menus return at once with
// the shoot-out takers in the default order.
void FixtureMatch_ShowWith(const MatchViews* views);
// The match layer from its start state for the MatchSetup as written: every
// match module reset, the set-up, the installed steps of play and the match's views
// kept, the players' own handlers added.
void PrepareMatchLayer();

// Where everything stands: one "frame" line (the period and its frame given,
// the state, the ball, the active players, the holders) and one "object"
// line per match object. For stalls and the tools.
void PrintMatchSituation(std::FILE* out, int frame);
