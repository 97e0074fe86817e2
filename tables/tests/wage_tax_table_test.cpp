// The wage-tax table: rows, steps, views and values of the page, the start snapping and paging,
// the copy text, and the month table against the recalculation of a case with the same wage.

#include "tables/table_print.h"
#include "tables/wage_tax_table.h"

#include "engine/engine.h"
#include "presentation/amount_text.h"

#include <gtest/gtest.h>

#include <random>

namespace tables {
namespace {

using engine::CalcYear;
using engine::Money;

// The number format of every page and text below, so wages and amounts read with a decimal comma,
// such as "2000,00".
const common::NumberFormat kGerman = common::NumberFormat::german();

// Class 1, no church liability and state index 7; the cases of these tests differ only in year and
// month.
engine::StartValues plainStart() {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.churchLiable = false;
    s.newCase.stateIndex = 7;
    return s;
}

// A case on the plain start values moved to the given year; the month defaults to 6.
engine::Case caseOf(int year, int month = 6) {
    engine::Case c(plainStart(), month);
    c.selectYear(CalcYear::fromYear(year), false);
    return c;
}

// Takes the period's default start and step for the snapshot's year, so a test that sets neither
// gets, for a 2004 month table, rows from 3,00 in steps of 3,00.
TableRequest requestFor(const YearSnapshot& year, Period period,
                        TableView view = TableView::General, TableValue value = TableValue::Tax) {
    TableRequest r;
    r.period = period;
    r.view = view;
    r.value = value;
    const PeriodValues p = periodValues(period, year.year);
    r.start = p.defaultStart;
    r.step = p.defaultStep;
    return r;
}

// Reads the wage column of a row as fixed text with two decimals.
std::string wageText(const TablePage& page, int row) {
    return presentation::fixedText(page.wages[static_cast<std::size_t>(row)], kGerman);
}
// The column is counted from 1 as in the grid, so column 1 reads cells[row][0], the first tax
// class.
std::string cellText(const TablePage& page, int row, int column) {
    return page.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)].text;
}

// 2004 has no official steps, so rowWage subtracts no cent: start 2000 and step 1 give row 50 =
// 2000 + 50 · 1 = 2050,00.
TEST(WageTaxTable, WorkedExampleOf2004) {
    const YearSnapshot year = YearSnapshot::of(caseOf(2004));
    TableRequest r = requestFor(year, Period::Month);
    r.start = Money::whole(2000);
    r.step = Money::whole(1);
    const TablePage page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "2000,00");
    EXPECT_EQ(cellText(page, 0, 1), "266,33");
    EXPECT_EQ(wageText(page, 50), "2050,00");
    EXPECT_EQ(tableCaption(Period::Month, year.year), "Monats-Lohnsteuertabelle 2004");
    EXPECT_FALSE(hasOfficialSteps(year.year));
}

// 2002 month defaults are start 3,00 and step 3,00, and for 2001–2003 rowWage takes one cent off,
// so rows read 2,99, 5,99, 8,99; the end value is 3 + 50 · 3 = 153,00.
TEST(WageTaxTable, OfficialStepsOf2002AndPaging) {
    const YearSnapshot year = YearSnapshot::of(caseOf(2002));
    TableRequest r = requestFor(year, Period::Month);
    TablePage page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "2,99");
    EXPECT_EQ(wageText(page, 1), "5,99");
    EXPECT_EQ(wageText(page, 2), "8,99");
    EXPECT_EQ(fieldText(endValue(r.start, r.step), kGerman), "153,00");
    r.start = endValue(r.start, r.step); // "| >>": the last row becomes the first
    page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "152,99");
    // 153 − 150 = 3 is still above zero, so the start goes back to 3,00.
    EXPECT_EQ(previousStart(r.start, r.step, Money::whole(3), true), Money::whole(3));
    // 100 − 150 is below zero: with official steps the start falls back to the default 3,00.
    EXPECT_EQ(previousStart(Money::whole(100), r.step, Money::whole(3), true), Money::whole(3));
    // The same wage without official steps falls back to zero instead.
    EXPECT_EQ(previousStart(Money::whole(100), r.step, Money::whole(3), false), Money());
    // 300 − 50 · 3 = 150, a whole page back.
    EXPECT_EQ(previousStart(Money::whole(300), r.step, Money::whole(3), true), Money::whole(150));
}

