// The keyboard: held keys, pressed latches, the last key, and characters
// through the selected keyboard language, read from the main window's key
// messages.
#include <algorithm>
#include <cstring>

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/onexit.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/winlib.h"

namespace {

constexpr int kLanguages = 5;
// The queue takes a character only while fewer than 62 wait unread, so at most 62 of its 64 slots
// are ever filled. written and read are free-running counters whose unsigned difference stays the
// waiting count even after they wrap. 64 divides 2^32, so "% KEY_QUEUE_SIZE" keeps naming the same
// slots across the wrap.
constexpr int kQueueLimit = 62;
constexpr int kLeftShift = 42, kRightShift = 54;
// With the extended bit as 128, the right Alt key is 128 + 56 = 184 in the key index.
constexpr int kLeftAlt = 56, kRightAlt = 128 + 56;

// A key-down while the key is already held is the keyboard's auto-repeat: it
// latches a press (menus step on with it, and it types), but not a new one.
constexpr uint8_t kRepeated = 1;
// Ordered above kRepeated: the hook writes kRepeated only into an empty latch, so a pending
// kNewPress is never weakened by the auto-repeat that follows it.
constexpr uint8_t kNewPress = 2;

// The one global keyboard; KeyboardReset value-initialises it, so every field starts at zero.
struct KeyboardState {
  int installed;
  // The slot WinAddWindowProc answers, handed back to WinRemoveWindowProc.
  uint16_t hookSlot;
  int language;
  // 1 from a key-down message until its key-up message.
  uint8_t held[KEY_TABLE_SIZE];
  uint8_t pressed[KEY_TABLE_SIZE];  // 0, kRepeated or kNewPress (the stronger kept)
  // Whether an Alt key was held when a latched press went down: a chord typed
  // quickly lets Alt go before the frame that reads the letter.
  uint8_t withAlt[KEY_TABLE_SIZE];
  // When each latched press went down, by a count of the presses latched: a
  // frame that reads several keys serves them in the order they were typed.
  uint32_t pressedAt[KEY_TABLE_SIZE];
  // The stamp counter: zero after ClearKeys, so the first press latched afterwards is stamped 1.
  uint32_t presses;
  // -1 means no key went down since KeyGetLast last read it.
  int32_t last;
  uint8_t queue[KEY_QUEUE_SIZE];
  uint32_t written, read;
} gKeyboard;

// The language tables, normal and shifted, for keys 0 to 88; built from the
// keys all five languages share and the keys where they differ.
struct LanguageTables {
  uint8_t normal[kLanguages][KEY_LANGUAGE_KEYS];
  uint8_t shifted[kLanguages][KEY_LANGUAGE_KEYS];
  // Zeroed first, so a key in neither list maps to 0, and the hook never queues a 0.
  LanguageTables() {
    std::memset(normal, 0, sizeof normal);
    std::memset(shifted, 0, sizeof shifted);
    struct Same {
      int key;
      uint8_t normal, shifted;
    };
    static const Same kSame[] = {
        {1, 0x1B, 0x1B}, {14, 0x08, 0x08}, {15, 0x09, 0x09}, {18, 'e', 'E'}, {19, 'r', 'R'}, {20, 't', 'T'},
        {22, 'u', 'U'},  {23, 'i', 'I'},   {24, 'o', 'O'},   {25, 'p', 'P'}, {28, 0x0D, 0x0D}, {31, 's', 'S'},
        {32, 'd', 'D'},  {33, 'f', 'F'},   {34, 'g', 'G'},   {35, 'h', 'H'}, {36, 'j', 'J'}, {37, 'k', 'K'},
        {38, 'l', 'L'},  {45, 'x', 'X'},   {46, 'c', 'C'},   {47, 'v', 'V'}, {48, 'b', 'B'}, {49, 'n', 'N'},
        {55, '*', '*'},  {57, ' ', ' '},   {71, '7', '7'},   {72, '8', '8'}, {73, '9', '9'}, {74, '-', '-'},
        {75, '4', '4'},  {76, '5', '5'},   {77, '6', '6'},   {78, '+', '+'}, {79, '1', '1'}, {80, '2', '2'},
        {81, '3', '3'},  {82, '0', '0'},   {83, '.', '.'},
    };
    // Shared keys are copied into every language column; the differing list below holds no key
    // that is also here.
    for (const Same& s : kSame)
      for (int l = 0; l < kLanguages; ++l) {
        normal[l][s.key] = s.normal;
        shifted[l][s.key] = s.shifted;
      }
    struct Differ {
      int key;
      uint8_t c[kLanguages][2];  // per language: normal, shifted
    };
    // clang-format off
    static const Differ kDiffer[] = {
      {2,  {{'1', '!'}, {'1', '!'}, {'1', '!'}, {'1', '!'}, {'1', '&'}}},
      {3,  {{'2', 0x22}, {'2', '@'}, {'2', 0x22}, {'2', 0x22}, {'2', 0xE9}}},
      {4,  {{'3', 0x9C}, {'3', '#'}, {'3', 0}, {'3', 0x9C}, {'3', 0x95}}},
      {5,  {{'4', '$'}, {'4', '$'}, {'4', '$'}, {'4', '$'}, {'4', ','}}},
      {6,  {{'5', '%'}, {'5', '%'}, {'5', '%'}, {'5', '%'}, {'5', '('}}},
      {7,  {{'6', '^'}, {'6', '^'}, {'6', '&'}, {'6', '^'}, {'6', '-'}}},
      {8,  {{'7', '&'}, {'7', '&'}, {'7', '/'}, {'7', '&'}, {'7', 0xE8}}},
      {9,  {{'8', '*'}, {'8', '*'}, {'8', '('}, {'8', '*'}, {'8', '_'}}},
      {10, {{'9', '('}, {'9', '('}, {'9', ')'}, {'9', '('}, {'9', 0xE7}}},
      {11, {{'0', ')'}, {'0', ')'}, {'0', '='}, {'0', ')'}, {'0', 0xE0}}},
      {12, {{'-', '_'}, {'-', '_'}, {0, '?'}, {'\'', 0}, {0xBA, ')'}}},
      {13, {{'=', '+'}, {'=', '+'}, {'\'', 0x60}, {0, 0}, {'+', '='}}},
      {16, {{'q', 'Q'}, {'q', 'Q'}, {'q', 'Q'}, {'q', 'Q'}, {'a', 'A'}}},
      {17, {{'w', 'W'}, {'w', 'W'}, {'w', 'W'}, {'w', 'W'}, {'z', 'Z'}}},
      {21, {{'y', 'Y'}, {'y', 'Y'}, {'z', 'Z'}, {'y', 'Y'}, {'y', 'Y'}}},
      {26, {{'[', '{'}, {'[', '{'}, {0, 0}, {'[', '{'}, {0x22, '^'}}},
      {27, {{']', '}'}, {']', '}'}, {'+', '*'}, {']', '}'}, {0xA3, '$'}}},
      {30, {{'a', 'A'}, {'a', 'A'}, {'a', 'A'}, {'a', 'A'}, {'q', 'Q'}}},
      {39, {{';', ':'}, {';', ':'}, {0, 0}, {0, 0}, {'m', 'M'}}},
      {40, {{'\'', '@'}, {'\'', 0x22}, {0, 0}, {0, 0}, {'%', 0xF9}}},
      {41, {{0x60, 0x60}, {0x60, '~'}, {0x5C, 0}, {0x5C, 0}, {0xB2, 0}}},
      {43, {{'#', '~'}, {0x5C, 0x7C}, {'#', 0}, {0, 0}, {0xB5, '*'}}},
      {44, {{'z', 'Z'}, {'z', 'Z'}, {'y', 'Y'}, {'z', 'Z'}, {'w', 'W'}}},
      {50, {{'m', 'M'}, {'m', 'M'}, {'m', 'M'}, {'m', 'M'}, {'?', ','}}},
      {51, {{',', '<'}, {',', '<'}, {',', ';'}, {',', ';'}, {'.', ';'}}},
      {52, {{'.', '>'}, {'.', '>'}, {'.', ':'}, {'.', ':'}, {'/', ':'}}},
      {53, {{'/', '?'}, {'/', '?'}, {'-', '_'}, {'-', '_'}, {0xA7, '!'}}},
      {86, {{0x5C, 0x7C}, {0, 0}, {'<', '>'}, {'<', '>'}, {'>', '<'}}},
    };
    // clang-format on
    for (const Differ& d : kDiffer)
      for (int l = 0; l < kLanguages; ++l) {
        normal[l][d.key] = d.c[l][0];
        shifted[l][d.key] = d.c[l][1];
      }
  }
};

// A function-local static, built on the first call and reused after that.
const LanguageTables& Tables() {
  static const LanguageTables t;
  return t;
}

bool AltHeld() { return gKeyboard.held[kLeftAlt] || gKeyboard.held[kRightAlt]; }

// Leaves the character queue, the language and the hook alone; KeyFlush empties the queue
// separately.
void ClearKeys() {
  std::memset(gKeyboard.held, 0, sizeof gKeyboard.held);
  std::memset(gKeyboard.pressed, 0, sizeof gKeyboard.pressed);
  std::memset(gKeyboard.withAlt, 0, sizeof gKeyboard.withAlt);
  std::memset(gKeyboard.pressedAt, 0, sizeof gKeyboard.pressedAt);
  gKeyboard.presses = 0;
  gKeyboard.last = -1;
}

// Messages other than key-down and key-up pass on to the window. Key messages end here. The index
// is bit 24 (extended) times 128 plus bits 16 to 22 (scan code). For example, an extended key with
// scan code 56 gives 184.
intptr_t KeyboardHook(WinHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message != WM_KEYDOWN && message != WM_KEYUP) return WinPassMessage(window, message, wParam, lParam);
  uint32_t l = static_cast<uint32_t>(lParam);
  int key = static_cast<int>(((l >> 24) & 1) * 128 + ((l >> 16) & 0x7F));
  // Bit 31 marks a release. Only held is cleared, so a press released before the frame reads it
  // stays latched.
  if (l & 0x80000000u) {
    gKeyboard.held[key] = 0;
    DPRINT(DEBUG_INPUT, 60, "KeyboardHook(): key %d up\n", key);
    return 0;
  }
  // Read before held is set: a down while already held is the auto-repeat.
  const bool repeat = gKeyboard.held[key] != 0;
  gKeyboard.held[key] = 1;
  // Stamped only when no press is pending, so a repeat of a latched key keeps its first place in
  // KeyPressesInOrder.
  if (!gKeyboard.pressed[key]) gKeyboard.pressedAt[key] = ++gKeyboard.presses;
  if (!repeat)
    gKeyboard.pressed[key] = kNewPress;
  else if (gKeyboard.pressed[key] == 0)
    gKeyboard.pressed[key] = kRepeated;
  // Set here and cleared only by the reads, so Alt seen at any down during the latch is
  // remembered.
  if (AltHeld()) gKeyboard.withAlt[key] = 1;
  gKeyboard.last = key;
  DPRINT(DEBUG_INPUT, 60, "KeyboardHook(): key %d down%s, alt %s\n", key, repeat ? " (repeat)" : "",
         AltHeld() ? "held" : "up");
  // Only keys 0 to 88 have characters, so extended keys are never typed. Shift is judged by the
  // held table at the moment of the press.
  if (key < KEY_LANGUAGE_KEYS) {
    bool shift = gKeyboard.held[kLeftShift] || gKeyboard.held[kRightShift];
    uint8_t c = KeyToAscii(key, shift ? 1 : 0);
    // A full queue drops the character, but the key itself is still latched above.
    if (c && gKeyboard.written - gKeyboard.read < static_cast<uint32_t>(kQueueLimit))
      gKeyboard.queue[gKeyboard.written++ % KEY_QUEUE_SIZE] = c;
  }
  return 0;
}

}  // namespace

