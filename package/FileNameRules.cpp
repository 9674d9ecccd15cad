/*
 * Accepts a file name only if it passes three tests in turn: its ending, its characters and its
 * base name.
 */
#include "package/FileNameRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Text.h"

namespace corvane {
namespace {

bool IsRefusedCharacter(char c) {
  // Without the cast, bytes from 128 up could be negative as char and be refused as control
  // characters.
  return static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

bool IsDeviceName(const std::string& name) {
  static constexpr std::array<std::string_view, 22> kDevices = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  // A device name keeps its meaning with any extension: "nul.txt" is NUL too.
  const std::string base = platform::AnsiUpperCase(name.substr(0, name.find('.')));
  return std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end();
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  // The empty test comes first because back() needs a character. The final-dot test also catches
  // "." and "..".
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  if (std::any_of(name.begin(), name.end(), IsRefusedCharacter)) return false;
  return !IsDeviceName(name);
}

}  // namespace corvane
