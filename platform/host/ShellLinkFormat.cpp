/*
 * Builds the bytes of a shell link in memory, without touching a file. EncodeShellLink gathers the
 * string entries first, because the header that precedes them carries a flag for each one present.
 * Header, LinkInfo and string data are then joined in that order and closed by a zero block. The
 * helpers return finished blocks, so each size and offset is computed from lengths already known.
 * Every number goes through Append, which fixes the byte order.
 */
#include "platform/host/ShellLinkFormat.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/host/CodePage1252.h"

namespace corvane::platform::host {
namespace {

enum LinkFlag : std::uint32_t {
  lfHasLinkInfo = 0x02,
  lfHasName = 0x04,
  lfHasWorkingDir = 0x10,
  lfHasArguments = 0x20,
  lfHasIconLocation = 0x40,
  lfIsUnicode = 0x80,
};

enum LinkInfoFlag : std::uint32_t {
  liVolumeIdAndLocalBasePath = 0x1,
  liCommonNetworkRelativeLinkAndPathSuffix = 0x2,
};

constexpr std::uint32_t kHeaderSize = 0x4C;
// {00021401-0000-0000-C000-000000000046}, the shell link class, as it is stored.
constexpr char kLinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   '\xC0', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// Pads the header to kHeaderSize: 4 + 16 + 4 + 4 + 3 * 8 + 4 + 4 + 4 + 2 + 10 = 76 = 0x4C. The sum
// holds only while the times are 8 bytes wide, the icon index and show command 4, and the hot key
// 2.
constexpr std::size_t kHeaderReservedBytes = 10;
constexpr std::uint32_t kLinkInfoHeaderSize = 0x1C;  // without the Unicode offsets
constexpr std::uint32_t kVolumeIdHeaderSize = 0x10;
constexpr std::uint32_t kNetworkLinkHeaderSize = 0x14;
constexpr std::size_t kMaxStringCharacters = 0xFFFF;

// Writes the low byte first, so a 32-bit 0x4C becomes 4C 00 00 00. The argument's type decides how
// many bytes are written, which is why callers cast or spell out the width.
template <class Integer>
void Append(std::string& out, Integer value) {
  const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
  for (std::size_t i = 0; i < sizeof bits; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void AppendTerminated(std::string& out, const std::string& text) {
  out += text;
  out += '\0';
}

std::uint32_t Size(const std::string& bytes) { return static_cast<std::uint32_t>(bytes.size()); }

// Decides both the lfHasLinkInfo flag and whether the block is written; the two must agree, or a
// reader would take the string data for a LinkInfo.
bool HasLocation(const LinkTarget& target) { return !target.localPath.empty() || !target.networkShare.empty(); }

std::string Header(const ShellLinkProperties& properties, const LinkTarget& target, std::uint32_t flags) {
  std::string out;
  Append(out, kHeaderSize);
  out.append(kLinkClassId, sizeof kLinkClassId);
  Append(out, flags);
  Append(out, target.attributes);
  Append(out, target.creationTime);
  Append(out, target.accessTime);
  Append(out, target.writeTime);
  Append(out, target.size);
  Append(out, properties.iconIndex);
  Append(out, properties.showCmd);
  Append(out, properties.hotKey);
  out.append(kHeaderReservedBytes, '\0');
  return out;
}

std::string VolumeId(const LinkTarget& target) {
  std::string out;
  // The size counts itself and the label's terminator: the label "DATA" gives 16 + 4 + 1 = 21.
  Append(out, static_cast<std::uint32_t>(kVolumeIdHeaderSize + target.volumeLabel.size() + 1));
  Append(out, target.driveType);
  Append(out, std::uint32_t{0});  // the serial number: the machine's drives have none
  // The label's offset within this block; it follows the header directly, so the offset equals the
  // header's size.
  Append(out, kVolumeIdHeaderSize);
  AppendTerminated(out, target.volumeLabel);
  return out;
}

std::string NetworkLink(const LinkTarget& target) {
  std::string out;
  Append(out, static_cast<std::uint32_t>(kNetworkLinkHeaderSize + target.networkShare.size() + 1));
  Append(out, std::uint32_t{0});  // neither a device name nor a provider type
  // The share name's offset, counted from the start of this block.
  Append(out, kNetworkLinkHeaderSize);
  Append(out, std::uint32_t{0});
  Append(out, std::uint32_t{0});
  AppendTerminated(out, target.networkShare);
  return out;
}

// Offsets count from the start of the LinkInfo, whose header comes before `body`.
std::string LinkInfo(const LinkTarget& target) {
  // The body is built first because the header in front of it holds its offsets and total size.
  // With the local path "C:\a.txt" and no label, the volume ID takes 17 bytes, so the path starts
  // at 28 + 17 = 45, the suffix at 45 + 9 = 54, and the total is 55.
  std::string body;
  std::uint32_t flags = 0, volumeIdOffset = 0, localBasePathOffset = 0, networkLinkOffset = 0;
  // A local path takes precedence if a share is set too; the offsets of the kind not written stay
  // 0.
  if (!target.localPath.empty()) {
    flags = liVolumeIdAndLocalBasePath;
    volumeIdOffset = kLinkInfoHeaderSize;
    body += VolumeId(target);
    localBasePathOffset = kLinkInfoHeaderSize + Size(body);
    AppendTerminated(body, target.localPath);
  } else {
    flags = liCommonNetworkRelativeLinkAndPathSuffix;
    networkLinkOffset = kLinkInfoHeaderSize;
    body += NetworkLink(target);
  }
  const std::uint32_t pathSuffixOffset = kLinkInfoHeaderSize + Size(body);
  // Written even when empty, as a lone terminator, so that the suffix offset points at a string in
  // either case.
  AppendTerminated(body, target.pathBelowShare);

  std::string out;
  Append(out, kLinkInfoHeaderSize + Size(body));
  Append(out, kLinkInfoHeaderSize);
  Append(out, flags);
  Append(out, volumeIdOffset);
  Append(out, localBasePathOffset);
  Append(out, networkLinkOffset);
  Append(out, pathSuffixOffset);
  return out + body;
}

void AppendStringData(std::string& out, const std::string& text) {
  // The count is in characters and no terminator follows. Without the cut, a text of 65,536
  // characters would wrap to a count of 0.
  const std::size_t count = std::min(text.size(), kMaxStringCharacters);
  Append(out, static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < count; ++i) Append(out, UnicodeOfAnsi(static_cast<std::uint8_t>(text[i])));
}

}  // namespace

std::string EncodeShellLink(const ShellLinkProperties& properties, const LinkTarget& target) {
  // The string entries in the order the format fixes, each with the flag that announces it.
  const std::pair<const std::string*, LinkFlag> strings[] = {
      {&properties.description, lfHasName},
      {&properties.workingDirectory, lfHasWorkingDir},
      {&properties.arguments, lfHasArguments},
      {&properties.iconPath, lfHasIconLocation},
  };
  // The Unicode flag is set even without strings, matching the UTF-16 that AppendStringData
  // writes.
  std::uint32_t flags = HasLocation(target) ? lfIsUnicode | lfHasLinkInfo : lfIsUnicode;
  std::string stringData;
  for (const auto& [text, flag] : strings) {
    if (text->empty()) continue;
    flags |= flag;
    AppendStringData(stringData, *text);
  }

  std::string out = Header(properties, target, flags);
  if (HasLocation(target)) out += LinkInfo(target);
  out += stringData;
  Append(out, std::uint32_t{0});  // the terminal block ends the (empty) extra data
  return out;
}

}  // namespace corvane::platform::host
