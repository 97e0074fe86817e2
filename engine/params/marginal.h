#pragma once
// Marginal employment: the monthly limits of § 8 SGB IV (general and knappschaftlich, West and
// East), the Mini-Job rules of April 2003 and the Gleitzone with its factor F.

#include "engine/params/rows.h"

namespace engine::params {

// Up to March 1999 one seventh of the monthly Bezugsgröße (§ 8 Abs. 1 Nr. 1 SGB IV, § 18 SGB IV),
// from April 1999 a fixed 630 DM, from April 2003 a fixed 400 EUR.
inline constexpr Row kMarginalLimitWest[] = {
    {{1991, 1}, 610, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße)"},
    {{1998, 1}, 620, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße)"},
    {{1999, 1}, 630, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße)"},
    {{1999, 4}, 630, "Gesetz zur Neuregelung der geringfügigen Beschäftigungsverhältnisse"},
    {{2002, 1}, 325, "§ 8 Abs. 1 Nr. 1 SGB IV (325 EUR)"},
    {{2003, 4}, 400, "Zweites Gesetz für moderne Dienstleistungen am Arbeitsmarkt, § 8 SGB IV"},
};

inline constexpr Row kMarginalLimitEast[] = {
    {{1991, 1}, 320, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1992, 1}, 370, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1993, 1}, 450, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1994, 1}, 480, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1995, 1}, 500, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1996, 1}, 520, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1999, 1}, 530, "§ 8 Abs. 1 Nr. 1 SGB IV (ein Siebtel der Bezugsgröße Ost)"},
    {{1999, 4}, 630, "Gesetz zur Neuregelung der geringfügigen Beschäftigungsverhältnisse"},
    {{2002, 1}, 325, "§ 8 Abs. 1 Nr. 1 SGB IV (325 EUR)"},
    {{2003, 4}, 400, "Zweites Gesetz für moderne Dienstleistungen am Arbeitsmarkt, § 8 SGB IV"},
};

inline constexpr Row kMarginalLimitKnappschaftWest[] = {
    {{1991, 1}, 750, "§ 8 SGB IV, knappschaftliche Versicherung"},
    {{2002, 1}, 385, "§ 8 SGB IV, knappschaftliche Versicherung (EUR)"},
    {{2003, 4}, 400, "Zweites Gesetz für moderne Dienstleistungen am Arbeitsmarkt, § 8 SGB IV"},
};

inline constexpr Row kMarginalLimitKnappschaftEast[] = {
    {{1991, 1}, 400, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1992, 1}, 450, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1993, 1}, 560, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1994, 1}, 590, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1995, 1}, 610, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1996, 1}, 640, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1998, 1}, 630, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1999, 1}, 640, "§ 8 SGB IV, knappschaftliche Versicherung Ost"},
    {{1999, 4}, 750, "Gesetz zur Neuregelung der geringfügigen Beschäftigungsverhältnisse"},
    {{2002, 1}, 385, "§ 8 SGB IV, knappschaftliche Versicherung (EUR)"},
    {{2003, 4}, 400, "Zweites Gesetz für moderne Dienstleistungen am Arbeitsmarkt, § 8 SGB IV"},
};

// The Mini-Job rules (flat contributions of the employer, the household variant, the Gleitzone)
// from April 2003.
inline constexpr YearMonth kMiniJobRulesFrom{2003, 4};
inline constexpr Row kMiniJobRules[] = {
    {{1991, 1}, 0, "§ 8 SGB IV in der Fassung bis März 2003"},
    {kMiniJobRulesFrom, 1,
     "Zweites Gesetz für moderne Dienstleistungen am Arbeitsmarkt (ab 1. April 2003)"},
};

// The Gleitzone: an employee's contributions on a reduced base for a pay between its limits.
inline constexpr Row kSlidingZoneLower[] = {
    {{1991, 1}, 0, "keine Gleitzone vor April 2003"},
    {kMiniJobRulesFrom, 400, "§ 20 Abs. 2 SGB IV"},
};
inline constexpr Row kSlidingZoneUpper[] = {
    {{1991, 1}, 0, "keine Gleitzone vor April 2003"},
    {kMiniJobRulesFrom, 800, "§ 20 Abs. 2 SGB IV"},
};
// Faktor F of the reduced base F·400 + (2 − F)·(pay − 400).
inline constexpr Row kSlidingZoneFactor[] = {
    {{1991, 1}, 0, "keine Gleitzone vor April 2003"},
    {kMiniJobRulesFrom, 0.5995, "§ 163 Abs. 10 SGB VI (Faktor F 2003)"},
    {{2004, 1}, 0.5952, "§ 163 Abs. 10 SGB VI (Faktor F 2004)"},
};

} // namespace engine::params
