#include "ContractFixture.h"
#include "platform/Errors.h"
#include "platform/GuardedCall.h"
#include "platform/TypeLibrary.h"
#include "tests/fixtures/typelib/TypeLibraryFixtures.h"

namespace corvane::platform {
namespace {

class TypeLibraryContract : public ContractTest {};

TEST_F(TypeLibraryContract, AFileWithoutATypeLibraryIsRefused) {
  const std::string plain = Path("plain.tlb");
  WriteFile(plain, "not a type library");
  EXPECT_THROW(RegisterTypeLibraryFile(plain, folder_ + "\\"), Exception);
  EXPECT_THROW(RegisterTypeLibraryFile(Path("missing.tlb"), folder_ + "\\"), Exception);
}

TEST_F(TypeLibraryContract, ASoundLibraryRegisters) {
  EXPECT_NO_THROW(RegisterTypeLibraryFile(test::SoundTypeLibraryPath(), folder_ + "\\"));
}

// The system's loader may fail inside itself on these (Wine's raises a breakpoint), so the call
// is guarded as the server phase guards it.
TEST_F(TypeLibraryContract, ADamagedLibraryWithTheSignatureIsRefused) {
  for (const std::string& path : test::DamagedTypeLibraryPaths()) {
    SCOPED_TRACE(path);
    EXPECT_THROW(GuardedCall([&] { RegisterTypeLibraryFile(path, folder_ + "\\"); }), Exception);
  }
}

}  // namespace
}  // namespace corvane::platform
