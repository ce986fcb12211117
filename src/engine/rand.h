// The game's random number generator. Every roll of the game comes from here,
// so a run started from a known seed repeats exactly.
#pragma once

#include <cstdint>

// state = state * 1103515245 + 12345; result = (state >> 16) & 32767.
void GameSeedRandom(uint32_t seed);
int GameRandom();
constexpr int GAME_RAND_MAX = 32767;

uint32_t GameRandomState();
void GameSetRandomState(uint32_t state);

// The generator's arithmetic on a state of the caller's own: a long run of
// rolls can draw on a copy of GameRandomState() (the same numbers, without a
// call per roll) and hand it back with GameSetRandomState().
inline int GameRandomStep(uint32_t* state) {
  *state = *state * 1103515245u + 12345u;
  return static_cast<int>((*state >> 16) & 32767u);
}
// The state n rolls on from this one, in as many steps as n has bits.
uint32_t GameRandomAdvance(uint32_t state, int32_t n);

// The state before anything seeds the generator.
constexpr uint32_t GAME_RAND_START_SEED = 1;
// Back to the start state (a registered reset).
void RandReset();

// The rolls of what only shows a match (the crowd and the effects a viewer
// hears, the commentator's choice of words) come from streams of their own
// with the same arithmetic, so however the match is followed, and whatever
// the sound settings, the match's own rolls above stay the same. Each stream
// has its own state; ShowSeedRandom starts them all from one seed.
enum ShowStream { SHOW_SOUND, SHOW_COMMENTARY, SHOW_STREAMS };
void ShowSeedRandom(uint32_t seed);
int ShowRandom(ShowStream stream);
uint32_t ShowRandomState(ShowStream stream);
void ShowSetRandomState(ShowStream stream, uint32_t state);
