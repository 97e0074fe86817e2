#include "engine/tariff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct YearCase {
    float zvE;
    int year;
    double tax;
};

// Each zone's upper limit and the first mark beyond it, a line per limit. 2001 and 2002–2003
// shift the zvE by half a table step (27 DM, 18 EUR), so their limits are met 27 and 18 lower.
TEST(TariffTest, GrundtabelleAtZoneLimits) {
    // clang-format off
    static constexpr YearCase kCases[] = {
        {5616, 1992, 0},        {5617, 1992, 0},
        {8153, 1992, 482},      {8154, 1992, 482},
        {120041, 1992, 40780},  {120042, 1992, 40780},
        {50000, 1992, 11100},   {50000, 1991, 11100},   // 1991 one-offs: the 1990 tariff
        {40000, 1993, 8079},
        {12095, 1996, 0},       {12096, 1996, 13},
        {55727, 1996, 12967},   {55728, 1996, 12967},
        {120041, 1996, 40779},  {120042, 1996, 40780},
        {30000, 1996, 4930},    {30000, 1997, 4930},
        {12365, 1998, 0},       {12366, 1998, 13},
        {58643, 1998, 13957},   {58644, 1998, 13956},   // the second zone starts a mark lower
        {120041, 1998, 40778},  {120042, 1998, 40779},
        {13067, 1999, 0},       {13068, 1999, 12},
        {17063, 1999, 1025},    {17064, 1999, 1025},
        {66365, 1999, 16656},   {66366, 1999, 16656},
        {120041, 1999, 40736},  {200000, 1999, 83114},
        {13499, 2000, 0},       {13500, 2000, 12},
        {17495, 2000, 970},     {17496, 2000, 970},
        {114695, 2000, 37919},  {114696, 2000, 37919},
        {14066, 2001, 0},       {14067, 2001, 10},
        {18062, 2001, 869},     {18063, 2001, 869},
        {107540, 2001, 32870},  {107541, 2001, 32871},
        {30024, 2001, 3826},
        {7217, 2002, 0},        {7218, 2002, 7},
        {9233, 2002, 440},      {9234, 2002, 440},
        {54989, 2002, 16806},   {54990, 2002, 16806},
        {7200, 2002, 0},        {7236, 2002, 10},       {7236, 2003, 10},
        {7664, 2004, 0},        {7665, 2004, 0},
        {12739, 2004, 1016},    {12740, 2004, 1016},
        {52151, 2004, 14622},   {52152, 2004, 14623},
        {20000, 2004, 2902},    {200000, 2004, 81155},
        {16901, 2004, 2063},    // 2063.00006: nothing is cut to three decimals from 2002
        {7664, 2005, 0},        {7665, 2005, 0},
        {12739, 2005, 988},     {12740, 2005, 989},
        {52151, 2005, 13989},   {52152, 2005, 13989},
        {20000, 2005, 2850},
    };
    // clang-format on
    for (const YearCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << ", zvE " << c.zvE);
        EXPECT_EQ(Tariff(c.zvE, CalcYear::fromYear(c.year), true), c.tax);
    }
}

TEST(TariffTest, ExistenzminimumRelief1994And1995) {
    struct Case {
        float zvE;
        int year;
        bool reliefOff;
        double tax;
    };
    // clang-format off
    static constexpr Case kCases[] = {
        {11069, 1994, false, 0},      {11069, 1994, true, 1049},
        {11070, 1994, false, 33},     {11070, 1994, true, 1049},
        {13600, 1994, false, 1572},   {13600, 1994, true, 1562},  // not capped by the tax
        {13607, 1994, false, 1578},   {13608, 1994, false, 1564},
        {11555, 1995, false, 0},
        {11556, 1995, false, 27},     {11556, 1995, true, 1146},
        {15173, 1995, false, 1890},   {15173, 1995, true, 1891},
        {15174, 1995, false, 1892},
        {11070, 1993, false, 1049},   // 1993 relieves through Relief1993 only
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << ", zvE " << c.zvE
                                        << (c.reliefOff ? ", relief off" : ", relief on"));
        EXPECT_EQ(Tariff(c.zvE, CalcYear::fromYear(c.year), c.reliefOff), c.tax);
    }
}

// The 1993 relief works on the tax: the zvE of each row is the first whose Grundtabelle tax t
// is the one named.
TEST(TariffTest, Relief1993ByTaxClass) {
    struct Case {
        float zvE;
        int taxClass;
        bool reliefOff;
        double tax;
    };
    // clang-format off
    static constexpr Case kCases[] = {
        {9501, 4, false, 0},      {9501, 3, false, 0},      {9501, 3, true, 741},   // t 741
        {9506, 4, false, 3},      {9506, 3, false, 3},      // t 742; couple's 1484 → 6, halved
        {10314, 1, false, 0},     {10314, 3, false, 477},   {10314, 4, false, 477}, // t 900
        {11393, 3, false, 1114},  // t 1114: the relief has run out
        {11398, 4, false, 1115},  // t 1115: beyond the class IV limit
        {11985, 1, false, 0},     // t 1233
        {11990, 1, false, 3},     // t 1234
        {13295, 1, false, 801},   {13295, 2, false, 801},   // t 1500
        {13295, 1, true, 1500},   {13295, 5, false, 1500},  // no relief outside classes I–IV
        {15008, 1, false, 1857},  // t 1857
        {15013, 2, false, 1858},  // t 1858
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "class " << c.taxClass << ", zvE " << c.zvE
                                        << (c.reliefOff ? ", relief off" : ", relief on"));
        EXPECT_EQ(Relief1993(c.zvE, c.reliefOff, c.taxClass), c.tax);
    }
}

