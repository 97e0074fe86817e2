/*
 * Turns precomputed comparison and before/after data into display strings, tab-separated clipboard
 * text and printed pages. comparisonView picks the four shown columns and formats every cell. Its
 * change rows are measured against column 0 after rounding to cents. comparisonText and
 * comparisonDocument only lay those cells out in kShownColumnOrder. beforeAfterView formats the
 * before/after case in the same way, and beforeAfterText and beforeAfterDocument lay out its
 * result. Printed pages place text items at millimetre positions, moving down by lineHeightMm for
 * each line, and an empty string stands for a blank line.
 */
#include "provision/comparison_table.h"

#include "common/number_chars.h"
#include "engine/surcharges.h"
#include "engine/year_tables.h"
#include "presentation/amount_text.h"
#include "presentation/euro_display.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace provision {

using presentation::leftAligned;
using presentation::rightAligned;

namespace {

// Every text line is ended with CR LF, including lines that already carry an embedded CR LF, which
// gives a blank line after them.
constexpr std::string_view kCrLf = "\r\n";

// Differences are taken between amounts rounded to cents, so a change row agrees with the amounts
// shown above it.
Money amountOf(Money m) {
    return m.roundedToCents();
}

// A cell of an amount in DM or EUR; in the EUR view a DM amount is converted.
struct CellWriter {
    // The reference must outlive the writer; comparisonView keeps both on its stack.
    const TextStyle& style;
    bool euro;

    // In the EUR view the DM amount is rounded to cents and converted, and the EUR suffix replaces
    // the year's own suffix. The plus sign is added only when the shown value is above zero, so
    // zero gets no sign.
    std::string operator()(Money value, bool withPlus = false) const {
        const Money shown = euro ? presentation::dmToEurForDisplay(amountOf(value)) : value;
        const std::string number = presentation::standardText(shown, style.format);
        const std::string_view unit =
            euro ? presentation::eurSuffix(style.eurInsteadOfSymbol) : style.suffix();
        return (withPlus && shown > Money() ? "+" : "") + number + std::string(unit);
    }
};

// This order fixes the row indices 0 to 7 that every label array in this file relies on.
std::array<Money, 8> rowAmounts(const SlotAmounts& a) {
    return {a.wageTax, a.soli, a.churchTax, a.flatTax, a.kv, a.rv, a.av, a.pv};
}

std::string yearText(engine::CalcYear year) {
    return std::to_string(year.year());
}

// Provision breaks out of the switch, so it and any other value get the provision title.
std::string title(ComparisonMode mode) {
    switch (mode) {
    case ComparisonMode::WageIncrease:
        return "Vergleich von Lohnerhöhungen";
    case ComparisonMode::Laz:
        return "Vergleich mit Lebensarbeitszeit-Konto (monatliche Zahlung)";
    case ComparisonMode::Provision:
        break;
    }
    return "Vergleich zur Altersvorsorge (monatliche Zahlung)";
}

// The texts of the three comparison columns' lists, left to right.
std::array<std::string, 3> listTexts(const ComparisonData& data, const Choice& choice) {
    if (data.mode == ComparisonMode::Laz) {
        return {"Direktversicherung", "Unterstützungskasse", "LAZ-Konto"};
    }
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < 3; ++i) {
        texts[i] = std::string(kVariantNames[std::min(choice[i], kListEntries - 1)]);
    }
    return texts;
}

// Cells are written in kShownColumnOrder, not in storage order, each one preceded by a tab.
std::string join(const std::string& label, const std::array<std::string, kColumnCount>& cells) {
    std::string line = label;
    for (const std::size_t c : kShownColumnOrder) {
        line += '\t' + cells[c];
    }
    return line;
}

// Whole values are printed without decimals, so 1.0 gives "1". Otherwise each '.' becomes the
// format's decimal character, or ',' when that is empty, so 0.5 gives "0,5".
std::string allowancesText(float allowances, const common::NumberFormat& format) {
    const double v = static_cast<double>(allowances);
    if (v == std::floor(v)) {
        return std::to_string(static_cast<long long>(v));
    }
    std::string text = common::generalChars(v);
    std::replace(text.begin(), text.end(), '.', format.decimal.empty() ? ',' : format.decimal[0]);
    return text;
}

// A printed cell drops the unit " DM"; EUR units stay.
std::string printCell(const std::string& cell) {
    const std::string_view dm = presentation::kSuffixDm;
    // A cell shorter than the suffix, or one that does not end in it, is returned unchanged.
    if (cell.size() >= dm.size() && cell.compare(cell.size() - dm.size(), dm.size(), dm) == 0) {
        return cell.substr(0, cell.size() - dm.size());
    }
    return cell;
}

