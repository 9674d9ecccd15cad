/*
 * Runs RegisterFileTypes on file types built by small helpers and compares three results: the
 * default values below HKEY_CLASSES_ROOT, the lines of the log and the steps of the progress
 * gauge. Verb and FileType describe what is to be registered, while SavedVerb and Saved add the
 * lines that an earlier run logged. The fixture installs the viewer, the editor and the icon but
 * not Helper.dll, so a test can pick a file without an installed path.
 */
#include "EngineFixture.h"
#include "engine/FileTypes.h"

namespace corvane::test {
namespace {

using platform::hkeyClassesRoot;

const std::string kViewer = std::string(kAppFolder) + "\\Viewer.exe";
const std::string kEditor = std::string(kAppFolder) + "\\Editor.exe";
const std::string kIcon = std::string(kAppFolder) + "\\Document.ico";

// The command comes out as the program's installed path in quotes, a blank and the parameters:
// kViewerFile with %1 gives "C:\Program Files\Vendor\Viewer.exe" %1.
TFileTypeAction Verb(const std::string& verb, std::uint16_t program, const std::string& parameters) {
  TFileTypeAction action;
  action.verb = verb;
  action.programFile = program;
  action.parameters = parameters;
  return action;
}

// firstLine is the command from before the first registration. The text holds the verb's whole
// saved record: its name, that earlier command and the command written then.
TFileTypeAction SavedVerb(TFileTypeAction action, const std::string& firstLine, const std::string& text) {
  action.savedState = true;
  action.firstSavedLine = firstLine;
  action.savedText = text;
  return action;
}

// The fixed icon index 2 shows up as ",2" behind the icon's path. With kNoFileIndex as iconFile no
// icon is written.
TFileType FileType(const std::string& extension, const std::string& description, std::uint16_t iconFile,
                   std::vector<TFileTypeAction> verbs) {
  TFileType fileType;
  fileType.associate = true;
  fileType.extension = extension;
  fileType.description = description;
  fileType.iconFile = iconFile;
  fileType.iconIndex = 2;
  for (TFileTypeAction& verb : verbs) fileType.verbs.push_back({verb.verb, std::move(verb)});
  return fileType;
}

// Builds the five lines that open a record: extension, description before, description written,
// icon before, icon written. The first and third saved lines are counted after the extension, so
// they are the two "before" values. For .old with "a" and "b" the text is .old, a, then, b and
// then.ico,0.
TFileType Saved(TFileType fileType, const std::string& firstLine, const std::string& thirdLine) {
  fileType.savedState = true;
  fileType.firstSavedLine = firstLine;
  fileType.thirdSavedLine = thirdLine;
  fileType.savedText = fileType.extension + "\r\n" + firstLine + "\r\nthen\r\n" + thirdLine + "\r\nthen.ico,0";
  return fileType;
}

// An empty value name stands for the key's default value, which is where classes, descriptions,
// icons and commands are kept.
std::optional<StoredValue> DefaultOf(const std::string& key) { return ReadValue(hkeyClassesRoot, key, ""); }

class FileTypesTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base has to run first: Prepare assigns a new file list, which would drop any installed
    // path set earlier.
    EngineTest::SetUp();
    Install(kViewerFile, kViewer);
    Install(kEditorFile, kEditor);
    Install(kIconFile, kIcon);
  }
  void Add(TFileType fileType) { parts.sections.fileTypes.push_back({fileType.extension, std::move(fileType)}); }
};