// Installing twice is fatal. The exit handler removes the hook at program exit. Everything is
// cleared, including the queue, and the language goes back to 0.
void InitKeyboardInterrupt() {
  if (gKeyboard.installed)
    FatalError("Error: InitKeyboardInterrupt(): Cannot set keyboard interrupt if already running\n");
  gKeyboard.hookSlot = WinAddWindowProc(KeyboardHook);
  gKeyboard.installed = 1;
  OnExitAddEx(ClearKeyboardInterrupt, "ClearKeyboardInterrupt()");
  gKeyboard.language = 0;
  ClearKeys();
  gKeyboard.written = gKeyboard.read = 0;
  DPRINT(DEBUG_INPUT, 1, "InitKeyboardInterrupt(): initialised\n");
}

// Does not clear the key tables; they keep their last values until the next init or KeyFlush.
void ClearKeyboardInterrupt() {
  if (!gKeyboard.installed)
    FatalError("Error: ClearKeyboardInterrupt(): Cannot stop keyboard interrupt if not running\n");
  OnExitRemove(ClearKeyboardInterrupt);
  WinRemoveWindowProc(gKeyboard.hookSlot);
  gKeyboard.installed = 0;
  DPRINT(DEBUG_INPUT, 1, "ClearKeyboardInterrupt(): cleared\n");
}

