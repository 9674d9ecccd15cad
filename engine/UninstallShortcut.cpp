#include "engine/UninstallShortcut.h"

#include "package/FolderItems.h"

namespace corvane {
namespace {

constexpr std::size_t kMessageRemoveProduct = 59;
constexpr std::size_t kMessageUninstallProduct = 65;

}  // namespace

std::optional<TShortcutData> BuildUninstallShortcut(const TInstallationContext& context,
                                                    std::uint16_t uninstallerFile) {
  TShortcutData shortcut;
  shortcut.linkPath = context.expander.ExpandLeadingPlaceholder("%APPMENU%\\UnTessel.lnk").text;
  if (shortcut.linkPath.starts_with('%')) return std::nullopt;
  shortcut.targetFile = uninstallerFile;
  // The product name comes from the package: a name that would lead out of the menu folder, or
  // that Windows refuses, leaves the link named "UnTessel.lnk".
  const std::string name = context.messages.Format(kMessageUninstallProduct, {context.product.productName});
  if (IsShortcutName(name)) shortcut.shortcutName = name;
  shortcut.description = context.messages.Format(kMessageRemoveProduct, {context.product.texts.fullProductTitle});
  shortcut.arguments = "\"" + context.logPath + "\"";
  return shortcut;
}

}  // namespace corvane
