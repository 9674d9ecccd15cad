#pragma once
// The .NET Framework versions a package may ask for (TDotNetVersion bits): whether one of them is
// installed, and the version the prerequisite page names.

#include <cstdint>
#include <string>

namespace corvane {

// True at the first accepted version found, newest first, by the keys each version's own setup
// leaves below HKEY_LOCAL_MACHINE. A key or value that cannot be read counts as not installed.
bool IsDotNetInstalled(std::uint8_t acceptedVersions);

// The newest accepted version ("3.5" ... "1.0"), or "??.??" when the mask names none of them.
std::string RequiredDotNetVersion(std::uint8_t acceptedVersions);

// Where the download link leads: the address itself, except that the framework page of the
// build's own web site learns which version is wanted ("?v=3.5").
std::string DotNetDownloadTarget(const std::string& address, const std::string& requiredVersion);

// The framework download page of the build's web site (CORVANE_DOTNET_DOWNLOAD_PAGE).
const std::string& DefaultDotNetDownloadPage();

}  // namespace corvane
