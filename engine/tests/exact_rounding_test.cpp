// The named roundings on exact decimal values: half cents round up, whole cents stay whole,
// in the named functions and in every branch of the pipeline that uses them.

#include "engine/tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

using test::caseFor;

TEST(ExactRounding, NamedRoundingsOnExactHalfCents) {
    const struct {
        const char* what;
        Money actual;
        Money expected;
    } rows[] = {
        {"4510 · 6.5 / 200 = 146.575",
         roundHalfUpCent(Money::whole(4510), Rate::fromSingle(6.5f), 200), Money::fromCents(14658)},
        {"1013.50 · 14 / 200 = 70.945",
         Contribution(Money::fromCents(101350), Money::fromCents(348750), Rate::whole(14)),
         Money::fromCents(7095)},
        {"as numbers: 1354 · 19.5 / 200 = 132.015", Contribution(1354, 5150, 19.5),
         Money::fromCents(13202)},
        {"just below a half cent", Contribution(999, 5150, 0.01), Money::fromCents(5)},
        {"negative: −0.005 rounds up to 0", roundHalfUpCent(Money::fromUnits(-50), Rate::whole(1)),
         Money()},
        {"100 · 4.35 / 100 = 4.35 truncated",
         truncateCent(Money::whole(100), Rate::fromDouble(4.35), 100), Money::fromCents(435)},
        {"a twelfth truncated", truncateCent(Money::whole(3196), 12), Money::fromCents(26633)},
        {"negative truncated down", truncateCent(Money::fromUnits(-1), 1), Money::fromCents(-1)},
        {"two decimals half away from zero",
         roundTwoDecimals(Money::fromUnits(-50), Rate::whole(1)), Money::fromCents(-1)},
        {"chamber: Int(3000 · 0.3)/200", HalfTruncated(3000, 3001, 0.3), Money::fromCents(450)},
        {"chamber in half cents: Int(1001 · 0.3)/200",
         HalfTruncated(Money::whole(1001), Money::whole(2000), Rate::fromDouble(0.3)),
         Money::fromUnits(15000)},
        {"saturated, not wrapped",
         roundHalfUpCent(Money::fromUnits(Money::kMaxUnits), Rate::fromUnits(Money::kMaxUnits)),
         Money::fromUnits(Money::kMaxUnits)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// Exact half cents in each contribution branch and the truncated amounts, through the pipeline.
TEST(ExactRounding, HalfCentsInEveryBranchOfThePipeline) {
    const struct {
        const char* what;
        int year, month, taxClass;
        double gross;
        void (*edit)(Case&);
        Money CalcResult::*field;
        Money expected;
    } rows[] = {
        {"AV 1996: 4510 · 6.5 / 200", 1996, 2, 3, 4510, nullptr, &CalcResult::AvEmployee,
         Money::fromCents(14658)},
        {"KV 2004: 1013.50 · 14 / 200", 2004, 6, 1, 1013.50, nullptr, &CalcResult::KvEmployee,
         Money::fromCents(7095)},
        {"KV of the employer", 2004, 6, 1, 1013.50, nullptr, &CalcResult::KvEmployer,
         Money::fromCents(7095)},
        {"RV 2004: 1354 · 19.5 / 200", 2004, 6, 1, 1354, nullptr, &CalcResult::RvEmployee,
         Money::fromCents(13202)},
        {"AV 2004: 1034 · 6.5 / 200", 2004, 6, 1, 1034, nullptr, &CalcResult::AvEmployee,
         Money::fromCents(3361)},
        {"PV 2004: 2110 · 1.7 / 200", 2004, 6, 1, 2110, nullptr, &CalcResult::PvEmployee,
         Money::fromCents(1794)},
        {"KV on a one-off: 116.50 · 14 / 200", 2004, 6, 1, 2000,
         [](Case& c) { c.setOneOffPayment(116.5); }, &CalcResult::KvOneOff, Money::fromCents(816)},
        {"accident insurance: Int(100 · 4.35)/100", 2004, 6, 1, 100,
         [](Case& c) {
             c.profile().BgRate = 4.35;
             c.recalculate();
         },
         &CalcResult::BgContribution, Money::fromCents(435)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Case c = caseFor(row.year, row.month, row.gross);
        c.setTaxClass(row.taxClass);
        if (row.edit != nullptr) {
            row.edit(c);
        }
        EXPECT_EQ(c.result().*row.field, row.expected);
    }
}

// Over random amounts and rates the floating computation and the exact one agree, except where
// the exact value lies on a half cent (rounding) or a whole cent (truncation): there the floating
// one may fall a cent short, and the exact one is the right one.
TEST(ExactRounding, FloatingAndExactAgreeExceptOnTheEdge) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::int64_t> cents(0, 2'000'000);
    std::uniform_int_distribution<std::int64_t> rateHundredths(0, 3000);
    std::uniform_int_distribution<int> pickDivisor(0, 2);
    constexpr std::int64_t kDivisors[] = {1, 100, 200};
    int halfCents = 0;
    int halfCentsFloatingShort = 0;
    for (int i = 0; i < 200'000; ++i) {
        const Money amount = Money::fromCents(cents(random));
        const Rate rate = Rate::fromUnits(rateHundredths(random) * 100);
        const std::int64_t divisor = kDivisors[pickDivisor(random)];
        const double v = amount.toDouble() * rate.toDouble() / static_cast<double>(divisor);

        // Exact: 100·v = amount units · rate units / (10^6 · divisor).
        const std::int64_t numerator = amount.units() * rate.units();
        const std::int64_t denominator = 1'000'000 * divisor;
        const bool onHalfCent = (2 * numerator) % denominator == 0 && numerator % denominator != 0;
        const bool onWholeCent = numerator % denominator == 0;

        const Money exactUp = roundHalfUpCent(amount, rate, divisor);
        const Money floatingUp =
            Money::fromCents(static_cast<std::int64_t>(std::floor(0.5 + 100 * v)));
        if (onHalfCent) {
            ++halfCents;
            EXPECT_EQ(exactUp.cents(), (numerator + denominator / 2) / denominator);
            if (floatingUp != exactUp) {
                ++halfCentsFloatingShort;
                EXPECT_EQ(floatingUp + Money::fromCents(1), exactUp) << amount.toDouble();
            }
        } else {
            ASSERT_EQ(floatingUp, exactUp) << amount.toDouble() << " " << rate.toDouble();
        }

        const Money exactDown = truncateCent(amount, rate, divisor);
        const Money floatingDown = Money::fromCents(static_cast<std::int64_t>(std::floor(100 * v)));
        if (onWholeCent) {
            EXPECT_EQ(exactDown.cents() * denominator, numerator);
            EXPECT_TRUE(floatingDown == exactDown ||
                        floatingDown + Money::fromCents(1) == exactDown);
        } else {
            ASSERT_EQ(floatingDown, exactDown) << amount.toDouble() << " " << rate.toDouble();
        }
    }
    // The random cases do meet half cents, and the floating computation gets some of them wrong.
    EXPECT_GT(halfCents, 100);
    EXPECT_GT(halfCentsFloatingShort, 0);
}

// The roundings take products that fit 64 bits in 64-bit arithmetic, with a shortcut for the
// non-negative ones; every sign, divisor and magnitude up to the largest such product must give
// what the 128-bit forms give.
TEST(ExactRounding, SixtyFourBitProductsAsInWideArithmetic) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digits(0, 15);
    const auto signedUnits = [&](int maxDigits) {
        const std::int64_t limit =
            static_cast<std::int64_t>(std::pow(10.0, digits(random) % (maxDigits + 1)));
        std::uniform_int_distribution<std::int64_t> units(-limit, limit);
        return units(random);
    };
    constexpr std::int64_t kDivisors[] = {1, 12, 100, 200, 1200};
    // n = 649657 · 92737 · 7 · 7 · 73 · 127 · 337 = 2^63 − 1, the largest product that fits.
    struct Product {
        Money amount;
        Rate rate;
    };
    std::vector<Product> products = {
        {Money::fromUnits(649657LL * 92737), Rate::fromUnits(7LL * 7 * 73 * 127 * 337)},
        {Money::fromUnits(-649657LL * 92737), Rate::fromUnits(7LL * 7 * 73 * 127 * 337)},
        {Money::fromUnits(50), Rate::whole(1)},
        {Money::fromUnits(-50), Rate::whole(1)},
        {Money(), Rate::whole(1)},
    };
    for (int i = 0; i < 100'000; ++i) {
        products.push_back({Money::fromUnits(signedUnits(15)), Rate::fromUnits(signedUnits(8))});
    }
    for (const Product& x : products) {
        const exact::Wide n = static_cast<exact::Wide>(x.amount.units()) * x.rate.units();
        for (const std::int64_t d : kDivisors) {
            SCOPED_TRACE(testing::Message()
                         << x.amount.units() << " · " << x.rate.units() << " / " << d);
            ASSERT_EQ(roundHalfUpCent(x.amount, x.rate, d), exact::halfUpCents(n, d));
            ASSERT_EQ(truncateCent(x.amount, x.rate, d), exact::truncatedCents(n, d));
            ASSERT_EQ(roundTwoDecimals(x.amount, x.rate, d), exact::halfAwayCents(n, d));
        }
    }
}

} // namespace
} // namespace engine
