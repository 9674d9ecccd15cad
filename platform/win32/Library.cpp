/*
 * Loads libraries, finds their exports by name and frees them again; a null handle or address
 * reports failure. Windows counts the loads, so each successful one needs its own free.
 */
#include "platform/Library.h"

#include <windows.h>

namespace corvane::platform {

namespace {

HMODULE ModuleOf(ModuleHandle library) { return reinterpret_cast<HMODULE>(library); }

}  // namespace

ModuleHandle LoadDynamicLibrary(const std::string& path) {
  return reinterpret_cast<ModuleHandle>(LoadLibraryA(path.c_str()));
}

RoutineAddress FindRoutine(ModuleHandle library, const std::string& name) {
  return reinterpret_cast<RoutineAddress>(GetProcAddress(ModuleOf(library), name.c_str()));
}

bool FreeDynamicLibrary(ModuleHandle library) { return FreeLibrary(ModuleOf(library)) != 0; }

}  // namespace corvane::platform
