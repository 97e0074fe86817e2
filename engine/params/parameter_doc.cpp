/*
 * Builds the Markdown text of the parameter tables as one string. parameterDocument walks the
 * groups in enum order and, for each, writes a heading, the tariff tables when the group is
 * Tariff, a note when it is Kv, and then one dated table per catalogue series of that group. The
 * helpers in the anonymous namespace only format: number and date turn values and months into
 * table text, valueText adds a series' unit, and tariffSection writes the two wide tariff tables
 * and the 1993 relief sentence straight from kTariff and the Relief1993 constants.
 */
#include "engine/params/parameter_doc.h"

#include "engine/params/catalogue.h"
#include "engine/params/tariff.h"

#include <charconv>

namespace engine::params {

namespace {

// A number as the tables write it: shortest exact form, decimal comma, no grouping.
std::string number(double v) {
    char buffer[32];
    // Without a format argument, to_chars writes the shortest text that reads back to the same
    // double, so 0.18 gives "0.18" and 1332 gives "1332" with no trailing zeros. If it fails, the
    // end is taken as the buffer start, so the text is empty.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // Every point becomes a comma, so 0.18 is written "0,18".
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

std::string date(YearMonth m) {
    // The month is padded to two digits: {1996, 7} gives "07/1996" and {2002, 11} gives "11/2002".
    std::string text = m.month < 10 ? "0" : "";
    return text + std::to_string(m.month) + "/" + std::to_string(m.year);
}

std::string valueText(const Series& s, const Row& r) {
    switch (s.unit) {
    case Unit::Currency:
        // The currency follows the start year of the row, not of the series: a row starting in
        // 2001 reads "DM" and one starting in 2002 reads "EUR".
        return number(r.value) + (r.from.year <= 2001 ? " DM" : " EUR");
    case Unit::Percent:
        return number(r.value) + " %";
    case Unit::Flag:
        // Any non-zero value counts as yes.
        return r.value != 0 ? "ja" : "nein";
    case Unit::Share:
    // Shares and counts fall through to the bare number, so a share of 0.2 is written "0,2".
    case Unit::Count:
        break;
    }
    return number(r.value);
}

const char* formText(ZoneForm f) {
    switch (f) {
    case ZoneForm::Linear:
        return "linear";
    case ZoneForm::CutK:
        return "Horner, je Produkt 3 Stellen";
    case ZoneForm::CutA:
        return "Horner mit Dezimalkoeffizient, je Produkt 3 Stellen";
    case ZoneForm::HalfCutK:
        return "nur Koeffizientenprodukt 3 Stellen";
    case ZoneForm::Polynomial:
        return "Polynom";
    }
    return "";
}

void tariffSection(std::string& out) {
    out += "\n### Einkommensteuertarif (Grundtabelle)\n\n";
    out += "| gültig ab | Grundfreibetrag | Zonen (bis: Form, Ursprung, a, k, b, c) | "
           "Spitzensatz | Abzug | Quelle |\n";
    out += "|---|---|---|---|---|---|\n";
    // First table: one line per tariff period. Its zones are joined by "; " in stored order, and
    // only the first zoneCount of the three slots are read.
    for (const TariffRow& t : kTariff) {
        out += "| " + date(t.from) + " | " + number(t.zeroUpTo) + " | ";
        for (int i = 0; i < t.zoneCount; ++i) {
            const TariffZone& z = t.zones[static_cast<std::size_t>(i)];
            out += (i > 0 ? "; " : "") + std::string("bis ") + number(z.upTo) + ": " +
                   formText(z.form) + ", " + number(z.origin) + ", " + number(z.a) + ", " +
                   number(z.k) + ", " + number(z.b) + ", " + number(z.c);
        }
        // The top rate is stored in thousandths and shown in percent: 530 gives "53 %" and 485
        // gives "48,5 %".
        out += " | " + number(t.topRateMille / 10) + " % | " + number(t.topOffset) + " | " +
               t.source + " |\n";
    }
    out += "\n| gültig ab | halbe Tabellenstufe | Existenzminimum (frei bis, bis, Sockel, "
           "Faktor) | Klasse V/VI (untere, obere Grenze) |\n";
    out += "|---|---|---|---|\n";
    for (const TariffRow& t : kTariff) {
        out += "| " + date(t.from) + " | " + number(t.midStepShift) + " | ";
        // A relief with upTo 0 counts as none and is shown as a dash. In kTariff only the 1994 and
        // 1995 rows set one.
        out += t.relief.upTo == 0
                   ? std::string("–")
                   : number(t.relief.zeroUpTo) + ", " + number(t.relief.upTo) + ", " +
                         number(t.relief.base) + ", " + number(t.relief.factor);
        out += " | " + number(t.classVLower) + ", " + number(t.classVUpper) + " |\n";
    }
    // The three 1993 limit pairs are not part of kTariff, so they follow the tables as a single
    // sentence.
    out += "\nEntlastung 1993 (Steuerbetrag frei bis, Entlastung bis): Klassen I/II " +
           number(kRelief1993SingleLimits.from) + ", " + number(kRelief1993SingleLimits.to) +
           "; Klasse III (Ehegatten) " + number(kRelief1993SplittingLimits.from) + ", " +
           number(kRelief1993SplittingLimits.to) + "; Klasse IV " +
           number(kRelief1993ClassIVLimits.from) + ", " + number(kRelief1993ClassIVLimits.to) +
           ".\n";
}

} // namespace

std::string parameterDocument() {
    std::string out =
        "# Rechengrößen 1991–2005\n\n"
        "Jeder Wert, mit dem der Rechenkern rechnet, als datierte Zeile mit ihrer Quelle "
        "(`engine/params/`). Eine Zeile gilt ab ihrem Monat bis zur nächsten Zeile. Beträge in "
        "DM bis 2001, in EUR ab 2002; die Zeilen von 2005 sind die Richtwerte der "
        "Starteinstellungen, die GEHALTOR.INI überschreiben kann.\n\n"
        "Diese Datei wird aus den Tabellen geschrieben (`cmake --build <Build> --target "
        "parameter_doc`); ein Test schlägt fehl, wenn sie veraltet ist.\n";
    // Groups are walked by their integer value from 0 to kGroupCount − 1, so sections appear in
    // enum declaration order. The loop relies on kGroupCount matching the number of enumerators.
    for (int g = 0; g < kGroupCount; ++g) {
        const Group group = static_cast<Group>(g);
        out += "\n## " + std::string(groupName(group)) + "\n";
        // The tariff tables come first in their section, before any catalogue series of the Tariff
        // group.
        if (group == Group::Tariff) {
            tariffSection(out);
        }
        if (group == Group::Kv) {
            out += "\nDer Beitragssatz ist der der Krankenkasse (Eingabe des Falls); die "
                   "Bemessungsgrenzen stehen unter „Beitragsbemessungsgrenzen“.\n";
        }
        // The whole catalogue is scanned once per group, so within a group the series keep
        // catalogue order.
        for (const Series& s : catalogue()) {
            if (s.group != group) {
                continue;
            }
            out += "\n### " + std::string(s.name) + " (`" + std::string(s.key) + "`)\n\n";
            out += "| gültig ab | Wert | Quelle |\n|---|---|---|\n";
            for (const Row& r : s.rows) {
                out += "| " + date(r.from) + " | " + valueText(s, r) + " | " + r.source + " |\n";
            }
        }
    }
    return out;
}

} // namespace engine::params
