#pragma once
// The switches of the "&Ansicht" menu kept in section "Warnungen": read at start, each written
// at once when its menu item is toggled.

#include "common/ini_document.h"
#include "common/ini_file.h"
#include "common/status.h"

namespace common {

struct DisplaySwitches {
    bool warningsOff = false;           // Warnen
    bool eurInsteadOfSymbol = false;    // Zeichen
    bool hideEmployerEffect = false;    // AG, only when exactly 1
    bool adjustOnCurrencyChange = true; // Wechsel
};

enum class DisplaySwitch {
    WarningsOff,
    EurInsteadOfSymbol,
    HideEmployerEffect,
    HideLazComparison,
    AdjustOnCurrencyChange,
};

// A value that is no whole number counts as its default.
DisplaySwitches readDisplaySwitches(const IniDocument& document);

// Writes one switch in its stored form: "-1"/"0" for Warnen, Zeichen and Wechsel, "1"/"0" for
// AG and LAZ.
Status writeDisplaySwitch(const IniFile& file, DisplaySwitch which, bool on);

} // namespace common
