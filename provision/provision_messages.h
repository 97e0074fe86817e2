#pragma once
// What the provision comparisons, the projections, the wage-increase comparison and the VWL
// conversion say: one table of the fixed messages with their icons and titles, the few texts
// built from amounts, and the entry checks that decide which refusal applies.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "engine/money.h"

#include <optional>
#include <string>
#include <string_view>

namespace provision {

enum class MessageId {
    NoGross,                // E1
    OneOffRefused,          // E2
    DeductionSet,           // E3
    DeductionSetProjection, // E3 of the net comparison
    NoSensibleResult,       // E5a/E5b
    NoSensibleResultNotice, // E5a of the gross comparison
    NoSensibleResultPlain,  // the net comparison's search found nothing sensible
    NoSensibleResultLaz,    // the LAZ search found nothing sensible
    KvCeilingNotice,        // W1 of the gross comparison, three lines
    KvCeilingWarning,       // W1, three lines
    KvCeilingOneLine,       // W1 of the net and LAZ comparisons and of the dialog
    TenPercentNotice,       // W2 of the gross comparison
    TenPercentWarning,      // W2 of the net comparison
    TenPercentPlain,        // W2 of the before/after comparison and of the dialog
    ProjectionOneOff,       // the projection with a one-off payment
    LazTotalOneOff,         // the LAZ total comparison with a one-off payment
    NoPayout,               // no payout to project from
    ToolbarLimit,           // the toolbar buttons refuse a gross above 30000
    AnotherProjection,      // "Noch einmal?"
    NoVwlEntered,           // the settings dialog closed without VWL
    PrintQuestion,          // the comparison window's "&Drucken"
    PictureFailed,          // the picture cannot be made
};

// The message as it stands; the entry text of a warning that "ohne &Warnungen" switches off is
// marked by isSwitchable.
common::Message provisionMessage(MessageId id);
bool isSwitchable(MessageId id);

// How amounts are written: the calculation year, "EUR" or "€", and the number format.
struct TextStyle {
    engine::CalcYear year{104};
    bool eurInsteadOfSymbol = false;
    common::NumberFormat format = common::NumberFormat::german();

    std::string amount(engine::Money m) const;      // AmountText
    std::string wholeAmount(engine::Money m) const; // WholeAmountText
    std::string_view suffix() const;
    // The unit in prompts: "DM", "EUR" or "€".
    std::string currency() const;
    // The default of an amount prompt: 100,00 in EUR years, 200,00 in DM years ("Fixed").
    std::string defaultAmount() const;
    std::string fixed(engine::Money m) const;
    // A difference: the amount text with a leading "+" when positive.
    std::string signedAmount(engine::Money m) const;
};

inline constexpr engine::Money kGrossLimit = engine::Money::whole(30000);

// E4 ("Berechnung nicht möglich"), with the stop icon or, where the operation says so, the
// exclamation icon.
common::Message grossAboveLimitMessage(const TextStyle& style, bool exclamation);
// The wage-increase comparison's limit ("Abbruch").
common::Message wageIncreaseLimitMessage(const TextStyle& style);

// The checks an operation runs, in its own order.
enum class EntryCheck { NoGross, OneOff, Deduction, DeductionProjection, GrossLimit };
// The refusal of one check, or nothing when the case passes it. The deduction check refuses a
// tax-free amount or a net deduction 2 above 0, as its message says; what else the variants
// replace, the windows name (replacedByVariants).
std::optional<common::Message> entryRefusal(const engine::Case& c, EntryCheck check,
                                            const TextStyle& style, bool limitExclamation = false);

// The line a comparison window shows when the case holds what its variants replace: a direct
// insurance, or a net deduction 2 (below 0, a deduction). Empty otherwise.
std::optional<std::string> replacedByVariants(const engine::Case& c, const TextStyle& style);

// E5a: the whole part of the gross is below the whole part of amount (3000 against 3000,50
// runs); E5b: it is not above it.
bool grossBelowAmount(const engine::Case& c, engine::Money amount);
bool grossNotAboveAmount(const engine::Case& c, engine::Money amount);

// W1: the gross lies above the health-insurance ceiling and gross − amount below it.
bool crossesKvCeiling(const engine::Case& c, engine::Money amount);
// W2: the whole part of amount exceeds the whole part of 10 % of the gross.
bool aboveTenPercent(const engine::Case& c, engine::Money amount);

} // namespace provision
