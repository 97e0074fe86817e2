#include "insight/curve_logic.h"

#include "common/tests/german_c_locale.h"
#include "engine/case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::CalcYear;
using engine::Money;
using insight::Curve;
using insight::CurvePoint;
using insight::JumpCause;

// A case of the year with the marginal-employment rules and the Gleitzone switched on, so that
// every limit of the year is in force.
engine::Case caseOf(int year, int taxClass, bool east, int month = 6) {
    engine::Case c(engine::StartValues{}, month);
    c.selectYear(CalcYear::fromYear(year), false);
    c.setEastStates(east);
    c.setTaxClass(taxClass);
    engine::MarginalOptions options;
    options.rulesApply = true;
    options.slidingZoneOn = true;
    options.taxOption = 1;
    c.setMarginalOptions(options);
    c.setGross(Money::whole(2000));
    return c;
}

Money money(double v) {
    return Money::fromDouble(v);
}

TEST(CurveRangeTest, RefusesWhatCannotBeSampledAndCountsTheLastPoint) {
    struct Row {
        double from, to, step;
        bool accepted;
        std::size_t points;
    };
    const Row rows[] = {
        {0, 10300, 1, true, 10301},
        {0, 10, 3, true, 5}, // 0 3 6 9 and the end 10
        {100, 100.05, 0.01, true, 6},
        {0, 10000, 0.01, true, 1000001}, // one point past the cap
        {0, 9999.99, 0.01, true, 1000000},
        {10, 10, 1, false, 0},
        {20, 10, 1, false, 0},
        {-5, 10, 1, false, 0},
        {0, 10, 0, false, 0},
        {0, 10, 0.005, false, 0},
        {99999000, 100000000, 1000, true, 2}, // the command line's limit
        {99999000, 100000000.01, 1000, false, 0},
        {60000000000, 60000001000, 1000, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " " + std::to_string(row.to) + " " +
                     std::to_string(row.step));
        const auto checked =
            insight::checkedCurveRange(money(row.from), money(row.to), money(row.step));
        const bool tooMany = row.points > insight::kMaxCurvePoints;
        ASSERT_EQ(std::holds_alternative<insight::CurveRange>(checked), row.accepted && !tooMany);
        if (const auto* range = std::get_if<insight::CurveRange>(&checked)) {
            EXPECT_EQ(insight::curvePointCount(*range), row.points);
        } else {
            EXPECT_FALSE(std::get<std::string>(checked).empty());
        }
    }
}

TEST(CurveTest, SampledPointsEqualTheMainCalculationAndTheCaseStaysAsItWas) {
    struct Row {
        int year, taxClass;
        bool east;
        int month;
    };
    const Row rows[] = {
        {2004, 1, false, 6}, {1998, 3, true, 2}, {2003, 5, false, 5}, {2001, 6, false, 11}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " class " + std::to_string(row.taxClass));
        engine::Case current = caseOf(row.year, row.taxClass, row.east, row.month);
        current.setChurchLiable(true);
        current.setGross(money(2345.67));
        const engine::IncomeProfile before = current.profile();
        const Money payoutBefore = current.result().Payout;
        const insight::CurveRange range = insight::defaultCurveRange(current);
        const Curve curve = insight::computeCurve(current, range);
        EXPECT_EQ(current.profile(), before);
        EXPECT_EQ(current.result().Payout, payoutBefore);
        ASSERT_EQ(curve.points.size(), insight::curvePointCount(range));
        ASSERT_EQ(curve.points.back().gross, range.to);
        // 250 points a row, 1000 in all, spread over the whole range.
        for (std::size_t k = 0; k < 250; ++k) {
            const CurvePoint& point = curve.points[k * (curve.points.size() - 1) / 249];
            engine::Case fresh = current;
            fresh.setGross(point.gross);
            ASSERT_EQ(point.payout, fresh.result().Payout) << point.gross.toDouble();
            ASSERT_EQ(point.personnelCost, fresh.result().EmployerCost) << point.gross.toDouble();
        }
    }
}

// The burden of a gross step changes by cent rounding alone by at most four times the rounding
// of the contributions (four branches, half a cent each; three cents each in the Gleitzone,
// where the employee pays twice the contribution on the reduced base less one on the wage).
double roundingBound(const CurvePoint& a, const CurvePoint& b, const CurvePoint& c) {
    const bool sliding = a.slidingZone || b.slidingZone || c.slidingZone;
    const double cents = 4 * (sliding ? 4 * 1.5 : 4 * 0.5 + 0.5);
    return cents / 100 / (c.gross - b.gross).toDouble() + 1e-9;
}

// Every jump carries a cause; a jump put down to cent rounding is no bigger than rounding can
// make it; every falling step of the payout lies in a marked range.
void expectJumpsAndFallsMarked(const Curve& curve) {
    const std::vector<CurvePoint>& p = curve.points;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const bool jump =
            p[i].marginalEmployee && p[i + 1].marginalEmployee &&
            std::abs(*p[i + 1].marginalEmployee - *p[i].marginalEmployee) > insight::kJumpThreshold;
        if (jump) {
            ASSERT_NE(p[i].jump, JumpCause::None) << p[i].gross.toDouble();
        }
        if (p[i].jump == JumpCause::CentRounding) {
            EXPECT_LE(std::abs(*p[i + 1].marginalEmployee - *p[i].marginalEmployee),
                      roundingBound(p[i - 1], p[i], p[i + 1]))
                << p[i].gross.toDouble();
        }
    }
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i].payout >= p[i - 1].payout) {
            continue;
        }
        bool marked = false;
        for (const insight::FallingRange& r : curve.falling) {
            marked = marked || (r.from <= p[i - 1].gross && p[i].gross <= r.to);
        }
        ASSERT_TRUE(marked) << "falls at " << p[i].gross.toDouble();
    }
}

