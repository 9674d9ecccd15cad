#pragma once
// The test support libraries (tests/fixtures/supportdll), placed where the startup puts the
// extracted support DLL, and what they leave behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::test {

// Each test starts clean: on the host with a fresh simulated machine of its own.
class SupportLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // A copy of the variant's library ("records", "raises", ...) in the temporary folder.
  std::string PlaceSupportLibrary(const std::string& variant) const;
  // A file with these bytes in the temporary folder.
  std::string PlaceFile(const std::string& name, const std::string& bytes) const;
};

// The calls that the "records" variant at `libraryPath` wrote down, one a line.
std::vector<std::string> RecordedCalls(const std::string& libraryPath);

}  // namespace corvane::test