void SetKeyboardLanguage(int language) {
  if (language < 0 || language >= kLanguages) FatalError("Error: SetKeyboardLanguage(): unknown language\n");
  gKeyboard.language = language;
}

int KeyIsInitialised() { return gKeyboard.installed; }

// Any index outside 0 to 256 answers 0.
int KeyIsDown(int key) { return key >= 0 && key < KEY_TABLE_SIZE && gKeyboard.held[key] ? 1 : 0; }

int KeyWasPressed(int key) { return KeyWasPressedWithAlt(key, nullptr); }

// *withAlt is zeroed first, so a caller sees 0 when nothing was latched. A read clears the latch
// and its Alt flag. The old stamp stays but is ignored until the next latch overwrites it.
int KeyWasPressedWithAlt(int key, int* withAlt) {
  if (withAlt) *withAlt = 0;
  if (key < 0 || key >= KEY_TABLE_SIZE || !gKeyboard.pressed[key]) return 0;
  if (withAlt) *withAlt = gKeyboard.withAlt[key];
  gKeyboard.pressed[key] = 0;
  gKeyboard.withAlt[key] = 0;
  return 1;
}

// The latch is cleared whatever it held, so a repeat read here is used up and answers 0.
int KeyWasNewlyPressed(int key) {
  if (key < 0 || key >= KEY_TABLE_SIZE) return 0;
  const uint8_t latch = gKeyboard.pressed[key];
  gKeyboard.pressed[key] = 0;
  gKeyboard.withAlt[key] = 0;
  return latch == kNewPress ? 1 : 0;
}

