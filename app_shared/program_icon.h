#pragma once
// The program's icon (Anzeige1, the window icon and the info window): a banknote with the euro
// sign, painted so that it needs no image plug-in.

#include <QIcon>

namespace app {

QIcon programIcon();

} // namespace app
