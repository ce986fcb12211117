/*
 * Keeps what start-up learns of the machine in two plain globals and one fixed root-path buffer,
 * with getters over them. GetCDDrive scans drive letters for the first CD-ROM, SetCDRootPath
 * formats that letter's root, and a registered reset puts every fact back to zero and the root to
 * empty.
 */
#include "engine/machine.h"

#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/reset.h"
#include "platform/platform.h"

int16_t LowMemoryPC = 0;
int16_t SlowCPU = 0;

namespace {

char gCDRootPath[8];

}  // namespace

char GetCDDrive() {
  uint32_t drives = PlatLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!(drives & (1u << (letter - 'A')))) continue;
    char root[4] = {letter, ':', '\\', 0};
    if (PlatDriveType(root) == PLAT_DRIVE_CDROM) return letter;
  }
  FatalError("Error: GetCDDrive(): no CD-ROM found\n");
}

const char* GetCDRootPath() { return gCDRootPath; }
// The 8-byte buffer holds a root such as "D:\" with its terminator to spare; snprintf cuts
// anything longer.
void SetCDRootPath(char drive) { std::snprintf(gCDRootPath, sizeof gCDRootPath, "%c:\\", drive); }
int16_t IsSlowCPU() { return SlowCPU; }
int16_t IsLowMemoryPC() { return LowMemoryPC; }

void MachineReset() {
  LowMemoryPC = 0;
  SlowCPU = 0;
  std::memset(gCDRootPath, 0, sizeof gCDRootPath);
}
REGISTER_RESET(RESET_ENGINE, MachineReset);
