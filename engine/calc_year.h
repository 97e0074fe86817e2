#pragma once
// The calculation year as the code the tables are indexed by: year − 1900 (92 … 105),
// table index code − 91 (0 = 1991 … 14 = 2005).

#include <compare>

namespace engine {

struct CalcYear {
    int code = 104;

    static constexpr int kFirstCode = 91; // 1991: only for one-offs under the March clause
    static constexpr int kLastCode = 105; // 2005 preview
    static constexpr int kTableSize = kLastCode - kFirstCode + 1;

    static constexpr CalcYear fromYear(int year) { return CalcYear{year - 1900}; }
    constexpr int year() const { return code + 1900; }
    constexpr int index() const { return code - kFirstCode; }
    // Amounts up to 2001 are DM, from 2002 EUR.
    constexpr bool isDm() const { return code <= 101; }
    constexpr bool isSelectable() const { return code >= 92 && code <= kLastCode; }

    friend constexpr bool operator==(CalcYear, CalcYear) = default;
    friend constexpr auto operator<=>(CalcYear, CalcYear) = default;
};

} // namespace engine
