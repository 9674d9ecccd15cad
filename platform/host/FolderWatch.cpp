#include "platform/host/FolderWatch.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::platform::host {

namespace {

// IN_ATTRIB also reports its entries' attribute changes: their names are passed over.
constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ATTRIB;
constexpr std::uint32_t kMoveEvents = IN_MOVE_SELF | IN_DELETE_SELF;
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

FolderWatch::FolderWatch()
    : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      mounts_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)),
      ready_(::epoll_create1(EPOLL_CLOEXEC)) {
  // The mount table reports each change once, as an urgent condition.
  epoll_event queue{EPOLLIN, {.fd = queue_}};
  epoll_event mounts{EPOLLPRI, {.fd = mounts_}};
  if (queue_ < 0 || mounts_ < 0 || ready_ < 0 || ::epoll_ctl(ready_, EPOLL_CTL_ADD, queue_, &queue) != 0 ||
      ::epoll_ctl(ready_, EPOLL_CTL_ADD, mounts_, &mounts) != 0) {
    if (ready_ >= 0) ::close(ready_);
    ready_ = -1;
  }
}

FolderWatch::~FolderWatch() {
  for (const int descriptor : {ready_, mounts_, queue_})
    if (descriptor >= 0) ::close(descriptor);
}

int FolderWatch::Watch(int descriptor, Interest interest) {
  if (queue_ < 0) return -1;
  // Through the descriptor, so that the watch is on the very folder that was opened, even when
  // its path has meanwhile been given to another one.
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  const std::uint32_t mask = (interest == Interest::Entries ? kEntryEvents : kMoveEvents) | IN_ONLYDIR | IN_MASK_ADD;
  const int watch = ::inotify_add_watch(queue_, self.c_str(), mask);
  if (watch >= 0) ++users_[watch];
  return watch;
}

void FolderWatch::Unwatch(int watch) {
  const auto users = users_.find(watch);
  if (users == users_.end() || --users->second > 0) return;
  users_.erase(users);
  ::inotify_rm_watch(queue_, watch);
}

std::vector<FolderEvent> FolderWatch::TakeEvents() {
  std::vector<FolderEvent> events;
  if (queue_ < 0) return events;
  if (ready_ < 0) {
    Read(events);
    return events;
  }
  epoll_event ready[2];
  int count = 0;
  while ((count = ::epoll_wait(ready_, ready, 2, 0)) < 0 && errno == EINTR) {
  }
  if (count < 0) events.push_back({});  // cannot tell what changed
  for (int i = 0; i < count; ++i) {
    if (ready[i].data.fd == mounts_) events.push_back({});
    else Read(events);
  }
  return events;
}

void FolderWatch::Read(std::vector<FolderEvent>& events) {
  alignas(inotify_event) char buffer[16 * kLargestEvent];
  for (;;) {
    const ssize_t count = ::read(queue_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno != EAGAIN) events.push_back({});  // cannot tell what changed
    if (count <= 0) break;
    AppendEvents(buffer, static_cast<std::size_t>(count), events);
    // The kernel fills the buffer while the next event fits: room left over means none was waiting.
    if (static_cast<std::size_t>(count) + kLargestEvent <= sizeof buffer) break;
  }
  // The kernel has removed these watches.
  for (const FolderEvent& event : events)
    if (event.mask & IN_IGNORED) users_.erase(event.watch);
}

}  // namespace corvane::platform::host
