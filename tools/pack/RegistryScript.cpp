#include "tools/pack/RegistryScript.h"

#include <array>
#include <string_view>

#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"

namespace corvane {

namespace {

enum Operation : std::uint8_t {
  opSubkey = 1,
  opValueName = 2,
  opRecordValue = 3,
  opText = 4,
  opDword = 5,
  opBinary = 6,
  opRecordKey = 31,
  opEndOfBody = 0xFF,
};

constexpr std::uint8_t kRootSeparator = 0;
constexpr std::array<std::string_view, 3> kRootNames = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                                        "HKEY_CLASSES_ROOT"};

void EncodeValue(const RegistryValue& value, const std::string& where, ByteWriter& out) {
  std::string here = where + ", value \"" + value.name + "\"";
  out.U8(opValueName);
  out.TerminatedText(value.name, '\0', here + ": the name");
  switch (value.kind) {
    case RegistryValue::Kind::Text:
      out.U8(opText);
      out.TerminatedText(value.text, '\0', here + ": the text");
      break;
    case RegistryValue::Kind::Dword:
      out.U8(opDword);
      out.U32(value.dword);
      break;
    case RegistryValue::Kind::Binary:
      out.U8(opBinary);
      out.U32(static_cast<std::uint32_t>(value.binary.size()));
      out.Bytes(value.binary);
      break;
    case RegistryValue::Kind::RecordOnly:
      out.U8(opRecordValue);
      break;
  }
}

void EncodeKey(const RegistryKey& key, const std::string& where, ByteWriter& out) {
  std::string here = where + "\\" + key.name;
  if (key.name.empty()) throw Exception(here + ": a key needs a name");
  out.U8(opSubkey);
  out.TerminatedText(key.name, '\0', here + ": the key name");
  if (key.recordKey) out.U8(opRecordKey);
  for (const RegistryValue& value : key.values) EncodeValue(value, here, out);
  for (const RegistryKey& subkey : key.keys) EncodeKey(subkey, here, out);
  out.U8(opEndOfBody);
}

}  // namespace

std::string EncodeRegistryScript(const std::vector<RegistryRoot>& roots) {
  ByteWriter out;
  for (const RegistryRoot& root : roots) {
    bool known = false;
    for (std::string_view name : kRootNames) known = known || name == root.name;
    if (!known) throw Exception("registry root \"" + root.name + "\" is not one of " + std::string(kRootNames[0]) +
                                ", " + std::string(kRootNames[1]) + " and " + std::string(kRootNames[2]));
    out.U8(kRootSeparator);
    out.Bytes(root.name);
    for (const RegistryKey& key : root.keys) EncodeKey(key, root.name, out);
    out.U8(opEndOfBody);
  }
  return out.Take();
}

}  // namespace corvane
