#include "engine/recalculate.h"

#include "engine/contributions.h"
#include "engine/one_off.h"
#include "engine/surcharges.h"
#include "engine/tariff.h"
#include "engine/wage_tax.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEurFactor = 1.95583f;

double flag(bool b) {
    return b ? 1.0 : 0.0;
}

// A four-decimal value held as a number, as the Money or Rate it stands for.
Money money(double v) {
    return Money::fromDouble(v);
}
Rate rate(double v) {
    return Rate::fromDouble(v);
}

// The Single inputs read many times in one run, taken as their four-decimal values once.
struct Decimals {
    double RvCeiling;
    double RvRate;
    double KvCeiling;
    double DirectInsurance;
    double KvRate;
    double SoliRate;
    double AvRate;
    double PvRate;
    double TaxFreeMonthly;
    double FlatChurchTaxRate;
    double AvCeiling;
    double PvCeiling;
    double KnappschaftExtraRate;

    Decimals(const IncomeProfile& p, const YearParameters& yp)
        : RvCeiling(cur(p.RvCeiling)), RvRate(cur(p.RvRate)), KvCeiling(cur(p.KvCeiling)),
          DirectInsurance(cur(p.DirectInsurance)), KvRate(cur(p.KvRate)), SoliRate(cur(p.SoliRate)),
          AvRate(cur(p.AvRate)), PvRate(cur(p.PvRate)), TaxFreeMonthly(cur(p.TaxFreeMonthly)),
          FlatChurchTaxRate(cur(p.FlatChurchTaxRate)), AvCeiling(cur(yp.AvCeiling)),
          PvCeiling(cur(yp.PvCeiling)), KnappschaftExtraRate(cur(yp.KnappschaftExtraRate)) {}
};

// Working values handed from stage to stage within one run.
struct Run {
    IncomeProfile& p;
    const YearParameters& yp;
    const Decimals d;
    CalcResult& r; // the caller's result, so that it is written in place
    CalcYear year;
    const YearAllowances& a;
    ClassValues cv;
    int f = 1;

    double gross = 0;
    double oneOff = 0;             // E
    double directTaxed = 0;        // DirectInsuranceTaxed
    double flatAmount = 0;         // FA
    double ft = 0, fs = 0, fk = 0; // flat tax, its Soli and church tax borne by the employee
    double t0 = 0;
    double t1 = 0;
    double taxable = 0; // TaxableMonthly as a number
    double vsp = 0, vsp2 = 0;
    double tp = 0; // annual tax for 100 more per month
    double svBase = 0;
    bool voluntary = false;
    bool marginalEmployer = false;
    bool shortTerm = false;
    double vlAdded = 0;

    Run(IncomeProfile& profile, const YearParameters& params, CalcResult& result)
        : p(profile), yp(params), d(profile, params), r(result), year(profile.Year),
          a(YearAllowances::of(profile.Year)),
          cv(ClassValues::of(profile.TaxClass, profile.ConstantRateMode, profile.Year)),
          f(cv.splitting) {}
};

// Stages 1–4: capital-forming benefits, direct insurance, gross, taxable before allowances.
void prepareInputs(Run& w) {
    IncomeProfile& p = w.p;
    if (w.year.year() < 1999) {
        p.VwlTransfer = std::min(p.VwlTransfer, 78.0f);
        p.VlEmployerShare = std::min(p.VlEmployerShare, 78.0f);
    }
    w.r.VwlTransferShown = Money::fromDouble(cur(p.VwlTransfer));
    w.r.VlEmployerShareShown = Money::fromDouble(cur(p.VlEmployerShare));

    w.directTaxed = p.DirectInsuranceCapOn
                        ? std::min<double>(w.d.DirectInsurance, w.a.directInsuranceLimit)
                        : w.d.DirectInsurance;
    w.r.DirectInsuranceTaxed = Money::fromDouble(w.directTaxed);
    w.flatAmount = w.directTaxed + cur(p.DirectInsuranceExtra);
    const Money flatTax = truncateCent(money(w.flatAmount), Rate::whole(p.FlatTaxRate), 100);
    const Money flatSoli = truncateCent(flatTax, rate(w.d.SoliRate), 100);
    const Money flatChurch = truncateCent(flatTax, rate(w.d.FlatChurchTaxRate), 100);
    const bool borne = p.FlatTaxEmployeeBorne;
    w.ft = flatTax.toDouble();
    w.fs = borne ? flatSoli.toDouble() : 0.0;
    w.fk = borne ? flatChurch.toDouble() : 0.0;
    w.r.FlatTaxShown =
        borne ? (p.FlatChurchTaxApplies ? flatChurch : Money()) + flatSoli + flatTax : Money();

    w.gross = p.GrossMonthly.toDouble();
    w.oneOff = cur(p.OneOffPayment);
    w.vlAdded = flag(p.VlAddedToGross) * cur(p.VlEmployerShare);
    w.shortTerm = p.FlatTaxRate == 25;
    w.r.TaxableBeforeAllowances =
        Money::fromDouble(w.gross + cur(p.BenefitInKind) - w.d.TaxFreeMonthly + w.vlAdded);
    w.t0 = w.r.TaxableBeforeAllowances.toDouble();
}

