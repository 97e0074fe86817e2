#pragma once
// The wage-tax table (Lohnsteuertabelle): 51 rows of a day, week, month or year table, each
// row computed on its own from the tariff functions of the engine, in the general view (classes
// 1+4, 2, 3, 5, 6) or the children view (0,5 to 3,0 child allowances in one of classes 1–4).
// The year values are taken once, when the table is opened, so one table never mixes two years.

#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/case.h"
#include "engine/money.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

enum class Period { Month, Year, Day, Week };
enum class TableView { General, Children };
enum class TableValue { Tax, Soli, Church8, Church9 };

inline constexpr int kRows = 51;
inline constexpr int kMaxColumns = 6; // value columns of the children view

// The year values a table computes from, taken from the case when the table opens.
struct YearSnapshot {
    engine::CalcYear year{104};
    double soliRate = 0;           // the case's rate for its month (1992: 7,5 % in January–June)
    double childAllowanceUnit = 0; // per half child allowance
    bool churchChildDeduction = false;
    bool reliefOff = false; // the 1993–1995 relief as the user chose it in the main window

    static YearSnapshot of(const engine::Case& c);
};

// What the period brings: the factor to the year, the offset added before annualising, whether
// the values are cents or whole amounts, and the default start and step.
struct PeriodValues {
    float factor = 12;
    float offset = 0;
    bool cents = true;
    engine::Money defaultStart;
    engine::Money defaultStep;
};
PeriodValues periodValues(Period period, engine::CalcYear year);

// "Monats", "Jahres", "Tages", "Wochen".
std::string_view periodCaption(Period period);
// "Monats-Lohnsteuertabelle 2004".
std::string tableCaption(Period period, engine::CalcYear year);
// The official steps ("amtlich") exist up to 2003.
bool hasOfficialSteps(engine::CalcYear year);

struct TableRequest {
    Period period = Period::Month;
    TableView view = TableView::General;
    int childClass = 3; // 1–4, children view
    TableValue value = TableValue::Tax;
    bool special = false; // "bes.Tab."
    engine::Money start;  // whole cents
    engine::Money step;   // whole cents
};

// The cell of one row and value column: the amount and its text as the grid shows it.
struct TableCell {
    engine::Money amount;
    std::string text;
};

struct TablePage {
    int columns = 5; // value columns: 5 general, 6 children
    std::array<engine::Money, kRows> wages{};
    std::array<std::array<TableCell, kMaxColumns>, kRows> cells{};
};

// The wage of row i (0-based): start + i·step, one cent less in 2001–2003.
engine::Money rowWage(const TableRequest& request, engine::CalcYear year, int row);

// The annual tax of a column (1-based, as the grid counts) at a period wage; the splitting
// factor of the column for the Soli goes to splitting.
double annualTax(const YearSnapshot& year, const TableRequest& request, engine::Money wage,
                 int column, int& splitting);

// All 51 rows with their texts in the number format.
TablePage computePage(const YearSnapshot& year, const TableRequest& request,
                      const common::NumberFormat& format);

// The grid's fixed texts: the top-left cell and the column heads.
std::vector<std::string> headerRow(TableView view, const std::string& corner,
                                   const common::NumberFormat& format);
// "bis" with the official steps, else "bei"; "Stkl. K" after a class was chosen.
std::string cornerText(bool officialSteps);
std::string classCornerText(int childClass);

// Captions and title lines of the window.
std::string_view firstViewCaption();
std::string secondViewCaption(engine::CalcYear year);
std::string firstTitle(TableView view, int childClass, engine::CalcYear year);
// The value option's tag text without its "DBTTip:" prefix (may be empty).
std::string valueTag(TableValue value, TableView view, engine::CalcYear year);
std::string secondTitle(TableValue value, TableView view, bool special, engine::CalcYear year);
// "Steuer", or "BemSt." in the children view from 1996.
std::string_view taxOptionCaption(TableView view, engine::CalcYear year);

// The start snapped to the official grid of the year (nothing happens while the step is not
// positive); never below the default start.
engine::Money snapStart(engine::Money start, engine::Money step, engine::Money defaultStart,
                        engine::CalcYear year, bool officialSteps);
// "bis": start + 50 steps.
engine::Money endValue(engine::Money start, engine::Money step);
// "<< |": 50 steps back; at or below 0 the default start (official steps) or 0.
engine::Money previousStart(engine::Money start, engine::Money step, engine::Money defaultStart,
                            bool officialSteps);

// A start or step field's amount as whole cents: a text that is no number (nothing parsed)
// counts as 0. The fields hold at most kFieldLength characters, so no product overflows.
inline constexpr int kFieldLength = 10;
engine::Money fieldAmount(std::optional<engine::Money> parsed);
// "0.00": the text a start, step or end field shows.
std::string fieldText(engine::Money amount, const common::NumberFormat& format);

// The rectangle of grid cells a copy takes: rows 0 (head) … 51, columns 0 (wage) … columns.
struct GridSelection {
    int firstRow = 1;
    int lastRow = kRows;
    int firstColumn = 1;
    int lastColumn = 5;
};

// The copy text ("&Ablage"): caption and both title lines, an empty line, then the selected
// rows with TAB between the cells, each line ended by CR LF. A selection that starts at row 1
// takes the head row too, one that starts at column 1 the wage column.
std::string copyText(const std::string& caption, const std::string& title1,
                     const std::string& title2, const std::vector<std::string>& header,
                     const TablePage& page, const GridSelection& selection,
                     const common::NumberFormat& format);

// The lines of the printed table below the three title lines: the head row, then rows 1–51,
// each cell in "0.00" (a text cell as it is) right-aligned in ten characters.
std::vector<std::string> printRows(const std::vector<std::string>& header, const TablePage& page,
                                   const common::NumberFormat& format);

} // namespace tables
