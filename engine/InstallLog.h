#pragma once
// The installation log file: ANSI text, every line ended by CR LF. Writing goes through a small
// buffer that Close (and the destructor) flushes; any failure raises EInOutError.

#include <cstdint>
#include <string>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace corvane {

class TInstallLog {
 public:
  TInstallLog() = default;
  TInstallLog(const TInstallLog&) = delete;
  TInstallLog& operator=(const TInstallLog&) = delete;
  ~TInstallLog();

  // Creates the file, truncating one that exists.
  void Create(const std::string& path);
  void WriteLine(const std::string& line);
  void WriteNumber(std::int64_t number);
  // The terminator that ends every list section.
  void WriteSectionEnd() { WriteLine("%%%"); }
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

 private:
  void Flush();

  platform::File file_;
  std::string buffer_;
};

}  // namespace corvane