// The label is padded to 25 characters and each cell is right-aligned in 14, so the columns line
// up in the monospaced print font.
std::string printRow(const std::string& label, const std::array<std::string, kColumnCount>& cells) {
    std::string line = leftAligned(label, 25);
    for (const std::size_t c : kShownColumnOrder) {
        line += rightAligned(printCell(cells[c]), 14);
    }
    return line;
}

output::TextItem item(double x, double y, std::string text, output::FontFamily family, double size,
                      bool bold) {
    return output::TextItem{x, y, std::move(text), output::TextStyle{family, size, bold}};
}

// Footer lines of the comparison prints, from top at x = 20.
void addFooter(output::Page& page, double top, bool bold, const output::PrintSettings& print,
               engine::CalcYear year, const std::string& date) {
    // When the footer is switched off, nothing is added to the page.
    if (!print.footerOn) {
        return;
    }
    const output::TextStyle first{output::FontFamily::Sans, 6, bold};
    const output::TextStyle rest{output::FontFamily::Sans, 6, false};
    page.items.push_back(
        item(20, top,
             print.footerStartText + " für Steuerjahr " + yearText(year) + " gedruckt am " + date,
             output::FontFamily::Sans, 6, bold));
    // The step covers the first line plus one more line height, which leaves a blank line before
    // the footer lines.
    double y = top + output::lineHeightMm(first) + output::lineHeightMm(rest);
    for (const std::string& line : print.footerLines) {
        page.items.push_back(item(20, y, line, output::FontFamily::Sans, 6, false));
        y += output::lineHeightMm(rest);
    }
}

// Body lines: a line followed by "" stands for a line ending in a line feed.
void addBody(output::Page& page, double top, const std::vector<std::string>& lines,
             const output::TextStyle& style) {
    double y = top;
    for (const std::string& line : lines) {
        // An empty entry adds no item but still moves y down, which gives a blank line.
        if (!line.empty()) {
            page.items.push_back(item(20, y, line, style.family, style.sizePt, style.bold));
        }
        y += output::lineHeightMm(style);
    }
}

// The limit comes from the year's allowance table and is shown as a whole amount.
std::string limitText(const engine::Case& base, const TextStyle& style) {
    return style.wholeAmount(
        Money::fromDouble(engine::YearAllowances::of(base.profile().Year).directInsuranceLimit));
}

} // namespace

// When LAZ is hidden, the last list entry is dropped from the count.
std::size_t listEntries(bool lazHidden) {
    return lazHidden ? kListEntries - 1 : kListEntries;
}

// A negative stored value becomes 0, and a value past the end becomes the last entry the list
// currently shows.
std::size_t clampedChoice(long long stored, bool lazHidden) {
    const auto last = static_cast<long long>(listEntries(lazHidden)) - 1;
    return static_cast<std::size_t>(std::clamp(stored, 0LL, last));
}

std::string taxClassLabel(const engine::IncomeProfile& p, const common::NumberFormat& format) {
    std::string label = "Steuerklasse " + std::to_string(p.TaxClass);
    // Child allowances are added only for tax classes up to 4: class 5 gives just "Steuerklasse
    // 5".
    if (p.TaxClass <= 4) {
        label += " / " + allowancesText(p.ChildAllowances, format);
    }
    return label;
}

std::string subHeading(std::size_t slot) {
    // Only the employer-financed DV slot gets the note that the amount is part of gross; every
    // other slot reads as a salary conversion.
    return slot == slotOf(Variant::DvEmployerFinanced) ? "Betrag ist im Brutto enthalten!"
                                                       : "Entgeltumwandlung";
}

std::array<Column, kColumnCount> shownColumns(const ComparisonData& data, const Choice& choice) {
    // The WageIncrease and LAZ modes use the precomputed columns as they are. Only Provision mode
    // builds columns from the choices.
    if (data.mode != ComparisonMode::Provision) {
        return data.columns;
    }
    std::array<Column, kColumnCount> columns;
    // Column 0 is always the reference variant, which the change rows are measured against.
    columns[0] = data.variants[slotOf(Variant::Reference)];
    for (std::size_t i = 0; i < 3; ++i) {
        columns[kChoiceColumns[i]] = data.variants[std::min(choice[i], kListEntries - 1)];
    }
    return columns;
}

