/*
 * Copies the locale's decimal and group separators into common::NumberFormat; separatorsUsable
 * rejects only formats where both coincide.
 */
#include "app_shared/locale_number_format.h"

namespace app {

common::NumberFormat numberFormatOf(const QLocale& locale) {
    common::NumberFormat format;
    format.decimal = locale.decimalPoint().toStdString();
    format.grouping = locale.groupSeparator().toStdString();
    return format;
}

bool separatorsUsable(const common::NumberFormat& format) {
    return format.decimal != format.grouping;
}

} // namespace app
