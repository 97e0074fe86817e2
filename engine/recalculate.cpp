/*
 * Works out one month of a payroll case and writes every result into one CalcResult: the taxable
 * wage, wage tax, Soli and church tax, and employee and employer contributions, each on the
 * current wage and on a one-off payment, and finally payout and employer cost. Recalculate
 * supplies a RunCache, runWith builds a RunState with or without a trace, and runStages calls the
 * stages in a fixed order. Stages pass values on through RunState fields and the result, so the
 * order matters; for instance, payout sets TotalGross before employerCost reads it. With a trace
 * each stage also records its arithmetic as steps.
 */
#include "engine/recalculate.h"

#include "engine/contributions.h"
#include "engine/hot_path.h"
#include "engine/one_off.h"
#include "engine/run_cache.h"
#include "engine/surcharges.h"
#include "engine/tariff.h"
#include "engine/trace.h"
#include "engine/wage_tax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// The untraced run holds a constant null trace (see TraceSlot); GCC checks the calls in its
// recording branches for a null 'this' before it drops those branches as dead.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wnonnull"
#endif

namespace engine {

namespace {

// Turns a switch into a factor, so that terms can be kept or dropped by multiplication:
// flag(false) * x is 0 and flag(true) * x is x.
double flag(bool b) {
    return b ? 1.0 : 0.0;
}

// A four-decimal value held as a number, as the Money or Rate it stands for.
Money money(double v) {
    // The stages hold most working values as doubles and convert through here wherever a Money
    // rounding helper or comparison needs them.
    return Money::fromDouble(v);
}
Rate rate(double v) {
    return Rate::fromDouble(v);
}

// Where a run records its steps: a pointer when it does; a run without a trace holds a constant
// null, so that every recording branch of its stages is gone at compile time.
template <bool kTraced> struct TraceSlot {
    // With a trace, the slot keeps the pointer it is given. A stage records only when that pointer
    // is non-null.
    explicit TraceSlot(Trace* t) : trace(t) {}
    Trace* trace;
};
template <> struct TraceSlot<false> {
    explicit TraceSlot(Trace*) {}
    // Because this is static and constexpr, every `if (run.trace)` in a stage is a constant false
    // for RunState<false>, and its recording branch can be dropped entirely.
    static constexpr Trace* trace = nullptr;
};

// Working values handed from stage to stage within one run. The stages are templates on it, so
// that the untraced run is compiled without the recording.
template <bool kTraced> struct RunState : TraceSlot<kTraced> {
    // Held by reference to the caller's case: prepareInputs writes capped VL amounts back into it,
    // so the caller sees them after the run.
    IncomeProfile& profile;
    const YearParameters& params;
    // Fetched from the cache for this profile and year in the constructor. Holds the case's values
    // as doubles and, under exact, the Money and Rate forms that the half shares are computed
    // with.
    const Singles& single; // the cache's, valid until its next run
    // Both come from the cache. VoluntaryKv fills the memo, and the voluntary inputs are then read
    // for the voluntary KV and PV amounts.
    VoluntaryInputs& voluntaryInputs;
    VoluntaryKvMemo& voluntaryKv;
    CalcResult& result; // the caller's result, so that it is written in place
    CalcYear year;
    const TaxLaw& tax;
    const YearAllowances& allowances;
    // Looked up by tax class and constant-rate switch. It is declared before splitting, whose
    // initializer reads it; members are initialized in declaration order, so swapping the two
    // would read an unset reference.
    const ClassValues& classValues;
    // Used as the multiplier on the class tax in stage 7 and as the divisor of the extra income in
    // the marginal-rate gauge.
    int splitting = 1; // 2 in class III

    double gross = 0;
    // A zero here makes stages 5, 8 and 13 take their short paths with zero one-off parts.
    double oneOff = 0;      // E
    double directTaxed = 0; // DirectInsuranceTaxed
    // Zero means no flat-taxed amount. prepareInputs then skips all three flat taxes, and
    // EmployerSide charges the employer none.
    double flatAmount = 0;  // FA
    // The flat tax on direct insurance, and its Soli and church tax borne by the employee.
    double flatTax = 0, flatSoli = 0, flatChurch = 0;
    double taxableBeforeAllowances = 0;
    double taxableAfterDirectInsurance = 0; // before the pension allowance and the card allowance
    double taxable = 0;                     // TaxableMonthly as a number
    // Set only in classes I–IV, so both stay zero in classes V and VI. The second one is computed
    // from a table base 1200 higher a year, for the gauge.
    double vorsorgepauschale = 0, vorsorgepauschaleFor100More = 0;
    double taxFor100More = 0; // annual tax for 100 more per month (the marginal-rate gauge)
    // Set by employeeContributions and read afterwards by lazSaving, oneOffRates and EmployerSide.
    double svBase = 0;
    // Set in employeeContributions when the assessment base is above the KV ceiling or the case is
    // always voluntary. EmployerSide then charges the entered subsidies instead of KV and PV
    // shares.
    bool voluntary = false;
    // Set in EmployerSide from the taxable wage and read by employerCost.
    bool marginalEmployer = false;
    bool shortTerm = false;
    // The employer's VL share when the case adds it to gross, otherwise 0.
    double vlAdded = 0;
    // Set by employerRates. Each is the employee's exact rate itself whenever the double rates
    // agree, which lets EmployerSide reuse the employee's half share.
    Rate rvEmployerRate, avEmployerRate; // RvEmployerRate and AvEmployerRate, exact
    // The employee's half shares on SvBaseMonthly at the employee's rates, where they were taken;
    // the employer's shares at the same rates are the same amounts.
    struct HalfShares {
        // Only the normal contribution path fills these. The sliding-zone and marginal paths leave
        // halvesTaken false, and EmployerSide then computes the employer shares afresh.
        Money kv, pv, rv, av;
    } halves;
    bool halvesTaken = false;
    // Trace steps of the employer's one-off parts (kv, pv, rv, av, levy 1, levy 2, BG).
    int oneOffEmployerSteps[7] = {-1, -1, -1, -1, -1, -1, -1};

    // Every construction asks the cache for the Single values of this profile and year, so a
    // cached object from an earlier run is replaced before any stage reads it.
    RunState(IncomeProfile& p, const YearParameters& yp, CalcResult& r, Trace* t, RunCache& c)
        : TraceSlot<kTraced>(t), profile(p), params(yp), single(c.singles.of(p, yp)),
          voluntaryInputs(c.voluntary), voluntaryKv(c.voluntaryKv), result(r), year(p.Year),
          tax(yp.tax), allowances(yp.tax.allowances),
          classValues(yp.classValuesOf(p.TaxClass, p.ConstantRateMode)),
          splitting(classValues.splitting) {}
};

// Recording helpers; each does nothing unless the run records a trace.
using TF = TraceField;
using TR = TraceRounding;

// The recorders are kept out of the way of the untraced run: called only with a trace, never
// inlined into the stages.
[[gnu::cold, gnu::noinline]] void recordFixed(Trace& t, TraceField field, const char* name,
                                              const char* why, double value, const char* rule) {
    // The value is recorded as the step's only operand and again as its result.
    t.step(field, name, TraceOp::Fixed, TR::FourDecimals, rule).amount(why, value);
    t.is(value);
}

// A value a rule sets as it stands: an entry of the case, or 0 where the rule excludes it.
template <class Run>
inline void traceFixed(const Run& run, TraceField field, const char* name, const char* why,
                       double value, const char* rule) {
    if (run.trace) [[unlikely]] {
        recordFixed(*run.trace, field, name, why, value, rule);
    }
}

template <class Run>
[[gnu::cold, gnu::noinline]] void
recordHalfShare(const Run& run, TraceField field, const char* name, const char* rule,
                const char* ceilingName, double ceiling, const char* rateName, double rate,
                Money value, TraceField baseField, int baseStep) {
    // The base is the step at baseStep when one is given, and otherwise the latest step of
    // baseField at the time of recording. A caller must therefore record the base before the
    // share.
    Trace* t = run.trace;
    t->step(field, name, TraceOp::HalfShare, TR::HalfUpCent, rule)
        .ref(baseStep >= 0 ? baseStep : t->lastOf(baseField))
        .param(ceilingName, ceiling, run.year.year())
        .factor(rateName, rate)
        .is(value);
}

// A half share min(base, ceiling) · rate / 200 on the assessment base in the latest step of
// baseField (or at baseStep when given).
template <class Run>
inline void traceHalfShare(const Run& run, TraceField field, const char* name, const char* rule,
                           const char* ceilingName, double ceiling, const char* rateName,
                           double rate, Money value, TraceField baseField = TF::SvBaseMonthly,
                           int baseStep = -1) {
    if (run.trace) [[unlikely]] {
        recordHalfShare(run, field, name, rule, ceilingName, ceiling, rateName, rate, value,
                        baseField, baseStep);
    }
}

[[gnu::cold, gnu::noinline]] void recordSum(Trace& t, TraceField field, const char* name,
                                            const char* rule,
                                            std::initializer_list<std::pair<TraceField, int>> parts,
                                            Money value) {
    // Each part refers to the latest step of its field with the given sign. A sign of −1 makes the
    // step subtract that field.
    TraceStepBuilder b = t.step(field, name, TraceOp::Sum, TR::FourDecimals, rule);
    for (const auto& [f, sign] : parts) {
        b.ref(f, sign);
    }
    b.is(value);
}

// A result field made of the latest steps of other fields: their sum, each with its sign.
template <class Run>
inline void traceSum(const Run& run, TraceField field, const char* name, const char* rule,
                     std::initializer_list<std::pair<TraceField, int>> parts, Money value) {
    if (run.trace) [[unlikely]] {
        recordSum(*run.trace, field, name, rule, parts, value);
    }
}

// Only trace labels are chosen here. A Knappschaft case gets the KnRV names, and any non-zero
// RvArea selects East.
const char* rvCeilingName(const IncomeProfile& p) {
    if (p.Knappschaft) {
        return p.RvArea != 0 ? "KnRV-Beitragsbemessungsgrenze Ost"
                             : "KnRV-Beitragsbemessungsgrenze West";
    }
    return p.RvArea != 0 ? "RV-Beitragsbemessungsgrenze Ost" : "RV-Beitragsbemessungsgrenze West";
}
// KV and PV take their region from KvArea, while RV and AV take it from RvArea.
const char* kvCeilingName(const IncomeProfile& p) {
    return p.KvArea != 0 ? "KV-Beitragsbemessungsgrenze Ost" : "KV-Beitragsbemessungsgrenze West";
}
const char* avCeilingName(const IncomeProfile& p) {
    return p.RvArea != 0 ? "AV-Beitragsbemessungsgrenze Ost" : "AV-Beitragsbemessungsgrenze West";
}
const char* pvCeilingName(const IncomeProfile& p) {
    return p.KvArea != 0 ? "PV-Beitragsbemessungsgrenze Ost" : "PV-Beitragsbemessungsgrenze West";
}

// Rule citations written into trace steps only. They do not enter any amount.
constexpr const char* kRuleKv = "§ 249 SGB V, § 226 SGB V";
constexpr const char* kRuleRv = "§ 168 SGB VI, § 162 SGB VI";
constexpr const char* kRuleAv = "§ 346 SGB III (bis 1997 § 167 AFG)";
constexpr const char* kRulePv = "§ 58 SGB XI";
constexpr const char* kRuleMarginal = "§ 8 SGB IV, § 249b SGB V, § 172 Abs. 3 SGB VI";
constexpr const char* kRuleOneOffSv = "§ 23a SGB IV";

// A value of the run's law as the Single the case's fields hold.
template <class Run> float lawSingle(const Run& run, params::P p) {
    // The law table holds doubles. Narrowing to float gives the value a Single field of the case
    // would hold, and callers pass the result through fourDecimals so that it matches values read
    // from the case.
    return static_cast<float>(run.params.law[p]);
}

// Stages 1–4: capital-forming benefits, direct insurance, gross, taxable before allowances.
template <class Run> GEHALTOR_STAGE void prepareInputs(Run& run) {
    IncomeProfile& p = run.profile;
    // Before 1999 both VL amounts are capped at 78 a month. The capped values are written into the
    // profile itself, so every later stage and the caller see them.
    if (run.year.year() < 1999) {
        p.VwlTransfer = std::min(p.VwlTransfer, 78.0f);
        p.VlEmployerShare = std::min(p.VlEmployerShare, 78.0f);
    }
    run.result.VwlTransferShown = Money::fromDouble(fourDecimals(p.VwlTransfer));
    run.result.VlEmployerShareShown = Money::fromDouble(fourDecimals(p.VlEmployerShare));
    traceFixed(run, TF::VwlTransferShown, "vermögenswirksame Leistung (Überweisung)",
               "Betrag laut Vertrag (bis 1998 höchstens 78 DM)", fourDecimals(p.VwlTransfer),
               "§ 2 5. VermBG");
    traceFixed(run, TF::VlEmployerShareShown, "VL-Anteil des Arbeitgebers",
               "Betrag laut Vertrag (bis 1998 höchstens 78 DM)", fourDecimals(p.VlEmployerShare),
               "§ 2 5. VermBG");

    // With the cap on, only the part up to the monthly limit is flat-taxed: 200 contributed
    // against a limit of 146 gives 146. With the cap off, the whole contribution is taken.
    run.directTaxed = p.DirectInsuranceCapOn ? std::min<double>(run.single.DirectInsurance,
                                                                run.allowances.directInsuranceLimit)
                                             : run.single.DirectInsurance;
    run.result.DirectInsuranceTaxed = Money::fromDouble(run.directTaxed);
    run.flatAmount = run.directTaxed + fourDecimals(p.DirectInsuranceExtra);
    // Most cases have no flat-taxed amount, and then no flat taxes.
    const bool flatTaxed = run.flatAmount != 0;
    // The flat tax is flatAmount × FlatTaxRate %, truncated to the cent. Soli and flat church tax
    // are then percentages of that truncated tax, each truncated again.
    const Money flatTax =
        flatTaxed ? truncateCent(money(run.flatAmount), Rate::whole(p.FlatTaxRate), 100) : Money();
    const Money flatSoli =
        flatTaxed ? truncateCent(flatTax, rate(run.single.SoliRate), 100) : Money();
    const Money flatChurch =
        flatTaxed ? truncateCent(flatTax, rate(run.single.FlatChurchTaxRate), 100) : Money();
    const bool borne = p.FlatTaxEmployeeBorne;
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 40b EStG";
        if (p.DirectInsuranceCapOn) {
            t->step(TF::DirectInsuranceTaxed, "pauschal versteuerte Direktversicherung",
                    TraceOp::Min, TR::FourDecimals, rule)
                .amount("Beitrag zur Direktversicherung", run.single.DirectInsurance)
                .param("Höchstbetrag der Pauschalierung je Monat",
                       run.allowances.directInsuranceLimit, run.year.year());
        } else {
            t->step(TF::DirectInsuranceTaxed, "pauschal versteuerte Direktversicherung",
                    TraceOp::Fixed, TR::FourDecimals, rule)
                .amount("Beitrag zur Direktversicherung (ohne Höchstbetrag)",
                        run.single.DirectInsurance);
        }
        t->is(run.directTaxed);
        t->step(TF::DirectInsuranceFlatBase, "pauschal zu versteuernder Betrag", TraceOp::Sum,
                TR::None, rule)
            .amount("Direktversicherung", run.directTaxed)
            .amount("weiterer pauschal versteuerter Betrag", fourDecimals(p.DirectInsuranceExtra));
        t->is(run.flatAmount);
        t->step(TF::FlatTax, "pauschale Lohnsteuer", TraceOp::Product, TR::TruncateCent, rule)
            .ref(TF::DirectInsuranceFlatBase)
            .factor("Pauschsteuersatz (%)", p.FlatTaxRate)
            .factor("Prozent", 100, -1);
        t->is(flatTax);
        t->step(TF::FlatSoli, "Solidaritätszuschlag auf die pauschale Lohnsteuer", TraceOp::Product,
                TR::TruncateCent, "§ 3 SolZG, § 4 SolZG")
            .ref(TF::FlatTax)
            .factor("Solidaritätszuschlag (%)", run.single.SoliRate)
            .factor("Prozent", 100, -1);
        t->is(flatSoli);
        t->step(TF::FlatChurch, "pauschale Kirchensteuer", TraceOp::Product, TR::TruncateCent,
                "§ 51a EStG, Kirchensteuergesetz des Landes")
            .ref(TF::FlatTax)
            .factor("pauschaler Kirchensteuersatz (%)", run.single.FlatChurchTaxRate)
            .factor("Prozent", 100, -1);
        t->is(flatChurch);
    }
    // The flat tax is kept whoever bears it, since EmployerSide charges it to the employer when
    // the employee does not. Soli and church tax enter the run only when the employee bears them.
    run.flatTax = flatTax.toDouble();
    run.flatSoli = borne ? flatSoli.toDouble() : 0.0;
    run.flatChurch = borne ? flatChurch.toDouble() : 0.0;
    // Shown only when the employee bears the flat taxes. The church part is included only where
    // flat church tax applies.
    run.result.FlatTaxShown =
        borne ? (p.FlatChurchTaxApplies ? flatChurch : Money()) + flatSoli + flatTax : Money();
    // Direct insurance paid out of a one-off payment: its flat taxes belong to the payment, as
    // the employer's do.
    if (!p.DirectInsuranceFromWage && run.single.OneOffPayment > 0) {
        // This copy makes FlatTaxOneOff zero whenever the employer bears the flat taxes, because
        // FlatTaxShown is zero then.
        run.result.FlatTaxOneOff = run.result.FlatTaxShown;
    }
    if (Trace* t = run.trace) [[unlikely]] {
        if (borne) {
            TraceStepBuilder b =
                t->step(TF::FlatTaxShown, "pauschale Steuern des Arbeitnehmers", TraceOp::Sum,
                        TR::FourDecimals, "§ 40b Abs. 4 EStG, § 40 Abs. 3 EStG");
            if (p.FlatChurchTaxApplies) {
                b.ref(TF::FlatChurch);
            }
            b.ref(TF::FlatSoli).ref(TF::FlatTax).is(run.result.FlatTaxShown);
        } else {
            traceFixed(run, TF::FlatTaxShown, "pauschale Steuern des Arbeitnehmers",
                       "trägt der Arbeitgeber", 0, "§ 40 Abs. 3 EStG");
        }
        if (run.result.FlatTaxOneOff != Money()) {
            t->step(TF::FlatTaxOneOff, "pauschale Steuern aus dem Einmalbezug", TraceOp::Fixed,
                    TR::FourDecimals, "§ 40b EStG")
                .ref(TF::FlatTaxShown);
            t->is(run.result.FlatTaxOneOff);
        } else {
            traceFixed(run, TF::FlatTaxOneOff, "pauschale Steuern aus dem Einmalbezug",
                       "nicht aus einem Einmalbezug gezahlt", 0, "§ 40b EStG");
        }
    }

