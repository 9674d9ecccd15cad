// The previous-installation check's reading of an earlier log: the input is the log file.

#include <cstddef>
#include <cstdint>

#include "fuzz/Scratch.h"
#include "previous/PreviousLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  fuzz::UseScratchMachine();
  static const std::string path = fuzz::WindowsScratchPath("Tessel.log");
  fuzz::WriteScratchFile("Tessel.log", {reinterpret_cast<const char*>(data), size});
  TLogLines lines = TLogLines::FromFile(path);
  (void)ReadPreviousLog(lines);
  return 0;
}
