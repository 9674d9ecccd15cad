#pragma once
// Moves and deletions delayed until the next start of Windows. NT keeps them in the registry
// value PendingFileRenameOperations; 9x has no such call and reads WININIT.INI's [Rename] section
// at its start instead.

#include <cstdint>
#include <string>

namespace corvane::platform::host {

// MoveFileEx with moveDelayUntilReboot: appends the pair to PendingFileRenameOperations (an empty
// `to` deletes `from`). errCallNotImplemented on a 9x machine.
std::uint32_t ScheduleMove(const std::string& from, const std::string& to, std::uint32_t flags);

// What Windows does at its next start. NT: each pending pair in order; a move without the
// replace mark ("!") onto an existing file fails and is dropped; then the value is removed.
// 9x: each [Rename] line of WININIT.INI in the Windows folder ("target=source", "NUL=source"
// deletes), then the file is removed. Nothing is in use at that time.
void CarryOutPendingRenames();

}  // namespace corvane::platform::host
