// Packages written by the package writer and read back by the runtime's readers: what goes in
// comes out, and each reader stops exactly where the next section begins.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

#include "RoundTripPackages.h"
#include "package/FolderItems.h"
#include "package/PackageContents.h"
#include "package/PackagedFileData.h"
#include "package/Sections.h"
#include "package/StoredBlob.h"
#include "support/FreshMachine.h"
#include "support/RecordingScriptSink.h"
#include "support/WrittenPackage.h"

namespace corvane::test {
namespace {

// The writer helper and the stream both get this path, so each case in a test replaces the package
// of the case before it.
constexpr const char* kPackagePath = "C:\\pkg\\Product.exe";

// Keeps the layout and the open stream as members, because file contents and stored installers are
// streamed from the package after WriteAndRead has returned its sections.
class RoundTrip : public FreshMachine {
 protected:
  // Writes the spec, reopens the result from its start and reads all sections. Every test calls
  // this before it uses layout_, Inflated or Blob, since those depend on the state it leaves
  // behind.
  TPackageContents WriteAndRead(const PackageSpec& spec) {
    layout_ = WriteMachinePackage(spec, kPackagePath);
    // One test calls this eight times on the same fixture, so the stream is replaced to drop the
    // position and state of the previous package.
    package_ = TPackageStream();
    package_.OpenPackage(kPackagePath);
    TPackageContents contents = ReadPackageContents(package_);
    // The sections end where the writer put the first file's data.
    EXPECT_EQ(package_.BytesLeftInFile(),
              static_cast<std::int64_t>(std::filesystem::file_size(layout_.volumes[0]) - layout_.frontEnd));
    return contents;
  }

  // Joins the pieces in the order the callback receives them, so the result does not depend on how
  // the reader splits the data.
  std::string Inflated(const TPackagedFile& file) {
    std::string content;
    StreamPackagedFile(package_, file, [&](std::string_view piece) { content.append(piece); });
    return content;
  }

  // The counterpart of Inflated for stored installers, which have no entry in the file table and
  // are found by the offset and size in the prerequisites section.
  std::string Blob(std::int64_t offset, std::int64_t size) {
    std::string content;
    StreamStoredBlob(package_, offset, size, [&](std::string_view piece) { content.append(piece); });
    return content;
  }

