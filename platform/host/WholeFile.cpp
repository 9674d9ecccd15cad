#include "platform/host/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Errors.h"

namespace corvane::platform::host {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& linuxPath) {
  throw Exception("Cannot " + what + " " + linuxPath + ": " + std::strerror(errno));
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& linuxPath) {
  std::ifstream in(linuxPath, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return std::nullopt;
    Fail("read", linuxPath);
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void ReplaceWholeFile(const std::string& linuxPath, const std::string& content) {
  const std::string temporary = linuxPath + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) Fail("write", temporary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) Fail("write", temporary);
  }
  if (std::rename(temporary.c_str(), linuxPath.c_str()) != 0) Fail("replace", linuxPath);
}

}  // namespace corvane::platform::host
