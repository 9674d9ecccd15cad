/*
 * Works out registry values in memory on construction and puts them into HKEY_LOCAL_MACHINE when
 * Write is called. The constructor fills each planned key through a TPlannedKey, which stores a
 * value in the plan and enters its name in the context's registry entries in one step, so the two
 * stay in agreement. The small functions between them derive the texts and numbers from the
 * context. The uninstaller's installed path must be recorded before construction, because the
 * uninstall command is built from it.
 */
#include "engine/UninstallRegistration.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "engine/RegistryKey.h"
#include "engine/UninstallerItem.h"
#include "engine/VersionParts.h"
#include "platform/Clock.h"
#include "platform/Registry.h"

namespace corvane {
namespace {

// The products share this key: each has one value here, named after the product and holding its
// log's path.
constexpr const char* kLogPathsKey = "Software\\Brindle\\Hathel";

// A key below HKEY_LOCAL_MACHINE whose every value is entered in the registry entries as
// "HKEY_LOCAL_MACHINE\<key>", a tab and the value name.
class TPlannedKey {
 public:
  // The key's subKey must be set beforehand, since the entry prefix is built from it once, here.
  TPlannedKey(TUninstallRegistration::TKey& key, TSortedStrings& entries)
      : key_(key), entryPrefix_("HKEY_LOCAL_MACHINE\\" + key.subKey + "\t"), entries_(entries) {}

  void SetString(const std::string& name, const std::string& value) { Add(name, value); }
  void SetDword(const std::string& name, std::uint32_t value) { Add(name, value); }

 private:
  // The plan keeps the values in call order, which is the order Write uses; the entries are a
  // sorted set, where a name differing only in case adds nothing.
  void Add(const std::string& name, std::variant<std::string, std::uint32_t> data) {
    key_.values.push_back({name, std::move(data)});
    entries_.insert(entryPrefix_ + name);
  }

  // Refers to an element of keys_, so it is valid only until the next key is added to that vector.
  TUninstallRegistration::TKey& key_;
  std::string entryPrefix_;
  TSortedStrings& entries_;
};

// A product name with a backslash, or none, would put the entry outside its own key below
// Uninstall (into the shared Uninstall key itself, or deeper).
bool IsSingleKeyName(const std::string& name) { return !name.empty() && name.find('\\') == std::string::npos; }

// The icon of the desktop shortcut, as "path,index"; nothing without one whose files are installed.
std::optional<std::string> DisplayIcon(const TInstallationContext& context) {
  if (!context.desktopShortcut) return std::nullopt;
  const TShortcutData& shortcut = context.shortcutList.at(*context.desktopShortcut);
  const TPackagedFiles& files = context.sections.files;
  // A target that is not installed rules the icon out, even when the shortcut names an icon file
  // of its own.
  const std::string& target = files.At(shortcut.targetFile).installedPath;
  if (target.empty()) return std::nullopt;
  // kNoFileIndex marks a shortcut without an icon file and is tested before the lookup; the icon
  // then comes from the target itself, as in "C:\App\a.exe,0".
  const std::string& icon = shortcut.iconFile == kNoFileIndex ? target : files.At(shortcut.iconFile).installedPath;
  if (icon.empty()) return std::nullopt;
  return icon + "," + std::to_string(shortcut.iconIndex);
}

// The quotes keep a log path with blanks together as one argument. UninstallerFileIndex raises
// ECorruptPackage for a package too small, and that ends the construction too.
std::string UninstallString(const TInstallationContext& context) {
  const TPackagedFiles& files = context.sections.files;
  return files.At(UninstallerFileIndex(files)).installedPath + " \"" + context.logPath + "\"";
}

// Rounds down, so 2047 bytes give 1. The cap comes before the cast because the registry value has
// 32 bits: 2^42 bytes are 2^32 units, which would wrap to 0.
std::uint32_t KibiBytes(std::uint64_t bytes) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes / 1024, UINT32_MAX));
}

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// "yyyymmdd".
std::string TodayAsDigits() {
  const platform::CalendarDate today = platform::TodaysLocalDate();
  return std::to_string(today.year) + TwoDigits(today.month) + TwoDigits(today.day);
}

