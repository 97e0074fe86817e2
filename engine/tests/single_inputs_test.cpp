// A recalculation with a cache takes over the converted Single inputs of the run before it where
// they are unchanged. Whatever ran before with the same cache, a case must come out as it does
// with a fresh one.

#include "engine/run_cache.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::caseFor;

// The case computed with a fresh cache, which has converted nothing yet.
CalcResult firstRunOf(IncomeProfile profile, const YearParameters& params) {
    RunCache fresh;
    return Recalculate(profile, params, nullptr, &fresh);
}

// A float input of a profile or of the year's values, and the value a variant gives it.
template <class Owner> struct FloatInput {
    const char* name;
    float Owner::*member;
    float value;
};

struct Variant {
    std::string name;
    IncomeProfile profile;
    YearParameters params;
};

TEST(SingleInputs, EveryRunSeesTheInputsOfItsOwnCase) {
    Case base = caseFor(2004, 6, 3600);
    base.profile().OneOffPayment = 2500;
    base.profile().OneOffMethod = 1;
    base.profile().ChurchTaxRate = 9;
    base.recalculate();
    const IncomeProfile& p0 = base.profile();
    const YearParameters& y0 = base.params();

    // One variant for each Single input a run converts, and for the care split of Sachsen,
    // which enters the converted care rates.
    std::vector<Variant> variants;
    const auto vary = [&](const char* name, auto change) {
        Variant v{name, p0, y0};
        change(v.profile, v.params);
        variants.push_back(v);
    };
    using P = IncomeProfile;
    using Y = YearParameters;
    const FloatInput<P> profileFloats[] = {
        {"RvCeiling", &P::RvCeiling, 3000},
        {"RvRate", &P::RvRate, 20.3f},
        {"KvCeiling", &P::KvCeiling, 3000},
        {"KvRate", &P::KvRate, 15.5f},
        {"AvRate", &P::AvRate, 3.5f},
        {"PvRate", &P::PvRate, 1.95f},
        {"DirectInsurance", &P::DirectInsurance, 146},
        {"SoliRate", &P::SoliRate, 7.5f},
        {"TaxFreeMonthly", &P::TaxFreeMonthly, 120},
        {"FlatChurchTaxRate", &P::FlatChurchTaxRate, 7},
        {"BenefitInKind", &P::BenefitInKind, 200.55f},
        {"ChildAllowances", &P::ChildAllowances, 1.5f},
        {"MarginalLimit", &P::MarginalLimit, 4000},
        {"TaxCardAllowance", &P::TaxCardAllowance, 2400},
        {"TaxCardAllowance negative", &P::TaxCardAllowance, -1200},
        {"OneOffPayment", &P::OneOffPayment, 700},
        {"PensionIncome", &P::PensionIncome, 800},
        {"ChamberFrom", &P::ChamberFrom, 100},
        {"ChamberMax", &P::ChamberMax, 3},
        {"NetAdjustment1", &P::NetAdjustment1, -50},
        {"NetAdjustment2", &P::NetAdjustment2, 80},
        {"NetAdjustment3", &P::NetAdjustment3, 12.34f},
        {"ChurchTaxRate", &P::ChurchTaxRate, 8},
        {"ChurchTaxCapRate", &P::ChurchTaxCapRate, 2.75f},
        {"MinChurchTax", &P::MinChurchTax, 300},
        {"KvCeiling NaN", &P::KvCeiling, std::numeric_limits<float>::quiet_NaN()},
        {"NetAdjustment1 negative zero", &P::NetAdjustment1, -0.0f},
    };
    for (const auto& f : profileFloats) {
        vary(f.name, [&](P& p, Y&) { p.*f.member = f.value; });
    }
    const FloatInput<Y> yearFloats[] = {
        {"AvCeiling", &Y::AvCeiling, 4000},
        {"PvCeiling", &Y::PvCeiling, 3000},
        {"KnappschaftExtraRate", &Y::KnappschaftExtraRate, 1.5f},
        {"PersonalAllowance", &Y::PersonalAllowance, 8000},
        {"ChildAllowanceUnit", &Y::ChildAllowanceUnit, 3000},
    };
    for (const auto& f : yearFloats) {
        vary(f.name, [&](P&, Y& y) { y.*f.member = f.value; });
    }
    // The voluntary KV/PV amounts, which a run sets itself by the automatic rounding schemes,
    // entered by hand (scheme 0); a KV contribution of 0 takes the subsidies off the total.
    const FloatInput<P> voluntaryFloats[] = {
        {"KvVoluntaryContribution by hand", &P::KvVoluntaryContribution, 512.34f},
        {"KvVoluntaryContribution 0 by hand", &P::KvVoluntaryContribution, 0},
        {"KvEmployerSubsidy by hand", &P::KvEmployerSubsidy, 250.55f},
        {"PvVoluntaryContribution by hand", &P::PvVoluntaryContribution, 61.2f},
        {"PvEmployerSubsidy by hand", &P::PvEmployerSubsidy, 30.01f},
    };
    for (const auto& f : voluntaryFloats) {
        vary(f.name, [&](P& p, Y&) {
            p.KvRoundingScheme = 0;
            p.*f.member = f.value;
        });
    }
    vary("CareSaxonyFactor", [](P& p, Y&) { p.CareSaxonyFactor = 2; });
    vary("Knappschaft with the care split", [](P& p, Y& y) {
        p.CareSaxonyFactor = 2;
        p.Knappschaft = true;
        y.KnappschaftExtraRate = 1.2f;
    });

    const CalcResult baseFirst = firstRunOf(p0, y0);
    RunCache cache; // one cache through every run, as a case keeps it
    for (Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const CalcResult expected = firstRunOf(v.profile, v.params);
        IncomeProfile before = p0;
        Recalculate(before, y0, nullptr, &cache);
        IncomeProfile profile = v.profile;
        EXPECT_TRUE(Recalculate(profile, v.params, nullptr, &cache) == expected);
        // And back: the base case again after the variant.
        IncomeProfile again = p0;
        EXPECT_TRUE(Recalculate(again, y0, nullptr, &cache) == baseFirst);
    }
    // The variants differ from the base, so the comparisons above can fail.
    IncomeProfile kv = variants[3].profile;
    EXPECT_FALSE(Recalculate(kv, variants[3].params, nullptr, &cache) == baseFirst);
}

} // namespace
} // namespace engine
