/*
 * Converts a registry store to REGEDIT4 text and back. The formatting half walks the key tree and
 * picks for each value a notation that the parsing half restores byte for byte. The parser joins
 * continued lines, then treats each as a key line, which selects or removes a key, or as a value
 * line, which changes the selected key. The record functions produce small blocks in the same
 * syntax, each with its own key line, so that a single change can be applied later through
 * ApplyRegText. Errors in the text are thrown with file name and line number.
 */
#include "platform/host/RegFileFormat.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/host/PathParts.h"

namespace corvane::platform::host {

namespace {

constexpr const char* kHeader = "REGEDIT4";

// Control characters could end a line or, after a line break, open a key; they are written as
// two hex digits after `introducer`.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The introducer, two digits and the closing zero fill the buffer exactly; a line feed with
// introducer 'x' gives `x0a`. The unsigned cast keeps a negative char from printing as more than
// two digits.
void AppendHexByte(std::string& out, char introducer, char c) {
  char escape[4];
  std::snprintf(escape, sizeof escape, "%c%02x", introducer, static_cast<unsigned char>(c));
  out += escape;
}

std::string Quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (IsControl(c)) {
      result += '\\';
      AppendHexByte(result, 'x', c);
      continue;
    }
    // Backslash and quote are the characters ReadQuoted treats specially, so both get a backslash:
    // `a"b\` is written as `"a\"b\\"`.
    if (c == '\\' || c == '"') result += '\\';
    result += c;
  }
  return result + "\"";
}

// A key name between the backslashes of a key line: "%" and control characters as %hh.
std::string EscapedKeyName(const std::string& name) {
  std::string result;
  for (char c : name) {
    // The percent sign itself must be escaped, or a name containing `%41` would be read back as
    // `A`. It is written as `%2541`, which decodes to `%41` again.
    if (IsControl(c) || c == '%')
      AppendHexByte(result, '%', c);
    else
      result += c;
  }
  return result;
}

// Recurses up to the key without a parent, whose name starts the path. Each name is escaped on its
// own, so the backslashes between them remain separators.
std::string EscapedKeyPath(const RegistryKey& key) {
  const std::string name = EscapedKeyName(key.Name());
  return key.Parent() ? EscapedKeyPath(*key.Parent()) + "\\" + name : name;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte of the two hex digits at `at`; nothing unless both are there.
std::optional<char> HexByteAt(const std::string& text, std::size_t at) {
  if (at + 1 >= text.size() || HexDigit(text[at]) < 0 || HexDigit(text[at + 1]) < 0) return std::nullopt;
  return static_cast<char>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1]));
}

std::string UnescapedKeyName(const std::string& name) {
  std::string result;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A percent sign without two hex digits after it stands for itself, so a hand-written `100%`
    // survives unchanged.
    const auto byte = name[i] == '%' ? HexByteAt(name, i + 1) : std::nullopt;
    result += byte ? *byte : name[i];
    if (byte) i += 2;
  }
  return result;
}

std::string ValueLine(const RegistryValue& value, const std::string& data) {
  // The unnamed value is a bare `@`; a value really named "@" is quoted and so stays distinct.
  return (value.name.empty() ? std::string("@") : Quoted(value.name)) + "=" + data + "\n";
}

std::string HexBytes(const std::vector<std::uint8_t>& data) {
  std::string result;
  char byte[4];
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%02x", data[i]);
    if (i > 0) result += ',';
    result += byte;
  }
  return result;
}

// A REG_SZ that the quoted form carries exactly: one terminating zero and no line breaks.
bool IsPlainText(const std::vector<std::uint8_t>& data) {
  if (data.empty() || data.back() != 0) return false;
  return std::none_of(data.begin(), data.end() - 1, [](std::uint8_t c) { return c == 0 || c == '\r' || c == '\n'; });
}

