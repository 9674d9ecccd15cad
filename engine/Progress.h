#pragma once
// What the engine shows while it works: progress lines (a label and a gauge each) on the main
// window, and pending window messages let run so the window stays alive.

#include <cstdint>
#include <string>

namespace corvane {

class TProgressLine {
 public:
  virtual ~TProgressLine() = default;
  // Sets the label's caption and repaints it at once.
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetMaximum(std::int64_t maximum) = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Position() const = 0;
  void Advance(std::int64_t by) { SetPosition(Position() + by); }
};

class TProgressDisplay {
 public:
  virtual ~TProgressDisplay() = default;
  // Adds a label with the caption and a gauge below the previous line.
  virtual TProgressLine& AddProgressLine(const std::string& caption) = 0;
  // Frees every progress line added during the run.
  virtual void RemoveProgressLines() = 0;
  // Lets pending window messages run.
  virtual void ProcessMessages() = 0;
  // Repaints the main window (and the background window when one is shown) at once.
  virtual void RepaintWindows() = 0;
};

}  // namespace corvane
