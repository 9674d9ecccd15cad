/*
 * Reads and replaces files as a whole. A replacement is written to a temporary file beside the
 * target and then renamed over it, so readers find either the old content or the new. A process
 * that dies in between leaves its temporary file behind; RemoveLeftoverTemporaries recognises such
 * files by the process id in their names. Failures are raised as exceptions built from errno.
 */
#include "platform/host/WholeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/Errors.h"

namespace corvane::platform::host {

namespace {

// The message is taken from errno, so nothing that may change errno should run between the failing
// call and this one.
[[noreturn]] void Fail(const std::string& what, const std::string& linuxPath) {
  throw Exception("Cannot " + what + " " + linuxPath + ": " + std::strerror(errno));
}

constexpr std::string_view kTemporaryEnd = ".tmp";

// A name beside the target that no other process and no earlier call of this one uses, created
// exclusively; its descriptor. The name is the target's, ".", the process id, "-", a counter and
// ".tmp".
int CreateTemporaryBeside(const std::string& linuxPath, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    temporary = linuxPath + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + std::string(kTemporaryEnd);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken leads to another try, with the next counter value; other failures
    // return -1 with errno set for the caller.
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
}

[[noreturn]] void DiscardAndFail(const std::string& temporary, const std::string& what, const std::string& linuxPath) {
  // Saved because unlink may overwrite errno, and the message should tell of the original failure.
  const int failure = errno;
  ::unlink(temporary.c_str());
  errno = failure;
  Fail(what, linuxPath);
}

bool WriteAll(int descriptor, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // A write may take only part of the data, so the loop continues after the bytes accepted; an
    // interrupted call is repeated.
    const ssize_t written = ::write(descriptor, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// The process that wrote a temporary file of CreateTemporaryBeside; nothing for other names.
std::optional<pid_t> WriterOf(const std::string& name) {
  // For "data.json.4711-0.tmp" the stem's last dot is at 9 and its last dash at 14, so the digits
  // between them give 4711.
  if (name.size() <= kTemporaryEnd.size() || !name.ends_with(kTemporaryEnd)) return std::nullopt;
  const std::string stem = name.substr(0, name.size() - kTemporaryEnd.size());
  const auto dot = stem.rfind('.');
  const auto dash = stem.rfind('-');
  // Demands at least one character between the dot and the dash.
  if (dot == std::string::npos || dash == std::string::npos || dash < dot + 2) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(stem.data() + dot + 1, stem.data() + dash, pid);
  if (error != std::errc() || end != stem.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& linuxPath) {
  std::ifstream in(linuxPath, std::ios::binary);
  if (!in) {
    // Only a missing file counts as "nothing"; an existing file that cannot be opened raises an
    // exception.
    if (errno == ENOENT) return std::nullopt;
    Fail("read", linuxPath);
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void ReplaceWholeFile(const std::string& linuxPath, const std::string& content) {
  std::string temporary;
  const int descriptor = CreateTemporaryBeside(linuxPath, temporary);
  if (descriptor < 0) Fail("write", temporary);
  const bool written = WriteAll(descriptor, content);
  ::close(descriptor);
  if (!written) DiscardAndFail(temporary, "write", temporary);
  // The temporary file lies in the target's folder because rename cannot cross file systems.
  if (std::rename(temporary.c_str(), linuxPath.c_str()) != 0) DiscardAndFail(temporary, "replace", linuxPath);
}

void RemoveLeftoverTemporaries(const std::string& linuxFolder) {
  std::error_code error;
  // With the error code passed, a folder that cannot be opened yields no entries instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(linuxFolder, error)) {
    const auto writer = WriterOf(entry.path().filename().string());
    // Signal 0 only tests whether the process exists. ESRCH means it is gone; a refusal for lack
    // of permission means it still runs, so its file is kept.
    if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
  }
}

}  // namespace corvane::platform::host
