#pragma once
// Placeholder expansion: "%PROGRAMFILES%\Vendor" becomes "C:\Program Files\Vendor". A token is
// "%" + ASCII letters and digits + "%", compared upper-cased; the special folders come first, then
// the fixed vocabulary, then the support DLL's system folder list.

#include <optional>
#include <string>

#include "folders/SpecialFolders.h"
#include "folders/SystemFolderList.h"
#include "folders/SystemFolders.h"

namespace corvane {

struct TExpansion {
  std::string text;
  bool shared = false;  // the token named a location that other applications share
};

// Reads everything through references, so later changes (a folder edited on the folder screen, a
// drive chosen for a removable-drive installation) take effect at the next call. The referenced
// objects must outlive the expander.
class TPlaceholderExpander {
 public:
  // `removableDrivePath` is set while the user installs onto a removable drive: every token then
  // stands for `removableDriveFolder`.
  TPlaceholderExpander(const TSystemFolders& systemFolders, const TSpecialFolders& specialFolders,
                       const TSystemFolderList& systemFolderList, const std::string& packagePath,
                       const bool& removableDrivePath, const std::string& removableDriveFolder);

  // Expands a token at the very start of the text; any other text comes back unchanged, flag clear.
  TExpansion ExpandLeadingPlaceholder(const std::string& text) const;
  // Tries every "%" but the last character as a token start, scanning expanded values again.
  // Values that keep naming tokens of their own cannot make the text grow beyond
  // kMaxExpandedLength: expansion stops there.
  std::string ExpandPlaceholders(const std::string& text) const;

  static constexpr std::size_t kMaxExpandedLength = 32768;

 private:
  // What takes the place of an upper-cased token at the start of a text; `keepsRest` is false
  // when it takes the place of the rest of the text too.
  struct TReplacement {
    TExpansion expansion;
    bool keepsRest = true;
  };
  std::optional<TReplacement> ReplacementOf(const std::string& token) const;
  // Replaces the token at the start of a text kept reversed (so that it ends the string).
  void ReplaceLeadingToken(std::string& reversedText) const;
  std::optional<TExpansion> ValueOf(const std::string& token) const;
  std::optional<TExpansion> FixedValueOf(const std::string& token) const;

  const TSystemFolders& systemFolders_;
  const TSpecialFolders& specialFolders_;
  const TSystemFolderList& systemFolderList_;
  const std::string& packagePath_;
  const bool& removableDrivePath_;
  const std::string& removableDriveFolder_;
};

// Expands each special folder's path in list order, keeping its flag; `expander` must read
// `folders`, so a path can build on the folders expanded before it.
void ExpandSpecialFolders(TSpecialFolders& folders, const TPlaceholderExpander& expander);

}  // namespace corvane
