#pragma once
// The statutory values as dated rows: each parameter is a series of rows {valid from year-month,
// value, source}, sorted by date; a row holds until the next one starts. A change within a year
// (the pension rate of April 1999, the care rate of July 1996) is a row of its own.

#include <span>
#include <string_view>

namespace engine::params {

struct YearMonth {
    int year = 0;
    int month = 1;

    friend constexpr bool operator==(YearMonth, YearMonth) = default;
    friend constexpr auto operator<=>(YearMonth, YearMonth) = default;
};

struct Row {
    YearMonth from;
    double value;
    const char* source; // the statute or ordinance, in the words of the domain
};

// The parameter groups: what changes together when a law changes, and what the attribution of a
// change between two periods names one by one.
enum class Group {
    Tariff,
    Allowances,
    Vorsorgepauschale,
    Soli,
    Church,
    Rv,
    Av,
    Kv,
    Pv,
    Ceilings,
    Marginal,
    ChildBenefit,
    FlatTaxes,
};
inline constexpr int kGroupCount = 13;

// Currency: DM up to 2001, EUR from 2002 (the year's currency); Percent: % points; Share: a
// fraction of 1; Count: a plain number; Flag: 1 yes, 0 no.
enum class Unit { Currency, Percent, Share, Count, Flag };

struct Series {
    std::string_view key;  // e.g. "kv_ceiling_east"
    std::string_view name; // German, as the calculator names it
    Group group;
    Unit unit;
    std::span<const Row> rows;
};

// The row in force in the given month: the last one that starts no later. Before the first row,
// the first row.
constexpr const Row& rowAt(std::span<const Row> rows, YearMonth at) {
    const Row* found = &rows.front();
    for (const Row& r : rows) {
        if (r.from <= at) {
            found = &r;
        }
    }
    return *found;
}

constexpr double valueAt(std::span<const Row> rows, YearMonth at) {
    return rowAt(rows, at).value;
}

// The value of a year as it stands in January.
constexpr double valueOfYear(std::span<const Row> rows, int year) {
    return valueAt(rows, {year, 1});
}

// Whether a row of the series starts within the year after January: then the month decides.
constexpr bool changesWithinYear(std::span<const Row> rows, int year) {
    for (const Row& r : rows) {
        if (r.from.year == year && r.from.month > 1) {
            return true;
        }
    }
    return false;
}

std::string_view groupName(Group g);

} // namespace engine::params
