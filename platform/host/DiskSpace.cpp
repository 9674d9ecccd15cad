#include "platform/host/DiskSpace.h"

namespace corvane::platform::host {

DiskSpace::DiskSpace(const std::map<char, DriveConfig>& drives) {
  for (const auto& [letter, drive] : drives)
    if (drive.free) free_[letter] = *drive.free;
}

std::optional<std::uint64_t> DiskSpace::Free(char drive) const {
  const auto found = free_.find(drive);
  if (found == free_.end()) return std::nullopt;
  return found->second;
}

bool DiskSpace::Resize(char drive, std::uint64_t oldSize, std::uint64_t newSize) {
  const auto found = free_.find(drive);
  if (found == free_.end() || oldSize == newSize) return true;
  if (newSize > oldSize && newSize - oldSize > found->second) return false;
  found->second = found->second + oldSize - newSize;
  changed_.insert(drive);
  return true;
}

std::map<char, std::uint64_t> DiskSpace::TakeChanges() {
  std::map<char, std::uint64_t> changes;
  for (char drive : changed_) changes[drive] = free_[drive];
  changed_.clear();
  return changes;
}

}  // namespace corvane::platform::host
