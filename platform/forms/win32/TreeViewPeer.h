/*
 * Keeps a system tree window and a TTreeView in step in both directions. Additions, changes,
 * removals and selections in the model are sent to the window as messages, while the user's
 * clicks, selections and expansions come back through Notified. Both directions share following_,
 * which is raised while one side is being brought in line with the other, so that Notified ignores
 * the notifications this causes. A parent has to be inserted before its children, because their
 * insertion needs its handle. The peer makes the image lists it keeps and destroys them itself.
 */
#pragma once
// A tree is the common control SysTreeView32. Each node's HTREEITEM is kept in the node, and each
// item's lParam is its node, so that notifications find the model.

#include "platform/forms/TreeView.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {

// Used at creation and again by StyleChanged. Only TVS_LINESATROOT depends on the model, so it is
// the one bit StyleChanged has to clear first.
inline DWORD TreeStyle(const TTreeView& tree) {
  return TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP |
         (tree.ShowRoot() ? TVS_LINESATROOT : 0);
}

// A null node gives a null item, which Selected relies on to clear the window's selection.
inline HTREEITEM ItemOf(const TTreeNode* node) { return node ? reinterpret_cast<HTREEITEM>(node->handle) : nullptr; }

// Tests the single parts of an item, since TVHT_ONITEM covers icon, label and state icon together.
// The expand button counts as indent, and flags for places outside the items give htNowhere.
inline THitTest WhereOf(UINT flags) {
  if (flags & TVHT_ONITEMSTATEICON) return htOnStateIcon;
  if (flags & TVHT_ONITEMICON) return htOnIcon;
  if (flags & TVHT_ONITEMLABEL) return htOnLabel;
  if (flags & (TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON)) return htOnIndent;
  if (flags & TVHT_ONITEMRIGHT) return htOnRight;
  return htNowhere;
}

class TreeViewPeer : public WindowPeer, public forms::TreeViewPeer {
 public:
  explicit TreeViewPeer(TTreeView& tree)
      : WindowPeer(tree, CommonControlClass(WC_TREEVIEWA), TreeStyle(tree), WS_EX_CLIENTEDGE), tree_(tree) {
    // Virtual calls in a constructor reach this class's versions, not those of a derived peer.
    // That is why ShellFolderTreePeer calls PictureChanged again in its own constructor.
    PictureChanged();
    StyleChanged();
    for (const auto& node : tree.Items()) AddWithChildren(*node);
    // Comes last because the selected node has no handle until the nodes are inserted.
    Selected(tree.Selected());
  }
  ~TreeViewPeer() override {
    DestroyLists();
    // The nodes belong to the model and outlive the window, so their handles are zeroed;
    // NodeChanged then skips them until another peer inserts them.
    for (const auto& node : tree_.Items()) Forget(*node);
  }

  void Changed(Change what) override { WindowPeer::Changed(what); }
  platform::WindowHandle Handle() const override { return WindowPeer::Handle(); }

