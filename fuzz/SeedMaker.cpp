// corvane-fuzz-seeds PACKAGE CORPUS NAME: cuts the seeds of the byte-level fuzz targets out of a
// package that corvane-pack wrote: its header bytes (header/), its registry script
// (registry_script/) and each component's folder tree (folder_contents/), each file named after
// NAME. The section target's seeds are whole packages and need no cutting.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz/FolderTreeInput.h"
#include "package/PackageContents.h"
#include "platform/Errors.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace {

using namespace corvane;
namespace fs = std::filesystem;

void WriteSeed(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// From behind the volume size to where the support files begin.
std::string HeaderBytes(const fs::path& packagePath) {
  TPackageStream package;
  package.OpenPackage(platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), packagePath.string()));
  const std::size_t start = static_cast<std::size_t>(package.DataStart()) + 4;
  (void)ReadHeader(package);
  const std::string file = ReadFile(packagePath);
  const std::size_t end = file.size() - static_cast<std::size_t>(package.BytesLeftInFile());
  return file.substr(start, end - start);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: corvane-fuzz-seeds PACKAGE CORPUS NAME\n";
    return 2;
  }
  const fs::path packagePath = fs::absolute(argv[1]);
  const fs::path corpus = argv[2];
  const std::string name = argv[3];
  try {
    WriteSeed(corpus / "header", name, HeaderBytes(packagePath));
    TPackageStream package;
    package.OpenPackage(platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), packagePath.string()));
    TPackageContents contents = ReadPackageContents(package);
    if (!contents.sections.registryScript.empty())
      WriteSeed(corpus / "registry_script", name, contents.sections.registryScript);
    for (std::size_t index = 0; index < contents.sections.components.size(); ++index) {
      fuzz::TFolderTreeInput tree;
      tree.files = contents.sections.files;
      tree.root = std::move(contents.sections.components[index].rootFolder);
      WriteSeed(corpus / "folder_contents", name + "-" + std::to_string(index), fuzz::EncodeFolderTreeInput(tree));
    }
  } catch (const Exception& error) {
    std::cerr << "corvane-fuzz-seeds: " << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
