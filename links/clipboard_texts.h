#pragma once
// The texts the "Zwischenablage" menu puts on the clipboard, built from the case with the main
// window's own captions and panel texts: lines end with CR LF, label and value are separated by
// a tab, and the last line has no line break.

#include "common/number_format.h"
#include "engine/case.h"

#include <string>

namespace links {

// What the texts depend on besides the case: the main window's view.
struct TextView {
    bool employerView = false;       // the payout row shows "Personalkosten:" and NettoP
    bool eurInsteadOfSymbol = false; // the currency unit "EUR" instead of "  €"
    common::NumberFormat format;
};

// "&Freibeträge übernehmen": a line break, then the nine allowance lines.
std::string allowancesText(const engine::Case& currentCase, const TextView& view);
// "&Abgaben übernehmen": the 22 deduction lines.
std::string deductionsText(const engine::Case& currentCase, const TextView& view);
// "&Beides übernehmen": the deductions directly followed by the allowances.
std::string bothText(const engine::Case& currentCase, const TextView& view);
// "B&rutto und Netto": the gross panel, CR LF, the payout panel NettoE.
std::string grossAndNetText(const engine::Case& currentCase, const TextView& view);
// "&Netto" and the right click on NettoE: the payout panel.
std::string netText(const engine::Case& currentCase, const TextView& view);
// "Brutto&wert": the gross panel.
std::string grossText(const engine::Case& currentCase, const TextView& view);
// "&Lohnsteuer": the monthly wage tax as a number without unit ("266,33").
std::string wageTaxText(const engine::Case& currentCase, const common::NumberFormat& format);

// Child allowances as a number text: "0", "1", "1,5".
std::string childAllowancesText(float allowances, const common::NumberFormat& format);

} // namespace links
