/*
 * Gathers log lines in memory and writes them in blocks to a temporary file beside the log;
 * closing renames that file over the log. A non-empty path_ marks a log in progress: Discard acts
 * only then, and a successful Close empties it so that the destructor has nothing to remove. A
 * failed write is kept in failure_ and raised again by WriteLine and Close, so a log with missing
 * lines is not completed.
 */
#include "engine/InstallLog.h"

#include <chrono>
#include <cstdio>

#include "folders/Paths.h"
#include "platform/SystemErrors.h"
#include "platform/Text.h"

namespace corvane {
namespace {

constexpr std::size_t kFlushSize = 65536;

// Call it directly after the failed operation, before another system call can replace the last
// error.
[[noreturn]] void FailWithLastError() {
  const std::uint32_t error = platform::LastError();
  throw EInOutError(platform::ErrorText(error), error);
}

// Opening for writing fails as creating would: the file is read-only or another program holds it.
void CheckReplaceable(const std::string& path) {
  if (!platform::FileExists(path)) return;
  if (!platform::File::TryOpen(path, platform::File::Access::Write, platform::File::Disposition::OpenExisting))
    FailWithLastError();
}

constexpr const char* kUnfinishedSuffix = ".tmp";

std::string Hex(unsigned number) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%X", number);
  return digits;
}

bool IsUnfinishedLogOf(const std::string& name, const std::string& logName) {
  const std::string lowerName = platform::AnsiLowerCase(name);
  const std::string prefix = platform::AnsiLowerCase(logName) + ".";
  // The length test demands at least one character between prefix and suffix: for Tessel.log,
  // "Tessel.log.1F.tmp" (17 against 11 + 4) passes and "Tessel.log.tmp" (14) does not.
  return lowerName.size() > prefix.size() + 4 && lowerName.starts_with(prefix) && lowerName.ends_with(kUnfinishedSuffix);
}

// Created exclusively, numbered from the clock as temporary names are, so that a name another run
// just gave up is not taken again at once.
platform::File CreateUnfinishedLog(const std::string& logPath, std::string& unfinishedPath) {
  auto number = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (;; ++number) {
    unfinishedPath = logPath + "." + Hex(number) + kUnfinishedSuffix;
    std::optional<platform::File> file = platform::File::TryOpen(unfinishedPath, platform::File::Access::Write,
                                                                 platform::File::Disposition::CreateNew);
    if (file) return std::move(*file);
    // Only a name already in use moves on to the next number; another error, such as a
    // write-protected folder, would repeat for each name and loop without end.
    if (platform::LastError() != platform::errFileExists) FailWithLastError();
  }
}

}  // namespace

void RemoveUnfinishedLogs(const std::string& logPath) {
  const std::string folder = ExtractFilePath(logPath);
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder))
    if (!entry.isDirectory && IsUnfinishedLogOf(entry.name, ExtractFileName(logPath)))
      platform::RemoveFile(folder + entry.name);
}

TInstallLog::~TInstallLog() { Discard(); }

void TInstallLog::Create(const std::string& path) {
  Discard();
  CheckReplaceable(path);
  RemoveUnfinishedLogs(path);
  file_ = CreateUnfinishedLog(path, unfinishedPath_);
  // Set only once the file exists: if creating it throws, Discard still finds no log in progress.
  path_ = path;
  buffer_.clear();
  failure_.reset();
}

void TInstallLog::WriteLine(const std::string& line) {
  if (failure_) throw *failure_;
  buffer_ += line;
  buffer_ += "\r\n";
  if (buffer_.size() >= kFlushSize) Flush();
}

void TInstallLog::WriteNumber(std::int64_t number) { WriteLine(std::to_string(number)); }

void TInstallLog::Flush() {
  if (buffer_.empty()) return;
  std::string pending;
  // Emptied before the write, so a block that fails is not written a second time.
  pending.swap(buffer_);
  try {
    file_.Write(pending.data(), pending.size());
  } catch (const EInOutError& error) {
    failure_ = error;
    throw;
  }
}

void TInstallLog::Close() {
  if (!file_.IsOpen()) return;
  try {
    if (failure_) throw *failure_;
    Flush();
    // The data reaches the disk before the rename, so the log's name does not stand for content
    // still in the cache.
    file_.FlushToDisk();
    file_.Close();
    if (!platform::MoveFileWithFlags(unfinishedPath_, path_,
                                     platform::moveReplaceExisting | platform::moveWriteThrough))
      FailWithLastError();
  } catch (...) {
    Discard();
    throw;
  }
  path_.clear();
}

void TInstallLog::Discard() {
  if (path_.empty()) return;
  file_.Close();
  platform::RemoveFile(unfinishedPath_);
  path_.clear();
}

}  // namespace corvane
