/*
 * Decides whether a prerequisite is present by testing its registry key first and its detection
 * file second; when both are given, both must pass. The key path is split into a root and a
 * subkey, then the key is either just opened or one of its values is read and compared with the
 * expected text. A path that cannot be split, or a key or value that cannot be read, is answered
 * as not installed.
 */
#include "lifecycle/PrerequisiteDetection.h"

#include <charconv>
#include <cstring>

#include "folders/AsciiCase.h"
#include "lifecycle/RegistryValueRead.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"

namespace corvane {
namespace {

constexpr std::size_t kValueBuffer = 261;

// A decimal integer and nothing else; nothing for any other text.
std::optional<std::int64_t> DecimalNumber(const std::string& text) {
  std::int64_t number = 0;
  // Parsing stops at the first character that fits no number, so the end must be compared with the
  // end of the text: "12a" stops after "12" and gives nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool MatchesExpectedData(const TRegistryValue& value, const std::string& expected) {
  // A DWORD is compared as a number, so an expected "010" matches 10. Widening to 64 bits keeps
  // 4294967295 positive, and an expected "-1" matches no DWORD.
  if (value.type == platform::regDword) {
    const std::optional<std::int64_t> number = DecimalNumber(expected);
    return number && *number == static_cast<std::int64_t>(DwordOf(value.data));
  }
  return AsciiLowerCase(TextUpToZero(value.data)) == AsciiLowerCase(expected);
}

bool RegistryShowsInstalled(const T3rdParty& component) {
  const std::optional<TDetectionKey> key = SplitDetectionKey(component.detectionKey);
  if (!key) return false;
  if (component.detectionValueName.empty()) {
    platform::RegKey opened = 0;
    if (platform::RegOpen(key->root, key->subKey, platform::keyRead, opened) != platform::errSuccess) return false;
    platform::RegClose(opened);
    return true;
  }
  // A value of more than kValueBuffer bytes reads as nothing, so the component then counts as not
  // installed.
  const auto value = ReadRegistryValue(key->root, key->subKey, component.detectionValueName, kValueBuffer);
  if (!value) return false;
  return component.expectedValueData.empty() || MatchesExpectedData(*value, component.expectedValueData);
}

}  // namespace

std::optional<TDetectionKey> SplitDetectionKey(const std::string& path) {
  const std::string upper = AsciiUpperCase(path);
  for (const platform::TRootKeyName& root : platform::kRootKeyNames) {
    const std::size_t length = std::strlen(root.name);
    // "HKEY_CURRENT_USER\Software" matches over 17 characters and leaves "Software" from position
    // 18; a root name alone gives an empty subkey.
    if (upper.compare(0, length, root.name) == 0)
      return TDetectionKey{root.key, path.size() > length ? path.substr(length + 1) : std::string()};
  }
  return std::nullopt;
}

bool HasDetection(const T3rdParty& component) {
  return !component.detectionKey.empty() || !component.detectionFilePath.empty();
}

bool IsPrerequisiteInstalled(const T3rdParty& component, const TPlaceholderExpander& expander) {
  if (!component.detectionKey.empty() && !RegistryShowsInstalled(component)) return false;
  return component.detectionFilePath.empty() ||
         platform::FileExists(expander.ExpandPlaceholders(component.detectionFilePath));
}

}  // namespace corvane
