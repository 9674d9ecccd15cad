/*
 * Copies the runtime out of the package file into a given folder and returns the path of the copy.
 * The package's first bytes and its file size yield a record that holds the runtime's offset and
 * size. That range is streamed in pieces into a partial file, which is flushed, closed and then
 * renamed. Failures leave as TLaunchError, and the handle wrappers close both files on the way
 * out.
 */
#include "launcher/PlaceRuntime.h"

#include <windows.h>

#include <string_view>

#include "launcher/LaunchError.h"
#include "package/FirstStage.h"

namespace corvane::launcher {

namespace {

constexpr DWORD kPieceSize = 64 * 1024;
constexpr const wchar_t* kRuntimeName = L"CorvaneSetup.exe";

// Owns one file handle and closes it on destruction. Copying is deleted because two owners would
// close the same handle twice.
class THandle {
 public:
  explicit THandle(HANDLE handle) : handle_(handle) {}
  ~THandle() {
    if (Valid()) CloseHandle(handle_);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::wstring CannotRead(const std::wstring& package) { return L"Setup cannot read its own file " + package + L"."; }

std::wstring CannotWrite(const std::wstring& target) {
  return L"Setup cannot write its installation program " + target + L".";
}

[[noreturn]] void FailDamaged(const std::wstring& package) {
  throw TLaunchError{L"The setup program " + package +
                     L" is damaged: it carries no installation program. Please obtain it again."};
}

TFirstStage ReadRecord(HANDLE file, const std::wstring& package) {
  char head[kFirstStageProbeSize];
  DWORD read = 0;
  LARGE_INTEGER size;
  if (!ReadFile(file, head, sizeof head, &read, nullptr) || !GetFileSizeEx(file, &size))
    FailWithLastError(CannotRead(package));
  // Only the bytes actually read are passed on, so a file shorter than the probe gives a shorter
  // view instead of uninitialised bytes.
  const TFirstStage stage = ReadFirstStage(std::string_view(head, read), static_cast<std::uint64_t>(size.QuadPart));
  if (stage.kind != TFirstStageKind::Launcher) FailDamaged(package);
  return stage;
}

void CopyRuntime(HANDLE from, const TFirstStage& stage, HANDLE to, const std::wstring& package,
                 const std::wstring& target) {
  LARGE_INTEGER start;
  start.QuadPart = stage.runtimeOffset;
  if (!SetFilePointerEx(from, start, nullptr, FILE_BEGIN))
    FailWithLastError(CannotRead(package));
  static char piece[kPieceSize];
  for (std::uint32_t left = stage.runtimeSize; left > 0;) {
    // A runtime of 150000 bytes is copied as pieces of 65536, 65536 and 18928 bytes.
    const DWORD wanted = left < kPieceSize ? left : kPieceSize;
    DWORD read = 0;
    DWORD written = 0;
    if (!ReadFile(from, piece, wanted, &read, nullptr)) FailWithLastError(CannotRead(package));
    // ReadFile succeeds with fewer bytes at the end of the file, so a short piece means the
    // package stops before the recorded size.
    if (read != wanted) FailDamaged(package);
    // True only on the first pass, so the program signature is checked before anything is written.
    if (left == stage.runtimeSize && (read < 2 || piece[0] != 'M' || piece[1] != 'Z')) FailDamaged(package);
    if (!WriteFile(to, piece, read, &written, nullptr) || written != read)
      FailWithLastError(CannotWrite(target));
    left -= read;
  }
}

}  // namespace

std::wstring PlaceRuntime(const std::wstring& package, const std::wstring& folder) {
  THandle source(CreateFileW(package.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!source.Valid()) FailWithLastError(CannotRead(package));
  const TFirstStage stage = ReadRecord(source.Get(), package);
  // Written under a name of its own and renamed when whole: a launcher killed midway leaves no
  // program that could be started half-written.
  const std::wstring target = folder + L"\\" + kRuntimeName;
  const std::wstring partial = target + L".part";
  {
    THandle copy(CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!copy.Valid()) FailWithLastError(CannotWrite(target));
    CopyRuntime(source.Get(), stage, copy.Get(), package, target);
    if (!FlushFileBuffers(copy.Get())) FailWithLastError(CannotWrite(target));
  }
  // The inner block has closed the copy by now; it was opened without sharing, so an open handle
  // would block the rename.
  if (!MoveFileW(partial.c_str(), target.c_str()))
    FailWithLastError(CannotWrite(target));
  return target;
}

}  // namespace corvane::launcher
