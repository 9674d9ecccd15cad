#pragma once
// Tells without looking at them whether files of one folder may have changed: an inotify watch on
// the folder, read only for its news. Events it may have lost count as a change; once the folder
// has moved or gone, nothing can be told any more.

#include <set>
#include <string>

namespace corvane::platform::host {

class FileChanges {
 public:
  FileChanges(const std::string& folder, std::set<std::string> names);
  ~FileChanges();
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;

  // False when the folder cannot be watched (any more): then nothing can be told.
  bool Watching() const { return queue_ >= 0; }
  // Whether one of the files may have changed since the last Settle().
  bool Changed();
  // Forgets the changes so far; later ones are told.
  void Settle();

 private:
  void TakeEvents();
  void StopWatching();

  std::set<std::string> names_;
  int queue_;
  bool changed_ = true;
};

}  // namespace corvane::platform::host
