/*
 * Prepares what the marginal-options window shows and opens with, without touching any widget.
 * marginalOptionsTexts picks captions and explanations by whether the profile's year and month
 * fall from April 2003 on. marginalOptionsOpening takes the stored choice and moves it off the
 * variants and tax options the period does not offer. topUpOffered and topUpCaption decide on the
 * employee's pension top-up and word it.
 */
#include "settings_dialog/marginal_options_view.h"

#include "engine/recalculate.h"
#include "presentation/amount_text.h"
#include "settings_dialog/dialog_texts.h"

namespace settings_dialog {

namespace {

// Indexed by variant number 0 to 5, matching the button ids the dialog uses.
constexpr std::array<std::string_view, kSvVariantCount> kVariantsBefore = {
    "pauschal 12% RV und 10% KV",
    "pauschal 12% nur RV",
    "Regelbeiträge zu RV, KV und PV",
    "Geringverdienerregelung",
    "SV-frei",
    "pausch. 5% RV, 5% KV"};
constexpr std::array<std::string_view, kSvVariantCount> kVariantExplanations = {
    "Zahlung durch AG",
    "AN privat versichert oder Beamter",
    "hälftig durch AG und AN, kein Beitrag zur AV",
    "AG übernimmt Gesamt-SV",
    "",
    "Zahlung durch AG, haushaltsnahe Dienste"};
// Tax captions for the earlier period; kTaxFrom replaces them from April 2003 in the same index
// order.
constexpr std::array<std::string_view, kTaxOptionCount> kTaxBefore = {
    "steuerfrei", "Regelbesteuerung", "Pauschalbesteuerung"};
constexpr std::array<std::string_view, kTaxOptionCount> kTaxFrom = {
    "Pauschalsteuer 2%", "Regelbesteuerung", "Pauschalsteuer 20%"};
constexpr std::array<std::string_view, kTaxOptionCount> kTaxExplanationsBefore = {
    "Freistellung des Finanzamtes (gilt für ein Jahr) liegt vor",
    "Lohnsteuerkarte liegt vor, Zahlung erfolgt durch AN",
    "keine Freistellung des FA und keine Lohnsteuerkarte, Zahlung durch AG"};
constexpr std::array<std::string_view, kTaxOptionCount> kTaxExplanationsFrom = {
    "Zahlung durch AG", "Lohnsteuerkarte liegt vor, Zahlung erfolgt durch AN",
    "keine Lohnsteuerkarte, Zahlung durch AG"};

} // namespace

MarginalOptionsTexts marginalOptionsTexts(const engine::Case& c, bool eur,
                                          const common::NumberFormat& format) {
    const engine::IncomeProfile& p = c.profile();
    const std::string_view suffix = presentation::CurrencySuffix(p.Year, eur);
    const bool miniJob = engine::fromApril2003(p.Year, p.Month);
    MarginalOptionsTexts t;
    t.windowCaption =
        std::to_string(p.Year.year()) + ": Optionen unterhalb " +
        presentation::AmountText(engine::Money::fromDouble(engine::fourDecimals(p.MarginalLimit)),
                                 suffix, format);
    t.slidingZoneCaption = "Mini-Job Gleitzone anwenden von 400 bis " +
                           presentation::AmountText(engine::Money::whole(800), suffix, format);
    t.variantCaptions = kVariantsBefore;
    if (miniJob) {
        // From April 2003 only the first variant's caption changes; the other five keep the
        // earlier wording.
        t.variantCaptions[0] = "pausch. 12% RV, 11% KV";
    }
    t.variantExplanations = kVariantExplanations;
    t.taxCaptions = miniJob ? kTaxFrom : kTaxBefore;
    t.taxExplanations = miniJob ? kTaxExplanationsFrom : kTaxExplanationsBefore;
    return t;
}

MarginalOptionsOpening marginalOptionsOpening(const engine::IncomeProfile& p) {
    MarginalOptionsOpening o;
    o.miniJobPeriod = engine::fromApril2003(p.Year, p.Month);
    // Everything starts enabled, and the period checks below only switch options off.
    o.variantEnabled.fill(true);
    o.taxEnabled.fill(true);
    o.choice.rulesApply = p.MarginalRulesApply;
    o.choice.slidingZoneOn = p.SlidingZoneOn;
    o.choice.rvTopUp = p.MarginalRvTopUp;
    o.choice.svVariant = p.MarginalSvVariant;
    o.choice.taxOption = p.MarginalTaxOption;
    if (!o.miniJobPeriod) {
        // The private household exists from April 2003 only.
        o.variantEnabled[5] = false;
        // A stored private-household choice before April 2003 falls back to variant 0.
        if (o.choice.svVariant == 5) {
            o.choice.svVariant = 0;
        }
    }
    if (p.Year.year() < 1999) {
        // Before 1999 a marginal job was free of contributions or a low earner's job, and tax
        // exemption needed the certificate that the tax option 0 stood for later.
        o.taxEnabled[0] = false;
        o.variantEnabled[0] = o.variantEnabled[1] = o.variantEnabled[2] = false;
        // Before 1999 variants 0 to 2 are disabled and any of them becomes 4. For example, year
        // 1998 with a stored 5 first falls back to 0 above and then to 4 here.
        if (o.choice.svVariant <= 2) {
            o.choice.svVariant = 4;
        }
        if (o.choice.taxOption == 0) {
            // Tax option 0 is disabled before 1999, so a stored 0 opens as 2.
            o.choice.taxOption = 2;
        }
        o.topUpAllowed = false;
        o.choice.rvTopUp = false;
    }
    // This runs after the fallbacks, so a variant that was moved also drops a top-up it no longer
    // offers.
    if (!topUpOffered(o.choice.svVariant)) {
        o.choice.rvTopUp = false;
    }
    return o;
}

bool topUpOffered(int svVariant) {
    return svVariant == 0 || svVariant == 1 || svVariant == 5;
}

std::string topUpCaption(float rvRate, int svVariant, const common::NumberFormat& format) {
    const double employerShare = svVariant == 5 ? 5 : 12;
    // For example, an RvRate of 19.5 gives 19.5 − 12 = 7.5 for variant 0 and 19.5 − 5 = 14.5 for
    // variant 5, rounded to two decimals.
    const double r = engine::roundTwoDecimalsValue(engine::fourDecimals(rvRate) - employerShare);
    return "zusätzlich " + boxText(r, format) + "% RV durch AN";
}

} // namespace settings_dialog
