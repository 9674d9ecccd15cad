#pragma once
// Whether another product's entry in the list of installed programs still starts a program.

#include <string>

namespace corvane {

// True when the UninstallString of a product other than `productName` starts with `program`
// (quoted or not), compared without regard to case.
bool IsNamedByOtherRegistration(const std::string& program, const std::string& productName);

}  // namespace corvane
