/*
 * Writes the given bytes into a package file of its own, opens it for reading, and closes it
 * before deleting it.
 */
#include "support/FixturePackage.h"

#include "platform/Files.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"

namespace corvane::test {
namespace {

std::string UnusedFixturePath() {
  // Numbers the files, so that several fixtures in one process do not share a path.
  static int counter = 0;
  return platform::TempPath() + "fixture-package-" + std::to_string(++counter) + ".bin";
}

}  // namespace

FixturePackage::FixturePackage(const std::string& afterVolumeSize) : path_(UnusedFixturePath()) {
  WriteMachineFile(path_, PackageBytes(afterVolumeSize));
  stream_.OpenPackage(path_);
}

FixturePackage::~FixturePackage() {
  stream_.Close();
  platform::RemoveFile(path_);
}

}  // namespace corvane::test
