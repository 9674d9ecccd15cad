#pragma once
// The package's font records as fonts of the widget layer.

#include "package/HeaderRecords.h"
#include "platform/forms/Font.h"

namespace corvane {

// A record without a name or size keeps the default's, so a sparse record still gives a usable font.
forms::TFont ToFont(const TFontRecord& record);

}  // namespace corvane
