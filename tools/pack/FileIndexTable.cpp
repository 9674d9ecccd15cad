/*
 * Gives each file of the package its index, which is simply its position in entries_. The
 * constructor fixes that order by its sequence of Add calls, and IndexOf later turns names into
 * those positions. Entries hold pointers into the spec, so the spec has to outlive the table.
 */
#include "tools/pack/FileIndexTable.h"

#include <algorithm>

#include "package/FileNameRules.h"
#include "platform/Errors.h"

namespace corvane {

FileIndexTable::FileIndexTable(const PackageSpec& spec) {
  for (const auto* support : {&spec.support.icon, &spec.support.readme, &spec.support.licence,
                              &spec.support.supportDll}) {
    if (*support) Add(**support, (*support)->name, true);
  }
  if (spec.background && spec.background->image) Add(*spec.background->image, spec.background->image->name, true);
  // Taken before the packaged names are added, so the indexes below it are exactly the support
  // files.
  supportCount_ = entries_.size();
  for (const PackagedFile& file : spec.files) Add(file, file.name, false);
  Add(spec.classicUninstaller, std::string(kClassicUninstallerName), false);
  Add(spec.vistaUninstaller, std::string(kVistaUninstallerName), false);
  // The limit counts the support files and both uninstallers too.
  if (entries_.size() > kMaxFileCount)
    throw Exception("a package holds at most " + std::to_string(kMaxFileCount) + " files");
}

void FileIndexTable::Add(const PackagedFile& file, std::string name, bool support) {
  if (!IsPlainFileName(name)) throw Exception("packaged name \"" + name + "\" is not a single file name");
  if (file.version && file.version->leastSignificant == TFileVersion::kNoVersionMarker)
    throw Exception("packaged file \"" + name + "\": its version's last two numbers read as \"no version\"");
  entries_.push_back({std::move(name), &file, support});
}

std::uint16_t FileIndexTable::IndexOf(std::string_view name, std::string_view what) const {
  auto matches = [&](const Entry& entry) { return entry.name == name; };
  auto found = std::find_if(entries_.begin(), entries_.end(), matches);
  if (found == entries_.end())
    throw Exception(std::string(what) + ": no packaged file named \"" + std::string(name) + "\"");
  // Add accepts repeated names; a duplicate becomes an error only when something refers to it,
  // because the name would not say which index is meant.
  if (std::find_if(found + 1, entries_.end(), matches) != entries_.end())
    throw Exception(std::string(what) + ": more than one packaged file is named \"" + std::string(name) + "\"");
  return static_cast<std::uint16_t>(found - entries_.begin());
}

std::uint16_t FileIndexTable::OptionalIndexOf(std::string_view name, std::string_view what) const {
  return name.empty() ? kNoFileIndex : IndexOf(name, what);
}

}  // namespace corvane
