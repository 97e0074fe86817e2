// The calculation trace: a replayer that sees only the recorded steps (operands, operation,
// rounding) recomputes every step and every amount of the result, over random cases.

#include "engine/tests/test_support.h"
#include "engine/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomCases = 1500; // the sanitizers slow each run down about twentyfold
#else
// The same fixed seed below draws the same cases on each run, so only their number differs under
// the sanitizers.
constexpr int kRandomCases = 10000;
#endif

// True when v comes back unchanged through Rate. A value with more digits than Rate holds would
// come back altered.
bool fourDecimalValue(double v) {
    return Rate::fromDouble(v).toDouble() == v;
}

// Mirrors each trace rounding in plain double arithmetic. TruncateCent takes 1.239 to floor(123.9)
// / 100 = 1.23, and HalfCentDown takes 1.237 to floor(247.4) / 200 = 1.235.
double roundDouble(double v, TraceRounding rounding) {
    switch (rounding) {
    case TraceRounding::None:
        return v;
    case TraceRounding::FourDecimals:
        return Money::fromDouble(v).toDouble();
    case TraceRounding::HalfUpCent:
        return std::floor(0.5 + 100 * v) / 100;
    case TraceRounding::TruncateCent:
        return std::floor(100 * v) / 100;
    case TraceRounding::TwoDecimals:
        return roundTwoDecimalsValue(v);
    case TraceRounding::WholeDown:
        return std::floor(v);
    case TraceRounding::HalfCentDown:
        return std::floor(200 * v) / 200;
    }
    // Reached only for a value outside the listed enumerators, which is then returned unrounded.
    return v;
}

// The trace stores a year as a number among the other operands, and this turns it back into a
// CalcYear.
CalcYear yearOf(double code) {
    return CalcYear{static_cast<int>(code)};
}

