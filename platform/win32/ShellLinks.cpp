/*
 * Creates a shell link through COM and writes it to disk. The link object is filled through
 * IShellLinkA, and the IPersistFile interface of the same object then saves it. Each stage that
 * can end the work has its own result value. COM must already be initialized on the calling
 * thread, since nothing here does that.
 */
#include "platform/ShellLinks.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace corvane::platform {
namespace {

constexpr std::size_t kMaxSavePathCharacters = MAX_PATH;

// An interface pointer released when the scope ends, also after an error.
template <class Interface>
class ComReference {
 public:
  ComReference() = default;
  // A copy would release the same reference a second time.
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;
  ~ComReference() {
    if (pointer_) pointer_->Release();
  }

  Interface* operator->() const { return pointer_; }
  // The call that fills this overwrites the pointer without releasing an old one, so use it once
  // per object.
  void** Receiver() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

std::wstring Utf16(const std::string& ansi) {
  const int size = static_cast<int>(ansi.size());
  // Without a buffer the call only returns the length needed. As the size is given explicitly, no
  // terminating null is counted.
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

}  // namespace

ShellLinkResult SaveShellLink(const ShellLinkProperties& properties, const std::string& linkPath) {
  ComReference<IShellLinkA> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.Receiver())))
    return ShellLinkResult::noShellLink;
  ComReference<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.Receiver()))) return ShellLinkResult::noPersistFile;

  // The setters' results are not examined: Save reports what matters.
  link->SetArguments(properties.arguments.c_str());
  link->SetDescription(properties.description.c_str());
  link->SetHotkey(properties.hotKey);
  link->SetIconLocation(properties.iconPath.c_str(), properties.iconIndex);
  link->SetPath(properties.path.c_str());
  link->SetShowCmd(properties.showCmd);
  link->SetWorkingDirectory(properties.workingDirectory.c_str());

  // IPersistFile takes UTF-16 paths, although the link itself is filled through the ANSI
  // interface.
  const std::wstring path = Utf16(linkPath).substr(0, kMaxSavePathCharacters);
  return SUCCEEDED(file->Save(path.c_str(), TRUE)) ? ShellLinkResult::saved : ShellLinkResult::notSaved;
}

}  // namespace corvane::platform
