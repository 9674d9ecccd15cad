/*
 * Converts between packed local DOS date-times and 64-bit universal file times, going through a
 * local FILETIME both ways; either direction gives nothing when a Windows call fails.
 */
#include "platform/DosDateTime.h"

#include <windows.h>

namespace corvane::platform {

namespace {

FILETIME ToFiletime(FileTime time) {
  return {static_cast<DWORD>(time & 0xFFFFFFFFu), static_cast<DWORD>(time >> 32)};
}

FileTime FromFiletime(const FILETIME& time) {
  return (static_cast<FileTime>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

std::optional<FileTime> LocalDosDateTimeToFileTime(std::uint32_t dosDateTime) {
  FILETIME local, universal;
  // The date is in the high word and the time in the low one.
  if (!DosDateTimeToFileTime(HIWORD(dosDateTime), LOWORD(dosDateTime), &local)) return std::nullopt;
  if (!LocalFileTimeToFileTime(&local, &universal)) return std::nullopt;
  return FromFiletime(universal);
}

std::optional<std::uint32_t> FileTimeToLocalDosDateTime(FileTime time) {
  const FILETIME universal = ToFiletime(time);
  FILETIME local;
  WORD date = 0, dayTime = 0;
  if (!FileTimeToLocalFileTime(&universal, &local) || !FileTimeToDosDateTime(&local, &date, &dayTime))
    return std::nullopt;
  // 1 January 1980 at midnight has date 0x0021 and time 0, packed as 0x00210000.
  return (static_cast<std::uint32_t>(date) << 16) | dayTime;
}

}  // namespace corvane::platform
