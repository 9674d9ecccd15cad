#pragma once
// The support files (icon, readme, licence, support DLL, background image): extracted from the
// blocks after the header into the temporary folder, where they stay until shutdown. Their
// positions in the lists are their file indices, ahead of all other packaged files.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "package/PackageStream.h"
#include "platform/Files.h"

namespace corvane {

enum TSupportFileRole { sfrIcon, sfrReadme, sfrLicense, sfrBackgroundImage, sfrSupportDll };

// A support file's name becomes a file in the temporary folder: ECorruptPackage unless it is a
// plain file name.
void CheckSupportFileName(const std::string& name);

class TSupportFiles {
 public:
  // `temporaryFolder` ends with a backslash.
  explicit TSupportFiles(std::string temporaryFolder);

  // Extracts the next compressed block of the package as `name` in the temporary folder (with a
  // counter before the extension when that name is taken) and returns its file index. Failures,
  // including a name that is not a plain file name, raise "An error occurred while trying to
  // extract <path> from the setup package:\r<reason>".
  int ExtractSupportFile(TPackageStream& package, const std::string& name);
  // The same for the file named by a support-file token; an empty token reads nothing and leaves
  // the role without a file.
  void ExtractForRole(TPackageStream& package, TSupportFileRole role, const std::string& name);

  // The file index of the role's file, or -1.
  int RoleIndex(TSupportFileRole role) const { return roleIndices_[role]; }
  // Names as packaged, and the paths of the extracted copies, by file index.
  const std::vector<std::string>& Names() const { return names_; }
  const std::vector<std::string>& TemporaryPaths() const { return temporaryPaths_; }

  // Deletes the extracted copies, the last extracted first.
  void DeleteExtractedFiles() const;

 private:
  // The name itself (counter 1), then the name with 2, 3 ... before its extension.
  std::string CandidatePath(const std::string& name, int counter) const;
  // The file created new under the first candidate that nobody holds; `path` is its path.
  platform::File CreateUnused(const std::string& name, std::string& path) const;

  std::string temporaryFolder_;
  std::vector<std::string> names_;
  std::vector<std::string> temporaryPaths_;
  std::array<int, 5> roleIndices_{-1, -1, -1, -1, -1};
};

}  // namespace corvane
