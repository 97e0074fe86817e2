#pragma once
// Where gehaltor-cli gets the start values of a new case from: GEHALTOR.INI in the program
// home, read exactly as the calculator reads it, so the command line's new case is its new case.

#include "common/message.h"
#include "common/start_settings.h"
#include "engine/start_values.h"

#include <variant>

namespace cli {

// The start values, or the message with which the calculator would stop on this file.
std::variant<engine::StartValues, common::Message> loadStartValues();
// All the start settings (the print settings and the field separator with them).
std::variant<common::StartSettings, common::Message> loadStartSettings();

} // namespace cli
