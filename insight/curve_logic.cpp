/*
 * Samples a case over a gross range and derives from the samples the burden curves, the jumps of
 * the marginal burden with their causes and the stretches where the payout falls. computeCurve
 * sets each gross on a private copy of the case, keeps the results as CurvePoints, then adds the
 * marginal burdens in a second pass and the jump causes in a third, because a jump needs the
 * marginals on both sides of a point. smoothedMarginal, nearestPoint and the text helpers only
 * read a finished Curve, and checkedCurveRange guards the range that computeCurve and
 * curvePointCount rely on.
 */
#include "insight/curve_logic.h"

#include "common/number_chars.h"
#include "engine/surcharges.h"
#include "engine/year_parameters.h"
#include "presentation/amount_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace insight {

namespace {

using engine::Money;

// Where Soli stands for an annual base tax: exempt, in the transition zone (capped at a fifth of
// the tax above the exemption limit) or at the full rate.
int soliZone(const engine::Case& c) {
    const engine::IncomeProfile& p = c.profile();
    const double base = c.result().BaseTaxAnnual;
    const int f = engine::ClassValues::of(p.TaxClass, false, p.Year).splitting;
    const double cents = engine::SoliAnnualCents(base, f, p.SoliRate, p.Year);
    if (cents <= 0) {
        return 0;
    }
    const double full = static_cast<double>(p.SoliRate) * base;
    // The half-unit margin keeps a full-rate Soli that differs from SoliRate times the base only
    // by rounding in zone 2 rather than in the transition zone.
    return cents < full - 0.5 ? 1 : 2;
}

// setGross changes the case passed in, so callers hand in a copy; averageBurden stays empty at a
// gross of zero instead of dividing by it.
CurvePoint sample(engine::Case& c, Money gross) {
    c.setGross(gross);
    const engine::CalcResult& r = c.result();
    CurvePoint point;
    point.gross = gross;
    point.payout = r.Payout;
    point.personnelCost = r.EmployerCost;
    if (gross > Money()) {
        point.averageBurden =
            1.0 - static_cast<double>(r.Payout.units()) / static_cast<double>(gross.units());
    }
    point.taxes = r.WageTaxMonthly + r.SoliMonthly + r.ChurchTaxMonthly + r.FlatTaxShown;
    point.kvPvAbove = r.KvAboveCeiling || r.PvAboveCeiling;
    point.rvAvAbove = r.RvAboveCeiling || r.AvAboveCeiling;
    point.marginalRegime = r.MarginalRegime;
    point.slidingZone = r.SlidingZoneApplies;
    point.soliZone = soliZone(c);
    return point;
}

// Worked case: the gross rises by 100 and the payout by 60, giving 1 − 60/100 = 0.4, a marginal
// burden of 40 %; an unchanged denominator gives no value.
std::optional<double> marginal(Money payoutChange, Money denominator) {
    if (denominator == Money()) {
        return std::nullopt;
    }
    return 1.0 -
           static_cast<double>(payoutChange.units()) / static_cast<double>(denominator.units());
}

// The share of each extra unit of gross taken by taxes; neighbouring points of a checked range
// always differ in gross, so the division has a nonzero denominator.
double taxShare(const CurvePoint& a, const CurvePoint& b) {
    return static_cast<double>((b.taxes - a.taxes).units()) /
           static_cast<double>((b.gross - a.gross).units());
}

bool jumps(const std::optional<double>& before, const std::optional<double>& after) {
    if (!before || !after) {
        return false; // no burden to compare where the personnel cost stands still
    }
    return std::abs(*after - *before) > kJumpThreshold;
}

// The cause of a jump at the middle of three points: a limit crossed between the outer two, or
// else the part of the burden that moved (taxes: a table step; contributions: cent rounding).
JumpCause causeOf(const CurvePoint& before, const CurvePoint& at, const CurvePoint& after) {
    // The limits are tested in a fixed order, so when two of them are crossed in the same pair of
    // intervals the earlier check names the jump.
    if (before.marginalRegime != after.marginalRegime) {
        return JumpCause::MarginalLimit;
    }
    if (before.slidingZone != after.slidingZone) {
        return JumpCause::SlidingZoneEdge;
    }
    if (before.kvPvAbove != after.kvPvAbove) {
        return JumpCause::KvPvCeiling;
    }
    if (before.rvAvAbove != after.rvAvAbove) {
        return JumpCause::RvAvCeiling;
    }
    if (before.soliZone != after.soliZone) {
        return std::min(before.soliZone, after.soliZone) == 0 ? JumpCause::SoliExemption
                                                              : JumpCause::SoliTransition;
    }
    // taxChange is how much the taxes' share of the marginal burden moved across the middle point;
    // burdenChange is how much the whole burden moved, since a lower payout slope is a higher
    // burden. Whichever part moved more names the cause, ties going to the table step.
    const double taxChange = taxShare(at, after) - taxShare(before, at);
    const double burdenChange = [&] {
        const double m1 = static_cast<double>((at.payout - before.payout).units()) /
                          static_cast<double>((at.gross - before.gross).units());
        const double m2 = static_cast<double>((after.payout - at.payout).units()) /
                          static_cast<double>((after.gross - at.gross).units());
        return m1 - m2;
    }();
    // The rest of the change comes from the contributions.
    return std::abs(taxChange) >= std::abs(burdenChange - taxChange) ? JumpCause::TableStep
                                                                     : JumpCause::CentRounding;
}

// Adjacent falls merge: payouts 100, 99, 98, 99 at gross 10, 11, 12, 13 give {10, 11}, which the
// next fall extends to {10, 12}, while the rise to 13 ends it.
std::vector<FallingRange> fallingRanges(const std::vector<CurvePoint>& points) {
    std::vector<FallingRange> ranges;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].payout >= points[i - 1].payout) {
            continue;
        }
        if (!ranges.empty() && ranges.back().to == points[i - 1].gross) {
            ranges.back().to = points[i].gross;
        } else {
            ranges.push_back({points[i - 1].gross, points[i].gross});
        }
    }
    return ranges;
}

} // namespace

