#include "engine/rand.h"

#include "engine/reset.h"

namespace {
uint32_t gRandState = GAME_RAND_START_SEED;
uint32_t gShowState[SHOW_STREAMS] = {GAME_RAND_START_SEED, GAME_RAND_START_SEED};

int Step(uint32_t& state) { return GameRandomStep(&state); }

// The stream's own starting state from the common seed: the streams never
// walk in step with each other or with the match.
uint32_t StreamSeed(uint32_t seed, int stream) { return seed ^ (0x9E3779B9u * static_cast<uint32_t>(stream + 1)); }

ShowStream Valid(ShowStream stream) { return stream >= 0 && stream < SHOW_STREAMS ? stream : SHOW_SOUND; }
}  // namespace

void GameSeedRandom(uint32_t seed) { gRandState = seed; }

int GameRandom() { return Step(gRandState); }

uint32_t GameRandomState() { return gRandState; }
void GameSetRandomState(uint32_t state) { gRandState = state; }

// x -> a x + c taken n times is x -> A x + C, built from the step's binary
// powers.
uint32_t GameRandomAdvance(uint32_t state, int32_t n) {
  uint32_t a = 1103515245u, c = 12345u;  // one step, then squared
  uint32_t bigA = 1u, bigC = 0u;          // the steps taken so far
  for (uint32_t k = static_cast<uint32_t>(n); k != 0; k >>= 1) {
    if (k & 1u) {
      bigA *= a;
      bigC = bigC * a + c;
    }
    c = c * a + c;
    a *= a;
  }
  return bigA * state + bigC;
}

void ShowSeedRandom(uint32_t seed) {
  for (int s = 0; s < SHOW_STREAMS; ++s) gShowState[s] = StreamSeed(seed, s);
}

int ShowRandom(ShowStream stream) { return Step(gShowState[Valid(stream)]); }

uint32_t ShowRandomState(ShowStream stream) { return gShowState[Valid(stream)]; }
void ShowSetRandomState(ShowStream stream, uint32_t state) { gShowState[Valid(stream)] = state; }

void RandReset() {
  gRandState = GAME_RAND_START_SEED;
  for (uint32_t& s : gShowState) s = GAME_RAND_START_SEED;
}
REGISTER_RESET(RESET_ENGINE, RandReset);
