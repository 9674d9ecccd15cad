#pragma once
// A package file holding hand-made bytes right after the volume size, opened so that the readers
// find them at the sequential position. The file is removed again with the fixture.

#include <cstdint>
#include <string>

#include "package/PackageStream.h"

namespace corvane::test {

// Put after the bytes under test: reading it back shows that the reader stopped right before it.
inline constexpr std::uint8_t kSentinel = 0x5A;

class FixturePackage {
 public:
  explicit FixturePackage(const std::string& afterVolumeSize);
  ~FixturePackage();
  FixturePackage(const FixturePackage&) = delete;
  FixturePackage& operator=(const FixturePackage&) = delete;

  TPackageStream& Stream() { return stream_; }

 private:
  std::string path_;
  TPackageStream stream_;
};

}  // namespace corvane::test
