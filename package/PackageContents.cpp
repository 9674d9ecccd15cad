/*
 * Reads a package from its header to the end of its sections into one structure. The header yields
 * the settings string, ReadTokens pairs its tokens with roles, and the tokens that name support
 * files tell ReadSupportFiles which blocks come next in the stream. The names of those files then
 * go to the section reader. Each stage depends on the stream position and the results of the one
 * before, so their order is fixed.
 */
#include "package/PackageContents.h"

#include <array>

#include "package/Sections.h"
#include "package/SupportFiles.h"

namespace corvane {
namespace {

struct TTokenRole {
  const char* role;
  bool namesSupportFile;
};

// The order is the order of the tokens in the settings string, since a role is matched to its
// token by position alone. Moving an entry would give the wrong text to that role and to others.
constexpr std::array<TTokenRole, 14> kWelcomeAndFolderTokens = {{
    {"company name", false},
    {"company web address", false},
    {"product name", false},
    {"product web address", false},
    {"version", false},
    {"release date", false},
    {"extra line", false},
    {"icon file", true},
    {"readme file", true},
    {"licence file", true},
    {"support DLL", true},
    {"%APPFOLDER% path", false},
    {"%APPCOMMONFOLDER% path", false},
    {"%APPMENU% path", false},
}};

// Only present when the header's background flag is set.
constexpr std::array<TTokenRole, 3> kBackgroundTokens = {{
    {"background image", true},
    {"background top text", false},
    {"background bottom text", false},
}};

template <std::size_t N>
void ReadTokens(TPackageContents& contents, const std::array<TTokenRole, N>& roles) {
  for (const TTokenRole& role : roles) {
    // Numbering continues from the tokens already read, so the three background tokens become 15
    // to 17.
    const int number = static_cast<int>(contents.tokens.size()) + 1;
    // NextSettingsToken advances the cursor kept in the header, which is how the second ReadTokens
    // call continues where the first stopped.
    contents.tokens.push_back({number, role.role, contents.header.settings.NextSettingsToken(), role.namesSupportFile});
  }
}

// The support files' blocks follow the header in token order, one for each non-empty token.
void ReadSupportFiles(TPackageStream& package, TPackageContents& contents) {
  for (const TSettingsToken& token : contents.tokens) {
    // An empty token has no block in the package; reading one for it would take the block of the
    // next support file.
    if (!token.namesSupportFile || token.text.empty()) continue;
    // The name is checked before its block is read.
    CheckSupportFileName(token.text);
    contents.supportFiles.push_back({token.role, token.text, package.ReadCompressedBlock()});
  }
}

std::vector<std::string> SupportFileNames(const TPackageContents& contents) {
  std::vector<std::string> names;
  for (const TSupportFileBlock& file : contents.supportFiles) names.push_back(file.name);
  return names;
}

}  // namespace

TPackageContents ReadPackageContents(TPackageStream& package) {
  TPackageContents contents;
  contents.dataStart = package.DataStart();
  contents.volumeSize = package.VolumeSize();
  contents.header = ReadHeader(package);
  ReadTokens(contents, kWelcomeAndFolderTokens);
  // This must come before the support files, because the background image token can add a block of
  // its own.
  if (contents.header.background) ReadTokens(contents, kBackgroundTokens);
  ReadSupportFiles(package, contents);
  contents.sections = ReadPackageSections(package, SupportFileNames(contents), nullptr);
  return contents;
}

}  // namespace corvane
