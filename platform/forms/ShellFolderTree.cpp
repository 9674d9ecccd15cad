/*
 * Ties each tree node to the shell folder it shows and reads subfolders only when they are first
 * needed. Opening a node calls Expanding and so Fill, which adds the children through AddFolder.
 * SelectPath fills nodes in the same way while it follows a chain of folders. The lookups with
 * at() rely on entries_ holding the node, so nodes must be added through AddFolder.
 */
#include "platform/forms/ShellFolderTree.h"

#include "platform/forms/Backend.h"

namespace corvane::forms {

TShellFolderTree::TShellFolderTree(TForm& owner, std::string name)
    : TTreeView(owner, std::move(name), ControlKind::ShellFolderTree) {
  SetShowRoot(false);
  SetIndent(19);
  SetReadOnly(true);
  SetRightClickSelect(true);
  AddFolder(nullptr, backend::DesktopFolder()).Expand(false);
}

std::unique_ptr<ControlPeer> TShellFolderTree::CreatePeer() { return backend::CreatePeer(*this); }

TTreeNode& TShellFolderTree::AddFolder(TTreeNode* parent, std::unique_ptr<ShellFolder> folder) {
  // Stays valid after the move below, which hands over the pointer and not the folder.
  const ShellFolder& shown = *folder;
  TTreeNode& node = AddChild(parent, shown.DisplayName());
  entries_[&node] = Entry{std::move(folder)};
  // After the entry, so that the realisation learns whether the node can open.
  node.SetImageIndex(shown.Image());
  node.SetSelectedIndex(shown.OpenImage());
  return node;
}

bool TShellFolderTree::Expandable(const TTreeNode& node) const {
  const auto entry = entries_.find(&node);
  // Once the node is filled its real children decide; until then the folder's own answer stands in
  // for them.
  if (entry == entries_.end() || entry->second.filled) return !node.Children().empty();
  return entry->second.folder->HasSubfolders();
}

void TShellFolderTree::Expanding(TTreeNode& node) { Fill(node); }

void TShellFolderTree::Fill(TTreeNode& node) {
  const auto entry = entries_.find(&node);
  if (entry == entries_.end() || entry->second.filled) return;
  // Set before the children are added, so a further Fill of this node returns at once.
  entry->second.filled = true;
  for (auto& folder : entry->second.folder->Subfolders()) AddFolder(&node, std::move(folder));
  // The realisation drops the button of a folder that had none after all.
  if (node.Children().empty()) NodeChanged(node);
}

TTreeNode* TShellFolderTree::ChildFor(TTreeNode& node, const ShellFolder& folder) {
  Fill(node);
  for (const auto& child : node.Children())
    if (entries_.at(child.get()).folder->Same(folder)) return child.get();
  return nullptr;
}

std::string TShellFolderTree::SelectedPath() const {
  if (!Selected()) return "";
  return entries_.at(Selected()).folder->Path();
}

void TShellFolderTree::SelectPath(const std::string& path) {
  const auto chain = backend::FolderChain(path);
  if (chain.empty() || Items().empty()) return;
  // The chain begins with a child of the desktop, so the walk starts at the root node.
  TTreeNode* node = Items().front().get();
  for (const auto& folder : chain) {
    node = ChildFor(*node, *folder);
    if (!node) return;
  }
  SetSelected(node);
  MakeVisible(*node);
}

TTreeNode* TShellFolderTree::OpenTextPath(const std::string& path) {
  // Opening a node fills it, which has to happen before its children are searched for the next
  // part.
  return WalkTextPath(path, [](TTreeNode& node) { node.Expand(false); });
}

}  // namespace corvane::forms