// The first address that is not empty, if any.
std::optional<std::string> FirstAddress(const std::string& preferred, const std::string& fallback) {
  if (!preferred.empty()) return preferred;
  if (!fallback.empty()) return fallback;
  return std::nullopt;
}

// The full text is kept even when it cannot be split: "beta" gives DisplayVersion alone, "2.5.1"
// also gives the texts "2" and "5".
void PlanVersionValues(TPlannedKey& key, const std::string& version) {
  if (version.empty()) return;
  key.SetString("DisplayVersion", version);
  if (const auto parts = SplitVersionParts(version)) {
    key.SetString("VersionMajor", parts->major);
    key.SetString("VersionMinor", parts->minor);
  }
}

void PlanWebValues(TPlannedKey& key, const TProductIdentity& product) {
  const auto help = FirstAddress(product.productWebAddress, product.companyWebAddress);
  if (!help) return;
  key.SetString("HelpLink", *help);
  key.SetString("URLInfoUpdate", *help);
  // The preference is reversed here, company before product. The result needs no test, since a
  // help address was found among the same two texts.
  key.SetString("URLInfoAbout", *FirstAddress(product.companyWebAddress, product.productWebAddress));
}

void PlanUninstallEntry(TPlannedKey& key, const TInstallationContext& context, std::uint64_t requiredTotal) {
  const TProductIdentity& product = context.product;
  key.SetString("DisplayName", product.texts.fullProductTitle);
  if (const auto icon = DisplayIcon(context)) key.SetString("DisplayIcon", *icon);
  key.SetString("UninstallString", UninstallString(context));
  key.SetDword("NoModify", 1);
  key.SetDword("NoRepair", 1);
  key.SetDword("EstimatedSize", KibiBytes(requiredTotal));
  key.SetString("InstallDate", TodayAsDigits());
  key.SetString("InstallLocation", context.expander.ExpandLeadingPlaceholder("%APPFOLDER%").text);
  PlanVersionValues(key, product.version);
  if (!product.company.empty()) key.SetString("Publisher", product.company);
  PlanWebValues(key, product);
}

void WriteValue(const TRegistryKey& key, const TUninstallRegistration::TValue& value) {
  // The type held in the variant picks the registry type; with only two alternatives, what is not
  // text must be the number.
  if (const auto* text = std::get_if<std::string>(&value.data))
    key.SetString(value.name, *text);
  else
    key.SetDWord(value.name, std::get<std::uint32_t>(value.data));
}

}  // namespace

TUninstallRegistration::TUninstallRegistration(TInstallationContext& context, std::uint64_t requiredTotal) {
  const std::string& productName = context.product.productName;
  keys_.push_back({kLogPathsKey, {}});
  // This temporary is gone before the next push_back, which may move the keys and would leave its
  // reference dangling.
  TPlannedKey(keys_.back(), context.registryEntries).SetString(productName, context.logPath);
  // The log's path is planned by now, where the product name is only a value name; the uninstall
  // key needs it as a key name, so such a product gets no entry there.
  if (!IsSingleKeyName(productName)) return;
  keys_.push_back({UninstallKeyOf(productName), {}});
  TPlannedKey uninstallKey(keys_.back(), context.registryEntries);
  PlanUninstallEntry(uninstallKey, context, requiredTotal);
}

void TUninstallRegistration::Write() const {
  for (const TKey& planned : keys_) {
    const TRegistryKey key = TRegistryKey::Create(platform::hkeyLocalMachine, planned.subKey);
    for (const TValue& value : planned.values) WriteValue(key, value);
  }
}

}  // namespace corvane