// The readable forms are used just where they restore the same bytes. A REG_SZ holding "a" without
// its zero becomes `hex(1):61`, and a DWORD value that is not four bytes long also falls through
// to the typed hex form.
std::string FormatData(const RegistryValue& value) {
  const auto& data = value.data;
  if (value.type == regSz && IsPlainText(data)) return Quoted(std::string(data.begin(), data.end() - 1));
  if (value.type == regDword && data.size() == 4) {
    char text[16];
    std::snprintf(text, sizeof text, "dword:%08x",
                  static_cast<unsigned>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<unsigned>(data[3]) << 24));
    return text;
  }
  if (value.type == regBinary) return "hex:" + HexBytes(data);
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(value.type));
  return prefix + HexBytes(data);
}

void FormatKey(const RegistryKey& key, const std::string& path, std::string& out) {
  out += "[" + path + "]\n";
  for (const auto& value : key.Values()) out += ValueLine(value, FormatData(value));
  out += "\n";
  // `path` is already escaped, so only the subkey's own name is escaped here. A key's values are
  // written before its subkeys because each key line changes which key the following values belong
  // to.
  for (const auto& subKey : key.SubKeys()) FormatKey(*subKey, path + "\\" + EscapedKeyName(subKey->Name()), out);
}

// Parses one text into a store. It keeps references to the text, the store and the file name, so
// they must outlive it. Changes are applied as lines are read, so lines before a failing one have
// already taken effect when the exception is thrown. `key_` is the key that value lines apply to,
// null before the first key line and after a removal.
class RegFileParser {
 public:
  RegFileParser(const std::string& text, RegistryStore& store, const std::string& fileName, std::size_t linesBefore)
      : text_(text), store_(store), fileName_(fileName), lineNumber_(linesBefore) {}

  void Parse(bool headerSeen) {
    while (NextLine()) {
      // Blank lines and comments are skipped before the header check, so they may precede
      // REGEDIT4.
      if (line_.empty() || line_[0] == ';') continue;
      if (!headerSeen) {
        if (line_ != kHeader) Fail("expected REGEDIT4");
        headerSeen = true;
      } else if (line_[0] == '[') {
        OpenKey();
      } else {
        ReadValue();
      }
    }
    if (!headerSeen) Fail("expected REGEDIT4");
  }

 private:
  // The next logical line, with continuation lines (ending in a backslash) joined; false at the end.
  bool NextLine() {
    if (position_ >= text_.size()) return false;
    line_.clear();
    for (;;) {
      const std::string physical = NextPhysicalLine();
      const auto first = physical.find_first_not_of(" \t");
      if (first != std::string::npos) line_ += physical.substr(first);
      // `"a"=hex:01,\` followed by `  02` becomes `"a"=hex:01,02`, as the indentation was trimmed
      // above. A backslash on the last line of the text has nothing to join and is kept.
      if (line_.empty() || line_.back() != '\\' || position_ >= text_.size()) return true;
      line_.pop_back();
    }
  }

  std::string NextPhysicalLine() {
    // Counts physical lines, so an error in a joined line is reported at the last line it took in.
    ++lineNumber_;
    auto end = text_.find('\n', position_);
    if (end == std::string::npos) end = text_.size();
    std::string physical = text_.substr(position_, end - position_);
    // This can pass the end of the text by one when the last line has no line feed; the callers'
    // `>=` test allows for that.
    position_ = end + 1;
    while (!physical.empty() && (physical.back() == '\r' || physical.back() == ' ' || physical.back() == '\t'))
      physical.pop_back();
    return physical;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw Exception(fileName_ + " line " + std::to_string(lineNumber_) + ": " + what);
  }

