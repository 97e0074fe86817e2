#pragma once
// ClipboardCommands: the menu "&Zwischenablage". Its texts and pictures come with the clipboard
// commands; until then the items are disabled.

#include "app/menu_spec.h"

namespace app {

class ClipboardCommands {
public:
    static MenuSpec menu();
};

} // namespace app
