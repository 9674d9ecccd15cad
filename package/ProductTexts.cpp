/*
 * Joins company, product name, version and web address into titles and a contact text; product
 * "B", version "2" and company "A" give "B 2" and "A B 2".
 */
#include "package/ProductTexts.h"

namespace corvane {

TProductTexts DeriveProductTexts(const std::string& companyName, const std::string& companyWebAddress,
                                 const std::string& productName, const std::string& version) {
  TProductTexts texts;
  texts.productTitle = version.empty() ? productName : productName + " " + version;
  texts.fullProductTitle = companyName.empty() ? texts.productTitle : companyName + " " + texts.productTitle;
  texts.companyContact = companyWebAddress.empty() ? companyName : companyName + " (" + companyWebAddress + ")";
  return texts;
}

}  // namespace corvane
