#include "output/page_model.h"

#include "common/text_encoding.h"

#include <algorithm>

namespace output {

namespace {

// Ascent plus descent of Liberation Mono (Courier New) and Liberation Sans (Arial), in em.
constexpr double kMonoLineEm = 1.1328;
constexpr double kSansLineEm = 1.1494;
constexpr double kMonoAdvanceEm = 0.6;
// Wider than the average of Arial's letters, so an estimate never lets a line pass the edge.
constexpr double kSansAdvanceEm = 0.62;

} // namespace

double lineHeightMm(const TextStyle& style) {
    const double em = style.family == FontFamily::Mono ? kMonoLineEm : kSansLineEm;
    return style.sizePt * kMmPerPoint * em;
}

double textWidthMm(const TextStyle& style, std::string_view text) {
    const double em = style.family == FontFamily::Mono ? kMonoAdvanceEm : kSansAdvanceEm;
    return static_cast<double>(common::utf8Length(text)) * em * style.sizePt * kMmPerPoint;
}

double fittingLeft(double wantedMm, const std::vector<std::string>& lines, const TextStyle& style,
                   const PageFrame& frame) {
    double widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, textWidthMm(style, line));
    }
    if (wantedMm + widest <= frame.widthMm) {
        return wantedMm;
    }
    return std::max(0.0, frame.widthMm - widest);
}

Document layoutFlow(const Flow& flow, const PageFrame& frame, std::string title) {
    Document doc;
    doc.title = std::move(title);
    doc.frame = frame;
    const double step = lineHeightMm(flow.style);
    // Trailing empty lines print nothing and never open a page of their own.
    std::size_t count = flow.lines.size();
    while (count > 0 && flow.lines[count - 1].empty()) {
        --count;
    }
    const auto newPage = [&] {
        doc.pages.emplace_back();
        doc.pages.back().items = flow.everyPageItems;
    };
    newPage();
    doc.pages.back().items.insert(doc.pages.back().items.end(), flow.firstPageItems.begin(),
                                  flow.firstPageItems.end());
    double y = flow.topMm;
    for (std::size_t i = 0; i < count; ++i) {
        // A page holds at least one line, however small the space above the limit.
        if (y + step > flow.limitMm && y > flow.topMm) {
            newPage();
            y = flow.topMm;
        }
        if (!flow.lines[i].empty()) {
            doc.pages.back().items.push_back({flow.leftMm, y, flow.lines[i], flow.style});
        }
        y += step;
    }
    return doc;
}

} // namespace output
