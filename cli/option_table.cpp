/*
 * Holds every gehaltor-cli option in one constexpr table, where each entry gives its name, help
 * group, argument kind, value placeholder, range, help text and an action that applies the parsed
 * value to the session's case through s.calc(). Program options carry a null action and are
 * handled by the command line; the rest change the case and pass any resulting notice to the
 * session. Lookup goes through an index of the table sorted by name at compile time, and a
 * static_assert rejects duplicate names. The help text, the roff option list of the manual page
 * and the bash completion script are each written by walking the same table in the order of
 * kGroups.
 */
#include "cli/option_table.h"

#include "cli/case_session.h"

#include "engine/recalculate.h"
#include "engine/surcharges.h"
#include "profiles/apply_read_profile.h"
#include "profiles/ein_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>

namespace cli {

namespace {

using engine::Branch;
using engine::CalcYear;
using engine::Money;

// A default-constructed, empty view, which the action contract reads as "applied"; every
// successful action returns it.
constexpr std::string_view kOk;

// A whole number in [low, high] that makes up all of text.
bool readWhole(std::string_view text, int low, int high, int& value) {
    // from_chars must consume the whole text, so "7x" fails because ptr stops before end. A
    // leading '+' or a space fails too, and a number too large for int fails with
    // result_out_of_range. Callers use value only when this returns true.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

// Indexed by the position of the word in the "kv|pv|rv|av" choice of rate-off and rate-on, so this
// order must match that valueName.
constexpr Branch kBranches[] = {Branch::Kv, Branch::Pv, Branch::Rv, Branch::Av};

// Datei/Öffnen: a new case with the start values, the file read in the generation it has and
// applied as the calculator applies it.
std::string_view openProfile(CaseSession& s, const OptionValue& v) {
    // The file is read into a fresh case built from the start values and not into the session's
    // case, so a rejected file leaves the current case untouched.
    engine::Case& c = s.calc();
    engine::Case opened(c.startValues(), 1);
    const profiles::EinReadResult read =
        profiles::readEinFile(std::filesystem::path(std::string(v.text)), opened.profile());
    if (!read.accepted()) {
        // The reader's reason: missing, too large, binary, or which field does not fit. The
        // handler returns a view; the text lives here until the caller has copied it.
        static thread_local std::string reason;
        // A reason that already begins with "Die Datei" is kept as it is. Any other reason is
        // prefixed so the user sees that the file is not an income profile.
        reason = read.problem.starts_with("Die Datei") ? read.problem
                                                       : "kein Einkommens-Profil: " + read.problem;
        // The trailing period is dropped, presumably because the caller adds its own punctuation
        // around the message.
        if (reason.ends_with('.')) {
            reason.pop_back();
        }
        // The thread_local string stays valid after the return, but the next failed open on the
        // same thread overwrites it. The caller must copy it before then.
        return reason;
    }
    // The notices from applying the profile go to the session, and then the whole opened case
    // replaces the session's case by assignment.
    s.notify(profiles::applyReadProfile(opened, read.profile));
    c = opened;
    return kOk;
}

std::string_view chooseState(CaseSession& s, const OptionValue& v) {
    // Accepts "east:N" or "west:N". For example, "west:3" gives part "west" and index 3, checked
    // against 0 to kWestStateCount − 1.
    constexpr std::string_view kWrong = "erwartet east:0–5 oder west:0–10";
    const std::size_t colon = v.text.find(':');
    if (colon == std::string_view::npos) {
        return kWrong;
    }
    const std::string_view part = v.text.substr(0, colon);
    if (part != "east" && part != "west") {
        return kWrong;
    }
    const bool east = part == "east";
    int index = 0;
    const int count = east ? engine::kEastStateCount : engine::kWestStateCount;
    // The index range depends on the chosen part, so "east:7" fails when kEastStateCount is 6 even
    // though "west:7" would pass.
    if (!readWhole(v.text.substr(colon + 1), 0, count - 1, index)) {
        return kWrong;
    }
    engine::Case& c = s.calc();
    // Switches between the east and west lists only when the profile is on the other one, and then
    // picks the state by its position in that list.
    if (c.profile().EastStates != east) {
        c.setEastStates(east);
    }
    c.chooseState(index);
    return kOk;
}

std::string_view setGrossBars(CaseSession& s, const OptionValue& v) {
    const std::size_t colon = v.text.find(':');
    int whole = 0;
    int cents = 0;
    // Both halves must be whole numbers and the colon is required, so "1234" alone fails. The
    // hundredths are read as an integer, so "5:7" passes 7 rather than 70.
    if (colon == std::string_view::npos || !readWhole(v.text.substr(0, colon), 0, 30000, whole) ||
        !readWhole(v.text.substr(colon + 1), 0, 99, cents)) {
        return "erwartet GANZ:HUNDERTSTEL mit 0–30000 und 0–99";
    }
    s.calc().setGrossFromBars(whole, cents);
    return kOk;
}

std::string_view setMarginalOptions(CaseSession& s, const OptionValue& v) {
    constexpr std::string_view kWrong =
        "erwartet rules=0|1, sliding-zone=0|1, rv-top-up=0|1, sv=0–5, tax=0–2 durch Kommas "
        "getrennt";
    engine::Case& c = s.calc();
    const engine::IncomeProfile& p = c.profile();
    // Starts from the profile's current values, so a key the list leaves out keeps its value.
    engine::MarginalOptions o{p.MarginalRulesApply, p.SlidingZoneOn, p.MarginalRvTopUp,
                              p.MarginalSvVariant, p.MarginalTaxOption};
    std::string_view rest = v.text;
    // Splits at commas. A trailing comma is accepted because rest becomes empty and the loop ends.
    // An empty item such as the one in "rules=1,,sv=0" has no '=' and fails. A repeated key takes
    // its last value.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return kWrong;
        }
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = item.substr(equals + 1);
        int n = 0;
        if (key == "rules" && readWhole(value, 0, 1, n)) {
            o.rulesApply = n == 1;
        } else if (key == "sliding-zone" && readWhole(value, 0, 1, n)) {
            o.slidingZoneOn = n == 1;
        } else if (key == "rv-top-up" && readWhole(value, 0, 1, n)) {
            o.rvTopUp = n == 1;
        } else if (key == "sv" && readWhole(value, 0, 5, n)) {
            o.svVariant = n;
        } else if (key == "tax" && readWhole(value, 0, 2, n)) {
            o.taxOption = n;
        } else {
            return kWrong;
        }
    }
    // Picks the wording of the notice by whether the profile's year and month fall from April 2003
    // on. It is taken from p before setMarginalOptions runs.
    const bool laterWording = engine::fromApril2003(p.Year, p.Month);
    // A rejected combination becomes a notice rather than an error, and the action still returns
    // kOk.
    switch (c.setMarginalOptions(o)) {
    case engine::MarginalOptionsError::None:
        break;
    case engine::MarginalOptionsError::LowEarnerWithTaxOption0:
        s.notify(laterWording ? CaseNotice::MarginalLowEarnerFlatTax
                              : CaseNotice::MarginalLowEarnerTaxFree);
        break;
    case engine::MarginalOptionsError::ExemptWithTaxOption0:
        s.notify(laterWording ? CaseNotice::MarginalExemptFlatTax
                              : CaseNotice::MarginalExemptTaxFree);
        break;
    }
    return kOk;
}

std::string_view setOneOff(CaseSession& s, const OptionValue& v) {
    engine::Case& c = s.calc();
    // The amount arrives in cents and the case takes units, so 12345 cents are passed as 123.45.
    // The call's own notice is reported first.
    s.notify(c.setOneOffPayment(static_cast<double>(v.cents) / 100));
    // A second notice follows when the payment is below the minimum, in its DM or EUR wording
    // depending on the year.
    if (c.oneOffBelowMinimum()) {
        s.notify(c.profile().Year.isDm() ? CaseNotice::OneOffBelowMinimumDm
                                         : CaseNotice::OneOffBelowMinimumEur);
    }
    return kOk;
}

std::string_view setChildren(CaseSession& s, const OptionValue& v) {
    // Only whole and half allowances pass. For 1.5, twice the value is 3.0 and matches its int
    // cast. For 1.25, twice the value is 2.5 against 2 and is rejected. The table's max of 99.5
    // keeps the doubled value within int.
    if (v.number * 2 != static_cast<double>(static_cast<int>(v.number * 2))) {
        return "nur ganze und halbe Kinderfreibeträge";
    }
    s.calc().setChildAllowances(static_cast<float>(v.number));
    return kOk;
}

// The case only offers a toggle, so it is called only when the current area differs from the
// wanted one. An unconditional call would flip an area that is already right. The profile's area
// value is compared directly with the choice position, west 0 and east 1.
void setArea(engine::Case& c, int area, int wanted, void (engine::Case::*toggle)()) {
    if (area != wanted) {
        (c.*toggle)();
    }
}

using G = OptionGroup;
using A = ArgKind;

// Within each group, the order here is the order of --help and of the manual page. Kinds without a
// range carry min and max of 0. An entry's group, not its place in the table, decides its section.
constexpr std::array kOptions{
    Option{"json", G::Program, A::None, "", 0, 0,
           "Ausgabe als JSON: ein Objekt mit profile, result und notices", nullptr},
    Option{"batch", G::Program, A::None, "", 0, 0,
           "Ein Fall je Zeile der Standardeingabe, eine Ausgabezeile je Fall", nullptr},
    Option{"fields", G::Program, A::Text, "FELD,FELD,…", 0, 0,
           "Nur diese Ergebnisfelder, in dieser Reihenfolge (Namen wie unter AUSGABE in man "
           "gehaltor-cli)",
           nullptr},
    Option{"no-profile", G::Program, A::None, "", 0, 0, "JSON ohne das Objekt profile", nullptr},
    Option{"help", G::Program, A::None, "", 0, 0, "Diese Hilfe", nullptr},
    Option{"version", G::Program, A::None, "", 0, 0, "Die Programmversion", nullptr},
    // Printed report and CSV export: handled by the command line (cli/output_options).
    Option{"report", G::Program, A::Choice, "1|2|3", 0, 0,
           "Text des Drucks statt der Ergebnisse: 1 Report, 2 Einkommensnachweis, "
           "3 Personalkostenübersicht",
           nullptr},
    Option{"csv", G::Program, A::None, "", 0, 0,
           "Datensatz des CSV-Exports (29 Felder, CR LF) statt der Ergebnisse", nullptr},
    Option{"csv-header", G::Program, A::None, "", 0, 0,
           "Zeile der Feldnamen des CSV-Exports, vor dem Datensatz", nullptr},
    Option{"separator", G::Program, A::Choice, "semicolon|tab|comma", 0, 0,
           "Feldtrenner des CSV-Exports; ohne: der Feldtrenner der Starteinstellungen", nullptr},
    // The calculation trace: handled by the command line (cli/trace_options).
    Option{"trace", G::Program, A::None, "", 0, 0,
           "Berechnungsweg nach den Ergebnissen: jeder Schritt mit Operanden, Rundung und "
           "Rechtsgrundlage; mit --json als Feld Trace",
           nullptr},
    // The side calculators: handled by the command line (cli/calculator_options).
    Option{"garnishable", G::Program, A::Whole, "PERSONEN", 0, 99,
           "Pfändbarer Betrag des Nettos bei so vielen Unterhaltsberechtigten: Garnishable "
           "nach den Ergebnissen",
           nullptr},
    Option{"company-car", G::Program, A::Text, "PREIS[,KM_ARBEIT[,KM_HEIM,FAHRTEN]]", 0, 0,
           "PKW-Nutzung: Listenpreis, Entfernung zur Arbeit, Familienheimfahrten (km und Fahrten "
           "im Monat); der gesamte geldwerte Vorteil wird übernommen wie mit „Übernehmen“",
           nullptr},
    Option{"driver-work", G::Program, A::None, "", 0, 0,
           "PKW-Nutzung: Fahrer gestellt für die Fahrten zur Arbeit (+50 %)", nullptr},
    Option{"driver-home", G::Program, A::None, "", 0, 0,
           "PKW-Nutzung: Fahrer gestellt für die Familienheimfahrten (+50 %)", nullptr},
    Option{"one-point-five", G::Program, A::None, "", 0, 0,
           "PKW-Nutzung: 1,5 % statt 1 % des Listenpreises (ab 2003)", nullptr},
    Option{"statistics", G::Program, A::Amount, "BETRAG", 0, 30000.99,
           "Statistik 1992 bis 2002 mit diesem Monatsbrutto in EUR (1992): die Tabelle statt "
           "der Ergebnisse",
           nullptr},
    Option{"raises", G::Program, A::None, "", 0, 0,
           "Statistik: mittlere tarifliche Entgelterhöhungen berücksichtigen", nullptr},
    // Reverse calculations and the breakdown: handled by the command line (cli/reverse_options).
    Option{"gross-for-payout", G::Program, A::Number, "BETRAG", 0, 0,
           "Brutto für die gewünschte Auszahlung suchen (Direkteingabe Netto); dazu SearchEnd "
           "(found, nearest, unreachable, above-limit) und der erreichte Betrag",
           nullptr},
    Option{"gross-for-eur-payout", G::Program, A::Number, "BETRAG", 0, 0,
           "Brutto für eine Auszahlung in EUR suchen, nur 1992–2001", nullptr},
    Option{"gross-for-cost", G::Program, A::Number, "BETRAG", 0, 0,
           "Brutto für die gewünschten Personalkosten suchen", nullptr},
    Option{"net-one-off", G::Program, A::Number, "BETRAG", 0, 0,
           "Nettoeinmalzahlung: bis 225 DM / 115 EUR über das Monatsbrutto, darüber als "
           "Einmalzahlung mit genauer Berechnung; 0 löscht die Einmalzahlung",
           nullptr},
    Option{"breakdown", G::Program, A::None, "", 0, 0,
           "Aufteilung der Abgaben: je Zeile Monat, Einmalzahlung (oder Differenz) und Summe",
           nullptr},
    // Wage-tax table and couples' comparison: handled by the command line (cli/table_options,
    // cli/couples_options). "--table month|year|day|week" is taken there by its value.
    Option{"table-start", G::Program, A::Amount, "BETRAG", 0, 0,
           "Mit --table month|year|day|week: eine Seite der Lohnsteuertabelle (51 Zeilen, mit "
           "TAB getrennt) statt der Ergebnisse; hier ihr Anfangswert „Brutto ab“",
           nullptr},
    Option{"table-step", G::Program, A::Amount, "BETRAG", 0, 0, "Stufung „Sprung“ der Tabelle",
           nullptr},
    Option{"table-view", G::Program, A::Choice, "general|children:K", 0, 0,
           "Lohnsteuer aller Klassen oder Kinderfreibeträge 0,5–3,0 in Klasse K (1–4)", nullptr},
    Option{"table-value", G::Program, A::Text, "WERT", 0, 0,
           "Angezeigter Wert tax|soli|church8|church9: Steuer, Soli-Z., KiSt 8% oder KiSt 9%",
           nullptr},
    Option{"special-table", G::Program, A::None, "", 0, 0, "Tabelle „bes.Tab.“", nullptr},
    Option{"official-steps", G::Program, A::None, "", 0, 0,
           "„amtlich“: die amtliche Stufung (bis 2003)", nullptr},
    Option{"couples", G::Program, A::Text, "EHEFRAU,EHEMANN", 0, 0,
           "Steuerklassenwahl bei Eheleuten aus den beiden Monatslöhnen statt der Ergebnisse",
           nullptr},
    Option{"couples-vl", G::Program, A::Text, "EHEFRAU,EHEMANN", 0, 0,
           "AG-Anteil an VL zusätzlich zum Brutto, monatlich", nullptr},
    Option{"couples-extra", G::Program, A::Text, "EHEFRAU,EHEMANN", 0, 0,
           "Zusätzliche Freibeträge pro Jahr", nullptr},
    Option{"couples-children", G::Program, A::Text, "FRAU[,MANN]", 0, 0,
           "Kinderfreibeträge (0–4 in halben Schritten); ohne Ehemann wie die Ehefrau", nullptr},
    Option{"couples-special", G::Program, A::Text, "WER", 0, 0,
           "Besondere Lohnsteuertabelle für wife|husband|both", nullptr},
    Option{"couples-no-z-table", G::Program, A::None, "", 0, 0,
           "Kästchen „Z-Tabelle“ (1993–1995) nicht angekreuzt", nullptr},
    Option{"couples-no-soli", G::Program, A::None, "", 0, 0, "Solibeitrag nicht hinzurechnen",
           nullptr},
    Option{"couples-church", G::Program, A::Choice, "8|9", 0, 0,
           "Kirchensteuer hinzurechnen, zu 8 oder 9 %", nullptr},
    Option{"couples-church-for", G::Program, A::Text, "WER", 0, 0,
           "Für wen Kirchensteuer berücksichtigt wird: wife|husband|both", nullptr},
    Option{"couples-benefit", G::Program, A::Amount, "BETRAG", 0, 0,
           "Monatliches Kindergeld; ohne: das Kindergeld der Kinderfreibeträge der Ehefrau",
           nullptr},
    // The course over a gross range: handled by the command line (cli/curve_options).
    Option{"curve", G::Program, A::Text, "VON,BIS,SCHRITT", 0, 0,
           "Verlauf statt der Ergebnisse: je Bruttobetrag von VON bis BIS in Schritten von "
           "SCHRITT eine Zeile mit Brutto, Auszahlung, Belastung, Grenzbelastung AN und AG "
           "(in %) und dem Grund eines Sprungs; mit --json ein Array",
           nullptr},

    Option{"year", G::MainWindow, A::Whole, "JAHR", 1992, 2005,
           "Jahresknopf 1992–2005; beim DM/EUR-Wechsel mit Umrechnung, wenn an",
           [](CaseSession& s, const OptionValue& v) {
               // Selecting the year uses the session's convertCurrency as it stands at this point.
               // Actions run in the written order, so --no-convert-currency must come before
               // --year to affect the conversion.
               s.notify(s.calc().selectYear(CalcYear::fromYear(static_cast<int>(v.number)),
                                            s.convertCurrency));
               return kOk;
           }},
    Option{"convert-currency", G::MainWindow, A::Switch, "", 0, 0,
           "Menü „Anpassen bei DM/EUR-Wechsel“ (Vorgabe: an)",
           [](CaseSession& s, const OptionValue& v) {
               // Only stored in the session; it takes effect on the next year selection.
               s.convertCurrency = v.on;
               return kOk;
           }},
    Option{"warnings", G::MainWindow, A::Switch, "", 0, 0,
           "--no-warnings: Menü „ohne Warnungen“ (keine Hinweise zu 2005 u. a.)",
           [](CaseSession& s, const OptionValue& v) {
               // The switch is named for warnings being on, while the session stores the inverse,
               // so --no-warnings sets warningsOff.
               s.warningsOff = !v.on;
               return kOk;
           }},
    Option{"month", G::MainWindow, A::Whole, "MONAT", 1, 12, "Monats-Schieber: Monat 1–12",
           [](CaseSession& s, const OptionValue& v) {
               // The table's range 1–12 bounds the value, so the cast to int is exact.
               s.calc().setMonth(static_cast<int>(v.number));
               return kOk;
           }},
    Option{"class", G::MainWindow, A::Whole, "KLASSE", 1, 6, "Steuerklasse 1–6",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setTaxClass(static_cast<int>(v.number));
               return kOk;
           }},
    Option{"children", G::MainWindow, A::Number, "ANZAHL", 0, 99.5,
           "Kinderfreibeträge 0, 0.5, 1 … 99.5", setChildren},
    Option{"gross", G::MainWindow, A::Amount, "BETRAG", 0, 99999.99,
           "Brutto bis 99999.99 (bis 30000.99 Schieber, darüber Direkteingabe)",
           [](CaseSession& s, const OptionValue& v) {
               // Amount values are already parsed into whole cents, so no floating-point rounding
               // happens here.
               s.calc().setGross(Money::fromCents(v.cents));
               return kOk;
           }},
    Option{"gross-bars", G::MainWindow, A::Text, "GANZ:HUNDERTSTEL", 0, 0,
           "Die Brutto-Schieber: 0–30000 Einheiten und 0–99 Hundertstel", setGrossBars},
    Option{"kv", G::MainWindow, A::Number, "SATZ", 0, 30,
           "KV-Regler: Beitragssatz der Krankenkasse in % (0–30)",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setHealthRate(static_cast<float>(v.number));
               return kOk;
           }},
    Option{"table", G::MainWindow, A::Choice, "general|special", 0, 0,
           "Tabelle „allgemeine“/„besondere“ (Linksklick: SV wieder an); month|year|day|week: "
           "Lohnsteuertabelle, siehe --table-start",
           [](CaseSession& s, const OptionValue& v) {
               // Choice 1 is "special" and choice 0 is "general". The false keeps the
               // social-insurance values, unlike table-no-sv below.
               s.calc().chooseTable(v.choice == 1, false);
               return kOk;
           }},
    Option{"table-no-sv", G::MainWindow, A::Choice, "general|special", 0, 0,
           "Rechtsklick auf die Tabelle: wählt sie, alle SV-Werte null",
           [](CaseSession& s, const OptionValue& v) {
               // Same table choice, but with true the case zeroes all social-insurance values, as
               // a right click does.
               s.calc().chooseTable(v.choice == 1, true);
               return kOk;
           }},
    Option{"relief", G::MainWindow, A::Switch, "", 0, 0,
           "Kästchen „Z-Tabelle“ der Jahre 1993–1995 (Vorgabe: angekreuzt)",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setLowIncomeRelief(v.on);
               return kOk;
           }},
    Option{"child-allowance-box", G::MainWindow, A::Switch, "", 0, 0,
           "Kästchen „Kindergeld“ (ab 1996); aus: Maßstabsteuer statt Lohnsteuer",
           [](CaseSession& s, const OptionValue& v) {
               s.notify(s.calc().setChildAllowanceBox(v.on));
               return kOk;
           }},
    Option{"constant-rate-mode", G::MainWindow, A::Switch, "", 0, 0,
           "Konstanter Steuersatz, zuerst der Anfangssteuersatz des Jahres",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setConstantRateMode(v.on);
               return kOk;
           }},
    Option{"constant-rate", G::MainWindow, A::Number, "PROZENT", 0, 100,
           "Anderer konstanter Steuersatz in % (0–100)",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setConstantRatePercent(v.number);
               return kOk;
           }},
    Option{"soli", G::MainWindow, A::Switch, "", 0, 0,
           "--no-soli: Kästchen „ohne Soli“ beim konstanten Steuersatz",
           [](CaseSession& s, const OptionValue& v) {
               // Stored inverted, like warnings: --no-soli sets the "without Soli" box.
               s.calc().setNoSoli(!v.on);
               return kOk;
           }},
    Option{"tax-card-allowance", G::MainWindow, A::Number, "BETRAG", -99999.99, 99999.99,
           "Eingetragener Freibetrag im Monat; negativ: Hinzurechnungsbetrag",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setTaxCardAllowanceMonthly(v.number);
               return kOk;
           }},

    Option{"knappschaft", G::SettingsDialog, A::Switch, "", 0, 0, "Knappschaftliche Versicherung",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setKnappschaft(v.on);
               return kOk;
           }},
    Option{"holiday-compensation", G::SettingsDialog, A::Switch, "", 0, 0,
           "Feiertagskompensation (das Land stellt sie ein; aus nur in Sachsen)",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setHolidayCompensation(v.on);
               return kOk;
           }},
    Option{"profile", G::MainWindow, A::Text, "DATEI", 0, 0,
           "Einkommens-Profil (*.ein) öffnen wie Datei/Öffnen; steht meist als erstes",
           openProfile},
    Option{"state", G::SettingsDialog, A::Text, "TEIL:NR", 0, 0,
           "Bundesland mit Vorgaben: east:0–5 oder west:0–10 (Listenplatz ab 0)", chooseState},
    Option{"kv-area", G::SettingsDialog, A::Choice, "west|east", 0, 0,
           "Bemessungsgrenzen KV/PV der Ländergruppe (Pendler)",
           [](CaseSession& s, const OptionValue& v) {
               // The choice words are "west|east", so west is 0 and east is 1, the same numbering
               // the area field is compared with.
               setArea(s.calc(), s.calc().profile().KvArea, v.choice, &engine::Case::toggleKvArea);
               return kOk;
           }},
    Option{"rv-area", G::SettingsDialog, A::Choice, "west|east", 0, 0,
           "Bemessungsgrenzen RV/AV der Ländergruppe (Pendler)",
           [](CaseSession& s, const OptionValue& v) {
               setArea(s.calc(), s.calc().profile().RvArea, v.choice, &engine::Case::toggleRvArea);
               return kOk;
           }},
    Option{"rate-off", G::SettingsDialog, A::Choice, "kv|pv|rv|av", 0, 0,
           "Doppelklick auf den Satz: zeitweilig null",
           [](CaseSession& s, const OptionValue& v) {
               // v.choice is the position of the word in "kv|pv|rv|av", and it maps to the branch
               // through kBranches. False sets that rate to zero for the time being.
               s.calc().switchRate(kBranches[v.choice], false);
               return kOk;
           }},
    Option{"rate-on", G::SettingsDialog, A::Choice, "kv|pv|rv|av", 0, 0,
           "Doppelklick auf den Satz: wieder der Vorgabewert",
           [](CaseSession& s, const OptionValue& v) {
               // True restores the default rate of the same branch.
               s.calc().switchRate(kBranches[v.choice], true);
               return kOk;
           }},
    Option{"kv-rounding", G::SettingsDialog, A::Whole, "SCHEMA", 0, 3,
           "Freiwillige/private KV: 0 individuell, 1–3 automatisch",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setKvRoundingScheme(static_cast<int>(v.number));
               return kOk;
           }},
    Option{"marginal-options", G::SettingsDialog, A::Text, "LISTE", 0, 0,
           "Geringfügigkeitsoptionen übernehmen, z. B. rules=1,sv=0,tax=0", setMarginalOptions},
    Option{"age64", G::SettingsDialog, A::Switch, "", 0, 0,
           "64. Lebensjahr im Vorjahr vollendet: RV und AV des Arbeitnehmers aus",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setAge64(v.on);
               return kOk;
           }},
    Option{"short-term", G::SettingsDialog, A::Switch, "", 0, 0,
           "Kurzfristige Beschäftigung mit 25 % pauschaler Lohnsteuer",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setShortTermEmployment(v.on);
               return kOk;
           }},
    Option{"church", G::SettingsDialog, A::Choice, "8|9", 0, 0,
           "Kirchensteuerpflichtig mit dem Hebesatz 8 oder 9 %",
           [](CaseSession& s, const OptionValue& v) {
               // Choice 0 is "8" and choice 1 is "9", mapped to the rate in percent.
               s.calc().setChurchLiable(true, v.choice == 0 ? 8.0f : 9.0f);
               return kOk;
           }},
    Option{"no-church", G::SettingsDialog, A::None, "", 0, 0, "Nicht kirchensteuerpflichtig",
           [](CaseSession& s, const OptionValue&) {
               // The rate argument is left to the case's default.
               s.calc().setChurchLiable(false);
               return kOk;
           }},
    Option{"auto-child-benefit", G::SettingsDialog, A::Switch, "", 0, 0,
           "„Kindergeld als Nettobezug 3“",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setAutoChildBenefit(v.on);
               return kOk;
           }},
    Option{"one-off", G::SettingsDialog, A::Amount, "BETRAG", 0, 99999.99,
           "Einmalzahlung im Monat, im Brutto nicht enthalten", setOneOff},
    Option{"one-off-method", G::SettingsDialog, A::Choice, "simple|exact", 0, 0,
           "Berechnungsmethode der Einmalzahlung: „auto“ oder „genau“",
           [](CaseSession& s, const OptionValue& v) {
               // The choice position is passed on unchanged: 0 is simple and 1 is exact.
               s.calc().setOneOffMethod(v.choice);
               return kOk;
           }},
    Option{"march-clause", G::SettingsDialog, A::Switch, "", 0, 0,
           "Märzklausel (nur mit exact in den Monaten 1–3)",
           [](CaseSession& s, const OptionValue& v) {
               s.calc().setMarchClause(v.on);
               return kOk;
           }},
    Option{"exact-defaults", G::SettingsDialog, A::None, "", 0, 0,
           "Doppelklick auf „genau“: Vorgabewerte der genauen Methode",
           [](CaseSession& s, const OptionValue&) {
               s.calc().fillExactMethodDefaults();
               return kOk;
           }},
};

