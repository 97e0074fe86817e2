/*
 * Derives the main window's year-dependent texts and switches from a CalcYear. DM years get DM and
 * Pfg captions and a gross hint offering direct entry in either DM or euros. Euro years get "€" or
 * "EUR" as the flag chooses. Other labels, status lines and tooltips switch at fixed year
 * thresholds. The remaining free functions build the window title, the year-option captions and
 * their reverse mapping, and smaller tooltips and status texts; they keep no shared state and can
 * be called in any order.
 */
#include "presentation/year_captions.h"

#include "common/number_chars.h"
#include "presentation/amount_text.h"
#include "presentation/product_info.h"

namespace presentation {

// Thresholds: from 1996 the soli tooltip and the newer soli/church texts, from 1999 retirement
// comparisons, from 2000 the card-allowance text with add-back amounts, from 2002 the child-care
// label and VWL conversion, and from 2004 the household label and the stricter tax-class-2 text.
YearCaptions yearCaptions(engine::CalcYear year, bool eurInsteadOfSymbol) {
    const int y = year.year();
    YearCaptions c;
    if (year.isDm()) {
        c.grossCaption = "DM";
        c.centsCaption = "Pfg";
        c.netEntryCaption = "Direkteingabe &Netto (DM)";
        c.grossStatus =
            "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!";
        c.grossTag = "DBTTip:Mausklick für Direkteingabe (links in DM - rechts in Euro), maximal "
                     "99.999,99 DM möglich! Option für Geringverdiener separat einstellen!";
    } else {
        c.grossCaption = eurInsteadOfSymbol ? "EUR" : "€";
        c.centsCaption = "c";
        c.netEntryCaption = "Direkteingabe &Netto";
        c.grossStatus = "Klick links: Direkteingabe des Brutto!";
        c.grossTag = "DBTTip:Mausklick für Direkteingabe, maximal 99.999,99 EUR möglich! Option "
                     "für Geringverdiener separat einstellen!";
    }
    c.childAllowanceLabel =
        y >= 2002 ? "Summe Kinder+Betreuungs-FB" : "Summe der Kinderfreibeträge";
    c.householdLabel = y >= 2004 ? "Entlastungsbetr. f. Alleinerziehende" : "Haushaltsfreibetrag";
    // The euro button is offered only in DM years, where amounts can still be converted to euros.
    c.euroButtonShown = year.isDm();
    c.vwlConversionEnabled = y >= 2002;
    c.retirementComparisonsEnabled = y >= 1999;

    // Only 2005 gets a work-area warning; every other year leaves it empty, which empties the
    // line.
    if (y == 2005) {
        c.workAreaStatus =
            "ACHTUNG: Für 2005 nur Richtwerte und Anpassung der SV-Werte erforderlich!";
    }
    c.taxClass2Status = y >= 2004
                            ? "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)"
                            : "Alleinerziehende mit Kindern";
    c.cardAllowanceStatus =
        y >= 2000 ? "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!"
                  : "Klicken für Eingabe des Freibetrages!";
    c.soliChurchStatus = y >= 1996
                             ? "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für "
                               "Abgabenübersicht!"
                             : "Klick rechts für Übersicht der Abgaben von AG und AN!";
    // The amount in this text is a whole 100 with the year's currency suffix, so it reads in DM or
    // EUR to match the year.
    c.marginalRateStatus =
        "von " +
        presentation::WholeAmountText(engine::Money::whole(100),
                                      presentation::CurrencySuffix(year, eurInsteadOfSymbol)) +
        " mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)";
    // Before 1996 soliTag stays empty and only the church tooltip is set.
    if (y >= 1996) {
        c.soliTag = "DBTTip:Ab 1996 Bemessung nach fiktiver Lohnsteuer mit Kinderfreibeträgen, "
                    "Freigrenze: bis 111 DM (1995 bis 1997) bzw. 153 DM (ab 1998) bzw. 81 EUR (ab "
                    "2002) kein Soli (Steuerklasse 3 das Doppelte)!";
        c.churchTag = "DBTTip:Ab 1996 Bemessung nach fiktiver Lohnsteuer mit Kinderfreibeträgen";
    } else {
        c.churchTag = "DBTTip:Bemessung auf Basis der Lohnsteuer mit weiteren besonderen "
                      "Kinderfreibeträgen";
    }
    return c;
}

std::string windowTitle(engine::CalcYear year, std::string_view fileName) {
    // The year follows kProductTitle with no separator added here.
    return std::string(kProductTitle) + std::to_string(year.year()) + " [" + std::string(fileName) +
           "]";
}

std::string yearOptionCaption(std::size_t index) {
    const int year = 1992 + static_cast<int>(index);
    const int two = year % 100;
    const std::string digits{static_cast<char>('0' + two / 10), static_cast<char>('0' + two % 10)};
    return year == 2005 ? "??05" : digits;
}

int yearOfOptionCaption(std::string_view caption) {
    // A caption that is too short or does not end in two digits yields 0.
    if (caption.size() < 2) {
        return 0;
    }
    const std::string_view last = caption.substr(caption.size() - 2);
    if (last[0] < '0' || last[0] > '9' || last[1] < '0' || last[1] > '9') {
        return 0;
    }
    const int two = (last[0] - '0') * 10 + (last[1] - '0');
    return two >= 20 ? 1900 + two : 2000 + two;
}

std::string yearOptionStatus(std::string_view caption) {
    // An unreadable caption produces the text with year 0.
    return "Schaltet auf das Jahr " + std::to_string(yearOfOptionCaption(caption)) + " um!";
}

std::string flatTaxTag(int flatTaxRate, float soliRate) {
    // A rate of 25 is taken as short-term employment and gets its own text, with no soli part.
    if (flatTaxRate == 25) {
        return "DBTTip:Bei kurzfristiger Beschäftigung trägt der Arbeitgeber die Pauschalsteuer "
               "von 25%.";
    }
    std::string tag = "DBTTip:Fällt bei Direktversicherung in Höhe von " +
                      std::to_string(flatTaxRate) + " % an (zuzüglich ggf. pauschale Kirchensteuer";
    if (soliRate > 0) {
        // Any '.' in the formatted soli rate is replaced with a German decimal comma.
        std::string shown = common::generalChars(static_cast<double>(soliRate));
        for (char& ch : shown) {
            ch = ch == '.' ? ',' : ch;
        }
        tag += " sowie Solizuschlag von " + shown + " %)";
    } else {
        tag += ")";
    }
    return tag;
}

std::string viewButtonStatus(std::string_view caption) {
    // Appends "s" to the caption to form the genitive.
    return "Schaltet auf Ergebnis des " + std::string(caption) + "s um!";
}

std::string viewButtonTag(std::string_view caption) {
    return "DBTTip:Umschalten auf die Sicht vom " + std::string(caption);
}

std::string vlStatus(bool vlAddedToGross) {
    return std::string("Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist ") +
           (vlAddedToGross ? "dem angezeigten Brutto hinzuzurechnen!"
                           : "im angezeigten Brutto enthalten!");
}

int startMonth(int currentMonth) {
    // January (or any value up to 1) goes back to December, and any later month to the one before:
    // 5 gives 4. The year is not adjusted here.
    return currentMonth <= 1 ? 12 : currentMonth - 1;
}

} // namespace presentation
