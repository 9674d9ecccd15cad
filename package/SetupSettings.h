#pragma once
// The settings tokens as one record, read once in their order: the product (1 to 6), the extra
// line (7), the support files (8 to 11), the special folders' defaults (12 to 14) and, only with
// the header's background flag, the background window's image and texts (15 to 17).

#include <array>
#include <optional>
#include <string>

#include "package/ProductIdentity.h"
#include "package/SettingsTokens.h"

namespace corvane {

struct TBackgroundTokens {
  std::string imageFile;
  std::string topText;
  std::string bottomText;
};

struct TSetupSettings {
  TProductIdentity product;
  std::string extraLine;
  std::string iconFile;
  std::string readmeFile;
  std::string licenseFile;
  std::string supportDllFile;
  std::array<std::string, 3> folderDefaults;     // %APPFOLDER%, %APPCOMMONFOLDER%, %APPMENU%
  std::optional<TBackgroundTokens> background;  // only with the background flag
};

// Reads from token 1 whatever cursor `settings` has. A release date that is not a decimal number
// is a conversion error.
TSetupSettings ReadSetupSettings(const TSettingsTokens& settings, bool backgroundFlag);

}  // namespace corvane
