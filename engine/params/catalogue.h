#pragma once
// Every parameter series of the engine, named and grouped: what the documentation lists, what a
// view of a period's parameters shows and what an attribution compares group by group.

#include "engine/params/rows.h"

#include <span>

namespace engine::params {

std::span<const Series> catalogue();

// The series of a key ("kv_ceiling_east"), or nullptr.
const Series* findSeries(std::string_view key);

} // namespace engine::params
