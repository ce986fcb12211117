// The ground-effect ring.
#include "gamecode/effectqueue.h"

#include "engine/reset.h"

namespace {

// Holds 16 ground marks as a ring. Add writes at next and advances it modulo the size, so the 17th
// mark overwrites the first; Get indexes the array by slot, not by age. Add converts a 256-step
// angle to radians, so 64 becomes π/2. Clear value-initialises the whole state and runs at each
// match reset.
struct EffectQueueState {
  EffectQueueEntry entries[EFFECT_QUEUE_SIZE];
  int next;
};
EffectQueueState gEffects{};

}  // namespace

void EffectQueue_Add(int32_t x, int32_t y, float scale, int angle256, int kind) {
  EffectQueueEntry& e = gEffects.entries[gEffects.next];
  e.active = 1;
  e.kind = static_cast<uint8_t>(kind);
  e.x = x;
  e.y = y;
  e.scale = scale;
  e.angle = static_cast<float>(angle256 * 3.141592653589793 / 128);
  gEffects.next = (gEffects.next + 1) % EFFECT_QUEUE_SIZE;
}

const EffectQueueEntry* EffectQueue_Get(int n) {
  if (n < 0 || n >= EFFECT_QUEUE_SIZE) return nullptr;
  return &gEffects.entries[n];
}

void EffectQueue_Clear() { gEffects = EffectQueueState{}; }

REGISTER_RESET(RESET_MATCH, EffectQueue_Clear);
