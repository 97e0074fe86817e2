// The recalculation runs on every scroll-bar step and inside every search: it must not allocate.

#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

TEST(Recalculate, AllocatesNothing) {
    StartValues s = test::plainStart();
    s.newCase.churchLiable = true;
    Case c = test::caseFor(2004, 2, 5000.00, s);
    c.setOneOffMethod(1);
    c.setMarchClause(true);
    c.fillExactMethodDefaults();
    c.setOneOffPayment(2500);
    c.profile().Deduction2 = Deduction2Type::LazKonto;
    c.profile().NetAdjustment2 = -100;
    const long before = g_allocations.load();
    CalcResult r = Recalculate(c.profile(), c.params());
    EXPECT_EQ(g_allocations.load(), before);
    EXPECT_GT(r.OneOffTax, Money());
}

// A trace recorded again into the same Trace reuses its steps: the record costs time, but no
// allocation, once it has grown.
TEST(Recalculate, ReusedTraceAllocatesNothing) {
    Case c = test::caseFor(2004, 6, 3000.00);
    c.setOneOffPayment(1200);
    Trace trace;
    Recalculate(c.profile(), c.params(), &trace);
    const std::size_t steps = trace.steps().size();
    c.profile().GrossMonthly = Money::whole(3100);
    trace.clear();
    const long before = g_allocations.load();
    Recalculate(c.profile(), c.params(), &trace);
    EXPECT_EQ(g_allocations.load(), before);
    EXPECT_EQ(trace.steps().size(), steps);
}

} // namespace
} // namespace engine