// Stage 5: Arbeitnehmerkammer.
void chamberContribution(Run& w) {
    const IncomeProfile& p = w.p;
    const double base = w.t0 + w.d.TaxFreeMonthly + w.oneOff;
    Money c;
    if (cur(p.ChamberFrom) <= base) {
        c = HalfTruncated(base, base + 1, 2.0 * cur(p.ChamberRate));
    }
    if (cur(p.ChamberMax) > 0) {
        c = min(c, Money::fromDouble(cur(p.ChamberMax)));
    }
    w.r.ChamberContribution = max(c, Money());
}

// Stage 6: pension allowance, direct insurance in the taxable wage, TaxableMonthly.
void taxableWage(Run& w) {
    const IncomeProfile& p = w.p;
    double pension = 0;
    if (p.Age64 || cur(p.PensionIncome) > 0) {
        pension = PensionAllowanceMonthly(w.year, p.Age64, cur(p.PensionIncome),
                                          w.t0 + w.d.TaxFreeMonthly);
    }
    w.r.PensionAllowance = Money::fromDouble(pension);

    w.t1 = w.t0;
    const double limit = w.a.directInsuranceLimit;
    if (p.DirectInsuranceFromWage || limit >= w.directTaxed) {
        const double excess =
            p.DirectInsuranceFromWage ? 0.0 : std::max(0.0, w.d.DirectInsurance - limit);
        w.t1 = w.t0 + excess - flag(p.DirectInsuranceFromWage) * w.directTaxed -
               flag(w.yp.FlatTaxReducesTaxable) * (flag(p.FlatChurchTaxApplies) * w.fk + w.fs +
                                                   flag(p.FlatTaxEmployeeBorne) * w.ft);
    }
    const double cardMonthly = truncateCent(money(cur(p.TaxCardAllowance)), 12).toDouble();
    w.r.TaxableMonthly = Money::fromDouble(w.t1 - pension - cardMonthly);
    w.taxable = w.r.TaxableMonthly.toDouble();
}

double classTax(const Run& w, double z) {
    const IncomeProfile& p = w.p;
    if (p.TaxClass >= 5) {
        double tax = ClassVTax(static_cast<float>(z), w.year);
        // Kept from the official 2002/2003 tables; ClassVTax never yields 3 there.
        if (p.TaxClass == 6 && tax == 3 && (w.year.year() == 2002 || w.year.year() == 2003)) {
            tax = 0;
        }
        return tax;
    }
    return tariffForClass(z, w.year, p.LowIncomeReliefOff, p.TaxClass);
}

// Stage 7: annual wage tax and base tax by the table step of the year.
void annualTaxes(Run& w) {
    const IncomeProfile& p = w.p;
    const double w2 = w.t1 - w.r.PensionAllowance.toDouble();
    const double annual = 12 * (w.taxable + 0.0067);
    const double annual2 = 12 * (w2 + 0.0067);
    const TableStep step = tableStep(w.year, annual, annual2);

    if (p.TaxClass < 5) {
        w.vsp = Vorsorgepauschale(w.f, step.u, p.SpecialTable, w.year);
        w.vsp2 = Vorsorgepauschale(w.f, step.u + 1200, p.SpecialTable, w.year);
    }
    w.r.Vorsorgepauschale = p.ConstantRateMode ? 0 : w.vsp;

    const double childUnit = cur(w.yp.ChildAllowanceUnit);
    const double specialExpense = w.cv.specialExpenseFactor * w.a.specialExpenseAllowance;
    double shown = wholeUnits(w.r.PensionAllowance * 12).toDouble() +
                   wholeUnits(money(cur(p.TaxCardAllowance))).toDouble() + w.cv.employeeAllowance +
                   specialExpense + w.cv.householdAllowance + w.vsp +
                   w.cv.personalAllowanceShown * static_cast<double>(cur(w.yp.PersonalAllowance));
    if (w.year.year() == 1995) {
        shown += w.cv.childFactor * static_cast<double>(cur(p.ChildAllowances)) * childUnit;
    }
    w.r.AllowanceSum = shown;
    w.r.ChildAllowanceSum =
        static_cast<double>(cur(p.ChildAllowances)) * w.cv.childFactor * childUnit;

    const double t = (p.TaxClass == 6 && w.year.year() <= 2001) ? 2 : 0;
    const double k = w.cv.childFactor * static_cast<double>(cur(p.ChildAllowances)) * childUnit;
    const double common =
        step.m - t - w.cv.employeeAllowance - specialExpense - w.cv.householdAllowance - w.vsp;
    double zb = common - k;
    double zw = common - flag(p.ChildAllowanceInWageTax) * k;
    w.r.ZvEBase = zb;
    if (p.TaxClass == 3) {
        zb /= 2;
        zw /= 2;
    }
    zb = roundToStep(w.year, zb);
    zw = roundToStep(w.year, zw);

    w.r.BaseTaxAnnual = classTax(w, zb) * w.f;
    w.r.WageTaxAnnual = classTax(w, zw) * w.f;
    if (p.TaxClass >= 5) {
        w.tp = classTax(w, zw + 1200) * w.f;
    } else {
        w.tp = classTax(w, zw + (1200 - (w.vsp2 - w.vsp)) / w.f) * w.f;
    }

    // A marginal job below the limit is flat-taxed unless taxed by the tax card.
    if (cur(p.MarginalLimit) >= w.taxable && p.MarginalTaxOption != 1 && p.MarginalRulesApply) {
        w.r.WageTaxAnnual = 0;
        w.r.BaseTaxAnnual = 0;
        w.tp = 0;
    }
}

