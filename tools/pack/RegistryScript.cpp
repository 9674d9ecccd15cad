/*
 * Encodes registry roots as nested bodies of opcodes. A root is a separator byte, its name and its
 * keys; a key is its name, an optional record mark, its values and its subkeys; both close with an
 * end byte. Checks run along with the encoding, and a failed one throws, so no partial script is
 * returned.
 */
#include "tools/pack/RegistryScript.h"

#include "package/RegistryScript.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/TextChecks.h"

namespace corvane {

namespace {

// The runtime skips any one byte before a root's name.
constexpr std::uint8_t kRootSeparator = 0;

void EncodeValue(const RegistryValue& value, const std::string& where, ByteWriter& out) {
  std::string here = where + ", value \"" + value.name + "\"";
  RequireRegistryName(value.name, here + ": the name");
  out.U8(soValueName);
  out.TerminatedText(value.name, '\0', here + ": the name");
  switch (value.kind) {
    case RegistryValue::Kind::Text:
      out.U8(soTextValue);
      out.TerminatedText(value.text, '\0', here + ": the text");
      break;
    case RegistryValue::Kind::Dword:
      out.U8(soDWordValue);
      out.U32(value.dword);
      break;
    case RegistryValue::Kind::Binary:
      out.U8(soBinaryValue);
      // Binary data may hold zero bytes, which end a text value, so it carries its length in front
      // instead.
      out.U32(static_cast<std::uint32_t>(value.binary.size()));
      out.Bytes(value.binary);
      break;
    case RegistryValue::Kind::RecordOnly:
      out.U8(soRecordValue);
      break;
  }
}

// `depth` counts a root's own keys as 1.
void EncodeKey(const RegistryKey& key, int depth, const std::string& where, ByteWriter& out) {
  std::string here = where + "\\" + key.name;
  if (key.name.empty()) throw Exception(here + ": a key needs a name");
  RequireRegistryName(key.name, here + ": the key name");
  // A key at exactly kMaxKeyDepth is still accepted.
  if (depth > kMaxKeyDepth)
    throw Exception(here + ": keys are nested deeper than " + std::to_string(kMaxKeyDepth) + " levels");
  out.U8(soSubkey);
  out.TerminatedText(key.name, '\0', here + ": the key name");
  if (key.recordKey) out.U8(soRecordKey);
  for (const RegistryValue& value : key.values) EncodeValue(value, here, out);
  for (const RegistryKey& subkey : key.keys) EncodeKey(subkey, depth + 1, here, out);
  // Closes this key, so that a subkey opcode after it starts a sibling and not a child. Key A
  // holding key B gives: subkey A, subkey B, end, end.
  out.U8(kEndOfBody);
}

}  // namespace

std::string EncodeRegistryScript(const std::vector<RegistryRoot>& roots) {
  ByteWriter out;
  for (const RegistryRoot& root : roots) {
    // The runtime would pass over the keys of any other root without writing them.
    if (!RootKeyNamed(root.name))
      throw Exception("registry root \"" + root.name +
                      "\" is not one of HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT");
    out.U8(kRootSeparator);
    // The name goes out without a length or a terminator, unlike key names; the check above limits
    // it to the names RootKeyNamed knows.
    out.Bytes(root.name);
    for (const RegistryKey& key : root.keys) EncodeKey(key, 1, root.name, out);
    out.U8(kEndOfBody);
  }
  return out.Take();
}

}  // namespace corvane
