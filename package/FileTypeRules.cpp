/*
 * Checks file-type texts by one shared key-name rule, to which an extension adds its leading dot.
 */
#include "package/FileTypeRules.h"

#include "package/TextLineRules.h"

namespace corvane {

bool IsKeyName(const std::string& name) {
  return !name.empty() && name.find('\\') == std::string::npos && IsRegistryName(name);
}

bool IsFileTypeExtension(const std::string& extension) {
  // The length test refuses a lone "." and makes reading the first character valid.
  return extension.size() >= 2 && extension[0] == '.' && IsKeyName(extension);
}

bool IsVerbName(const std::string& verb) { return IsKeyName(verb); }

}  // namespace corvane