// The variant has no mid-step shift and cuts every product to three decimals.
TEST(TariffTest, TariffExactAtZoneLimits) {
    // clang-format off
    static constexpr YearCase kCases[] = {
        {14093, 2001, 0},       {14094, 2001, 10},
        {18089, 2001, 869},     {18090, 2001, 869},
        {107567, 2001, 32870},  {107568, 2001, 32871},
        {30051, 2001, 3826},    // the Grundtabelle's 30024 plus the shift
        {7235, 2002, 0},        {7236, 2002, 7},
        {9251, 2002, 440},      {9252, 2002, 440},
        {55007, 2002, 16806},   {55008, 2002, 16806},
        {10945, 2003, 837},
        {7664, 2004, 0},        {7665, 2004, 0},
        {12739, 2004, 1016},    {12740, 2004, 1016},
        {52151, 2004, 14622},   {52152, 2004, 14623},
        {16901, 2004, 2062},    // 2062.999 where the Grundtabelle has 2063
        {7664, 2005, 0},        {9361, 2005, 279},
        {12739, 2005, 988},     {12740, 2005, 989},
        {52151, 2005, 13989},   {52152, 2005, 13989},
    };
    // clang-format on
    for (const YearCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << ", zvE " << c.zvE);
        EXPECT_EQ(TariffExact(c.zvE, CalcYear::fromYear(c.year)), c.tax);
    }
}

// The rows 100 DM (20 and 50 EUR) above the upper cut-off pin the 32-bit marginal rates:
// 0.53f·100 is just below 53, so a double 0.53 would give one mark more.
TEST(TariffTest, ClassVTaxByYear) {
    // clang-format off
    static constexpr YearCase kCases[] = {
        {0, 2004, 0},
        {4000, 1992, 760},      // entry rate 19 %
        {20000, 1992, 4522},    {20000, 1991, 4522},
        {60048, 1992, 20888},   {60148, 1992, 20940},   {60149, 1992, 20941},
        {100000, 1992, 42062},
        {30000, 1993, 7696},    {30000, 1994, 7696},    {30000, 1995, 7696},  // no relief
        {20000, 1996, 5456},    {62856, 1996, 22496},   {62956, 1996, 22548},
        {30000, 1998, 8738},    {63342, 1998, 22814},   {63442, 1998, 22866},
        {10000, 1999, 2390},    {64476, 1999, 23622},   {64576, 1999, 23674},
        {10000, 2000, 2290},    {17118, 2000, 3932},    {17200, 2000, 3973},
        {30000, 2000, 8508},    {57348, 2000, 20458},   {57448, 2000, 20508},
        {10000, 2001, 1995},    {30024, 2001, 7940},    {60000, 2001, 20875},
        {17415, 2001, 3486},    // shifted onto the lower cut-off 17442
        {53757, 2001, 17848},   // shifted onto the upper cut-off 53784
        {5000, 2002, 998},      {8928, 2002, 1790},     {27288, 2002, 9032},
        {15012, 2002, 3944},    {15012, 2003, 3944},    {30000, 2002, 10347},
        {5000, 2004, 800},      // entry rate 16 %
        {9228, 2004, 1476},
        {10000, 2004, 1823},    // capped by 45 % above the lower cut-off
        {11644, 2004, 2562},    // the spread stays below that cap
        {26072, 2004, 8118},    // both branches meet
        {26092, 2004, 8126},    {30000, 2004, 9885},
        {5000, 2005, 750},      {9144, 2005, 1380},     {12000, 2005, 2579},
        {25812, 2005, 7730},    {25862, 2005, 7750},    {30000, 2005, 9488},
    };
    // clang-format on
    for (const YearCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << ", zvE " << c.zvE);
        EXPECT_EQ(ClassVTax(c.zvE, CalcYear::fromYear(c.year)), c.tax);
    }
}

// A zvE arrives from input boxes and other calculations: nothing it can hold may crash or
// make the tax undefined.
TEST(TariffTest, NonFiniteAndExtremeIncomes) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    for (int y = 1991; y <= 2005; ++y) {
        const CalcYear year = CalcYear::fromYear(y);
        SCOPED_TRACE(y);
        for (float zvE : {kNan, -kInf, -kMax, -1.0f, 0.0f, -0.0f}) {
            SCOPED_TRACE(zvE);
            EXPECT_EQ(Tariff(zvE, year, false), 0.0);
            EXPECT_EQ(TariffExact(zvE, year), 0.0);
            EXPECT_EQ(ClassVTax(zvE, year), 0.0);
            EXPECT_EQ(Relief1993(zvE, false, 3), 0.0);
        }
        EXPECT_EQ(Tariff(kInf, year, false), kInf);
        EXPECT_EQ(ClassVTax(kInf, year), kInf);
        for (double tax : {Tariff(kMax, year, false), TariffExact(kMax, year),
                           ClassVTax(kMax, year), Relief1993(kMax, false, 1)}) {
            EXPECT_TRUE(std::isfinite(tax));
            EXPECT_GT(tax, 1e37);
            EXPECT_EQ(tax, std::floor(tax));
        }
    }
}

} // namespace
} // namespace engine
