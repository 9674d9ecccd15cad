/*
 * Wraps one JSON value together with its path in the manifest, so that each check can say where
 * the fault lies. Member and Elements step down and extend the path; the readers without a key
 * check the type of the value itself and convert it. Those with a key add a fallback for an absent
 * one and otherwise delegate to the first kind. Fail throws, so code after a failed check is not
 * reached, and the context with folder, code page and warning list is handed on to each child.
 */
#include "tools/pack/ManifestNode.h"

#include <algorithm>

#include "platform/Errors.h"

namespace corvane {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Lists the words quoted and separated by commas, for messages that show the accepted keys or
// values.
std::string Join(std::initializer_list<std::string_view> words) {
  std::string text;
  for (std::string_view word : words) text += (text.empty() ? "" : ", ") + Quoted(word);
  return text;
}

}  // namespace

ManifestNode::ManifestNode(const nlohmann::json& value, std::string path, const ManifestContext& context)
    : value_(value), path_(std::move(path)), context_(context) {}

// Puts the path in front, as in "product.name: expected a string". The root has an empty path and
// is called "the manifest".
std::string ManifestNode::Said(const std::string& what) const {
  return (path_.empty() ? std::string("the manifest") : path_) + ": " + what;
}

void ManifestNode::Fail(const std::string& problem) const { throw Exception(Said(problem)); }

// Unlike Fail this returns, and loading continues. A context without a warning list drops the
// text.
void ManifestNode::Warn(const std::string& doubt) const {
  if (context_.warnings) context_.warnings->push_back(Said(doubt));
}

// Unknown keys are errors, so a misspelt optional key is reported instead of silently leaving its
// default in force.
void ManifestNode::ExpectObject(std::initializer_list<std::string_view> allowed) const {
  if (!value_.is_object()) Fail("expected an object");
  for (const auto& [key, ignored] : value_.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Fail("unknown key " + Quoted(key) + " (known keys: " + Join(allowed) + ")");
  }
}

// False for a value that is not an object, so the type has to be checked by ExpectObject. A key
// whose value is null counts as present, and the reader then fails on its type.
bool ManifestNode::Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }

ManifestNode ManifestNode::Member(std::string_view key) const {
  if (!Has(key)) Fail("the key " + Quoted(key) + " is missing");
  // Builds paths like "product.name"; at the root the key stands alone, without a leading dot.
  return ManifestNode(value_.at(key), path_.empty() ? std::string(key) : path_ + "." + std::string(key), context_);
}

// Adds the index, counted from 0, to the path: the first component's third folder is
// "components[0].folders[2]".
std::vector<ManifestNode> ManifestNode::Elements() const {
  if (!value_.is_array()) Fail("expected an array");
  std::vector<ManifestNode> elements;
  for (std::size_t i = 0; i < value_.size(); ++i)
    elements.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]", context_);
  return elements;
}

std::vector<ManifestNode> ManifestNode::Elements(std::string_view key) const {
  return Has(key) ? Member(key).Elements() : std::vector<ManifestNode>();
}

// Gives the UTF-8 text as it stands in the JSON, for paths, dates and fixed words. Texts bound for
// the package go through Text instead.
std::string ManifestNode::RawString() const {
  if (!value_.is_string()) Fail("expected a string");
  return value_.get<std::string>();
}

std::string ManifestNode::Text() const { return InCodePage(RawString()); }

// A character the code page lacks is reported under this node's path. Fail throws, so no value is
// needed after the handler.
std::string ManifestNode::InCodePage(std::string_view utf8) const {
  try {
    return context_.codePage.FromUtf8(utf8);
  } catch (const Exception& error) {
    Fail(error.what());
  }
}

bool ManifestNode::Flag() const {
  if (!value_.is_boolean()) Fail("expected true or false");
  return value_.get<bool>();
}

std::int64_t ManifestNode::Integer(std::int64_t min, std::int64_t max) const {
  if (!value_.is_number_integer()) Fail("expected a whole number");
  // JSON numbers above the signed range are held as unsigned, and converting them could wrap:
  // 18446744073709551615 would become -1 and might pass a range that allows it.
  bool huge = value_.is_number_unsigned() && value_.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
  std::int64_t number = huge ? INT64_MAX : value_.get<std::int64_t>();
  if (huge || number < min || number > max)
    Fail(value_.dump() + " is not between " + std::to_string(min) + " and " + std::to_string(max));
  return number;
}

// Returns the word's index, which callers cast to a stored number or an enum. The match is exact,
// including case.
std::size_t ManifestNode::Choice(std::initializer_list<std::string_view> words) const {
  std::string word = RawString();
  auto found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) Fail(Quoted(word) + " is not one of " + Join(words));
  return static_cast<std::size_t>(found - words.begin());
}

std::filesystem::path ManifestNode::SourceFile() const {
  // A relative path is taken from the manifest's folder; an absolute one replaces that folder, as
  // the path operator defines.
  std::filesystem::path path = context_.folder / std::filesystem::path(RawString());
  std::error_code unreadable;  // a name too long for the system, say: no such file either
  // Folders and devices are refused along with missing files. The error code form keeps the system
  // from throwing its own exception, so the message still names the node.
  if (RawString().empty() || !std::filesystem::is_regular_file(path, unreadable))
    Fail("no such file " + Quoted(path.string()));
  return path;
}

// The fallback covers an absent key only: a key with a value of the wrong type still fails. The
// fallback is returned as it is, without conversion, so it must already be in the code page.
std::string ManifestNode::Text(std::string_view key, const std::string& fallback) const {
  return Has(key) ? Member(key).Text() : fallback;
}

bool ManifestNode::Flag(std::string_view key, bool fallback) const {
  return Has(key) ? Member(key).Flag() : fallback;
}

std::int64_t ManifestNode::Integer(std::string_view key, std::int64_t min, std::int64_t max,
                                   std::int64_t fallback) const {
  return Has(key) ? Member(key).Integer(min, max) : fallback;
}

std::size_t ManifestNode::Choice(std::string_view key, std::initializer_list<std::string_view> words,
                                 std::size_t fallback) const {
  return Has(key) ? Member(key).Choice(words) : fallback;
}

}  // namespace corvane
