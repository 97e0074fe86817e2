/*
 * Tests the provision operations that ask the user for input, check the case, warn and then
 * compute comparisons, projections and VWL conversions. FakeDialogue stands in for the user.
 * askAmount and confirm take answers from queues, and an empty queue gives nullopt or false, which
 * the operations treat as cancel or no. Every request, message, question and warning is recorded,
 * so tests can check both the texts and their order. All tests start from the same plain case and
 * mostly format with the 2004 style kEur.
 */
#include "provision/operations.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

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

Case caseOf(int year, Money gross) {
    Case c(plainStart(), 6);
    c.selectYear(CalcYear::fromYear(year), false);
    c.setGross(gross);
    return c;
}

// Answers from queues and records what was said; an empty queue cancels.
class FakeDialogue : public Dialogue {
public:
    // A queued nullopt also cancels, like an empty queue.
    std::deque<std::optional<Money>> amounts;
    std::deque<bool> confirmations;
    std::vector<presentation::InputRequest> requests;
    std::vector<common::Message> said;
    std::vector<common::Message> warned;
    std::optional<Case> vwlEntered;

    std::optional<Money> askAmount(const presentation::InputRequest& request) override {
        requests.push_back(request);
        if (amounts.empty()) {
            return std::nullopt;
        }
        const std::optional<Money> a = amounts.front();
        amounts.pop_front();
        return a;
    }
    void say(const common::Message& m) override { said.push_back(m); }
    void warn(const common::Message& m) override { warned.push_back(m); }
    bool confirm(const common::Message& m) override {
        // Questions go into said as well, so messages and questions form one ordered list.
        said.push_back(m);
        if (confirmations.empty()) {
            return false;
        }
        const bool yes = confirmations.front();
        confirmations.pop_front();
        return yes;
    }
    // Returns the preset case, or nullopt when the test set none.
    std::optional<Case> enterVwl() override { return vwlEntered; }

    std::string firstLine(std::size_t i = 0) const {
        // Gives an empty string for a missing message or one without lines, so a test can compare
        // without running past the end.
        return i < said.size() && !said[i].lines.empty() ? said[i].lines.front() : std::string();
    }
};

// 2004 style without "EUR" letters: amounts print with two spaces and the euro sign.
const TextStyle kEur{CalcYear::fromYear(2004), false, common::NumberFormat::german()};

// Each check refuses with its own message, in the operation's order; the deduction check
// refuses a tax-free amount and a net deduction 2 above 0.
TEST(EntryChecks, RefuseWithTheirMessages) {
    struct Row {
        const char* name;
        void (*change)(Case&);
        std::string expectedFirstLine;
        std::string expectedTitle;
    };
    const Row rows[] = {
        {"no gross", [](Case& c) { c.setGross(Money()); },
         "Bitte geben Sie zunächst einen Bruttobetrag und andere", "Eingabe erforderlich!"},
        {"one-off", [](Case& c) { c.profile().OneOffPayment = 500; },
         "Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch"},
        {"tax-free amount", [](Case& c) { c.profile().TaxFreeMonthly = 5; },
         "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!",
         "Abbruch"},
        {"net deduction 2 above 0", [](Case& c) { c.profile().NetAdjustment2 = 50; },
         "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!",
         "Abbruch"},
    };
    // Each row starts from a fresh case and recalculates after the change, so the check sees the
    // changed result.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Case c = caseOf(2004, Money::whole(3000));
        row.change(c);
        c.recalculate();
        FakeDialogue d;
        // An amount is queued, yet requests stays empty: every check refuses before the amount is
        // asked.
        d.amounts.push_back(Money::whole(100));
        EXPECT_FALSE(runGrossComparison(c, d, kEur));
        ASSERT_EQ(d.said.size(), 1U);
        EXPECT_EQ(d.firstLine(), row.expectedFirstLine);
        EXPECT_EQ(d.said[0].title, row.expectedTitle);
        EXPECT_TRUE(d.requests.empty());
    }
}

