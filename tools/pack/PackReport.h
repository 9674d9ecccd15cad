#pragma once
// What corvane-pack tells its user about the work: a progress line while the file data is
// written, when stderr is a terminal, and one summary line at the end.

#include <chrono>
#include <string>

#include "tools/pack/PackageSpec.h"
#include "tools/pack/PackageWriter.h"

namespace corvane {

class PackProgress {
 public:
  // Draws on stderr at most a few times a second; nothing when stderr is no terminal.
  WriteProgress Callback();
  // Removes the progress line, if one was drawn.
  void Clear();

 private:
  void Show(std::size_t written, std::size_t total, std::uint64_t bytesOut);

  std::chrono::steady_clock::time_point next_{};
  bool shown_ = false;
};

// "wrote PACKAGE: 12 files in 2 components, 1 volume, 3456 bytes in, 1234 bytes out, 0.1 s".
std::string PackSummary(const PackageSpec& spec, const PackageLayout& layout, double seconds);

}  // namespace corvane
