#pragma once
// What a value arriving for an input item (gross DDE, tax class DDEStK, child allowances
// MehrKind) does to the case, decided without a window: refused values change nothing, and the
// gross says which message it brings.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/money.h"

#include <optional>
#include <string_view>

namespace links {

// The largest gross a link may bring; above the scroll bars' range it is a direct input.
inline constexpr engine::Money kMaxLinkedGross = engine::Money::fromCents(9999999);
inline constexpr engine::Money kMaxGrossOnBars = engine::Money::fromCents(3000099);

enum class GrossOutcome {
    Taken,          // the gross becomes the case's gross
    TakenAboveBars, // taken, with the message that the scroll bars would undo it
    TooLarge,       // refused with the message about the largest input
    NotAnAmount,    // not a number, or negative: nothing changes, nothing is said
};

// parsed is the value as the one amount parser read it (empty: not a number).
GrossOutcome decideGross(std::optional<engine::Money> parsed);

// "Maximal ist Eingabe von 99.999,99 DM möglich!!" (title "Brutto-Einkommen").
common::Message grossTooLargeMessage(engine::CalcYear year, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format);
// "Bei Betätigung des Reglers springt der eingegebene Wert zurück!" (title "Brutto-Einkommen").
common::Message grossAboveBarsMessage();

// The tax class of a text: a whole number (blanks around it allowed), above 6 taken as 6, 0 or
// below as 1; any other text leaves the class unchanged (empty).
std::optional<int> taxClassOfText(std::string_view text);

// Child allowances of a text: 0 or more in steps of one half, at most 99, with "," or "." as
// decimal symbol; any other text leaves them unchanged (empty).
std::optional<float> childAllowancesOfText(std::string_view text);

} // namespace links
