#pragma once
// An INI text (machine.ini, WININIT.INI) that keeps its lines as written, so that changing one
// value leaves the user's comments and layout alone. Section and key names ignore case.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::platform::host {

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const std::string& text);

  std::vector<std::string> SectionNames() const;
  // The value of the first `key=` line of the section; nothing when there is none.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  // The key=value lines of the section in order; a key may repeat (WININIT.INI's "NUL").
  std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;
  // The section's lines, trimmed, without blank lines and comments: sections that are lists.
  std::vector<std::string> Lines(const std::string& section) const;

  // Replaces the first `key=` line of the section, or adds one at its end (and the section when
  // it is missing).
  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Puts `lines` in place of the section's body (its comments too), adding the section when it
  // is missing.
  void ReplaceSection(const std::string& section, const std::vector<std::string>& lines);

  // Every line ended by `lineEnd` (profile files that Windows writes end them with CR LF).
  std::string Text(const std::string& lineEnd = "\n") const;

 private:
  // [first, last) line indexes of the section's body; nothing when the section is missing.
  std::optional<std::pair<std::size_t, std::size_t>> SectionBody(const std::string& section) const;
  // The end of the body without its trailing blank lines, which keep the next section apart.
  std::size_t EndOfContent(std::pair<std::size_t, std::size_t> body) const;
  void AppendSection(const std::string& section);

  std::vector<std::string> lines_;
};

}  // namespace corvane::platform::host
