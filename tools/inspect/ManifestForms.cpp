#include "tools/inspect/ManifestForms.h"

#include "tools/inspect/Formatting.h"

namespace corvane {

OrderedJson RemovableDriveForm(const TPackageHeader& header, const CodePage& codePage) {
  OrderedJson removable = {{"mode", RemovableDriveModeText(header.removableDriveMode)}};
  if (header.removableDriveMode != rdmNormalOnly) {
    removable["marker"] = DriveMarkerRuleText(header.driveMarkerRule);
    removable["allDrives"] = header.allDrivesOption;
    removable["folder"] = codePage.ToUtf8(header.removableDriveFolder);
  }
  return removable;
}

OrderedJson BackgroundForm(const TBackgroundSettings& background,
                           const std::function<OrderedJson(const TFontRecord&)>& font) {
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