// The extension already names a class, so .cvd keeps pointing at Existing.Class, and the
// description, icon and commands are changed inside that class.
TEST_F(FileTypesTest, AnExtensionOfAnotherClassChangesThatClassAndLogsWhatItHeldBefore) {
  WriteText(hkeyClassesRoot, ".cvd", "", "Existing.Class");
  WriteText(hkeyClassesRoot, "Existing.Class", "", "Old description");
  WriteText(hkeyClassesRoot, "Existing.Class\\DefaultIcon", "", "old.ico,1");
  WriteText(hkeyClassesRoot, "Existing.Class\\shell\\open\\command", "", "old.exe %1");
  Add(FileType(".cvd", "Corvane Document", kIconFile, {Verb("open", kViewerFile, "\"%1\""), Verb("Edit", kEditorFile, "")}));

  RegisterFileTypes(context);

  EXPECT_EQ(DefaultOf(".cvd"), Text("Existing.Class"));
  EXPECT_EQ(DefaultOf("Existing.Class"), Text("Corvane Document"));
  EXPECT_EQ(DefaultOf("Existing.Class\\DefaultIcon"), Text(kIcon + ",2"));
  EXPECT_EQ(DefaultOf("Existing.Class\\shell\\open\\command"), Text("\"" + kViewer + "\" \"%1\""));
  // Empty parameters still leave the blank behind the closing quote.
  EXPECT_EQ(DefaultOf("Existing.Class\\shell\\Edit\\command"), Text("\"" + kEditor + "\" "));
  // A record is the extension, the description before and after, the icon before and after, then
  // three lines for each verb: name, command before, command after. "%" ends the record and "%%%"
  // the section. Edit had no command before, so its second line is empty.
  EXPECT_EQ(parts.LogLines(), (std::vector<std::string>{".cvd", "Old description", "Corvane Document", "old.ico,1",
                                                  kIcon + ",2", "open", "old.exe %1", "\"" + kViewer + "\" \"%1\"",
                                                  "Edit", "", "\"" + kEditor + "\" ", "%", "%%%"}));
  ASSERT_EQ(progress.lines.size(), 1u);
  EXPECT_EQ(progress.lines[0].caption, "Registering the file types");
  EXPECT_EQ(progress.lines[0].maximum, 1);
  EXPECT_EQ(progress.lines[0].positions, std::vector<std::int64_t>{1});
  EXPECT_EQ(progress.messageRuns, 1);
}

// All cases run on one machine and what they write stays there, so each needs an extension and
// class of its own. A case sets up default values, registers its single file type and compares the
// record and the defaults afterwards.
TEST_F(FileTypesTest, EachFileTypeGetsTheRecordItsStateCallsFor) {
  struct Case {
    const char* name;
    TFileType fileType;
    std::vector<std::pair<std::string, std::string>> defaultsBefore;  // below HKEY_CLASSES_ROOT
    // Without the closing "%%%", which the loop adds for every case; an empty record means that
    // only the section's end is logged.
    std::vector<std::string> record;
    // nullopt demands that the key or its default value is absent.
    std::vector<std::pair<std::string, std::optional<StoredValue>>> defaultsAfter;
  };
  const std::string viewerCommand = "\"" + kViewer + "\" %1";
  // The verb's program is installed, so the cleared associate flag alone keeps .old from being
  // registered. Its record then consists of the saved texts.
  TFileType notAssociated = Saved(FileType(".old", "Old", kIconFile, {Verb("open", kViewerFile, "%1")}), "a", "b");
  notAssociated.associate = false;
  notAssociated.verbs[0].object = SavedVerb(notAssociated.verbs[0].object, "x", "open\r\nx\r\ny");
  TFileType carriedOver = Saved(FileType(".gone", "", kNoFileIndex, {}), "c", "d");
  carriedOver.carriedOver = true;
  const Case cases[] = {
      {"an extension without a class is given <extension>file",
       FileType(".abc", "ABC file", kNoFileIndex, {Verb("open", kViewerFile, "%1")}),
       {},
       {".abc", "", "ABC file", "", "", "open", "", viewerCommand, "%"},
       {{".abc", Text("abcfile")}, {"abcfile", Text("ABC file")}, {"abcfile\\shell\\open\\command", Text(viewerCommand)}}},
      {"without an installed program nothing is registered or logged",
       FileType(".xyz", "XYZ file", kIconFile, {Verb("open", kHelperFile, "%1"), Verb("print", kNoFileIndex, "")}),
       {},
       {},
       {{".xyz", std::nullopt}, {"xyzfile", std::nullopt}}},
      {"a saved record not associated now is copied unchanged",
       notAssociated,
       {},
       {".old", "a", "then", "b", "then.ico,0", "open", "x", "y", "%"},
       {{".old", std::nullopt}}},
      {"a carried-over file type is copied unchanged",
       carriedOver,
       {},
       {".gone", "c", "then", "d", "then.ico,0", "%"},
       {{".gone", std::nullopt}}},
      {"saved lines stand for the state before; without an icon lines 4 and 5 are the third saved line",
       Saved(FileType(".sav", "Saved type", kHelperFile,
                      {SavedVerb(Verb("open", kViewerFile, "%1"), "first.exe %1", "open\r\nfirst.exe %1\r\nnext")}),
             "First description", "first.ico,0"),
       {{".sav", "sav.class"}, {"sav.class", "Current description"}, {"sav.class\\shell\\open\\command", "now.exe"}},
       {".sav", "First description", "Saved type", "first.ico,0", "first.ico,0", "open", "first.exe %1", viewerCommand,
        "%"},
       {{"sav.class", Text("Saved type")}, {"sav.class\\DefaultIcon", std::nullopt}}},
      {"a verb that is not written now gives its saved text",
       FileType(".mix", "Mixed", kNoFileIndex,
                {Verb("open", kViewerFile, "%1"),
                 SavedVerb(Verb("print", kHelperFile, ""), "old print", "print\r\nold print\r\nnewer print")}),
       {},
       {".mix", "", "Mixed", "", "", "open", "", viewerCommand, "print", "old print", "newer print", "%"},
       {{"mixfile\\shell\\print", std::nullopt}}},
      {"a description of 255 characters is read",
       FileType(".d255", "New", kNoFileIndex, {Verb("open", kViewerFile, "%1")}),
       {{".d255", "d255.class"}, {"d255.class", std::string(255, 'd')}},
       {".d255", std::string(255, 'd'), "New", "", "", "open", "", viewerCommand, "%"},
       {}},
      {"a description of 256 characters reads as empty",
       FileType(".d256", "New", kNoFileIndex, {Verb("open", kViewerFile, "%1")}),
       {{".d256", "d256.class"}, {"d256.class", std::string(256, 'd')}},
       {".d256", "", "New", "", "", "open", "", viewerCommand, "%"},
       {{"d256.class", Text("New")}}},
      {"a class name that is not a single key name counts as none",
       FileType(".esc", "Escaping", kNoFileIndex, {Verb("open", kViewerFile, "%1")}),
       {{".esc", "CLSID\\{0}"}, {"CLSID\\{0}", "kept"}},
       {".esc", "", "Escaping", "", "", "open", "", viewerCommand, "%"},
       {{".esc", Text("escfile")}, {"CLSID\\{0}", Text("kept")}, {"CLSID\\{0}\\shell", std::nullopt}}},
      {"a value before that holds a line break is logged as empty",
       FileType(".brk", "Broken", kNoFileIndex, {Verb("open", kViewerFile, "%1")}),
       {{".brk", "brk.class"}, {"brk.class", "two\r\nlines"}},
       {".brk", "", "Broken", "", "", "open", "", viewerCommand, "%"},
       {}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [key, text] : c.defaultsBefore) WriteText(hkeyClassesRoot, key, "", text);
    // Add appends, so without clearing, the file types of earlier cases would be registered and
    // logged again.
    parts.sections.fileTypes.clear();
    Add(c.fileType);
    // Starts the log anew, so that LogLines returns this case's record alone.
    context.log.Close();
    context.log.Create(context.logPath);

    RegisterFileTypes(context);

    std::vector<std::string> expected = c.record;
    expected.push_back("%%%");
    EXPECT_EQ(parts.LogLines(), expected);
    for (const auto& [key, value] : c.defaultsAfter) EXPECT_EQ(DefaultOf(key), value) << key;
  }
}