// What the deduction check lets through, the variants replace; the windows name it in one line.
TEST(EntryChecks, WhatTheVariantsReplaceRunsAndIsNamed) {
    struct Row {
        const char* name;
        void (*change)(Case&);
        std::optional<std::string> replaced;
    };
    const Row rows[] = {
        {"negative tax-free", [](Case& c) { c.profile().TaxFreeMonthly = -5; }, std::nullopt},
        {"net deduction 2 below 0", [](Case& c) { c.profile().NetAdjustment2 = -50; },
         "In allen Varianten ersetzt: der Nettoabzug 2 von 50,00  € des Falls."},
        {"direct insurance", [](Case& c) { c.profile().DirectInsurance = 100; },
         "In allen Varianten ersetzt: die Direktversicherung von 100,00  € des Falls."},
        {"both",
         [](Case& c) {
             c.profile().DirectInsurance = 100;
             c.profile().NetAdjustment2 = -50;
         },
         "In allen Varianten ersetzt: die Direktversicherung von 100,00  € und der Nettoabzug 2 "
         "von 50,00  € des Falls."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Case c = caseOf(2004, Money::whole(3000));
        row.change(c);
        c.recalculate();
        // Both gross comparisons must accept the case and name the same replacement; a negative
        // tax-free amount passes and is not named.
        for (const auto run : {runGrossComparison, runLazGrossComparison}) {
            FakeDialogue d;
            d.amounts.push_back(Money::whole(100));
            const std::optional<ComparisonData> data = run(c, d, kEur);
            ASSERT_TRUE(data);
            EXPECT_EQ(replacedByVariants(data->base, kEur), row.replaced);
        }
        FakeDialogue d;
        d.amounts.push_back(Money::whole(100));
        EXPECT_TRUE(runBeforeAfterComparison(c, d, kEur));
    }
}

// E5a compares whole parts: a contribution of 3000,50 against a gross of 3000 runs, 3001 does
// not.
TEST(EntryChecks, ContributionAboveTheGrossComparesWholeParts) {
    const Case c = caseOf(2004, Money::fromCents(300000));
    FakeDialogue d;
    // 3001 has a whole part above 3000, so the comparison is refused with the exclamation icon.
    d.amounts.push_back(Money::whole(3001));
    EXPECT_FALSE(runGrossComparison(c, d, kEur));
    ASSERT_EQ(d.said.size(), 1U);
    EXPECT_EQ(d.firstLine(), "Keine sinnvolle Berechnung möglich!");
    EXPECT_EQ(d.said[0].icon, common::MessageIcon::Exclamation);

    for (const auto run : {runGrossComparison, runLazGrossComparison}) {
        FakeDialogue sameWholePart;
        // 300050 cents have the whole part 3000, equal to the gross, so every comparison runs.
        sameWholePart.amounts.push_back(Money::fromCents(300050));
        EXPECT_TRUE(run(c, sameWholePart, kEur));
    }
    FakeDialogue beforeAfter;
    beforeAfter.amounts.push_back(Money::fromCents(300050));
    EXPECT_TRUE(runBeforeAfterComparison(c, beforeAfter, kEur));

    FakeDialogue equal;
    equal.amounts.push_back(Money::whole(3000));
    EXPECT_TRUE(runGrossComparison(c, equal, kEur));
}

TEST(Warnings, KvCeilingOnceAndTenPercentSwitchable) {
    // KV ceiling 2004: 3487.50; 3500 − 100 crosses it; 10 % of 3500 is 350.
    const Case c = caseOf(2004, Money::whole(3500));
    FakeDialogue d;
    // 351 is above 350 in its whole part, so the 10% warning comes.
    d.amounts.push_back(Money::whole(351));
    ASSERT_TRUE(runGrossComparison(c, d, kEur));
    ASSERT_EQ(d.said.size(), 1U);
    EXPECT_EQ(d.said[0].title, "Hinweis");
    // The KV note goes through say and the 10% warning through warn: two separate channels, one
    // message each.
    EXPECT_EQ(d.said[0].lines.size(), 3U);
    ASSERT_EQ(d.warned.size(), 1U);
    EXPECT_EQ(d.warned[0].lines[0], "Anlage in U-Kasse mehr als 10% des Bruttoeinkommens!");

    FakeDialogue exact;
    exact.amounts.push_back(Money::whole(350)); // whole parts equal: no W2
    ASSERT_TRUE(runGrossComparison(c, exact, kEur));
    EXPECT_TRUE(exact.warned.empty());
}

TEST(GrossComparison, AmountZeroGivesTheReferenceEverywhere) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue d;
    d.amounts.push_back(Money());
    const auto data = runGrossComparison(c, d, kEur);
    ASSERT_TRUE(data);
    // With nothing converted, every column equals the case's own payout and employer cost.
    for (const Column& slot : data->variants) {
        EXPECT_EQ(slot.amounts.payout, c.result().Payout);
        EXPECT_EQ(slot.amounts.employerCost, c.result().EmployerCost);
    }
    EXPECT_EQ(d.requests.at(0).defaultText, "100,00");
    EXPECT_EQ(d.requests.at(0).title, "Zusätzliche Altersvorsorge in € (U-Kasse)");
}

