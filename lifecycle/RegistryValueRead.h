#pragma once
// One registry value read for detecting installed software: the key opened with read access
// alone, the value into a buffer of a fixed size, the key closed again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace corvane {

struct TRegistryValue {
  std::uint32_t type = platform::regNone;
  std::vector<std::uint8_t> data;
};

// Nothing when the key cannot be opened, or the value cannot be read or is larger than the buffer.
std::optional<TRegistryValue> ReadRegistryValue(platform::RegKey root, const std::string& subKey,
                                                const std::string& name, std::size_t bufferSize);

// The data as a text: its bytes up to the first zero.
std::string TextUpToZero(const std::vector<std::uint8_t>& data);
// The data as the little-endian number a zeroed 4-byte buffer holds after the read.
std::uint32_t DwordOf(const std::vector<std::uint8_t>& data);

}  // namespace corvane
