#pragma once
// The captions of the main window's rows, defined once: the window shows them, and the report
// and the clipboard texts name the same amounts with the same words.

#include <string_view>

namespace presentation {

// Right column: the month's amounts.
inline constexpr std::string_view kLabelGross = "Monatseinkommen (Brutto):";
inline constexpr std::string_view kLabelBenefitInKind = "zusätzlich geldwerter Vorteil:";
inline constexpr std::string_view kLabelWageTax = "Lohnsteuer:";
inline constexpr std::string_view kLabelSoli = "Solidaritätszuschlag:";
inline constexpr std::string_view kLabelChurchTax = "Kirchensteuer:";
inline constexpr std::string_view kLabelFlatTaxes = "Pauschalierte Steuern:";
inline constexpr std::string_view kLabelHealth = "Krankenvers.:";
inline constexpr std::string_view kLabelPension = "Rentenversicherung:";
inline constexpr std::string_view kLabelUnemployment = "Arbeitslosenversicherung:";
inline constexpr std::string_view kLabelCare = "Pflegeversicherung:";
inline constexpr std::string_view kLabelCapitalForming = "Vermögenswirksame Leistungen:";
inline constexpr std::string_view kLabelOtherAdjustments = "sonstige Be- und Abzüge:";
inline constexpr std::string_view kLabelPayout = "Auszahlung:";
inline constexpr std::string_view kLabelPersonnelCost = "Personalkosten:";

// Left column: the year's allowances and the gauges.
inline constexpr std::string_view kLabelVorsorgepauschale = "Vorsorgepauschale:";
inline constexpr std::string_view kLabelSpecialExpenses = "Sonderausgaben-Pauschbetrag";
inline constexpr std::string_view kLabelEmployeeAllowance = "\"Werbungskosten\"-Pauschbetrag";
inline constexpr std::string_view kLabelPensionRelief = "Versorgungs-, Altersentlastungs-FB";
inline constexpr std::string_view kLabelPersonalAllowance = "Grundfreibetrag";
inline constexpr std::string_view kLabelCardAllowance = "weiterer eingetragener Freibetrag";
inline constexpr std::string_view kLabelAllowanceSum = "Summe der Freibeträge";
inline constexpr std::string_view kLabelTaxRatio = "Lohnsteuer relativ:";
inline constexpr std::string_view kLabelMarginalRate = "Grenzsteuersatz:";
inline constexpr std::string_view kLabelNetRatio = "Nach Abgaben verbleiben:";

} // namespace presentation
