#pragma once
// Where gehaltor-cli gets the start settings from: GEHALTOR.INI in the program home, read exactly
// as the calculator reads it, so the command line's new case is its new case.

#include "common/message.h"
#include "common/start_settings.h"

#include <variant>

namespace cli {

// All the start settings (the start values of a new case, the print settings and the field
// separator), or the message with which the calculator would stop on this file.
std::variant<common::StartSettings, common::Message> loadStartSettings();

} // namespace cli