int KeyAltIsDown() { return AltHeld() ? 1 : 0; }

// Latched keys are sorted by stamp. For example, B stamped 1 and A stamped 2 come out as B, A. A
// small capacity keeps the earliest ones, and a negative capacity copies nothing.
int KeyPressesInOrder(int* keys, int capacity) {
  int latched[KEY_TABLE_SIZE];
  int count = 0;
  for (int key = 0; key < KEY_TABLE_SIZE; ++key)
    if (gKeyboard.pressed[key]) latched[count++] = key;
  std::sort(latched, latched + count,
            [](int a, int b) { return gKeyboard.pressedAt[a] < gKeyboard.pressedAt[b]; });
  count = std::min(count, std::max(capacity, 0));
  std::copy(latched, latched + count, keys);
  return count;
}

// Reading clears it: a second call with no new key answers -1.
int KeyGetLast() {
  int key = gKeyboard.last;
  gKeyboard.last = -1;
  return key;
}

// Uses the language set at the time of the call, not the one in force at the key press.
uint8_t KeyToAscii(int key, int shifted) {
  if (key < 0 || key >= KEY_LANGUAGE_KEYS) return 0;
  const LanguageTables& t = Tables();
  return shifted ? t.shifted[gKeyboard.language][key] : t.normal[gKeyboard.language][key];
}

int KeyAsciiAvailable() {
  if (!gKeyboard.installed) FatalError("Error: KeyAsciiAvailable(): keyboard not initialised\n");
  return static_cast<int>(gKeyboard.written - gKeyboard.read);
}

// Loops on Poll until the hook queues a character, so it never returns empty-handed.
uint8_t KeyAsciiRead() {
  if (!gKeyboard.installed) FatalError("Error: KeyAsciiRead(): keyboard not initialised\n");
  while (gKeyboard.written == gKeyboard.read) Poll();
  return gKeyboard.queue[gKeyboard.read++ % KEY_QUEUE_SIZE];
}

// Catching read up to written discards every waiting character.
void KeyFlush() {
  ClearKeys();
  gKeyboard.read = gKeyboard.written;
}

// Also zeroes installed, but makes no call to remove a hook that may still be registered.
void KeyboardReset() { gKeyboard = {}; }
REGISTER_RESET(RESET_ENGINE, KeyboardReset);
