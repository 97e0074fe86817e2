#include "app_shared/program_icon.h"

// The resource lives in a static library, so it is registered by hand before its first use;
// Q_INIT_RESOURCE must stand outside any namespace.
static void registerProgramIcon() {
    Q_INIT_RESOURCE(program_icon);
}

namespace app {

QIcon programIcon() {
    registerProgramIcon();
    return QIcon(QStringLiteral(":/icons/gehaltor.svg"));
}

} // namespace app
