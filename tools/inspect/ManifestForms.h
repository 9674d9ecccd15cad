#pragma once
// The package's records in the manifest's form, shared by the JSON report and the manifest rewrite
// so both show them alike.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "package/HeaderRecords.h"
#include "package/PackageHeader.h"
#include "package/TesselTypes.h"
#include "tools/pack/CodePage.h"

namespace corvane {

using OrderedJson = nlohmann::ordered_json;

// {"mode": …} and, when the drive path is offered, its marker rule, all-drives option and folder.
OrderedJson RemovableDriveForm(const TPackageHeader& header, const CodePage& codePage);

// The backdrop's colours, flags and fonts, each font in the caller's form.
OrderedJson BackgroundForm(const TBackgroundSettings& background,
                           const std::function<OrderedJson(const TFontRecord&)>& font);

// A prerequisite component's names, addresses and detection, without its stored installer.
OrderedJson PrerequisiteForm(const T3rdParty& component, const CodePage& codePage);

// The manifest key that gives a settings token's text, by the token's role ("product name" is
// "product.name"); empty for a role the manifest has no key for.
std::string ManifestKeyOfToken(const std::string& role);

// A DOS date and time as the manifest's local time "YYYY-MM-DDTHH:MM:SS"; a value that is no
// valid date as its number, "0x...".
std::string ManifestTimeText(std::uint32_t dosDateTime);

}  // namespace corvane
