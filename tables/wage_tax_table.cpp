/*
 * Computes the pages of the wage-tax table: for each row wage it projects the period wage onto a
 * year, takes off the allowances of the column's class, runs the tariff or the class V/VI tax and
 * brings the annual tax back to the period as tax, solidarity surcharge or church tax. A
 * YearSnapshot taken from a case fixes the year's rates, so a page depends only on the snapshot
 * and the TableRequest. periodValues supplies the factor, offset, default start and step that
 * rowWage, annualTax and computePage all read, while snapStart, endValue and previousStart move
 * the start for paging. The remaining functions build captions, head rows, tab-separated copy text
 * and fixed-width print lines from a computed page.
 */
#include "tables/wage_tax_table.h"

#include "engine/surcharges.h"
#include "engine/tariff.h"
#include "engine/wage_tax.h"
#include "engine/year_tables.h"
#include "presentation/amount_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tables {

namespace {

using engine::CalcYear;
using engine::Money;

int yearOf(CalcYear y) {
    return y.year();
}

// The whole-cent count of a non-negative floating amount of cents, truncated.
std::int64_t flooredCents(double cents) {
    return Money::flooredUnits(cents);
}

// The rule of one child class: the allowances taken off the annual wage, splitting 1 or 2, the
// factor on the child allowance unit and the class passed to the tariff.
struct ColumnRule {
    double allowances;
    int splitting;   // 2: class III (splitting), also the Soli's factor
    int childFactor; // children view
    int taxClass;    // for the 1993 relief
};

// Classes 1, 2 and 4 are listed; any other class number, class 3 among them, gets splitting, a
// doubled special-expense allowance and child factor 2.
ColumnRule childRule(int childClass, const engine::YearAllowances& a) {
    switch (childClass) {
    case 1:
        return {a.employeeAllowance + a.specialExpenseAllowance, 1, 2, 1};
    case 2:
        return {a.householdAllowance + a.employeeAllowance + a.specialExpenseAllowance, 1, 2, 2};
    case 4:
        return {a.employeeAllowance + a.specialExpenseAllowance, 1, 1, 4};
    default:
        return {a.employeeAllowance + 2 * a.specialExpenseAllowance, 2, 2, 3};
    }
}

// The annual wage A of a period wage on the table step, and the upper end U of its step.
struct AnnualWage {
    double a;
    double u;
};

// Multiplies the period wage plus offset by the period factor and floors it to cents: a 2004 month
// wage of 2000 gives about 12 · 2000,0067 = 24000,08. A is that value floored onto the year's
// table step; up to 2000 the grid is shifted by 2, and U is the last value of the step, A + step −
// 1.
AnnualWage annualWage(const PeriodValues& period, CalcYear year, Money wage) {
    const int e = engine::YearAllowances::of(year).tableStep;
    const double projected =
        static_cast<double>(period.factor) * (wage.toDouble() + static_cast<double>(period.offset));
    double a1 = static_cast<double>(flooredCents(100 * projected)) / 100;
    double a = 0;
    if (yearOf(year) <= 2000) {
        a1 -= 2;
        a = e * std::floor(a1 / e) + 2;
    } else {
        a = e * std::floor(a1 / e);
    }
    return {a, a + e - 1};
}

// The taxes of classes I–IV: the Grundtabelle (Relief1993 in 1993), split for class III.
double tariffTax(double z, int splitting, int taxClass, const YearSnapshot& year) {
    if (splitting == 2) {
        const double x = engine::roundToStep(year.year, z / 2);
        return 2 * engine::tariffForClass(x, year.year, year.reliefOff, taxClass);
    }
    const double x = engine::roundToStep(year.year, z);
    return engine::tariffForClass(x, year.year, year.reliefOff, taxClass);
}

// The period as an exact fraction of a year, 1 / (yearFraction / perYear): a month is 1/12, a
// day 1/360, a week 7/360. The tax of the period divides by the Single factor of PeriodValues;
// the church tax's child deduction takes the exact share.
struct PeriodShare {
    std::int64_t yearFraction; // n: periods in perYear years
    std::int64_t perYear;      // d
};

// Any value outside the listed periods counts as a month.
PeriodShare periodShare(Period period) {
    switch (period) {
    case Period::Month:
        return {12, 1};
    case Period::Year:
        return {1, 1};
    case Period::Day:
        return {360, 1};
    case Period::Week:
        return {360, 7};
    }
    return {12, 1};
}

// k = 3 gives whole 1 and tenth 5, that is "1,5" in the German format.
std::string numberWithDecimal(int whole, int tenth, const common::NumberFormat& format) {
    return std::to_string(whole) + format.decimal + std::to_string(tenth);
}

} // namespace