// Stage 8: tax on the one-off payment by the difference of two annual taxes.
void oneOffTax(Run& w) {
    const IncomeProfile& p = w.p;
    if (w.oneOff == 0) {
        return;
    }
    const double tm = w.taxable;
    const double fd = w.flatAmount + flag(w.yp.FlatTaxReducesTaxable) *
                                         (flag(p.FlatChurchTaxApplies) * w.fk + w.fs +
                                          flag(p.FlatTaxEmployeeBorne) * w.ft);
    const bool exceedsLimit =
        !p.DirectInsuranceFromWage && w.a.directInsuranceLimit < w.directTaxed;
    const double v = exceedsLimit ? fd : 0.0;
    const int month = std::max(1, p.Month);
    const double exactBase = 12.0 * (cur(p.TaxableSoFar) + tm) / month + cur(p.OneOffSoFar);
    double a0 = 0;
    double a1 = 0;
    if (p.DirectInsuranceFromWage) {
        a0 = p.OneOffMethod == 1 ? exactBase : 12 * (tm + 0.0067);
        a1 = a0 + w.oneOff;
    } else if (p.OneOffMethod == 1) {
        a0 = exactBase;
        a1 = a0 + w.oneOff - v;
    } else {
        a0 = 12 * tm;
        a1 = 12 * tm + w.oneOff - v;
    }
    const double tax = AnnualTax(a1, p.TaxClass, p.SpecialTable, w.year, p.LowIncomeReliefOff) -
                       AnnualTax(a0, p.TaxClass, p.SpecialTable, w.year, p.LowIncomeReliefOff);
    w.r.OneOffTax = Money::fromDouble(tax);
    w.r.OneOffSoli = truncateCent(w.r.OneOffTax, rate(w.d.SoliRate), 100);
    w.r.OneOffChurch = truncateCent(w.r.OneOffTax, Rate::fromSingle(p.ChurchTaxRate), 100);
}

// Stage 9: constant-rate mode, short-term employment and the marginal-rate gauge.
void constantRateAndGauge(Run& w) {
    const IncomeProfile& p = w.p;
    const Rate constantRate = Rate::fromSingle(p.ConstantRate);
    if (p.ConstantRateMode) {
        const Money annual = w.r.TaxableBeforeAllowances * 12;
        w.r.WageTaxAnnual = roundTwoDecimals(annual, constantRate).toDouble();
        w.r.BaseTaxAnnual = truncateCent(annual, constantRate).toDouble();
        w.tp = truncateCent(annual + Money::whole(12 * 1200), constantRate).toDouble();
    }
    if (w.shortTerm) {
        w.r.WageTaxAnnual = 0;
        w.r.BaseTaxAnnual = 0;
        w.tp = 0;
    }
    if (p.ConstantRateMode) {
        w.r.MarginalTaxRate = 100 * constantRate.toDouble();
    } else {
        w.r.MarginalTaxRate = std::clamp(intFloor((w.tp - w.r.WageTaxAnnual) / 12), 0.0, 100.0);
    }
}

// Stage 10: Solidaritätszuschlag and Kirchensteuer on the base tax.
void surcharges(Run& w) {
    const IncomeProfile& p = w.p;
    Money soli;
    if (!p.ConstantRateMode) {
        // The annual Soli in hundredths, a twelfth of it to four decimals, then whole hundredths.
        const Money annualHundredths =
            money(SoliAnnualCents(w.r.BaseTaxAnnual, w.f, w.d.SoliRate, w.year));
        const Money monthlyHundredths = Money::fromUnits(
            static_cast<std::int64_t>(exact::roundDiv(annualHundredths.units(), 12)));
        soli = max(Money::fromCents(intOf(monthlyHundredths)) + w.r.OneOffSoli, Money());
    } else if (!p.NoSoliInConstantMode && !w.shortTerm) {
        const Money base =
            roundTwoDecimals(w.r.TaxableBeforeAllowances * 12, Rate::fromSingle(p.ConstantRate));
        const Money annualHundredths =
            money(SoliAnnualCents(base.toDouble(), 1, w.d.SoliRate, w.year));
        soli = truncateCent(annualHundredths, 12 * 100);
    }
    w.r.SoliMonthly = soli;

    const Money baseMonthly = truncateCent(money(w.r.BaseTaxAnnual), 12);
    const Money childDeduction = w.yp.ChurchChildDeduction
                                     ? money(cur(p.ChildAllowances) * w.cv.childFactor * 12.5)
                                     : Money();
    Money c = truncateCent(baseMonthly - childDeduction, Rate::fromSingle(p.ChurchTaxRate), 100);
    if (cur(p.ChurchTaxCapRate) > 0) {
        // The cap rate of the monthly zvE to two decimals, taken as a percentage.
        const Money capCents =
            roundTwoDecimals(money(w.r.ZvEBase), Rate::fromSingle(p.ChurchTaxCapRate), 12);
        c = min(c, Money::fromUnits(capCents.units() / 100));
    }
    c = max(c, Money());
    c = max(c + w.r.OneOffChurch, Money());

    if (cur(p.ChurchTaxRate) > 0 && cur(p.MinChurchTax) > 0) {
        const Money minimum = money(cur(p.MinChurchTax));
        const bool taxed = w.r.WageTaxAnnual > 0;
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
        }
    }
    if (c > money(w.taxable + w.oneOff)) {
        c = Money();
    }
    w.r.ChurchTaxMonthly = c;
}

