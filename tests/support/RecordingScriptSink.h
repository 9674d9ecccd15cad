#pragma once
// A registry script sink that writes down what the script asks for, one line per call:
// "create HKCU Software", "string HKLM K [Name] = text", "dword ...", "binary ... = 017fff",
// "record HKEY_CURRENT_USER\A\tName".

#include <cstddef>
#include <string>
#include <vector>

#include "package/RegistryScript.h"

namespace corvane::test {

class RecordingScriptSink : public TRegistryScriptSink {
 public:
  std::vector<std::string> events;
  std::vector<std::size_t> positions;  // after each key body

  void CreateKey(const TScriptKey& key) override;
  void SetString(const TScriptKey& key, const std::string& name, const std::string& text) override;
  void SetDWord(const TScriptKey& key, const std::string& name, std::uint32_t value) override;
  void SetBinary(const TScriptKey& key, const std::string& name, std::string_view bytes) override;
  void RecordForRemoval(const std::string& entry) override;
  void KeyBodyDone(std::size_t position) override;
};

}  // namespace corvane::test
