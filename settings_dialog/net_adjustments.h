#pragma once
// The tab "Sonst2": the names the free items carry while nobody has named them, the automatic
// child benefit box, the kind of adjustment 2 and the hints of the deferred-compensation buttons.

#include "common/number_format.h"
#include "engine/case.h"

#include <array>
#include <string>
#include <string_view>

namespace settings_dialog {

inline constexpr std::array<std::string_view, 3> kNetAdjustmentNames = {
    "Netto-Be-/Abzug 1:", "Netto-Be-/Abzug 2:", "Netto-Be-/Abzug 3:"};
inline constexpr std::string_view kTaxFreeName = "davon steuerfrei im Monat:";
inline constexpr std::string_view kChildBenefitName = "Kindergeld:";

inline constexpr std::array<std::string_view, 5> kDeduction2Kinds = {
    "normal", "U-Kasse", "LAZ-Konto", "Pensionskasse", "Pensionsfonds"};

// The name a box shows: the case's own, or the neutral name while the case has none.
std::string nameOrDefault(const std::string& name, std::string_view neutral);

// "Kindergeld als Nettobezug 3" is offered while child allowances do not count in the wage tax
// and the case has child allowances or is class V.
bool childBenefitBoxShown(const engine::IncomeProfile& p);

// With the box hidden the automatic child benefit is off, and an adjustment 3 that still holds
// it ("Kindergeld:") becomes neutral again. Returns whether the case changed.
bool settleHiddenChildBenefit(engine::IncomeProfile& p);

// The kind of adjustment 2 exists from 1999.
bool deductionKindShown(engine::CalcYear year);

// The deferred-compensation buttons "AN-fin. &U-Kasse", "&LAZ-Konto", "Pensions&kasse",
// "Pensions&fonds": when their windows are offered, and their explanation-line texts with the
// 4 % of the West pension ceiling.
std::array<bool, 4> deferredCompensationOffered(engine::CalcYear year);
std::array<std::string, 4> deferredCompensationStatusTips(const engine::Case& c,
                                                          bool eurInsteadOfSymbol,
                                                          const common::NumberFormat& format);

} // namespace settings_dialog
