#pragma once
// The Vorsorgepauschale of the wage tax (§ 10c Abs. 2 and 3 EStG with the maxima of § 10 Abs. 3
// EStG), per single allowance and year.

#include "engine/params/rows.h"

namespace engine::params {

// The share of the wage counted as provision expenses.
inline constexpr Row kVorsorgeShare[] = {
    {{1991, 1}, 0.18, "§ 10c Abs. 2 EStG (18 % des Arbeitslohns)"},
    {{1996, 1}, 0.20, "§ 10c Abs. 2 EStG 1996 (20 % des Arbeitslohns)"},
};

inline constexpr Row kVorsorgeAdvance[] = {
    {{1991, 1}, 4000, "§ 10 Abs. 3 Nr. 2 EStG (Vorwegabzug)"},
    {{1993, 1}, 6000, "§ 10 Abs. 3 Nr. 2 EStG 1993 (Vorwegabzug)"},
    {{2002, 1}, 3068, "§ 10 Abs. 3 Nr. 2 EStG 2002 (Vorwegabzug)"},
};

// The share of the wage by which the Vorwegabzug shrinks.
inline constexpr Row kVorsorgeAdvanceShare[] = {
    {{1991, 1}, 0.12, "§ 10 Abs. 3 Nr. 2 Buchst. a EStG (12 % des Arbeitslohns)"},
    {{1993, 1}, 0.16, "§ 10 Abs. 3 Nr. 2 Buchst. a EStG 1993 (16 % des Arbeitslohns)"},
};

inline constexpr Row kVorsorgeMainMaximum[] = {
    {{1991, 1}, 2340, "§ 10 Abs. 3 Nr. 1 EStG (Grundhöchstbetrag)"},
    {{1993, 1}, 2610, "§ 10 Abs. 3 Nr. 1 EStG 1993 (Grundhöchstbetrag)"},
    {{2002, 1}, 1334, "§ 10 Abs. 3 Nr. 1 EStG 2002 (Grundhöchstbetrag)"},
};

inline constexpr Row kVorsorgeHalfMaximum[] = {
    {{1991, 1}, 1170, "§ 10 Abs. 3 Nr. 4 EStG (hälftiger Höchstbetrag)"},
    {{1993, 1}, 1305, "§ 10 Abs. 3 Nr. 4 EStG 1993 (hälftiger Höchstbetrag)"},
    {{2002, 1}, 667, "§ 10 Abs. 3 Nr. 4 EStG 2002 (hälftiger Höchstbetrag)"},
};

// The maximum of the gekürzte Vorsorgepauschale (special table).
inline constexpr Row kVorsorgeSpecialMaximum[] = {
    {{1991, 1}, 2000, "§ 10c Abs. 3 EStG (gekürzte Vorsorgepauschale)"},
    {{1996, 1}, 2214, "§ 10c Abs. 3 EStG 1996 (gekürzte Vorsorgepauschale)"},
    {{2002, 1}, 1134, "§ 10c Abs. 3 EStG 2002 (gekürzte Vorsorgepauschale)"},
};

// The Vorsorgepauschale is rounded down to this (whole euro from 2004).
inline constexpr Row kVorsorgeRoundTo[] = {
    {{1991, 1}, 54, "§ 10c Abs. 2 Satz 3 EStG (durch 54 teilbarer DM-Betrag)"},
    {{2002, 1}, 36, "§ 10c Abs. 2 Satz 3 EStG 2002 (durch 36 teilbarer Euro-Betrag)"},
    {{2004, 1}, 1, "§ 10c Abs. 2 EStG 2004 (volle Euro)"},
};

} // namespace engine::params
