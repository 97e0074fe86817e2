/*
 * Decides what values arriving for the gross, the tax class and the child allowances do to the
 * case, and builds the two gross messages. decideGross compares an amount that was already parsed
 * against the two limits. The text parsers trim spaces and tabs and rest on wholeNumber, which
 * allows a sign and at most nine digits; any refused text gives an empty result and leaves the
 * case unchanged.
 */
#include "links/link_inputs.h"

#include "presentation/amount_text.h"

#include <charconv>

namespace links {

namespace {

// The title shared by both gross messages.
constexpr std::string_view kGrossTitle = "Brutto-Einkommen";

// Only spaces and tabs are removed. Other characters stay and then fail the digit checks.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// An optionally signed whole number of at most nine digits.
std::optional<long> wholeNumber(std::string_view text) {
    text = trimmed(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    // Nine digits cap the value at 999999999, which fits a long even where it is 32 bits, so
    // from_chars cannot overflow. The sign is stripped first because from_chars does not take a
    // leading '+'.
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // text is not empty here, because digits, a part of it, is not.
    return text.front() == '-' ? -value : value;
}

} // namespace

GrossOutcome decideGross(std::optional<engine::Money> parsed) {
    // A negative amount counts as no amount, so it brings no message.
    if (!parsed || parsed->units() < 0) {
        return GrossOutcome::NotAnAmount;
    }
    // The upper limit is checked first. kMaxGrossOnBars itself is Taken; only amounts above it are
    // TakenAboveBars, and amounts above kMaxLinkedGross are TooLarge.
    if (*parsed > kMaxLinkedGross) {
        return GrossOutcome::TooLarge;
    }
    return *parsed > kMaxGrossOnBars ? GrossOutcome::TakenAboveBars : GrossOutcome::Taken;
}

common::Message grossTooLargeMessage(engine::CalcYear year, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format) {
    return {common::MessageIcon::Exclamation,
            std::string(kGrossTitle),
            {"Maximal ist Eingabe von " +
             presentation::AmountText(
                 kMaxLinkedGross, presentation::CurrencySuffix(year, eurInsteadOfSymbol), format) +
             " möglich!!"}};
}

common::Message grossAboveBarsMessage() {
    return {common::MessageIcon::Exclamation,
            std::string(kGrossTitle),
            {"Bei Betätigung des Reglers springt der eingegebene Wert zurück!"}};
}

std::optional<int> taxClassOfText(std::string_view text) {
    const std::optional<long> number = wholeNumber(text);
    if (!number) {
        return std::nullopt;
    }
    // The value is clamped to 1..6: "9" gives 6, "0" or "-3" gives 1, " 4 " gives 4, and "4a"
    // gives empty.
    return *number > 6 ? 6 : *number < 1 ? 1 : static_cast<int>(*number);
}

std::optional<float> childAllowancesOfText(std::string_view text) {
    text = trimmed(text);
    std::string_view whole = text;
    bool half = false;
    // The first ',' or '.' splits the text. The decimals must be '0' or '5' followed only by
    // zeros: "2,5" and "2.50" give 2.5, "2,0" gives 2, while "2,25" and "2," are refused.
    if (const std::size_t mark = text.find_first_of(",."); mark != std::string_view::npos) {
        whole = text.substr(0, mark);
        const std::string_view decimals = text.substr(mark + 1);
        if (decimals.empty() || decimals.find_first_not_of('0', 1) != std::string_view::npos ||
            (decimals.front() != '0' && decimals.front() != '5')) {
            return std::nullopt;
        }
        half = decimals.front() == '5';
    }
    // Only digits are allowed before the mark, so a sign is refused here even though wholeNumber
    // would take one. ",5" is refused because the whole part is empty.
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<long> number = wholeNumber(whole);
    // 99 is allowed but 99.5 is not.
    if (!number || *number > 99 || (*number == 99 && half)) {
        return std::nullopt;
    }
    return static_cast<float>(*number) + (half ? 0.5f : 0.0f);
}

} // namespace links
