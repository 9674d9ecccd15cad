#include "platform/ErrorMode.h"

#include <utility>

namespace corvane::platform {
namespace {

// The machine shows no critical-error boxes; the mode is kept so that a caller reads back what
// it set, as on Windows.
std::uint32_t errorMode = 0;

}  // namespace

std::uint32_t ChangeErrorMode(std::uint32_t mode) { return std::exchange(errorMode, mode); }

}  // namespace corvane::platform