// Stage 11: the month's wage tax and the tax ratio.
void monthlyWageTax(Run& w) {
    const Money tax = truncateCent(money(w.r.WageTaxAnnual), 12) + w.r.OneOffTax;
    w.r.WageTaxMonthly = max(tax, Money());
    const double denominator = w.gross - w.d.TaxFreeMonthly + w.oneOff + w.vlAdded;
    if (w.gross != 0 && denominator != 0) {
        w.r.TaxRatio = intFloor(10000 * w.r.WageTaxMonthly.toDouble() / denominator) / 10000;
    }
}

double svAssessmentBase(const Run& w) {
    const IncomeProfile& p = w.p;
    double surplus = 0;
    const auto type = p.Deduction2;
    if (w.year.year() >= 2002 &&
        (type == Deduction2Type::UKasse || type == Deduction2Type::Pensionskasse ||
         type == Deduction2Type::Pensionsfonds)) {
        surplus = std::max(0.0, std::fabs(cur(p.NetAdjustment2)) -
                                    0.04 * cur(w.yp.tables.rvCeilingFor(false, 0, w.year)));
    }
    double base = 0;
    if (p.SvGrossOverrideOn) {
        base = cur(p.SvGrossOverride);
    } else {
        base = w.t0 + (type == Deduction2Type::Pensionsfonds ? 0.0 : surplus);
    }
    if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn && !p.SvGrossOverrideOn) {
        base += std::max(0.0, w.d.DirectInsurance - w.a.directInsuranceLimit);
    }
    return base;
}

// Employee's pension top-up of a flat-rate marginal job.
Money pensionTopUp(const Run& w, double wageValue) {
    const IncomeProfile& p = w.p;
    const Rate employerRate =
        Rate::whole((p.MarginalSvVariant == 5 && w.year.year() >= 2002) ? 5 : 12);
    const Money minimumBase = money(w.a.topUpMinimumBase);
    const Money wage = money(wageValue);
    const Rate r = rate(w.d.RvRate);
    // The minimum contribution M·r/100 in hundred-millionths, compared exactly with the wage.
    const exact::Wide minimumContribution =
        static_cast<exact::Wide>(minimumBase.units()) * r.units();
    if (minimumContribution >= static_cast<exact::Wide>(wage.units()) * Money::kScale * 100) {
        return Money();
    }
    if (wage > minimumBase) {
        return roundTwoDecimals(wage, r - employerRate, 100);
    }
    const auto minimumUnits = exact::roundDiv(minimumContribution, Money::kScale * 100);
    return Money::fromUnits(static_cast<std::int64_t>(minimumUnits)) -
           roundTwoDecimals(wage, employerRate, 100);
}

// Stage 12: assessment base and monthly contributions of the employee.
void employeeContributions(Run& w) {
    IncomeProfile& p = w.p;
    CalcResult& r = w.r;
    const double base = svAssessmentBase(w);
    w.svBase = base;
    r.SvBaseMonthly = Money::fromDouble(base);
    r.KvAboveCeiling = base > w.d.KvCeiling;
    r.RvAboveCeiling = base > w.d.RvCeiling;
    r.AvAboveCeiling = base > w.d.AvCeiling;
    r.PvAboveCeiling = w.year.year() >= 1995 && base > w.d.PvCeiling;

    const double kvRate = w.d.KvRate;
    const double pvEmployee = careRateEmployee(w.d.PvRate, p.CareSaxonyFactor);
    w.voluntary = base > w.d.KvCeiling || p.KvAlwaysVoluntary;

    const auto normal = [&] {
        r.KvEmployee = Contribution(base, w.d.KvCeiling, kvRate);
        r.PvEmployee = Contribution(base, w.d.PvCeiling, pvEmployee);
        if (w.voluntary) {
            VoluntaryKv(p, p.KvRoundingScheme);
            r.KvEmployee =
                Money::fromDouble(cur(p.KvVoluntaryContribution) - cur(p.KvEmployerSubsidy));
            r.PvEmployee =
                Money::fromDouble(cur(p.PvVoluntaryContribution) - cur(p.PvEmployerSubsidy));
        }
        r.RvEmployee = Contribution(base, w.d.RvCeiling, w.d.RvRate);
        r.AvEmployee = Contribution(base, w.d.AvCeiling, w.d.AvRate);
    };

    const bool marginal = base <= cur(p.MarginalLimit) && p.MarginalRulesApply;
    r.MarginalRegime = marginal && base > 0;
    if (marginal) {
        switch (p.MarginalSvVariant) {
        case 0:
        case 1:
        case 5:
            if (p.MarginalRvTopUp) {
                r.RvEmployee = pensionTopUp(w, base);
            }
            break;
        case 2:
            normal();
            r.AvEmployee = Money();
            break;
        default:
            break;
        }
        return;
    }

    r.SlidingZoneApplies =
        base > 400 && base < 800 && fromApril2003(w.year, p.Month) && p.SlidingZoneOn;
    if (!r.SlidingZoneApplies) {
        normal();
        return;
    }
    // F·400 + (2 − F)·(W − 400), to the cent; F·400 is a whole number of cents.
    const bool in2003 = w.year.year() == 2003;
    const Money reducedBase =
        Money::fromCents(in2003 ? 23980 : 23808) +
        roundHalfUpCent(money(base) - Money::whole(400), Rate::fromUnits(in2003 ? 14005 : 14048));
    const double reduced = reducedBase.toDouble();
    r.SlidingZoneBase = Money::fromDouble(reduced);
    const auto zone = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) * 2 - Contribution(base, ceiling, rate);
    };
    r.KvEmployee = zone(w.d.KvCeiling, kvRate);
    r.PvEmployee = zone(w.d.PvCeiling, pvEmployee);
    r.AvEmployee = zone(w.d.AvCeiling, w.d.AvRate);
    r.RvEmployee = p.MarginalRvTopUp ? Contribution(base, w.d.RvCeiling, w.d.RvRate)
                                     : zone(w.d.RvCeiling, w.d.RvRate);
    if (w.voluntary) {
        VoluntaryKv(p, p.KvRoundingScheme);
        r.KvEmployee = Money::fromDouble(cur(p.KvVoluntaryContribution) - cur(p.KvEmployerSubsidy));
        r.PvEmployee = Money::fromDouble(cur(p.PvVoluntaryContribution) - cur(p.PvEmployerSubsidy));
    }
}

