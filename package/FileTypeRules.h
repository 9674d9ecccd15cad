#pragma once
// The texts of a file-type record (section 5) that the engine turns into registry key names below
// HKEY_CLASSES_ROOT and lines of the installation log.

#include <string>

namespace corvane {

// Ends each text of a file-type record.
inline constexpr char kFileTypeTextEnd = '\f';

// A single key name: not empty, without a backslash (which would reach other keys) or a control
// character (which would split the log's lines).
bool IsKeyName(const std::string& name);
// A dot followed by at least one character; a backslash would reach other keys and a control
// character would split the log's lines.
bool IsFileTypeExtension(const std::string& extension);
// Not empty, on the same grounds without a backslash or control character.
bool IsVerbName(const std::string& verb);

}  // namespace corvane
