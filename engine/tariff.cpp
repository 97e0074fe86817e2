#include "engine/tariff.h"

#include "engine/hot_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Int of the tax arithmetic: the largest integer not greater than v. It stays in double, so an
// infinite or absurdly large zvE never meets a float-to-integer conversion.
double intPart(double v) {
    return std::floor(v);
}

// The product a·y cut to three decimals, Int(1000·a·y)/1000, multiplied in the order the
// tariff formula is written (1000·a first) so that every double rounding step is the same.
double cut3(double a, double y) {
    return intPart(1000.0 * a * y) / 1000.0;
}

// The progression-zone polynomial of the truncating tariffs with an integral coefficient k
// (the quadratic coefficient in thousandths): Int(1000·(Int(k·y)/1000 + b)·y)/1000.
double cutZone(double k, double b, double y) {
    return cut3(intPart(k * y) / 1000.0 + b, y);
}

// Upper proportional zone: the rate in thousandths times the income, whole, less the offset.
double topZone(double rateMille, double offset, double x) {
    return intPart(rateMille * x) / 1000.0 - offset;
}

// Whole tax of a zone value, never below zero.
double whole(double value) {
    return intPart(std::max(value, 0.0));
}

// The tariff of 1990, in force 1992–1995, before the year's own finishing.
double tariff1990(double x) {
    if (x <= 5616) {
        return 0.0;
    }
    if (x <= 8153) {
        return intPart(190 * x) / 1000.0 - 1067;
    }
    if (x <= 120041) {
        const double y = (x - 8100) / 10000;
        return cutZone(151940, 1900, y) + 472;
    }
    return topZone(530, 22842, x);
}

// One progression zone: y = (x − origin)/10000, tax = (a·y + b)·y + c in the shape of the year.
// The quadratic coefficient is held twice where a year needs both forms: as the decimal a and
// as the integral thousandths k that the truncating variant multiplies with.
struct Zone {
    double upTo; // inclusive
    double origin;
    double a = 0;
    double k = 0;
    double b = 0;
    double c = 0;
};

// The 1996–1998 tariffs share one shape: two zones, each product cut to three decimals, then
// 53 % from 120042 DM.
struct Tariff1996 {
    double zeroUpTo;
    Zone zone1;
    Zone zone2;
    double topOffset;
};

constexpr Tariff1996 kTariff1996{
    .zeroUpTo = 12095,
    .zone1 = {.upTo = 55727, .origin = 12042, .a = 86.63, .b = 2590},
    .zone2 = {.upTo = 120041, .origin = 55674, .a = 151.91, .b = 3346, .c = 12949},
    .topOffset = 22842,
};
constexpr Tariff1996 kTariff1998{
    .zeroUpTo = 12365,
    .zone1 = {.upTo = 58643, .origin = 12312, .a = 91.19, .b = 2590},
    .zone2 = {.upTo = 120041, .origin = 58590, .a = 151.96, .b = 3434, .c = 13938},
    .topOffset = 22843,
};

double tariff1996(double x, const Tariff1996& t) {
    if (x <= t.zeroUpTo) {
        return 0.0;
    }
    const Zone& z = x <= t.zone1.upTo ? t.zone1 : t.zone2;
    if (x <= z.upTo) {
        const double y = (x - z.origin) / 10000;
        return cut3(cut3(z.a, y) + z.b, y) + z.c;
    }
    return topZone(530, t.topOffset, x);
}

// 1999 (Steuerentlastungsgesetz): three progression zones below the 53 % zone.
double tariff1999(double x) {
    if (x <= 13067) {
        return 0.0;
    }
    if (x <= 17063) {
        const double y = (x - 13014) / 10000;
        return cutZone(350350, 2390, y);
    }
    if (x <= 66365) {
        const double y = (x - 17010) / 10000;
        return cutZone(101310, 2670, y) + 1011;
    }
    if (x <= 120041) {
        const double y = (x - 66312) / 10000;
        return cutZone(151930, 3669, y) + 16637;
    }
    return topZone(530, 22886, x);
}

// 2000: the first zone is not cut to three decimals, only its coefficient is.
double tariff2000(double x) {
    if (x <= 13499) {
        return 0.0;
    }
    if (x <= 17495) {
        const double y = (x - 13446) / 10000;
        return (intPart(262760 * y) / 1000.0 + 2290) * y;
    }
    if (x <= 114695) {
        const double y = (x - 17442) / 10000;
        return cutZone(133740, 2500, y) + 957;
    }
    return topZone(510, 20575, x);
}

// 2001–2005 (Steuersenkungsgesetz): two progression zones and a top rate.
struct Tariff2001 {
    double zeroUpTo;
    Zone zone1;
    Zone zone2;
    double topRateMille;
    double topOffset;
};