  // What the writer reported: the volume files, the end of the front sections and the range of
  // each front part. The tests compare the readers' positions with it.
  PackageLayout layout_;
  TPackageStream package_;
};

// Computed here with zlib from the source text, independently of the writer, so the checksum in
// the file table is compared with something other than itself. Zero is zlib's starting value.
std::uint32_t Crc32(const std::string& content) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
}

// A missing index makes at() throw, which GoogleTest reports as a failure of the running test
// instead of reading past the end.
const TComponentFolder& Sub(const TComponentFolder& folder, std::size_t index) {
  return *folder.subfolders.at(index).object;
}

// Reading a package leaves a folder's contents as raw bytes. This turns them into one variant per
// item, in stored order, so the checks below can pick items by position.
std::vector<TFolderItem> Items(const TComponentFolder& folder, const TPackagedFiles& files) {
  return DecodeFolderItems(folder, "", files);
}

void ExpectSameFont(const TFontRecord& read, const FontRecord& written) {
  EXPECT_EQ(read.name, written.name);
  // Comparing the numbers as one list makes a failure print all four side by side.
  EXPECT_EQ((std::vector<std::uint32_t>{read.colour, read.size, read.style, read.charset}),
            (std::vector<std::uint32_t>{written.color, written.size, written.style, written.charset}));
}

// Takes the expected values from the spec where it can. The spec must have a background, because
// the optional is dereferenced below, so this suits FullPackage and not MinimalPackage.
void ExpectHeader(const TPackageContents& contents, const PackageSpec& spec) {
  const TPackageHeader& header = contents.header;
  EXPECT_EQ(header.messages.Count(), kMessageCount);
  EXPECT_EQ(header.settings.FinalCharacter(), 'X');
  EXPECT_EQ(header.removableDriveMode, spec.removableDrive.mode);
  EXPECT_EQ(header.driveMarkerRule, spec.removableDrive.markerRule);
  EXPECT_EQ(header.allDrivesOption, spec.removableDrive.allDrives);
  EXPECT_EQ(header.removableDriveFolder, spec.removableDrive.folder);
  EXPECT_TRUE(header.advancedOptions);
  EXPECT_TRUE(header.windowGradient);
  ExpectSameFont(header.windowFont, spec.windowFont);
  // A failing ASSERT leaves only this helper. The calling test carries on with its other checks,
  // so nothing there may rely on this one having passed.
  ASSERT_TRUE(header.background);
  const TBackgroundSettings& read = header.backgroundSettings;
  const BackgroundOptions& written = *spec.background;
  EXPECT_EQ(
      (std::vector<std::uint32_t>{read.topColour, read.bottomColour, read.topShadowColour, read.bottomShadowColour}),
      (std::vector<std::uint32_t>{written.topColor, written.bottomColor, written.topShadowColor,
                                  written.bottomShadowColor}));
  // FullPackage does not set bottomShadow, so comparing with the spec checks it at whatever its
  // default is.
  EXPECT_EQ((std::vector<bool>{read.transparentImage, read.topTextShadow, read.bottomTextShadow}),
            (std::vector<bool>{written.imageTransparent, written.topShadow, written.bottomShadow}));
  ExpectSameFont(read.topFont, written.topFont);
  ExpectSameFont(read.bottomFont, written.bottomFont);

  // The tokens follow the order of the settings text: seven product fields, four support file
  // names, three folders, the image name and two background texts, 17 in all. The image name comes
  // after the folders although its file index is 4, next to the support files.
  std::vector<std::string> tokens;
  for (const TSettingsToken& token : contents.tokens) tokens.push_back(token.text);
  EXPECT_EQ(tokens, (std::vector<std::string>{"Acme", "https://acme.example/", "Rocket", "https://acme.example/rocket/",
                                              "2.1", "45366", "Extra", "app.ico", "readme.txt", "licence.txt",
                                              "setup.dll", "%PROGRAMFILES%\\Acme", "%COMMONFILES%\\Acme",
                                              "%PROGRAMSMENU%\\Acme", "back.bmp", "Rocket 2.1", "Setup"}));
}

void ExpectFileTable(const TPackagedFiles& files) {
  const char* names[] = {"app.ico", "readme.txt", "licence.txt", "setup.dll",    "back.bmp",     "app.exe",
                         "lib.dll", "help.chm",   "big.bin",     "UnTessel.exe", "UnTesselV.exe"};
  const std::vector<std::string> contents = FullPackageContents();
  // Has to hold before the loop, which uses the same index for names, contents and the table. Nine
  // packaged files and two uninstallers make 11.
  ASSERT_EQ(files.Count(), std::size(names));
  // The four support files and the background image.
  EXPECT_EQ(files.SupportCount(), 5u);
  for (std::uint16_t index = 0; index < files.Count(); ++index) {
    SCOPED_TRACE(names[index]);
    const TPackagedFile& file = files.At(index);
    EXPECT_EQ(file.name, names[index]);
    // Support files are carried in the front blocks and have a negative offset here. From index 5
    // on, the offset leads to data behind the sections.
    EXPECT_EQ(file.offset < 0, index < 5);
    EXPECT_EQ(file.size, contents[index].size());
    EXPECT_EQ(file.crc, Crc32(contents[index]));
    // Index 5 is app.exe, the one file given a version in FullPackage.
    EXPECT_EQ(file.version.HasVersionInfo(), index == 5);
  }
  EXPECT_EQ(files.At(5).version.mostSignificant, 0x00010002u);
  EXPECT_EQ(files.At(5).version.leastSignificant, 0x00030004u);
  EXPECT_EQ(files.At(5).dosDateTime, 0x586F4BC0u);
  EXPECT_EQ(files.At(6).dosDateTime, 0x58210000u);
  EXPECT_EQ(files.At(9).dosDateTime, kSampleUninstallerTime);
}

// Checks the component list and walks the first component's tree. The expected file numbers are
// the indices listed in RoundTripPackages.h, so reordering files there changes them here.
void ExpectComponents(const std::vector<TComponentData>& components, const TPackagedFiles& files) {
  ASSERT_EQ(components.size(), 3u);
  EXPECT_EQ(components[0].name, "Program");
  EXPECT_EQ(components[0].description, "The program itself");
  EXPECT_TRUE(components[0].selected);
  EXPECT_FALSE(components[0].selectable);
  EXPECT_TRUE(components[1].selectable);
  EXPECT_FALSE(components[1].selected);
  // The spec names its dependency "Program", and the package holds that component's position, 0.
  EXPECT_EQ(components[1].dependencies, (std::vector<std::uint8_t>{0}));
  // A component without folders is the single byte 255.
  EXPECT_TRUE(components[2].rootFolder.subfolders.empty());
  EXPECT_EQ(components[2].rootFolder.contents, "");

  // The root stands for the component itself. The folders listed in the spec, %APPFOLDER% and
  // %APPMENU%, are its children, which is why its own contents are empty.
  const TComponentFolder& root = components[0].rootFolder;
  ASSERT_EQ(root.subfolders.size(), 2u);
  EXPECT_EQ(root.subfolders[0].text, "%APPFOLDER%");  // nothing expanded
  EXPECT_EQ(root.contents, "");
  const TComponentFolder& app = Sub(root, 0);
  ASSERT_EQ(app.subfolders.size(), 2u);
  EXPECT_EQ(app.subfolders[1].text, "Data");
  const std::vector<TFolderItem> appItems = Items(app, files);
  // Files come first and web links after them: app.exe, lib.dll, then the link named "Home".
  ASSERT_EQ(appItems.size(), 3u);
  // std::get throws when the item is of another kind, so this line also checks the item's type.
  const auto& program = std::get<TCopyData>(appItems[0]);
  EXPECT_EQ(program.fileIndex, 5);
  EXPECT_EQ(program.overwriteRule, orOlder);
  EXPECT_TRUE(program.keptAtUninstall);
  EXPECT_FALSE(program.registerFile);
  const auto& library = std::get<TCopyData>(appItems[1]);
  EXPECT_EQ(library.overwriteRule, orNever);
  EXPECT_TRUE(library.registerFile);
  const auto& home = std::get<TURLData>(appItems[2]);
  EXPECT_EQ(home.webAddress, "https://acme.example/");
  EXPECT_EQ(home.filePath, "Home.url");
  EXPECT_EQ(home.iconIndex, 2);
  EXPECT_EQ(home.iconFile, 0);
  const std::vector<TFolderItem> dataItems = Items(Sub(app, 1), files);
  ASSERT_EQ(dataItems.size(), 2u);
  EXPECT_EQ(std::get<TCopyData>(dataItems[1]).fileIndex, 1);  // a support file installed too

  const std::vector<TFolderItem> menuItems = Items(Sub(root, 1), files);
  ASSERT_EQ(menuItems.size(), 2u);
  const auto& named = std::get<TShortcutData>(menuItems[0]);
  EXPECT_EQ(named.targetFile, 5);
  EXPECT_EQ(named.shortcutName, "App");
  EXPECT_EQ(named.description, "Starts the app");
  // Like the folder names, placeholders in arguments come through unexpanded.
  EXPECT_EQ(named.arguments, "%APPFOLDER%\\x");
  EXPECT_EQ(named.iconIndex, 3);
  EXPECT_EQ(named.iconFile, 0);
  const auto& unnamed = std::get<TShortcutData>(menuItems[1]);
  // The spec leaves this shortcut's name empty, so the link is named after its target: help.chm
  // gives help.lnk. Its empty icon name becomes kNoFileIndex.
  EXPECT_EQ(unnamed.linkPath, "help.lnk");
  EXPECT_EQ(unnamed.iconFile, kNoFileIndex);

  // A path with several levels stays a single folder entry and is not split at its backslashes.
  EXPECT_EQ(components[1].rootFolder.subfolders.at(0).text, "%APPFOLDER%\\Docs\\More");
}

void ExpectFileTypes(const std::vector<TListEntry<TFileType>>& types) {
  ASSERT_EQ(types.size(), 2u);
  // The list text is composed while reading and shows the verbs in lower case, while the stored
  // verb below keeps its capital. A type without verbs, such as .alog, gets no brackets.
  EXPECT_EQ(types[0].text, ".acd -> Acme Document (open, print)");
  const TFileType& document = types[0].object;
  EXPECT_TRUE(document.associate);
  EXPECT_EQ(document.iconFile, 5);
  EXPECT_EQ(document.iconIndex, 1);
  ASSERT_EQ(document.verbs.size(), 2u);
  EXPECT_EQ(document.verbs[0].object.verb, "Open");
  EXPECT_EQ(document.verbs[0].object.programFile, 5);
  EXPECT_EQ(document.verbs[0].object.parameters, "\"%1\"");
  // "Print" names no program in the spec, which reads back as kNoFileIndex and not as 0, a valid
  // index.
  EXPECT_EQ(document.verbs[1].object.programFile, kNoFileIndex);
  EXPECT_EQ(types[1].text, ".alog -> Acme Log");
  EXPECT_FALSE(types[1].object.associate);
  EXPECT_EQ(types[1].object.iconFile, kNoFileIndex);
}

// Installer offsets and sizes are the writer's to choose; the rest goes through unchanged.
void ExpectSameTexts(const T3rdParty& read, const PrerequisiteComponent& written) {
  EXPECT_EQ(read.name, written.name);
  EXPECT_EQ(
      (std::vector<std::string>{read.downloadAddress, read.installerFileName, read.installerParameters,
                                read.detectionKey, read.detectionValueName, read.expectedValueData,
                                read.detectionFilePath}),
      (std::vector<std::string>{written.downloadAddress, written.installerName, written.parameters, written.registryKey,
                                written.valueName, written.expectedData, written.detectionFile}));
}

// Covers the sections after the file types: prerequisites, finish options, uninstall command and
// update rule. File names from the spec are expected back as indices, such as lib.dll as 6.
void ExpectOptionSections(const TPackageSections& sections, const PackageSpec& spec) {
  const TPrerequisites& prerequisites = sections.prerequisites;
  EXPECT_EQ(prerequisites.dotNetVersions, spec.dotNet.versions);
  EXPECT_EQ(prerequisites.dotNetInstallerName, spec.dotNet.installerName);
  EXPECT_EQ(prerequisites.dotNetDownloadAddress, spec.dotNet.downloadAddress);
  EXPECT_EQ(prerequisites.dotNetInstallerSize, 3);
  // Guards the indexing below, which runs by the spec's count.
  ASSERT_EQ(prerequisites.thirdParties.size(), spec.prerequisites.size());
  for (std::size_t index = 0; index < spec.prerequisites.size(); ++index) {
    EXPECT_EQ(prerequisites.thirdParties[index].text, spec.prerequisites[index].name);
    ExpectSameTexts(prerequisites.thirdParties[index].object, spec.prerequisites[index]);
  }
  // The length of "runtime installer", the text FullPackage stored as rt.exe.
  EXPECT_EQ(prerequisites.thirdParties[0].object.installerSize, 17);
  EXPECT_LT(prerequisites.thirdParties[1].object.installerOffset, 1);  // not stored

  // Three of the bits come from booleans in the spec; ffRunProgram is set because a run program is
  // named.
  EXPECT_EQ(sections.finishOptions.flags, ffRestartRequired | ffOpenMenuFolder | ffRunProgram | ffWaitForUser);
  EXPECT_EQ(sections.finishOptions.runFile, 5);
  EXPECT_EQ(sections.finishOptions.runParameters, "--first-run");
  EXPECT_EQ(sections.uninstallCommand.commandFile, 6);
  EXPECT_EQ(sections.uninstallCommand.parameters, "/remove");
  EXPECT_TRUE(sections.uninstallCommand.shortcut);
  EXPECT_EQ(sections.updateRule.flags, ufRemoveObsolete | ufUpdateOnly);
  EXPECT_EQ(sections.updateRule.minimumDate, 41000);
  // The empty middle text must keep its place, or "Third line" would move up.
  EXPECT_EQ(sections.updateRule.refusalTexts, (std::array<std::string, 3>{"Refused.", "", "Third line"}));
}

std::vector<std::string> RegistryEvents(const std::string& script) {
  RecordingScriptSink sink;
  // The expander returns its text unchanged, so the events show placeholders exactly as the script
  // holds them.
  RunRegistryScript(script, sink, [](const std::string& text) { return text; });
  return sink.events;
}

// Checks the decoded sections first and then streams every file and stored installer, which shows
// that the offsets in the tables lead to the right data.
TEST_F(RoundTrip, EverySectionAndRecordKindWithItsConditionalFieldsOn) {
  const PackageSpec spec = FullPackage(InMachine("sources"));
  const TPackageContents contents = WriteAndRead(spec);
  ExpectHeader(contents, spec);
  ASSERT_EQ(contents.supportFiles.size(), 5u);
  EXPECT_EQ(contents.supportFiles[4].name, "back.bmp");
  EXPECT_EQ(contents.supportFiles[4].content, "bitmap");
  ExpectFileTable(contents.sections.files);
  ExpectComponents(contents.sections.components, contents.sections.files);
  EXPECT_TRUE(contents.sections.anySelectableComponent);
  // Each value gives its action followed by a record line. "(Default)" sets the unnamed value but
  // is recorded under its own text, "Old" is only recorded, and the flag on Acme adds the record
  // ending in an asterisk.
  EXPECT_EQ(RegistryEvents(contents.sections.registryScript),
            (std::vector<std::string>{
                "create HKLM Software", "create HKLM Software\\Acme", "record HKEY_LOCAL_MACHINE\\Software\\Acme\t*",
                "string HKLM Software\\Acme [] = %APPFOLDER%", "record HKEY_LOCAL_MACHINE\\Software\\Acme\t(Default)",
                "dword HKLM Software\\Acme [Count] = 16909060", "record HKEY_LOCAL_MACHINE\\Software\\Acme\tCount",
                "binary HKLM Software\\Acme [Blob] = 007fff", "record HKEY_LOCAL_MACHINE\\Software\\Acme\tBlob",
                "record HKEY_LOCAL_MACHINE\\Software\\Acme\tOld", "create HKLM Software\\Acme\\Sub",
                "string HKLM Software\\Acme\\Sub [] = ", "record HKEY_LOCAL_MACHINE\\Software\\Acme\\Sub\t"}));
  ExpectFileTypes(contents.sections.fileTypes);
  ExpectOptionSections(contents.sections, spec);

  const TPackagedFiles& files = contents.sections.files;
  const std::vector<std::string> expected = FullPackageContents();
  // Starts behind the support files, whose data is not stored at a table offset. With five of
  // them, indices 5 to 10 are streamed.
  for (std::uint16_t index = files.SupportCount(); index < files.Count(); ++index) {
    EXPECT_EQ(Inflated(files.At(index)), expected[index]) << files.FileName(index);
  }
  const TPrerequisites& prerequisites = contents.sections.prerequisites;
  EXPECT_EQ(Blob(prerequisites.dotNetInstallerOffset, prerequisites.dotNetInstallerSize), "NET");
  const T3rdParty& runtime = prerequisites.thirdParties[0].object;
  EXPECT_EQ(Blob(runtime.installerOffset, runtime.installerSize), "runtime installer");
}

// Changes one part of the minimal package at a time, so a field that is read when absent, or
// skipped when present, shifts the following sections and shows up in that case alone.
// WriteAndRead repeats its end-of-sections check for each.
TEST_F(RoundTrip, EachConditionalFieldOnItsOwn) {
  struct Case {
    const char* name;
    std::function<void(PackageSpec&)> change;
    std::function<void(const TPackageContents&)> expect;
  };
  const Case cases[] = {
      {"all off, no components", [](PackageSpec&) {},
       [](const TPackageContents& read) {
         EXPECT_EQ(read.header.removableDriveMode, rdmNormalOnly);
         EXPECT_FALSE(read.header.background);
         EXPECT_EQ(read.tokens.size(), 14u);
         EXPECT_TRUE(read.sections.components.empty());
         EXPECT_EQ(read.sections.files.Count(), 2u);
         EXPECT_EQ(read.sections.prerequisites.dotNetVersions, 0);
         EXPECT_EQ(read.sections.finishOptions.runFile, kNoFileIndex);
         // Without an uninstall command this reads back as 0, which is also the index of
         // UnTessel.exe, whereas an unset run program gives kNoFileIndex.
         EXPECT_EQ(read.sections.uninstallCommand.commandFile, 0);
         EXPECT_EQ(read.sections.updateRule.refusalTexts[0], "");
       }},
      {"removable-drive fields",
       [](PackageSpec& spec) {
         spec.removableDrive = {rdmRemovableOnly, 1, false, "\\Go"};
       },
       [](const TPackageContents& read) {
         EXPECT_EQ(read.header.removableDriveMode, rdmRemovableOnly);
         EXPECT_EQ(read.header.driveMarkerRule, 1);
         EXPECT_EQ(read.header.removableDriveFolder, "\\Go");
       }},
      {"background without an image",
       [](PackageSpec& spec) {
         spec.background = BackgroundOptions{};
         spec.background->bottomText = "Bottom";
       },
       [](const TPackageContents& read) {
         EXPECT_TRUE(read.header.background);
         // The bottom text must be the last token.
         EXPECT_EQ(read.tokens.back().text, "Bottom");
         EXPECT_TRUE(read.supportFiles.empty());
       }},
      {"settings final character with its extra blocks",
       [](PackageSpec& spec) {
         // The three extra blocks must be consumed along with the character, or the sections after
         // the header would be read from the wrong place.
         spec.settingsTail = {7, {"a", "b", "c"}};
       },
       [](const TPackageContents& read) { EXPECT_EQ(read.header.settings.FinalCharacter(), '\x07'); }},
      {".NET part",
       [](PackageSpec& spec) {
         spec.dotNet = {dnv11, "netfx.exe", "https://net.example/", std::nullopt};
       },
       [](const TPackageContents& read) {
         EXPECT_EQ(read.sections.prerequisites.dotNetVersions, dnv11);
         EXPECT_EQ(read.sections.prerequisites.dotNetInstallerName, "netfx.exe");
         EXPECT_LT(read.sections.prerequisites.dotNetInstallerOffset, 1);
       }},
      {"finish bit 2", [](PackageSpec& spec) { spec.finish.runProgram = "UnTessel.exe"; },
       [](const TPackageContents& read) {
         // Exact equality works because MinimalPackage switches wait off. UnTessel.exe has index 0
         // in a package without other files.
         EXPECT_EQ(read.sections.finishOptions.flags, ffRunProgram);
         EXPECT_EQ(read.sections.finishOptions.runFile, 0);
       }},
      {"an uninstall command",
       [](PackageSpec& spec) {
         spec.uninstall = {"UnTesselV.exe", "/x", false};
       },
       [](const TPackageContents& read) {
         EXPECT_EQ(read.sections.uninstallCommand.commandFile, 1);
         EXPECT_EQ(read.sections.uninstallCommand.parameters, "/x");
       }},
      {"update-only bit 1",
       [](PackageSpec& spec) {
         spec.update = {false, true, 40000, {"No.", "", ""}};
       },
       [](const TPackageContents& read) {
         EXPECT_EQ(read.sections.updateRule.flags, ufUpdateOnly);
         EXPECT_EQ(read.sections.updateRule.refusalTexts[0], "No.");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh spec for each case, so no change carries over into the next one.
    PackageSpec spec = MinimalPackage();
    c.change(spec);
    c.expect(WriteAndRead(spec));
  }
}

// Reads the package a second time, section by section, and notes where each reader stops. Those
// positions must equal the ends of the parts the writer listed, with the same names in the same
// order.
TEST_F(RoundTrip, TheLayoutNamesEachFrontPartWhereTheReadersFindIt) {
  const TPackageContents contents = WriteAndRead(FullPackage(InMachine("sources")));
  std::vector<std::string> supportFileNames;
  for (const TSupportFileBlock& file : contents.supportFiles) supportFileNames.push_back(file.name);

  TPackageStream package;
  package.OpenPackage(kPackagePath);
  // An opened package already stands 4 bytes past DataStart, so adding these to the bytes left
  // gives the full file size.
  const std::int64_t size = package.BytesLeftInFile() + package.DataStart() + 4;
  std::vector<std::pair<std::string, std::int64_t>> found;
  // The position is the size minus what is left: with 1000 bytes in total and 900 left, the part
  // just read ended at 100.
  const auto record = [&](std::string name) { found.emplace_back(std::move(name), size - package.BytesLeftInFile()); };
  ReadHeader(package);
  record("header");
  for (std::size_t index = 0; index < supportFileNames.size(); ++index) {
    package.ReadCompressedBlock();
    record("support file " + std::to_string(index));
  }
  // The order of these calls is the order of the sections. The components and the file table are
  // also kept, because later readers take them as arguments; the other results are dropped, as
  // only the positions count.
  std::vector<TComponentData> components = ReadComponents(package);
  record("components");
  const TPackagedFiles files = ReadPackagedFiles(package, supportFileNames);
  record("packaged files");
  ReadComponentFolders(package, components, files, nullptr);
  record("component folders");
  ReadRegistryScript(package);
  record("registry script");
  ReadFileTypes(package, files);
  record("file types");
  ReadPrerequisites(package);
  record("prerequisites");
  ReadFinishOptions(package, files);
  record("finish options");
  ReadUninstallCommand(package, files);
  record("uninstall command");
  ReadUpdateRule(package);
  record("update rule");

  std::vector<std::pair<std::string, std::int64_t>> written;
  std::uint64_t start = static_cast<std::uint64_t>(package.DataStart()) + 4;
  for (const PackagePart& part : layout_.frontParts) {
    // Each part has to begin where the one before it ended, so the front has no gaps or overlaps.
    EXPECT_EQ(part.start, start) << part.name;
    start = part.end;
    written.emplace_back(part.name, static_cast<std::int64_t>(part.end));
  }
  EXPECT_EQ(written, found);
  EXPECT_EQ(start, layout_.frontEnd);
}

TEST_F(RoundTrip, SplitVolumesCarryTheSameFiles) {
  const std::string sources = InMachine("sources");
  // This first package is written only to learn how long the front sections are, which the volume
  // size below depends on.
  const std::uint64_t front = WriteMachinePackage(FullPackage(sources), "C:\\pkg\\One.exe").frontEnd;
  PackageSpec spec = FullPackage(sources);
  // Leaves about 1000 bytes for file data in the first volume, far less than the 200,000
  // incompressible bytes of big.bin.
  spec.volumeSize = static_cast<std::uint32_t>(front + 1000);  // big.bin spans several volumes
  const TPackageContents contents = WriteAndRead(spec);
  // Makes sure the split really happened; with a single volume the checks below would pass without
  // testing it.
  ASSERT_GE(layout_.volumes.size(), 3u);

  const TPackagedFiles& files = contents.sections.files;
  const std::vector<std::string> expected = FullPackageContents();
  for (std::uint16_t index = files.SupportCount(); index < files.Count(); ++index) {
    EXPECT_EQ(Inflated(files.At(index)), expected[index]) << files.FileName(index);
  }
  const T3rdParty& runtime = contents.sections.prerequisites.thirdParties[0].object;
  EXPECT_EQ(Blob(runtime.installerOffset, runtime.installerSize), "runtime installer");
}

}  // namespace
}  // namespace corvane::test
