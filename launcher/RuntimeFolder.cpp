#include "launcher/RuntimeFolder.h"

#include <windows.h>

#include "launcher/LaunchError.h"

namespace corvane::launcher {

namespace {

// A name taken by an earlier run that was killed is skipped; the attempts are only bounded so
// that a folder that refuses every name cannot keep the launcher going for ever.
constexpr unsigned kNameAttempts = 1000;
// A program's file may stay locked for a moment after its process ended.
constexpr unsigned kRemoveAttempts = 20;
constexpr DWORD kRemoveRetryMilliseconds = 100;

std::wstring TemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) FailWithLastError(L"Setup found no temporary folder to work in.");
  std::wstring folder(buffer, length);
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

std::wstring Hex(unsigned long value) {
  wchar_t buffer[16];
  wsprintfW(buffer, L"%lX", value);
  return buffer;
}

void RemoveFile(const std::wstring& path) {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  for (unsigned attempt = 1; !DeleteFileW(path.c_str()); ++attempt) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return;
    if (attempt == kRemoveAttempts) {
      MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
      return;
    }
    Sleep(kRemoveRetryMilliseconds);
  }
}

// Links to other folders are removed as links: nothing outside the folder is touched.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
      const bool isLink = entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
      if (isFolder && !isLink) {
        RemoveTree(path);
      } else if (isFolder) {
        if (!RemoveDirectoryW(path.c_str())) MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
      } else {
        RemoveFile(path);
      }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  // Scheduled after its contents, so that it is empty when its turn comes at the restart.
  if (!RemoveDirectoryW(folder.c_str())) MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace

TRuntimeFolder::TRuntimeFolder() {
  const std::wstring temporary = TemporaryFolder();
  const std::wstring stem = temporary + L"CorvaneSetup-" + Hex(GetCurrentProcessId()) + L"-";
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::wstring candidate = stem + Hex(attempt);
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  FailWithLastError(L"Setup cannot make a folder for its installation program in the temporary folder " +
                    temporary.substr(0, temporary.size() - 1) + L".");
}

TRuntimeFolder::~TRuntimeFolder() { RemoveTree(path_); }

}  // namespace corvane::launcher
