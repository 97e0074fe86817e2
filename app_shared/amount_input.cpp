#include "app/shared/amount_input.h"

#include "common/amount_text.h"

namespace app {

std::optional<engine::Money> parseAmount(const QString& text, const common::NumberFormat& format) {
    const std::string typed = text.trimmed().toStdString();
    // "2000.50" typed in a German locale means a decimal point, not a grouping: with no decimal
    // symbol and one grouping symbol that is not followed by a group of three digits, the
    // grouping symbol is read as the decimal one.
    const std::size_t group =
        format.grouping.empty() ? std::string::npos : typed.find(format.grouping);
    if (typed.find(format.decimal) == std::string::npos && group != std::string::npos &&
        group == typed.rfind(format.grouping) &&
        typed.size() - group - format.grouping.size() != 3) {
        return common::parseAmountText(typed, common::NumberFormat{format.grouping, ""});
    }
    return common::parseAmountText(typed, format);
}

QValidator::State AmountValidator::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.')) {
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace app
