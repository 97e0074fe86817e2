/*
 * Small rules for the "Sonst2" tab: fallback names for unnamed items, when the child-benefit box
 * is offered and what hiding it undoes, and the year thresholds of the deduction kind and the
 * deferred-compensation buttons.
 */
#include "settings_dialog/net_adjustments.h"

#include "presentation/amount_text.h"

#include <cmath>

namespace settings_dialog {

std::string nameOrDefault(const std::string& name, std::string_view neutral) {
    return name.empty() ? std::string(neutral) : name;
}

bool childBenefitBoxShown(const engine::IncomeProfile& p) {
    // Class 5 with no child allowances still shows the box, but the box is never shown while child
    // allowances count in the wage tax.
    return !p.ChildAllowanceInWageTax && (p.ChildAllowances > 0 || p.TaxClass == 5);
}

bool settleHiddenChildBenefit(engine::IncomeProfile& p) {
    if (childBenefitBoxShown(p)) {
        return false;
    }
    // changed starts true only if the automatic benefit was on, so clearing an already clear flag
    // reports no change.
    bool changed = p.AutoChildBenefit;
    p.AutoChildBenefit = false;
    // Only an adjustment 3 still named "Kindergeld:" is reset to the neutral label with amount 0;
    // a name the user chose is kept.
    if (p.NetAdjustmentLabel3 == kChildBenefitName) {
        p.NetAdjustmentLabel3 = std::string(kNetAdjustmentNames[2]);
        p.NetAdjustment3 = 0;
        changed = true;
    }
    return changed;
}

bool deductionKindShown(engine::CalcYear year) {
    return year.year() >= 1999;
}

std::array<bool, 4> deferredCompensationOffered(engine::CalcYear year) {
    const bool from1999 = year.year() >= 1999;
    const bool from2002 = year.year() >= 2002;
    // The order matches the four buttons: the first two are offered from 1999, the last two from
    // 2002.
    return {from1999, from1999, from2002, from2002};
}

std::array<std::string, 4> deferredCompensationStatusTips(const engine::Case& c, bool eur,
                                                          const common::NumberFormat& format) {
    // A single room amount from the case feeds all four tips.
    const std::string limit = presentation::AmountText(
        c.deferredCompensationRoom(), presentation::CurrencySuffix(c.profile().Year, eur), format);
    return {"komplett steuerfrei, SV-frei bis " + limit, "komplett steuerfrei, komplett SV-frei",
            "steuerfrei bis " + limit + ", darüber pauschal besteuert, SV-frei bis " + limit,
            "steuerfrei bis " + limit + ", darüber regelbesteuert, SV-frei bis " + limit};
}

} // namespace settings_dialog