  // "[path]" opens the key, creating it; "[-path]" removes it with its subkeys.
  void OpenKey() {
    // The last bracket ends the path, so a key name may contain `]` itself. With `[` or `[-` in
    // front, `close` is never before `first`, and the length below cannot wrap.
    const auto close = line_.rfind(']');
    if (close == std::string::npos) Fail("a key line must end with ]");
    const bool removal = line_.size() > 1 && line_[1] == '-';
    const std::size_t first = removal ? 2 : 1;
    auto parts = SplitAtBackslashes(line_.substr(first, close - first));
    if (parts.empty()) Fail("unknown root key");
    const std::string hive = AnsiUpperCase(parts.front());
    parts.erase(parts.begin());
    if (hive == "HKEY_CLASSES_ROOT") {
      // Classes have no root of their own in the store: the path is put in front and the key is
      // looked up under the local machine.
      const auto classes = SplitAtBackslashes(kClassesRootPath);
      parts.insert(parts.begin(), classes.begin(), classes.end());
    } else if (hive != "HKEY_LOCAL_MACHINE" && hive != "HKEY_CURRENT_USER") {
      Fail("unknown root key " + hive);
    }
    key_ = store_.RootPointer(hive == "HKEY_CURRENT_USER" ? Hive::CurrentUser : Hive::LocalMachine);
    if (removal) {
      RemoveKey(parts);
      return;
    }
    // Names are unescaped after the split, so a backslash written as `%5c` stays within one name.
    for (const auto& part : parts) key_ = key_->CreateSubKey(UnescapedKeyName(part));
  }

  void RemoveKey(const std::vector<std::string>& parts) {
    // The walk stops at the first missing key, which makes removing an absent key harmless. A bare
    // root has no parts and is not removed.
    for (std::size_t i = 0; key_ && i + 1 < parts.size(); ++i) key_ = key_->FindSubKey(UnescapedKeyName(parts[i]));
    if (key_ && !parts.empty()) key_->RemoveSubKey(UnescapedKeyName(parts.back()));
    // The selection is cleared so that a value line directly after a removal fails instead of
    // landing in the removed key's parent.
    key_ = nullptr;
  }

  // name=data sets the value; name=- removes it.
  void ReadValue() {
    if (!key_) Fail("a value outside a key");
    std::size_t at = 0;
    std::string name;
    if (line_[0] == '@') {
      at = 1;
    } else if (line_[0] == '"') {
      name = ReadQuoted(at);
    } else {
      Fail("expected a value name");
    }
    if (at >= line_.size() || line_[at] != '=') Fail("expected = after the value name");
    ++at;
    // The whole rest of the line must be a bare `-`; a quoted `"-"` is ordinary text data.
    if (line_.compare(at, std::string::npos, "-") == 0) {
      key_->RemoveValue(name);
      return;
    }
    std::uint32_t type = regNone;
    auto data = ReadData(at, type);
    key_->SetValue(name, type, std::move(data));
  }

  // A "..." text starting at `at`; leaves `at` after the closing quote.
  std::string ReadQuoted(std::size_t& at) const {
    std::string text;
    // ReadEscape leaves `at` on the escape's last character and the loop steps past it, so an
    // escaped quote never ends the text. For `\x0a`, `at` goes from the backslash to `x`, then to
    // `a`.
    for (++at; at < line_.size() && line_[at] != '"'; ++at) text += line_[at] == '\\' ? ReadEscape(++at) : line_[at];
    if (at >= line_.size()) Fail("unterminated text");
    ++at;
    return text;
  }

  // The character of the escape whose letter is at `at` (\\, \" or \xhh); leaves `at` on its last
  // character.
  char ReadEscape(std::size_t& at) const {
    if (at < line_.size() && (line_[at] == '\\' || line_[at] == '"')) return line_[at];
    const auto byte = at < line_.size() && line_[at] == 'x' ? HexByteAt(line_, at + 1) : std::nullopt;
    if (!byte) Fail("only \\\\, \\\" and \\xhh escapes");
    at += 2;
    return *byte;
  }

