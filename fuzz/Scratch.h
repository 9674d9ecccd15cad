#pragma once
// Every fuzz target works in one folder of its own on tmpfs, made at its first input and removed
// when the process ends: the simulated machines it runs on and the files an input is written to.

#include <string>
#include <string_view>

namespace corvane::fuzz {

// A Linux path: a new folder below $CORVANE_FUZZ_SCRATCH, else below /dev/shm.
const std::string& ScratchFolder();

// Makes one of the scratch folder's two machines the one in use: the plain one (code page 1252)
// or a Far East one (code page 932, with lead bytes). Switches only when the choice changes.
void UseScratchMachine(bool farEast = false);

// Writes `bytes` as the scratch file `name` (which may name a subfolder), replacing it; returns
// its Linux path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);
void RemoveScratchFile(const std::string& name);

// The Windows path under which the machine in use sees the scratch file `name`.
std::string WindowsScratchPath(const std::string& name);

}  // namespace corvane::fuzz