    run.gross = p.GrossMonthly.toDouble();
    run.oneOff = run.single.OneOffPayment;
    // VL share counted in the wage only when VlAddedToGross is set. It uses the amount already
    // capped above.
    run.vlAdded = flag(p.VlAddedToGross) * fourDecimals(p.VlEmployerShare);
    // Short-term employment later zeroes the taxes and Soli, switches the employer flat tax, and
    // replaces the employer cost formula.
    run.shortTerm = p.employment() == Employment::ShortTerm;
    // Example: gross 3000 + benefit in kind 50 − tax-free 100 + VL 20 gives 2970. Reading the
    // value back from the Money keeps later stages on the same four-decimal value that is shown.
    run.result.TaxableBeforeAllowances = Money::fromDouble(run.gross + run.single.BenefitInKind -
                                                           run.single.TaxFreeMonthly + run.vlAdded);
    run.taxableBeforeAllowances = run.result.TaxableBeforeAllowances.toDouble();
    if (Trace* t = run.trace) [[unlikely]] {
        t->step(TF::TaxableBeforeAllowances, "steuerpflichtiger Arbeitslohn", TraceOp::Sum,
                TR::FourDecimals, "§ 19 EStG, § 8 EStG, § 3 EStG")
            .amount("Bruttolohn", run.gross)
            .amount("Sachbezüge", fourDecimals(p.BenefitInKind))
            .amount("steuerfreie Bezüge", run.single.TaxFreeMonthly, -1)
            .amount("VL-Anteil des Arbeitgebers", run.vlAdded);
        t->is(run.result.TaxableBeforeAllowances);
    }
}

// Stage 5: Arbeitnehmerkammer.
template <class Run> GEHALTOR_STAGE void chamberContribution(Run& run) {
    const IncomeProfile& p = run.profile;
    // The chamber assesses the taxable wage with tax-free pay and the one-off payment added back.
    const double base = run.taxableBeforeAllowances + run.single.TaxFreeMonthly + run.oneOff;
    const auto chamber = [&](double b) {
        Money c;
        // Below the threshold the contribution stays zero. From the threshold on it is
        // HalfTruncated(b, b + 1, 2·rate), which the trace below writes as Int(b · 2 · rate) /
        // 200.
        if (run.single.ChamberFrom <= b) {
            c = HalfTruncated(b, b + 1, 2.0 * fourDecimals(p.ChamberRate));
        }
        // A maximum applies only when it is positive; a zero maximum means no cap.
        if (run.single.ChamberMax > 0) {
            c = min(c, Money::fromDouble(run.single.ChamberMax));
        }
        return max(c, Money());
    };
    // The same, recorded: Int(b · 2 · rate) / 200 from the threshold on, up to the maximum.
    const auto traceChamber = [&](double b, Money c) {
        Trace* t = run.trace;
        const char* rule = "Arbeitnehmerkammergesetz des Landes";
        if (fourDecimals(p.ChamberFrom) <= b) {
            t->step(TF::None, "Kammerbeitrag vor Höchstbetrag", TraceOp::Product, TR::HalfCentDown,
                    rule)
                .amount("Arbeitslohn mit Einmalbezug", b)
                .factor("doppelter Kammerbeitragssatz (‰)", 2.0 * fourDecimals(p.ChamberRate));
            t->is(HalfTruncated(b, b + 1, 2.0 * fourDecimals(p.ChamberRate)));
        } else {
            t->step(TF::None, "Kammerbeitrag vor Höchstbetrag", TraceOp::Fixed, TR::FourDecimals,
                    rule)
                .amount("Arbeitslohn unter der Beitragsschwelle", 0);
            t->is(0.0);
        }
        if (fourDecimals(p.ChamberMax) > 0) {
            t->step(TF::None, "Kammerbeitrag nach Höchstbetrag", TraceOp::Min, TR::FourDecimals,
                    rule)
                .refPrevious()
                .amount("Höchstbetrag", fourDecimals(p.ChamberMax));
            t->is(min(Money::fromDouble(t->steps().back().operands[0].value),
                      Money::fromDouble(fourDecimals(p.ChamberMax))));
        }
        t->step(TF::None, "Kammerbeitrag", TraceOp::Max, TR::FourDecimals, rule)
            .refPrevious()
            .amount("nicht negativ", 0);
        t->is(c);
    };
    // The contribution is taken on the full base, one-off payment included.
    run.result.ChamberContribution = chamber(base);
    if (run.trace) [[unlikely]] {
        traceChamber(base, run.result.ChamberContribution);
        run.trace->produce(TF::ChamberContribution, "Kammerbeitrag");
    }
    if (run.oneOff != 0) {
        // The one-off part is the difference between the contributions with and without the
        // payment. A threshold crossed or a maximum reached only because of the payment therefore
        // lands wholly in the one-off part.
        run.result.ChamberOneOff = run.result.ChamberContribution - chamber(base - run.oneOff);
        if (Trace* t = run.trace) [[unlikely]] {
            traceChamber(base - run.oneOff, chamber(base - run.oneOff));
            t->step(TF::ChamberOneOff, "Kammerbeitrag aus dem Einmalbezug", TraceOp::Sum,
                    TR::FourDecimals, "Arbeitnehmerkammergesetz des Landes")
                .ref(TF::ChamberContribution)
                .refPrevious(-1);
            t->is(run.result.ChamberOneOff);
        }
    } else {
        traceFixed(run, TF::ChamberOneOff, "Kammerbeitrag aus dem Einmalbezug", "kein Einmalbezug",
                   0, "Arbeitnehmerkammergesetz des Landes");
    }
}

// Stage 6: pension allowance, direct insurance in the taxable wage, TaxableMonthly.
template <class Run> GEHALTOR_STAGE void taxableWage(Run& run) {
    const IncomeProfile& p = run.profile;
    double pension = 0;
    // The allowance is computed only at age 64 or with pension income, and stays zero otherwise.
    // The wage passed in includes tax-free pay.
    if (p.Age64 || run.single.PensionIncome > 0) {
        pension = PensionAllowanceMonthly(run.tax, p.Age64, run.single.PensionIncome,
                                          run.taxableBeforeAllowances + run.single.TaxFreeMonthly);
    }
    run.result.PensionAllowance = Money::fromDouble(pension);
    // Records which step the TaxableMonthly trace must subtract: the formula step when an
    // allowance was computed, or the fixed zero step otherwise.
    int pensionStep = -1;
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 19 Abs. 2 EStG, § 24a EStG";
        if (p.Age64 || fourDecimals(p.PensionIncome) > 0) {
            t->step(TF::None, "Versorgungsfreibetrag und Altersentlastungsbetrag", TraceOp::Tariff,
                    TR::None, rule)
                .formulaOf(TraceFormula::PensionAllowance)
                .factor("Jahr", run.year.code)
                .factor("64 Jahre alt", flag(p.Age64))
                .amount("Versorgungsbezüge", fourDecimals(p.PensionIncome))
                .amount("Arbeitslohn", run.taxableBeforeAllowances + run.single.TaxFreeMonthly)
                .is(pension);
            // The formula step is kept, not the Fixed copy recorded next, because the
            // TaxableMonthly sum refers back to the formula.
            pensionStep = t->last();
            t->step(TF::PensionAllowance, "Versorgungs- und Altersentlastungsfreibetrag Monat",
                    TraceOp::Fixed, TR::FourDecimals, rule)
                .refPrevious()
                .is(run.result.PensionAllowance);
        } else {
            traceFixed(run, TF::PensionAllowance,
                       "Versorgungs- und Altersentlastungsfreibetrag Monat",
                       "keine Versorgungsbezüge, unter 64 Jahren", 0, rule);
            pensionStep = t->last();
        }
    }

    run.taxableAfterDirectInsurance = run.taxableBeforeAllowances;
    const double limit = run.allowances.directInsuranceLimit;
    // True when the insurance is paid out of the wage, or when the flat-taxed amount is within the
    // limit. The latter always holds with the cap on, since directTaxed was capped in stage 1.
    // Uncapped insurance above the limit leaves the wage unchanged here.
    if (p.DirectInsuranceFromWage || limit >= run.directTaxed) {
        // The contribution above the limit is taxed as wage: 200 against a limit of 146 adds 54.
        // Insurance paid from the wage adds nothing and instead has its flat-taxed amount
        // subtracted.
        const double excess =
            p.DirectInsuranceFromWage ? 0.0 : std::max(0.0, run.single.DirectInsurance - limit);
        // When the law of the period says so, the flat taxes borne by the employee also reduce the
        // taxable wage. flatSoli and flatChurch are already zero unless the employee bears them,
        // and flatTax is counted only then.
        run.taxableAfterDirectInsurance =
            run.taxableBeforeAllowances + excess -
            flag(p.DirectInsuranceFromWage) * run.directTaxed -
            flag(run.params.FlatTaxReducesTaxable) *
                (flag(p.FlatChurchTaxApplies) * run.flatChurch + run.flatSoli +
                 flag(p.FlatTaxEmployeeBorne) * run.flatTax);
    }
    const double cardMonthly = run.single.cardAllowanceMonthly;
    // TaxableMonthly is the wage after direct insurance, less the monthly pension allowance and
    // the card allowance. No floor at zero is applied here.
    run.result.TaxableMonthly =
        Money::fromDouble(run.taxableAfterDirectInsurance - pension - cardMonthly);
    run.taxable = run.result.TaxableMonthly.toDouble();
    if (Trace* t = run.trace) [[unlikely]] {
        const bool reduced = p.DirectInsuranceFromWage || limit >= run.directTaxed;
        TraceStepBuilder b =
            t->step(TF::TaxableAfterDirectInsurance, "Arbeitslohn nach Direktversicherung",
                    TraceOp::Sum, TR::None, "§ 40b EStG, § 19 EStG");
        b.ref(TF::TaxableBeforeAllowances);
        if (reduced) {
            const double excess =
                p.DirectInsuranceFromWage ? 0.0 : std::max(0.0, run.single.DirectInsurance - limit);
            b.amount("Direktversicherung über dem Höchstbetrag", excess);
            if (p.DirectInsuranceFromWage) {
                b.amount("Direktversicherung aus dem Lohn", run.directTaxed, -1);
            }
            if (run.params.FlatTaxReducesTaxable) {
                b.amount("vom Arbeitnehmer getragene pauschale Steuern",
                         flag(p.FlatChurchTaxApplies) * run.flatChurch + run.flatSoli +
                             flag(p.FlatTaxEmployeeBorne) * run.flatTax,
                         -1);
            }
        }
        b.is(run.taxableAfterDirectInsurance);
        t->step(TF::CardAllowanceMonthly, "Freibetrag der Lohnsteuerkarte Monat", TraceOp::Product,
                TR::TruncateCent, "§ 39a EStG")
            .amount("Freibetrag der Lohnsteuerkarte Jahr", fourDecimals(p.TaxCardAllowance))
            .factor("Monate", 12, -1)
            .is(cardMonthly);
        t->step(TF::TaxableMonthly, "steuerpflichtiger Arbeitslohn nach Freibeträgen", TraceOp::Sum,
                TR::FourDecimals, "§ 39a EStG, § 19 Abs. 2 EStG, § 24a EStG")
            .ref(TF::TaxableAfterDirectInsurance)
            .ref(pensionStep, -1)
            .ref(TF::CardAllowanceMonthly, -1)
            .is(run.result.TaxableMonthly);
    }
}

template <class Run> GEHALTOR_STAGE double classTax(const Run& run, double z) {
    const IncomeProfile& p = run.profile;
    // Classes V and VI use their own procedure. Classes I–IV use the tariff for their class, with
    // the low-income relief switch.
    if (p.TaxClass >= 5) {
        double tax = ClassVTax(static_cast<float>(z), run.tax);
        // Kept from the official 2002/2003 tables; ClassVTax never yields 3 there.
        if (p.TaxClass == 6 && tax == 3 && (run.year.year() == 2002 || run.year.year() == 2003)) {
            tax = 0;
        }
        return tax;
    }
    return tariffForClass(z, run.tax, p.LowIncomeReliefOff, p.TaxClass);
}

// Stage 7: annual wage tax and base tax by the table step of the year.
template <class Run> GEHALTOR_STAGE void annualTaxes(Run& run) {
    const IncomeProfile& p = run.profile;
    // The wage without the card allowance: after direct insurance and pension allowance, but
    // before the card allowance is subtracted.
    const double w2 = run.taxableAfterDirectInsurance - run.result.PensionAllowance.toDouble();
    // Both monthly amounts get 0.0067 added before being multiplied by 12: a taxable 2000 gives
    // 24000.0804. tableStep takes both annual wages. Its result feeds the taxable income below
    // through step.m and the Vorsorgepauschale through step.u.
    const double annual = 12 * (run.taxable + 0.0067);
    const double annual2 = 12 * (w2 + 0.0067);
    const TableStep step = tableStep(run.tax, annual, annual2);
    // Index of whichever Vorsorgepauschale step is recorded. Both zvE traces and the
    // Vorsorgepauschale result refer to it.
    int vorsorgeStep = -1;
    if (Trace* t = run.trace) [[unlikely]] {
        t->step(TF::None, "Monatslohn mit Rundungszuschlag", TraceOp::Sum, TR::None,
                "§ 38a Abs. 3 EStG")
            .ref(TF::TaxableMonthly)
            .factor("Zuschlag", 0.0067)
            .is(run.taxable + 0.0067);
        t->step(TF::AnnualWage, "Jahresarbeitslohn", TraceOp::Product, TR::None,
                "§ 38a Abs. 3 EStG, § 39b Abs. 2 EStG")
            .factor("Monate", 12)
            .refPrevious()
            .is(annual);
        const int annualStep = t->last();
        t->step(TF::None, "Arbeitslohn ohne Kartenfreibetrag", TraceOp::Sum, TR::None,
                "§ 38a Abs. 3 EStG")
            .ref(TF::TaxableAfterDirectInsurance)
            .ref(TF::PensionAllowance, -1)
            .is(w2);
        t->step(TF::None, "Arbeitslohn ohne Kartenfreibetrag mit Rundungszuschlag", TraceOp::Sum,
                TR::None, "§ 38a Abs. 3 EStG")
            .refPrevious()
            .factor("Zuschlag", 0.0067)
            .is(w2 + 0.0067);
        t->step(TF::None, "Jahresarbeitslohn ohne Kartenfreibetrag", TraceOp::Product, TR::None,
                "§ 38a Abs. 3 EStG")
            .factor("Monate", 12)
            .refPrevious()
            .is(annual2);
        const int annual2Step = t->last();
        t->step(TF::TableWage, "Jahresarbeitslohn der Tabellenstufe", TraceOp::Tariff, TR::None,
                "§ 38c EStG, § 32a Abs. 2 EStG")
            .formulaOf(TraceFormula::TableStepWage)
            .ref(annualStep)
            .ref(annual2Step)
            .factor("Jahr", run.year.code)
            .is(step.m);
        if (p.TaxClass < 5) {
            t->step(TF::None, "Bemessung der Vorsorgepauschale (Tabellenstufe)", TraceOp::Tariff,
                    TR::None, "§ 38c EStG, § 10c EStG")
                .formulaOf(TraceFormula::TableStepVorsorge)
                .ref(annualStep)
                .ref(annual2Step)
                .factor("Jahr", run.year.code)
                .is(step.u);
            t->step(TF::None, "Vorsorgepauschale", TraceOp::Tariff, TR::None, "§ 10c EStG")
                .formulaOf(TraceFormula::Vorsorgepauschale)
                .factor("Splitting", run.splitting)
                .refPrevious()
                .factor("besondere Tabelle", flag(p.SpecialTable))
                .factor("Jahr", run.year.code)
                .is(Vorsorgepauschale(run.splitting, step.u, p.SpecialTable, run.tax));
        } else {
            t->step(TF::None, "Vorsorgepauschale", TraceOp::Fixed, TR::None, "§ 10c EStG")
                .amount("Steuerklasse V und VI: keine Vorsorgepauschale", 0)
                .is(0.0);
        }
        vorsorgeStep = t->last();
    }

    // Only classes I–IV get a Vorsorgepauschale. The second value, on a table base 1200 higher, is
    // what 100 more a month would allow, for the gauge below.
    if (p.TaxClass < 5) {
        run.vorsorgepauschale = Vorsorgepauschale(run.splitting, step.u, p.SpecialTable, run.tax);
        run.vorsorgepauschaleFor100More =
            Vorsorgepauschale(run.splitting, step.u + 1200, p.SpecialTable, run.tax);
    }
    // Constant-rate mode shows zero, but the run's own value still enters AllowanceSum and the zvE
    // below. Stage 9 later overwrites the taxes in that mode.
    run.result.Vorsorgepauschale = p.ConstantRateMode ? 0 : run.vorsorgepauschale;
    if (Trace* t = run.trace) [[unlikely]] {
        if (p.ConstantRateMode) {
            traceFixed(run, TF::Vorsorgepauschale, "Vorsorgepauschale", "pauschale Lohnsteuer", 0,
                       "§ 40 EStG");
        } else {
            t->step(TF::Vorsorgepauschale, "Vorsorgepauschale", TraceOp::Fixed, TR::None,
                    "§ 10c EStG")
                .ref(vorsorgeStep)
                .is(run.result.Vorsorgepauschale);
        }
    }

    const double childUnit = run.single.ChildAllowanceUnit;
    // The special-expense allowance scaled by the class factor.
    const double specialExpense =
        run.classValues.specialExpenseFactor * run.allowances.specialExpenseAllowance;
    // AllowanceSum is only a displayed total; the taxes below are computed from step.m and the
    // single allowances, not from it. The pension allowance enters as whole units of its annual
    // amount.
    double shown = wholeUnits(run.result.PensionAllowance * 12).toDouble() +
                   run.single.cardAllowanceWhole + run.classValues.employeeAllowance +
                   specialExpense + run.classValues.householdAllowance + run.vorsorgepauschale +
                   run.classValues.personalAllowanceShown * run.single.PersonalAllowance;
    // Only in 1995 are child allowances part of the shown sum. ChildAllowanceSum is filled in
    // every year.
    if (run.year.year() == 1995) {
        shown += run.classValues.childFactor * static_cast<double>(run.single.ChildAllowances) *
                 childUnit;
    }
    run.result.AllowanceSum = shown;
    run.result.ChildAllowanceSum =
        static_cast<double>(run.single.ChildAllowances) * run.classValues.childFactor * childUnit;

    // In class VI up to 2001, 2 is subtracted from the table wage, which the trace labels as the
    // class VI rounding.
    const double t = (p.TaxClass == 6 && run.year.year() <= 2001) ? 2 : 0;
    // Example: class factor 1, 2 allowances and a unit of 3024 give 6048.
    const double k =
        run.classValues.childFactor * static_cast<double>(run.single.ChildAllowances) * childUnit;
    const double common = step.m - t - run.classValues.employeeAllowance - specialExpense -
                          run.classValues.householdAllowance - run.vorsorgepauschale;
    // The base tax always deducts the child allowances, while the wage tax deducts them only when
    // the case puts them into the wage tax. ZvEBase is stored before halving and rounding, and the
    // church-tax cap later reads it in that form.
    double zb = common - k;
    double zw = common - flag(p.ChildAllowanceInWageTax) * k;
    run.result.ZvEBase = zb;
    // Class III halves the income and the tax of the half is multiplied by splitting, which is 2
    // in that class.
    if (p.TaxClass == 3) {
        zb /= 2;
        zw /= 2;
    }
    zb = roundToStep(run.tax, zb);
    zw = roundToStep(run.tax, zw);

    run.result.BaseTaxAnnual = classTax(run, zb) * run.splitting;
    // Without child allowances, or with them in the wage tax, both incomes are the same.
    run.result.WageTaxAnnual =
        zw == zb ? run.result.BaseTaxAnnual : classTax(run, zw) * run.splitting;
    if (Trace* tr = run.trace) [[unlikely]] {
        tr->step(TF::ChildAllowanceAmount, "Kinderfreibeträge", TraceOp::Product, TR::None,
                 "§ 32 Abs. 6 EStG")
            .factor("Kinderfreibetrags-Faktor der Steuerklasse", run.classValues.childFactor)
            .factor("Kinderfreibetragszähler", fourDecimals(p.ChildAllowances))
            .param("Kinderfreibetrag", childUnit, run.year.year())
            .is(k);
        const auto zve = [&](TraceField field, const char* name, bool withChildren, double z,
                             double value) {
            TraceStepBuilder b =
                tr->step(field, name, TraceOp::Sum, TR::None, "§ 2 Abs. 5 EStG, § 39b Abs. 2 EStG")
                    .ref(TF::TableWage)
                    .amount("Rundung Steuerklasse VI", t, -1)
                    .param("Arbeitnehmer-Pauschbetrag", run.classValues.employeeAllowance,
                           run.year.year(), -1)
                    .param("Sonderausgaben-Pauschbetrag", specialExpense, run.year.year(), -1)
                    .param("Haushaltsfreibetrag", run.classValues.householdAllowance,
                           run.year.year(), -1)
                    .ref(vorsorgeStep, -1);
            if (withChildren) {
                b.ref(TF::ChildAllowanceAmount, -1);
            }
            b.is(z);
            if (p.TaxClass == 3) {
                tr->step(TF::None, "halbes zu versteuerndes Einkommen (Splitting)",
                         TraceOp::Product, TR::None, "§ 32a Abs. 5 EStG")
                    .refPrevious()
                    .factor("Splitting", 2, -1)
                    .is(z / 2);
            }
            tr->step(TF::None, "zu versteuerndes Einkommen der Tabellenstufe", TraceOp::Tariff,
                     TR::None, "§ 32a Abs. 2 EStG")
                .formulaOf(TraceFormula::RoundToStep)
                .refPrevious()
                .factor("Jahr", run.year.code)
                .is(value);
        };
        const auto tax = [&](TraceField field, const char* name, double zvE, double value) {
            const bool classV = p.TaxClass >= 5;
            TraceStepBuilder b =
                tr->step(TF::None, classV ? "Lohnsteuer Klasse V/VI" : "Einkommensteuer-Tarif",
                         TraceOp::Tariff, TR::None,
                         classV ? "§ 39b Abs. 2 EStG" : "§ 32a EStG, § 52 EStG")
                    .formulaOf(classV ? TraceFormula::ClassVTax : TraceFormula::TariffForClass)
                    .refPrevious()
                    .factor("Jahr", run.year.code);
            if (!classV) {
                b.factor("ohne Entlastung", flag(p.LowIncomeReliefOff))
                    .factor("Steuerklasse", p.TaxClass);
            }
            b.is(classTax(run, zvE));
            tr->step(field, name, TraceOp::Product, TR::None, "§ 32a Abs. 5 EStG, § 38a EStG")
                .refPrevious()
                .factor("Splitting", run.splitting)
                .is(value);
        };
        zve(TF::ZvEBase, "zu versteuerndes Jahreseinkommen", true, run.result.ZvEBase, zb);
        tr->produce(TF::ZvEForBaseTax, "zu versteuerndes Jahreseinkommen der Tabellenstufe");
        tax(TF::BaseTaxAnnual, "Maßstabsteuer Jahr", zb, run.result.BaseTaxAnnual);
        zve(TF::None, "zu versteuerndes Jahreseinkommen für die Lohnsteuer",
            p.ChildAllowanceInWageTax, common - flag(p.ChildAllowanceInWageTax) * k, zw);
        tr->produce(TF::ZvEForWageTax, "zu versteuerndes Jahreseinkommen für die Lohnsteuer");
        tax(TF::WageTaxAnnual, "Lohnsteuer Jahr", zw, run.result.WageTaxAnnual);
    }
    // Classes V and VI take 1200 more income directly. Classes I–IV reduce the 1200 by the growth
    // of the Vorsorgepauschale and divide the rest by splitting, since zw was halved in class III.
    // Example: a growth of 216 in class III adds (1200 − 216) / 2 = 492.
    if (p.TaxClass >= 5) {
        run.taxFor100More = classTax(run, zw + 1200) * run.splitting;
    } else {
        run.taxFor100More =
            classTax(run, zw + (1200 - (run.vorsorgepauschaleFor100More - run.vorsorgepauschale)) /
                                   run.splitting) *
            run.splitting;
    }

    // A marginal job below the limit is flat-taxed unless taxed by the tax card.
    if (run.single.MarginalLimit >= run.taxable &&
        p.marginalTaxOption() != MarginalTaxOption::TaxCard && p.MarginalRulesApply) {
        run.result.WageTaxAnnual = 0;
        run.result.BaseTaxAnnual = 0;
        run.taxFor100More = 0;
        traceFixed(run, TF::WageTaxAnnual, "Lohnsteuer Jahr",
                   "geringfügige Beschäftigung: pauschal oder steuerfrei", 0,
                   "§ 40a EStG, § 3 Nr. 39 EStG");
        traceFixed(run, TF::BaseTaxAnnual, "Maßstabsteuer Jahr",
                   "geringfügige Beschäftigung: pauschal oder steuerfrei", 0,
                   "§ 40a EStG, § 3 Nr. 39 EStG");
    }
}

