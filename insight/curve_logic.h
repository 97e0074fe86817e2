#pragma once
// The course of a case over a range of gross wages: payout, personnel cost, average and marginal
// burden from the employee's and the employer's side, the jumps of the marginal burden with their
// causes and the ranges where the payout falls while the gross rises. Sampled on a copy of the
// case; the case itself is never touched.

#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/case.h"
#include "engine/money.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace insight {

// More points than this are refused: a million recalculations are seconds, not minutes.
inline constexpr std::size_t kMaxCurvePoints = 1'000'000;

// The highest gross a range reaches (a hundred million): beyond it the float arithmetic of the
// tariff no longer tells one step from the next.
inline constexpr engine::Money kMaxCurveGross = engine::Money::whole(100'000'000);

struct CurveRange {
    engine::Money from;
    engine::Money to;
    engine::Money step;
};

// The range of a new window: 0 to twice the pension ceiling of the case, in steps of one unit.
CurveRange defaultCurveRange(const engine::Case& current);

// A range as entered (from, to, step); the refusal in German when it cannot be sampled.
std::variant<CurveRange, std::string> checkedCurveRange(engine::Money from, engine::Money to,
                                                        engine::Money step);
// The gross values of the range: from, from + step, … and to itself as the last point.
std::size_t curvePointCount(const CurveRange& range);

// Why the marginal burden jumps at a point.
enum class JumpCause {
    None,
    KvPvCeiling,     // health/care contribution ceiling
    RvAvCeiling,     // pension/unemployment contribution ceiling
    MarginalLimit,   // limit of marginal employment
    SlidingZoneEdge, // edge of the Gleitzone
    SoliExemption,   // Soli-Freigrenze: the surcharge begins
    SoliTransition,  // end of the Soli transition zone
    TableStep,       // the wage tax moves on the next step of its table or tariff
    CentRounding,    // contributions rounded to the cent, nothing else changes
};
// The label of a jump as the window and the command line show it; empty for None.
std::string_view jumpCauseText(JumpCause cause);

struct CurvePoint {
    engine::Money gross;
    engine::Money payout;
    engine::Money personnelCost;
    // Fractions (0.35 is 35 %); empty where the denominator is 0.
    std::optional<double> averageBurden;    // 1 − payout/gross
    std::optional<double> marginalEmployee; // 1 − Δpayout/Δgross since the previous point
    std::optional<double> marginalEmployer; // 1 − Δpayout/Δpersonnel cost since the previous point
    JumpCause jump = JumpCause::None;       // the marginal burden jumps here (by > 1 point)
    // What the causes are read from.
    engine::Money taxes; // wage tax, Soli, church tax and flat taxes
    bool kvPvAbove = false;
    bool rvAvAbove = false;
    bool marginalRegime = false;
    bool slidingZone = false;
    int soliZone = 0; // 0 exempt, 1 transition zone, 2 full rate
};

// A range of gross wages in which the payout falls: from the last point before the fall to the
// first point after it.
struct FallingRange {
    engine::Money from;
    engine::Money to;
};

struct Curve {
    engine::CalcYear year;
    std::vector<CurvePoint> points;
    std::vector<FallingRange> falling;
};

// A jump is a change of either marginal burden by more than this between neighbouring intervals.
inline constexpr double kJumpThreshold = 0.01;

Curve computeCurve(const engine::Case& current, const CurveRange& range);

// The case in another year for an overlay: a copy with the year selected, money inputs
// converted across the DM/EUR boundary.
engine::Case caseInYear(const engine::Case& current, engine::CalcYear year);

// The marginal burden over a window of gross around each point (the secant over
// [gross − width/2, gross + width/2], cut at the ends of the range): the smoothed line.
std::vector<std::optional<double>> smoothedMarginal(const Curve& curve, engine::Money width,
                                                    bool employerSide);

// The point nearest to gross (the cursor); curve must not be empty.
std::size_t nearestPoint(const Curve& curve, engine::Money gross);

// A burden as the window and the cursor show it: "35,12 %" with the locale's decimal symbol;
// "–" where there is none.
std::string percentText(const std::optional<double>& fraction, const common::NumberFormat& format);

// The exact figures of a point under the cursor, one line: gross, payout, personnel cost, average
// and marginal burdens, and the cause of a jump there. suffix is the currency suffix of the year.
std::string cursorText(const CurvePoint& point, std::string_view suffix,
                       const common::NumberFormat& format);

} // namespace insight
