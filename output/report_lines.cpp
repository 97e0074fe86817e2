/*
 * Builds the printed report of a calculated case as text lines at fixed indices. ReportBuilder
 * fills the body from the profile, the result and the main window's panel texts. For the two
 * letter kinds it moves that body down, and for personnel cost it overwrites its lower block, then
 * writes the footer lines. buildReport clamps the settings, runs the builder and sets the body
 * weight from the print style. expandedLine splits a line at its break markers, so layout and
 * reportTextLines turn each marker into an empty line.
 */
#include "output/report_lines.h"

#include "common/setting_number.h"
#include "common/text_encoding.h"
#include "engine/recalculate.h"
#include "engine/year_tables.h"
#include "output/comment_lines.h"
#include "presentation/amount_text.h"
#include "presentation/euro_display.h"
#include "presentation/main_labels.h"
#include "presentation/panel_texts.h"

#include <cmath>
#include <cstdio>

namespace output {

namespace {

using engine::Money;
using presentation::AmountPanel;
using presentation::leftAligned;
using presentation::rightAligned;

// Width of the label column used by line() and plainLine(); longer labels are cut by utf8Prefix to
// fit.
constexpr std::size_t kLabelWidth = 32;
// The comment takes body indices 47 to 52, ending just before index 53 where footer() writes.
constexpr std::size_t kCommentFirstLine = 47;
constexpr std::size_t kCommentLines = 6;
constexpr std::size_t kCommentLastWidth = 65;

// Profile amounts are floats; each passes through fourDecimals before it becomes Money.
Money money(float value) {
    return Money::fromDouble(engine::fourDecimals(value));
}

std::string withColon(std::string_view label) {
    return std::string(label) + ":";
}

// "#0.0": at least one digit before the decimal symbol, one after.
std::string oneDecimal(double value, const common::NumberFormat& format) {
    // Rounds to tenths before splitting, so 1.25 gives 13 tenths and prints "1,3" with a comma
    // symbol, and -0.04 gives 0 tenths and prints "0,0" without a minus sign.
    const long tenths = std::lround(value * 10.0);
    const long magnitude = tenths < 0 ? -tenths : tenths;
    return std::string(tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + format.decimal +
           std::to_string(magnitude % 10);
}

class ReportBuilder {
public:
    // Keeps references to the case's profile and result and to the request, so both must outlive
    // the builder. The panel texts are computed once here for the whole report.
    ReportBuilder(const engine::Case& c, const ReportRequest& request)
        : m_case(c), m_p(c.profile()), m_r(c.result()), m_request(request),
          m_format(request.format),
          m_suffix(presentation::CurrencySuffix(m_p.Year, request.eurInsteadOfSymbol)),
          m_panels(presentation::mainPanelTexts(c, request.eurInsteadOfSymbol, request.format)) {
        // The EUR column is for DM amounts only; in the EUR years it is never printed.
        m_euro = request.settings.withEuro && m_p.Year.year() <= 2001;
    }

    // The full report is built first in every case. The letter kinds reuse its lines shifted down,
    // and personnel cost then replaces their lower part. boldBody set here is overwritten by
    // buildReport from the print style.
    Report build() {
        Report report;
        report.euroColumn = m_euro;
        report.boldBody = true;
        Lines full = fullReport();
        Lines body = full;
        if (m_request.kind != ReportKind::Full) {
            body = rearranged(full);
            if (m_request.kind == ReportKind::PersonnelCost) {
                personnelCost(body);
            }
        }
        for (std::size_t i = 0; i < kBodyLineCount; ++i) {
            report.lines[i] = body[i];
        }
        footer(report);
        report.title1 = m_p.PrintText1.empty() ? defaultTitle(m_request.kind, m_p.MonthCaption)
                                               : m_p.PrintText1;
        report.title2 = m_p.PrintText2;
        return report;
    }

private:
    using Lines = std::array<std::string, kBodyLineCount>;

    std::string amount(Money m) const { return presentation::AmountText(m, m_suffix, m_format); }
    std::string whole(Money m) const { return presentation::WholeAmountText(m, m_suffix); }
    const std::string& panel(AmountPanel which) const {
        return m_panels.amounts[static_cast<std::size_t>(which)];
    }
    std::string euroText(Money dm) const {
        return presentation::standardText(presentation::dmToEurForDisplay(dm), m_format) +
               std::string(presentation::eurSuffix(m_request.eurInsteadOfSymbol));
    }

    // " " + label in 32 + " " + text in 12, then the EUR amount in 14 with the EUR column.
    std::string line(std::string_view label, const std::string& text, Money value) const {
        // The fixed widths keep amounts in one column of the monospaced body: 46 characters, or 60
        // with the EUR column.
        std::string s = " " + leftAligned(common::utf8Prefix(label, kLabelWidth), kLabelWidth) +
                        " " + rightAligned(text, 12);
        if (m_euro) {
            s += rightAligned(euroText(value), 14);
        }
        return s;
    }
    std::string line(std::string_view label, Money value) const {
        return line(label, amount(value), value);
    }
    // A line with a number of its own and no EUR column (percentages).
    std::string plainLine(std::string_view label, const std::string& text) const {
        return " " + leftAligned(common::utf8Prefix(label, kLabelWidth), kLabelWidth) + " " +
               rightAligned(text, 12);
    }
    std::string separator() const { return std::string(m_euro ? 59 : 45, '='); }

    std::string grossLine(std::string_view label) const {
        // The printed gross is the monthly gross plus the one-off payment. A positive employer VL
        // share is appended, as " + share" when it is added to gross, else as included. With the
        // EUR column it is a bare number marked DM; otherwise it is an amount with the year's
        // currency suffix.
        const Money gross = m_p.GrossMonthly + money(m_p.OneOffPayment);
        std::string s = line(label, gross);
        if (m_p.VlEmployerShare > 0) {
            const Money share = money(m_p.VlEmployerShare);
            if (m_euro) {
                const std::string number = presentation::standardText(share, m_format);
                s += m_p.VlAddedToGross ? " + " + number + " DM (vwL-AG)"
                                        : " (incl. " + number + " DM vwL-AG)";
            } else {
                s += m_p.VlAddedToGross ? " + " + amount(share) + " (vwL-AG)"
                                        : " (incl. " + amount(share) + " vwL-AG)";
            }
        }
        return s;
    }

    bool voluntaryHealth() const { return m_r.KvAboveCeiling || m_p.KvAlwaysVoluntary; }
    bool oneOffExact() const { return m_p.OneOffPayment > 0 && m_p.OneOffMethod == 1; }

    Lines fullReport() const {
        const engine::IncomeProfile& p = m_p;
        const engine::CalcResult& r = m_r;
        Lines l;
        // Index 0 is only a break marker, so the printed body opens with an empty line.
        l[0] = "\n";
        taxCardLines(l);
        // For 2004 the KV+PV ceiling prints with decimals through amount(); other years print
        // whole amounts.
        l[7] = "SV-Beitragsbemessungsgr.:  RV: " + whole(money(p.RvCeiling)) +
               "  AV: " + whole(money(m_case.params().AvCeiling)) + "  KV+PV: " +
               (p.Year.year() == 2004 ? amount(money(p.KvCeiling)) : whole(money(p.KvCeiling)));
        // The Knappschaft extra rate from the year parameters is added to the pension rate; e.g.
        // 19.5 plus 6 prints "25,5".
        const double rv = static_cast<double>(p.RvRate) +
                          (p.Knappschaft ? m_case.params().KnappschaftExtraRate : 0.0f);
        l[8] = "SV-Beitragssätze (ges.):   RV: " + oneDecimal(rv, m_format) +
               "%  AV: " + oneDecimal(p.AvRate, m_format) +
               "%  KV: " + oneDecimal(p.KvRate, m_format) + "%  ";
        // PV is named only for a positive rate; the spaces after the KV rate stay in either case.
        if (p.PvRate > 0) {
            l[8] += "PV: " + oneDecimal(p.PvRate, m_format) + "%";
        }
        l[9] = p.Knappschaft ? "Knappschaftliche Rentenversicherung" : "";
        // The running totals for the one-off payment appear only with a positive payment and
        // method 1.
        if (oneOffExact()) {
            const auto number = [&](float v) {
                return presentation::standardText(money(v), m_format);
            };
            l[10] = "St-pfl. bisher: " + number(p.TaxableSoFar) +
                    "  EZ bisher: " + number(p.OneOffSoFar) +
                    " SV-Tage: " + std::to_string(p.SvDaysTotal);
            l[11] = "SV-pfl. bisher: KV: " + number(p.SvBaseSoFarKvPv) +
                    " RV: " + number(p.SvBaseSoFarRv) + " AV: " + number(p.SvBaseSoFarAv);
            if (p.MarchClause) {
                l[12] = "Märzklausel mit vorjährigem KV-Beitragssatz von " +
                        common::settingNumberText(p.KvRatePrevDecember, m_format.decimal) + "%";
            }
        }
        // Runs after the tax card and contribution lines because it clears or overwrites indices 1
        // to 10 for a mini job.
        marginalJobLines(l);
        // Appended after every possible write to l[12], so the break follows the header block
        // whether or not the March clause line was set.
        l[12] += "\n";
        l[13] = m_euro ? "Einkommen und Abgaben (Angaben in Euro zur Information):"
                       : "Einkommen und Abgaben:";
        l[14] = separator();
        l[15] = grossLine(presentation::kLabelGross);
        incomeLines(l, 16);
        l[21] = line(presentation::kLabelFlatTaxes, panel(AmountPanel::PauschAnz), r.FlatTaxShown);
        l[22] = line("Steuerbrutto (Monat):", r.TaxableMonthly);
        if (p.OneOffPayment > 0) {
            l[23] = line("Steuerbrutto (Einmalzahlung):", money(p.OneOffPayment));
        }
        l[24] = line(presentation::kLabelWageTax, panel(AmountPanel::Steuern), r.WageTaxMonthly);
        l[25] = line(presentation::kLabelSoli, panel(AmountPanel::SoliBei), r.SoliMonthly);
        l[26] = line(presentation::kLabelChurchTax, panel(AmountPanel::KirchSteuer),
                     r.ChurchTaxMonthly);
        l[27] = line("SV-Brutto (Monat):", r.SvBaseMonthly);
        // The sliding-zone base is shown only for an SV gross above 400 and up to 800, from April
        // 2003, with the sliding zone on. A gross of exactly 400 does not qualify; 800 does.
        if (r.SvBaseMonthly > Money::whole(400) && r.SvBaseMonthly <= Money::whole(800) &&
            engine::fromApril2003(p.Year, p.Month) && p.SlidingZoneOn) {
            l[27] += " Mini-Job für AN: " + amount(r.SlidingZoneBase);
        }
        if (p.OneOffPayment > 0) {
            // The EUR column carries only the KV share; the RV share follows after a slash.
            l[28] = line("SV-Brutto (Einmalzlg.) KV/RV:", amount(r.OneOffSvShareKv),
                         r.OneOffSvShareKv) +
                    " / " + amount(r.OneOffSvShareRv);
        }
        l[29] = line(presentation::kLabelPension, panel(AmountPanel::RentBei), r.RvEmployee);
        if (marginalRulesApply() && p.MarginalRvTopUp) {
            l[29] += "  mit AN-Aufstockungsbeitrag";
        }
        l[30] =
            line(presentation::kLabelUnemployment, panel(AmountPanel::ArbeitslosBei), r.AvEmployee);
        if (voluntaryHealth()) {
            l[31] = line("Krankenversicherung freiwillig:", money(p.KvVoluntaryContribution));
            l[32] = line("Pflegeversicherung freiwillig:", money(p.PvVoluntaryContribution));
            l[33] = line("Arbeitgebererstattung:",
                         money(p.KvEmployerSubsidy) + money(p.PvEmployerSubsidy)) +
                    " +";
        } else {
            l[31] = line(presentation::kLabelHealth, panel(AmountPanel::KrankBei), r.KvEmployee);
            l[32] = line(presentation::kLabelCare, panel(AmountPanel::PflegeBei), r.PvEmployee);
        }
        l[34] = line("Kammerbeitrag:", r.ChamberContribution);
        l[35] = line("Vermögensw. Leistungen:", panel(AmountPanel::VermLeistu), r.VwlTransferShown);
        l[36] = adjustmentLine(p.NetAdjustmentLabel1, p.NetAdjustment1, false);
        // The LAZ saving is appended only to the second adjustment, only for the LAZ deduction
        // type, and only without the EUR column.
        l[37] = adjustmentLine(p.NetAdjustmentLabel2, p.NetAdjustment2,
                               p.Deduction2 == engine::Deduction2Type::LazKonto && !m_euro);
        l[38] = adjustmentLine(p.NetAdjustmentLabel3, p.NetAdjustment3, false);
        l[39] = line("Abzug für geldwerten Vorteil:", panel(AmountPanel::VorteilsGeld),
                     money(p.BenefitInKind));
        l[40] = separator();
        l[41] = line("Auszahlung", panel(AmountPanel::NettoE), r.Payout);
        l[42] = separator();
        l[43] = p.PrintLastLine + "\n";
        l[44] = plainLine(presentation::kLabelMarginalRate,
                          presentation::fixedText(Money::fromDouble(r.MarginalTaxRate), m_format) +
                              " %");
        // The panel text may already end in '%'; that sign is stripped so the line ends in " %"
        // just once.
        std::string ratio = m_panels.taxRatio;
        if (!ratio.empty() && ratio.back() == '%') {
            ratio.pop_back();
        }
        l[45] = plainLine(presentation::kLabelTaxRatio, ratio + " %");
        // The label is cut to 23 before the colon is added, so the colon is kept. The break marker
        // leaves an empty line before the comment.
        l[46] = plainLine(std::string(common::utf8Prefix(presentation::kLabelNetRatio, 23)) + ":",
                          presentation::fixedText(Money::fromDouble(r.NetRatio), m_format) + " %") +
                "\n";
        // The comment has at most six lines, the last at most 65 wide. A shorter comment is
        // followed by a break marker, and an empty comment adds nothing.
        const std::vector<std::string> comment =
            commentLines(p.Comment, kCommentLines, kCommentLastWidth);
        for (std::size_t i = 0; i < comment.size(); ++i) {
            l[kCommentFirstLine + i] = comment[i];
        }
        if (!comment.empty() && comment.size() < kCommentLines) {
            l[kCommentFirstLine + comment.size()] = "\n";
        }
        return l;
    }

    // Lines 16–20: pension income, one-off payment, tax-free part, benefit in kind, direct
    // insurance (the overview repeats them further down).
    void incomeLines(Lines& l, std::size_t first) const {
        const engine::IncomeProfile& p = m_p;
        l[first] = line("davon Versorgungsbezüge:", money(p.PensionIncome));
        l[first + 1] = line("davon Sonderzahlungen:  ", money(p.OneOffPayment));
        l[first + 2] = line(p.TaxFreeLabel, money(p.TaxFreeMonthly));
        l[first + 3] = line(presentation::kLabelBenefitInKind, panel(AmountPanel::VorteilsGeld),
                            money(p.BenefitInKind));
        // A positive benefit in kind is marked " +" as an addition to the amount.
        if (p.BenefitInKind > 0) {
            l[first + 3] += " +";
        }
        l[first + 4] = line("Direktversicherung:", money(p.DirectInsurance));
    }

    // The amount prints as its absolute value, and the sign shows only as a trailing " +". So -50
    // and 50 both print 50, the latter followed by " +".
    std::string adjustmentLine(const std::string& label, float value, bool withLaz) const {
        const Money m = money(std::fabs(value));
        std::string s = line(label, m);
        if (withLaz) {
            s += " + " + amount(m_r.LazSvSaving);
        }
        if (value > 0) {
            s += " +";
        }
        return s;
    }

    void taxCardLines(Lines& l) const {
        const engine::IncomeProfile& p = m_p;
        if (p.ConstantRateMode) {
            l[1] = "Berechnung erfolgt mit einem";
            // The stored rate is a fraction: 100 × rate gives percent, and scaling by 100,
            // rounding and dividing keeps two decimals; e.g. 0.2512 prints "25,12".
            l[2] = "konstanten Steuersatz von " +
                   rightAligned(
                       common::settingNumberText(
                           std::round(100.0 * engine::fourDecimals(p.ConstantRate) * 100) / 100,
                           m_format.decimal),
                       5) +
                   "%";
        } else {
            l[1] = std::string(p.SpecialTable ? "besondere" : "allgemeine") + " Tabelle";
            l[2] = "Steuerklasse:" + std::string(10, ' ') +
                   rightAligned(std::to_string(p.TaxClass), 5) + std::string(5, ' ') +
                   "Kinderfreibeträge:" + std::string(5, ' ') +
                   rightAligned(common::settingNumberText(p.ChildAllowances, m_format.decimal), 5);
        }
        // Church tax is reported only for rates 8 and 9; any other value prints "nein".
        if (p.ChurchTaxRate == 8 || p.ChurchTaxRate == 9) {
            l[3] = "Kirchensteuerpflicht:" + std::string(2, ' ') + rightAligned("ja", 5) +
                   std::string(5, ' ') + "Kirchensteuerhebesatz:" + std::string(3, ' ') +
                   rightAligned(std::to_string(static_cast<int>(p.ChurchTaxRate)) + " %", 5);
        } else {
            l[3] = leftAligned("Kirchensteuerpflicht:", kLabelWidth) + rightAligned("nein", 5);
        }
        if (p.ConstantRateMode) {
            l[4] = p.NoSoliInConstantMode ? "ohne Solidaritätszuschlag berechnet" : "";
            return;
        }
        // TaxCardAllowance is yearly; dividing by 12 gives the monthly figure, e.g. 1200 prints as
        // 100.
        const Money cardMonthly = Money::fromDouble(engine::fourDecimals(p.TaxCardAllowance) / 12);
        l[4] = withColon(presentation::kLabelCardAllowance) + "   " +
               rightAligned(whole(cardMonthly), 12) + " (Monat)";
        l[5] = withColon(presentation::kLabelPensionRelief) + "  " +
               rightAligned(whole(m_r.PensionAllowance), 12) + " (Monat)";
        if (p.ChildAllowances > 0) {
            // Printed as twice the child allowance unit from the year's parameters.
            l[6] = "Höhe eines Kinderfreibetrages:" + std::string(7, ' ') +
                   rightAligned(whole(Money::fromDouble(
                                    2 * engine::fourDecimals(m_case.params().ChildAllowanceUnit))),
                                12);
        }
    }

    bool marginalRulesApply() const {
        // Needs the profile flag and a taxable monthly amount not above the limit. With a limit of
        // 400, a taxable 400 qualifies and 400.01 does not.
        return m_p.MarginalRulesApply &&
               Money::fromDouble(engine::fourDecimals(m_p.MarginalLimit)) >= m_r.TaxableMonthly;
    }

    void marginalJobLines(Lines& l) const {
        if (!marginalRulesApply()) {
            return;
        }
        const engine::IncomeProfile& p = m_p;
        const bool april2003 = engine::fromApril2003(p.Year, p.Month);
        if (p.MarginalTaxOption == 0 || p.MarginalTaxOption == 2) {
            l[1].clear();
            l[2].clear();
            l[3].clear();
            l[4] = "MiniJob (geringfügige Beschäftigung)";
            if (p.MarginalTaxOption == 2) {
                l[5] = "Pauschalsteuer 20% (AG)";
            } else {
                l[5] = april2003 ? "Pauschalsteuer 2% (AG)" : "steuerfrei";
            }
        }
        const auto flatOnly = [&](std::string text) {
            l[6] = std::move(text);
            l[7].clear();
            l[8].clear();
            l[9].clear();
        };
        switch (p.MarginalSvVariant) {
        case 0:
            flatOnly(april2003 ? "pauschale Abgaben KV 11% RV 12% durch AG"
                               : "pauschale Abgaben KV 10% RV 12% durch AG");
            break;
        case 1:
            flatOnly("pauschale Abgaben RV 12% durch AG");
            break;
        case 3:
            l[10] = "Geringverdiener (AG übernimmt 100% SV-Beiträge)";
            break;
        case 4:
            flatOnly("SV-frei");
            break;
        case 5:
            flatOnly("pauschale Abgaben KV 5% RV 5% durch AG");
            break;
        default:
            break;
        }
    }

    // Letters: the address where a window envelope shows it, the case's data below.
    static Lines rearranged(const Lines& full) {
        Lines l;
        for (std::size_t i = 1; i <= 43; ++i) {
            l[i + 9] = full[i];
        }
        for (std::size_t i = 0; i < 6; ++i) {
            l[3 + i] = full[kCommentFirstLine + i];
        }
        // The address block's own break marker would add a line inside the letter head.
        for (std::size_t i = 3; i <= 8; ++i) {
            if (l[i] == "\n") {
                l[i].clear();
            }
        }
        l[0].clear();
        l[1].clear();
        l[2] = "\n";
        l[9] = "\n";
        return l;
    }

    void personnelCost(Lines& l) const {
        const engine::IncomeProfile& p = m_p;
        const engine::CalcResult& r = m_r;
        const bool laz = p.Deduction2 == engine::Deduction2Type::LazKonto;
        l[22] = m_euro ? "Übersicht zu den Personalkosten (Angaben in Euro zur Information):"
                       : "Übersicht zu den Personalkosten:";
        l[23] = separator();
        l[24] = grossLine("gezahltes Brutto:");
        incomeLines(l, 25);
        l[30] = "dadurch entstehen folgende Lohnnebenkosten:";
        // With the LAZ deduction, the LAZ saving is counted into the flat tax line and its label
        // changes.
        const Money flat =
            r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff + (laz ? r.LazSvSaving : Money());
        l[31] = line(laz ? "PauschalSt. + LAZ-K:" : "Pauschalsteuer:", flat);
        l[32] = line("AG-Anteil KV:", r.KvEmployer);
        l[33] = line("AG-Anteil RV:", r.RvEmployer);
        l[34] = line("AG-Anteil AV:", r.AvEmployer);
        l[35] = line("AG-Anteil PV:", r.PvEmployer);
        // Each levy and the BG contribution include their one-off parts.
        const Money levy1 = r.Levy1 + r.Levy1OneOff;
        const Money levy2 = r.Levy2 + r.Levy2OneOff;
        const Money bg = r.BgContribution + r.BgOneOff;
        l[36] = line("Umlage 1:", levy1);
        l[37] = line("Umlage 2:", levy2);
        l[38] = line("Berufsgenossenschaft:", bg);
        l[39] = separator();
        const Money sideCosts = r.FlatTaxEmployerMonthly + r.FlatTaxEmployerOneOff + r.LazSvSaving +
                                r.SvEmployerTotal + levy1 + levy2 + bg;
        l[40] = line("Lohnnebenkosten:", sideCosts);
        l[41] = separator();
        l[42] = line(presentation::kLabelPersonnelCost, panel(AmountPanel::NettoP), r.EmployerCost);
        l[43] = separator();
        for (std::size_t i = 44; i < kBodyLineCount; ++i) {
            l[i].clear();
        }
    }

    // Writes index 53 and indices 55 to 58, so 54 stays empty between the start line and the four
    // footer lines. With the footer off, all of them stay empty.
    void footer(Report& report) const {
        if (!m_request.settings.footerOn) {
            return;
        }
        const PrintSettings& s = m_request.settings;
        report.lines[53] = s.footerStartText + " für Steuerjahr " +
                           std::to_string(m_p.Year.year()) + " gedruckt am " + m_request.printDate;
        for (std::size_t i = 0; i < s.footerLines.size(); ++i) {
            report.lines[55 + i] = s.footerLines[i];
        }
    }

    const engine::Case& m_case;
    const engine::IncomeProfile& m_p;
    const engine::CalcResult& m_r;
    const ReportRequest& m_request;
    const common::NumberFormat& m_format;
    std::string_view m_suffix;
    presentation::MainPanelTexts m_panels;
    bool m_euro = false;
};

} // namespace

// Fills only the kind and the clamped settings; the other fields stay as ReportRequest initialises
// them.
ReportRequest requestFor(const engine::IncomeProfile& profile, const PrintSettings& settings) {
    ReportRequest request;
    request.kind = reportKindOf(profile.PrintOption);
    request.settings = clamped(settings);
    return request;
}

Report buildReport(const engine::Case& currentCase, const ReportRequest& request) {
    // Clamps again so a request not made by requestFor is clamped too; the builder sees only the
    // clamped copy.
    ReportRequest clampedRequest = request;
    clampedRequest.settings = clamped(request.settings);
    Report report = ReportBuilder(currentCase, clampedRequest).build();
    // Overwrites the builder's bold flag: PrintStyle 1 gives a regular body, any other value bold.
    report.boldBody = boldBody(currentCase.profile().PrintStyle);
    return report;
}

// A line without a marker gives one part, "a\nb" gives "a" and "b", and "\n" gives two empty
// parts. An empty line gives one empty part.
std::vector<std::string> expandedLine(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t br = line.find('\n', start);
        if (br == std::string::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, br - start));
        start = br + 1;
    }
}

std::vector<std::string> reportTextLines(const Report& report) {
    std::vector<std::string> out{report.title1, report.title2};
    std::vector<std::string> body;
    for (std::size_t i = 0; i < kBodyLineCount; ++i) {
        for (std::string& part : expandedLine(report.lines[i])) {
            body.push_back(std::move(part));
        }
    }
    // Trailing empty body lines are dropped so the text ends at the last content; empty lines
    // inside the body stay.
    while (!body.empty() && body.back().empty()) {
        body.pop_back();
    }
    out.insert(out.end(), body.begin(), body.end());
    // The footer is added only when some footer line has text. It follows one empty line and
    // includes the empty footer lines too.
    bool footer = false;
    for (std::size_t i = kFirstFooterLine; i < kReportLineCount; ++i) {
        footer = footer || !report.lines[i].empty();
    }
    if (footer) {
        out.emplace_back();
        for (std::size_t i = kFirstFooterLine; i < kReportLineCount; ++i) {
            out.push_back(report.lines[i]);
        }
    }
    return out;
}

} // namespace output
