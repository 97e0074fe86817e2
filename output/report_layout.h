#pragma once
// The report laid out on pages: titles in Arial 12 pt bold at the margins, the body in
// Courier New from 10 mm below the top margin, the footer in Arial 6 pt from 255 mm down. A
// body that would reach the footer continues on a new page with the footer on each page; a
// body too wide for the frame moves left as far as it must.

#include "output/page_model.h"
#include "output/report_lines.h"

namespace output {

inline constexpr double kFooterTopMm = 255;
inline constexpr double kBodyBelowTopMm = 10;
inline constexpr TextStyle kTitleStyle{FontFamily::Sans, 12, true};
inline constexpr TextStyle kFooterStyle{FontFamily::Sans, 6, false};

Document layoutReport(const Report& report, const PrintSettings& settings, const PageFrame& frame);

} // namespace output
