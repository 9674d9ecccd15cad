// The short sections after the prerequisites: finish options, uninstall command, update rule.

#include "package/FileIndex.h"
#include "package/PackageErrors.h"
#include "package/SectionGuard.h"
#include "package/Sections.h"
#include "package/TextLineRules.h"

namespace corvane {

// The flags byte decides the section's length: without ffRunProgram nothing follows it, and
// runFile and runParameters keep their defaults. Reading on regardless would take bytes of the
// next section.
TFinishOptions ReadFinishOptions(TPackageStream& package, const TPackagedFiles& files) {
  return ReadSection("finish options", [&] {
    TFinishOptions options;
    options.flags = package.ReadByte();
    if ((options.flags & ffRunProgram) == 0) return options;
    options.runFile = package.ReadUInt16();
    // The index is checked before the parameters block is read, so a bad one stops the section
    // here.
    CheckFileIndex(options.runFile, files.Count(), "the program to run at the end");
    options.runParameters = package.ReadCompressedBlock();
    return options;
  });
}

TUninstallCommand ReadUninstallCommand(TPackageStream& package, const TPackagedFiles& files) {
  return ReadSection("uninstall command", [&] {
    TUninstallCommand command;
    command.commandFile = package.ReadUInt16();
    // A zero here means no command: the index check is skipped and no parameters block is read.
    if (command.commandFile != 0) {
      CheckFileIndex(command.commandFile, files.Count(), "the uninstall command");
      command.parameters = package.ReadCompressedBlock();
      if (!IsSingleLine(command.parameters)) throw ECorruptPackage("the uninstall command's parameters hold a line break");
    }
    // This byte is present with or without a command, so it is read outside the condition.
    command.shortcut = package.ReadByte() != 0;
    return command;
  });
}

TUpdateRule ReadUpdateRule(TPackageStream& package) {
  return ReadSection("update rule", [&] {
    TUpdateRule rule;
    rule.flags = package.ReadByte();
    rule.minimumDate = package.ReadUInt16();
    // The date is stored in either case, but the texts follow only with ufUpdateOnly, one block
    // for each element of refusalTexts in order.
    if ((rule.flags & ufUpdateOnly) != 0) {
      for (std::string& text : rule.refusalTexts) text = package.ReadCompressedBlock();
    }
    return rule;
  });
}

}  // namespace corvane
