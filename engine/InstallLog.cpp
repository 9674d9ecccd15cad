#include "engine/InstallLog.h"

namespace corvane {
namespace {

constexpr std::size_t kFlushSize = 65536;

}  // namespace

TInstallLog::~TInstallLog() {
  try {
    Close();
  } catch (const Exception&) {
    // A destructor cannot report; Close is called explicitly where failures matter.
  }
}

void TInstallLog::Create(const std::string& path) {
  Close();
  file_ = platform::File::Open(path, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  buffer_.clear();
}

void TInstallLog::WriteLine(const std::string& line) {
  buffer_ += line;
  buffer_ += "\r\n";
  if (buffer_.size() >= kFlushSize) Flush();
}

void TInstallLog::WriteNumber(std::int64_t number) { WriteLine(std::to_string(number)); }

void TInstallLog::Flush() {
  if (buffer_.empty()) return;
  std::string pending;
  pending.swap(buffer_);
  file_.Write(pending.data(), pending.size());
}

void TInstallLog::Close() {
  if (!file_.IsOpen()) return;
  try {
    Flush();
  } catch (...) {
    file_.Close();
    throw;
  }
  file_.Close();
}

}  // namespace corvane
