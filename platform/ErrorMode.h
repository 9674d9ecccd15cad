#pragma once
// The system's critical-error boxes: a look at a drive without a disk ("There is no disk in the
// drive", "Insert a disk") would stop the program until the user answers. Code that only tests
// whether a path is there turns them off for the test.

#include <cstdint>

namespace corvane::platform {

// Error-mode bits, with their Windows values.
enum ErrorModeFlag : std::uint32_t {
  semFailCriticalErrors = 0x1,  // the call fails instead of showing the box
};

// SetErrorMode: sets the process's error mode and returns the one it had. The host raises no such
// boxes, so it only keeps the mode.
std::uint32_t ChangeErrorMode(std::uint32_t mode);

// Critical-error boxes stay off while it lives; then the mode it found is back.
class CriticalErrorBoxesOff {
 public:
  CriticalErrorBoxesOff() : previous_(ChangeErrorMode(semFailCriticalErrors)) {}
  ~CriticalErrorBoxesOff() { ChangeErrorMode(previous_); }
  CriticalErrorBoxesOff(const CriticalErrorBoxesOff&) = delete;
  CriticalErrorBoxesOff& operator=(const CriticalErrorBoxesOff&) = delete;

 private:
  std::uint32_t previous_;
};

}  // namespace corvane::platform
