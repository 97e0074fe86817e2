#include "engine/year_tables.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int idx(int year) {
    return year - 1991;
}
constexpr CalcYear Y1992 = CalcYear::fromYear(1992);
constexpr CalcYear Y1996 = CalcYear::fromYear(1996);
constexpr CalcYear Y1999 = CalcYear::fromYear(1999);
constexpr CalcYear Y2003 = CalcYear::fromYear(2003);

// Columns 1991 … 2004; the 2005 value is filled from the guide values.
constexpr std::array<float, 14> kRv{17.7f, 17.7f, 17.5f, 19.2f, 18.6f, 19.2f, 20.3f,
                                    20.3f, 20.3f, 19.3f, 19.1f, 19.1f, 19.5f, 19.5f};
constexpr std::array<float, 14> kAv{6.8f, 6.3f, 6.5f, 6.5f, 6.5f, 6.5f, 6.5f,
                                    6.5f, 6.5f, 6.5f, 6.5f, 6.5f, 6.5f, 6.5f};
constexpr std::array<float, 14> kPv{0,    0,    0,    0,    1.0f, 1.0f, 1.7f,
                                    1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f};
constexpr std::array<float, 14> kKnappschaftExtra{5.75f, 5.75f, 5.75f, 6.3f, 6.1f, 6.3f, 6.6f,
                                                  6.6f,  6.6f,  6.3f,  6.3f, 6.3f, 6.4f, 6.4f};
constexpr std::array<int, 14> kFlatTax{15, 15, 15, 15, 15, 20, 20, 20, 20, 20, 20, 20, 20, 20};
constexpr std::array<float, 14> kRvWest{6500, 6800, 7200, 7600, 7800, 8000, 8200,
                                        8400, 8500, 8600, 8700, 4500, 5100, 5150};
constexpr std::array<float, 14> kRvEast{3400, 4800, 5300, 5900, 6400, 6800, 7100,
                                        7000, 7200, 7100, 7300, 3750, 4250, 4350};
constexpr std::array<float, 14> kKnappWest{8000,  8400,  8900,  9400,  9600, 9800, 10100,
                                           10300, 10400, 10600, 10700, 5550, 6250, 6350};
constexpr std::array<float, 14> kKnappEast{3400, 5900, 6500, 7300, 7800, 8400, 8700,
                                           8600, 8800, 8700, 9000, 4650, 5250, 5350};
constexpr std::array<float, 14> kKvWest{4875, 5100, 5400, 5700, 5850, 6000, 6150,
                                        6300, 6375, 6450, 6525, 3375, 3450, 3487.5f};
constexpr std::array<float, 14> kKvEast{2250, 3600, 3975, 4425, 4800, 5100, 5325,
                                        5250, 5400, 5325, 6525, 3375, 3450, 3487.5f};
constexpr std::array<float, 14> kLimitWest{610, 610, 610, 610, 610, 610, 610,
                                           620, 630, 630, 630, 325, 325, 400};
constexpr std::array<float, 14> kLimitEast{320, 370, 450, 480, 500, 520, 520,
                                           520, 530, 630, 630, 325, 325, 400};
constexpr std::array<float, 14> kLimitKnappWest{750, 750, 750, 750, 750, 750, 750,
                                                750, 750, 750, 750, 385, 385, 400};
constexpr std::array<float, 14> kLimitKnappEast{400, 450, 560, 590, 610, 640, 640,
                                                630, 640, 750, 750, 385, 385, 400};
// 1991 takes the values of 1992 (never selectable).
constexpr std::array<float, 14> kPersonal{5616,  5616,  5616,  5616,  5616, 12095, 12095,
                                          12365, 13067, 13499, 14093, 7235, 7235,  7664};
constexpr std::array<float, 14> kChildUnit{2052, 2052, 2052, 2052, 2052, 3132, 3456,
                                           3456, 3456, 3456, 3456, 2904, 2904, 2904};
constexpr std::array<float, 14> kSoli{0,    7.5f, 0,    0,    7.5f, 7.5f, 7.5f,
                                      5.5f, 5.5f, 5.5f, 5.5f, 5.5f, 5.5f, 5.5f};
constexpr std::array<float, 14> kDefaultCare{0,    0,    0,    0,    1.0f, -1,   1.7f,
                                             1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f};

template <typename T, typename U>
void fill(YearTables::ByYear<T>& to, const std::array<U, 14>& from, T last) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        to[i] = static_cast<T>(from[i]);
    }
    to[14] = last;
}

} // namespace

