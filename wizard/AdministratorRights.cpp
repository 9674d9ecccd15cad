/*
 * Tests for installation rights by doing what an installation must do: it stores a value below
 * HKEY_LOCAL_MACHINE, reads it back and compares the two.
 */
#include "wizard/AdministratorRights.h"

#include <algorithm>

#include "platform/Registry.h"
#include "platform/SystemErrors.h"

namespace corvane {
namespace {

using namespace platform;

constexpr std::size_t kValueBufferSize = 261;

bool WriteSetupValue(const std::string& programPath) {
  RegKey key = 0;
  if (RegCreate(hkeyLocalMachine, kInstallerKey, keyReadWrite, key) != errSuccess) return false;
  const bool written = RegSetString(key, "Setup", programPath) == errSuccess;
  RegClose(key);
  return written;
}

bool ReadSetupValue(std::string& value) {
  RegKey key = 0;
  if (RegOpen(hkeyLocalMachine, kInstallerKey, keyRead, key) != errSuccess) return false;
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  // Data of more than 261 bytes counts as a failed read. The result is kept in a flag so that the
  // key is closed on success and failure alike.
  const bool read = RegQuery(key, "Setup", type, data) == errSuccess && data.size() <= kValueBufferSize;
  RegClose(key);
  if (!read) return false;
  // The text ends at the first zero byte, or at the end of the data when there is none.
  value.assign(data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0}));
  return true;
}

}  // namespace

bool TestAdministratorRights(const std::string& programPath) {
  std::string readBack;
  return WriteSetupValue(programPath) && ReadSetupValue(readBack) && readBack == programPath;
}

}  // namespace corvane