ComparisonView comparisonView(const ComparisonData& data, const Choice& choice, bool euroView,
                              const TextStyle& style) {
    // Conversion to EUR happens only when the EUR view is requested and the year is a DM year.
    // Otherwise amounts keep the year's unit.
    const CellWriter cell{style, euroView && style.year.isDm()};
    const std::array<Column, kColumnCount> columns = shownColumns(data, choice);
    ComparisonView view;
    view.taxClass = taxClassLabel(data.base.profile(), style.format);
    view.gross = cell(data.base.profile().GrossMonthly);
    view.netWithoutConversion = cell(data.netWithoutConversion);
    view.amount = cell(data.amount);
    // The baselines are rounded once, so every column's change is a difference of two cent
    // amounts.
    const Money payout0 = amountOf(columns[0].amounts.payout);
    const Money cost0 = amountOf(columns[0].amounts.employerCost);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const Column& col = columns[c];
        const std::array<Money, 8> amounts = rowAmounts(col.amounts);
        for (std::size_t r = 0; r < amounts.size(); ++r) {
            view.cells[r][c] = cell(amounts[r]);
        }
        auto& at = view.cells;
        // For example, a payout of 1850.00 against a baseline of 2000.00 gives a net change of
        // -150.00.
        const Money netChange = amountOf(col.amounts.payout) - payout0;
        const Money costChange = amountOf(col.amounts.employerCost) - cost0;
        at[static_cast<std::size_t>(Row::Payout)][c] = cell(col.amounts.payout);
        // Column 0 is the baseline, so its change cells stay empty.
        if (c != 0) {
            at[static_cast<std::size_t>(Row::NetChange)][c] = cell(netChange, true);
        }
        switch (data.mode) {
        case ComparisonMode::WageIncrease:
            at[static_cast<std::size_t>(Row::Provision)][c] = cell(col.nominal, true);
            at[static_cast<std::size_t>(Row::EffectiveCost)][c] = cell(col.amounts.gross);
            at[static_cast<std::size_t>(Row::EmployerCost)][c] = cell(col.amounts.employerCost);
            if (c != 0) {
                at[static_cast<std::size_t>(Row::CostChange)][c] = cell(costChange, true);
            }
            break;
        case ComparisonMode::Provision:
        case ComparisonMode::Laz: {
            const bool laz = data.mode == ComparisonMode::Laz;
            // The contribution is shown negated because it leaves the employee's pay.
            at[static_cast<std::size_t>(Row::Provision)][c] = cell(-col.nominal);
            // What the provision costs the employee: signed, a gain shows with "+".
            at[static_cast<std::size_t>(Row::EffectiveCost)][c] =
                cell(netChange - col.nominal, true);
            at[static_cast<std::size_t>(Row::EmployerCost)][c] =
                cell(laz ? col.effective : col.amounts.employerCost);
            // The cost change is left out for the reference column and for LAZ mode.
            if (c != 0 && !laz) {
                at[static_cast<std::size_t>(Row::CostChange)][c] = cell(costChange, true);
            }
            break;
        }
        }
    }
    return view;
}

// The clipboard text keeps a fixed line count: hidden rows become empty lines instead of being
// removed.
std::string comparisonText(const ComparisonData& data, const Choice& choice,
                           const ComparisonView& view, bool hideEmployerEffect) {
    const engine::IncomeProfile& p = data.base.profile();
    const bool wage = data.mode == ComparisonMode::WageIncrease;
    const bool laz = data.mode == ComparisonMode::Laz;
    const auto& cells = view.cells;
    std::vector<std::string> lines;
    // The first line packs the title, the tax-class label and the year, with CR LF inside, so it
    // ends in a blank line.
    lines.push_back(title(data.mode) + std::string(kCrLf) + view.taxClass + " (" +
                    yearText(p.Year) + ")" + std::string(kCrLf));
    if (wage) {
        lines.push_back("Monatsbrutto:\t" + view.gross + std::string(kCrLf) +
                        "Lohnerhöhungsstufen:\t" + view.amount);
        lines.emplace_back("\tnormal\terste Lohnerh.\tzweite Lohnerh.\tdritte Lohnerh.");
    } else {
        lines.push_back("Monatsbrutto:\t" + view.gross + std::string(kCrLf) +
                        "Netto ohne Umwandlung:\t" + view.netWithoutConversion +
                        std::string(kCrLf) +
                        (laz ? "Einzahlung:\t" : "Beitrag zur Altersvorsorge:\t") + view.amount);
        // The column header row names the reference first and then the three list texts in choice
        // order.
        const std::array<std::string, 3> lists = listTexts(data, choice);
        lines.push_back("\t" + std::string(kReferenceName) + "\t" + lists[0] + "\t" + lists[1] +
                        "\t" + lists[2]);
    }
    const std::array<std::string, 8> labels = {
        "Lohnsteuer", "Solizuschlag", "Kirchensteuer", "Pauschalsteuer", "KV", "RV", "AV", "PV"};
    for (std::size_t r = 0; r < labels.size(); ++r) {
        lines.push_back(join(labels[r], cells[r]));
    }
    lines.push_back(join("verfügbar:", cells[static_cast<std::size_t>(Row::Payout)]));
    lines.push_back(join("Nettoänderung:", cells[static_cast<std::size_t>(Row::NetChange)]));
    lines.push_back(join(wage ? "Monatsbrutto:" : "effektiver Aufwand:",
                         cells[static_cast<std::size_t>(Row::EffectiveCost)]));
    // LAZ mode always shows this row, as the effective deposit. In the other modes it is blanked
    // when the employer effect is hidden.
    lines.push_back(hideEmployerEffect && !laz
                        ? std::string()
                        : join(laz ? "Einzahlung effektiv:" : "Personalkosten:",
                               cells[static_cast<std::size_t>(Row::EmployerCost)]));
    // The cost change row is blank in LAZ mode and whenever the employer effect is hidden.
    lines.push_back(
        hideEmployerEffect || laz
            ? std::string()
            : join("Personalkostenänderung:", cells[static_cast<std::size_t>(Row::CostChange)]));
    std::string text;
    for (const std::string& line : lines) {
        text += line + std::string(kCrLf);
    }
    return text;
}

