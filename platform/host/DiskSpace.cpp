/*
 * Keeps the free bytes of limited drives and the net change since the last TakeChanges.
 */
#include "platform/host/DiskSpace.h"

namespace corvane::platform::host {

std::optional<std::uint64_t> DiskSpace::Free(char drive) const {
  const auto found = free_.find(drive);
  if (found == free_.end()) return std::nullopt;
  return found->second;
}

bool DiskSpace::Resize(char drive, std::uint64_t oldSize, std::uint64_t newSize) {
  const auto found = free_.find(drive);
  if (found == free_.end() || oldSize == newSize) return true;
  // Comparing first keeps the unsigned subtraction from wrapping.
  if (newSize > oldSize && newSize - oldSize > found->second) return false;
  // With 100 bytes free, growing a file from 30 to 50 leaves 80 and records 20 as taken.
  found->second = found->second + oldSize - newSize;
  taken_[drive] += static_cast<std::int64_t>(newSize) - static_cast<std::int64_t>(oldSize);
  return true;
}

std::map<char, std::int64_t> DiskSpace::TakeChanges() {
  std::map<char, std::int64_t> changes;
  for (const auto& [drive, taken] : taken_)
    if (taken != 0) changes[drive] = taken;
  taken_.clear();
  return changes;
}

}  // namespace corvane::platform::host
