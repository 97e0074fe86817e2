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
struct Singles {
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
    // Inputs the run never writes, read in several stages.
    double BenefitInKind;
    double ChildAllowances;
    double MarginalLimit;
    double TaxCardAllowance;
    double OneOffPayment;
    double PensionIncome;
    double ChamberFrom;
    double ChamberMax;

    Singles(const IncomeProfile& p, const YearParameters& yp)
        : RvCeiling(fourDecimals(p.RvCeiling)), RvRate(fourDecimals(p.RvRate)),
          KvCeiling(fourDecimals(p.KvCeiling)), DirectInsurance(fourDecimals(p.DirectInsurance)),
          KvRate(fourDecimals(p.KvRate)), SoliRate(fourDecimals(p.SoliRate)),
          AvRate(fourDecimals(p.AvRate)), PvRate(fourDecimals(p.PvRate)),
          TaxFreeMonthly(fourDecimals(p.TaxFreeMonthly)),
          FlatChurchTaxRate(fourDecimals(p.FlatChurchTaxRate)),
          AvCeiling(fourDecimals(yp.AvCeiling)), PvCeiling(fourDecimals(yp.PvCeiling)),
          KnappschaftExtraRate(fourDecimals(yp.KnappschaftExtraRate)),
          BenefitInKind(fourDecimals(p.BenefitInKind)),
          ChildAllowances(fourDecimals(p.ChildAllowances)),
          MarginalLimit(fourDecimals(p.MarginalLimit)),
          TaxCardAllowance(fourDecimals(p.TaxCardAllowance)),
          OneOffPayment(fourDecimals(p.OneOffPayment)),
          PensionIncome(fourDecimals(p.PensionIncome)), ChamberFrom(fourDecimals(p.ChamberFrom)),
          ChamberMax(fourDecimals(p.ChamberMax)) {}
};

// Working values handed from stage to stage within one run.
struct Run {
    IncomeProfile& profile;
    const YearParameters& params;
    const Singles single;
    CalcResult& result; // the caller's result, so that it is written in place
    CalcYear year;
    const YearAllowances& allowances;
    ClassValues classValues;
    int splitting = 1; // 2 in class III

    double gross = 0;
    double oneOff = 0;      // E
    double directTaxed = 0; // DirectInsuranceTaxed
    double flatAmount = 0;  // FA
    // The flat tax on direct insurance, and its Soli and church tax borne by the employee.
    double flatTax = 0, flatSoli = 0, flatChurch = 0;
    double taxableBeforeAllowances = 0;
    double taxableAfterDirectInsurance = 0; // before the pension allowance and the card allowance
    double taxable = 0;                     // TaxableMonthly as a number
    double vorsorgepauschale = 0, vorsorgepauschaleFor100More = 0;
    double taxFor100More = 0; // annual tax for 100 more per month (the marginal-rate gauge)
    double svBase = 0;
    bool voluntary = false;
    bool marginalEmployer = false;
    bool shortTerm = false;
    double vlAdded = 0;

    Run(IncomeProfile& p, const YearParameters& yp, CalcResult& r)
        : profile(p), params(yp), single(p, yp), result(r), year(p.Year),
          allowances(YearAllowances::of(p.Year)),
          classValues(ClassValues::of(p.TaxClass, p.ConstantRateMode, p.Year)),
          splitting(classValues.splitting) {}
};

// Stages 1–4: capital-forming benefits, direct insurance, gross, taxable before allowances.
void prepareInputs(Run& run) {
    IncomeProfile& p = run.profile;
    if (run.year.year() < 1999) {
        p.VwlTransfer = std::min(p.VwlTransfer, 78.0f);
        p.VlEmployerShare = std::min(p.VlEmployerShare, 78.0f);
    }
    run.result.VwlTransferShown = Money::fromDouble(fourDecimals(p.VwlTransfer));
    run.result.VlEmployerShareShown = Money::fromDouble(fourDecimals(p.VlEmployerShare));

    run.directTaxed = p.DirectInsuranceCapOn ? std::min<double>(run.single.DirectInsurance,
                                                                run.allowances.directInsuranceLimit)
                                             : run.single.DirectInsurance;
    run.result.DirectInsuranceTaxed = Money::fromDouble(run.directTaxed);
    run.flatAmount = run.directTaxed + fourDecimals(p.DirectInsuranceExtra);
    const Money flatTax = truncateCent(money(run.flatAmount), Rate::whole(p.FlatTaxRate), 100);
    const Money flatSoli = truncateCent(flatTax, rate(run.single.SoliRate), 100);
    const Money flatChurch = truncateCent(flatTax, rate(run.single.FlatChurchTaxRate), 100);
    const bool borne = p.FlatTaxEmployeeBorne;
    run.flatTax = flatTax.toDouble();
    run.flatSoli = borne ? flatSoli.toDouble() : 0.0;
    run.flatChurch = borne ? flatChurch.toDouble() : 0.0;
    run.result.FlatTaxShown =
        borne ? (p.FlatChurchTaxApplies ? flatChurch : Money()) + flatSoli + flatTax : Money();
    // Direct insurance paid out of a one-off payment: its flat taxes belong to the payment, as
    // the employer's do.
    if (!p.DirectInsuranceFromWage && run.single.OneOffPayment > 0) {
        run.result.FlatTaxOneOff = run.result.FlatTaxShown;
    }

    run.gross = p.GrossMonthly.toDouble();
    run.oneOff = run.single.OneOffPayment;
    run.vlAdded = flag(p.VlAddedToGross) * fourDecimals(p.VlEmployerShare);
    run.shortTerm = p.employment() == Employment::ShortTerm;
    run.result.TaxableBeforeAllowances = Money::fromDouble(run.gross + run.single.BenefitInKind -
                                                           run.single.TaxFreeMonthly + run.vlAdded);
    run.taxableBeforeAllowances = run.result.TaxableBeforeAllowances.toDouble();
}

