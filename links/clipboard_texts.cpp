/*
 * Builds plain-text clipboard contents from the case, reusing the main window's panel texts so the
 * clipboard shows the same amounts as the screen. Every text is made of line() pairs joined by
 * joined(). The amount helper formats raw profile floats that have no panel, using the year's
 * currency suffix. Each public function builds the panel texts anew: one mainPanelTexts call per
 * text, and two for bothText.
 */
#include "links/clipboard_texts.h"

#include "presentation/amount_text.h"
#include "presentation/euro_display.h"
#include "presentation/main_labels.h"
#include "presentation/panel_texts.h"
#include "presentation/year_captions.h"

#include <cmath>
#include <string_view>

namespace links {

namespace {

using presentation::AmountPanel;

constexpr std::string_view kLineBreak = "\r\n";

const std::string& panel(const presentation::MainPanelTexts& texts, AmountPanel which) {
    // The amounts array is indexed by the AmountPanel value, so its order must follow the enum.
    return texts.amounts[static_cast<std::size_t>(which)];
}

std::string line(std::string_view label, std::string_view value) {
    std::string text(label);
    text += '\t';
    text += value;
    return text;
}

// The separator is added only once text is non-empty, so no break follows the last line. An empty
// list gives an empty string, and an empty first line merges into the next.
std::string joined(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& l : lines) {
        if (!text.empty()) {
            text += kLineBreak;
        }
        text += l;
    }
    return text;
}

presentation::MainPanelTexts panelTexts(const engine::Case& c, const TextView& view) {
    return presentation::mainPanelTexts(c, view.eurInsteadOfSymbol, view.format);
}

std::string amount(float value, const engine::Case& c, const TextView& view) {
    // Profile floats go through engine::fourDecimals before they become Money, then get the same
    // suffix rule as the panels.
    return presentation::AmountText(
        engine::Money::fromDouble(engine::fourDecimals(value)),
        presentation::CurrencySuffix(c.profile().Year, view.eurInsteadOfSymbol), view.format);
}

} // namespace

std::string childAllowancesText(float allowances, const common::NumberFormat& format) {
    // Rounded to the nearest half. For example, 1.5 gives 3 halves and the text "1" plus the
    // decimal separator and "5"; 1.2 gives 2 halves and "1"; 2.0 gives "2".
    const long halves = std::lround(static_cast<double>(allowances) * 2.0);
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0) {
        text += format.decimal + "5";
    }
    return text;
}

std::string allowancesText(const engine::Case& c, const TextView& view) {
    const presentation::MainPanelTexts t = panelTexts(c, view);
    const presentation::YearCaptions captions =
        presentation::yearCaptions(c.profile().Year, view.eurInsteadOfSymbol);
    // The child-allowance and household captions come from the year captions; the other labels are
    // fixed.
    return std::string(kLineBreak) +
           joined({line(captions.childAllowanceLabel, t.childAllowances),
                   line(presentation::kLabelVorsorgepauschale, t.vorsorgepauschale),
                   line(presentation::kLabelSpecialExpenses, t.specialExpenses),
                   line(presentation::kLabelEmployeeAllowance, t.employeeAllowance),
                   line(captions.householdLabel, t.householdAllowance),
                   line(presentation::kLabelPensionRelief, t.pensionRelief),
                   line(presentation::kLabelPersonalAllowance, t.personalAllowance),
                   line(presentation::kLabelCardAllowance, t.cardAllowance),
                   line(presentation::kLabelAllowanceSum, t.allowanceSum)});
}