// Rates and ceilings a one-off payment is assessed with.
struct OneOffRates {
    double kv, pv, rv, av;         // employee
    double kvEr, pvEr, rvEr, avEr; // employer
    double kvCeiling, pvCeiling, rvCeiling, avCeiling;
    double kvCeilingEr, pvCeilingEr, rvCeilingEr, avCeilingEr;
    double monthlyBase;
    int months;
    bool inDm; // settled in the previous year's DM
};

OneOffRates oneOffRates(const Run& w) {
    const IncomeProfile& p = w.p;
    const YearTables& t = w.yp.tables;
    if (!p.MarchClause) {
        const double pvCeiling = w.d.PvCeiling;
        return {w.d.KvRate,
                careRateEmployee(w.d.PvRate, p.CareSaxonyFactor),
                w.d.RvRate,
                w.d.AvRate,
                w.d.KvRate,
                careRateEmployer(w.d.PvRate, p.CareSaxonyFactor),
                w.r.RvEmployerRate,
                w.r.AvEmployerRate,
                w.d.KvCeiling,
                pvCeiling,
                w.d.RvCeiling,
                w.d.AvCeiling,
                w.d.KvCeiling,
                pvCeiling,
                w.d.RvCeiling,
                w.d.AvCeiling,
                w.svBase,
                std::max(1, p.Month),
                false};
    }
    // Settled as if paid in December of the previous year.
    const CalcYear prev{std::max(CalcYear::kFirstCode, w.year.code - 1)};
    const double rv = w.d.RvRate > 0 ? cur(t.rvRateFor(prev, 12)) : 0.0;
    const double av = w.d.AvRate > 0 ? cur(t.avRateFor(prev)) : 0.0;
    const double pv = w.d.PvRate > 0 ? cur(t.pvRateFor(prev, 12)) : 0.0;
    const double tableExtra = cur(t.knappschaftExtraFor(prev, 12));
    const double extra = w.d.KnappschaftExtraRate > 0 ? tableExtra : 0.0;
    const bool age64Employer = p.Age64 && w.d.KvRate > 0;
    // The employer's rate as on a monthly wage: the extra while it is on; aged 64 and over
    // without a pension rate of the employee, the table rate and the table extra.
    double rvEr = rv + 2 * flag(p.Knappschaft) * extra;
    if (rv == 0 && age64Employer) {
        rvEr = cur(t.rvRateFor(prev, 12)) + 2 * flag(p.Knappschaft) * tableExtra;
    }
    const double avEr = av > 0 || age64Employer ? cur(t.avRateFor(prev)) : 0.0;
    const int east = p.EastStates ? 1 : 0;
    return {cur(p.KvRatePrevDecember),
            careRateEmployee(pv, p.CareSaxonyFactor),
            rv,
            av,
            w.d.KvRate > 0 ? cur(p.KvRatePrevDecember) : 0.0,
            careRateEmployer(pv, p.CareSaxonyFactor),
            rvEr,
            avEr,
            cur(t.kvCeilingFor(p.KvArea, prev)),
            cur(t.pvCeilingFor(p.KvArea, prev)),
            cur(t.rvCeilingFor(p.Knappschaft, p.RvArea, prev)),
            cur(t.avCeilingFor(p.RvArea, prev)),
            cur(t.kvCeilingFor(east, prev)),
            cur(t.pvCeilingFor(east, prev)),
            cur(t.rvCeilingFor(p.Knappschaft, east, prev)),
            cur(t.avCeilingFor(east, prev)),
            0.0,
            12,
            w.year.year() == 2002};
}

// Stage 13 and the employer's one-off parts: contributions on the one-off payment.
struct OneOffEmployer {
    Money kv, pv, rv, av, levy1, levy2, bg;
};

