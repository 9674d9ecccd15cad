/*
 * Assembles the sections of a package for tests and reads them back through ReadPackageSections. A
 * test starts from MinimalSections, changes one part, calls Joined and passes the bytes to
 * ReadSectionBytes. The order of kInOrder decides both the joined layout and what EndAfter cuts
 * off.
 */
#include "SectionParts.h"

#include "support/FixturePackage.h"
#include "SectionBytes.h"

namespace corvane::test {

namespace {

// This must be the order in which the reader takes the sections, since the joined bytes carry no
// section names.
constexpr std::string SectionParts::*kInOrder[] = {
    &SectionParts::components,     &SectionParts::packagedFiles,    &SectionParts::folders,
    &SectionParts::registryScript, &SectionParts::fileTypes,        &SectionParts::prerequisites,
    &SectionParts::finishOptions,  &SectionParts::uninstallCommand, &SectionParts::updateRule};

}  // namespace

std::string SectionParts::Joined() const {
  std::string bytes;
  for (auto part : kInOrder) bytes += this->*part;
  return bytes;
}

void SectionParts::EndAfter(std::string SectionParts::*last) {
  bool after = false;
  for (auto part : kInOrder) {
    // Clearing comes before the flag is updated, so `last` itself survives. With `folders`, the
    // first three parts stay and the registry script onwards is emptied.
    if (after) (this->*part).clear();
    after = after || part == last;
  }
}

std::string ZeroFileTable(std::size_t count) { return std::string(count * 24, '\0'); }

SectionParts MinimalSections() {
  SectionParts parts;
  parts.components = U8(1) + Block(U8(3) + Counted("Base") + U8(0));
  // Two table entries for one name: the support file takes index 0 and app.exe index 1.
  parts.packagedFiles = Block("app.exe") + ZeroFileTable(2);
  parts.folders = U8(255);
  parts.registryScript = Block("");
  parts.fileTypes = Block("");
  parts.prerequisites = U8(0) + U32(0);
  parts.finishOptions = U8(0);
  parts.uninstallCommand = U16(0) + U8(0);
  parts.updateRule = U8(0) + U16(0);
  return parts;
}

TLeadingExpansion ExpandTestPlaceholder(const std::string& text) {
  // The tuples deduce plain character pointers, so both have one type despite texts of different
  // length; the loop's list needs that.
  for (const auto& [token, value, shared] : {std::tuple{"%APPFOLDER%", "C:\\Program Files\\App", false},
                                             std::tuple{"%COMMONFILES%", "C:\\Program Files\\Common Files", true}}) {
    if (text.starts_with(token)) return {value + text.substr(std::string(token).size()), shared};
  }
  return {text, false};
}

TPackageSections ReadSectionBytes(const std::string& bytes) {
  FixturePackage package(bytes);
  return ReadPackageSections(package.Stream(), kSupportFileNames, ExpandTestPlaceholder);
}

}  // namespace corvane::test
