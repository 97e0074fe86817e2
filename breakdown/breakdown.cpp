/*
 * Computes the breakdown table from a case's result and turns it into clipboard text and printed
 * pages. Each row's sum comes from the result. The middle column comes either from the result's
 * one-off parts or, after a net one-off payment, from the difference to the result before it. The
 * month column is then the sum less the middle. Sum rows are rebuilt by adding cells column by
 * column, and a corrected employer block moves the employee's one-off contributions to the
 * employer. The text and print functions only format a Breakdown that computeBreakdown built;
 * their corrected flag picks the employer block and the employee total they show.
 */
#include "breakdown/breakdown.h"

#include "output/comment_lines.h"
#include "presentation/amount_text.h"

namespace breakdown {

using engine::CalcResult;
using engine::Money;

namespace {

// The same wording as the window's checkbox and its note. printLines puts these lines into the
// head only for a corrected page.
constexpr char kCorrectionLine1[] = "Einmalzahlung erfolgte Netto (AG trägt Beiträge,";
constexpr char kCorrectionLine2[] = "Korrektur für Nacherhebungsverfahren von Beiträgen)";

// The month cell is derived rather than read. With sum 500 and middle 200 it is 300. In net mode a
// negative difference makes the month larger than the sum.
Cells fromSumAndMiddle(Money sum, Money middle) {
    return Cells{sum - middle, middle, sum};
}

Cells added(const Cells& a, const Cells& b) {
    return Cells{a.month + b.month, a.middle + b.middle, a.sum + b.sum};
}

// The amounts of one result a row's sum column shows.
struct RowValues {
    std::array<Money, kEmployeeRows> employee{};
    std::array<Money, kEmployerRows> employer{};
};

// The sum rows (TaxSum, SvEmployee, SvEmployer, NonWageCost) stay zero here; fillSums fills them
// later. The employer flat tax, the levies and BG already include their one-off amounts, so their
// sum column covers both parts.
RowValues rowValues(const CalcResult& r) {
    RowValues v;
    v.employee[WageTax] = r.WageTaxMonthly;
    v.employee[Soli] = r.SoliMonthly;
    v.employee[Church] = r.ChurchTaxMonthly;
    v.employee[FlatTax] = r.FlatTaxShown;
    v.employee[Kv] = r.KvEmployee;
    v.employee[Rv] = r.RvEmployee;
    v.employee[Av] = r.AvEmployee;
    v.employee[Pv] = r.PvEmployee;
    v.employee[Chamber] = r.ChamberContribution;
    v.employer[EmployerFlatTax] =
        r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff + r.LazSvSaving;
    v.employer[EmployerKv] = r.KvEmployer;
    v.employer[EmployerRv] = r.RvEmployer;
    v.employer[EmployerAv] = r.AvEmployer;
    v.employer[EmployerPv] = r.PvEmployer;
    v.employer[Levy1] = r.Levy1 + r.Levy1OneOff;
    v.employer[Levy2] = r.Levy2 + r.Levy2OneOff;
    v.employer[Bg] = r.BgContribution + r.BgOneOff;
    return v;
}

// The middle column of a one-off payment, from the result's one-off parts.
RowValues oneOffParts(const CalcResult& r) {
    RowValues v;
    v.employee[WageTax] = r.OneOffTax;
    v.employee[Soli] = r.OneOffSoli;
    v.employee[Church] = r.OneOffChurch;
    v.employee[FlatTax] = r.FlatTaxOneOff;
    v.employee[Kv] = r.KvOneOff;
    v.employee[Rv] = r.RvOneOff;
    v.employee[Av] = r.AvOneOff;
    v.employee[Pv] = r.PvOneOff;
    v.employee[Chamber] = r.ChamberOneOff;
    v.employer[EmployerFlatTax] = r.FlatTaxEmployerOneOff;
    v.employer[EmployerKv] = r.KvEmployerOneOff;
    v.employer[EmployerRv] = r.RvEmployerOneOff;
    v.employer[EmployerAv] = r.AvEmployerOneOff;
    v.employer[EmployerPv] = r.PvEmployerOneOff;
    v.employer[Levy1] = r.Levy1OneOff;
    v.employer[Levy2] = r.Levy2OneOff;
    v.employer[Bg] = r.BgOneOff;
    return v;
}

// Each column of a sum row is the sum of the same column of its parts, so month + middle = sum
// also holds for the sum rows. Chamber belongs to neither sum.
void fillSums(std::array<Cells, kEmployeeRows>& e) {
    e[TaxSum] = added(added(e[WageTax], e[Soli]), added(e[Church], e[FlatTax]));
    e[SvEmployee] = added(added(e[Kv], e[Rv]), added(e[Av], e[Pv]));
}

// NonWageCost is built from SvEmployer, so SvEmployer has to be filled first in this function.
void fillSums(std::array<Cells, kEmployerRows>& a) {
    a[SvEmployer] = added(added(a[EmployerKv], a[EmployerRv]), added(a[EmployerAv], a[EmployerPv]));
    a[NonWageCost] =
        added(added(a[SvEmployer], a[EmployerFlatTax]), added(added(a[Levy1], a[Levy2]), a[Bg]));
}

// Without a one-off payment only the month amount is returned. With one, three amounts are
// returned joined by separator, and the caller puts the separator in front of the first.
std::string cellsText(const Cells& c, bool hasOneOff, const TextOptions& o, char separator) {
    const auto amount = [&](Money m) { return presentation::AmountText(m, o.suffix, o.format); };
    std::string text = amount(c.month);
    if (hasOneOff) {
        text += separator + amount(c.middle) + separator + amount(c.sum);
    }
    return text;
}

} // namespace

Breakdown computeBreakdown(const engine::Case& current,
                           const std::optional<NetOneOffBefore>& netOneOff) {
    const CalcResult& r = current.result();
    Breakdown b;
    b.netOneOff = netOneOff.has_value();
    // The middle and sum columns show either in net mode or when the profile holds a positive
    // one-off payment.
    b.hasOneOff = b.netOneOff || current.profile().OneOffPayment > 0;
    const RowValues sums = rowValues(r);
    RowValues middles;
    // Net mode: the middle is after less before, so the month column shows the value before. For
    // KV 120 after and 110 before, the cells are month 110, middle 10, sum 120.
    if (netOneOff) {
        // The difference the raised gross made, row by row: after less before.
        const RowValues before = rowValues(netOneOff->result);
        for (std::size_t i = 0; i < kEmployeeRows; ++i) {
            middles.employee[i] = sums.employee[i] - before.employee[i];
        }
        for (std::size_t i = 0; i < kEmployerRows; ++i) {
            middles.employer[i] = sums.employer[i] - before.employer[i];
        }
    } else {
        middles = oneOffParts(r);
    }
    for (std::size_t i = 0; i < kEmployeeRows; ++i) {
        b.employee[i] = fromSumAndMiddle(sums.employee[i], middles.employee[i]);
    }
    for (std::size_t i = 0; i < kEmployerRows; ++i) {
        b.employer[i] = fromSumAndMiddle(sums.employer[i], middles.employer[i]);
    }
    fillSums(b.employee);
    fillSums(b.employer);

    // Starts from a copy of the employer block and changes only the four branch rows. The month
    // cells stay the same; the employee's middle is added to the employer's middle, and the sum is
    // recomputed. For an employer KV middle of 20 and an employee KV middle of 18, the corrected
    // middle is 38. The later fillSums carries this into SV-AG and Lohnnebenkosten.
    b.employerCorrected = b.employer;
    const std::size_t employeeBranch[4] = {Kv, Rv, Av, Pv};
    const std::size_t employerBranch[4] = {EmployerKv, EmployerRv, EmployerAv, EmployerPv};
    for (std::size_t i = 0; i < 4; ++i) {
        Cells& c = b.employerCorrected[employerBranch[i]];
        c.middle += b.employee[employeeBranch[i]].middle;
        c.sum = c.month + c.middle;
        // The branch totals use the uncorrected employer sums, so they are the same with or
        // without the correction.
        b.branchTotals[i] = b.employee[employeeBranch[i]].sum + b.employer[employerBranch[i]].sum;
    }
    fillSums(b.employerCorrected);
    b.svTotal = b.employee[SvEmployee].sum + b.employer[SvEmployer].sum;

    const Cells& taxes = b.employee[TaxSum];
    const Cells& sv = b.employee[SvEmployee];
    const Cells& chamber = b.employee[Chamber];
    // Chamber is added separately because neither TaxSum nor SvEmployee contains it.
    const Money month = taxes.month + sv.month + chamber.month;
    const Money middle = taxes.middle + sv.middle + chamber.middle;
    b.employeeTotal = Cells{month, middle, month + middle};
    // The corrected total leaves out the SV middle that the corrected employer block now carries.
    // With month 800, middle 150 and an SV middle of 60, it becomes 800, 90, 890.
    b.employeeTotalCorrected = Cells{month, middle - sv.middle, month + middle - sv.middle};
    return b;
}

// Each block has a header line whose first cell is empty, then one line per row in enum order, and
// every line ends in CR LF. The employee total sits between the two blocks.
std::string clipboardText(const Breakdown& b, bool corrected, const TextOptions& o) {
    const std::string header =
        b.hasOneOff ? "\tMonat\t" + std::string(b.middleHeader()) + "\tSumme" : "\tMonat";
    std::string text = "Arbeitnehmer" + header + "\r\n";
    for (std::size_t i = 0; i < kEmployeeRows; ++i) {
        text += std::string(kEmployeeCaptions[i]) + '\t' +
                cellsText(b.employee[i], b.hasOneOff, o, '\t') + "\r\n";
    }
    text += "AN-Abgaben:\t" + cellsText(b.employeeTotalOf(corrected), b.hasOneOff, o, '\t') +
            "\r\nArbeitgeber" + header + "\r\n";
    const auto& employer = b.employerBlock(corrected);
    for (std::size_t i = 0; i < kEmployerRows; ++i) {
        text += std::string(kEmployerCaptions[i]) + '\t' +
                cellsText(employer[i], b.hasOneOff, o, '\t') + "\r\n";
    }
    return text;
}

std::string fixedTotal(Money total, const common::NumberFormat& format) {
    return presentation::fixedText(total, format);
}

// The four branch lines end in CR LF. The "ges." line carries no line end, so the text ends
// without a trailing break.
std::string branchTotalsText(const Breakdown& b, const common::NumberFormat& format) {
    const char* const names[4] = {"KV", "RV", "AV", "PV"};
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        text += std::string(names[i]) + '\t' + fixedTotal(b.branchTotals[i], format) + "\r\n";
    }
    return text + "ges.\t" + fixedTotal(b.svTotal, format);
}

