#pragma once
// German wording of the operating system's error numbers for the messages the user reads. The
// system's own texts (strerror, std::error_code::message) are English and never reach a message.

#include <string>

namespace common {

// The German text of errno value error; "Systemfehler <error>" for a number without one.
std::string systemErrorText(int error);

} // namespace common
