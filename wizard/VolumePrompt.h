#pragma once
// The runtime's question for a volume file that is not there.

#include <cstdint>
#include <string>

#include "package/MessageTable.h"
#include "platform/Dialogs.h"

namespace corvane {

// Message 50 with the volume number, in a box with an OK button only. The package stream asks
// again until the volume's file exists.
void PromptForVolume(const TMessageTable& messages, std::int64_t volume, platform::WindowHandle owner,
                     const std::string& caption);

}  // namespace corvane