  void NodeAdded(TTreeNode& node) override {
    TVINSERTSTRUCTA insert{};
    insert.hParent = node.Parent() ? ItemOf(node.Parent()) : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    // Only the link to the node goes in with the insertion. NodeChanged sends the text, pictures
    // and state once the handle is known.
    insert.item.mask = TVIF_PARAM;
    insert.item.lParam = reinterpret_cast<LPARAM>(&node);
    node.handle = static_cast<std::uintptr_t>(SendMessageA(window(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    NodeChanged(node);
    // The parent may have gained its first child, which changes whether it shows an expand button.
    if (node.Parent()) NodeChanged(*node.Parent());
  }

  void NodeChanged(TTreeNode& node) override {
    // Without a handle the node is not in the window yet; NodeAdded sends its current values when
    // it is inserted.
    if (!node.handle) return;
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
    item.hItem = ItemOf(&node);
    item.pszText = const_cast<char*>(node.Text().c_str());
    item.iImage = node.ImageIndex();
    item.iSelectedImage = node.SelectedIndex();
    item.stateMask = TVIS_STATEIMAGEMASK;
    // The state picture's number sits in bits 12 to 15 of the state, with 0 for none: index 2
    // becomes 0x2000, while -1 becomes 0.
    item.state = INDEXTOSTATEIMAGEMASK(node.StateIndex() > 0 ? node.StateIndex() : 0);
    // The model decides about the button, not the number of items present, so a node can show one
    // before its children have been added.
    item.cChildren = tree_.Expandable(node) ? 1 : 0;
    SendMessageA(window(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    following_ = true;
    SendMessageA(window(), TVM_EXPAND, node.Expanded() ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item.hItem));
    following_ = false;
  }

  // The window's own choice of a new selection is not the model's: the model has none.
  void NodeRemoving(TTreeNode& node) override {
    following_ = true;
    SendMessageA(window(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(ItemOf(&node)));
    // Deleting an item deletes everything beneath it in the window, so the handles of the whole
    // subtree are dead.
    Forget(node);
    Selected(tree_.Selected());
    following_ = false;
  }

  void Selected(TTreeNode* node) override {
    // Restores the former value instead of clearing the flag, because NodeRemoving calls this
    // while its own guard is still up.
    const bool was = following_;
    following_ = true;
    SendMessageA(window(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(ItemOf(node)));
    following_ = was;
  }

  void ScrollIntoView(TTreeNode& node) override {
    SendMessageA(window(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(ItemOf(&node)));
  }

  TTreeHit HitTest(int x, int y) const override {
    TVHITTESTINFO info{};
    info.pt = {x, y};
    // Takes client coordinates. The window returns the item and writes the part that was hit into
    // info.flags.
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(window(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (!item) return {};
    return {NodeOf(item), WhereOf(info.flags)};
  }

  LRESULT Notified(const NMHDR& header) override {
    // Zero also lets an announced expansion go ahead, so the peer's own TVM_EXPAND is not stopped
    // here.
    if (following_) return 0;
    // The mouse notifications do not carry this larger structure, so only the branches for the TVN
    // codes may read it.
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    if (header.code == NM_RCLICK && tree_.RightClickSelect()) {
      SelectUnderMouse();
    } else if (header.code == NM_CLICK) {
      // The window tells of the click before it selects the node clicked on; the model's click
      // comes once it has.
      PostMessageA(window(), kClickDone, 0, 0);
    } else if (header.code == TVN_ITEMEXPANDINGA && change.action == TVE_EXPAND) {
      // A lazy tree adds the children now; the window opens the node after the answer.
      tree_.Expanding(*reinterpret_cast<TTreeNode*>(change.itemNew.lParam));
    } else if (header.code == TVN_SELCHANGEDA) {
      tree_.SetSelected(reinterpret_cast<TTreeNode*>(change.itemNew.lParam));
    } else if (header.code == TVN_ITEMEXPANDEDA) {
      FollowExpansion(*reinterpret_cast<TTreeNode*>(change.itemNew.lParam), change.action == TVE_EXPAND);
    }
    return 0;
  }

 private:
  // Posted to the tree's own window, in the range free for a program's private messages.
  static constexpr UINT kClickDone = WM_APP + 1;

  bool Answer(UINT message, WPARAM, LPARAM, LRESULT& result) override {
    if (message != kClickDone) return false;
    // Finishes what NM_CLICK began: the message was posted, so it is handled after the window is
    // done with the click.
    Application().HandleEvent([&] { tree_.Click(); });
    result = 0;
    return true;
  }

  // NM_RCLICK brings no position, so the cursor is asked and converted from screen to client
  // coordinates. A click beside the nodes leaves the selection alone.
  void SelectUnderMouse() {
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(window(), &point);
    if (TTreeNode* node = HitTest(point.x, point.y).node) tree_.SetSelected(node);
  }

  // The window has already opened or closed the node; the flag keeps the model's answer from
  // coming back as a new notification.
  void FollowExpansion(TTreeNode& node, bool expanded) {
    following_ = true;
    if (expanded)
      node.Expand(false);
    else
      node.Collapse(false);
    following_ = false;
  }

  // The way back from ItemOf: reads the node pointer that NodeAdded stored in the item's lParam.
  TTreeNode* NodeOf(HTREEITEM handle) const {
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = handle;
    SendMessageA(window(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return reinterpret_cast<TTreeNode*>(item.lParam);
  }

  void AddWithChildren(TTreeNode& node) {
    NodeAdded(node);
    for (const auto& child : node.Children()) AddWithChildren(*child);
    // The window cannot open an item without children, so the expanded state is sent again now
    // that they are in place.
    NodeChanged(node);
  }

  static void Forget(TTreeNode& node) {
    node.handle = 0;
    for (const auto& child : node.Children()) Forget(*child);
  }

  void StyleChanged() override {
    // Without clearing the bit, ORing in the new style could never switch the root lines off. The
    // other bits are kept, among them the visible and disabled state.
    const LONG_PTR kept = GetWindowLongPtrA(window(), GWL_STYLE) & ~static_cast<LONG_PTR>(TVS_LINESATROOT);
    SetWindowLongPtrA(window(), GWL_STYLE, kept | TreeStyle(tree_));
    SendMessageA(window(), TVM_SETINDENT, static_cast<WPARAM>(tree_.Indent()), 0);
    InvalidateRect(window(), nullptr, TRUE);
  }

  void PictureChanged() override {
    // ImageListOf builds new lists each time and the tree control does not destroy the normal and
    // state lists it is given, so the former ones are freed here.
    DestroyLists();
    images_ = ImageListOf(tree_.Images().get());
    stateImages_ = ImageListOf(tree_.StateImages().get());
    SendMessageA(window(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_));
    SendMessageA(window(), TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(stateImages_));
  }

  void DestroyLists() {
    for (HIMAGELIST list : {images_, stateImages_})
      if (list) ImageList_Destroy(list);
    // Nulling the handles lets this run again without destroying a list twice.
    images_ = stateImages_ = nullptr;
  }

  TTreeView& tree_;
  HIMAGELIST images_ = nullptr;
  HIMAGELIST stateImages_ = nullptr;
  bool following_ = false;  // the window follows the model: its notifications are echoes
};

}  // namespace corvane::forms::win32
