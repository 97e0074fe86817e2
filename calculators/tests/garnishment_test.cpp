/*
 * Checks the garnishment rules without a window: garnishableAmount turns net income, dependants
 * and year into the garnishable part, closeGarnishment decides from an entered amount and the
 * profile's adjustment 1 what closing means, and applyGarnishment writes that decision into a
 * profile. Both tests are tables, each row traced by name or by year, dependants and net.
 */
#include "calculators/garnishment/garnishment.h"

#include <gtest/gtest.h>

namespace calculators {
namespace {

using engine::CalcYear;
using engine::Money;

TEST(Garnishment, GarnishableAmounts) {
    struct Row {
        int year;
        int dependants;
        std::int64_t netCents;
        std::int64_t garnishableCents;
    };
    // In 2003 without dependants 939,99 gives 0 and 940,00 gives 7,00; up to 1000,00 each further
    // euro adds 70 cents, 42,00 on 60,00. In 2000 the cent above 3796,00 adds a full cent, five
    // and nine dependants give the same 1,00 at 2070,00, and a negative net gives 0.
    const Row rows[] = {
        {2003, 0, 93999, 0},       {2003, 0, 94000, 700},     {2003, 0, 100000, 4900},
        {2003, 0, 300000, 149300}, {2003, 2, 148500, 200},    {2000, 1, 170000, 1150},
        {2000, 0, 379600, 179970}, {2000, 0, 379601, 179971}, {2003, 5, 207000, 100},
        {2003, 9, 207000, 100},    {1995, 3, 238000, 30},     {2003, 4, -5000, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + " / " + std::to_string(r.dependants) + " / " +
                     std::to_string(r.netCents));
        EXPECT_EQ(garnishableAmount(Money::fromCents(r.netCents), r.dependants,
                                    CalcYear::fromYear(r.year)),
                  Money::fromCents(r.garnishableCents));
    }
}

TEST(Garnishment, ClosingDecidesFromTheEntryAndTheCurrentAdjustment) {
    engine::IncomeProfile advance;
    advance.NetAdjustmentLabel1 = "Vorschuss:";
    advance.NetAdjustment1 = -200;
    engine::IncomeProfile garnished;
    garnished.NetAdjustmentLabel1 = "Pfändung:";
    garnished.NetAdjustment1 = -50;
    struct Row {
        const char* name;
        std::optional<Money> entered;
        const engine::IncomeProfile* profile;
        GarnishmentClose decision;
        const char* label;
        float amount;
    };
    // One garnishable amount for all rows, so the entries are judged against 123,00, which itself
    // is accepted.
    const Money garnishable = Money::whole(123);
    const Row rows[] = {
        {"99,00 is accepted", Money::whole(99), &advance, GarnishmentClose::Apply,
         "Pfändung:", -99},
        {"exactly the garnishable amount", garnishable, &advance, GarnishmentClose::Apply,
         "Pfändung:", -123},
        {"130,00 is too high", Money::whole(130), &advance, GarnishmentClose::TooHigh,
         "Vorschuss:", -200},
        {"0 over an advance keeps the advance", Money(), &advance, GarnishmentClose::Keep,
         "Vorschuss:", -200},
        {"0 over a garnishment resets it", Money(), &garnished, GarnishmentClose::Reset,
         "Netto-Be-/Abzug 1:", 0},
        {"no number", std::nullopt, &garnished, GarnishmentClose::NotAnAmount, "Pfändung:", -50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const GarnishmentClose decision = closeGarnishment(r.entered, garnishable, *r.profile);
        EXPECT_EQ(decision, r.decision);
        engine::IncomeProfile p = *r.profile;
        // For the no-number row the entry is applied as 0, and the NotAnAmount decision leaves
        // adjustment 1 as it was.
        applyGarnishment(decision, r.entered.value_or(Money()), p);
        EXPECT_EQ(p.NetAdjustmentLabel1, r.label);
        EXPECT_EQ(p.NetAdjustment1, r.amount);
    }
}

} // namespace
} // namespace calculators
