// The folder tree is a tree view with the system's small icon list, which the shell shares with
// every program: the peer lends it to the window and takes it back before the window goes.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/TreeViewPeer.h"

#include <shellapi.h>

namespace corvane::forms::win32 {
namespace {

class ShellFolderTreePeer : public TreeViewPeer {
 public:
  explicit ShellFolderTreePeer(TShellFolderTree& tree) : TreeViewPeer(tree) { PictureChanged(); }
  ~ShellFolderTreePeer() override { SendMessageA(window(), TVM_SETIMAGELIST, TVSIL_NORMAL, 0); }

 private:
  void PictureChanged() override {
    SHFILEINFOA info{};
    const auto icons = SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    SendMessageA(window(), TVM_SETIMAGELIST, TVSIL_NORMAL, static_cast<LPARAM>(icons));
  }
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TShellFolderTree& tree) { return std::make_unique<win32::ShellFolderTreePeer>(tree); }

}  // namespace corvane::forms::backend
