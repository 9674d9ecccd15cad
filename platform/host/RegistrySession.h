#pragma once
// One registry call's view of the machine's registry, up to date with what other processes
// committed. A change holds the machine lock exclusively from before it looks until its record is
// appended. A read takes the lock (shared) only when the files changed since the last look: what
// the copy in memory held then is what they held, so it may answer at once.

#include <optional>
#include <string>

#include "platform/host/Machine.h"

namespace corvane::platform::host {

class RegistrySession {
 public:
  RegistrySession(Machine& machine, MachineLock::Mode mode) : files_(machine.RegistryFiles()) {
    if (mode == MachineLock::Mode::Shared && files_.UpToDate()) return;
    hold_.emplace(machine.Lock(), mode);
    files_.Current();
  }

  RegistryStore& Store() { return files_.Store(); }
  std::uint64_t Generation() const { return files_.Generation(); }
  // Makes a change durable that the store holds already (a record of RegFileFormat.h).
  void Commit(const std::string& record) { files_.Append(record); }

 private:
  host::RegistryFiles& files_;
  std::optional<MachineLock::Hold> hold_;
};

}  // namespace corvane::platform::host