// Gives the section heading of each group in both the help and the manual page.
constexpr std::string_view groupTitle(OptionGroup group) {
    switch (group) {
    case OptionGroup::Program:
        return "Programm";
    case OptionGroup::MainWindow:
        return "Hauptfenster und Menü";
    case OptionGroup::SettingsDialog:
        return "Einstellungen";
    }
    // Reached only for a value outside the three enumerators, and gives an empty title.
    return {};
}

// The order of the sections in --help and the manual page.
constexpr OptionGroup kGroups[] = {OptionGroup::Program, OptionGroup::MainWindow,
                                   OptionGroup::SettingsDialog};

// Text for roff: hyphens stay hyphens, backslashes are printed, a leading dot is text.
void writeRoff(std::ostream& out, std::string_view text) {
    // roff treats a line starting with '.' or '\'' as a request. "\&" is a zero-width character
    // that makes the line text. Only the first character of the whole text is checked.
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) {
        out << "\\&";
    }
    for (const char c : text) {
        // "\-" gives a real minus in roff, so option names such as --no-soli can be copied from
        // the manual.
        if (c == '-') {
            out << "\\-";
        } else if (c == '\\') {
            out << "\\e";
        } else {
            out << c;
        }
    }
}

// The options in the order of their names, for the lookup of every word of a batch line.
constexpr auto kByName = [] {
    // Built at compile time, which relies on std::sort being constexpr (C++20). The index order
    // follows string_view comparison, which is byte-wise, and every lookup depends on it.
    std::array<std::size_t, kOptions.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [](std::size_t a, std::size_t b) { return kOptions[a].name < kOptions[b].name; });
    return order;
}();

