#pragma once
// Amount texts: a number in the locale's format followed by a currency unit of exactly three
// characters, so that the number part of any amount text is the text without its last three
// characters. Built from Money's exact ten-thousandths, so one amount gives one text everywhere.

#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/money.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace presentation {

inline constexpr std::string_view kSuffixDm = " DM";
inline constexpr std::string_view kSuffixEurLetters = "EUR";
inline constexpr std::string_view kSuffixEuroSign = "  €";

// " DM" up to 2001; from 2002 "EUR" when EurInsteadOfSymbol is set, else two blanks and "€".
std::string_view CurrencySuffix(engine::CalcYear year, bool eurInsteadOfSymbol);
// The unit of EUR amounts alone, for the Euro display of DM years.
std::string_view eurSuffix(bool eurInsteadOfSymbol);

// "Standard": grouping symbol and two decimals ("1.533,88"). Shown with two decimals, a
// four-decimal amount rounds half away from zero, as the old Format did.
std::string standardText(engine::Money amount, const common::NumberFormat& format);
// "Fixed": two decimals without grouping ("1533,88").
std::string fixedText(engine::Money amount, const common::NumberFormat& format);
// "0": rounded to a whole number (half away from zero), no grouping, no decimals.
std::string wholeText(engine::Money amount);

// AmountText(x): x in "Standard" followed by the currency suffix.
std::string AmountText(engine::Money amount, std::string_view currencySuffix,
                       const common::NumberFormat& format);
// WholeAmountText(x): x in "0" followed by the currency suffix.
std::string WholeAmountText(engine::Money amount, std::string_view currencySuffix);

// The number of a text in "Standard" or "Fixed" (or any plain number of the locale): an
// optional sign, digits with grouping symbols between them, the decimal symbol and at most four
// decimals; blanks around it are ignored. Empty when the text is not such a number.
std::optional<engine::Money> parseAmountText(std::string_view text,
                                             const common::NumberFormat& format);

// The text without its last n characters (the currency suffix, " +", "+"); empty when the text
// is not longer than that.
std::string_view withoutLastCharacters(std::string_view text, std::size_t n);

// The fixed-width fields of the printed report, the overviews and the comparison windows, in
// characters: right-aligned (widths 5, 12, 14) padded with blanks on the left, left-aligned
// (widths 25, 32) on the right. A longer text stays whole.
std::string rightAligned(std::string_view text, std::size_t width);
std::string leftAligned(std::string_view text, std::size_t width);

} // namespace presentation
