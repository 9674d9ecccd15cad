// The shell's namespace through the desktop's IShellFolder. Each folder is kept as its absolute
// item id list (the bytes of the ITEMIDLIST), so that it outlives the enumeration that found it.

#include "platform/forms/ShellFolders.h"

#include <windows.h>
#include <shlobj.h>
#include <shellapi.h>

#include <cstring>

namespace corvane::forms::win32 {
namespace {

using ItemIds = std::vector<BYTE>;

// The desktop folder is fetched on the first call and that one reference is kept until the program
// ends. Callers borrow it and must not release it, unless they take a reference of their own
// first, as Bound does.
IShellFolder& Desktop() {
  static IShellFolder* desktop = [] {
    IShellFolder* folder = nullptr;
    SHGetDesktopFolder(&folder);
    return folder;
  }();
  return *desktop;
}

// The bytes of the items, without the terminating zero count.
std::size_t ItemBytes(LPCITEMIDLIST list) {
  // Each cb counts its whole item including itself, so adding it lands on the next item's cb.
  // Items of 20 and 30 bytes give 20, then 50, where a zero cb ends the walk; an empty list gives
  // 0.
  std::size_t size = 0;
  for (auto bytes = reinterpret_cast<const BYTE*>(list); reinterpret_cast<const SHITEMID*>(bytes + size)->cb;)
    size += reinterpret_cast<const SHITEMID*>(bytes + size)->cb;
  return size;
}

// Turns a run of whole items into a complete list by adding the two-byte zero count. The size must
// end on an item boundary.
ItemIds Terminated(const BYTE* items, std::size_t size) {
  ItemIds ids(items, items + size);
  ids.insert(ids.end(), 2, 0);
  return ids;
}

// The parent's own terminator has to go, or the list would end before the child. A 22-byte parent
// and a child with one 30-byte item give 20 + 30 + 2 = 52 bytes.
ItemIds Combined(const ItemIds& parent, LPCITEMIDLIST child) {
  ItemIds ids(parent.begin(), parent.end() - 2);
  const auto bytes = reinterpret_cast<const BYTE*>(child);
  ids.insert(ids.end(), bytes, bytes + ItemBytes(child));
  ids.insert(ids.end(), 2, 0);
  return ids;
}

// A folder that owns the bytes of its absolute list and asks the shell anew at each query, so
// names and icons are not cached here.
class ShellItem : public ShellFolder {
 public:
  explicit ShellItem(ItemIds ids) : ids_(std::move(ids)) {}

  std::string DisplayName() const override { return Info(SHGFI_DISPLAYNAME).szDisplayName; }
  std::string Path() const override {
    char path[MAX_PATH] = "";
    // A folder without a place in the file system, such as a virtual one, gives an empty string.
    return SHGetPathFromIDListA(List(), path) ? path : "";
  }
  // The number is an index into the system's image list, so it fits only a window that has been
  // lent that list.
  int Image() const override { return Info(SHGFI_SYSICONINDEX | SHGFI_SMALLICON).iIcon; }
  int OpenImage() const override { return Info(SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON).iIcon; }
  bool HasSubfolders() const override {
    if (IsDesktop()) return true;
    SHFILEINFOA info{};
    // With SHGFI_ATTR_SPECIFIED this field is also input: it limits the query to the one
    // attribute, sparing the shell the work for the others.
    info.dwAttributes = SFGAO_HASSUBFOLDER;
    SHGetFileInfoA(reinterpret_cast<LPCSTR>(List()), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_ATTRIBUTES | SHGFI_ATTR_SPECIFIED);
    return (info.dwAttributes & SFGAO_HASSUBFOLDER) != 0;
  }
  std::vector<std::unique_ptr<ShellFolder>> Subfolders() const override {
    std::vector<std::unique_ptr<ShellFolder>> folders;
    IShellFolder* folder = Bound();
    if (!folder) return folders;
    IEnumIDList* items = nullptr;
    // The shell may answer with S_FALSE and no enumerator when there is nothing to list, hence
    // both tests.
    if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &items) == S_OK && items) {
      LPITEMIDLIST child = nullptr;
      while (items->Next(1, &child, nullptr) == S_OK) {
        // The enumerator gives ids relative to this folder; joined to ids_ they become absolute.
        // Combined copies the bytes, so the child can be freed right after.
        folders.push_back(std::make_unique<ShellItem>(Combined(ids_, child)));
        CoTaskMemFree(child);
      }
      items->Release();
    }
    folder->Release();
    return folders;
  }
  bool Same(const ShellFolder& other) const override {
    const auto* item = dynamic_cast<const ShellItem*>(&other);
    if (!item) return false;
    if (item->ids_ == ids_) return true;
    // The desktop is the empty list and the bytes already differ, so the shell need not be asked.
    if (IsDesktop() || item->IsDesktop()) return false;
    // Lists with different bytes can still name the same folder, which only the shell can tell.
    // The code part of the result holds the order, zero meaning equal.
    return HRESULT_CODE(Desktop().CompareIDs(0, List(), item->List())) == 0;
  }

 private:
  LPCITEMIDLIST List() const { return reinterpret_cast<LPCITEMIDLIST>(ids_.data()); }
  bool IsDesktop() const { return ids_.size() == 2; }
  SHFILEINFOA Info(UINT what) const {
    SHFILEINFOA info{};
    SHGetFileInfoA(reinterpret_cast<LPCSTR>(List()), 0, &info, sizeof info, SHGFI_PIDL | what);
    return info;
  }
  // The folder's IShellFolder, to be released; null when it cannot be opened.
  IShellFolder* Bound() const {
    if (IsDesktop()) {
      // The caller releases whatever it gets, so the shared desktop needs an extra reference here
      // to survive that.
      Desktop().AddRef();
      return &Desktop();
    }
    void* folder = nullptr;
    return Desktop().BindToObject(List(), nullptr, IID_IShellFolder, &folder) == S_OK ? static_cast<IShellFolder*>(folder)
                                                                                      : nullptr;
  }

  ItemIds ids_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ShellFolder> DesktopFolder() { return std::make_unique<win32::ShellItem>(win32::ItemIds(2, 0)); }

// Gives the folders from the first one below the desktop down to the path itself, the desktop left
// out. An empty or unparsable path gives an empty chain.
std::vector<std::unique_ptr<ShellFolder>> FolderChain(const std::string& path) {
  std::vector<std::unique_ptr<ShellFolder>> chain;
  if (path.empty()) return chain;
  std::wstring wide(path.size() + 1, L'\0');
  // The length -1 converts the terminating zero too, which is why the buffer has one place more
  // than the path. A failed conversion returns 0 and leaves the string empty.
  wide.resize(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size())));
  LPITEMIDLIST list = nullptr;
  if (wide.empty() || win32::Desktop().ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &list, nullptr) != S_OK)
    return chain;
  const auto bytes = reinterpret_cast<const BYTE*>(list);
  const std::size_t size = win32::ItemBytes(list);
  for (std::size_t end = 0; end < size;) {
    // Each prefix of the list is itself a folder: items of 20, 30 and 40 bytes end at 20, 50 and
    // 90 and give three folders, outermost first.
    end += reinterpret_cast<const SHITEMID*>(bytes + end)->cb;
    chain.push_back(std::make_unique<win32::ShellItem>(win32::Terminated(bytes, end)));
  }
  CoTaskMemFree(list);
  return chain;
}

}  // namespace corvane::forms::backend
