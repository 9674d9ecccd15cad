/*
 * Hands a verb, a file and its optional texts to ShellExecuteA and reduces the returned handle to
 * a bool. Empty verb, parameters and folder are passed as null.
 */
#include "platform/Shell.h"

#include <windows.h>

#include <shellapi.h>

namespace corvane::platform {
namespace {

// The pointer belongs to `text` and is valid only while that string lives unchanged.
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

bool ShellExecuteFile(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& folder, WindowHandle owner, TShowCommand show) {
  HINSTANCE result = ShellExecuteA(reinterpret_cast<HWND>(owner), OrNull(verb), file.c_str(), OrNull(parameters),
                                   OrNull(folder), show);
  // Values up to 32 are error codes.
  return reinterpret_cast<std::intptr_t>(result) > 32;
}

}  // namespace corvane::platform
