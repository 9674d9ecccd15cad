/*
 * Pins down how the registry calls create, read, enumerate and remove keys and values. The tests
 * work below the fixture's key, except for one that writes to HKEY_CLASSES_ROOT and removes its
 * own key. These calls return their error code directly, so LastError plays no part. Handles
 * opened by a test are closed by it, while key_ belongs to the fixture.
 */
#include <set>

#include "ContractFixture.h"
#include "platform/SystemErrors.h"

namespace corvane::platform {
namespace {

class RegistryContract : public ContractTest {
 protected:
  // Counts up until the first code other than errSuccess. The key must not change meanwhile,
  // because a removal would shift the indexes; the set makes the order of enumeration irrelevant.
  std::set<std::string> SubKeyNames(RegKey key) {
    std::set<std::string> names;
    std::string name;
    for (std::uint32_t i = 0; RegEnumSubKey(key, i, name) == errSuccess; ++i) names.insert(name);
    return names;
  }
  std::set<std::string> ValueNames(RegKey key) {
    std::set<std::string> names;
    std::string name;
    for (std::uint32_t i = 0; RegEnumValueName(key, i, name) == errSuccess; ++i) names.insert(name);
    return names;
  }
};

TEST_F(RegistryContract, CreateOpensOrMakesKeysWithTheirParents) {
  RegKey key = 0;
  bool created = false;
  ASSERT_EQ(RegCreate(key_, "Outer\\Inner", keyReadWrite, key, &created), errSuccess);
  EXPECT_TRUE(created);
  EXPECT_EQ(RegClose(key), errSuccess);

  // The flag is still true from the first call, so the call has to write false itself when it
  // finds the key.
  ASSERT_EQ(RegCreate(key_, "Outer\\Inner", keyReadWrite, key, &created), errSuccess);
  EXPECT_FALSE(created);
  RegClose(key);
  ASSERT_EQ(RegOpen(key_, "Outer", keyRead, key), errSuccess);
  EXPECT_EQ(SubKeyNames(key), std::set<std::string>{"Inner"});
  RegClose(key);
}

TEST_F(RegistryContract, ValuesKeepTheirTypeAndBytes) {
  struct Case {
    const char* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  };
  const Case cases[] = {
      {"Text", regSz, TextBytes("C:\\Program Files\\\"Quoted\"")},
      {"Expandable", regExpandSz, TextBytes("%SystemRoot%\\x")},
      {"Several", regMultiSz, {'a', 0, 'b', 'c', 0, 0}},
      {"Number", regDword, {0x2a, 0, 0, 0x80}},
      {"Bytes", regBinary, {0, 1, 0xfe, 0xff}},
      {"NoBytes", regBinary, {}},
  };
  for (const auto& c : cases)
    ASSERT_EQ(RegSet(key_, c.name, c.type, c.data.data(), static_cast<std::uint32_t>(c.data.size())), errSuccess)
        << c.name;
  for (const auto& c : cases) {
    std::uint32_t type = regNone;
    // Starts with two bytes of its own, so that a query which appended, or left the buffer alone
    // for an empty value, would show. NoBytes has to come back with no bytes at all.
    std::vector<std::uint8_t> data = {9, 9};
    ASSERT_EQ(RegQuery(key_, c.name, type, data), errSuccess) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
  }
}

TEST_F(RegistryContract, ConveniencesWriteAndReadTexts) {
  ASSERT_EQ(RegSetString(key_, "Text", "value"), errSuccess);
  ASSERT_EQ(RegSetDword(key_, "Number", 0x01020304), errSuccess);
  const auto expandable = TextBytes("%TEMP%");
  RegSet(key_, "Expandable", regExpandSz, expandable.data(), static_cast<std::uint32_t>(expandable.size()));

  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  ASSERT_EQ(RegQuery(key_, "Text", type, data), errSuccess);
  EXPECT_EQ(data, TextBytes("value")) << "the terminating zero is counted";
  ASSERT_EQ(RegQuery(key_, "Number", type, data), errSuccess);
  // A number is stored lowest byte first, so 0x01020304 gives 4, 3, 2, 1.
  EXPECT_EQ(data, (std::vector<std::uint8_t>{4, 3, 2, 1}));

  std::string text;
  EXPECT_TRUE(RegReadString(key_, "Text", text));
  EXPECT_EQ(text, "value");
  EXPECT_TRUE(RegReadString(key_, "Expandable", text));
  // The text comes back as stored, with the variable not replaced by its value.
  EXPECT_EQ(text, "%TEMP%");
  EXPECT_FALSE(RegReadString(key_, "Number", text));
  EXPECT_FALSE(RegReadString(key_, "Absent", text));
}

TEST_F(RegistryContract, NamesIgnoreCaseAndKeepIt) {
  ASSERT_EQ(RegSetString(key_, "MixedName", "first"), errSuccess);
  // Replaces the value stored under the first spelling, and the name keeps that first spelling.
  ASSERT_EQ(RegSetString(key_, "MIXEDNAME", "second"), errSuccess);
  std::string text;
  EXPECT_TRUE(RegReadString(key_, "mixedname", text));
  EXPECT_EQ(text, "second");
  EXPECT_EQ(ValueNames(key_), std::set<std::string>{"MixedName"});

  RegKey key = 0;
  // Starts as true, so the check below fails if the call leaves it untouched.
  bool created = true;
  ASSERT_EQ(RegCreate(key_, "MixedKey", keyReadWrite, key), errSuccess);
  RegClose(key);
  ASSERT_EQ(RegCreate(key_, "MIXEDKEY", keyReadWrite, key, &created), errSuccess);
  EXPECT_FALSE(created);
  RegClose(key);
  ASSERT_EQ(RegOpen(key_, "mixedkey", keyRead, key), errSuccess);
  RegClose(key);
  EXPECT_EQ(SubKeyNames(key_), std::set<std::string>{"MixedKey"});
}

TEST_F(RegistryContract, DefaultValueHasTheEmptyName) {
  ASSERT_EQ(RegSetString(key_, "", "default"), errSuccess);
  std::string text;
  EXPECT_TRUE(RegReadString(key_, "", text));
  EXPECT_EQ(text, "default");
  // Once set, the default value is enumerated like the others, under its empty name.
  EXPECT_EQ(ValueNames(key_), std::set<std::string>{""});
}

TEST_F(RegistryContract, ClassesRootIsMachineSoftwareClasses) {
  // This key lies outside the fixture's own, so it needs a unique name and the test has to remove
  // it itself.
  const std::string name = "CorvaneContract." + UniqueName();
  RegKey key = 0;
  ASSERT_EQ(RegCreate(hkeyClassesRoot, name, keyReadWrite, key), errSuccess);
  RegSetString(key, "", "through HKCR");
  RegClose(key);

  ASSERT_EQ(RegOpen(hkeyLocalMachine, "Software\\Classes\\" + name, keyRead, key), errSuccess);
  std::string text;
  EXPECT_TRUE(RegReadString(key, "", text));
  EXPECT_EQ(text, "through HKCR");
  RegClose(key);
  EXPECT_EQ(RegRemoveKey(hkeyClassesRoot, name), errSuccess);
}

TEST_F(RegistryContract, KeysWithSubkeysCannotBeRemoved) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(key_, "Parent\\Child", keyReadWrite, key), errSuccess);
  RegClose(key);
  // Removal does not reach down into subkeys, which is why the fixture's RemoveKeyTree works from
  // the leaves up.
  EXPECT_EQ(RegRemoveKey(key_, "Parent"), errAccessDenied);
  EXPECT_EQ(RegRemoveKey(key_, "Parent\\Child"), errSuccess);
  EXPECT_EQ(RegRemoveKey(key_, "Parent"), errSuccess);
  EXPECT_EQ(RegOpen(key_, "Parent", keyRead, key), errFileNotFound);
}

