/*
 * Checks that a library loads, that its routines are found by name, and which last error a failure
 * leaves behind. The libraries and broken files come from the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Library.h"
#include "platform/SystemErrors.h"
#include "unit/supportdll/SupportFixtures.h"

namespace corvane {
namespace {

using platform::Library;
using platform::RoutineAddress;

class LibraryTest : public test::SupportLibraryTest {};

TEST_F(LibraryTest, FindsTheRoutinesUnderTheirPlainNames) {
  Library library(PlaceSupportLibrary("records"));
  ASSERT_TRUE(library.Loaded());
  for (const char* name :
       {"AllowInstallation", "GetSystemFolders", "GetInstallFolders", "GetComponentSelection", "FinishDeployment"}) {
    EXPECT_NE(library.Find<RoutineAddress>(name), nullptr) << name;
  }
  // Reset first, so that the error checked below comes from the failed lookup. The name looked up
  // is the stdcall-decorated form, which must not be found.
  platform::SetLastError(platform::errSuccess);
  EXPECT_EQ(library.Find<RoutineAddress>("_AllowInstallation@4"), nullptr);
  EXPECT_EQ(platform::LastError(), platform::errProcNotFound);
}

TEST_F(LibraryTest, FailureToLoadSetsTheLastError) {
  // The first file is 64 bytes, "MZ" and 62 zeros. The last path adds ".none" to a placed file's
  // name, so nothing exists there.
  const struct {
    std::string path;
    std::uint32_t error;
  } cases[] = {
      {PlaceFile("windows.dll", std::string("MZ") + std::string(62, '\0')), platform::errBadExeFormat},
      {PlaceFile("text.dll", "not a library"), platform::errBadExeFormat},
      {PlaceFile("missing.dll", "") + ".none", platform::errModNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::SetLastError(platform::errSuccess);
    const Library library(c.path);
    EXPECT_FALSE(library.Loaded());
    EXPECT_EQ(platform::LastError(), c.error);
    EXPECT_EQ(library.Find<RoutineAddress>("AllowInstallation"), nullptr);
  }
}

}  // namespace
}  // namespace corvane
