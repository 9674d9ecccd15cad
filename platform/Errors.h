#pragma once
// Errors are exceptions carrying the text the user is shown.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane {

// An error whose message is shown to the user as it stands.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed operating-system operation on a file; the text is the system's description.
class EInOutError : public Exception {
 public:
  EInOutError(const std::string& text, std::uint32_t code) : Exception(text), code_(code) {}
  std::uint32_t code() const { return code_; }

 private:
  std::uint32_t code_;
};

// The silent abort of an installation: it carries no message and is never shown.
class EAbortInstallation : public Exception {
 public:
  EAbortInstallation() : Exception("") {}
};

}  // namespace corvane
