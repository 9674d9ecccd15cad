/*
 * Writes a readable summary of a package to a stream: first stage, header fields, then the
 * settings tokens, support files and messages. PrintInfo fixes the order and hands the longer
 * parts to helpers, which turn values into text and pass label and text to Line, directly or
 * through Field. Line alone does the padding, so each section only chooses its column width.
 * Strings stored in the package go through the code page's ToUtf8 before they are printed. Nothing
 * is kept between calls.
 */
#include "tools/inspect/InfoReport.h"

#include <iomanip>
#include <sstream>

#include "tools/inspect/Formatting.h"

namespace corvane {
namespace {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// "label   value", without trailing blanks when the value is empty.
void Line(std::ostream& out, const std::string& label, std::size_t width, const std::string& value) {
  out << label;
  // The lengths are unsigned, so the comparison must come before the subtraction: a label longer
  // than the width would otherwise ask for a huge number of blanks. Such a label gets one blank
  // instead. "Volume size:" has 12 characters, so at width 24 it is followed by 12 blanks.
  if (!value.empty()) out << std::string(width > label.size() ? width - label.size() : 1, ' ') << value;
  out << '\n';
}

void Field(std::ostream& out, const std::string& label, const std::string& value, int indent = 0) {
  // The indent is part of the label and so counts towards the 24 columns, which keeps indented
  // values in line with the others: "  top colour:" is 13 characters and gets 11 blanks.
  Line(out, std::string(indent, ' ') + label + ":", 24, value);
}

std::string FontText(const TFontRecord& font, const CodePage& codePage) {
  return "\"" + codePage.ToUtf8(font.name) + "\", " + std::to_string(font.size) + " pt, colour " + Hex32(font.colour) +
         ", style " + std::to_string(font.style) + ", charset " + std::to_string(font.charset);
}

std::string FirstStageText(const TFirstStage& stage, std::int32_t dataStart) {
  switch (stage.kind) {
    case TFirstStageKind::Launcher:
      // The runtime follows the launcher directly, so its offset also serves as the launcher's
      // length.
      return "launcher (" + std::to_string(stage.runtimeOffset) + " bytes) and runtime (" +
             std::to_string(stage.runtimeSize) + " bytes from byte " + std::to_string(stage.runtimeOffset) + ")";
    case TFirstStageKind::Placeholder:
      return "no program (\"" + std::string(kPlaceholderStageSignature) + "\" and zeros)";
    case TFirstStageKind::Unknown:
      break;
  }
  // Reached through the break above. All that can be told here is how many bytes come before the
  // data.
  return "unknown (" + std::to_string(dataStart) + " bytes)";
}

std::string VolumeText(std::int32_t volumeSize) {
  // Zero and negative sizes both mean a package that is not split; the number is still shown, as
  // in "0 (one file)".
  return volumeSize > 0 ? std::to_string(volumeSize) + " bytes per volume" : std::to_string(volumeSize) + " (one file)";
}

void PrintRemovableDrive(const TPackageHeader& header, const CodePage& codePage, std::ostream& out) {
  Field(out, "Removable-drive mode", std::to_string(header.removableDriveMode));
  // The remaining fields are printed only for the other modes.
  if (header.removableDriveMode == rdmNormalOnly) return;
  Field(out, "Drive marker rule", std::to_string(header.driveMarkerRule));
  Field(out, "All-drives option", YesNo(header.allDrivesOption));
  Field(out, "Removable-drive folder", codePage.ToUtf8(header.removableDriveFolder));
}

void PrintBackground(const TPackageHeader& header, const CodePage& codePage, std::ostream& out) {
  Field(out, "Background window", YesNo(header.background));
  if (!header.background) return;
  const TBackgroundSettings& background = header.backgroundSettings;
  Field(out, "top colour", Hex32(background.topColour), 2);
  Field(out, "bottom colour", Hex32(background.bottomColour), 2);
  Field(out, "transparent image", YesNo(background.transparentImage), 2);
  Field(out, "top text font", FontText(background.topFont, codePage), 2);
  // The flag decides, not the colour: a stored shadow colour is left out when the shadow is off.
  Field(out, "top text shadow", background.topTextShadow ? Hex32(background.topShadowColour) : "no", 2);
  Field(out, "bottom text font", FontText(background.bottomFont, codePage), 2);
  Field(out, "bottom text shadow", background.bottomTextShadow ? Hex32(background.bottomShadowColour) : "no", 2);
}

void PrintTokens(const TPackageContents& contents, const CodePage& codePage, std::ostream& out) {
  out << "Settings tokens:\n";
  for (const TSettingsToken& token : contents.tokens) {
    std::ostringstream number;
    // setw holds for the next insertion only, so it pads the number and not the role: token 7
    // starts with three blanks.
    number << std::setw(4) << token.number << "  " << token.role;
    Line(out, number.str(), 30, codePage.ToUtf8(token.text));
  }
}

void PrintSupportFiles(const TPackageContents& contents, const CodePage& codePage, std::ostream& out) {
  out << "Support files:\n";
  for (const TSupportFileBlock& file : contents.supportFiles) {
    Line(out, "  " + file.role, 20, codePage.ToUtf8(file.name) + ", " + std::to_string(file.content.size()) + " bytes");
  }
}

void PrintMessages(const TMessageTable& messages, const CodePage& codePage, std::ostream& out) {
  out << "Messages (" << messages.Count() << "):\n";
  for (std::size_t index = 0; index < messages.Count(); ++index) {
    std::ostringstream number;
    // Index 7 gives "   7:", five characters, and one blank fills the width of 6. An index of five
    // digits already fills it and still gets one blank from Line.
    number << std::setw(4) << index << ":";
    Line(out, number.str(), 6, codePage.ToUtf8(messages.Message(index)));
  }
}

}  // namespace

void PrintInfo(const TFirstStage& firstStage, const TPackageContents& contents, const CodePage& codePage,
               std::ostream& out) {
  const TPackageHeader& header = contents.header;
  Field(out, "First stage", FirstStageText(firstStage, contents.dataStart));
  Field(out, "Data start", std::to_string(contents.dataStart));
  Field(out, "Volume size", VolumeText(contents.volumeSize));
  PrintRemovableDrive(header, codePage, out);
  Field(out, "Advanced options", YesNo(header.advancedOptions));
  Field(out, "Window gradient", YesNo(header.windowGradient));
  Field(out, "Window font", FontText(header.windowFont, codePage));
  PrintBackground(header, codePage, out);
  PrintTokens(contents, codePage, out);
  PrintSupportFiles(contents, codePage, out);
  PrintMessages(header.messages, codePage, out);
}

}  // namespace corvane
