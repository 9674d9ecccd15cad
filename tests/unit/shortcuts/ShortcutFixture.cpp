/*
 * Prepares the installation state that the shortcut tests share, and gives them helpers to install
 * a packaged file and to build a shortcut to it. SetUp runs before each test, so changes a test
 * makes to the context do not reach the next one.
 */
#include "ShortcutFixture.h"

#include "folders/Paths.h"
#include "package/ProductTexts.h"
#include "platform/host/MachineDefaults.h"
#include "support/MachineFiles.h"
#include "tools/pack/MessageTable.h"

namespace corvane::test {

void ShortcutTest::SetUp() {
  parts.UseFreshMachine(platform::host::DefaultMachineIni() + "\n[drive D]\ntype=fixed\nlabel=Small\nfree=16\n");
  parts.messages = TMessageTable(EncodeMessageTable(BuiltInMessages()));
  TProductIdentity& product = parts.product;
  product.company = "Acme Corp";
  product.productName = "Acme Editor";
  product.version = "2.0";
  product.texts = DeriveProductTexts(product.company, "", product.productName, product.version);
  // The position in this list is the file index, so the order must match the index constants in
  // the header.
  parts.sections.files = PackagedFileNames({"Acme.exe", "Acme.ico", "Tools.ico", "UnTesselV.exe"});
  parts.UseApplicationFolder(kAppFolder);
  // BuildUninstallShortcut depends on this entry; without it there is no uninstall shortcut.
  parts.specialFolders.Add("%APPMENU%", {"Menu", kMenuFolder, false});
  parts.OpenLog(kLogPath);
}

void ShortcutTest::Install(std::uint16_t file, const std::string& path, const std::string& content) {
  // Both halves are needed: the steps look the path up by file index, and the file itself has to
  // exist at that path.
  parts.sections.files.At(file).installedPath = path;
  ASSERT_TRUE(CreateFolderChain(ExtractFilePath(path)));
  WriteMachineFile(path, content);
}

TShortcutData ShortcutTest::ProgramShortcut(const std::string& name) {
  TShortcutData shortcut;
  shortcut.targetFile = kProgramFile;
  shortcut.linkPath = std::string(kMenuFolder) + "\\Acme.lnk";
  shortcut.shortcutName = name;
  return shortcut;
}

}  // namespace corvane::test
