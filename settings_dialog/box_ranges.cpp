/*
 * Holds the allowed range of every numeric box of the settings dialog and turns a typed value into
 * the message that refuses it. boxRanges exposes the fixed table. boxRefusal takes one entry, the
 * parsed value (empty when the text is no number) and, for a limited box, the value it may not
 * exceed. It narrows the upper bound and words the range through numberText.
 */
#include "settings_dialog/box_ranges.h"

#include "engine/money.h"
#include "presentation/amount_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace settings_dialog {

namespace {

constexpr double kMax = kMaxBoxAmount;

// Each entry gives the box, its caption, min and max, and optionally a limit. The "bisher" totals
// allow twelve months of the largest amount, and percentages run from 0 to 100. Only the three net
// adjustments go below zero. A Contribution entry names, in its last field, the box whose value
// caps it.
constexpr BoxRange kRanges[] = {
    // "Sozialvers."
    {"FreiwKV", "KV-Beitrag (freiwillig/privat)", 0, kMax},
    {"ZuschussKV", "AG-Zuschuß zur KV", 0, kMax, BoxLimit::Contribution, "FreiwKV"},
    {"FreiwPV", "PV-Beitrag (freiwillig/privat)", 0, kMax},
    {"ZuschussPV", "AG-Zuschuß zur PV", 0, kMax, BoxLimit::Contribution, "FreiwPV"},
    // "Einmal"
    {"Einmalzahlung", "Einmalzahlungen", 0, kMax},
    {"Monat", "Monat der Zahlung", 1, 12},
    {"SteuerBisher", "Steuerpflichtig bisher", 0, 12 * kMax},
    {"EinmalBisher", "Einmalzahlungen bisher", 0, 12 * kMax},
    {"SvKvPv", "SV-pflichtig bisher KV+PV", 0, 12 * kMax},
    {"SvAv", "SV-pflichtig bisher AV", 0, 12 * kMax},
    {"SvRv", "SV-pflichtig bisher RV", 0, 12 * kMax},
    {"SvTage", "SV-Tage gesamt", 0, 360},
    {"KvDez", "KV% Dez 2003", 0, 100},
    // "Kirche"
    {"Mindest", "Mindestkirchensteuer", 0, 1000},
    {"Mindest2", "Mindestbetrags-Kirchensteuer", 0, 1000},
    // "Vermögen"
    {"VwlWert", "Vermögenswirksame Leistungen", 0, kMax},
    {"AgWert", "Arbeitgeberanteil VL", 0, kMax},
    // "Versorg."
    {"Versorgungsbezuege", "Versorgungsbezüge", 0, kMax, BoxLimit::Gross},
    // "Sonst1"
    {kBenefitInKindBox, "geldwerter Vorteil", 0, kMax},
    {"Direktversicherung", "Direktversicherung", 0, kMax},
    {"KammerProzent", "Kammerbeitrag %", 0, 100},
    {"KammerAb", "Kammerbeitrag ab", 0, kMax},
    {"KammerMax", "Kammerbeitrag max.", 0, kMax},
    {"SvBrutto", "abweichendes SV-Brutto", 0, kMax},
    // "Sonst2"
    {"Umlage1", "Umlage 1 %", 0, 100},
    {"Umlage2", "Umlage 2 %", 0, 100},
    {"Berufsgenossenschaft", "Berufsgenossenschaft %", 0, 100},
    {"Steuerfrei", "steuerfreier Betrag", 0, kMax},
    {"Netto1", "Netto-Be-/Abzug 1", -kMax, kMax},
    {"Netto2", "Netto-Be-/Abzug 2", -kMax, kMax},
    {"Netto3", "Netto-Be-/Abzug 3", -kMax, kMax},
};

// Example: 12 has no fraction and is below 1000, so it reads "12". Values such as 150.5 and
// 99999.99 go through standardText with their cents. So does any whole value of magnitude 1000 or
// more.
std::string numberText(double value, const common::NumberFormat& format) {
    const engine::Money amount = engine::Money::fromDouble(value);
    // Whole bounds read as whole numbers ("1 bis 12"), amounts with their cents.
    if (amount.units() % engine::Money::kScale == 0 && std::abs(value) < 1000) {
        return presentation::wholeText(amount);
    }
    return presentation::standardText(amount, format);
}

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const BoxRange> boxRanges() {
    return kRanges;
}

std::optional<common::Message> boxRefusal(const BoxRange& range, std::optional<double> typed,
                                          std::optional<double> limitValue,
                                          const common::NumberFormat& format) {
    // A set limit replaces the upper bound, clamped into the box's own range. With FreiwKV at 150,
    // ZuschussKV accepts 0 to 150. A negative limit value clamps to 0, and a missing one leaves
    // range.max.
    double max = range.max;
    if (range.limit != BoxLimit::None && limitValue) {
        max = std::clamp(*limitValue, range.min, range.max);
    }
    if (typed && *typed >= range.min && *typed <= max) {
        return std::nullopt;
    }
    // A value that did not parse gets only this line, which names the narrowed bound.
    std::vector<std::string> lines;
    lines.push_back("Bitte im Feld \"" + std::string(range.caption) + "\" eine Zahl von " +
                    numberText(range.min, format) + " bis " + numberText(max, format) +
                    " eingeben!");
    // The explaining line is added only when the value lies above the narrowed bound but within
    // the box's own range. Above range.max, the range line stands alone.
    if (typed && range.limit == BoxLimit::Contribution && *typed > max && *typed <= range.max) {
        lines.push_back("Der Zuschuß des Arbeitgebers kann den Beitrag nicht übersteigen.");
    } else if (typed && range.limit == BoxLimit::Gross && *typed > max && *typed <= range.max) {
        lines.push_back("Versorgungsbezüge sind im Bruttoeinkommen enthalten und können es nicht "
                        "übersteigen.");
    }
    return common::Message{common::MessageIcon::Exclamation, "Eingabe erforderlich!",
                           std::move(lines)};
}

} // namespace settings_dialog
