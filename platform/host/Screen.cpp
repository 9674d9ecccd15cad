/*
 * Answers questions about the primary screen from the current machine's configuration, read anew
 * at each call.
 */
#include "platform/Screen.h"

#include "platform/host/Machine.h"

namespace corvane::platform {

ScreenMetrics PrimaryScreen() {
  const host::ScreenConfig& screen = host::CurrentMachine().Config().screen;
  return {screen.width, screen.height, screen.bits};
}

}  // namespace corvane::platform
