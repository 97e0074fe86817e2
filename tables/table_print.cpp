#include "tables/table_print.h"

#include <algorithm>

namespace tables {

namespace {

constexpr double kMmPerTwip = 25.4 / 1440.0;
constexpr double kLeftMm = 1000 * kMmPerTwip;
constexpr double kTopMm = 300 * kMmPerTwip;

} // namespace

std::string printedOn(const std::string& date) {
    return "gedruckt am " + date;
}

output::Document tableDocument(const TablePrint& print, const output::PageFrame& frame) {
    output::Document doc;
    doc.title = print.caption;
    doc.frame = frame;
    doc.pages.emplace_back();
    std::vector<output::TextItem>& items = doc.pages.back().items;

    const output::TextStyle titleStyle{output::FontFamily::Sans, 12, true};
    const output::TextStyle headStyle{output::FontFamily::Mono, 12, true};
    const output::TextStyle rowStyle{output::FontFamily::Mono, 12, false};
    const double titleStep = output::lineHeightMm(titleStyle);
    double y = kTopMm;
    for (const std::string* line : {&print.caption, &print.title1, &print.title2}) {
        items.push_back({kLeftMm, y, *line, titleStyle});
        y += titleStep;
    }
    y += titleStep; // the empty line after the second title

    // The head row, 51 rows, an empty line and two footer lines share what is left of the page;
    // a paper with a small printable area gets a closer line spacing rather than a second page.
    const double lineHeight = output::lineHeightMm(rowStyle);
    const double gaps = static_cast<double>(print.rows.size()) + 2;
    const double step = std::min(lineHeight, (frame.heightMm - y - lineHeight) / gaps);
    const double left = output::fittingLeft(kLeftMm, print.rows, rowStyle, frame);
    for (std::size_t i = 0; i < print.rows.size(); ++i) {
        items.push_back({left, y, print.rows[i], i == 0 ? headStyle : rowStyle});
        y += step;
    }
    y += step;
    for (const std::string* line : {&print.footer1, &print.footer2}) {
        if (!line->empty()) {
            items.push_back({left, y, *line, rowStyle});
        }
        y += step;
    }
    return doc;
}

} // namespace tables
