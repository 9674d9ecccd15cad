/*
 * Compares UpdateCrc32 with known CRC-32 values, for a whole buffer and for a running value handed
 * from block to block.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/CrcUnit.h"

namespace corvane {
namespace {

TEST(UpdateCrc32, IsTheCrcOfZlibAndPng) {
  EXPECT_EQ(UpdateCrc32("abc", 3, 0), 0x352441C2u);
  EXPECT_EQ(UpdateCrc32("", 0, 0), 0u);
}

TEST(UpdateCrc32, BlockAfterBlockGivesTheCrcOfTheWhole) {
  const std::string content = "The quick brown fox jumps over the lazy dog";
  std::uint32_t running = 0;
  // The 43 bytes make eight blocks of five and one of three.
  for (std::size_t at = 0; at < content.size(); at += 5)
    running = UpdateCrc32(content.data() + at, std::min<std::size_t>(5, content.size() - at), running);
  EXPECT_EQ(running, 0x414FA339u);
}

}  // namespace
}  // namespace corvane