// Recomputes one step from its operands; values holds the replayed results of earlier steps.
double replay(const TraceStep& s, const std::vector<double>& values, std::string& error) {
    // Step operands are looked up by index among the values already replayed, while all other
    // operands carry their own value.
    std::vector<double> v;
    for (const TraceOperand& o : s.operands) {
        if (o.kind == OperandKind::Step) {
            // A reference to a later or negative step sets the error and returns 0.
            if (o.step < 0 || o.step >= static_cast<int>(values.size())) {
                error = "Verweis ohne Schritt";
                return 0;
            }
            v.push_back(values[static_cast<std::size_t>(o.step)]);
        } else {
            v.push_back(o.value);
        }
    }
    const auto& ops = s.operands;
    if (v.empty()) {
        error = "ohne Operanden";
        return 0;
    }
    switch (s.op) {
    case TraceOp::Sum: {
        // Each operand is multiplied by its sign, so −1 subtracts. The rounding is applied once,
        // to the total.
        double acc = ops[0].sign * v[0];
        for (std::size_t i = 1; i < v.size(); ++i) {
            acc = acc + ops[i].sign * v[i];
        }
        return roundDouble(acc, s.rounding);
    }
    case TraceOp::Product: {
        // Exact decimal arithmetic where the engine uses it: one amount, at most one four-decimal
        // rate and whole divisors, rounded to the cent.
        std::vector<double> rates;
        std::int64_t divisor = 1;
        // The exact path needs a cent rounding and a positive first operand. Operands with a
        // negative sign are divisors and must be positive whole numbers, and the others must fit
        // four decimals.
        bool exactForm = s.rounding != TraceRounding::None &&
                         s.rounding != TraceRounding::FourDecimals &&
                         s.rounding != TraceRounding::WholeDown && ops[0].sign == 1;
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (ops[i].sign < 0) {
                exactForm = exactForm && v[i] == std::floor(v[i]) && v[i] > 0;
                divisor *= static_cast<std::int64_t>(v[i]);
            } else {
                exactForm = exactForm && fourDecimalValue(v[i]);
                rates.push_back(v[i]);
            }
        }
        // Example: amount 2000, rate 14 and divisor 200 give 2000 × 14 / 200 = 140.00. Two or more
        // rates drop to the double product below.
        if (exactForm && rates.size() <= 1) {
            const Money amount = Money::fromDouble(v[0]);
            const Rate r = rates.empty() ? Rate::whole(1) : Rate::fromDouble(rates[0]);
            switch (s.rounding) {
            case TraceRounding::HalfUpCent:
                return roundHalfUpCent(amount, r, divisor).toDouble();
            case TraceRounding::TruncateCent:
                return truncateCent(amount, r, divisor).toDouble();
            case TraceRounding::TwoDecimals:
                return roundTwoDecimals(amount, r, divisor).toDouble();
            case TraceRounding::HalfCentDown:
                return HalfTruncated(amount, amount, r).toDouble();
            default:
                break;
            }
        }
        // General path, left to right: multiply by positive-sign operands and divide by
        // negative-sign ones, then round once.
        double acc = v[0];
        for (std::size_t i = 1; i < v.size(); ++i) {
            acc = ops[i].sign < 0 ? acc / v[i] : acc * v[i];
        }
        return roundDouble(acc, s.rounding);
    }
    case TraceOp::Min:
    case TraceOp::Max: {
        // The extremum is taken in Money at cent precision. With no rounding, the raw double
        // minimum or maximum is returned instead.
        Money m = Money::fromDouble(v[0]);
        for (std::size_t i = 1; i < v.size(); ++i) {
            const Money o = Money::fromDouble(v[i]);
            m = s.op == TraceOp::Min ? min(m, o) : max(m, o);
        }
        return s.rounding == TraceRounding::None
                   ? (s.op == TraceOp::Min ? *std::min_element(v.begin(), v.end())
                                           : *std::max_element(v.begin(), v.end()))
                   : m.toDouble();
    }
    case TraceOp::HalfShare:
        // The base is capped at the ceiling, multiplied by the rate and divided by 200, rounded
        // half up to the cent.
        if (v.size() != 3) {
            error = "Beitrag braucht Grundlage, Grenze und Satz";
            return 0;
        }
        return roundHalfUpCent(min(Money::fromDouble(v[0]), Money::fromDouble(v[1])),
                               Rate::fromDouble(v[2]), 200)
            .toDouble();
    case TraceOp::Fixed:
        if (v.size() != 1) {
            error = "Festwert mit mehr als einem Operanden";
            return 0;
        }
        return roundDouble(v[0], s.rounding);
    // The recorded inputs are fed back into the engine's own formula functions. The replay
    // therefore checks the inputs and how steps connect, not the formulas themselves.
    case TraceOp::Tariff: {
        double r = 0;
        // On a wrong operand count, need records the error and returns false, so r stays 0.
        const auto need = [&](std::size_t n) {
            if (v.size() != n) {
                error = "falsche Zahl der Formel-Eingaben";
            }
            return v.size() == n;
        };
        switch (s.formula) {
        case TraceFormula::TariffForClass:
            if (need(4)) {
                // Flags arrive as doubles, where any nonzero value counts as true. Tax class and
                // counts are cast to int.
                r = tariffForClass(v[0], yearOf(v[1]), v[2] != 0, static_cast<int>(v[3]));
            }
            break;
        case TraceFormula::ClassVTax:
            if (need(2)) {
                r = ClassVTax(static_cast<float>(v[0]), yearOf(v[1]));
            }
            break;
        case TraceFormula::AnnualTax:
            if (need(5)) {
                r = AnnualTax(v[0], static_cast<int>(v[1]), v[2] != 0, yearOf(v[3]), v[4] != 0);
            }
            break;
        case TraceFormula::Vorsorgepauschale:
            if (need(4)) {
                r = Vorsorgepauschale(static_cast<int>(v[0]), v[1], v[2] != 0, yearOf(v[3]));
            }
            break;
        case TraceFormula::TableStepWage:
        case TraceFormula::TableStepVorsorge:
            if (need(3)) {
                const TableStep step = tableStep(yearOf(v[2]), v[0], v[1]);
                r = s.formula == TraceFormula::TableStepWage ? step.m : step.u;
            }
            break;
        case TraceFormula::RoundToStep:
            if (need(2)) {
                r = roundToStep(yearOf(v[1]), v[0]);
            }
            break;
        case TraceFormula::SoliAnnual:
            if (need(4)) {
                r = SoliAnnualCents(v[0], static_cast<int>(v[1]), v[2], yearOf(v[3]));
            }
            break;
        case TraceFormula::PensionAllowance:
            if (need(4)) {
                r = PensionAllowanceMonthly(yearOf(v[0]), v[1] != 0, v[2], v[3]);
            }
            break;
        case TraceFormula::OneOffContribution:
        case TraceFormula::OneOffLiablePart:
            if (need(8)) {
                // The eight operands fill OneOffBranch in the order they were recorded.
                const OneOffBranch b{v[0],
                                     v[1],
                                     v[2],
                                     v[3],
                                     static_cast<int>(v[4]),
                                     static_cast<int>(v[5]),
                                     static_cast<int>(v[6]),
                                     v[7]};
                r = s.formula == TraceFormula::OneOffContribution ? OneOffContribution(b).toDouble()
                                                                  : OneOffLiablePart(b);
            }
            break;
        case TraceFormula::None:
            error = "Formel ohne Kennung";
            break;
        }
        // The result is rounded like any other step. If an error was set, replayAll reports it
        // before using the value.
        return roundDouble(r, s.rounding);
    }
    }
    error = "unbekannte Operation";
    return 0;
}