constexpr Tariff2001 kTariff2001{
    .zeroUpTo = 14093,
    .zone1 = {.upTo = 18089, .origin = 14040, .k = 387890, .b = 1990},
    .zone2 = {.upTo = 107567, .origin = 18036, .k = 142490, .b = 2300, .c = 857},
    .topRateMille = 485,
    .topOffset = 19299,
};
constexpr Tariff2001 kTariff2002{
    .zeroUpTo = 7235,
    .zone1 = {.upTo = 9251, .origin = 7200, .a = 768.85, .k = 768850, .b = 1990},
    .zone2 = {.upTo = 55007, .origin = 9216, .a = 278.65, .k = 278650, .b = 2300, .c = 432},
    .topRateMille = 485,
    .topOffset = 9872,
};
constexpr Tariff2001 kTariff2004{
    .zeroUpTo = 7664,
    .zone1 = {.upTo = 12739, .origin = 7664, .a = 793.1, .k = 793100, .b = 1600},
    .zone2 = {.upTo = 52151, .origin = 12739, .a = 265.78, .k = 265780, .b = 2405, .c = 1016},
    .topRateMille = 450,
    .topOffset = 8845,
};
constexpr Tariff2001 kTariff2005{
    .zeroUpTo = 7664,
    .zone1 = {.upTo = 12739, .origin = 7664, .a = 883.74, .k = 883740, .b = 1500},
    .zone2 = {.upTo = 52151, .origin = 12739, .a = 228.74, .k = 228740, .b = 2397, .c = 989},
    .topRateMille = 420,
    .topOffset = 7914,
};

const Tariff2001& tariff2001For(CalcYear year) {
    switch (year.code) {
    case 102:
    case 103:
        return kTariff2002;
    case 104:
        return kTariff2004;
    default:
        return year.code < 102 ? kTariff2001 : kTariff2005;
    }
}

// Every product cut to three decimals: the Grundtabelle of 2001 and the variant the class V/VI
// procedure spreads over in every year from 2001.
double truncatingTariff(double x, const Tariff2001& t) {
    if (x <= t.zeroUpTo) {
        return 0.0;
    }
    const Zone& z = x <= t.zone1.upTo ? t.zone1 : t.zone2;
    if (x <= z.upTo) {
        const double y = (x - z.origin) / 10000;
        return cutZone(z.k, z.b, y) + z.c;
    }
    return topZone(t.topRateMille, t.topOffset, x);
}

// The Grundtabelle of 2002–2005: plain polynomials, only the final tax is whole.
double plainTariff(double x, const Tariff2001& t) {
    if (x <= t.zeroUpTo) {
        return 0.0;
    }
    const Zone& z = x <= t.zone1.upTo ? t.zone1 : t.zone2;
    if (x <= z.upTo) {
        const double y = (x - z.origin) / 10000;
        return (z.a * y + z.b) * y + z.c;
    }
    return topZone(t.topRateMille, t.topOffset, x);
}

// Half the table step (54 DM in 2001, 36 EUR in 2002–2003): the tables of those years are
// evaluated at the middle of each step, the callers pass its lower end.
double midStepShift(CalcYear year) {
    if (year.code == 101) {
        return 27;
    }
    return year.code == 102 || year.code == 103 ? 18 : 0;
}

// Relief of the Existenzminimum 1994/1995: up to the first limit no tax, up to the second the
// whole tax above a base, multiplied so that the relief runs out there. Deliberately not capped
// by the unrelieved tax, unlike the 1993 relief: just below 13607 DM in 1994 the relieved
// value exceeds the Grundtabelle (13600 DM: 1572 instead of 1562), and that is the tax the
// calculator shows there.
double existenzminimumRelief(double x, double value, double zeroUpTo, double upTo, double base,
                             double factor) {
    if (x > upTo) {
        return value;
    }
    if (x <= zeroUpTo) {
        return 0.0;
    }
    return (intPart(value) - base) * factor;
}

// The class V/VI procedure evaluates the tariff at multiples of the income; those pass through
// the tariff's float parameter like every zvE. The multiples stay far inside the float range
// because the callers cap the income at a cut-off first.
float asZvE(double v) {
    return static_cast<float>(v);
}

// Classes V and VI up to 1999: twice the tax growth between 0.75 and 1.25 times the income,
// at least an entry rate, and 53 % above the cut-off.
double classVBefore2000(double x, CalcYear year) {
    double cutOff = 60048;
    double entryRate = 0.19;
    if (year.code == 96 || year.code == 97) {
        cutOff = 62856;
        entryRate = 0.259;
    } else if (year.code == 98) {
        cutOff = 63342;
        entryRate = 0.259;
    } else if (year.code == 99) {
        cutOff = 64476;
        entryRate = 0.239;
    }
    const double v = std::min(x, cutOff);
    const double t1 = intPart(Tariff(asZvE(1.25 * v), year, true));
    const double t0 = intPart(Tariff(asZvE(0.75 * v), year, true));
    const double tax = 2 * (t1 - t0);
    const double minimum = intPart(entryRate * v);
    if (tax < minimum) {
        return minimum;
    }
    if (x > cutOff) {
        return intPart(static_cast<double>(0.53f) * (x - cutOff) + tax);
    }
    return tax;
}

