#pragma once
// The German prompts and messages of the direct entries and the reverse searches, built from
// the case; the window asks and shows them.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "presentation/panel_messages.h"
#include "reverse/gross_search.h"

#include <optional>

namespace reverse {

struct TextOptions {
    bool eurInsteadOfSymbol = false;
    common::NumberFormat format;
};

common::Message netOneOffFirstRefusal();   // "Bitte zuerst Nettoeinmalzahlung auf Null setzen!"
common::Message grossOneOffFirstRefusal(); // "Bitte zuerst normale Hochrechnung, …"

presentation::InputRequest netRequest(const engine::Case& c, const TextOptions& o);
presentation::InputRequest eurNetRequest(const engine::Case& c, const TextOptions& o);
presentation::InputRequest costRequest();
presentation::InputRequest netOneOffRequest(const engine::Case& c, const TextOptions& o);

// The end of a search as a message; none when the target was found.
enum class Target { Payout, Cost, NetOneOff };
std::optional<common::Message> searchMessage(const SearchOutcome& outcome, Target target,
                                             const engine::Case& before, const TextOptions& o);

// Direct gross entry: button 1 in the currency of the year, button 2 in EUR for DM years.
presentation::InputRequest directGrossRequest(const engine::Case& c, const TextOptions& o);
presentation::InputRequest directEurGrossRequest(const engine::Case& c, const TextOptions& o);
// The highest gross that can be typed (in the currency of the year).
inline constexpr engine::Money kMaxDirectGross = engine::Money::fromCents(9999999);
common::Message directGrossTooHigh(const engine::Case& c, const TextOptions& o);
common::Message directEurGrossTooHigh();
common::Message directGrossAboveBars();
// The DM gross of a typed EUR gross, in the format "0.00".
engine::Money dmGrossOfEur(engine::Money eur);

} // namespace reverse
