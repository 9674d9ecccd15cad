/*
 * Writes the front part of the log as plain lines whose order gives them their meaning. Comment
 * lines come first, then the format number and product identity, the uninstaller's texts, one
 * command line, and two lists that each begin with their count. A missing uninstall command or a
 * component without flags still takes an empty line, since a dropped line would shift everything
 * after it. WriteLogHeader needs an open log and has to run before the phases add their sections.
 */
#include "engine/LogHeader.h"

#include "platform/CalendarDate.h"

namespace corvane {
namespace {

// The log format number that readers expect after the comment lines.
constexpr int kLogFormat = 1;
// Messages 59 to 64: the texts the uninstaller shows, stored unformatted.
constexpr std::size_t kFirstUninstallerMessage = 59;
constexpr std::size_t kUninstallerMessageCount = 6;

void WriteComments(TInstallLog& log, const TProductIdentity& product) {
  log.WriteLine("; Corvane Installation Log");
  log.WriteLine("; Please do not delete or alter this file.");
  log.WriteLine("; It is needed whenever you want to update or uninstall " + product.texts.fullProductTitle);
  log.WriteLine("; Written by the Corvane setup runtime, copyright (c) the Corvane developers");
  log.WriteLine("; Corvane on the web: https://corvane.example/");
}

void WriteIdentity(TInstallLog& log, const TProductIdentity& product) {
  log.WriteNumber(kLogFormat);
  log.WriteLine(product.texts.fullProductTitle);
  const platform::CalendarDate released = platform::CalendarDateOfDay(product.releaseDate);
  log.WriteNumber(released.year);
  log.WriteNumber(released.month);
  log.WriteNumber(released.day);
  log.WriteLine(product.company);
  log.WriteLine(product.productName);
  log.WriteLine(product.version);
}

void WriteUninstallerTexts(TInstallLog& log, const TMessageTable& messages) {
  for (std::size_t i = 0; i < kUninstallerMessageCount; ++i)
    log.WriteLine(messages.Message(kFirstUninstallerMessage + i));
}

// Empty when the package names no uninstall command or its file is not installed in this run.
std::string UninstallCommandLine(const TPackageSections& sections) {
  const TUninstallCommand& command = sections.uninstallCommand;
  // File index 0 stands for no command.
  if (command.commandFile == 0) return "";
  const std::string& path = sections.files.At(command.commandFile).installedPath;
  if (path.empty()) return "";
  std::string line = path.find(' ') == std::string::npos ? path : '"' + path + '"';
  if (!command.parameters.empty()) line += ' ' + command.parameters;
  return line;
}

void WriteSpecialFolders(TInstallLog& log, const TSpecialFolders& specialFolders) {
  log.WriteNumber(static_cast<std::int64_t>(specialFolders.size()));
  for (const TSpecialFolders::Entry& entry : specialFolders) {
    log.WriteLine(entry.key);
    log.WriteLine(entry.folder.displayName);
    // The asterisk marks a shared folder; Windows allows none in a folder name, so a reader can
    // tell it from the path itself.
    log.WriteLine(entry.folder.shared ? '*' + entry.folder.path : entry.folder.path);
  }
}

std::string FlagLetters(const TComponentData& component) {
  return std::string(component.selected ? "S" : "") + (component.required ? "R" : "");
}

void WriteComponents(TInstallLog& log, const std::vector<TComponentData>& components) {
  // All components are listed, selected or not; 3 of them take 1 + 3 * 2 = 7 lines.
  log.WriteNumber(static_cast<std::int64_t>(components.size()));
  for (const TComponentData& component : components) {
    log.WriteLine(component.name);
    log.WriteLine(FlagLetters(component));
  }
}

}  // namespace

void WriteLogHeader(TInstallationContext& context, const TSpecialFolders& specialFolders) {
  TInstallLog& log = context.log;
  WriteComments(log, context.product);
  WriteIdentity(log, context.product);
  WriteUninstallerTexts(log, context.messages);
  log.WriteLine(UninstallCommandLine(context.sections));
  WriteSpecialFolders(log, specialFolders);
  WriteComponents(log, context.sections.components);
}

}  // namespace corvane
