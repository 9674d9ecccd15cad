/*
 * Encodes the components, file names, file types, prerequisites, finish options, uninstall command
 * and update rule of a package, each into a byte string of its own. Names in the spec become
 * numbers on the way: components through their position in the spec, files through the
 * FileIndexTable, which therefore has to be complete first. Faulty values throw with a description
 * of where they stand. Stored installers are not copied here; their places are noted in a slot
 * list, to be filled once the installers are written.
 */
#include "tools/pack/Sections.h"

#include <algorithm>

#include "package/FileNameRules.h"
#include "package/FileTypeRules.h"
#include "package/TesselTypes.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"
#include "tools/pack/TextChecks.h"

namespace corvane {

namespace {

// The index is the component's position in the spec. It fits one byte because EncodeComponents has
// already refused more than 255 components, and the first match is the only one because it has
// refused duplicate names too.
std::uint8_t ComponentIndex(const PackageSpec& spec, const std::string& name, const std::string& where) {
  auto found = std::find_if(spec.components.begin(), spec.components.end(),
                            [&](const ComponentSpec& component) { return component.name == name; });
  if (found == spec.components.end()) throw Exception(where + ": no component named \"" + name + "\"");
  return static_cast<std::uint8_t>(found - spec.components.begin());
}

// Lays out one component as flags, counted name, number of dependencies, one index byte for each
// dependency, and description. A dependency may name a component that stands later in the spec, as
// the lookup covers the whole list.
std::string ComponentRecord(const PackageSpec& spec, const ComponentSpec& component) {
  std::string where = "component \"" + component.name + "\"";
  if (component.dependencies.size() > 255) throw Exception(where + ": more than 255 dependencies");
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>((component.selected ? cfSelected : 0) | (component.selectable ? cfSelectable : 0)));
  RequireSingleLine(component.name, where + ": the name");
  out.CountedText(component.name, where + ": the name");
  out.U8(static_cast<std::uint8_t>(component.dependencies.size()));
  for (const std::string& dependency : component.dependencies) {
    if (dependency == component.name) throw Exception(where + ": a component cannot depend on itself");
    out.U8(ComponentIndex(spec, dependency, where));
  }
  // The description has neither a length nor a terminator and simply takes the rest of the record,
  // so a new field has to go in front of it.
  out.Bytes(component.description);
  return out.Take();
}

// The name of an installer that the runtime places beside the package or in the temporary folder.
void CheckInstallerName(const std::string& name, bool stored, const std::string& where) {
  // An empty name is allowed as long as no installer is stored; a name that is given must be a
  // plain file name in either case.
  if (stored && name.empty()) throw Exception(where + ": a stored installer needs an installer name");
  if (!name.empty() && !IsPlainFileName(name))
    throw Exception(where + ": installer name \"" + name + "\" is not a single file name");
}

// Reserves the offset and size fields of an installer as eight zero bytes. The slot has to be
// noted before they are written: with 40 bytes in the writer it records position 40, so the offset
// field covers bytes 40 to 43 and the size field 44 to 47. Without an installer both fields stay
// zero and no slot is added.
void BlobFields(const std::optional<std::filesystem::path>& installer, std::vector<BlobSlot>& slots,
                ByteWriter& out) {
  if (installer) slots.push_back({out.Data().size(), *installer});
  out.U32(0);
  out.U32(0);
}

void DotNetPart(const DotNetRequirement& dotNet, std::vector<BlobSlot>& slots, ByteWriter& out) {
  const std::string where = "the .NET requirement";
  out.U8(dotNet.versions);
  // Without a version the part is this one byte and the fields below are left out, so an installer
  // or address given anyway is refused rather than silently dropped.
  if (dotNet.versions == 0) {
    if (!dotNet.installerName.empty() || !dotNet.downloadAddress.empty() || dotNet.installer)
      throw Exception(where + " names an installer or a download address but no version");
    return;
  }
  CheckInstallerName(dotNet.installerName, dotNet.installer.has_value(), where);
  out.Bytes(CompressedBlock(dotNet.installerName));
  out.Bytes(CompressedBlock(dotNet.downloadAddress));
  BlobFields(dotNet.installer, slots, out);
}

void PrerequisiteRecord(const PrerequisiteComponent& component, std::vector<BlobSlot>& slots, ByteWriter& out) {
  CheckInstallerName(component.installerName, component.installer.has_value(),
                     "prerequisite \"" + component.name + "\"");
  // The order of this list is the order in the package. Empty texts get a block too, which keeps
  // the number of blocks in a record constant.
  for (const std::string* text : {&component.name, &component.downloadAddress, &component.installerName,
                                  &component.parameters, &component.registryKey, &component.valueName,
                                  &component.expectedData, &component.detectionFile})
    out.Bytes(CompressedBlock(*text));
  BlobFields(component.installer, slots, out);
}

// Writes the type's own fields, then the verb count and the verbs. Texts end with kFileTypeTextEnd
// instead of carrying a length, and the rule checks come before the text they concern is written.
void FileTypeRecord(const FileTypeSpec& type, const FileIndexTable& files, ByteWriter& out) {
  std::string where = "file type \"" + type.extension + "\"";
  if (!IsFileTypeExtension(type.extension))
    throw Exception(where +
                    ": the extension must be a dot followed by a name without backslashes or control characters");
  if (type.verbs.size() > 255) throw Exception(where + ": more than 255 verbs");
  out.U8(type.associate);
  RequireSingleLine(type.description, where + ": the description");
  out.TerminatedText(type.description, kFileTypeTextEnd, where + ": the description");
  out.TerminatedText(type.extension, kFileTypeTextEnd, where + ": the extension");
  out.U16(files.OptionalIndexOf(type.iconFile, where + ", icon file"));
  out.U8(type.iconIndex);
  out.U8(static_cast<std::uint8_t>(type.verbs.size()));
  for (const FileTypeVerb& verb : type.verbs) {
    std::string here = where + ", verb \"" + verb.verb + "\"";
    if (!IsVerbName(verb.verb))
      throw Exception(here + ": a verb is a non-empty name without backslashes or control characters");
    out.TerminatedText(verb.verb, kFileTypeTextEnd, here);
    out.U16(files.OptionalIndexOf(verb.program, here + ", program"));
    RequireSingleLine(verb.parameters, here + ": the parameters");
    out.TerminatedText(verb.parameters, kFileTypeTextEnd, here + ": the parameters");
  }
}

}  // namespace

