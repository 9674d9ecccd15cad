/*
 * Keeps a tree of nodes with its selection and expansion, and tells the peer, when there is one,
 * of additions, changes, removals and selection. The view owns the roots and each node owns its
 * children; nodes report to the view, which passes the news on. Without a peer, HitTest works out
 * the geometry itself from the rows that show.
 */
#include "platform/forms/TreeView.h"

#include <algorithm>

#include "platform/forms/Backend.h"

namespace corvane::forms {

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  owner_.NodeChanged(*this);
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  owner_.NodeChanged(*this);
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  owner_.NodeChanged(*this);
}

void TTreeNode::SetStateIndex(int index) {
  if (index == stateIndex_) return;
  stateIndex_ = index;
  owner_.NodeChanged(*this);
}

void TTreeNode::Expand(bool recursive) { SetExpanded(true, recursive); }
void TTreeNode::Collapse(bool recursive) { SetExpanded(false, recursive); }

void TTreeNode::SetExpanded(bool expanded, bool recursive) {
  // Comes before the children are looked at, since an override may add them here. A node that is
  // already open does not ask again.
  if (expanded && !expanded_) owner_.Expanding(*this);
  // A node without children stays collapsed, as a real tree keeps it.
  const bool state = expanded && !children_.empty();
  if (state != expanded_) {
    expanded_ = state;
    owner_.NodeChanged(*this);
  }
  // Children that Expanding has just added are included, so a recursive expand of a tree filled on
  // demand reads everything beneath the node.
  if (recursive)
    for (const auto& child : children_) child->SetExpanded(expanded, true);
}

// Destroys the node with its subtree. Removing must come first, while the selection and the peer
// can still refer to the node.
void TTreeNode::Delete() {
  owner_.Removing(*this);
  auto& siblings = parent_ ? parent_->children_ : owner_.roots_;
  // Copied because the erase below destroys this node, after which its members must not be
  // touched.
  TTreeNode* parent = parent_;
  std::erase_if(siblings, [this](const std::unique_ptr<TTreeNode>& node) { return node.get() == this; });
  if (parent && parent->children_.empty()) parent->expanded_ = false;
}

TTreeView::TTreeView(TForm& owner, std::string name) : TTreeView(owner, std::move(name), ControlKind::TreeView) {}

TTreeView::TTreeView(TForm& owner, std::string name, ControlKind kind) : TControl(owner, std::move(name), kind) {
  SetTabStop(true);
  SetColor(clWindow);
}

TTreeView::~TTreeView() {
  // The realisation goes first, while the nodes it shows still exist.
  SetPeer(nullptr);
}

std::unique_ptr<ControlPeer> TTreeView::CreatePeer() { return backend::CreatePeer(*this); }

TTreeNode& TTreeView::AddChild(TTreeNode* parent, const std::string& text) {
  auto& siblings = parent ? parent->children_ : roots_;
  siblings.push_back(std::make_unique<TTreeNode>(*this, parent, text));
  // Nodes live behind unique_ptr, so this reference stays valid when the vector grows.
  TTreeNode& node = *siblings.back();
  if (TreeViewPeer* peer = TreePeer()) peer->NodeAdded(node);
  return node;
}

// Goes through Delete instead of emptying roots_, so that the selection and the peer hear of each
// root before it is destroyed.
void TTreeView::Clear() {
  while (!roots_.empty()) roots_.back()->Delete();
}

TTreeNode* TTreeView::FindNode(const std::string& path) const { return WalkTextPath(path, nullptr); }

void TTreeView::MakeVisible(TTreeNode& node) {
  for (TTreeNode* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) ancestor->Expand(false);
  if (TreeViewPeer* peer = TreePeer()) peer->ScrollIntoView(node);
}

// Matches one part per level by its exact text, and the first of equal siblings wins.
// "Desktop/C:/Windows" is looked up as Desktop among the roots, C: among its children and Windows
// below that. A node whose text contains a slash cannot be found.
TTreeNode* TTreeView::WalkTextPath(const std::string& path, const std::function<void(TTreeNode&)>& descending) const {
  const std::vector<std::unique_ptr<TTreeNode>>* level = &roots_;
  TTreeNode* found = nullptr;
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto match = std::find_if(level->begin(), level->end(), [&](const auto& node) { return node->Text() == part; });
    if (match == level->end()) return nullptr;
    found = match->get();
    if (end == std::string::npos) return found;
    // Runs before the children are read, so it may fill them; the last node of the path is not
    // passed to it.
    if (descending) descending(*found);
    level = &found->Children();
    start = end + 1;
  }
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node == selected_) return;
  // Stored before the peer and OnChange are called, so both can already read the new selection.
  selected_ = node;
  if (TreeViewPeer* peer = TreePeer()) peer->Selected(node);
  if (OnChange) OnChange(node);
}