OneOffEmployer oneOffContributions(Run& w) {
    IncomeProfile& p = w.p;
    CalcResult& r = w.r;
    OneOffEmployer er{};
    if (w.oneOff == 0) {
        return er;
    }
    const OneOffRates rates = oneOffRates(w);
    const double offset = flag(!p.DirectInsuranceFromWage) * w.directTaxed;
    double amount = w.oneOff - offset;
    if (rates.inDm) {
        amount = roundTwoDecimalsValue(w.oneOff * kEurFactor) -
                 roundTwoDecimalsValue(offset * kEurFactor);
    }
    const auto toCaseCurrency = [&](double v) {
        return rates.inDm ? roundTwoDecimalsValue(v / kEurFactor) : v;
    };
    const auto branch = [&](double rate, double ceiling, double soFar) {
        return OneOffBranch{amount,       rates.monthlyBase, rate,          ceiling,
                            rates.months, p.OneOffMethod,    p.SvDaysTotal, soFar};
    };
    const double notVoluntary = flag(!p.KvAlwaysVoluntary);
    const auto contribution = [&](const OneOffBranch& b) {
        return Money::fromDouble(toCaseCurrency(OneOffContribution(b).toDouble()));
    };
    const auto liable = [&](const OneOffBranch& b) {
        return Money::fromDouble(toCaseCurrency(OneOffLiablePart(b)));
    };

    const OneOffBranch kv = branch(rates.kv, rates.kvCeiling, cur(p.SvBaseSoFarKvPv));
    const OneOffBranch rv = branch(rates.rv, rates.rvCeiling, cur(p.SvBaseSoFarRv));
    const OneOffBranch av = branch(rates.av, rates.avCeiling, cur(p.SvBaseSoFarAv));
    const OneOffBranch pv = branch(rates.pv, rates.pvCeiling, cur(p.SvBaseSoFarKvPv));
    r.KvOneOff = notVoluntary != 0 ? contribution(kv) : Money();
    r.RvOneOff = contribution(rv);
    r.AvOneOff = contribution(av);
    r.PvOneOff = notVoluntary != 0 ? contribution(pv) : Money();
    r.OneOffSvShareKv = notVoluntary != 0 ? liable(kv) : Money();
    r.OneOffSvShareRv = liable(rv);
    r.OneOffSvShareAv = liable(av);

    er.kv = notVoluntary != 0
                ? contribution(branch(rates.kvEr, rates.kvCeilingEr, cur(p.SvBaseSoFarKvPv)))
                : Money();
    er.pv = notVoluntary != 0
                ? contribution(branch(rates.pvEr, rates.pvCeilingEr, cur(p.SvBaseSoFarKvPv)))
                : Money();
    er.rv = contribution(branch(rates.rvEr, rates.rvCeilingEr, cur(p.SvBaseSoFarRv)));
    er.av = contribution(branch(rates.avEr, rates.avCeilingEr, cur(p.SvBaseSoFarAv)));
    er.levy1 = contribution(branch(2 * p.Levy1Rate, rates.rvCeilingEr, cur(p.SvBaseSoFarRv)));
    er.levy2 = contribution(branch(2 * p.Levy2Rate, rates.rvCeilingEr, cur(p.SvBaseSoFarRv)));
    er.bg = Money::fromDouble((w.oneOff - offset) * p.BgRate / 100);

    r.KvEmployee += r.KvOneOff;
    r.RvEmployee += r.RvOneOff;
    r.AvEmployee += r.AvOneOff;
    r.PvEmployee += r.PvOneOff;
    return er;
}

void employerRates(Run& w) {
    const IncomeProfile& p = w.p;
    const YearTables& t = w.yp.tables;
    const bool age64Employer = p.Age64 && w.d.KvRate > 0;
    double rv = w.d.RvRate + 2 * flag(p.Knappschaft) * w.d.KnappschaftExtraRate;
    if (w.d.RvRate == 0 && age64Employer) {
        rv = cur(t.rvRateFor(w.year, p.Month)) +
             2 * flag(p.Knappschaft) * cur(t.knappschaftExtraFor(w.year, p.Month));
    }
    double av = w.d.AvRate;
    if (w.d.AvRate == 0 && age64Employer) {
        av = cur(t.avRateFor(w.year));
    }
    w.r.RvEmployerRate = rv;
    w.r.AvEmployerRate = av;
}

// Stage 12 (LAZ-Konto): the change of contributions when net adjustment 2 is converted pay.
void lazSaving(Run& w) {
    const IncomeProfile& p = w.p;
    if (p.Deduction2 != Deduction2Type::LazKonto) {
        return;
    }
    const double base = w.svBase;
    const double reduced = base - cur(p.NetAdjustment2);
    const auto diff = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) - Contribution(base, ceiling, rate);
    };
    w.r.LazSvSaving = diff(w.d.KvCeiling, w.d.KvRate) +
                      diff(w.d.PvCeiling, careRateEmployer(w.d.PvRate, p.CareSaxonyFactor)) +
                      diff(w.d.RvCeiling, w.d.RvRate) + diff(w.d.AvCeiling, w.d.AvRate) +
                      diff(w.d.RvCeiling, 2 * p.Levy1Rate) + diff(w.d.RvCeiling, 2 * p.Levy2Rate);
}

