/*
 * Places test libraries and other files in the temporary folder and reads back the calls a library
 * recorded. PlaceSupportLibrary and PlaceFile build their paths through TestFilePath, and the
 * record lies beside the library under the same name plus ".calls". RecordedCalls therefore needs
 * the path that PlaceSupportLibrary returned.
 */
#include "unit/supportdll/SupportFixtures.h"

#include "platform/Files.h"
#include "platform/SystemErrors.h"

#if !defined(_WIN32)
#include "support/FreshMachine.h"
#endif

namespace corvane::test {

namespace {

std::string ReadWholeFile(const std::string& path) {
  using platform::File;
  File file = File::Open(path, File::Access::Read, File::Disposition::OpenExisting);
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadExact(bytes.data(), bytes.size());
  return bytes;
}

// The temporary folder is shared between runs under Wine: a test's files carry its name.
std::string TestFilePath(const std::string& name) {
  // current_test_info is null while no test is running, so these paths can be built only from
  // within a test.
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  return platform::TempPath() + test.test_suite_name() + "." + test.name() + "-" + name;
}

}  // namespace

void SupportLibraryTest::SetUp() {
#if !defined(_WIN32)
  UseFreshMachine();
#endif
}

std::string SupportLibraryTest::PlaceSupportLibrary(const std::string& variant) const {
  const std::string name = "support-" + variant + SUPPORT_FIXTURE_SUFFIX;
  const std::string path = TestFilePath(name);
  // A record left by an earlier run has the same path and would mix with the new calls.
  platform::RemoveFile(path + ".calls");
  EXPECT_TRUE(platform::CopyFileTo(std::string(SUPPORT_FIXTURE_DIR) + "\\" + name, path, false))
      << name << ": error " << platform::LastError();
  return path;
}

std::string SupportLibraryTest::PlaceFile(const std::string& name, const std::string& bytes) const {
  const std::string path = TestFilePath(name);
  using platform::File;
  File file = File::Open(path, File::Access::Write, File::Disposition::CreateAlways);
  file.Write(bytes.data(), bytes.size());
  return path;
}

std::vector<std::string> RecordedCalls(const std::string& libraryPath) {
  const std::string text = ReadWholeFile(libraryPath + ".calls");
  std::vector<std::string> lines;
  // A final line break adds no empty line: "a\nb\n" gives "a" and "b", as does "a\nb".
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace corvane::test
