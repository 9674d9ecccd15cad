/*
 * Builds the smallest and the fullest package description that the round trips use, plus the
 * contents expected back. FullPackage assembles its component and registry trees from helpers and
 * lets its packaged files view strings in one static list, whose positions match file indices 0 to
 * 8. Components, file types and options refer to files by name, so a renamed or reordered file
 * also affects the index checks in RoundTripTest.cpp. FullPackageContents extends a copy of the
 * same list with the two uninstallers.
 */
#include "RoundTripPackages.h"

#include <fstream>

#include "support/PackageBytes.h"

namespace corvane::test {
namespace {

constexpr std::uint32_t kMarch2024 = 0x586F4BC0;  // 2024-03-15 09:30:00

// Contents live as long as the packages that point at them.
const std::vector<std::string>& Contents() {
  // Built once and const, so string_views into its elements stay valid. The order has to match the
  // one FullPackage lists its files in: entry 4, "bitmap", belongs to back.bmp, which gets file
  // index 4.
  static const std::vector<std::string> contents = {"icon",        "readme text", "licence text",
                                                    "support dll", "bitmap",      "the program",
                                                    "a library",   "the help",    IncompressibleBytes(200000)};
  return contents;
}

// The content argument is a position in Contents(), not the text itself. It must be 0 to 8,
// because operator[] does not check it.
PackagedFile File(const std::string& name, std::size_t content, std::uint32_t time = kMarch2024,
                  std::optional<FileVersion> version = std::nullopt) {
  return {name, std::string_view(Contents()[content]), time, version};
}

std::filesystem::path Source(const std::string& folder, const std::string& name, const std::string& content) {
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream is destroyed at the end of this statement, which closes the file, so the
  // content has left the stream's buffer before the path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::vector<ComponentSpec> FullComponents() {
  FolderSpec help{"Help", {}, {{"help.chm", OverwriteRule::Always, false, false}}, {}, {}};
  FolderSpec data{
      "Data",
      {},
      {{"big.bin", OverwriteRule::Never, false, false}, {"readme.txt", OverwriteRule::Always, false, false}},
      {},
      {}};
  FolderSpec app{"%APPFOLDER%",
                 {help, data},
                 {{"app.exe", OverwriteRule::Older, true, false}, {"lib.dll", OverwriteRule::Never, false, true}},
                 {},
                 {{"https://acme.example/", "Home", 2, "app.ico"}}};
  FolderSpec menu{
      "%APPMENU%",
      {},
      {},
      {{"app.exe", "App", "Starts the app", "%APPFOLDER%\\x", 3, "app.ico"}, {"help.chm", "", "", "", 0, ""}},
      {}};
  FolderSpec docs{"%APPFOLDER%\\Docs\\More", {}, {{"help.chm", OverwriteRule::Always, false, false}}, {}, {}};
  return {
      {"Program", "The program itself", true, false, {}, {app, menu}},
      {"Docs", "Its documents", false, true, {"Program"}, {docs}},
      {"Nothing", "", true, true, {}, {}},
  };
}

std::vector<RegistryRoot> FullRegistry() {
  RegistryValue text{"(Default)", RegistryValue::Kind::Text, "%APPFOLDER%", 0, ""};
  // Four different bytes, so a wrong byte order would show: the script must report 16909060.
  RegistryValue dword{"Count", RegistryValue::Kind::Dword, "", 0x01020304, ""};
  // A zero byte and one above 0x7F, so text handling that stops at zero or extends a sign would
  // show.
  RegistryValue binary{"Blob", RegistryValue::Kind::Binary, "", 0, Bytes({0x00, 0x7F, 0xFF})};
  RegistryValue recordOnly{"Old", RegistryValue::Kind::RecordOnly, "", 0, ""};
  RegistryValue emptyText{"", RegistryValue::Kind::Text, "", 0, ""};
  RegistryKey sub{"Sub", false, {emptyText}, {}};
  RegistryKey acme{"Acme", true, {text, dword, binary, recordOnly}, {sub}};
  // The second root has no keys, and the expected script holds no event for it.
  return {{"HKEY_LOCAL_MACHINE", {RegistryKey{"Software", false, {}, {acme}}}}, {"HKEY_CURRENT_USER", {}}};
}

}  // namespace

PackageSpec MinimalPackage() {
  PackageSpec spec;
  spec.product.name = "Minimal";
  // With wait off, a spec that only adds a run program must read back as exactly ffRunProgram.
  spec.finish.wait = false;
  return spec;
}

PackageSpec FullPackage(const std::string& sourceFolder) {
  PackageSpec spec;
  spec.product = {"Acme", "https://acme.example/", "Rocket", "https://acme.example/rocket/", "2.1", 45366, "Extra"};
  spec.support = {File("app.ico", 0), File("readme.txt", 1), File("licence.txt", 2), File("setup.dll", 3)};
  spec.folders = {"%PROGRAMFILES%\\Acme", "%COMMONFILES%\\Acme", "%PROGRAMSMENU%\\Acme"};
  spec.removableDrive = {rdmNormalOrRemovable, 2, true, "\\Portable"};
  spec.advancedOptions = true;
  spec.windowGradient = true;
  spec.windowFont = {"Verdana", 0x00112233, 9, 3, 0};
  BackgroundOptions background;
  background.topColor = 0x00800000;
  background.bottomColor = 0x00000080;
  background.topShadowColor = 0x80000010;
  background.bottomShadowColor = 0x00010203;
  background.imageTransparent = true;
  background.topShadow = true;
  background.topFont = {"Arial", 0x00FFFFFF, 24, 1, 0};
  background.bottomFont = {"Courier New", 0x0000FF00, 12, 8, 238};
  background.image = File("back.bmp", 4);
  background.topText = "Rocket 2.1";
  background.bottomText = "Setup";
  spec.background = background;
  spec.settingsTail = {'X', {"first ignored", "", "third ignored"}};
  spec.components = FullComponents();
  // These come after the four support files and the background image, which gives them indices 5
  // to 8. The version on app.exe and the differing time on lib.dll let the table check tell
  // per-file fields apart.
  spec.files = {File("app.exe", 5, kMarch2024, FileVersion{0x00010002, 0x00030004}), File("lib.dll", 6, 0x58210000),
                File("help.chm", 7), File("big.bin", 8)};
  spec.registry = FullRegistry();
  spec.fileTypes = {
      {true, "Acme Document", ".acd", "app.exe", 1, {{"Open", "app.exe", "\"%1\""}, {"Print", "", ""}}},
      {false, "Acme Log", ".alog", "", 0, {}},
  };
  spec.dotNet = {dnv20 | dnv35, "dotnetfx.exe", "https://dotnet.example/", Source(sourceFolder, "dotnetfx.exe", "NET")};
  spec.prerequisites = {
      {"Runtime", "https://rt.example/", "rt.exe", "/q", "HKEY_LOCAL_MACHINE\\Software\\RT", "Version", "2.0",
       "%SYSTEM%\\rt.dll", Source(sourceFolder, "rt.exe", "runtime installer")},
      {"Viewer", "https://viewer.example/", "", "", "", "", "", "%APPFOLDER%\\viewer.exe", std::nullopt},
  };
  spec.finish = {true, true, true, "app.exe", "--first-run"};
  spec.uninstall = {"lib.dll", "/remove", true};
  spec.update = {true, true, 41000, {"Refused.", "", "Third line"}};
  return spec;
}

std::vector<std::string> FullPackageContents() {
  std::vector<std::string> contents = Contents();
  // The uninstallers come last in the file table, at indices 9 and 10, so they are appended in
  // that order.
  contents.push_back(std::string(SampleClassicUninstaller()));
  contents.push_back(std::string(SampleVistaUninstaller()));
  return contents;
}

}  // namespace corvane::test
