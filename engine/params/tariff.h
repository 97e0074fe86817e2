#pragma once
// The income-tax tariff (§ 32a EStG) per period as data: the zones of the Grundtabelle with the
// form each is evaluated in, the reliefs of 1993–1995 and the cut-offs of the class V/VI
// procedure (§ 39b Abs. 2 EStG).

#include "engine/params/rows.h"

#include <array>
#include <span>

namespace engine::params {

// How a zone's tax is computed from x (the zvE) and y = (x − origin)/10000, as the law of the
// period writes it, Int(·) rounding down:
enum class ZoneForm {
    Linear,     // Int(rate‰ · x)/1000 − offset, with rate in k and offset in c (c subtracted)
    CutK,       // Int(1000·(Int(k·y)/1000 + b)·y)/1000 + c: every product cut to three decimals
    CutA,       // the same with the decimal coefficient a: Int(1000·a·y)/1000 for the first one
    HalfCutK,   // (Int(k·y)/1000 + b)·y + c: only the coefficient's product cut
    Polynomial, // (a·y + b)·y + c
};

struct TariffZone {
    double upTo; // inclusive
    ZoneForm form;
    double origin = 0;
    double a = 0; // the quadratic coefficient as a decimal …
    double k = 0; // … and in thousandths, for the truncating forms
    double b = 0;
    double c = 0;
};

// The Existenzminimum relief of 1994/1995: no tax up to zeroUpTo, up to upTo the whole tax
// above base times factor.
struct ExistenzminimumRelief {
    double zeroUpTo = 0;
    double upTo = 0;
    double base = 0;
    double factor = 0;
};

// The 1993 relief, which works on the tax: up to `to` a tax of at most `from` is zero, above it
// three times the excess; per class (I/II, III as the couple's tax, IV).
struct Relief1993Limits {
    double from;
    double to;
};

struct TariffRow {
    YearMonth from;
    double zeroUpTo; // Grundfreibetrag: no tax up to here
    std::array<TariffZone, 3> zones;
    int zoneCount;
    double topRateMille; // the proportional zone above the last progression zone
    double topOffset;
    // The tables of 2001–2003 are evaluated at the middle of each step; callers pass its lower
    // end, so half the step is added.
    double midStepShift = 0;
    ExistenzminimumRelief relief{};
    // Class V/VI: up to 1999 one cut-off above which the top rate applies; from 2000 a lower
    // and an upper one, and the spread is taken from the truncating form of the tariff.
    double classVLower = 0;
    double classVUpper = 0;
    // From 2001 the spread is taken at the truncating form (TariffExact) without the mid-step
    // shift; 2000 still takes it at the Grundtabelle.
    bool classVOnTruncatingForm = false;
    // 1993: the relief of the Zusatztabelle, which works on the tax of classes I–IV.
    bool relief1993 = false;
    const char* source = "";
};

inline constexpr TariffRow kTariff[] = {
    {.from = {1991, 1},
     .zeroUpTo = 5616,
     .zones = {{{8153, ZoneForm::Linear, 0, 0, 190, 0, 1067},
                {120041, ZoneForm::CutK, 8100, 0, 151940, 1900, 472}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22842,
     .classVUpper = 60048,
     .source = "§ 32a Abs. 1 EStG 1990"},
    {.from = {1993, 1},
     .zeroUpTo = 5616,
     .zones = {{{8153, ZoneForm::Linear, 0, 0, 190, 0, 1067},
                {120041, ZoneForm::CutK, 8100, 0, 151940, 1900, 472}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22842,
     .classVUpper = 60048,
     .relief1993 = true,
     .source = "§ 32a Abs. 1 EStG 1990; Zusatztabelle 1993 (§ 32d EStG)"},
    {.from = {1994, 1},
     .zeroUpTo = 5616,
     .zones = {{{8153, ZoneForm::Linear, 0, 0, 190, 0, 1067},
                {120041, ZoneForm::CutK, 8100, 0, 151940, 1900, 472}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22842,
     .relief = {11069, 13607, 1038, 3},
     .classVUpper = 60048,
     .source = "§ 32a Abs. 1 EStG 1990; § 32d EStG 1994 (Existenzminimum)"},
    {.from = {1995, 1},
     .zeroUpTo = 5616,
     .zones = {{{8153, ZoneForm::Linear, 0, 0, 190, 0, 1067},
                {120041, ZoneForm::CutK, 8100, 0, 151940, 1900, 472}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22842,
     .relief = {11555, 15173, 1135, 2.5},
     .classVUpper = 60048,
     .source = "§ 32a Abs. 1 EStG 1990; § 32d EStG 1995 (Existenzminimum)"},
    {.from = {1996, 1},
     .zeroUpTo = 12095,
     .zones = {{{55727, ZoneForm::CutA, 12042, 86.63, 0, 2590, 0},
                {120041, ZoneForm::CutA, 55674, 151.91, 0, 3346, 12949}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22842,
     .classVUpper = 62856,
     .source = "§ 32a Abs. 1 EStG 1996 (Jahressteuergesetz 1996)"},
    {.from = {1998, 1},
     .zeroUpTo = 12365,
     .zones = {{{58643, ZoneForm::CutA, 12312, 91.19, 0, 2590, 0},
                {120041, ZoneForm::CutA, 58590, 151.96, 0, 3434, 13938}}},
     .zoneCount = 2,
     .topRateMille = 530,
     .topOffset = 22843,
     .classVUpper = 63342,
     .source = "§ 32a Abs. 1 EStG 1998"},
    {.from = {1999, 1},
     .zeroUpTo = 13067,
     .zones = {{{17063, ZoneForm::CutK, 13014, 0, 350350, 2390, 0},
                {66365, ZoneForm::CutK, 17010, 0, 101310, 2670, 1011},
                {120041, ZoneForm::CutK, 66312, 0, 151930, 3669, 16637}}},
     .zoneCount = 3,
     .topRateMille = 530,
     .topOffset = 22886,
     .classVUpper = 64476,
     .source = "§ 32a Abs. 1 EStG 1999 (Steuerentlastungsgesetz 1999/2000/2002)"},
    {.from = {2000, 1},
     .zeroUpTo = 13499,
     .zones = {{{17495, ZoneForm::HalfCutK, 13446, 0, 262760, 2290, 0},
                {114695, ZoneForm::CutK, 17442, 0, 133740, 2500, 957}}},
     .zoneCount = 2,
     .topRateMille = 510,
     .topOffset = 20575,
     .classVLower = 17118,
     .classVUpper = 57348,
     .source = "§ 32a Abs. 1 EStG 2000"},
    {.from = {2001, 1},
     .zeroUpTo = 14093,
     .zones = {{{18089, ZoneForm::CutK, 14040, 387.89, 387890, 1990, 0},
                {107567, ZoneForm::CutK, 18036, 142.49, 142490, 2300, 857}}},
     .zoneCount = 2,
     .topRateMille = 485,
     .topOffset = 19299,
     .midStepShift = 27,
     .classVLower = 17442,
     .classVUpper = 53784,
     .classVOnTruncatingForm = true,
     .source = "§ 32a Abs. 1 EStG 2001 (Steuersenkungsgesetz)"},
    {.from = {2002, 1},
     .zeroUpTo = 7235,
     .zones = {{{9251, ZoneForm::Polynomial, 7200, 768.85, 768850, 1990, 0},
                {55007, ZoneForm::Polynomial, 9216, 278.65, 278650, 2300, 432}}},
     .zoneCount = 2,
     .topRateMille = 485,
     .topOffset = 9872,
     .midStepShift = 18,
     .classVLower = 8946,
     .classVUpper = 27306,
     .classVOnTruncatingForm = true,
     .source = "§ 32a Abs. 1 EStG 2002"},
    {.from = {2004, 1},
     .zeroUpTo = 7664,
     .zones = {{{12739, ZoneForm::Polynomial, 7664, 793.1, 793100, 1600, 0},
                {52151, ZoneForm::Polynomial, 12739, 265.78, 265780, 2405, 1016}}},
     .zoneCount = 2,
     .topRateMille = 450,
     .topOffset = 8845,
     .classVLower = 9228,
     .classVUpper = 26072,
     .classVOnTruncatingForm = true,
     .source = "§ 32a Abs. 1 EStG 2004 (Haushaltsbegleitgesetz 2004)"},
    {.from = {2005, 1},
     .zeroUpTo = 7664,
     .zones = {{{12739, ZoneForm::Polynomial, 7664, 883.74, 883740, 1500, 0},
                {52151, ZoneForm::Polynomial, 12739, 228.74, 228740, 2397, 989}}},
     .zoneCount = 2,
     .topRateMille = 420,
     .topOffset = 7914,
     .classVLower = 9144,
     .classVUpper = 25812,
     .classVOnTruncatingForm = true,
     .source = "§ 32a Abs. 1 EStG 2005 (Steuersenkungsgesetz, letzte Stufe)"},
};

// The tariff of the year.
constexpr const TariffRow& tariffOfYear(int year) {
    const TariffRow* found = &kTariff[0];
    for (const TariffRow& r : kTariff) {
        if (r.from <= YearMonth{year, 1}) {
            found = &r;
        }
    }
    return *found;
}

// The year of the tariff with the 1993 relief.
inline constexpr int kRelief1993Year = [] {
    for (const TariffRow& r : kTariff) {
        if (r.relief1993) {
            return r.from.year;
        }
    }
    return 0;
}();

// The 1993 relief of the Zusatztabelle, by class I/II, III (the couple's tax), IV.
inline constexpr Relief1993Limits kRelief1993SingleLimits{1233, 1857};
inline constexpr Relief1993Limits kRelief1993SplittingLimits{1482, 2228};
inline constexpr Relief1993Limits kRelief1993ClassIVLimits{741, 1114};

} // namespace engine::params
