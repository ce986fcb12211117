// Start-up and shutdown: the process entry, the options file and the order in
// which the engine services come up and go down. The game's top layer: it
// brings up every layer below and connects their hooks.
#pragma once

#include <cstdint>

#include "engine/machine.h"
#include "engine/winlib.h"

constexpr int MAX_COMMAND_WORDS = 255;  // words after the program path

extern uint32_t WindowFlags;  // bit 0: run in a window

int WinMain(WinHandle instance, WinHandle previous, const char* commandLine, int showCommand);
int GameMain(int wordCount, char** words);
void InitialisePC(int wordCount, char** words);
void UninitialisePC();
// OPTIONS.DAT: read at start (and left in place), written at the shutdown and
// when the window is closed, each time under a temporary name put in place
// once whole, so the old file stays until a new one replaces it. The file is
// a DAT0 container tagged "OPT0" of eight blocks: the video record, then the
// menu, effects and crowd volumes, the scanner, the camera view (16 bits
// each), the model detail (32 bits) and the player names (16 bits), all
// little-endian. A file of fewer blocks sets only the settings it holds.
// LoadOptionsFile answers null when the file was read or is not there, else
// what is wrong with it (and then no setting is changed).
const char* LoadOptionsFile();
void SaveOptionsFile();

// Splits a command line into the word list: word 0 is the program path,
// then at most MAX_COMMAND_WORDS words; ends with a null. Returns the count.
int BuildCommandWords(const char* programPath, const char* commandLine, char** words);

// Defaults for every option of OPTIONS.DAT.
void OptionsDefaults();

// Start-up's state as at program start (a registered reset).
void StartupReset();
