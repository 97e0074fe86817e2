#pragma once
// The amount input rules shared by every amount box and input box: parseAmount reads what the
// user typed, AmountValidator lets only digits, ',' and '.' into a box (backspace always works).

#include "common/number_format.h"
#include "engine/money.h"

#include <QString>
#include <QValidator>

#include <optional>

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

} // namespace app