YearTables YearTables::standard(const Year2005Values& v) {
    YearTables t;
    fill(t.rvRate, kRv, v.rvRate);
    fill(t.avRate, kAv, v.avRate);
    fill(t.pvRate, kPv, v.pvRate);
    fill(t.knappschaftExtra, kKnappschaftExtra, v.knappschaftExtraRate);
    fill(t.flatTaxRate, kFlatTax, 20);
    fill(t.rvCeiling[0][0], kRvWest, v.rvCeilingWest);
    fill(t.rvCeiling[0][1], kRvEast, v.rvCeilingEast);
    fill(t.rvCeiling[1][0], kKnappWest, v.knappschaftCeilingWest);
    fill(t.rvCeiling[1][1], kKnappEast, v.knappschaftCeilingEast);
    fill(t.kvCeiling[0], kKvWest, v.kvCeilingWest);
    fill(t.kvCeiling[1], kKvEast, v.kvCeilingEast);
    fill(t.marginalLimit[0][0], kLimitWest, v.marginalLimitWest);
    fill(t.marginalLimit[0][1], kLimitEast, v.marginalLimitEast);
    fill(t.marginalLimit[1][0], kLimitKnappWest, v.knappschaftLimitWest);
    fill(t.marginalLimit[1][1], kLimitKnappEast, v.knappschaftLimitEast);
    fill(t.personalAllowance, kPersonal, 7664.0f);
    fill(t.childAllowanceUnit, kChildUnit, v.childAllowanceUnit);
    fill(t.soliRate, kSoli, v.soliRate);
    for (int i = 0; i < CalcYear::kTableSize; ++i) {
        t.churchChildDeduction[static_cast<std::size_t>(i)] = i <= idx(1995);
    }
    fill(t.defaultCareRate, kDefaultCare, -1.0f);
    return t;
}

float YearTables::rvRateFor(CalcYear y, int month) const {
    if (y == Y1999 && month > 3) {
        return 19.5f;
    }
    return rvRate[static_cast<std::size_t>(y.index())];
}

float YearTables::pvRateFor(CalcYear y, int month) const {
    if (y == Y1996 && month > 6) {
        return 1.7f;
    }
    return pvRate[static_cast<std::size_t>(y.index())];
}

float YearTables::knappschaftExtraFor(CalcYear y, int month) const {
    if (y == Y1999 && month > 3) {
        return 6.4f;
    }
    return knappschaftExtra[static_cast<std::size_t>(y.index())];
}

float YearTables::soliRateFor(CalcYear y, int month) const {
    if (y == Y1992 && month > 6) {
        return 0.0f;
    }
    return soliRate[static_cast<std::size_t>(y.index())];
}

float YearTables::rvCeilingFor(bool knappschaft, int area, CalcYear y) const {
    return rvCeiling[knappschaft ? 1 : 0][area != 0 ? 1 : 0][static_cast<std::size_t>(y.index())];
}

float YearTables::kvCeilingFor(int area, CalcYear y) const {
    return kvCeiling[area != 0 ? 1 : 0][static_cast<std::size_t>(y.index())];
}

float YearTables::pvCeilingFor(int area, CalcYear y) const {
    return y.year() >= 1995 ? kvCeilingFor(area, y) : 0.0f;
}

float YearTables::marginalLimitFor(bool knappschaft, bool east, CalcYear y, int month) const {
    if (y > Y2003 || (y == Y2003 && month > 3)) {
        return 400.0f;
    }
    if (y == Y1999 && east && month > 3) {
        return knappschaft ? 750.0f : 630.0f;
    }
    return marginalLimit[knappschaft ? 1 : 0][east ? 1 : 0][static_cast<std::size_t>(y.index())];
}

double childBenefitFor(CalcYear y, int n) {
    struct Row {
        int untilYear;
        double amounts[4];
    };
    static constexpr Row kRows[] = {
        {1995, {70, 130, 220, 240}},  {1996, {200, 200, 300, 350}}, {1998, {220, 220, 300, 350}},
        {1999, {250, 250, 300, 350}}, {2001, {270, 270, 300, 350}}, {2005, {154, 154, 154, 179}},
    };
    const int child = n < 1 ? 0 : (n > 4 ? 3 : n - 1);
    for (const Row& row : kRows) {
        if (y.year() <= row.untilYear) {
            return row.amounts[child];
        }
    }
    return kRows[5].amounts[child];
}

double slidingZoneFactor(CalcYear y) {
    if (y.year() < 2003) {
        return 0.0;
    }
    return y.year() == 2003 ? 0.5995 : 0.5952;
}

} // namespace engine
