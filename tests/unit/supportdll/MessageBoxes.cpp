/*
 * Records the message boxes that the code under test shows, in one of two ways chosen at compile
 * time. On Windows a thread goes through the top-level windows, notes each new dialog of this
 * process in a list guarded by a mutex, and then posts the OK command. Elsewhere there is no
 * thread, and Shown parses the log afresh at each call.
 */
#include "unit/supportdll/MessageBoxes.h"

#include <ostream>

#if defined(_WIN32)
#include <windows.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#else
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/host/Machine.h"
#endif

namespace corvane::test {

void PrintTo(const ShownBox& box, std::ostream* out) {
  *out << "{" << box.caption << " | " << box.text << " | " << box.icon << "}";
}

#if defined(_WIN32)

namespace {

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool HasClass(HWND window, const char* name) {
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  return lstrcmpiA(className, name) == 0;
}

bool IsOwnDialog(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // The process check leaves other programs' dialogs alone. "#32770" is the window class that
  // Windows gives to dialogs.
  return process == GetCurrentProcessId() && IsWindowVisible(window) && HasClass(window, "#32770");
}

// A message box is a dialog whose static controls hold its icon and its text.
BOOL CALLBACK ReadBoxPart(HWND child, LPARAM into) {
  ShownBox& box = *reinterpret_cast<ShownBox*>(into);
  if (!HasClass(child, "Static")) return TRUE;
  if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    // LoadIcon returns a shared handle for a system icon, so comparing handles is enough to
    // recognise the error icon.
    if (icon != nullptr) box.icon = icon == LoadIcon(nullptr, IDI_ERROR) ? "error" : "other";
  } else if (const std::string text = WindowText(child); !text.empty()) {
    box.text = text;
  }
  return TRUE;
}

ShownBox ReadBox(HWND window) {
  ShownBox box{WindowText(window), "", "none"};
  EnumChildWindows(window, &ReadBoxPart, reinterpret_cast<LPARAM>(&box));
  return box;
}

}  // namespace

class MessageBoxes::Watcher {
 public:
  Watcher() : thread_([this] { Run(); }) {}
  ~Watcher() {
    // Set before the join, or Run would not end its loop and the join would wait forever.
    stop_ = true;
    thread_.join();
  }

  std::vector<ShownBox> Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  void Run() {
    while (!stop_) {
      EnumWindows(&Watcher::Visit, reinterpret_cast<LPARAM>(this));
      Sleep(10);
    }
  }

  static BOOL CALLBACK Visit(HWND window, LPARAM self) {
    reinterpret_cast<Watcher*>(self)->Answer(window);
    return TRUE;
  }

  void Answer(HWND window) {
    // A box can still be on screen at the next pass, 10 ms later. The set of answered handles
    // keeps it from being recorded and answered twice.
    if (!IsOwnDialog(window) || !answered_.insert(window).second) return;
    const ShownBox box = ReadBox(window);
    {
      std::lock_guard lock(mutex_);
      shown_.push_back(box);
    }
    // Posted last: the box must be read while it exists and be in the list before the test goes
    // on.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  }

  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<ShownBox> shown_;
  std::set<HWND> answered_;
  std::thread thread_;  // last, so that it starts once the rest exists
};

MessageBoxes::MessageBoxes() : watcher_(std::make_unique<Watcher>()) {}

std::vector<ShownBox> MessageBoxes::Shown() const { return watcher_->Shown(); }

#else

// The machine writes every box down; the test machine is fresh, so all its boxes are the test's.
class MessageBoxes::Watcher {};

MessageBoxes::MessageBoxes() = default;

std::vector<ShownBox> MessageBoxes::Shown() const {
  std::vector<ShownBox> shown;
  // Without a log the stream fails to open, the loop does not run and the result is empty.
  std::ifstream log(platform::host::CurrentMachine().FilePath("dialogs.log"));
  for (std::string line; std::getline(log, line);) {
    const nlohmann::json box = nlohmann::json::parse(line);
    shown.push_back({box.at("caption"), box.at("text"), box.at("icon")});
  }
  return shown;
}

#endif

// Defined here because unique_ptr needs the complete Watcher type to delete it.
MessageBoxes::~MessageBoxes() = default;

}  // namespace corvane::test