CurveRange defaultCurveRange(const engine::Case& current) {
    // The pension ceiling comes from the profile as a double and is turned into Money before it is
    // doubled.
    Money ceiling = Money::fromDouble(static_cast<double>(current.profile().RvCeiling));
    if (ceiling <= Money()) {
        ceiling = Money::whole(5000); // a case without a ceiling still opens on a usable range
    }
    return {Money(), ceiling * 2, Money::whole(1)};
}

std::size_t curvePointCount(const CurveRange& range) {
    const std::int64_t span = (range.to - range.from).units();
    const std::int64_t steps = span / range.step.units();
    // A step that does not divide the span adds one more point for to itself: 0 to 10 in steps of
    // 3 counts 3 + 1 + 1 = 5 points, 0, 3, 6, 9 and 10.
    return static_cast<std::size_t>(steps) + 1 + (span % range.step.units() != 0 ? 1 : 0);
}

std::variant<CurveRange, std::string> checkedCurveRange(Money from, Money to, Money step) {
    if (from < Money() || to < Money()) {
        return std::string("Der Bereich beginnt bei 0; negative Bruttobeträge gibt es nicht.");
    }
    if (to <= from) {
        return std::string("Das Ende des Bereichs muss über seinem Anfang liegen.");
    }
    if (to > kMaxCurveGross || step > kMaxCurveGross) {
        return std::string("Bruttobeträge und Schrittweite gehen bis höchstens 100.000.000,00.");
    }
    if (step < Money::fromCents(1)) {
        return std::string("Die Schrittweite muss mindestens 0,01 betragen.");
    }
    // The step must be a whole multiple of 100 Money units.
    if (step.units() % 100 != 0) {
        return std::string("Die Schrittweite wird in ganzen Cent (Pfennig) angegeben.");
    }
    const CurveRange range{from, to, step};
    // The quotient is tested on its own first because the count can exceed it by two; a quotient
    // of 999,999 with a remainder passes the first test and is refused by the second at 1,000,001
    // points.
    if ((to - from).units() / step.units() >= static_cast<std::int64_t>(kMaxCurvePoints) ||
        curvePointCount(range) > kMaxCurvePoints) {
        return std::string("Zu viele Punkte: höchstens 1.000.000 Punkte; bitte die "
                           "Schrittweite vergrößern oder den Bereich verkleinern.");
    }
    return range;
}

std::string_view jumpCauseText(JumpCause cause) {
    switch (cause) {
    case JumpCause::None:
        return {};
    case JumpCause::KvPvCeiling:
        return "Beitragsbemessungsgrenze KV/PV";
    case JumpCause::RvAvCeiling:
        return "Beitragsbemessungsgrenze RV/AV";
    case JumpCause::MarginalLimit:
        return "Geringfügigkeitsgrenze";
    case JumpCause::SlidingZoneEdge:
        return "Gleitzonengrenze";
    case JumpCause::SoliExemption:
        return "Soli-Freigrenze";
    case JumpCause::SoliTransition:
        return "Ende der Soli-Übergangszone";
    case JumpCause::TableStep:
        return "Tarifstufe";
    case JumpCause::CentRounding:
        return "Centrundung";
    }
    return {};
}