TEST(NetComparison, FindsTheContributionThatCostsTheWaiver) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue d;
    d.amounts.push_back(Money::whole(100));
    const auto data = runNetComparison(c, d, kEur);
    ASSERT_TRUE(data);
    // The waiver of 100 needs a larger contribution; the U-Kasse payout then sits within a cent of
    // the net without conversion minus 100.
    EXPECT_GT(data->amount, Money::whole(100));
    const Money uk = data->variants[slotOf(Variant::UKasse)].amounts.payout;
    const Money off = uk - (data->netWithoutConversion - Money::whole(100));
    EXPECT_LT(off, Money::fromCents(1));
    EXPECT_GT(off, Money::fromCents(-1));
}

TEST(LazComparisons, ColumnsAndTheTotalDeposit) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue gross;
    gross.amounts.push_back(Money::whole(200));
    const auto byGross = runLazGrossComparison(c, gross, kEur);
    ASSERT_TRUE(byGross);
    EXPECT_EQ(byGross->mode, ComparisonMode::Laz);
    EXPECT_EQ(gross.requests.at(0).defaultText, "200,00");
    const Column& laz = byGross->columns[2];
    // The LAZ column counts the 200 plus its SV saving; column 1 counts exactly the 200.
    EXPECT_EQ(laz.effective, Money::whole(200) + laz.amounts.lazSvSaving);
    EXPECT_EQ(byGross->columns[1].effective, Money::whole(200));

    // The total includes the employer's shares: the LAZ column deposits X, X plus its shares
    // make the total, and the other columns compare that total.
    FakeDialogue total;
    total.amounts.push_back(Money::whole(300));
    const auto byTotal = runLazTotalComparison(c, total, kEur);
    ASSERT_TRUE(byTotal);
    const Column& deposit = byTotal->columns[2];
    // The deposit lies below 300 because the employer shares fill it up to 300, to within a cent.
    EXPECT_LT(deposit.nominal, Money::whole(300));
    const Money off = deposit.effective - Money::whole(300);
    EXPECT_LT(off, Money::fromCents(1));
    EXPECT_GT(off, Money::fromCents(-1));
    EXPECT_EQ(byTotal->amount, deposit.effective);
    EXPECT_EQ(byTotal->columns[0].nominal, byTotal->amount);
}

TEST(Projection, CancelAndRefusalChangeNothing) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue cancel;
    // An empty queue cancels the first request; a zero amount is refused the same way.
    EXPECT_FALSE(runProjection(c, Deduction2Type::UKasse, cancel, kEur));
    FakeDialogue zero;
    zero.amounts.push_back(Money());
    EXPECT_FALSE(runProjection(c, Deduction2Type::UKasse, zero, kEur));
}