constexpr bool namesUnique() {
    // After sorting, equal names are neighbours, so checking each adjacent pair finds any
    // duplicate. The static_assert below then stops the build.
    for (std::size_t i = 1; i < kByName.size(); ++i) {
        if (kOptions[kByName[i - 1]].name == kOptions[kByName[i]].name) {
            return false;
        }
    }
    return true;
}
static_assert(namesUnique(), "every option has a name of its own");

const Option* optionNamed(std::string_view name) {
    // Binary search over the sorted index. The comparator takes an index as its element and the
    // wanted name as its value, as lower_bound requires.
    const auto it = std::lower_bound(
        kByName.begin(), kByName.end(), name,
        [](std::size_t i, std::string_view wanted) { return kOptions[i].name < wanted; });
    // lower_bound yields the first name not less than the wanted one, so equality must still be
    // checked. An unknown name gives nullptr.
    return it != kByName.end() && kOptions[*it].name == name ? &kOptions[*it] : nullptr;
}

} // namespace

std::span<const Option> options() {
    return kOptions;
}

OptionMatch findOption(std::string_view name) {
    // An option's exact name wins first, so "no-church" finds its own None option. It is never
    // read as church switched off.
    if (const Option* o = optionNamed(name)) {
        return {o, true};
    }
    // The "no-" prefix is stripped only for a Switch, so "no-json" matches nothing because json
    // takes no argument. An empty OptionMatch has option null and on true.
    if (name.starts_with("no-")) {
        const Option* o = optionNamed(name.substr(3));
        if (o && o->arg == ArgKind::Switch) {
            return {o, false};
        }
    }
    return {};
}

