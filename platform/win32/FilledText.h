#pragma once
// Win32 calls that fill a caller's buffer with a text all follow one pattern: they return the
// length written, or the size needed (or the buffer size, when they truncate) when it is too small.

#include <windows.h>

#include <string>

namespace corvane::platform {

// Calls `fill(buffer, size)`, growing the buffer until the text fits; "" when the call fails.
template <class Fill>
std::string FilledText(Fill fill) {
  std::string text(MAX_PATH, '\0');
  for (;;) {
    DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(static_cast<std::size_t>(length) + MAX_PATH);
  }
}

}  // namespace corvane::platform
