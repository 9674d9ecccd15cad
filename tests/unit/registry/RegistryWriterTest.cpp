/*
 * Turns trees of keys and values into a script with the packer's EncodeRegistryScript, has
 * RunRegistryScript carry it out and checks both the registry and context.registryEntries, the
 * sorted list of what was recorded. That pairs the encoder with the interpreter, so a change of
 * the script format has to be made in both. The non-administrator test shows that recording does
 * not depend on a successful write.
 */
#include <algorithm>

#include "EngineFixture.h"
#include "engine/RegistryWriter.h"
#include "tools/pack/RegistryScript.h"

namespace corvane::test {
namespace {

using platform::hkeyCurrentUser;
using platform::hkeyLocalMachine;
using Kind = RegistryValue::Kind;

// Sets only kind and name. The helpers below fill the one field that belongs to their kind;
// RecordOnly needs none.
RegistryValue Value(Kind kind, const std::string& name) {
  RegistryValue value;
  value.kind = kind;
  value.name = name;
  return value;
}
RegistryValue TextValue(const std::string& name, const std::string& text) {
  RegistryValue value = Value(Kind::Text, name);
  value.text = text;
  return value;
}
RegistryValue DwordValue(const std::string& name, std::uint32_t dword) {
  RegistryValue value = Value(Kind::Dword, name);
  value.dword = dword;
  return value;
}
RegistryValue BinaryValue(const std::string& name, const std::string& bytes) {
  RegistryValue value = Value(Kind::Binary, name);
  value.binary = bytes;
  return value;
}

// recordKey asks for an entry for the key itself, written as its path, a tab and "*". Without it
// only the key's values are recorded.
RegistryKey Key(const std::string& name, std::vector<RegistryValue> values, std::vector<RegistryKey> keys = {},
                bool recordKey = false) {
  return {name, recordKey, std::move(values), std::move(keys)};
}
RegistryKey RecordedKey(const std::string& name, std::vector<RegistryValue> values, std::vector<RegistryKey> keys = {}) {
  return Key(name, std::move(values), std::move(keys), true);
}

class RegistryWriterTest : public EngineTest {
 protected:
  void Run(const std::vector<RegistryRoot>& roots) {
    parts.sections.registryScript = EncodeRegistryScript(roots);
    RunRegistryScript(context, line);
  }

  RecordingLine line{"Writing the registry entries"};
};

TEST_F(RegistryWriterTest, WritesEveryKindOfValueAndRecordsItForRemoval) {
  const std::string key = "Software\\CorvaneTest";
  const std::string nested = key + "\\Options\\Deep";
  // The length is given because the first byte is zero; without it the string would end up empty.
  const std::string blob("\x00\xff\x10", 3);
  Run({{"HKEY_CURRENT_USER",
        {Key(key,
             {TextValue("(default)", "\"%APPFOLDER%\\Viewer.exe\" %1"), TextValue("Empty", ""),
              DwordValue("Count", 0x01020304), BinaryValue("Blob", blob), Value(Kind::RecordOnly, "Later")},
             {RecordedKey("Options\\Deep", {DwordValue("Level", 7)})})}}});

  struct Expected {
    std::string key;
    std::string name;
    std::optional<StoredValue> value;
  };
  // "(default)" writes the unnamed value, so no value of that name may exist. The DWORD 0x01020304
  // is stored low byte first, as 04 03 02 01. "Later" is recorded only, so it must not be in the
  // registry.
  const Expected expected[] = {
      {key, "", Text("\"C:\\Program Files\\Vendor\\Viewer.exe\" %1")},
      {key, "(default)", std::nullopt},
      {key, "Empty", StoredValue{platform::regSz, std::string(1, '\0')}},
      {key, "Count", StoredValue{platform::regDword, "\x04\x03\x02\x01"}},
      {key, "Blob", StoredValue{platform::regBinary, blob}},
      {key, "Later", std::nullopt},
      {nested, "Level", StoredValue{platform::regDword, std::string("\x07\x00\x00\x00", 4)}},
  };
  for (const Expected& value : expected)
    EXPECT_EQ(ReadValue(hkeyCurrentUser, value.key, value.name), value.value) << value.key << "\t" << value.name;

  const std::string path = "HKEY_CURRENT_USER\\" + key;
  // The unnamed value is recorded as "(default)", and the key Options\Deep adds its "*" entry
  // because it was built by RecordedKey.
  EXPECT_EQ(context.registryEntries,
            (TSortedStrings{path + "\t(default)", path + "\tEmpty", path + "\tCount", path + "\tBlob", path + "\tLater",
                            path + "\\Options\\Deep\t*", path + "\\Options\\Deep\tLevel"}));
}

TEST_F(RegistryWriterTest, MovesTheGaugeAfterEachKeyBody) {
  Run({{"HKEY_CURRENT_USER", {Key("Software", {}, {Key("A", {}), Key("B", {})})}},
       {"HKEY_CURRENT_USER", {RecordedKey("Other", {})}}});

  // A, B, Software and the first root; Other and the second root.
  ASSERT_EQ(line.positions.size(), 6u);
  // adjacent_find looks for a position that is not smaller than the next one. Finding none proves
  // that the positions strictly increase.
  EXPECT_EQ(std::ranges::adjacent_find(line.positions, std::ranges::greater_equal{}), line.positions.end());
  // Positions are measured in bytes of the script, so the last one equals its size.
  EXPECT_EQ(line.positions.back(), static_cast<std::int64_t>(parts.sections.registryScript.size()));
  EXPECT_EQ(progress.messageRuns, 6);
}

class NonAdminRegistryWriterTest : public NonAdminEngineTest {
 protected:
  RecordingLine line{"Writing the registry entries"};
};

// The refused key under HKEY_LOCAL_MACHINE takes its subkey with it: neither Path nor Inner is
// written, no error is raised, and the script goes on to HKEY_CURRENT_USER, where the same key is
// written.
TEST_F(NonAdminRegistryWriterTest, AKeyThatCannotBeCreatedTakesNoWritesSilentlyAndIsStillRecorded) {
  parts.sections.registryScript = EncodeRegistryScript(
      {{"HKEY_LOCAL_MACHINE", {RecordedKey("Software\\Vendor", {TextValue("Path", "C:\\Vendor")},
                                           {Key("Sub", {TextValue("Inner", "x")})})}},
       {"HKEY_CURRENT_USER", {Key("Software\\Vendor", {TextValue("Path", "C:\\Vendor")})}}});

  RunRegistryScript(context, line);

  EXPECT_EQ(ReadValue(hkeyLocalMachine, "Software\\Vendor", "Path"), std::nullopt);
  EXPECT_EQ(ReadValue(hkeyLocalMachine, "Software\\Vendor\\Sub", "Inner"), std::nullopt);
  EXPECT_EQ(ReadValue(hkeyCurrentUser, "Software\\Vendor", "Path"), Text("C:\\Vendor"));
  // The refused key, its value and the value in its subkey are all listed. Sub has no "*" entry
  // because it was built with Key.
  EXPECT_EQ(context.registryEntries,
            (TSortedStrings{"HKEY_LOCAL_MACHINE\\Software\\Vendor\t*", "HKEY_LOCAL_MACHINE\\Software\\Vendor\tPath",
                            "HKEY_LOCAL_MACHINE\\Software\\Vendor\\Sub\tInner",
                            "HKEY_CURRENT_USER\\Software\\Vendor\tPath"}));
}

}  // namespace
}  // namespace corvane::test