// The end of the section is logged even when there is nothing to register, but no progress line is
// opened.
TEST_F(FileTypesTest, WithoutFileTypesOnlyTheSectionEnds) {
  RegisterFileTypes(context);

  EXPECT_EQ(parts.LogLines(), std::vector<std::string>{"%%%"});
  EXPECT_TRUE(progress.lines.empty());
}

class NonAdminFileTypesTest : public NonAdminEngineTest {};

// Without administrator rights .new cannot be created, so that file type leaves neither a key nor
// a record. The file type that is not associated needs no registry access and still has its saved
// record copied.
TEST_F(NonAdminFileTypesTest, AnExtensionThatCannotBeGivenAClassIsSkippedWithoutAGaugeStep) {
  Install(kViewerFile, kViewer);
  TFileType refused = FileType(".new", "New", kNoFileIndex, {Verb("open", kViewerFile, "%1")});
  TFileType notAssociated = Saved(FileType(".old", "Old", kNoFileIndex, {}), "a", "b");
  notAssociated.associate = false;
  // The name beside each file type is empty, yet the record starts with .old: the extension comes
  // from the file type itself.
  parts.sections.fileTypes = {{"", refused}, {"", notAssociated}};

  RegisterFileTypes(context);

  EXPECT_EQ(ReadValue(hkeyClassesRoot, ".new", ""), std::nullopt);
  EXPECT_EQ(parts.LogLines(), (std::vector<std::string>{".old", "a", "then", "b", "then.ico,0", "%", "%%%"}));
  ASSERT_EQ(progress.lines.size(), 1u);
  EXPECT_EQ(progress.lines[0].maximum, 2);
  // The maximum counts both file types. The refused one reports no position, and the second
  // reports its place in the list, so the gauge goes straight to 2.
  EXPECT_EQ(progress.lines[0].positions, std::vector<std::int64_t>{2});
}

}  // namespace
}  // namespace corvane::test