std::vector<std::string> printLines(const engine::Case& current, const Breakdown& b,
                                    const PrintRequest& request) {
    using presentation::leftAligned;
    using presentation::rightAligned;
    const engine::IncomeProfile& p = current.profile();
    const TextOptions& o = request.text;
    const auto amount = [&](Money m) { return presentation::AmountText(m, o.suffix, o.format); };
    // Float profile fields are rounded with fourDecimals before they become Money.
    const auto single = [](float v) { return Money::fromDouble(engine::fourDecimals(v)); };
    std::vector<std::string> lines;
    const auto head = [&](std::string_view caption, const std::string& value) {
        lines.push_back(leftAligned(caption, 32) + rightAligned(value, 14));
    };

    // The paid gross is the monthly gross plus the one-off payment. A VL employer share is
    // appended after it, either as an addition to the gross or as an amount already included in
    // it.
    std::string paid = leftAligned("gezahltes Brutto:", 32) +
                       rightAligned(amount(p.GrossMonthly + single(p.OneOffPayment)), 14);
    if (p.VlEmployerShare > 0) {
        const std::string share = amount(single(p.VlEmployerShare));
        paid += p.VlAddedToGross ? " + " + share + " (vwL-AG)" : " (incl. " + share + " vwL-AG)";
    }
    lines.push_back(paid);
    head("davon Versorgungsbezüge:", amount(single(p.PensionIncome)));
    head("davon Sonderzahlungen:", amount(single(p.OneOffPayment)));
    head("davon steuerfrei:", amount(single(p.TaxFreeMonthly)));
    head("zus. geldwerter Vorteil:", request.benefitInKindText);
    head("Direktversicherung:", amount(single(p.DirectInsurance)));
    // The two correction lines are empty strings when the page is not corrected, so the head keeps
    // the same number of lines and the table always starts on the same line.
    lines.emplace_back();
    lines.emplace_back(request.corrected ? kCorrectionLine1 : "");
    lines.emplace_back(request.corrected ? kCorrectionLine2 : "");
    lines.emplace_back();
    lines.emplace_back();

    // A caption takes 22 characters and each amount 14, right-aligned. The middle and sum columns
    // appear only with a one-off payment.
    const auto row = [&](std::string_view caption, const Cells& c) {
        std::string line = leftAligned(caption, 22) + rightAligned(amount(c.month), 14);
        if (b.hasOneOff) {
            line += rightAligned(amount(c.middle), 14) + rightAligned(amount(c.sum), 14);
        }
        lines.push_back(line);
    };
    const auto header = [&](std::string_view caption) {
        std::string line = leftAligned(caption, 22) + rightAligned("Monat", 14);
        if (b.hasOneOff) {
            line += rightAligned(b.middleHeader(), 14) + rightAligned("Summe", 14);
        }
        lines.push_back(line);
    };
    header("Arbeitnehmer");
    for (std::size_t i = 0; i < kEmployeeRows; ++i) {
        row(kEmployeeCaptions[i], b.employee[i]);
    }
    lines.emplace_back();
    row("AN-Abgaben:", b.employeeTotalOf(request.corrected));
    lines.emplace_back();
    header("Arbeitgeber");
    const auto& employer = b.employerBlock(request.corrected);
    for (std::size_t i = 0; i < kEmployerRows; ++i) {
        row(kEmployerCaptions[i], employer[i]);
        // Blank lines follow BG and Lohnnebenkosten; the second one separates the table from the
        // comment.
        if (i == Bg || i == NonWageCost) {
            lines.emplace_back();
        }
    }
    // Whatever commentLines returns is padded with empty lines or cut to exactly seven lines, so
    // the page length does not depend on the comment.
    std::vector<std::string> comment = output::commentLines(request.comment, 7, 65);
    comment.resize(7);
    lines.insert(lines.end(), comment.begin(), comment.end());
    return lines;
}

