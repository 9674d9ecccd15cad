#pragma once
// Installing one item of the copy list: the overwrite rule decides whether an existing target is
// replaced; the content comes from the support file's extracted copy or from the package.

#include "engine/InstallationContext.h"

namespace corvane {

// Writes the item unconditionally: creates the target's folder (a target that is not an absolute
// path fails there, messages 74 and 70), clears the target's read-only attribute, writes the content (into a file replaced at the next start when the target is in use, which
// asks for a restart), gives it the packaged time stamp and queues it for registration.
void ExtractFile(TInstallationContext& context, const TCopyData& item);

// ExtractFile for a copy onto a removable drive, where nothing waits for the next start and
// nothing is registered: a target that cannot be written, and a support file whose copy fails,
// raise messages 73 and 70.
void CopyFileToDrive(TInstallationContext& context, const TCopyData& item);

// How an item is written once its overwrite rule lets it through.
using TFileWriter = void (*)(TInstallationContext& context, const TCopyData& item);

// Writes the item unless its rule keeps the existing target or the target is already identical;
// a skipped item advances the file gauge by its size.
void InstallFile(TInstallationContext& context, const TCopyData& item, TFileWriter write = ExtractFile);

}  // namespace corvane
