#pragma once
// A regular installation's context on a fresh host machine, for the log and uninstall steps: a
// product from "Orchard Soft" with four packaged files after one support file (an icon), the last
// two the uninstallers, and the package's three special folders. A test that needs another
// machine calls test::UseFreshMachine with its machine.ini.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/InstallationContext.h"
#include "support/InstallationParts.h"
#include "support/ProgressDisplays.h"

namespace corvane {

// File indices of the fixture's packaged file table.
inline constexpr std::uint16_t kIconFile = 0;  // the support file
inline constexpr std::uint16_t kProgramFile = 1;
inline constexpr std::uint16_t kHelpFile = 2;
inline constexpr std::uint16_t kClassicUninstallerFile = 3;
inline constexpr std::uint16_t kVistaUninstallerFile = 4;

inline constexpr const char* kApplicationFolder = "C:\\Program Files\\Orchard\\Pear Writer";

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override;

  void SetProduct(const std::string& company, const std::string& companyWebAddress, const std::string& name,
                  const std::string& productWebAddress, const std::string& version);
  // The installed path of a packaged file.
  void Install(std::uint16_t file, const std::string& path) { parts.sections.files.At(file).installedPath = path; }

  test::NoProgress progress;  // the log and uninstall steps show none
  test::InstallationParts parts{progress};
  TInstallationContext& context = parts.context;
};

}  // namespace corvane
