#pragma once
// Header records in the manifest's form, shared by the JSON report and the manifest rewrite so
// both show them alike.

#include <functional>
#include <nlohmann/json.hpp>

#include "package/HeaderRecords.h"
#include "package/PackageHeader.h"
#include "tools/pack/CodePage.h"

namespace corvane {

using OrderedJson = nlohmann::ordered_json;

// {"mode": …} and, when the drive path is offered, its marker rule, all-drives option and folder.
OrderedJson RemovableDriveForm(const TPackageHeader& header, const CodePage& codePage);

// The backdrop's colours, flags and fonts, each font in the caller's form.
OrderedJson BackgroundForm(const TBackgroundSettings& background,
                           const std::function<OrderedJson(const TFontRecord&)>& font);

}  // namespace corvane
