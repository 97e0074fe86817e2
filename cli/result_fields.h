#pragma once
// The output order of CalcResult: the fields in the order in which the recalculation pipeline
// lists its results, then the display state it decides for the main window.

#include "engine/calc_result.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

using ResultMember = std::variant<engine::Money engine::CalcResult::*, double engine::CalcResult::*,
                                  bool engine::CalcResult::*>;

struct ResultField {
    std::string_view name; // exactly the member name
    ResultMember member;
};

std::span<const ResultField> resultFields();

// The positions of the fields a list "Name,Name,…" names, in its order; an error names the first
// word that is no result field.
struct FieldSelection {
    std::vector<std::size_t> positions;
    std::string error;
};
FieldSelection selectResultFields(std::string_view list);

} // namespace cli
