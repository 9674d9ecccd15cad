/*
 * Splits an INI text into lines, which are the only state: each query scans them again, so an edit
 * leaves no index to update. Access to a section by name goes through SectionBody, which takes the
 * first header that matches; a later section of the same name shows up in SectionNames, but its
 * lines are not reached. Text joins the lines again, so those no edit touched come back as they
 * were, apart from their line ends.
 */
#include "platform/host/IniFile.h"

#include "platform/host/CaseFold.h"

namespace corvane::platform::host {

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool IsComment(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#'; }

// The name of a "[name]" line; nothing for any other line.
std::optional<std::string> SectionHeader(const std::string& line) {
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
  return Trim(trimmed.substr(1, trimmed.size() - 2));
}

std::optional<std::pair<std::string, std::string>> KeyValue(const std::string& line) {
  const std::string trimmed = Trim(line);
  const auto equals = trimmed.find('=');
  // A commented-out "; a=1" is no entry. Only the first '=' splits, so "a = b=c" gives "a" and
  // "b=c".
  if (IsComment(trimmed) || equals == std::string::npos) return std::nullopt;
  return std::make_pair(Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
}

}  // namespace

IniFile::IniFile(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    // The last line may lack its line feed. A text that ends with one gets no extra empty line,
    // since start then equals the size.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Text adds the line end its caller chooses, so a CR kept here would be doubled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& line : lines_)
    if (auto name = SectionHeader(line)) names.push_back(*name);
  return names;
}

std::optional<std::pair<std::size_t, std::size_t>> IniFile::SectionBody(const std::string& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionHeader(lines_[i]);
    if (!name || !EqualsIgnoringCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionHeader(lines_[end])) ++end;
    // A header at index 4 with the next one at 7 gives [5, 7); a header directly followed by
    // another gives an empty range.
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
  for (const auto& [name, value] : Entries(section))
    if (EqualsIgnoringCase(name, key)) return value;
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto body = SectionBody(section);
  if (!body) return entries;
  for (std::size_t i = body->first; i < body->second; ++i)
    if (auto entry = KeyValue(lines_[i])) entries.push_back(std::move(*entry));
  return entries;
}

std::vector<std::string> IniFile::Lines(const std::string& section) const {
  std::vector<std::string> result;
  const auto body = SectionBody(section);
  if (!body) return result;
  for (std::size_t i = body->first; i < body->second; ++i) {
    std::string trimmed = Trim(lines_[i]);
    if (!IsComment(trimmed)) result.push_back(std::move(trimmed));
  }
  return result;
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value;
  auto body = SectionBody(section);
  if (!body) {
    AppendSection(section);
    lines_.push_back(line);
    return;
  }
  for (std::size_t i = body->first; i < body->second; ++i) {
    const auto entry = KeyValue(lines_[i]);
    if (entry && EqualsIgnoringCase(entry->first, key)) {
      // The whole line is replaced, so the key takes the caller's spelling and the spacing around
      // '=' goes.
      lines_[i] = line;
      return;
    }
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(EndOfContent(*body)), line);
}

void IniFile::ReplaceSection(const std::string& section, const std::vector<std::string>& lines) {
  auto body = SectionBody(section);
  if (!body) {
    AppendSection(section);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    return;
  }
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(body->first);
  lines_.erase(first, lines_.begin() + static_cast<std::ptrdiff_t>(EndOfContent(*body)));
  // The erase made `first` invalid, so the position is counted from begin() again.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(body->first), lines.begin(), lines.end());
}

std::size_t IniFile::EndOfContent(std::pair<std::size_t, std::size_t> body) const {
  std::size_t end = body.second;
  while (end > body.first && Trim(lines_[end - 1]).empty()) --end;
  return end;
}

void IniFile::AppendSection(const std::string& section) {
  // Sets the new section apart by one blank line, unless the text is empty or already ends with a
  // blank one.
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + section + "]");
}

std::string IniFile::Text(const std::string& lineEnd) const {
  std::string text;
  for (const auto& line : lines_) text += line + lineEnd;
  return text;
}

}  // namespace corvane::platform::host
