/*
 * Turns a package that has been read back into a manifest, a message file and the packed files.
 * RewriteAsManifest lets TManifestWriter fill a staging folder and moves it into place only after
 * Write has returned, so an exception from any step leaves the target alone. The writer walks the
 * file table in index order: support files, then files in component folders, then the two
 * uninstallers, with nextFileIndex_ carrying the position from one step to the next. TScriptReader
 * parses the registry script by recursive descent into nested JSON.
 */
#include "tools/inspect/ManifestRewrite.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "package/FolderItems.h"
#include "package/HexText.h"
#include "package/RegistryScript.h"
#include "package/StoredBlob.h"
#include "platform/Errors.h"
#include "tools/inspect/FileData.h"
#include "tools/inspect/FirstStagePrograms.h"
#include "tools/inspect/Formatting.h"
#include "tools/inspect/ManifestForms.h"
#include "tools/inspect/StagingFolder.h"
#include "tools/pack/Win32Programs.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The manifest is the last entry to reach the target and the messages the first; see
// RewriteAsManifest.
constexpr std::string_view kManifestName = "manifest.json";
constexpr std::string_view kMessagesName = "messages.txt";

// Reads the registry script as corvane-pack writes it: per key its removal record, its values,
// its subkeys. Anything else has no manifest form.
class TScriptReader {
 public:
  // Keeps a view of the script and a reference to the code page, so both must outlive the reader.
  TScriptReader(std::string_view script, const CodePage& codePage) : script_(script), codePage_(codePage) {}

  // A root is one separator byte, a name, its subkeys and kEndOfBody. The name has no terminator
  // of its own: it stops at the first byte below 32 or at kEndOfBody. An empty script gives an
  // empty array.
  Json Roots() {
    Json roots = Json::array();
    while (position_ < script_.size()) {
      ++position_;  // the separator byte
      std::string name;
      // The casts matter where char is signed: a code page byte such as 0xE4 would compare as -28
      // and end the name, while as unsigned it is 228 and belongs to it.
      while (position_ < script_.size() && static_cast<std::uint8_t>(script_[position_]) >= 32 &&
             static_cast<std::uint8_t>(script_[position_]) != kEndOfBody)
        name += script_[position_++];
      roots.push_back({{"root", Text(name)}, {"keys", Subkeys()}});
      Expect(kEndOfBody);
    }
    return roots;
  }

 private:
  // Parses sibling keys until a byte other than soSubkey comes up, and calls itself for the keys
  // below each one. The order inside a key is fixed: name, optional soRecordKey, values, subkeys,
  // kEndOfBody. A value after a subkey, for instance, meets Expect and raises the exception.
  Json Subkeys() {
    Json keys = Json::array();
    while (Peek() == soSubkey) {
      ++position_;
      Json key = {{"name", Text(Terminated())}};
      if (Peek() == soRecordKey) {
        ++position_;
        key["removeKey"] = true;
      }
      Json values = Json::array();
      while (Peek() == soValueName) {
        ++position_;
        values.push_back(Value(Terminated()));
      }
      // Empty lists are left out, so a key with neither values nor subkeys comes out as its name
      // and perhaps "removeKey".
      if (!values.empty()) key["values"] = values;
      if (Json subkeys = Subkeys(); !subkeys.empty()) key["keys"] = subkeys;
      Expect(kEndOfBody);
      keys.push_back(key);
    }
    return keys;
  }

  // The caller has consumed soValueName and the name; the next byte selects the kind of data. A
  // soRecordValue has no data after it, so only the flag is written.
  Json Value(const std::string& name) {
    Json value = {{"name", Text(name)}};
    switch (Take()) {
      case soTextValue:
        value["text"] = Text(Terminated());
        break;
      case soDWordValue:
        value["dword"] = U32();
        break;
      case soBinaryValue:
        // The inner call runs first: U32 takes the four length bytes, then Bytes takes that many.
        // A length of 0 gives an empty value.
        value["binary"] = HexText(Bytes(U32()));
        break;
      case soRecordValue:
        value["uninstallOnly"] = true;
        break;
      default:
        Fail();
    }
    return value;
  }

