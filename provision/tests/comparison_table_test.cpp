/*
 * Checks the comparison table code from calculated data to finished text. It covers the on-screen
 * view, the text export against a golden file, the printed page, the before/after comparison and
 * the case information lines. Each test builds a case with tax class 1, no child allowances and no
 * church tax for one year and gross, runs compareVariants or compareBeforeAfter, and formats it
 * with a TextStyle. The TextStyle uses German number format and optional "EUR" letters. Cells are
 * looked up by casting a Row value to the row index.
 */
#include "provision/comparison_table.h"

#include "common/tests/german_c_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace provision {
namespace {

using engine::CalcYear;
using engine::Case;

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

TextStyle styleOf(int year, bool eurLetters = false) {
    return TextStyle{CalcYear::fromYear(year), eurLetters, common::NumberFormat::german()};
}

// Splits only at CR LF; any text after the last CR LF is dropped. So "a\r\nb\r\n" gives two lines
// and "a\r\nb" gives only "a".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    return lines;
}

std::string cell(const ComparisonView& v, Row row, std::size_t column) {
    // No bounds check: a column at or above the view's column count is undefined behaviour.
    return v.cells[static_cast<std::size_t>(row)][column];
}

TEST(ComparisonView, DifferencesAndEffectiveCostAreSigned) {
    const ComparisonData data =
        compareVariants(caseOf(2004, Money::whole(3000)), Money::whole(100));
    const ComparisonView v = comparisonView(data, kDefaultChoice, false, styleOf(2004));
    // Column 0 shows the amount itself as a signed cost; note the two spaces before the euro sign.
    EXPECT_EQ(cell(v, Row::Provision, 0), "-100,00  €");
    EXPECT_EQ(cell(v, Row::EffectiveCost, 0), "-100,00  €");
    EXPECT_TRUE(cell(v, Row::NetChange, 0).empty());
    // The U-Kasse (second comparison column = column 3) costs less than it pays in.
    const Column& uk = data.variants[slotOf(Variant::UKasse)];
    // The expected net change is rebuilt from payouts rounded to cents, the same cents the view
    // prints, so no rounding gap can appear.
    const Money net = uk.amounts.payout.roundedToCents() -
                      data.variants[slotOf(Variant::Reference)].amounts.payout.roundedToCents();
    const TextStyle eur = styleOf(2004);
    EXPECT_EQ(cell(v, Row::NetChange, 3), eur.signedAmount(net));
    // Effective cost is the net change minus the 100 paid in; with a "+" net change it can still
    // be negative or positive depending on size.
    EXPECT_EQ(cell(v, Row::EffectiveCost, 3), eur.amount(net - Money::whole(100)));
    EXPECT_EQ(cell(v, Row::NetChange, 3).front(), '+');
}

// 1999, a wage just above the marginal limit: the U-Kasse takes it below and frees the employee
// from his contributions, so the conversion gains more than it costs.
TEST(ComparisonView, MarginalCaseShowsAPositiveEffectiveCost) {
    Case c = caseOf(1999, Money::whole(650));
    engine::MarginalOptions options;
    options.rulesApply = true;
    ASSERT_EQ(c.setMarginalOptions(options), engine::MarginalOptionsError::None);
    // The starting case must itself be outside the marginal regime; otherwise no conversion would
    // cross the limit and the test would prove nothing.
    ASSERT_FALSE(c.result().MarginalRegime);
    const ComparisonData data = compareVariants(c, Money::whole(50));
    const ComparisonView v = comparisonView(data, kDefaultChoice, false, styleOf(1999));
    const std::string uk = cell(v, Row::EffectiveCost, 3);
    EXPECT_EQ(uk.front(), '+') << uk;
    // A negative amount must not pick up a second minus sign anywhere in the view.
    for (const auto& row : v.cells) {
        for (const std::string& text : row) {
            EXPECT_EQ(text.find("--"), std::string::npos) << text;
        }
    }
}

