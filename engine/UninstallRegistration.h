#pragma once
// The product's entry in the system's list of installed programs, and its log's path under the
// maker's key, where the next installation of the product looks for it. Every value goes into the
// run's registry entries, so that the uninstaller removes it; written or not, since registry
// failures (no rights) are not reported.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/InstallationContext.h"

namespace corvane {

// The system's list of installed programs below HKEY_LOCAL_MACHINE, one key per product.
inline constexpr const char* kUninstallListKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline std::string UninstallKeyOf(const std::string& productName) {
  return std::string(kUninstallListKey) + "\\" + productName;
}

// Gathered in the registry phase, whose log section lists its entries, and written only once the
// log it names is complete and in place: a run that dies before leaves the registry naming the
// earlier log (or none), never one cut short.
class TUninstallRegistration {
 public:
  // `requiredTotal`: the bytes of all files of the selected and required components. Adds every
  // value's entry to the context's registry entries.
  TUninstallRegistration(TInstallationContext& context, std::uint64_t requiredTotal);

  // Creates the keys when missing and writes the values, the log's path first.
  void Write() const;

 struct TValue {
    std::string name;
    std::variant<std::string, std::uint32_t> data;
  };
  struct TKey {
    std::string subKey;  // below HKEY_LOCAL_MACHINE
    std::vector<TValue> values;
  };

 private:
  std::vector<TKey> keys_;
};

}  // namespace corvane
