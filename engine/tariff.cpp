#include "engine/tariff.h"

#include "engine/hot_path.h"
#include "engine/params/income_tax.h"
#include "engine/params/tariff.h"

#include <algorithm>
#include <array>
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

using params::TariffRow;
using params::TariffZone;
using params::ZoneForm;

// The tax of one zone in the form the law of its period writes it.
double zoneTax(const TariffZone& z, double x) {
    const double y = (x - z.origin) / 10000;
    switch (z.form) {
    case ZoneForm::Linear:
        return topZone(z.k, z.c, x);
    case ZoneForm::CutK:
        return cutZone(z.k, z.b, y) + z.c;
    case ZoneForm::CutA:
        return cut3(cut3(z.a, y) + z.b, y) + z.c;
    case ZoneForm::HalfCutK:
        return (intPart(z.k * y) / 1000.0 + z.b) * y + z.c;
    case ZoneForm::Polynomial:
        return (z.a * y + z.b) * y + z.c;
    }
    return 0.0;
}

// The Grundtabelle of a period at x, before its finishing (whole tax, reliefs).
double grundtabelle(const TariffRow& t, double x) {
    if (x <= t.zeroUpTo) {
        return 0.0;
    }
    for (int i = 0; i < t.zoneCount; ++i) {
        const TariffZone& z = t.zones[static_cast<std::size_t>(i)];
        if (x <= z.upTo) {
            return zoneTax(z, x);
        }
    }
    return topZone(t.topRateMille, t.topOffset, x);
}

// Every product cut to three decimals: the truncating form the class V/VI procedure spreads over
// from 2001 (the Grundtabelle of 2001 itself).
double truncatingTariff(const TariffRow& t, double x) {
    if (x <= t.zeroUpTo) {
        return 0.0;
    }
    for (int i = 0; i < t.zoneCount; ++i) {
        const TariffZone& z = t.zones[static_cast<std::size_t>(i)];
        if (x <= z.upTo) {
            return cutZone(z.k, z.b, (x - z.origin) / 10000) + z.c;
        }
    }
    return topZone(t.topRateMille, t.topOffset, x);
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

// The top rate of the class V/VI procedure as the 32-bit constant the tables were made with.
double classVTopRate(const TariffRow& t) {
    return static_cast<float>(t.topRateMille / 1000);
}
static_assert(static_cast<float>(530 / 1000.0) == 0.53f &&
              static_cast<float>(510 / 1000.0) == 0.51f &&
              static_cast<float>(485 / 1000.0) == 0.485f &&
              static_cast<float>(450 / 1000.0) == 0.45f &&
              static_cast<float>(420 / 1000.0) == 0.42f);

// Classes V and VI up to 1999: twice the tax growth between 0.75 and 1.25 times the income,
// at least the entry rate, and the top rate above the cut-off.
double classVOneCutOff(double x, const TaxLaw& law) {
    const TariffRow& t = *law.tariff;
    const double cutOff = t.classVUpper;
    const double v = std::min(x, cutOff);
    const double t1 = intPart(Tariff(asZvE(1.25 * v), law, true));
    const double t0 = intPart(Tariff(asZvE(0.75 * v), law, true));
    const double tax = 2 * (t1 - t0);
    const double minimum = intPart(law.entryRate * v);
    if (tax < minimum) {
        return minimum;
    }
    if (x > cutOff) {
        return intPart(classVTopRate(t) * (x - cutOff) + tax);
    }
    return tax;
}

// The year's whole tax at which the class V/VI spread is taken.
double spreadTariff(double v, const TaxLaw& law) {
    if (!law.tariff->classVOnTruncatingForm) {
        return intPart(Tariff(asZvE(v), law, true));
    }
    return intPart(TariffExact(asZvE(v), law));
}

double spread(double v, const TaxLaw& law) {
    const double t1 = spreadTariff(1.25 * v, law);
    const double t0 = spreadTariff(0.75 * v, law);
    return std::max(2 * (t1 - t0), intPart(v * law.entryRate));
}

// Classes V and VI from 2000: the spread up to the upper cut-off, but never more than the top
// rate on the part above the lower cut-off; the top rate alone above the upper cut-off.
double classVTwoCutOffs(double zvE, const TaxLaw& law) {
    const TariffRow& t = *law.tariff;
    const double rate = classVTopRate(t);
    const double x = zvE + t.midStepShift;
    if (x > t.classVUpper) {
        return intPart(rate * (x - t.classVUpper) + spread(t.classVUpper, law));
    }
    double result = spread(x, law);
    if (x > t.classVLower) {
        result = std::min(result, intPart(rate * (x - t.classVLower) + spread(t.classVLower, law)));
    }
    return result;
}

// The Grundtabelle of the law's tariff, finished: whole, with the Existenzminimum relief.
double finishedTariff(const TariffRow& t, double x, bool reliefOff) {
    const double value = std::max(grundtabelle(t, x + t.midStepShift), 0.0);
    const params::ExistenzminimumRelief& r = t.relief;
    if (reliefOff || r.upTo == 0) {
        return intPart(value);
    }
    return intPart(existenzminimumRelief(x, value, r.zeroUpTo, r.upTo, r.base, r.factor));
}

// A tariff of another currency than the law's: evaluated at the converted zvE, the tax converted
// back and whole. f is the tariff's currency per unit of the law's.
template <typename Of> double inTariffCurrency(float zvE, const TaxLaw& law, Of of) {
    const double f = law.tariffCurrencyFactor;
    if (f == 1) [[likely]] {
        return of(zvE, law);
    }
    TaxLaw own = law;
    own.tariffCurrencyFactor = 1;
    return intPart(of(asZvE(zvE * f), own) / f);
}

} // namespace

