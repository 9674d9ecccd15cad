#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <regex>
#include <stdexcept>
#include <string>

#include "platform/Errors.h"
#include "platform/GuardedCall.h"

namespace corvane {
namespace {

using platform::GuardedCall;

// The text of the Exception that the guarded call raised; "" when it completed.
std::string RaisedText(const std::function<void()>& call) {
  try {
    GuardedCall(call);
    return "";
  } catch (const Exception& error) {
    return error.what();
  }
}

TEST(GuardedCallTest, CompletingCallRunsOnce) {
  int runs = 0;
  EXPECT_EQ(RaisedText([&] { ++runs; }), "");
  EXPECT_EQ(runs, 1);
}

#if defined(_WIN32)

const std::regex kAccessViolation("Exception C0000005 at address [0-9A-F]{8}");

void WriteToNowhere() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

// The head of the thread's chain of exception handlers.
void* HandlerChain() {
  void* head = nullptr;
  asm volatile("movl %%fs:0, %0" : "=r"(head));
  return head;
}

// Each caught exception must leave the thread's handler chain as it was, or a later one would
// reach handlers of frames that are gone.
TEST(GuardedCallTest, StructuredExceptionsAreCaughtEachTime) {
  void* const chain = HandlerChain();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::regex_match(RaisedText(&WriteToNowhere), kAccessViolation));
    EXPECT_EQ(HandlerChain(), chain);
    EXPECT_EQ(RaisedText([] {}), "");
    EXPECT_EQ(HandlerChain(), chain);
  }
  EXPECT_TRUE(std::regex_match(RaisedText([] { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); }),
                               std::regex("Exception E06D7363 at address [0-9A-F]{8}")));
}

TEST(GuardedCallTest, InnerGuardCatchesFirst) {
  std::string inner;
  EXPECT_EQ(RaisedText([&] { inner = RaisedText(&WriteToNowhere); }), "");
  EXPECT_TRUE(std::regex_match(inner, kAccessViolation));
}

TEST(GuardedCallTest, CallersCppExceptionPassesThrough) {
  void* const chain = HandlerChain();
  EXPECT_THROW(GuardedCall([] { throw std::runtime_error("own code"); }), std::runtime_error);
  EXPECT_EQ(HandlerChain(), chain);
  EXPECT_TRUE(std::regex_match(RaisedText(&WriteToNowhere), kAccessViolation));
}

#else

TEST(GuardedCallTest, CppExceptionsBecomeExceptions) {
  EXPECT_EQ(RaisedText([] { throw std::runtime_error("The support library failed"); }), "The support library failed");
  EXPECT_EQ(RaisedText([] { throw 42; }), "External exception");
}

#endif

}  // namespace
}  // namespace corvane
