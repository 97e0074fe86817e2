#pragma once
// Contribution rates of the statutory pension, unemployment and care insurance. The health
// insurance rate is each fund's own and a case's input; so is the Saxon care split's factor.

#include "engine/params/rows.h"

namespace engine::params {

// Beitragssatz der allgemeinen Rentenversicherung (Arbeiter und Angestellte), total of both
// halves, in %.
inline constexpr Row kRvRate[] = {
    {{1991, 1}, 17.7, "§ 1385 RVO, Beitragssatz 1991"},
    {{1992, 1}, 17.7, "Rentenreformgesetz 1992, § 158 SGB VI"},
    {{1993, 1}, 17.5, "Beitragssatzverordnung 1993"},
    {{1994, 1}, 19.2, "Beitragssatzverordnung 1994 § 1"},
    {{1995, 1}, 18.6, "Beitragssatzverordnung 1995 § 1"},
    {{1996, 1}, 19.2, "Beitragssatzverordnung 1996 § 1"},
    {{1997, 1}, 20.3, "Beitragssatzverordnung 1997 § 1"},
    {{1998, 1}, 20.3, "Beitragssatzverordnung 1998 § 1"},
    {{1999, 1}, 20.3, "Beitragssatzverordnung 1999 § 1"},
    {{1999, 4}, 19.5, "Beitragssatzgesetz 1999 § 1 (ab 1. April 1999)"},
    {{2000, 1}, 19.3, "Beitragssatzgesetz 2000 § 1"},
    {{2001, 1}, 19.1, "Beitragssatzverordnung 2001 § 1"},
    {{2002, 1}, 19.1, "Beitragssatzgesetz 2002 § 1"},
    {{2003, 1}, 19.5, "Beitragssatzgesetz 2003 § 1"},
    {{2004, 1}, 19.5, "Beitragssatzgesetz 2004 § 1"},
    {{2005, 1}, 19.5, "Richtwert der Starteinstellungen (RVB)"},
};

// What the knappschaftliche Rentenversicherung charges above the general rate, in % (employer
// only): the knappschaftliche rate of the same ordinance less the general one.
inline constexpr Row kKnappschaftExtraRate[] = {
    {{1991, 1}, 5.75, "§ 1385 RVO, knappschaftlicher Beitragssatz 1991"},
    {{1994, 1}, 6.3, "Beitragssatzverordnung 1994 § 1 (knappschaftlich 25,5 %)"},
    {{1995, 1}, 6.1, "Beitragssatzverordnung 1995 § 1 (knappschaftlich 24,7 %)"},
    {{1996, 1}, 6.3, "Beitragssatzverordnung 1996 § 1 (knappschaftlich 25,5 %)"},
    {{1997, 1}, 6.6, "Beitragssatzverordnung 1997 § 1 (knappschaftlich 26,9 %)"},
    {{1999, 4}, 6.4, "Beitragssatzgesetz 1999 § 1 (knappschaftlich 25,9 % ab 1. April 1999)"},
    {{2000, 1}, 6.3, "Beitragssatzgesetz 2000 § 1 (knappschaftlich 25,6 %)"},
    {{2003, 1}, 6.4, "Beitragssatzgesetz 2003 § 1 (knappschaftlich 25,9 %)"},
    {{2005, 1}, 6.4, "Richtwert der Starteinstellungen (KNAZUP)"},
};

// Beitragssatz der Arbeitslosenversicherung, total, in %.
inline constexpr Row kAvRate[] = {
    {{1991, 1}, 6.8, "§ 174 AFG (ab 1. April 1991)"},
    {{1992, 1}, 6.3, "§ 174 AFG"},
    {{1993, 1}, 6.5, "§ 174 AFG"},
    {{1998, 1}, 6.5, "§ 341 Abs. 2 SGB III"},
    {{2005, 1}, 6.5, "Richtwert der Starteinstellungen (AVB)"},
};

// Beitragssatz der Pflegeversicherung, total, in %: from 1995, the second stage from July 1996.
inline constexpr Row kPvRate[] = {
    {{1991, 1}, 0, "Pflegeversicherung erst ab 1995 (SGB XI)"},
    {{1995, 1}, 1.0, "§ 55 Abs. 1 SGB XI"},
    {{1996, 7}, 1.7, "§ 55 Abs. 1 SGB XI (zweite Stufe ab 1. Juli 1996)"},
    {{2005, 1}, 1.7, "Richtwert der Starteinstellungen (PVB)"},
};

} // namespace engine::params
