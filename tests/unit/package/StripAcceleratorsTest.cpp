#include "package/StripAccelerators.h"

#include <gtest/gtest.h>

#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

struct Case {
  const char* text;
  const char* expected;
};

class StripAcceleratorsTest : public test::MachineTest {
 protected:
  void ExpectStripped(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(StripAccelerators(c.text), c.expected) << c.text;
  }
};

TEST_F(StripAcceleratorsTest, RemovesAmpersandsAndKeepsTheCharacterAfterEach) {
  ExpectStripped({
      {"&Install", "Install"},
      {"Save && exit", "Save & exit"},
      {"&&&x", "&x"},
      {"end&", "end"},
      {"Install(&I)", "Install(I)"},  // brackets only matter on a Far East system
      {"\x82&A", "\x82\x41"},         // without double-byte support 0x82 is one character
  });
}

TEST_F(StripAcceleratorsTest, FarEastRemovesBracketedAcceleratorsAndSkipsDoubleByteCharacters) {
  test::UseFreshMachine("[system]\nfar_east=1\n");
  ExpectStripped({
      {"Install(&I)", "Install"},
      {"(&I)", ""},                 // "&" at the second position
      {"&I)", "I)"},                // no "(" before it
      {"Install(&I", "Install(I"},  // no ")" after it
      {"Install(&IX", "Install(IX"},
      {"&Install", "Install"},
      {"\x82&A&B", "\x82&AB"},  // the lead byte takes the "&" with it
  });
}

}  // namespace
}  // namespace corvane
