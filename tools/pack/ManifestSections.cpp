/*
 * Turns the manifest's registry, file type, prerequisite, finish, uninstall and update parts into
 * the structures of PackageSpec. A loader checks an object's keys with ExpectObject before it
 * reads them, so a misspelt key fails instead of being ignored. Required members go through
 * Member, which fails when they are absent, and optional ones through the keyed accessors with a
 * fallback. Array elements are loaded one by one in manifest order, and a problem is reported
 * through the node at fault, so the message names its place.
 */
#include "tools/pack/ManifestParts.h"

#include <cctype>

#include "package/RegistryScript.h"
#include "platform/Text.h"

namespace corvane {

namespace {

// "01 02 ff": hexadecimal bytes, blanks between them allowed.
std::string LoadBinary(const ManifestNode& node) {
  std::string digits;
  for (char c : node.RawString()) {
    // Blanks are dropped wherever they stand, even inside a pair: "0 1ff" reads as 01 ff. A tab is
    // not a blank here and fails below.
    if (c == ' ') continue;
    // The cast matters because the text is UTF-8: a byte above 127 may be a negative char, for
    // which isxdigit is undefined.
    if (!std::isxdigit(static_cast<unsigned char>(c))) node.Fail("expected hexadecimal bytes such as \"01 ff\"");
    digits.push_back(c);
  }
  // Blanks no longer count at this point, so "01 f" has three digits and fails. An empty string
  // passes and gives an empty value.
  if (digits.size() % 2 != 0) node.Fail("expected hexadecimal bytes such as \"01 ff\" (two digits each)");
  std::string bytes;
  // Two digits make one byte: "1ff0" gives 31, then 240. The checks above leave stoi nothing it
  // could throw on.
  for (std::size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

RegistryValue LoadRegistryValue(const ManifestNode& node) {
  node.ExpectObject({"name", "text", "dword", "binary", "uninstallOnly"});
  RegistryValue value;
  value.name = node.Member("name").Text();
  // Each Has adds 0 or 1, so "text" together with "dword" gives 2 and a value with no data gives
  // 0; both are refused.
  int kinds = node.Has("text") + node.Has("dword") + node.Has("binary") + node.Has("uninstallOnly");
  if (kinds != 1) node.Fail("give exactly one of \"text\", \"dword\", \"binary\" and \"uninstallOnly\"");
  if (node.Has("text")) {
    value.kind = RegistryValue::Kind::Text;
    value.text = node.Member("text").Text();
  } else if (node.Has("dword")) {
    value.kind = RegistryValue::Kind::Dword;
    // The range is checked before the cast, so nothing is cut off: 4294967295 is the largest
    // number accepted and -1 fails.
    value.dword = static_cast<std::uint32_t>(node.Member("dword").Integer(0, UINT32_MAX));
  } else if (node.Has("binary")) {
    value.kind = RegistryValue::Kind::Binary;
    value.binary = LoadBinary(node.Member("binary"));
  } else {
    // False would count as the chosen kind above and yet leave the value without any data, so it
    // is refused.
    if (!node.Member("uninstallOnly").Flag()) node.Fail("\"uninstallOnly\" can only be true");
    value.kind = RegistryValue::Kind::RecordOnly;
  }
  return value;
}

// Calls itself for "keys", so the tree of RegistryKey follows the nesting in the manifest. Only
// "name" is required; a key may have neither values nor subkeys.
RegistryKey LoadRegistryKey(const ManifestNode& node) {
  node.ExpectObject({"name", "removeKey", "values", "keys"});
  RegistryKey key;
  key.name = node.Member("name").Text();
  key.recordKey = node.Flag("removeKey", false);
  for (const ManifestNode& value : node.Elements("values")) key.values.push_back(LoadRegistryValue(value));
  for (const ManifestNode& subkey : node.Elements("keys")) key.keys.push_back(LoadRegistryKey(subkey));
  return key;
}

FileTypeVerb LoadVerb(const ManifestNode& node) {
  node.ExpectObject({"verb", "program", "parameters"});
  return {node.Member("verb").Text(), node.Text("program"), node.Text("parameters")};
}

FileTypeSpec LoadFileType(const ManifestNode& node) {
  node.ExpectObject({"extension", "description", "associate", "iconFile", "iconIndex", "verbs"});
  FileTypeSpec type;
  type.extension = node.Member("extension").Text();
  type.description = node.Text("description");
  type.associate = node.Flag("associate", true);
  type.iconFile = node.Text("iconFile");
  // The limits 0 to 255 are those of the 8-bit field, so the cast loses nothing.
  type.iconIndex = static_cast<std::uint8_t>(node.Integer("iconIndex", 0, 255, 0));
  for (const ManifestNode& verb : node.Elements("verbs")) type.verbs.push_back(LoadVerb(verb));
  return type;
}

// An absent "installer" is no error and leaves the optional unset; one that is present must name
// an existing file.
std::optional<std::filesystem::path> LoadInstaller(const ManifestNode& node) {
  if (!node.Has("installer")) return std::nullopt;
  return node.Member("installer").SourceFile();
}

DotNetRequirement LoadDotNet(const ManifestNode& node) {
  node.ExpectObject({"versions", "installerName", "downloadAddress", "installer"});
  DotNetRequirement dotNet;
  // Choice returns the word's position, which becomes the bit number: "2.0" is at position 2 and
  // sets 4, and "1.0" with "3.5" gives 1 + 16 = 17. The order of the words is therefore part of
  // the package format, and naming a version twice changes nothing.
  for (const ManifestNode& version : node.Member("versions").Elements())
    dotNet.versions |= static_cast<std::uint8_t>(1u << version.Choice({"1.0", "1.1", "2.0", "3.0", "3.5"}));
  // Each accepted word sets a bit, so 0 here means the array was empty. It has to fail, because 0
  // stands for no requirement in the spec.
  if (dotNet.versions == 0) node.Member("versions").Fail("name at least one version");
  dotNet.installerName = node.Text("installerName");
  dotNet.downloadAddress = node.Text("downloadAddress");
  dotNet.installer = LoadInstaller(node);
  return dotNet;
}

// Only "name" is required; the other texts stay empty when absent.
PrerequisiteComponent LoadPrerequisite(const ManifestNode& node) {
  node.ExpectObject({"name", "downloadAddress", "installerName", "parameters", "registryKey", "valueName",
                     "expectedData", "detectionFile", "installer"});
  PrerequisiteComponent component;
  component.name = node.Member("name").Text();
  component.downloadAddress = node.Text("downloadAddress");
  component.installerName = node.Text("installerName");
  component.parameters = node.Text("parameters");
  component.registryKey = node.Text("registryKey");
  component.valueName = node.Text("valueName");
  component.expectedData = node.Text("expectedData");
  component.detectionFile = node.Text("detectionFile");
  component.installer = LoadInstaller(node);
  return component;
}

// The runtime takes a root's name in any case; stored as Windows spells it, the uninstall records
// name the root as every other package does.
std::string LoadRootName(const ManifestNode& node) {
  const std::string name = node.Text();
  const std::string canonical = platform::AnsiUpperCase(name);
  // Warns and replaces only when the upper-case spelling is a known root, as with
  // "hkey_current_user". A name already in upper case or one that is unknown is returned as
  // written, without being refused here.
  if (canonical != name && RootKeyNamed(canonical)) {
    node.Warn("\"" + name + "\" is stored as \"" + canonical + "\"");
    return canonical;
  }
  return name;
}

}  // namespace

std::vector<RegistryRoot> LoadRegistry(const ManifestNode& node) {
  std::vector<RegistryRoot> roots;
  for (const ManifestNode& element : node.Elements()) {
    element.ExpectObject({"root", "keys"});
    RegistryRoot root{LoadRootName(element.Member("root")), {}};
    for (const ManifestNode& key : element.Elements("keys")) root.keys.push_back(LoadRegistryKey(key));
    roots.push_back(std::move(root));
  }
  return roots;
}

std::vector<FileTypeSpec> LoadFileTypes(const ManifestNode& node) {
  std::vector<FileTypeSpec> types;
  for (const ManifestNode& type : node.Elements()) types.push_back(LoadFileType(type));
  return types;
}

// Writes straight into the spec. Without "dotNet" the requirement keeps its default of 0 versions,
// and prerequisites are appended to those already in the list.
void LoadPrerequisites(const ManifestNode& node, PackageSpec& spec) {
  node.ExpectObject({"dotNet", "components"});
  if (node.Has("dotNet")) spec.dotNet = LoadDotNet(node.Member("dotNet"));
  for (const ManifestNode& component : node.Elements("components"))
    spec.prerequisites.push_back(LoadPrerequisite(component));
}

FinishOptions LoadFinish(const ManifestNode& node) {
  node.ExpectObject({"restart", "openMenuFolder", "wait", "run"});
  FinishOptions finish;
  finish.restart = node.Flag("restart", false);
  finish.openMenuFolder = node.Flag("openMenuFolder", false);
  // Absent members take the same defaults as FinishOptions itself; "wait" is the one that is on
  // unless switched off.
  finish.wait = node.Flag("wait", true);
  // Without "run" the program name stays empty, which means nothing is run. Once "run" is given,
  // its "program" is required.
  if (node.Has("run")) {
    ManifestNode run = node.Member("run");
    run.ExpectObject({"program", "parameters"});
    finish.runProgram = run.Member("program").Text();
    finish.runParameters = run.Text("parameters");
  }
  return finish;
}

UninstallCommand LoadUninstall(const ManifestNode& node) {
  node.ExpectObject({"program", "parameters", "shortcut"});
  UninstallCommand uninstall;
  uninstall.program = node.Text("program");
  uninstall.parameters = node.Text("parameters");
  uninstall.shortcut = node.Flag("shortcut", false);
  // A shortcut without a program passes; only parameters with nothing to receive them are refused.
  if (uninstall.program.empty() && !uninstall.parameters.empty())
    node.Fail("\"parameters\" needs a \"program\"");
  return uninstall;
}

UpdateRule LoadUpdate(const ManifestNode& node) {
  node.ExpectObject({"removeObsolete", "updateOnly"});
  UpdateRule update;
  update.removeObsolete = node.Flag("removeObsolete", false);
  // The presence of the "updateOnly" object switches the rule on, and both of its members are then
  // required.
  if (node.Has("updateOnly")) {
    ManifestNode rule = node.Member("updateOnly");
    rule.ExpectObject({"minimumDate", "refusal"});
    update.updateOnly = true;
    // The upper limit keeps the day count within the 16-bit field; 2024-01-01, for example, is day
    // 45292.
    update.minimumDate = static_cast<std::uint16_t>(LoadDate(rule.Member("minimumDate"), UINT16_MAX));
    std::vector<ManifestNode> lines = rule.Member("refusal").Elements();
    // The refusal array has three slots, so this check also keeps the loop below inside it. With
    // two lines the third slot stays empty.
    if (lines.empty() || lines.size() > 3) rule.Member("refusal").Fail("expected one to three lines");
    for (std::size_t i = 0; i < lines.size(); ++i) update.refusal[i] = lines[i].Text();
  }
  return update;
}

}  // namespace corvane
