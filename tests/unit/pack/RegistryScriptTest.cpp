#include "tools/pack/RegistryScript.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/PackageBytes.h"

namespace corvane {
namespace {

using test::Bytes;

RegistryValue Value(std::string name, RegistryValue::Kind kind) {
  RegistryValue value;
  value.name = std::move(name);
  value.kind = kind;
  return value;
}

TEST(EncodeRegistryScript, WritesRootsKeysValuesAndRemovalRecords) {
  RegistryValue text = Value("(Default)", RegistryValue::Kind::Text);
  text.text = "%APPFOLDER%";
  RegistryValue dword = Value("Count", RegistryValue::Kind::Dword);
  dword.dword = 0x01020304;
  RegistryValue binary = Value("Blob", RegistryValue::Kind::Binary);
  binary.binary = Bytes({0x00, 0xFF});
  RegistryKey sub{"Sub", false, {Value("", RegistryValue::Kind::Text)}, {}};
  RegistryKey quill{"Quill", true, {text, dword, binary, Value("Old", RegistryValue::Kind::RecordOnly)}, {sub}};
  std::vector<RegistryRoot> roots = {
      {"HKEY_LOCAL_MACHINE", {RegistryKey{"Software", false, {}, {quill}}}},
      {"HKEY_CURRENT_USER", {}},
  };

  std::string expected = Bytes({0}) + "HKEY_LOCAL_MACHINE" +  //
                         Bytes({1}) + "Software" + Bytes({0}) +  //
                         Bytes({1}) + "Quill" + Bytes({0}) + Bytes({31}) +
                         Bytes({2}) + "(Default)" + Bytes({0, 4}) + "%APPFOLDER%" + Bytes({0}) +
                         Bytes({2}) + "Count" + Bytes({0, 5, 0x04, 0x03, 0x02, 0x01}) +
                         Bytes({2}) + "Blob" + Bytes({0, 6, 2, 0, 0, 0, 0x00, 0xFF}) +
                         Bytes({2}) + "Old" + Bytes({0, 3}) +
                         Bytes({1}) + "Sub" + Bytes({0}) + Bytes({2, 0, 4, 0}) + Bytes({0xFF}) +  // Sub
                         Bytes({0xFF}) +                                                       // Quill
                         Bytes({0xFF}) +                                                       // Software
                         Bytes({0xFF}) +                                                       // HKLM
                         Bytes({0}) + "HKEY_CURRENT_USER" + Bytes({0xFF});
  EXPECT_EQ(EncodeRegistryScript(roots), expected);
}

TEST(EncodeRegistryScript, RejectsWhatTheScriptCannotExpress) {
  RegistryValue zeroInText = Value("v", RegistryValue::Kind::Text);
  zeroInText.text = std::string("a\0b", 3);
  const std::vector<RegistryRoot> cases[] = {
      {{"HKLM", {}}},                                          // abbreviated root
      {{"HKEY_CURRENT_USER", {RegistryKey{"", false, {}, {}}}}},  // unnamed key
      {{"HKEY_CURRENT_USER", {RegistryKey{"K", false, {zeroInText}, {}}}}},
  };
  for (const auto& roots : cases) EXPECT_THROW(EncodeRegistryScript(roots), Exception);
}

}  // namespace
}  // namespace corvane
