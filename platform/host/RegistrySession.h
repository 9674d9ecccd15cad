#pragma once
// One registry call's view of the machine's registry: the machine lock held (shared to read,
// exclusive to change) and the store up to date with what other processes committed.

#include <string>

#include "platform/host/Machine.h"

namespace corvane::platform::host {

class RegistrySession {
 public:
  RegistrySession(Machine& machine, MachineLock::Mode mode)
      : hold_(machine.Lock(), mode), files_(machine.RegistryFiles()), store_(files_.Current()) {}

  RegistryStore& Store() { return store_; }
  std::uint64_t Generation() const { return files_.Generation(); }
  // Makes a change durable that the store holds already (a record of RegFileFormat.h).
  void Commit(const std::string& record) { files_.Append(record); }

 private:
  MachineLock::Hold hold_;
  host::RegistryFiles& files_;
  RegistryStore& store_;
};

}  // namespace corvane::platform::host
