/*
 * Turns the parts of a PackageSpec that describe the product, its look and its removable-drive
 * options into the header bytes. EncodeHeader drives the rest: it compresses the message table and
 * the settings string as separate blocks, then writes fixed fields whose presence depends on flags
 * and modes written just before them. EncodeFontRecord serves both the window font, stored
 * uncompressed, and the two fonts inside the compressed background record. Nothing here is
 * labelled in the output, so the order of the writes is the format. Text that cannot be stored
 * raises an Exception naming the value.
 */
#include "tools/pack/Header.h"

#include "package/FileNameRules.h"
#include "package/HeaderRecords.h"
#include "package/PackageHeader.h"
#include "package/SettingsTokens.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"
#include "tools/pack/MessageTable.h"
#include "tools/pack/TextChecks.h"

namespace corvane {

namespace {

// An absent file gives an empty string, so its token is still written and the later tokens keep
// their positions.
std::string SupportName(const std::optional<PackagedFile>& file) { return file ? file->name : std::string(); }

}  // namespace

// The length byte, name area, four colour bytes and three single bytes make 39 bytes, which leaves
// 31 for the name. A name of exactly that capacity is accepted.
std::string EncodeFontRecord(const FontRecord& font, const std::string& where) {
  if (font.name.size() > TFontRecord::kNameCapacity)
    throw Exception(where + ": the font name is longer than " + std::to_string(TFontRecord::kNameCapacity) + " bytes");
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>(font.name.size()));
  out.Bytes(font.name);
  // Zero padding keeps the record's size fixed: a 5-byte name in the 31-byte area is followed by
  // 26 zeros.
  out.Bytes(std::string(TFontRecord::kNameCapacity - font.name.size(), '\0'));
  out.U32(font.color);
  out.U8(font.size);
  out.U8(font.style);
  out.U8(font.charset);
  return out.Take();
}

// Four colours take 16 bytes, the three flags 3 and the two font records 78, which gives the 97
// bytes of the record.
std::string EncodeBackgroundRecord(const BackgroundOptions& background) {
  ByteWriter out;
  out.U32(background.topColor);
  out.U32(background.bottomColor);
  out.U32(background.topShadowColor);
  out.U32(background.bottomShadowColor);
  out.U8(background.imageTransparent);
  out.U8(background.topShadow);
  out.U8(background.bottomShadow);
  out.Bytes(EncodeFontRecord(background.topFont, "background top font"));
  out.Bytes(EncodeFontRecord(background.bottomFont, "background bottom font"));
  return out.Take();
}

std::string EncodeSettingsString(const PackageSpec& spec) {
  const ProductInfo& product = spec.product;
  // The runtime makes the name a registry value and part of its Uninstall key's path.
  if (!IsPlainFileName(product.name))
    throw Exception("the product name \"" + product.name + "\" must be usable as a single file name");
  // The installation log keeps these on lines of their own.
  const std::pair<const char*, const std::string*> logLineTexts[] = {
      {"company", &product.company},
      {"version", &product.version},
      {"application folder", &spec.folders.app},
      {"common application folder", &spec.folders.appCommon},
      {"application menu folder", &spec.folders.appMenu},
  };
  for (const auto& [what, text] : logLineTexts) RequireSingleLine(*text, std::string("the ") + what);
  // Tokens are told apart by position alone; the first of each pair only names the value in error
  // texts. Inserting or reordering an entry changes the format.
  std::vector<std::pair<std::string, std::string>> tokens = {
      {"company", product.company},
      {"company web address", product.companyAddress},
      {"product name", product.name},
      {"product web address", product.productAddress},
      {"version", product.version},
      {"release date", std::to_string(product.releaseDate)},
      {"extra line", product.extraLine},
      {"icon name", SupportName(spec.support.icon)},
      {"readme name", SupportName(spec.support.readme)},
      {"licence name", SupportName(spec.support.licence)},
      {"support DLL name", SupportName(spec.support.supportDll)},
      {"application folder", spec.folders.app},
      {"common application folder", spec.folders.appCommon},
      {"application menu folder", spec.folders.appMenu},
  };
  // These three tokens exist only with a background, the same condition that sets the presence
  // byte in EncodeHeader, so the two must stay in step.
  if (spec.background) {
    tokens.push_back({"background image name", SupportName(spec.background->image)});
    tokens.push_back({"background top text", spec.background->topText});
    tokens.push_back({"background bottom text", spec.background->bottomText});
  }
  ByteWriter out;
  for (const auto& [what, text] : tokens) out.TerminatedText(text, kSettingsTokenEnd, "the " + what);
  out.U8(spec.settingsTail.finalCharacter);
  return out.Take();
}

std::string EncodeHeader(const PackageSpec& spec) {
  ByteWriter out;
  out.Bytes(CompressedBlock(EncodeMessageTable(spec.messages)));
  out.Bytes(CompressedBlock(EncodeSettingsString(spec)));
  // The final character doubles as the switch for the extra blocks: with 0 none are written, even
  // if the spec holds texts for them.
  if (spec.settingsTail.finalCharacter != 0) {
    for (const std::string& block : spec.settingsTail.extraBlocks) out.Bytes(CompressedBlock(block));
  }
  const RemovableDriveOptions& removable = spec.removableDrive;
  out.U8(removable.mode);
  // In normal-only mode the mode byte stands alone, and the reserved bytes follow it directly.
  if (removable.mode != rdmNormalOnly) {
    out.U8(removable.markerRule);
    out.U8(removable.allDrives);
    out.Bytes(CompressedBlock(removable.folder));
  }
  out.Bytes(std::string(kReservedHeaderBytes, '\0'));
  out.U8(spec.advancedOptions);
  out.U8(spec.windowGradient);
  out.Bytes(EncodeFontRecord(spec.windowFont, "window font"));
  // The presence byte is 1 or 0, and the compressed background block follows only after a 1.
  out.U8(spec.background.has_value());
  if (spec.background) out.Bytes(CompressedBlock(EncodeBackgroundRecord(*spec.background)));
  return out.Take();
}

}  // namespace corvane
