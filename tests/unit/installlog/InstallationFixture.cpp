/*
 * Builds the state that the log and uninstall tests start from: a fresh machine, numbered
 * messages, packaged files, special folders and a product. SetUp ends by calling SetProduct, which
 * tests call again to try other names, addresses or versions.
 */
#include "InstallationFixture.h"

namespace corvane {
namespace {

// "Text N" for message N, but 59, which holds a conversion the log must keep unformatted.
std::string MessageText() {
  std::string text;
  // Makes 91 lines, one per message number, so a test can tell from "Text 60" alone which message
  // was used.
  for (int index = 0; index <= 90; ++index)
    text += (index == 59 ? std::string("Remove %s from this computer") : "Text " + std::to_string(index)) + "\r\n";
  return text;
}

}  // namespace

void InstallationTest::SetUp() {
  parts.UseFreshMachine();
  parts.messages = TMessageTable(MessageText());
  parts.sections.files =
      test::PackagedFileNames({"Pear.ico", "PearWriter.exe", "PearWriter.hlp", "UnTessel.exe", "UnTesselV.exe"}, 1);
  parts.UseApplicationFolder(kApplicationFolder);
  parts.specialFolders.Add("%APPCOMMONFOLDER%", {"Shared files", "C:\\Program Files\\Common Files\\Orchard", true});
  parts.specialFolders.Add("%APPMENU%", {"Menu folder", parts.systemFolders.programs + "\\Pear Writer", false});
  SetProduct("Orchard Soft", "https://orchard.example", "Pear Writer", "https://orchard.example/pear", "2.5.1");
}

void InstallationTest::SetProduct(const std::string& company, const std::string& companyWebAddress,
                                  const std::string& name, const std::string& productWebAddress,
                                  const std::string& version) {
  TProductIdentity& product = parts.product;
  product.company = company;
  product.companyWebAddress = companyWebAddress;
  product.productName = name;
  product.productWebAddress = productWebAddress;
  product.version = version;
  product.releaseDate = 45351;  // 2024-02-29
  // The texts are derived from the values set above. A test that assigned a product field directly
  // would leave them stale, so changes go through SetProduct.
  product.texts = DeriveProductTexts(company, companyWebAddress, name, version);
}

}  // namespace corvane
