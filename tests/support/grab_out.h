// Grabs to look at by eye: with GAFFERON_GRAB_OUT naming a folder, the tests
// that take screen grabs copy them there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

inline bool GrabOutWanted() { return std::getenv("GAFFERON_GRAB_OUT") != nullptr; }

// The running test's own name for its n-th grab: "Suite.Test.tga", then
// "Suite.Test.2.tga" and on.
inline std::string TestGrabName(int n = 1) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info == nullptr ? "grab" : std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
  if (n > 1) name += "." + std::to_string(n);
  return name + ".tga";
}

// Copies `grab` into the GAFFERON_GRAB_OUT folder as `name` (nothing without it).
inline void CopyGrabOut(const std::filesystem::path& grab, const std::string& name) {
  const char* out = std::getenv("GAFFERON_GRAB_OUT");
  if (out == nullptr) return;
  std::error_code error;
  std::filesystem::copy_file(grab, std::filesystem::path(out) / name,
                             std::filesystem::copy_options::overwrite_existing, error);
  EXPECT_FALSE(error) << "copying " << grab << " into " << out << ": " << error.message();
}