// Stage 8: tax on the one-off payment by the difference of two annual taxes.
template <class Run> GEHALTOR_STAGE void oneOffTax(Run& run) {
    const IncomeProfile& p = run.profile;
    // Without a one-off payment, the three one-off results keep their zero defaults.
    if (run.oneOff == 0) {
        const char* rule = "§ 39b Abs. 3 EStG";
        traceFixed(run, TF::OneOffTax, "Lohnsteuer auf den Einmalbezug", "kein Einmalbezug", 0,
                   rule);
        traceFixed(run, TF::OneOffSoli, "Solidaritätszuschlag auf den Einmalbezug",
                   "kein Einmalbezug", 0, "§ 3 SolZG");
        traceFixed(run, TF::OneOffChurch, "Kirchensteuer auf den Einmalbezug", "kein Einmalbezug",
                   0, "§ 51a EStG");
        return;
    }
    const double tm = run.taxable;
    // fd is the flat-taxed amount plus the employee-borne flat taxes when these reduce the taxable
    // wage; flatSoli and flatChurch are zero unless borne.
    const double fd =
        run.flatAmount + flag(run.params.FlatTaxReducesTaxable) *
                             (flag(p.FlatChurchTaxApplies) * run.flatChurch + run.flatSoli +
                              flag(p.FlatTaxEmployeeBorne) * run.flatTax);
    // fd is taken off the one-off annual wage only when uncapped direct insurance, not paid from
    // the wage, exceeds the flat-tax limit.
    const bool exceedsLimit =
        !p.DirectInsuranceFromWage && run.allowances.directInsuranceLimit < run.directTaxed;
    const double v = exceedsLimit ? fd : 0.0;
    // The month is clamped to at least 1, so the projection below never divides by zero.
    const int month = std::max(1, p.Month);
    // Projects the year from the wage so far: taxable so far 10000 plus this month's 2000, in
    // month 6, gives 12 × 12000 / 6 = 24000, and the one-off payments so far are then added.
    const double exactBase =
        12.0 * (fourDecimals(p.TaxableSoFar) + tm) / month + fourDecimals(p.OneOffSoFar);
    double a0 = 0;
    double a1 = 0;
    // Insurance from the wage: the base is the projection (method 1) or 12 × (tm + 0.0067) as in
    // stage 7, and the whole payment is added. Otherwise: method 1 projects, and any other method
    // takes 12 × tm without the 0.0067. In both of these cases v is subtracted from a1 only.
    if (p.DirectInsuranceFromWage) {
        a0 = p.OneOffMethod == 1 ? exactBase : 12 * (tm + 0.0067);
        a1 = a0 + run.oneOff;
    } else if (p.OneOffMethod == 1) {
        a0 = exactBase;
        a1 = a0 + run.oneOff - v;
    } else {
        a0 = 12 * tm;
        a1 = 12 * tm + run.oneOff - v;
    }
    // The one-off tax is the difference of two annual taxes, so it carries the progression at the
    // payment's level. Example: 5000 on 30000 less 3400 on 24000 gives 1600.
    const double tax = AnnualTax(a1, p.TaxClass, p.SpecialTable, run.tax, p.LowIncomeReliefOff) -
                       AnnualTax(a0, p.TaxClass, p.SpecialTable, run.tax, p.LowIncomeReliefOff);
    run.result.OneOffTax = Money::fromDouble(tax);
    // Soli and church tax on the one-off tax are truncated to the cent. The church tax uses the
    // Single's church rate.
    run.result.OneOffSoli = truncateCent(run.result.OneOffTax, rate(run.single.SoliRate), 100);
    run.result.OneOffChurch = truncateCent(run.result.OneOffTax, run.single.churchRate, 100);
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 39b Abs. 3 EStG";
        const bool exact = p.OneOffMethod == 1;
        if (exact) {
            t->step(TF::None, "Arbeitslohn bisher mit laufendem Monat", TraceOp::Sum, TR::None,
                    rule)
                .amount("steuerpflichtiger Arbeitslohn bisher", fourDecimals(p.TaxableSoFar))
                .ref(TF::TaxableMonthly)
                .is(fourDecimals(p.TaxableSoFar) + tm);
            t->step(TF::None, "hochgerechneter Jahresarbeitslohn", TraceOp::Product, TR::None, rule)
                .factor("Monate", 12)
                .refPrevious()
                .factor("Monate bisher", month, -1)
                .is(12.0 * (fourDecimals(p.TaxableSoFar) + tm) / month);
            t->step(TF::None, "voraussichtlicher Jahresarbeitslohn", TraceOp::Sum, TR::None, rule)
                .refPrevious()
                .amount("Einmalbezüge bisher", fourDecimals(p.OneOffSoFar))
                .is(exactBase);
        } else if (p.DirectInsuranceFromWage) {
            t->step(TF::None, "Monatslohn mit Rundungszuschlag", TraceOp::Sum, TR::None, rule)
                .ref(TF::TaxableMonthly)
                .factor("Zuschlag", 0.0067)
                .is(tm + 0.0067);
            t->step(TF::None, "Jahresarbeitslohn", TraceOp::Product, TR::None, rule)
                .factor("Monate", 12)
                .refPrevious()
                .is(a0);
        } else {
            t->step(TF::None, "Jahresarbeitslohn", TraceOp::Product, TR::None, rule)
                .factor("Monate", 12)
                .ref(TF::TaxableMonthly)
                .is(a0);
        }
        t->produce(TF::OneOffAnnualBefore, "Jahresarbeitslohn ohne Einmalbezug");
        TraceStepBuilder b = t->step(TF::OneOffAnnualAfter, "Jahresarbeitslohn mit Einmalbezug",
                                     TraceOp::Sum, TR::None, rule);
        b.ref(TF::OneOffAnnualBefore).amount("Einmalbezug", run.oneOff);
        if (!p.DirectInsuranceFromWage) {
            b.amount("pauschal versteuerte Direktversicherung über dem Höchstbetrag", v, -1);
        }
        b.is(a1);
        const auto annualTax = [&](TraceField field, const char* name, double value) {
            t->step(field, name, TraceOp::Tariff, TR::None, "§ 32a EStG, § 39b Abs. 3 EStG")
                .formulaOf(TraceFormula::AnnualTax)
                .ref(field == TF::OneOffTaxBefore ? TF::OneOffAnnualBefore : TF::OneOffAnnualAfter)
                .factor("Steuerklasse", p.TaxClass)
                .factor("besondere Tabelle", flag(p.SpecialTable))
                .factor("Jahr", run.year.code)
                .factor("ohne Entlastung", flag(p.LowIncomeReliefOff))
                .is(value);
        };
        annualTax(TF::OneOffTaxBefore, "Jahreslohnsteuer ohne Einmalbezug",
                  AnnualTax(a0, p.TaxClass, p.SpecialTable, run.tax, p.LowIncomeReliefOff));
        annualTax(TF::OneOffTaxAfter, "Jahreslohnsteuer mit Einmalbezug",
                  AnnualTax(a1, p.TaxClass, p.SpecialTable, run.tax, p.LowIncomeReliefOff));
        t->step(TF::OneOffTax, "Lohnsteuer auf den Einmalbezug", TraceOp::Sum, TR::FourDecimals,
                rule)
            .ref(TF::OneOffTaxAfter)
            .ref(TF::OneOffTaxBefore, -1)
            .is(run.result.OneOffTax);
        t->step(TF::OneOffSoli, "Solidaritätszuschlag auf den Einmalbezug", TraceOp::Product,
                TR::TruncateCent, "§ 3 SolZG, § 4 SolZG")
            .ref(TF::OneOffTax)
            .factor("Solidaritätszuschlag (%)", run.single.SoliRate)
            .factor("Prozent", 100, -1)
            .is(run.result.OneOffSoli);
        t->step(TF::OneOffChurch, "Kirchensteuer auf den Einmalbezug", TraceOp::Product,
                TR::TruncateCent, "§ 51a EStG, Kirchensteuergesetz des Landes")
            .ref(TF::OneOffTax)
            .factor("Kirchensteuersatz (%)", fourDecimals(p.ChurchTaxRate))
            .factor("Prozent", 100, -1)
            .is(run.result.OneOffChurch);
    }
}

// Stage 9: constant-rate mode, short-term employment and the marginal-rate gauge.
template <class Run> GEHALTOR_STAGE void constantRateAndGauge(Run& run) {
    const IncomeProfile& p = run.profile;
    const Rate constantRate = Rate::fromSingle(p.ConstantRate);
    // In this mode both annual taxes are the constant rate applied to 12 × the wage before
    // allowances, replacing the results of stage 7. The wage tax is rounded to two decimals and
    // the base tax truncated.
    if (p.ConstantRateMode) {
        const Money annual = run.result.TaxableBeforeAllowances * 12;
        run.result.WageTaxAnnual = roundTwoDecimals(annual, constantRate).toDouble();
        run.result.BaseTaxAnnual = truncateCent(annual, constantRate).toDouble();
        run.taxFor100More = truncateCent(annual + Money::whole(12 * 1200), constantRate).toDouble();
        if (Trace* t = run.trace) [[unlikely]] {
            const char* rule = "§ 40 EStG";
            t->step(TF::None, "Jahresarbeitslohn", TraceOp::Product, TR::FourDecimals, rule)
                .ref(TF::TaxableBeforeAllowances)
                .factor("Monate", 12)
                .is(annual);
            const int annualStep = t->last();
            t->step(TF::WageTaxAnnual, "Lohnsteuer Jahr (Pauschsteuersatz)", TraceOp::Product,
                    TR::TwoDecimals, rule)
                .ref(annualStep)
                .factor("Pauschsteuersatz", constantRate.toDouble())
                .is(run.result.WageTaxAnnual);
            t->step(TF::BaseTaxAnnual, "Maßstabsteuer Jahr (Pauschsteuersatz)", TraceOp::Product,
                    TR::TruncateCent, rule)
                .ref(annualStep)
                .factor("Pauschsteuersatz", constantRate.toDouble())
                .is(run.result.BaseTaxAnnual);
        }
    }
    // Short-term employment comes after the constant-rate block, so it overrides that block as
    // well: both taxes and the gauge become zero.
    if (run.shortTerm) {
        run.result.WageTaxAnnual = 0;
        run.result.BaseTaxAnnual = 0;
        run.taxFor100More = 0;
        traceFixed(run, TF::WageTaxAnnual, "Lohnsteuer Jahr",
                   "kurzfristige Beschäftigung: pauschal versteuert", 0, "§ 40a Abs. 1 EStG");
        traceFixed(run, TF::BaseTaxAnnual, "Maßstabsteuer Jahr",
                   "kurzfristige Beschäftigung: pauschal versteuert", 0, "§ 40a Abs. 1 EStG");
    }
    // In constant-rate mode the marginal rate is that rate scaled by 100. Otherwise it is the
    // monthly tax on 100 more, floored and clamped to 0..100: an annual difference of 360 gives 30
    // a month, so 30 %.
    if (p.ConstantRateMode) {
        run.result.MarginalTaxRate = 100 * constantRate.toDouble();
    } else {
        run.result.MarginalTaxRate =
            std::clamp(intFloor((run.taxFor100More - run.result.WageTaxAnnual) / 12), 0.0, 100.0);
    }
}