// Builds one page: the heading at y = 30 mm, the bold footer from 245 mm, and the body in 9 pt
// monospace from 50 mm.
output::Document comparisonDocument(const ComparisonData& data, const Choice& choice,
                                    const ComparisonView& view, bool hideEmployerEffect,
                                    const output::PrintSettings& print, const std::string& date,
                                    const TextStyle& style) {
    const engine::IncomeProfile& p = data.base.profile();
    const bool wage = data.mode == ComparisonMode::WageIncrease;
    const bool laz = data.mode == ComparisonMode::Laz;
    const auto& cells = view.cells;
    output::Document document;
    document.title = "Vergleich";
    output::Page page;
    const std::string heading =
        wage  ? "Übersicht zu Lohnerhöhungen"
        : laz ? "Übersicht zum Lebensarbeitszeitkonto (monatliche Zahlung)"
              : "Übersicht zur zusätzlichen Altersvorsorge (monatliche Zahlung)";
    page.items.push_back(item(20, 30, heading, output::FontFamily::Sans, 12, true));
    addFooter(page, 245, true, print, p.Year, date);

    std::vector<std::string> body;
    // lf appends a line followed by an empty entry, which addBody prints as a blank line.
    const auto lf = [&body](std::string line) {
        body.push_back(std::move(line));
        body.emplace_back();
    };
    std::string first = "Monatsbrutto:  " + printCell(view.gross);
    if (!wage) {
        first += "   Netto ohne Umwandlung: " + printCell(view.netWithoutConversion);
    }
    body.push_back(first);
    body.push_back(taxClassLabel(p, style.format) + " (" + yearText(p.Year) + ")");
    if (wage) {
        lf("Stufung der Lohnerhöhung:  " + printCell(view.amount));
        // The headers are given in storage order, and printRow reorders them by kShownColumnOrder
        // just like the cells.
        lf(printRow("Lohnerhöhung:", {"ohne", "eine", "drei", "zwei"}));
    } else if (laz) {
        lf("Zahlung auf LAZ-Konto:       " + printCell(view.amount));
        lf(printRow("Art der Zahlung:", {"private LV", "DV", "LAZ-Konto", "U-Kasse"}));
    } else {
        lf("Beitrag zur Altersvorsorge:  " + printCell(view.amount));
        // Slot 0 holds the reference name, and the three chosen short names go to the
        // kChoiceColumns positions.
        std::array<std::string, kColumnCount> names{std::string(kReferenceName), "", "", ""};
        for (std::size_t i = 0; i < 3; ++i) {
            names[kChoiceColumns[i]] =
                std::string(kVariantShortNames[std::min(choice[i], kListEntries - 1)]);
        }
        lf(printRow("Art der zus. Vorsorge:", names));
    }
    const std::array<std::string, 8> labels = {
        "Lohnsteuer:",    "Solizuschlag:", "Kirchensteuer:", "Pauschalsteuern:",
        "Kranken-Vers.:", "Renten-Vers.:", "Alos-Vers.:",    "Pflege-Vers.:"};
    for (std::size_t r = 0; r < labels.size(); ++r) {
        body.push_back(printRow(labels[r], cells[r]));
    }
    body.emplace_back();
    body.push_back(printRow("verfügbar:", cells[static_cast<std::size_t>(Row::Payout)]));
    lf(printRow("Nettoänderung:", cells[static_cast<std::size_t>(Row::NetChange)]));
    lf(printRow(wage ? "Monatsbrutto:" : "eff. Aufwand:",
                cells[static_cast<std::size_t>(Row::EffectiveCost)]));
    // This follows the same rule as the clipboard text: LAZ shows the effective deposit even when
    // the employer effect is hidden.
    const bool costRows = !hideEmployerEffect || laz;
    body.push_back(costRows ? printRow(laz ? "Einzahlung eff.:" : "Personalkosten:",
                                       cells[static_cast<std::size_t>(Row::EmployerCost)])
                            : std::string());
    // LAZ adds one blank line. The other modes add the cost change row, or its blank, followed by
    // three blank lines.
    if (laz) {
        body.emplace_back();
    } else {
        body.push_back(hideEmployerEffect
                           ? std::string()
                           : printRow("Personalkostenänderung:",
                                      cells[static_cast<std::size_t>(Row::CostChange)]));
        body.insert(body.end(), 3, std::string());
    }
    // Both amounts are computed for every mode, but only the Provision and LAZ notes print them.
    const std::string limit = limitText(data.base, style);
    const std::string room = style.wholeAmount(svFreeLimit(data.base));
    // Provision and LAZ modes get explanatory notes; WageIncrease gets no text below the table.
    if (data.mode == ComparisonMode::Provision) {
        const std::array<std::string, 3> lists = listTexts(data, choice);
        body.emplace_back("Einer zusätzliche Altersvorsorge durch eine private Renten- oder "
                          "Lebensversicherung ");
        body.emplace_back("(Entnahme aus versteuertem und beitragspflichtigem Entgelt) als "
                          "Bezugsbasis");
        body.emplace_back("sind gegenübergestellt:");
        for (std::size_t i = 0; i < 3; ++i) {
            // Each chosen variant is printed with its sub-heading, so the employer-financed DV
            // reads as included in gross.
            body.push_back(lists[i] + " (" + subHeading(std::min(choice[i], kListEntries - 1)) +
                           ")");
        }
        body.emplace_back(
            "Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des");
        lf(hideEmployerEffect ? "Arbeitnehmers dargestellt."
                              : "Arbeitnehmers und auf die direkten Personalkosten des "
                                "Arbeitgebers dargestellt.");
        body.push_back("Der monatliche Beitrag in eine Direktversicherung ist auf " + limit +
                       " begrenzt");
        body.push_back("Die SV-Freiheit eines Beitrags in U-Kasse, Pensionskasse, -fonds ist auf " +
                       room + " begrenzt");
        body.insert(body.end(), 2, std::string());
        for (const char* line :
             {"Hinweise:",
              "Die Steuer- und SV-Ersparnis ist für eine monatliche Zahlung "
              "dargestellt.",
              "Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren",
              "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!",
              "Bezüge aus steuerfreien Anlagen können steuerpflichtig sein (verlagerte "
              "Besteuerung).",
              "SV-Ersparnis bei Entgeltverzicht U-Kasse/Pensionskasse/Pensionsfonds nur bis "
              "2008!"}) {
            body.emplace_back(line);
        }
    } else if (laz) {
        for (const char* line :
             {"Einer zusätzliche Altersvorsorge durch eine private Renten- oder "
              "Lebensversicherung ",
              "als Bezugsbasis sind gegenübergestellt:",
              "Direktversicherung über den Arbeitgeber aus Entgeltverzicht des Arbeitnehmers,",
              "eine vom Arbeitnehmer finanzierte Unterstützungs-Kasse und",
              "die Einzahlung eines entsprechednen Betrages",
              "auf ein Lebensarbeitszeit-Konto (LAZ-Konto).",
              "Sie werden in ihren Auswirkungen auf das verfügbare monatliche Einkommen des"}) {
            body.emplace_back(line);
        }
        lf("Arbeitnehmers dargestellt.");
        body.push_back("Der monatliche Beitrag in eine Direktversicherung ist auf " + limit +
                       " begrenzt");
        body.push_back("Die SV-Freiheit eines Beitrags in U-Kasse oder Pensionskasse ist auf " +
                       room + " begrenzt");
        body.insert(body.end(), 2, std::string());
        body.emplace_back("Hinweis:");
        body.emplace_back("Die Steuerersparnis im Falle der arbeitnehmerfinanzierten U-Kasse und "
                          "der");
        body.emplace_back("Zahlung auf ein LAZ-Konto ist für die monatliche Lohnsteuer "
                          "dargestellt.");
        body.push_back("Gleiches Ergebnis gültig für Pensionskasse bis " + room + " im Monat.");
        for (const char* line :
             {"Die tatsächliche Ersparnis im Rahmen der Einkommensteuer hängt von weiteren",
              "Einkünften, dem zu versteuernden Einkommen und der Veranlagungsart ab!",
              "SV-Ersparnis bei Entgeltverzicht U-Kasse nur bis 2008!",
              "Die effektive Einzahlung auf das LAZ-Konto beinhaltet auch die anteiligen",
              "SV-Beiträge des Arbeitgebers (LAZ-Konten sind für den AG kostenneutral)."}) {
            body.emplace_back(line);
        }
    }
    // All body lines share one style, so each entry, including an empty one, moves down by the
    // same line height.
    addBody(page, 50, body, output::TextStyle{output::FontFamily::Mono, 9, true});
    document.pages.push_back(std::move(page));
    return document;
}

