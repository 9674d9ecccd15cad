#pragma once
// A registry script sink that only counts what the script asks for, and traps when the walk
// reports a position that goes back or lies beyond the script.

#include <cstddef>
#include <string>

#include "package/RegistryScript.h"

namespace corvane::fuzz {

class TCountingScriptSink : public TRegistryScriptSink {
 public:
  explicit TCountingScriptSink(std::size_t scriptSize) : scriptSize_(scriptSize) {}

  void CreateKey(const TScriptKey& key) override { bytes_ += key.subkey.size(); }
  void SetString(const TScriptKey&, const std::string& valueName, const std::string& text) override {
    bytes_ += valueName.size() + text.size();
  }
  void SetDWord(const TScriptKey&, const std::string& valueName, std::uint32_t) override { bytes_ += valueName.size(); }
  void SetBinary(const TScriptKey&, const std::string& valueName, std::string_view bytes) override {
    bytes_ += valueName.size() + bytes.size();
  }
  void RecordForRemoval(const std::string& entry) override { bytes_ += entry.size(); }
  void KeyBodyDone(std::size_t position) override {
    if (position < position_ || position > scriptSize_) __builtin_trap();
    position_ = position;
  }

  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t scriptSize_;
  std::size_t position_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace corvane::fuzz