// Stage 5: Arbeitnehmerkammer.
void chamberContribution(Run& run) {
    const IncomeProfile& p = run.profile;
    const double base = run.taxableBeforeAllowances + run.single.TaxFreeMonthly + run.oneOff;
    const auto chamber = [&](double b) {
        Money c;
        if (run.single.ChamberFrom <= b) {
            c = HalfTruncated(b, b + 1, 2.0 * fourDecimals(p.ChamberRate));
        }
        if (run.single.ChamberMax > 0) {
            c = min(c, Money::fromDouble(run.single.ChamberMax));
        }
        return max(c, Money());
    };
    run.result.ChamberContribution = chamber(base);
    if (run.oneOff != 0) {
        run.result.ChamberOneOff = run.result.ChamberContribution - chamber(base - run.oneOff);
    }
}

// Stage 6: pension allowance, direct insurance in the taxable wage, TaxableMonthly.
void taxableWage(Run& run) {
    const IncomeProfile& p = run.profile;
    double pension = 0;
    if (p.Age64 || run.single.PensionIncome > 0) {
        pension = PensionAllowanceMonthly(run.year, p.Age64, run.single.PensionIncome,
                                          run.taxableBeforeAllowances + run.single.TaxFreeMonthly);
    }
    run.result.PensionAllowance = Money::fromDouble(pension);

    run.taxableAfterDirectInsurance = run.taxableBeforeAllowances;
    const double limit = run.allowances.directInsuranceLimit;
    if (p.DirectInsuranceFromWage || limit >= run.directTaxed) {
        const double excess =
            p.DirectInsuranceFromWage ? 0.0 : std::max(0.0, run.single.DirectInsurance - limit);
        run.taxableAfterDirectInsurance =
            run.taxableBeforeAllowances + excess -
            flag(p.DirectInsuranceFromWage) * run.directTaxed -
            flag(run.params.FlatTaxReducesTaxable) *
                (flag(p.FlatChurchTaxApplies) * run.flatChurch + run.flatSoli +
                 flag(p.FlatTaxEmployeeBorne) * run.flatTax);
    }
    const double cardMonthly = truncateCent(money(run.single.TaxCardAllowance), 12).toDouble();
    run.result.TaxableMonthly =
        Money::fromDouble(run.taxableAfterDirectInsurance - pension - cardMonthly);
    run.taxable = run.result.TaxableMonthly.toDouble();
}

double classTax(const Run& run, double z) {
    const IncomeProfile& p = run.profile;
    if (p.TaxClass >= 5) {
        double tax = ClassVTax(static_cast<float>(z), run.year);
        // Kept from the official 2002/2003 tables; ClassVTax never yields 3 there.
        if (p.TaxClass == 6 && tax == 3 && (run.year.year() == 2002 || run.year.year() == 2003)) {
            tax = 0;
        }
        return tax;
    }
    return tariffForClass(z, run.year, p.LowIncomeReliefOff, p.TaxClass);
}

