/*
 * Checks that a faulty manifest gives an error that names the fault, and that no output is left
 * behind. Each table entry holds a label, a manifest and a piece of the expected message. The one
 * test body writes the manifest and its source files to a temporary folder, runs LoadManifest and
 * WritePackage in one go, and looks at the exception and the output folder. To add a case, add an
 * entry to the table; the body needs a change only when the entry refers to a new source file.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/TempFolder.h"
#include "tools/pack/Manifest.h"
#include "tools/pack/MessageTable.h"
#include "tools/pack/PackageWriter.h"

namespace corvane {
namespace {

// A manifest around one component folder, with `extra` members added to the root.
std::string Manifest(const std::string& folder, const std::string& extra = "") {
  // The comma is written only when there are extra members, since a trailing comma would itself be
  // invalid JSON and hide the fault under test. Extra members must come without a leading comma or
  // outer braces, such as "volumeSize": 1000 on its own.
  return R"({"product": {"name": "Demo"}, "components": [{"name": "Main", "folders": [)" + folder + "]}]" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

// A valid folder, for cases whose fault lies in the extra members. Its a.txt is the package's
// first file and so has index 0, which the case about the uninstall command relies on.
const std::string kAppFolder = R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt"}]})";

struct BadManifest {
  // Used in failure messages and, with other characters replaced, as the test's name, so two
  // entries must not have the same label.
  const char* what;
  // In raw strings the backslash sequences reach the JSON parser untouched: "sub\\a.txt" in a
  // manifest is the name sub\a.txt, and \r\n becomes a real line break only when the JSON is read.
  std::string manifest;
  const char* message;  // the error names the faulty value with this text
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// type. Without it, a failing case would be shown as raw bytes.
void PrintTo(const BadManifest& bad, std::ostream* out) { *out << bad.what; }

class ManifestErrors : public testing::TestWithParam<BadManifest> {};

TEST_P(ManifestErrors, AreReportedAndLeaveNoPackageBehind) {
  test::TempFolder folder;
  folder.Write("a.txt", "a");
  // Two lines make two messages, fewer than the 91 the runtime reads.
  folder.Write("few-messages.txt", "one\ntwo\n");
  // Starting from the built-in messages keeps the rest of the table valid, so the changed
  // argument, %s where %d is needed, is the one fault. The index counts from 0 and is the number
  // that the error names.
  std::vector<std::string> messages = BuiltInMessages();
  messages[50] = "Insert volume %s";
  std::string text;
  for (const std::string& message : messages) text += message + "\n";
  folder.Write("bad-messages.txt", text);
  // Stored beside the source files, because the manifests name them without a folder.
  std::filesystem::path manifest = folder.Write("manifest.json", GetParam().manifest);
  // The sources and the manifest already fill the outer folder, so the output gets its own. It
  // must exist before the run, as is_empty throws for a missing path.
  std::filesystem::create_directory(folder.Path() / "out");

  try {
    // Loading and writing share one try block, so a case need not say which of the two steps finds
    // its fault.
    WritePackage(LoadManifest(manifest), folder.Path() / "out" / "Setup.exe");
    // Leaves the test at once, so the check for an empty folder is not reached when a package was
    // written.
    FAIL() << "no error for " << GetParam().what;
  } catch (const Exception& error) {
    // Looks for a part of the message, so an entry can leave out what stands around it. A mismatch
    // does not end the test, and the output folder is still checked.
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << GetParam().what << ": " << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "out"));
}

// Most range cases sit just past a limit: icon index 16 of 15, version part 65536 of 65535, dword
// -1 below 0. An entry must be valid up to its own fault, or another error would come first. The
// case about uninstall parameters therefore packs a.txt a second time as b.txt: a program at index
// 0 is refused for that reason, while b.txt has index 1 and lets the line break be found.
// 2024-02-30 is impossible even though 2024 is a leap year.
INSTANTIATE_TEST_SUITE_P(
    Pack, ManifestErrors,
    testing::Values(
        BadManifest{"not JSON", "{\"product\": ", "is not valid JSON"},
        BadManifest{"unknown key", Manifest(kAppFolder, R"("component": [])"), R"(the manifest: unknown key "component")"},
        BadManifest{"wrong type", R"({"product": {"name": 5}, "components": []})", "product.name: expected a string"},
        BadManifest{"missing key", R"({"product": {}, "components": []})", R"(product: the key "name" is missing)"},
        BadManifest{"missing source", Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "b.txt"}]})"),
                    "components[0].folders[0].files[0].source: no such file"},
        BadManifest{"packaged name with a folder",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt", "name": "sub\\a.txt"}]})"),
                    R"(packaged name "sub\a.txt" is not a single file name)"},
        BadManifest{"folder without placeholder", Manifest(R"({"name": "bin"})"),
                    R"(folder "bin": the name must begin with a placeholder)"},
        BadManifest{"folder climbing out", Manifest(R"({"name": "%APPFOLDER%\\..\\..\\Windows"})"),
                    "the name must begin with a placeholder"},
        BadManifest{"icon index out of range",
                    Manifest(R"({"name": "%APPMENU%", "shortcuts": [{"target": "a.txt", "iconIndex": 16}]})"),
                    "shortcuts[0].iconIndex: 16 is not between 0 and 15"},
        BadManifest{"unknown shortcut target",
                    Manifest(R"({"name": "%APPMENU%", "shortcuts": [{"target": "nothing.exe"}]})"),
                    R"(no packaged file named "nothing.exe")"},
        BadManifest{"unknown overwrite rule",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt", "overwrite": "sometimes"}]})"),
                    R"("sometimes" is not one of "always", "older", "never")"},
        BadManifest{"bad version",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt", "version": "1.2.3"}]})"),
                    R"(files[0].version: expected a version like "1.2.3.4")"},
        BadManifest{"version part too large",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt", "version": "1.2.3.65536"}]})"),
                    "each number of a version is at most 65535"},
        BadManifest{"bad file time",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt", "modified": "1979-12-31T00:00:00"}]})"),
                    "files[0].modified: expected a local time"},
        BadManifest{"impossible release date", R"({"product": {"name": "D", "releaseDate": "2024-02-30"}, "components": []})",
                    R"(product.releaseDate: expected a date "YYYY-MM-DD")"},
        BadManifest{"unknown dependency",
                    R"({"product": {"name": "D"}, "components": [{"name": "Main", "dependencies": ["Extras"]}]})",
                    R"(component "Main": no component named "Extras")"},
        BadManifest{"dword out of range",
                    Manifest(kAppFolder, R"("registry": [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "K", "values": [{"name": "v", "dword": -1}]}]}])"),
                    "registry[0].keys[0].values[0].dword: -1 is not between 0 and 4294967295"},
        BadManifest{"two value kinds",
                    Manifest(kAppFolder, R"("registry": [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "K", "values": [{"name": "v", "text": "", "dword": 1}]}]}])"),
                    "give exactly one of"},
        BadManifest{"abbreviated registry root", Manifest(kAppFolder, R"("registry": [{"root": "HKLM"}])"),
                    R"(registry root "HKLM" is not one of)"},
        BadManifest{"font size out of range", Manifest(kAppFolder, R"("windowFont": {"size": 300})"),
                    "windowFont.size: 300 is not between 1 and 255"},
        BadManifest{"font name too long", Manifest(kAppFolder, R"("windowFont": {"name": "A font name of more than thirty-one bytes"})"),
                    "window font: the font name is longer than 31 bytes"},
        BadManifest{"colour", Manifest(kAppFolder, R"("background": {"topColor": "system:5"})"),
                    R"(background.topColor: expected a colour "#RRGGBB")"},
        BadManifest{"character outside the code page", R"({"product": {"name": "D", "company": "Ωmega"}, "components": []})",
                    "product.company: \"Ωmega\" cannot be written in code page 1252"},
        BadManifest{"too few messages", Manifest(kAppFolder, R"("messages": "few-messages.txt")"),
                    "the message table has 2 messages; the runtime reads 91"},
        BadManifest{"message with the wrong argument", Manifest(kAppFolder, R"("messages": "bad-messages.txt")"),
                    "message 50 must take the arguments %d, not %s"},
        BadManifest{"uninstall command on file index 0", Manifest(kAppFolder, R"("uninstall": {"program": "a.txt"})"),
                    "it is the package's first file"},
        BadManifest{"update-only without refusal", Manifest(kAppFolder, R"("update": {"updateOnly": {"minimumDate": "2020-01-01"}})"),
                    R"(update.updateOnly: the key "refusal" is missing)"},
        BadManifest{"minimum date beyond two bytes",
                    Manifest(kAppFolder, R"("update": {"updateOnly": {"minimumDate": "2080-01-01", "refusal": ["No"]}})"),
                    "the date is too late for the package"},
        BadManifest{"stored installer without a name",
                    Manifest(kAppFolder, R"("prerequisites": {"dotNet": {"versions": ["2.0"], "installer": "a.txt"}})"),
                    "a stored installer needs an installer name"},
        BadManifest{"installer name with a folder",
                    Manifest(kAppFolder, R"("prerequisites": {"components": [{"name": "X", "installerName": "..\\x.exe"}]})"),
                    R"(installer name "..\x.exe" is not a single file name)"},
        BadManifest{"verb with a backslash",
                    Manifest(kAppFolder, R"("fileTypes": [{"extension": ".q", "verbs": [{"verb": "a\\b"}]}])"),
                    "a verb is a non-empty name without backslashes"},
        BadManifest{"company with a line break", R"({"product": {"name": "D", "company": "A\r\nB"}, "components": []})",
                    "the company holds a line break"},
        BadManifest{"version with a line break", R"({"product": {"name": "D", "version": "1\n2"}, "components": []})",
                    "the version holds a line break"},
        BadManifest{"application folder with a line break", Manifest(kAppFolder, R"("folders": {"app": "%PROGRAMFILES%\\A\nB"})"),
                    "the application folder holds a line break"},
        BadManifest{"component name with a line break",
                    R"({"product": {"name": "D"}, "components": [{"name": "Main\nS"}]})",
                    "the name holds a line break"},
        BadManifest{"web address with a line break",
                    Manifest(R"({"name": "%APPFOLDER%", "webShortcuts": [{"address": "http://x/\r\nIconFile=C:\\x", "name": "Site"}]})"),
                    "the address holds a line break"},
        BadManifest{"file-type description with a line break",
                    Manifest(kAppFolder, R"("fileTypes": [{"extension": ".q", "description": "Q\nfile"}])"),
                    "file type \".q\": the description holds a line break"},
        BadManifest{"verb parameters with a line break",
                    Manifest(kAppFolder, R"("fileTypes": [{"extension": ".q", "verbs": [{"verb": "open", "program": "a.txt", "parameters": "\"%1\"\n"}]}])"),
                    "verb \"open\": the parameters holds a line break"},
        BadManifest{"uninstall parameters with a line break",
                    Manifest(R"({"name": "%APPFOLDER%", "files": [{"source": "a.txt"}, {"source": "a.txt", "name": "b.txt"}]})",
                             R"("uninstall": {"program": "b.txt", "parameters": "/q\r\n"})"),
                    "the uninstall command's parameters holds a line break"},
        BadManifest{"registry key name with a line break",
                    Manifest(kAppFolder, R"("registry": [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "Adv]\r\n[HKEY_LOCAL_MACHINE\\Software\\Injected"}]}])"),
                    "the key name holds a control character"},
        BadManifest{"registry value name with a control character",
                    Manifest(kAppFolder, R"("registry": [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "K", "values": [{"name": "v\u0001", "dword": 1}]}]}])"),
                    "the name holds a control character"},
        BadManifest{"volume too small for the front", Manifest(kAppFolder, R"("volumeSize": 1000)"),
                    "do not fit in the first volume of 1000 bytes"},
        BadManifest{"volume size beyond 31 bits", Manifest(kAppFolder, R"("volumeSize": 4294967296)"),
                    "volumeSize: 4294967296 is not between 0 and 2147483647"}),
    [](const testing::TestParamInfo<BadManifest>& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "update-only
      // without refusal" becomes update_only_without_refusal. Labels that differ only in other
      // characters would collide. The cast is needed because isalnum is undefined for negative
      // char values.
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace corvane
