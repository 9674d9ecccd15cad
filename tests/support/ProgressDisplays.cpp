/*
 * Reports an added progress line as a non-fatal failure that quotes its caption.
 */
#include "support/ProgressDisplays.h"

#include <gtest/gtest.h>

namespace corvane::test {

TProgressLine& NoProgress::AddProgressLine(const std::string& caption) {
  ADD_FAILURE() << "progress line \"" << caption << "\" added";
  return unexpected_;
}

}  // namespace corvane::test
