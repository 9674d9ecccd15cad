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

// Removes the unfinished logs of this log that runs before left ("Tessel.log.<hex>.tmp"); one that
// a run going on holds open stays, as the system refuses to remove it. No log name (Tessel.log,
// Tessel2.log ...) takes that form, so an unfinished log is never chosen or read as a log.
void RemoveUnfinishedLogs(const std::string& logPath);

class TInstallLog {
 public:
  TInstallLog() = default;
  TInstallLog(const TInstallLog&) = delete;
  TInstallLog& operator=(const TInstallLog&) = delete;
  // A log that was never closed is left unfinished: removed, the earlier one kept.
  ~TInstallLog();

  // Starts an unfinished log of its own name, so that two runs at once never write into one file,
  // after removing those that runs before left. Fails, as creating the log itself would, when an
  // existing log cannot be replaced.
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
  std::string unfinishedPath_;
  std::string buffer_;
  std::optional<EInOutError> failure_;
};

}  // namespace corvane