// The count and the names are checked before any record is built, because ComponentIndex relies on
// both.
std::string EncodeComponents(const PackageSpec& spec) {
  if (spec.components.size() > 255) throw Exception("a package holds at most 255 components");
  for (auto it = spec.components.begin(); it != spec.components.end(); ++it) {
    // Compares a component with the later ones only, which still covers each pair once.
    if (std::any_of(it + 1, spec.components.end(), [&](const ComponentSpec& other) { return other.name == it->name; }))
      throw Exception("two components are named \"" + it->name + "\"");
  }
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>(spec.components.size()));
  // Each record is compressed on its own, while the count in front stays uncompressed.
  for (const ComponentSpec& component : spec.components) out.Bytes(CompressedBlock(ComponentRecord(spec, component)));
  return out.Take();
}

std::string EncodePackagedFileNames(const FileIndexTable& files) {
  std::string names;
  // Starts behind the support files, so the first line belongs to file index SupportCount(): with
  // 2 support files it names file 2. The last name ends with a line break as well.
  for (std::size_t index = files.SupportCount(); index < files.Entries().size(); ++index)
    names += files.Entries()[index].name + "\r\n";
  return CompressedBlock(names);
}

// The records follow each other without a count and are compressed together as one block.
std::string EncodeFileTypes(const PackageSpec& spec, const FileIndexTable& files) {
  ByteWriter out;
  for (const FileTypeSpec& type : spec.fileTypes) FileTypeRecord(type, files, out);
  return CompressedBlock(out.Data());
}

// Slots are appended in the order their fields are written, the .NET installer first. Their
// positions count from the start of this writer, so they hold as long as nothing is put in front
// of the returned bytes.
std::string EncodePrerequisites(const PackageSpec& spec, std::vector<BlobSlot>& slots) {
  ByteWriter out;
  DotNetPart(spec.dotNet, slots, out);
  out.U32(static_cast<std::uint32_t>(spec.prerequisites.size()));
  for (const PrerequisiteComponent& component : spec.prerequisites) PrerequisiteRecord(component, slots, out);
  return out.Take();
}

std::string EncodeFinishOptions(const PackageSpec& spec, const FileIndexTable& files) {
  const FinishOptions& finish = spec.finish;
  bool run = !finish.runProgram.empty();
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>((finish.restart ? ffRestartRequired : 0) |
                                   (finish.openMenuFolder ? ffOpenMenuFolder : 0) | (run ? ffRunProgram : 0) |
                                   (finish.wait ? ffWaitForUser : 0)));
  // The program index and parameters exist only when ffRunProgram is set; otherwise the section is
  // the flags byte alone, and parameters without a program are not written.
  if (run) {
    out.U16(files.IndexOf(finish.runProgram, "the program run at the end"));
    out.Bytes(CompressedBlock(finish.runParameters));
  }
  return out.Take();
}

std::string EncodeUninstallCommand(const PackageSpec& spec, const FileIndexTable& files) {
  const UninstallCommand& uninstall = spec.uninstall;
  ByteWriter out;
  if (uninstall.program.empty()) {
    out.U16(0);
  } else {
    std::uint16_t index = files.IndexOf(uninstall.program, "the uninstall command");
    // Index 0 means "no command" to the runtime.
    if (index == 0)
      throw Exception("the uninstall command cannot use \"" + uninstall.program +
                      "\": it is the package's first file, whose index means no command");
    RequireSingleLine(uninstall.parameters, "the uninstall command's parameters");
    out.U16(index);
    out.Bytes(CompressedBlock(uninstall.parameters));
  }
  // Follows in both cases, directly after the zero index when there is no command.
  out.U8(uninstall.shortcut);
  return out.Take();
}

std::string EncodeUpdateRule(const PackageSpec& spec) {
  const UpdateRule& update = spec.update;
  if (update.updateOnly && update.refusal[0].empty())
    throw Exception("an update-only package needs a first refusal text");
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>((update.removeObsolete ? ufRemoveObsolete : 0) |
                                   (update.updateOnly ? ufUpdateOnly : 0)));
  out.U16(update.minimumDate);
  if (update.updateOnly) {
    // Empty refusal texts after the first are written as blocks too, so a text keeps its place in
    // the sequence.
    for (const std::string& text : update.refusal) out.Bytes(CompressedBlock(text));
  }
  return out.Take();
}

}  // namespace corvane
