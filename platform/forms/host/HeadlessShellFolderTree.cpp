// The folder tree headless: a selection by text path opens the nodes on the way, as the user
// would click their buttons first.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessTreeView.h"

namespace corvane::forms::host {
namespace {

class HeadlessShellFolderTree : public HeadlessTreeView {
 public:
  explicit HeadlessShellFolderTree(TShellFolderTree& tree) : HeadlessTreeView(tree), tree_(tree) {}

  void Select(const std::string& item) override {
    Application().HandleEvent([&] { tree_.OpenTextPath(item); });
    HeadlessTreeView::Select(item);
  }

 private:
  TShellFolderTree& tree_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TShellFolderTree& tree) {
  return std::make_unique<host::HeadlessShellFolderTree>(tree);
}

}  // namespace corvane::forms::backend
