/*
 * Watches one folder through inotify and remembers whether one of the given names changed. Changed
 * and Settle both drain the kernel's queue first; the flag stays set until Settle clears it, which
 * marks the present state as seen. Once queue_ is -1, no further events are read.
 */
#include "platform/host/FileChanges.h"

#include <limits.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::platform::host {

namespace {

constexpr std::uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kWatchGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

}  // namespace

FileChanges::FileChanges(const std::string& folder, std::set<std::string> names)
    : names_(std::move(names)), queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (queue_ >= 0 && ::inotify_add_watch(queue_, folder.c_str(), kChanges | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
    ::close(queue_);
    queue_ = -1;
  }
}

FileChanges::~FileChanges() {
  if (queue_ >= 0) ::close(queue_);
}

bool FileChanges::Changed() {
  TakeEvents();
  return changed_;
}

void FileChanges::Settle() {
  TakeEvents();
  changed_ = false;
}

void FileChanges::TakeEvents() {
  if (queue_ < 0) return;
  // Room for at least 16 events with the longest names; a read into a buffer too small for the
  // next event would fail.
  alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
  for (;;) {
    const ssize_t count = ::read(queue_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno != EAGAIN) changed_ = true;  // cannot tell what happened
    if (count <= 0) return;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= count;) {
      inotify_event header;
      std::memcpy(&header, buffer + at, sizeof header);
      const char* name = buffer + at + sizeof header;
      // An overflow means events were lost, so it counts as a change. Names are padded with null
      // characters, hence strnlen; an event without a name concerns the folder itself.
      if ((header.mask & IN_Q_OVERFLOW) || (header.len && names_.count(std::string(name, ::strnlen(name, header.len)))))
        changed_ = true;
      if (header.mask & kWatchGone) return StopWatching();
      at += static_cast<ssize_t>(sizeof header + header.len);
    }
  }
}

void FileChanges::StopWatching() {
  ::close(queue_);
  // Keeps the destructor from closing the descriptor a second time.
  queue_ = -1;
  changed_ = true;
}

}  // namespace corvane::platform::host
