/*
 * Turns a Report into a Document by filling a Flow for layoutFlow. Break markers split the body
 * lines into one printed line each. The two titles go on the first page only, and non-empty footer
 * lines go on every page, all at one left edge.
 */
#include "output/report_layout.h"

#include <algorithm>

namespace output {

Document layoutReport(const Report& report, const PrintSettings& requested,
                      const PageFrame& frame) {
    const PrintSettings settings = clamped(requested);
    Flow flow;
    flow.style =
        TextStyle{FontFamily::Mono, static_cast<double>(settings.fontSize), report.boldBody};
    for (std::size_t i = 0; i < kBodyLineCount; ++i) {
        for (std::string& part : expandedLine(report.lines[i])) {
            flow.lines.push_back(std::move(part));
        }
    }
    // fittingLeft may place the body left of the requested margin when its lines are too wide for
    // the frame; titles and footer share that edge.
    const double left = fittingLeft(settings.leftMargin, flow.lines, flow.style, frame);
    flow.leftMm = left;
    const double top = settings.topMargin;
    flow.topMm = top + kBodyBelowTopMm;

    const double titleStep = lineHeightMm(kTitleStyle);
    flow.firstPageItems.push_back({left, top, report.title1, kTitleStyle});
    flow.firstPageItems.push_back({left, top + titleStep, report.title2, kTitleStyle});
    // The titles are larger than the body: on a short top margin they take the room they need.
    flow.topMm = std::max(flow.topMm, top + 2 * titleStep);

    // The footer starts at 255 mm, or higher when the frame is too short to hold six footer line
    // heights below that.
    const double footerTop =
        std::min(kFooterTopMm, frame.heightMm - 6 * lineHeightMm(kFooterStyle));
    flow.limitMm = footerTop;
    double y = footerTop;
    bool anyFooter = false;
    for (std::size_t i = kFirstFooterLine; i < kReportLineCount; ++i) {
        if (!report.lines[i].empty()) {
            flow.everyPageItems.push_back({left, y, report.lines[i], kFooterStyle});
            anyFooter = true;
        }
        y += lineHeightMm(kFooterStyle);
    }
    // Without any footer text the body may run to the bottom of the frame.
    if (!anyFooter) {
        flow.limitMm = frame.heightMm;
    }
    std::erase_if(flow.firstPageItems, [](const TextItem& item) { return item.text.empty(); });
    return layoutFlow(flow, frame, report.title1);
}

} // namespace output
