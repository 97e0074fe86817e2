#pragma once
// The deferred-compensation dialog BAV as logic: its texts by kind and year, and what
// "&Übernehmen" writes into the settings dialog's working case.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "engine/money.h"
#include "provision/provision_messages.h"

#include <optional>
#include <string>
#include <vector>

namespace provision {

// The dialog's kinds, as the settings dialog's four buttons open it.
enum class DialogKind { UKasse = 0, LazKonto = 1, Pensionskasse = 2, Pensionsfonds = 3 };

struct DeferredCompensationTexts {
    std::string caption;
    std::string explanation;
    std::string inputLabel;
    std::string note;
    // The three red lines of the EUR years (U-Kasse, Pensionskasse, Pensionsfonds); empty
    // otherwise.
    std::vector<std::string> limitLines;
};

DeferredCompensationTexts deferredCompensationTexts(const engine::Case& c, DialogKind kind,
                                                    const TextStyle& style);

// The amount box at "&Übernehmen": typed is its number, empty when the text is no number ("1,2,3").
// Refused with the message of the settings dialog's boxes when it is no number or more than net
// deduction 2 holds; the dialog then asks again. An empty box is taken as 0 before this.
std::optional<common::Message> contributionRefusal(std::optional<engine::Money> typed,
                                                   const common::NumberFormat& format);

// "&Übernehmen" with amount: an amount above 0 becomes the contribution of the kind (tax-free
// part, net deduction 2, their labels, the kind and the derived flat-taxed part); 0 or less
// resets net deduction 2 and the tax-free amount. No recalculation.
void applyDeferredCompensation(engine::Case& c, DialogKind kind, engine::Money amount);

} // namespace provision
