/*
 * Moves whole files to and from memory through platform::File, so a test handles their bytes as
 * one string.
 */
#include "support/MachineFiles.h"

#include "platform/Files.h"

namespace corvane::test {

void WriteMachineFile(const std::string& path, std::string_view bytes) {
  platform::File file =
      platform::File::Open(path, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  file.Write(bytes.data(), bytes.size());
}

std::string ReadMachineFile(const std::string& path) {
  platform::File file =
      platform::File::Open(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  // Sized first, since ReadExact fills the buffer; an empty file gives an empty string.
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadExact(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace corvane::test
