#pragma once
// The package's bytes before the data start: the launcher with the runtime behind it, or, for a
// package that no Windows build went into, a placeholder that is no program.

#include <cstddef>
#include <optional>
#include <string>

#include "tools/pack/PackageSpec.h"

namespace corvane {

// The launcher's PE headers moved to kFirstPeHeaderOffset when they start before it, so that
// bytes 128 to 151 of the DOS stub are free for the launcher record and the data-start field.
// Throws Exception, its text beginning with `what`, when the image is no 32-bit x86 PE program
// or its headers have no room.
std::string FreeFirstStageFields(std::string launcher, const std::string& what);

// Where GNU ld puts the PE headers: behind its 64-byte DOS header and 64-byte DOS stub.
inline constexpr std::size_t kLinkerPeHeaderOffset = 128;

// The launcher as the linker wrote it, from the first stage's launcher part (the package's first
// runtimeOffset bytes): the launcher record and the data start cleared, and headers that the
// writer moved back at kLinkerPeHeaderOffset. Encoding it again gives the same bytes.
std::string LauncherAsBuilt(std::string launcherStage);

// Everything up to the data start, the data-start field filled in.
std::string EncodeFirstStage(const std::optional<FirstStageSpec>& stage);

// The same for a launcher and a runtime given as bytes; the `what`s name them in errors.
std::string EncodeLauncherStage(std::string launcher, const std::string& runtime, const std::string& launcherWhat,
                                const std::string& runtimeWhat);

}  // namespace corvane
