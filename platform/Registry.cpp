/*
 * Turns strings and 32-bit numbers into the raw bytes that RegSet stores and RegQuery returns;
 * writes pass the error code on, reads reduce it to a bool.
 */
#include "platform/Registry.h"

#include <algorithm>

#include "platform/SystemErrors.h"

namespace corvane::platform {

std::uint32_t RegSetString(RegKey key, const std::string& name, const std::string& value) {
  return RegSet(key, name, regSz, value.c_str(), static_cast<std::uint32_t>(value.size() + 1));
}

std::uint32_t RegSetDword(RegKey key, const std::string& name, std::uint32_t value) {
  // Low byte first whatever the processor's byte order: 0x01020304 is stored as 04 03 02 01.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return RegSet(key, name, regDword, bytes, sizeof bytes);
}

bool RegReadString(RegKey key, const std::string& name, std::string& value) {
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  if (RegQuery(key, name, type, data) != errSuccess || (type != regSz && type != regExpandSz)) return false;
  // Data without a zero is taken whole, since find then returns end().
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  value.assign(data.begin(), end);
  return true;
}

}  // namespace corvane::platform
