/*
 * Checks the header of the installation log line by line. Each test shapes the product, files and
 * components in the fixture, and WrittenHeader then creates the log, writes the header and returns
 * its lines. One test compares the whole header; the others look at single lines by index, which
 * works because the lines before the special folders are fixed in number.
 */
#include "engine/LogHeader.h"

#include "InstallationFixture.h"
#include "folders/Paths.h"

namespace corvane {
namespace {

class LogHeaderTest : public InstallationTest {
 protected:
  void SetUp() override {
    // The base comes first, because it switches to the fresh machine on which the folder is then
    // created.
    InstallationTest::SetUp();
    ASSERT_TRUE(CreateFolderChain(kApplicationFolder));
    context.logPath = std::string(kApplicationFolder) + "\\Tessel.log";
  }

  void AddComponent(const std::string& name, bool selected, bool required) {
    TComponentData& component = parts.sections.components.emplace_back();
    component.name = name;
    component.selected = selected;
    component.required = required;
  }

  // The header as the log holds it; fails the test unless every line ends with CR LF.
  std::vector<std::string> WrittenHeader() {
    context.log.Create(context.logPath);
    WriteLogHeader(context, parts.specialFolders);
    const std::vector<std::string> lines = parts.LogLines();
    // A CR or LF left inside a line was not part of a CR LF pair, so the line was ended or broken
    // wrongly.
    for (const std::string& line : lines)
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line break in \"" << line << "\"";
    return lines;
  }
};

TEST_F(LogHeaderTest, WritesTheWholeHeaderOfARichPackage) {
  const std::string program = std::string(kApplicationFolder) + "\\PearWriter.exe";
  Install(kProgramFile, program);
  parts.sections.uninstallCommand = {kProgramFile, "/remove", false};
  AddComponent("Editor", true, true);
  AddComponent("Dictionaries", true, false);
  AddComponent("Spell checker", false, true);
  AddComponent("Samples", false, false);

  // After five comment lines come the format's fixed lines up to the uninstall command. Then
  // follow two counted lists: three special folders of three lines each and four components of
  // two. S marks a selected and R a required component, and a component that is neither still gets
  // its empty line.
  const std::vector<std::string> expected = {
      "; Corvane Installation Log",
      "; Please do not delete or alter this file.",
      "; It is needed whenever you want to update or uninstall Orchard Soft Pear Writer 2.5.1",
      "; Written by the Corvane setup runtime, copyright (c) the Corvane developers",
      "; Corvane on the web: https://corvane.example/",
      "1",
      "Orchard Soft Pear Writer 2.5.1",
      "2024",
      "2",
      "29",
      "Orchard Soft",
      "Pear Writer",
      "2.5.1",
      "Remove %s from this computer",
      "Text 60",
      "Text 61",
      "Text 62",
      "Text 63",
      "Text 64",
      "\"" + program + "\" /remove",
      "3",
      "%APPFOLDER%",
      "Program folder",
      kApplicationFolder,
      "%APPCOMMONFOLDER%",
      "Shared files",
      "*C:\\Program Files\\Common Files\\Orchard",
      "%APPMENU%",
      "Menu folder",
      parts.systemFolders.programs + "\\Pear Writer",
      "4",
      "Editor",
      "SR",
      "Dictionaries",
      "S",
      "Spell checker",
      "R",
      "Samples",
      "",
  };
  EXPECT_EQ(WrittenHeader(), expected);
}

TEST_F(LogHeaderTest, UninstallCommandLine) {
  struct Case {
    const char* name;
    std::uint16_t commandFile;
    const char* installedPath;
    const char* parameters;
    const char* expected;
  };
  // Quotes are expected only around a path with a space, and an empty parameter text must leave no
  // trailing space.
  const Case cases[] = {
      {"no command", 0, "C:\\Tools\\Pear.exe", "/x", ""},
      {"command file not installed", kProgramFile, "", "/x", ""},
      {"plain path", kProgramFile, "C:\\Tools\\Pear.exe", "", "C:\\Tools\\Pear.exe"},
      {"plain path with parameters", kProgramFile, "C:\\Tools\\Pear.exe", "/x", "C:\\Tools\\Pear.exe /x"},
      {"quoted path", kProgramFile, "C:\\My Tools\\Pear.exe", "", "\"C:\\My Tools\\Pear.exe\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // File 0 gets the same installed path as the program, so the empty line in the first case can
    // only come from the index 0, not from a missing path.
    parts.sections.files.At(0).installedPath = c.installedPath;  // file 0 stands for "no command"
    Install(kProgramFile, c.installedPath);
    parts.sections.uninstallCommand = {c.commandFile, c.parameters, false};
    const std::vector<std::string> lines = WrittenHeader();
    ASSERT_GE(lines.size(), 20u);
    // Index 19 follows 5 comment lines, the "1", the title, 3 date lines, 3 lines for company,
    // product and version, and 6 messages.
    EXPECT_EQ(lines[19], c.expected);
  }
}

TEST_F(LogHeaderTest, WithoutCompanyItsLineIsEmptyAndTheTitleOmitsIt) {
  SetProduct("", "", "Pear Writer", "", "");
  const std::vector<std::string> lines = WrittenHeader();
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[2], "; It is needed whenever you want to update or uninstall Pear Writer");
  EXPECT_EQ(lines[6], "Pear Writer");
  // The company's line stays in place though empty; leaving it out would shift every later line by
  // one.
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[12], "") << "no version";
}

}  // namespace
}  // namespace corvane
