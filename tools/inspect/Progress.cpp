/*
 * Draws a one-line counter on stderr and prints problem lines on a stream of the caller's choice.
 * Each Step overwrites the line before it; Problem and the destructor erase it.
 */
#include "tools/inspect/Progress.h"

#include <unistd.h>

#include <iostream>

namespace corvane {
namespace {

// Long names would wrap the line, and a wrapped line cannot be written over.
constexpr std::size_t kLineWidth = 79;
// Back to the first column, then erase to the end of the line, so a shorter text leaves no
// remains.
constexpr const char* kClearLine = "\r\x1b[K";

}  // namespace

TProgress::TProgress(std::string activity, std::size_t total)
    : activity_(std::move(activity)), total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}

TProgress::~TProgress() { Clear(); }

void TProgress::Step(const std::string& what) {
  ++done_;
  if (!shown_) return;
  const std::string line = activity_ + " " + std::to_string(done_) + "/" + std::to_string(total_) + ": " + what;
  std::cerr << kClearLine << line.substr(0, kLineWidth) << std::flush;
}

void TProgress::Problem(std::ostream& out, const std::string& line) {
  ++problems_;
  Clear();
  out << line << '\n' << std::flush;
}

void TProgress::Clear() {
  if (shown_) std::cerr << kClearLine << std::flush;
}

}  // namespace corvane
