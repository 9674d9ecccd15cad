#pragma once
// The package that corvane-inspect reads, named by a Linux path, and how its errors are told.

#include <exception>
#include <string>

#include "package/FirstStage.h"
#include "package/PackageStream.h"
#include "platform/Errors.h"

namespace corvane {

// A volume file that is not there: the inspector stops where the runtime would ask for it.
class EMissingVolume : public Exception {
 public:
  using Exception::Exception;
};

// Opens the package for the readers, which work with Windows paths: the simulated machine sees
// the Linux path as a path on drive Z:. A missing volume raises EMissingVolume naming its file.
TPackageStream OpenInspectedPackage(const std::string& linuxPath);

// What the bytes before the data start hold. Moves the stream to the start of volume 1.
TFirstStage ReadFirstStageOf(TPackageStream& package);

// The error's text; for zlib refusing the data, zlib's own reason rather than the runtime's "error".
std::string ProblemText(const std::exception& error);

}  // namespace corvane
