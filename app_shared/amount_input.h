#pragma once
// The amount input rules shared by every amount box and input box: parseAmount reads what the
// user typed, AmountValidator lets only digits, ',' and '.' into a box (backspace always works),
// makeAmountBox makes a line edit an amount box.

#include "common/number_format.h"
#include "engine/money.h"

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;
class QWidget;

namespace app {

// A typed amount: the locale's "Standard" or "Fixed" text, or one with the other separator ("."
// for ","), as users type either. Blanks around it are ignored; anything else gives nothing.
std::optional<engine::Money> parseAmount(const QString& text, const common::NumberFormat& format);

class AmountValidator : public QValidator {
    Q_OBJECT
public:
    explicit AmountValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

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

// Captions and texts in red (on) or the palette's own colour.
void setRed(QWidget* widget, bool on);

} // namespace app