// Stage 16: employer contributions, levies and flat taxes.
void EmployerSide(Run& w, const OneOffEmployer& oneOff) {
    const IncomeProfile& p = w.p;
    CalcResult& r = w.r;
    const double base = w.svBase;
    const double pvEmployer = careRateEmployer(w.d.PvRate, p.CareSaxonyFactor);

    r.RvEmployer = Contribution(base, w.d.RvCeiling, r.RvEmployerRate) + oneOff.rv;
    r.AvEmployer = Contribution(base, w.d.AvCeiling, r.AvEmployerRate) + oneOff.av;
    if (w.voluntary) {
        r.KvEmployer = Money::fromDouble(cur(p.KvEmployerSubsidy)) + oneOff.kv;
        r.PvEmployer = Money::fromDouble(cur(p.PvEmployerSubsidy)) + oneOff.pv;
    } else {
        r.KvEmployer = Contribution(base, w.d.KvCeiling, w.d.KvRate) + oneOff.kv;
        r.PvEmployer = Contribution(base, w.d.PvCeiling, pvEmployer) + oneOff.pv;
    }

    w.marginalEmployer = w.taxable <= cur(p.MarginalLimit) && p.MarginalRulesApply;
    if (w.marginalEmployer) {
        const bool miniJob = fromApril2003(w.year, p.Month);
        switch (p.MarginalSvVariant) {
        case 0:
            r.RvEmployer = Contribution(base, w.d.RvCeiling, 24);
            r.KvEmployer = Contribution(base, w.d.KvCeiling, miniJob ? 22 : 20);
            r.AvEmployer = Money();
            r.PvEmployer = Money();
            r.AvEmployee = Money();
            r.KvEmployee = Money();
            r.PvEmployee = Money();
            break;
        case 1:
            r.RvEmployer = Contribution(base, w.d.RvCeiling, 24);
            r.KvEmployer = r.AvEmployer = r.PvEmployer = Money();
            break;
        case 2:
            r.AvEmployee = Money();
            r.AvEmployer = Money();
            break;
        case 3:
            r.RvEmployer =
                Contribution(base, w.d.RvCeiling,
                             w.d.RvRate + flag(p.Knappschaft) * w.d.KnappschaftExtraRate) *
                2;
            r.AvEmployer = Contribution(base, w.d.AvCeiling, w.d.AvRate) * 2;
            r.KvEmployer = Contribution(base, w.d.KvCeiling, w.d.KvRate) * 2;
            r.PvEmployer = Contribution(base, w.d.PvCeiling, w.d.PvRate) * 2;
            r.KvEmployee = r.RvEmployee = r.AvEmployee = r.PvEmployee = Money();
            break;
        case 4:
            r.KvEmployer = r.RvEmployer = r.AvEmployer = r.PvEmployer = Money();
            break;
        case 5:
            r.RvEmployer = Contribution(base, w.d.RvCeiling, 10);
            r.KvEmployer = Contribution(base, w.d.KvCeiling, 10);
            r.AvEmployer = r.PvEmployer = Money();
            break;
        default:
            break;
        }
        const int variant = p.MarginalSvVariant;
        if ((variant == 0 || variant == 1 || variant == 5) && p.MarginalRvTopUp) {
            r.RvEmployee = pensionTopUp(w, base);
        }
    }

    Money kvEmployee = r.KvEmployee;
    Money pvEmployee = r.PvEmployee;
    if (kvEmployee < Money()) {
        kvEmployee = Money();
        pvEmployee = Money();
    }
    r.SvEmployeeTotal = r.AvEmployee + r.RvEmployee + kvEmployee + pvEmployee;
    r.SvEmployerTotal = r.KvEmployer + r.RvEmployer + r.AvEmployer + r.PvEmployer;
    r.SvTotal = r.SvEmployeeTotal + r.SvEmployerTotal;
    if (cur(p.KvVoluntaryContribution) == 0) {
        r.SvTotal -= Money::fromDouble(cur(p.PvEmployerSubsidy)) +
                     Money::fromDouble(cur(p.KvEmployerSubsidy));
    }

    r.Levy1 = Contribution(base, w.d.RvCeiling, 2 * p.Levy1Rate);
    r.Levy2 = Contribution(base, w.d.RvCeiling, 2 * p.Levy2Rate);
    const double bgLimit = w.yp.BgWageLimit / 12;
    double bgBase = base + w.d.TaxFreeMonthly;
    if (bgBase > bgLimit) {
        bgBase = bgLimit;
    } else if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn) {
        bgBase += w.d.DirectInsurance;
    }
    r.BgContribution = truncateCent(money(bgBase), rate(p.BgRate), 100);
    r.Levy1OneOff = oneOff.levy1;
    r.Levy2OneOff = oneOff.levy2;
    r.BgOneOff = oneOff.bg;

    if (!p.FlatTaxEmployeeBorne) {
        const Money flatTax = money(w.ft);
        const Money flat =
            flatTax + truncateCent(flatTax, rate(w.d.SoliRate), 100) +
            (p.FlatChurchTaxApplies ? truncateCent(flatTax, rate(w.d.FlatChurchTaxRate), 100)
                                    : Money());
        if (!p.DirectInsuranceFromWage && w.oneOff > 0) {
            r.FlatTaxEmployerOneOff = flat;
        } else {
            r.FlatTaxEmployerMonthly = flat;
        }
    }
    const double factor = 1 + w.d.FlatChurchTaxRate / 100.0 + w.d.SoliRate / 100.0;
    if ((w.marginalEmployer && p.MarginalTaxOption == 2) || w.shortTerm) {
        r.FlatTaxEmployerMonthly =
            Money::fromDouble((w.taxable - w.oneOff) * p.FlatTaxRate * factor / 100);
        r.FlatTaxEmployerOneOff = Money::fromDouble(w.oneOff * p.FlatTaxRate * factor / 100);
    }
    if (w.marginalEmployer && p.MarginalTaxOption == 0 && fromApril2003(w.year, p.Month)) {
        r.FlatTaxEmployerMonthly += roundHalfUpCent(r.TaxableMonthly, Rate::whole(2), 100);
    }
}

