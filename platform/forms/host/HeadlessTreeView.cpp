/*
 * Turns the scripted user's actions on a tree into mouse presses at the coordinates the model's
 * layout gives. Select and ClickState find the node through ShownNode, choose a point in its row
 * and hand both to PressAndSelect, which runs press, selection and click as one event. DescribeOwn
 * writes the nodes as nested records.
 */
#include "platform/forms/host/HeadlessTreeView.h"

#include "platform/forms/Backend.h"

namespace corvane::forms::host {
namespace {

// Recurses through the children whether or not the node is expanded, so collapsed branches are
// recorded too.
nlohmann::ordered_json NodeRecords(const std::vector<std::unique_ptr<TTreeNode>>& nodes) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const auto& node : nodes)
    records.push_back({{"text", node->Text()},
                       {"image", node->ImageIndex()},
                       {"stateImage", node->StateIndex()},
                       {"expanded", node->Expanded()},
                       {"children", NodeRecords(node->Children())}});
  return records;
}

}  // namespace

void HeadlessTreeView::Select(const std::string& item) {
  TTreeNode& node = ShownNode(item);
  const TTreeView::TRowLayout row = *tree_.RowOf(node);
  // One pixel inside the label and halfway down the row, so that the hit test finds this node.
  PressAndSelect(node, row.labelLeft + 1, row.top + tree_.ItemHeight() / 2);
}

void HeadlessTreeView::ClickState(const std::string& item) {
  TTreeNode& node = ShownNode(item);
  // A state index of zero or below counts as having no state image.
  if (!tree_.StateImages() || node.StateIndex() <= 0) throw EScriptedAction("the node " + item + " has no state image");
  const TTreeView::TRowLayout row = *tree_.RowOf(node);
  PressAndSelect(node, row.stateLeft + tree_.StateImages()->Width() / 2, row.top + tree_.ItemHeight() / 2);
}

// Throws for a node that is missing or has no row, which is why callers may dereference RowOf
// without a check.
TTreeNode& HeadlessTreeView::ShownNode(const std::string& path) const {
  TTreeNode* node = tree_.FindNode(path);
  if (!node) throw EScriptedAction(tree_.Name() + " has no node " + path);
  if (!tree_.RowOf(*node)) throw EScriptedAction("the node " + path + " lies inside a collapsed node");
  return *node;
}

void HeadlessTreeView::PressAndSelect(TTreeNode& node, int x, int y) {
  // Kept as a pointer because the press may destroy the node; it is compared with the hit test's
  // result before it is used again.
  TTreeNode* target = &node;
  Application().HandleEvent([&] {
    PressAt(x, y);
    // The handler may have rebuilt the tree; the node is selected only if it is still there.
    if (tree_.HitTest(x, y).node == target) tree_.SetSelected(target);
    // As on Windows, the click comes after the selection.
    tree_.Click();
  });
}

void HeadlessTreeView::DescribeOwn(nlohmann::ordered_json& record) const {
  record["caption"] = "";
  record["nodes"] = NodeRecords(tree_.Items());
  // With nothing selected, the record has no "selected" entry at all.
  if (tree_.Selected()) record["selected"] = tree_.Selected()->Text();
}

}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TTreeView& tree) { return std::make_unique<host::HeadlessTreeView>(tree); }

}  // namespace corvane::forms::backend