// Replays a whole trace; returns the first fault found, or an empty text.
std::string replayAll(const Trace& trace, std::vector<double>& values) {
    // The buffer is reused across cases, so it is cleared first. From then on, entry i holds the
    // replayed value of step i.
    values.clear();
    const auto& steps = trace.steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TraceStep& s = steps[i];
        std::ostringstream where;
        where << "Schritt " << i << " \"" << s.name << "\": ";
        // Every step needs a name and a rule, every operand a name, and every year parameter a
        // nonzero year. These are checked before the arithmetic.
        if (std::string(s.name).empty() || std::string(s.rule).empty()) {
            return where.str() + "ohne Namen oder Rechtsgrundlage";
        }
        for (const TraceOperand& o : s.operands) {
            if (std::string(o.name).empty()) {
                return where.str() + "Operand ohne Namen";
            }
            if (o.kind == OperandKind::YearParameter && o.year == 0) {
                return where.str() + "Jahreswert ohne Jahr";
            }
        }
        std::string error;
        const double v = replay(s, values, error);
        if (!error.empty()) {
            return where.str() + error;
        }
        // The tolerance is half of the fourth decimal. An infinite result passes only when both
        // sides hold the same infinity, because inf − inf is NaN and fails the first test.
        if (!(std::fabs(v - s.result) < 0.00005) && !(std::isinf(v) && v == s.result)) {
            where.precision(10);
            where << "nachgerechnet " << v << ", aufgezeichnet " << s.result;
            return where.str();
        }
        // A value is stored only after it matches, so later steps refer only to verified results.
        values.push_back(v);
    }
    return {};
}

struct CaseDraw {
    std::mt19937 rng;
    // Both bounds are inclusive. chance(25) is true for draws 1 to 25 out of 1 to 100.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
};