// Stage 10: Solidaritätszuschlag and Kirchensteuer on the base tax.
template <class Run> GEHALTOR_STAGE void surcharges(Run& run) {
    const IncomeProfile& p = run.profile;
    Money soli;
    // Outside constant-rate mode, Soli is taken on the annual base tax with splitting. Short-term
    // and marginal cases reach this branch with a base tax of zero, so only the one-off Soli can
    // remain.
    if (!p.ConstantRateMode) {
        // The annual Soli in hundredths, a twelfth of it to four decimals, then whole hundredths.
        const Money annualHundredths = money(
            SoliAnnualCents(run.result.BaseTaxAnnual, run.splitting, run.single.SoliRate, run.tax));
        // The annual Soli in hundredths is divided by 12 on its raw units with exact::roundDiv,
        // before being cut to whole hundredths.
        const Money monthlyHundredths = Money::fromUnits(
            static_cast<std::int64_t>(exact::roundDiv(annualHundredths.units(), 12)));
        // The one-off Soli is added before the floor at zero.
        soli = max(Money::fromCents(intOf(monthlyHundredths)) + run.result.OneOffSoli, Money());
        if (Trace* t = run.trace) [[unlikely]] {
            const char* rule = "§ 3 SolZG, § 4 SolZG";
            t->step(TF::SoliAnnualHundredths, "Solidaritätszuschlag Jahr (in Hundertsteln)",
                    TraceOp::Tariff, TR::FourDecimals, rule)
                .formulaOf(TraceFormula::SoliAnnual)
                .ref(TF::BaseTaxAnnual)
                .factor("Splitting", run.splitting)
                .factor("Solidaritätszuschlag (%)", run.single.SoliRate)
                .factor("Jahr", run.year.code)
                .is(annualHundredths);
            t->step(TF::None, "Solidaritätszuschlag Monat", TraceOp::Product, TR::TruncateCent,
                    rule)
                .refPrevious()
                .factor("Monate", 12, -1)
                .factor("Hundertstel", 100, -1)
                .is(Money::fromCents(intOf(monthlyHundredths)));
            t->step(TF::None, "Solidaritätszuschlag mit Einmalbezug", TraceOp::Sum,
                    TR::FourDecimals, rule)
                .refPrevious()
                .ref(TF::OneOffSoli)
                .is(Money::fromCents(intOf(monthlyHundredths)) + run.result.OneOffSoli);
            t->step(TF::SoliMonthly, "Solidaritätszuschlag", TraceOp::Max, TR::FourDecimals, rule)
                .refPrevious()
                .amount("nicht negativ", 0)
                .is(soli);
        }
    } else if (!p.NoSoliInConstantMode && !run.shortTerm) {
        // In constant-rate mode, Soli is taken on the constant-rate annual tax with splitting 1,
        // then truncated over 12 × 100 to the monthly cent. This branch is skipped when the case
        // excludes Soli in this mode, and for short-term employment.
        const Money base = roundTwoDecimals(run.result.TaxableBeforeAllowances * 12,
                                            Rate::fromSingle(p.ConstantRate));
        const Money annualHundredths =
            money(SoliAnnualCents(base.toDouble(), 1, run.single.SoliRate, run.tax));
        soli = truncateCent(annualHundredths, 12 * 100);
        if (Trace* t = run.trace) [[unlikely]] {
            const char* rule = "§ 3 SolZG, § 4 SolZG, § 40 EStG";
            t->step(TF::None, "Jahresarbeitslohn", TraceOp::Product, TR::FourDecimals, rule)
                .ref(TF::TaxableBeforeAllowances)
                .factor("Monate", 12)
                .is(run.result.TaxableBeforeAllowances * 12);
            t->step(TF::None, "pauschale Lohnsteuer Jahr", TraceOp::Product, TR::TwoDecimals, rule)
                .refPrevious()
                .factor("Pauschsteuersatz", fourDecimals(p.ConstantRate))
                .is(base);
            t->step(TF::SoliAnnualHundredths, "Solidaritätszuschlag Jahr (in Hundertsteln)",
                    TraceOp::Tariff, TR::FourDecimals, rule)
                .formulaOf(TraceFormula::SoliAnnual)
                .refPrevious()
                .factor("Splitting", 1)
                .factor("Solidaritätszuschlag (%)", run.single.SoliRate)
                .factor("Jahr", run.year.code)
                .is(annualHundredths);
            t->step(TF::SoliMonthly, "Solidaritätszuschlag", TraceOp::Product, TR::TruncateCent,
                    rule)
                .refPrevious()
                .factor("Monate", 12, -1)
                .factor("Hundertstel", 100, -1)
                .is(soli);
        }
    } else {
        traceFixed(run, TF::SoliMonthly, "Solidaritätszuschlag",
                   run.shortTerm ? "kurzfristige Beschäftigung" : "ohne Solidaritätszuschlag", 0,
                   "§ 40 EStG, § 3 SolZG");
    }
    run.result.SoliMonthly = soli;

    // The monthly base tax is the annual one / 12, truncated to the cent.
    const Money baseMonthly = truncateCent(money(run.result.BaseTaxAnnual), 12);
    // Up to 1995 the church tax base loses 12.5 per child allowance and month, scaled by the class
    // factor: 2 allowances with factor 1 subtract 25.
    const Money childDeduction =
        run.params.ChurchChildDeduction
            ? money(run.single.ChildAllowances * run.classValues.childFactor * 12.5)
            : Money();
    // The church tax is this rate % of the reduced base, truncated. It can be negative here and is
    // floored further down.
    Money c = truncateCent(baseMonthly - childDeduction, run.single.churchRate, 100);
    Trace* const t = run.trace;
    const char* churchRule = "§ 51a EStG, Kirchensteuergesetz des Landes";
    if (t) [[unlikely]] {
        t->step(TF::BaseTaxMonthly, "Maßstabsteuer Monat", TraceOp::Product, TR::TruncateCent,
                "§ 51a EStG")
            .ref(TF::BaseTaxAnnual)
            .factor("Monate", 12, -1)
            .is(baseMonthly);
        t->step(TF::None, "Kinderabzug", TraceOp::Product, TR::FourDecimals, churchRule)
            .factor("Kinderfreibetragszähler", fourDecimals(p.ChildAllowances))
            .factor("Kinderfreibetrags-Faktor der Steuerklasse", run.classValues.childFactor)
            .param("Kinderabzug je Kind und Monat", run.params.ChurchChildDeduction ? 12.5 : 0.0,
                   run.year.year())
            .is(childDeduction);
        t->step(TF::None, "Bemessungsgrundlage der Kirchensteuer", TraceOp::Sum, TR::FourDecimals,
                churchRule)
            .ref(TF::BaseTaxMonthly)
            .refPrevious(-1)
            .is(baseMonthly - childDeduction);
        t->step(TF::None, "Kirchensteuer Monat", TraceOp::Product, TR::TruncateCent, churchRule)
            .refPrevious()
            .factor("Kirchensteuersatz (%)", fourDecimals(p.ChurchTaxRate))
            .factor("Prozent", 100, -1)
            .is(c);
    }
    // The cap applies only with a positive cap rate. It is taken on ZvEBase, the annual zvE before
    // class III halving, over 12 to two decimals; dividing the units by 100 then reads it as a
    // percentage.
    if (run.single.ChurchTaxCapRate > 0) {
        // The cap rate of the monthly zvE to two decimals, taken as a percentage.
        const Money capCents =
            roundTwoDecimals(money(run.result.ZvEBase), run.single.churchCapRate, 12);
        if (t) [[unlikely]] {
            // Index of the uncapped monthly church tax step, so that the Min step can still refer
            // to it after the two cap steps are recorded.
            const int before = t->last();
            t->step(TF::None, "Kappungsbetrag in Hundertsteln", TraceOp::Product, TR::TwoDecimals,
                    churchRule)
                .ref(TF::ZvEBase)
                .factor("Kappungssatz (% des zu versteuernden Einkommens)",
                        fourDecimals(p.ChurchTaxCapRate))
                .factor("Monate", 12, -1)
                .is(capCents);
            t->step(TF::ChurchTaxCap, "Kappungsbetrag Monat", TraceOp::Product, TR::FourDecimals,
                    churchRule)
                .refPrevious()
                .factor("Prozent", 100, -1)
                .is(Money::fromUnits(capCents.units() / 100));
            t->step(TF::None, "Kirchensteuer nach Kappung", TraceOp::Min, TR::FourDecimals,
                    churchRule)
                .ref(before)
                .ref(TF::ChurchTaxCap)
                .is(min(c, Money::fromUnits(capCents.units() / 100)));
        }
        c = min(c, Money::fromUnits(capCents.units() / 100));
    }
    if (t) [[unlikely]] {
        const Money positive = max(c, Money());
        t->step(TF::None, "Kirchensteuer nicht negativ", TraceOp::Max, TR::FourDecimals, churchRule)
            .refPrevious()
            .amount("nicht negativ", 0)
            .is(positive);
        t->step(TF::None, "Kirchensteuer mit Einmalbezug", TraceOp::Sum, TR::FourDecimals,
                churchRule)
            .refPrevious()
            .ref(TF::OneOffChurch)
            .is(positive + run.result.OneOffChurch);
        t->step(TF::ChurchTaxBeforeOneOff, "Kirchensteuer vor Mindestbetrag", TraceOp::Max,
                TR::FourDecimals, churchRule)
            .refPrevious()
            .amount("nicht negativ", 0)
            .is(max(positive + run.result.OneOffChurch, Money()));
    }
    // The current church tax is floored before the one-off church tax is added, and the sum is
    // floored again. A negative current amount therefore never reduces the one-off part.
    c = max(c, Money());
    c = max(c + run.result.OneOffChurch, Money());

    // The minimum applies only where both the rate and the minimum are positive. East states and
    // the default require wage tax and c up to the minimum. Hamburg also requires classes I–IV.
    // Hessen needs no wage tax but a positive c. Schleswig-Holstein requires classes I–IV only, so
    // even a zero c is raised.
    if (run.single.ChurchTaxRate > 0 && run.single.MinChurchTax > 0) {
        const Money minimum = money(run.single.MinChurchTax);
        const bool taxed = run.result.WageTaxAnnual > 0;
        const bool classes1to4 = p.TaxClass <= 4;
        bool useMinimum = false;
        if (p.EastStates) {
            useMinimum = taxed && c <= minimum;
        } else if (p.StateIndex == west::Hamburg) {
            useMinimum = taxed && c <= minimum && classes1to4;
        } else if (p.StateIndex == west::Hessen) {
            useMinimum = c <= minimum && c > Money();
        } else if (p.StateIndex == west::SchleswigHolstein) {
            useMinimum = c <= minimum && classes1to4;
        } else {
            useMinimum = taxed && c <= minimum;
        }
        if (useMinimum) {
            c = minimum;
            if (t) [[unlikely]] {
                t->step(TF::None, "Mindestkirchensteuer", TraceOp::Fixed, TR::FourDecimals,
                        "Kirchensteuergesetz des Landes (Mindestbetrag)")
                    .param("Mindestkirchensteuer Monat", minimum.toDouble(), run.year.year())
                    .is(c);
            }
        }
    }
    // A church tax above the taxable wage plus the one-off payment is dropped to zero.
    if (c > money(run.taxable + run.oneOff)) {
        c = Money();
        traceFixed(run, TF::None, "Kirchensteuer", "höher als der Arbeitslohn", 0, churchRule);
    }
    run.result.ChurchTaxMonthly = c;
    if (t) [[unlikely]] {
        t->produce(TF::ChurchTaxMonthly, "Kirchensteuer");
    }
}

// Stage 11: the month's wage tax and the tax ratio.
template <class Run> GEHALTOR_STAGE void monthlyWageTax(Run& run) {
    // The annual wage tax / 12, truncated, plus the one-off tax: 3600 a year and 120 one-off give
    // 420. The sum is then floored at zero.
    const Money tax = truncateCent(money(run.result.WageTaxAnnual), 12) + run.result.OneOffTax;
    run.result.WageTaxMonthly = max(tax, Money());
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 38a Abs. 3 EStG, § 39b Abs. 2 EStG";
        t->step(TF::None, "Lohnsteuer Monat", TraceOp::Product, TR::TruncateCent, rule)
            .ref(TF::WageTaxAnnual)
            .factor("Monate", 12, -1)
            .is(truncateCent(money(run.result.WageTaxAnnual), 12));
        t->step(TF::None, "Lohnsteuer mit Einmalbezug", TraceOp::Sum, TR::FourDecimals, rule)
            .refPrevious()
            .ref(TF::OneOffTax)
            .is(tax);
        t->step(TF::WageTaxMonthly, "Lohnsteuer", TraceOp::Max, TR::FourDecimals, rule)
            .refPrevious()
            .amount("nicht negativ", 0)
            .is(run.result.WageTaxMonthly);
    }
    // The ratio is floored to four decimals: 250 on 3000 gives 0.0833. With zero gross or a zero
    // denominator it keeps its initial value.
    const double denominator = run.gross - run.single.TaxFreeMonthly + run.oneOff + run.vlAdded;
    if (run.gross != 0 && denominator != 0) {
        run.result.TaxRatio =
            intFloor(10000 * run.result.WageTaxMonthly.toDouble() / denominator) / 10000;
    }
}

template <class Run> GEHALTOR_STAGE double svAssessmentBase(const Run& run) {
    const IncomeProfile& p = run.profile;
    double surplus = 0;
    const auto type = p.Deduction2;
    // From 2002, deferred pay into a U-Kasse, Pensionskasse or Pensionsfonds counts for
    // contributions above 4 % of the West RV ceiling from the law table. Example: 300 against 4 %
    // of 4500 = 180 leaves 120.
    if (run.year.year() >= 2002 &&
        (type == Deduction2Type::UKasse || type == Deduction2Type::Pensionskasse ||
         type == Deduction2Type::Pensionsfonds)) {
        surplus = std::max(0.0, std::fabs(fourDecimals(p.NetAdjustment2)) -
                                    0.04 * fourDecimals(lawSingle(run, params::P::RvCeilingWest)));
    }
    double base = 0;
    // An entered SV gross replaces the base outright. A Pensionsfonds surplus is computed but
    // never added.
    if (p.SvGrossOverrideOn) {
        base = fourDecimals(p.SvGrossOverride);
    } else {
        base =
            run.taxableBeforeAllowances + (type == Deduction2Type::Pensionsfonds ? 0.0 : surplus);
    }
    // The direct insurance above the flat-tax limit is contribution-liable only when it is capped,
    // not paid from the wage, and no SV gross is entered.
    if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn && !p.SvGrossOverrideOn) {
        base += std::max(0.0, run.single.DirectInsurance - run.allowances.directInsuranceLimit);
    }
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 14 SGB IV, § 1 ArEV";
        if (p.SvGrossOverrideOn) {
            t->step(TF::SvBaseMonthly, "beitragspflichtiges Arbeitsentgelt", TraceOp::Fixed,
                    TR::FourDecimals, rule)
                .amount("eingegebenes SV-Brutto", base)
                .is(Money::fromDouble(base));
            // With an entered SV gross, the trace returns here with the same value as the untraced
            // path.
            return base;
        }
        int surplusStep = -1;
        if (surplus > 0 || (run.year.year() >= 2002 && (type == Deduction2Type::UKasse ||
                                                        type == Deduction2Type::Pensionskasse))) {
            t->step(TF::None, "Entgeltumwandlung über 4 % der Beitragsbemessungsgrenze",
                    TraceOp::Sum, TR::None, "§ 14 Abs. 1 SGB IV, § 115 SGB IV")
                .amount("Entgeltumwandlung", std::fabs(fourDecimals(p.NetAdjustment2)))
                .param("4 % der RV-Beitragsbemessungsgrenze West",
                       0.04 * fourDecimals(lawSingle(run, params::P::RvCeilingWest)),
                       run.year.year(), -1)
                .is(std::fabs(fourDecimals(p.NetAdjustment2)) -
                    0.04 * fourDecimals(lawSingle(run, params::P::RvCeilingWest)));
            t->step(TF::None, "beitragspflichtige Entgeltumwandlung", TraceOp::Max, TR::None,
                    "§ 14 Abs. 1 SGB IV")
                .refPrevious()
                .amount("nicht negativ", 0)
                .is(surplus);
            surplusStep = t->last();
        }
        int excessStep = -1;
        if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn) {
            t->step(TF::None, "Direktversicherung über dem Höchstbetrag", TraceOp::Sum, TR::None,
                    "§ 40b EStG, § 2 ArEV")
                .amount("Beitrag zur Direktversicherung", run.single.DirectInsurance)
                .param("Höchstbetrag der Pauschalierung je Monat",
                       run.allowances.directInsuranceLimit, run.year.year(), -1)
                .is(run.single.DirectInsurance - run.allowances.directInsuranceLimit);
            t->step(TF::None, "beitragspflichtige Direktversicherung", TraceOp::Max, TR::None,
                    "§ 2 ArEV")
                .refPrevious()
                .amount("nicht negativ", 0)
                .is(std::max(0.0,
                             run.single.DirectInsurance - run.allowances.directInsuranceLimit));
            excessStep = t->last();
        }
        TraceStepBuilder b = t->step(TF::SvBaseMonthly, "beitragspflichtiges Arbeitsentgelt",
                                     TraceOp::Sum, TR::FourDecimals, rule);
        b.ref(TF::TaxableBeforeAllowances);
        if (surplusStep >= 0 && type != Deduction2Type::Pensionsfonds) {
            b.ref(surplusStep);
        }
        if (excessStep >= 0) {
            b.ref(excessStep);
        }
        b.is(Money::fromDouble(base));
    }
    return base;
}

// Employee's pension top-up of a flat-rate marginal job.
template <class Run> GEHALTOR_STAGE Money pensionTopUp(const Run& run, double wageValue) {
    const IncomeProfile& p = run.profile;
    // The employer's flat pension rate is 5 % for private households from 2002, and 12 %
    // otherwise.
    const Rate employerRate = Rate::whole(
        (p.marginalSvVariant() == MarginalSvVariant::PrivateHousehold && run.year.year() >= 2002)
            ? 5
            : 12);
    const Money minimumBase = money(run.allowances.topUpMinimumBase);
    const Money wage = money(wageValue);
    const Rate r = rate(run.single.RvRate);
    // The minimum contribution M·r/100 in hundred-millionths, compared exactly with the wage.
    const exact::Wide minimumContribution =
        static_cast<exact::Wide>(minimumBase.units()) * r.units();
    Trace* const t = run.trace;
    const char* rule = "§ 5 Abs. 2 SGB VI, § 163 Abs. 8 SGB VI";
    // When the minimum contribution M·r/100 reaches the wage itself, there is no top-up.
    if (minimumContribution >= static_cast<exact::Wide>(wage.units()) * Money::kScale * 100) {
        traceFixed(run, TF::None, "Aufstockung der Rentenversicherung",
                   "Mindestbeitrag nicht erreicht", 0, rule);
        return Money();
    }
    // Above the minimum base, the employee tops up the difference of rates on the wage: 19.5 − 12
    // = 7.5 % of 300 gives 22.50.
    if (wage > minimumBase) {
        if (t) [[unlikely]] {
            t->step(TF::None, "Aufstockung der Rentenversicherung", TraceOp::Product,
                    TR::TwoDecimals, rule)
                .ref(TF::SvBaseMonthly)
                .factor("RV-Satz abzüglich Pauschalbeitrag (%)", (r - employerRate).toDouble())
                .factor("Prozent", 100, -1)
                .is(roundTwoDecimals(wage, r - employerRate, 100));
        }
        return roundTwoDecimals(wage, r - employerRate, 100);
    }
    // At or below the minimum base, the employee pays the minimum contribution less the employer's
    // flat part on the actual wage, so the two together reach the minimum.
    const auto minimumUnits = exact::roundDiv(minimumContribution, Money::kScale * 100);
    if (t) [[unlikely]] {
        t->step(TF::None, "Mindestbeitrag zur Rentenversicherung", TraceOp::Product,
                TR::FourDecimals, rule)
            .param("Mindestbeitragsbemessungsgrundlage", minimumBase.toDouble(), run.year.year())
            .factor("RV-Satz (%)", r.toDouble())
            .factor("Prozent", 100, -1)
            .is(Money::fromUnits(static_cast<std::int64_t>(minimumUnits)));
        const int minimumStep = t->last();
        t->step(TF::None, "Pauschalbeitrag des Arbeitgebers", TraceOp::Product, TR::TwoDecimals,
                rule)
            .ref(TF::SvBaseMonthly)
            .factor("Pauschalbeitrag (%)", employerRate.toDouble())
            .factor("Prozent", 100, -1)
            .is(roundTwoDecimals(wage, employerRate, 100));
        t->step(TF::None, "Aufstockung der Rentenversicherung", TraceOp::Sum, TR::FourDecimals,
                rule)
            .ref(minimumStep)
            .refPrevious(-1)
            .is(Money::fromUnits(static_cast<std::int64_t>(minimumUnits)) -
                roundTwoDecimals(wage, employerRate, 100));
    }
    return Money::fromUnits(static_cast<std::int64_t>(minimumUnits)) -
           roundTwoDecimals(wage, employerRate, 100);
}

// Stage 12: assessment base and monthly contributions of the employee.
// The Gleitzone of the month: its limits (0 where there is none) and the two factors of the
// reduced base, F·lower to the cent and 2 − F to four decimals.
struct SlidingZone {
    // Zone limits from the dated parameter rows for the month.
    double lower, upper;
    // F × lower, rounded to whole cents.
    Money lowerAmount, factorTimesLower;
    // 2 − F, rounded to four decimals.
    Rate twoMinusFactor;
};

bool inSlidingZone(CalcYear year, int month, double pay) {
    // The zone is open at both ends: pay equal to either limit is outside it.
    const params::YearMonth at{year.year(), month};
    return pay > params::valueAt(params::kSlidingZoneLower, at) &&
           pay < params::valueAt(params::kSlidingZoneUpper, at);
}

SlidingZone slidingZoneOf(CalcYear year, int month) {
    const params::YearMonth at{year.year(), month};
    const double lower = params::valueAt(params::kSlidingZoneLower, at);
    const double f = slidingZoneFactor(year, month);
    // Example: with F = 0.5952 and a lower limit of 400, F × 400 = 238.08 gives 23808 cents, and 2
    // − F gives 14048 ten-thousandths.
    return {lower, params::valueAt(params::kSlidingZoneUpper, at), Money::fromDouble(lower),
            Money::fromCents(std::llround(f * lower * 100)),
            Rate::fromUnits(std::llround((2 - f) * 10000))};
}

