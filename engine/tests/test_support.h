#pragma once
// Small helpers shared by the engine tests: a new case with chosen start values.

#include "engine/engine.h"

#include <ostream>

namespace engine {
// Shows amounts in failure messages as numbers.
inline void PrintTo(Money m, std::ostream* os) {
    *os << m.toDouble();
}
} // namespace engine

namespace engine::test {

// Start values of a plain West case: class I, no children, no church tax, Nordrhein-Westfalen.
inline StartValues plainStart() {
    StartValues s;
    s.newCase.taxClass = 1;
    s.newCase.childAllowances = 0;
    s.newCase.churchLiable = false;
    s.newCase.stateIndex = 7;
    s.newCase.kvRate = 14.0f;
    return s;
}

inline Case caseFor(int year, int month, double gross, StartValues start = plainStart()) {
    Case c(start, month);
    c.selectYear(CalcYear::fromYear(year), false);
    c.setGross(Money::fromDouble(gross));
    c.recalculate();
    return c;
}

inline double cents(Money m) {
    return m.toDouble();
}

} // namespace engine::test
