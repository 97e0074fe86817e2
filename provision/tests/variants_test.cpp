#include "provision/deferred_compensation.h"
#include "provision/variants.h"

#include "profiles/apply_read_profile.h"
#include "profiles/ein_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace provision {
namespace {

using engine::CalcYear;
using engine::Case;
using engine::Deduction2Type;

engine::StartValues plainStart() {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.childAllowances = 0;
    s.newCase.churchLiable = false;
    return s;
}

Case caseOf(int year, Money gross, bool knappschaft = false) {
    Case c(plainStart(), 6);
    c.selectYear(CalcYear::fromYear(year), false);
    if (knappschaft) {
        c.setKnappschaft(true);
    }
    c.setGross(gross);
    return c;
}

Case variantCase(const Case& base, Variant v, Money amount) {
    Case c = base;
    applyVariant(c, v, amount);
    return c;
}

Money cents(std::int64_t n) {
    return Money::fromCents(n);
}

// 2004, class I, 3000: each kind's payout, employer cost and SV base follow its rule for amounts
// below, at and above the 4 % room of 206.
TEST(Variants, KindsFollowTheirRulesAroundTheRoom) {
    const Case base = caseOf(2004, Money::whole(3000));
    const Money limit = svFreeLimit(base);
    ASSERT_EQ(limit, Money::whole(206));
    const Money gross = Money::whole(3000);
    for (const Money a : {Money::whole(100), Money::whole(206), Money::whole(300)}) {
        SCOPED_TRACE(a.toDouble());
        const Money above = engine::max(Money(), a - limit);
        const Case ref = variantCase(base, Variant::Reference, a);
        const Case dv = variantCase(base, Variant::DirectInsurance, a);
        const Case dvAg = variantCase(base, Variant::DvEmployerFinanced, a);
        const Case uk = variantCase(base, Variant::UKasse, a);
        const Case pk = variantCase(base, Variant::Pensionskasse, a);
        const Case pf = variantCase(base, Variant::Pensionsfonds, a);
        const Case laz = variantCase(base, Variant::LazKonto, a);

        // The reference pays A out of the unchanged net.
        EXPECT_EQ(ref.result().Payout, base.result().Payout - a);
        EXPECT_EQ(ref.result().EmployerCost, base.result().EmployerCost);
        EXPECT_EQ(ref.result().SvBaseMonthly, gross);

        // Converted wage: same SV base and cost, the premium up to 146 flat-taxed.
        EXPECT_EQ(dv.result().SvBaseMonthly, gross);
        EXPECT_EQ(dv.result().EmployerCost, base.result().EmployerCost);
        EXPECT_EQ(dv.result().DirectInsuranceTaxed, engine::min(a, Money::whole(146)));

        // Employer-financed: the gross drops by A, the employer pays A on top; the premium's
        // excess over the limit stays SV-liable.
        Case lower = base;
        lower.setGross(gross - a);
        const Money excess = engine::max(Money(), a - Money::whole(146));
        EXPECT_EQ(dvAg.result().SvBaseMonthly, gross - a + excess);
        if (excess == Money()) {
            EXPECT_EQ(dvAg.result().EmployerCost, lower.result().EmployerCost + a);
            // The flat tax the employee bears comes off his payout.
            EXPECT_EQ(dvAg.result().Payout, lower.result().Payout - dvAg.result().FlatTaxShown);
        }

        // U-Kasse and Pensionskasse: tax-free in full, SV-free up to L.
        EXPECT_EQ(uk.result().TaxableBeforeAllowances, gross - a);
        EXPECT_EQ(uk.result().SvBaseMonthly, gross - a + above);
        EXPECT_EQ(pk.result().SvBaseMonthly, gross - a + above);
        EXPECT_EQ(pk.profile().DirectInsuranceExtra, static_cast<float>(above.toDouble()));
        // Pensionsfonds: tax- and SV-free up to L only.
        EXPECT_EQ(pf.result().TaxableBeforeAllowances, gross - engine::min(a, limit));
        EXPECT_EQ(pf.result().SvBaseMonthly, gross - engine::min(a, limit));
        EXPECT_EQ(pf.profile().DirectInsuranceExtra, 0.0f);
        // LAZ-Konto: SV-free in full; the employer's shares on A keep its cost where it was.
        EXPECT_EQ(laz.result().SvBaseMonthly, gross - a);
        EXPECT_GT(laz.result().LazSvSaving, Money());
        EXPECT_EQ(laz.result().EmployerCost, base.result().EmployerCost);

        for (const Case* c : {&uk, &pk, &pf}) {
            EXPECT_LT(c->result().EmployerCost, base.result().EmployerCost);
            EXPECT_GT(c->result().Payout, ref.result().Payout);
        }
        if (above == Money()) {
            // Up to L the three kinds are the same.
            EXPECT_EQ(slotAmounts(uk).payout, slotAmounts(pk).payout);
            EXPECT_EQ(slotAmounts(uk).payout, slotAmounts(pf).payout);
            EXPECT_EQ(slotAmounts(uk).employerCost, slotAmounts(pf).employerCost);
            EXPECT_EQ(pk.result().FlatTaxShown, Money());
        } else {
            // Above L: the Pensionskasse flat-taxes the 94, the Pensionsfonds taxes them with
            // the wage.
            EXPECT_EQ(pk.result().FlatTaxShown,
                      variantCase(base, Variant::DirectInsurance, above).result().FlatTaxShown);
            EXPECT_GT(pk.result().FlatTaxShown, Money());
            EXPECT_LT(pf.result().Payout, uk.result().Payout);
        }
    }
}

// A miner's case: every kind is SV-free up to the general room, not 4 % of the miners' ceiling.
TEST(Variants, KnappschaftUsesTheGeneralRoom) {
    const Case base = caseOf(2004, Money::whole(3000), true);
    ASSERT_TRUE(base.profile().Knappschaft);
    EXPECT_EQ(svFreeLimit(base), Money::whole(206));
    const Money a = Money::whole(230);
    const Money gross = Money::whole(3000);
    EXPECT_EQ(variantCase(base, Variant::UKasse, a).result().SvBaseMonthly,
              gross - Money::whole(206));
    EXPECT_EQ(variantCase(base, Variant::Pensionskasse, a).result().SvBaseMonthly,
              gross - Money::whole(206));
    EXPECT_EQ(variantCase(base, Variant::Pensionsfonds, a).result().SvBaseMonthly,
              gross - Money::whole(206));
    EXPECT_EQ(variantCase(base, Variant::Pensionskasse, a).profile().DirectInsuranceExtra, 24.0f);
}

// The derived flat-taxed part is what a saved Pensionskasse case gets back when it is opened.
TEST(Variants, PensionskasseCaseReopensIdentically) {
    Case c = caseOf(2004, Money::whole(3000));
    applyDeferredCompensation(c, DialogKind::Pensionskasse, Money::whole(300));
    c.recalculate();
    ASSERT_EQ(c.profile().DirectInsuranceExtra, 94.0f);
    ASSERT_GT(c.result().FlatTaxShown, Money());

    const auto dir = std::filesystem::temp_directory_path() / "provision_variants_test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "pk.ein";
    ASSERT_TRUE(profiles::saveEinFile(path, c.profile(), common::NumberFormat::german()));
    Case opened(plainStart(), 6);
    const profiles::EinReadResult read = profiles::readEinFile(path, opened.profile());
    ASSERT_TRUE(read.accepted());
    profiles::applyReadProfile(opened, read.profile);
    opened.recalculate();
    EXPECT_EQ(opened.profile().DirectInsuranceExtra, 94.0f);
    EXPECT_EQ(opened.result().Payout, c.result().Payout);
    EXPECT_EQ(opened.result().FlatTaxShown, c.result().FlatTaxShown);
    EXPECT_EQ(opened.result().EmployerCost, c.result().EmployerCost);
    std::filesystem::remove_all(dir);
}

// A reset or another kind drops the flat-taxed part; a change of year derives it again.
TEST(Variants, DerivedExtraFollowsKindAndYear) {
    Case c = caseOf(2004, Money::whole(3000));
    applyDeferredCompensation(c, DialogKind::Pensionskasse, Money::whole(300));
    EXPECT_EQ(c.profile().DirectInsuranceExtra, 94.0f);
    c.selectYear(CalcYear::fromYear(2003), false);
    EXPECT_EQ(c.profile().DirectInsuranceExtra, 96.0f); // room 204 in 2003
    applyDeferredCompensation(c, DialogKind::Pensionskasse, Money());
    EXPECT_EQ(c.profile().DirectInsuranceExtra, 0.0f);
    EXPECT_EQ(c.profile().Deduction2, Deduction2Type::Normal);
    applyDeferredCompensation(c, DialogKind::Pensionsfonds, Money::whole(300));
    EXPECT_EQ(c.profile().DirectInsuranceExtra, 0.0f);
    EXPECT_EQ(c.profile().TaxFreeMonthly, 204.0f);
    EXPECT_EQ(c.profile().NetAdjustment2, -300.0f);
    EXPECT_EQ(c.profile().NetAdjustmentLabel2, "Beitrag Pensionsfonds:");
}

TEST(Searches, ContributionMeetsTheTargetWithinACent) {
    const Case base = caseOf(2004, Money::whole(3000));
    const Money target = base.result().Payout - Money::whole(100);
    const SearchResult found =
        searchContribution(base, Deduction2Type::UKasse, Money::whole(100), target, true);
    EXPECT_EQ(found.end, SearchEnd::Found);
    EXPECT_GT(found.contribution, Money::whole(100));
    const Case check = variantCase(base, Variant::UKasse, found.contribution);
    EXPECT_LT(check.result().Payout - target, cents(1));
    EXPECT_GT(check.result().Payout - target, cents(-1));
}

TEST(Searches, LazDepositIncludesTheEmployerShares) {
    const Case base = caseOf(2004, Money::whole(3000));
    const Money deposit = Money::whole(300);
    const SearchResult found = searchLazDeposit(base, deposit);
    EXPECT_EQ(found.end, SearchEnd::Found);
    const Money total = found.contribution + found.reached.result().LazSvSaving;
    EXPECT_LT(total - deposit, cents(1));
    EXPECT_GT(total - deposit, cents(-1));
    EXPECT_LT(found.contribution, deposit);
}

} // namespace
} // namespace provision