TEST_F(RegistryContract, MissingKeysAndValuesAreNotFound) {
  RegKey key = 0;
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  EXPECT_EQ(RegOpen(key_, "Absent", keyRead, key), errFileNotFound);
  // Unlike a file path, a key path with a missing parent gives the same code as one whose last
  // part is missing.
  EXPECT_EQ(RegOpen(key_, "Absent\\Deeper", keyRead, key), errFileNotFound);
  EXPECT_EQ(RegQuery(key_, "Absent", type, data), errFileNotFound);
  EXPECT_EQ(RegRemoveValue(key_, "Absent"), errFileNotFound);
  EXPECT_EQ(RegRemoveKey(key_, "Absent"), errFileNotFound);
}

TEST_F(RegistryContract, HandlesKeepTheRightsTheyWereOpenedWith) {
  RegSetString(key_, "Value", "x");
  RegKey reader = 0;
  // A second handle to the key that key_ already holds with full access. The refusals below show
  // that rights belong to the handle and not to the key.
  ASSERT_EQ(RegOpen(hkeyCurrentUser, keyPath_, keyRead, reader), errSuccess);
  std::string text;
  EXPECT_TRUE(RegReadString(reader, "Value", text));
  EXPECT_EQ(RegSetString(reader, "Value", "y"), errAccessDenied);
  EXPECT_EQ(RegRemoveValue(reader, "Value"), errAccessDenied);
  EXPECT_EQ(RegClose(reader), errSuccess);
  // The first close ended the handle, so the second has to be told that it is invalid.
  EXPECT_EQ(RegClose(reader), errInvalidHandle);
}

TEST_F(RegistryContract, EnumerationEndsWithNoMoreItems) {
  RegKey key = 0;
  for (const char* name : {"One", "Two", "Three"}) {
    ASSERT_EQ(RegCreate(key_, name, keyReadWrite, key), errSuccess);
    RegClose(key);
  }
  RegSetDword(key_, "First", 1);
  RegSetDword(key_, "Second", 2);

  EXPECT_EQ(SubKeyNames(key_), (std::set<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(ValueNames(key_), (std::set<std::string>{"First", "Second"}));
  std::string name;
  // Three keys take the indexes 0 to 2 and two values the indexes 0 and 1, so 3 and 2 are the
  // first ones past the end.
  EXPECT_EQ(RegEnumSubKey(key_, 3, name), errNoMoreItems);
  EXPECT_EQ(RegEnumValueName(key_, 2, name), errNoMoreItems);
}

TEST_F(RegistryContract, HandleOfARemovedKeyReportsTheRemoval) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(key_, "Doomed", keyReadWrite, key), errSuccess);
  // Removal succeeds although a handle is still open. That handle then reports errKeyDeleted
  // instead of bringing the key back, and it still has to be closed.
  ASSERT_EQ(RegRemoveKey(key_, "Doomed"), errSuccess);
  EXPECT_EQ(RegSetString(key, "Value", "x"), errKeyDeleted);
  RegClose(key);
}

}  // namespace
}  // namespace corvane::platform