// 1999 falls in the group up to 2000: year start 55,99 and step 54,00, with no cent subtracted, so
// the rows read 55,99 and 109,99.
TEST(WageTaxTable, YearTableOf1999ShowsWholeAmounts) {
    engine::Case c = caseOf(1999);
    const YearSnapshot year = YearSnapshot::of(c);
    const TableRequest r = requestFor(year, Period::Year);
    const TablePage page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "55,99");
    EXPECT_EQ(wageText(page, 1), "109,99");
    // A year table row far up: whole amounts, the same tax as twelve months of a twelfth.
    TableRequest high = r;
    // A year table has whole amounts and factor 1, so the cell is the annual tax floored to whole
    // units.
    high.start = Money::whole(60002);
    const TablePage highPage = computePage(year, high, kGerman);
    const std::string tax = cellText(highPage, 0, 1);
    EXPECT_EQ(tax.find(','), std::string::npos);
    // splitting is only an out parameter that annualTax sets; its starting value does not matter.
    int splitting = 1;
    EXPECT_EQ(tax, std::to_string(static_cast<long long>(
                       annualTax(year, high, Money::whole(60002), 1, splitting))));
    EXPECT_NE(tax, "0");
    // On paper the year table has two decimals.
    const std::vector<std::string> printed =
        printRows(headerRow(TableView::General, "bis", kGerman), highPage, kGerman);
    EXPECT_NE(printed[1].find(tax + ",00"), std::string::npos);
}

// Month, class 4, church 8 %: class 4 has child factor 1, so computePage takes 75 · column off
// twelve months of tax, the same as 6,25 · column off one month's tax.
TEST(WageTaxTable, ChurchTaxOfTheChildrenViewIn1995) {
    const YearSnapshot year = YearSnapshot::of(caseOf(1995));
    ASSERT_TRUE(year.churchChildDeduction);
    TableRequest month = requestFor(year, Period::Month, TableView::Children, TableValue::Church8);
    month.childClass = 4;
    month.start = Money::whole(3000);
    TableRequest tax = month;
    tax.value = TableValue::Tax;
    const TablePage churchPage = computePage(year, month, kGerman);
    const TablePage taxPage = computePage(year, tax, kGerman);
    // Columns 1 to 6 stand for 0,5 to 3,0 child allowances.
    for (int column = 1; column <= 6; ++column) {
        SCOPED_TRACE(column);
        // Class 4: 12,50 a month per child allowance (child factor 1), then 8 %.
        const double base =
            taxPage.cells[0][static_cast<std::size_t>(column - 1)].amount.toDouble() -
            12.5 * 0.5 * column;
        EXPECT_EQ(churchPage.cells[0][static_cast<std::size_t>(column - 1)].amount,
                  engine::max(engine::roundTwoDecimals(0.08 * base), Money()));
    }
    // The year table deducts twelve months of it; a small wage gives 0,00, never less.
    TableRequest yearTable = month;
    yearTable.period = Period::Year;
    // For the year table the deduction of column 6 is 75 · 1 · 6 = 450, written below as 150 · 3.
    yearTable.start = Money::whole(40000);
    TableRequest yearTax = yearTable;
    yearTax.value = TableValue::Tax;
    const TablePage yearChurch = computePage(year, yearTable, kGerman);
    const TablePage yearTaxPage = computePage(year, yearTax, kGerman);
    const double base = yearTaxPage.cells[0][5].amount.toDouble() - 150 * 3.0;
    EXPECT_EQ(yearChurch.cells[0][5].amount,
              engine::max(engine::roundTwoDecimals(0.08 * base), Money()));
    // The result is kept at zero or above by the max, so the text never carries a minus sign.
    EXPECT_EQ(cellText(computePage(year, month, kGerman), 0, 6).find('-'), std::string::npos);
    TableRequest low = month;
    // At a monthly wage of 100 the base is below the deduction and the cell shows 0,00.
    low.start = Money::whole(100);
    EXPECT_EQ(cellText(computePage(year, low, kGerman), 0, 6), "0,00");
    // Before 1996 the tax option keeps its caption; from 1996 the children's tax is "BemSt.".
    EXPECT_EQ(taxOptionCaption(TableView::Children, year.year), "Steuer");
    EXPECT_EQ(taxOptionCaption(TableView::Children, CalcYear::fromYear(1996)), "BemSt.");
    EXPECT_EQ(firstTitle(TableView::Children, 4, year.year),
              "Steuer Solizuschlag und KirchenSt bei Kindern in Klasse: 4");
}

