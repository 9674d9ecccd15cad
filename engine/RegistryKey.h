#pragma once
// A registry key that the engine opens or creates, always with access 0x2001F (read, set-value and
// create-subkey rights), and that closes itself. The engine does not examine the results of its
// writes, so a key that could not be opened simply takes no writes and reads nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace corvane {

class TRegistryKey {
 public:
  TRegistryKey() = default;
  TRegistryKey(TRegistryKey&& other) noexcept;
  TRegistryKey& operator=(TRegistryKey&& other) noexcept;
  TRegistryKey(const TRegistryKey&) = delete;
  TRegistryKey& operator=(const TRegistryKey&) = delete;
  ~TRegistryKey() { Close(); }

  // RegCreateKeyEx: opens the key, creating it and its missing parents.
  static TRegistryKey Create(platform::RegKey parent, const std::string& subKey);
  // RegOpenKeyEx: opens an existing key.
  static TRegistryKey Open(platform::RegKey parent, const std::string& subKey);
  // RegOpenKeyEx with the read rights alone, which an account that may not change the key has.
  static TRegistryKey OpenForReading(platform::RegKey parent, const std::string& subKey);

  bool IsOpen() const { return handle_ != 0; }
  platform::RegKey Handle() const { return handle_; }
  void Close();

  // RegQueryValueEx into a buffer of `bufferSize` bytes: nothing when the value cannot be read or
  // does not fit. The value's type is not examined.
  std::optional<std::vector<std::uint8_t>> ReadData(const std::string& name, std::size_t bufferSize) const;
  // The same data as a text, up to its first zero byte.
  std::optional<std::string> ReadText(const std::string& name, std::size_t bufferSize) const;

  // Each tells whether the value was written; the empty name is the key's default value.
  bool SetString(const std::string& name, const std::string& text) const;
  bool SetDWord(const std::string& name, std::uint32_t value) const;
  bool RemoveValue(const std::string& name) const;

 private:
  explicit TRegistryKey(platform::RegKey handle) : handle_(handle) {}

  platform::RegKey handle_ = 0;
};

}  // namespace corvane
