#pragma once
// The number in a calculator's entry box or record-file field: the locale's "Standard" or
// "Fixed" text, or one typed with a period for the decimal comma. Magnitudes are bounded, so
// that products of three entries stay exact in 128-bit arithmetic.

#include "common/number_format.h"
#include "engine/money.h"

#include <optional>
#include <string_view>

namespace calculators {

// The largest magnitude an entry counts with (a hundred million); larger entries count as this.
inline constexpr engine::Money kEntryLimit = engine::Money::whole(100'000'000);

// Empty when the text is no number.
std::optional<engine::Money> entryNumber(std::string_view text, const common::NumberFormat& format);

// The number, or 0 for an empty, blank or non-numeric text.
engine::Money entryOrZero(std::string_view text, const common::NumberFormat& format);

// Whether the text is a number beyond the limit, which the entries would count as the limit.
bool entryBeyondLimit(std::string_view text, const common::NumberFormat& format);

} // namespace calculators
