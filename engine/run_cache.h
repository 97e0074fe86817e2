#pragma once
// RunCache: what a run keeps for the next run of the same case. Converting the Single inputs to
// their four-decimal values costs a seventh of a run, and between two runs mostly one input
// changes (a dragged gross bar, a word of a batch line); so the cache keeps the last conversion
// of each input and converts again only what changed, compared bit for bit. It holds values
// only, never a result: whatever ran before, a run computes what a fresh cache computes.
// engine::Case owns one (its copies take theirs along); a run without one starts afresh.

#include "engine/contributions.h"
#include "engine/income_profile.h"
#include "engine/money.h"
#include "engine/year_parameters.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

// A Single input's bits as last converted (so a NaN equals itself and −0 is not +0). They start
// as those of 0.0f, whose value is 0.
class SingleBits {
public:
    // Whether v differs from the input last converted; takes its bits if so.
    bool changed(float v) {
        const auto bits = std::bit_cast<std::uint32_t>(v);
        if (bits == m_bits) [[likely]] {
            return false;
        }
        m_bits = bits;
        return true;
    }

private:
    std::uint32_t m_bits = 0;
};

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
    double NetAdjustment1, NetAdjustment2, NetAdjustment3;
    double ChurchTaxRate, ChurchTaxCapRate, MinChurchTax;
    double PersonalAllowance;  // of the year
    double ChildAllowanceUnit; // of the year
    // The card allowance as the month's share (truncated to the cent) and in whole units.
    double cardAllowanceMonthly;
    double cardAllowanceWhole;
    Rate churchRate, churchCapRate; // exact, for the church tax
    // The ceilings and rates of the monthly contributions as exact values, for the half shares.
    struct Exact {
        Money KvCeiling, PvCeiling, RvCeiling, AvCeiling;
        Rate KvRate, RvRate, AvRate, PvRateEmployee, PvRateEmployer;
    } exact;
};

// The Singles of a case. Between two runs mostly the gross changes — a dragged gross bar — or
// one input — a word of a batch line — while converting all of them costs a seventh of a run;
// so the cache keeps the last conversion of each input and converts only what changed.
class SinglesCache {
public:
    const Singles& of(const IncomeProfile& p, const YearParameters& yp) {
        Singles& s = m_singles;
        // Converts an input that changed; says whether it did.
        const auto take = [this](std::size_t i, float v, double& value) {
            if (!m_bits[i].changed(v)) [[likely]] {
                return false;
            }
            value = fourDecimals(v);
            return true;
        };
        bool contributions = false; // an input of the exact contribution values changed
        contributions |= take(0, p.RvCeiling, s.RvCeiling);
        contributions |= take(1, p.RvRate, s.RvRate);
        contributions |= take(2, p.KvCeiling, s.KvCeiling);
        contributions |= take(3, p.KvRate, s.KvRate);
        contributions |= take(4, p.AvRate, s.AvRate);
        contributions |= take(5, p.PvRate, s.PvRate);
        contributions |= take(6, yp.AvCeiling, s.AvCeiling);
        contributions |= take(7, yp.PvCeiling, s.PvCeiling);
        // Nothing is derived from these.
        take(8, p.DirectInsurance, s.DirectInsurance);
        take(9, p.SoliRate, s.SoliRate);
        take(10, p.TaxFreeMonthly, s.TaxFreeMonthly);
        take(11, p.FlatChurchTaxRate, s.FlatChurchTaxRate);
        take(12, yp.KnappschaftExtraRate, s.KnappschaftExtraRate);
        take(13, p.BenefitInKind, s.BenefitInKind);
        take(14, p.ChildAllowances, s.ChildAllowances);
        take(15, p.MarginalLimit, s.MarginalLimit);
        take(16, p.OneOffPayment, s.OneOffPayment);
        take(17, p.PensionIncome, s.PensionIncome);
        take(18, p.ChamberFrom, s.ChamberFrom);
        take(19, p.ChamberMax, s.ChamberMax);
        take(20, p.NetAdjustment1, s.NetAdjustment1);
        take(21, p.NetAdjustment2, s.NetAdjustment2);
        take(22, p.NetAdjustment3, s.NetAdjustment3);
        take(23, yp.PersonalAllowance, s.PersonalAllowance);
        take(24, yp.ChildAllowanceUnit, s.ChildAllowanceUnit);
        take(25, p.MinChurchTax, s.MinChurchTax);
        if (take(26, p.TaxCardAllowance, s.TaxCardAllowance)) [[unlikely]] {
            s.cardAllowanceMonthly =
                truncateCent(Money::fromDouble(s.TaxCardAllowance), 12).toDouble();
            s.cardAllowanceWhole = wholeUnits(Money::fromDouble(s.TaxCardAllowance)).toDouble();
        }
        if (take(27, p.ChurchTaxRate, s.ChurchTaxRate)) [[unlikely]] {
            s.churchRate = Rate::fromSingle(p.ChurchTaxRate);
        }
        if (take(28, p.ChurchTaxCapRate, s.ChurchTaxCapRate)) [[unlikely]] {
            s.churchCapRate = Rate::fromSingle(p.ChurchTaxCapRate);
        }
        if (contributions || p.CareSaxonyFactor != m_careSaxonyFactor) [[unlikely]] {
            m_careSaxonyFactor = p.CareSaxonyFactor;
            s.exact = {Money::fromDouble(s.KvCeiling),
                       Money::fromDouble(s.PvCeiling),
                       Money::fromDouble(s.RvCeiling),
                       Money::fromDouble(s.AvCeiling),
                       Rate::fromDouble(s.KvRate),
                       Rate::fromDouble(s.RvRate),
                       Rate::fromDouble(s.AvRate),
                       Rate::fromDouble(careRateEmployee(s.PvRate, p.CareSaxonyFactor)),
                       Rate::fromDouble(careRateEmployer(s.PvRate, p.CareSaxonyFactor))};
        }
        return s;
    }

private:
    // Every value starts as that of the inputs 0.0f; the care split as factor 1.
    std::array<SingleBits, 29> m_bits{};
    Singles m_singles{};
    int m_careSaxonyFactor = 1;
};

// A Single input that the run itself may set, read where it is needed and converted again only
// when its bits changed since the last read.
class FourDecimalInput {
public:
    // The input as its four-decimal value, and as that amount.
    double value(float v) {
        refresh(v);
        return m_value;
    }
    Money amount(float v) {
        refresh(v);
        return m_amount;
    }

private:
    void refresh(float v) {
        if (m_bits.changed(v)) [[unlikely]] {
            m_value = fourDecimals(v);
            m_amount = Money::fromDouble(m_value);
        }
    }
    SingleBits m_bits;
    double m_value = 0;
    Money m_amount;
};

// The voluntary KV and PV contributions and the employer's subsidies: the automatic KV rounding
// schemes set them during the run.
struct VoluntaryInputs {
    FourDecimalInput kvContribution, kvSubsidy, pvContribution, pvSubsidy;
};

struct RunCache {
    SinglesCache singles;
    VoluntaryInputs voluntary;
    VoluntaryKvMemo voluntaryKv;
};

} // namespace engine
