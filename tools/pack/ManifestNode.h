#pragma once
// Typed, checked access to one value of the JSON manifest. Every failure names the value's place
// in the manifest ("components[0].folders[1].name: ...").

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/pack/CodePage.h"

namespace corvane {

// What every node of one manifest shares.
struct ManifestContext {
  std::filesystem::path folder;  // source paths are relative to it
  CodePage codePage{1252};
  std::vector<std::string>* warnings = nullptr;  // where Warn puts its lines; none: not kept
};

class ManifestNode {
 public:
  ManifestNode(const nlohmann::json& value, std::string path, const ManifestContext& context);

  const std::string& Path() const { return path_; }
  const ManifestContext& Context() const { return context_; }
  [[noreturn]] void Fail(const std::string& problem) const;
  // A doubt that does not stop the package from being written, named like a failure.
  void Warn(const std::string& doubt) const;

  // Requires an object whose keys are all among `allowed`.
  void ExpectObject(std::initializer_list<std::string_view> allowed) const;
  bool IsString() const { return value_.is_string(); }
  bool Has(std::string_view key) const;
  ManifestNode Member(std::string_view key) const;  // fails when it is missing
  std::vector<ManifestNode> Elements() const;       // of an array
  std::vector<ManifestNode> Elements(std::string_view key) const;  // none when the member is absent

  std::string RawString() const;  // as written, UTF-8
  std::string Text() const;       // in the package's code page
  std::string InCodePage(std::string_view utf8) const;
  bool Flag() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  // One of the given words; returns its position in the list.
  std::size_t Choice(std::initializer_list<std::string_view> words) const;
  // A path relative to the manifest's folder that names an existing file.
  std::filesystem::path SourceFile() const;

  // The member's value, or `fallback` when the member is absent.
  std::string Text(std::string_view key, const std::string& fallback = {}) const;
  bool Flag(std::string_view key, bool fallback) const;
  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max, std::int64_t fallback) const;
  std::size_t Choice(std::string_view key, std::initializer_list<std::string_view> words, std::size_t fallback) const;

 private:
  std::string Said(const std::string& what) const;  // prefixed with the value's place

  const nlohmann::json& value_;
  std::string path_;
  const ManifestContext& context_;
};

}  // namespace corvane