// The rates are cut to four decimals; reliefOff is true when the case has not chosen the
// low-income relief.
YearSnapshot YearSnapshot::of(const engine::Case& c) {
    YearSnapshot s;
    s.year = c.profile().Year;
    s.soliRate = engine::fourDecimals(c.profile().SoliRate);
    s.childAllowanceUnit = engine::fourDecimals(c.params().ChildAllowanceUnit);
    s.churchChildDeduction = c.params().ChurchChildDeduction;
    s.reliefOff = !c.lowIncomeReliefChosen();
    return s;
}

// Group 0 covers up to 2000, group 1 is 2001 and group 2 from 2002: a month table in 2002 starts
// at 3,00 in steps of 3,00. Only the year table has cents set to false, which makes its amounts
// whole.
PeriodValues periodValues(Period period, CalcYear year) {
    // Default start and step by period for 1992–2000, 2001 and from 2002, in cents.
    struct Defaults {
        std::int64_t start[3];
        std::int64_t step[3];
    };
    const int group = yearOf(year) <= 2000 ? 0 : (yearOf(year) == 2001 ? 1 : 2);
    PeriodValues v;
    Defaults d{};
    switch (period) {
    case Period::Month:
        v = {12.0f, 0.0067f, true, {}, {}};
        d = {{465, 450, 300}, {450, 450, 300}};
        break;
    case Period::Year:
        v = {1.0f, 0.0f, false, {}, {}};
        d = {{5599, 5400, 3600}, {5400, 5400, 3600}};
        break;
    case Period::Day:
        v = {360.0f, 0.0056f, true, {}, {}};
        d = {{14, 15, 10}, {15, 15, 10}};
        break;
    case Period::Week:
        v = {360.0f / 7.0f, 0.0089f, true, {}, {}};
        d = {{107, 105, 70}, {105, 105, 70}};
        break;
    }
    v.defaultStart = Money::fromCents(d.start[group]);
    v.defaultStep = Money::fromCents(d.step[group]);
    return v;
}

std::string_view periodCaption(Period period) {
    switch (period) {
    case Period::Year:
        return "Jahres";
    case Period::Day:
        return "Tages";
    case Period::Week:
        return "Wochen";
    case Period::Month:
        break;
    }
    return "Monats";
}

std::string tableCaption(Period period, CalcYear year) {
    return std::string(periodCaption(period)) + "-Lohnsteuertabelle " +
           std::to_string(yearOf(year));
}

// Official steps exist up to 2003; from 2004 the step is free.
bool hasOfficialSteps(CalcYear year) {
    return yearOf(year) <= 2003;
}

// In 2001–2003 each row wage lies one cent below the grid: start 3,00, step 3,00 gives 2,99, 5,99,
// 8,99.
Money rowWage(const TableRequest& request, CalcYear year, int row) {
    Money v = request.start + request.step * row;
    if (yearOf(year) >= 2001 && yearOf(year) <= 2003) {
        v -= Money::fromCents(1);
    }
    return v;
}