// Stage 7: annual wage tax and base tax by the table step of the year.
void annualTaxes(Run& run) {
    const IncomeProfile& p = run.profile;
    const double w2 = run.taxableAfterDirectInsurance - run.result.PensionAllowance.toDouble();
    const double annual = 12 * (run.taxable + 0.0067);
    const double annual2 = 12 * (w2 + 0.0067);
    const TableStep step = tableStep(run.year, annual, annual2);

    if (p.TaxClass < 5) {
        run.vorsorgepauschale = Vorsorgepauschale(run.splitting, step.u, p.SpecialTable, run.year);
        run.vorsorgepauschaleFor100More =
            Vorsorgepauschale(run.splitting, step.u + 1200, p.SpecialTable, run.year);
    }
    run.result.Vorsorgepauschale = p.ConstantRateMode ? 0 : run.vorsorgepauschale;

    const double childUnit = fourDecimals(run.params.ChildAllowanceUnit);
    const double specialExpense =
        run.classValues.specialExpenseFactor * run.allowances.specialExpenseAllowance;
    double shown = wholeUnits(run.result.PensionAllowance * 12).toDouble() +
                   wholeUnits(money(run.single.TaxCardAllowance)).toDouble() +
                   run.classValues.employeeAllowance + specialExpense +
                   run.classValues.householdAllowance + run.vorsorgepauschale +
                   run.classValues.personalAllowanceShown *
                       static_cast<double>(fourDecimals(run.params.PersonalAllowance));
    if (run.year.year() == 1995) {
        shown += run.classValues.childFactor * static_cast<double>(run.single.ChildAllowances) *
                 childUnit;
    }
    run.result.AllowanceSum = shown;
    run.result.ChildAllowanceSum =
        static_cast<double>(run.single.ChildAllowances) * run.classValues.childFactor * childUnit;

    const double t = (p.TaxClass == 6 && run.year.year() <= 2001) ? 2 : 0;
    const double k =
        run.classValues.childFactor * static_cast<double>(run.single.ChildAllowances) * childUnit;
    const double common = step.m - t - run.classValues.employeeAllowance - specialExpense -
                          run.classValues.householdAllowance - run.vorsorgepauschale;
    double zb = common - k;
    double zw = common - flag(p.ChildAllowanceInWageTax) * k;
    run.result.ZvEBase = zb;
    if (p.TaxClass == 3) {
        zb /= 2;
        zw /= 2;
    }
    zb = roundToStep(run.year, zb);
    zw = roundToStep(run.year, zw);

    run.result.BaseTaxAnnual = classTax(run, zb) * run.splitting;
    run.result.WageTaxAnnual = classTax(run, zw) * run.splitting;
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
    }
}

// Stage 8: tax on the one-off payment by the difference of two annual taxes.
void oneOffTax(Run& run) {
    const IncomeProfile& p = run.profile;
    if (run.oneOff == 0) {
        return;
    }
    const double tm = run.taxable;
    const double fd =
        run.flatAmount + flag(run.params.FlatTaxReducesTaxable) *
                             (flag(p.FlatChurchTaxApplies) * run.flatChurch + run.flatSoli +
                              flag(p.FlatTaxEmployeeBorne) * run.flatTax);
    const bool exceedsLimit =
        !p.DirectInsuranceFromWage && run.allowances.directInsuranceLimit < run.directTaxed;
    const double v = exceedsLimit ? fd : 0.0;
    const int month = std::max(1, p.Month);
    const double exactBase =
        12.0 * (fourDecimals(p.TaxableSoFar) + tm) / month + fourDecimals(p.OneOffSoFar);
    double a0 = 0;
    double a1 = 0;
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
    const double tax = AnnualTax(a1, p.TaxClass, p.SpecialTable, run.year, p.LowIncomeReliefOff) -
                       AnnualTax(a0, p.TaxClass, p.SpecialTable, run.year, p.LowIncomeReliefOff);
    run.result.OneOffTax = Money::fromDouble(tax);
    run.result.OneOffSoli = truncateCent(run.result.OneOffTax, rate(run.single.SoliRate), 100);
    run.result.OneOffChurch =
        truncateCent(run.result.OneOffTax, Rate::fromSingle(p.ChurchTaxRate), 100);
}

// Stage 9: constant-rate mode, short-term employment and the marginal-rate gauge.
void constantRateAndGauge(Run& run) {
    const IncomeProfile& p = run.profile;
    const Rate constantRate = Rate::fromSingle(p.ConstantRate);
    if (p.ConstantRateMode) {
        const Money annual = run.result.TaxableBeforeAllowances * 12;
        run.result.WageTaxAnnual = roundTwoDecimals(annual, constantRate).toDouble();
        run.result.BaseTaxAnnual = truncateCent(annual, constantRate).toDouble();
        run.taxFor100More = truncateCent(annual + Money::whole(12 * 1200), constantRate).toDouble();
    }
    if (run.shortTerm) {
        run.result.WageTaxAnnual = 0;
        run.result.BaseTaxAnnual = 0;
        run.taxFor100More = 0;
    }
    if (p.ConstantRateMode) {
        run.result.MarginalTaxRate = 100 * constantRate.toDouble();
    } else {
        run.result.MarginalTaxRate =
            std::clamp(intFloor((run.taxFor100More - run.result.WageTaxAnnual) / 12), 0.0, 100.0);
    }
}

