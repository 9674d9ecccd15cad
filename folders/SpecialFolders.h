#pragma once
// The special folders: the package's own folders (application, common application, menu) and
// those that the support DLL or an earlier installation adds, each under its placeholder token.

#include <array>
#include <deque>
#include <string>

namespace corvane {

struct TSpecialFolder {
  std::string displayName;  // the caption on the folder screen
  std::string path;         // without a trailing backslash; may start with a placeholder until expanded
  bool shared = false;      // a location that other applications share
};

// Special folders in the order they were added, keyed by the token with both percent signs
// ("%APPFOLDER%"). Folders keep their addresses while the list grows.
class TSpecialFolders {
 public:
  struct Entry {
    std::string key;
    TSpecialFolder folder;
  };

  // Appends under `key`, kept as given: callers pass it upper-cased.
  TSpecialFolder& Add(std::string key, TSpecialFolder folder);
  // The first folder whose key equals `key` without regard to case (locale-aware); nullptr when
  // there is none.
  TSpecialFolder* Find(const std::string& key);
  const TSpecialFolder* Find(const std::string& key) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<Entry> entries_;
};

// Adds the folders of settings tokens 12 to 14 (%APPFOLDER%, %APPCOMMONFOLDER%, %APPMENU%, the
// second one shared) with their display names, messages 31 to 33; an empty token adds nothing.
void AddSettingsFolders(TSpecialFolders& folders, const std::array<std::string, 3>& tokens,
                        const std::array<std::string, 3>& displayNames);

}  // namespace corvane
