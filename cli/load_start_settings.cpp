#include "cli/load_start_settings.h"

#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/start_settings.h"
#include "presentation/year_captions.h"

namespace cli {

std::variant<common::StartSettings, common::Message> loadStartSettings() {
    common::StartSettingsContext context;
    // The footer of a printed report begins with the title of a new case when the file names
    // no text of its own.
    context.mainWindowTitle =
        presentation::windowTitle(engine::CalcYear::fromYear(2004), "Neue Datei");
    // Numbers in the settings file are written in German notation; the reader repairs a
    // decimal point, so a file written under a "." locale reads the same.
    context.systemDecimalSeparator = ",";
    context.programHome = common::programHome();
    const common::IniFile file(common::iniFilePath(context.programHome));
    const common::StartSettingsResult read = common::ReadStartSettings(file, context);
    if (read.error) {
        return read.error->message;
    }
    return read.settings;
}

} // namespace cli
