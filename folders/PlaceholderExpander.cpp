/*
 * Replaces tokens between percent signs with folder paths, either one at the start of a text or
 * those throughout it. Both ways measure the token with LeadingTokenLength, upper-case it and ask
 * ReplacementOf, which answers with the removable drive's folder or searches the sources through
 * ValueOf. A token without a value stays in the text as it stands. ExpandSpecialFolders writes its
 * results back into the list that ValueOf searches first, so the order of that list matters.
 */
#include "folders/PlaceholderExpander.h"

#include <array>
#include <string_view>

#include "folders/AsciiCase.h"
#include "folders/Paths.h"

namespace corvane {
namespace {

struct TFixedToken {
  std::string_view token;
  // A pointer to the member, not its value: the table can be constant while the folder is read
  // from systemFolders_ at each lookup.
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

// Compares ranges instead of calling isalnum, whose answer depends on the locale and which is
// undefined for negative char values.
bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The length of the token that starts a text of `size` characters, `at(i)` giving character i,
// both percent signs included; 0 when there is none.
template <class CharacterAt>
std::size_t LeadingTokenLength(std::size_t size, CharacterAt at) {
  // In "%WINDOWS%\x" the scan stops at index 8 and the length is 9. A blank or the end of the text
  // before the second "%" gives 0, while "%%" counts as a token of length 2.
  if (size == 0 || at(0) != '%') return 0;
  std::size_t end = 1;
  while (end < size && IsAsciiLetterOrDigit(at(end))) ++end;
  return end < size && at(end) == '%' ? end + 1 : 0;
}

std::size_t LeadingTokenLength(const std::string& text) {
  return LeadingTokenLength(text.size(), [&](std::size_t i) { return text[i]; });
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
  std::optional<TReplacement> replacement = ReplacementOf(AsciiUpperCase(text.substr(0, tokenLength)));
  if (!replacement) return {text, false};
  // Only the leading token is replaced; further tokens in the rest or in the value stay
  // unexpanded.
  if (replacement->keepsRest) replacement->expansion.text += text.substr(tokenLength);
  return replacement->expansion;
}

// Expects the token upper-cased. In removable-drive mode nothing is looked up, so even an unknown
// token is replaced. With the folder "E:\Tool", "%APPFOLDER%\bin\a.exe" becomes
// "E:\Tool\bin\a.exe", but "%SYSTEM%\a.dll" becomes just "E:\Tool".
std::optional<TPlaceholderExpander::TReplacement> TPlaceholderExpander::ReplacementOf(const std::string& token) const {
  // A removable drive gets the application's files only, all in its one folder.
  if (removableDrivePath_) return TReplacement{{removableDriveFolder_, false}, token == "%APPFOLDER%"};
  std::optional<TExpansion> value = ValueOf(token);
  if (!value) return std::nullopt;
  return TReplacement{std::move(*value)};
}

void TPlaceholderExpander::ReplaceLeadingToken(std::string& reversedText) const {
  const std::size_t size = reversedText.size();
  // Character 0 of the text is the last one of the reversed string, so the token is measured from
  // the back.
  const std::size_t tokenLength =
      LeadingTokenLength(size, [&](std::size_t i) { return reversedText[size - 1 - i]; });
  if (tokenLength == 0) return;
  const std::string token(reversedText.rbegin(), reversedText.rbegin() + static_cast<std::ptrdiff_t>(tokenLength));
  const std::optional<TReplacement> replacement = ReplacementOf(AsciiUpperCase(token));
  if (!replacement) return;
  // Cuts the token, or the whole text, off the end and appends the value backwards. "%DESKTOP%\a"
  // is held as "a\%POTKSED%"; with the value "C:\D" it becomes "a\" and then "a\D\:C", which reads
  // "C:\D\a".
  reversedText.resize(replacement->keepsRest ? size - tokenLength : 0);
  reversedText.append(replacement->expansion.text.rbegin(), replacement->expansion.text.rend());
}

// The text still to scan is kept reversed, so that a value takes a token's place at the cost of the
// value alone, not of the text after it.
std::string TPlaceholderExpander::ExpandPlaceholders(const std::string& text) const {
  std::string pending(text.rbegin(), text.rend());
  std::string done;
  const auto moveOn = [&] {
    // A token may have an empty value and leave nothing pending, and back() on an empty string is
    // undefined.
    if (pending.empty()) return;
    done += pending.back();
    pending.pop_back();
  };
  ReplaceLeadingToken(pending);
  // The first character of an inserted value moves on untried, here and in the loop, so a value
  // that begins with its own token is not replaced again at the same spot.
  moveOn();
  // A single remaining character cannot be a token. Each round works on the front of the pending
  // text, and the sum of both parts is the current length of the whole.
  while (pending.size() > 1 && done.size() + pending.size() <= kMaxExpandedLength) {
    if (pending.back() == '%') ReplaceLeadingToken(pending);
    moveOn();
  }
  // Adds what the loop left, the last character or everything pending once the limit was passed,
  // without expanding it.
  done.append(pending.rbegin(), pending.rend());
  return done;
}

// The first source that knows the token wins, so a special folder with the key "%DESKTOP%" hides
// the system's desktop folder.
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
  // A package at "D:\Setup\p.exe" gives "D:", one on a network share gives "\\server\share".
  if (token == "%SETUPDRIVE%") return TExpansion{ExtractFileDrive(packagePath_), false};
  return std::nullopt;
}

// Makes a single pass. With "%APPFOLDER%" as "%PROGRAMFILES%\V" listed first, a later
// "%APPFOLDER%\Data" becomes "C:\Program Files\V\Data"; in the opposite order it would take over
// the unexpanded "%PROGRAMFILES%\V" and keep that token.
void ExpandSpecialFolders(TSpecialFolders& folders, const TPlaceholderExpander& expander) {
  for (TSpecialFolders::Entry& entry : folders) {
    entry.folder.path = expander.ExpandLeadingPlaceholder(entry.folder.path).text;
  }
}

}  // namespace corvane
