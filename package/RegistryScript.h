#pragma once
// The registry script: root sections running to the end of the bytes, each a separator byte (any
// value), a root key's name (bytes 32 to 254) and the root's key body. A key body is operations
// up to a byte 0xFF (consumed) or the end of the script:
//   1  name, 0, body   subkey with its own body; its name becomes the current value name of the
//                      body that holds it
//   2  name, 0         the current value name: per body, empty at its start; "(Default)" in any
//                      case names the key's default value
//   3                  record the current value for removal
//   4  text, 0         text value (REG_SZ), placeholders expanded; recorded
//   5  4 bytes         32-bit value (REG_DWORD); recorded
//   6  n (4 bytes), n bytes   raw-bytes value (REG_BINARY); recorded
//   31                 record the whole key for removal
//   any other          ignored

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace corvane {

enum TScriptOperation : std::uint8_t {
  soSubkey = 1,
  soValueName = 2,
  soRecordValue = 3,
  soTextValue = 4,
  soDWordValue = 5,
  soBinaryValue = 6,
  soRecordKey = 31,
};
inline constexpr std::uint8_t kEndOfBody = 0xFF;
// Subkeys below a root, as deep as the registry itself allows.
inline constexpr int kMaxKeyDepth = 512;

// The root key that a root section's name names, in any case: HKEY_CURRENT_USER,
// HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT.
std::optional<platform::RegKey> RootKeyNamed(const std::string& name);

struct TScriptKey {
  platform::RegKey root = 0;
  std::string subkey;  // below the root, backslash-separated; empty for the root itself
  std::string path;    // the root's name as the script writes it, then the subkeys: what removal records name
};

// Receives the script's operations; the installation engine writes them to the registry.
class TRegistryScriptSink {
 public:
  virtual ~TRegistryScriptSink() = default;
  // Create the key, or open it when it exists; the operations of its body follow.
  virtual void CreateKey(const TScriptKey& key) = 0;
  // An empty value name is the key's default value.
  virtual void SetString(const TScriptKey& key, const std::string& valueName, const std::string& text) = 0;
  virtual void SetDWord(const TScriptKey& key, const std::string& valueName, std::uint32_t value) = 0;
  virtual void SetBinary(const TScriptKey& key, const std::string& valueName, std::string_view bytes) = 0;
  // "key path\tvalue name" (the name as the script writes it), or "key path\t*" for the whole key.
  virtual void RecordForRemoval(const std::string& entry) = 0;
  // After each key body: the number of script bytes walked so far, its 0xFF included.
  virtual void KeyBodyDone(std::size_t position) = 0;
};

using TTextExpander = std::function<std::string(const std::string&)>;

// Performs the script on `sink`, texts expanded with `expandPlaceholders`. A root section whose
// name is not HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT (in any case) is walked
// to the end of its body, so that the next section is found, but nothing of it reaches the sink.
// An operation cut short by the end of the script, a key or value name holding a control
// character, or keys nested deeper than the registry's 512 levels, raise ECorruptPackage.
void RunRegistryScript(std::string_view script, TRegistryScriptSink& sink, const TTextExpander& expandPlaceholders);

// Walks the script without performing it: raises where RunRegistryScript would.
void CheckRegistryScript(std::string_view script);

}  // namespace corvane
