#include "engine/InstallLog.h"

#include "platform/SystemErrors.h"

namespace corvane {
namespace {

constexpr std::size_t kFlushSize = 65536;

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

}  // namespace

std::string UnfinishedLogPath(const std::string& logPath) { return logPath + ".tmp"; }

TInstallLog::~TInstallLog() { Discard(); }

void TInstallLog::Create(const std::string& path) {
  Discard();
  CheckReplaceable(path);
  file_ = platform::File::Open(UnfinishedLogPath(path), platform::File::Access::Write,
                               platform::File::Disposition::CreateAlways);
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
    file_.FlushToDisk();
    file_.Close();
    if (!platform::MoveFileWithFlags(UnfinishedLogPath(path_), path_,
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
  platform::RemoveFile(UnfinishedLogPath(path_));
  path_.clear();
}

}  // namespace corvane
