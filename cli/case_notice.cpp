/*
 * Maps each CaseNotice to the German line shown for it. The texts are string literals, so the
 * returned views stay valid for the whole program. Two notices come in DM and EUR wordings, each
 * with the limit in its own currency. The caller picks the value, and with it the wording.
 */
#include "cli/case_notice.h"

namespace cli {

std::string_view noticeText(CaseNotice notice) {
    switch (notice) {
    case CaseNotice::Preview2005:
        return "2005 ist eine Vorschau: nur zur Information, nicht für Lohnabrechnungen.";
    case CaseNotice::ConversionRefused:
        return "Werteumrechnung nicht möglich, weil der DM-Wert größer als 30.000,99 DM wird; "
               "das Brutto bleibt.";
    case CaseNotice::OneOffRefused:
        return "Einmalzahlung bei geringfügiger Beschäftigung oder in der Gleitzone nicht möglich; "
               "sie bleibt 0.";
    case CaseNotice::ChildAllowanceTaxNote:
        return "Die Steuer wird jetzt mit Kinderfreibeträgen berechnet: Maßstabsteuer für Soli und "
               "Kirchensteuer, NICHT die Lohnsteuer.";
    case CaseNotice::MarginalLowEarnerTaxFree:
        return "Geringfügigkeitsoptionen nicht übernommen: Steuerfreiheit bei "
               "Geringverdienerregelung nicht möglich.";
    case CaseNotice::MarginalLowEarnerFlatTax:
        return "Geringfügigkeitsoptionen nicht übernommen: 2% Pauschalsteuer bei "
               "Geringverdienerregelung nicht möglich.";
    case CaseNotice::MarginalExemptTaxFree:
        return "Geringfügigkeitsoptionen nicht übernommen: Steuerfreiheit und SV-Freiheit nicht "
               "möglich.";
    case CaseNotice::MarginalExemptFlatTax:
        return "Geringfügigkeitsoptionen nicht übernommen: 2% Pauschalsteuer und SV-Freiheit "
               "nicht möglich.";
    case CaseNotice::OneOffBelowMinimumDm:
        return "Sonderzahlungen bis 300 DM sind direkt dem Brutto zuzurechnen.";
    case CaseNotice::OneOffBelowMinimumEur:
        return "Sonderzahlungen bis 150 EUR sind direkt dem Brutto zuzurechnen.";
    }
    // Reached only for a value outside the enumerators, such as a cast number. It gives an empty
    // view, so a caller printing it writes nothing after its prefix.
    return {};
}

} // namespace cli
