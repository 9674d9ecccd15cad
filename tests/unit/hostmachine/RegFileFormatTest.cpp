/*
 * Checks that the registry's text form loses nothing in either direction. Stores are built in
 * memory, written out as text, parsed back and compared with the original, by exact text or
 * through the flat entry list that EntriesOf builds. The journal test makes changes on one store,
 * gathers a record for each, and replays the records onto a second store parsed from the same
 * starting text. The last two tests run the parser alone, on hand-written input and on input it
 * must reject.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/host/RegFileFormat.h"

namespace corvane::platform::host {
namespace {

// Adds no terminating zero, so Bytes("abc") is three bytes. Text with a zero inside must come in
// as a std::string of explicit length, since converting a plain literal stops at its first zero.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

RegistryStore StoreWithEveryKindOfValue() {
  RegistryStore store;
  auto key = store.Root(Hive::LocalMachine).CreateSubKey("Software")->CreateSubKey("MixedCase ]Key");
  key->SetValue("", regSz, Bytes(std::string("default\0", 8)));
  key->SetValue("Quote\"Back\\slash", regSz, Bytes(std::string("C:\\Dir\\\"x\"\0", 11)));
  // A line break cannot stand inside a quoted text, so this value is expected as hex(1) although
  // its type is regSz.
  key->SetValue("Lines", regSz, Bytes(std::string("one\r\ntwo\0", 9)));
  // The parser gives a quoted text a terminating zero, so writing this one in quotes would read
  // back as four bytes instead of three.
  key->SetValue("Unterminated", regSz, Bytes("abc"));
  key->SetValue("Number", regDword, {0x2a, 0, 0, 0});
  // Three bytes do not make a DWORD, so the dword: form cannot hold them; the type is kept as
  // hex(4).
  key->SetValue("ShortNumber", regDword, {1, 2, 3});
  key->SetValue("Expandable", regExpandSz, Bytes(std::string("%TEMP%\0", 7)));
  key->SetValue("Several", regMultiSz, Bytes(std::string("a\0bc\0\0", 6)));
  key->SetValue("Binary", regBinary, {0, 0xff, 0x10});
  key->SetValue("Empty", regBinary, {});
  // Type 11 has no notation of its own here and appears as hex(b), with the type number in
  // hexadecimal.
  key->SetValue("Qword", 11, {1, 0, 0, 0, 0, 0, 0, 0});
  store.Root(Hive::CurrentUser).CreateSubKey("Empty Key");
  return store;
}

TEST(RegFileFormat, EveryTypeAndEscapeReadsBackUnchanged) {
  const RegistryStore original = StoreWithEveryKindOfValue();
  const std::string text = FormatRegFile(original);
  const RegistryStore read = ParseRegFile(text);
  // Formatting what was parsed must give the identical text, which also pins the order of keys and
  // values.
  EXPECT_EQ(FormatRegFile(read), text);

  // Looked up in lower case on purpose: the search ignores case, while Name() must still return
  // the spelling that was stored.
  const auto key = FindKeyPath(read.RootPointer(Hive::LocalMachine), "software\\mixedcase ]key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Name(), "MixedCase ]Key");
  const auto& expected = FindKeyPath(original.RootPointer(Hive::LocalMachine), "Software\\MixedCase ]Key")->Values();
  // Has to be an ASSERT, because the loop below indexes both lists by the size of the expected
  // one.
  ASSERT_EQ(key->Values().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(key->Values()[i].name, expected[i].name);
    EXPECT_EQ(key->Values()[i].type, expected[i].type) << expected[i].name;
    EXPECT_EQ(key->Values()[i].data, expected[i].data) << expected[i].name;
  }
  EXPECT_TRUE(FindKeyPath(read.RootPointer(Hive::CurrentUser), "Empty Key"));

  // The round trip would also pass with a wrong notation that writer and parser share, so the
  // exact lines are pinned too.
  for (const char* line : {"REGEDIT4\n\n", "[HKEY_LOCAL_MACHINE\\Software\\MixedCase ]Key]\n", "@=\"default\"\n",
                           "\"Quote\\\"Back\\\\slash\"=\"C:\\\\Dir\\\\\\\"x\\\"\"\n", "\"Number\"=dword:0000002a\n",
                           "\"ShortNumber\"=hex(4):01,02,03\n", "\"Lines\"=hex(1):6f,6e,65,0d,0a,74,77,6f,00\n",
                           "\"Expandable\"=hex(2):25,54,45,4d,50,25,00\n", "\"Several\"=hex(7):61,00,62,63,00,00\n",
                           "\"Binary\"=hex:00,ff,10\n", "\"Empty\"=hex:\n", "\"Qword\"=hex(b):01,00,00,00,00,00,00,00\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

using Entry = std::tuple<std::vector<std::string>, std::string, std::uint32_t, std::vector<std::uint8_t>>;

// Every key (with type 0 and no name) and every value below a root, in file order.
void Collect(const RegistryKey& key, std::vector<std::string> path, std::vector<Entry>& entries) {
  // The path is taken by value, so the name added here reaches this key's own subkeys but not its
  // siblings.
  path.push_back(key.Name());
  // The key gets an entry of its own, so that a key without values or subkeys still counts in a
  // comparison.
  entries.emplace_back(path, "", 0, std::vector<std::uint8_t>{});
  for (const auto& value : key.Values()) entries.emplace_back(path, value.name, value.type, value.data);
  for (const auto& subKey : key.SubKeys()) Collect(*subKey, path, entries);
}

std::vector<Entry> EntriesOf(const RegistryStore& store) {
  std::vector<Entry> entries;
  // Entries stay in stored order and are not sorted, so two stores that differ only in the order
  // of their values compare as different.
  for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) Collect(store.Root(hive), {}, entries);
  return entries;
}

std::string EveryByteFrom1Except(char left) {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop. Passing '\0' leaves nothing out, as counting starts at 1: the result has 255 bytes,
  // against 254 for '\\'.
  for (int c = 1; c <= 0xff; ++c)
    if (c != static_cast<unsigned char>(left)) bytes += static_cast<char>(c);
  return bytes;
}

// Names and texts that imitate the file's own syntax, such as closing brackets, quotes and line
// breaks followed by a key line, must come back as plain data. The names with percent signs and
// digits must not be taken for escapes.
TEST(RegFileFormat, NoNameOrTextEndsALineOrOpensAKey) {
  // A backslash separates key names, so no key name holds one.
  const std::string keyNames[] = {EveryByteFrom1Except('\\'), "Adv]\n[HKEY_LOCAL_MACHINE", "100%41%", "%25"};
  const std::string valueNames[] = {"", EveryByteFrom1Except('\0'), "x\"=\"\r\n[HKEY_LOCAL_MACHINE\\Software\\Injected]"};
  const std::string texts[] = {EveryByteFrom1Except('\0'), EveryByteFrom1Except('\n'), "\r\n[HKEY_LOCAL_MACHINE\\Injected]"};
  RegistryStore store;
  auto software = store.Root(Hive::CurrentUser).CreateSubKey("Software");
  for (const auto& keyName : keyNames) {
    auto key = software->CreateSubKey(keyName);
    // The text's index is appended to each name, so the three names and three texts give nine
    // distinct values per key instead of overwriting each other.
    for (const auto& valueName : valueNames)
      for (std::size_t i = 0; i < std::size(texts); ++i)
        key->SetValue(valueName + std::to_string(i), regSz, Bytes(texts[i] + '\0'));
    key->SetValue("every byte", regBinary, Bytes(std::string(1, '\0') + EveryByteFrom1Except('\0')));
  }

  const std::string text = FormatRegFile(store);
  const RegistryStore read = ParseRegFile(text);
  EXPECT_EQ(EntriesOf(read), EntriesOf(store));
  std::size_t keyLines = 0;
  // Counts the lines that begin with "[": the first character of the text, then the one after each
  // line break. After a final line break the position equals the text's length, where compare()
  // still works and sees an empty string.
  for (std::size_t at = 0; at != std::string::npos; at = text.find('\n', at + 1))
    keyLines += text.compare(at == 0 ? 0 : at + 1, 1, "[") == 0;
  // Seven lines are expected: two roots, Software and the four names above. One more would mean
  // that a name or text had broken out of its line and opened a key.
  EXPECT_EQ(keyLines, 3u + std::size(keyNames)) << "the two roots, Software and its subkeys, and no others";
}

TEST(RegFileFormat, ChangesReplayOntoTheFileAndReplayingThemAgainChangesNothing) {
  const std::string before =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Old]\n\"Gone\"=\"x\"\n\"Kept\"=\"y\"\n\n"
      "[HKEY_CURRENT_USER\\Software\\Old\\Sub]\n\"In\"=dword:00000001\n";
  RegistryStore store = ParseRegFile(before);
  const auto user = store.RootPointer(Hive::CurrentUser);
  std::string journal = "REGEDIT4\n\n";
  // Two keys are created here but only the deeper one is recorded, so the replay has to create the
  // missing parent itself.
  const auto created = CreateKeyPath(user, "Software\\New\\Line\nBreak");
  journal += KeyRecord(*created);
  created->SetValue("Value\r\n[HKEY_LOCAL_MACHINE]", regSz, Bytes(std::string("text\0", 5)));
  journal += ValueRecord(*created, created->Values().back());
  const auto old = FindKeyPath(user, "Software\\Old");
  // The removal records are made before the removals; the one for Sub is built from the key
  // itself, which must still be there.
  journal += ValueRemovalRecord(*old, "Gone");
  old->RemoveValue("Gone");
  journal += KeyRemovalRecord(*old->FindSubKey("Sub"));
  old->RemoveSubKey("Sub");
  old->SetValue("Gone", regSz, Bytes(std::string("back\0", 5)));  // set again: it now comes after Kept
  journal += ValueRecord(*old, *old->FindValue("Gone"));

  RegistryStore replayed = ParseRegFile(before);
  ApplyRegText(journal, replayed, "registry.journal", 0);
  EXPECT_EQ(EntriesOf(replayed), EntriesOf(store));
  // A run killed after it wrote registry.reg and before it removed the journal.
  ApplyRegText(journal, replayed, "registry.journal", 0);
  // The second replay removes Gone and sets it again, so the order is still Kept, Gone. Removing
  // Sub, which is already gone, must not be an error.
  EXPECT_EQ(EntriesOf(replayed), EntriesOf(store));
}

TEST(RegFileFormat, ReadsFilesWrittenByHand) {
  // Covers what the writer's own output in these tests does not show: CR LF line ends, a comment,
  // a key line without a blank line before it, and hex data continued on an indented line after a
  // backslash.
  const RegistryStore store = ParseRegFile(
      "REGEDIT4\r\n"
      "; a comment\r\n"
      "\r\n"
      "[HKEY_CLASSES_ROOT\\.txt]\r\n"
      "@=\"txtfile\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Long]\r\n"
      "\"Data\"=hex:01,02,\\\r\n"
      "  03,04\r\n"
      "\"Path\"=\"C:\\\\\"\r\n");
  // HKEY_CLASSES_ROOT is no hive of its own: its keys land below Software\Classes of the local
  // machine.
  const auto classes = FindKeyPath(store.RootPointer(Hive::LocalMachine), "Software\\Classes\\.txt");
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes->FindValue("")->data, Bytes(std::string("txtfile\0", 8)));
  const auto key = FindKeyPath(store.RootPointer(Hive::CurrentUser), "Software\\Long");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->FindValue("Data")->data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  // The file holds two backslashes before the closing quote. They are one escaped backslash and do
  // not escape the quote, so the data is three characters and the zero.
  EXPECT_EQ(key->FindValue("Path")->data, Bytes(std::string("C:\\\0", 4)));
}

TEST(RegFileFormat, ErrorsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"[HKEY_CURRENT_USER\\X]\n", "line 1:"},
      {"REGEDIT4\n\"Early\"=\"x\"\n", "line 2:"},
      {"REGEDIT4\n[HKEY_USERS\\X]\n", "line 2:"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n\"N\"=dword:123456789\n", "line 3:"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n\"N\"=\"open\n", "line 3:"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n\"N\"=hex:1,zz\n", "line 3:"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n\"N\"=\"a\\tb\"\n", "line 3:"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n\"N\"=\"a\\x4\"\n", "line 3:"},
      {"REGEDIT4\n[-HKEY_CURRENT_USER\\X]\n\"N\"=\"a\"\n", "line 3:"},
  };
  for (const auto& [text, where] : cases) {
    try {
      ParseRegFile(text);
      // ADD_FAILURE records the failure and goes on, so one accepted text does not hide the
      // results of the others.
      ADD_FAILURE() << text;
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << text << " gave " << error.what();
    }
  }
}

}  // namespace
}  // namespace corvane::platform::host
