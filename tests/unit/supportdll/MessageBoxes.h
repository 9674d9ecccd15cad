#pragma once
// The message boxes that the code under test shows. On the host they are the lines of the
// machine's dialogs.log. Under Wine a watcher thread reads each box of this process as it
// appears and presses its OK button, so that the test goes on.

#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

struct ShownBox {
  std::string caption;
  std::string text;
  std::string icon;  // "error", "warning", ... or "none"

  bool operator==(const ShownBox&) const = default;
};

void PrintTo(const ShownBox& box, std::ostream* out);

class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  // The boxes shown so far, in order.
  std::vector<ShownBox> Shown() const;

 private:
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace corvane::test