template <class Run> GEHALTOR_STAGE void employeeContributions(Run& run) {
    IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    // The assessment base is stored both as a double in the run and as Money in the result.
    const double base = svAssessmentBase(run);
    run.svBase = base;
    r.SvBaseMonthly = Money::fromDouble(base);
    // Each flag is a strict comparison with its ceiling. PV is flagged only from 1995, when the
    // care rate starts.
    r.KvAboveCeiling = base > run.single.KvCeiling;
    r.RvAboveCeiling = base > run.single.RvCeiling;
    r.AvAboveCeiling = base > run.single.AvCeiling;
    r.PvAboveCeiling = run.year.year() >= 1995 && base > run.single.PvCeiling;

    const double kvRate = run.single.KvRate;
    // The employee's part of the care rate, after the Saxony split factor is applied.
    const double pvEmployee = careRateEmployee(run.single.PvRate, p.CareSaxonyFactor);
    // This switch replaces KV and PV with the entered voluntary contribution less the subsidy, in
    // both the normal and the sliding-zone path.
    run.voluntary = base > run.single.KvCeiling || p.KvAlwaysVoluntary;

    const auto traceVoluntary = [&] {
        if (Trace* t = run.trace) [[unlikely]] {
            const char* rule = "§ 257 SGB V, § 61 SGB XI";
            t->step(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers (freiwillig versichert)",
                    TraceOp::Sum, TR::FourDecimals, rule)
                .amount("freiwilliger KV-Beitrag", fourDecimals(p.KvVoluntaryContribution))
                .amount("Zuschuss des Arbeitgebers zur KV", fourDecimals(p.KvEmployerSubsidy), -1)
                .is(r.KvEmployee);
            t->step(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers (freiwillig versichert)",
                    TraceOp::Sum, TR::FourDecimals, rule)
                .amount("freiwilliger PV-Beitrag", fourDecimals(p.PvVoluntaryContribution))
                .amount("Zuschuss des Arbeitgebers zur PV", fourDecimals(p.PvEmployerSubsidy), -1)
                .is(r.PvEmployee);
        }
    };
    const auto normal = [&] {
        // The four half shares are computed on the exact base with exact ceilings and rates, and
        // stored for EmployerSide. KV and PV may then be replaced for voluntary cases, but
        // run.halves keeps the statutory shares.
        const Money exactBase = r.SvBaseMonthly;
        const auto& exact = run.single.exact;
        run.halves = {Contribution(exactBase, exact.KvCeiling, exact.KvRate),
                      Contribution(exactBase, exact.PvCeiling, exact.PvRateEmployee),
                      Contribution(exactBase, exact.RvCeiling, exact.RvRate),
                      Contribution(exactBase, exact.AvCeiling, exact.AvRate)};
        run.halvesTaken = true;
        r.KvEmployee = run.halves.kv;
        r.PvEmployee = run.halves.pv;
        traceHalfShare(run, TF::KvEmployee, "KV-Beitrag des Arbeitnehmers", kRuleKv,
                       kvCeilingName(p), run.single.KvCeiling, "KV-Beitragssatz (%)", kvRate,
                       r.KvEmployee);
        traceHalfShare(run, TF::PvEmployee, "PV-Beitrag des Arbeitnehmers", kRulePv,
                       pvCeilingName(p), run.single.PvCeiling,
                       "PV-Beitragssatz des Arbeitnehmers (%)", pvEmployee, r.PvEmployee);
        if (run.voluntary) {
            // The memo is refreshed before the voluntary inputs are read.
            VoluntaryKv(p, p.KvRoundingScheme, &run.voluntaryKv);
            auto& v = run.voluntaryInputs;
            r.KvEmployee = Money::fromDouble(v.kvContribution.value(p.KvVoluntaryContribution) -
                                             v.kvSubsidy.value(p.KvEmployerSubsidy));
            r.PvEmployee = Money::fromDouble(v.pvContribution.value(p.PvVoluntaryContribution) -
                                             v.pvSubsidy.value(p.PvEmployerSubsidy));
            traceVoluntary();
        }
        r.RvEmployee = run.halves.rv;
        r.AvEmployee = run.halves.av;
        traceHalfShare(run, TF::RvEmployee, "RV-Beitrag des Arbeitnehmers", kRuleRv,
                       rvCeilingName(p), run.single.RvCeiling, "RV-Beitragssatz (%)",
                       run.single.RvRate, r.RvEmployee);
        traceHalfShare(run, TF::AvEmployee, "AV-Beitrag des Arbeitnehmers", kRuleAv,
                       avCeilingName(p), run.single.AvCeiling, "AV-Beitragssatz (%)",
                       run.single.AvRate, r.AvEmployee);
    };
    const auto traceNone = [&](TraceField field, const char* name) {
        traceFixed(run, field, name, "geringfügige Beschäftigung: kein Arbeitnehmerbeitrag", 0,
                   kRuleMarginal);
    };

    // The marginal test uses the assessment base. A zero base still takes the marginal branch, but
    // it is not flagged as a marginal regime.
    const bool marginal = base <= run.single.MarginalLimit && p.MarginalRulesApply;
    r.MarginalRegime = marginal && base > 0;
    if (marginal) {
        // Flat-rate variants leave the employee nothing except an optional RV top-up, and
        // RegularWithoutAv pays normally without AV. Every other variant leaves the employee
        // nothing. Each branch returns before the sliding zone.
        switch (p.marginalSvVariant()) {
        case MarginalSvVariant::FlatRvKv:
        case MarginalSvVariant::FlatRvOnly:
        case MarginalSvVariant::PrivateHousehold:
            if (p.MarginalRvTopUp) {
                r.RvEmployee = pensionTopUp(run, base);
                if (run.trace) [[unlikely]] {
                    run.trace->produce(TF::RvEmployee,
                                       "RV-Beitrag des Arbeitnehmers (Aufstockung)");
                }
            } else {
                traceNone(TF::RvEmployee, "RV-Beitrag des Arbeitnehmers");
            }
            traceNone(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers");
            traceNone(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers");
            traceNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            break;
        case MarginalSvVariant::RegularWithoutAv:
            normal();
            r.AvEmployee = Money();
            traceNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            break;
        default:
            traceNone(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers");
            traceNone(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers");
            traceNone(TF::RvEmployee, "RV-Beitrag des Arbeitnehmers");
            traceNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            break;
        }
        traceFixed(run, TF::SlidingZoneBase, "Bemessungsgrundlage der Gleitzone", "keine Gleitzone",
                   0, "§ 20 Abs. 2 SGB IV");
        return;
    }

    // Most cases have no Gleitzone: its limits are looked up only where one is switched on.
    r.SlidingZoneApplies = p.SlidingZoneOn && inSlidingZone(run.year, p.Month, base);
    if (!r.SlidingZoneApplies) {
        normal();
        traceFixed(run, TF::SlidingZoneBase, "Bemessungsgrundlage der Gleitzone", "keine Gleitzone",
                   0, "§ 20 Abs. 2 SGB IV");
        return;
    }
    const SlidingZone sz = slidingZoneOf(run.year, p.Month);
    // F·400 + (2 − F)·(W − 400), to the cent.
    const Money reducedBase =
        sz.factorTimesLower + roundHalfUpCent(money(base) - sz.lowerAmount, sz.twoMinusFactor);
    const double reduced = reducedBase.toDouble();
    r.SlidingZoneBase = Money::fromDouble(reduced);
    // The employee's share is the whole contribution on the reduced base less the employer's half
    // on the full pay. At rate 14: 2 × 36.40 − 42.00 = 30.80 for 520 against 600.
    const auto zone = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) * 2 - Contribution(base, ceiling, rate);
    };
    r.KvEmployee = zone(run.single.KvCeiling, kvRate);
    r.PvEmployee = zone(run.single.PvCeiling, pvEmployee);
    r.AvEmployee = zone(run.single.AvCeiling, run.single.AvRate);
    // With the RV top-up chosen, RV is the normal half share on the full pay rather than the zone
    // formula.
    r.RvEmployee = p.MarginalRvTopUp ? Contribution(base, run.single.RvCeiling, run.single.RvRate)
                                     : zone(run.single.RvCeiling, run.single.RvRate);
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 20 Abs. 2 SGB IV, § 163 Abs. 10 SGB VI";
        t->step(TF::None, "Entgelt über 400", TraceOp::Sum, TR::None, rule)
            .ref(TF::SvBaseMonthly)
            .param("Untergrenze der Gleitzone", sz.lower, run.year.year(), -1)
            .is(base - sz.lower);
        t->step(TF::None, "gewichteter Anteil über 400", TraceOp::Product, TR::HalfUpCent, rule)
            .refPrevious()
            .factor("2 − F", sz.twoMinusFactor.toDouble())
            .is(reducedBase - sz.factorTimesLower);
        t->step(TF::SlidingZoneBase, "Bemessungsgrundlage der Gleitzone", TraceOp::Sum,
                TR::FourDecimals, rule)
            .param("F × 400", sz.factorTimesLower.toDouble(), run.year.year())
            .refPrevious()
            .is(r.SlidingZoneBase);
        const auto zoneTrace = [&](TraceField field, const char* name, const char* ruleOf,
                                   const char* ceilingName, double ceiling, const char* rateName,
                                   double rateValue, Money value) {
            traceHalfShare(run, TF::None, "Beitrag auf die Gleitzonen-Bemessungsgrundlage", ruleOf,
                           ceilingName, ceiling, rateName, rateValue,
                           Contribution(reduced, ceiling, rateValue), TF::SlidingZoneBase);
            const int reducedStep = t->last();
            traceHalfShare(run, TF::None, "Arbeitgeberanteil auf das Entgelt", ruleOf, ceilingName,
                           ceiling, rateName, rateValue, Contribution(base, ceiling, rateValue));
            t->step(field, name, TraceOp::Sum, TR::FourDecimals, rule)
                .ref(reducedStep, 2)
                .refPrevious(-1)
                .is(value);
        };
        zoneTrace(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers (Gleitzone)", kRuleKv,
                  kvCeilingName(p), run.single.KvCeiling, "KV-Beitragssatz (%)", kvRate,
                  r.KvEmployee);
        zoneTrace(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers (Gleitzone)", kRulePv,
                  pvCeilingName(p), run.single.PvCeiling, "PV-Beitragssatz des Arbeitnehmers (%)",
                  pvEmployee, r.PvEmployee);
        zoneTrace(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers (Gleitzone)", kRuleAv,
                  avCeilingName(p), run.single.AvCeiling, "AV-Beitragssatz (%)", run.single.AvRate,
                  r.AvEmployee);
        if (p.MarginalRvTopUp) {
            traceHalfShare(run, TF::RvEmployee, "RV-Beitrag des Arbeitnehmers (ohne Gleitzone)",
                           kRuleRv, rvCeilingName(p), run.single.RvCeiling, "RV-Beitragssatz (%)",
                           run.single.RvRate, r.RvEmployee);
        } else {
            zoneTrace(TF::RvEmployee, "RV-Beitrag des Arbeitnehmers (Gleitzone)", kRuleRv,
                      rvCeilingName(p), run.single.RvCeiling, "RV-Beitragssatz (%)",
                      run.single.RvRate, r.RvEmployee);
        }
    }
    // The voluntary replacement also applies inside the zone, after the zone's KV and PV are
    // computed.
    if (run.voluntary) {
        VoluntaryKv(p, p.KvRoundingScheme, &run.voluntaryKv);
        auto& v = run.voluntaryInputs;
        r.KvEmployee = Money::fromDouble(v.kvContribution.value(p.KvVoluntaryContribution) -
                                         v.kvSubsidy.value(p.KvEmployerSubsidy));
        r.PvEmployee = Money::fromDouble(v.pvContribution.value(p.PvVoluntaryContribution) -
                                         v.pvSubsidy.value(p.PvEmployerSubsidy));
        traceVoluntary();
    }
}

// Rates and ceilings a one-off payment is assessed with.
struct OneOffRates {
    // The employee's rates for the one-off payment.
    double kv, pv, rv, av;         // employee
    // The employer's rates. They can differ from the employee's through the March clause, the
    // Knappschaft extra or the Saxony care split.
    double kvEr, pvEr, rvEr, avEr; // employer
    // The employee's ceilings.
    double kvCeiling, pvCeiling, rvCeiling, avCeiling;
    // The employer's ceilings. Under the March clause their region follows EastStates rather than
    // the case's KV and RV areas.
    double kvCeilingEr, pvCeilingEr, rvCeilingEr, avCeilingEr;
    // The current assessment base, or 0 under the March clause.
    double monthlyBase;
    // The current month, at least 1, or 12 under the March clause.
    int months;
    bool inDm; // settled in the previous year's DM
};

template <class Run> GEHALTOR_STAGE OneOffRates oneOffRates(const Run& run) {
    const IncomeProfile& p = run.profile;
    const YearTables& t = run.params.tables;
    // Without the March clause, this month's rates and ceilings apply and the employer's ceilings
    // equal the employee's. The employer's RV and AV rates come from the result, so employerRates
    // must have run.
    if (!p.MarchClause) {
        const double pvCeiling = run.single.PvCeiling;
        return {run.single.KvRate,
                careRateEmployee(run.single.PvRate, p.CareSaxonyFactor),
                run.single.RvRate,
                run.single.AvRate,
                run.single.KvRate,
                careRateEmployer(run.single.PvRate, p.CareSaxonyFactor),
                run.result.RvEmployerRate,
                run.result.AvEmployerRate,
                run.single.KvCeiling,
                pvCeiling,
                run.single.RvCeiling,
                run.single.AvCeiling,
                run.single.KvCeiling,
                pvCeiling,
                run.single.RvCeiling,
                run.single.AvCeiling,
                run.svBase,
                std::max(1, p.Month),
                false};
    }
    // Settled as if paid in December of the previous year.
    const CalcYear prev{std::max(CalcYear::kFirstCode, run.year.code - 1)};
    // Previous-December rates are taken only for insurances the employee pays now: a zero current
    // rate stays zero. The previous year is clamped at the first year the calculator knows.
    const double rv = run.single.RvRate > 0 ? fourDecimals(t.rvRateFor(prev, 12)) : 0.0;
    const double av = run.single.AvRate > 0 ? fourDecimals(t.avRateFor(prev)) : 0.0;
    const double pv = run.single.PvRate > 0 ? fourDecimals(t.pvRateFor(prev, 12)) : 0.0;
    const double tableExtra = fourDecimals(t.knappschaftExtraFor(prev, 12));
    // The Knappschaft extra applies only while the case has one on.
    const double extra = run.single.KnappschaftExtraRate > 0 ? tableExtra : 0.0;
    const bool age64Employer = p.Age64 && run.single.KvRate > 0;
    // The employer's rate as on a monthly wage: the extra while it is on; aged 64 and over
    // without a pension rate of the employee, the table rate and the table extra.
    double rvEr = rv + 2 * flag(p.Knappschaft) * extra;
    // An employee aged 64 without their own RV rate still costs the employer the table rate and
    // the table extra.
    if (rv == 0 && age64Employer) {
        rvEr = fourDecimals(t.rvRateFor(prev, 12)) + 2 * flag(p.Knappschaft) * tableExtra;
    }
    const double avEr = av > 0 || age64Employer ? fourDecimals(t.avRateFor(prev)) : 0.0;
    // The employer's ceilings take their region from EastStates, as a 0/1 area.
    const int east = p.EastStates ? 1 : 0;
    // The KV rate comes from the case's previous-December entry, and the employer gets it only
    // when a current KV rate exists. The base is 0 over 12 months, and only the year 2002 settles
    // in DM.
    return {fourDecimals(p.KvRatePrevDecember),
            careRateEmployee(pv, p.CareSaxonyFactor),
            rv,
            av,
            run.single.KvRate > 0 ? fourDecimals(p.KvRatePrevDecember) : 0.0,
            careRateEmployer(pv, p.CareSaxonyFactor),
            rvEr,
            avEr,
            fourDecimals(t.kvCeilingFor(p.KvArea, prev)),
            fourDecimals(t.pvCeilingFor(p.KvArea, prev)),
            fourDecimals(t.rvCeilingFor(p.Knappschaft, p.RvArea, prev)),
            fourDecimals(t.avCeilingFor(p.RvArea, prev)),
            fourDecimals(t.kvCeilingFor(east, prev)),
            fourDecimals(t.pvCeilingFor(east, prev)),
            fourDecimals(t.rvCeilingFor(p.Knappschaft, east, prev)),
            fourDecimals(t.avCeilingFor(east, prev)),
            0.0,
            12,
            run.year.year() == 2002};
}

// Stage 13 and the employer's one-off parts: contributions on the one-off payment.
struct OneOffEmployer {
    Money kv, pv, rv, av, levy1, levy2, bg;
};

template <class Run> GEHALTOR_STAGE OneOffEmployer oneOffContributions(Run& run) {
    IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    OneOffEmployer er{};
    // Without a one-off payment, a traced run still fills all seven employer slots with fixed zero
    // steps, because EmployerSide refers to them. Untraced, the slots stay −1 and are never read.
    if (run.oneOff == 0) {
        if (run.trace) [[unlikely]] {
            const TraceField fields[] = {
                TF::KvOneOff,        TF::RvOneOff,        TF::AvOneOff,       TF::PvOneOff,
                TF::OneOffSvShareKv, TF::OneOffSvShareRv, TF::OneOffSvShareAv};
            for (const TraceField f : fields) {
                traceFixed(run, f, "Beitrag auf den Einmalbezug", "kein Einmalbezug", 0,
                           kRuleOneOffSv);
            }
            for (int& index : run.oneOffEmployerSteps) {
                traceFixed(run, TF::None, "Arbeitgeberanteil auf den Einmalbezug",
                           "kein Einmalbezug", 0, kRuleOneOffSv);
                index = run.trace->last();
            }
        }
        return er;
    }
    const OneOffRates rates = oneOffRates(run);
    // Flat-taxed direct insurance not paid from the wage comes out of the one-off payment before
    // it is assessed.
    const double offset = flag(!p.DirectInsuranceFromWage) * run.directTaxed;
    double amount = run.oneOff - offset;
    // In DM, both amounts are converted and rounded separately before subtracting: 1000 and 100 at
    // 1.95583 give 1955.83 − 195.58 = 1760.25.
    if (rates.inDm) {
        amount = roundTwoDecimalsValue(run.oneOff * EurFactor) -
                 roundTwoDecimalsValue(offset * EurFactor);
    }
    // Results in DM are converted back to euro, rounded to two decimals.
    const auto toCaseCurrency = [&](double v) {
        return rates.inDm ? roundTwoDecimalsValue(v / EurFactor) : v;
    };
    // Bundles everything the one-off formulas read. Branches differ only in rate, ceiling and the
    // liable amount so far.
    const auto branch = [&](double rate, double ceiling, double soFar) {
        return OneOffBranch{amount,       rates.monthlyBase, rate,          ceiling,
                            rates.months, p.OneOffMethod,    p.SvDaysTotal, soFar};
    };
    // KV and PV on the one-off payment are skipped only for cases marked always voluntary, not for
    // those voluntary by ceiling.
    const double notVoluntary = flag(!p.KvAlwaysVoluntary);
    const auto contribution = [&](const OneOffBranch& b) {
        return Money::fromDouble(toCaseCurrency(OneOffContribution(b).toDouble()));
    };
    Trace* const t = run.trace;
    int amountStep = -1;
    if (t) [[unlikely]] {
        t->step(TF::None, "Einmalbezug ohne pauschal versteuerte Direktversicherung", TraceOp::Sum,
                TR::None, kRuleOneOffSv)
            .amount("Einmalbezug", run.oneOff)
            .amount("pauschal versteuerte Direktversicherung", offset, -1)
            .is(run.oneOff - offset);
        amountStep = t->last();
        if (rates.inDm) {
            const double factor = static_cast<double>(EurFactor);
            t->step(TF::None, "Einmalbezug in DM", TraceOp::Product, TR::TwoDecimals,
                    "§ 23a Abs. 4 SGB IV (Märzklausel)")
                .amount("Einmalbezug", run.oneOff)
                .factor("DM je Euro", factor)
                .is(roundTwoDecimalsValue(run.oneOff * EurFactor));
            t->step(TF::None, "Direktversicherung in DM", TraceOp::Product, TR::TwoDecimals,
                    "§ 23a Abs. 4 SGB IV (Märzklausel)")
                .amount("pauschal versteuerte Direktversicherung", offset)
                .factor("DM je Euro", factor)
                .is(roundTwoDecimalsValue(offset * EurFactor));
            t->step(TF::None, "beitragspflichtiger Einmalbezug in DM", TraceOp::Sum, TR::None,
                    "§ 23a Abs. 4 SGB IV (Märzklausel)")
                .ref(t->last() - 2)
                .refPrevious(-1)
                .is(amount);
        }
    }
    // The step the one-off formulas refer to: the DM amount when converting, and the euro amount
    // otherwise.
    const int liableAmountStep = t ? t->last() : -1;
    // Records a one-off formula (contribution or liable part) and its conversion back to EUR.
    const auto traceOneOff = [&](TraceField field, const char* name, TraceFormula formula,
                                 const OneOffBranch& b, const char* ceilingName, double value,
                                 Money shown) {
        if (!t) [[likely]] {
            return;
        }
        // Under the DM settlement, the ceiling is labelled with the previous year.
        const int year = rates.inDm ? run.year.year() - 1 : run.year.year();
        t->step(rates.inDm ? TF::None : field, name, TraceOp::Tariff,
                rates.inDm ? TR::None : TR::FourDecimals, kRuleOneOffSv)
            .formulaOf(formula)
            .ref(liableAmountStep)
            .amount("laufendes beitragspflichtiges Entgelt", b.monthlyBase)
            .factor("Beitragssatz (%)", b.rate)
            .param(ceilingName, b.ceiling, year)
            .factor("Monate", b.months)
            .factor("Verfahren", b.method)
            .factor("SV-Tage", b.svDays)
            .amount("beitragspflichtiges Entgelt bisher", b.liableSoFar)
            .is(rates.inDm ? value : shown.toDouble());
        if (rates.inDm) {
            t->step(field, name, TraceOp::Product, TR::TwoDecimals,
                    "§ 23a Abs. 4 SGB IV (Märzklausel)")
                .refPrevious()
                .factor("DM je Euro", static_cast<double>(EurFactor), -1)
                .is(shown);
        }
    };
    const auto traceContribution = [&](TraceField field, const char* name, const OneOffBranch& b,
                                       const char* ceilingName, bool applies) {
        if (!t) [[likely]] {
            return;
        }
        if (!applies) {
            traceFixed(run, field, name, "freiwillig versichert", 0, kRuleOneOffSv);
            return;
        }
        traceOneOff(field, name, TraceFormula::OneOffContribution, b, ceilingName,
                    OneOffContribution(b).toDouble(), contribution(b));
    };

    // KV and PV share the same liable amount so far.
    const OneOffBranch kv = branch(rates.kv, rates.kvCeiling, fourDecimals(p.SvBaseSoFarKvPv));
    const OneOffBranch rv = branch(rates.rv, rates.rvCeiling, fourDecimals(p.SvBaseSoFarRv));
    const OneOffBranch av = branch(rates.av, rates.avCeiling, fourDecimals(p.SvBaseSoFarAv));
    const OneOffBranch pv = branch(rates.pv, rates.pvCeiling, fourDecimals(p.SvBaseSoFarKvPv));
    // The contribution and the liable part of a branch, from one evaluation.
    const auto share = [&](const OneOffBranch& b, Money& contributionOut, Money& liableOut) {
        const OneOffShare s = OneOffShareOf(b);
        contributionOut = Money::fromDouble(toCaseCurrency(s.contribution.toDouble()));
        liableOut = Money::fromDouble(toCaseCurrency(s.liablePart));
    };
    if (notVoluntary != 0) {
        share(kv, r.KvOneOff, r.OneOffSvShareKv);
        // For PV only the contribution is kept; the KV liable part stands for both.
        r.PvOneOff = contribution(pv);
    }
    share(rv, r.RvOneOff, r.OneOffSvShareRv);
    share(av, r.AvOneOff, r.OneOffSvShareAv);
    if (t) [[unlikely]] {
        traceContribution(TF::KvOneOff, "KV-Beitrag auf den Einmalbezug", kv, kvCeilingName(p),
                          notVoluntary != 0);
        traceContribution(TF::RvOneOff, "RV-Beitrag auf den Einmalbezug", rv, rvCeilingName(p),
                          true);
        traceContribution(TF::AvOneOff, "AV-Beitrag auf den Einmalbezug", av, avCeilingName(p),
                          true);
        traceContribution(TF::PvOneOff, "PV-Beitrag auf den Einmalbezug", pv, pvCeilingName(p),
                          notVoluntary != 0);
        if (notVoluntary != 0) {
            traceOneOff(TF::OneOffSvShareKv, "beitragspflichtiger Teil des Einmalbezugs (KV/PV)",
                        TraceFormula::OneOffLiablePart, kv, kvCeilingName(p), OneOffLiablePart(kv),
                        r.OneOffSvShareKv);
        } else {
            traceFixed(run, TF::OneOffSvShareKv,
                       "beitragspflichtiger Teil des Einmalbezugs (KV/PV)", "freiwillig versichert",
                       0, kRuleOneOffSv);
        }
        traceOneOff(TF::OneOffSvShareRv, "beitragspflichtiger Teil des Einmalbezugs (RV)",
                    TraceFormula::OneOffLiablePart, rv, rvCeilingName(p), OneOffLiablePart(rv),
                    r.OneOffSvShareRv);
        traceOneOff(TF::OneOffSvShareAv, "beitragspflichtiger Teil des Einmalbezugs (AV)",
                    TraceFormula::OneOffLiablePart, av, avCeilingName(p), OneOffLiablePart(av),
                    r.OneOffSvShareAv);
    }

    // An employer's branch differs from the employee's only in its rate and ceiling (the March
    // clause, the Knappschaft, the care split of Sachsen); where both agree, so does the part.
    const auto employerPart = [&](double rate, double ceiling, const OneOffBranch& employee,
                                  Money employeePart) {
        if (rate == employee.rate && ceiling == employee.ceiling) {
            return employeePart;
        }
        return contribution(branch(rate, ceiling, employee.liableSoFar));
    };
    if (notVoluntary != 0) {
        er.kv = employerPart(rates.kvEr, rates.kvCeilingEr, kv, r.KvOneOff);
        er.pv = employerPart(rates.pvEr, rates.pvCeilingEr, pv, r.PvOneOff);
    }
    er.rv = employerPart(rates.rvEr, rates.rvCeilingEr, rv, r.RvOneOff);
    er.av = employerPart(rates.avEr, rates.avCeilingEr, av, r.AvOneOff);
    // The levies use doubled rates on the RV employer ceiling, because the contribution formula
    // takes half shares.
    er.levy1 =
        contribution(branch(2 * p.Levy1Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)));
    er.levy2 =
        contribution(branch(2 * p.Levy2Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)));
    // The BG part is a plain percentage of the euro amount after the offset, with no ceiling and
    // no DM conversion.
    er.bg = Money::fromDouble((run.oneOff - offset) * p.BgRate / 100);
    if (t) [[unlikely]] {
        const auto employer = [&](int slot, const char* name, const OneOffBranch& b,
                                  const char* ceilingName, bool applies) {
            traceContribution(TF::None, name, b, ceilingName, applies);
            run.oneOffEmployerSteps[slot] = t->last();
        };
        const auto erBranch = [&](double rateValue, double ceiling, double soFar) {
            return branch(rateValue, ceiling, soFar);
        };
        employer(0, "KV-Arbeitgeberanteil auf den Einmalbezug",
                 erBranch(rates.kvEr, rates.kvCeilingEr, fourDecimals(p.SvBaseSoFarKvPv)),
                 kvCeilingName(p), notVoluntary != 0);
        employer(1, "PV-Arbeitgeberanteil auf den Einmalbezug",
                 erBranch(rates.pvEr, rates.pvCeilingEr, fourDecimals(p.SvBaseSoFarKvPv)),
                 pvCeilingName(p), notVoluntary != 0);
        employer(2, "RV-Arbeitgeberanteil auf den Einmalbezug",
                 erBranch(rates.rvEr, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)),
                 rvCeilingName(p), true);
        employer(3, "AV-Arbeitgeberanteil auf den Einmalbezug",
                 erBranch(rates.avEr, rates.avCeilingEr, fourDecimals(p.SvBaseSoFarAv)),
                 avCeilingName(p), true);
        employer(4, "Umlage U1 auf den Einmalbezug",
                 erBranch(2 * p.Levy1Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)),
                 rvCeilingName(p), true);
        employer(5, "Umlage U2 auf den Einmalbezug",
                 erBranch(2 * p.Levy2Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)),
                 rvCeilingName(p), true);
        t->step(TF::None, "BG-Beitrag auf den Einmalbezug", TraceOp::Product, TR::FourDecimals,
                "§ 153 SGB VII")
            .ref(amountStep)
            .factor("BG-Beitragssatz (%)", p.BgRate)
            .factor("Prozent", 100, -1)
            .is(er.bg);
        run.oneOffEmployerSteps[6] = t->last();
    }

    // From here on, the employee contributions include the one-off parts, and payout subtracts
    // these sums.
    r.KvEmployee += r.KvOneOff;
    r.RvEmployee += r.RvOneOff;
    r.AvEmployee += r.AvOneOff;
    r.PvEmployee += r.PvOneOff;
    if (t) [[unlikely]] {
        traceSum(run, TF::KvEmployee, "KV-Beitrag des Arbeitnehmers mit Einmalbezug", kRuleOneOffSv,
                 {{TF::KvEmployee, 1}, {TF::KvOneOff, 1}}, r.KvEmployee);
        traceSum(run, TF::RvEmployee, "RV-Beitrag des Arbeitnehmers mit Einmalbezug", kRuleOneOffSv,
                 {{TF::RvEmployee, 1}, {TF::RvOneOff, 1}}, r.RvEmployee);
        traceSum(run, TF::AvEmployee, "AV-Beitrag des Arbeitnehmers mit Einmalbezug", kRuleOneOffSv,
                 {{TF::AvEmployee, 1}, {TF::AvOneOff, 1}}, r.AvEmployee);
        traceSum(run, TF::PvEmployee, "PV-Beitrag des Arbeitnehmers mit Einmalbezug", kRuleOneOffSv,
                 {{TF::PvEmployee, 1}, {TF::PvOneOff, 1}}, r.PvEmployee);
    }
    return er;
}