GEHALTOR_HOT_PATH double Tariff(float zvE, const TaxLaw& law, bool reliefOff) {
    if (!(zvE > 0)) {
        return 0.0; // also NaN; no year taxes a zvE of 0 or less
    }
    if (law.tariffCurrencyFactor == 1) [[likely]] {
        return finishedTariff(*law.tariff, zvE, reliefOff);
    }
    return inTariffCurrency(zvE, law, [reliefOff](float z, const TaxLaw& own) {
        return finishedTariff(*own.tariff, z, reliefOff);
    });
}

GEHALTOR_HOT_PATH double Tariff(float zvE, CalcYear year, bool reliefOff) {
    return Tariff(zvE, TaxLaw::ofYear(year), reliefOff);
}

namespace {

double relief1993(float zvE, const TaxLaw& law, bool reliefOff, int taxClass) {
    const double t = Tariff(zvE, law, true);
    if (reliefOff) {
        return t;
    }
    // The limits are tax amounts: the relief keeps the Existenzminimum free of tax and then
    // takes three times the excess until that catches up with the tax itself.
    const auto relieve = [](double tax, params::Relief1993Limits l) {
        if (tax > l.to) {
            return tax;
        }
        return tax <= l.from ? 0.0 : std::min(tax, 3 * (intPart(tax) - l.from));
    };
    double relieved = t;
    switch (taxClass) {
    case 1:
    case 2:
        relieved = relieve(t, params::kRelief1993SingleLimits);
        break;
    case 3:
        // Splitting: t is the tax of the halved zvE, the relief works on the couple's tax.
        if (2 * t <= params::kRelief1993SplittingLimits.to) {
            relieved = relieve(2 * t, params::kRelief1993SplittingLimits) / 2;
        }
        break;
    case 4:
        relieved = relieve(t, params::kRelief1993ClassIVLimits);
        break;
    default:
        break;
    }
    return whole(relieved);
}

double classVTax(float zvE, const TaxLaw& law) {
    if (!(zvE > 0)) {
        return 0.0;
    }
    return law.tariff->classVLower == 0 ? classVOneCutOff(zvE, law) : classVTwoCutOffs(zvE, law);
}

} // namespace

GEHALTOR_HOT_PATH double Relief1993(float zvE, const TaxLaw& law, bool reliefOff, int taxClass) {
    return inTariffCurrency(zvE, law, [reliefOff, taxClass](float z, const TaxLaw& own) {
        return relief1993(z, own, reliefOff, taxClass);
    });
}

GEHALTOR_HOT_PATH double Relief1993(float zvE, bool reliefOff, int taxClass) {
    return Relief1993(zvE, TaxLaw::ofYear(CalcYear::fromYear(params::kRelief1993Year)), reliefOff,
                      taxClass);
}

GEHALTOR_HOT_PATH double TariffExact(float zvE, const TaxLaw& law) {
    if (!(zvE > 0)) {
        return 0.0;
    }
    return inTariffCurrency(zvE, law, [](float z, const TaxLaw& own) {
        return whole(truncatingTariff(*own.truncating, z));
    });
}

GEHALTOR_HOT_PATH double TariffExact(float zvE, CalcYear year) {
    return TariffExact(zvE, TaxLaw::ofYear(year));
}

GEHALTOR_HOT_PATH double ClassVTax(float zvE, const TaxLaw& law) {
    return inTariffCurrency(zvE, law, classVTax);
}

GEHALTOR_HOT_PATH double ClassVTax(float zvE, CalcYear year) {
    return ClassVTax(zvE, TaxLaw::ofYear(year));
}

} // namespace engine
