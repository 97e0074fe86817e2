#include "cli/load_start_values.h"

#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/start_settings.h"

namespace cli {

std::variant<engine::StartValues, common::Message> loadStartValues() {
    common::StartSettingsContext context;
    // Numbers in the settings file are written in German notation; the reader repairs a
    // decimal point, so a file written under a "." locale reads the same.
    context.systemDecimalSeparator = ",";
    context.programHome = common::programHome();
    const common::IniFile file(common::iniFilePath(context.programHome));
    const common::StartSettingsResult read = common::ReadStartSettings(file, context);
    if (read.error) {
        return read.error->message;
    }
    return common::startValues(read.settings);
}

} // namespace cli
