/*
 * Wraps registry calls around one owned handle, where 0 stands for a key that is not open. The
 * factories turn a failed call into such a key and drop the error code; reads and writes test for
 * it first, so callers may use the result unchecked. Ownership moves with the object and ends in
 * Close.
 */
#include "engine/RegistryKey.h"

#include <algorithm>
#include <utility>

#include "platform/SystemErrors.h"

namespace corvane {

using namespace platform;

TRegistryKey::TRegistryKey(TRegistryKey&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

TRegistryKey& TRegistryKey::operator=(TRegistryKey&& other) noexcept {
  // Without this test a self-move would close the key and leave the object empty.
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

TRegistryKey TRegistryKey::Create(RegKey parent, const std::string& subKey) {
  RegKey handle = 0;
  return TRegistryKey(RegCreate(parent, subKey, keyReadWrite, handle) == errSuccess ? handle : 0);
}

TRegistryKey TRegistryKey::Open(RegKey parent, const std::string& subKey) {
  RegKey handle = 0;
  return TRegistryKey(RegOpen(parent, subKey, keyReadWrite, handle) == errSuccess ? handle : 0);
}

TRegistryKey TRegistryKey::OpenForReading(RegKey parent, const std::string& subKey) {
  RegKey handle = 0;
  return TRegistryKey(RegOpen(parent, subKey, keyRead, handle) == errSuccess ? handle : 0);
}

void TRegistryKey::Close() {
  // The handle is zeroed as it is passed on, so a later Close or the destructor does nothing.
  if (handle_ != 0) RegClose(std::exchange(handle_, 0));
}

std::optional<std::vector<std::uint8_t>> TRegistryKey::ReadData(const std::string& name, std::size_t bufferSize) const {
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  // Data of exactly bufferSize bytes still fits.
  if (!IsOpen() || RegQuery(handle_, name, type, data) != errSuccess || data.size() > bufferSize) return std::nullopt;
  return data;
}

std::optional<std::string> TRegistryKey::ReadText(const std::string& name, std::size_t bufferSize) const {
  const auto data = ReadData(name, bufferSize);
  if (!data) return std::nullopt;
  // Bytes 41 42 00 43 give "AB"; data without a zero byte is taken whole.
  return std::string(data->begin(), std::find(data->begin(), data->end(), std::uint8_t{0}));
}

bool TRegistryKey::SetString(const std::string& name, const std::string& text) const {
  return IsOpen() && RegSetString(handle_, name, text) == errSuccess;
}

bool TRegistryKey::SetDWord(const std::string& name, std::uint32_t value) const {
  return IsOpen() && RegSetDword(handle_, name, value) == errSuccess;
}

bool TRegistryKey::RemoveValue(const std::string& name) const {
  return IsOpen() && RegRemoveValue(handle_, name) == errSuccess;
}

}  // namespace corvane
