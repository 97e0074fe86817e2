#pragma once
// Trace: the steps of one recalculation that produce an amount, each with its operands, its
// operation and rounding, the year parameters it used and the rule it follows. Recorded only
// when a Trace is handed to Recalculate; the presentation layer turns it into text.

#include "engine/calc_result.h"
#include "engine/calc_year.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// What a step produces: a field of CalcResult or an intermediate value of the pipeline.
enum class TraceField : std::uint8_t {
    None,
    // Intermediate values.
    DirectInsuranceFlatBase,
    FlatTax,
    FlatSoli,
    FlatChurch,
    TaxableAfterDirectInsurance,
    CardAllowanceMonthly,
    AnnualWage,
    TableWage,
    ChildAllowanceAmount,
    ZvEForWageTax,
    ZvEForBaseTax,
    OneOffAnnualBefore,
    OneOffAnnualAfter,
    OneOffTaxBefore,
    OneOffTaxAfter,
    SoliAnnualHundredths,
    BaseTaxMonthly,
    ChurchTaxBeforeOneOff,
    ChurchTaxCap,
    KvCeiling,
    // Fields of CalcResult (amounts).
    TaxableBeforeAllowances,
    PensionAllowance,
    TaxableMonthly,
    ChamberContribution,
    Vorsorgepauschale,
    ZvEBase,
    WageTaxAnnual,
    BaseTaxAnnual,
    WageTaxMonthly,
    SoliMonthly,
    ChurchTaxMonthly,
    OneOffTax,
    OneOffSoli,
    OneOffChurch,
    SvBaseMonthly,
    SlidingZoneBase,
    KvEmployee,
    RvEmployee,
    AvEmployee,
    PvEmployee,
    KvOneOff,
    RvOneOff,
    AvOneOff,
    PvOneOff,
    OneOffSvShareKv,
    OneOffSvShareRv,
    OneOffSvShareAv,
    KvEmployer,
    RvEmployer,
    AvEmployer,
    PvEmployer,
    SvEmployeeTotal,
    SvEmployerTotal,
    SvTotal,
    FlatTaxShown,
    FlatTaxEmployerMonthly,
    FlatTaxEmployerOneOff,
    KvEmployerOneOff,
    RvEmployerOneOff,
    AvEmployerOneOff,
    PvEmployerOneOff,
    ChamberOneOff,
    FlatTaxOneOff,
    Levy1,
    Levy2,
    BgContribution,
    Levy1OneOff,
    Levy2OneOff,
    BgOneOff,
    LazSvSaving,
    OtherAdjustmentsShown,
    Payout,
    NetForGarnishment,
    TotalGross,
    EmployerCost,
    DirectInsuranceTaxed,
    VwlTransferShown,
    VlEmployerShareShown,
    Count
};

// A field of CalcResult a step can produce: its key (the member's name) and where it lives.
struct TraceFieldInfo {
    TraceField field;
    const char* key;
    Money CalcResult::*money = nullptr;
    double CalcResult::*number = nullptr;
};
// Every amount of CalcResult: all Money fields and the annual tax values.
const std::vector<TraceFieldInfo>& tracedResultFields();
// The key of a field ("TaxableMonthly"), also for intermediate values.
const char* traceFieldKey(TraceField field);

enum class TraceOp : std::uint8_t {
    Sum,       // operands added left to right, sign −1 subtracts
    Product,   // operands multiplied left to right, sign −1 divides
    Min,       // the smallest operand
    Max,       // the largest operand
    HalfShare, // min(base, ceiling) · rate / 200 (a contribution's half share)
    Tariff,    // a formula of the tariff or a statutory table, by its formula id
    Fixed,     // the single operand as it stands (an entry, or 0 where a rule excludes)
};

enum class TraceRounding : std::uint8_t {
    None,         // the value as computed
    FourDecimals, // to the ten-thousandth, half away from zero
    HalfUpCent,   // Int(0.5 + 100·v)/100
    TruncateCent, // Int(100·v)/100
    TwoDecimals,  // to the cent, half away from zero
    WholeDown,    // whole DM or EUR, Int(v)
    HalfCentDown, // Int(v) in whole units of the product, then halved: steps of half a cent
};