template <class Run> GEHALTOR_STAGE void employerRates(Run& run) {
    const IncomeProfile& p = run.profile;
    const bool age64Employer = p.Age64 && run.single.KvRate > 0;
    // The Knappschaft extra is doubled because Contribution halves the rate, and the employer pays
    // the whole extra: 19.5 + 2 × 6.4 = 32.3 gives a share of 16.15 %.
    double rv = run.single.RvRate + 2 * flag(p.Knappschaft) * run.single.KnappschaftExtraRate;
    // For an employee aged 64 without their own RV or AV rate, the employer pays the law's rates.
    if (run.single.RvRate == 0 && age64Employer) {
        rv =
            fourDecimals(lawSingle(run, params::P::RvRate)) +
            2 * flag(p.Knappschaft) * fourDecimals(lawSingle(run, params::P::KnappschaftExtraRate));
    }
    double av = run.single.AvRate;
    if (run.single.AvRate == 0 && age64Employer) {
        av = fourDecimals(lawSingle(run, params::P::AvRate));
    }
    // Stored as doubles in the result; oneOffRates reads them when there is no March clause.
    run.result.RvEmployerRate = rv;
    run.result.AvEmployerRate = av;
    // Mostly the employee's rates, already exact.
    const auto& exact = run.single.exact;
    // The employee's exact Rate is reused when the doubles agree, so that EmployerSide can compare
    // it with the employee's rate and reuse the half share.
    run.rvEmployerRate = rv == run.single.RvRate ? exact.RvRate : rate(rv);
    run.avEmployerRate = av == run.single.AvRate ? exact.AvRate : rate(av);
}

// Stage 12 (LAZ-Konto): the change of contributions when net adjustment 2 is converted pay.
template <class Run> GEHALTOR_STAGE void lazSaving(Run& run) {
    const IncomeProfile& p = run.profile;
    if (p.Deduction2 != Deduction2Type::LazKonto) {
        traceFixed(run, TF::LazSvSaving, "Beitragsersparnis LAZ-Konto", "kein LAZ-Konto", 0,
                   "§ 7 Abs. 1a SGB IV");
        return;
    }
    const double base = run.svBase;
    // The contribution base after the LAZ conversion.
    const double reduced = base - fourDecimals(p.NetAdjustment2);
    const auto diff = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) - Contribution(base, ceiling, rate);
    };
    // The six differences are taken at half shares: KV, PV at the employer's care rate, RV, AV,
    // and both levies with doubled rates. Example at 19.5 %, 3000 reduced by 200: 273.00 − 292.50
    // = −19.50. A reduced base thus gives a negative value, which employerCost adds.
    run.result.LazSvSaving =
        diff(run.single.KvCeiling, run.single.KvRate) +
        diff(run.single.PvCeiling, careRateEmployer(run.single.PvRate, p.CareSaxonyFactor)) +
        diff(run.single.RvCeiling, run.single.RvRate) +
        diff(run.single.AvCeiling, run.single.AvRate) +
        diff(run.single.RvCeiling, 2 * p.Levy1Rate) + diff(run.single.RvCeiling, 2 * p.Levy2Rate);
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 7 Abs. 1a SGB IV";
        t->step(TF::None, "Entgelt nach Umwandlung ins LAZ-Konto", TraceOp::Sum, TR::None, rule)
            .ref(TF::SvBaseMonthly)
            .amount("Umwandlung ins LAZ-Konto", fourDecimals(p.NetAdjustment2), -1)
            .is(reduced);
        const int reducedStep = t->last();
        const struct {
            const char* ceilingName;
            double ceiling;
            double rate;
        } parts[] = {
            {kvCeilingName(p), run.single.KvCeiling, run.single.KvRate},
            {pvCeilingName(p), run.single.PvCeiling,
             careRateEmployer(run.single.PvRate, p.CareSaxonyFactor)},
            {rvCeilingName(p), run.single.RvCeiling, run.single.RvRate},
            {avCeilingName(p), run.single.AvCeiling, run.single.AvRate},
            {rvCeilingName(p), run.single.RvCeiling, 2 * p.Levy1Rate},
            {rvCeilingName(p), run.single.RvCeiling, 2 * p.Levy2Rate},
        };
        // For each part, the reduced step and the full step are recorded. The final sum adds the
        // first and subtracts the second.
        int steps[6][2];
        for (int i = 0; i < 6; ++i) {
            const auto& part = parts[i];
            traceHalfShare(run, TF::None, "Beitrag nach Umwandlung", rule, part.ceilingName,
                           part.ceiling, "Beitragssatz (%)", part.rate,
                           Contribution(reduced, part.ceiling, part.rate), TF::None, reducedStep);
            steps[i][0] = t->last();
            traceHalfShare(run, TF::None, "Beitrag ohne Umwandlung", rule, part.ceilingName,
                           part.ceiling, "Beitragssatz (%)", part.rate,
                           Contribution(base, part.ceiling, part.rate));
            steps[i][1] = t->last();
        }
        TraceStepBuilder b = t->step(TF::LazSvSaving, "Beitragsersparnis LAZ-Konto", TraceOp::Sum,
                                     TR::FourDecimals, rule);
        for (const auto& pair : steps) {
            b.ref(pair[0]).ref(pair[1], -1);
        }
        b.is(run.result.LazSvSaving);
    }
}

