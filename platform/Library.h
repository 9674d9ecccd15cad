#pragma once
// Dynamic libraries and their exported routines, with the semantics of LoadLibrary,
// GetProcAddress and FreeLibrary. On the host only a Linux shared object loads: a Windows DLL
// there fails to load like a library of the wrong format.

#include <cstdint>
#include <string>

// The calling convention of the Windows API, in which the routine removes its arguments; the
// host's shared objects know only one convention.
#if defined(_WIN32)
#define CORVANE_WINAPI __attribute__((stdcall))
#else
#define CORVANE_WINAPI
#endif

namespace corvane::platform {

using ModuleHandle = std::uintptr_t;  // an HMODULE; 0 for none
// An exported routine; cast to its real type before calling it.
using RoutineAddress = void (*)();

// LoadLibrary with a full path: 0 on failure, with LastError() set.
ModuleHandle LoadDynamicLibrary(const std::string& path);
// GetProcAddress: nullptr (and LastError() set) when the library does not export the name.
RoutineAddress FindRoutine(ModuleHandle library, const std::string& name);
bool FreeDynamicLibrary(ModuleHandle library);

// A library that stays loaded until it is unloaded or destroyed.
class Library {
 public:
  Library() = default;
  // Loaded() tells whether loading succeeded; LastError() says why not.
  explicit Library(const std::string& path) : handle_(LoadDynamicLibrary(path)) {}
  Library(Library&& other) noexcept;
  Library& operator=(Library&& other) noexcept;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { Unload(); }

  bool Loaded() const { return handle_ != 0; }
  // The exported routine as `Routine`; nullptr when it is absent or nothing is loaded.
  template <class Routine>
  Routine Find(const std::string& name) const {
    return reinterpret_cast<Routine>(handle_ != 0 ? FindRoutine(handle_, name) : nullptr);
  }
  void Unload();

 private:
  ModuleHandle handle_ = 0;
};

}  // namespace corvane::platform
