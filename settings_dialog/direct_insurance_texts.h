#pragma once
// The texts of the tab "Sonst1" that follow the case: the cap label of the direct insurance,
// the hints that name the flat-tax rate and the notice on lifting the cap.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"

#include <string>

namespace settings_dialog {

// "max. " + DirectInsuranceLimit as an amount + " monatl., größerer Betrag als Teil von
// Einmalbezug".
std::string directInsuranceCapCaption(const engine::Case& c, bool eurInsteadOfSymbol,
                                      const common::NumberFormat& format);

// The explanation-line texts of the direct-insurance label and of "Gehaltsverzicht".
std::string directInsuranceStatusTip(int flatTaxRate);
std::string salaryWaiverStatusTip(int flatTaxRate);

// Shown when the cap is lifted (a warning, switched off with the warnings).
common::Message capLiftedNotice();

// Whether the company-car button is offered: from 1995.
bool companyCarOffered(engine::CalcYear year);

// "1 Euro entspricht in DM (seit 1.1.1999 fix):" shows the factor followed by " DM".
std::string euroFactorText(float eurFactor, const common::NumberFormat& format);

} // namespace settings_dialog
