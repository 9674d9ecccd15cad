/*
 * Builds one JSON document from the decoded package and prints it when it is complete.
 * TJsonWriter::Document puts the sections together in a fixed order, and most of them come from a
 * method of their own that reads the shared contents and returns a finished value. Folders are
 * walked recursively, and the registry script is run against TOperationList, which records the
 * operations instead of performing them. Forms and names shared with the manifest come from
 * helpers outside this file. An exception while a section is built leaves the output untouched.
 */
#include "tools/inspect/JsonReport.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "package/FolderItems.h"
#include "package/HexText.h"
#include "package/RegistryScript.h"
#include "tools/inspect/Formatting.h"
#include "tools/inspect/ManifestForms.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// The registry script's operations in the order the runtime performs them.
class TOperationList : public TRegistryScriptSink {
 public:
  explicit TOperationList(const CodePage& codePage) : codePage_(codePage) {}
  // Starts as an array rather than null, so that a script without operations is written as [].
  Json operations = Json::array();

  void CreateKey(const TScriptKey& key) override { Add("createKey", key); }
  void SetString(const TScriptKey& key, const std::string& name, const std::string& text) override {
    // Add returns the entry it has just appended, so the text becomes its last key, after
    // operation, key and value.
    Add("setString", key, name)["text"] = Text(text);
  }
  void SetDWord(const TScriptKey& key, const std::string& name, std::uint32_t value) override {
    // Stays a JSON number, while binary data is written as hex text because JSON has no type for
    // raw bytes.
    Add("setDWord", key, name)["data"] = value;
  }
  void SetBinary(const TScriptKey& key, const std::string& name, std::string_view bytes) override {
    Add("setBinary", key, name)["data"] = HexText(bytes);
  }
  void RecordForRemoval(const std::string& entry) override {
    operations.push_back({{"operation", "recordForRemoval"}, {"entry", Text(entry)}});
  }
  // Adds nothing to the list, so this callback leaves no trace in the document.
  void KeyBodyDone(std::size_t) override {}

 private:
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }

  Json& Add(const char* operation, const TScriptKey& key) {
    operations.push_back({{"operation", operation}, {"key", Text(key.path)}});
    // The reference points into the array and holds only until the next push_back, which may move
    // the entries. Callers must finish the entry at once and not keep the reference.
    return operations.back();
  }
  Json& Add(const char* operation, const TScriptKey& key, const std::string& valueName) {
    // Builds on the shorter overload, so operations on a key and on a value begin with the same
    // two keys.
    Json& added = Add(operation, key);
    added["value"] = Text(valueName);
    return added;
  }

  // Only a reference is held: the code page must outlive the list.
  const CodePage& codePage_;
};

class TJsonWriter {
 public:
  TJsonWriter(const TPackageContents& contents, const CodePage& codePage) : contents_(contents), codePage_(codePage) {}

  Json Document() const {
    // An ordered_json keeps keys in the order of insertion, so the order of these assignments is
    // the order in the output.
    Json document;
    document["dataStart"] = contents_.dataStart;
    document["volumeSize"] = contents_.volumeSize;
    document["header"] = Header();
    document["settingsTokens"] = Tokens();
    document["supportFiles"] = SupportFiles();
    document["messages"] = Messages();
    document["components"] = Components();
    document["files"] = Files();
    document["registryScript"] = RegistryScript();
    document["fileTypes"] = FileTypes();
    document["prerequisites"] = Prerequisites();
    document["finish"] = Finish();
    document["uninstall"] = Uninstall();
    document["update"] = Update();
    return document;
  }

