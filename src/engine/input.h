// Keyboard, mouse and joysticks.
//
// Keys are numbered by their key index: the extended-key bit x 128 + the
// 7-bit scan code, 0 to 255 (key 1 is Escape).
#pragma once

#include <cstdint>

constexpr int KEY_TABLE_SIZE = 257;
constexpr int KEY_LANGUAGE_KEYS = 89;
constexpr int KEY_QUEUE_SIZE = 64;
constexpr int MAX_JOYSTICKS = 4;

void InitKeyboardInterrupt();
void ClearKeyboardInterrupt();
void SetKeyboardLanguage(int language);
int KeyIsInitialised();
int KeyIsDown(int key);
int KeyWasPressed(int key);
// As KeyWasPressed; *withAlt (when given) is 1 when an Alt key (either) was
// held as the key went down, else 0. A chord typed quickly often lets Alt go
// before the frame that reads the key, so "Alt is held now" misses it.
int KeyWasPressedWithAlt(int key, int* withAlt);
// Whether either Alt key is held.
int KeyAltIsDown();
// The keys whose press is latched (not yet read), in the order they were
// first pressed since their last read, at most `capacity` of them (a
// KEY_TABLE_SIZE table holds them all); answers how many. Takes no latch.
int KeyPressesInOrder(int* keys, int capacity);
// As KeyWasPressed, but a press only when the key went down since the last
// read; the auto-repeat of a key held down is not one. Takes the latch.
int KeyWasNewlyPressed(int key);
int KeyGetLast();
uint8_t KeyToAscii(int key, int shifted);
int KeyAsciiAvailable();
uint8_t KeyAsciiRead();
void KeyFlush();

void InitMouseDriver();
void ResetMouseDriver();
void ReadMouseDriver(int* dx, int* dy, int* buttons);
void MarkMouseDriverNotReady();
void UninitMouseDriver();
int16_t MouseDriverState();  // 0 not initialised, 1 not ready, 2 ready
// Where the mouse is over the game's window, in the screen's pixels, while
// the driver is ready and the window's back end knows it; false when only
// the mouse's motion is known.
bool ReadMouseWindowPosition(int* x, int* y);
// The same, but true only when the mouse was seen at a new place since the
// last call that answered true: a pointer the game moves itself (keys, a
// menu opening with it in the middle) stays until the mouse moves, then
// stands where the mouse is.
bool ReadMouseWindowMove(int* x, int* y);

struct JoystickState {
  int16_t buttons;  // -1: the joystick could not be read
  int16_t x;
  int16_t y;
  int16_t marker;  // -1: its capabilities could not be read
};
void InitJoysticks();
const JoystickState* ReadJoysticks();
uint32_t JoystickCount();

// Forget all input state without platform calls (tests).
void KeyboardReset();
void MouseReset();
