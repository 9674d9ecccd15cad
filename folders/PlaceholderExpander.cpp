#include "folders/PlaceholderExpander.h"

#include <array>
#include <string_view>

#include "folders/AsciiCase.h"
#include "folders/Paths.h"

namespace corvane {
namespace {

struct TFixedToken {
  std::string_view token;
  std::string TSystemFolders::*value;
  bool shared;
};

// In the order they are compared; %SETUPFOLDER% and %SETUPDRIVE% follow them.
constexpr std::array<TFixedToken, 15> kFixedTokens{{
    {"%PROGRAMFILES%", &TSystemFolders::programFiles, false},
    {"%COMMONFILES%", &TSystemFolders::commonFiles, true},
    {"%STARTMENU%", &TSystemFolders::startMenu, false},
    {"%PROGRAMSMENU%", &TSystemFolders::programs, false},
    {"%DESKTOP%", &TSystemFolders::desktop, false},
    {"%SENDTO%", &TSystemFolders::sendTo, false},
    {"%STARTUP%", &TSystemFolders::startup, false},
    {"%MYDOCUMENTS%", &TSystemFolders::myDocuments, false},
    {"%COMMONDOCUMENTS%", &TSystemFolders::commonDocuments, false},
    {"%APPDATAROOT%", &TSystemFolders::appData, false},
    {"%LOCALAPPDATAROOT%", &TSystemFolders::localAppData, false},
    {"%COMMONAPPDATAROOT%", &TSystemFolders::commonAppData, false},
    {"%WINDOWS%", &TSystemFolders::windows, true},
    {"%SYSTEM%", &TSystemFolders::system, true},
    {"%SYSTEMDRIVE%", &TSystemFolders::systemDrive, false},
}};

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The length of the token that starts the text, both percent signs included; 0 when there is none.
std::size_t LeadingTokenLength(const std::string& text) {
  if (text.empty() || text[0] != '%') return 0;
  std::size_t end = 1;
  while (end < text.size() && IsAsciiLetterOrDigit(text[end])) ++end;
  return end < text.size() && text[end] == '%' ? end + 1 : 0;
}

}  // namespace

TPlaceholderExpander::TPlaceholderExpander(const TSystemFolders& systemFolders, const TSpecialFolders& specialFolders,
                                           const TSystemFolderList& systemFolderList, const std::string& packagePath,
                                           const bool& removableDrivePath, const std::string& removableDriveFolder)
    : systemFolders_(systemFolders),
      specialFolders_(specialFolders),
      systemFolderList_(systemFolderList),
      packagePath_(packagePath),
      removableDrivePath_(removableDrivePath),
      removableDriveFolder_(removableDriveFolder) {}

TExpansion TPlaceholderExpander::ExpandLeadingPlaceholder(const std::string& text) const {
  const std::size_t tokenLength = LeadingTokenLength(text);
  if (tokenLength == 0) return {text, false};
  const std::string token = AsciiUpperCase(text.substr(0, tokenLength));
  const std::string rest = text.substr(tokenLength);
  // A removable drive gets the application's files only, all in its one folder.
  if (removableDrivePath_) {
    return {token == "%APPFOLDER%" ? removableDriveFolder_ + rest : removableDriveFolder_, false};
  }
  std::optional<TExpansion> value = ValueOf(token);
  if (!value) return {text, false};
  value->text += rest;
  return *value;
}

std::string TPlaceholderExpander::ExpandPlaceholders(const std::string& text) const {
  std::string result = ExpandLeadingPlaceholder(text).text;
  for (std::size_t start = 1; start + 1 < result.size() && result.size() <= kMaxExpandedLength; ++start) {
    if (result[start] == '%') result = result.substr(0, start) + ExpandLeadingPlaceholder(result.substr(start)).text;
  }
  return result;
}

std::optional<TExpansion> TPlaceholderExpander::ValueOf(const std::string& token) const {
  if (const TSpecialFolder* folder = specialFolders_.Find(token)) return TExpansion{folder->path, folder->shared};
  if (std::optional<TExpansion> fixed = FixedValueOf(token)) return fixed;
  if (const TSystemFolderList::Entry* entry = systemFolderList_.Find(token)) {
    return TExpansion{entry->value, entry->shared};
  }
  return std::nullopt;
}

std::optional<TExpansion> TPlaceholderExpander::FixedValueOf(const std::string& token) const {
  for (const TFixedToken& fixed : kFixedTokens) {
    if (token == fixed.token) return TExpansion{systemFolders_.*fixed.value, fixed.shared};
  }
  // Unlike every other value, the setup folder keeps its trailing backslash.
  if (token == "%SETUPFOLDER%") return TExpansion{ExtractFilePath(packagePath_), false};
  if (token == "%SETUPDRIVE%") return TExpansion{ExtractFileDrive(packagePath_), false};
  return std::nullopt;
}

void ExpandSpecialFolders(TSpecialFolders& folders, const TPlaceholderExpander& expander) {
  for (TSpecialFolders::Entry& entry : folders) {
    entry.folder.path = expander.ExpandLeadingPlaceholder(entry.folder.path).text;
  }
}

}  // namespace corvane
