// corvane-fuzz-seeds PACKAGE LAYOUT CORPUS NAME: cuts the seeds of the byte-level fuzz targets out
// of a package that corvane-pack wrote, with LAYOUT the JSON its --layout printed: its header
// bytes (header/), its registry script (registry_script/), each component's folder tree
// (folder_contents/) and the inflated blocks of its components, file names and file types
// (section_blocks/), each file named after NAME. The section target's seeds are whole packages and
// need no cutting.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FolderTreeInput.h"
#include "fuzz/SectionBlockInput.h"
#include "package/PackageContents.h"
#include "platform/Errors.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// Makes the folder when needed and replaces an earlier seed of the same name.
void WriteSeed(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that does not open reads as empty; for the layout, the JSON parser then throws.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// From behind the volume size to where the support files begin.
std::string HeaderBytes(const fs::path& packagePath) {
  TPackageStream package;
  package.OpenPackage(platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), packagePath.string()));
  // The volume size takes four bytes at the data start: with a data start of 1000 the seed begins
  // at 1004.
  const std::size_t start = static_cast<std::size_t>(package.DataStart()) + 4;
  (void)ReadHeader(package);
  const std::string file = ReadFile(packagePath);
  // ReadHeader was called only to move the stream past the header, so what is left marks the
  // header's end. In a file of 5000 bytes with 3800 left, the end is 1200, and a start of 1004
  // gives a seed of 196 bytes.
  const std::size_t end = file.size() - static_cast<std::size_t>(package.BytesLeftInFile());
  return file.substr(start, end - start);
}

std::int64_t PartStart(const nlohmann::json& layout, std::string_view part) {
  for (const nlohmann::json& entry : layout.at("frontParts"))
    if (entry.at("name") == part) return entry.at("start").get<std::int64_t>();
  // Throwing keeps a block from being cut at a wrong position.
  throw Exception("the layout names no part \"" + std::string(part) + "\"");
}

// Takes the blocks themselves from a stream of its own, at the positions the layout gives;
// `contents` supplies only counts for the parameter bytes.
void WriteBlockSeeds(const fs::path& packagePath, const fs::path& layoutPath, const TPackageContents& contents,
                     const fs::path& corpus, const std::string& name) {
  using namespace fuzz;
  const nlohmann::json layout = nlohmann::json::parse(ReadFile(layoutPath));
  const fs::path folder = corpus / "section_blocks";
  TPackageStream package;
  package.OpenPackage(platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), packagePath.string()));
  package.SeekPackage(PartStart(layout, "components"));
  // Reading the count leaves the stream at the first component's block. Each block read moves on
  // to the next, so the loop has to run in index order.
  const std::uint8_t components = package.ReadByte();
  for (std::uint8_t index = 0; index < components; ++index) {
    // The parameter byte is the component count, not the index, so it is the same in all these
    // seeds.
    WriteSeed(folder, name + "-component-" + std::to_string(index),
              EncodeSectionBlockInput(bkComponent, components, package.ReadCompressedBlock()));
  }
  package.SeekPackage(PartStart(layout, "packaged files"));
  WriteSeed(folder, name + "-file-names",
            EncodeSectionBlockInput(bkPackagedFileNames, static_cast<std::uint8_t>(contents.supportFiles.size()),
                                    package.ReadCompressedBlock()));
  package.SeekPackage(PartStart(layout, "file types"));
  const std::string fileTypes = package.ReadCompressedBlock();
  // A package whose file type block is empty gets no such seed.
  if (!fileTypes.empty()) {
    // Capped before the cast to a byte: 300 files give 255, where the cast alone would wrap to 44.
    const auto fileCount = static_cast<std::uint8_t>(std::min<std::size_t>(contents.sections.files.Count(), 255));
    WriteSeed(folder, name + "-file-types", EncodeSectionBlockInput(bkFileTypes, fileCount, fileTypes));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: corvane-fuzz-seeds PACKAGE LAYOUT CORPUS NAME\n";
    return 2;
  }
  // Only the package path is mapped to a Windows path, so it is made absolute first; the other two
  // are used as given.
  const fs::path packagePath = fs::absolute(argv[1]);
  const fs::path layoutPath = argv[2];
  const fs::path corpus = argv[3];
  const std::string name = argv[4];
  try {
    // HeaderBytes reads through its own stream, so the one opened below still starts afresh.
    WriteSeed(corpus / "header", name, HeaderBytes(packagePath));
    TPackageStream package;
    package.OpenPackage(platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), packagePath.string()));
    TPackageContents contents = ReadPackageContents(package);
    if (!contents.sections.registryScript.empty())
      WriteSeed(corpus / "registry_script", name, contents.sections.registryScript);
    for (std::size_t index = 0; index < contents.sections.components.size(); ++index) {
      // Both flags keep their default of false, so the flags byte of these seeds is 0.
      fuzz::TFolderTreeInput tree;
      // The file table is copied because each component's tree needs it and WriteBlockSeeds counts
      // it afterwards. The root folder is moved out, so `contents` no longer holds the trees after
      // this loop.
      tree.files = contents.sections.files;
      tree.root = std::move(contents.sections.components[index].rootFolder);
      WriteSeed(corpus / "folder_contents", name + "-" + std::to_string(index), fuzz::EncodeFolderTreeInput(tree));
    }
    WriteBlockSeeds(packagePath, layoutPath, contents, corpus, name);
  } catch (const std::exception& error) {
    // Seeds written before the failure stay in the corpus. Status 1 means a failed run, 2 a wrong
    // command line.
    std::cerr << "corvane-fuzz-seeds: " << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
