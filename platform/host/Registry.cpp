/*
 * Answers registry calls by resolving a handle to a key, checking rights, reading or changing that
 * key, and returning an error code. Calls that change something open an exclusive session, alter
 * the store in memory first and then commit one record describing the change; calls that only read
 * ask for a shared session. Lookup is the common gate: it serves the predefined roots directly,
 * finds other handles in the machine's table, and moves a handle on to the current store when the
 * registry was read again.
 */
#include "platform/Registry.h"

#include "platform/SystemErrors.h"
#include "platform/host/Machine.h"
#include "platform/host/PathParts.h"
#include "platform/host/RegFileFormat.h"
#include "platform/host/RegistrySession.h"

namespace corvane::platform {

using namespace host;

namespace {

// Rights that change a key or its values; an account without administrator rights may not ask
// for them below HKEY_LOCAL_MACHINE.
constexpr std::uint32_t kWriteRights = keySetValue | keyCreateSubKey | 0x0020 /* create link */ |
                                       0x00010000 /* delete */ | 0x00040000 /* write DAC */ |
                                       0x00080000 /* write owner */;

using Mode = MachineLock::Mode;

Hive HiveOf(bool machineHive) { return machineHive ? Hive::LocalMachine : Hive::CurrentUser; }

// The handle's key; predefined roots open with every right.
std::uint32_t Lookup(RegistrySession& session, RegKey handle, OpenRegistryKey& result) {
  auto& store = session.Store();
  if (handle == hkeyLocalMachine || handle == hkeyCurrentUser) {
    const bool machineHive = handle == hkeyLocalMachine;
    result = {store.RootPointer(HiveOf(machineHive)), keyAllAccess, machineHive, "", session.Generation()};
    return errSuccess;
  }
  // CreateKeyPath instead of FindKeyPath, so the root can be used even on a store that has no such
  // key yet.
  if (handle == hkeyClassesRoot) {
    result = {CreateKeyPath(store.RootPointer(Hive::LocalMachine), kClassesRootPath), keyAllAccess, true,
              kClassesRootPath, session.Generation()};
    return errSuccess;
  }
  OpenRegistryKey* open = CurrentMachine().RegistryKeys().Find(handle);
  if (!open) return errInvalidHandle;
  if (open->generation != session.Generation()) {
    // registry.reg was read anew: the handle's key is the one at its path now, if there is one.
    auto key = FindKeyPath(store.RootPointer(HiveOf(open->machineHive)), open->path);
    // The entry keeps its old generation here, so a later call with this handle searches the path
    // again and succeeds if the key has come back.
    if (!key) return errKeyDeleted;
    open->key = std::move(key);
    open->generation = session.Generation();
  }
  // The caller gets a copy whose shared pointer keeps the key alive. A key removed without a new
  // reading of registry.reg is still reached through its handle, and only its Deleted flag tells.
  result = *open;
  return open->key->Deleted() ? errKeyDeleted : errSuccess;
}

// Looks the handle up and checks that it was opened with `right`.
std::uint32_t LookupFor(RegistrySession& session, RegKey handle, std::uint32_t right, OpenRegistryKey& result) {
  if (const auto error = Lookup(session, handle, result)) return error;
  // Every bit of `right` must have been granted, not just one of them.
  return (result.access & right) == right ? errSuccess : errAccessDenied;
}

// One write bit in `access` is enough to refuse: without administrator rights, asking to query and
// set values below the machine hive fails, while querying alone passes. The current user's hive is
// never refused.
bool Refused(const OpenRegistryKey& parent, std::uint32_t access) {
  return parent.machineHive && !CurrentMachine().Config().admin && (access & kWriteRights) != 0;
}

RegKey AddHandle(const RegistrySession& session, const OpenRegistryKey& parent, std::shared_ptr<RegistryKey> key,
                 std::uint32_t access) {
  // Taken before the key is moved into the entry, since the pointer is null afterwards. Lookup
  // needs this path to find the key again in a newly read store.
  std::string path = PathBelowRoot(*key);
  return CurrentMachine().RegistryKeys().Add(
      {std::move(key), access, parent.machineHive, std::move(path), session.Generation()});
}

}  // namespace

std::uint32_t RegCreate(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result, bool* created) {
  RegistrySession session(CurrentMachine(), Mode::Exclusive);
  OpenRegistryKey from;
  if (const auto error = Lookup(session, parent, from)) return error;
  if (Refused(from, access)) return errAccessDenied;
  const auto parts = SplitAtBackslashes(subKey);
  auto key = from.key;
  // Counts the leading parts that exist already. For "A\B\C" where only A exists it stops at 1, so
  // B and C are created below; when all parts exist nothing is created and nothing is committed.
  std::size_t existing = 0;
  while (existing < parts.size() && key->FindSubKey(parts[existing])) key = key->FindSubKey(parts[existing++]);
  const bool creating = existing < parts.size();
  if (creating && (Refused(from, keyCreateSubKey) || !(from.access & keyCreateSubKey))) return errAccessDenied;
  for (std::size_t i = existing; i < parts.size(); ++i) key = key->CreateSubKey(parts[i]);
  // One record is enough for several new keys: it names the deepest one, whose path contains the
  // parents made along with it.
  if (creating) session.Commit(KeyRecord(*key));
  if (created) *created = creating;
  result = AddHandle(session, from, key, access);
  return errSuccess;
}

std::uint32_t RegOpen(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result) {
  RegistrySession session(CurrentMachine(), Mode::Shared);
  OpenRegistryKey from;
  if (const auto error = Lookup(session, parent, from)) return error;
  // The search comes before the rights check, so a missing key is reported as not found even to a
  // caller who would be refused. An empty `subKey` opens the parent's own key again under a new
  // handle.
  auto key = FindKeyPath(from.key, subKey);
  if (!key) return errFileNotFound;
  if (Refused(from, access)) return errAccessDenied;
  result = AddHandle(session, from, key, access);
  return errSuccess;
}

std::uint32_t RegClose(RegKey key) {
  // Predefined roots have no entry in the handle table, so closing them succeeds without touching
  // it.
  if (key == hkeyClassesRoot || key == hkeyCurrentUser || key == hkeyLocalMachine) return errSuccess;
  return CurrentMachine().RegistryKeys().Remove(key) ? errSuccess : errInvalidHandle;
}

std::uint32_t RegQuery(RegKey key, const std::string& name, std::uint32_t& type, std::vector<std::uint8_t>& data) {
  RegistrySession session(CurrentMachine(), Mode::Shared);
  OpenRegistryKey open;
  if (const auto error = LookupFor(session, key, keyQueryValue, open)) return error;
  const RegistryValue* value = open.key->FindValue(name);
  if (!value) return errFileNotFound;
  type = value->type;
  // Copied out, because `value` points into the store and a later change may move or remove it.
  // The outputs are left untouched when the call fails.
  data = value->data;
  return errSuccess;
}

std::uint32_t RegSet(RegKey key, const std::string& name, std::uint32_t type, const void* data, std::uint32_t size) {
  RegistrySession session(CurrentMachine(), Mode::Exclusive);
  OpenRegistryKey open;
  if (const auto error = LookupFor(session, key, keySetValue, open)) return error;
  // Null data is accepted with size 0 and stores an empty value.
  if (!data && size > 0) return errInvalidParameter;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  open.key->SetValue(name, type, std::vector<std::uint8_t>(bytes, bytes + size));
  // The record is built from the stored value, not the arguments, so it carries the name in the
  // case it was first set with.
  session.Commit(ValueRecord(*open.key, *open.key->FindValue(name)));
  return errSuccess;
}

std::uint32_t RegRemoveValue(RegKey key, const std::string& name) {
  RegistrySession session(CurrentMachine(), Mode::Exclusive);
  OpenRegistryKey open;
  if (const auto error = LookupFor(session, key, keySetValue, open)) return error;
  if (!open.key->RemoveValue(name)) return errFileNotFound;
  session.Commit(ValueRemovalRecord(*open.key, name));
  return errSuccess;
}

std::uint32_t RegRemoveKey(RegKey parent, const std::string& subKey) {
  RegistrySession session(CurrentMachine(), Mode::Exclusive);
  OpenRegistryKey from;
  if (const auto error = Lookup(session, parent, from)) return error;
  const auto key = FindKeyPath(from.key, subKey);
  if (!key) return errFileNotFound;
  // A hive's root has no parent and cannot be removed, nor can a key that still has subkeys; they
  // must be removed first, deepest first.
  if (Refused(from, keyWrite) || !key->Parent() || !key->SubKeys().empty()) return errAccessDenied;
  // Must precede the removal, which clears the key's parent and with it the path the record needs.
  const std::string record = KeyRemovalRecord(*key);
  key->Parent()->RemoveSubKey(key->Name());
  session.Commit(record);
  return errSuccess;
}

std::uint32_t RegEnumSubKey(RegKey key, std::uint32_t index, std::string& name) {
  RegistrySession session(CurrentMachine(), Mode::Shared);
  OpenRegistryKey open;
  if (const auto error = LookupFor(session, key, keyEnumerateSubKeys, open)) return error;
  // The list is built anew for each call, so an index is good only while the subkeys stay the
  // same: after subkey 0 is removed, the former subkey 1 answers to index 0.
  const auto subKeys = open.key->SubKeys();
  if (index >= subKeys.size()) return errNoMoreItems;
  name = subKeys[index]->Name();
  return errSuccess;
}

std::uint32_t RegEnumValueName(RegKey key, std::uint32_t index, std::string& name) {
  RegistrySession session(CurrentMachine(), Mode::Shared);
  OpenRegistryKey open;
  if (const auto error = LookupFor(session, key, keyQueryValue, open)) return error;
  const auto& values = open.key->Values();
  if (index >= values.size()) return errNoMoreItems;
  name = values[index].name;
  return errSuccess;
}

}  // namespace corvane::platform
