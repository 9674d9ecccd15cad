#include "tools/inspect/InfoReport.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace corvane {
namespace {

std::string Hex32(std::uint32_t value) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// "label   value", without trailing blanks when the value is empty.
void Line(std::ostream& out, const std::string& label, std::size_t width, const std::string& value) {
  out << label;
  if (!value.empty()) out << std::string(width > label.size() ? width - label.size() : 1, ' ') << value;
  out << '\n';
}

void Field(std::ostream& out, const std::string& label, const std::string& value, int indent = 0) {
  Line(out, std::string(indent, ' ') + label + ":", 24, value);
}

std::string FontText(const TFontRecord& font) {
  return "\"" + font.name + "\", " + std::to_string(font.size) + " pt, colour " + Hex32(font.colour) + ", style " +
         std::to_string(font.style) + ", charset " + std::to_string(font.charset);
}

std::string VolumeText(std::int32_t volumeSize) {
  return volumeSize > 0 ? std::to_string(volumeSize) + " bytes per volume" : std::to_string(volumeSize) + " (one file)";
}

void PrintRemovableDrive(const TPackageHeader& header, std::ostream& out) {
  Field(out, "Removable-drive mode", std::to_string(header.removableDriveMode));
  if (header.removableDriveMode == rdmNormalOnly) return;
  Field(out, "Drive marker rule", std::to_string(header.driveMarkerRule));
  Field(out, "All-drives option", YesNo(header.allDrivesOption));
  Field(out, "Removable-drive folder", header.removableDriveFolder);
}

void PrintBackground(const TPackageHeader& header, std::ostream& out) {
  Field(out, "Background window", YesNo(header.background));
  if (!header.background) return;
  const TBackgroundSettings& background = header.backgroundSettings;
  Field(out, "top colour", Hex32(background.topColour), 2);
  Field(out, "bottom colour", Hex32(background.bottomColour), 2);
  Field(out, "transparent image", YesNo(background.transparentImage), 2);
  Field(out, "top text font", FontText(background.topFont), 2);
  Field(out, "top text shadow", background.topTextShadow ? Hex32(background.topShadowColour) : "no", 2);
  Field(out, "bottom text font", FontText(background.bottomFont), 2);
  Field(out, "bottom text shadow", background.bottomTextShadow ? Hex32(background.bottomShadowColour) : "no", 2);
}

void PrintTokens(const TPackageContents& contents, std::ostream& out) {
  out << "Settings tokens:\n";
  for (const TSettingsToken& token : contents.tokens) {
    std::ostringstream number;
    number << std::setw(4) << token.number << "  " << token.role;
    Line(out, number.str(), 30, token.text);
  }
}

void PrintSupportFiles(const TPackageContents& contents, std::ostream& out) {
  out << "Support files:\n";
  for (const TPackagedSupportFile& file : contents.supportFiles) {
    Line(out, "  " + file.role, 20, file.name + ", " + std::to_string(file.size) + " bytes");
  }
}

void PrintMessages(const TMessageTable& messages, std::ostream& out) {
  out << "Messages (" << messages.Count() << "):\n";
  for (std::size_t index = 0; index < messages.Count(); ++index) {
    std::ostringstream number;
    number << std::setw(4) << index << ":";
    Line(out, number.str(), 6, messages.Message(index));
  }
}

}  // namespace

void PrintInfo(const TPackageContents& contents, std::ostream& out) {
  const TPackageHeader& header = contents.header;
  Field(out, "Data start", std::to_string(contents.dataStart));
  Field(out, "Volume size", VolumeText(contents.volumeSize));
  PrintRemovableDrive(header, out);
  Field(out, "Advanced options", YesNo(header.advancedOptions));
  Field(out, "Window gradient", YesNo(header.windowGradient));
  Field(out, "Window font", FontText(header.windowFont));
  PrintBackground(header, out);
  PrintTokens(contents, out);
  PrintSupportFiles(contents, out);
  PrintMessages(header.messages, out);
}

}  // namespace corvane