// A random case over the years, classes, states, church, children, one-off payments with both
// methods, the sliding zone, marginal jobs, Knappschaft and East/West.
Case randomCase(CaseDraw& d) {
    StartValues start = test::plainStart();
    Case c(start, d.pick(1, 12));
    // One case in ten in 2002, where a one-off payment under the March clause is settled in
    // the previous year's DM.
    const int year = d.chance(10) ? 2002 : d.pick(1992, 2005);
    c.selectYear(CalcYear::fromYear(year), false);
    c.setEastStates(d.chance(30));
    // The East list has indices 0 to 5, the West list 0 to 10.
    c.chooseState(d.pick(0, c.profile().EastStates ? 5 : 10));
    c.setTaxClass(d.pick(1, 6));
    // Draws 0 to 6 are halved, giving child allowances of 0 to 3 in half steps.
    c.setChildAllowances(static_cast<float>(d.pick(0, 6)) / 2);
    c.setChurchLiable(d.chance(50), d.chance(50) ? 8.0f : 9.0f);
    if (d.chance(15)) {
        c.setKnappschaft(true);
    }
    if (d.chance(10)) {
        c.setAge64(true);
    }
    const int band = d.pick(0, 9);
    // Band 0–2 (30 %) draws 0 to 900.00, band 3–7 (50 %) draws 900 to 6000, and band 8–9 (20 %)
    // draws 6000 to 25000.
    const double gross = band < 3   ? d.pick(0, 90000) / 100.0
                         : band < 8 ? d.pick(90000, 600000) / 100.0
                                    : d.pick(600000, 2500000) / 100.0;
    c.setGross(Money::fromDouble(gross));
    const bool marginal = d.chance(25);
    // In 70 % of the marginal cases, the gross is drawn again, in cents, up to 900.00.
    if (marginal && d.chance(70)) {
        c.setGross(Money::fromCents(d.pick(0, 90000)));
    }
    if (marginal) {
        MarginalOptions o;
        o.rulesApply = true;
        o.slidingZoneOn = d.chance(60);
        o.rvTopUp = d.chance(30);
        o.svVariant = d.pick(0, 6);
        o.taxOption = d.pick(0, 3);
        c.setMarginalOptions(o);
    }
    // Cases that refuse a one-off payment get none. The exact method, 1, has its defaults filled
    // before the payment is set.
    if (d.chance(30) && !c.refusesOneOff()) {
        c.setOneOffMethod(d.pick(0, 1));
        if (c.profile().OneOffMethod == 1) {
            c.fillExactMethodDefaults();
        }
        if (d.chance(30)) {
            // The March clause is set only together with a month from 1 to 3.
            c.setMonth(d.pick(1, 3));
            c.setMarchClause(true);
        }
        c.setOneOffPayment(d.pick(10000, 800000) / 100.0);
    }
    if (d.chance(5)) {
        c.setShortTermEmployment(true);
    }
    if (d.chance(5)) {
        c.setConstantRateMode(true);
        c.setConstantRatePercent(d.pick(5, 30));
    }
    if (d.chance(10)) {
        c.profile().DirectInsurance = static_cast<float>(d.pick(0, 300));
        c.profile().DirectInsuranceFromWage = d.chance(50);
    }
    if (d.chance(10)) {
        c.profile().BenefitInKind = static_cast<float>(d.pick(0, 400));
        c.profile().NetAdjustment1 = static_cast<float>(d.pick(-200, 200));
    }
    if (d.chance(10)) {
        // Converted pay: support fund, LAZ account, Pensionskasse, Pensionsfonds.
        c.profile().Deduction2 = static_cast<Deduction2Type>(d.pick(1, 4));
        c.profile().NetAdjustment2 = -static_cast<float>(d.pick(0, 400));
        c.profile().TaxFreeMonthly = static_cast<float>(d.pick(0, 150));
    }
    if (d.chance(5)) {
        c.profile().SvGrossOverrideOn = true;
        c.profile().SvGrossOverride = static_cast<float>(d.pick(0, 6000));
    }
    if (d.chance(5)) {
        c.profile().KvAlwaysVoluntary = true;
        c.setKvRoundingScheme(d.pick(0, 3));
    }
    if (d.chance(10)) {
        c.profile().TaxCardAllowance = static_cast<float>(d.pick(0, 6000));
        c.profile().PensionIncome = static_cast<float>(d.pick(0, 800));
        c.profile().FlatTaxEmployeeBorne = d.chance(50);
        c.profile().ChamberRate = 0.15f;
        c.profile().ChamberMax = static_cast<float>(d.pick(0, 20));
    }
    c.recalculate();
    return c;
}

std::string describe(const IncomeProfile& p) {
    std::ostringstream o;
    o << "Jahr " << p.Year.year() << ", Monat " << p.Month << ", Klasse " << p.TaxClass
      << ", Brutto " << p.GrossMonthly.toDouble() << ", Einmalbezug " << p.OneOffPayment
      << ", Verfahren " << p.OneOffMethod << ", Ost " << p.EastStates << ", Land " << p.StateIndex
      << ", geringfügig " << p.MarginalRulesApply << "/" << p.MarginalSvVariant << "/"
      << p.MarginalTaxOption;
    return o.str();
}

