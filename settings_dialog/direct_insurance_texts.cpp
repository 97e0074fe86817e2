/*
 * Builds the German captions, status tips and warning of the direct-insurance tab from case
 * values. These values are the monthly cap of the case's year, the flat-tax rate, the year
 * threshold of the company-car button and the DM factor.
 */
#include "settings_dialog/direct_insurance_texts.h"

#include "engine/year_tables.h"
#include "presentation/amount_text.h"
#include "settings_dialog/dialog_texts.h"

namespace settings_dialog {

std::string directInsuranceCapCaption(const engine::Case& c, bool eur,
                                      const common::NumberFormat& format) {
    const engine::CalcYear year = c.profile().Year;
    // The limit is looked up in the allowance table of the profile's year and printed with that
    // year's currency suffix.
    const double limit = engine::YearAllowances::of(year).directInsuranceLimit;
    return "max. " +
           presentation::AmountText(engine::Money::fromDouble(limit),
                                    presentation::CurrencySuffix(year, eur), format) +
           " monatl., größerer Betrag als Teil von Einmalbezug";
}

std::string directInsuranceStatusTip(int flatTaxRate) {
    // std::to_string of an int adds no decimals: a rate of 20 gives "Wird pauschal mit 20%
    // versteuert, …".
    return "Wird pauschal mit " + std::to_string(flatTaxRate) +
           "% versteuert, daher nur sinnvoll, wenn relative Lohnsteuer höher!";
}

std::string salaryWaiverStatusTip(int flatTaxRate) {
    return "Hierbei nutzen Sie nur den günstigeren Pauschalsteuersatz von " +
           std::to_string(flatTaxRate) + "%.";
}

common::Message capLiftedNotice() {
    return {common::MessageIcon::Exclamation,
            "Bitte beachten!",
            {"Sie sollten die Begrenzung des Beitrages zur Direktversicherung nur aufheben,",
             "wenn die Zahlung aus Sonderzahlung/Einmalzahlung (Weihnachtsgeld, Urlaubsgeld)",
             "vorgenommen wird. Sie müssen dann auch von Gehaltsverzicht auf ",
             "\"monatl. zusätzlich ODER aus Einmalz. (SV-frei)\" umschalten", "",
             "Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer aktiviert sein!"}};
}

bool companyCarOffered(engine::CalcYear year) {
    // Only the calendar year is compared: 1994 gives false, 1995 true.
    return year.year() >= 1995;
}

std::string euroFactorText(float eurFactor, const common::NumberFormat& format) {
    // boxText formats the factor with the given number format, and " DM" is appended after it.
    return boxText(eurFactor, format) + " DM";
}

} // namespace settings_dialog
