/*
 * Reads the manifest's colours, fonts and background into the records that the header encoder
 * later writes byte for byte. LoadBackground builds on LoadFont and LoadColor, and LoadFont also
 * uses LoadColor. Optional colours and fonts keep the defaults of their record types when the key
 * is absent, while a value that is present but malformed fails with the node's path in the
 * message.
 */
#include "tools/pack/ManifestParts.h"

#include <regex>

namespace corvane {

// Red goes into the lowest byte, the order of a Windows COLORREF: "#FF8000" gives 0x000080FF. A
// system colour sets the top bit and keeps its index in the low byte, so "system:15" gives
// 0x8000000F.
std::uint32_t LoadColor(const ManifestNode& node, bool systemAllowed) {
  static const std::regex rgb(R"(#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2}))");
  static const std::regex system(R"(system:(\d{1,3}))");
  std::string text = node.RawString();
  std::smatch match;
  if (std::regex_match(text, match, rgb)) {
    auto channel = [&](int i) { return static_cast<std::uint32_t>(std::stoul(match[i], nullptr, 16)); };
    return channel(1) | channel(2) << 8 | channel(3) << 16;
  }
  // The pattern allows at most three digits, so the conversion cannot overflow. "system:300"
  // matches it but fails the limit of 255 and ends in the error below.
  if (systemAllowed && std::regex_match(text, match, system) && std::stoul(match[1]) <= 255)
    return 0x80000000u | static_cast<std::uint32_t>(std::stoul(match[1]));
  node.Fail(systemAllowed ? "expected a colour \"#RRGGBB\" or \"system:N\" (N from 0 to 255)"
                          : "expected a colour \"#RRGGBB\"");
}

FontRecord LoadFont(const ManifestNode& node) {
  node.ExpectObject({"name", "size", "color", "bold", "italic", "underline", "strikeOut", "charset"});
  FontRecord font;
  font.name = node.Text("name", font.name);
  font.size = static_cast<std::uint8_t>(node.Integer("size", 1, 255, font.size));
  if (node.Has("color")) font.color = LoadColor(node.Member("color"), true);
  // Each style has its own bit, so they combine freely: bold with underline gives 0x01 | 0x04 =
  // 0x05.
  font.style = static_cast<std::uint8_t>((node.Flag("bold", false) ? 0x01 : 0) | (node.Flag("italic", false) ? 0x02 : 0) |
                                         (node.Flag("underline", false) ? 0x04 : 0) |
                                         (node.Flag("strikeOut", false) ? 0x08 : 0));
  font.charset = static_cast<std::uint8_t>(node.Integer("charset", 0, 255, font.charset));
  return font;
}

BackgroundOptions LoadBackground(const ManifestNode& node) {
  node.ExpectObject({"topColor", "bottomColor", "topShadowColor", "bottomShadowColor", "imageTransparent",
                     "topShadow", "bottomShadow", "topFont", "bottomFont", "image", "topText", "bottomText"});
  BackgroundOptions background;
  // Leaves the target untouched when the key is missing. The flag decides whether "system:N" is
  // accepted: the two gradient ends must be plain RGB, the two shadows may be either.
  auto color = [&](std::string_view key, bool systemAllowed, std::uint32_t& target) {
    if (node.Has(key)) target = LoadColor(node.Member(key), systemAllowed);
  };
  color("topColor", false, background.topColor);
  color("bottomColor", false, background.bottomColor);
  color("topShadowColor", true, background.topShadowColor);
  color("bottomShadowColor", true, background.bottomShadowColor);
  background.imageTransparent = node.Flag("imageTransparent", false);
  background.topShadow = node.Flag("topShadow", false);
  background.bottomShadow = node.Flag("bottomShadow", false);
  if (node.Has("topFont")) background.topFont = LoadFont(node.Member("topFont"));
  if (node.Has("bottomFont")) background.bottomFont = LoadFont(node.Member("bottomFont"));
  if (node.Has("image")) background.image = LoadStandaloneFile(node.Member("image"), true);
  background.topText = node.Text("topText");
  background.bottomText = node.Text("bottomText");
  return background;
}

}  // namespace corvane
