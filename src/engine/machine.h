// What start-up learns of the machine, for every layer to ask: the CD drive
// and its root, whether memory is low and whether the CPU is slow.
#pragma once

#include <cstdint>

extern int16_t LowMemoryPC;
extern int16_t SlowCPU;

// The first CD-ROM drive's letter; no CD-ROM stops the program.
char GetCDDrive();
// The CD's root ("D:\"): empty until start-up sets it from the drive letter.
const char* GetCDRootPath();
void SetCDRootPath(char drive);
int16_t IsSlowCPU();
int16_t IsLowMemoryPC();

// The machine's facts as at program start (a registered reset).
void MachineReset();
