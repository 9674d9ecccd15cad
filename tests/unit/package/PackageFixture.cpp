#include "unit/package/PackageFixture.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/host/Machine.h"

namespace corvane::test {

std::string Int32Bytes(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

std::string Zlib(std::string_view content) {
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string stream(size, '\0');
  const int code = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                             reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()), 9);
  EXPECT_EQ(code, Z_OK);
  stream.resize(size);
  return stream;
}

std::string Block(std::string_view content) {
  if (content.empty()) return Int32Bytes(0);
  const std::string stream = Zlib(content);
  return Int32Bytes(static_cast<std::int32_t>(stream.size())) + stream;
}

std::string IncompressibleBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::uint32_t state = 0x12345678;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string PackageBytes(std::string_view afterVolumeSize, std::int32_t volumeSize) {
  std::string bytes(144, 'L');  // stands for the first stage
  bytes += Int32Bytes(kDataStart) + Int32Bytes(volumeSize);
  return bytes.append(afterVolumeSize);
}

void WriteMachineFile(const std::string& path, std::string_view bytes) {
  platform::File file =
      platform::File::Open(path, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  file.Write(bytes.data(), bytes.size());
}

std::string ReadMachineFile(const std::string& path) {
  platform::File file =
      platform::File::Open(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadExact(bytes.data(), bytes.size());
  return bytes;
}

void MachineTest::UseFreshMachine(const std::string& machineIni) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* base = std::getenv("CORVANE_MACHINE");
  const std::filesystem::path folder = std::filesystem::path(base && *base ? base : "test-machines") /
                                       (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (!machineIni.empty()) std::ofstream(folder / "machine.ini") << machineIni;
  platform::host::UseMachine(folder.string());
  ASSERT_TRUE(platform::MakeDirectory("C:\\pkg"));
}

void MachineTest::SetUp() { UseFreshMachine(); }

}  // namespace corvane::test
