#include "uninstall/FileRemoval.h"

#include "engine/ReplaceAtRestart.h"
#include "engine/SharedFiles.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "uninstall/OtherRegistrations.h"

namespace corvane {

TFileRemover::TFileRemover(const TSystemFolders& folders, TCountJournal& journal)
    : folders_(folders), journal_(journal) {
  counts_ = TRegistryKey::Open(platform::hkeyLocalMachine, kSharedDllsKey);
  // Without the right to change the counts they are still read, so that a counted file stays.
  if (!counts_.IsOpen()) counts_ = TRegistryKey::OpenForReading(platform::hkeyLocalMachine, kSharedDllsKey);
}

TFileOutcome TFileRemover::Remove(const std::string& path) { return RemoveCounted(path, false); }

TFileOutcome TFileRemover::RemoveUninstaller(const std::string& path, const std::string& productName) {
  if (!ReadSharedCount(counts_, path) && IsNamedByOtherRegistration(path, productName)) return TFileOutcome::Kept;
  return RemoveCounted(path, true);
}

TFileOutcome TFileRemover::RemoveCounted(const std::string& path, bool running) {
  const std::optional<std::int32_t> count = ReadSharedCount(counts_, path);
  if (!count) return RemoveUncounted(path, running);
  if (journal_.Contains(path)) return TFileOutcome::Kept;  // lowered by a run that was killed
  if (*count > 1) {
    try {
      journal_.Record(path);
    } catch (const EInOutError&) {
      return TFileOutcome::Failed;  // unrecorded, the count is not lowered
    }
    return counts_.SetDWord(path, static_cast<std::uint32_t>(*count - 1)) ? TFileOutcome::Kept : TFileOutcome::Failed;
  }
  // The count goes with the file: a file that cannot be removed keeps it.
  const TFileOutcome outcome = RemoveUncounted(path, running);
  if (outcome != TFileOutcome::Failed && !counts_.RemoveValue(path)) return TFileOutcome::Failed;
  return outcome;
}

TFileOutcome TFileRemover::RemoveUncounted(const std::string& path, bool running) {
  if (!platform::FileExists(path)) return TFileOutcome::Missing;
  if (platform::RemoveFile(path)) return TFileOutcome::Removed;
  // Windows refuses to delete a running program with "Access is denied.", as it does a read-only
  // file; only the first is left to the next start.
  const std::uint32_t error = platform::LastError();
  const bool inUse = error == platform::errSharingViolation ||
                     (error == platform::errAccessDenied &&
                      (running || !(platform::FileAttributes(path) & platform::attrReadOnly)));
  if (!inUse) return TFileOutcome::Failed;
  DeleteNowOrAtRestart(folders_, path);
  return TFileOutcome::AtRestart;
}

}  // namespace corvane
