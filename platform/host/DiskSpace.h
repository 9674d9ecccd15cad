#pragma once
// The free bytes of each drive, as machine.ini declares them. The count runs in memory; the
// machine stores the changed values back into machine.ini when it closes.

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/host/MachineConfig.h"

namespace corvane::platform::host {

class DiskSpace {
 public:
  explicit DiskSpace(const std::map<char, DriveConfig>& drives);

  // Nothing for a drive without a limit.
  std::optional<std::uint64_t> Free(char drive) const;
  // A file on the drive grows or shrinks from `oldSize` to `newSize` bytes; false, changing
  // nothing, when growing needs more bytes than are free.
  bool Resize(char drive, std::uint64_t oldSize, std::uint64_t newSize);
  // The drives whose free bytes changed since the last call, with their new values.
  std::map<char, std::uint64_t> TakeChanges();

 private:
  std::map<char, std::uint64_t> free_;
  std::set<char> changed_;
};

}  // namespace corvane::platform::host
