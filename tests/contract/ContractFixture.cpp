/*
 * Gives each contract test a scratch folder and a scratch registry key, and takes both away again.
 * SetUp makes the folder first and the key second, each under a fresh UniqueName; TearDown closes
 * the key handle, then removes the key tree, the shared parent key and the folder tree.
 */
#include "ContractFixture.h"

#include <chrono>
#include <random>

#include "platform/SystemErrors.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace corvane::platform {

namespace {

constexpr const char* kContractKey = "Software\\CorvaneContract";

void RemoveTree(const std::string& path) {
  for (const auto& entry : ListDirectory(path)) {
    const std::string child = path + "\\" + entry.name;
    if (entry.isDirectory) {
      RemoveTree(child);
    } else {
      // A read-only file refuses removal, and a test may leave one behind, so the attribute is
      // cleared first.
      ChangeFileAttributes(child, attrNormal);
      RemoveFile(child);
    }
  }
  RemoveDirectoryAt(path);
}

void RemoveKeyTree(RegKey parent, const std::string& subKey) {
  RegKey key = 0;
  if (RegOpen(parent, subKey, keyAllAccess, key) != errSuccess) return;
  // A key that still has subkeys cannot be removed, so the children go first. Index 0 is asked for
  // each time because removing a child moves the next one into its place; counting up would skip
  // keys.
  std::string child;
  while (RegEnumSubKey(key, 0, child) == errSuccess) RemoveKeyTree(key, child);
  RegClose(key);
  RegRemoveKey(parent, subKey);
}

}  // namespace

std::string UniqueName() {
  // Seeded once per process; later calls go on with the same sequence.
  static std::mt19937_64 random(std::random_device{}() ^
                                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return "c" + std::to_string(random() % 1000000000000ull);
}

bool RunningUnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
  return false;
#endif
}

// The argument is evaluated before the body runs, so LastError still holds the code that call
// left.
std::uint32_t ErrorOf(bool succeeded) { return succeeded ? errSuccess : LastError(); }

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

void ContractTest::SetUp() {
  const std::string temp = TempPath();
  ASSERT_FALSE(temp.empty());
  // Nothing is put between the two parts, so TempPath has to end in a separator for the folder to
  // lie below it.
  folder_ = temp + UniqueName();
  ASSERT_TRUE(MakeDirectory(folder_)) << folder_ << ": " << LastError();
  keyPath_ = std::string(kContractKey) + "\\" + UniqueName();
  ASSERT_EQ(RegCreate(hkeyCurrentUser, keyPath_, keyAllAccess, key_), errSuccess);
}

void ContractTest::TearDown() {
  // A SetUp that stopped early leaves the names empty: never remove HKCU or the temp folder itself.
  if (key_) RegClose(key_);
  if (!keyPath_.empty()) RemoveKeyTree(hkeyCurrentUser, keyPath_);
  RegRemoveKey(hkeyCurrentUser, kContractKey);  // only once no other run's key is left
  if (!folder_.empty()) RemoveTree(folder_);
}

void ContractTest::WriteFile(const std::string& path, const std::string& content) {
  File file = File::Open(path, File::Access::Write, File::Disposition::CreateAlways);
  file.Write(content.data(), content.size());
}

std::string ContractTest::ReadFile(const std::string& path) {
  File file = File::Open(path, File::Access::Read, File::Disposition::OpenExisting);
  std::string content(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadExact(content.data(), content.size());
  return content;
}

}  // namespace corvane::platform
