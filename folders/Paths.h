#pragma once
// Path helpers for Windows paths in the system's ANSI code page, where the second byte of a
// double-byte character may have the code of a backslash.

#include <string>

namespace corvane {

// True when the character at the 1-based position is a backslash and not the second byte of a
// double-byte character.
bool IsBackslashAt(const std::string& text, std::size_t position);
std::string AddTrailingBackslash(const std::string& path);
std::string RemoveTrailingBackslash(const std::string& path);
// The folder part of a path: everything up to and including its last backslash or drive colon.
std::string ExtractFilePath(const std::string& path);
// The name part: everything after the folder part.
std::string ExtractFileName(const std::string& path);
// The drive part: "C:" for a drive path, "\\server\share" for a network path, else "".
std::string ExtractFileDrive(const std::string& path);
// A drive letter, a colon and a backslash ("C:\..."), or a network path naming a server and a
// share ("\\server\share..."): a path that means the same place whatever the current folder is.
bool IsAbsolutePath(const std::string& path);
// The path with the extension of its name (from the name's last ".") replaced by `extension`, or
// with `extension` appended when the name has none.
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// The path names an existing directory.
bool FolderExists(const std::string& path);
// Creates the folder and every missing parent; false when one of them cannot be created. Roots
// and paths shorter than three characters ("C:", "C:\") succeed without anything being created.
bool CreateFolderChain(const std::string& path);

}  // namespace corvane
