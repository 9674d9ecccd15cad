// The header and the settings string and message table it holds: the input is the package's bytes
// after the volume size, read by ReadHeader; the tokens and messages it yields are then used as
// the welcome screen uses them. The same bytes also go straight to the text readers as if they
// were an inflated settings string and message table, which mutations of compressed blocks rarely
// reach.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/MalformedPackage.h"
#include "fuzz/Scratch.h"
#include "package/PackageHeader.h"

namespace {

using namespace corvane;

constexpr std::size_t kMostTokens = 64;

// The first stage's bytes, then the data start pointing right behind it and a volume size of 0.
std::string PackageAround(std::string_view header) {
  std::string package(kDataStartField, '\0');
  const std::uint32_t dataStart = kDataStartField + 4;
  for (int shift = 0; shift < 32; shift += 8) package += static_cast<char>(dataStart >> shift & 0xFF);
  package.append(4, '\0');
  package.append(header);
  return package;
}

void UseTokens(TSettingsTokens& settings) {
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < kMostTokens; ++i) (void)settings.NextSettingsToken();
    settings.Restart();
  }
  (void)settings.FinalCharacter();
}

void UseMessages(const TMessageTable& messages) {
  for (std::size_t index = 0; index < messages.Count(); ++index) {
    (void)messages.Format(index, {std::string("C:\\Program Files\\Product"), std::int64_t{-2147483648LL}});
    (void)messages.Format(index, {});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::UseScratchMachine();
  static const std::string path = fuzz::WindowsScratchPath("package.exe");
  fuzz::WriteScratchFile("package.exe", PackageAround(bytes));
  fuzz::IgnoringMalformedPackage([] {
    TPackageStream package;
    package.OpenPackage(path);
    TPackageHeader header = ReadHeader(package);
    UseTokens(header.settings);
    UseMessages(header.messages);
  });
  TSettingsTokens settings{std::string(bytes)};
  UseTokens(settings);
  UseMessages(TMessageTable(bytes));
  return 0;
}