// Each church cell must equal the tax cell's cents times the rate, plus 50, divided by 100, which
// puts every half cent up.
TEST(WageTaxTable, ChurchTaxRoundsEveryHalfCentUp) {
    // 2002, classes III and VI: 9 % of 79,50 is 7,155 and of 93,50 is 8,415; 9 % of 23,50 is
    // 2,115 and of 26,50 is 2,385. Each half cent goes up, as every other tie of the pages.
    const YearSnapshot year = YearSnapshot::of(caseOf(2002));
    struct Row {
        Period period;
        TableValue value;
        int rate;
    };
    const Row rows[] = {{Period::Month, TableValue::Church9, 9},
                        {Period::Month, TableValue::Church8, 8},
                        {Period::Day, TableValue::Church9, 9}};
    int ties = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rate);
        TableRequest church = requestFor(year, row.period, TableView::General, row.value);
        // Starts at 3,00 and pages forward 40 times by making each page's end value the next
        // start.
        church.start = Money::whole(3);
        for (int page = 0; page < 40; ++page) {
            TableRequest tax = church;
            tax.value = TableValue::Tax;
            const TablePage churchPage = computePage(year, church, kGerman);
            const TablePage taxPage = computePage(year, tax, kGerman);
            for (std::size_t r = 0; r < static_cast<std::size_t>(kRows); ++r) {
                for (std::size_t column = 0; column < 5; ++column) {
                    const std::int64_t product = taxPage.cells[r][column].amount.cents() * row.rate;
                    ties += product % 100 == 50 ? 1 : 0;
                    ASSERT_EQ(churchPage.cells[r][column].amount.cents(), (product + 50) / 100)
                        << wageText(churchPage, static_cast<int>(r)) << " column " << column + 1;
                }
            }
            church.start = endValue(church.start, church.step);
        }
    }
    // Makes sure the sampled pages actually met more than 20 half-cent cases, so the rounding rule
    // was tested.
    EXPECT_GT(ties, 20);
    // Column 5 is class 6 in the general view; this page of 2002 holds the taxes 23,50 and 26,50
    // of the example above.
    TableRequest sixth = requestFor(year, Period::Month, TableView::General, TableValue::Church9);
    sixth.start = Money::whole(3);
    const TablePage page = computePage(year, sixth, kGerman);
    TableRequest sixthTax = sixth;
    sixthTax.value = TableValue::Tax;
    const TablePage taxes = computePage(year, sixthTax, kGerman);
    bool low = false;
    bool high = false;
    for (int r = 0; r < kRows; ++r) {
        const std::string tax = cellText(taxes, r, 5);
        if (tax == "23,50" || tax == "26,50") {
            EXPECT_EQ(cellText(page, r, 5), tax == "23,50" ? "2,12" : "2,39");
            (tax == "23,50" ? low : high) = true;
        }
    }
    // Both example rows must have been found on the page, or the check above proved nothing.
    EXPECT_TRUE(low && high);
}

// 1993 with the low-income relief chosen: each child class 1–4 is compared with a case of that
// class, one child allowance and the row's wage.
TEST(WageTaxTable, ChildrenViewOf1993UsesTheReliefOfTheClass) {
    engine::Case c = caseOf(1993);
    const YearSnapshot year = YearSnapshot::of(c);
    ASSERT_FALSE(year.reliefOff);
    for (int childClass = 1; childClass <= 4; ++childClass) {
        SCOPED_TRACE(childClass);
        TableRequest r = requestFor(year, Period::Month, TableView::Children);
        r.childClass = childClass;
        // For 1993 rowWage subtracts no cent, so row 0 carries exactly 2500 and matches setGross
        // below.
        r.start = Money::whole(2500);
        c.setTaxClass(childClass);
        c.setChildAllowances(1);
        c.setGross(r.start);
        c.recalculate();
        const TablePage page = computePage(year, r, kGerman);
        // Up to 1995 the child allowances reduce the wage tax itself: column 2 is one allowance.
        EXPECT_EQ(page.cells[0][1].amount, c.result().WageTaxMonthly);
    }
}

// The 2004 day step is 0,10, so a start of 0,30 gives rows 0,30 and 0,40 with their cents kept.
TEST(WageTaxTable, DayTableKeepsItsCents) {
    const YearSnapshot year = YearSnapshot::of(caseOf(2004));
    TableRequest r = requestFor(year, Period::Day);
    r.start = fieldAmount(Money::fromCents(30));
    const TablePage page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "0,30");
    EXPECT_EQ(wageText(page, 1), "0,40");
    // A field that did not parse counts as zero.
    EXPECT_EQ(fieldAmount(std::nullopt), Money());
    // An amount finer than a cent is rounded to whole cents.
    EXPECT_EQ(fieldAmount(Money::fromUnits(3049)), Money::fromCents(30));
}