TEST(Projection, AnotherRoundThatIsCancelledKeepsTheFirstResult) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue d;
    d.amounts.push_back(Money::whole(200));
    d.confirmations.push_back(true); // "Noch einmal?" — then Cancel
    // The second amount request finds an empty queue, so the run ends on the first result.
    const auto result = runProjection(c, Deduction2Type::UKasse, d, kEur);
    ASSERT_TRUE(result);
    const engine::IncomeProfile& p = result->profile();
    EXPECT_EQ(p.Deduction2, Deduction2Type::UKasse);
    EXPECT_EQ(p.TaxFreeLabel, "davon steuerfrei für U-Kasse:");
    EXPECT_EQ(p.NetAdjustmentLabel2, "Zahlung in U-Kasse:");
    // The contribution is deducted from net pay and counted tax-free at the same size.
    EXPECT_EQ(p.TaxFreeMonthly, -p.NetAdjustment2);
    const Money off = result->result().Payout - (c.result().Payout - Money::whole(200));
    EXPECT_LT(off, Money::fromCents(1));
    EXPECT_GT(off, Money::fromCents(-1));
    ASSERT_EQ(d.requests.size(), 2U);
    // The result names the contribution and, above the room, what of it is SV-free.
    const common::Message& shown = d.said.at(0);
    EXPECT_EQ(
        shown.title.rfind("Nettolohnverzicht von 200,00  € im Monat ergibt Einzahlung von ", 0),
        0U);
    ASSERT_EQ(shown.lines.size(), 3U);
    // The third line names the part that is SV-free in 2004.
    EXPECT_EQ(shown.lines[2], "Davon sind 206,00  € im Berechnungsjahr 2004 auch SV-frei.");
    EXPECT_EQ(d.said.at(1).title, "Noch einmal?");
}

TEST(Projection, NoSvLineBefore2002) {
    const Case c = caseOf(2001, Money::whole(6000));
    FakeDialogue d;
    d.amounts.push_back(Money::whole(600));
    const TextStyle dm{CalcYear::fromYear(2001), false, common::NumberFormat::german()};
    ASSERT_TRUE(runProjection(c, Deduction2Type::UKasse, d, dm));
    // For 2001 the result has two lines: no SV-free line.
    EXPECT_EQ(d.said.at(0).lines.size(), 2U);
}

TEST(Projection, LazNamesTheEmployerShares) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue d;
    d.amounts.push_back(Money::whole(100));
    const auto result = runProjection(c, Deduction2Type::LazKonto, d, kEur);
    ASSERT_TRUE(result);
    EXPECT_GT(result->result().LazSvSaving, Money());
    ASSERT_EQ(d.said.at(0).lines.size(), 3U);
    // A LAZ projection's third line states the employer shares it contains.
    EXPECT_EQ(d.said.at(0).lines[2].rfind("Darin sind ", 0), 0U);
}

// Pensionsfonds, V = 300, S = 40 contained in the gross: the payout stays, the contribution
// above the room stays taxed, the gross ends where it started.
TEST(VwlConversion, PensionsfondsKeepsThePartAboveTheRoom) {
    Case c = caseOf(2004, Money::whole(3000));
    // VWL of 300 with an employer share of 40 that is not added to the gross.
    c.profile().VwlTransfer = 300;
    c.profile().VlEmployerShare = 40;
    c.profile().VlAddedToGross = false;
    c.recalculate();
    FakeDialogue d;
    const auto result = runVwlConversion(c, Deduction2Type::Pensionsfonds, d, kEur);
    ASSERT_TRUE(result);
    const engine::IncomeProfile& p = result->profile();
    EXPECT_EQ(p.VwlTransfer, 0.0f);
    EXPECT_EQ(p.VlEmployerShare, 0.0f);
    // The conversion takes the VWL out and leaves the gross at 3000.
    EXPECT_EQ(p.GrossMonthly, Money::whole(3000));
    EXPECT_EQ(p.Deduction2, Deduction2Type::Pensionsfonds);
    // 206 is tax-free; the net deduction is larger than the 300 converted, since the part above
    // the room stays taxed.
    EXPECT_EQ(p.TaxFreeMonthly, 206.0f);
    EXPECT_GT(-p.NetAdjustment2, 300.0f);
    EXPECT_EQ(p.DirectInsuranceExtra, 0.0f);
    EXPECT_EQ(p.TaxFreeLabel, "davon steuerfrei, Pensionsfonds:");
    // Five messages; index 3 is the third step's title and the last names the 40 of employer
    // money.
    ASSERT_EQ(d.said.size(), 5U);
    EXPECT_EQ(d.said[3].title, "3. Schritt der Umwandlung von VWL in Pensionsfonds");
    EXPECT_EQ(d.said[4].lines.back(),
              "Davon sind 40,00  € AG-finanziert (ehem. AG-Anteil an VWL als Bruttolohnerhöhung).");
}

