#pragma once
// The two programs of a package's first stage as corvane-pack takes them, so that a manifest can
// name them: the launcher as the linker wrote it, and the runtime.

#include <optional>
#include <string>

#include "package/PackageStream.h"

namespace corvane {

struct TFirstStagePrograms {
  std::string launcher;
  std::string runtime;
};

// Nothing for the placeholder stage. Raises Exception when the bytes before the data start are not
// what corvane-pack writes, of a launcher and runtime or as the placeholder.
std::optional<TFirstStagePrograms> ReadFirstStagePrograms(TPackageStream& package);

}  // namespace corvane
