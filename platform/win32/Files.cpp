/*
 * Tests, changes, lists and creates files and folders through the ANSI kernel32 calls. The
 * functions that change something return false on failure and leave the reason in the thread's
 * last error. The listing and temporary name functions give an empty result instead.
 */
#include "platform/Files.h"

#include <windows.h>

#include "platform/win32/FilledText.h"

namespace corvane::platform {

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // The failure value has all bits set, the directory bit included, so it must be ruled out before
  // that bit is tested.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Returns INVALID_FILE_ATTRIBUTES, 0xFFFFFFFF, on failure.
std::uint32_t FileAttributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

bool ChangeFileAttributes(const std::string& path, std::uint32_t attributes) {
  return SetFileAttributesA(path.c_str(), attributes) != 0;
}

// Creates the last folder of the path only, and returns false when it already exists.
bool MakeDirectory(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

// The folder must be empty.
bool RemoveDirectoryAt(const std::string& path) { return RemoveDirectoryA(path.c_str()) != 0; }

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  return CopyFileA(from.c_str(), to.c_str(), failIfExists) != 0;
}

bool MoveFileWithFlags(const std::string& from, const std::string& to, std::uint32_t flags) {
  // An empty target becomes null, which together with the delay-until-reboot flag asks Windows to
  // delete the file at the next start.
  return MoveFileExA(from.c_str(), to.empty() ? nullptr : to.c_str(), flags) != 0;
}

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  std::string pattern = path;
  // Both "C:\Temp" and "C:\Temp\" become "C:\Temp\*".
  if (pattern.empty() || pattern.back() != '\\') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    std::string name = found.cFileName;
    // In a do-while loop, continue still evaluates the condition, so the search moves on.
    if (name == "." || name == "..") continue;
    entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return entries;
}

std::string TempPath() {
  return FilledText([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
}

std::string CreateTempFileName(const std::string& folder, const std::string& prefix) {
  char name[MAX_PATH];
  // With the number 0 Windows picks an unused name and creates the empty file, which the caller
  // then has to remove.
  if (!GetTempFileNameA(folder.c_str(), prefix.c_str(), 0, name)) return "";
  return name;
}

}  // namespace corvane::platform
