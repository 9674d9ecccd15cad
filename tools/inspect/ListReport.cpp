/*
 * Lists what the components' folders hold as three tables of tab-separated rows. PrintList visits
 * the folders and passes each to TListing, which decodes its items and appends a row to the buffer
 * for that kind of item. The buffers exist because the kinds are mixed within a folder but printed
 * apart. Print therefore comes last, after all folders have been added, and an exception before it
 * leaves the stream untouched.
 */
#include "tools/inspect/ListReport.h"

#include <initializer_list>
#include <sstream>
#include <variant>

#include "package/FolderItems.h"
#include "tools/inspect/FolderWalk.h"
#include "tools/inspect/Formatting.h"

namespace corvane {
namespace {

std::string Row(std::initializer_list<std::string> columns) {
  std::string row;
  for (const std::string& column : columns) row += (row.empty() ? "" : "\t") + column;
  return row + "\n";
}

class TListing {
 public:
  TListing(const TPackageContents& contents, const CodePage& codePage) : contents_(contents), codePage_(codePage) {}

  void Add(const TFolderVisit& visit) {
    const std::string component = Text(contents_.sections.components[visit.component].name);
    const std::string folder = Text(visit.StoredPath());
    for (const TFolderItem& item : DecodeFolderItems(*visit.folder, "", Files())) {
      // Calls the private overload that fits the record's type; each of the three overloads fills
      // its own table.
      std::visit([&](const auto& record) { Add(component, folder, record); }, item);
    }
  }

  void Print(std::ostream& out) const {
    out << "Files (component, folder, name, size, modified, version, CRC-32, flags):\n" << files_.str();
    out << "Shortcuts (component, folder, link file, target, description, arguments, icon):\n" << shortcuts_.str();
    out << "Web shortcuts (component, folder, file, address, icon):\n" << webShortcuts_.str();
  }

 private:
  const TPackagedFiles& Files() const { return contents_.sections.files; }
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }
  std::string FileName(std::uint16_t index) const { return Text(Files().FileName(index)); }

  std::string Icon(std::uint16_t file, std::uint8_t index) const {
    // The index is an 8-bit number, and to_string writes its digits where a stream would write it
    // as a character: icon 2 of app.exe gives "app.exe,2".
    return file == kNoFileIndex ? "none" : FileName(file) + "," + std::to_string(index);
  }

  void Add(const std::string& component, const std::string& folder, const TCopyData& item) {
    // The item holds only an index and flags; size, time, version and checksum come from the file
    // table. A file used by several items therefore has a row for each of them.
    const TPackagedFile& file = Files().At(item.fileIndex);
    files_ << Row({component, folder, FileName(item.fileIndex), std::to_string(file.size),
                   DosDateTimeText(file.dosDateTime), VersionText(file.version), Hex32(file.crc), FileFlagsText(item)});
  }

  // The engine names a link after the shortcut's name, and after its target when it has none.
  void Add(const std::string& component, const std::string& folder, const TShortcutData& item) {
    // The extension is added only to a shortcut's name: "Editor" becomes "Editor.lnk", while
    // linkPath is used as it stands.
    const std::string linkFile = item.shortcutName.empty() ? item.linkPath : item.shortcutName + ".lnk";
    shortcuts_ << Row({component, folder, Text(linkFile), FileName(item.targetFile), Text(item.description),
                       Text(item.arguments), Icon(item.iconFile, item.iconIndex)});
  }

  void Add(const std::string& component, const std::string& folder, const TURLData& item) {
    webShortcuts_ << Row(
        {component, folder, Text(item.filePath), Text(item.webAddress), Icon(item.iconFile, item.iconIndex)});
  }

  // References, so the contents and the code page must outlive the listing.
  const TPackageContents& contents_;
  const CodePage& codePage_;
  std::ostringstream files_;
  std::ostringstream shortcuts_;
  std::ostringstream webShortcuts_;
};

}  // namespace

void PrintList(const TPackageContents& contents, const CodePage& codePage, std::ostream& out) {
  TListing listing(contents, codePage);
  // Rows follow the order of this walk within each table.
  ForEachFolder(contents.sections.components, [&](const TFolderVisit& visit) { listing.Add(visit); });
  listing.Print(out);
}

}  // namespace corvane