// Formulas a Tariff step re-evaluates; the operands are the formula's inputs in order.
enum class TraceFormula : std::uint8_t {
    None,
    TariffForClass,     // zvE, year code, relief off, class
    ClassVTax,          // zvE, year code
    AnnualTax,          // annual wage, class, special table, year code, relief off
    Vorsorgepauschale,  // splitting, wage, special table, year code
    TableStepWage,      // annual wage, annual wage without card allowance, year code (→ m)
    TableStepVorsorge,  // the same (→ U)
    RoundToStep,        // zvE, year code
    SoliAnnual,         // base tax, splitting, rate, year code
    PensionAllowance,   // year code, age 64, pension income, pay
    OneOffContribution, // amount, monthly base, rate, ceiling, months, method, days, so far
    OneOffLiablePart,   // the same inputs
};

enum class OperandKind : std::uint8_t {
    Amount,        // an amount of the case (an entry or a value of this step's own making)
    Step,          // the result of an earlier step
    YearParameter, // a value of the year tables or of the case's year values
    Factor,        // a rate, count, switch or code (not an amount)
};

struct TraceOperand {
    OperandKind kind = OperandKind::Amount;
    const char* name = "";
    double value = 0;
    int sign = 1;  // −1: subtracted (Sum) or divided by (Product)
    int step = -1; // the step a Step operand refers to
    int year = 0;  // the calendar year of a year parameter
};

struct TraceStep {
    TraceField field = TraceField::None;
    const char* name = "";
    TraceOp op = TraceOp::Fixed;
    TraceFormula formula = TraceFormula::None;
    TraceRounding rounding = TraceRounding::None;
    std::vector<TraceOperand> operands;
    double result = 0;
    const char* rule = "";
};

class Trace;

// Adds operands to the step a Trace began; the same operations as on Trace for the last step.
class TraceStepBuilder {
public:
    TraceStepBuilder(Trace& trace, std::size_t index) : m_trace(trace), m_index(index) {}
    TraceStepBuilder& amount(const char* operandName, double v, int sgn = 1);
    TraceStepBuilder& amount(const char* operandName, Money v, int sgn = 1) {
        return amount(operandName, v.toDouble(), sgn);
    }
    TraceStepBuilder& factor(const char* operandName, double v, int sgn = 1);
    TraceStepBuilder& param(const char* operandName, double v, int calendarYear, int sgn = 1);
    TraceStepBuilder& formulaOf(TraceFormula f);
    // The latest step of a field, the step at an index, or the step before this one.
    TraceStepBuilder& ref(TraceField field, int sgn = 1);
    TraceStepBuilder& ref(int index, int sgn = 1);
    TraceStepBuilder& refPrevious(int sgn = 1);
    void is(double value);
    void is(Money value) { is(value.toDouble()); }

private:
    Trace& m_trace;
    std::size_t m_index;
};

class Trace {
public:
    Trace() { m_last.fill(-1); }

    // Starts a step; give it its operands and its result with is().
    TraceStepBuilder step(TraceField field, const char* name, TraceOp op, TraceRounding rounding,
                          const char* rule);
    // The result of the step begun last.
    void is(double value);
    void is(Money value) { is(value.toDouble()); }
    // Names the step begun last as the one that produces a field.
    void produce(TraceField field, const char* name);

    std::span<const TraceStep> steps() const { return {m_steps.data(), m_count}; }
    // The index of the step begun last, and of the latest step producing a field (or −1).
    int last() const { return static_cast<int>(m_count) - 1; }
    int lastOf(TraceField field) const { return m_last[static_cast<std::size_t>(field)]; }
    // The indexes of the steps that lead to the step at index (itself first), depth first, each
    // with its depth: the tree of how the amount arose.
    struct Line {
        int step;
        int depth;
    };
    std::vector<Line> lineage(int index) const;
    void clear();

private:
    friend class TraceStepBuilder;
    void addRef(std::size_t to, int index, int sgn);
    // Steps and their operand lists are kept when the trace is cleared and used again, so that
    // a trace recorded again and again stops allocating.
    std::vector<TraceStep> m_steps;
    std::size_t m_count = 0;
    std::array<int, static_cast<std::size_t>(TraceField::Count)> m_last{};
};

} // namespace engine
