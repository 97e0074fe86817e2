/*
 * Records the steps of a calculation into reusable storage and names the fields those steps
 * produce. Trace::step claims the next slot and returns a TraceStepBuilder that holds an index,
 * not a pointer, so it stays usable even if m_steps grows. is() stores a step's result and, for a
 * step with a field, makes it the latest producer of that field in m_last. A Step operand copies
 * the name and result of an earlier step when it is added. lineage follows those references
 * backwards to rebuild how an amount arose.
 */
#include "engine/trace.h"

namespace engine {

namespace {

// The Money variant fills only the Money pointer and the number variant only the double pointer.
// #name makes the key exactly the enum name, so each entry needs an enumerator and a CalcResult
// member spelled the same.
#define GEHALTOR_MONEY_FIELD(name)                                                                 \
    { TraceField::name, #name, &CalcResult::name, nullptr }
#define GEHALTOR_NUMBER_FIELD(name)                                                                \
    { TraceField::name, #name, nullptr, &CalcResult::name }

// traceFieldKey searches this table linearly, so its order matters only to callers that iterate
// tracedResultFields.
const std::vector<TraceFieldInfo> kResultFields = {
    GEHALTOR_MONEY_FIELD(TaxableBeforeAllowances),
    GEHALTOR_MONEY_FIELD(PensionAllowance),
    GEHALTOR_MONEY_FIELD(TaxableMonthly),
    GEHALTOR_MONEY_FIELD(ChamberContribution),
    GEHALTOR_NUMBER_FIELD(Vorsorgepauschale),
    GEHALTOR_NUMBER_FIELD(ZvEBase),
    GEHALTOR_NUMBER_FIELD(WageTaxAnnual),
    GEHALTOR_NUMBER_FIELD(BaseTaxAnnual),
    GEHALTOR_MONEY_FIELD(WageTaxMonthly),
    GEHALTOR_MONEY_FIELD(SoliMonthly),
    GEHALTOR_MONEY_FIELD(ChurchTaxMonthly),
    GEHALTOR_MONEY_FIELD(OneOffTax),
    GEHALTOR_MONEY_FIELD(OneOffSoli),
    GEHALTOR_MONEY_FIELD(OneOffChurch),
    GEHALTOR_MONEY_FIELD(SvBaseMonthly),
    GEHALTOR_MONEY_FIELD(SlidingZoneBase),
    GEHALTOR_MONEY_FIELD(KvEmployee),
    GEHALTOR_MONEY_FIELD(RvEmployee),
    GEHALTOR_MONEY_FIELD(AvEmployee),
    GEHALTOR_MONEY_FIELD(PvEmployee),
    GEHALTOR_MONEY_FIELD(KvOneOff),
    GEHALTOR_MONEY_FIELD(RvOneOff),
    GEHALTOR_MONEY_FIELD(AvOneOff),
    GEHALTOR_MONEY_FIELD(PvOneOff),
    GEHALTOR_MONEY_FIELD(OneOffSvShareKv),
    GEHALTOR_MONEY_FIELD(OneOffSvShareRv),
    GEHALTOR_MONEY_FIELD(OneOffSvShareAv),
    GEHALTOR_MONEY_FIELD(KvEmployer),
    GEHALTOR_MONEY_FIELD(RvEmployer),
    GEHALTOR_MONEY_FIELD(AvEmployer),
    GEHALTOR_MONEY_FIELD(PvEmployer),
    GEHALTOR_MONEY_FIELD(SvEmployeeTotal),
    GEHALTOR_MONEY_FIELD(SvEmployerTotal),
    GEHALTOR_MONEY_FIELD(SvTotal),
    GEHALTOR_MONEY_FIELD(FlatTaxShown),
    GEHALTOR_MONEY_FIELD(FlatTaxEmployerMonthly),
    GEHALTOR_MONEY_FIELD(FlatTaxEmployerOneOff),
    GEHALTOR_MONEY_FIELD(KvEmployerOneOff),
    GEHALTOR_MONEY_FIELD(RvEmployerOneOff),
    GEHALTOR_MONEY_FIELD(AvEmployerOneOff),
    GEHALTOR_MONEY_FIELD(PvEmployerOneOff),
    GEHALTOR_MONEY_FIELD(ChamberOneOff),
    GEHALTOR_MONEY_FIELD(FlatTaxOneOff),
    GEHALTOR_MONEY_FIELD(Levy1),
    GEHALTOR_MONEY_FIELD(Levy2),
    GEHALTOR_MONEY_FIELD(BgContribution),
    GEHALTOR_MONEY_FIELD(Levy1OneOff),
    GEHALTOR_MONEY_FIELD(Levy2OneOff),
    GEHALTOR_MONEY_FIELD(BgOneOff),
    GEHALTOR_MONEY_FIELD(LazSvSaving),
    GEHALTOR_MONEY_FIELD(OtherAdjustmentsShown),
    GEHALTOR_MONEY_FIELD(Payout),
    GEHALTOR_MONEY_FIELD(NetForGarnishment),
    GEHALTOR_MONEY_FIELD(TotalGross),
    GEHALTOR_MONEY_FIELD(EmployerCost),
    GEHALTOR_MONEY_FIELD(DirectInsuranceTaxed),
    GEHALTOR_MONEY_FIELD(VwlTransferShown),
    GEHALTOR_MONEY_FIELD(VlEmployerShareShown),
};

#undef GEHALTOR_MONEY_FIELD
#undef GEHALTOR_NUMBER_FIELD

// Indexed by the enumerator's value: slot 0 belongs to None and slot i to the i-th intermediate
// value, so this order must follow the enum.
constexpr const char* kIntermediateKeys[] = {
    "",
    "DirectInsuranceFlatBase",
    "FlatTax",
    "FlatSoli",
    "FlatChurch",
    "TaxableAfterDirectInsurance",
    "CardAllowanceMonthly",
    "AnnualWage",
    "TableWage",
    "ChildAllowanceAmount",
    "ZvEForWageTax",
    "ZvEForBaseTax",
    "OneOffAnnualBefore",
    "OneOffAnnualAfter",
    "OneOffTaxBefore",
    "OneOffTaxAfter",
    "SoliAnnualHundredths",
    "BaseTaxMonthly",
    "ChurchTaxBeforeOneOff",
    "ChurchTaxCap",
    "KvCeiling",
};
// The array length must equal the value of the first result field, so adding an intermediate
// enumerator without a key here fails to compile.
static_assert(std::size(kIntermediateKeys) ==
              static_cast<std::size_t>(TraceField::TaxableBeforeAllowances));

} // namespace

const std::vector<TraceFieldInfo>& tracedResultFields() {
    return kResultFields;
}

// Intermediate fields are a direct index lookup, for example FlatTax (value 2) gives "FlatTax".
// Result fields are found by search. Count, or a field in neither table, falls through to the
// empty key.
const char* traceFieldKey(TraceField field) {
    const auto i = static_cast<std::size_t>(field);
    if (i < std::size(kIntermediateKeys)) {
        return kIntermediateKeys[i];
    }
    for (const TraceFieldInfo& info : kResultFields) {
        if (info.field == field) {
            return info.key;
        }
    }
    return "";
}

// A literal amount refers to no step (-1) and has no year (0). The step is looked up by index on
// every call because m_steps may have reallocated since the builder was made.
TraceStepBuilder& TraceStepBuilder::amount(const char* operandName, double v, int sgn) {
    m_trace.m_steps[m_index].operands.push_back({OperandKind::Amount, operandName, v, sgn, -1, 0});
    return *this;
}

TraceStepBuilder& TraceStepBuilder::factor(const char* operandName, double v, int sgn) {
    m_trace.m_steps[m_index].operands.push_back({OperandKind::Factor, operandName, v, sgn, -1, 0});
    return *this;
}

// Only parameter operands carry the calendar year they were read for.
TraceStepBuilder& TraceStepBuilder::param(const char* operandName, double v, int calendarYear,
                                          int sgn) {
    m_trace.m_steps[m_index].operands.push_back(
        {OperandKind::YearParameter, operandName, v, sgn, -1, calendarYear});
    return *this;
}

TraceStepBuilder& TraceStepBuilder::formulaOf(TraceFormula f) {
    m_trace.m_steps[m_index].formula = f;
    return *this;
}

// The field is resolved when ref is called. It therefore names the latest step that produced the
// field before this call, or -1 if none has, which addRef records as an unresolved operand.
TraceStepBuilder& TraceStepBuilder::ref(TraceField field, int sgn) {
    m_trace.addRef(m_index, m_trace.lastOf(field), sgn);
    return *this;
}

TraceStepBuilder& TraceStepBuilder::ref(int index, int sgn) {
    m_trace.addRef(m_index, index, sgn);
    return *this;
}

// On the first step this passes -1, which becomes an unresolved operand.
TraceStepBuilder& TraceStepBuilder::refPrevious(int sgn) {
    m_trace.addRef(m_index, static_cast<int>(m_index) - 1, sgn);
    return *this;
}

// Registration happens here and not in step(). A step can therefore reference the earlier value of
// its own field while it is being built, and it becomes the latest producer only once its result
// is set.
void TraceStepBuilder::is(double value) {
    TraceStep& s = m_trace.m_steps[m_index];
    s.result = value;
    if (s.field != TraceField::None) {
        m_trace.m_last[static_cast<std::size_t>(s.field)] = static_cast<int>(m_index);
    }
}

// After clear() the old slots are reused. Their operand vectors are emptied here but keep their
// capacity. A new slot is added only when every existing one is in use.
TraceStepBuilder Trace::step(TraceField field, const char* name, TraceOp op, TraceRounding rounding,
                             const char* rule) {
    if (m_count == m_steps.size()) {
        m_steps.emplace_back();
    }
    TraceStep& s = m_steps[m_count++];
    s.operands.clear();
    s.formula = TraceFormula::None;
    s.result = 0;
    s.field = field;
    s.name = name;
    s.op = op;
    s.rounding = rounding;
    s.rule = rule;
    return TraceStepBuilder(*this, m_count - 1);
}

// Requires a step begun since construction or clear(), since it addresses slot m_count - 1.
void Trace::is(double value) {
    TraceStepBuilder(*this, m_count - 1).is(value);
}

// Only an index strictly before the target step is resolved, which keeps every reference pointing
// backwards. The source's name and result are copied now, so a later change to that step is not
// reflected. Any other index is stored as step -1 with an empty name and value 0.
void Trace::addRef(std::size_t to, int index, int sgn) {
    const bool known = index >= 0 && static_cast<std::size_t>(index) < to;
    const TraceStep* source = known ? &m_steps[static_cast<std::size_t>(index)] : nullptr;
    m_steps[to].operands.push_back({OperandKind::Step, source ? source->name : "",
                                    source ? source->result : 0.0, sgn, known ? index : -1, 0});
}

// Relabels the last step and registers it in m_last without touching its result, so the step can
// be named before or after is() is called.
void Trace::produce(TraceField field, const char* name) {
    TraceStep& s = m_steps[m_count - 1];
    s.field = field;
    s.name = name;
    m_last[static_cast<std::size_t>(field)] = last();
}

// Operands are pushed in reverse so they pop in their original order. Steps reached by two paths
// appear once per path. For example, if step 5 refers to 2 and 4, and step 4 refers to 2, the
// lines are (5,0), (2,1), (4,1), (2,2).
std::vector<Trace::Line> Trace::lineage(int index) const {
    std::vector<Line> lines;
    if (index < 0 || index >= static_cast<int>(m_count)) {
        return lines;
    }
    // Depth first with an explicit stack; references always point backwards, so it ends.
    std::vector<Line> stack{{index, 0}};
    while (!stack.empty()) {
        const Line line = stack.back();
        stack.pop_back();
        lines.push_back(line);
        const auto& ops = m_steps[static_cast<std::size_t>(line.step)].operands;
        for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
            if (it->kind == OperandKind::Step && it->step >= 0 && it->step < line.step) {
                stack.push_back({it->step, line.depth + 1});
            }
        }
    }
    return lines;
}

// Resets every field's latest producer to -1. The steps themselves stay allocated and are reset
// one by one as step() reuses them.
void Trace::clear() {
    m_count = 0;
    m_last.fill(-1);
}

} // namespace engine
