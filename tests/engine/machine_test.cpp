/*
 * Checks the CD drive lookup against the platform's drive, and checks that MachineReset clears the
 * root path that SetCDRootPath builds from a letter.
 */
#include "engine/machine.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(Machine, CdDriveIsFound) {
  EXPECT_EQ(GetCDDrive(), PLAT_CD_DRIVE);
}

TEST(Machine, CdRootIsTheDriveLetterAndItsRoot) {
  MachineReset();
  EXPECT_STREQ(GetCDRootPath(), "");
  SetCDRootPath('Q');
  EXPECT_STREQ(GetCDRootPath(), "Q:\\");
  MachineReset();
  EXPECT_STREQ(GetCDRootPath(), "");
}

}  // namespace
