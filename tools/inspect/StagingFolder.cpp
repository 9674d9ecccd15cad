/*
 * Builds a folder's contents out of sight and puts them in place at the end. The constructor
 * checks the target and makes a staging folder beside it, the caller fills that, and MoveIntoPlace
 * renames it or moves its entries. The destructor removes whatever is still staged.
 */
#include "tools/inspect/StagingFolder.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "platform/Errors.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// "out/", "out/." and "out" are one folder, whose name the staging folder takes.
fs::path FolderPath(const fs::path& folder) {
  fs::path path = fs::absolute(folder).lexically_normal();
  // After "out/" the normalised path has an empty file name, and its parent is "out" itself.
  if (!path.has_filename()) path = path.parent_path();
  return path;
}

fs::path NewFolderBeside(const fs::path& target) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[9];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    // The same parent normally means the same file system, which a rename needs.
    const fs::path path = target.parent_path() / ("." + target.filename().string() + "-" + suffix + ".part");
    // create_directory returns false for a folder that exists already, and the loop then tries
    // another suffix.
    if (fs::create_directory(path)) return path;
  }
  throw Exception("cannot make a folder beside " + target.string());
}

// Does not follow links, so a dangling link counts as an entry too.
bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

// Never over an entry that is there: a rename that would replace one fails.
void MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  const int error = errno;
  // A file system that cannot rename so: a look first serves a single run.
  if (error == EINVAL && !Exists(to)) return fs::rename(from, to);
  throw Exception("cannot move " + from.string() + " to " + to.string() + ": " + std::strerror(error));
}

}  // namespace

TStagingFolder::TStagingFolder(const fs::path& target) : target_(FolderPath(target)) {
  if (Exists(target_) && !(fs::is_directory(target_) && fs::is_empty(target_)))
    throw Exception(target_.string() + " is not an empty folder");
  fs::create_directories(target_.parent_path());
  staging_ = NewFolderBeside(target_);
}

TStagingFolder::~TStagingFolder() {
  std::error_code unknown;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!staging_.empty()) fs::remove_all(staging_, unknown);
}

void TStagingFolder::MoveIntoPlace(const std::string& first, const std::string& last) {
  if (!Exists(target_)) {
    MoveWithoutReplacing(staging_, target_);
    // The folder now lives at the target, so the destructor has nothing left to remove.
    staging_.clear();
    return;
  }
  std::vector<std::string> names = {first};
  // Names are collected first, because moving entries while iterating would change the folder
  // being read.
  for (const fs::directory_entry& entry : fs::directory_iterator(staging_)) {
    std::string name = entry.path().filename().string();
    if (name != first && name != last) names.push_back(std::move(name));
  }
  names.push_back(last);
  for (const std::string& name : names) MoveWithoutReplacing(staging_ / name, target_ / name);
}

}  // namespace corvane
