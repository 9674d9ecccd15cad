#pragma once
// Small package pieces for the reader tests, laid out as the package writer lays them out, and a
// fresh simulated machine for each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::test {

std::string Int32Bytes(std::int32_t value);
// A compressed block: length and zlib stream; empty content is a block of length 0.
std::string Block(std::string_view content);
// A zlib stream without its length.
std::string Zlib(std::string_view content);
// Bytes that deflate cannot shrink, so that their zlib stream is longer than they are.
std::string IncompressibleBytes(std::size_t count);

// A package file whose setup data (volume size, then `afterVolumeSize`) starts at byte 148.
std::string PackageBytes(std::string_view afterVolumeSize, std::int32_t volumeSize = 0);
inline constexpr std::int32_t kDataStart = 148;

void WriteMachineFile(const std::string& path, std::string_view bytes);
std::string ReadMachineFile(const std::string& path);

// Every test starts on a machine of its own, with the folder C:\pkg.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Replaces the machine by a fresh one; `machineIni` gives machine.ini settings other than the
  // defaults.
  void UseFreshMachine(const std::string& machineIni = "");
  static constexpr const char* kPackagePath = "C:\\pkg\\Product.exe";
};

}  // namespace corvane::test
