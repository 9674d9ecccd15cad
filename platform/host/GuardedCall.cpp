/*
 * Runs a call and rethrows whatever it throws as Exception; only the message of a std::exception
 * survives.
 */
#include "platform/GuardedCall.h"

#include <exception>

#include "platform/Errors.h"

namespace corvane::platform {

void GuardedCall(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    throw Exception(error.what());
  } catch (...) {
    throw Exception("External exception");
  }
}

}  // namespace corvane::platform
