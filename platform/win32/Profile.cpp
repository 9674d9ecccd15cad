#include "platform/Profile.h"

#include <windows.h>

#include <algorithm>

namespace corvane::platform {

namespace {

// The size GetPrivateProfileSection starts with; it grows while the section does not fit.
constexpr DWORD kFirstSectionBuffer = 0x7000;

// Zero-terminated strings after one another, ended by a second zero.
std::vector<std::string> SplitStrings(const std::string& block) {
  std::vector<std::string> strings;
  std::size_t start = 0;
  while (start < block.size() && block[start] != '\0') {
    const std::size_t end = std::min(block.find('\0', start), block.size());
    strings.push_back(block.substr(start, end - start));
    start = end + 1;
  }
  return strings;
}

}  // namespace

bool SetProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}

std::vector<std::string> ReadProfileSection(const std::string& file, const std::string& section) {
  std::string block(kFirstSectionBuffer, '\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(block.size());
    const DWORD length = GetPrivateProfileSectionA(section.c_str(), block.data(), size, file.c_str());
    // A section that does not fit comes back cut, with the length size - 2.
    if (length < size - 2) {
      block.resize(length + 1);
      return SplitStrings(block);
    }
    block.assign(block.size() * 2, '\0');
  }
}

bool ReplaceProfileSection(const std::string& file, const std::string& section, const std::vector<std::string>& lines) {
  std::string block;
  for (const auto& line : lines) block += line + '\0';
  block += '\0';
  return WritePrivateProfileSectionA(section.c_str(), block.c_str(), file.c_str()) != 0;
}

}  // namespace corvane::platform
