/*
 * Reports the free bytes of a drive given by number, with -1 for failure, through the extended
 * kernel32 call where it exists and otherwise through cluster counts.
 */
#include "platform/DiskFree.h"

#include <windows.h>

#include <string>

namespace corvane::platform {
namespace {

using GetDiskFreeSpaceExFunction = BOOL(WINAPI*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);

// Windows 95 before OSR2 lacks the extended call; it is looked up once.
GetDiskFreeSpaceExFunction ExtendedCall() {
  static const auto function = reinterpret_cast<GetDiskFreeSpaceExFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetDiskFreeSpaceExA")));
  return function;
}

}  // namespace

std::int64_t DriveFreeSpace(int drive) {
  if (drive < 1 || drive > 26) return -1;
  // Drive 1 gives "A:\" and drive 3 gives "C:\".
  const std::string root{static_cast<char>('A' + drive - 1), ':', '\\'};
  if (GetDiskFreeSpaceExFunction extended = ExtendedCall()) {
    ULARGE_INTEGER available{}, total{}, free{};
    if (!extended(root.c_str(), &available, &total, &free)) return -1;
    // A quota can make the bytes available to the caller fewer than the drive's free total. The
    // mask clears the sign bit, so that no size reads as the failure value.
    return static_cast<std::int64_t>(available.QuadPart & INT64_MAX);
  }
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
  if (!GetDiskFreeSpaceA(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters)) return -1;
  // Widening the first factor makes the whole product 64-bit.
  return static_cast<std::int64_t>(freeClusters) * sectorsPerCluster * bytesPerSector;
}

}  // namespace corvane::platform