// Returns the annual tax of one column and sets splitting, which computePage passes on to the
// solidarity surcharge. The general columns 1–5 are classes I/IV, II, III, V and VI; the children
// view uses the class rule for every column.
double annualTax(const YearSnapshot& year, const TableRequest& request, Money wage, int column,
                 int& splitting) {
    const engine::YearAllowances& a = engine::YearAllowances::of(year.year);
    const PeriodValues period = periodValues(request.period, year.year);
    const AnnualWage w = annualWage(period, year.year, wage);
    const auto vorsorge = [&](int f) {
        return engine::Vorsorgepauschale(f, w.u, request.special, year.year);
    };
    if (request.view == TableView::Children) {
        const ColumnRule rule = childRule(request.childClass, a);
        splitting = rule.splitting;
        // Column 1 is 0,5 child allowances, column 6 is 3,0.
        const double c = 0.5 * column;
        const double z = w.a - rule.allowances - vorsorge(rule.splitting) -
                         year.childAllowanceUnit * rule.childFactor * c;
        return tariffTax(z, rule.splitting, rule.taxClass, year);
    }
    splitting = column == 3 ? 2 : 1;
    switch (column) {
    case 1:
        return tariffTax(w.a - a.employeeAllowance - a.specialExpenseAllowance - vorsorge(1), 1, 1,
                         year);
    case 2:
        return tariffTax(w.a - a.householdAllowance - a.employeeAllowance -
                             a.specialExpenseAllowance - vorsorge(1),
                         1, 2, year);
    case 3:
        return tariffTax(w.a - a.employeeAllowance - 2 * a.specialExpenseAllowance - vorsorge(2), 2,
                         3, year);
    case 4:
        // Class V takes off only the employee allowance before its own tax.
        return engine::ClassVTax(
            static_cast<float>(engine::roundToStep(year.year, w.a - a.employeeAllowance)),
            year.year);
    default: {
        // Class VI takes off 2 up to 2001 and nothing from 2002.
        const double allowances = yearOf(year.year) <= 2001 ? 2 : 0;
        double tax = engine::ClassVTax(
            static_cast<float>(engine::roundToStep(year.year, w.a - allowances)), year.year);
        // The official 2002/2003 tables show no class VI tax of 3 a year.
        if (tax == 3 && (yearOf(year.year) == 2002 || yearOf(year.year) == 2003)) {
            tax = 0;
        }
        return tax;
    }
    }
}

// Fills every row and column of a page from the row wage and the column's annual tax. For a period
// with cents the tax is floored: an annual tax of 3196 in a month table gives 319600 / 12 =
// 26633,33, floored to 266,33; the year table floors to whole units.
TablePage computePage(const YearSnapshot& year, const TableRequest& request,
                      const common::NumberFormat& format) {
    TablePage page;
    page.columns = request.view == TableView::Children ? 6 : 5;
    const PeriodValues period = periodValues(request.period, year.year);
    const double f = static_cast<double>(period.factor);
    const int churchRate = request.value == TableValue::Church8 ? 8 : 9;
    for (int row = 0; row < kRows; ++row) {
        const Money wage = rowWage(request, year.year, row);
        page.wages[static_cast<std::size_t>(row)] = wage;
        for (int column = 1; column <= page.columns; ++column) {
            int splitting = 1;
            const double t = annualTax(year, request, wage, column, splitting);
            TableCell& cell =
                page.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
            const Money tax = period.cents ? Money::fromCents(flooredCents(100 * t / f))
                                           : Money::whole(Money::flooredUnits(t / f));
            switch (request.value) {
            case TableValue::Tax:
                cell.amount = tax;
                cell.text = period.cents ? presentation::fixedText(tax, format)
                                         : presentation::wholeText(tax);
                break;
            case TableValue::Soli: {
                // splitting, set by annualTax, is the factor of class III for the surcharge.
                const double s = engine::SoliAnnualCents(t, splitting, year.soliRate, year.year);
                // The period's share to three decimals, then whole hundredths.
                const std::int64_t thousandths = Money::roundedUnits(s / f * 1000);
                // The thousandths are floored to whole hundredths, downward for negative values
                // too: 1234567 gives 1234, −1500 gives −2.
                cell.amount = Money::fromCents(thousandths >= 0 ? thousandths / 1000
                                                                : -((-thousandths + 999) / 1000));
                cell.text = presentation::standardText(cell.amount, format);
                break;
            }
            case TableValue::Church8:
            case TableValue::Church9: {
                // rate · (tax − deduction) / 100 with the period's share n/d of a year: taken as
                // rate · (tax · n − deduction · n) / (100 · n) on exact decimals, so that a
                // half cent rounds the same way in every row.
                const PeriodShare share = periodShare(request.period);
                // n is the number of periods per year fraction; a month multiplies the tax by 12.
                Money base = tax * share.yearFraction;
                if (request.view == TableView::Children && year.churchChildDeduction) {
                    // 12,50 a month per child allowance and child factor, 150 a year, for the
                    // period: 75 a year per child factor and column, times d / n.
                    base -= Money::whole(75 * childRule(request.childClass, {}).childFactor *
                                         column * share.perYear);
                }
                // Negative bases end at 0,00 through the max.
                cell.amount =
                    engine::max(engine::roundTwoDecimals(base, engine::Rate::whole(churchRate),
                                                         100 * share.yearFraction),
                                Money());
                cell.text = presentation::fixedText(cell.amount, format);
                break;
            }
            }
        }
    }
    return page;
}

