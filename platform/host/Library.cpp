#include "platform/Library.h"

#include <dlfcn.h>

#include "platform/SystemErrors.h"
#include "platform/host/HostPath.h"

namespace corvane::platform {

namespace {

void* ObjectOf(ModuleHandle library) { return reinterpret_cast<void*>(library); }

}  // namespace

// dlopen refuses whatever is not a Linux shared object of this architecture, a Windows DLL among
// them; Windows reports such a file as one of the wrong format.
ModuleHandle LoadDynamicLibrary(const std::string& path) {
  const host::ResolvedPath file = host::ResolvePath(host::CurrentMachine(), path);
  if (file.error != errSuccess || !file.IsFile()) {
    SetLastError(errModNotFound);
    return 0;
  }
  void* object = dlopen(file.linuxPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (object == nullptr) SetLastError(errBadExeFormat);
  return reinterpret_cast<ModuleHandle>(object);
}

RoutineAddress FindRoutine(ModuleHandle library, const std::string& name) {
  void* symbol = dlsym(ObjectOf(library), name.c_str());
  if (symbol == nullptr) SetLastError(errProcNotFound);
  return reinterpret_cast<RoutineAddress>(symbol);
}

bool FreeDynamicLibrary(ModuleHandle library) { return dlclose(ObjectOf(library)) == 0; }

}  // namespace corvane::platform
