#include "platform/host/FolderWatch.h"

#include <limits.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::platform::host {

namespace {

constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::size_t kLargestEvent = sizeof(inotify_event) + NAME_MAX + 1;

void AppendEvents(const char* bytes, std::size_t count, std::vector<FolderEvent>& events) {
  std::size_t at = 0;
  while (at + sizeof(inotify_event) <= count) {
    inotify_event header;
    std::memcpy(&header, bytes + at, sizeof header);
    const char* name = bytes + at + sizeof header;
    events.push_back({header.wd, header.mask, header.len ? std::string(name, ::strnlen(name, header.len)) : ""});
    at += sizeof header + header.len;
  }
}

}  // namespace

FolderWatch::FolderWatch() : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderWatch::~FolderWatch() {
  if (queue_ >= 0) ::close(queue_);
}

int FolderWatch::Watch(int descriptor) {
  if (queue_ < 0) return -1;
  // Through the descriptor, so that the watch is on the very folder that is read, even when its
  // path has meanwhile been given to another one.
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  return ::inotify_add_watch(queue_, self.c_str(), kEntryChanges | IN_DELETE_SELF | IN_ONLYDIR);
}

void FolderWatch::Unwatch(int watch) {
  if (queue_ >= 0) ::inotify_rm_watch(queue_, watch);
}

std::vector<FolderEvent> FolderWatch::TakeEvents() {
  std::vector<FolderEvent> events;
  if (queue_ < 0) return events;
  alignas(inotify_event) char buffer[16 * kLargestEvent];
  for (;;) {
    const ssize_t count = ::read(queue_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno != EAGAIN) events.push_back({-1, IN_Q_OVERFLOW, ""});  // cannot tell what changed
    if (count <= 0) return events;
    AppendEvents(buffer, static_cast<std::size_t>(count), events);
    // The kernel fills the buffer while the next event fits: room left over means none was waiting.
    if (static_cast<std::size_t>(count) + kLargestEvent <= sizeof buffer) return events;
  }
}

}  // namespace corvane::platform::host
