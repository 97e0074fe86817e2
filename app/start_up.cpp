#include "app/start_up.h"

#include "app/panel_messages.h"
#include "app/product_info.h"
#include "app/shared/case_model.h"
#include "app/year_captions.h"
#include "common/ini_file.h"
#include "common/program_home.h"

namespace app {

StartUp readStartUp(const common::NumberFormat& format, int currentYear) {
    StartUp start;
    start.settings.format = format;
    start.settings.programHome = common::programHome();
    const std::filesystem::path& home = start.settings.programHome;
    if (const common::Status made = common::ensureProgramHome(home); !made) {
        start.error = common::Message{common::MessageIcon::Stop, "Fehler", {made.message()}};
        return start;
    }
    const common::IniFile ini(common::iniFilePath(home));
    ini.removeStrayTemporaries();

    common::StartSettingsContext context;
    context.systemDecimalSeparator = format.decimal;
    context.mainWindowTitle = windowTitle(engine::CalcYear::fromYear(2004), kNewFileName);
    context.versionLabel = "V " + std::string(kVersion);
    context.programHome = home;
    common::StartSettingsResult read = common::ReadStartSettings(ini, context);
    if (read.error) {
        start.error = read.error->message;
        return start;
    }
    start.settings.start = read.settings;
    if (read.kvRateNotice) {
        start.notices.push_back(*read.kvRateNotice);
    }
    start.settings.switches = common::readDisplaySwitches(ini.load().document);

    // The calculator always starts in 2004, whatever the date says.
    if (currentYear % 100 == 5) {
        start.warnings.push_back(preview2005Message());
    }
    if (currentYear % 100 != 4) {
        start.warnings.push_back(common::Message{common::MessageIcon::Information,
                                                 "Bitte beachten!",
                                                 {"Das Programm rechnet nach dem Start",
                                                  "nicht für das Jahr Ihres Systemdatums!", "",
                                                  "Es wird für das Jahr 2004 eingestellt!"}});
    }
    return start;
}

} // namespace app
