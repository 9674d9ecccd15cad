#include "package/SupportFiles.h"

#include "package/FileNameRules.h"
#include "package/PackageErrors.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"

namespace corvane {
namespace {

// After an exclusive create failed: whether something holds the name, so the next one is tried.
bool Taken(const std::string& path) {
  const std::uint32_t error = platform::LastError();
  return error == platform::errFileExists || error == platform::errAlreadyExists ||
         platform::FileAttributes(path) != platform::attrInvalid;
}

}  // namespace

void CheckSupportFileName(const std::string& name) {
  if (!IsPlainFileName(name)) throw ECorruptPackage("the support file name \"" + name + "\" is not a plain file name");
}

TSupportFiles::TSupportFiles(std::string temporaryFolder) : temporaryFolder_(std::move(temporaryFolder)) {}

std::string TSupportFiles::CandidatePath(const std::string& name, int counter) const {
  if (counter < 2) return temporaryFolder_ + name;
  // The counter goes before the name's own extension, or at the end of a name without one; a dot
  // in the folder part never counts.
  const std::size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  return temporaryFolder_ + name.substr(0, dot) + std::to_string(counter) + extension;
}

// Testing a name and creating the file after would let another run that extracts into the same
// folder take the name in between: each candidate is created exclusively instead.
platform::File TSupportFiles::CreateUnused(const std::string& name, std::string& path) const {
  for (int counter = 1;; ++counter) {
    path = CandidatePath(name, counter);
    if (auto file = platform::File::TryOpen(path, platform::File::Access::Write, platform::File::Disposition::CreateNew))
      return std::move(*file);
    if (!Taken(path)) throw EInOutError(platform::ErrorText(platform::LastError()), platform::LastError());
  }
}

int TSupportFiles::ExtractSupportFile(TPackageStream& package, const std::string& name) {
  std::string path = temporaryFolder_ + name;
  try {
    CheckSupportFileName(name);
    platform::File file = CreateUnused(name, path);
    const int index = static_cast<int>(names_.size());
    // Recorded before writing, so that a partly written copy is still deleted at shutdown.
    names_.push_back(name);
    temporaryPaths_.push_back(path);
    const std::string content = package.ReadCompressedBlock();
    file.Write(content.data(), content.size());
    return index;
  } catch (const std::exception& error) {
    throw Exception("An error occurred while trying to extract " + path + " from the setup package:\r" + error.what());
  }
}

void TSupportFiles::ExtractForRole(TPackageStream& package, TSupportFileRole role, const std::string& name) {
  if (!name.empty()) roleIndices_[role] = ExtractSupportFile(package, name);
}

void TSupportFiles::DeleteExtractedFiles() const {
  for (auto path = temporaryPaths_.rbegin(); path != temporaryPaths_.rend(); ++path) platform::RemoveFile(*path);
}

}  // namespace corvane
