#pragma once
// Profile (INI) files with the semantics of kernel32's private profile calls: WININIT.INI's
// [Rename] section is written through them. Section and key names ignore case; texts are ANSI and
// lines end with CR LF. A file named without a folder lies in the Windows folder.

#include <string>
#include <vector>

namespace corvane::platform {

// WritePrivateProfileString: replaces the value of the section's first `key`, or adds the key,
// the section and the file as needed.
bool SetProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);

// GetPrivateProfileSection, however long the section is: its lines ("key=value") in order; empty
// when the file or the section is missing.
std::vector<std::string> ReadProfileSection(const std::string& file, const std::string& section);

// WritePrivateProfileSection: the section's lines become `lines`; the section and the file are
// added as needed.
bool ReplaceProfileSection(const std::string& file, const std::string& section, const std::vector<std::string>& lines);

}  // namespace corvane::platform
