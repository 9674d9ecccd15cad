#pragma once
// A tree headless: its nodes laid out by the model (TTreeView::RowOf), clicked where they show.

#include "platform/forms/TreeView.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {

// No TreeViewPeer: the model's own layout answers hit tests.
class HeadlessTreeView : public HeadlessPeer {
 public:
  explicit HeadlessTreeView(TTreeView& tree) : HeadlessPeer(tree), tree_(tree) {}

  void Select(const std::string& item) override;
  void ClickState(const std::string& item) override;

 private:
  TTreeNode& ShownNode(const std::string& path) const;
  // As on Windows, the press reaches the handler before the tree selects the node.
  void PressAndSelect(TTreeNode& node, int x, int y);
  void DescribeOwn(nlohmann::ordered_json& record) const override;

  TTreeView& tree_;
};

}  // namespace corvane::forms::host
