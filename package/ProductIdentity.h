#pragma once
// The product as the settings tokens 1 to 6 name it, with the texts derived from them.

#include <cstdint>
#include <string>

#include "package/ProductTexts.h"

namespace corvane {

struct TProductIdentity {
  std::string company;
  std::string companyWebAddress;
  std::string productName;
  std::string productWebAddress;
  std::string version;
  std::int32_t releaseDate = 0;  // days since 30 December 1899
  TProductTexts texts;
};

}  // namespace corvane
