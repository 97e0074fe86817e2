// The clipboard texts of the main window's results: line by line, with the captions and the
// panel texts the window shows, CR LF between lines and none at the end.

#include "links/clipboard_texts.h"

#include "presentation/amount_text.h"
#include "presentation/euro_display.h"
#include "presentation/panel_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace links {
namespace {

// Splits on CR LF and always appends the rest, so "a\r\nb" gives {"a","b"} and "a\r\n" gives
// {"a",""}. Line counts are therefore exact and show a stray trailing separator.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The base case: class 1, no child allowances, no church tax, year 2004, whole gross. change runs
// before recalculate, so the results already reflect the row's settings.
engine::Case caseOf(int gross, const std::function<void(engine::Case&)>& change) {
    engine::StartValues start;
    start.newCase.taxClass = 1;
    start.newCase.childAllowances = 0;
    start.newCase.churchLiable = false;
    engine::Case c(start, 6);
    c.selectYear(engine::CalcYear::fromYear(2004), false);
    c.setGross(engine::Money::whole(gross));
    change(c);
    c.recalculate();
    return c;
}

// Expected amounts come from the same panel texts the main window shows, so the tests follow the
// window instead of fixed numbers.
std::string panel(const engine::Case& c, const TextView& view, presentation::AmountPanel which) {
    return presentation::mainPanelTexts(c, view.eurInsteadOfSymbol, view.format)
        .amounts[static_cast<std::size_t>(which)];
}

// Each row varies the header lines, the gross line and which label and panel make up the last
// line; the lines in between are the same for every row.
TEST(ClipboardTextsTest, DeductionsAndAllowancesLineByLine) {
    using presentation::AmountPanel;
    const struct Row {
        const char* name;
        std::function<void(engine::Case&)> change;
        bool employerView;
        const char* firstLine;
        const char* secondLine;
        const char* grossLine; // line 3
        const char* payoutLabel;
        AmountPanel payoutPanel;
    } rows[] = {
        {"normal case", [](engine::Case&) {}, false, "Steuerklasse: 1\tKinderfreibeträge: 0",
         "allgemeine Tabelle", "Monatseinkommen (Brutto):\t2.000,00  €",
         "Auszahlung:", AmountPanel::NettoE},
        {"employer view", [](engine::Case&) {}, true, "Steuerklasse: 1\tKinderfreibeträge: 0",
         "allgemeine Tabelle", "Monatseinkommen (Brutto):\t2.000,00  €",
         "Personalkosten:", AmountPanel::NettoP},
        {"constant rate, class 3, one and a half children, special table",
         [](engine::Case& c) {
             c.setTaxClass(3);
             c.chooseTable(true, false);
             c.setConstantRateMode(true);
             c.setChildAllowances(1.5f);
         },
         false, "Steuersatz: 3\tKinderfreibeträge: 1,5", "besondere Tabelle",
         "Monatseinkommen (Brutto):\t2.000,00  €", "Auszahlung:", AmountPanel::NettoE},
        {"a VL share of the employer",
         [](engine::Case& c) {
             // The employer's VL share added to gross appears before the gross amount, as
             // "26,59+2.000,00".
             c.profile().VlEmployerShare = 26.59f;
             c.profile().VlAddedToGross = true;
         },
         false, "Steuerklasse: 1\tKinderfreibeträge: 0", "allgemeine Tabelle",
         "Monatseinkommen (Brutto):\t26,59+2.000,00  €", "Auszahlung:", AmountPanel::NettoE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const engine::Case c = caseOf(2000, row.change);
        // The second field, eurInsteadOfSymbol, is off here, so amounts end in "  €".
        const TextView view{row.employerView, false, common::NumberFormat::german()};
        const std::string deductions = deductionsText(c, view);
        const std::vector<std::string> lines = linesOf(deductions);
        ASSERT_EQ(lines.size(), 22u);
        EXPECT_FALSE(deductions.ends_with("\r\n"));
        EXPECT_EQ(lines[0], row.firstLine);
        EXPECT_EQ(lines[1], row.secondLine);
        EXPECT_EQ(lines[2], row.grossLine);
        EXPECT_EQ(lines[5], "Lohnsteuer:\t" + panel(c, view, AmountPanel::Steuern));
        EXPECT_EQ(lines[9], "abweichendes Sozialversicherungsbrutto (z. B. ZVK)\t0,00  €");
        EXPECT_EQ(lines[13], "Kammerbeitrag:\t0,00  €");
        EXPECT_EQ(lines[16], "Beitrag zu einer Direktversicherung:\t0,00  €");
        EXPECT_EQ(lines[17], c.profile().NetAdjustmentLabel1 + "\t0,00  €");
        EXPECT_EQ(lines[20],
                  "Abzug geldwerter Vorteil:\t-" + panel(c, view, AmountPanel::VorteilsGeld));
        EXPECT_EQ(lines[21], std::string(row.payoutLabel) + "\t" + panel(c, view, row.payoutPanel));

        // The allowances start with CR LF; linesOf would give an empty first line, so the two
        // bytes are dropped before splitting into 9 lines.
        const std::string allowances = allowancesText(c, view);
        ASSERT_TRUE(allowances.starts_with("\r\n"));
        const std::vector<std::string> allowanceLines = linesOf(allowances.substr(2));
        ASSERT_EQ(allowanceLines.size(), 9u);
        EXPECT_EQ(allowanceLines[0].substr(0, allowanceLines[0].find('\t')),
                  "Summe Kinder+Betreuungs-FB");
        EXPECT_EQ(allowanceLines[6].substr(0, allowanceLines[6].find('\t')), "Grundfreibetrag");
        EXPECT_EQ(allowanceLines[8].substr(0, allowanceLines[8].find('\t')),
                  "Summe der Freibeträge");

        // Both: the deductions, then the allowances on the next line, no empty line between.
        const std::vector<std::string> both = linesOf(bothText(c, view));
        // 22 deduction lines plus 9 allowance lines make 31; the allowances' leading CR LF acts as
        // the separator after the last deduction line.
        ASSERT_EQ(both.size(), 31u);
        EXPECT_EQ(both[21], lines[21]);
        EXPECT_EQ(both[22], allowanceLines[0]);
        EXPECT_EQ(both[30], allowanceLines[8]);
    }
}

// With the base case of 2000, the wage tax is 266,33. The letters view writes "EUR" directly after
// the amount, and the format {".", ","} gives "266.33" instead of "266,33".
TEST(ClipboardTextsTest, TheWageTaxOfTheExampleAndTheSingleValues) {
    const engine::Case c = caseOf(2000, [](engine::Case&) {});
    const TextView view{false, false, common::NumberFormat::german()};
    EXPECT_EQ(wageTaxText(c, view.format), "266,33");
    EXPECT_EQ(linesOf(deductionsText(c, view))[5], "Lohnsteuer:\t266,33  €");
    EXPECT_EQ(grossText(c, view), "2.000,00  €");
    EXPECT_EQ(netText(c, view), panel(c, view, presentation::AmountPanel::NettoE));
    EXPECT_EQ(grossAndNetText(c, view), grossText(c, view) + "\r\n" + netText(c, view));
    const TextView letters{false, true, common::NumberFormat::german()};
    EXPECT_EQ(grossText(c, letters), "2.000,00EUR");
    EXPECT_EQ(wageTaxText(c, common::NumberFormat{".", ","}), "266.33");
}

// Whole counts carry no decimals; halves carry one decimal in the format's decimal sign.
TEST(ClipboardTextsTest, ChildAllowancesAsNumbers) {
    const common::NumberFormat german = common::NumberFormat::german();
    EXPECT_EQ(childAllowancesText(0.0f, german), "0");
    EXPECT_EQ(childAllowancesText(0.5f, german), "0,5");
    EXPECT_EQ(childAllowancesText(3.0f, german), "3");
    EXPECT_EQ(childAllowancesText(2.5f, common::NumberFormat{".", ","}), "2.5");
}

} // namespace
} // namespace links
