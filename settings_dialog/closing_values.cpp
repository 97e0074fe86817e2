/*
 * Checks the values gathered from the dialog's pages and writes them into the profile of a case.
 * closingRefusal returns the first message that keeps the dialog open. storeClosingValues copies
 * each value, narrowing doubles to the profile's floats, and turns option indexes into rates and
 * amounts. It ends with the month and the health rate through the case's setters.
 */
#include "settings_dialog/closing_values.h"

#include "presentation/case_notices.h"
#include "settings_dialog/vl_options.h"

#include <cmath>

namespace settings_dialog {

namespace {

float single(double value) {
    return static_cast<float>(value);
}

// Maps an option outside the table, such as the -1 that checkedId gives with no button checked, to
// the first entry.
std::size_t index(int option, std::size_t count) {
    return option < 0 || static_cast<std::size_t>(option) >= count
               ? 0
               : static_cast<std::size_t>(option);
}

} // namespace

std::optional<common::Message> closingRefusal(const engine::Case& c, const ClosingValues& values,
                                              const common::NumberFormat& format, bool eur) {
    // The one-off check looks at the case itself, not at the values, and comes first.
    if (const std::optional<double> limit = c.oneOffBelowMinimum()) {
        return presentation::oneOffBelowMinimumMessage(*limit, c, format, eur);
    }
    if (values.shortTerm && values.directInsurance > 0) {
        return common::Message{
            common::MessageIcon::Exclamation,
            "",
            {"Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte "
             "korrigieren!"}};
    }
    return std::nullopt;
}

void storeClosingValues(engine::Case& c, const ClosingValues& v) {
    engine::IncomeProfile& p = c.profile();
    p.NetAdjustment1 = single(v.netAdjustments[0]);
    p.NetAdjustment2 = single(v.netAdjustments[1]);
    p.NetAdjustment3 = single(v.netAdjustments[2]);
    p.BgRate = v.bgRate;
    p.Levy1Rate = v.levy1Rate;
    p.Levy2Rate = v.levy2Rate;
    p.SvDaysTotal = v.svDaysTotal;
    p.SvBaseSoFarKvPv = single(v.svBaseSoFarKvPv);
    p.SvBaseSoFarAv = single(v.svBaseSoFarAv);
    p.SvBaseSoFarRv = single(v.svBaseSoFarRv);
    p.TaxableSoFar = single(v.taxableSoFar);
    p.OneOffSoFar = single(v.oneOffSoFar);
    p.KvRatePrevDecember = v.kvRatePrevDecember == 0 ? p.KvRate : single(v.kvRatePrevDecember);
    p.MinChurchTax2 = single(v.minChurchTax2);
    p.MinChurchTax = single(v.minChurchTax);
    p.ChamberRate = single(v.chamberRate);
    p.ChamberFrom = single(v.chamberFrom);
    p.ChamberMax = single(v.chamberMax);
    p.TaxFreeLabel = v.taxFreeName;
    p.NetAdjustmentLabel1 = v.netAdjustmentNames[0];
    p.NetAdjustmentLabel2 = v.netAdjustmentNames[1];
    p.NetAdjustmentLabel3 = v.netAdjustmentNames[2];
    p.TaxFreeMonthly = single(v.taxFreeMonthly);
    // A Pensionskasse's flat-taxed part follows from the amounts as they close.
    c.deriveDirectInsuranceExtra();
    p.SvGrossOverride = single(v.svGrossOverride);
    // The capped, flat-taxed part (DirectInsuranceTaxed) follows from it in every calculation.
    p.DirectInsurance = single(v.directInsurance);
    p.BenefitInKind = single(v.benefitInKind);
    // The share amount comes from the option id and the typed box, for the year now in the
    // profile.
    p.VlEmployerShare = single(vlAmountOf(v.vlShareOption, v.vlShareTyped, p.Year));
    p.ChurchTaxRate = churchRateOf(v.church);
    p.ChurchTaxCapRate = kCapRates[index(v.church.capOption, kCapRates.size())];
    p.FlatChurchTaxRate = kFlatRates[index(v.church.flatOption, kFlatRates.size())];
    // Short-term employment fixes the flat rate at 25; otherwise the year's table gives it.
    p.FlatTaxRate =
        v.shortTerm ? 25 : c.params().tables.flatTaxRate[static_cast<std::size_t>(p.Year.index())];
    p.KvVoluntaryContribution = single(v.kvVoluntaryContribution);
    p.PvVoluntaryContribution = single(v.pvVoluntaryContribution);
    p.KvEmployerSubsidy = single(v.kvEmployerSubsidy);
    p.PvEmployerSubsidy = single(v.pvEmployerSubsidy);
    // The main window's scroll bars take the month and the health rate in tenths; their change
    // events re-evaluate the month's values and recalculate.
    c.setMonth(v.month);
    // Rounds to tenths: 14.94 gives 149.4, which rounds to 149 and so to 14.9.
    c.setHealthRate(std::round(c.profile().KvRate * 10.0f) / 10.0f);
}

} // namespace settings_dialog