std::string optionSynopsis(const Option& option) {
    // A switch shows both forms in one synopsis, for example "--[no-]knappschaft".
    std::string s(option.arg == ArgKind::Switch ? "--[no-]" : "--");
    s += option.name;
    if (!option.valueName.empty()) {
        s += ' ';
        s += option.valueName;
    }
    return s;
}

void writeHelp(std::ostream& out) {
    out << "Aufruf: gehaltor-cli [--json] AKTION... [Feld=Wert ...]\n"
           "        gehaltor-cli --batch [--json] < faelle.txt\n"
           "\n"
           "Rechnet einen neuen Fall (Startwerte: 2004, Januar) mit den Aktionen und Feldern in\n"
           "der geschriebenen Reihenfolge, jede wie ein Klick im Rechner, und gibt jedes Ergebnis\n"
           "als Zeile „Name<TAB>Wert“ aus (Dezimalpunkt, Beträge mit 2 bis 4 Nachkommastellen).\n";
    for (const OptionGroup group : kGroups) {
        out << '\n' << groupTitle(group) << ":\n";
        for (const Option& o : kOptions) {
            if (o.group != group) {
                continue;
            }
            const std::string s = optionSynopsis(o);
            out << "  " << s;
            // Help texts start at column 34. A synopsis whose two-space indent reaches that column
            // puts its help on the next line, indented by 34. For "--year JAHR", 11 characters
            // plus 2 is under 34, so 34 − 2 − 11 = 21 spaces of padding follow. The size counts
            // bytes, not characters.
            constexpr std::size_t kColumn = 34;
            if (s.size() + 2 < kColumn) {
                out << std::string(kColumn - 2 - s.size(), ' ');
            } else {
                out << '\n' << std::string(kColumn, ' ');
            }
            out << o.help << '\n';
        }
    }
    out << "\n"
           "--marginal-options nimmt durch Kommas getrennt rules=0|1, sliding-zone=0|1,\n"
           "rv-top-up=0|1, sv=0–5 und tax=0–2; was fehlt, behält seinen Wert.\n"
           "\n"
           "Feld=Wert setzt ein Feld des Einkommensprofils unmittelbar, z. B. NetAdjustment1=-50,\n"
           "Deduction2=2, MarginalRulesApply=1, Comment=\"Text\" (Namen wie im Profil).\n"
           "\n"
           "Exit-Status: 0 gerechnet, 2 fehlerhafte Eingabe, 1 im Stapel: eine Zeile fehlerhaft.\n"
           "Ausführlich: man gehaltor-cli\n";
}

