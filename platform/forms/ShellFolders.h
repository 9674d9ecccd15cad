#pragma once
// The shell's folder namespace as the folder tree shows it: the desktop at the top, then what the
// shell puts beneath it. On Windows the shell's own items with the system's icons; on the host the
// machine's drives and their folders.

#include <memory>
#include <string>
#include <vector>

namespace corvane::forms {

class ShellFolder {
 public:
  virtual ~ShellFolder() = default;
  virtual std::string DisplayName() const = 0;
  // The file-system path; "" for a folder that is none (My Computer).
  virtual std::string Path() const = 0;
  // Indices into the system's small icon list, closed and open.
  virtual int Image() const = 0;
  virtual int OpenImage() const = 0;
  // May be true for a folder that turns out to have none, as the shell answers cheaply.
  virtual bool HasSubfolders() const = 0;
  virtual std::vector<std::unique_ptr<ShellFolder>> Subfolders() const = 0;
  virtual bool Same(const ShellFolder& other) const = 0;
};

}  // namespace corvane::forms

namespace corvane::forms::backend {

std::unique_ptr<ShellFolder> DesktopFolder();
// The folders from a child of the desktop down to the folder at `path`; empty when no folder is
// there.
std::vector<std::unique_ptr<ShellFolder>> FolderChain(const std::string& path);

}  // namespace corvane::forms::backend