BeforeAfterView beforeAfterView(const BeforeAfterData& data, std::size_t choice,
                                const TextStyle& style) {
    // The choice is clamped here, so an out-of-range choice shows the last variant instead of
    // reading outside data.after.
    const std::size_t slot = std::min(choice, kBeforeAfterChoices - 1);
    BeforeAfterView view;
    const engine::IncomeProfile& p = data.base.profile();
    view.information = caseInformation(p, style.format);
    view.allowances =
        std::to_string(p.TaxClass) + " / " + allowancesText(p.ChildAllowances, style.format);
    view.gross = style.amount(data.base.profile().GrossMonthly);
    view.amount = style.amount(data.amount);
    // Gross after conversion is gross minus the amount: for example 3000 - 300 gives 2700.
    view.grossAfter = style.amount(data.base.profile().GrossMonthly - data.amount);
    // fill writes the eight amounts from rowAmounts and then the payout into its row.
    const auto fill = [&style](std::array<std::string, kBeforeAfterRowCount>& cells,
                               const SlotAmounts& a) {
        const std::array<Money, 8> amounts = rowAmounts(a);
        for (std::size_t r = 0; r < amounts.size(); ++r) {
            cells[r] = style.amount(amounts[r]);
        }
        cells[static_cast<std::size_t>(BeforeAfterRow::Payout)] = style.amount(a.payout);
    };
    fill(view.before, data.before);
    fill(view.after, data.after[slot]);
    // Outlay and saving are taken for the same clamped slot as the after column.
    view.outlay = style.amount(netOutlay(data, slot));
    view.saving = style.amount(saving(data, slot));
    return view;
}

