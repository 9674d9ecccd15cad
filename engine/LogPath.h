#pragma once
// Where the installation log goes: "Tessel.log" in the application folder. An earlier log in the
// same folder is overwritten; one in another folder is removed, since its installation moves here.

#include <string>

#include "engine/InstallationContext.h"

namespace corvane {

// Sets the context's log path from the earlier installation's log path (empty for none) and the
// context's application folder. When the name is taken by another product installed into the same
// folder, a number from 2 up goes before ".log". An earlier log in another folder becomes the
// context's replaced log.
void ChooseLogPath(TInstallationContext& context, const std::string& previousLogPath);

// Deletes the replaced log, or schedules that for the next start, and the unfinished ones that runs
// killed there left. Run once the new log's path is registered: until then the registry names the
// earlier log, and a run that ends before must leave it in place, or nothing would record what the
// earlier installation holds.
void RemoveReplacedLog(const TInstallationContext& context);

}  // namespace corvane
