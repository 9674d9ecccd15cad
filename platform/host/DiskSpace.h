#pragma once
// The free bytes of each drive that has a limit. The count runs in memory; when this process
// changed it, the machine stores what the drives hold into machine.ini as it closes
// (Machine::CommitSpace).

#include <cstdint>
#include <map>
#include <optional>

namespace corvane::platform::host {

class DiskSpace {
 public:
  DiskSpace() = default;
  // By drive letter; drives without an entry have no limit.
  explicit DiskSpace(std::map<char, std::uint64_t> free) : free_(std::move(free)) {}

  // Nothing for a drive without a limit.
  std::optional<std::uint64_t> Free(char drive) const;
  // A file on the drive grows or shrinks from `oldSize` to `newSize` bytes; false, changing
  // nothing, when growing needs more bytes than are free.
  bool Resize(char drive, std::uint64_t oldSize, std::uint64_t newSize);
  // The bytes each drive took (positive) or gave back since the last call.
  std::map<char, std::int64_t> TakeChanges();

 private:
  std::map<char, std::uint64_t> free_;
  std::map<char, std::int64_t> taken_;
};

}  // namespace corvane::platform::host
