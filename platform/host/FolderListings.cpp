#include "platform/host/FolderListings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/Text.h"

namespace corvane::platform::host {

namespace {

// Enough for the folders an installation writes to in turn; each one kept costs a watch.
constexpr std::size_t kFoldersKept = 32;

std::pair<std::string, std::string> Entry(const std::string& name) { return {AnsiLowerCase(name), name}; }

// Closes the descriptor.
std::set<std::pair<std::string, std::string>> ReadNames(int descriptor) {
  std::set<std::pair<std::string, std::string>> names;
  DIR* folder = ::fdopendir(descriptor);
  if (!folder) {
    ::close(descriptor);
    return names;
  }
  while (const dirent* entry = ::readdir(folder))
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.insert(Entry(entry->d_name));
  ::closedir(folder);
  return names;
}

}  // namespace

FolderListings& FolderListings::Instance() {
  static FolderListings listings;
  return listings;
}

std::optional<std::string> FolderListings::Find(const std::string& path, const struct stat& status,
                                                const std::string& name) {
  ApplyEvents();
  auto listing = listings_.find(IdentityOf(status));
  if (listing == listings_.end()) {
    auto read = Read(path);
    if (!read) return std::nullopt;
    if (read->second.watch < 0) return Lookup(read->second.names, name);
    listing = Keep(read->first, std::move(read->second));
  }
  listing->second.lastUse = ++uses_;
  return Lookup(listing->second.names, name);
}

std::optional<std::string> FolderListings::Lookup(const Names& names, const std::string& name) {
  const auto entry = Entry(name);
  if (names.count(entry)) return name;
  const auto smallest = names.lower_bound({entry.first, ""});
  if (smallest == names.end() || smallest->first != entry.first) return std::nullopt;
  return smallest->second;
}

std::optional<std::pair<FileIdentity, FolderListings::Listing>> FolderListings::Read(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0) return std::nullopt;
  if (::fstat(descriptor, &status) != 0) {
    ::close(descriptor);
    return std::nullopt;
  }
  Listing listing;
  // Watched first: a change made while the names are read then arrives as an event too.
  listing.watch = watch_.Watch(descriptor);
  listing.names = ReadNames(descriptor);
  return std::pair(IdentityOf(status), std::move(listing));
}

FolderListings::Listings::iterator FolderListings::Keep(FileIdentity identity, Listing listing) {
  if (listings_.size() >= kFoldersKept && !listings_.count(identity)) {
    const auto oldest = std::min_element(listings_.begin(), listings_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    watch_.Unwatch(oldest->second.watch);
    Forget(oldest);
  }
  byWatch_[listing.watch] = identity;
  return listings_.insert_or_assign(identity, std::move(listing)).first;
}

void FolderListings::ApplyEvents() {
  for (const FolderEvent& event : watch_.TakeEvents()) {
    if (event.mask & IN_Q_OVERFLOW) {
      ForgetAll();
      continue;
    }
    const auto identity = byWatch_.find(event.watch);
    if (identity == byWatch_.end()) continue;  // a folder no longer kept
    const auto listing = listings_.find(identity->second);
    if (event.mask & (IN_CREATE | IN_MOVED_TO)) listing->second.names.insert(Entry(event.name));
    else if (event.mask & (IN_DELETE | IN_MOVED_FROM)) listing->second.names.erase(Entry(event.name));
    else if (event.mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED)) Forget(listing);  // the watch is gone
  }
}

void FolderListings::Forget(Listings::iterator listing) {
  byWatch_.erase(listing->second.watch);
  listings_.erase(listing);
}

void FolderListings::ForgetAll() {
  for (const auto& [watch, identity] : byWatch_) watch_.Unwatch(watch);
  byWatch_.clear();
  listings_.clear();
}

}  // namespace corvane::platform::host