std::string deductionsText(const engine::Case& c, const TextView& view) {
    const engine::IncomeProfile& p = c.profile();
    const presentation::MainPanelTexts t = panelTexts(c, view);
    // Constant-rate cases label the number as a rate rather than a class; the number is the same
    // TaxClass field either way.
    const std::string_view taxClassCaption = p.ConstantRateMode ? "Steuersatz" : "Steuerklasse";
    // The benefit panel is used twice: once as its own line, and once after a minus sign in the
    // deduction line near the end.
    const std::string& benefit = panel(t, AmountPanel::VorteilsGeld);
    const bool employer = view.employerView;
    // The gross value is prefixed with the VL panel text only when t.vlShown is set. The chamber
    // contribution is taken from the result as Money, not through amount().
    return joined({
        std::string(taxClassCaption) + ": " + std::to_string(p.TaxClass) +
            "\tKinderfreibeträge: " + childAllowancesText(p.ChildAllowances, view.format),
        std::string(p.SpecialTable ? "besondere" : "allgemeine") + " Tabelle",
        line(presentation::kLabelGross, (t.vlShown ? panel(t, AmountPanel::VL) : std::string()) +
                                            panel(t, AmountPanel::BruttoEinkommen)),
        line(p.TaxFreeLabel, amount(p.TaxFreeMonthly, c, view)),
        line(presentation::kLabelBenefitInKind, benefit),
        line(presentation::kLabelWageTax, panel(t, AmountPanel::Steuern)),
        line(presentation::kLabelSoli, panel(t, AmountPanel::SoliBei)),
        line(presentation::kLabelChurchTax, panel(t, AmountPanel::KirchSteuer)),
        line(presentation::kLabelFlatTaxes, panel(t, AmountPanel::PauschAnz)),
        line("abweichendes Sozialversicherungsbrutto (z. B. ZVK)",
             amount(p.SvGrossOverride, c, view)),
        line(presentation::kLabelHealth, panel(t, AmountPanel::KrankBei)),
        line(presentation::kLabelPension, panel(t, AmountPanel::RentBei)),
        line(presentation::kLabelUnemployment, panel(t, AmountPanel::ArbeitslosBei)),
        line("Kammerbeitrag:",
             presentation::AmountText(c.result().ChamberContribution,
                                      presentation::CurrencySuffix(p.Year, view.eurInsteadOfSymbol),
                                      view.format)),
        line(presentation::kLabelCare, panel(t, AmountPanel::PflegeBei)),
        line(presentation::kLabelCapitalForming, panel(t, AmountPanel::VermLeistu)),
        line("Beitrag zu einer Direktversicherung:", amount(p.DirectInsurance, c, view)),
        line(p.NetAdjustmentLabel1, amount(p.NetAdjustment1, c, view)),
        line(p.NetAdjustmentLabel2, amount(p.NetAdjustment2, c, view)),
        line(p.NetAdjustmentLabel3, amount(p.NetAdjustment3, c, view)),
        line("Abzug geldwerter Vorteil:", "-" + benefit),
        line(employer ? presentation::kLabelPersonnelCost : presentation::kLabelPayout,
             panel(t, employer ? AmountPanel::NettoP : AmountPanel::NettoE)),
    });
}

std::string bothText(const engine::Case& c, const TextView& view) {
    // The allowances begin with their own line break, so no empty line stands between.
    return deductionsText(c, view) + allowancesText(c, view);
}

std::string grossAndNetText(const engine::Case& c, const TextView& view) {
    const presentation::MainPanelTexts t = panelTexts(c, view);
    // The two panel texts are separated by CR LF, with nothing after them.
    return panel(t, AmountPanel::BruttoEinkommen) + std::string(kLineBreak) +
           panel(t, AmountPanel::NettoE);
}

std::string netText(const engine::Case& c, const TextView& view) {
    // The same text as the NettoE panel, unit included, unlike wageTaxText.
    return panel(panelTexts(c, view), AmountPanel::NettoE);
}

std::string grossText(const engine::Case& c, const TextView& view) {
    return panel(panelTexts(c, view), AmountPanel::BruttoEinkommen);
}

std::string wageTaxText(const engine::Case& c, const common::NumberFormat& format) {
    // A bare number without a currency unit, the same form valueOf gives for SteuernDDE.
    return presentation::fixedText(c.result().WageTaxMonthly, format);
}

} // namespace links