// The general view has five class columns; the children view six allowance columns from 0,5 to
// 3,0.
std::vector<std::string> headerRow(TableView view, const std::string& corner,
                                   const common::NumberFormat& format) {
    std::vector<std::string> head{corner};
    if (view == TableView::General) {
        for (const char* text : {"Stkl. 1+4", "Stkl. 2", "Stkl. 3", "Stkl. 5", "Stkl. 6"}) {
            head.emplace_back(text);
        }
    } else {
        for (int k = 1; k <= 6; ++k) {
            head.push_back(numberWithDecimal(k / 2, k % 2 * 5, format));
        }
    }
    return head;
}

std::string cornerText(bool officialSteps) {
    return officialSteps ? "bis" : "bei";
}

std::string classCornerText(int childClass) {
    return "Stkl. " + std::to_string(childClass);
}

std::string_view firstViewCaption() {
    return "Lohnsteuer (alle Steuerklassen)";
}

std::string secondViewCaption(CalcYear year) {
    const std::string caption = "Solizuschlag und KirchenSt bei Kindern in Klasse:";
    // Up to 1995 the child allowances reduced the wage tax itself.
    return yearOf(year) >= 1996 ? caption : "Steuer " + caption;
}

std::string firstTitle(TableView view, int childClass, CalcYear year) {
    if (view == TableView::General) {
        return std::string(firstViewCaption());
    }
    return secondViewCaption(year) + " " + std::to_string(childClass);
}

std::string valueTag(TableValue value, TableView view, CalcYear year) {
    switch (value) {
    case TableValue::Soli:
        return "Solidaritätszuschlag für ";
    case TableValue::Church8:
        return "Kirchensteuer 8% für ";
    case TableValue::Church9:
        return "Kirchensteuer 9% für ";
    case TableValue::Tax:
        break;
    }
    if (view == TableView::Children && yearOf(year) >= 1996) {
        return "Maßstabssteuer für Soli-B und KiSt (nicht Lohnsteuer!) ";
    }
    return {};
}

std::string secondTitle(TableValue value, TableView view, bool special, CalcYear year) {
    return valueTag(value, view, year) + (special ? "bes.Tab." : "allgemeine Tabelle");
}

std::string_view taxOptionCaption(TableView view, CalcYear year) {
    return view == TableView::Children && yearOf(year) >= 1996 ? "BemSt." : "Steuer";
}

// A step of zero or less leaves the start as it is. From 2001 the start is floored onto whole
// steps, with one cent added for 2001–2003 without official steps; before 2001 the grid runs
// through the default start. A result below the default start becomes the default start, so 1,00
// in 2002 gives 3,00.
Money snapStart(Money start, Money step, Money defaultStart, CalcYear year, bool officialSteps) {
    if (step <= Money()) {
        return start;
    }
    const std::int64_t s = start.cents();
    const std::int64_t w = step.cents();
    // Rounds toward minus infinity, so a start below the grid's origin still snaps down.
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0 && a < 0) ? 1 : 0);
    };
    std::int64_t snapped = 0;
    if (yearOf(year) >= 2001) {
        snapped = w * floorDiv(s, w);
        if (!officialSteps && yearOf(year) <= 2003) {
            snapped += 1; // the rows fall on whole multiples of the step
        }
    } else {
        const std::int64_t d = defaultStart.cents();
        snapped = w * floorDiv(s - d, w) + d;
    }
    const Money result = Money::fromCents(snapped);
    return result < defaultStart ? defaultStart : result;
}

