#include "package/FileTypeRules.h"

#include <algorithm>

namespace corvane {

bool IsKeyName(const std::string& name) {
  return !name.empty() &&
         std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 32; });
}

bool IsFileTypeExtension(const std::string& extension) {
  return extension.size() >= 2 && extension[0] == '.' && IsKeyName(extension);
}

bool IsVerbName(const std::string& verb) { return IsKeyName(verb); }

}  // namespace corvane
