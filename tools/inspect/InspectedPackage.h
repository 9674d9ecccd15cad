#pragma once
// The package that corvane-inspect reads, named by a Linux path.

#include <string>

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

}  // namespace corvane