// The title stands at (25, 25) on the first page only. When the settings turn the footer on, it
// goes on every page at 255. The body lines use the monospaced font in the configured size and run
// from 40 down to the limit of 255.
output::Document printDocument(const engine::Case& current, const Breakdown& b,
                               const PrintRequest& request, const output::PageFrame& frame) {
    output::Flow flow;
    const output::TextStyle title{output::FontFamily::Sans, 12, false};
    const output::TextStyle footer{output::FontFamily::Sans, 6, false};
    flow.firstPageItems.push_back({25, 25, "Übersicht der Abgaben und Lohnnebenkosten", title});
    if (request.settings.footerOn) {
        flow.everyPageItems.push_back({25, 255,
                                       request.settings.footerStartText + " für Steuerjahr " +
                                           std::to_string(current.profile().Year.year()) +
                                           " gedruckt am " + request.printDate,
                                       footer});
    }
    flow.lines = printLines(current, b, request);
    flow.style = output::TextStyle{output::FontFamily::Mono,
                                   static_cast<double>(request.settings.fontSize), false};
    flow.leftMm = 25;
    flow.topMm = 40;
    flow.limitMm = 255;
    return output::layoutFlow(flow, frame, "Übersicht der Abgaben und Lohnnebenkosten");
}

} // namespace breakdown
