/*
 * Turns the registry calls of a script into lines of text in `events`, in call order, so that a
 * test can compare a run with a list of expected strings. The ends of key bodies go to `positions`
 * instead and leave no line.
 */
#include "support/RecordingScriptSink.h"

#include "package/HexText.h"

namespace corvane::test {
namespace {

std::string RootLabel(platform::RegKey root) {
  switch (root) {
    case platform::hkeyCurrentUser:
      return "HKCU";
    case platform::hkeyLocalMachine:
      return "HKLM";
    case platform::hkeyClassesRoot:
      return "HKCR";
    // Other roots all read "?", so the lines cannot tell them apart.
    default:
      return "?";
  }
}

std::string Where(const TScriptKey& key) { return RootLabel(key.root) + " " + key.subkey; }

}  // namespace

void RecordingScriptSink::CreateKey(const TScriptKey& key) { events.push_back("create " + Where(key)); }

void RecordingScriptSink::SetString(const TScriptKey& key, const std::string& name, const std::string& text) {
  events.push_back("string " + Where(key) + " [" + name + "] = " + text);
}

void RecordingScriptSink::SetDWord(const TScriptKey& key, const std::string& name, std::uint32_t value) {
  // The value is written in decimal: 0x10 reads "= 16", while binary values below are in hex.
  events.push_back("dword " + Where(key) + " [" + name + "] = " + std::to_string(value));
}

void RecordingScriptSink::SetBinary(const TScriptKey& key, const std::string& name, std::string_view bytes) {
  events.push_back("binary " + Where(key) + " [" + name + "] = " + HexText(bytes));
}

void RecordingScriptSink::RecordForRemoval(const std::string& entry) { events.push_back("record " + entry); }

void RecordingScriptSink::KeyBodyDone(std::size_t position) { positions.push_back(position); }

}  // namespace corvane::test
