/*
 * Converts text between encodings by way of UTF-16, the form both Windows calls share, and strips
 * accelerator marks from labels.
 */
#include "Text.h"

#include <windows.h>

namespace probe {
namespace {

std::wstring WideFromAnsi(const std::string& text) {
  // The first call measures and the second fills. The length is passed explicitly, so no
  // terminator is counted.
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

}  // namespace

std::string Utf8FromWide(const std::wstring& text) {
  int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string Utf8FromAnsi(const std::string& text) { return Utf8FromWide(WideFromAnsi(text)); }

std::string WithoutAccelerators(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "Save && &Exit" becomes "Save & Exit"; a single "&" at the very end is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

}  // namespace probe
