/*
 * Maps each amount panel name to the engine figure it shows, and turns a recorded recalculation of
 * the current case into indented lines. The window, the clipboard text and the printout all share
 * these lines. traceViewOf reruns the calculation on a copy of the profile with a trace attached,
 * then asks presentation for the lines under the figure's record. traceCopyText and tracePages
 * only format those lines, and tracePages breaks them with brokenLine, which counts UTF-8
 * characters rather than bytes.
 */
#include "insight/trace_logic.h"

#include "engine/recalculate.h"

#include <array>

namespace insight {

namespace {

using engine::TraceField;

// Panel names are compared byte for byte with what the main window passes, so "SonstigZügli" must
// match in UTF-8 and in case; a panel not listed here opens no window.
constexpr std::array kFigures{
    TraceFigure{"BruttoEinkommen", TraceField::TotalGross},
    TraceFigure{"Steuern", TraceField::WageTaxMonthly},
    TraceFigure{"SoliBei", TraceField::SoliMonthly},
    TraceFigure{"KirchSteuer", TraceField::ChurchTaxMonthly},
    TraceFigure{"PauschAnz", TraceField::FlatTaxShown},
    TraceFigure{"KrankBei", TraceField::KvEmployee},
    TraceFigure{"RentBei", TraceField::RvEmployee},
    TraceFigure{"ArbeitslosBei", TraceField::AvEmployee},
    TraceFigure{"PflegeBei", TraceField::PvEmployee},
    TraceFigure{"VermLeistu", TraceField::VwlTransferShown},
    TraceFigure{"SonstigZügli", TraceField::OtherAdjustmentsShown},
    TraceFigure{"NettoE", TraceField::Payout},
    TraceFigure{"NettoP", TraceField::EmployerCost},
    TraceFigure{"Einmal1", TraceField::OneOffTax},
    TraceFigure{"Einmal2", TraceField::OneOffSoli},
    TraceFigure{"Einmal3", TraceField::OneOffChurch},
    TraceFigure{"Einmal4", TraceField::KvOneOff},
    TraceFigure{"Einmal5", TraceField::RvOneOff},
    TraceFigure{"Einmal6", TraceField::AvOneOff},
    TraceFigure{"Einmal7", TraceField::PvOneOff},
    TraceFigure{"VL", TraceField::VlEmployerShareShown},
};

// Characters of a printed line in the monospaced 8-point font across the page.
constexpr output::TextStyle kLineStyle{output::FontFamily::Mono, 8, false};

} // namespace

std::span<const TraceFigure> traceFigures() {
    return kFigures;
}

// Linear search in table order; the first entry with the panel's name wins.
std::optional<engine::TraceField> traceFieldOfPanel(std::string_view panel) {
    for (const TraceFigure& figure : kFigures) {
        if (figure.panel == panel) {
            return figure.field;
        }
    }
    return std::nullopt;
}

TraceView traceViewOf(const engine::Case& c, std::string_view panel,
                      const common::NumberFormat& format, bool eurInsteadOfSymbol) {
    TraceView view;
    const std::optional<TraceField> field = traceFieldOfPanel(panel);
    // An unknown panel gives an empty heading and no lines, which the window shows as an empty
    // tree.
    if (!field) {
        return view;
    }
    // The same recalculation as the case's own, recorded; the case itself stays as it is.
    engine::IncomeProfile profile = c.profile();
    engine::Trace trace;
    engine::Recalculate(profile, c.params(), &trace);
    const presentation::TraceTextStyle style{c.profile().Year, format, eurInsteadOfSymbol};
    // The index trace.lastOf returns for the field is handed to traceTreeLines as the line the
    // tree is built under.
    const int index = trace.lastOf(*field);
    view.lines = presentation::traceTreeLines(trace, index, style);
    if (!view.lines.empty()) {
        // The heading repeats the first line, the figure's own step, so the bold label and the
        // tree agree.
        view.heading = view.lines.front().text;
    }
    return view;
}

std::string traceCopyText(const TraceView& view) {
    // The title, an empty line made by the two line feeds, then the lines as traceText renders
    // them.
    return std::string(kTraceTitle) + "\n\n" + presentation::traceText(view.lines);
}

std::vector<std::string> brokenLine(const std::string& line, std::size_t width,
                                    std::size_t indent) {
    std::vector<std::string> pieces;
    // Counted in characters, not bytes: the texts hold umlauts, "§" and "€".
    const auto length = [](std::string_view s) {
        std::size_t n = 0;
        for (const char ch : s) {
            // A byte starts a character unless its top two bits are 10, which marks a UTF-8
            // continuation byte; "€" is three bytes but counts once.
            n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    std::string rest = line;
    std::string lead;
    // Example with width 7 and indent 2: "aaa bbb ccc" has 11 characters. The last fitting blank
    // is at 7, which gives "aaa bbb"; then "  ccc" has 5 characters and ends the loop.
    while (length(lead + rest) > width) {
        const std::string candidate = lead + rest;
        // The last blank that keeps the piece within the width.
        std::size_t cut = std::string::npos;
        // The search starts past the lead, so a continuation is never cut inside its own indent.
        for (std::size_t i = lead.size() + 1; i < candidate.size(); ++i) {
            if (candidate[i] == ' ' && length(std::string_view(candidate).substr(0, i)) <= width) {
                cut = i;
            }
        }
        if (cut == std::string::npos) {
            // A word longer than the width stays whole; the break follows it.
            cut = candidate.find(' ', lead.size() + 1);
            if (cut == std::string::npos) {
                break;
            }
        }
        pieces.push_back(candidate.substr(0, cut));
        // The blank at the cut is dropped, and the remainder gets the continuation indent on the
        // next round.
        rest = candidate.substr(cut + 1);
        lead = std::string(indent, ' ');
    }
    pieces.push_back(lead + rest);
    return pieces;
}

output::Document tracePages(const TraceView& view, const output::PageFrame& frame,
                            const std::string& date) {
    output::Flow flow;
    flow.style = kLineStyle;
    const output::TextStyle titleStyle{output::FontFamily::Sans, 14, true};
    const output::TextStyle dateStyle{output::FontFamily::Sans, 9, false};
    flow.firstPageItems.push_back({0, 0, std::string(kTraceTitle), titleStyle});
    flow.firstPageItems.push_back(
        {0, output::lineHeightMm(titleStyle) + 1, "gedruckt am " + date, dateStyle});
    const double charMm = output::textWidthMm(kLineStyle, "0");
    // How many monospaced characters fit across the frame, measured by the width of one digit.
    const auto width = static_cast<std::size_t>(frame.widthMm / charMm);
    for (const presentation::TraceTextLine& line : view.lines) {
        // Four blanks per depth level, as in the copied text; continuations sit six blanks further
        // in, so depth 2 gives 8 and 14.
        const std::size_t indent = static_cast<std::size_t>(line.depth) * 4;
        for (const std::string& piece :
             brokenLine(std::string(indent, ' ') + line.text, width, indent + 6)) {
            flow.lines.push_back(piece);
        }
    }
    // The lines start below the title and date lines, plus 6 mm.
    flow.topMm = output::lineHeightMm(titleStyle) + output::lineHeightMm(dateStyle) + 6;
    flow.limitMm = frame.heightMm;
    return output::layoutFlow(flow, frame, std::string(kTraceTitle));
}

} // namespace insight
