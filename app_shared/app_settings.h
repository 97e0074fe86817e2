#pragma once
// What the main window takes from the start: number format, start settings, the switches of
// section "Warnungen" and the program home where GEHALTOR.INI lies.

#include "common/display_switches.h"
#include "common/number_format.h"
#include "common/start_settings.h"

#include <filesystem>

namespace app {

struct AppSettings {
    common::NumberFormat format;
    common::StartSettings start;
    common::DisplaySwitches switches;
    std::filesystem::path programHome;
};

} // namespace app
