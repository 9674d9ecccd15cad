#pragma once
// A new folder of the launcher's own below the system's temporary folder, for the runtime. It is
// removed with whatever is left in it when the object goes; what cannot be removed then (a file
// still in use) is scheduled for removal at the next restart.

#include <string>

namespace corvane::launcher {

class TRuntimeFolder {
 public:
  // Throws TLaunchError when the system gives no temporary folder or no folder can be made in it.
  TRuntimeFolder();
  ~TRuntimeFolder();
  TRuntimeFolder(const TRuntimeFolder&) = delete;
  TRuntimeFolder& operator=(const TRuntimeFolder&) = delete;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace corvane::launcher