// Stage 17: personnel cost and net ratio.
void employerCost(Run& w) {
    const IncomeProfile& p = w.p;
    CalcResult& r = w.r;
    if (w.marginalEmployer || w.shortTerm) {
        const double z = r.TotalGross.toDouble() - w.d.TaxFreeMonthly;
        const double t = w.taxable;
        const bool miniJob = fromApril2003(w.year, p.Month);
        const bool twoPercent = p.MarginalTaxOption == 0;
        double cost = t;
        switch (p.MarginalSvVariant) {
        case 0:
            cost = t + (miniJob ? (twoPercent ? 0.25 : 0.23) : 0.22) * z;
            break;
        case 1:
            cost = t + (miniJob ? (twoPercent ? 0.14 : 0.12) : 0.12) * z;
            break;
        case 2:
            cost = r.SvEmployerTotal.toDouble() + z;
            break;
        case 3:
            cost =
                t +
                z * (static_cast<double>(w.d.PvRate) + w.d.RvRate + w.d.KvRate + w.d.AvRate) / 100;
            break;
        case 5:
            cost = t + (miniJob ? (twoPercent ? 0.12 : 0.1) : 0.1) * z;
            break;
        default:
            break;
        }
        const auto levy = [&](double levyRate) {
            return truncateCent(r.TaxableMonthly, rate(levyRate), 100).toDouble();
        };
        cost += r.ChamberContribution.toDouble() + levy(p.Levy1Rate) + levy(p.Levy2Rate) +
                levy(p.BgRate);
        if (p.MarginalTaxOption == 2) {
            cost += p.FlatTaxRate * t / 100 +
                    p.FlatTaxRate * (static_cast<double>(w.d.SoliRate) + w.d.FlatChurchTaxRate) *
                        t / 10000;
        }
        if (w.shortTerm) {
            cost = r.ChamberContribution.toDouble() + r.NetForGarnishment.toDouble() +
                   25 * t / 100 +
                   25 * (static_cast<double>(w.d.SoliRate) + w.d.FlatChurchTaxRate) * t / 10000;
        }
        cost += w.d.TaxFreeMonthly;
        r.EmployerCost = Money::fromDouble(cost);
    } else {
        Money cost = r.TotalGross + r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff +
                     r.SvEmployerTotal + r.Levy1 + r.Levy2 + r.BgContribution + r.Levy1OneOff +
                     r.Levy2OneOff + r.BgOneOff + r.LazSvSaving -
                     Money::fromDouble(cur(p.BenefitInKind));
        if (w.oneOff == 0 && !p.DirectInsuranceFromWage) {
            cost += Money::fromDouble(w.d.DirectInsurance);
        }
        r.EmployerCost = cost;
    }

    const double denominator = w.gross + w.oneOff + w.vlAdded;
    const double payout = r.Payout.toDouble();
    r.NetRatio = 100;
    if (payout > 0 && w.taxable > 0 && denominator != 0) {
        r.NetRatio = intFloor(0.5 + 100 *
                                        (payout + cur(p.VwlTransfer) - cur(p.NetAdjustment1) -
                                         cur(p.NetAdjustment2) +
                                         flag(p.DirectInsuranceFromWage) * w.d.DirectInsurance) /
                                        denominator);
    }
}

// Stages 14–15: adjustments shown, payout, net for garnishment, total gross.
void payout(Run& w) {
    const IncomeProfile& p = w.p;
    CalcResult& r = w.r;
    const double adjustments =
        static_cast<double>(cur(p.NetAdjustment1)) + cur(p.NetAdjustment2) + cur(p.NetAdjustment3);
    const double shown = w.a.directInsuranceLimit > w.directTaxed
                             ? adjustments - flag(p.DirectInsuranceFromWage) * w.d.DirectInsurance
                             : adjustments - w.d.DirectInsurance;
    r.OtherAdjustmentsShown =
        Money::fromDouble(shown - cur(p.BenefitInKind)) - r.ChamberContribution;

    const double rest = w.oneOff > 0 ? w.oneOff - w.d.DirectInsurance
                                     : -flag(p.DirectInsuranceFromWage) * w.d.DirectInsurance;
    const Money deductions = r.ChamberContribution + r.FlatTaxShown + r.WageTaxMonthly +
                             r.KvEmployee + r.RvEmployee + r.AvEmployee + r.PvEmployee +
                             r.ChurchTaxMonthly + r.SoliMonthly;
    r.Payout = Money::fromDouble(w.gross + w.vlAdded + adjustments - cur(p.VwlTransfer) + rest) -
               deductions;
    r.NetForGarnishment = Money::fromDouble(cur(p.VwlTransfer) - adjustments) + r.Payout;
    r.TotalGross = Money::fromDouble(w.gross + w.oneOff + cur(p.BenefitInKind) + w.vlAdded);
}

} // namespace

CalcResult Recalculate(IncomeProfile& profile, const YearParameters& params) {
    CalcResult result{};
    Run w(profile, params, result);
    prepareInputs(w);
    chamberContribution(w);
    taxableWage(w);
    annualTaxes(w);
    oneOffTax(w);
    constantRateAndGauge(w);
    surcharges(w);
    monthlyWageTax(w);
    employerRates(w);
    employeeContributions(w);
    lazSaving(w);
    const OneOffEmployer oneOff = oneOffContributions(w);
    payout(w);
    EmployerSide(w, oneOff);
    employerCost(w);
    return result;
}

double ChildBenefit(float childAllowances, bool automatic, CalcYear year) {
    const int n = static_cast<int>(intFloor(std::clamp(childAllowances + 0.5f, 0.0f, 1000.0f)));
    if (!automatic || n == 0) {
        return 0;
    }
    double sum = 0;
    for (int child = 1; child <= n; ++child) {
        sum += childBenefitFor(year, child);
    }
    return sum;
}

} // namespace engine
