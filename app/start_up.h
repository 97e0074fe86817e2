#pragma once
// The start of the calculator before its window shows: the program home, GEHALTOR.INI read into
// the start settings and the "Warnungen" switches, and the notices about the system date.

#include "app/app_settings.h"
#include "common/message.h"

#include <optional>
#include <vector>

namespace app {

struct StartUp {
    AppSettings settings;
    std::optional<common::Message> error;  // ends the program
    std::vector<common::Message> notices;  // shown before the window, in order
    std::vector<common::Message> warnings; // the notices "ohne &Warnungen" switches off
};

// Reads everything from the program home for a start on a day of currentYear.
StartUp readStartUp(const common::NumberFormat& format, int currentYear);

} // namespace app
