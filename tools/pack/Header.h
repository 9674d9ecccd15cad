#pragma once
// The package header: message table, settings string and the fixed fields behind them.

#include <string>

#include "tools/pack/PackageSpec.h"

namespace corvane {

// The 39-byte font record.
std::string EncodeFontRecord(const FontRecord& font, const std::string& where);
// The 97-byte background settings record.
std::string EncodeBackgroundRecord(const BackgroundOptions& background);
// The form-feed separated settings tokens and the final character.
std::string EncodeSettingsString(const PackageSpec& spec);
// The whole header as it follows the volume size, its blocks compressed.
std::string EncodeHeader(const PackageSpec& spec);

}  // namespace corvane
