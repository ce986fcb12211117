// Where the season's parts meet the ones above them: the game (and the tools
// and tests that run whole days) connects the season's hooks into the menus
// and the match engine as it starts; a reset leaves them unset.
#pragma once

#include <cstdint>

// The busy pointer, menu background, names file, match view, human tactic,
// message box and news ticker hooks unset, as at start (the other hooks are
// reset with their modules).
void SeasonHooks_Reset();

// Points the season's hooks at the menus: the busy pointer, the redraw of the
// menu background, the names file, the news's message box and ticker box, the
// kits and tactics of a match, the continue option and the pages around the
// human club's match.
void SeasonHooks_ConnectGame();

// Points the match engine hooks (season/playfix.h) at the engine for the
// watched matches of human-managed clubs (the game does so as it starts; a
// tool may keep the background simulation for speed).
// The computer sides' tactic: the manager's tactic type x 5 + his style, his
// personality band / 2 (0-4).
void SeasonHooks_ConnectMatchEngine();
// The tactic number a computer side's manager picks, as above (0 for no
// manager).
int16_t ComputerSideTactic(int16_t manager);
