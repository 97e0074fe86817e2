#pragma once
// Kindergeld per month and child, and the flat wage taxes on direct insurance.

#include "engine/params/rows.h"

namespace engine::params {

inline constexpr Row kChildBenefitFirst[] = {
    {{1991, 1}, 70, "§ 10 BKGG"},       {{1996, 1}, 200, "§ 66 EStG 1996"},
    {{1997, 1}, 220, "§ 66 EStG 1997"}, {{1999, 1}, 250, "§ 66 EStG 1999"},
    {{2000, 1}, 270, "§ 66 EStG 2000"}, {{2002, 1}, 154, "§ 66 EStG 2002"},
};
inline constexpr Row kChildBenefitSecond[] = {
    {{1991, 1}, 130, "§ 10 BKGG"},      {{1996, 1}, 200, "§ 66 EStG 1996"},
    {{1997, 1}, 220, "§ 66 EStG 1997"}, {{1999, 1}, 250, "§ 66 EStG 1999"},
    {{2000, 1}, 270, "§ 66 EStG 2000"}, {{2002, 1}, 154, "§ 66 EStG 2002"},
};
inline constexpr Row kChildBenefitThird[] = {
    {{1991, 1}, 220, "§ 10 BKGG"},
    {{1996, 1}, 300, "§ 66 EStG 1996"},
    {{2002, 1}, 154, "§ 66 EStG 2002"},
};
// The fourth and every further child.
inline constexpr Row kChildBenefitFurther[] = {
    {{1991, 1}, 240, "§ 10 BKGG"},
    {{1996, 1}, 350, "§ 66 EStG 1996"},
    {{2002, 1}, 179, "§ 66 EStG 2002"},
};

// Pauschsteuersatz of § 40b EStG on direct insurance, in whole %.
inline constexpr Row kFlatTaxRate[] = {
    {{1991, 1}, 15, "§ 40b Abs. 1 EStG (15 %)"},
    {{1996, 1}, 20, "§ 40b Abs. 1 EStG 1996 (20 %)"},
};

// The monthly share of the annual amount § 40b EStG lets be taxed flat.
inline constexpr Row kDirectInsuranceLimit[] = {
    {{1991, 1}, 250, "§ 40b Abs. 2 EStG (3.000 DM im Jahr)"},
    {{1996, 1}, 284, "§ 40b Abs. 2 EStG 1996 (3.408 DM im Jahr)"},
    {{2002, 1}, 146, "§ 40b Abs. 2 EStG 2002 (1.752 EUR im Jahr)"},
};

// Flat-taxed pay reduces the taxable wage up to March 1999 (1: yes).
inline constexpr Row kFlatTaxReducesTaxable[] = {
    {{1991, 1}, 1, "§ 40 Abs. 3 EStG in der Fassung bis März 1999"},
    {{1999, 4}, 0, "Gesetz zur Neuregelung der geringfügigen Beschäftigungsverhältnisse"},
};

} // namespace engine::params
