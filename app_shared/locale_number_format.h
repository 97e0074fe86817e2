#pragma once
// The number format of the user's locale, read once at start and passed on explicitly.

#include "common/number_format.h"

#include <QLocale>

namespace app {

// Decimal and grouping symbol of locale, as UTF-8.
common::NumberFormat numberFormatOf(const QLocale& locale);

// The decimal and grouping symbols must differ, or an amount text could not be read back.
bool separatorsUsable(const common::NumberFormat& format);

} // namespace app
