#pragma once
// LinkCommands: the menu "&Fernsteuerung/DDE". Its links come with the local link server; until
// then the items are disabled.

#include "app/menu_spec.h"

namespace app {

class LinkCommands {
public:
    static MenuSpec menu();
};

} // namespace app
