/*
 * Walks the subkeys of the machine's list of installed programs, passes over the product's own,
 * and compares the start of each UninstallString with the program's path. It only reads; the first
 * match ends the walk, and a list that cannot be opened counts as no match.
 */
#include "uninstall/OtherRegistrations.h"

#include "engine/RegistryKey.h"
#include "engine/UninstallRegistration.h"
#include "platform/SystemErrors.h"
#include "platform/Text.h"

namespace corvane {
namespace {

constexpr std::size_t kCommandBuffer = 1024;

bool StartsWithProgram(std::string command, const std::string& program) {
  if (!command.empty() && command.front() == '"') command.erase(0, 1);
  if (command.size() < program.size() || platform::AnsiCompareText(command.substr(0, program.size()), program) != 0)
    return false;
  return command.size() == program.size() || command[program.size()] == ' ' || command[program.size()] == '"';
}

}  // namespace

bool IsNamedByOtherRegistration(const std::string& program, const std::string& productName) {
  const TRegistryKey products = TRegistryKey::OpenForReading(platform::hkeyLocalMachine, kUninstallListKey);
  if (!products.IsOpen()) return false;
  std::string product;
  for (std::uint32_t i = 0; platform::RegEnumSubKey(products.Handle(), i, product) == platform::errSuccess; ++i) {
    if (platform::AnsiCompareText(product, productName) == 0) continue;
    const TRegistryKey entry = TRegistryKey::OpenForReading(products.Handle(), product);
    const std::optional<std::string> command = entry.ReadText("UninstallString", kCommandBuffer);
    // An entry without a readable UninstallString names no program and is passed over.
    if (command && StartsWithProgram(*command, program)) return true;
  }
  return false;
}

}  // namespace corvane
