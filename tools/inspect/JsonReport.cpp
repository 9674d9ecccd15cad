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

Json FileIndexOrNull(std::uint16_t index) { return index == kNoFileIndex ? Json() : Json(index); }

// The registry script's operations in the order the runtime performs them.
class TOperationList : public TRegistryScriptSink {
 public:
  explicit TOperationList(const CodePage& codePage) : codePage_(codePage) {}
  Json operations = Json::array();

  void CreateKey(const TScriptKey& key) override { Add("createKey", key); }
  void SetString(const TScriptKey& key, const std::string& name, const std::string& text) override {
    Add("setString", key, name)["text"] = Text(text);
  }
  void SetDWord(const TScriptKey& key, const std::string& name, std::uint32_t value) override {
    Add("setDWord", key, name)["data"] = value;
  }
  void SetBinary(const TScriptKey& key, const std::string& name, std::string_view bytes) override {
    Add("setBinary", key, name)["data"] = HexText(bytes);
  }
  void RecordForRemoval(const std::string& entry) override {
    operations.push_back({{"operation", "recordForRemoval"}, {"entry", Text(entry)}});
  }
  void KeyBodyDone(std::size_t) override {}

 private:
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }

  Json& Add(const char* operation, const TScriptKey& key) {
    operations.push_back({{"operation", operation}, {"key", Text(key.path)}});
    return operations.back();
  }
  Json& Add(const char* operation, const TScriptKey& key, const std::string& valueName) {
    Json& added = Add(operation, key);
    added["value"] = Text(valueName);
    return added;
  }

  const CodePage& codePage_;
};

class TJsonWriter {
 public:
  TJsonWriter(const TPackageContents& contents, const CodePage& codePage) : contents_(contents), codePage_(codePage) {}

  Json Document() const {
    const TPackageSections& sections = contents_.sections;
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
    document["finishOptions"] = {{"flags", FlagNames(sections.finishOptions.flags, kFinishFlagNames)},
                                 {"runFile", FileIndexOrNull(sections.finishOptions.runFile)},
                                 {"runParameters", Text(sections.finishOptions.runParameters)}};
    document["uninstallCommand"] = {{"commandFile", sections.uninstallCommand.commandFile},
                                    {"parameters", Text(sections.uninstallCommand.parameters)},
                                    {"shortcut", sections.uninstallCommand.shortcut}};
    document["updateRule"] = UpdateRule();
    return document;
  }