// Each case is in cents: 2003 without official steps snaps 100000 to 10 · 10000 and adds 1; 2003
// official floors 100050 to 333 · 300 = 99900; 1999 snaps on the grid of 465: 221 · 450 + 465 =
// 99915; 2002 below the default gives 300.
TEST(WageTaxTable, StartSnapping) {
    struct Case {
        int year;
        bool official;
        std::int64_t start, step, defaultStart, expected; // cents
    };
    const Case cases[] = {
        {2003, false, 100000, 10000, 300, 100001}, // rows on whole multiples of the step
        {2003, true, 100050, 300, 300, 99900},     {2004, false, 100050, 100, 300, 100000},
        {1999, true, 100000, 450, 465, 99915}, // on the grid of the default start
        {2002, true, 100, 300, 300, 300},      // below the default start
        {2004, false, 12345, 0, 300, 12345},   // no step: nothing snaps
    };
    for (const Case& c : cases) {
        // Year and start combined into one number name the failing case.
        SCOPED_TRACE(c.year * 1000000 + c.start);
        EXPECT_EQ(snapStart(Money::fromCents(c.start), Money::fromCents(c.step),
                            Money::fromCents(c.defaultStart), CalcYear::fromYear(c.year),
                            c.official),
                  Money::fromCents(c.expected));
    }
    // 2003 without the official steps: typed 1000, step 100 gives the rows 1000,00, 1100,00 …
    const YearSnapshot year = YearSnapshot::of(caseOf(2003));
    TableRequest r = requestFor(year, Period::Month);
    r.step = Money::whole(100);
    // Snapping 1000 with step 100 gives 1000,01, and rowWage's one cent off for 2003 turns it back
    // into 1000,00.
    r.start = snapStart(Money::whole(1000), r.step, Money::whole(3), year.year, false);
    const TablePage page = computePage(year, r, kGerman);
    EXPECT_EQ(wageText(page, 0), "1000,00");
    EXPECT_EQ(wageText(page, 1), "1100,00");
}

TEST(WageTaxTable, CopyTextOfTheWholeTableAndOfAPart) {
    const YearSnapshot year = YearSnapshot::of(caseOf(2004));
    const TableRequest r = requestFor(year, Period::Month);
    const TablePage page = computePage(year, r, kGerman);
    const std::vector<std::string> head = headerRow(TableView::General, "bei", kGerman);
    const std::string caption = tableCaption(Period::Month, year.year);
    // The general tax view adds no value tag, so the second title reads only "allgemeine Tabelle".
    const std::string title2 = secondTitle(TableValue::Tax, TableView::General, false, year.year);
    // Selection rows and columns from 1 take in the head row and the wage column as well.
    const std::string all = copyText(caption, std::string(firstViewCaption()), title2, head, page,
                                     GridSelection{1, kRows, 1, 5}, kGerman);
    const std::string top = "Monats-Lohnsteuertabelle 2004\r\nLohnsteuer (alle Steuerklassen)\r\n"
                            "allgemeine Tabelle\r\n\r\n"
                            "bei\tStkl. 1+4\tStkl. 2\tStkl. 3\tStkl. 5\tStkl. 6\r\n3,00\t";
    EXPECT_EQ(all.substr(0, top.size()), top);
    std::size_t lines = 0;
    for (std::size_t at = all.find("\r\n"); at != std::string::npos;
         at = all.find("\r\n", at + 2)) {
        ++lines;
    }
    // Four lines of caption, titles and blank, one head line and one line per table row.
    EXPECT_EQ(lines, 4u + 1 + kRows);
    EXPECT_EQ(all.substr(all.size() - 2), "\r\n");

    // A block inside the table takes neither the head row nor the wage column.
    const std::string part =
        copyText(caption, "a", "b", head, page, GridSelection{3, 4, 2, 3}, kGerman);
    EXPECT_EQ(part, caption + "\r\na\r\nb\r\n\r\n" + cellText(page, 2, 2) + "\t" +
                        cellText(page, 2, 3) + "\r\n" + cellText(page, 3, 2) + "\t" +
                        cellText(page, 3, 3) + "\r\n");
}

// The children head counts k / 2 and k % 2 · 5 for k = 1 to 6: 0,5, 1,0, … 3,0.
TEST(WageTaxTable, TitlesAndHeads) {
    const CalcYear y2004 = CalcYear::fromYear(2004);
    EXPECT_EQ(secondTitle(TableValue::Soli, TableView::General, true, y2004),
              "Solidaritätszuschlag für bes.Tab.");
    EXPECT_EQ(secondTitle(TableValue::Tax, TableView::Children, false, y2004),
              "Maßstabssteuer für Soli-B und KiSt (nicht Lohnsteuer!) allgemeine Tabelle");
    EXPECT_EQ(secondTitle(TableValue::Church9, TableView::Children, false, y2004),
              "Kirchensteuer 9% für allgemeine Tabelle");
    EXPECT_EQ(firstTitle(TableView::Children, 3, y2004),
              "Solizuschlag und KirchenSt bei Kindern in Klasse: 3");
    const std::vector<std::string> head =
        headerRow(TableView::Children, classCornerText(2), kGerman);
    ASSERT_EQ(head.size(), 7u);
    EXPECT_EQ(head[0], "Stkl. 2");
    EXPECT_EQ(head[1], "0,5");
    EXPECT_EQ(head[6], "3,0");
}

