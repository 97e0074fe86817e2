#pragma once
// Cases for the search tests: a plain West case of a year, month and gross.

#include "engine/case.h"

#include <ostream>

namespace engine {
inline void PrintTo(Money m, std::ostream* os) {
    *os << m.toDouble();
}
} // namespace engine

namespace reverse::test {

inline engine::StartValues plainStart() {
    engine::StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.childAllowances = 0;
    s.newCase.churchLiable = false;
    s.newCase.stateIndex = 7;
    s.newCase.kvRate = 14.0f;
    return s;
}

inline engine::Case caseFor(int year, int month, double gross,
                            const engine::StartValues& start = plainStart()) {
    engine::Case c(start, month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    c.setGross(engine::Money::fromDouble(gross));
    return c;
}

inline engine::Money payoutAt(engine::Case c, std::int64_t grossCents) {
    c.setGrossFromBars(static_cast<int>(grossCents / 100), static_cast<int>(grossCents % 100));
    return c.result().Payout.roundedToCents();
}

} // namespace reverse::test
