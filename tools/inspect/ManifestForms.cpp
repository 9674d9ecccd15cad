/*
 * Turns records of a read package into the JSON objects and strings that a manifest uses for them.
 * Each function builds its result from its arguments and keeps no state, so calls may come in any
 * order. Texts in the package's code page go through CodePage::ToUtf8, while modes, rules, colours
 * and times go through text helpers. Callers add what a form leaves out, such as a component's
 * stored installer or the background's texts and image.
 */
#include "tools/inspect/ManifestForms.h"

#include <array>
#include <utility>

#include "tools/inspect/Formatting.h"

namespace corvane {
namespace {

// Every token the package reads, support files included: a support file's token is its packaged name.
constexpr std::array<std::pair<const char*, const char*>, 17> kTokenKeys = {{
    {"company name", "product.company"},
    {"company web address", "product.companyAddress"},
    {"product name", "product.name"},
    {"product web address", "product.productAddress"},
    {"version", "product.version"},
    {"release date", "product.releaseDate"},
    {"extra line", "product.extraLine"},
    {"icon file", "supportFiles.icon"},
    {"readme file", "supportFiles.readme"},
    {"licence file", "supportFiles.licence"},
    {"support DLL", "supportFiles.supportDll"},
    {"%APPFOLDER% path", "folders.app"},
    {"%APPCOMMONFOLDER% path", "folders.appCommon"},
    {"%APPMENU% path", "folders.appMenu"},
    {"background image", "background.image"},
    {"background top text", "background.topText"},
    {"background bottom text", "background.bottomText"},
}};

}  // namespace

OrderedJson PrerequisiteForm(const T3rdParty& component, const CodePage& codePage) {
  return {{"name", codePage.ToUtf8(component.name)},
          {"downloadAddress", codePage.ToUtf8(component.downloadAddress)},
          {"installerName", codePage.ToUtf8(component.installerFileName)},
          {"parameters", codePage.ToUtf8(component.installerParameters)},
          {"registryKey", codePage.ToUtf8(component.detectionKey)},
          {"valueName", codePage.ToUtf8(component.detectionValueName)},
          {"expectedData", codePage.ToUtf8(component.expectedValueData)},
          {"detectionFile", codePage.ToUtf8(component.detectionFilePath)}};
}

std::string ManifestKeyOfToken(const std::string& role) {
  // Compares contents, since role is a std::string; the spelling must match in full, capitals
  // included.
  for (const auto& [tokenRole, key] : kTokenKeys) {
    if (role == tokenRole) return key;
  }
  return {};
}

// "2024-03-01 09:30:00" becomes "2024-03-01T09:30:00". A text of another length passes unchanged,
// which lets ManifestTime in ManifestRewrite.cpp recognise a value that is no date by its "0x".
std::string ManifestTimeText(std::uint32_t dosDateTime) {
  std::string text = DosDateTimeText(dosDateTime);
  if (text.size() == 19) text[10] = 'T';  // "2024-03-01 09:30:00", not Hex32's ten characters
  return text;
}

OrderedJson RemovableDriveForm(const TPackageHeader& header, const CodePage& codePage) {
  OrderedJson removable = {{"mode", RemovableDriveModeText(header.removableDriveMode)}};
  // With rdmNormalOnly the object holds "mode" alone, so code that reads the form must not count
  // on the other three keys.
  if (header.removableDriveMode != rdmNormalOnly) {
    removable["marker"] = DriveMarkerRuleText(header.driveMarkerRule);
    removable["allDrives"] = header.allDrivesOption;
    removable["folder"] = codePage.ToUtf8(header.removableDriveFolder);
  }
  return removable;
}

OrderedJson BackgroundForm(const TBackgroundSettings& background,
                           const std::function<OrderedJson(const TFontRecord&)>& font) {
  // The font callback runs twice, once per record, before this returns, so it may capture the
  // caller's locals by reference.
  return {{"topColor", ColourText(background.topColour)},
          {"bottomColor", ColourText(background.bottomColour)},
          {"topShadowColor", ColourText(background.topShadowColour)},
          {"bottomShadowColor", ColourText(background.bottomShadowColour)},
          {"imageTransparent", background.transparentImage},
          {"topShadow", background.topTextShadow},
          {"bottomShadow", background.bottomTextShadow},
          {"topFont", font(background.topFont)},
          {"bottomFont", font(background.bottomFont)}};
}

}  // namespace corvane
