#include "platform/host/RegFileFormat.h"

#include <algorithm>
#include <cstdio>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace corvane::platform::host {

namespace {

constexpr const char* kHeader = "REGEDIT4";

std::string Quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') result += '\\';
    result += c;
  }
  return result + "\"";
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
  for (const auto& value : key.Values())
    out += (value.name.empty() ? std::string("@") : Quoted(value.name)) + "=" + FormatData(value) + "\n";
  out += "\n";
  for (const auto& subKey : key.SubKeys()) FormatKey(*subKey, path + "\\" + subKey->Name(), out);
}

class RegFileParser {
 public:
  explicit RegFileParser(const std::string& text) : text_(text) {}

  RegistryStore Parse() {
    bool headerSeen = false;
    while (NextLine()) {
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
    return std::move(store_);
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
      if (line_.empty() || line_.back() != '\\' || position_ >= text_.size()) return true;
      line_.pop_back();
    }
  }

  std::string NextPhysicalLine() {
    ++lineNumber_;
    auto end = text_.find('\n', position_);
    if (end == std::string::npos) end = text_.size();
    std::string physical = text_.substr(position_, end - position_);
    position_ = end + 1;
    while (!physical.empty() && (physical.back() == '\r' || physical.back() == ' ' || physical.back() == '\t'))
      physical.pop_back();
    return physical;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw Exception("registry.reg line " + std::to_string(lineNumber_) + ": " + what);
  }

  void OpenKey() {
    const auto close = line_.rfind(']');
    if (close == std::string::npos) Fail("a key line must end with ]");
    const std::string path = line_.substr(1, close - 1);
    const auto separator = path.find('\\');
    const std::string hive = AnsiUpperCase(path.substr(0, separator));
    std::string below = separator == std::string::npos ? "" : path.substr(separator + 1);
    if (hive == "HKEY_CLASSES_ROOT") {
      below = std::string(kClassesRootPath) + "\\" + below;
    } else if (hive != "HKEY_LOCAL_MACHINE" && hive != "HKEY_CURRENT_USER") {
      Fail("unknown root key " + hive);
    }
    key_ = CreateKeyPath(store_.RootPointer(hive == "HKEY_CURRENT_USER" ? Hive::CurrentUser : Hive::LocalMachine), below);
  }

  void ReadValue() {
    if (!key_) Fail("a value before the first key");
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
    std::uint32_t type = regNone;
    auto data = ReadData(at, type);
    key_->SetValue(name, type, std::move(data));
  }

  // A "..." text starting at `at`; leaves `at` after the closing quote.
  std::string ReadQuoted(std::size_t& at) const {
    std::string text;
    for (++at; at < line_.size() && line_[at] != '"'; ++at) {
      if (line_[at] == '\\') {
        if (++at >= line_.size() || (line_[at] != '\\' && line_[at] != '"')) Fail("only \\\\ and \\\" escapes");
      }
      text += line_[at];
    }
    if (at >= line_.size()) Fail("unterminated text");
    ++at;
    return text;
  }

  std::vector<std::uint8_t> ReadData(std::size_t at, std::uint32_t& type) const {
    const std::string rest = line_.substr(at);
    if (!rest.empty() && rest[0] == '"') {
      type = regSz;
      std::size_t end = at;
      const std::string text = ReadQuoted(end);
      if (end != line_.size()) Fail("text after the closing quote");
      std::vector<std::uint8_t> data(text.begin(), text.end());
      data.push_back(0);
      return data;
    }
    if (rest.rfind("dword:", 0) == 0) {
      type = regDword;
      const std::uint32_t number = ParseHex(rest.substr(6), 8, "dword: wants up to 8 hex digits");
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
    if (digits.empty() || digits.size() > maxDigits || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      Fail(complaint);
    return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
  }

  std::vector<std::uint8_t> ParseBytes(const std::string& list) const {
    std::vector<std::uint8_t> bytes;
    std::size_t start = 0;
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
  std::size_t position_ = 0;
  std::size_t lineNumber_ = 0;
  std::string line_;
  RegistryStore store_;
  std::shared_ptr<RegistryKey> key_;
};

}  // namespace

std::string FormatRegFile(const RegistryStore& store) {
  std::string out = std::string(kHeader) + "\n\n";
  FormatKey(store.Root(Hive::LocalMachine), "HKEY_LOCAL_MACHINE", out);
  FormatKey(store.Root(Hive::CurrentUser), "HKEY_CURRENT_USER", out);
  return out;
}

RegistryStore ParseRegFile(const std::string& text) { return RegFileParser(text).Parse(); }

}  // namespace corvane::platform::host
