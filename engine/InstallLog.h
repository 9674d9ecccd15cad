#pragma once
// The installation log file: ANSI text, every line ended by CR LF. The lines go to an unfinished
// log beside the log, which takes the log's place only when Close completes it, so that a run that
// dies at any moment leaves the earlier log whole. Any failure raises EInOutError.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace corvane {

// Where the log is written until it is complete. No log name (Tessel.log, Tessel2.log ...) takes
// this form, so it is never chosen or read as a log.
std::string UnfinishedLogPath(const std::string& logPath);

class TInstallLog {
 public:
  TInstallLog() = default;
  TInstallLog(const TInstallLog&) = delete;
  TInstallLog& operator=(const TInstallLog&) = delete;
  // A log that was never closed is left unfinished: removed, the earlier one kept.
  ~TInstallLog();

  // Starts the unfinished log, replacing one that a run before left. Fails, as creating the log
  // itself would, when an existing log cannot be replaced.
  void Create(const std::string& path);
  void WriteLine(const std::string& line);
  void WriteNumber(std::int64_t number);
  // The terminator that ends every list section.
  void WriteSectionEnd() { WriteLine("%%%"); }
  // Puts the log in its place, on the disk before this returns. After a failed write the log
  // misses lines: it is removed instead, and that failure raised again.
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

 private:
  void Flush();
  void Discard();

  platform::File file_;
  std::string path_;
  std::string buffer_;
  std::optional<EInOutError> failure_;
};

}  // namespace corvane