bool jumpNear(const Curve& curve, Money limit, JumpCause cause, Money within) {
    for (const CurvePoint& point : curve.points) {
        if (point.jump == cause && point.gross >= limit - within && point.gross <= limit + within) {
            return true;
        }
    }
    return false;
}

TEST(CurveTest, EveryLimitOfEveryYearClassAndAreaIsLabelledAndEveryFallMarked) {
    for (int year = 1992; year <= 2005; ++year) {
        for (int taxClass = 1; taxClass <= 6; ++taxClass) {
            for (const bool east : {false, true}) {
                SCOPED_TRACE(std::to_string(year) + " class " + std::to_string(taxClass) +
                             (east ? " Ost" : " West"));
                const engine::Case c = caseOf(year, taxClass, east);
                const engine::IncomeProfile& profile = c.profile();
                // The whole default range in steps of ten: cent rounding alone cannot move the
                // burden by a point there, so every jump must have a cause in the tax or a limit.
                insight::CurveRange whole = insight::defaultCurveRange(c);
                whole.step = Money::whole(10);
                expectJumpsAndFallsMarked(insight::computeCurve(c, whole));
                struct Limit {
                    Money at;
                    JumpCause cause;
                };
                std::vector<Limit> limits = {
                    {money(profile.MarginalLimit), JumpCause::MarginalLimit},
                    {money(profile.KvCeiling), JumpCause::KvPvCeiling},
                    {money(profile.RvCeiling), JumpCause::RvAvCeiling}};
                if (year >= 2003) {
                    limits.push_back({Money::whole(800), JumpCause::SlidingZoneEdge});
                }
                for (const Limit& limit : limits) {
                    SCOPED_TRACE(std::string(insight::jumpCauseText(limit.cause)));
                    const Curve units =
                        insight::computeCurve(c, {limit.at - Money::whole(20),
                                                  limit.at + Money::whole(20), Money::whole(1)});
                    EXPECT_TRUE(jumpNear(units, limit.at, limit.cause, Money::whole(1)));
                    expectJumpsAndFallsMarked(units);
                    const Curve cents =
                        insight::computeCurve(c, {limit.at - Money::whole(1),
                                                  limit.at + Money::whole(1), Money::fromCents(1)});
                    expectJumpsAndFallsMarked(cents);
                    if (limit.cause == JumpCause::MarginalLimit && year < 2003) {
                        // Without a Gleitzone the first cent above the limit costs all the
                        // contributions: the payout falls there.
                        bool covered = false;
                        for (const insight::FallingRange& r : cents.falling) {
                            covered = covered || (r.from <= limit.at && r.to > limit.at);
                        }
                        EXPECT_TRUE(covered);
                    }
                }
            }
        }
    }
}

TEST(CurveTest, SoliLimitsAreLabelledWhereTheSurchargeBeginsAndLeavesItsTransition) {
    struct Row {
        int year, taxClass;
    };
    const Row rows[] = {{1996, 1}, {1998, 3}, {2002, 1}, {2004, 1}, {2004, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " class " + std::to_string(row.taxClass));
        const Curve curve =
            insight::computeCurve(caseOf(row.year, row.taxClass, false),
                                  {Money::whole(1000), Money::whole(8000), Money::whole(1)});
        int zone = 0;
        int found = 0;
        for (std::size_t i = 1; i + 1 < curve.points.size(); ++i) {
            const CurvePoint& point = curve.points[i];
            if (point.soliZone == zone) {
                continue;
            }
            ASSERT_EQ(point.soliZone, zone + 1) << point.gross.toDouble();
            const JumpCause expected =
                zone == 0 ? JumpCause::SoliExemption : JumpCause::SoliTransition;
            EXPECT_TRUE(jumpNear(curve, point.gross, expected, Money::whole(1)))
                << point.gross.toDouble();
            zone = point.soliZone;
            ++found;
        }
        EXPECT_EQ(found, 2);
    }
}

// The pointer's texts under the C locale Qt sets from a German environment: printf would write
// "21,00" there, and the text would lose its decimal symbol or the window its process.
TEST(CurveTextTest, PercentTextsIgnoreTheCLocale) {
    struct Row {
        std::optional<double> fraction;
        const char* decimal;
        const char* expected;
    };
    const Row rows[] = {
        {0.21, ",", "21,00 %"},     {0.21, ".", "21.00 %"}, {-0.00001, ",", "0,00 %"},
        {0.123456, ",", "12,35 %"}, {1.5, "٫", "150٫00 %"}, {std::nullopt, ",", "–"},
    };
    const common::test::GermanCLocale german;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        const common::NumberFormat format{row.decimal, "."};
        EXPECT_EQ(insight::percentText(row.fraction, format), row.expected);
    }
}

} // namespace
