#pragma once
// The window "Wie entsteht dieser Betrag?" without widgets: which figure each amount panel of
// the main window shows, the indented steps behind it, and its clipboard text and printed page.

#include "common/number_format.h"
#include "engine/case.h"
#include "engine/trace.h"
#include "output/page_model.h"
#include "presentation/trace_text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace insight {

// An amount panel and the figure it shows. The panels of entries (Sachbezüge, the one-off
// payment itself) show no calculation and have none.
struct TraceFigure {
    std::string_view panel;
    engine::TraceField field;
};
std::span<const TraceFigure> traceFigures();
std::optional<engine::TraceField> traceFieldOfPanel(std::string_view panel);

struct TraceView {
    std::string heading; // the figure's step: name, amount, operation and rule
    std::vector<presentation::TraceTextLine> lines; // the steps behind it, the figure first
};

// The steps behind the figure of panel in the case as it stands (empty for a panel without).
TraceView traceViewOf(const engine::Case& currentCase, std::string_view panel,
                      const common::NumberFormat& format, bool eurInsteadOfSymbol);

inline constexpr std::string_view kTraceTitle = "Wie entsteht dieser Betrag?";

// The text "&Kopieren" puts on the clipboard: the title, then the lines indented by four blanks
// per level.
std::string traceCopyText(const TraceView& view);

// The printed pages: the title and the print date on the first page, the lines in a small
// monospaced font, broken at blanks where a line is wider than the page (the rest indented
// under it), continued on further pages.
output::Document tracePages(const TraceView& view, const output::PageFrame& frame,
                            const std::string& date);

// A line broken into pieces of at most width characters at blanks; the pieces after the first
// are indented by indent blanks. A word longer than the width stays whole.
std::vector<std::string> brokenLine(const std::string& line, std::size_t width, std::size_t indent);

} // namespace insight
