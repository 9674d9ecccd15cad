#pragma once
// Whole small files of the machine folder (machine.ini, registry.reg, answers), read at once and
// replaced atomically so that a crash never leaves half a file behind.

#include <optional>
#include <string>

namespace corvane::platform::host {

// The file's bytes; nothing when it does not exist. Other failures raise Exception.
std::optional<std::string> ReadWholeFile(const std::string& linuxPath);
// Writes a temporary file of a name of its own beside the target and renames it over the target,
// so that concurrent writers never share a half-written file.
void ReplaceWholeFile(const std::string& linuxPath, const std::string& content);
// Removes the temporary files that ReplaceWholeFile left in the folder for processes that have
// ended (killed while they wrote).
void RemoveLeftoverTemporaries(const std::string& linuxFolder);

}  // namespace corvane::platform::host
