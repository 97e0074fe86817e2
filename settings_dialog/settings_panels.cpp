/*
 * Holds the widget rules that the dialog's tabs share: captions that turn red through their
 * palette, a validator that passes input with one leading minus on to the plain amount validator,
 * and amount boxes that never stay empty and select their text when entered. makeAmountBox joins
 * the validator, an edit handler and the SelectOnEntry filter to the box. Each of these is
 * parented to the box, so it goes when the box goes.
 */
#include "settings_dialog/settings_panels.h"

#include "app/shared/amount_input.h"
#include "app/shared/tooltip_panels.h"

#include <QEvent>
#include <QMetaObject>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace settings_dialog {

namespace {

// Entering a box selects its text: after the mouse press has placed the cursor, hence queued.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                      Qt::QueuedConnection);
        }
        // Returning false lets the box handle the focus event as usual; only the selection is
        // added.
        return false;
    }
};

} // namespace

void setRed(QWidget* widget, bool on) {
    if (!on) {
        // A palette that sets nothing: the widget takes its parent's colours again.
        widget->setPalette(QPalette());
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::ButtonText, Qt::red);
    widget->setPalette(palette);
}

QValidator::State SignedAmountValidator::validate(QString& input, int& position) const {
    if (!input.startsWith(QLatin1Char('-'))) {
        return app::AmountValidator().validate(input, position);
    }
    QString rest = input.mid(1);
    // With the minus gone, the cursor moves one place left but never below 0: "-12,5" with the
    // cursor at 5 is checked as "12,5" with the cursor at 4.
    int restPosition = std::max(0, position - 1);
    return app::AmountValidator().validate(rest, restPosition);
}

void makeAmountBox(QLineEdit* box, bool signedAmounts) {
    if (signedAmounts) {
        box->setValidator(new SignedAmountValidator(box));
    } else {
        box->setValidator(new app::AmountValidator(box));
    }
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text.isEmpty()) {
            // A cleared box gets "0" back, selected, so the next key typed replaces it.
            box->setText(QStringLiteral("0"));
            box->selectAll();
        }
    });
    box->installEventFilter(new SelectOnEntry(box));
}

} // namespace settings_dialog
