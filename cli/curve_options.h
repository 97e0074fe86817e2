#pragma once
// The course of the case over a gross range on the command line: --curve FROM,TO,STEP writes
// one line a point (gross, payout, average burden, the employee's and the employer's marginal
// burden, the cause of a jump there) as tab-separated columns, or with --json an array.

#include "engine/case.h"
#include "insight/curve_logic.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CurveOptions {
    std::optional<insight::CurveRange> range;

    bool any() const { return range.has_value(); }
};

// Takes --curve and its value out of args; the rest stays for the case. An error names what is
// wrong (a range that cannot be sampled, too many points).
std::optional<std::string> takeCurveOptions(std::vector<std::string>& args, CurveOptions& options);

// The points of the curve of currentCase: a header line and one line a point, or a JSON array.
std::string curveText(const engine::Case& currentCase, const CurveOptions& options, bool json);

} // namespace cli