  // Past the end this answers kEndOfBody, which stops the loops in Subkeys without a bounds check
  // there. A script cut short is still refused, because Expect goes through Take, which fails at
  // the end.
  std::uint8_t Peek() const { return position_ < script_.size() ? script_[position_] : kEndOfBody; }
  std::uint8_t Take() {
    if (position_ >= script_.size()) Fail();
    return script_[position_++];
  }
  void Expect(std::uint8_t byte) {
    if (Take() != byte) Fail();
  }
  std::string Terminated() {
    // The search starts at position_ and the zero byte is skipped afterwards, so position_ lands
    // on the next operation. An empty text is valid; a missing terminator is not.
    const std::size_t end = script_.find('\0', position_);
    if (end == std::string_view::npos) Fail();
    std::string text(script_.substr(position_, end - position_));
    position_ = end + 1;
    return text;
  }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    // The lowest byte comes first: 10 27 00 00 in hex gives 0x2710, which is 10000.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Take()} << shift;
    return value;
  }
  std::string Bytes(std::uint32_t count) {
    // position_ never passes script_.size(), so the subtraction cannot wrap, whereas position_ +
    // count could where size_t has 32 bits.
    if (script_.size() - position_ < count) Fail();
    std::string bytes(script_.substr(position_, count));
    position_ += count;
    return bytes;
  }
  // Being noreturn, it lets Value, Take and Terminated go on after a failed check without a return
  // of their own.
  [[noreturn]] void Fail() const {
    throw Exception("the registry script has an operation at byte " + std::to_string(position_) +
                    " that no manifest gives");
  }
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }

  std::string_view script_;
  const CodePage& codePage_;
  std::size_t position_ = 0;
};

// The stricter form of ManifestTimeText: a value that is no date stops the rewrite here instead of
// going into the manifest as a number.
std::string ManifestTime(std::uint32_t dosDateTime) {
  const std::string text = ManifestTimeText(dosDateTime);
  if (text.starts_with("0x")) throw Exception("a file's time " + text + " is no date");
  return text;
}

// Holds references to the package, its contents and the code page, which must outlive it. One
// writer serves one Write, since storedInstallers_ and backgroundImage_ are not reset.
class TManifestWriter {
 public:
  TManifestWriter(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                  fs::path folder)
      : package_(package), contents_(contents), codePage_(codePage), folder_(std::move(folder)) {}

  void Write() {
    // SourceFile writes below "files" without making the folder, so this has to come before the
    // first call.
    fs::create_directories(folder_ / "files");
    Json manifest;
    // The JSON type keeps insertion order, so these statements set the order of the output as well
    // as the order of work. SupportFiles must run before Header, which uses backgroundImage_, and
    // Components before Uninstallers, which starts where nextFileIndex_ was left.
    manifest["codePage"] = codePage_.Number();
    manifest["product"] = Product();
    manifest["supportFiles"] = SupportFiles();
    manifest["folders"] = {{"app", Token("%APPFOLDER% path")},
                           {"appCommon", Token("%APPCOMMONFOLDER% path")},
                           {"appMenu", Token("%APPMENU% path")}};
    Header(manifest);
    manifest["messages"] = WriteMessages();
    manifest["components"] = Components();
    manifest["registry"] = TScriptReader(sections().registryScript, codePage_).Roots();
    manifest["fileTypes"] = FileTypes();
    manifest["prerequisites"] = Prerequisites();
    manifest["finish"] = Finish();
    // For this command index 0 means no program, unlike the other optional files, whose mark is
    // kNoFileIndex.
    manifest["uninstall"] = {{"program", OptionalName(sections().uninstallCommand.commandFile, 0)},
                             {"parameters", Text(sections().uninstallCommand.parameters)},
                             {"shortcut", sections().uninstallCommand.shortcut}};
    manifest["update"] = Update();
    manifest["uninstallers"] = Uninstallers();
    if (const std::optional<TFirstStagePrograms> programs = ReadFirstStagePrograms(package_))
      manifest["firstStage"] = FirstStage(*programs);
    manifest["volumeSize"] = contents_.volumeSize;
    // dump raises an exception for a string that is not valid UTF-8, so package text has to pass
    // through Text before it is put into the manifest.
    WriteFile(folder_ / kManifestName, manifest.dump(2) + "\n");
  }

