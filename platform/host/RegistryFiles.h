#pragma once
// The registry as the machine folder keeps it: registry.reg, a complete REGEDIT4 file, and
// registry.journal, the changes made since registry.reg was written, one record each in the same
// form (RegFileFormat.h). A change costs one append, whatever the registry's size; the journal is
// folded into registry.reg (a new file renamed over it, then the journal removed) when it has grown
// as large as registry.reg and when a run ends. A kill at any instant leaves both readable: a
// record cut short is ignored and then cut off, and a journal that outlived its fold holds nothing
// that applying it again would change.
//
// Every call is made under the machine lock (MachineLock.h), exclusively for the ones that write.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/FileChanges.h"
#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

class RegistryFiles {
 public:
  RegistryFiles(std::string registryPath, std::string journalPath);

  // The store as the files give it now. registry.reg is read again only when it changed (another
  // process folded, or someone edited it); else only the journal's new records are applied.
  RegistryStore& Current();
  // Whether the store is as the files were when it was last brought up to date: neither changed
  // since (the folder's watch tells, else two stats; no lock needed). A record being appended
  // meanwhile counts as a change.
  bool UpToDate();
  RegistryStore& Store() { return *store_; }  // when UpToDate()
  // Counts the times Current() read registry.reg again: keys held from before are not in the store.
  std::uint64_t Generation() const { return generation_; }

  // Appends a change that Current()'s store holds already.
  void Append(const std::string& record);
  // Writes the store into registry.reg and removes the journal; nothing when there is no journal.
  void Fold();
  // Writes `store` as registry.reg when there is none; whether it did.
  bool CreateIfMissing(const RegistryStore& store);

 private:
  // What tells that a file changed, checked with one stat.
  struct Mark {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // ns
    bool operator==(const Mark&) const = default;
    bool SameFile(const Mark& other) const { return device == other.device && inode == other.inode; }
  };
  static Mark MarkOf(const std::string& path);

  void ReadRegistryFile(const Mark& mark);
  void ApplyNewJournalRecords();

  std::string registryPath_;
  std::string journalPath_;
  FileChanges changes_;  // settled before each look at the files, and under the lock after own writes
  std::optional<RegistryStore> store_;
  std::uint64_t generation_ = 0;
  Mark registryMark_;
  Mark journalMark_;        // of the journal whose records the store holds
  off_t journalApplied_ = 0;  // where its complete records end
  std::size_t journalLines_ = 0;
};

}  // namespace corvane::platform::host
