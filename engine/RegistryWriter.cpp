#include "engine/RegistryWriter.h"

#include <vector>

#include "engine/RegistryKey.h"
#include "package/RegistryScript.h"

namespace corvane {
namespace {

// The script walk announces a subkey, performs its body and then reports the body's end, so the
// keys being written form a stack: its top is the key of the body that runs, and the root when
// it is empty.
class TRegistryWriter final : public TRegistryScriptSink {
 public:
  TRegistryWriter(TInstallationContext& context, TProgressLine& progressLine)
      : context_(context), progressLine_(progressLine) {}

  void CreateKey(const TScriptKey& key) override {
    TRegistryKey created;
    if (const auto parent = CurrentHandle(key)) created = TRegistryKey::Create(*parent, NameBelowParent(key));
    openKeys_.push_back({key.subkey, std::move(created)});
  }

  void SetString(const TScriptKey& key, const std::string& valueName, const std::string& text) override {
    if (const auto handle = CurrentHandle(key)) platform::RegSetString(*handle, valueName, text);
  }

  void SetDWord(const TScriptKey& key, const std::string& valueName, std::uint32_t value) override {
    if (const auto handle = CurrentHandle(key)) platform::RegSetDword(*handle, valueName, value);
  }

  void SetBinary(const TScriptKey& key, const std::string& valueName, std::string_view bytes) override {
    if (const auto handle = CurrentHandle(key))
      platform::RegSet(*handle, valueName, platform::regBinary, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  }

  void RecordForRemoval(const std::string& entry) override { context_.registryEntries.insert(entry); }

  void KeyBodyDone(std::size_t position) override {
    if (!openKeys_.empty()) openKeys_.pop_back();  // a root's body has no key of its own
    progressLine_.SetPosition(static_cast<std::int64_t>(position));
    context_.progress.ProcessMessages();
  }

 private:
  struct TOpenScriptKey {
    std::string subkey;
    TRegistryKey key;  // not open when it could not be created
  };

  // The key that the running body writes to; nothing when it could not be created.
  std::optional<platform::RegKey> CurrentHandle(const TScriptKey& key) const {
    if (openKeys_.empty()) return key.root;
    const TRegistryKey& current = openKeys_.back().key;
    return current.IsOpen() ? std::optional(current.Handle()) : std::nullopt;
  }

  // A subkey's name may hold backslashes of its own, so it is what follows its parent's path.
  std::string NameBelowParent(const TScriptKey& key) const {
    return openKeys_.empty() ? key.subkey : key.subkey.substr(openKeys_.back().subkey.size() + 1);
  }

  TInstallationContext& context_;
  TProgressLine& progressLine_;
  std::vector<TOpenScriptKey> openKeys_;
};

}  // namespace

void RunRegistryScript(TInstallationContext& context, TProgressLine& progressLine) {
  TRegistryWriter writer(context, progressLine);
  RunRegistryScript(context.sections.registryScript, writer,
                    [&context](const std::string& text) { return context.expander.ExpandPlaceholders(text); });
}

}  // namespace corvane