 private:
  // The JSON library's dump throws on strings that are not valid UTF-8, so texts stored in the
  // package must be converted here before they go into the document.
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }

  // A file the package names by index: its packaged name under the manifest's key, which names
  // files so, and the index beside it; both null where the package names none.
  void AddFile(Json& object, const char* key, const char* indexKey, std::uint16_t index,
               std::uint16_t none = kNoFileIndex) const {
    // The caller chooses which index means no file. With none set to 0, index 0 gives two nulls
    // and index 5 gives the name of file 5 and the number 5. The name is looked up only when there
    // is a file.
    const bool named = index != none;
    object[key] = named ? Json(Text(contents_.sections.files.FileName(index))) : Json();
    object[indexKey] = named ? Json(index) : Json();
  }

  Json Font(const TFontRecord& font) const {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object; any
    // other element would turn the whole list into an array.
    return {{"name", Text(font.name)},
            {"color", ColourText(font.colour)},
            {"size", font.size},
            {"style", FlagNames(font.style, kFontStyleNames)},
            {"charset", font.charset}};
  }

  Json Background(const TBackgroundSettings& background) const {
    // The shared form leaves fonts to its caller, and the lambda supplies this report's way of
    // writing them.
    return BackgroundForm(background, [this](const TFontRecord& font) { return Font(font); });
  }

  Json Header() const {
    const TPackageHeader& header = contents_.header;
    // The cast makes the character a number from 0 to 255: the byte 0xE9 is written as 233,
    // whether or not char is signed. Without a background window the last key is null rather than
    // left out.
    return {{"settings", {{"finalCharacter", static_cast<unsigned char>(header.settings.FinalCharacter())}}},
            {"removableDrive", RemovableDriveForm(header, codePage_)},
            {"advancedOptions", header.advancedOptions},
            {"windowGradient", header.windowGradient},
            {"windowFont", Font(header.windowFont)},
            {"background", header.background ? Background(header.backgroundSettings) : Json()}};
  }

  Json Tokens() const {
    Json tokens = Json::array();
    for (const TSettingsToken& token : contents_.tokens) {
      tokens.push_back({{"number", token.number}, {"key", ManifestKeyOfToken(token.role)}, {"text", Text(token.text)}});
      // Only the release date token is tried as a day number. When its text does not yield one,
      // the entry has no date key, and the raw text is still there to read.
      const std::optional<std::int32_t> days = token.role == kReleaseDateRole ? DayNumber(token.text) : std::nullopt;
      // Extends the entry pushed just above, so it must stay after that push_back.
      if (days) tokens.back()["date"] = ReleaseDateText(*days);
    }
    return tokens;
  }

  Json SupportFiles() const {
    Json files = Json::array();
    for (std::size_t index = 0; index < contents_.supportFiles.size(); ++index) {
      const TSupportFileBlock& file = contents_.supportFiles[index];
      // The position in the list is reported as the file index, so the loop must keep the order of
      // the package and skip nothing.
      files.push_back({{"fileIndex", index}, {"key", ManifestKeyOfToken(file.role)}, {"name", Text(file.name)}});
    }
    return files;
  }

  Json Messages() const {
    Json messages = Json::array();
    const TMessageTable& table = contents_.header.messages;
    // A message's place in the array is its index in the table, which is why empty messages are
    // kept too.
    for (std::size_t index = 0; index < table.Count(); ++index) messages.push_back(Text(table.Message(index)));
    return messages;
  }

  Json Item(const TCopyData& item) const {
    // The kind tells readers of the document which keys to expect, since files, shortcuts and web
    // shortcuts share one items array.
    Json json = {{"kind", "file"}};
    AddFile(json, "file", "fileIndex", item.fileIndex);
    json["overwrite"] = OverwriteRuleText(item.overwriteRule);
    json["keep"] = item.keptAtUninstall;
    json["register"] = item.registerFile;
    return json;
  }

  Json Item(const TShortcutData& item) const {
    Json json = {{"kind", "shortcut"}};
    // The target and the icon are both file references, so each takes two keys, which are null
    // when the package names no file.
    AddFile(json, "target", "targetFileIndex", item.targetFile);
    json["linkPath"] = Text(item.linkPath);
    json["name"] = Text(item.shortcutName);
    json["description"] = Text(item.description);
    json["arguments"] = Text(item.arguments);
    json["iconIndex"] = item.iconIndex;
    AddFile(json, "iconFile", "iconFileIndex", item.iconFile);
    return json;
  }

  Json Item(const TURLData& item) const {
    Json json = {{"kind", "webShortcut"},
                 {"address", Text(item.webAddress)},
                 {"name", Text(item.name)},
                 {"filePath", Text(item.filePath)},
                 {"iconIndex", item.iconIndex}};
    AddFile(json, "iconFile", "iconFileIndex", item.iconFile);
    return json;
  }

  Json Items(const TComponentFolder& folder) const {
    Json items = Json::array();
    for (const TFolderItem& item : DecodeFolderItems(folder, "", contents_.sections.files)) {
      // The type of the record selects the Item overload at compile time, so a new kind of folder
      // item needs an overload of its own. The items keep their decoded order.
      std::visit([&](const auto& record) { items.push_back(Item(record)); }, item);
    }
    return items;
  }

  Json Subfolders(const TComponentFolder& folder) const {
    Json subfolders = Json::array();
    for (const auto& subfolder : folder.subfolders) {
      const TComponentFolder& child = *subfolder.object;
      // Calls itself for the child's own subfolders, so the JSON nests as deeply as the package
      // does. A folder without subfolders ends the descent with an empty array.
      subfolders.push_back({{"name", Text(child.sourceName)}, {"items", Items(child)}, {"folders", Subfolders(child)}});
    }
    return subfolders;
  }

  // A component's own folder has no name and, from corvane-pack, no items: its subfolders are the
  // manifest's folders.
  Json Components() const {
    const std::vector<TComponentData>& all = contents_.sections.components;
    Json components = Json::array();
    for (const TComponentData& component : all) {
      Json dependencies = Json::array();
      // Dependencies are indices into the same component list. An index past its end makes at()
      // throw, which abandons the document before anything is printed. The names are for people;
      // the indices stay beside them because names need not be unique.
      for (std::uint8_t dependency : component.dependencies) dependencies.push_back(Text(all.at(dependency).name));
      components.push_back({{"name", Text(component.name)},
                            {"description", Text(component.description)},
                            {"selected", component.selected},
                            {"selectable", component.selectable},
                            {"dependencies", dependencies},
                            {"dependencyIndices", component.dependencies},
                            {"items", Items(component.rootFolder)},
                            {"folders", Subfolders(component.rootFolder)}});
    }
    return components;
  }

  Json Files() const {
    const TPackagedFiles& files = contents_.sections.files;
    Json table = Json::array();
    for (std::uint16_t index = 0; index < files.Count(); ++index) {
      const TPackagedFile& file = files.At(index);
      // Time, version and checksum are written as text for reading, and the raw dosDateTime is
      // kept next to its readable form.
      table.push_back({{"fileIndex", index},
                       {"name", Text(file.name)},
                       {"supportFile", files.IsSupportFile(index)},
                       {"offset", file.offset},
                       {"dosDateTime", file.dosDateTime},
                       {"modified", ManifestTimeText(file.dosDateTime)},
                       {"version", VersionText(file.version)},
                       {"size", file.size},
                       {"crc32", Hex32(file.crc)}});
    }
    return table;
  }

  Json RegistryScript() const {
    TOperationList list(codePage_);
    // The script calls the list once per step, and the entries pile up in that order. The last
    // argument returns each text as it came, so this report substitutes nothing in it.
    RunRegistryScript(contents_.sections.registryScript, list, [](const std::string& text) { return text; });
    return list.operations;
  }

  Json FileTypes() const {
    Json types = Json::array();
    // The display line is the key of the container and not a field of the type, so it has to be
    // written from here.
    for (const auto& [displayLine, type] : contents_.sections.fileTypes) {
      Json verbs = Json::array();
      for (const auto& verb : type.verbs) {
        Json json = {{"verb", Text(verb.object.verb)}};
        AddFile(json, "program", "programFileIndex", verb.object.programFile);
        json["parameters"] = Text(verb.object.parameters);
        verbs.push_back(json);
      }
      Json json = {{"displayLine", Text(displayLine)},
                   {"extension", Text(type.extension)},
                   {"description", Text(type.description)},
                   {"associate", type.associate}};
      AddFile(json, "iconFile", "iconFileIndex", type.iconFile);
      json["iconIndex"] = type.iconIndex;
      // The verbs are collected first and added last, which puts them at the end of the entry.
      json["verbs"] = verbs;
      types.push_back(json);
    }
    return types;
  }

  Json Prerequisites() const {
    const TPrerequisites& prerequisites = contents_.sections.prerequisites;
    Json dotNet = {{"versions", FlagNames(prerequisites.dotNetVersions, kDotNetVersionNames)}};
    // With no version bit set, the object holds only an empty versions list, and the installer's
    // name, address, offset and size are left out.
    if (prerequisites.dotNetVersions != 0) {
      dotNet["installerName"] = Text(prerequisites.dotNetInstallerName);
      dotNet["downloadAddress"] = Text(prerequisites.dotNetDownloadAddress);
      dotNet["installerOffset"] = prerequisites.dotNetInstallerOffset;
      dotNet["installerSize"] = prerequisites.dotNetInstallerSize;
    }
    Json components = Json::array();
    for (const auto& [name, component] : prerequisites.thirdParties) {
      // The shared form gives the manifest's keys; the installer's offset and size, which describe
      // its place in this package, are added after it.
      Json json = PrerequisiteForm(component, codePage_);
      json["installerOffset"] = component.installerOffset;
      json["installerSize"] = component.installerSize;
      components.push_back(json);
    }
    return {{"dotNet", dotNet}, {"components", components}};
  }

  // The program and its parameters are stored only with the flag that runs it.
  Json Finish() const {
    const TFinishOptions& finish = contents_.sections.finishOptions;
    // Stays null unless the flag is set. The first key written by AddFile turns the null into an
    // object.
    Json run;
    if ((finish.flags & ffRunProgram) != 0) {
      AddFile(run, "program", "programFileIndex", finish.runFile);
      run["parameters"] = Text(finish.runParameters);
    }
    return {{"flags", FlagNames(finish.flags, kFinishFlagNames)}, {"run", run}};
  }

  // File index 0 is the package's "no uninstall command".
  Json Uninstall() const {
    const TUninstallCommand& command = contents_.sections.uninstallCommand;
    Json json = Json::object();
    AddFile(json, "program", "programFileIndex", command.commandFile, 0);
    json["parameters"] = Text(command.parameters);
    json["shortcut"] = command.shortcut;
    return json;
  }

  Json Update() const {
    const TUpdateRule& rule = contents_.sections.updateRule;
    Json refusal = Json::array();
    // The refusal texts are listed only for packages with the update-only flag; for others the
    // array is empty. The minimum date is written in both cases, as text and as the stored day
    // number.
    if ((rule.flags & ufUpdateOnly) != 0) {
      for (const std::string& text : rule.refusalTexts) refusal.push_back(Text(text));
    }
    return {{"flags", FlagNames(rule.flags, kUpdateFlagNames)},
            {"minimumDate", ReleaseDateText(rule.minimumDate)},
            {"minimumDay", rule.minimumDate},
            {"refusal", refusal}};
  }

  // Both members are references, so a writer must not outlive the contents and the code page it
  // was given. PrintJson uses it within a single expression.
  const TPackageContents& contents_;
  const CodePage& codePage_;
};

}  // namespace

void PrintJson(const TPackageContents& contents, const CodePage& codePage, std::ostream& out) {
  // The document is built and turned into text before the first character reaches the stream, so
  // an exception leaves no half-written JSON. The 2 is the indent for each level.
  out << TJsonWriter(contents, codePage).Document().dump(2) << '\n';
}

}  // namespace corvane