// Stage 16: employer contributions, levies and flat taxes.
template <class Run> GEHALTOR_STAGE void EmployerSide(Run& run, const OneOffEmployer& oneOff) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    const double base = run.svBase;
    const double pvEmployer = careRateEmployer(run.single.PvRate, p.CareSaxonyFactor);

    const Money exactBase = r.SvBaseMonthly;
    const auto& exact = run.single.exact;
    const bool halves = run.halvesTaken;
    // The employee's RV half is reused when it was taken and the employer's rate is the same exact
    // rate. Otherwise the share is computed with the employer's rate. The one-off part is added in
    // both cases.
    r.RvEmployer = (halves && run.rvEmployerRate == exact.RvRate
                        ? run.halves.rv
                        : Contribution(exactBase, exact.RvCeiling, run.rvEmployerRate)) +
                   oneOff.rv;
    r.AvEmployer = (halves && run.avEmployerRate == exact.AvRate
                        ? run.halves.av
                        : Contribution(exactBase, exact.AvCeiling, run.avEmployerRate)) +
                   oneOff.av;
    // Voluntary cases cost the employer the entered subsidies plus the one-off parts, instead of
    // statutory shares.
    if (run.voluntary) {
        r.KvEmployer = run.voluntaryInputs.kvSubsidy.amount(p.KvEmployerSubsidy) + oneOff.kv;
        r.PvEmployer = run.voluntaryInputs.pvSubsidy.amount(p.PvEmployerSubsidy) + oneOff.pv;
    } else {
        r.KvEmployer =
            (halves ? run.halves.kv : Contribution(exactBase, exact.KvCeiling, exact.KvRate)) +
            oneOff.kv;
        // The PV half is reused only when the care split leaves the employer's rate equal to the
        // employee's.
        r.PvEmployer = (halves && exact.PvRateEmployer == exact.PvRateEmployee
                            ? run.halves.pv
                            : Contribution(exactBase, exact.PvCeiling, exact.PvRateEmployer)) +
                       oneOff.pv;
    }
    Trace* const t = run.trace;
    // An employer share: the half share on the wage (or a fixed subsidy) plus the one-off part.
    const auto traceEmployer = [&](TraceField field, const char* name, const char* rule,
                                   int oneOffSlot, const char* ceilingName, double ceiling,
                                   double rateValue, bool subsidy, double subsidyValue,
                                   Money value) {
        if (subsidy) {
            traceFixed(run, TF::None, "Zuschuss des Arbeitgebers", "Zuschuss laut Eingabe",
                       subsidyValue, "§ 257 SGB V, § 61 SGB XI");
        } else {
            traceHalfShare(run, TF::None, name, rule, ceilingName, ceiling, "Beitragssatz (%)",
                           rateValue, Contribution(base, ceiling, rateValue));
        }
        t->step(field, name, TraceOp::Sum, TR::FourDecimals, rule)
            .refPrevious()
            .ref(run.oneOffEmployerSteps[oneOffSlot])
            .is(value);
    };
    if (t) [[unlikely]] {
        traceEmployer(TF::RvEmployer, "RV-Arbeitgeberanteil", kRuleRv, 2, rvCeilingName(p),
                      run.single.RvCeiling, r.RvEmployerRate, false, 0, r.RvEmployer);
        traceEmployer(TF::AvEmployer, "AV-Arbeitgeberanteil", kRuleAv, 3, avCeilingName(p),
                      run.single.AvCeiling, r.AvEmployerRate, false, 0, r.AvEmployer);
        traceEmployer(TF::KvEmployer, "KV-Arbeitgeberanteil", kRuleKv, 0, kvCeilingName(p),
                      run.single.KvCeiling, run.single.KvRate, run.voluntary,
                      fourDecimals(p.KvEmployerSubsidy), r.KvEmployer);
        traceEmployer(TF::PvEmployer, "PV-Arbeitgeberanteil", kRulePv, 1, pvCeilingName(p),
                      run.single.PvCeiling, pvEmployer, run.voluntary,
                      fourDecimals(p.PvEmployerSubsidy), r.PvEmployer);
    }
    // times is passed to refPrevious: 2 adds the half share twice, for variants where the employer
    // pays the whole contribution.
    const auto marginalShare = [&](TraceField field, const char* name, const char* ceilingName,
                                   double ceiling, double rateValue, int times, Money value) {
        if (!t) [[likely]] {
            return;
        }
        traceHalfShare(run, TF::None, name, kRuleMarginal, ceilingName, ceiling,
                       "Pauschalbeitrag (%)", rateValue, Contribution(base, ceiling, rateValue));
        t->step(field, name, TraceOp::Sum, TR::FourDecimals, kRuleMarginal)
            .refPrevious(times)
            .is(value);
    };
    const auto marginalNone = [&](TraceField field, const char* name) {
        traceFixed(run, field, name, "geringfügige Beschäftigung: entfällt", 0, kRuleMarginal);
    };

    // The employer's test uses the taxable monthly wage, whereas the employee's test in stage 12
    // used the assessment base.
    run.marginalEmployer = run.taxable <= run.single.MarginalLimit && p.MarginalRulesApply;
    if (run.marginalEmployer) {
        const bool miniJob = fromApril2003(run.year, p.Month);
        switch (p.marginalSvVariant()) {
        case MarginalSvVariant::FlatRvKv:
            // Contribution halves its rate, so 24 means 12 % and 22 or 20 mean 11 % or 10 %: a
            // base of 400 gives RV 48 and, from April 2003, KV 44. This variant also clears the
            // employee's KV, PV and AV.
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 24);
            r.KvEmployer = Contribution(base, run.single.KvCeiling, miniJob ? 22 : 20);
            r.AvEmployer = Money();
            r.PvEmployer = Money();
            r.AvEmployee = Money();
            r.KvEmployee = Money();
            r.PvEmployee = Money();
            marginalShare(TF::RvEmployer, "RV-Pauschalbeitrag des Arbeitgebers", rvCeilingName(p),
                          run.single.RvCeiling, 24, 1, r.RvEmployer);
            marginalShare(TF::KvEmployer, "KV-Pauschalbeitrag des Arbeitgebers", kvCeilingName(p),
                          run.single.KvCeiling, miniJob ? 22 : 20, 1, r.KvEmployer);
            marginalNone(TF::AvEmployer, "AV-Arbeitgeberanteil");
            marginalNone(TF::PvEmployer, "PV-Arbeitgeberanteil");
            marginalNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            marginalNone(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers");
            marginalNone(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers");
            break;
        case MarginalSvVariant::FlatRvOnly:
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 24);
            r.KvEmployer = r.AvEmployer = r.PvEmployer = Money();
            marginalShare(TF::RvEmployer, "RV-Pauschalbeitrag des Arbeitgebers", rvCeilingName(p),
                          run.single.RvCeiling, 24, 1, r.RvEmployer);
            marginalNone(TF::KvEmployer, "KV-Arbeitgeberanteil");
            marginalNone(TF::AvEmployer, "AV-Arbeitgeberanteil");
            marginalNone(TF::PvEmployer, "PV-Arbeitgeberanteil");
            break;
        // Regular shares stay in place, and only AV is dropped on both sides.
        case MarginalSvVariant::RegularWithoutAv:
            r.AvEmployee = Money();
            r.AvEmployer = Money();
            marginalNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            marginalNone(TF::AvEmployer, "AV-Arbeitgeberanteil");
            break;
        case MarginalSvVariant::EmployerPaysAll:
            // The employer pays the whole contribution, as twice the half share. Here the
            // Knappschaft extra enters at its plain rate, not doubled as in employerRates.
            r.RvEmployer = Contribution(base, run.single.RvCeiling,
                                        run.single.RvRate +
                                            flag(p.Knappschaft) * run.single.KnappschaftExtraRate) *
                           2;
            r.AvEmployer = Contribution(base, run.single.AvCeiling, run.single.AvRate) * 2;
            r.KvEmployer = Contribution(base, run.single.KvCeiling, run.single.KvRate) * 2;
            r.PvEmployer = Contribution(base, run.single.PvCeiling, run.single.PvRate) * 2;
            r.KvEmployee = r.RvEmployee = r.AvEmployee = r.PvEmployee = Money();
            marginalShare(TF::RvEmployer, "RV-Beitrag ganz vom Arbeitgeber", rvCeilingName(p),
                          run.single.RvCeiling,
                          run.single.RvRate + flag(p.Knappschaft) * run.single.KnappschaftExtraRate,
                          2, r.RvEmployer);
            marginalShare(TF::AvEmployer, "AV-Beitrag ganz vom Arbeitgeber", avCeilingName(p),
                          run.single.AvCeiling, run.single.AvRate, 2, r.AvEmployer);
            marginalShare(TF::KvEmployer, "KV-Beitrag ganz vom Arbeitgeber", kvCeilingName(p),
                          run.single.KvCeiling, run.single.KvRate, 2, r.KvEmployer);
            marginalShare(TF::PvEmployer, "PV-Beitrag ganz vom Arbeitgeber", pvCeilingName(p),
                          run.single.PvCeiling, run.single.PvRate, 2, r.PvEmployer);
            marginalNone(TF::KvEmployee, "KV-Beitrag des Arbeitnehmers");
            marginalNone(TF::RvEmployee, "RV-Beitrag des Arbeitnehmers");
            marginalNone(TF::AvEmployee, "AV-Beitrag des Arbeitnehmers");
            marginalNone(TF::PvEmployee, "PV-Beitrag des Arbeitnehmers");
            break;
        case MarginalSvVariant::Free:
            r.KvEmployer = r.RvEmployer = r.AvEmployer = r.PvEmployer = Money();
            marginalNone(TF::KvEmployer, "KV-Arbeitgeberanteil");
            marginalNone(TF::RvEmployer, "RV-Arbeitgeberanteil");
            marginalNone(TF::AvEmployer, "AV-Arbeitgeberanteil");
            marginalNone(TF::PvEmployer, "PV-Arbeitgeberanteil");
            break;
        case MarginalSvVariant::PrivateHousehold:
            // The rate 10 means 5 % of the base for each of RV and KV.
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 10);
            r.KvEmployer = Contribution(base, run.single.KvCeiling, 10);
            r.AvEmployer = r.PvEmployer = Money();
            marginalShare(TF::RvEmployer, "RV-Pauschalbeitrag (Privathaushalt)", rvCeilingName(p),
                          run.single.RvCeiling, 10, 1, r.RvEmployer);
            marginalShare(TF::KvEmployer, "KV-Pauschalbeitrag (Privathaushalt)", kvCeilingName(p),
                          run.single.KvCeiling, 10, 1, r.KvEmployer);
            marginalNone(TF::AvEmployer, "AV-Arbeitgeberanteil");
            marginalNone(TF::PvEmployer, "PV-Arbeitgeberanteil");
            break;
        // Any other variant leaves the shares as computed above.
        default:
            break;
        }
        const MarginalSvVariant variant = p.marginalSvVariant();
        if ((variant == MarginalSvVariant::FlatRvKv || variant == MarginalSvVariant::FlatRvOnly ||
             variant == MarginalSvVariant::PrivateHousehold) &&
            p.MarginalRvTopUp) {
            // The top-up is recomputed and overwrites RvEmployee with the same function stage 12
            // used.
            r.RvEmployee = pensionTopUp(run, base);
            if (t) [[unlikely]] {
                t->produce(TF::RvEmployee, "RV-Beitrag des Arbeitnehmers (Aufstockung)");
            }
        }
    }

    Money kvEmployee = r.KvEmployee;
    Money pvEmployee = r.PvEmployee;
    // A negative KV share, where the subsidy exceeds the voluntary contribution, drops both KV and
    // PV from the employee total only. The result fields keep their values.
    if (kvEmployee < Money()) {
        kvEmployee = Money();
        pvEmployee = Money();
    }
    r.SvEmployeeTotal = r.AvEmployee + r.RvEmployee + kvEmployee + pvEmployee;
    r.SvEmployerTotal = r.KvEmployer + r.RvEmployer + r.AvEmployer + r.PvEmployer;
    r.SvTotal = r.SvEmployeeTotal + r.SvEmployerTotal;
    auto& voluntary = run.voluntaryInputs;
    // Without a voluntary contribution, the subsidies are taken back out of the overall total.
    if (voluntary.kvContribution.value(p.KvVoluntaryContribution) == 0) {
        r.SvTotal -= voluntary.pvSubsidy.amount(p.PvEmployerSubsidy) +
                     voluntary.kvSubsidy.amount(p.KvEmployerSubsidy);
    }
    if (t) [[unlikely]] {
        const char* rule = "§ 28d SGB IV, § 28e SGB IV";
        if (kvEmployee == r.KvEmployee) {
            traceSum(run, TF::SvEmployeeTotal, "Sozialversicherung des Arbeitnehmers", rule,
                     {{TF::AvEmployee, 1},
                      {TF::RvEmployee, 1},
                      {TF::KvEmployee, 1},
                      {TF::PvEmployee, 1}},
                     r.SvEmployeeTotal);
        } else {
            traceSum(run, TF::SvEmployeeTotal, "Sozialversicherung des Arbeitnehmers", rule,
                     {{TF::AvEmployee, 1}, {TF::RvEmployee, 1}}, r.SvEmployeeTotal);
        }
        traceSum(
            run, TF::SvEmployerTotal, "Sozialversicherung des Arbeitgebers", rule,
            {{TF::KvEmployer, 1}, {TF::RvEmployer, 1}, {TF::AvEmployer, 1}, {TF::PvEmployer, 1}},
            r.SvEmployerTotal);
        TraceStepBuilder b =
            t->step(TF::SvTotal, "Sozialversicherung gesamt", TraceOp::Sum, TR::FourDecimals, rule);
        b.ref(TF::SvEmployeeTotal).ref(TF::SvEmployerTotal);
        if (fourDecimals(p.KvVoluntaryContribution) == 0) {
            b.amount("Zuschuss des Arbeitgebers zur PV", fourDecimals(p.PvEmployerSubsidy), -1)
                .amount("Zuschuss des Arbeitgebers zur KV", fourDecimals(p.KvEmployerSubsidy), -1);
        }
        b.is(r.SvTotal);
    }

    // Levies use doubled rates on the base up to the RV ceiling: a levy of 1.5 % on 3000 gives 45.
    r.Levy1 = Contribution(base, run.single.RvCeiling, 2 * p.Levy1Rate);
    r.Levy2 = Contribution(base, run.single.RvCeiling, 2 * p.Levy2Rate);
    // The BG base is the pay with tax-free parts, capped at a twelfth of the annual limit. Capped
    // direct insurance is added only when that cap is not reached, and it may then take the base
    // past it.
    const double bgLimit = run.params.BgWageLimit / 12;
    double bgBase = base + run.single.TaxFreeMonthly;
    if (bgBase > bgLimit) {
        bgBase = bgLimit;
    } else if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn) {
        bgBase += run.single.DirectInsurance;
    }
    // Mostly no BG rate is entered, and then there is no contribution, whatever the base.
    r.BgContribution = p.BgRate != 0 ? truncateCent(money(bgBase), rate(p.BgRate), 100) : Money();
    if (t) [[unlikely]] {
        traceHalfShare(run, TF::Levy1, "Umlage U1 (Lohnfortzahlung)", "§ 14 LFZG", rvCeilingName(p),
                       run.single.RvCeiling, "doppelter Umlagesatz (%)", 2 * p.Levy1Rate, r.Levy1);
        traceHalfShare(run, TF::Levy2, "Umlage U2 (Mutterschaft)", "§ 14 LFZG", rvCeilingName(p),
                       run.single.RvCeiling, "doppelter Umlagesatz (%)", 2 * p.Levy2Rate, r.Levy2);
        const char* rule = "§ 153 SGB VII";
        t->step(TF::None, "Entgelt für die Berufsgenossenschaft", TraceOp::Sum, TR::None, rule)
            .ref(TF::SvBaseMonthly)
            .amount("steuerfreie Bezüge", run.single.TaxFreeMonthly)
            .is(base + run.single.TaxFreeMonthly);
        if (base + run.single.TaxFreeMonthly > bgLimit) {
            t->step(TF::None, "Entgelt für die Berufsgenossenschaft (Höchstbetrag)", TraceOp::Fixed,
                    TR::None, rule)
                .param("Höchstjahresarbeitsverdienst je Monat", bgLimit, run.year.year())
                .is(bgBase);
        } else if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn) {
            t->step(TF::None, "Entgelt für die Berufsgenossenschaft mit Direktversicherung",
                    TraceOp::Sum, TR::None, rule)
                .refPrevious()
                .amount("Beitrag zur Direktversicherung", run.single.DirectInsurance)
                .is(bgBase);
        }
        t->step(TF::BgContribution, "Beitrag zur Berufsgenossenschaft", TraceOp::Product,
                TR::TruncateCent, rule)
            .refPrevious()
            .factor("BG-Beitragssatz (%)", p.BgRate)
            .factor("Prozent", 100, -1)
            .is(r.BgContribution);
    }
    if (run.marginalEmployer) {
        // For a marginal employer, the one-off shares of the four insurances are cleared. The
        // levies and BG on the one-off payment are kept.
        r.KvEmployerOneOff = r.RvEmployerOneOff = r.AvEmployerOneOff = r.PvEmployerOneOff = Money();
    } else {
        r.KvEmployerOneOff = oneOff.kv;
        r.RvEmployerOneOff = oneOff.rv;
        r.AvEmployerOneOff = oneOff.av;
        r.PvEmployerOneOff = oneOff.pv;
    }
    r.Levy1OneOff = oneOff.levy1;
    r.Levy2OneOff = oneOff.levy2;
    r.BgOneOff = oneOff.bg;
    if (t) [[unlikely]] {
        const struct {
            TraceField field;
            const char* name;
            int slot;
        } parts[] = {{TF::KvEmployerOneOff, "KV-Arbeitgeberanteil auf den Einmalbezug", 0},
                     {TF::PvEmployerOneOff, "PV-Arbeitgeberanteil auf den Einmalbezug", 1},
                     {TF::RvEmployerOneOff, "RV-Arbeitgeberanteil auf den Einmalbezug", 2},
                     {TF::AvEmployerOneOff, "AV-Arbeitgeberanteil auf den Einmalbezug", 3},
                     {TF::Levy1OneOff, "Umlage U1 auf den Einmalbezug", 4},
                     {TF::Levy2OneOff, "Umlage U2 auf den Einmalbezug", 5},
                     {TF::BgOneOff, "BG-Beitrag auf den Einmalbezug", 6}};
        for (const auto& part : parts) {
            if (run.marginalEmployer && part.slot < 4) {
                marginalNone(part.field, part.name);
            } else {
                t->step(part.field, part.name, TraceOp::Fixed, TR::FourDecimals, kRuleOneOffSv)
                    .ref(run.oneOffEmployerSteps[part.slot])
                    .is(t->steps()[static_cast<std::size_t>(run.oneOffEmployerSteps[part.slot])]
                            .result);
            }
        }
    }

    // Borne by the employer, the flat taxes count as his (none without a flat-taxed amount).
    if (!p.FlatTaxEmployeeBorne && run.flatTax != 0) {
        const Money flatTax = money(run.flatTax);
        const Money flat =
            flatTax + truncateCent(flatTax, rate(run.single.SoliRate), 100) +
            (p.FlatChurchTaxApplies ? truncateCent(flatTax, rate(run.single.FlatChurchTaxRate), 100)
                                    : Money());
        if (!p.DirectInsuranceFromWage && run.oneOff > 0) {
            r.FlatTaxEmployerOneOff = flat;
        } else {
            r.FlatTaxEmployerMonthly = flat;
        }
    }
    if (t) [[unlikely]] {
        const char* rule = "§ 40b EStG, § 40 Abs. 3 EStG";
        const bool inOneOff = !p.DirectInsuranceFromWage && run.oneOff > 0;
        if (!p.FlatTaxEmployeeBorne) {
            TraceStepBuilder b =
                t->step(inOneOff ? TF::FlatTaxEmployerOneOff : TF::FlatTaxEmployerMonthly,
                        inOneOff ? "pauschale Steuern des Arbeitgebers auf den Einmalbezug"
                                 : "pauschale Steuern des Arbeitgebers",
                        TraceOp::Sum, TR::FourDecimals, rule);
            b.ref(TF::FlatTax).ref(TF::FlatSoli);
            if (p.FlatChurchTaxApplies) {
                b.ref(TF::FlatChurch);
            }
            b.is(inOneOff ? r.FlatTaxEmployerOneOff : r.FlatTaxEmployerMonthly);
        }
        if (p.FlatTaxEmployeeBorne || inOneOff) {
            traceFixed(run, TF::FlatTaxEmployerMonthly, "pauschale Steuern des Arbeitgebers",
                       "keine", 0, rule);
        }
        if (p.FlatTaxEmployeeBorne || !inOneOff) {
            traceFixed(run, TF::FlatTaxEmployerOneOff,
                       "pauschale Steuern des Arbeitgebers auf den Einmalbezug", "keine", 0, rule);
        }
    }
    // Example: a flat church rate of 7 and Soli of 5.5 give 1 + 0.07 + 0.055 = 1.125.
    const double factor = 1 + run.single.FlatChurchTaxRate / 100.0 + run.single.SoliRate / 100.0;
    // The 20 % flat tax of a marginal job, or a short-term job, replaces both employer flat-tax
    // fields. The current part is taken on the taxable wage less the one-off payment: 300 × 20 ×
    // 1.125 / 100 = 67.50.
    if ((run.marginalEmployer && p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) ||
        run.shortTerm) {
        r.FlatTaxEmployerMonthly =
            Money::fromDouble((run.taxable - run.oneOff) * p.FlatTaxRate * factor / 100);
        r.FlatTaxEmployerOneOff = Money::fromDouble(run.oneOff * p.FlatTaxRate * factor / 100);
        if (t) [[unlikely]] {
            const char* rule = "§ 40a EStG";
            t->step(TF::None, "Faktor mit Kirchensteuer und Solidaritätszuschlag", TraceOp::Sum,
                    TR::None, rule)
                .factor("Lohnsteuer", 1)
                .factor("pauschale Kirchensteuer (Anteil)", run.single.FlatChurchTaxRate / 100.0)
                .factor("Solidaritätszuschlag (Anteil)", run.single.SoliRate / 100.0)
                .is(factor);
            const int factorStep = t->last();
            t->step(TF::None, "laufender Arbeitslohn", TraceOp::Sum, TR::None, rule)
                .ref(TF::TaxableMonthly)
                .amount("Einmalbezug", run.oneOff, -1)
                .is(run.taxable - run.oneOff);
            t->step(TF::FlatTaxEmployerMonthly, "pauschale Lohnsteuer des Arbeitgebers",
                    TraceOp::Product, TR::FourDecimals, rule)
                .refPrevious()
                .factor("Pauschsteuersatz (%)", p.FlatTaxRate)
                .ref(factorStep)
                .factor("Prozent", 100, -1)
                .is(r.FlatTaxEmployerMonthly);
            t->step(TF::FlatTaxEmployerOneOff, "pauschale Lohnsteuer auf den Einmalbezug",
                    TraceOp::Product, TR::FourDecimals, rule)
                .amount("Einmalbezug", run.oneOff)
                .factor("Pauschsteuersatz (%)", p.FlatTaxRate)
                .ref(factorStep)
                .factor("Prozent", 100, -1)
                .is(r.FlatTaxEmployerOneOff);
        }
    }
    // From April 2003, the 2 % flat tax on the taxable wage is rounded half up to the cent and
    // added to what is already there: 400 gives 8.
    if (run.marginalEmployer && p.marginalTaxOption() == MarginalTaxOption::FreeOrTwoPercent &&
        fromApril2003(run.year, p.Month)) {
        r.FlatTaxEmployerMonthly += roundHalfUpCent(r.TaxableMonthly, Rate::whole(2), 100);
        if (t) [[unlikely]] {
            t->step(TF::None, "einheitliche Pauschsteuer 2 %", TraceOp::Product, TR::HalfUpCent,
                    "§ 40a Abs. 2 EStG")
                .ref(TF::TaxableMonthly)
                .factor("Pauschsteuersatz (%)", 2)
                .factor("Prozent", 100, -1)
                .is(roundHalfUpCent(r.TaxableMonthly, Rate::whole(2), 100));
            t->step(TF::FlatTaxEmployerMonthly, "pauschale Steuern des Arbeitgebers", TraceOp::Sum,
                    TR::FourDecimals, "§ 40a Abs. 2 EStG")
                .ref(TF::FlatTaxEmployerMonthly)
                .refPrevious()
                .is(r.FlatTaxEmployerMonthly);
        }
    }
}

