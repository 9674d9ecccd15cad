/*
 * Turns a source path, or an object around one, into a PackagedFile and parses the dates and
 * versions that go with it. FromSource fills in what the disk file tells, and PackagedFileFrom
 * then overrides single values with those the manifest states. LoadStandaloneFile puts the check
 * of the allowed keys in front for callers that have not made it themselves.
 */
#include "tools/pack/ManifestParts.h"

#include <regex>

#include "tools/pack/Dates.h"

namespace corvane {

namespace {

std::optional<FileVersion> LoadVersion(const ManifestNode& node) {
  static const std::regex pattern(R"((\d{1,5})\.(\d{1,5})\.(\d{1,5})\.(\d{1,5}))");
  std::string text = node.RawString();
  if (text == "none") return std::nullopt;
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) node.Fail("expected a version like \"1.2.3.4\" or \"none\"");
  std::uint32_t parts[4];
  for (int i = 0; i < 4; ++i) {
    unsigned long part = std::stoul(match[i + 1]);
    // Five digits reach 99999, and a number above 65535 would spill into its neighbour's bits.
    if (part > 0xFFFF) node.Fail("each number of a version is at most 65535");
    parts[i] = static_cast<std::uint32_t>(part);
  }
  return FileVersion{parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

std::uint32_t LoadModified(const ManifestNode& node) {
  auto time = ParseDosDateTime(node.RawString());
  if (!time) node.Fail("expected a local time \"YYYY-MM-DDTHH:MM:SS\" between 1980 and 2107");
  return *time;
}

// The packaged name defaults to the source's file name, the time to the source's.
PackagedFile FromSource(const ManifestNode& sourceNode) {
  // The file must exist even if the manifest overrides its name and time, and a file name the code
  // page cannot express fails here.
  std::filesystem::path source = sourceNode.SourceFile();
  return {sourceNode.InCodePage(source.filename().string()), source, DosDateTimeOfFile(source), std::nullopt};
}

}  // namespace

// Does not check for unknown keys, because the callers allow different sets; they must call
// ExpectObject first.
PackagedFile PackagedFileFrom(const ManifestNode& object) {
  PackagedFile file = FromSource(object.Member("source"));
  if (object.Has("name")) file.name = object.Member("name").Text();
  if (object.Has("version")) file.version = LoadVersion(object.Member("version"));
  if (object.Has("modified")) file.dosDateTime = LoadModified(object.Member("modified"));
  return file;
}

// With nameAllowed false, a "name" key is refused as unknown; the uninstallers are loaded this
// way.
PackagedFile LoadStandaloneFile(const ManifestNode& node, bool nameAllowed) {
  if (node.IsString()) return FromSource(node);
  if (nameAllowed) {
    node.ExpectObject({"source", "name", "version", "modified"});
  } else {
    node.ExpectObject({"source", "version", "modified"});
  }
  return PackagedFileFrom(node);
}

// The limit comes from the caller, since the fields that store day numbers can differ in width.
std::int32_t LoadDate(const ManifestNode& node, std::int32_t max) {
  auto days = ParseReleaseDate(node.RawString());
  if (!days) node.Fail("expected a date \"YYYY-MM-DD\"");
  if (*days > max) node.Fail("the date is too late for the package (at most " + std::to_string(max) + " days after 1899-12-30)");
  return *days;
}

}  // namespace corvane