void TTreeView::FullExpand() {
  for (const auto& node : roots_) node->Expand(true);
}

void TTreeView::FullCollapse() {
  for (const auto& node : roots_) node->Collapse(true);
}

void TTreeView::SetShowRoot(bool showRoot) {
  showRoot_ = showRoot;
  Notify(Change::Style);
}

void TTreeView::SetIndent(int indent) {
  indent_ = indent;
  Notify(Change::Style);
}

void TTreeView::SetImages(std::shared_ptr<const TImageList> images) {
  images_ = std::move(images);
  Notify(Change::Picture);
}

void TTreeView::SetStateImages(std::shared_ptr<const TImageList> images) {
  stateImages_ = std::move(images);
  Notify(Change::Picture);
}

void TTreeView::NodeChanged(TTreeNode& node) {
  if (TreeViewPeer* peer = TreePeer()) peer->NodeChanged(node);
}

// The selection moves off a node that goes, as in a real tree: to nothing here, told by OnChange.
void TTreeView::Removing(TTreeNode& node) {
  // Climbs from the selection to the root, so deleting an ancestor of the selected node clears the
  // selection too.
  for (TTreeNode* at = selected_; at; at = at->Parent())
    if (at == &node) {
      SetSelected(nullptr);
      break;
    }
  if (TreeViewPeer* peer = TreePeer()) peer->NodeRemoving(node);
}

int TTreeView::ItemHeight() const {
  const int imageHeight = images_ ? images_->Height() : 0;
  // With 16-pixel images and text 11 pixels high, a row is max(16, 11 + 3) = 16 pixels.
  return std::max(imageHeight, TextExtent("Ag", Font()).cy + 3);
}

namespace {

// Walks the rows that show, top to bottom, until `visit` returns true.
template <class Visit>
bool VisitRows(const std::vector<std::unique_ptr<TTreeNode>>& nodes, int& row, Visit&& visit) {
  for (const auto& node : nodes) {
    // The counter is shared by the whole recursion, so rows are numbered straight through the
    // levels; children of a collapsed node get no number.
    if (visit(*node, row++)) return true;
    if (node->Expanded() && VisitRows(node->Children(), row, visit)) return true;
  }
  return false;
}

}  // namespace

// Gives nothing for a node beneath a collapsed ancestor, as it has no row. With an indent of 19,
// no root lines, 16-pixel images and a state set, a node of Level() 1 has its state image at 19,
// its image at 35 and its label at 35 + 16 + 3 = 54.
std::optional<TTreeView::TRowLayout> TTreeView::RowOf(const TTreeNode& node) const {
  int row = 0, found = -1;
  VisitRows(roots_, row, [&](const TTreeNode& visited, int at) {
    if (&visited == &node) found = at;
    return found >= 0;
  });
  if (found < 0) return std::nullopt;
  TRowLayout layout;
  layout.top = found * ItemHeight();
  layout.stateLeft = indent_ * (node.Level() + (showRoot_ ? 1 : 0));
  const bool hasState = stateImages_ && node.StateIndex() > 0;
  layout.imageLeft = layout.stateLeft + (hasState ? stateImages_->Width() : 0);
  layout.labelLeft = layout.imageLeft + (images_ ? images_->Width() + 3 : 0);
  return layout;
}

TTreeHit TTreeView::HitTest(int x, int y) const {
  if (const TreeViewPeer* peer = TreePeer()) return peer->HitTest(x, y);
  // Without this a small negative y would divide to 0 and hit the first row.
  if (y < 0 || x < 0) return {};
  TTreeNode* hit = nullptr;
  int row = 0;
  VisitRows(roots_, row, [&](TTreeNode& node, int at) {
    if (y / ItemHeight() == at) hit = &node;
    return hit != nullptr;
  });
  if (!hit) return {};
  // Has a value here, because the hit came from the same walk over the rows.
  const TRowLayout layout = *RowOf(*hit);
  // The boundaries are tested from left to right. A missing image has no width, so its boundary
  // equals the one before and its test cannot match.
  if (x < layout.stateLeft) return {hit, htOnIndent};
  if (x < layout.imageLeft) return {hit, htOnStateIcon};
  if (x < layout.labelLeft) return {hit, htOnIcon};
  if (x < layout.labelLeft + TextExtent(hit->Text(), Font()).cx + 4) return {hit, htOnLabel};
  return {hit, htOnRight};
}

}  // namespace corvane::forms
