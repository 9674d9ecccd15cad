#pragma once
// Calls into foreign code (a routine of a loaded library) so that a failure inside it becomes an
// Exception instead of ending the program.

#include <functional>

namespace corvane::platform {

// Runs `call`; an error that the called code raises and does not handle itself raises Exception.
// On Windows that is any structured exception: an access violation, or an exception of the
// library's own language runtime (Delphi, Visual C++); its text names the code and the address,
// "Exception C0000005 at address 1000123A". A GCC-built library cannot pass its C++ exceptions to
// the caller at all: they end the program inside the library.
// On the host it is a C++ exception, whose text is what() for a std::exception. A crash there
// (SIGSEGV and the like) is not caught.
void GuardedCall(const std::function<void()>& call);

}  // namespace corvane::platform
