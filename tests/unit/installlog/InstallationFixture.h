#pragma once
// A regular installation's context on a fresh host machine, for the log and uninstall steps: a
// product from "Orchard Soft" with four packaged files after one support file (an icon), the last
// two the uninstallers, and the package's three special folders. A test that needs another
// machine calls test::UseFreshMachine with its machine.ini.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/InstallationContext.h"
#include "folders/SpecialFolders.h"
#include "folders/SystemFolderList.h"

namespace corvane {

// File indices of the fixture's packaged file table.
inline constexpr std::uint16_t kIconFile = 0;  // the support file
inline constexpr std::uint16_t kProgramFile = 1;
inline constexpr std::uint16_t kHelpFile = 2;
inline constexpr std::uint16_t kClassicUninstallerFile = 3;
inline constexpr std::uint16_t kVistaUninstallerFile = 4;

inline constexpr const char* kApplicationFolder = "C:\\Program Files\\Orchard\\Pear Writer";

// The log and uninstall steps show no progress; a line added fails the test.
class TNoProgress : public TProgressDisplay {
 public:
  TProgressLine& AddProgressLine(const std::string& caption) override;
  void RemoveProgressLines() override {}
  void ProcessMessages() override {}
  void RepaintWindows() override {}
};

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override;

  void SetProduct(const std::string& company, const std::string& companyWebAddress, const std::string& name,
                  const std::string& productWebAddress, const std::string& version);
  // The installed path of a packaged file.
  void Install(std::uint16_t file, const std::string& path) { sections.files.At(file).installedPath = path; }

  TPackageStream package;
  TPackageSections sections;
  TSupportFiles supportFiles{"C:\\Users\\user\\AppData\\Local\\Temp\\"};
  TMessageTable messages;
  TProductIdentity product;
  TSystemFolders systemFolders;
  TSpecialFolders specialFolders;
  TSystemFolderList systemFolderList;
  std::string packagePath = "D:\\Setup\\PearWriter.exe";
  bool removableDrivePath = false;
  std::string removableDriveFolder;
  TPlaceholderExpander expander{systemFolders, specialFolders,     systemFolderList,
                                packagePath,   removableDrivePath, removableDriveFolder};

  TNoProgress progress;
  TInstallationContext context{.package = package,
                               .sections = sections,
                               .supportFiles = supportFiles,
                               .messages = messages,
                               .product = product,
                               .expander = expander,
                               .systemFolders = systemFolders,
                               .progress = progress,
                               .mainCaption = {},
                               .copyList = {},
                               .shortcutList = {},
                               .webShortcutList = {},
                               .desktopShortcut = {},
                               .registerList = {},
                               .installedFiles = {},
                               .previousFiles = {},
                               .registryEntries = {},
                               .applicationFolder = {},
                               .logPath = {},
                               .log = {}};
};

}  // namespace corvane
