#pragma once
// What each box of the settings dialog may hold: a number within its range. A box whose text is
// no number, or a number outside the range, keeps the dialog open with a message naming the box
// and its range; nothing is stored. Amounts stay within what their fields hold to the cent and
// the panels show whole.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace settings_dialog {

// The largest amount a box takes: the fields hold amounts as 32-bit floats, exact to the cent
// up to this size, and the panels show it without cutting.
inline constexpr double kMaxBoxAmount = 99999.99;

// The box of BenefitInKind, "geldwerter Vorteil"; the company-car window refuses what it
// cannot hold.
inline constexpr std::string_view kBenefitInKindBox = "Vorteil";

enum class BoxLimit {
    None,
    Contribution, // an employer subsidy: not above the contribution in the box named by `other`
    Gross,        // not above the monthly gross of the case
};

struct BoxRange {
    std::string_view box;     // objectName
    std::string_view caption; // how the message names it
    double min;
    double max;
    BoxLimit limit = BoxLimit::None;
    std::string_view other = {}; // the box a Contribution limit refers to
};

std::span<const BoxRange> boxRanges();

// The refusal for the text typed into a box: empty when it is a number within its range (the
// range narrowed by its limit, whose value is limitValue).
std::optional<common::Message> boxRefusal(const BoxRange& range, std::optional<double> typed,
                                          std::optional<double> limitValue,
                                          const common::NumberFormat& format);

} // namespace settings_dialog
