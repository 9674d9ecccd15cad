#pragma once
// A regular installation's context over a real package on a fresh host machine, for the file
// copy steps: the package holds the test's files (file index = position), the first ones may be
// support files with their extracted copies, and a recording progress display stands in for the
// main window.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/InstallationContext.h"
#include "platform/DosDateTimeFields.h"
#include "support/InstallationParts.h"
#include "support/ProgressDisplays.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

// Time stamps are DOS date-times in local time.
inline const std::uint32_t kPackagedTime = platform::EncodeDosDateTime({2024, 3, 15, 10, 20, 30});

inline constexpr const char* kCompanyContact = "Orchard Soft (www.orchard.example)";

struct TFixtureFile {
  TFixtureFile(std::string name, std::string content, std::uint32_t dosDateTime = kPackagedTime,
               std::optional<FileVersion> version = std::nullopt)
      : name(std::move(name)), content(std::move(content)), dosDateTime(dosDateTime), version(version) {}

  std::string name;
  std::string content;
  std::uint32_t dosDateTime;
  std::optional<FileVersion> version;  // none: the package has no version for it
};

class FileCopyTest : public ::testing::Test {
 protected:
  // A fresh machine (with `machineIni` unless it is empty), a package of `files` whose first
  // `supportCount` are support files, and the context over them with a file gauge at 0.
  void Prepare(const std::vector<TFixtureFile>& files, std::size_t supportCount = 0, const std::string& machineIni = "");

  static TCopyData Item(std::uint16_t fileIndex, const std::string& target, std::uint8_t rule = orAlways,
                        bool registerFile = false);

  // Where the package's data block of a file index begins.
  std::uint64_t DataOffset(std::uint16_t fileIndex) const { return dataOffsets_.at(fileIndex); }
  // Writes `bytes` over the package at `offset`, then opens it again: a package does not change
  // while it is read.
  void OverwritePackage(std::uint64_t offset, std::string_view bytes);

  std::int64_t GaugePosition() const { return context.fileGauge->Position(); }
  bool RestartRequired() const { return (parts.sections.finishOptions.flags & ffRestartRequired) != 0; }

  // An existing file with a last-write time, as a DOS date-time in local time.
  static void PlaceFile(const std::string& path, const std::string& content, std::uint32_t dosDateTime);
  static std::uint32_t LastWriteDosDateTime(const std::string& path);
  // The names in a folder that begin with "tsl" and end with ".tmp".
  static std::vector<std::string> TemporaryFilesIn(const std::string& folder);

  test::RecordingProgress progress;
  test::InstallationParts parts{progress};
  TInstallationContext& context = parts.context;

 private:
  std::vector<std::uint64_t> dataOffsets_;
};

}  // namespace corvane
