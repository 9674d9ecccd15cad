#pragma once
// The errors a package reader raises beyond the system's I/O errors.

#include <string>

#include "platform/Errors.h"

namespace corvane {

// A package whose bytes contradict their own layout. Raised before anything is read, allocated or
// written on the strength of such bytes.
class ECorruptPackage : public Exception {
 public:
  explicit ECorruptPackage(const std::string& detail) : Exception("The setup package is corrupt: " + detail) {}
};

// zlib refused the data. The user only ever sees "error"; the tools show zlib's own reason.
class EDecompressionError : public Exception {
 public:
  explicit EDecompressionError(std::string reason) : Exception("error"), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace corvane
