#pragma once
// The small rules every tab of the settings dialog shares: the tags and tooltips of the main
// window, captions that turn red, and amount boxes (the input rule, an emptied box becomes "0",
// entering a box selects its text).

#include "app/shared/tooltip_panels.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

class QWidget;

namespace settings_dialog {

using app::setTag;
// Every widget under root with a tag shows the tag's "DBTTip:" text as its tooltip while
// tooltipsOn, none otherwise.
inline void applyTags(QWidget* root, bool tooltipsOn) {
    app::applyTooltips(root, tooltipsOn);
}

// Captions and texts in red (on) or the palette's own colour.
void setRed(QWidget* widget, bool on);

// The amount input rule, with a leading "-" for the net adjustments.
class SignedAmountValidator : public QValidator {
    Q_OBJECT
public:
    explicit SignedAmountValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

// Makes box an amount box: digits, backspace, "," and "." (and "-" when signed); emptied it
// shows "0"; entering it selects its whole text.
void makeAmountBox(QLineEdit* box, bool signedAmounts = false);

} // namespace settings_dialog
