/*
 * Builds registry scripts byte by byte, runs them through RunRegistryScript and compares what
 * reaches a recording sink. The helpers nest like the format does: Root wraps a body, Subkey wraps
 * a further body inside it, and the value helpers supply the operations between. The sink keeps
 * key creations, value writes and records as lines of text in the order they happen, so the tests
 * check order as well as content. A second list in the sink holds the positions reported during
 * the walk.
 */
#include <gtest/gtest.h>

#include "SectionBytes.h"
#include "package/RegistryScript.h"
#include "support/RecordingScriptSink.h"

namespace corvane::test {
namespace {

std::string Terminated(std::string_view text) { return std::string(text) + '\0'; }
// A root's name has no terminator: the first byte of its body follows directly, whereas a subkey's
// name ends with a zero byte. The separator in front may be another byte than zero, as the case
// with 'X' shows.
std::string Root(std::string_view name, const std::string& body, char separator = '\0') {
  return separator + std::string(name) + body + U8(kEndOfBody);
}
std::string Subkey(std::string_view name, const std::string& body) {
  return U8(soSubkey) + Terminated(name) + body + U8(kEndOfBody);
}
// Naming a value writes nothing by itself. The name stays current for the operations that follow
// it in the same body.
std::string ValueName(std::string_view name) { return U8(soValueName) + Terminated(name); }
std::string TextValue(std::string_view text) { return U8(soTextValue) + Terminated(text); }
std::string DWordValue(std::uint32_t value) { return U8(soDWordValue) + U32(value); }
// The two record operations carry no operand, so a single byte is the whole operation.
const std::string kRecordValue = U8(soRecordValue);
const std::string kRecordKey = U8(soRecordKey);

// Only a token at the very start is replaced: "%APPFOLDER%\app.exe" becomes "C:\App\app.exe", and
// text with the token further on comes back unchanged.
std::string ExpandApp(const std::string& text) {
  const std::string token = "%APPFOLDER%";
  return text.starts_with(token) ? "C:\\App" + text.substr(token.size()) : text;
}

TEST(RunRegistryScript, PerformsAndRecordsEachOperation) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> events;
  };
  // In the expected events the writes use the short root name, while the records keep the root as
  // the script spells it, with a tab between key and value name. For the nested case, "Inner" is
  // recorded under A\B. Once B's body ends, the current name in A is "B" and no longer "Outer", so
  // the next record reads "A", tab, "B". The number 305419896 is 0x12345678 in decimal.
  const Case cases[] = {
      {"an empty text value is written and recorded",
       Root("HKEY_CURRENT_USER", Subkey("Software", ValueName("Name") + TextValue(""))),
       {"create HKCU Software", "string HKCU Software [Name] = ", "record HKEY_CURRENT_USER\\Software\tName"}},
      {"(DEFAULT) names the default value and is recorded as written",
       Root("HKEY_LOCAL_MACHINE", Subkey("Software", ValueName("(DEFAULT)") + TextValue("%APPFOLDER%\\app.exe"))),
       {"create HKLM Software", "string HKLM Software [] = C:\\App\\app.exe",
        "record HKEY_LOCAL_MACHINE\\Software\t(DEFAULT)"}},
      {"operation 3 after operation 2 records without writing",
       Root("HKEY_CLASSES_ROOT", Subkey(".cvd", ValueName("Keep") + kRecordValue)),
       {"create HKCR .cvd", "record HKEY_CLASSES_ROOT\\.cvd\tKeep"}},
      {"a subkey's value name stays in its body; its name becomes the parent's",
       Root("HKEY_CURRENT_USER",
            Subkey("A", ValueName("Outer") + Subkey("B", ValueName("Inner") + kRecordValue) + kRecordValue)),
       {"create HKCU A", "create HKCU A\\B", "record HKEY_CURRENT_USER\\A\\B\tInner",
        "record HKEY_CURRENT_USER\\A\tB"}},
      {"a subkey's body starts without a value name",
       Root("HKEY_CURRENT_USER", Subkey("A", ValueName("Outer") + Subkey("B", kRecordValue))),
       {"create HKCU A", "create HKCU A\\B", "record HKEY_CURRENT_USER\\A\\B\t"}},
      {"operation 31 records the whole key",
       Root("HKEY_LOCAL_MACHINE", Subkey("Software", Subkey("Vendor", kRecordKey))),
       {"create HKLM Software", "create HKLM Software\\Vendor", "record HKEY_LOCAL_MACHINE\\Software\\Vendor\t*"}},
      {"32-bit and raw-bytes values",
       Root("HKEY_LOCAL_MACHINE", Subkey("K", ValueName("D") + DWordValue(0x12345678) + ValueName("B") +
                                                  U8(soBinaryValue) + U32(3) + "\x01\x7f\xff")),
       {"create HKLM K", "dword HKLM K [D] = 305419896", "record HKEY_LOCAL_MACHINE\\K\tD",
        "binary HKLM K [B] = 017fff", "record HKEY_LOCAL_MACHINE\\K\tB"}},
      {"unknown operations are ignored",
       Root("HKEY_CURRENT_USER", Subkey("A", U8(0) + U8(7) + U8(30) + U8(0xFE) + ValueName("N") + DWordValue(7))),
       {"create HKCU A", "dword HKCU A [N] = 7", "record HKEY_CURRENT_USER\\A\tN"}},
      {"values in a root's own body go to the root",
       Root("HKEY_CURRENT_USER", ValueName("V") + TextValue("t")),
       {"string HKCU  [V] = t", "record HKEY_CURRENT_USER\tV"}},
      {"root names match in any case and are recorded as written",
       Root("hkey_Local_Machine", Subkey("S", kRecordKey), 'X'),
       {"create HKLM S", "record hkey_Local_Machine\\S\t*"}},
      {"an unknown root's body is passed over whole",
       Root("HKEY_USERS", Subkey("S", ValueName("x") + TextValue("y") + Subkey("T", kRecordKey)) + kRecordKey) +
           Root("HKEY_CURRENT_USER", Subkey("U", kRecordKey)),
       {"create HKCU U", "record HKEY_CURRENT_USER\\U\t*"}},
      {"key bodies may end with the script",
       Root("HKEY_CURRENT_USER", kRecordKey) + U8(0) + "HKEY_CURRENT_USER" + U8(soSubkey) + Terminated("A") +
           kRecordKey,
       {"record HKEY_CURRENT_USER\t*", "create HKCU A", "record HKEY_CURRENT_USER\\A\t*"}},
      {"a single byte after the last root is ignored",
       Root("HKEY_CURRENT_USER", kRecordKey) + U8(2),
       {"record HKEY_CURRENT_USER\t*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sink for each case keeps the events of one script out of the comparison for the next.
    RecordingScriptSink sink;
    RunRegistryScript(c.script, sink, ExpandApp);
    EXPECT_EQ(sink.events, c.events);
  }
}

// Positions count from the start of the script and include the 0xFF that ends the body. The
// subkey's body ends before the root's, so the inner position comes first.
TEST(RunRegistryScript, ReportsTheBytesWalkedAfterEachKeyBody) {
  const std::string script = Root("HKEY_CURRENT_USER", Subkey("A", kRecordKey)) + Root("HKEY_USERS", Subkey("B", ""));
  RecordingScriptSink sink;
  RunRegistryScript(script, sink, ExpandApp);
  // 1 separator + 17 name + 3 subkey operation + 1 operation 31 + 0xFF = 23; the root's 0xFF: 24.
  // The unknown root reports nothing.
  EXPECT_EQ(sink.positions, (std::vector<std::size_t>{23, 24}));
}

}  // namespace
}  // namespace corvane::test
