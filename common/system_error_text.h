#pragma once
// German wording of the operating system's error numbers for the messages the user reads.

#include <string>

namespace common {

// The German text of errno value error; the system's own text for rare errors.
std::string systemErrorText(int error);

} // namespace common
