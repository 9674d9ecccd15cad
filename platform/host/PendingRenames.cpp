/*
 * Queues moves and deletions for the next start and carries them out when that start is simulated.
 * On NT the queue is a flat list of strings in one registry value, alternating source and target,
 * with an empty target for a deletion. ScheduleMove decodes the list, appends a pair and writes it
 * back; CarryOutRegistryRenames decodes the same form and works through it in order. On 9x the
 * requests come from an INI file instead, which is removed afterwards.
 */
#include "platform/host/PendingRenames.h"

#include <unistd.h>

#include <vector>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/host/CaseFold.h"
#include "platform/host/FileOperations.h"
#include "platform/host/HostPath.h"
#include "platform/host/IniFile.h"
#include "platform/host/Machine.h"
#include "platform/host/RegFileFormat.h"
#include "platform/host/RegistrySession.h"
#include "platform/host/WholeFile.h"

namespace corvane::platform::host {

namespace {

constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr const char* kPendingValue = "PendingFileRenameOperations";
constexpr const char* kNtPrefix = "\\??\\";
constexpr char kReplaceMark = '!';

// The strings of a REG_MULTI_SZ; the empty string that ends the list is not one of them.
std::vector<std::string> DecodeMultiSz(const std::vector<std::uint8_t>& data) {
  std::vector<std::string> strings;
  std::string current;
  for (std::uint8_t byte : data) {
    if (byte != 0) {
      current += static_cast<char>(byte);
      continue;
    }
    strings.push_back(std::move(current));
    current.clear();
  }
  if (!current.empty()) strings.push_back(std::move(current));
  // Just one trailing empty string is dropped, because an empty string before it may be a
  // deletion's target. The bytes of "a" followed by three zeros split into "a", "", "" and come
  // out as the pair "a", "".
  if (!strings.empty() && strings.back().empty()) strings.pop_back();
  return strings;
}

std::vector<std::uint8_t> EncodeMultiSz(const std::vector<std::string>& strings) {
  std::vector<std::uint8_t> data;
  for (const auto& text : strings) {
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
  }
  data.push_back(0);
  return data;
}

std::string NtPath(const std::string& path) { return kNtPrefix + ParseWindowsPath(CurrentMachine(), path).Text(); }

std::string WithoutNtPrefix(const std::string& path) {
  return path.rfind(kNtPrefix, 0) == 0 ? path.substr(std::string(kNtPrefix).size()) : path;
}

void DeleteAtStart(Machine& machine, const std::string& path) {
  if (ResolvePath(machine, path).IsDirectory())
    RemoveFolderAt(machine, path);
  else
    RemoveFileAt(machine, path, false);
}

void CarryOutRegistryRenames(Machine& machine) {
  RegistrySession session(machine, MachineLock::Mode::Exclusive);
  const auto key = FindKeyPath(session.Store().RootPointer(Hive::LocalMachine), kSessionManager);
  const RegistryValue* value = key ? key->FindValue(kPendingValue) : nullptr;
  if (!value) return;
  const auto entries = DecodeMultiSz(value->data);
  for (std::size_t i = 0; i < entries.size(); i += 2) {
    const std::string source = WithoutNtPrefix(entries[i]);
    // A source without a partner counts as a deletion. DecodeMultiSz yields that when the data
    // lacks the list's final zero and the empty target was taken for the terminator.
    const std::string target = i + 1 < entries.size() ? entries[i + 1] : "";
    if (target.empty()) {
      DeleteAtStart(machine, source);
      continue;
    }
    const bool replace = target[0] == kReplaceMark;
    MoveNow(machine, source, WithoutNtPrefix(replace ? target.substr(1) : target), replace, false, false);
  }
  // The value goes after the loop, so an exception during the pairs leaves the whole list in
  // place. The commit then records the removal made in memory.
  key->RemoveValue(kPendingValue);
  session.Commit(ValueRemovalRecord(*key, kPendingValue));
}

void CarryOutWininitRenames(Machine& machine) {
  const ResolvedPath wininit = ResolvePath(machine, machine.Config().windowsDir + "\\WININIT.INI");
  const auto text = wininit.IsFile() ? ReadWholeFile(wininit.linuxPath) : std::nullopt;
  if (!text) return;
  // The target is the key of each line and the source its value, the reverse of the registry's
  // order.
  for (const auto& [target, source] : IniFile(*text).Entries("Rename")) {
    if (EqualsIgnoringCase(target, "NUL"))
      DeleteAtStart(machine, source);
    else
      MoveNow(machine, source, target, true, true, false);
  }
  ::unlink(wininit.linuxPath.c_str());
}

}  // namespace

std::uint32_t ScheduleMove(const std::string& from, const std::string& to, std::uint32_t flags) {
  if (!CurrentMachine().Config().nt) return errCallNotImplemented;
  // Read and written back in one hold, so that concurrent runs keep each other's requests.
  MachineLock::Hold hold(CurrentMachine().Lock(), MachineLock::Mode::Exclusive);
  RegKey key = 0;
  if (const auto error = RegCreate(hkeyLocalMachine, kSessionManager, keyQueryValue | keySetValue, key)) return error;
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  // A failed query, as for a value that does not exist yet, starts an empty list.
  auto entries = RegQuery(key, kPendingValue, type, data) == errSuccess ? DecodeMultiSz(data) : std::vector<std::string>();
  entries.push_back(NtPath(from));
  entries.push_back(to.empty() ? "" : ((flags & moveReplaceExisting) ? std::string(1, kReplaceMark) : "") + NtPath(to));
  data = EncodeMultiSz(entries);
  const auto error = RegSet(key, kPendingValue, regMultiSz, data.data(), static_cast<std::uint32_t>(data.size()));
  RegClose(key);
  return error;
}

void CarryOutPendingRenames() {
  Machine& machine = CurrentMachine();
  if (machine.Config().nt)
    CarryOutRegistryRenames(machine);
  else
    CarryOutWininitRenames(machine);
}

}  // namespace corvane::platform::host
