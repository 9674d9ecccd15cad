#include "engine/SharedFiles.h"

#include <algorithm>

namespace corvane {
namespace {

// Counts are read into a 32-bit variable: longer data does not fit and reads as no count.
constexpr std::size_t kCountSize = 4;

}  // namespace

// The bytes that were stored go into the low ones.
std::optional<std::int32_t> ReadSharedCount(const TRegistryKey& key, const std::string& path) {
  const auto data = key.ReadData(path, kCountSize);
  if (!data) return std::nullopt;
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < data->size(); ++i) count |= static_cast<std::uint32_t>((*data)[i]) << (8 * i);
  return static_cast<std::int32_t>(count);
}

void TSharedFileCounter::Open() {
  key_ = TRegistryKey::Open(platform::hkeyLocalMachine, kSharedDllsKey);
}

void TSharedFileCounter::CountSharedFile(TCopyData& item, bool targetExisted, bool loggedBefore) const {
  const std::optional<std::int32_t> existing = ReadSharedCount(key_, item.targetPath);
  std::int64_t count = targetExisted && !loggedBefore ? 2 : 1;
  if (existing) {
    item.shared = true;
    count = std::max<std::int64_t>(std::int64_t{*existing} + (loggedBefore ? 0 : 1), count);
  }
  if (item.shared) key_.SetDWord(item.targetPath, static_cast<std::uint32_t>(count));
}

}  // namespace corvane
