/*
 * Checks conversion between UTF-8 and a Windows code page in both directions, and which input is
 * refused or passed through.
 */
#include "tools/pack/CodePage.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace corvane {
namespace {

TEST(CodePage, TextsGoIntoTheCodePageAndBackOut) {
  const CodePage western(1252);
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"}, {"Caf\xC3\xA9", "Caf\xE9"}, {"\xE2\x82\xAC 5", "\x80 5"}};
  for (const auto& [utf8, package] : cases) {
    EXPECT_EQ(western.FromUtf8(utf8), package);
    EXPECT_EQ(western.ToUtf8(package), utf8);
  }
  // Code page 1252 has no Omega, so the conversion throws instead of writing a substitute.
  EXPECT_THROW(western.FromUtf8("\xCE\xA9mega"), Exception);
  EXPECT_THROW(CodePage(99999), Exception);
}

TEST(CodePage, BytesTheCodePageLeavesUndefinedComeOutAsLatin1) {
  // Byte 0x81 becomes U+0081, which UTF-8 writes as C2 81.
  EXPECT_EQ(CodePage(1252).ToUtf8("a\x81z\x8D"), "a\xC2\x81z\xC2\x8D");
  // A double-byte character cut short at the end of the text.
  EXPECT_EQ(CodePage(932).ToUtf8("\x82\xA0\x82"), "\xE3\x81\x82\xC2\x82");
}

}  // namespace
}  // namespace corvane