// Stage 10: Solidaritätszuschlag and Kirchensteuer on the base tax.
void surcharges(Run& run) {
    const IncomeProfile& p = run.profile;
    Money soli;
    if (!p.ConstantRateMode) {
        // The annual Soli in hundredths, a twelfth of it to four decimals, then whole hundredths.
        const Money annualHundredths = money(SoliAnnualCents(
            run.result.BaseTaxAnnual, run.splitting, run.single.SoliRate, run.year));
        const Money monthlyHundredths = Money::fromUnits(
            static_cast<std::int64_t>(exact::roundDiv(annualHundredths.units(), 12)));
        soli = max(Money::fromCents(intOf(monthlyHundredths)) + run.result.OneOffSoli, Money());
    } else if (!p.NoSoliInConstantMode && !run.shortTerm) {
        const Money base = roundTwoDecimals(run.result.TaxableBeforeAllowances * 12,
                                            Rate::fromSingle(p.ConstantRate));
        const Money annualHundredths =
            money(SoliAnnualCents(base.toDouble(), 1, run.single.SoliRate, run.year));
        soli = truncateCent(annualHundredths, 12 * 100);
    }
    run.result.SoliMonthly = soli;

    const Money baseMonthly = truncateCent(money(run.result.BaseTaxAnnual), 12);
    const Money childDeduction =
        run.params.ChurchChildDeduction
            ? money(run.single.ChildAllowances * run.classValues.childFactor * 12.5)
            : Money();
    Money c = truncateCent(baseMonthly - childDeduction, Rate::fromSingle(p.ChurchTaxRate), 100);
    if (fourDecimals(p.ChurchTaxCapRate) > 0) {
        // The cap rate of the monthly zvE to two decimals, taken as a percentage.
        const Money capCents =
            roundTwoDecimals(money(run.result.ZvEBase), Rate::fromSingle(p.ChurchTaxCapRate), 12);
        c = min(c, Money::fromUnits(capCents.units() / 100));
    }
    c = max(c, Money());
    c = max(c + run.result.OneOffChurch, Money());

    if (fourDecimals(p.ChurchTaxRate) > 0 && fourDecimals(p.MinChurchTax) > 0) {
        const Money minimum = money(fourDecimals(p.MinChurchTax));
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
        }
    }
    if (c > money(run.taxable + run.oneOff)) {
        c = Money();
    }
    run.result.ChurchTaxMonthly = c;
}

// Stage 11: the month's wage tax and the tax ratio.
void monthlyWageTax(Run& run) {
    const Money tax = truncateCent(money(run.result.WageTaxAnnual), 12) + run.result.OneOffTax;
    run.result.WageTaxMonthly = max(tax, Money());
    const double denominator = run.gross - run.single.TaxFreeMonthly + run.oneOff + run.vlAdded;
    if (run.gross != 0 && denominator != 0) {
        run.result.TaxRatio =
            intFloor(10000 * run.result.WageTaxMonthly.toDouble() / denominator) / 10000;
    }
}

double svAssessmentBase(const Run& run) {
    const IncomeProfile& p = run.profile;
    double surplus = 0;
    const auto type = p.Deduction2;
    if (run.year.year() >= 2002 &&
        (type == Deduction2Type::UKasse || type == Deduction2Type::Pensionskasse ||
         type == Deduction2Type::Pensionsfonds)) {
        surplus = std::max(
            0.0, std::fabs(fourDecimals(p.NetAdjustment2)) -
                     0.04 * fourDecimals(run.params.tables.rvCeilingFor(false, 0, run.year)));
    }
    double base = 0;
    if (p.SvGrossOverrideOn) {
        base = fourDecimals(p.SvGrossOverride);
    } else {
        base =
            run.taxableBeforeAllowances + (type == Deduction2Type::Pensionsfonds ? 0.0 : surplus);
    }
    if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn && !p.SvGrossOverrideOn) {
        base += std::max(0.0, run.single.DirectInsurance - run.allowances.directInsuranceLimit);
    }
    return base;
}