void writeManOptions(std::ostream& out) {
    for (const OptionGroup group : kGroups) {
        out << ".SS " << groupTitle(group) << '\n';
        for (const Option& o : kOptions) {
            if (o.group != group) {
                continue;
            }
            // The option in bold, its value as a placeholder in italics.
            out << ".TP\n";
            if (o.valueName.empty()) {
                // Without a value, the whole synopsis is bold, "--[no-]" included for a switch.
                out << ".B ";
                writeRoff(out, optionSynopsis(o));
            } else {
                // .BI alternates bold and italic arguments. The name is quoted so its trailing
                // space stays inside the bold part, and the placeholder after it is italic.
                out << ".BI \"";
                writeRoff(out, "--" + std::string(o.name) + " ");
                out << "\" ";
                writeRoff(out, o.valueName);
            }
            out << '\n';
            writeRoff(out, o.help);
            out << '\n';
        }
    }
}

void writeBashCompletion(std::ostream& out) {
    out << "# bash completion for gehaltor-cli, written from its option table.\n"
           "_gehaltor_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    case $prev in\n";
    // Collects the options that take a free value, joined with '|' into one case pattern of bash
    // alternatives.
    std::string valueOptions;
    for (const Option& o : kOptions) {
        // For a Choice, the '|'-separated words of valueName become a space-separated word list
        // for compgen. For example, "semicolon|tab|comma" becomes "semicolon tab comma".
        if (o.arg == ArgKind::Choice) {
            std::string words(o.valueName);
            std::replace(words.begin(), words.end(), '|', ' ');
            out << "    --" << o.name << ") COMPREPLY=($(compgen -W \"" << words
                << "\" -- \"$cur\")); return ;;\n";
        } else if (o.name == "profile") {
            // After --profile, compgen offers files ending in .ein in any letter case, plus
            // directories to descend into. compopt errors are discarded in case the shell lacks
            // it.
            out << "    --profile) compopt -o filenames 2>/dev/null\n"
                   "        COMPREPLY=($(compgen -f -X '!*.[eE][iI][nN]' -- \"$cur\") "
                   "$(compgen -d -- \"$cur\")); return ;;\n";
        } else if (o.arg != ArgKind::None && o.arg != ArgKind::Switch) {
            valueOptions += (valueOptions.empty() ? "--" : "|--") + std::string(o.name);
        }
    }
    // A value of one's own choosing: nothing to offer.
    out << "    " << valueOptions << ") COMPREPLY=(); return ;;\n"
        << "    esac\n"
           "    COMPREPLY=($(compgen -W \"";
    bool first = true;
    // Completion offers every option name, and each switch once more in its --no- form.
    for (const Option& o : kOptions) {
        out << (first ? "" : " ") << "--" << o.name;
        if (o.arg == ArgKind::Switch) {
            out << " --no-" << o.name;
        }
        first = false;
    }
    out << "\" -- \"$cur\"))\n"
           "}\n"
           "complete -F _gehaltor_cli gehaltor-cli\n";
}

} // namespace cli
