/*
 * Checks the page model: the text width and line height of a style, and the flow of body lines
 * onto pages with a footer on every page and a title on the first. It also checks how far the left
 * margin may move so that the widest line fits the frame.
 */
#include "output/page_model.h"
#include "output/report_layout.h"

#include <gtest/gtest.h>

namespace output {
namespace {

// Numbered monospaced lines from 15 mm down to the given limit, with the footer placed at the
// limit on every page and the title at 5 mm on the first page only.
Flow flowOf(std::size_t lines, double limit) {
    Flow flow;
    flow.style = TextStyle{FontFamily::Mono, 10, false};
    for (std::size_t i = 0; i < lines; ++i) {
        flow.lines.push_back("Zeile " + std::to_string(i));
    }
    flow.leftMm = 20;
    flow.topMm = 15;
    flow.limitMm = limit;
    flow.everyPageItems.push_back({20, limit, "Fußzeile", TextStyle{FontFamily::Sans, 6, false}});
    flow.firstPageItems.push_back({20, 5, "Titel", TextStyle{FontFamily::Sans, 12, true}});
    return flow;
}

TEST(PageModel, MonospacedWidthAndLineHeightFollowThePointSize) {
    const TextStyle mono{FontFamily::Mono, 10, false};
    // A monospaced character is 0.6 of the point size wide, and a point is 25.4 / 72 mm, so ten
    // characters at 10 pt give about 21.17 mm; each umlaut counts as one character.
    EXPECT_NEAR(textWidthMm(mono, "0123456789"), 10 * 0.6 * 10 * 25.4 / 72, 1e-9);
    EXPECT_NEAR(textWidthMm(mono, "äöü"), 3 * 0.6 * 10 * 25.4 / 72, 1e-9);
    // The line height is 1.1328 times the point size, about 4.00 mm at 10 pt.
    EXPECT_NEAR(lineHeightMm(mono), 10 * 25.4 / 72 * 1.1328, 1e-9);
}

TEST(PageModel, TheFlowContinuesOnANewPageBeforeTheLimit) {
    const double step = lineHeightMm(TextStyle{FontFamily::Mono, 10, false});
    struct Row {
        const char* name;
        std::size_t lines;
        std::size_t pages;
    };
    // From 15 mm to 115 mm there is room for Int(100 / step) lines.
    const auto perPage = static_cast<std::size_t>(100 / step);
    // With a step of about 3.996 mm, 100 / step is about 25.02, so 25 lines fill a page and the
    // 26th begins the second.
    const Row rows[] = {{"one line", 1, 1},
                        {"a full page", perPage, 1},
                        {"one line more", perPage + 1, 2},
                        {"three pages", 2 * perPage + 1, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Document doc = layoutFlow(flowOf(row.lines, 115), PageFrame{}, "Test");
        ASSERT_EQ(doc.pages.size(), row.pages);
        std::size_t body = 0;
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            bool footer = false;
            for (const TextItem& item : doc.pages[p].items) {
                if (item.text == "Fußzeile") {
                    footer = true;
                } else if (item.text == "Titel") {
                    EXPECT_EQ(p, 0u) << "the title belongs to the first page only";
                } else {
                    EXPECT_EQ(item.text, "Zeile " + std::to_string(body));
                    // Every body line must end above the limit, where the footer stands.
                    EXPECT_LE(item.yMm + step, 115 + 1e-9);
                    ++body;
                }
            }
            EXPECT_TRUE(footer) << "page " << p;
        }
        EXPECT_EQ(body, row.lines);
    }
}

TEST(PageModel, TheLeftMarginShrinksOnlyAsFarAsTheWidestLineNeeds) {
    const TextStyle mono{FontFamily::Mono, 12, false};
    const PageFrame frame{200, 287};
    const double width = textWidthMm(mono, std::string(75, 'x'));
    EXPECT_EQ(fittingLeft(20, {"kurz"}, mono, frame), 20);
    // At 12 pt, 75 characters take 75 × 0.6 × 12 × 25.4 / 72 = 190.5 mm, so on a 200 mm frame the
    // margin shrinks to 9.5 mm. A short line keeps 20 mm, and a line wider than the frame gets 0.
    EXPECT_NEAR(fittingLeft(20, {"kurz", std::string(75, 'x')}, mono, frame), 200 - width, 1e-9);
    EXPECT_EQ(fittingLeft(20, {std::string(200, 'x')}, mono, frame), 0);
}

} // namespace
} // namespace output