std::array<std::string, 4> caseInformation(const engine::IncomeProfile& p,
                                           const common::NumberFormat& format) {
    // The KV rate gets one decimal and the format's decimal character: for example 14.3 becomes
    // "14,3" when the separator is ','.
    std::string kvText = common::fixedChars(static_cast<double>(p.KvRate), 1);
    std::replace(kvText.begin(), kvText.end(), '.',
                 format.decimal.empty() ? ',' : format.decimal[0]);
    const std::string church = common::fixedChars(static_cast<double>(p.ChurchTaxRate), 0);
    const auto& states = p.EastStates ? std::span<const std::string_view>(engine::kEastStates)
                                      : std::span<const std::string_view>(engine::kWestStates);
    // A negative state index gives the first state, and one past the list gives the last.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(p.StateIndex, 0)), states.size() - 1);
    return {"Steuerklasse " + std::to_string(p.TaxClass) + "/" +
                allowancesText(p.ChildAllowances, format),
            "GKV-Beitragssatz: " + kvText + "%", "Kirchensteuersatz: " + church + "%",
            std::string(states[index])};
}

// Unlike beforeAfterView, the choice is used here as an index without clamping, so callers pass
// the window's already clamped choice.
std::string beforeAfterText(const BeforeAfterData& data, std::size_t choice,
                            const BeforeAfterView& view, const std::string& name) {
    const engine::IncomeProfile& p = data.base.profile();
    const std::string variant(kVariantNames[slotOf(kBeforeAfterVariants[choice])]);
    const std::array<std::string, 4>& info = view.information;
    const std::string crlf(kCrLf);
    std::vector<std::string> lines = {
        "Aufwandsbetrachtung zur Altersvorsorge durch Entgeltumwandlung (monatliche Zahlung)" +
            crlf + variant + " " + yearText(p.Year) + crlf,
        "Persönliche Daten:" + crlf,
        "Name:\t" + name,
        "Monatliches Bruttoentgelt:\t" + view.gross,
        "Steuerklasse:\t" + view.allowances,
        "GKV-Beitragssatz:\t" + info[1].substr(std::string("GKV-Beitragssatz: ").size()),
        "Kirchensteuersatz:\t" + info[2].substr(std::string("Kirchensteuersatz: ").size()),
        "Bundesland:\t" + info[3],
        "Entgeltumwandlung:\t" + view.amount + crlf,
        "Berechnung:" + crlf,
        "\tohne\tmit",
        "\tEntgeltumwandlung\tEntgeltumwandlung",
        "Bruttoentgelt\t" + view.gross + "\t" + view.gross,
        "Umwandlungsbetrag\t\t" + view.amount,
        "Brutto nach Umwandlung\t" + view.gross + "\t" + view.grossAfter + crlf,
    };
    const std::array<std::string, 8> labels = {
        "Lohnsteuer", "Solizuschlag", "Kirchensteuer", "Pauschalsteuer", "KV", "RV", "AV", "PV"};
    for (std::size_t r = 0; r < labels.size(); ++r) {
        // After row 3 (Pauschalsteuer) and row 7 (PV) an extra CR LF gives a blank line between
        // the tax group, the insurance group and the net row.
        lines.push_back(labels[r] + "\t" + view.before[r] + "\t" + view.after[r] +
                        (r == 3 || r == 7 ? crlf : std::string()));
    }
    const std::size_t payout = static_cast<std::size_t>(BeforeAfterRow::Payout);
    lines.push_back("Nettoentgelt:\t" + view.before[payout] + "\t" + view.after[payout] + crlf);
    lines.push_back("Ersparnis:\t\t" + view.saving);
    lines.push_back("Nettoaufwand für " + variant + ":\t\t" + view.outlay);
    std::string text;
    for (const std::string& line : lines) {
        text += line + crlf;
    }
    return text;
}

