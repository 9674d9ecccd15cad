/*
 * Reads and edits INI files by loading the whole file into an IniFile. Both setters go through
 * ChangeProfile, which resolves the path, loads, applies the change and writes the file anew with
 * CR LF line ends. Failures come back as false or an empty list, with EInOutError from reading or
 * writing caught on the way.
 */
#include "platform/Profile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "platform/host/IniFile.h"
#include "platform/host/Machine.h"

namespace corvane::platform {

using namespace host;

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string ProfilePath(const std::string& file) {
  // A bare name such as `app.ini` belongs to the Windows folder; a name with a separator or a
  // colon is used as given.
  if (file.find_first_of("\\/:") != std::string::npos) return file;
  return CurrentMachine().Config().windowsDir + "\\" + file;
}

// A missing file reads as an empty one; nothing when the file is there but cannot be read.
std::optional<IniFile> LoadProfile(const std::string& path) {
  auto file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  if (!file) {
    const std::uint32_t error = LastError();
    // Only a missing file or folder may pass for an empty profile. If another error did,
    // ChangeProfile would overwrite an existing file with nothing but the new change.
    if (error == errFileNotFound || error == errPathNotFound) return IniFile();
    return std::nullopt;
  }
  try {
    std::string text(static_cast<std::size_t>(file->Size()), '\0');
    file->ReadExact(text.data(), text.size());
    return IniFile(text);
  } catch (const EInOutError&) {
    return std::nullopt;
  }
}

bool StoreProfile(const std::string& path, const IniFile& profile) {
  auto file = File::TryOpen(path, File::Access::Write, File::Disposition::CreateAlways);
  if (!file) return false;
  try {
    const std::string text = profile.Text(kLineEnd);
    file->Write(text.data(), text.size());
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

template <class Change>
bool ChangeProfile(const std::string& file, Change change) {
  const std::string path = ProfilePath(file);
  auto profile = LoadProfile(path);
  if (!profile) return false;
  change(*profile);
  return StoreProfile(path, *profile);
}

}  // namespace

bool SetProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  return ChangeProfile(file, [&](IniFile& profile) { profile.Set(section, key, value); });
}

std::vector<std::string> ReadProfileSection(const std::string& file, const std::string& section) {
  const auto profile = LoadProfile(ProfilePath(file));
  // An unreadable file gives an empty list, so the caller cannot tell it from a section without
  // lines.
  return profile ? profile->Lines(section) : std::vector<std::string>();
}

bool ReplaceProfileSection(const std::string& file, const std::string& section, const std::vector<std::string>& lines) {
  return ChangeProfile(file, [&](IniFile& profile) { profile.ReplaceSection(section, lines); });
}

}  // namespace corvane::platform
