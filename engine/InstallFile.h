#pragma once
// Installing one item of the copy list: the overwrite rule decides whether an existing target is
// replaced; the content comes from the support file's extracted copy or from the package.

#include <cstdint>

#include "engine/InstallationContext.h"
#include "platform/Files.h"

namespace corvane {

// The target as one look before the copy found it, which serves the overwrite rule, the read-only
// attribute and whether its folder has to be created.
struct TTarget {
  std::uint32_t attributes = platform::attrInvalid;
  bool folderExists = false;

  bool IsFile() const { return attributes != platform::attrInvalid && !(attributes & platform::attrDirectory); }
};

// Writes the item unconditionally: creates the target's folder unless it was there (a target that
// is not an absolute path fails there, messages 74 and 70), clears the target's read-only
// attribute, writes the content (into a file replaced at the next start when the target is in
// use, which asks for a restart), gives it the packaged time stamp and queues it for registration.
void ExtractFile(TInstallationContext& context, const TCopyData& item, const TTarget& target);
// The same, looking at the target first.
void ExtractFile(TInstallationContext& context, const TCopyData& item);

// ExtractFile for a copy onto a removable drive, where nothing waits for the next start and
// nothing is registered: a target that cannot be written, and a support file whose copy fails,
// raise messages 73 and 70.
void CopyFileToDrive(TInstallationContext& context, const TCopyData& item, const TTarget& target);

// How an item is written once its overwrite rule lets it through.
using TFileWriter = void (*)(TInstallationContext& context, const TCopyData& item, const TTarget& target);

// Writes the item unless its rule keeps the existing target or the target is already identical;
// a skipped item advances the file gauge by its size. Whether the target existed before.
bool InstallFile(TInstallationContext& context, const TCopyData& item, TFileWriter write = ExtractFile);

}  // namespace corvane
