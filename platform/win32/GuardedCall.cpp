#include "platform/GuardedCall.h"

#include <windows.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Errors.h"

// A frame-based handler, as __try would register one, rather than a vectored handler: a vectored
// handler sees every exception first, including those that the library raises and handles itself
// (Delphi code does that routinely), while a frame on the caller's side is asked only after every
// handler inside the library has declined.

namespace corvane::platform {

namespace {

using FrameHandler = EXCEPTION_DISPOSITION(__cdecl*)(EXCEPTION_RECORD*, void*, CONTEXT*, void*);

// Starts with the two fields of an exception registration record, so that the system can link it
// into the thread's chain of handlers (fs:[0]) and hands its address back to the handler.
struct GuardFrame {
  void* next;
  FrameHandler handler;
  std::jmp_buf resume;
  volatile DWORD code;
  void* volatile address;
};

void PushFrame(GuardFrame& frame) {
  asm volatile("movl %%fs:0, %0" : "=r"(frame.next));
  asm volatile("movl %0, %%fs:0" : : "r"(&frame) : "memory");
}

void PopFrame(const GuardFrame& frame) { asm volatile("movl %0, %%fs:0" : : "r"(frame.next) : "memory"); }

// The frame's handler: remembers the exception and leaves for the guarded call's setjmp. The
// runtime's longjmp unwinds the handler chain to the registration that setjmp saw, so the
// library's own unwind handlers run on the way, and fs:[0] is the caller's again.
EXCEPTION_DISPOSITION __cdecl CatchUnhandled(EXCEPTION_RECORD* record, void* establisherFrame, CONTEXT*, void*) {
  if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) return ExceptionContinueSearch;
  GuardFrame& frame = *static_cast<GuardFrame*>(establisherFrame);
  frame.code = record->ExceptionCode;
  frame.address = record->ExceptionAddress;
  std::longjmp(frame.resume, 1);
}

// False when the call raised a structured exception. A C++ exception of the caller's own code
// passes through, but not before the frame is out of the chain: a frame left behind would send
// a later exception into a stack that is gone.
bool RunGuarded(GuardFrame& frame, const std::function<void()>& call) {
  if (setjmp(frame.resume) != 0) return false;
  PushFrame(frame);
  try {
    call();
  } catch (...) {
    PopFrame(frame);
    throw;
  }
  PopFrame(frame);
  return true;
}

std::string DescribeException(const GuardFrame& frame) {
  char text[64];
  std::snprintf(text, sizeof text, "Exception %08lX at address %08lX", static_cast<unsigned long>(frame.code),
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(frame.address)));
  return text;
}

}  // namespace

void GuardedCall(const std::function<void()>& call) {
  GuardFrame frame{};
  frame.handler = &CatchUnhandled;
  if (!RunGuarded(frame, call)) throw Exception(DescribeException(frame));
}

}  // namespace corvane::platform
