#pragma once
// A progress line on stderr for long work, shown only when stderr is a terminal, and the problem
// lines that the work prints on stdout between its steps.

#include <cstddef>
#include <ostream>
#include <string>

namespace corvane {

class TProgress {
 public:
  // `activity` such as "Testing"; `total` the number of steps.
  TProgress(std::string activity, std::size_t total);
  ~TProgress();
  TProgress(const TProgress&) = delete;
  TProgress& operator=(const TProgress&) = delete;

  void Step(const std::string& what);
  // Prints one problem line on `out`, the progress line out of its way.
  void Problem(std::ostream& out, const std::string& line);
  std::size_t Problems() const { return problems_; }

 private:
  void Clear();

  std::string activity_;
  std::size_t total_;
  std::size_t done_ = 0;
  std::size_t problems_ = 0;
  bool shown_;
};

}  // namespace corvane
