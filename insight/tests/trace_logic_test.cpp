// The window's logic: each amount panel's figure and the steps behind it, the broken lines and
// the printed pages.

#include "insight/trace_logic.h"

#include "presentation/amount_text.h"
#include "presentation/euro_display.h"

#include <gtest/gtest.h>

namespace insight {
namespace {

using engine::Money;

// A 2004 case with a one-off payment, so that the one-off panels show amounts too.
engine::Case oneOffCase() {
    // recalculate() runs before returning, so result() already holds every amount the tests read.
    engine::StartValues start;
    start.newCase.taxClass = 1;
    start.newCase.churchLiable = true;
    engine::Case c(start, 6);
    c.setGross(Money::whole(3200));
    c.setOneOffPayment(1500);
    c.recalculate();
    return c;
}

// The counted panels must equal traceFigures() in number, so the figure list and the panels with a
// calculation stay the same size.
TEST(TraceLogic, EveryComputedPanelLeadsToTheStepOfItsOwnAmount) {
    const engine::Case c = oneOffCase();
    const common::NumberFormat format = common::NumberFormat::german();
    std::size_t figures = 0;
    for (const std::string_view panel : presentation::kAmountPanelNames) {
        SCOPED_TRACE(std::string(panel));
        const std::optional<engine::TraceField> field = traceFieldOfPanel(panel);
        // Only the entries shown as they were typed have no calculation behind them.
        if (!field) {
            EXPECT_TRUE(panel == "VorteilsGeld" || panel == "Einmal0");
            EXPECT_TRUE(traceViewOf(c, panel, format, false).lines.empty());
            continue;
        }
        ++figures;
        Money value;
        for (const engine::TraceFieldInfo& info : engine::tracedResultFields()) {
            if (info.field == *field) {
                // The amount is read through the member pointer of the matching traced field. If
                // no entry matches, value keeps its default.
                value = c.result().*info.money;
            }
        }
        const TraceView view = traceViewOf(c, panel, format, false);
        // More than one line means the heading plus at least one step. The depth rule lets every
        // line after the heading hang under the line before it, at most one level deeper.
        ASSERT_GT(view.lines.size(), 1u);
        EXPECT_EQ(view.heading, view.lines.front().text);
        EXPECT_NE(view.heading.find(": " + presentation::AmountText(value, "  €", format) + " — "),
                  std::string::npos)
            << view.heading;
        for (std::size_t i = 1; i < view.lines.size(); ++i) {
            EXPECT_GE(view.lines[i].depth, 1);
            EXPECT_LE(view.lines[i].depth, view.lines[i - 1].depth + 1);
        }
    }
    EXPECT_EQ(figures, traceFigures().size());
}

TEST(TraceLogic, CopyTextIndentsUnderTheTitle) {
    const TraceView view =
        traceViewOf(oneOffCase(), "Steuern", common::NumberFormat::german(), true);
    const std::string text = traceCopyText(view);
    // The prefix taken reaches up to and including the second newline. It must be exactly the
    // title followed by one blank line.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "Wie entsteht dieser Betrag?\n\n");
    EXPECT_NE(text.find("\nLohnsteuer: "), std::string::npos);
    EXPECT_NE(text.find("EUR — "), std::string::npos); // "EUR" instead of the symbol
    // Each depth adds four blanks: a depth-one line starts with 4 and a depth-two line with 8.
    EXPECT_NE(text.find("\n    Lohnsteuer mit Einmalbezug: "), std::string::npos);
    EXPECT_NE(text.find("\n        + Lohnsteuer auf den Einmalbezug: "), std::string::npos);
}

TEST(TraceLogic, BrokenLines) {
    const struct {
        const char* line;
        std::size_t width;
        std::vector<std::string> pieces;
    } rows[] = {
        {"kurz", 10, {"kurz"}},
        {"eins zwei drei vier", 9, {"eins zwei", "  drei", "  vier"}},
        {"ä ö ü ß § €", 5, {"ä ö ü", "  ß §", "  €"}}, // counted in characters
        {"Ueberlangeswort kurz", 6, {"Ueberlangeswort", "  kurz"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The third argument is the indent put before continuation pieces. For "eins zwei drei
        // vier" at width 9, "eins zwei" fills all 9 characters and "  drei" takes 6. Adding "
        // vier" would make 11, so "  vier" starts a new piece. A word wider than the limit is kept
        // whole.
        EXPECT_EQ(brokenLine(row.line, row.width, 2), row.pieces);
    }
}

TEST(TraceLogic, PagesHoldEveryLineWithinTheFrame) {
    const TraceView view =
        traceViewOf(oneOffCase(), "NettoP", common::NumberFormat::german(), false);
    // The items' positions are compared with widthMm and heightMm, so both figures are
    // millimetres.
    const output::PageFrame frame{200, 120}; // short pages, so that the body continues
    const output::Document doc = tracePages(view, frame, "15.06.2004");
    ASSERT_GT(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages.front().items.front().text, "Wie entsteht dieser Betrag?");
    EXPECT_EQ(doc.pages.front().items[1].text, "gedruckt am 15.06.2004");
    std::string printed;
    for (const output::Page& page : doc.pages) {
        for (const output::TextItem& item : page.items) {
            EXPECT_LE(item.xMm + output::textWidthMm(item.style, item.text), frame.widthMm + 0.01)
                << item.text;
            EXPECT_LE(item.yMm + output::lineHeightMm(item.style), frame.heightMm + 0.01);
            printed += item.text + " ";
        }
    }
    // Every word of every line is on the pages.
    for (const presentation::TraceTextLine& line : view.lines) {
        // Only the first word of each 40-character piece is searched for, and in the whole printed
        // text. This makes the check independent of where the pages themselves break lines.
        for (const std::string& piece : brokenLine(line.text, 40, 0)) {
            const std::string word = piece.substr(0, piece.find(' '));
            EXPECT_NE(printed.find(word), std::string::npos) << word;
        }
    }
}

} // namespace
} // namespace insight
