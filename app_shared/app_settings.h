#pragma once
// What the windows take from the start: number format, start settings, the switches of section
// "Warnungen", the program home where GEHALTOR.INI lies and the date the program started on.

#include "common/display_switches.h"
#include "common/number_format.h"
#include "common/start_settings.h"

#include <QDate>

#include <filesystem>

namespace app {

struct AppSettings {
    common::NumberFormat format;
    common::StartSettings start;
    common::DisplaySwitches switches;
    std::filesystem::path programHome;
    // The day of the start: the date panel and every "today" of the windows take it from here.
    QDate startDate;
};

} // namespace app