// Stage 17: personnel cost and net ratio.
template <class Run> GEHALTOR_STAGE void employerCost(Run& run) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    // For marginal and short-term jobs, the cost is built from fixed shares of z, the gross
    // without tax-free pay, added to t, the taxable wage. Example: 0.25 equals the 12 % and 11 %
    // flat shares plus the 2 % flat tax.
    if (run.marginalEmployer || run.shortTerm) {
        const double z = r.TotalGross.toDouble() - run.single.TaxFreeMonthly;
        const double t = run.taxable;
        const bool miniJob = fromApril2003(run.year, p.Month);
        const bool twoPercent = p.marginalTaxOption() == MarginalTaxOption::FreeOrTwoPercent;
        double cost = t;
        switch (p.marginalSvVariant()) {
        case MarginalSvVariant::FlatRvKv:
            cost = t + (miniJob ? (twoPercent ? 0.25 : 0.23) : 0.22) * z;
            break;
        case MarginalSvVariant::FlatRvOnly:
            cost = t + (miniJob ? (twoPercent ? 0.14 : 0.12) : 0.12) * z;
            break;
        // This variant starts from the statutory employer total plus z, not from t.
        case MarginalSvVariant::RegularWithoutAv:
            cost = r.SvEmployerTotal.toDouble() + z;
            break;
        case MarginalSvVariant::EmployerPaysAll:
            cost = t + z *
                           (static_cast<double>(run.single.PvRate) + run.single.RvRate +
                            run.single.KvRate + run.single.AvRate) /
                           100;
            break;
        case MarginalSvVariant::PrivateHousehold:
            cost = t + (miniJob ? (twoPercent ? 0.12 : 0.1) : 0.1) * z;
            break;
        default:
            break;
        }
        // The levy helper applies the rate % to the taxable wage, truncated. It serves U1, U2 and
        // the BG rate alike.
        const auto levy = [&](double levyRate) {
            return truncateCent(r.TaxableMonthly, rate(levyRate), 100).toDouble();
        };
        cost += r.ChamberContribution.toDouble() + levy(p.Levy1Rate) + levy(p.Levy2Rate) +
                levy(p.BgRate);
        // Example: 20 % on 400 is 80, and the surcharges 20 × (5.5 + 7) × 400 / 10000 add 10.
        if (p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) {
            cost += p.FlatTaxRate * t / 100 +
                    p.FlatTaxRate *
                        (static_cast<double>(run.single.SoliRate) + run.single.FlatChurchTaxRate) *
                        t / 10000;
        }
        // Short-term employment replaces the cost built so far with the chamber contribution, the
        // net for garnishment and the short-term flat tax with surcharges. NetForGarnishment is
        // set by payout, which must have run first.
        if (run.shortTerm) {
            cost = r.ChamberContribution.toDouble() + r.NetForGarnishment.toDouble() +
                   kShortTermFlatTaxRate * t / 100 +
                   kShortTermFlatTaxRate *
                       (static_cast<double>(run.single.SoliRate) + run.single.FlatChurchTaxRate) *
                       t / 10000;
        }
        // Tax-free pay is added last, after either formula.
        cost += run.single.TaxFreeMonthly;
        r.EmployerCost = Money::fromDouble(cost);
        if (Trace* tr = run.trace) [[unlikely]] {
            // Recorded as the engine adds it up: the pieces, then their running sum.
            const char* rule = "§ 28e SGB IV, § 40a EStG, § 249b SGB V, § 172 Abs. 3 SGB VI";
            tr->step(TF::None, "Gesamtbrutto ohne steuerfreie Bezüge", TraceOp::Sum, TR::None, rule)
                .ref(TF::TotalGross)
                .amount("steuerfreie Bezüge", run.single.TaxFreeMonthly, -1)
                .is(z);
            const int zStep = tr->last();
            double running = t;
            switch (p.marginalSvVariant()) {
            case MarginalSvVariant::FlatRvKv:
            case MarginalSvVariant::FlatRvOnly:
            case MarginalSvVariant::PrivateHousehold: {
                const double share = p.marginalSvVariant() == MarginalSvVariant::FlatRvKv
                                         ? (miniJob ? (twoPercent ? 0.25 : 0.23) : 0.22)
                                     : p.marginalSvVariant() == MarginalSvVariant::FlatRvOnly
                                         ? (miniJob ? (twoPercent ? 0.14 : 0.12) : 0.12)
                                         : (miniJob ? (twoPercent ? 0.12 : 0.1) : 0.1);
                tr->step(TF::None, "Pauschalabgaben", TraceOp::Product, TR::None, rule)
                    .factor("Pauschalabgaben (Anteil)", share)
                    .ref(zStep)
                    .is(share * z);
                running = t + share * z;
                tr->step(TF::None, "Lohn mit Pauschalabgaben", TraceOp::Sum, TR::None, rule)
                    .ref(TF::TaxableMonthly)
                    .refPrevious()
                    .is(running);
                break;
            }
            case MarginalSvVariant::RegularWithoutAv:
                running = r.SvEmployerTotal.toDouble() + z;
                tr->step(TF::None, "Lohn mit Arbeitgeberanteilen", TraceOp::Sum, TR::None, rule)
                    .ref(TF::SvEmployerTotal)
                    .ref(zStep)
                    .is(running);
                break;
            case MarginalSvVariant::EmployerPaysAll: {
                const double rates = static_cast<double>(run.single.PvRate) + run.single.RvRate +
                                     run.single.KvRate + run.single.AvRate;
                tr->step(TF::None, "Beitragssätze zusammen", TraceOp::Sum, TR::None, rule)
                    .factor("PV-Beitragssatz (%)", run.single.PvRate)
                    .factor("RV-Beitragssatz (%)", run.single.RvRate)
                    .factor("KV-Beitragssatz (%)", run.single.KvRate)
                    .factor("AV-Beitragssatz (%)", run.single.AvRate)
                    .is(rates);
                tr->step(TF::None, "Beiträge des Arbeitgebers", TraceOp::Product, TR::None, rule)
                    .ref(zStep)
                    .refPrevious()
                    .factor("Prozent", 100, -1)
                    .is(z * rates / 100);
                running = t + z * rates / 100;
                tr->step(TF::None, "Lohn mit Beiträgen", TraceOp::Sum, TR::None, rule)
                    .ref(TF::TaxableMonthly)
                    .refPrevious()
                    .is(running);
                break;
            }
            default:
                tr->step(TF::None, "Lohn", TraceOp::Fixed, TR::None, rule)
                    .ref(TF::TaxableMonthly)
                    .is(running);
                break;
            }
            int runningStep = tr->last();
            const auto levyStep = [&](const char* name, double levyRate) {
                tr->step(TF::None, name, TraceOp::Product, TR::TruncateCent, rule)
                    .ref(TF::TaxableMonthly)
                    .factor("Satz (%)", levyRate)
                    .factor("Prozent", 100, -1)
                    .is(levy(levyRate));
                return tr->last();
            };
            const int l1 = levyStep("Umlage U1", p.Levy1Rate);
            const int l2 = levyStep("Umlage U2", p.Levy2Rate);
            const int bg = levyStep("Beitrag zur Berufsgenossenschaft", p.BgRate);
            const double extras = r.ChamberContribution.toDouble() + levy(p.Levy1Rate) +
                                  levy(p.Levy2Rate) + levy(p.BgRate);
            tr->step(TF::None, "Kammerbeitrag und Umlagen", TraceOp::Sum, TR::None, rule)
                .ref(TF::ChamberContribution)
                .ref(l1)
                .ref(l2)
                .ref(bg)
                .is(extras);
            running += extras;
            tr->step(TF::None, "Personalkosten vor Pauschsteuer", TraceOp::Sum, TR::None, rule)
                .ref(runningStep)
                .refPrevious()
                .is(running);
            runningStep = tr->last();
            const auto flatPart = [&](int flatRate) {
                tr->step(TF::None, "Pauschsteuer", TraceOp::Product, TR::None, rule)
                    .factor("Pauschsteuersatz (%)", flatRate)
                    .ref(TF::TaxableMonthly)
                    .factor("Prozent", 100, -1)
                    .is(flatRate * t / 100);
                const int taxStep = tr->last();
                const double rates =
                    static_cast<double>(run.single.SoliRate) + run.single.FlatChurchTaxRate;
                tr->step(TF::None, "Zuschlagsätze", TraceOp::Sum, TR::None, rule)
                    .factor("Solidaritätszuschlag (%)", run.single.SoliRate)
                    .factor("pauschale Kirchensteuer (%)", run.single.FlatChurchTaxRate)
                    .is(rates);
                tr->step(TF::None, "Zuschläge zur Pauschsteuer", TraceOp::Product, TR::None, rule)
                    .factor("Pauschsteuersatz (%)", flatRate)
                    .refPrevious()
                    .ref(TF::TaxableMonthly)
                    .factor("Zehntausendstel", 10000, -1)
                    .is(flatRate * rates * t / 10000);
                tr->step(TF::None, "Pauschsteuer mit Zuschlägen", TraceOp::Sum, TR::None, rule)
                    .ref(taxStep)
                    .refPrevious()
                    .is(flatRate * t / 100 + flatRate * rates * t / 10000);
                return tr->last();
            };
            if (p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) {
                const int flatStep = flatPart(p.FlatTaxRate);
                running += tr->steps()[static_cast<std::size_t>(flatStep)].result;
                tr->step(TF::None, "Personalkosten mit Pauschsteuer", TraceOp::Sum, TR::None, rule)
                    .ref(runningStep)
                    .ref(flatStep)
                    .is(running);
                runningStep = tr->last();
            }
            if (run.shortTerm) {
                const int flatStep = flatPart(kShortTermFlatTaxRate);
                // flatStep − 3 and flatStep − 1 are the tax step and the surcharge step among the
                // four steps flatPart records. Those references hold only while flatPart keeps its
                // step order.
                tr->step(TF::None, "Personalkosten der kurzfristigen Beschäftigung", TraceOp::Sum,
                         TR::None, "§ 40a Abs. 1 EStG")
                    .ref(TF::ChamberContribution)
                    .ref(TF::NetForGarnishment)
                    .ref(flatStep - 3)
                    .ref(flatStep - 1)
                    .is(r.ChamberContribution.toDouble() + r.NetForGarnishment.toDouble() +
                        kShortTermFlatTaxRate * t / 100 +
                        kShortTermFlatTaxRate *
                            (static_cast<double>(run.single.SoliRate) +
                             run.single.FlatChurchTaxRate) *
                            t / 10000);
                runningStep = tr->last();
            }
            tr->step(TF::EmployerCost, "Personalkosten", TraceOp::Sum, TR::FourDecimals, rule)
                .ref(runningStep)
                .amount("steuerfreie Bezüge", run.single.TaxFreeMonthly)
                .is(r.EmployerCost);
        }
    } else {
        // The regular cost subtracts benefit in kind, which is not paid in cash, and adds the LAZ
        // change, which is negative when the base was reduced.
        Money cost = r.TotalGross + r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff +
                     r.SvEmployerTotal + r.Levy1 + r.Levy2 + r.BgContribution + r.Levy1OneOff +
                     r.Levy2OneOff + r.BgOneOff + r.LazSvSaving -
                     Money::fromDouble(run.single.BenefitInKind);
        // The employer's direct insurance is added only when there is no one-off payment and it is
        // not paid from the wage.
        if (run.oneOff == 0 && !p.DirectInsuranceFromWage) {
            cost += Money::fromDouble(run.single.DirectInsurance);
        }
        r.EmployerCost = cost;
        if (Trace* t = run.trace) [[unlikely]] {
            TraceStepBuilder b = t->step(TF::EmployerCost, "Personalkosten", TraceOp::Sum,
                                         TR::FourDecimals, "§ 28e SGB IV, § 40b EStG, § 14 LFZG");
            b.ref(TF::TotalGross)
                .ref(TF::FlatTaxEmployerMonthly)
                .ref(TF::FlatTaxEmployerOneOff)
                .ref(TF::SvEmployerTotal)
                .ref(TF::Levy1)
                .ref(TF::Levy2)
                .ref(TF::BgContribution)
                .ref(TF::Levy1OneOff)
                .ref(TF::Levy2OneOff)
                .ref(TF::BgOneOff)
                .ref(TF::LazSvSaving)
                .amount("Sachbezüge", fourDecimals(p.BenefitInKind), -1);
            if (run.oneOff == 0 && !p.DirectInsuranceFromWage) {
                b.amount("Direktversicherung des Arbeitgebers", run.single.DirectInsurance);
            }
            b.is(r.EmployerCost);
        }
    }

    // The ratio defaults to 100. Otherwise it is rounded half up to a whole percent: 1850 on 3000
    // gives 61.67 and then 62.
    const double denominator = run.gross + run.oneOff + run.vlAdded;
    const double payout = r.Payout.toDouble();
    r.NetRatio = 100;
    if (payout > 0 && run.taxable > 0 && denominator != 0) {
        r.NetRatio =
            intFloor(0.5 + 100 *
                               (payout + fourDecimals(p.VwlTransfer) - run.single.NetAdjustment1 -
                                run.single.NetAdjustment2 +
                                flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance) /
                               denominator);
    }
}

// Stages 14–15: adjustments shown, payout, net for garnishment, total gross.
template <class Run> GEHALTOR_STAGE void payout(Run& run) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    // The three net adjustments as entered, each signed.
    const double adjustments =
        run.single.NetAdjustment1 + run.single.NetAdjustment2 + run.single.NetAdjustment3;
    // The shown adjustments exclude direct insurance when it is paid from the wage, or whenever
    // the flat-taxed amount has reached the limit.
    const double shown =
        run.allowances.directInsuranceLimit > run.directTaxed
            ? adjustments - flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance
            : adjustments - run.single.DirectInsurance;
    // Benefit in kind and the chamber contribution are shown separately, so both are removed from
    // the other adjustments.
    r.OtherAdjustmentsShown =
        Money::fromDouble(shown - run.single.BenefitInKind) - r.ChamberContribution;

    // With a one-off payment, the payment less the whole direct insurance contribution is paid
    // out. Without one, only insurance paid from the wage is taken off.
    const double rest = run.oneOff > 0
                            ? run.oneOff - run.single.DirectInsurance
                            : -flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance;
    // These sums already include the one-off parts of tax, Soli, church tax and contributions.
    const Money deductions = r.ChamberContribution + r.FlatTaxShown + r.WageTaxMonthly +
                             r.KvEmployee + r.RvEmployee + r.AvEmployee + r.PvEmployee +
                             r.ChurchTaxMonthly + r.SoliMonthly;
    // Example: gross 3000, VL transfer 40, no adjustments and deductions of 1100 give 1860.
    r.Payout = Money::fromDouble(run.gross + run.vlAdded + adjustments -
                                 fourDecimals(p.VwlTransfer) + rest) -
               deductions;
    // The net for garnishment adds the VL transfer back to the payout and removes the net
    // adjustments.
    r.NetForGarnishment = Money::fromDouble(fourDecimals(p.VwlTransfer) - adjustments) + r.Payout;
    r.TotalGross =
        Money::fromDouble(run.gross + run.oneOff + run.single.BenefitInKind + run.vlAdded);
    if (Trace* t = run.trace) [[unlikely]] {
        const char* rule = "§ 38 Abs. 3 EStG, § 28g SGB IV";
        t->step(TF::None, "Be- und Abzüge laut Eingabe", TraceOp::Sum, TR::None,
                "Arbeitsvertrag (§ 611 BGB)")
            .amount("Nettobe-/abzug 1", fourDecimals(p.NetAdjustment1))
            .amount("Nettobe-/abzug 2", fourDecimals(p.NetAdjustment2))
            .amount("Nettobe-/abzug 3", fourDecimals(p.NetAdjustment3))
            .is(adjustments);
        const int adjustmentsStep = t->last();
        TraceStepBuilder shownStep =
            t->step(TF::None, "Be- und Abzüge ohne Direktversicherung", TraceOp::Sum, TR::None,
                    "Arbeitsvertrag (§ 611 BGB), § 40b EStG");
        shownStep.ref(adjustmentsStep);
        if (run.allowances.directInsuranceLimit <= run.directTaxed || p.DirectInsuranceFromWage) {
            shownStep.amount("Direktversicherung", run.single.DirectInsurance, -1);
        }
        shownStep.is(shown);
        t->step(TF::None, "Be- und Abzüge ohne Sachbezüge", TraceOp::Sum, TR::FourDecimals,
                "Arbeitsvertrag (§ 611 BGB), § 8 EStG")
            .refPrevious()
            .amount("Sachbezüge", fourDecimals(p.BenefitInKind), -1)
            .is(Money::fromDouble(shown - fourDecimals(p.BenefitInKind)));
        t->step(TF::OtherAdjustmentsShown, "sonstige Be- und Abzüge", TraceOp::Sum,
                TR::FourDecimals, "Arbeitsvertrag (§ 611 BGB)")
            .refPrevious()
            .ref(TF::ChamberContribution, -1)
            .is(r.OtherAdjustmentsShown);
        if (run.oneOff > 0) {
            t->step(TF::None, "Einmalbezug ohne Direktversicherung", TraceOp::Sum, TR::None, rule)
                .amount("Einmalbezug", run.oneOff)
                .amount("Direktversicherung", run.single.DirectInsurance, -1)
                .is(rest);
        } else {
            t->step(TF::None, "Direktversicherung aus dem Lohn", TraceOp::Fixed, TR::None, rule)
                .amount("Direktversicherung (abgezogen)", rest)
                .is(rest);
        }
        const int restStep = t->last();
        t->step(TF::None, "Auszahlung vor Abzügen", TraceOp::Sum, TR::FourDecimals, rule)
            .amount("Bruttolohn", run.gross)
            .amount("VL-Anteil des Arbeitgebers", run.vlAdded)
            .ref(adjustmentsStep)
            .amount("vermögenswirksame Leistung (Überweisung)", fourDecimals(p.VwlTransfer), -1)
            .ref(restStep)
            .is(Money::fromDouble(run.gross + run.vlAdded + adjustments -
                                  fourDecimals(p.VwlTransfer) + rest));
        const int beforeStep = t->last();
        t->step(TF::None, "gesetzliche Abzüge", TraceOp::Sum, TR::FourDecimals, rule)
            .ref(TF::ChamberContribution)
            .ref(TF::FlatTaxShown)
            .ref(TF::WageTaxMonthly)
            .ref(TF::KvEmployee)
            .ref(TF::RvEmployee)
            .ref(TF::AvEmployee)
            .ref(TF::PvEmployee)
            .ref(TF::ChurchTaxMonthly)
            .ref(TF::SoliMonthly)
            .is(deductions);
        t->step(TF::Payout, "Auszahlung", TraceOp::Sum, TR::FourDecimals, rule)
            .ref(beforeStep)
            .refPrevious(-1)
            .is(r.Payout);
        t->step(TF::None, "Überweisung abzüglich Be- und Abzüge", TraceOp::Sum, TR::FourDecimals,
                "§ 850e ZPO")
            .amount("vermögenswirksame Leistung (Überweisung)", fourDecimals(p.VwlTransfer))
            .ref(adjustmentsStep, -1)
            .is(Money::fromDouble(fourDecimals(p.VwlTransfer) - adjustments));
        t->step(TF::NetForGarnishment, "Nettolohn für die Pfändung", TraceOp::Sum, TR::FourDecimals,
                "§ 850e ZPO")
            .refPrevious()
            .ref(TF::Payout)
            .is(r.NetForGarnishment);
        t->step(TF::TotalGross, "Gesamtbrutto", TraceOp::Sum, TR::FourDecimals,
                "§ 14 SGB IV, § 19 EStG")
            .amount("Bruttolohn", run.gross)
            .amount("Einmalbezug", run.oneOff)
            .amount("Sachbezüge", fourDecimals(p.BenefitInKind))
            .amount("VL-Anteil des Arbeitgebers", run.vlAdded)
            .is(r.TotalGross);
    }
}

// The order follows the data: taxes need the taxable wage, Soli and church tax need the final base
// tax and the one-off tax, and employerRates must run before the one-off contributions and
// EmployerSide. payout must come before EmployerSide and employerCost, which read its totals.
template <class Run> GEHALTOR_STAGE void runStages(Run& run) {
    prepareInputs(run);
    chamberContribution(run);
    taxableWage(run);
    annualTaxes(run);
    oneOffTax(run);
    constantRateAndGauge(run);
    surcharges(run);
    monthlyWageTax(run);
    employerRates(run);
    employeeContributions(run);
    lazSaving(run);
    const OneOffEmployer oneOff = oneOffContributions(run);
    payout(run);
    EmployerSide(run, oneOff);
    employerCost(run);
}

} // namespace

namespace {

GEHALTOR_STAGE CalcResult runWith(IncomeProfile& profile, const YearParameters& params,
                                  Trace* trace, RunCache& cache) {
    // The result starts value-initialized. Every stage writes into it in place through the
    // RunState.
    CalcResult result{};
    // The traced or untraced instantiation is chosen once per call.
    if (trace) {
        RunState<true> run(profile, params, result, trace, cache);
        runStages(run);
    } else {
        RunState<false> run(profile, params, result, nullptr, cache);
        runStages(run);
    }
    return result;
}

} // namespace

GEHALTOR_HOT_PATH CalcResult Recalculate(IncomeProfile& profile, const YearParameters& params,
                                         Trace* trace, RunCache* cache) {
    // Without a cache, a fresh RunCache is used for this call alone, so nothing is kept from
    // earlier runs.
    if (cache) [[likely]] {
        return runWith(profile, params, trace, *cache);
    }
    RunCache fresh;
    return runWith(profile, params, trace, fresh);
}

double ChildBenefit(float childAllowances, bool automatic, CalcYear year) {
    // The count is rounded half up and clamped before flooring: 1.5 gives 2, 0.4 gives 0, and a
    // negative count gives 0.
    const int n = static_cast<int>(intFloor(std::clamp(childAllowances + 0.5f, 0.0f, 1000.0f)));
    if (!automatic || n == 0) {
        return 0;
    }
    double sum = 0;
    // Each child's ordinal is passed, so the amount can depend on the child's position.
    for (int child = 1; child <= n; ++child) {
        sum += childBenefitFor(year, child);
    }
    return sum;
}

} // namespace engine
