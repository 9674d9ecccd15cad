/*
 * Holds the folders in a deque in the order of adding and finds them by a linear search over their
 * keys. Nothing checks for duplicates, so of two equal keys the earlier entry is the one found.
 * The settings folders go in through the same Add.
 */
#include "folders/SpecialFolders.h"

#include <algorithm>
#include <utility>

#include "folders/Paths.h"
#include "platform/Text.h"

namespace corvane {

TSpecialFolder& TSpecialFolders::Add(std::string key, TSpecialFolder folder) {
  entries_.push_back({std::move(key), std::move(folder)});
  return entries_.back().folder;
}

TSpecialFolder* TSpecialFolders::Find(const std::string& key) {
  // The const overload does the search; casting its const away is valid because this object is not
  // const.
  return const_cast<TSpecialFolder*>(std::as_const(*this).Find(key));
}

const TSpecialFolder* TSpecialFolders::Find(const std::string& key) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return platform::AnsiCompareText(entry.key, key) == 0; });
  return found == entries_.end() ? nullptr : &found->folder;
}

void AddSettingsFolders(TSpecialFolders& folders, const std::array<std::string, 3>& tokens,
                        const std::array<std::string, 3>& displayNames) {
  struct SettingsFolder {
    const char* key;
    bool shared;
  };
  static constexpr std::array<SettingsFolder, 3> kSettingsFolders{{
      {"%APPFOLDER%", false},
      {"%APPCOMMONFOLDER%", true},
      {"%APPMENU%", false},
  }};
  for (std::size_t i = 0; i < kSettingsFolders.size(); ++i) {
    // The arrays run in parallel, so skipping by index keeps later tokens matched with their own
    // key and name.
    if (tokens[i].empty()) continue;
    const SettingsFolder& settings = kSettingsFolders[i];
    folders.Add(settings.key, {displayNames[i], RemoveTrailingBackslash(tokens[i]), settings.shared});
  }
}

}  // namespace corvane
