#pragma once
// The package's bytes before the data start: the launcher with the runtime behind it, or, for a
// package that no Windows build went into, a placeholder that is no program.

#include <optional>
#include <string>

#include "tools/pack/PackageSpec.h"

namespace corvane {

// The launcher's PE headers moved to kFirstPeHeaderOffset when they start before it, so that
// bytes 128 to 151 of the DOS stub are free for the launcher record and the data-start field.
// Throws Exception, its text beginning with `what`, when the image is no 32-bit x86 PE program
// or its headers have no room.
std::string FreeFirstStageFields(std::string launcher, const std::string& what);

// Everything up to the data start, the data-start field filled in.
std::string EncodeFirstStage(const std::optional<FirstStageSpec>& stage);

}  // namespace corvane