 private:
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }

  Json Font(const TFontRecord& font) const {
    return {{"name", Text(font.name)},
            {"color", ColourText(font.colour)},
            {"size", font.size},
            {"style", FlagNames(font.style, kFontStyleNames)},
            {"charset", font.charset}};
  }

  Json Background(const TBackgroundSettings& background) const {
    return BackgroundForm(background, [this](const TFontRecord& font) { return Font(font); });
  }

  Json Header() const {
    const TPackageHeader& header = contents_.header;
    return {{"settingsFinalCharacter", static_cast<unsigned char>(header.settings.FinalCharacter())},
            {"removableDrive", RemovableDriveForm(header, codePage_)},
            {"advancedOptions", header.advancedOptions},
            {"windowGradient", header.windowGradient},
            {"windowFont", Font(header.windowFont)},
            {"background", header.background ? Background(header.backgroundSettings) : Json()}};
  }

  Json Tokens() const {
    Json tokens = Json::array();
    for (const TSettingsToken& token : contents_.tokens) {
      tokens.push_back({{"number", token.number}, {"role", token.role}, {"text", Text(token.text)}});
      const std::optional<std::int32_t> days = token.role == kReleaseDateRole ? DayNumber(token.text) : std::nullopt;
      if (days) tokens.back()["date"] = ReleaseDateText(*days);
    }
    return tokens;
  }

  Json SupportFiles() const {
    Json files = Json::array();
    for (std::size_t index = 0; index < contents_.supportFiles.size(); ++index) {
      const TSupportFileBlock& file = contents_.supportFiles[index];
      files.push_back({{"fileIndex", index}, {"role", file.role}, {"name", Text(file.name)}});
    }
    return files;
  }

  Json Messages() const {
    Json messages = Json::array();
    const TMessageTable& table = contents_.header.messages;
    for (std::size_t index = 0; index < table.Count(); ++index) messages.push_back(Text(table.Message(index)));
    return messages;
  }

  Json Item(const TCopyData& item) const {
    return {{"kind", "file"},
            {"fileIndex", item.fileIndex},
            {"name", Text(contents_.sections.files.FileName(item.fileIndex))},
            {"overwriteRule", item.overwriteRule},
            {"keptAtUninstall", item.keptAtUninstall},
            {"register", item.registerFile}};
  }

  Json Item(const TShortcutData& item) const {
    return {{"kind", "shortcut"},
            {"targetFile", item.targetFile},
            {"linkPath", Text(item.linkPath)},
            {"name", Text(item.shortcutName)},
            {"description", Text(item.description)},
            {"arguments", Text(item.arguments)},
            {"iconFile", FileIndexOrNull(item.iconFile)},
            {"iconIndex", item.iconIndex}};
  }

  Json Item(const TURLData& item) const {
    return {
        {"kind", "webShortcut"},           {"address", Text(item.webAddress)},           {"name", Text(item.name)},
        {"filePath", Text(item.filePath)}, {"iconFile", FileIndexOrNull(item.iconFile)}, {"iconIndex", item.iconIndex}};
  }

  Json Folder(const TComponentFolder& folder) const {
    Json items = Json::array();
    for (const TFolderItem& item : DecodeFolderItems(folder, "", contents_.sections.files)) {
      std::visit([&](const auto& record) { items.push_back(Item(record)); }, item);
    }
    Json subfolders = Json::array();
    for (const auto& subfolder : folder.subfolders) subfolders.push_back(Folder(*subfolder.object));
    return {{"name", Text(folder.sourceName)}, {"items", items}, {"folders", subfolders}};
  }

  Json Components() const {
    Json components = Json::array();
    for (const TComponentData& component : contents_.sections.components) {
      components.push_back({{"name", Text(component.name)},
                            {"description", Text(component.description)},
                            {"selected", component.selected},
                            {"selectable", component.selectable},
                            {"dependencies", component.dependencies},
                            {"rootFolder", Folder(component.rootFolder)}});
    }
    return components;
  }

  Json Files() const {
    const TPackagedFiles& files = contents_.sections.files;
    Json table = Json::array();
    for (std::uint16_t index = 0; index < files.Count(); ++index) {
      const TPackagedFile& file = files.At(index);
      table.push_back({{"fileIndex", index},
                       {"name", Text(file.name)},
                       {"supportFile", files.IsSupportFile(index)},
                       {"offset", file.offset},
                       {"dosDateTime", file.dosDateTime},
                       {"modified", DosDateTimeText(file.dosDateTime)},
                       {"version", file.version.HasVersionInfo() ? Json(VersionText(file.version)) : Json()},
                       {"size", file.size},
                       {"crc32", Hex32(file.crc)}});
    }
    return table;
  }

  Json RegistryScript() const {
    TOperationList list(codePage_);
    RunRegistryScript(contents_.sections.registryScript, list, [](const std::string& text) { return text; });
    return list.operations;
  }

  Json FileTypes() const {
    Json types = Json::array();
    for (const auto& [displayLine, type] : contents_.sections.fileTypes) {
      Json verbs = Json::array();
      for (const auto& verb : type.verbs) {
        verbs.push_back({{"verb", Text(verb.object.verb)},
                         {"programFile", FileIndexOrNull(verb.object.programFile)},
                         {"parameters", Text(verb.object.parameters)}});
      }
      types.push_back({{"displayLine", Text(displayLine)},
                       {"associate", type.associate},
                       {"description", Text(type.description)},
                       {"extension", Text(type.extension)},
                       {"iconFile", FileIndexOrNull(type.iconFile)},
                       {"iconIndex", type.iconIndex},
                       {"verbs", verbs}});
    }
    return types;
  }

  Json Prerequisites() const {
    const TPrerequisites& prerequisites = contents_.sections.prerequisites;
    Json dotNet = {{"versions", FlagNames(prerequisites.dotNetVersions, kDotNetVersionNames)}};
    if (prerequisites.dotNetVersions != 0) {
      dotNet["installerName"] = Text(prerequisites.dotNetInstallerName);
      dotNet["downloadAddress"] = Text(prerequisites.dotNetDownloadAddress);
      dotNet["installerOffset"] = prerequisites.dotNetInstallerOffset;
      dotNet["installerSize"] = prerequisites.dotNetInstallerSize;
    }
    Json components = Json::array();
    for (const auto& [name, component] : prerequisites.thirdParties) {
      components.push_back({{"name", Text(component.name)},
                            {"downloadAddress", Text(component.downloadAddress)},
                            {"installerFileName", Text(component.installerFileName)},
                            {"installerParameters", Text(component.installerParameters)},
                            {"detectionKey", Text(component.detectionKey)},
                            {"detectionValueName", Text(component.detectionValueName)},
                            {"expectedValueData", Text(component.expectedValueData)},
                            {"detectionFilePath", Text(component.detectionFilePath)},
                            {"installerOffset", component.installerOffset},
                            {"installerSize", component.installerSize}});
    }
    return {{"dotNet", dotNet}, {"components", components}};
  }

  Json UpdateRule() const {
    const TUpdateRule& rule = contents_.sections.updateRule;
    Json refusal = Json::array();
    if ((rule.flags & ufUpdateOnly) != 0) {
      for (const std::string& text : rule.refusalTexts) refusal.push_back(Text(text));
    }
    return {{"flags", FlagNames(rule.flags, kUpdateFlagNames)},
            {"minimumDay", rule.minimumDate},
            {"minimumDate", ReleaseDateText(rule.minimumDate)},
            {"refusalTexts", refusal}};
  }

  const TPackageContents& contents_;
  const CodePage& codePage_;
};

}  // namespace

void PrintJson(const TPackageContents& contents, const CodePage& codePage, std::ostream& out) {
  out << TJsonWriter(contents, codePage).Document().dump(2) << '\n';
}

}  // namespace corvane
