#pragma once
// The wage-tax table on the command line: --table month|year|day|week writes one page of the
// table (51 rows) as the window's copy of the whole table, TAB-separated, with --table-start,
// --table-step, --table-view general|children:K, --table-value tax|soli|church8|church9,
// --special-table and --official-steps. "--table general|special" stays the main window's table.

#include "engine/case.h"
#include "tables/wage_tax_table.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TableOptions {
    bool wanted = false;
    tables::TableRequest request;
    std::optional<engine::Money> start; // else the period's default start
    std::optional<engine::Money> step;  // else the period's default step
    bool officialSteps = false;
    bool any() const { return wanted; }
};

// Takes the table options and their values out of args; an error names what is wrong. Table
// options without --table PERIOD are an error too.
std::optional<std::string> takeTableOptions(std::vector<std::string>& args, TableOptions& options);

// The page as the window's copy of the whole table (CR LF line ends), for the year of the case.
std::string tableText(const engine::Case& currentCase, const TableOptions& options);

} // namespace cli
