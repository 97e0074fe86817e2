#pragma once
// The marginal-employment options window (gering): its captions and explanations before and
// from April 2003, the choices it opens with, and the pension top-up offered to the employee.

#include "common/number_format.h"
#include "engine/case.h"

#include <array>
#include <string>
#include <string_view>

namespace settings_dialog {

inline constexpr int kSvVariantCount = 6;
inline constexpr int kTaxOptionCount = 3;

inline constexpr std::string_view kMarginalHeading =
    "Bitte prüfen Sie die rechtlichen Voraussetzungen für die jeweilige Auswahl!";
inline constexpr std::string_view kSlidingZoneNote = "wirkt auch in der Gleitzone!";

struct MarginalOptionsTexts {
    std::string windowCaption; // year + ": Optionen unterhalb " + MarginalLimit as an amount
    std::string slidingZoneCaption;
    std::array<std::string_view, kSvVariantCount> variantCaptions;
    std::array<std::string_view, kSvVariantCount> variantExplanations;
    std::array<std::string_view, kTaxOptionCount> taxCaptions;
    std::array<std::string_view, kTaxOptionCount> taxExplanations;
};

MarginalOptionsTexts marginalOptionsTexts(const engine::Case& c, bool eurInsteadOfSymbol,
                                          const common::NumberFormat& format);

// What the window offers and selects when it opens.
struct MarginalOptionsOpening {
    bool miniJobPeriod = false; // from April 2003: the later wording and the sliding zone
    std::array<bool, kSvVariantCount> variantEnabled{};
    std::array<bool, kTaxOptionCount> taxEnabled{};
    bool topUpAllowed = true; // the pension top-up exists from 1999
    engine::MarginalOptions choice;
};

MarginalOptionsOpening marginalOptionsOpening(const engine::IncomeProfile& p);

// The flat-rate variants (0, 1 and the private household 5) let the employee top the pension
// contribution up.
bool topUpOffered(int svVariant);

// "zusätzlich " + r + "% RV durch AN", r the pension rate less the employer's flat 12 % (5 % in
// the private household), two decimals, with the system's decimal separator.
std::string topUpCaption(float rvRate, int svVariant, const common::NumberFormat& format);

} // namespace settings_dialog
