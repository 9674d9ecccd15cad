#pragma once
// The lock that runs on one machine folder share: every read-modify-write of registry.reg, its
// journal and machine.ini happens while a process holds it exclusively, and registry reads hold it
// shared, so that concurrent runs see each other's changes whole and lose none. It is an flock on
// the file machine.lock, which the kernel releases when the process dies, however it dies.

#include <sys/types.h>

#include <string>

namespace corvane::platform::host {

class MachineLock {
 public:
  enum class Mode { Shared, Exclusive };

  explicit MachineLock(std::string lockFilePath) : path_(std::move(lockFilePath)) {}
  ~MachineLock();
  MachineLock(const MachineLock&) = delete;
  MachineLock& operator=(const MachineLock&) = delete;

  // Holds the lock for a scope. Holds nest: an inner hold inside an exclusive one takes nothing
  // more; an exclusive hold inside a shared one is a programming error (flock would let another
  // writer in between), raised as Exception.
  class Hold {
   public:
    Hold(MachineLock& lock, Mode mode);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    MachineLock& lock_;
  };

  bool HeldExclusively() const { return depth_ > 0 && mode_ == Mode::Exclusive; }

 private:
  void Acquire(Mode mode);
  void Release();

  std::string path_;
  int descriptor_ = -1;
  pid_t owner_ = 0;
  int depth_ = 0;
  Mode mode_ = Mode::Shared;
};

}  // namespace corvane::platform::host
