// The couples' comparison: each cell against the main window's recalculation of the same
// spouse, the marking of the cheapest sum, the child benefit, the VL limit and the printed page.

#include "couples/couples_comparison.h"

#include "engine/engine.h"
#include "presentation/amount_text.h"

#include <gtest/gtest.h>

namespace couples {
namespace {

using engine::CalcYear;
using engine::Money;

// The German format gives texts like "1,5" and "3.000,00" in the expected lines.
const common::NumberFormat kGerman = common::NumberFormat::german();

// The fresh case is not church liable, so church tax enters only through the inputs each test
// sets.
engine::StartValues plainStart() {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = false;
    s.newCase.stateIndex = 7;
    return s;
}

// This is the case of the given year that CouplesYear::of reads its year values from.
engine::Case caseOf(int year) {
    engine::Case c(plainStart(), 6);
    c.selectYear(CalcYear::fromYear(year), false);
    return c;
}

// Fields are float where the case's profile takes floats; cardAllowance is annual, as
// Spouse::extra is.
struct MainWindowInputs {
    int taxClass;
    Money wage;
    float children = 0;
    float cardAllowance = 0; // annual
    float churchRate = 0;
    bool special = false;
    Money vl;
};

MainWindowInputs plain(int taxClass, Money wage, float churchRate = 0) {
    MainWindowInputs in{taxClass, wage, 0, 0, churchRate, false, Money()};
    return in;
}

// What the main window shows for one spouse: wage tax + Soli (+ church tax).
Money mainWindow(int year, const MainWindowInputs& in) {
    engine::Case c = caseOf(year);
    c.setTaxClass(in.taxClass);
    c.setChildAllowances(in.children);
    c.chooseTable(in.special, false);
    engine::IncomeProfile& p = c.profile();
    p.TaxCardAllowance = in.cardAllowance;
    p.ChurchTaxRate = in.churchRate;
    p.ChurchTaxCapRate = 0;
    p.MinChurchTax = 0;
    p.VlAddedToGross = true;
    p.VlEmployerShare = static_cast<float>(in.vl.toDouble());
    c.setGross(in.wage);
    c.recalculate();
    const engine::CalcResult& r = c.result();
    return r.WageTaxMonthly + r.SoliMonthly + r.ChurchTaxMonthly;
}

TEST(Couples, OneWageIn2004EqualsTheMainWindowInEveryClass) {
    const CouplesYear year = CouplesYear::of(caseOf(2004));
    CouplesInput in;
    // Only the husband earns, so the wife's cells are 0 and every sum is his tax in the class of
    // that column.
    in.husband.wage = Money::whole(3000);
    const CouplesResult r = compareCouples(year, in);
    EXPECT_EQ(r.husband.three, mainWindow(2004, plain(3, in.husband.wage)));
    EXPECT_EQ(r.husband.four, mainWindow(2004, plain(4, in.husband.wage)));
    EXPECT_EQ(r.husband.five, mainWindow(2004, plain(5, in.husband.wage)));
    EXPECT_EQ(r.wife.five, Money());
    EXPECT_GT(r.husband.three, Money());
    // The husband in class III (column 2) is the cheapest; without children both blocks are
    // the same, and on equality the child-benefit block wins.
    EXPECT_EQ(r.sums[4], r.sums[1]);
    EXPECT_EQ(r.marked, 4);
}

// The cells follow the main window for extra allowances, VL, special tables, children and
// church tax in the years of each table step.
TEST(Couples, CellsEqualTheMainWindow) {
    // Each row sets only the wife and compares her cell for one class with the main window.
    struct Row {
        int year;
        int taxClass;
        double wage, vl, extra;
        bool special;
        double children;
        bool church;
    };
    const Row rows[] = {
        {2004, 4, 3000, 0, 2400, false, 0, false}, {2001, 4, 5000, 52, 3000, false, 1, true},
        {1999, 3, 4000, 0, 1200, true, 2, false},  {2003, 5, 2500, 20, 0, false, 0, true},
        {1995, 3, 6000, 78, 600, false, 2, true},  {1993, 4, 2800, 0, 0, false, 1, true},
        {1992, 3, 3000, 0, 0, false, 0.5, true},   {2002, 3, 3500, 0, 4000, false, 1.5, true},
    };
    for (const Row& row : rows) {
        // The trace value combines year and class, for example 20044 for 2004 in class IV.
        SCOPED_TRACE(row.year * 10 + row.taxClass);
        const CouplesYear year = CouplesYear::of(caseOf(row.year));
        CouplesInput in;
        in.churchTax = row.church;
        // Rate 9 matters only in rows with church set, where both the global box and the wife's
        // box are ticked.
        in.churchRate = 9;
        in.wife = {Money::fromDouble(row.wage),
                   Money::fromDouble(row.vl),
                   Money::fromDouble(row.extra),
                   row.special,
                   row.children,
                   row.church};
        const CouplesResult r = compareCouples(year, in);
        const MainWindowInputs main{row.taxClass,
                                    Money::fromDouble(row.wage),
                                    static_cast<float>(row.children),
                                    static_cast<float>(row.extra),
                                    row.church ? 9.0f : 0.0f,
                                    row.special,
                                    Money::fromDouble(row.vl)};
        const Money expected = mainWindow(row.year, main);
        // From 1996 the main window's wage tax is the one without child allowances, with the
        // surcharges on the tax with them: the cells of the child-benefit block.
        const bool second = row.year >= 1996;
        // Class V has a single cell here, so the test reads five in either period.
        const Money cell = row.taxClass == 3   ? (second ? r.wife.threeWithout : r.wife.three)
                           : row.taxClass == 4 ? (second ? r.wife.fourWithout : r.wife.four)
                                               : r.wife.five;
        EXPECT_EQ(cell, expected);
        // The husband earns nothing and pays nothing, church tax or not.
        EXPECT_EQ(r.husband.three + r.husband.four + r.husband.five, Money());
    }
}

// Ticking only the wife must raise her tax and leave the husband's unchanged.
TEST(Couples, ChurchTaxOnlyForTheSpouseTicked) {
    const CouplesYear year = CouplesYear::of(caseOf(2004));
    CouplesInput in;
    in.wife.wage = Money::whole(2500);
    in.husband.wage = Money::whole(2500);
    const CouplesResult without = compareCouples(year, in);
    in.churchTax = true;
    in.churchRate = 9;
    in.wife.church = true;
    const CouplesResult with = compareCouples(year, in);
    EXPECT_GT(with.wife.four, without.wife.four);
    EXPECT_EQ(with.husband.four, without.husband.four);
    EXPECT_EQ(with.wife.four, mainWindow(2004, plain(4, in.wife.wage, 9)));
}

TEST(Couples, MarkingOfTheCheapestSum) {
    struct Row {
        int year;
        double wife, husband, children;
        Money benefit;
        int marked;
    };
    // Indices 0–2 are III/V, V/III, IV/IV with allowances and 3–5 the same with child benefit. For
    // example, with only the husband earning in 2004 his III is column 1, which is sum 4 in the
    // second block, and with only the wife earning it is sum 3. The last row's benefit is
    // 154*3+179 = 641 a month, yet allowances (sum 1) still win.
    const Row rows[] = {
        {1995, 0, 0, 0, Money(), 2}, // all 0: ties go to the later column
        {2004, 0, 0, 0, Money(), 5}, // from 1996 the child-benefit block wins on equality
        {2004, 0, 3000, 0, Money(), 4},
        {2004, 3000, 0, 0, Money(), 3},
        {2004, 2000, 2000, 0, Money(), 5},
        {1995, 0, 3000, 0, Money(), 1},
        // High wages and several children: the child allowances are cheaper.
        {2004, 0, 25000, 4, Money::whole(154 * 3 + 179), 1},
    };
    for (const Row& row : rows) {
        // The trace value combines year and husband's wage, for example 200403000.
        SCOPED_TRACE(row.year * 100000 + row.husband);
        CouplesInput in;
        in.wife.wage = Money::fromDouble(row.wife);
        in.husband.wage = Money::fromDouble(row.husband);
        in.wife.childAllowances = in.husband.childAllowances = row.children;
        in.childBenefit = row.benefit;
        const CouplesResult r = compareCouples(CouplesYear::of(caseOf(row.year)), in);
        EXPECT_EQ(r.marked, row.marked);
        EXPECT_EQ(r.secondBlock, row.year >= 1996);
    }
}

TEST(Couples, ChildBenefitAndVlLimit) {
    // 1.5 allowances in 2003 give 308, and 4 allowances in 1999 give 250+250+300+350 = 1150.
    EXPECT_EQ(defaultChildBenefit(1.5, CalcYear::fromYear(2003)), Money::whole(308));
    EXPECT_EQ(defaultChildBenefit(0, CalcYear::fromYear(2003)), Money());
    EXPECT_EQ(defaultChildBenefit(4, CalcYear::fromYear(1999)),
              Money::whole(250 + 250 + 300 + 350));
    // The 78 limit applies before 1999 only: 100 is refused in 1998 and accepted in 1999, and 78
    // itself is accepted.
    EXPECT_TRUE(vlRefused(Money::whole(100), CalcYear::fromYear(1998)));
    EXPECT_FALSE(vlRefused(Money::whole(78), CalcYear::fromYear(1998)));
    EXPECT_FALSE(vlRefused(Money::whole(100), CalcYear::fromYear(1999)));
    EXPECT_EQ(countText(1.5, kGerman), "1,5");
    EXPECT_EQ(countText(2, kGerman), "2");
}

TEST(Couples, PrintedPage) {
    const CouplesYear year = CouplesYear::of(caseOf(2004));
    CouplesInput in;
    in.husband.wage = Money::whole(3000);
    in.wife.special = true;
    in.churchTax = true;
    in.husband.church = true;
    in.childBenefit = Money::whole(154);
    const CouplesResult r = compareCouples(year, in);
    const CouplesPrint print{kWindowTitle, "€", "  €", true, "Gehaltora", "15.06.2004"};
    const std::vector<std::string> lines = printLines(year, in, r, print, kGerman);
    EXPECT_EQ(lines[0], "Kinderfreibeträge der Ehefrau:   0, besondere Tabelle");
    EXPECT_EQ(lines[1], "Kinderfreibeträge des Ehemannes: 0");
    EXPECT_EQ(lines[2], "Solibeitrag hinzurechnen");
    EXPECT_EQ(lines[3], "Kirchensteuer hinzurechnen 8% Ehemann");
    const auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("Bruttolohn in €" + std::string(12, ' ') + "     0,00  €"));
    EXPECT_TRUE(has("Bruttolohn in €" + std::string(12, ' ') + " 3.000,00  €"));
    EXPECT_TRUE(has("(Kindergeld statt Kinderfreibeträge)"));
    EXPECT_TRUE(has("gedruckt am 15.06.2004"));
    EXPECT_TRUE(has("\"Gehaltora"));
    // The sum line is "Summe:", 14 blanks and three amounts, each right-aligned to 12 and
    // separated by four blanks.
    const std::string sums =
        "Summe:" + std::string(14, ' ') +
        presentation::rightAligned(presentation::AmountText(r.sums[0], "  €", kGerman), 12);
    EXPECT_TRUE(
        has(sums + "    " +
            presentation::rightAligned(presentation::AmountText(r.sums[1], "  €", kGerman), 12) +
            "    " +
            presentation::rightAligned(presentation::AmountText(r.sums[2], "  €", kGerman), 12)));
    // A 200 × 287 frame must hold the whole comparison on one page.
    const output::Document doc =
        couplesDocument(kWindowTitle, validityText(year.year), lines, {200, 287});
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(validityText(year.year), "Angaben gültig für  2004");

    // Before 1996 the child-benefit block is empty lines.
    const CouplesYear y1995 = CouplesYear::of(caseOf(1995));
    const std::vector<std::string> old =
        printLines(y1995, in, compareCouples(y1995, in), print, kGerman);
    // Before 1996 the child-benefit block is empty lines, so only one line starts with "Summe:".
    EXPECT_EQ(std::count_if(old.begin(), old.end(),
                            [](const std::string& l) { return l.rfind("Summe:", 0) == 0; }),
              1);
}

} // namespace
} // namespace couples
