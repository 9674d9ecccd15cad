/*
 * Reads the JSON manifest and assembles the complete PackageSpec. LoadManifest parses the file,
 * settles the code page and hands the root node to LoadRoot, which calls one loader for each
 * section. The order in LoadRoot matters in places: programs found in a win32 build go in first so
 * that the manifest can replace them, and the product is read before the folder defaults that
 * contain its name. All nodes share one context with the manifest's folder and the code page. Any
 * fault ends the load with an Exception, so no partly filled spec is returned.
 */
#include "tools/pack/Manifest.h"

#include <fstream>
#include <sstream>

#include "package/TextLines.h"
#include "platform/Errors.h"
#include "tools/pack/Dates.h"
#include "tools/pack/ManifestParts.h"

namespace corvane {

namespace {

// Only the product name is required, since the folder defaults are built from it.
ProductInfo LoadProduct(const ManifestNode& node) {
  node.ExpectObject({"company", "companyAddress", "name", "productAddress", "version", "releaseDate", "extraLine"});
  ProductInfo product;
  product.company = node.Text("company");
  product.companyAddress = node.Text("companyAddress");
  product.name = node.Member("name").Text();
  product.productAddress = node.Text("productAddress");
  product.version = node.Text("version");
  // Without a date the current day is taken, so the same manifest packed on another day gives a
  // different header.
  product.releaseDate = node.Has("releaseDate") ? LoadDate(node.Member("releaseDate"), INT32_MAX) : Today();
  product.extraLine = node.Text("extraLine");
  return product;
}

SupportFiles LoadSupportFiles(const ManifestNode& node) {
  node.ExpectObject({"icon", "readme", "licence", "supportDll"});
  SupportFiles support;
  // An absent key leaves the optional empty, which the settings string later stores as an empty
  // name.
  auto load = [&](std::string_view key, std::optional<PackagedFile>& target) {
    if (node.Has(key)) target = LoadStandaloneFile(node.Member(key), true);
  };
  load("icon", support.icon);
  load("readme", support.readme);
  load("licence", support.licence);
  load("supportDll", support.supportDll);
  return support;
}

// Without folder defaults the product installs into its own folder under Program Files.
SpecialFolderDefaults LoadFolderDefaults(const ManifestNode& root, const ProductInfo& product) {
  // A product named "Foo" gets "%PROGRAMFILES%\Foo" and "%PROGRAMSMENU%\Foo", and an empty common
  // folder. These serve as fallbacks for each key separately, so a manifest can override one and
  // keep the others.
  SpecialFolderDefaults folders{"%PROGRAMFILES%\\" + product.name, "", "%PROGRAMSMENU%\\" + product.name};
  if (!root.Has("folders")) return folders;
  ManifestNode node = root.Member("folders");
  node.ExpectObject({"app", "appCommon", "appMenu"});
  folders.app = node.Text("app", folders.app);
  folders.appCommon = node.Text("appCommon", folders.appCommon);
  folders.appMenu = node.Text("appMenu", folders.appMenu);
  return folders;
}

RemovableDriveOptions LoadRemovableDrive(const ManifestNode& node) {
  node.ExpectObject({"mode", "marker", "allDrives", "folder"});
  RemovableDriveOptions removable;
  // The stored number is the word's position in the list, so the order of both lists is part of
  // the package format.
  removable.mode = static_cast<std::uint8_t>(node.Choice("mode", {"normal", "optional", "only"}, 0));
  removable.markerRule = static_cast<std::uint8_t>(node.Choice("marker", {"never", "whenNotRemovable", "always"}, 0));
  removable.allDrives = node.Flag("allDrives", false);
  removable.folder = node.Text("folder");
  // The test asks whether the keys are present, not what they hold: even "allDrives": false is
  // refused in normal mode, where EncodeHeader would drop it silently.
  bool details = node.Has("marker") || node.Has("allDrives") || node.Has("folder");
  if (removable.mode == 0 && details) node.Fail("\"marker\", \"allDrives\" and \"folder\" need a mode other than \"normal\"");
  return removable;
}

SettingsTail LoadSettingsTail(const ManifestNode& node) {
  node.ExpectObject({"finalCharacter", "extraBlocks"});
  SettingsTail tail;
  tail.finalCharacter = static_cast<std::uint8_t>(node.Integer("finalCharacter", 0, 255, 0));
  if (!node.Has("extraBlocks")) return tail;
  // Refused here because EncodeHeader skips the blocks when the final character is 0, and the
  // texts would vanish without a word.
  if (tail.finalCharacter == 0) node.Fail("\"extraBlocks\" are only stored when \"finalCharacter\" is not 0");
  std::vector<ManifestNode> blocks = node.Member("extraBlocks").Elements();
  // The count is checked before the loop stores the texts by index. An unused block still has to
  // be given, as an empty text.
  if (blocks.size() != 3) node.Member("extraBlocks").Fail("expected three texts");
  for (std::size_t i = 0; i < blocks.size(); ++i) tail.extraBlocks[i] = blocks[i].Text();
  return tail;
}

// Reads the whole file as UTF-8, converts it to the package's code page and splits it into one
// message per line, so a line's position decides which message it is.
std::vector<std::string> LoadMessages(const ManifestNode& node) {
  std::filesystem::path path = node.SourceFile();
  // Binary mode passes the line ends on unchanged and leaves them to SplitLines.
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  std::string text = content.str();
  // A byte order mark would otherwise become part of the first message, or fail the conversion to
  // the code page.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return SplitLines(node.InCodePage(text));
}

// Each one is replaced separately: a manifest that names just "classic" keeps the "vista" program
// taken from the win32 build, if there was one.
void LoadUninstallers(const ManifestNode& node, PackageSpec& spec) {
  node.ExpectObject({"classic", "vista"});
  if (node.Has("classic")) spec.classicUninstaller = LoadStandaloneFile(node.Member("classic"), false);
  if (node.Has("vista")) spec.vistaUninstaller = LoadStandaloneFile(node.Member("vista"), false);
}

// Both programs must be named together; a launcher from the manifest is never paired with a
// runtime from the win32 build.
FirstStageSpec LoadFirstStage(const ManifestNode& node) {
  node.ExpectObject({"launcher", "runtime"});
  return {node.Member("launcher").SourceFile(), node.Member("runtime").SourceFile()};
}

nlohmann::json ParseJson(const std::filesystem::path& manifest) {
  // A FIFO would block the read for ever; a folder or a device holds no manifest either.
  std::error_code unknown;  // an unreadable name is left to the open to report
  const std::filesystem::file_status status = std::filesystem::status(manifest, unknown);
  // A missing file passes this test and is reported by the open below, with the fitting message.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw Exception(manifest.string() + " is not a regular file");
  std::ifstream file(manifest, std::ios::binary);
  if (!file) throw Exception("cannot open " + manifest.string());
  // The library's exceptions are turned into the program's own type, with the manifest's path in
  // front of the parser's account of the place.
  try {
    return nlohmann::json::parse(file);
  } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number out of range
    throw Exception(manifest.string() + " is not valid JSON: " + error.what());
  }
}

// The programs found in a win32 build, until the manifest names its own.
void TakeWin32Programs(const Win32Programs& programs, PackageSpec& spec) {
  spec.firstStage = programs.firstStage;
  // Assigned only when found, so that otherwise the spec keeps its own initial value.
  if (programs.classicUninstaller) spec.classicUninstaller = *programs.classicUninstaller;
  if (programs.vistaUninstaller) spec.vistaUninstaller = *programs.vistaUninstaller;
}

// Only "product" and "components" are required. The other sections keep the initial values of
// PackageSpec, or the fallbacks given here, when their keys are absent.
PackageSpec LoadRoot(const ManifestNode& root, const Win32Programs& programs) {
  root.ExpectObject({"codePage", "product", "supportFiles", "folders", "removableDrive", "advancedOptions",
                     "windowGradient", "windowFont", "background", "settings", "messages", "components", "registry",
                     "fileTypes", "prerequisites", "finish", "uninstall", "update", "uninstallers", "firstStage",
                     "volumeSize"});
  PackageSpec spec;
  // Must come before the uninstallers and the first stage are read below, or it would overwrite
  // what the manifest names.
  TakeWin32Programs(programs, spec);
  spec.product = LoadProduct(root.Member("product"));
  if (root.Has("supportFiles")) spec.support = LoadSupportFiles(root.Member("supportFiles"));
  // Takes the root rather than its "folders" member because the defaults apply even without that
  // key; spec.product must be filled by now.
  spec.folders = LoadFolderDefaults(root, spec.product);
  if (root.Has("removableDrive")) spec.removableDrive = LoadRemovableDrive(root.Member("removableDrive"));
  spec.advancedOptions = root.Flag("advancedOptions", false);
  spec.windowGradient = root.Flag("windowGradient", false);
  if (root.Has("windowFont")) spec.windowFont = LoadFont(root.Member("windowFont"));
  if (root.Has("background")) spec.background = LoadBackground(root.Member("background"));
  if (root.Has("settings")) spec.settingsTail = LoadSettingsTail(root.Member("settings"));
  if (root.Has("messages")) spec.messages = LoadMessages(root.Member("messages"));
  // Fills two parts of the spec at once: the component trees, and in spec.files the files their
  // items refer to by name.
  spec.components = LoadComponents(root.Member("components"), spec.files);
  if (root.Has("registry")) spec.registry = LoadRegistry(root.Member("registry"));
  if (root.Has("fileTypes")) spec.fileTypes = LoadFileTypes(root.Member("fileTypes"));
  // Gets the whole spec rather than returning a part of it, as LoadUninstallers does.
  if (root.Has("prerequisites")) LoadPrerequisites(root.Member("prerequisites"), spec);
  if (root.Has("finish")) spec.finish = LoadFinish(root.Member("finish"));
  if (root.Has("uninstall")) spec.uninstall = LoadUninstall(root.Member("uninstall"));
  if (root.Has("update")) spec.update = LoadUpdate(root.Member("update"));
  if (root.Has("uninstallers")) LoadUninstallers(root.Member("uninstallers"), spec);
  if (root.Has("firstStage")) spec.firstStage = LoadFirstStage(root.Member("firstStage"));
  // The upper limit keeps the value within a signed 32-bit number; 0, the default, means no volume
  // size was set.
  spec.volumeSize = static_cast<std::uint32_t>(root.Integer("volumeSize", 0, INT32_MAX, 0));
  return spec;
}

}  // namespace

PackageSpec LoadManifest(const std::filesystem::path& manifest, const Win32Programs& programs) {
  nlohmann::json json = ParseJson(manifest);
  // Source paths in the manifest are resolved against its own folder, not the current one. Code
  // page 1252 holds until the manifest names another.
  ManifestContext context{manifest.parent_path(), CodePage(1252)};
  ManifestNode root(json, "", context);
  // Has to happen before LoadRoot, because texts are converted as they are read. The code page is
  // itself a number, so reading it needs no conversion.
  if (root.Has("codePage")) {
    auto number = static_cast<unsigned>(root.Member("codePage").Integer(1, 65535));
    try {
      context.codePage = CodePage(number);
    } catch (const Exception& error) {
      // Reports an unusable number under the key's path, like other faults in the manifest.
      root.Member("codePage").Fail(error.what());
    }
  }
  return LoadRoot(root, programs);
}

}  // namespace corvane
