#include "calculators/entry_number.h"

#include "presentation/amount_text.h"

#include <string>

namespace calculators {

namespace {

// The number as typed, unbounded.
std::optional<engine::Money> typedNumber(std::string_view text,
                                         const common::NumberFormat& format) {
    // A single period in a text without the decimal comma is a decimal symbol typed the other
    // way ("7.5", "12.35"), never a grouping symbol: these boxes never show grouped numbers.
    std::optional<engine::Money> value;
    const std::size_t period = text.find('.');
    if (format.decimal != "." && period != std::string_view::npos &&
        text.find('.', period + 1) == std::string_view::npos &&
        text.find(format.decimal) == std::string_view::npos) {
        std::string swapped(text);
        swapped.replace(period, 1, format.decimal);
        value = presentation::parseAmountText(swapped, format);
    } else {
        value = presentation::parseAmountText(text, format);
    }
    return value;
}

} // namespace

std::optional<engine::Money> entryNumber(std::string_view text,
                                         const common::NumberFormat& format) {
    const std::optional<engine::Money> value = typedNumber(text, format);
    if (!value) {
        return std::nullopt;
    }
    return engine::max(-kEntryLimit, engine::min(*value, kEntryLimit));
}

bool entryBeyondLimit(std::string_view text, const common::NumberFormat& format) {
    const std::optional<engine::Money> value = typedNumber(text, format);
    return value && (*value > kEntryLimit || *value < -kEntryLimit);
}

engine::Money entryOrZero(std::string_view text, const common::NumberFormat& format) {
    return entryNumber(text, format).value_or(engine::Money());
}

} // namespace calculators
