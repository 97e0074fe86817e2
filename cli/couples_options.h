#pragma once
// The couples' tax-class comparison on the command line: --couples W_WAGE,H_WAGE with
// --couples-vl W,H, --couples-extra W,H (annual), --couples-children W[,H],
// --couples-special wife|husband|both, --couples-no-z-table, --couples-no-soli,
// --couples-church 8|9 with --couples-church-for wife|husband|both and --couples-benefit AMOUNT
// writes both blocks of the window and the marked sum.

#include "couples/couples_comparison.h"
#include "engine/case.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CouplesOptions {
    bool wanted = false;
    couples::CouplesInput input;
    bool benefitGiven = false; // else the child benefit of the wife's child allowances
    bool any() const { return wanted; }
};

std::optional<std::string> takeCouplesOptions(std::vector<std::string>& args,
                                              CouplesOptions& options);

// The comparison as the printed page has it (without the footer), then the marked sum.
std::string couplesText(const engine::Case& currentCase, const CouplesOptions& options);

} // namespace cli
