/*
 * Keeps the spellings of each name in a sorted list under its lower-case form. Add and Remove keep
 * two rules the lookups rest on: the list is sorted without duplicates, and no entry stays with an
 * empty list.
 */
#include "platform/host/FolderNames.h"

#include <algorithm>

#include "platform/Text.h"

namespace corvane::platform::host {

void FolderNames::Add(const std::string& name) {
  std::vector<std::string>& spellings = spellings_[AnsiLowerCase(name)];
  const auto at = std::lower_bound(spellings.begin(), spellings.end(), name);
  if (at == spellings.end() || *at != name) spellings.insert(at, name);
}

void FolderNames::Remove(const std::string& name) {
  const auto entry = spellings_.find(AnsiLowerCase(name));
  if (entry == spellings_.end()) return;
  std::erase(entry->second, name);
  if (entry->second.empty()) spellings_.erase(entry);
}

bool FolderNames::HasExactly(const std::string& name) const {
  const auto entry = spellings_.find(AnsiLowerCase(name));
  return entry != spellings_.end() && std::binary_search(entry->second.begin(), entry->second.end(), name);
}

std::optional<std::string> FolderNames::Find(const std::string& name) const {
  const auto entry = spellings_.find(AnsiLowerCase(name));
  if (entry == spellings_.end()) return std::nullopt;
  const auto& spellings = entry->second;
  // The list is never empty, so front() exists. With "README" and "Readme" stored, "readme" finds
  // "README", as capitals sort first.
  return std::binary_search(spellings.begin(), spellings.end(), name) ? name : spellings.front();
}

}  // namespace corvane::platform::host
