#pragma once
// The output order of CalcResult: the fields in the order in which the recalculation pipeline
// lists its results, then the display state it decides for the main window.

#include "engine/calc_result.h"

#include <span>
#include <string_view>
#include <variant>

namespace cli {

using ResultMember = std::variant<engine::Money engine::CalcResult::*, double engine::CalcResult::*,
                                  bool engine::CalcResult::*>;

struct ResultField {
    std::string_view name; // exactly the member name
    ResultMember member;
};

std::span<const ResultField> resultFields();

} // namespace cli