 private:
  const TPackageSections& sections() const { return contents_.sections; }
  const TPackagedFiles& files() const { return contents_.sections.files; }
  std::string Text(const std::string& text) const { return codePage_.ToUtf8(text); }
  std::string Name(std::uint16_t index) const { return Text(files().FileName(index)); }
  std::string OptionalName(std::uint16_t index, std::uint16_t none = kNoFileIndex) const {
    return index == none ? std::string() : Name(index);
  }

  // Returns the first token with this role. A role without a token gives the same empty text as a
  // token that is empty.
  std::string Token(const std::string& role) const {
    for (const TSettingsToken& token : contents_.tokens) {
      if (token.role == role) return Text(token.text);
    }
    return {};
  }

  // Into the staging folder, which takes the place of DIR only when everything is written.
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One check covers all three steps: a failed open or write leaves the stream in a failed
    // state, and flush brings out errors that buffering had held back.
    if (!out.flush()) throw Exception("cannot write " + path.string());
  }

  // The file's bytes under a name of ours: files/N.
  Json SourceFile(std::uint16_t index) {
    // Gathers the whole file in memory, so that its sum can be compared before anything is
    // written.
    std::string data;
    ReadFileData(package_, contents_, index, [&](std::string_view piece) { data.append(piece); });
    TContentSum sum;
    sum.Add(data);
    // An empty difference means that the data agrees with the file table. Otherwise the rewrite
    // ends here, before the file reaches the folder.
    if (std::string difference = DifferenceFromTable(files().At(index), sum); !difference.empty())
      throw Exception("file " + std::to_string(index) + " \"" + Name(index) + "\": " + difference);
    const std::string source = "files/" + std::to_string(index);
    WriteFile(folder_ / source, data);
    const TPackagedFile& file = files().At(index);
    return {{"source", source},
            {"name", Name(index)},
            {"version", VersionText(file.version)},
            {"modified", ManifestTime(file.dosDateTime)}};
  }

  Json Product() const {
    Json product = {{"company", Token("company name")},     {"companyAddress", Token("company web address")},
                    {"name", Token("product name")},        {"productAddress", Token("product web address")},
                    {"version", Token("version")},          {"extraLine", Token("extra line")}};
    // The token holds the date as a day number in text form; the manifest gets it as a written
    // date. A text that DayNumber cannot read ends the rewrite.
    const std::optional<std::int32_t> day = DayNumber(Token(kReleaseDateRole));
    if (!day) throw Exception("the release date \"" + Token(kReleaseDateRole) + "\" is no day number");
    product["releaseDate"] = ReleaseDateText(*day);
    return product;
  }

  Json SupportFiles() {
    static const std::map<std::string, std::string> keys = {
        {"icon file", "icon"}, {"readme file", "readme"}, {"licence file", "licence"}, {"support DLL", "supportDll"}};
    Json support = Json::object();
    // Support files take the first places in the file table, so the position in this list is also
    // the file index. With three of them the indexes are 0, 1 and 2, and Components goes on at 3.
    for (std::uint16_t index = 0; index < contents_.supportFiles.size(); ++index) {
      const auto key = keys.find(contents_.supportFiles[index].role);
      Json file = SourceFile(index);
      // A role outside the map is taken as the background image. It is kept aside because it
      // belongs in the "background" object, which Header builds later.
      if (key != keys.end())
        support[key->second] = file;
      else
        backgroundImage_ = file;
    }
    return support;
  }

  Json Font(const TFontRecord& font) const {
    // The style is a set of bits: a style of 5 is 1 + 4, bold and underlined.
    return {{"name", Text(font.name)},           {"size", font.size},
            {"color", ColourText(font.colour)}, {"bold", (font.style & 1) != 0},
            {"italic", (font.style & 2) != 0},  {"underline", (font.style & 4) != 0},
            {"strikeOut", (font.style & 8) != 0}, {"charset", font.charset}};
  }

  void Header(Json& manifest) const {
    const TPackageHeader& header = contents_.header;
    manifest["removableDrive"] = RemovableDriveForm(header, codePage_);
    manifest["advancedOptions"] = header.advancedOptions;
    manifest["windowGradient"] = header.windowGradient;
    manifest["windowFont"] = Font(header.windowFont);
    if (header.background) {
      const TBackgroundSettings& background = header.backgroundSettings;
      // BackgroundForm calls back for each font, so Font's code page conversion stays in this
      // class.
      Json json = BackgroundForm(background, [this](const TFontRecord& font) { return Font(font); });
      json["topText"] = Token("background top text");
      json["bottomText"] = Token("background bottom text");
      // backgroundImage_ stays null when no support file filled it, and then the key is left out.
      if (!backgroundImage_.is_null()) json["image"] = backgroundImage_;
      manifest["background"] = json;
    }
    // The three blocks after the settings are not kept by the reader: they come back empty.
    manifest["settings"] = {{"finalCharacter", static_cast<unsigned char>(header.settings.FinalCharacter())}};
  }

  // Writes the messages in table order, a newline after each, and returns the file name for the
  // manifest. An empty message still gets its newline, so those after it keep their places.
  std::string WriteMessages() const {
    std::string text;
    const TMessageTable& table = contents_.header.messages;
    for (std::size_t index = 0; index < table.Count(); ++index) text += Text(table.Message(index)) + "\n";
    WriteFile(folder_ / kMessagesName, text);
    return std::string(kMessagesName);
  }

  // The first item naming a file brings its source; the loader numbers sources in this order.
  Json FileItem(const TCopyData& copy) {
    // nextFileIndex_ is the lowest index not yet written. If it is 3, an item may name 3, which
    // brings the file, or a lower index, which refers back to a file already written; an index of
    // 4 is refused, as 3 has not come yet.
    if (copy.fileIndex > nextFileIndex_)
      throw Exception("file " + std::to_string(copy.fileIndex) + " is named before the files in front of it");
    // The increment yields the old value, so SourceFile gets the index just compared. A repeated
    // file is given by its packaged name and its data is not written twice.
    Json item = copy.fileIndex == nextFileIndex_ ? SourceFile(nextFileIndex_++) : Json{{"file", Name(copy.fileIndex)}};
    item["overwrite"] = OverwriteRuleText(copy.overwriteRule);
    item["keep"] = copy.keptAtUninstall;
    item["register"] = copy.registerFile;
    return item;
  }

  // Goes depth first: a folder's own items come before its subfolders. FileItem depends on this
  // walk, because the first mentions of files must come in rising index order.
  Json Folder(const TComponentFolder& folder) {
    Json items = {{"name", Text(folder.sourceName)},
                  {"files", Json::array()},
                  {"shortcuts", Json::array()},
                  {"webShortcuts", Json::array()}};
    for (const TFolderItem& item : DecodeFolderItems(folder, "", files())) {
      if (const auto* copy = std::get_if<TCopyData>(&item)) {
        items["files"].push_back(FileItem(*copy));
      } else if (const auto* shortcut = std::get_if<TShortcutData>(&item)) {
        items["shortcuts"].push_back({{"target", Name(shortcut->targetFile)},
                                      {"name", Text(shortcut->shortcutName)},
                                      {"description", Text(shortcut->description)},
                                      {"arguments", Text(shortcut->arguments)},
                                      {"iconIndex", shortcut->iconIndex},
                                      {"iconFile", OptionalName(shortcut->iconFile)}});
      } else if (const auto* web = std::get_if<TURLData>(&item)) {
        items["webShortcuts"].push_back({{"address", Text(web->webAddress)},
                                         {"name", Text(web->name)},
                                         {"iconIndex", web->iconIndex},
                                         {"iconFile", OptionalName(web->iconFile)}});
      }
    }
    // Added after the items so that "folders" stands last in the object, as it does in the walk. A
    // folder without subfolders gets an empty array.
    items["folders"] = Json::array();
    for (const auto& subfolder : folder.subfolders) items["folders"].push_back(Folder(*subfolder.object));
    return items;
  }

  Json Components() {
    // Goes on right after the support files, whose indexes SupportFiles has already written.
    nextFileIndex_ = static_cast<std::uint16_t>(contents_.supportFiles.size());
    Json components = Json::array();
    for (const TComponentData& component : sections().components) {
      Json dependencies = Json::array();
      // A dependency is stored as a position in the component list and written as that component's
      // name. A position outside the list makes at() throw std::out_of_range.
      for (std::uint8_t dependency : component.dependencies)
        dependencies.push_back(Text(sections().components.at(dependency).name));
      Json folders = Json::array();
      // Only the subfolders of rootFolder are written; the root gets no entry itself.
      for (const auto& folder : component.rootFolder.subfolders) folders.push_back(Folder(*folder.object));
      components.push_back({{"name", Text(component.name)},
                            {"description", Text(component.description)},
                            {"selected", component.selected},
                            {"selectable", component.selectable},
                            {"dependencies", dependencies},
                            {"folders", folders}});
    }
    // The two files left over must be the uninstallers. With 3 support files and 10 files in
    // folders, nextFileIndex_ is 13 and the table must count 15, which leaves 13 and 14 for
    // Uninstallers.
    if (std::size_t{nextFileIndex_} + 2 != files().Count())
      throw Exception("the package holds files that no folder and no support file names");
    return components;
  }

  // Relies on Components having left nextFileIndex_ at the first uninstaller. The packaged names
  // are dropped, so these entries carry source, version and time only.
  Json Uninstallers() {
    Json classic = SourceFile(nextFileIndex_);
    Json vista = SourceFile(nextFileIndex_ + 1);
    classic.erase("name");
    vista.erase("name");
    return {{"classic", classic}, {"vista", vista}};
  }

  Json FileTypes() const {
    Json types = Json::array();
    for (const auto& entry : sections().fileTypes) {
      const TFileType& type = entry.object;
      Json verbs = Json::array();
      for (const auto& verb : type.verbs) {
        verbs.push_back({{"verb", Text(verb.object.verb)},
                         {"program", OptionalName(verb.object.programFile)},
                         {"parameters", Text(verb.object.parameters)}});
      }
      types.push_back({{"extension", Text(type.extension)},
                       {"description", Text(type.description)},
                       {"associate", type.associate},
                       {"iconFile", OptionalName(type.iconFile)},
                       {"iconIndex", type.iconIndex},
                       {"verbs", verbs}});
    }
    return types;
  }

  // The launcher and the runtime under their build names, in a folder of their own.
  Json FirstStage(const TFirstStagePrograms& programs) const {
    // The file names are constants of the program, not names taken from the package.
    fs::create_directories(folder_ / "firstStage");
    const std::string launcher = "firstStage/" + std::string(kLauncherFileName);
    const std::string runtime = "firstStage/" + std::string(kRuntimeFileName);
    WriteFile(folder_ / launcher, programs.launcher);
    WriteFile(folder_ / runtime, programs.runtime);
    return {{"launcher", launcher}, {"runtime", runtime}};
  }

  // A stored installer under a name of ours: installers/N.
  std::string StoredInstaller(std::int32_t offset, std::int32_t size) {
    // Made on demand, so a package without stored installers gets no such folder; a repeated call
    // does no harm.
    fs::create_directories(folder_ / "installers");
    std::string data;
    StreamStoredBlob(package_, offset, size, [&](std::string_view piece) { data.append(piece); });
    // Numbers run from 0 in the order of the calls: the .NET installer first if it is stored, then
    // those of the components.
    const std::string source = "installers/" + std::to_string(storedInstallers_++);
    WriteFile(folder_ / source, data);
    return source;
  }

  Json Prerequisites() {
    const TPrerequisites& prerequisites = sections().prerequisites;
    Json json = {{"components", Json::array()}};
    // Without a version flag the "dotNet" key is missing altogether.
    if (prerequisites.dotNetVersions != 0) {
      Json dotNet = {{"versions", FlagNames(prerequisites.dotNetVersions, kDotNetVersionNames)},
                     {"installerName", Text(prerequisites.dotNetInstallerName)},
                     {"downloadAddress", Text(prerequisites.dotNetDownloadAddress)}};
      // An offset below 1 means that no installer is stored in the package; the entry then has its
      // name and address but no "installer".
      if (prerequisites.dotNetInstallerOffset >= 1)
        dotNet["installer"] = StoredInstaller(prerequisites.dotNetInstallerOffset, prerequisites.dotNetInstallerSize);
      json["dotNet"] = dotNet;
    }
    for (const auto& entry : prerequisites.thirdParties) {
      const T3rdParty& component = entry.object;
      Json item = PrerequisiteForm(component, codePage_);
      if (component.installerOffset >= 1)
        item["installer"] = StoredInstaller(component.installerOffset, component.installerSize);
      json["components"].push_back(item);
    }
    return json;
  }

  Json Finish() const {
    const TFinishOptions& finish = sections().finishOptions;
    Json json = {{"restart", (finish.flags & ffRestartRequired) != 0},
                 {"openMenuFolder", (finish.flags & ffOpenMenuFolder) != 0},
                 {"wait", (finish.flags & ffWaitForUser) != 0}};
    // The file index is looked up only when the flag is set, so runFile need not be valid
    // otherwise.
    if ((finish.flags & ffRunProgram) != 0)
      json["run"] = {{"program", Name(finish.runFile)}, {"parameters", Text(finish.runParameters)}};
    return json;
  }

  Json Update() const {
    const TUpdateRule& rule = sections().updateRule;
    Json json = {{"removeObsolete", (rule.flags & ufRemoveObsolete) != 0}};
    // The minimum date and the refusal texts go into the manifest only under this flag.
    if ((rule.flags & ufUpdateOnly) != 0) {
      Json refusal = Json::array();
      for (const std::string& text : rule.refusalTexts) refusal.push_back(Text(text));
      json["updateOnly"] = {{"minimumDate", ReleaseDateText(rule.minimumDate)}, {"refusal", refusal}};
    }
    return json;
  }

  TPackageStream& package_;
  const TPackageContents& contents_;
  const CodePage& codePage_;
  fs::path folder_;
  // Null until SupportFiles meets a role that has no key of its own.
  Json backgroundImage_;
  // Files below this index have been written; the next new file must have exactly this one.
  std::uint16_t nextFileIndex_ = 0;
  int storedInstallers_ = 0;
};

}  // namespace

void RewriteAsManifest(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                       const std::filesystem::path& folder) {
  // Its destructor removes the staging folder when the writer throws.
  TStagingFolder staging(folder);
  TManifestWriter(package, contents, codePage, staging.Path()).Write();
  // The manifest goes last, so its presence in the target tells that the other entries have
  // arrived.
  staging.MoveIntoPlace(std::string(kMessagesName), std::string(kManifestName));
}

}  // namespace corvane