Curve computeCurve(const engine::Case& current, const CurveRange& range) {
    // Every sample overwrites the gross of this copy, which is why the case is copied and current
    // stays unchanged.
    engine::Case c = current;
    Curve curve;
    curve.year = c.profile().Year;
    const std::size_t count = curvePointCount(range);
    curve.points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The last index takes range.to itself, so the curve ends exactly there even when the step
        // does not divide the span.
        const Money gross =
            i + 1 == count ? range.to : range.from + range.step * static_cast<std::int64_t>(i);
        curve.points.push_back(sample(c, gross));
    }
    std::vector<CurvePoint>& points = curve.points;
    // Point 0 has no previous point and keeps empty marginals; each later point holds the
    // marginals of the interval ending at it.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Money payoutChange = points[i].payout - points[i - 1].payout;
        points[i].marginalEmployee = marginal(payoutChange, points[i].gross - points[i - 1].gross);
        points[i].marginalEmployer =
            marginal(payoutChange, points[i].personnelCost - points[i - 1].personnelCost);
    }
    // Point i is the boundary between the interval ending at it and the interval ending at i + 1,
    // so a jump there compares those two marginals; the first and last points have only one
    // interval and never carry a jump.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (jumps(points[i].marginalEmployee, points[i + 1].marginalEmployee) ||
            jumps(points[i].marginalEmployer, points[i + 1].marginalEmployer)) {
            points[i].jump = causeOf(points[i - 1], points[i], points[i + 1]);
        }
    }
    curve.falling = fallingRanges(points);
    return curve;
}

engine::Case caseInYear(const engine::Case& current, engine::CalcYear year) {
    engine::Case c = current;
    // Money inputs are converted only when exactly one of the two years is a DM year.
    c.selectYear(year, /*convertCurrency=*/current.profile().Year.isDm() != year.isDm());
    return c;
}

std::vector<std::optional<double>> smoothedMarginal(const Curve& curve, Money width,
                                                    bool employerSide) {
    const std::vector<CurvePoint>& points = curve.points;
    std::vector<std::optional<double>> line(points.size());
    if (points.size() < 2) {
        return line;
    }
    // Points are sorted by gross, so lo and hi only ever move forward and the whole pass stays
    // linear in the number of points.
    const Money half = Money::fromUnits(width.units() / 2);
    std::size_t lo = 0;
    std::size_t hi = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (points[lo].gross < points[i].gross - half) {
            ++lo;
        }
        hi = std::max(hi, i);
        while (hi + 1 < points.size() && points[hi + 1].gross <= points[i].gross + half) {
            ++hi;
        }
        std::size_t a = lo;
        std::size_t b = hi;
        if (a == b) { // a window narrower than the step: the neighbouring interval
            // At the last point this becomes the final interval, a = size − 2 and b = size − 1,
            // since there is no point beyond it.
            b = std::min(i + 1, points.size() - 1);
            a = b - 1;
        }
        const Money change = points[b].payout - points[a].payout;
        line[i] = employerSide ? marginal(change, points[b].personnelCost - points[a].personnelCost)
                               : marginal(change, points[b].gross - points[a].gross);
    }
    return line;
}

std::size_t nearestPoint(const Curve& curve, Money gross) {
    const std::vector<CurvePoint>& points = curve.points;
    // lower_bound finds the first point at or above gross; a gross below the first point gives 0
    // and one above the last gives the last index.
    const auto after = std::lower_bound(points.begin(), points.end(), gross,
                                        [](const CurvePoint& p, Money g) { return p.gross < g; });
    if (after == points.begin()) {
        return 0;
    }
    if (after == points.end()) {
        return points.size() - 1;
    }
    const auto before = after - 1;
    // A gross exactly halfway between two points, say 15 between 10 and 20, goes to the lower one.
    return static_cast<std::size_t>((gross - before->gross) <= (after->gross - gross)
                                        ? before - points.begin()
                                        : after - points.begin());
}

std::string percentText(const std::optional<double>& fraction, const common::NumberFormat& format) {
    if (!fraction || !std::isfinite(*fraction)) {
        return "–";
    }
    std::string text = common::fixedChars(*fraction * 100, 2);
    // A small negative fraction rounds to "-0.00", which is shown without its sign.
    if (text == "-0.00") {
        text = "0.00";
    }
    text.replace(text.find('.'), 1, format.decimal);
    return text + " %";
}

std::string cursorText(const CurvePoint& point, std::string_view suffix,
                       const common::NumberFormat& format) {
    std::string text = "Brutto " + presentation::AmountText(point.gross, suffix, format) +
                       "   Auszahlung " + presentation::AmountText(point.payout, suffix, format) +
                       "   Personalkosten " +
                       presentation::AmountText(point.personnelCost, suffix, format) +
                       "   Belastung " + percentText(point.averageBurden, format) +
                       "   Grenzbelastung AN " + percentText(point.marginalEmployee, format) +
                       " / AG " + percentText(point.marginalEmployer, format);
    if (point.jump != JumpCause::None) {
        text += "   Sprung: " + std::string(jumpCauseText(point.jump));
    }
    return text;
}

} // namespace insight
