#pragma once
// COM on the calling thread, as CoInitialize and CoUninitialize give it. The host writes shell
// links itself and has no COM: there both calls do nothing.

namespace corvane::platform {

// False when COM could not be initialised; then it must not be uninitialised either.
bool InitializeCom();
void UninitializeCom();

// COM for as long as the object lives. The entry point keeps one for the whole run, before
// anything creates a COM object.
class ComApartment {
 public:
  ComApartment() : initialised_(InitializeCom()) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) UninitializeCom();
  }

 private:
  bool initialised_;
};

}  // namespace corvane::platform
