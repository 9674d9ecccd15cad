#pragma once
// The folder picker's tree of the shell's folders: the desktop at the top, children read when a
// node first opens, the selected folder's path, and a path's folder selected with its ancestors
// opened.

#include <map>
#include <memory>
#include <string>

#include "platform/forms/ShellFolders.h"
#include "platform/forms/TreeView.h"

namespace corvane::forms {

class TShellFolderTree : public TTreeView {
 public:
  static constexpr const char* kNamePrefix = "ShellFolderTree";
  TShellFolderTree(TForm& owner, std::string name);
  std::unique_ptr<ControlPeer> CreatePeer() override;

  // The file-system path of the selected folder; "" when nothing or a folder that is none (My
  // Computer) is selected.
  std::string SelectedPath() const;
  // Selects the folder at `path`, its ancestors opened, and scrolls it into view. A path without
  // a folder leaves the selection as it is.
  void SelectPath(const std::string& path);
  // Opens the nodes along a text path from the top ("Desktop/C:/Windows") as a user would and
  // returns its last node; null when a part is missing.
  TTreeNode* OpenTextPath(const std::string& path);

  bool Expandable(const TTreeNode& node) const override;
  void Expanding(TTreeNode& node) override;

 private:
  struct Entry {
    std::unique_ptr<ShellFolder> folder;
    bool filled = false;
  };
  TTreeNode& AddFolder(TTreeNode* parent, std::unique_ptr<ShellFolder> folder);
  void Fill(TTreeNode& node);
  TTreeNode* ChildFor(TTreeNode& node, const ShellFolder& folder);

  std::map<const TTreeNode*, Entry> entries_;
};

}  // namespace corvane::forms
