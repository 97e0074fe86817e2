#pragma once
// The small rules every tab of the settings dialog shares: the tags and tooltips of the main
// window, captions that turn red and amount boxes, as every window of the calculator has them.

#include "app_shared/amount_input.h"
#include "app_shared/tooltip_panels.h"

class QWidget;

namespace settings_dialog {

using app::makeAmountBox;
using app::setRed;
using app::setTag;
// Every widget under root with a tag shows the tag's "DBTTip:" text as its tooltip while
// tooltipsOn, none otherwise.
inline void applyTags(QWidget* root, bool tooltipsOn) {
    app::applyTooltips(root, tooltipsOn);
}

} // namespace settings_dialog
