#include "package/SupportFiles.h"

#include "package/FileNameRules.h"
#include "package/PackageErrors.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace corvane {
namespace {

bool PathTaken(const std::string& path) { return platform::FileAttributes(path) != platform::attrInvalid; }

}  // namespace

void CheckSupportFileName(const std::string& name) {
  if (!IsPlainFileName(name)) throw ECorruptPackage("the support file name \"" + name + "\" is not a plain file name");
}

TSupportFiles::TSupportFiles(std::string temporaryFolder) : temporaryFolder_(std::move(temporaryFolder)) {}

std::string TSupportFiles::UnusedPath(const std::string& name) const {
  const std::string candidate = temporaryFolder_ + name;
  if (!PathTaken(candidate)) return candidate;
  // The counter goes before the name's own extension, or at the end of a name without one; a dot
  // in the folder part never counts.
  const std::size_t dot = name.rfind('.');
  const std::string stem = temporaryFolder_ + name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  for (int counter = 2;; ++counter) {
    std::string path = stem + std::to_string(counter) + extension;
    if (!PathTaken(path)) return path;
  }
}

int TSupportFiles::ExtractSupportFile(TPackageStream& package, const std::string& name) {
  std::string path = temporaryFolder_ + name;
  try {
    CheckSupportFileName(name);
    path = UnusedPath(name);
    const int index = static_cast<int>(names_.size());
    // Recorded before writing, so that a partly written copy is still deleted at shutdown.
    names_.push_back(name);
    temporaryPaths_.push_back(path);
    const std::string content = package.ReadCompressedBlock();
    platform::File file =
        platform::File::Open(path, platform::File::Access::Write, platform::File::Disposition::CreateNew);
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
