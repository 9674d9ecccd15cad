#include "package/DecompressBlock.h"

#include <gtest/gtest.h>

#include "package/PackageErrors.h"
#include "support/PackageBytes.h"

namespace corvane {
namespace {

using test::IncompressibleBytes;
using test::Zlib;

TEST(DecompressBlock, YieldsExactlyTheContentWhateverTheEstimate) {
  const std::string compressible(100000, 'a');  // grows the buffer many times from a tiny input
  const std::string incompressible = IncompressibleBytes(1000);
  struct Case {
    const std::string* content;
    std::size_t estimate;
  };
  const Case cases[] = {
      {&compressible, 0}, {&compressible, 1}, {&incompressible, 0}, {&incompressible, 97}, {&incompressible, 5000}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecompressBlock(Zlib(*c.content), c.estimate), *c.content) << c.content->size() << " " << c.estimate;
  }
}

TEST(DecompressBlock, ZlibFailuresRaiseThePlainError) {
  const std::string stream = Zlib("some message text");
  std::string badChecksum = stream;
  badChecksum.back() = static_cast<char>(badChecksum.back() ^ 1);
  for (const std::string& input :
       {std::string("not zlib at all"), stream.substr(0, stream.size() - 5), badChecksum, std::string()}) {
    try {
      DecompressBlock(input, 0);
      ADD_FAILURE() << "accepted " << input.size() << " bytes";
    } catch (const EDecompressionError& error) {
      EXPECT_STREQ(error.what(), "error");
      EXPECT_FALSE(error.reason().empty());
    }
  }
}

TEST(DecompressBlock, BytesAfterTheEndOfTheStreamAreACorruptPackage) {
  EXPECT_THROW(DecompressBlock(Zlib("text") + "x", 0), ECorruptPackage);
}

}  // namespace
}  // namespace corvane