TEST(Trace, ReplayReproducesEveryStepAndEveryAmountOfRandomCases) {
    // The fixed seed makes every failing case reproducible, and describe prints its main inputs.
    CaseDraw draw{std::mt19937(20240601)};
    std::vector<double> values;
    for (int n = 0; n < kRandomCases; ++n) {
        const Case c = randomCase(draw);
        IncomeProfile plain = c.profile();
        IncomeProfile traced = c.profile();
        // The case is calculated twice, from separate copies of the same profile: once without a
        // trace and once with one. This shows that recording changes neither the result nor the
        // profile.
        const CalcResult expected = Recalculate(plain, c.params());
        Trace trace;
        const CalcResult r = Recalculate(traced, c.params(), &trace);
        SCOPED_TRACE(describe(c.profile()));

        const std::string fault = replayAll(trace, values);
        ASSERT_EQ(fault, "");
        for (const TraceFieldInfo& info : tracedResultFields()) {
            SCOPED_TRACE(info.key);
            // The last step that wrote the field must exist, and its replayed value must match the
            // amount of the untraced run.
            const int index = trace.lastOf(info.field);
            ASSERT_GE(index, 0) << "kein Schritt";
            const double want =
                info.money ? (expected.*info.money).toDouble() : expected.*info.number;
            const double got = info.money ? (r.*info.money).toDouble() : r.*info.number;
            ASSERT_EQ(got, want) << "mit Aufzeichnung anders gerechnet";
            ASSERT_NEAR(values[static_cast<std::size_t>(index)], want, 0.00005);
        }
        // The traced run must leave its profile copy exactly as the untraced run leaves its own.
        ASSERT_TRUE(traced == plain);
    }
}

// A cleared trace recorded again holds what a fresh one holds, nothing of the run before.
TEST(Trace, ClearedTraceRecordsLikeAFreshOne) {
    // The larger case with a one-off payment fills the trace with steps that the later small case
    // does not produce.
    Case big = test::caseFor(2003, 6, 4000.00);
    big.setOneOffPayment(3000);
    Case small = test::caseFor(2004, 6, 600.00);
    Trace reused;
    Recalculate(big.profile(), big.params(), &reused);
    reused.clear();
    // Right after clear, no field has a step any more, so lastOf gives −1.
    EXPECT_EQ(reused.lastOf(TraceField::Payout), -1);
    Recalculate(small.profile(), small.params(), &reused);
    Trace fresh;
    Recalculate(small.profile(), small.params(), &fresh);
    ASSERT_EQ(reused.steps().size(), fresh.steps().size());
    for (std::size_t i = 0; i < fresh.steps().size(); ++i) {
        const TraceStep& a = reused.steps()[i];
        const TraceStep& b = fresh.steps()[i];
        EXPECT_EQ(std::string(a.name), b.name);
        EXPECT_EQ(a.formula, b.formula);
        EXPECT_EQ(a.result, b.result);
        ASSERT_EQ(a.operands.size(), b.operands.size()) << a.name;
    }
    for (const TraceFieldInfo& info : tracedResultFields()) {
        EXPECT_EQ(reused.lastOf(info.field), fresh.lastOf(info.field)) << info.key;
    }
}

TEST(Trace, LineageIndentsTheStepsBehindAnAmount) {
    Case c = test::caseFor(2004, 6, 2000.00);
    IncomeProfile p = c.profile();
    Trace trace;
    Recalculate(p, c.params(), &trace);
    const int tax = trace.lastOf(TraceField::WageTaxMonthly);
    // The first line is the amount itself at depth 0. Every later line is an earlier step that
    // feeds it, directly or through other steps.
    const auto lines = trace.lineage(tax);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0].step, tax);
    EXPECT_EQ(lines[0].depth, 0);
    bool seenTariff = false;
    bool seenVorsorge = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const TraceStep& s = trace.steps()[static_cast<std::size_t>(lines[i].step)];
        // Each line is an operand of the nearest line above it that is one level up.
        EXPECT_LE(lines[i].depth, lines[i - 1].depth + 1);
        EXPECT_LT(lines[i].step, tax);
        seenTariff = seenTariff || s.formula == TraceFormula::TariffForClass;
        seenVorsorge = seenVorsorge || std::string(s.name) == "Vorsorgepauschale";
    }
    EXPECT_TRUE(seenTariff);
    EXPECT_TRUE(seenVorsorge);
    // An index of −1, as lastOf returns for a field with no step, gives an empty lineage.
    EXPECT_TRUE(trace.lineage(-1).empty());
}

} // namespace
} // namespace engine
