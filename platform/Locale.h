#pragma once
// The user's number format, for the size texts that the wizard prints.

namespace corvane::platform {

// The decimal separator of the user's locale; on the host a full stop.
char DecimalSeparator();

}  // namespace corvane::platform