output::Document beforeAfterDocument(const BeforeAfterData& data, std::size_t choice,
                                     const BeforeAfterView& view, const std::string& name,
                                     const output::PrintSettings& print, const std::string& date,
                                     const TextStyle& style) {
    const engine::IncomeProfile& p = data.base.profile();
    const std::size_t slot = std::min(choice, kBeforeAfterChoices - 1);
    const std::string variant(kVariantNames[slotOf(kBeforeAfterVariants[slot])]);
    // Slot 0 selects the DV layout: the flat-tax row is printed and the notes give the
    // direct-insurance limit.
    const bool dv = slot == 0;
    output::Document document;
    document.title = "Vorher-Nachher-Vergleich";
    output::Page page;
    using output::FontFamily;
    const output::TextStyle big{FontFamily::Sans, 14, true};
    const output::TextStyle head{FontFamily::Sans, 12, true};
    const output::TextStyle plain{FontFamily::Sans, 12, false};
    const output::TextStyle mono{FontFamily::Mono, 10, true};
    const output::TextStyle small{FontFamily::Sans, 10, false};
    // y is measured in millimetres from the top and moves down by each block's own style height.
    double y = 20;
    page.items.push_back(
        item(20, y, "Aufwandsbetrachtung zur Entgeltumwandlung", FontFamily::Sans, 14, true));
    y += 2 * output::lineHeightMm(big);
    page.items.push_back(item(20, y, yearText(p.Year) + " - monatliche Zahlung in " + variant,
                              FontFamily::Sans, 12, true));
    y += 3 * output::lineHeightMm(head);
    page.items.push_back(item(20, y, "Persönliche Daten:", FontFamily::Sans, 12, true));
    y += 2 * output::lineHeightMm(head);
    const std::array<std::string, 4> info = caseInformation(p, style.format);
    const std::array<std::string, 7> labels = {"Name:",
                                               "Monatliches Bruttoentgelt:",
                                               "Steuerklasse:",
                                               "GKV-Beitragssatz:",
                                               "Kirchensteuersatz:",
                                               "Bundesland:",
                                               "Entgeltumwandlung:"};
    const std::array<std::string, 7> values = {
        name,
        view.gross,
        std::to_string(p.TaxClass) + " / " + allowancesText(p.ChildAllowances, style.format),
        info[1].substr(std::string("GKV-Beitragssatz: ").size()),
        info[2].substr(std::string("Kirchensteuersatz: ").size()),
        info[3],
        view.amount};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        page.items.push_back(item(20, y, labels[i], FontFamily::Sans, 12, false));
        // Values start at x = 100 mm on the same line as their labels.
        page.items.push_back(item(100, y, values[i], FontFamily::Sans, 12, false));
        y += output::lineHeightMm(plain);
    }
    y += output::lineHeightMm(plain);
    page.items.push_back(item(20, y, "Berechnung:", FontFamily::Sans, 12, true));
    y += output::lineHeightMm(head);

    std::vector<std::string> rows;
    // Each table row has three right-aligned columns of 24 characters each.
    const auto row = [&rows](const std::string& a, const std::string& b, const std::string& c) {
        rows.push_back(rightAligned(a, 24) + rightAligned(b, 24) + rightAligned(c, 24));
    };
    row("", "ohne", "mit");
    row("", "Entgeltumwandlung", "Entgeltumwandlung");
    rows.emplace_back();
    row("Bruttoentgelt", view.gross, view.gross);
    row("Umwandlungsbetrag", "", view.amount);
    row("Brutto nach Umwandlung", "", view.grossAfter);
    rows.emplace_back();
    const std::array<std::string, 3> taxes = {"Lohnsteuer", "Solizuschlag", "Kirchensteuer"};
    for (std::size_t r = 0; r < taxes.size(); ++r) {
        row(taxes[r], view.before[r], view.after[r]);
    }
    // Outside DV a blank line replaces the flat-tax row, so the rows below stay at the same
    // height.
    if (dv) {
        row("Pauschalsteuer", view.before[3], view.after[3]);
    } else {
        rows.emplace_back();
    }
    rows.emplace_back();
    const std::array<std::string, 4> sv = {"Krankenvers.", "Rentenvers.", "Arbeitslosenvers.",
                                           "Pflegevers."};
    for (std::size_t r = 0; r < sv.size(); ++r) {
        row(sv[r], view.before[4 + r], view.after[4 + r]);
    }
    rows.emplace_back();
    const std::size_t payout = static_cast<std::size_t>(BeforeAfterRow::Payout);
    row("Nettoentgelt", view.before[payout], view.after[payout]);
    rows.emplace_back();
    rows.push_back(rightAligned("Steuer- und SV-Ersparnis", 24));
    row("durch Entgeltumwandlung", "", view.saving);
    rows.emplace_back();
    rows.push_back(rightAligned("Nettoaufwand für", 24));
    row(variant, "", view.outlay);
    for (const std::string& line : rows) {
        if (!line.empty()) {
            page.items.push_back(item(20, y, line, FontFamily::Mono, 10, true));
        }
        y += output::lineHeightMm(mono);
    }
    y += output::lineHeightMm(mono);

    std::vector<std::string> notes = {"Hinweise:"};
    // For DV this entry is empty and prints as a blank line in place of the full-conversion note.
    notes.emplace_back(dv ? ""
                          : "Der Bruttoumwandlungsbetrag fließt in voller Höhe in die "
                            "Versorgung.");
    for (const char* line :
         {"Sie erzielen dadurch die oben angegebene Steuer- und Sozialversicherungsersparnis.",
          "Ihre tatsächliche Steuerersparnis kann höher sein, wenn Sie bzw. Ihr Ehepartner",
          "weitere Einkünfte beziehen.",
          "Erst die zur Auszahlung kommenden Renten sind zu versteuern - mit den gegenüber der",
          "Aktivenzeit wesentlich geringeren Steuersätzen."}) {
        notes.emplace_back(line);
    }
    // A line of 48 underscores separates the general notes from the limit notes.
    notes.emplace_back(48, '_');
    notes.emplace_back();
    if (dv) {
        notes.emplace_back(
            "Der pauschal versteuerbare monatliche Beitrag in eine Direktvers. ist auf ");
        notes.push_back("monatlich " + limitText(data.base, style) + " begrenzt.");
        notes.insert(notes.end(), 2, std::string());
    } else {
        notes.emplace_back(
            "Die Steuer und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der");
        // The annual limit is twelve times the monthly SV-free limit: for example 200 a month
        // gives 2400 a year.
        notes.push_back("Beitragsbemessungsgrenze der gesetzlichen Rentenversicherung (" +
                        yearText(p.Year) + ": " + style.wholeAmount(svFreeLimit(data.base) * 12) +
                        ").");
        notes.emplace_back("Die Umwandlung erfolgt monatlich. Bei Entgeltumwandlung besteht");
        notes.emplace_back("Sozialversicherungsfreiheit bis einschließlich 2008.");
    }
    for (const std::string& line : notes) {
        if (!line.empty()) {
            page.items.push_back(item(20, y, line, FontFamily::Sans, 10, false));
        }
        y += output::lineHeightMm(small);
    }
    // The before/after footer starts lower on the page than the comparison footer and is not bold.
    addFooter(page, 255, false, print, p.Year, date);
    document.pages.push_back(std::move(page));
    return document;
}

} // namespace provision
