#include "InstallationFixture.h"

#include "folders/SystemFolders.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

// "Text N" for message N, but 59, which holds a conversion the log must keep unformatted.
std::string MessageText() {
  std::string text;
  for (int index = 0; index <= 90; ++index)
    text += (index == 59 ? std::string("Remove %s from this computer") : "Text " + std::to_string(index)) + "\r\n";
  return text;
}

TPackagedFile Packaged(const std::string& name) {
  TPackagedFile file;
  file.name = name;
  return file;
}

}  // namespace

TProgressLine& TNoProgress::AddProgressLine(const std::string& caption) {
  ADD_FAILURE() << "progress line \"" << caption << "\" added";
  throw Exception("no progress lines here");
}

void InstallationTest::SetUp() {
  test::UseFreshMachine();
  systemFolders = ResolveSystemFolders();
  messages = TMessageTable(MessageText());
  sections.files = TPackagedFiles(
      {Packaged("Pear.ico"), Packaged("PearWriter.exe"), Packaged("PearWriter.hlp"), Packaged("UnTessel.exe"),
       Packaged("UnTesselV.exe")},
      1);
  specialFolders.Add("%APPFOLDER%", {"Program folder", kApplicationFolder, false});
  specialFolders.Add("%APPCOMMONFOLDER%", {"Shared files", "C:\\Program Files\\Common Files\\Orchard", true});
  specialFolders.Add("%APPMENU%", {"Menu folder", systemFolders.programs + "\\Pear Writer", false});
  SetProduct("Orchard Soft", "https://orchard.example", "Pear Writer", "https://orchard.example/pear", "2.5.1");
  context.applicationFolder = kApplicationFolder;
}

void InstallationTest::SetProduct(const std::string& company, const std::string& companyWebAddress,
                                  const std::string& name, const std::string& productWebAddress,
                                  const std::string& version) {
  product.company = company;
  product.companyWebAddress = companyWebAddress;
  product.productName = name;
  product.productWebAddress = productWebAddress;
  product.version = version;
  product.releaseDate = 45351;  // 2024-02-29
  product.texts = DeriveProductTexts(company, companyWebAddress, name, version);
}

}  // namespace corvane