TEST(ComparisonView, EuroViewConvertsEveryAmount) {
    // 195583 cents are 1.955,83 DM, which at the fixed rate of 1,95583 DM per euro is exactly
    // 1.000,00 EUR.
    const ComparisonData data =
        compareVariants(caseOf(1999, Money::fromCents(195583)), Money::whole(200));
    const ComparisonView dm = comparisonView(data, kDefaultChoice, false, styleOf(1999, true));
    const ComparisonView eur = comparisonView(data, kDefaultChoice, true, styleOf(1999, true));
    EXPECT_EQ(dm.gross, "1.955,83 DM");
    // With eurLetters the unit "EUR" follows the digits directly; without it the view prints two
    // spaces and the euro sign.
    EXPECT_EQ(eur.gross, "1.000,00EUR");
    EXPECT_EQ(comparisonView(data, kDefaultChoice, true, styleOf(1999)).gross, "1.000,00  €");
    for (std::size_t r = 0; r < kRowCount; ++r) {
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            const std::string& text = eur.cells[r][c];
            if (!text.empty()) {
                // Every filled cell, differences included, must end in the EUR unit once the euro
                // view is on.
                EXPECT_EQ(text.substr(text.size() - 3), "EUR") << r << "/" << c;
            }
        }
    }
    // A 2004 case has no EUR view.
    const ComparisonData data2004 =
        compareVariants(caseOf(2004, Money::whole(3000)), Money::whole(100));
    // For 2004 the euro flag changes nothing: the amount is already in euro and is not divided
    // again.
    EXPECT_EQ(comparisonView(data2004, kDefaultChoice, true, styleOf(2004)).gross, "3.000,00  €");
}

TEST(ComparisonView, StoredChoicesAreClamped) {
    // With the flag set the highest index is 4, without it 5 stands; 99 falls to 4 and -3 rises to
    // 0.
    EXPECT_EQ(clampedChoice(5, true), 4U);
    EXPECT_EQ(clampedChoice(5, false), 5U);
    EXPECT_EQ(clampedChoice(99, true), 4U);
    EXPECT_EQ(clampedChoice(-3, true), 0U);
}

