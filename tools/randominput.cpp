// randominput: writes a seeded run of random input events for an event
// script (GAFFERON_EVENTS): pointer moves, clicks, right clicks and drags over
// the 640 x 480 screen, and key presses (Escape, Return, the arrows, the
// function keys, letters and digits, Alt with a letter). The same arguments
// always give the same lines, so a run that goes wrong can be played again.
//
//   randominput --seed N [--events K] [--start T] [--gap MIN-MAX] [--close T]
//
// The events start at tick T (default 3000) and follow one another every
// MIN to MAX ticks (default 2-30; a gap of 0 puts two events in one frame).
// An Alt held for a shortcut (keydown, key, keyup) counts as one event, as
// does a drag (press, move, release); their lines run on over the next few
// ticks, so the next events may fall inside them (a key while the button is
// held). Scroll Lock (a grab) is never pressed. With --close the script ends
// with a "close" T ticks after the last event (a safety net for a run that did
// not end by itself).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// splitmix64: small, fast and the same on every machine.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
};

constexpr int kWidth = 640, kHeight = 480;

// Where a click lands: most anywhere on the screen, but the menu bar and the
// row of buttons along the bottom (where most screens keep their way on) a
// little more often than their share of the screen.
void PickPoint(Random& r, int* x, int* y) {
  const int where = r.Below(100);
  *x = r.Below(kWidth);
  if (where < 12)
    *y = r.Below(16);  // the menu bar
  else if (where < 30)
    *y = r.Between(430, kHeight - 1);  // the bottom buttons
  else
    *y = r.Below(kHeight);
}

const char* const kArrows[] = {"Up", "Down", "Left", "Right"};
const char* const kOtherKeys[] = {"Space", "Backspace", "Tab", "PageUp", "PageDown", "Home", "End", "Delete"};

std::string Letter(Random& r) {
  const int n = r.Below(36);
  if (n < 26) return std::string(1, static_cast<char>('A' + n));
  return std::string(1, static_cast<char>('0' + (n - 26)));
}

// One event (one or a few lines) at tick t.
void WriteEvent(Random& r, uint32_t t) {
  int x = 0, y = 0;
  const int kind = r.Below(100);
  if (kind < 32) {
    PickPoint(r, &x, &y);
    std::printf("%u click %d %d\n", t, x, y);
  } else if (kind < 44) {
    PickPoint(r, &x, &y);
    std::printf("%u move %d %d\n", t, x, y);
  } else if (kind < 51) {
    PickPoint(r, &x, &y);
    std::printf("%u rclick %d %d\n", t, x, y);
  } else if (kind < 54) {
    // A drag: pressed, moved a little later, let go a little after.
    const bool right = r.Below(4) == 0;
    PickPoint(r, &x, &y);
    int x2 = 0, y2 = 0;
    PickPoint(r, &x2, &y2);
    const uint32_t t2 = t + static_cast<uint32_t>(r.Between(1, 10));
    const uint32_t t3 = t2 + static_cast<uint32_t>(r.Between(1, 10));
    std::printf("%u %spress %d %d\n%u move %d %d\n%u %srelease %d %d\n", t, right ? "r" : "", x, y, t2, x2, y2, t3,
                right ? "r" : "", x2, y2);
  } else if (kind < 61) {
    std::printf("%u key Escape\n", t);
  } else if (kind < 68) {
    std::printf("%u key Return\n", t);
  } else if (kind < 78) {
    std::printf("%u key %s\n", t, kArrows[r.Below(4)]);
  } else if (kind < 84) {
    std::printf("%u key F%d\n", t, r.Between(1, 12));
  } else if (kind < 93) {
    std::printf("%u key %s\n", t, Letter(r).c_str());
  } else if (kind < 97) {
    std::printf("%u key %s\n", t, kOtherKeys[r.Below(static_cast<int>(sizeof kOtherKeys / sizeof *kOtherKeys))]);
  } else {
    // A shortcut typed with Alt held.
    std::printf("%u keydown Left Alt\n%u key %s\n%u keyup Left Alt\n", t, t + 1, Letter(r).c_str(), t + 2);
  }
}

bool ParseRange(const char* text, int* lo, int* hi) {
  char* end = nullptr;
  *lo = static_cast<int>(std::strtol(text, &end, 10));
  if (*end != '-') return false;
  *hi = static_cast<int>(std::strtol(end + 1, &end, 10));
  return *end == 0 && *lo >= 0 && *hi >= *lo;
}

int Usage() {
  std::fprintf(stderr, "usage: randominput --seed N [--events K] [--start T] [--gap MIN-MAX] [--close T]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 0;
  bool seeded = false;
  long events = 3000, start = 3000, close = -1;
  int gapLo = 2, gapHi = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    char* end = nullptr;
    if (word == "--seed") {
      seed = std::strtoull(value, &end, 10);
      seeded = *end == 0;
      if (!seeded) return Usage();
    } else if (word == "--events") {
      events = std::strtol(value, &end, 10);
      if (*end != 0 || events < 0) return Usage();
    } else if (word == "--start") {
      start = std::strtol(value, &end, 10);
      if (*end != 0 || start < 0) return Usage();
    } else if (word == "--close") {
      close = std::strtol(value, &end, 10);
      if (*end != 0 || close < 0) return Usage();
    } else if (word == "--gap") {
      if (!ParseRange(value, &gapLo, &gapHi)) return Usage();
    } else {
      return Usage();
    }
  }
  if (!seeded) return Usage();
  Random r{seed * 0x2545F4914F6CDD1Dull + 1};
  std::printf("# randominput --seed %llu --events %ld --start %ld --gap %d-%d\n",
              static_cast<unsigned long long>(seed), events, start, gapLo, gapHi);
  uint32_t t = static_cast<uint32_t>(start);
  for (long n = 0; n < events; ++n) {
    std::printf("# event %ld\n", n);
    WriteEvent(r, t);
    t += static_cast<uint32_t>(r.Between(gapLo, gapHi));
  }
  if (close >= 0) std::printf("%lu close\n", static_cast<unsigned long>(t + 20 + static_cast<uint32_t>(close)));
  return 0;
}
