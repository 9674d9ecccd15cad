/*
 * Reads one registry value as raw bytes with its type, and turns such bytes into a text or a
 * number. The read opens and closes its own key; choosing the conversion that fits the type is
 * left to the caller.
 */
#include "lifecycle/RegistryValueRead.h"

#include <algorithm>

#include "platform/SystemErrors.h"

namespace corvane {

std::optional<TRegistryValue> ReadRegistryValue(platform::RegKey root, const std::string& subKey,
                                                const std::string& name, std::size_t bufferSize) {
  platform::RegKey key = 0;
  if (platform::RegOpen(root, subKey, platform::keyRead, key) != platform::errSuccess) return std::nullopt;
  TRegistryValue value;
  const bool read = platform::RegQuery(key, name, value.type, value.data) == platform::errSuccess &&
                    value.data.size() <= bufferSize;
  // The key is closed before the result is looked at, so a failed read leaves no handle open.
  platform::RegClose(key);
  if (!read) return std::nullopt;
  return value;
}

std::string TextUpToZero(const std::vector<std::uint8_t>& data) {
  return std::string(data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0}));
}

std::uint32_t DwordOf(const std::vector<std::uint8_t>& data) {
  std::uint32_t value = 0;
  // The lowest byte comes first: the bytes 2C 01 give 0x2C + 0x100 = 300. Missing bytes count as
  // zero, and those after the fourth are ignored.
  for (std::size_t i = 0; i < data.size() && i < 4; ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  return value;
}

}  // namespace corvane
