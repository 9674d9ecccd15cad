#pragma once
// A tree view: nodes with text, image, selected image, state image and data; root lines on or
// off; expanding and collapsing; a hit test that tells a click on the state image.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/ImageList.h"

namespace corvane::forms {

class TTreeView;

class TTreeNode {
 public:
  TTreeNode(TTreeView& owner, TTreeNode* parent, std::string text) : owner_(owner), parent_(parent), text_(std::move(text)) {}
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  TTreeView& Owner() const { return owner_; }
  TTreeNode* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TTreeNode>>& Children() const { return children_; }
  // 0 for a top-level node.
  int Level() const { return parent_ ? parent_->Level() + 1 : 0; }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Indices into the tree's Images (-1: none) and, for the state image, its StateImages (0 or
  // -1: none, as state image 0 is never shown).
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index);
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }

  bool Expanded() const { return expanded_; }
  void Expand(bool recursive);
  void Collapse(bool recursive);
  // Removes the node and its children from the tree.
  void Delete();

  // What the realisation keeps for the node (an HTREEITEM).
  std::uintptr_t handle = 0;

 private:
  friend class TTreeView;
  void SetExpanded(bool expanded, bool recursive);

  TTreeView& owner_;
  TTreeNode* parent_;
  std::string text_;
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  int stateIndex_ = -1;
  void* data_ = nullptr;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

// Where a point lies on a tree's row.
enum THitTest { htNowhere, htOnIndent, htOnStateIcon, htOnIcon, htOnLabel, htOnRight };

struct TTreeHit {
  TTreeNode* node = nullptr;
  THitTest where = htNowhere;
};

// What the tree asks of its realisation beyond what every control does.
class TreeViewPeer : public virtual ControlPeer {
 public:
  virtual void NodeAdded(TTreeNode& node) = 0;
  virtual void NodeChanged(TTreeNode& node) = 0;
  virtual void NodeRemoving(TTreeNode& node) = 0;
  virtual void Selected(TTreeNode* node) = 0;
  virtual TTreeHit HitTest(int x, int y) const = 0;
  virtual void ScrollIntoView(TTreeNode& node) = 0;
};

class TTreeView : public TControl {
 public:
  static constexpr const char* kNamePrefix = "TreeView";
  TTreeView(TForm& owner, std::string name);
  ~TTreeView() override;
  std::unique_ptr<ControlPeer> CreatePeer() override;

  const std::vector<std::unique_ptr<TTreeNode>>& Items() const { return roots_; }
  // A new last child of `parent` (nullptr: a new top-level node).
  TTreeNode& AddChild(TTreeNode* parent, const std::string& text);
  void Clear();
  // The node at the text path from the top, parts separated by "/".
  TTreeNode* FindNode(const std::string& path) const;
  // Opens the node's collapsed ancestors and scrolls it into view.
  void MakeVisible(TTreeNode& node);

  TTreeNode* Selected() const { return selected_; }
  // Runs OnChange when the selection moves.
  void SetSelected(TTreeNode* node);
  std::function<void(TTreeNode* node)> OnChange;

  // Whether the node shows a button to open it: it has children, or (for a tree that fills them
  // lazily) may have some.
  virtual bool Expandable(const TTreeNode& node) const { return !node.Children().empty(); }
  // Runs before a node opens, by the user or the program: a lazy tree adds its children here.
  virtual void Expanding(TTreeNode& /*node*/) {}

  void FullExpand();
  void FullCollapse();
  // Lines and buttons at the top-level nodes.
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool showRoot);
  // Pixels a level is indented.
  int Indent() const { return indent_; }
  void SetIndent(int indent);
  // A press of the right button selects the node under it.
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool select) { rightClickSelect_ = select; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  const std::shared_ptr<const TImageList>& Images() const { return images_; }
  void SetImages(std::shared_ptr<const TImageList> images);
  const std::shared_ptr<const TImageList>& StateImages() const { return stateImages_; }
  void SetStateImages(std::shared_ptr<const TImageList> images);

  // What is at (x, y) in client coordinates: the realisation's answer on Windows, the headless
  // layout otherwise (rows of ItemHeight from the top, nodes under collapsed ones hidden).
  TTreeHit HitTest(int x, int y) const;
  int ItemHeight() const;
  // Where the node's row begins and where its state image, image and label start; nothing for a
  // node hidden under a collapsed one.
  struct TRowLayout {
    int top = 0;
    int stateLeft = 0;
    int imageLeft = 0;
    int labelLeft = 0;
  };
  std::optional<TRowLayout> RowOf(const TTreeNode& node) const;

 protected:
  TTreeView(TForm& owner, std::string name, ControlKind kind);
  // The node at the text path; `descending` runs on each node the walk goes below.
  TTreeNode* WalkTextPath(const std::string& path, const std::function<void(TTreeNode&)>& descending) const;
  void NodeChanged(TTreeNode& node);

 private:
  friend class TTreeNode;
  TreeViewPeer* TreePeer() const { return dynamic_cast<TreeViewPeer*>(Peer()); }
  void Removing(TTreeNode& node);
  void StructureChanged();

  std::vector<std::unique_ptr<TTreeNode>> roots_;
  TTreeNode* selected_ = nullptr;
  bool showRoot_ = true;
  int indent_ = 19;
  bool readOnly_ = false;
  bool rightClickSelect_ = false;
  std::shared_ptr<const TImageList> images_;
  std::shared_ptr<const TImageList> stateImages_;
};

}  // namespace corvane::forms