// Employee's pension top-up of a flat-rate marginal job.
Money pensionTopUp(const Run& run, double wageValue) {
    const IncomeProfile& p = run.profile;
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
void employeeContributions(Run& run) {
    IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    const double base = svAssessmentBase(run);
    run.svBase = base;
    r.SvBaseMonthly = Money::fromDouble(base);
    r.KvAboveCeiling = base > run.single.KvCeiling;
    r.RvAboveCeiling = base > run.single.RvCeiling;
    r.AvAboveCeiling = base > run.single.AvCeiling;
    r.PvAboveCeiling = run.year.year() >= 1995 && base > run.single.PvCeiling;

    const double kvRate = run.single.KvRate;
    const double pvEmployee = careRateEmployee(run.single.PvRate, p.CareSaxonyFactor);
    run.voluntary = base > run.single.KvCeiling || p.KvAlwaysVoluntary;

    const auto normal = [&] {
        r.KvEmployee = Contribution(base, run.single.KvCeiling, kvRate);
        r.PvEmployee = Contribution(base, run.single.PvCeiling, pvEmployee);
        if (run.voluntary) {
            VoluntaryKv(p, p.KvRoundingScheme);
            r.KvEmployee = Money::fromDouble(fourDecimals(p.KvVoluntaryContribution) -
                                             fourDecimals(p.KvEmployerSubsidy));
            r.PvEmployee = Money::fromDouble(fourDecimals(p.PvVoluntaryContribution) -
                                             fourDecimals(p.PvEmployerSubsidy));
        }
        r.RvEmployee = Contribution(base, run.single.RvCeiling, run.single.RvRate);
        r.AvEmployee = Contribution(base, run.single.AvCeiling, run.single.AvRate);
    };

    const bool marginal = base <= run.single.MarginalLimit && p.MarginalRulesApply;
    r.MarginalRegime = marginal && base > 0;
    if (marginal) {
        switch (p.marginalSvVariant()) {
        case MarginalSvVariant::FlatRvKv:
        case MarginalSvVariant::FlatRvOnly:
        case MarginalSvVariant::PrivateHousehold:
            if (p.MarginalRvTopUp) {
                r.RvEmployee = pensionTopUp(run, base);
            }
            break;
        case MarginalSvVariant::RegularWithoutAv:
            normal();
            r.AvEmployee = Money();
            break;
        default:
            break;
        }
        return;
    }

    r.SlidingZoneApplies =
        base > 400 && base < 800 && fromApril2003(run.year, p.Month) && p.SlidingZoneOn;
    if (!r.SlidingZoneApplies) {
        normal();
        return;
    }
    // F·400 + (2 − F)·(W − 400), to the cent; F·400 is a whole number of cents.
    const bool in2003 = run.year.year() == 2003;
    const Money reducedBase =
        Money::fromCents(in2003 ? 23980 : 23808) +
        roundHalfUpCent(money(base) - Money::whole(400), Rate::fromUnits(in2003 ? 14005 : 14048));
    const double reduced = reducedBase.toDouble();
    r.SlidingZoneBase = Money::fromDouble(reduced);
    const auto zone = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) * 2 - Contribution(base, ceiling, rate);
    };
    r.KvEmployee = zone(run.single.KvCeiling, kvRate);
    r.PvEmployee = zone(run.single.PvCeiling, pvEmployee);
    r.AvEmployee = zone(run.single.AvCeiling, run.single.AvRate);
    r.RvEmployee = p.MarginalRvTopUp ? Contribution(base, run.single.RvCeiling, run.single.RvRate)
                                     : zone(run.single.RvCeiling, run.single.RvRate);
    if (run.voluntary) {
        VoluntaryKv(p, p.KvRoundingScheme);
        r.KvEmployee = Money::fromDouble(fourDecimals(p.KvVoluntaryContribution) -
                                         fourDecimals(p.KvEmployerSubsidy));
        r.PvEmployee = Money::fromDouble(fourDecimals(p.PvVoluntaryContribution) -
                                         fourDecimals(p.PvEmployerSubsidy));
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

OneOffRates oneOffRates(const Run& run) {
    const IncomeProfile& p = run.profile;
    const YearTables& t = run.params.tables;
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
    const double rv = run.single.RvRate > 0 ? fourDecimals(t.rvRateFor(prev, 12)) : 0.0;
    const double av = run.single.AvRate > 0 ? fourDecimals(t.avRateFor(prev)) : 0.0;
    const double pv = run.single.PvRate > 0 ? fourDecimals(t.pvRateFor(prev, 12)) : 0.0;
    const double tableExtra = fourDecimals(t.knappschaftExtraFor(prev, 12));
    const double extra = run.single.KnappschaftExtraRate > 0 ? tableExtra : 0.0;
    const bool age64Employer = p.Age64 && run.single.KvRate > 0;
    // The employer's rate as on a monthly wage: the extra while it is on; aged 64 and over
    // without a pension rate of the employee, the table rate and the table extra.
    double rvEr = rv + 2 * flag(p.Knappschaft) * extra;
    if (rv == 0 && age64Employer) {
        rvEr = fourDecimals(t.rvRateFor(prev, 12)) + 2 * flag(p.Knappschaft) * tableExtra;
    }
    const double avEr = av > 0 || age64Employer ? fourDecimals(t.avRateFor(prev)) : 0.0;
    const int east = p.EastStates ? 1 : 0;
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

OneOffEmployer oneOffContributions(Run& run) {
    IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    OneOffEmployer er{};
    if (run.oneOff == 0) {
        return er;
    }
    const OneOffRates rates = oneOffRates(run);
    const double offset = flag(!p.DirectInsuranceFromWage) * run.directTaxed;
    double amount = run.oneOff - offset;
    if (rates.inDm) {
        amount = roundTwoDecimalsValue(run.oneOff * EurFactor) -
                 roundTwoDecimalsValue(offset * EurFactor);
    }
    const auto toCaseCurrency = [&](double v) {
        return rates.inDm ? roundTwoDecimalsValue(v / EurFactor) : v;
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

    const OneOffBranch kv = branch(rates.kv, rates.kvCeiling, fourDecimals(p.SvBaseSoFarKvPv));
    const OneOffBranch rv = branch(rates.rv, rates.rvCeiling, fourDecimals(p.SvBaseSoFarRv));
    const OneOffBranch av = branch(rates.av, rates.avCeiling, fourDecimals(p.SvBaseSoFarAv));
    const OneOffBranch pv = branch(rates.pv, rates.pvCeiling, fourDecimals(p.SvBaseSoFarKvPv));
    r.KvOneOff = notVoluntary != 0 ? contribution(kv) : Money();
    r.RvOneOff = contribution(rv);
    r.AvOneOff = contribution(av);
    r.PvOneOff = notVoluntary != 0 ? contribution(pv) : Money();
    r.OneOffSvShareKv = notVoluntary != 0 ? liable(kv) : Money();
    r.OneOffSvShareRv = liable(rv);
    r.OneOffSvShareAv = liable(av);

    er.kv =
        notVoluntary != 0
            ? contribution(branch(rates.kvEr, rates.kvCeilingEr, fourDecimals(p.SvBaseSoFarKvPv)))
            : Money();
    er.pv =
        notVoluntary != 0
            ? contribution(branch(rates.pvEr, rates.pvCeilingEr, fourDecimals(p.SvBaseSoFarKvPv)))
            : Money();
    er.rv = contribution(branch(rates.rvEr, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)));
    er.av = contribution(branch(rates.avEr, rates.avCeilingEr, fourDecimals(p.SvBaseSoFarAv)));
    er.levy1 =
        contribution(branch(2 * p.Levy1Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)));
    er.levy2 =
        contribution(branch(2 * p.Levy2Rate, rates.rvCeilingEr, fourDecimals(p.SvBaseSoFarRv)));
    er.bg = Money::fromDouble((run.oneOff - offset) * p.BgRate / 100);

    r.KvEmployee += r.KvOneOff;
    r.RvEmployee += r.RvOneOff;
    r.AvEmployee += r.AvOneOff;
    r.PvEmployee += r.PvOneOff;
    return er;
}

void employerRates(Run& run) {
    const IncomeProfile& p = run.profile;
    const YearTables& t = run.params.tables;
    const bool age64Employer = p.Age64 && run.single.KvRate > 0;
    double rv = run.single.RvRate + 2 * flag(p.Knappschaft) * run.single.KnappschaftExtraRate;
    if (run.single.RvRate == 0 && age64Employer) {
        rv = fourDecimals(t.rvRateFor(run.year, p.Month)) +
             2 * flag(p.Knappschaft) * fourDecimals(t.knappschaftExtraFor(run.year, p.Month));
    }
    double av = run.single.AvRate;
    if (run.single.AvRate == 0 && age64Employer) {
        av = fourDecimals(t.avRateFor(run.year));
    }
    run.result.RvEmployerRate = rv;
    run.result.AvEmployerRate = av;
}

// Stage 12 (LAZ-Konto): the change of contributions when net adjustment 2 is converted pay.
void lazSaving(Run& run) {
    const IncomeProfile& p = run.profile;
    if (p.Deduction2 != Deduction2Type::LazKonto) {
        return;
    }
    const double base = run.svBase;
    const double reduced = base - fourDecimals(p.NetAdjustment2);
    const auto diff = [&](double ceiling, double rate) {
        return Contribution(reduced, ceiling, rate) - Contribution(base, ceiling, rate);
    };
    run.result.LazSvSaving =
        diff(run.single.KvCeiling, run.single.KvRate) +
        diff(run.single.PvCeiling, careRateEmployer(run.single.PvRate, p.CareSaxonyFactor)) +
        diff(run.single.RvCeiling, run.single.RvRate) +
        diff(run.single.AvCeiling, run.single.AvRate) +
        diff(run.single.RvCeiling, 2 * p.Levy1Rate) + diff(run.single.RvCeiling, 2 * p.Levy2Rate);
}

// Stage 16: employer contributions, levies and flat taxes.
void EmployerSide(Run& run, const OneOffEmployer& oneOff) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    const double base = run.svBase;
    const double pvEmployer = careRateEmployer(run.single.PvRate, p.CareSaxonyFactor);

    r.RvEmployer = Contribution(base, run.single.RvCeiling, r.RvEmployerRate) + oneOff.rv;
    r.AvEmployer = Contribution(base, run.single.AvCeiling, r.AvEmployerRate) + oneOff.av;
    if (run.voluntary) {
        r.KvEmployer = Money::fromDouble(fourDecimals(p.KvEmployerSubsidy)) + oneOff.kv;
        r.PvEmployer = Money::fromDouble(fourDecimals(p.PvEmployerSubsidy)) + oneOff.pv;
    } else {
        r.KvEmployer = Contribution(base, run.single.KvCeiling, run.single.KvRate) + oneOff.kv;
        r.PvEmployer = Contribution(base, run.single.PvCeiling, pvEmployer) + oneOff.pv;
    }

    run.marginalEmployer = run.taxable <= run.single.MarginalLimit && p.MarginalRulesApply;
    if (run.marginalEmployer) {
        const bool miniJob = fromApril2003(run.year, p.Month);
        switch (p.marginalSvVariant()) {
        case MarginalSvVariant::FlatRvKv:
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 24);
            r.KvEmployer = Contribution(base, run.single.KvCeiling, miniJob ? 22 : 20);
            r.AvEmployer = Money();
            r.PvEmployer = Money();
            r.AvEmployee = Money();
            r.KvEmployee = Money();
            r.PvEmployee = Money();
            break;
        case MarginalSvVariant::FlatRvOnly:
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 24);
            r.KvEmployer = r.AvEmployer = r.PvEmployer = Money();
            break;
        case MarginalSvVariant::RegularWithoutAv:
            r.AvEmployee = Money();
            r.AvEmployer = Money();
            break;
        case MarginalSvVariant::EmployerPaysAll:
            r.RvEmployer = Contribution(base, run.single.RvCeiling,
                                        run.single.RvRate +
                                            flag(p.Knappschaft) * run.single.KnappschaftExtraRate) *
                           2;
            r.AvEmployer = Contribution(base, run.single.AvCeiling, run.single.AvRate) * 2;
            r.KvEmployer = Contribution(base, run.single.KvCeiling, run.single.KvRate) * 2;
            r.PvEmployer = Contribution(base, run.single.PvCeiling, run.single.PvRate) * 2;
            r.KvEmployee = r.RvEmployee = r.AvEmployee = r.PvEmployee = Money();
            break;
        case MarginalSvVariant::Free:
            r.KvEmployer = r.RvEmployer = r.AvEmployer = r.PvEmployer = Money();
            break;
        case MarginalSvVariant::PrivateHousehold:
            r.RvEmployer = Contribution(base, run.single.RvCeiling, 10);
            r.KvEmployer = Contribution(base, run.single.KvCeiling, 10);
            r.AvEmployer = r.PvEmployer = Money();
            break;
        default:
            break;
        }
        const MarginalSvVariant variant = p.marginalSvVariant();
        if ((variant == MarginalSvVariant::FlatRvKv || variant == MarginalSvVariant::FlatRvOnly ||
             variant == MarginalSvVariant::PrivateHousehold) &&
            p.MarginalRvTopUp) {
            r.RvEmployee = pensionTopUp(run, base);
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
    if (fourDecimals(p.KvVoluntaryContribution) == 0) {
        r.SvTotal -= Money::fromDouble(fourDecimals(p.PvEmployerSubsidy)) +
                     Money::fromDouble(fourDecimals(p.KvEmployerSubsidy));
    }

    r.Levy1 = Contribution(base, run.single.RvCeiling, 2 * p.Levy1Rate);
    r.Levy2 = Contribution(base, run.single.RvCeiling, 2 * p.Levy2Rate);
    const double bgLimit = run.params.BgWageLimit / 12;
    double bgBase = base + run.single.TaxFreeMonthly;
    if (bgBase > bgLimit) {
        bgBase = bgLimit;
    } else if (!p.DirectInsuranceFromWage && p.DirectInsuranceCapOn) {
        bgBase += run.single.DirectInsurance;
    }
    r.BgContribution = truncateCent(money(bgBase), rate(p.BgRate), 100);
    if (run.marginalEmployer) {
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

    if (!p.FlatTaxEmployeeBorne) {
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
    const double factor = 1 + run.single.FlatChurchTaxRate / 100.0 + run.single.SoliRate / 100.0;
    if ((run.marginalEmployer && p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) ||
        run.shortTerm) {
        r.FlatTaxEmployerMonthly =
            Money::fromDouble((run.taxable - run.oneOff) * p.FlatTaxRate * factor / 100);
        r.FlatTaxEmployerOneOff = Money::fromDouble(run.oneOff * p.FlatTaxRate * factor / 100);
    }
    if (run.marginalEmployer && p.marginalTaxOption() == MarginalTaxOption::FreeOrTwoPercent &&
        fromApril2003(run.year, p.Month)) {
        r.FlatTaxEmployerMonthly += roundHalfUpCent(r.TaxableMonthly, Rate::whole(2), 100);
    }
}

// Stage 17: personnel cost and net ratio.
void employerCost(Run& run) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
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
        const auto levy = [&](double levyRate) {
            return truncateCent(r.TaxableMonthly, rate(levyRate), 100).toDouble();
        };
        cost += r.ChamberContribution.toDouble() + levy(p.Levy1Rate) + levy(p.Levy2Rate) +
                levy(p.BgRate);
        if (p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) {
            cost += p.FlatTaxRate * t / 100 +
                    p.FlatTaxRate *
                        (static_cast<double>(run.single.SoliRate) + run.single.FlatChurchTaxRate) *
                        t / 10000;
        }
        if (run.shortTerm) {
            cost = r.ChamberContribution.toDouble() + r.NetForGarnishment.toDouble() +
                   kShortTermFlatTaxRate * t / 100 +
                   kShortTermFlatTaxRate *
                       (static_cast<double>(run.single.SoliRate) + run.single.FlatChurchTaxRate) *
                       t / 10000;
        }
        cost += run.single.TaxFreeMonthly;
        r.EmployerCost = Money::fromDouble(cost);
    } else {
        Money cost = r.TotalGross + r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff +
                     r.SvEmployerTotal + r.Levy1 + r.Levy2 + r.BgContribution + r.Levy1OneOff +
                     r.Levy2OneOff + r.BgOneOff + r.LazSvSaving -
                     Money::fromDouble(run.single.BenefitInKind);
        if (run.oneOff == 0 && !p.DirectInsuranceFromWage) {
            cost += Money::fromDouble(run.single.DirectInsurance);
        }
        r.EmployerCost = cost;
    }

    const double denominator = run.gross + run.oneOff + run.vlAdded;
    const double payout = r.Payout.toDouble();
    r.NetRatio = 100;
    if (payout > 0 && run.taxable > 0 && denominator != 0) {
        r.NetRatio =
            intFloor(0.5 + 100 *
                               (payout + fourDecimals(p.VwlTransfer) -
                                fourDecimals(p.NetAdjustment1) - fourDecimals(p.NetAdjustment2) +
                                flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance) /
                               denominator);
    }
}