  std::vector<std::uint8_t> ReadData(std::size_t at, std::uint32_t& type) const {
    const std::string rest = line_.substr(at);
    if (!rest.empty() && rest[0] == '"') {
      type = regSz;
      std::size_t end = at;
      const std::string text = ReadQuoted(end);
      if (end != line_.size()) Fail("text after the closing quote");
      std::vector<std::uint8_t> data(text.begin(), text.end());
      // Restores the terminating zero that FormatData left out: `"ab"` becomes 61 62 00.
      data.push_back(0);
      return data;
    }
    if (rest.rfind("dword:", 0) == 0) {
      type = regDword;
      const std::uint32_t number = ParseHex(rest.substr(6), 8, "dword: wants up to 8 hex digits");
      // The number is stored low byte first, the order in which FormatData reads it:
      // `dword:00000010` gives 10 00 00 00.
      return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
              static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
    }
    if (rest.rfind("hex:", 0) == 0) {
      type = regBinary;
      return ParseBytes(rest.substr(4));
    }
    if (rest.rfind("hex(", 0) == 0) {
      const auto close = rest.find("):");
      if (close == std::string::npos) Fail("hex(N): expected");
      type = ParseHex(rest.substr(4, close - 4), 8, "hex(N): wants a hexadecimal type");
      return ParseBytes(rest.substr(close + 2));
    }
    Fail("unknown value data");
  }

  std::uint32_t ParseHex(const std::string& digits, std::size_t maxDigits, const char* complaint) const {
    // Checking the digits first keeps out signs and `0x`, which stoul would accept, and keeps its
    // own exceptions from replacing Fail's message. With at most 8 digits the result fits 32 bits.
    if (digits.empty() || digits.size() > maxDigits || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      Fail(complaint);
    return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
  }

  std::vector<std::uint8_t> ParseBytes(const std::string& list) const {
    std::vector<std::uint8_t> bytes;
    std::size_t start = 0;
    // An empty list gives no bytes, and a trailing comma is accepted because the loop ends there.
    // An empty item in the middle, as in `01,,02`, fails in ParseHex.
    while (start < list.size()) {
      auto end = list.find(',', start);
      if (end == std::string::npos) end = list.size();
      std::string item = list.substr(start, end - start);
      item.erase(std::remove_if(item.begin(), item.end(), [](char c) { return c == ' ' || c == '\t'; }), item.end());
      bytes.push_back(static_cast<std::uint8_t>(ParseHex(item, 2, "hex bytes are two hex digits each")));
      start = end + 1;
    }
    return bytes;
  }

  const std::string& text_;
  RegistryStore& store_;
  const std::string& fileName_;
  std::size_t position_ = 0;
  std::size_t lineNumber_;
  std::string line_;
  std::shared_ptr<RegistryKey> key_;
};

}  // namespace

std::string FormatRegFile(const RegistryStore& store) {
  std::string out = std::string(kHeader) + "\n\n";
  FormatKey(store.Root(Hive::LocalMachine), "HKEY_LOCAL_MACHINE", out);
  FormatKey(store.Root(Hive::CurrentUser), "HKEY_CURRENT_USER", out);
  return out;
}

RegistryStore ParseRegFile(const std::string& text, const std::string& fileName) {
  RegistryStore store;
  ApplyRegText(text, store, fileName, 0);
  return store;
}

void ApplyRegText(const std::string& text, RegistryStore& store, const std::string& fileName, std::size_t linesBefore) {
  // A count above zero means the text continues a file whose header was already read, so none is
  // expected here, and line numbers in errors go on from that count.
  RegFileParser(text, store, fileName, linesBefore).Parse(linesBefore > 0);
}

std::string KeyRecord(const RegistryKey& key) { return "[" + EscapedKeyPath(key) + "]\n\n"; }

std::string KeyRemovalRecord(const RegistryKey& key) { return "[-" + EscapedKeyPath(key) + "]\n\n"; }

std::string ValueRecord(const RegistryKey& key, const RegistryValue& value) {
  return "[" + EscapedKeyPath(key) + "]\n" + ValueLine(value, FormatData(value)) + "\n";
}

std::string ValueRemovalRecord(const RegistryKey& key, const std::string& name) {
  // The value serves just to carry the name; with `-` as data the line reads `"name"=-`, which
  // ReadValue takes as a removal.
  return "[" + EscapedKeyPath(key) + "]\n" + ValueLine(RegistryValue{name, regNone, {}}, "-") + "\n";
}

}  // namespace corvane::platform::host
