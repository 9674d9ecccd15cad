/*
 * Takes the flock at the outermost hold and drops it when the last one ends, with depth_ counting
 * the holds in between.
 */
#include "platform/host/MachineLock.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Errors.h"

namespace corvane::platform::host {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw Exception("Cannot " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

MachineLock::~MachineLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void MachineLock::Acquire(Mode mode) {
  if (depth_ > 0) {
    if (mode == Mode::Exclusive && mode_ == Mode::Shared) throw Exception("machine lock: exclusive inside shared");
    ++depth_;
    return;
  }
  // A child made by fork shares the parent's open file and so its lock: it opens its own.
  if (descriptor_ < 0 || owner_ != ::getpid()) {
    // Closing the inherited descriptor does not unlock the parent, whose own descriptor keeps the
    // shared open file alive.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0) Fail("open", path_);
    owner_ = ::getpid();
  }
  while (::flock(descriptor_, mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) != 0)
    if (errno != EINTR) Fail("lock", path_);
  // Set only after flock succeeds, so a throw leaves the depth at 0. A shared hold inside an
  // exclusive one returned earlier and left the mode exclusive.
  mode_ = mode;
  depth_ = 1;
}

void MachineLock::Release() {
  if (--depth_ == 0) ::flock(descriptor_, LOCK_UN);
}

MachineLock::Hold::Hold(MachineLock& lock, Mode mode) : lock_(lock) { lock_.Acquire(mode); }

MachineLock::Hold::~Hold() { lock_.Release(); }

}  // namespace corvane::platform::host
