#pragma once
// The printed wage-tax table: caption and both title lines in Arial 12 bold, the head row in
// Courier New 12 bold, the 51 rows and the two footer lines in Courier New 12, all on one page.

#include "output/page_model.h"

#include <string>
#include <vector>

namespace tables {

struct TablePrint {
    std::string caption;
    std::string title1;
    std::string title2;
    std::vector<std::string> rows; // the head row first (printRows)
    std::string footer1;           // empty without the footer
    std::string footer2;
};

// "gedruckt am " and the date the main window shows.
std::string printedOn(const std::string& date);

output::Document tableDocument(const TablePrint& print, const output::PageFrame& frame);

} // namespace tables
