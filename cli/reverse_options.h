#pragma once
// The reverse calculations of gehaltor-cli, as actions like the calculator's: the gross for a
// payout (--gross-for-payout, --gross-for-eur-payout in the DM years), for a personnel cost
// (--gross-for-cost) and a net one-off payment (--net-one-off); and --breakdown, the breakdown
// of deductions beside the results.

#include "engine/case.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct ReverseOptions {
    enum class Search { None, Payout, EurPayout, Cost, NetOneOff };
    Search search = Search::None;
    engine::Money amount;
    bool breakdown = false;

    bool any() const { return search != Search::None || breakdown; }
};

// Takes the options and their values out of args; the rest stays for the case. An error names
// what is wrong.
std::optional<std::string> takeReverseOptions(std::vector<std::string>& args,
                                              ReverseOptions& options);

struct ReverseRun {
    std::string text;                 // lines "Name<TAB>value" to add to the result lines
    std::optional<std::string> error; // a refusal: the case stays as it was
};

// Runs the search on c, which takes the gross (or one-off payment) found or nearest; the text
// names the end ("SearchEnd" found, nearest, unreachable or above-limit) and the amount
// reached, and with --breakdown every row of the breakdown with month, middle and sum.
ReverseRun runReverse(engine::Case& c, const ReverseOptions& options);

} // namespace cli
