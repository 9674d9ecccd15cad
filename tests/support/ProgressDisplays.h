#pragma once
// Progress displays that stand in for the main window in the tests of engine steps.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/Progress.h"

namespace corvane::test {

class RecordingLine : public TProgressLine {
 public:
  explicit RecordingLine(std::string caption = "") : caption(std::move(caption)) {}
  void SetCaption(const std::string& text) override { caption = text; }
  void SetMaximum(std::int64_t value) override { maximum = value; }
  void SetPosition(std::int64_t value) override { positions.push_back(value); }
  std::int64_t Position() const override { return positions.empty() ? 0 : positions.back(); }

  std::string caption;
  std::int64_t maximum = 0;
  std::vector<std::int64_t> positions;  // every position set, in order
};

// Records what it is asked to show.
class RecordingProgress : public TProgressDisplay {
 public:
  TProgressLine& AddProgressLine(const std::string& caption) override { return lines.emplace_back(caption); }
  void RemoveProgressLines() override { lines.clear(); }
  void ProcessMessages() override { ++messageRuns; }
  void RepaintWindows() override {}

  std::deque<RecordingLine> lines;
  int messageRuns = 0;
};

// For steps that show no lines of their own: a line added fails the test.
class NoProgress : public TProgressDisplay {
 public:
  TProgressLine& AddProgressLine(const std::string& caption) override;
  void RemoveProgressLines() override {}
  void ProcessMessages() override {}
  void RepaintWindows() override {}

 private:
  RecordingLine unexpected_;  // lets the step go on, so that the test reports all that is wrong
};

}  // namespace corvane::test
