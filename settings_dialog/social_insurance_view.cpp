/*
 * Turns a case into the texts and flags of the "Sozialvers." tab without touching any widget; the
 * page copies them into its controls. Rates and ceilings are cut to four decimals, and rates are
 * then shown rounded to two. The period decides whether the captions speak of mini-jobs.
 */
#include "settings_dialog/social_insurance_view.h"

#include "engine/recalculate.h"
#include "engine/surcharges.h"
#include "presentation/amount_text.h"
#include "settings_dialog/dialog_texts.h"

namespace settings_dialog {

namespace {

using engine::Money;

std::size_t at(SvRow row) {
    return static_cast<std::size_t>(row);
}

// Formats an amount with the currency suffix of the case's year, in the given number format.
std::string amount(double value, const engine::Case& c, bool eur,
                   const common::NumberFormat& format) {
    return presentation::AmountText(Money::fromDouble(value),
                                    presentation::CurrencySuffix(c.profile().Year, eur), format);
}

// The rate as its label shows it: rounded to two decimals, shortest text.
std::string rateText(double rate, const common::NumberFormat& format) {
    return boxText(engine::roundTwoDecimalsValue(rate), format);
}

// The limit of compulsory health insurance; none before 2003.
double compulsoryLimitOf(int year) {
    // Any other year gives 0, which hides the limit and its caption.
    switch (year) {
    case 2003:
        return 3825;
    case 2004:
        return 3862.5;
    case 2005:
        return 3950;
    default:
        return 0;
    }
}

} // namespace

SocialInsuranceView socialInsuranceView(const engine::Case& c, bool eur,
                                        const common::NumberFormat& format) {
    const engine::IncomeProfile& p = c.profile();
    const engine::YearParameters& yp = c.params();
    const int year = p.Year.year();
    // From April 2003 on, the captions and the options tip take their mini-job form.
    const bool miniJob = engine::fromApril2003(p.Year, p.Month);
    SocialInsuranceView v;
    v.yearText = std::to_string(year);

    // Ceilings and the marginal limit pass through float and four decimals and are shown without a
    // unit.
    const auto ceiling = [&](double value) {
        return presentation::standardText(
            Money::fromDouble(engine::fourDecimals(static_cast<float>(value))), format);
    };
    // The Kv and Rv ceilings come from the profile; the Pv and Av ceilings come from the year's
    // parameters.
    v.ceilings[at(SvRow::Kv)] = ceiling(p.KvCeiling);
    v.ceilings[at(SvRow::Pv)] = ceiling(yp.PvCeiling);
    v.ceilings[at(SvRow::Rv)] = ceiling(p.RvCeiling);
    v.ceilings[at(SvRow::Av)] = ceiling(yp.AvCeiling);

    double rv = engine::fourDecimals(p.RvRate);
    // With Knappschaft on, the Rv row shows the base rate plus the extra rate.
    if (p.Knappschaft) {
        rv += engine::fourDecimals(yp.KnappschaftExtraRate);
    }
    const std::array<double, kSvRowCount> rates = {engine::fourDecimals(p.KvRate),
                                                   engine::fourDecimals(p.PvRate), rv,
                                                   engine::fourDecimals(p.AvRate)};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        v.rates[i] = rateText(rates[i], format);
        // For a rate of 0, the tip says a double click restores the standard; for any other rate,
        // it says a double click sets it to 0.
        v.rateStatusTips[i] = rates[i] != 0 ? "Doppelklick setzt Beitragssatz auf Null!"
                                            : "Doppelklick setzt Beitragssatz auf Standard zurück!";
        v.rateTags[i] = std::string(kRateTag);
    }

    // For Sachsen among the East states, the Pv rate and the Pv subsidy show the Sachsen text
    // instead of the general ones.
    const bool sachsen = p.EastStates && p.StateIndex == engine::east::Sachsen;
    if (sachsen) {
        v.rateTags[at(SvRow::Pv)] = std::string(kSachsenTag);
    }
    v.pvSubsidyTag = std::string(sachsen ? kSachsenTag : kSubsidyTag);
    if (p.Knappschaft) {
        v.rateTags[at(SvRow::Rv)] = std::string(kKnappschaftRateTag);
    }
    // From 1995 East Berlin takes the West ceilings of health and care insurance.
    if (p.EastStates && p.StateIndex == engine::east::Berlin && year >= 1995) {
        v.ceilingTags[at(SvRow::Kv)] = std::string(kEastBerlinCeilingTag);
        v.ceilingTags[at(SvRow::Pv)] = std::string(kEastBerlinCeilingTag);
    }

    v.pvRowShown = year >= 1995;
    v.commuter = c.isCommuter();
    // Only a factor of exactly 1 ticks the holiday box.
    v.holidayCompensation = p.CareSaxonyFactor == 1;

    const std::string currency = currencyName(p.Year, eur);
    v.marginalLimitCaption =
        (miniJob ? "Mini-Job bis " : "Geringfügige Beschäftigung bis ") + currency + ":";
    v.marginalLimit = ceiling(p.MarginalLimit);
    const double compulsory = compulsoryLimitOf(year);
    v.compulsoryLimitShown = compulsory > 0;
    v.compulsoryLimit = v.compulsoryLimitShown ? amount(compulsory, c, eur, format) : "";

    v.optionsButtonCaption =
        miniJob ? "Optionen: Mini-Job && Gleitzone" : "Geringfügigkeitsoptionen";
    v.optionsButtonStatusTip =
        "Verhalten des Programms bei Bruttowerten unter " +
        amount(miniJob ? 800.0 : engine::fourDecimals(p.MarginalLimit), c, eur, format);

    // The list follows East or West, and stateIndex counts within that list.
    if (p.EastStates) {
        v.states.assign(std::begin(engine::kEastStates), std::end(engine::kEastStates));
    } else {
        v.states.assign(std::begin(engine::kWestStates), std::end(engine::kWestStates));
    }
    v.stateIndex = p.StateIndex;
    return v;
}

engine::Branch branchOf(SvRow row) {
    switch (row) {
    case SvRow::Kv:
        return engine::Branch::Kv;
    case SvRow::Pv:
        return engine::Branch::Pv;
    case SvRow::Rv:
        return engine::Branch::Rv;
    case SvRow::Av:
        return engine::Branch::Av;
    }
    // Reached only by a value outside the four rows, which falls back to Kv.
    return engine::Branch::Kv;
}

} // namespace settings_dialog
