/*
 * Fills MainPanelTexts from a case's profile, result and year parameters. It writes the fourteen
 * monthly amounts with the currency suffix, the eight one-off panels and VL as bare Fixed numbers
 * with their markers, the annual allowances as whole amounts, the three gauges as percentages, and
 * the ceiling and zone flags. The amount texts are shaped for euroDisplayTexts, which strips the
 * same suffixes and brackets again, so the two must change together. showNetOneOffDifferences may
 * overwrite the one-off panels afterwards.
 */
#include "presentation/panel_texts.h"

#include "engine/recalculate.h"
#include "engine/year_parameters.h"
#include "presentation/amount_text.h"

#include <cmath>

namespace presentation {

namespace {

using engine::Money;
using presentation::AmountPanel;

// Index of a panel in MainPanelTexts::amounts.
std::size_t at(AmountPanel panel) {
    return static_cast<std::size_t>(panel);
}

Money money(double value) {
    return Money::fromDouble(value);
}

// Float fields go through fourDecimals first, while the double overload takes its value as it is.
// The argument's type decides which overload runs.
Money money(float value) {
    return Money::fromDouble(engine::fourDecimals(value));
}

// A percentage with two decimals and the sign directly after it ("13,31%").
std::string percentText(double percent, const common::NumberFormat& format) {
    // The value passes through Money, so it shows two decimals rounded the way fixedText rounds.
    return presentation::fixedText(money(percent), format) + "%";
}

} // namespace

std::string healthRateText(float rate, const common::NumberFormat& format) {
    // Rounds to tenths first, then splits: 13.46 gives 135, shown as "13,5", and 14 gives "14,0".
    const long tenths = std::lround(static_cast<double>(rate) * 10.0);
    return std::to_string(tenths / 10) + format.decimal + std::to_string(tenths % 10);
}

void showNetOneOffDifferences(MainPanelTexts& texts,
                              const std::array<engine::Money, 8>& differences,
                              const common::NumberFormat& format) {
    texts.oneOffShown = true;
    // All eight panels, Einmal 0 included, are replaced whole, so Einmal 0 loses its " +".
    // euroDisplayTexts converts such bracketed texts in a separate pass.
    for (std::size_t i = 0; i < 8; ++i) {
        texts.amounts[static_cast<std::size_t>(AmountPanel::Einmal0) + i] =
            "(" + fixedText(differences[i], format) + ")";
    }
}

MainPanelTexts mainPanelTexts(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                              const common::NumberFormat& format) {
    const engine::IncomeProfile& p = currentCase.profile();
    const engine::CalcResult& r = currentCase.result();
    const engine::YearParameters& yp = currentCase.params();
    const std::string_view suffix = presentation::CurrencySuffix(p.Year, eurInsteadOfSymbol);
    const auto amount = [&](Money m) { return presentation::AmountText(m, suffix, format); };
    const auto whole = [&](Money m) { return presentation::WholeAmountText(m, suffix); };

    MainPanelTexts t;
    presentation::AmountPanelTexts& a = t.amounts;
    a[at(AmountPanel::BruttoEinkommen)] = amount(p.DirectGrossInput);
    a[at(AmountPanel::VorteilsGeld)] = amount(money(p.BenefitInKind));
    a[at(AmountPanel::Steuern)] = amount(r.WageTaxMonthly);
    a[at(AmountPanel::SoliBei)] = amount(r.SoliMonthly);
    a[at(AmountPanel::KirchSteuer)] = amount(r.ChurchTaxMonthly);
    a[at(AmountPanel::PauschAnz)] = amount(r.FlatTaxShown);
    a[at(AmountPanel::KrankBei)] = amount(r.KvEmployee);
    a[at(AmountPanel::RentBei)] = amount(r.RvEmployee);
    a[at(AmountPanel::ArbeitslosBei)] = amount(r.AvEmployee);
    a[at(AmountPanel::PflegeBei)] = amount(r.PvEmployee);
    a[at(AmountPanel::VermLeistu)] = amount(r.VwlTransferShown);
    a[at(AmountPanel::SonstigZuegli)] = amount(r.OtherAdjustmentsShown);
    a[at(AmountPanel::NettoE)] = amount(r.Payout);
    a[at(AmountPanel::NettoP)] = amount(r.EmployerCost);

    // The one-off panels hold plain "Fixed" numbers; the Euro display relies on that.
    t.oneOffShown = p.OneOffPayment > 0;
    const Money oneOff[8] = {money(p.OneOffPayment),
                             r.OneOffTax,
                             r.OneOffSoli,
                             r.OneOffChurch,
                             r.KvOneOff,
                             r.RvOneOff,
                             r.AvOneOff,
                             r.PvOneOff};
    for (std::size_t i = 0; i < 8; ++i) {
        // Without a positive one-off payment, every one-off panel shows zero instead of the
        // result's values.
        const Money shown = t.oneOffShown ? oneOff[i] : Money();
        a[at(AmountPanel::Einmal0) + i] = presentation::fixedText(shown, format);
    }
    // euroDisplayTexts cuts these two characters off before it parses Einmal 0.
    a[at(AmountPanel::Einmal0)] += " +";
    const std::string vl = presentation::fixedText(r.VlEmployerShareShown, format);
    // The "+" or the brackets tell euroDisplayTexts whether to convert this text or to use the
    // employer share directly.
    a[at(AmountPanel::VL)] = p.VlAddedToGross ? vl + "+" : "(" + vl + ")";
    t.vlShown = r.VlEmployerShareShown > Money();

    const engine::ClassValues cv = engine::ClassValues::of(p.TaxClass, p.ConstantRateMode, p.Year);
    t.childAllowances = whole(money(r.ChildAllowanceSum));
    // In constant-rate mode the Vorsorgepauschale is shown as zero.
    t.vorsorgepauschale = whole(money(p.ConstantRateMode ? 0.0 : r.Vorsorgepauschale));
    // The class factor scales the year's special-expense allowance; a factor of 2 doubles it.
    t.specialExpenses = whole(money(cv.specialExpenseFactor *
                                    engine::YearAllowances::of(p.Year).specialExpenseAllowance));
    t.employeeAllowance = whole(money(cv.employeeAllowance));
    t.householdAllowance = whole(money(cv.householdAllowance));
    // PensionAllowance is monthly; twelve times it, floored, gives the annual figure, so 31.55
    // gives 378.
    t.pensionRelief = whole(money(std::floor(12.0 * r.PensionAllowance.toDouble())));
    t.personalAllowance =
        whole(money(static_cast<double>(yp.PersonalAllowance) * cv.personalAllowanceShown));
    t.cardAllowance = whole(money(std::floor(static_cast<double>(p.TaxCardAllowance))));
    t.allowanceSum = whole(money(r.AllowanceSum));

    const double ratioBase = p.GrossMonthly.toDouble();
    t.taxRatio =
        ratioBase == 0 ? "0" + format.decimal + "00%" : percentText(100.0 * r.TaxRatio, format);
    t.marginalRate = percentText(r.MarginalTaxRate, format);
    t.netRatio = percentText(r.NetRatio, format);
    t.healthRate = healthRateText(p.KvRate, format);

    t.kvAboveCeiling = r.KvAboveCeiling;
    t.rvAboveCeiling = r.RvAboveCeiling;
    t.avAboveCeiling = r.AvAboveCeiling;
    t.pvAboveCeiling = r.PvAboveCeiling;
    t.slidingZone = r.SlidingZoneApplies;
    // The marker appears only in the marginal regime with a positive contribution base. Its
    // wording depends on whether the period is from April 2003.
    if (r.MarginalRegime && r.SvBaseMonthly > Money()) {
        t.marginalMarker =
            engine::fromApril2003(p.Year, p.Month) ? "Mini-Job" : "geringfügige Beschäftigung";
    }
    return t;
}

} // namespace presentation
