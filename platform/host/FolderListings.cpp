#include "platform/host/FolderListings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>


namespace corvane::platform::host {

namespace {

// Enough for the folders an installation writes to in turn, even when consecutive files go to
// different folders of a large tree: a folder dropped is read whole again at its next file. Each
// one kept costs a watch and its names.
constexpr std::size_t kFoldersKept = 1024;

// Closes the descriptor.
FolderNames ReadNames(int descriptor) {
  FolderNames names;
  DIR* folder = ::fdopendir(descriptor);
  if (!folder) {
    ::close(descriptor);
    return names;
  }
  while (const dirent* entry = ::readdir(folder))
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.Add(entry->d_name);
  ::closedir(folder);
  return names;
}

}  // namespace

FolderListings& FolderListings::Instance() {
  static FolderListings listings;
  return listings;
}

void FolderListings::Refresh() {
  const std::vector<FolderEvent> events = watch_.TakeEvents();
  if (!events.empty()) ++generation_;
  for (const FolderEvent& event : events) {
    Apply(event);
    trusted_.Apply(event);
  }
}

std::optional<std::string> FolderListings::Find(const std::string& path, FileIdentity folder, const std::string& name) {
  auto listing = listings_.find(folder);
  if (listing == listings_.end()) {
    auto read = Read(path);
    if (!read) return std::nullopt;
    if (read->second.watch < 0) return read->second.names.Find(name);
    listing = Keep(read->first, std::move(read->second));
  }
  listing->second.lastUse = ++uses_;
  Remember(path, listing);
  return listing->second.names.Find(name);
}

std::optional<bool> FolderListings::Writable(FileIdentity folder) const {
  const auto listing = listings_.find(folder);
  if (listing == listings_.end() || !listing->second.mode) return std::nullopt;
  return (*listing->second.mode & S_IWUSR) != 0;
}

bool FolderListings::MayHold(const std::string& path, const std::string& name) const {
  if (lastCreated_.size() == path.size() + 1 + name.size() && lastCreated_.starts_with(path) &&
      lastCreated_[path.size()] == '/' && lastCreated_.ends_with(name))
    return true;
  const auto identity = byPath_.find(path);
  if (identity == byPath_.end()) return true;
  const auto listing = listings_.find(identity->second);
  return listing == listings_.end() || listing->second.names.HasExactly(name);
}

std::optional<std::pair<FileIdentity, FolderListings::Listing>> FolderListings::Read(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  Listing listing;
  // Watched first: a change made while the names and permissions are read then arrives as an
  // event too.
  listing.watch = watch_.Watch(descriptor, FolderWatch::Interest::Entries);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    watch_.Unwatch(listing.watch);
    ::close(descriptor);
    return std::nullopt;
  }
  if (listing.watch >= 0) listing.mode = status.st_mode;
  listing.names = ReadNames(descriptor);
  return std::pair(IdentityOf(status), std::move(listing));
}

FolderListings::Listings::iterator FolderListings::Keep(FileIdentity identity, Listing listing) {
  const auto replaced = listings_.find(identity);
  if (replaced != listings_.end()) {
    watch_.Unwatch(replaced->second.watch);
    Forget(replaced);
  } else if (listings_.size() >= kFoldersKept) {
    const auto oldest = std::min_element(listings_.begin(), listings_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    watch_.Unwatch(oldest->second.watch);
    Forget(oldest);
  }
  byWatch_[listing.watch] = identity;
  return listings_.emplace(identity, std::move(listing)).first;
}

// A folder found again where it was found before is trusted to stay there.
void FolderListings::Remember(const std::string& path, Listings::iterator listing) {
  if (listing->second.path == path) {
    if (trusted_.Find(path)) return;
    trusted_.Add(path, listing->first);  // which may give up trusting others
    ++generation_;
    return;
  }
  const auto before = byPath_.find(listing->second.path);
  if (before != byPath_.end() && before->second == listing->first) byPath_.erase(before);
  listing->second.path = path;
  byPath_[path] = listing->first;
}

void FolderListings::Apply(const FolderEvent& event) {
  if (event.watch == FolderEvent::kLostTrack) return ForgetAll();
  const auto identity = byWatch_.find(event.watch);
  if (identity == byWatch_.end()) return;  // a folder no longer kept, or only trusted
  const auto listing = listings_.find(identity->second);
  if (event.mask & (IN_CREATE | IN_MOVED_TO)) listing->second.names.Add(event.name);
  else if (event.mask & (IN_DELETE | IN_MOVED_FROM)) listing->second.names.Remove(event.name);
  else if ((event.mask & IN_ATTRIB) && event.name.empty()) listing->second.mode.reset();  // the folder's own
  else if (event.mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED)) Forget(listing);  // the watch is gone
}

void FolderListings::Forget(Listings::iterator listing) {
  byWatch_.erase(listing->second.watch);
  const auto path = byPath_.find(listing->second.path);
  if (path != byPath_.end() && path->second == listing->first) byPath_.erase(path);
  listings_.erase(listing);
}

void FolderListings::ForgetAll() {
  for (const auto& [identity, listing] : listings_) watch_.Unwatch(listing.watch);
  byWatch_.clear();
  byPath_.clear();
  listings_.clear();
}

}  // namespace corvane::platform::host
