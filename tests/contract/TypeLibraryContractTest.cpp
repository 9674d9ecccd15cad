#include "ContractFixture.h"
#include "platform/Errors.h"
#include "platform/TypeLibrary.h"

namespace corvane::platform {
namespace {

class TypeLibraryContract : public ContractTest {};

TEST_F(TypeLibraryContract, AFileWithoutATypeLibraryIsRefused) {
  const std::string plain = Path("plain.tlb");
  WriteFile(plain, "not a type library");
  EXPECT_THROW(RegisterTypeLibraryFile(plain, folder_ + "\\"), Exception);
  EXPECT_THROW(RegisterTypeLibraryFile(Path("missing.tlb"), folder_ + "\\"), Exception);
}

}  // namespace
}  // namespace corvane::platform
