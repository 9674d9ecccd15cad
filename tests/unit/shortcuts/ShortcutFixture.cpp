#include "ShortcutFixture.h"

#include "folders/Paths.h"
#include "package/ProductTexts.h"
#include "platform/host/MachineDefaults.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "tools/pack/MessageTable.h"

namespace corvane::test {

TProgressLine& NoProgress::AddProgressLine(const std::string& caption) {
  ADD_FAILURE() << "progress line added: " << caption;
  return unexpected_;
}

void ShortcutTest::SetUp() {
  UseFreshMachine(platform::host::DefaultMachineIni() + "\n[drive D]\ntype=fixed\nlabel=Small\nfree=16\n");
  parts.systemFolders = ResolveSystemFolders();
  parts.messages = TMessageTable(EncodeMessageTable(BuiltInMessages()));
  TProductIdentity& product = parts.product;
  product.company = "Acme Corp";
  product.productName = "Acme Editor";
  product.version = "2.0";
  product.texts = DeriveProductTexts(product.company, "", product.productName, product.version);
  parts.sections.files = PackagedFileNames({"Acme.exe", "Acme.ico", "Tools.ico", "UnTesselV.exe"});
  parts.specialFolders.Add("%APPFOLDER%", {"Program folder", kAppFolder, false});
  parts.specialFolders.Add("%APPMENU%", {"Menu", kMenuFolder, false});
  context.applicationFolder = kAppFolder;
  context.logPath = kLogPath;
  ASSERT_TRUE(CreateFolderChain(kAppFolder));
  context.log.Create(context.logPath);
}

void ShortcutTest::Install(std::uint16_t file, const std::string& path, const std::string& content) {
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