struct ClassVLimits {
    double lower;
    double upper;
    double marginalRate; // the top rate as the 32-bit constant the tables were made with
    double entryRate;
};

ClassVLimits classVLimits(CalcYear year) {
    switch (year.code) {
    case 100:
        return {17118, 57348, 0.51f, 0.229};
    case 101:
        return {17442, 53784, 0.485f, 0.199};
    case 102:
    case 103:
        return {8946, 27306, 0.485f, 0.199};
    case 104:
        return {9228, 26072, 0.45f, 0.16};
    default:
        return {9144, 25812, 0.42f, 0.15};
    }
}

// The year's whole tax at which the class V/VI spread is taken: 2000 still uses the
// Grundtabelle, from 2001 the truncating variant without the mid-step shift.
double spreadTariff(double v, CalcYear year) {
    if (year.code == 100) {
        return intPart(Tariff(asZvE(v), year, true));
    }
    return intPart(TariffExact(asZvE(v), year));
}

double spread(double v, CalcYear year, double entryRate) {
    const double t1 = spreadTariff(1.25 * v, year);
    const double t0 = spreadTariff(0.75 * v, year);
    return std::max(2 * (t1 - t0), intPart(v * entryRate));
}

// Classes V and VI from 2000: the spread up to the upper cut-off, but never more than the top
// rate on the part above the lower cut-off; the top rate alone above the upper cut-off.
double classVFrom2000(double zvE, CalcYear year) {
    const ClassVLimits k = classVLimits(year);
    const double x = zvE + midStepShift(year);
    if (x > k.upper) {
        return intPart(k.marginalRate * (x - k.upper) + spread(k.upper, year, k.entryRate));
    }
    double result = spread(x, year, k.entryRate);
    if (x > k.lower) {
        result = std::min(
            result, intPart(k.marginalRate * (x - k.lower) + spread(k.lower, year, k.entryRate)));
    }
    return result;
}

} // namespace

GEHALTOR_HOT_PATH double Tariff(float zvE, CalcYear year, bool reliefOff) {
    if (!(zvE > 0)) {
        return 0.0; // also NaN; no year taxes a zvE of 0 or less
    }
    const double x = zvE;
    switch (year.code) {
    case 93:
        return whole(tariff1990(x));
    case 94: {
        const double value = std::max(tariff1990(x), 0.0);
        return reliefOff ? intPart(value)
                         : intPart(existenzminimumRelief(x, value, 11069, 13607, 1038, 3));
    }
    case 95: {
        const double value = std::max(tariff1990(x), 0.0);
        return reliefOff ? intPart(value)
                         : intPart(existenzminimumRelief(x, value, 11555, 15173, 1135, 2.5));
    }
    case 96:
    case 97:
        return whole(tariff1996(x, kTariff1996));
    case 98:
        return whole(tariff1996(x, kTariff1998));
    case 99:
        return whole(tariff1999(x));
    case 100:
        return whole(tariff2000(x));
    case 101:
        return whole(truncatingTariff(x + midStepShift(year), kTariff2001));
    case 102:
    case 103:
    case 104:
    case 105:
        return whole(plainTariff(x + midStepShift(year), tariff2001For(year)));
    default:
        // 1992, and 1991 for the one-offs under the March clause: the 1990 tariff as it stands.
        return intPart(tariff1990(x));
    }
}

GEHALTOR_HOT_PATH double Relief1993(float zvE, bool reliefOff, int taxClass) {
    const double t = Tariff(zvE, CalcYear::fromYear(1993), true);
    if (reliefOff) {
        return t;
    }
    // The limits are tax amounts: the relief keeps the Existenzminimum free of tax and then
    // takes three times the excess until that catches up with the tax itself.
    double relieved = t;
    switch (taxClass) {
    case 1:
    case 2:
        if (t <= 1857) {
            relieved = t <= 1233 ? 0.0 : std::min(t, 3 * (intPart(t) - 1233));
        }
        break;
    case 3: {
        // Splitting: t is the tax of the halved zvE, the relief works on the couple's tax.
        const double u = 2 * t;
        if (u <= 2228) {
            relieved = (u <= 1482 ? 0.0 : std::min(u, 3 * (intPart(u) - 1482))) / 2;
        }
        break;
    }
    case 4:
        if (t <= 1114) {
            relieved = t <= 741 ? 0.0 : std::min(t, 3 * (intPart(t) - 741));
        }
        break;
    default:
        break;
    }
    return whole(relieved);
}

GEHALTOR_HOT_PATH double TariffExact(float zvE, CalcYear year) {
    if (!(zvE > 0)) {
        return 0.0;
    }
    return whole(truncatingTariff(zvE, tariff2001For(year)));
}

GEHALTOR_HOT_PATH double ClassVTax(float zvE, CalcYear year) {
    if (!(zvE > 0)) {
        return 0.0;
    }
    if (year.code < 92) {
        year = CalcYear::fromYear(1992);
    }
    return year.code < 100 ? classVBefore2000(zvE, year) : classVFrom2000(zvE, year);
}

} // namespace engine
