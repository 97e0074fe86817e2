#pragma once
// The program's icon (Anzeige1, the window icon and the info window): a banknote with the euro
// sign, drawn in the style of the toolbar icons and kept as an SVG resource.

#include <QIcon>

namespace app {

QIcon programIcon();

} // namespace app