// Stages 14–15: adjustments shown, payout, net for garnishment, total gross.
void payout(Run& run) {
    const IncomeProfile& p = run.profile;
    CalcResult& r = run.result;
    const double adjustments = static_cast<double>(fourDecimals(p.NetAdjustment1)) +
                               fourDecimals(p.NetAdjustment2) + fourDecimals(p.NetAdjustment3);
    const double shown =
        run.allowances.directInsuranceLimit > run.directTaxed
            ? adjustments - flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance
            : adjustments - run.single.DirectInsurance;
    r.OtherAdjustmentsShown =
        Money::fromDouble(shown - run.single.BenefitInKind) - r.ChamberContribution;

    const double rest = run.oneOff > 0
                            ? run.oneOff - run.single.DirectInsurance
                            : -flag(p.DirectInsuranceFromWage) * run.single.DirectInsurance;
    const Money deductions = r.ChamberContribution + r.FlatTaxShown + r.WageTaxMonthly +
                             r.KvEmployee + r.RvEmployee + r.AvEmployee + r.PvEmployee +
                             r.ChurchTaxMonthly + r.SoliMonthly;
    r.Payout = Money::fromDouble(run.gross + run.vlAdded + adjustments -
                                 fourDecimals(p.VwlTransfer) + rest) -
               deductions;
    r.NetForGarnishment = Money::fromDouble(fourDecimals(p.VwlTransfer) - adjustments) + r.Payout;
    r.TotalGross =
        Money::fromDouble(run.gross + run.oneOff + run.single.BenefitInKind + run.vlAdded);
}

} // namespace

CalcResult Recalculate(IncomeProfile& profile, const YearParameters& params) {
    CalcResult result{};
    Run run(profile, params, result);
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
