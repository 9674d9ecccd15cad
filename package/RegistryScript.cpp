/*
 * Walks a registry script and turns its operations into calls on a sink. RunRegistryScript runs
 * one root section after another on a single cursor, and RunKeyBody and RunSubkey call each other
 * for nested keys, so the cursor carries the place in the script through all levels. Sections with
 * an unknown root, and the whole walk of CheckRegistryScript, use the same code with a sink that
 * does nothing, so the script is parsed by the same rules there.
 */
#include "package/RegistryScript.h"

#include <span>

#include "package/ByteCursor.h"
#include "package/TextLineRules.h"
#include "platform/Text.h"

namespace corvane {
namespace {

bool IsRootNameByte(std::uint8_t byte) { return byte >= 32 && byte <= 254; }

// The name the registry knows a value by.
std::string StoredValueName(const std::string& valueName) {
  // Only the sink's write calls get the empty name; removal records keep "(Default)" as the script
  // writes it.
  return platform::AnsiCompareText(valueName, "(Default)") == 0 ? std::string() : valueName;
}

// The subkey leaves out the root while the path includes it: "App" in "Software" below
// HKEY_CURRENT_USER gives "Software\App" and "HKEY_CURRENT_USER\Software\App". The test for an
// empty subkey avoids a leading backslash.
TScriptKey SubkeyOf(const TScriptKey& key, const std::string& name) {
  return {key.root, key.subkey.empty() ? name : key.subkey + '\\' + name, key.path + '\\' + name};
}

class TIdleSink : public TRegistryScriptSink {
 public:
  void CreateKey(const TScriptKey&) override {}
  void SetString(const TScriptKey&, const std::string&, const std::string&) override {}
  void SetDWord(const TScriptKey&, const std::string&, std::uint32_t) override {}
  void SetBinary(const TScriptKey&, const std::string&, std::string_view) override {}
  void RecordForRemoval(const std::string&) override {}
  void KeyBodyDone(std::size_t) override {}
};

// The walker keeps only a reference to its expander, so the function has to outlive it; a static
// object does.
const TTextExpander& KeepText() {
  static const TTextExpander keep = [](const std::string& text) { return text; };
  return keep;
}

class TScriptWalker {
 public:
  TScriptWalker(TByteCursor& cursor, TRegistryScriptSink& sink, const TTextExpander& expand)
      : cursor_(cursor), sink_(sink), expand_(expand) {}

  void RunRootSection() {
    cursor_.ReadByte();  // the separator
    const std::string name(cursor_.ReadWhile(IsRootNameByte));
    const std::optional<platform::RegKey> root = RootKeyNamed(name);
    const TScriptKey key{root.value_or(0), "", name};
    if (root) {
      RunKeyBody(key, 0);
      return;
    }
    // The second walker shares this one's cursor, so once it has passed the body, the next section
    // starts at the right byte.
    TIdleSink idle;
    TScriptWalker(cursor_, idle, KeepText()).RunKeyBody(key, 0);
  }

 private:
  void RunKeyBody(const TScriptKey& key, int depth) {
    // The root's body has depth 0, so 512 nested subkeys pass and the 513th fails. This also
    // bounds the recursion.
    if (depth > kMaxKeyDepth) cursor_.Fail("keys are nested deeper than " + std::to_string(kMaxKeyDepth) + " levels");
    std::string valueName;
    while (!cursor_.AtEnd() && cursor_.PeekByte() != kEndOfBody) Perform(cursor_.ReadByte(), key, valueName, depth);
    if (!cursor_.AtEnd()) cursor_.ReadByte();
    // An inner body reports before the body that holds it, with a position that is not beyond the
    // outer one's.
    sink_.KeyBodyDone(cursor_.Position());
  }

  void Perform(std::uint8_t operation, const TScriptKey& key, std::string& valueName, int depth) {
    switch (operation) {
      case soSubkey:
        // This changes the variable of the body that holds the subkey: after the body of "App"
        // ends, an operation 3 records the value "App" of the outer key.
        valueName = Name("key");
        RunSubkey(SubkeyOf(key, valueName), depth);
        break;
      case soValueName:
        valueName = Name("value");
        break;
      case soRecordValue:
        Record(key, valueName);
        break;
      case soTextValue:
        // Placeholders are expanded in the text alone, while key and value names are used as
        // written.
        sink_.SetString(key, StoredValueName(valueName), expand_(Text()));
        Record(key, valueName);
        break;
      case soDWordValue:
        sink_.SetDWord(key, StoredValueName(valueName), cursor_.ReadUInt32());
        Record(key, valueName);
        break;
      case soBinaryValue:
        sink_.SetBinary(key, StoredValueName(valueName), cursor_.ReadBytes(cursor_.ReadUInt32()));
        Record(key, valueName);
        break;
      case soRecordKey:
        sink_.RecordForRemoval(key.path + "\t*");
        break;
      default:
        break;
    }
  }

  void RunSubkey(const TScriptKey& subkey, int depth) {
    sink_.CreateKey(subkey);
    RunKeyBody(subkey, depth + 1);
  }

  std::string Text() { return std::string(cursor_.ReadUntil('\0')); }

  std::string Name(const char* kind) {
    std::string name = Text();
    if (!IsRegistryName(name)) cursor_.Fail(std::string("a ") + kind + " name holds a control character");
    return name;
  }

  void Record(const TScriptKey& key, const std::string& valueName) {
    sink_.RecordForRemoval(key.path + '\t' + valueName);
  }

  TByteCursor& cursor_;
  TRegistryScriptSink& sink_;
  const TTextExpander& expand_;
};

}  // namespace

std::optional<platform::RegKey> RootKeyNamed(const std::string& name) {
  for (const platform::TRootKeyName& root : std::span(platform::kRootKeyNames).first<platform::kScriptRootCount>()) {
    if (platform::AnsiCompareText(name, root.name) == 0) return root.key;
  }
  return std::nullopt;
}

// A section needs its separator and at least one more byte, so a single byte left at the end is
// ignored.
void RunRegistryScript(std::string_view script, TRegistryScriptSink& sink, const TTextExpander& expandPlaceholders) {
  TByteCursor cursor(script, "the registry script");
  TScriptWalker walker(cursor, sink, expandPlaceholders);
  while (cursor.Remaining() >= 2) walker.RunRootSection();
}

void CheckRegistryScript(std::string_view script) {
  TIdleSink idle;
  RunRegistryScript(script, idle, KeepText());
}

}  // namespace corvane