// Three title lines, the head and the rows, then the footer and the printed-on line must fit one
// page of the frame.
TEST(WageTaxTable, PrintedTableFitsOnePage) {
    const YearSnapshot year = YearSnapshot::of(caseOf(2004));
    const TablePage page = computePage(year, requestFor(year, Period::Month), kGerman);
    TablePrint print{"Monats-Lohnsteuertabelle 2004",
                     "t1",
                     "t2",
                     printRows(headerRow(TableView::General, "bei", kGerman), page, kGerman),
                     "Fußzeile",
                     printedOn("15.06.2004")};
    const output::PageFrame frame{200, 287};
    const output::Document doc = tableDocument(print, frame);
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto& items = doc.pages[0].items;
    ASSERT_EQ(items.size(), 3u + 52 + 2);
    EXPECT_EQ(items.back().text, "gedruckt am 15.06.2004");
    EXPECT_LE(items.back().yMm + output::lineHeightMm(items.back().style), frame.heightMm + 0.01);
    // The head line has six columns of ten characters each, and only it is bold.
    EXPECT_EQ(items[3].text.size(), 60u);
    EXPECT_TRUE(items[3].style.bold);
    EXPECT_FALSE(items[4].style.bold);
}

// For sampled rows of every year and class, the month table shows what the calculator's
// recalculation gives for the same monthly wage and nothing else entered.
TEST(WageTaxTable, MonthTableEqualsTheRecalculation) {
    // A fixed seed keeps the sampled starts and steps the same on every run.
    std::mt19937 random(20041);
    // Column 1 stands for classes 1 and 4 and is checked with class 1.
    const int classOfColumn[] = {1, 2, 3, 5, 6};
    for (int y = 1992; y <= 2005; ++y) {
        for (int month : {3, 9}) {
            engine::Case c = caseOf(y, month);
            const YearSnapshot year = YearSnapshot::of(c);
            TableRequest r = requestFor(year, Period::Month);
            // Starts up to 9000,00 and steps from 0,01 to 200,00.
            std::uniform_int_distribution<std::int64_t> start(0, 900000);
            r.start = Money::fromCents(start(random));
            r.step =
                Money::fromCents(std::uniform_int_distribution<std::int64_t>(1, 20000)(random));
            TableRequest soli = r;
            soli.value = TableValue::Soli;
            TableRequest church = r;
            church.value = TableValue::Church9;
            const TablePage taxPage = computePage(year, r, kGerman);
            const TablePage soliPage = computePage(year, soli, kGerman);
            const TablePage churchPage = computePage(year, church, kGerman);
            for (int column = 1; column <= 5; ++column) {
                c.setTaxClass(classOfColumn[column - 1]);
                engine::IncomeProfile& p = c.profile();
                // Rate 9 with no cap and no minimum, so the recalculated church tax is comparable
                // to the 9 % table.
                p.ChurchTaxRate = 9;
                p.ChurchTaxCapRate = 0;
                p.MinChurchTax = 0;
                for (int row : {0, 17, 50}) {
                    SCOPED_TRACE(testing::Message()
                                 << y << "/" << month << " column " << column << " row " << row);
                    const auto at = static_cast<std::size_t>(row);
                    const auto col = static_cast<std::size_t>(column - 1);
                    // The case gets the row's wage as its monthly gross, the only value entered.
                    c.setGross(taxPage.wages[at]);
                    c.recalculate();
                    const engine::CalcResult& result = c.result();
                    EXPECT_EQ(taxPage.cells[at][col].amount, result.WageTaxMonthly);
                    EXPECT_EQ(soliPage.cells[at][col].amount, result.SoliMonthly);
                    // The table rounds the church tax where the month truncates it.
                    const Money church = churchPage.cells[at][col].amount;
                    EXPECT_GE(church, result.ChurchTaxMonthly);
                    EXPECT_LE(church, result.ChurchTaxMonthly + Money::fromCents(1));
                }
            }
        }
    }
}

} // namespace
} // namespace tables