// The start of row 50 before rowWage's cent, used as the next page's start when paging forward.
Money endValue(Money start, Money step) {
    return start + step * 50;
}

// Goes back 50 steps; at zero or below, official steps fall back to the default start, free steps
// to zero.
Money previousStart(Money start, Money step, Money defaultStart, bool officialSteps) {
    const Money back = start - step * 50;
    if (back <= Money()) {
        return officialSteps ? defaultStart : Money();
    }
    return back;
}

// A text that did not parse or is negative counts as zero; other amounts are rounded to cents.
Money fieldAmount(std::optional<Money> parsed) {
    if (!parsed || *parsed < Money()) {
        return Money();
    }
    return parsed->roundedToCents();
}

std::string fieldText(Money amount, const common::NumberFormat& format) {
    return presentation::fixedText(amount, format);
}

namespace {

// The text of grid cell (row, column), row 0 the head and column 0 the wage.
std::string gridText(const std::vector<std::string>& header, const TablePage& page, int row,
                     int column, const common::NumberFormat& format) {
    // A head column beyond the given header yields an empty text.
    if (row == 0) {
        return static_cast<std::size_t>(column) < header.size()
                   ? header[static_cast<std::size_t>(column)]
                   : std::string();
    }
    const auto r = static_cast<std::size_t>(row - 1);
    if (column == 0) {
        return presentation::fixedText(page.wages[r], format);
    }
    return page.cells[r][static_cast<std::size_t>(column - 1)].text;
}

} // namespace

std::string copyText(const std::string& caption, const std::string& title1,
                     const std::string& title2, const std::vector<std::string>& header,
                     const TablePage& page, const GridSelection& selection,
                     const common::NumberFormat& format) {
    // Caption, both titles and a blank line always head the text, whatever the selection.
    std::string text = caption + "\r\n" + title1 + "\r\n" + title2 + "\r\n\r\n";
    // A selection starting at grid row 1 or column 1 is widened to take in the head row or the
    // wage column: {1, rows, 1, 5} copies rows 0 to the last and columns 0 to 5.
    const int firstRow = selection.firstRow == 1 ? 0 : selection.firstRow;
    const int firstColumn = selection.firstColumn == 1 ? 0 : selection.firstColumn;
    // The ends are clamped to the page, so a selection reaching past the table copies only what
    // exists.
    const int lastRow = std::min(selection.lastRow, kRows);
    const int lastColumn = std::min(selection.lastColumn, page.columns);
    for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
        for (int column = std::max(firstColumn, 0); column <= lastColumn; ++column) {
            // Tabs go only between cells, none before the first selected column.
            if (column > std::max(firstColumn, 0)) {
                text += '\t';
            }
            text += gridText(header, page, row, column, format);
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> printRows(const std::vector<std::string>& header, const TablePage& page,
                                   const common::NumberFormat& format) {
    std::vector<std::string> lines;
    std::string head;
    for (std::size_t column = 0; column < header.size(); ++column) {
        // A number in the head (the child allowances) prints in "0.00" as well.
        std::string cell = header[column];
        // A head starting with a digit, such as "0,5", gains a "0" so it reads "0,50" like the
        // amounts below.
        if (column > 0 && !cell.empty() && cell[0] >= '0' && cell[0] <= '9') {
            cell += "0";
        }
        head += presentation::rightAligned(cell, 10);
    }
    lines.push_back(head);
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Every amount is printed with two decimals in ten right-aligned characters, so a whole
        // year-table tax gains ",00" on paper.
        std::string line =
            presentation::rightAligned(presentation::fixedText(page.wages[r], format), 10);
        for (int column = 0; column < page.columns; ++column) {
            line += presentation::rightAligned(
                presentation::fixedText(page.cells[r][static_cast<std::size_t>(column)].amount,
                                        format),
                10);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace tables
