/*
 * Looks for accepted .NET Framework versions in the registry and supplies the version name and
 * download address for a missing one. Detection and naming walk the same table from the top, so
 * its order decides which version wins when the mask has several bits set.
 */
#include "lifecycle/DotNetDetection.h"

#include <array>

#include "lifecycle/RegistryValueRead.h"
#include "package/TesselTypes.h"

namespace corvane {
namespace {

struct TDotNetRelease {
  std::uint8_t bit;
  const char* version;
  const char* key;
  const char* value;
};

// Newest first. Version 1.0 left a text rather than a number.
constexpr std::array<TDotNetRelease, 5> kReleases = {{
    {dnv35, "3.5", "Software\\Microsoft\\NET Framework Setup\\NDP\\v3.5", "Install"},
    {dnv30, "3.0", "Software\\Microsoft\\NET Framework Setup\\NDP\\v3.0\\Setup", "InstallSuccess"},
    {dnv20, "2.0", "Software\\Microsoft\\NET Framework Setup\\NDP\\v2.0.50727", "Install"},
    {dnv11, "1.1", "Software\\Microsoft\\NET Framework Setup\\NDP\\v1.1.4322", "Install"},
    {dnv10, "1.0", "Software\\Microsoft\\.NETFramework\\policy\\v1.0", "Install"},
}};

// Size limits for the registry read: four bytes hold a DWORD, and eleven hold the nine characters
// of the 1.0 build text with a terminator.
constexpr std::size_t kNumberBuffer = 4;
constexpr std::size_t kVersion10Buffer = 11;
constexpr const char* kVersion10Build = "3321-3705";

bool IsInstalled(const TDotNetRelease& release) {
  const bool text = release.bit == dnv10;
  const auto value = ReadRegistryValue(platform::hkeyLocalMachine, release.key, release.value,
                                       text ? kVersion10Buffer : kNumberBuffer);
  if (!value) return false;
  // A number other than 1 counts as not installed, and so does a 1.0 text that differs from the
  // expected build.
  return text ? TextUpToZero(value->data) == kVersion10Build : DwordOf(value->data) == 1;
}

}  // namespace

bool IsDotNetInstalled(std::uint8_t acceptedVersions) {
  for (const TDotNetRelease& release : kReleases)
    if ((acceptedVersions & release.bit) && IsInstalled(release)) return true;
  return false;
}

std::string RequiredDotNetVersion(std::uint8_t acceptedVersions) {
  // With the bits for 3.5 and 2.0 both set this gives "3.5"; what is installed plays no part.
  for (const TDotNetRelease& release : kReleases)
    if (acceptedVersions & release.bit) return release.version;
  return "??.??";
}

const std::string& DefaultDotNetDownloadPage() {
  static const std::string page = CORVANE_DOTNET_DOWNLOAD_PAGE;
  return page;
}

std::string DotNetDownloadTarget(const std::string& address, const std::string& requiredVersion) {
  // The comparison is exact: an address that differs even in letter case is returned without the
  // version.
  return address == DefaultDotNetDownloadPage() ? address + "?v=" + requiredVersion : address;
}

}  // namespace corvane
