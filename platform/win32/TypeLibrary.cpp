/*
 * Registers and unregisters a COM type library given by its file. Both functions load the library,
 * act on it and release it, and only then turn a failed HRESULT into an Exception with the
 * system's text.
 */
#include "platform/TypeLibrary.h"

#include <windows.h>

#include <oleauto.h>

#include "platform/Errors.h"
#include "platform/SystemErrors.h"
#include "platform/win32/WideText.h"

namespace corvane::platform {

void RegisterTypeLibraryFile(const std::string& path, const std::string& helpFolder) {
  std::wstring widePath = AnsiToWide(path);
  std::wstring wideHelpFolder = AnsiToWide(helpFolder);
  ITypeLib* library = nullptr;
  HRESULT result = LoadTypeLib(widePath.c_str(), &library);
  if (SUCCEEDED(result)) {
    result = RegisterTypeLib(library, widePath.data(), wideHelpFolder.data());
    library->Release();
  }
  if (FAILED(result)) throw Exception(ErrorText(static_cast<std::uint32_t>(result)));
}

void UnregisterTypeLibraryFile(const std::string& path) {
  std::wstring widePath = AnsiToWide(path);
  ITypeLib* library = nullptr;
  HRESULT result = LoadTypeLib(widePath.c_str(), &library);
  if (SUCCEEDED(result)) {
    // Unregistering goes by GUID, version, locale and system kind, which are read from the
    // library, so the file must still be loadable.
    TLIBATTR* attributes = nullptr;
    result = library->GetLibAttr(&attributes);
    if (SUCCEEDED(result)) {
      result = UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum,
                                 attributes->lcid, attributes->syskind);
      // The attributes belong to the library and must go back before it is released.
      library->ReleaseTLibAttr(attributes);
    }
    library->Release();
  }
  if (FAILED(result)) throw Exception(ErrorText(static_cast<std::uint32_t>(result)));
}

}  // namespace corvane::platform