TEST(VwlConversion, WithoutEmployerShareTwoSteps) {
    Case c = caseOf(2004, Money::whole(3000));
    c.profile().VwlTransfer = 40;
    c.recalculate();
    FakeDialogue d;
    const auto result = runVwlConversion(c, Deduction2Type::Pensionskasse, d, kEur);
    ASSERT_TRUE(result);
    // Without an employer share there are four messages, and the payout stays within a cent of the
    // original.
    ASSERT_EQ(d.said.size(), 4U);
    EXPECT_EQ(d.said[3].lines.size(), 2U);
    const std::string& last = d.said[3].lines[1];
    EXPECT_EQ(last.substr(last.size() - 19), "umgewandelt werden.");
    const Money off = result->result().Payout - c.result().Payout;
    EXPECT_LT(off, Money::fromCents(1));
    EXPECT_GT(off, Money::fromCents(-1));
}

TEST(VwlConversion, NoVwlAsksAndEndsOnNo) {
    const Case c = caseOf(2004, Money::whole(3000));
    FakeDialogue d;
    // No VWL and no queued confirmation: the question is answered no and the run ends after one
    // message.
    EXPECT_FALSE(runVwlConversion(c, Deduction2Type::UKasse, d, kEur));
    ASSERT_EQ(d.said.size(), 1U);
    EXPECT_EQ(d.said[0].title, "Keine VWL zum Umwandeln in U-Kasse eingetragen!");

    FakeDialogue yes;
    yes.confirmations.push_back(true);
    // Yes opens the VWL entry, which returns the case unchanged, so a second refusal follows.
    yes.vwlEntered = c; // closed without VWL
    EXPECT_FALSE(runVwlConversion(c, Deduction2Type::UKasse, yes, kEur));
    EXPECT_EQ(yes.said.back().lines.at(0), "Keine VWL zum Umwandeln eingegeben!");
}

TEST(WageIncrease, LimitAndColumns) {
    const Case c = caseOf(2004, Money::whole(29000));
    FakeDialogue refused;
    // The largest column adds three times the amount: 29000 + 3 × 400 = 30200 is above 30000, so
    // 400 is refused.
    refused.amounts.push_back(Money::whole(400));
    EXPECT_FALSE(runWageIncreaseComparison(c, refused, kEur));
    EXPECT_EQ(refused.firstLine(), "Überschreitung des Maximalwertes von 30000  €!");

    FakeDialogue d;
    d.amounts.push_back(Money::whole(300));
    const auto data = runWageIncreaseComparison(c, d, kEur);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->columns[1].amounts.gross, Money::whole(29300));
    // With 300 the columns add once, three times and twice: 29300, 29900 and 29600.
    EXPECT_EQ(data->columns[2].amounts.gross, Money::whole(29900));
    EXPECT_EQ(data->columns[3].amounts.gross, Money::whole(29600));
    EXPECT_EQ(d.requests.at(0).defaultText, "200,00");
}

} // namespace
} // namespace provision
