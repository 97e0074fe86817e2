// The breakdown of deductions: its three columns from a one-off payment and from a small net
// one-off payment, the correction, the LAZ-Konto saving, the clipboard text and the page.

#include "breakdown/breakdown.h"
#include "presentation/amount_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
// gtest finds this `PrintTo` by argument-dependent lookup, so it has to live in namespace
// `engine`. It makes failing comparisons of Money print the double value instead of raw bytes.
inline void PrintTo(Money m, std::ostream* os) {
    *os << m.toDouble();
}
} // namespace engine

namespace breakdown {
namespace {

using engine::Case;
using engine::Money;

// Every test case starts from this base: tax class 1, church tax liable, state index 7 and fixed
// KV, levy and BG rates. Only the year, the month and the gross vary. The gross is set last, after
// the year is chosen.
Case caseFor(int year, int month, double gross) {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = true;
    s.newCase.stateIndex = 7;
    s.newCase.kvRate = 14.0f;
    s.newCase.levy1Rate = 1.5;
    s.newCase.levy2Rate = 0.2;
    s.newCase.bgRate = 1.1;
    Case c(s, month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    c.setGross(Money::fromDouble(gross));
    return c;
}

// The suffix with two spaces and the German format are the same ones the clipboard text is built
// with, so `amountText` yields strings that match the text exactly.
const TextOptions kText{"  €", common::NumberFormat::german()};

std::string amountText(Money m) {
    return presentation::AmountText(m, kText.suffix, kText.format);
}

// Without a one-off payment, the month and sum columns come straight from the monthly result.
// `svTotal` is the employee SV sum plus the employer SV sum. `branchTotals[0]` adds the employee
// and employer KV.
TEST(Breakdown, WithoutOneOffOnlyTheMonth) {
    const Case c = caseFor(2004, 6, 2500);
    const Breakdown b = computeBreakdown(c, std::nullopt);
    EXPECT_FALSE(b.hasOneOff);
    EXPECT_EQ(b.employee[WageTax].month, c.result().WageTaxMonthly);
    EXPECT_EQ(b.employee[SvEmployee].sum, c.result().SvEmployeeTotal);
    EXPECT_EQ(b.employer[SvEmployer].sum, c.result().SvEmployerTotal);
    for (const Cells& cells : b.employee) {
        // Every employee row's middle cell stays zero when there is no one-off payment.
        EXPECT_EQ(cells.middle, Money());
    }
    EXPECT_EQ(b.employee[SvEmployee].sum + b.employer[SvEmployer].sum, b.svTotal);
    EXPECT_EQ(b.branchTotals[0], c.result().KvEmployee + c.result().KvEmployer);
}

// Three cases (December 2004, June 2001, November 2003, with different gross and one-off amounts)
// check that the month column equals the sum column of the same case without the payment. They
// also check that month plus middle gives the sum.
TEST(Breakdown, OneOffMonthColumnIsTheCaseWithoutIt) {
    struct Row {
        int year, month;
        double gross;
        float oneOff;
    } const rows[] = {{2004, 12, 2500, 1000}, {2001, 6, 7000, 1000}, {2003, 11, 1800, 4000}};
    for (const Row& row : rows) {
        // The trace tag is year · 100 + month, for example 200412 for the first row.
        SCOPED_TRACE(row.year * 100 + row.month);
        const Case without = caseFor(row.year, row.month, row.gross);
        Case with = without;
        // `ChamberRate` is set before `plain` is copied from `with`, so the two cases differ only
        // in `OneOffPayment`.
        with.profile().ChamberRate = 0.15f;
        with.profile().OneOffPayment = row.oneOff;
        with.recalculate();
        Case plain = with;
        plain.profile().OneOffPayment = 0;
        plain.recalculate();
        const Breakdown b = computeBreakdown(with, std::nullopt);
        const Breakdown expected = computeBreakdown(plain, std::nullopt);
        ASSERT_TRUE(b.hasOneOff);
        EXPECT_EQ(b.middleHeader(), "plus Jahr");
        for (std::size_t i = 0; i < kEmployeeRows; ++i) {
            SCOPED_TRACE(kEmployeeCaptions[i]);
            EXPECT_EQ(b.employee[i].month, expected.employee[i].sum);
            EXPECT_EQ(b.employee[i].month + b.employee[i].middle, b.employee[i].sum);
        }
        for (std::size_t i = 0; i < kEmployerRows; ++i) {
            SCOPED_TRACE(kEmployerCaptions[i]);
            EXPECT_EQ(b.employer[i].month, expected.employer[i].sum);
        }
        // In the "plus Jahr" form, the wage-tax middle cell is the result's `OneOffTax`.
        EXPECT_EQ(b.employee[WageTax].middle, with.result().OneOffTax);
        EXPECT_GT(b.employer[EmployerRv].middle, Money());
    }
}

// For a net one-off payment the breakdown takes the case after the payment plus the result before
// it. The middle column is then after less before, under the header "plus Monat", and the month
// column holds the before values.
TEST(Breakdown, NetOneOffInTheSlidingZoneTakesAfterLessBefore) {
    Case before = caseFor(2004, 6, 600);
    before.profile().SlidingZoneOn = true;
    before.profile().MarginalRulesApply = true;
    before.recalculate();
    // This guard makes sure gross 600 with the sliding zone switched on really lies in the zone;
    // otherwise the differences below would test the normal rules.
    ASSERT_TRUE(before.result().SlidingZoneApplies);
    Case after = before;
    // The gross rises by 90, from 600 to 690, and only `after` is recalculated.
    after.setGross(Money::fromDouble(690));
    const Breakdown b = computeBreakdown(after, NetOneOffBefore{before.result()});
    EXPECT_TRUE(b.hasOneOff);
    EXPECT_EQ(b.middleHeader(), "plus Monat");
    EXPECT_EQ(b.employee[Kv].middle, after.result().KvEmployee - before.result().KvEmployee);
    EXPECT_EQ(b.employer[EmployerKv].middle,
              after.result().KvEmployer - before.result().KvEmployer);
    // In the sliding zone the employee's share rises faster than the employer's.
    EXPECT_NE(b.employer[EmployerKv].middle, b.employee[Kv].middle);
    EXPECT_EQ(b.employee[Kv].month, before.result().KvEmployee);
    EXPECT_EQ(b.employer[Levy1].month, before.result().Levy1);
}

// The correction moves each employee branch's one-off contribution into the middle cell of the
// matching employer branch and leaves the month cells as they are. As a result, the non-wage cost
// sum rises by exactly the employee SV one-off, and the employee total's middle falls by the same
// amount.
TEST(Breakdown, CorrectionMovesTheEmployeeOneOffContributions) {
    Case c = caseFor(2004, 12, 2500);
    c.profile().OneOffPayment = 1000;
    c.recalculate();
    const Breakdown b = computeBreakdown(c, std::nullopt);
    // Each employee SV branch is paired with its employer row.
    const std::pair<std::size_t, std::size_t> branches[] = {
        {Kv, EmployerKv}, {Rv, EmployerRv}, {Av, EmployerAv}, {Pv, EmployerPv}};
    for (const auto& [employee, employer] : branches) {
        EXPECT_EQ(b.employerCorrected[employer].middle,
                  b.employer[employer].middle + b.employee[employee].middle);
        EXPECT_EQ(b.employerCorrected[employer].month, b.employer[employer].month);
    }
    EXPECT_EQ(b.employerCorrected[NonWageCost].sum - b.employer[NonWageCost].sum,
              b.employee[SvEmployee].middle);
    EXPECT_EQ(b.employeeTotal.middle - b.employeeTotalCorrected.middle,
              b.employee[SvEmployee].middle);
    const std::string plain = clipboardText(b, false, kText);
    const std::string corrected = clipboardText(b, true, kText);
    // Cuts out the line that starts at "AN-Abgaben:" and ends before its CRLF, so only the
    // employee total line is compared.
    const auto totalLine = [](const std::string& text) {
        const auto at = text.find("AN-Abgaben:");
        return text.substr(at, text.find("\r\n", at) - at);
    };
    EXPECT_NE(totalLine(plain), totalLine(corrected));
    // Rows are tab-separated and end in CRLF. With a one-off payment the header carries all three
    // columns.
    EXPECT_EQ(corrected.substr(0, corrected.find("\r\n")), "Arbeitnehmer\tMonat\tplus Jahr\tSumme");
}

// With a LAZ-Konto as the second deduction and a negative net adjustment of 300, the result holds
// an SV saving. That saving is counted in the employer's flat-tax sum.
TEST(Breakdown, LazSavingBelongsToTheEmployerFlatTaxes) {
    Case c = caseFor(2004, 6, 3000);
    c.profile().Deduction2 = engine::Deduction2Type::LazKonto;
    c.profile().NetAdjustment2 = -300;
    c.profile().OneOffPayment = 500;
    c.recalculate();
    // The guard makes sure the saving is not zero, so the sum check below really includes it.
    ASSERT_NE(c.result().LazSvSaving, Money());
    const Breakdown b = computeBreakdown(c, std::nullopt);
    const Cells& flat = b.employer[EmployerFlatTax];
    EXPECT_EQ(flat.month + flat.middle, flat.sum);
    EXPECT_EQ(flat.sum, c.result().FlatTaxEmployerMonthly + c.result().FlatTaxEmployerOneOff +
                            c.result().LazSvSaving);
    // The non-wage labour cost is the personnel cost less the pay.
    EXPECT_EQ(b.employer[NonWageCost].sum, c.result().EmployerCost - c.result().TotalGross +
                                               Money::fromDouble(c.profile().BenefitInKind));
}

// Without a one-off payment the text has only the "Monat" column, both the employee and the
// employer block, and 24 line feeds in all. The branch totals text starts with the KV row.
TEST(Breakdown, ClipboardWithoutOneOff) {
    const Case c = caseFor(2004, 6, 2500);
    const Breakdown b = computeBreakdown(c, std::nullopt);
    const std::string text = clipboardText(b, false, kText);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Arbeitnehmer\tMonat");
    EXPECT_NE(text.find("\r\nLohnsteuer\t" + amountText(c.result().WageTaxMonthly) + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nArbeitgeber\tMonat\r\nPauschal-St. etc.\t"), std::string::npos);
    // Each line ends in CRLF, so counting '\n' counts the lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_EQ(branchTotalsText(b, kText.format).substr(0, 3), "KV\t");
}

// The page lines are 11 header lines plus 35 table lines, followed by the comment. The comment has
// eight lines, and the last two are joined so that it takes seven printed lines.
TEST(Breakdown, PrintedPageWithASevenLineComment) {
    Case c = caseFor(2004, 12, 2500);
    c.profile().OneOffPayment = 1000;
    c.profile().VlEmployerShare = 26.59f;
    c.recalculate();
    const Breakdown b = computeBreakdown(c, std::nullopt);
    PrintRequest request{
        kText,        output::PrintSettings{},
        true,         "eins\r\nzwei\r\ndrei\r\nvier\r\nfünf\r\nsechs\r\nsieben\r\nacht",
        "15.06.2004", "0,00  €"};
    request.settings.footerStartText = "Gehaltora";
    const std::vector<std::string> lines = printLines(c, b, request);
    ASSERT_EQ(lines.size(), 11u + 35u);
    EXPECT_EQ(lines[0].substr(0, 32), "gezahltes Brutto:               ");
    // The employer's vwL share of 26.59 shows in the first line with a German decimal comma and
    // the two-space suffix.
    EXPECT_NE(lines[0].find(" (incl. 26,59  € vwL-AG)"), std::string::npos);
    EXPECT_EQ(lines[7], "Einmalzahlung erfolgte Netto (AG trägt Beiträge,");
    const std::vector<std::string> comment(lines.end() - 7, lines.end());
    EXPECT_EQ(comment[0], "eins");
    EXPECT_EQ(comment[5], "sechs");
    // The eighth comment line is appended to the seventh after a space.
    EXPECT_EQ(comment[6], "sieben acht");

    const output::Document page = printDocument(c, b, request, output::PageFrame{});
    ASSERT_GE(page.pages.size(), 1u);
    bool footer = false;
    for (const output::Page& p : page.pages) {
        for (const output::TextItem& item : p.items) {
            // The footer sits at exactly 255 mm and is built from the footer start text, the tax
            // year and the print date. Every other item must end at or above 255 mm, with a
            // tolerance of 1e-9.
            if (item.yMm == 255) {
                footer = item.text == "Gehaltora für Steuerjahr 2004 gedruckt am 15.06.2004";
            } else {
                EXPECT_LT(item.yMm + output::lineHeightMm(item.style), 255.0 + 1e-9) << item.text;
            }
        }
    }
    EXPECT_TRUE(footer);
}

} // namespace
} // namespace breakdown
