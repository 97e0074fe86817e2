#pragma once
// The surcharges on the wage tax: the Solidaritätszuschlag and what the church tax takes from the
// child allowances.

#include "engine/params/rows.h"

namespace engine::params {

// Soli on the wage tax, in %: the 1991 act for pay periods ending before July 1992, none from
// then until 1994, the 1995 act from 1995. The 1991 column is only reached by one-off payments
// under the March clause.
inline constexpr Row kSoliRate[] = {
    {{1991, 1}, 0, "Solidaritätszuschlaggesetz 1991 (im Rechner nicht für 1991 angesetzt)"},
    {{1992, 1}, 7.5, "§ 3 Abs. 1 Nr. 4, § 4 SolZG 1991 (bis Juni 1992)"},
    {{1992, 7}, 0, "SolZG 1991: nur für Lohnzahlungszeiträume bis 30. Juni 1992"},
    {{1995, 1}, 7.5, "§ 4 SolZG 1995"},
    {{1998, 1}, 5.5, "§ 4 SolZG 1995 in der Fassung vom 21.11.1997"},
    {{2005, 1}, 5.5, "Richtwert der Starteinstellungen (SOL)"},
};

// Freigrenze of the annual wage tax per single allowance (0: none); above it the 20 %
// transition zone of § 4 Satz 2 SolZG 1995.
inline constexpr Row kSoliExemptionLimit[] = {
    {{1991, 1}, 0, "SolZG 1991: keine Freigrenze"},
    {{1995, 1}, 1332, "§ 3 Abs. 3 SolZG 1995"},
    {{1998, 1}, 1836, "§ 3 Abs. 3 SolZG 1995 in der Fassung vom 21.11.1997"},
    {{2002, 1}, 972, "§ 3 Abs. 3 SolZG 1995 in der Fassung vom 15.10.2002"},
};

// Up to 1995 the church tax deducts a child amount per child from its base (1: yes).
inline constexpr Row kChurchChildDeduction[] = {
    {{1991, 1}, 1, "§ 51a EStG in der Fassung bis 1995 (Kinderabzug)"},
    {{1996, 1}, 0, "§ 51a Abs. 2a EStG 1996 (Maßstabsteuer mit Kinderfreibeträgen)"},
};

} // namespace engine::params
