#pragma once
// The texts derived from the settings tokens that name the product and its maker.

#include <string>

namespace corvane {

struct TProductTexts {
  std::string productTitle;      // product name [+ " " + version]
  std::string fullProductTitle;  // [company + " "] + product title
  std::string companyContact;    // company [+ " (" + web address + ")"]
};

TProductTexts DeriveProductTexts(const std::string& companyName, const std::string& companyWebAddress,
                                 const std::string& productName, const std::string& version);

}  // namespace corvane