TEST(ComparisonText, MatchesTheGoldenExport) {
    const ComparisonData data =
        compareVariants(caseOf(2004, Money::whole(3000)), Money::whole(300));
    const ComparisonView v = comparisonView(data, kDefaultChoice, false, styleOf(2004));
    const std::string text = comparisonText(data, kDefaultChoice, v, false);
    const std::string path = GEHALTOR_TEST_DATA "/comparison_2004_3000_300.txt";
    // With GEHALTOR_UPDATE_GOLDEN set, the golden file is first rewritten from the current text,
    // so the comparison then passes; this is how the file is refreshed.
    if (std::getenv("GEHALTOR_UPDATE_GOLDEN") != nullptr) {
        // Binary mode keeps the CR LF pairs byte for byte on every platform.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::ifstream golden(path, std::ios::binary);
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(text, expected.str());
    EXPECT_EQ(splitLines(text).size(), 20U); // 16 lines, two of them with two inner CR LF
}

TEST(ComparisonText, HiddenEmployerEffectEmptiesTheCostLines) {
    const ComparisonData data =
        compareVariants(caseOf(2004, Money::whole(3000)), Money::whole(300));
    const ComparisonView v = comparisonView(data, kDefaultChoice, false, styleOf(2004));
    const std::vector<std::string> lines =
        splitLines(comparisonText(data, kDefaultChoice, v, true));
    ASSERT_EQ(lines.size(), 20U);
    // With the employer effect hidden, the last two of the 20 lines are left empty rather than
    // removed, so the line count stays the same.
    EXPECT_TRUE(lines[18].empty());
    EXPECT_TRUE(lines[19].empty());
    const output::Document page =
        comparisonDocument(data, kDefaultChoice, v, true, {}, "15.06.2004", styleOf(2004));
    bool employeeOnly = false;
    for (const output::TextItem& item : page.pages.at(0).items) {
        // The printed page states in its own line that only the employee's side is shown.
        employeeOnly = employeeOnly || item.text == "Arbeitnehmers dargestellt.";
    }
    EXPECT_TRUE(employeeOnly);
}

TEST(ComparisonDocument, DmCellsDropOnlyTheirUnit) {
    const ComparisonData data =
        compareVariants(caseOf(2001, Money::whole(5000)), Money::whole(200));
    const ComparisonView v = comparisonView(data, kDefaultChoice, false, styleOf(2001));
    const output::Document page =
        comparisonDocument(data, kDefaultChoice, v, false, {}, "15.06.2001", styleOf(2001));
    for (const output::TextItem& item : page.pages.at(0).items) {
        // rfind with position 0 is a starts-with test.
        if (item.text.rfind("verfügbar:", 0) == 0) {
            EXPECT_EQ(item.text.find(" DM"), std::string::npos) << item.text;
            // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx),
            // so "ü" counts once.
            const auto characters = std::count_if(item.text.begin(), item.text.end(), [](char ch) {
                return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
            });
            // Every such line must be 81 characters long, the same width it would have with the DM
            // unit shown.
            EXPECT_EQ(characters, 25 + 4 * 14) << item.text;
        }
    }
}

TEST(BeforeAfter, OutlayAndSavingAddUpToTheAmount) {
    const BeforeAfterData data =
        compareBeforeAfter(caseOf(2004, Money::whole(3000)), Money::whole(300));
    for (std::size_t slot = 0; slot < kBeforeAfterChoices; ++slot) {
        // For each choice the net outlay and the saving split the 300 exactly, to the cent.
        EXPECT_EQ(netOutlay(data, slot) + saving(data, slot), Money::whole(300));
        EXPECT_GT(saving(data, slot), Money());
    }
    // Choice 2 is the Pensionskasse, as the second export line shows.
    const BeforeAfterView v = beforeAfterView(data, 2, styleOf(2004));
    const output::Document page =
        beforeAfterDocument(data, 2, v, "Muster", {}, "15.06.2004", styleOf(2004));
    bool yearly = false;
    for (const output::TextItem& item : page.pages.at(0).items) {
        yearly = yearly || item.text == "Beitragsbemessungsgrenze der gesetzlichen "
                                        "Rentenversicherung (2004: 2472  €).";
    }
    EXPECT_TRUE(yearly);
    const std::vector<std::string> lines = splitLines(beforeAfterText(data, 2, v, "Muster"));
    EXPECT_EQ(lines.at(1), "Pensionskasse 2004");
    // The last export line is the outlay label, two tabs and the view's outlay text.
    EXPECT_EQ(lines.back(), "Nettoaufwand für Pensionskasse:\t\t" + v.outlay);
}

// The information box of the comparison windows under the C locale of a German environment.
TEST(BeforeAfter, CaseInformationIgnoresAGermanCLocale) {
    // One row per decimal separator, with the three information lines expected under it.
    struct Row {
        const char* decimal;
        std::array<const char*, 3> expected;
    };
    const Row rows[] = {
        {",", {"Steuerklasse 3/1,5", "GKV-Beitragssatz: 14,3%", "Kirchensteuersatz: 9%"}},
        {".", {"Steuerklasse 3/1.5", "GKV-Beitragssatz: 14.3%", "Kirchensteuersatz: 9%"}},
    };
    engine::IncomeProfile p = caseOf(2004, Money::whole(3000)).profile();
    p.TaxClass = 3;
    p.ChildAllowances = 1.5f;
    p.KvRate = 14.3f;
    p.ChurchTaxRate = 9;
    // The locale object sets a German C locale for this scope; the expected lines show that only
    // NumberFormat's separator decides the decimal sign. So 1.5 and 14.3 follow the row, and a
    // whole 9 has no decimals.
    const common::test::GermanCLocale german;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.decimal);
        const auto info = caseInformation(p, common::NumberFormat{row.decimal, ""});
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            EXPECT_EQ(info[i], row.expected[i]);
        }
    }
}

} // namespace
} // namespace provision
