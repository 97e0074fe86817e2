/*
 * Holds the monthly contribution ceilings as dated rows, one series for each insurance branch and
 * region, and each series starts in January 1991 as the catalogue's compile-time check demands.
 * Amounts are in DM through 2001 and in EUR from 2002, matching Law::isDm, so the sharp drops in
 * January 2002 come from the change of currency, not from a cut. compose converts these amounts
 * when a law mixes periods of different currencies. The source text of a row often gives the
 * yearly figure, which is twelve times the monthly value.
 */
#pragma once
// Beitragsbemessungsgrenzen per month: pension insurance (general and knappschaftlich, which the
// unemployment insurance shares) and health insurance (which the care insurance shares), West
// and East, and the wage limit of the accident insurance.

#include "engine/params/rows.h"

namespace engine::params {

// Monthly general pension ceiling for the West. For example, 6500 × 12 = 78000, the yearly sum its
// source names, and 4500 × 12 = 54000 EUR in 2002. The 2005 row repeats the 2004 amount of 5150 as
// a start-setting value, not as a new statutory figure.
inline constexpr Row kRvCeilingWest[] = {
    {{1991, 1}, 6500, "SGB VI Anlage 2 (78.000 DM im Jahr)"},
    {{1992, 1}, 6800, "SGB VI Anlage 2 (81.600 DM im Jahr)"},
    {{1993, 1}, 7200, "SGB VI Anlage 2 (86.400 DM im Jahr)"},
    {{1994, 1}, 7600, "SGB VI Anlage 2; Beitragssatzverordnung 1994 § 7"},
    {{1995, 1}, 7800, "SGB VI Anlage 2 (93.600 DM im Jahr)"},
    {{1996, 1}, 8000, "SGB VI Anlage 2 (96.000 DM im Jahr)"},
    {{1997, 1}, 8200, "SGB VI Anlage 2 (98.400 DM im Jahr)"},
    {{1998, 1}, 8400, "SGB VI Anlage 2 (100.800 DM im Jahr)"},
    {{1999, 1}, 8500, "SGB VI Anlage 2 (102.000 DM im Jahr)"},
    {{2000, 1}, 8600, "SGB VI Anlage 2 (103.200 DM im Jahr)"},
    {{2001, 1}, 8700, "SGB VI Anlage 2 (104.400 DM im Jahr)"},
    {{2002, 1}, 4500, "SGB VI Anlage 2 (54.000 EUR im Jahr)"},
    {{2003, 1}, 5100, "SGB VI Anlage 2 (61.200 EUR im Jahr)"},
    {{2004, 1}, 5150, "SGB VI Anlage 2 (61.800 EUR im Jahr)"},
    {{2005, 1}, 5150, "Richtwert der Starteinstellungen (RVA)"},
};

// The East values do not only rise: 7100 in 1997 falls to 7000 in 1998, and 7200 in 1999 falls to
// 7100 in 2000. Code that reads these rows may therefore rely only on the date order, which the
// catalogue check enforces, and not on growing amounts. In 1991 the East amount of 3400 equals the
// knappschaftlich East amount.
inline constexpr Row kRvCeilingEast[] = {
    {{1991, 1}, 3400, "SGB VI Anlage 2a"},
    {{1992, 1}, 4800, "SGB VI Anlage 2a; 3. Rentenanpassungsverordnung § 2"},
    {{1993, 1}, 5300, "SGB VI Anlage 2a (63.600 DM im Jahr)"},
    {{1994, 1}, 5900, "SGB VI Anlage 2a; Beitragssatzverordnung 1994 § 7"},
    {{1995, 1}, 6400, "SGB VI Anlage 2a (76.800 DM im Jahr)"},
    {{1996, 1}, 6800, "SGB VI Anlage 2a (81.600 DM im Jahr)"},
    {{1997, 1}, 7100, "SGB VI Anlage 2a (85.200 DM im Jahr)"},
    {{1998, 1}, 7000, "SGB VI Anlage 2a (84.000 DM im Jahr)"},
    {{1999, 1}, 7200, "SGB VI Anlage 2a (86.400 DM im Jahr)"},
    {{2000, 1}, 7100, "SGB VI Anlage 2a (85.200 DM im Jahr)"},
    {{2001, 1}, 7300, "SGB VI Anlage 2a (87.600 DM im Jahr)"},
    {{2002, 1}, 3750, "SGB VI Anlage 2a (45.000 EUR im Jahr)"},
    {{2003, 1}, 4250, "SGB VI Anlage 2a (51.000 EUR im Jahr)"},
    {{2004, 1}, 4350, "SGB VI Anlage 2a (52.200 EUR im Jahr)"},
    {{2005, 1}, 4350, "Richtwert der Starteinstellungen (RVN)"},
};

// The knappschaftlich ceiling for the West lies above the general one in every row, for example
// 8000 against 6500 in 1991 and 6350 against 5150 in 2004. As a yearly check, 10700 × 12 = 128400
// DM for 2001.
inline constexpr Row kKnappschaftCeilingWest[] = {
    {{1991, 1}, 8000, "SGB VI Anlage 2 (96.000 DM im Jahr)"},
    {{1992, 1}, 8400, "SGB VI Anlage 2 (100.800 DM im Jahr)"},
    {{1993, 1}, 8900, "SGB VI Anlage 2 (106.800 DM im Jahr)"},
    {{1994, 1}, 9400, "SGB VI Anlage 2; Beitragssatzverordnung 1994 § 7"},
    {{1995, 1}, 9600, "SGB VI Anlage 2 (115.200 DM im Jahr)"},
    {{1996, 1}, 9800, "SGB VI Anlage 2 (117.600 DM im Jahr)"},
    {{1997, 1}, 10100, "SGB VI Anlage 2 (121.200 DM im Jahr)"},
    {{1998, 1}, 10300, "SGB VI Anlage 2 (123.600 DM im Jahr)"},
    {{1999, 1}, 10400, "SGB VI Anlage 2 (124.800 DM im Jahr)"},
    {{2000, 1}, 10600, "SGB VI Anlage 2 (127.200 DM im Jahr)"},
    {{2001, 1}, 10700, "SGB VI Anlage 2 (128.400 DM im Jahr)"},
    {{2002, 1}, 5550, "SGB VI Anlage 2 (66.600 EUR im Jahr)"},
    {{2003, 1}, 6250, "SGB VI Anlage 2 (75.000 EUR im Jahr)"},
    {{2004, 1}, 6350, "SGB VI Anlage 2 (76.200 EUR im Jahr)"},
    {{2005, 1}, 6350, "Richtwert der Starteinstellungen (KNAPA)"},
};

// Knappschaftlich ceiling for the East. Like the general East series, it dips in 1998 (8700 to
// 8600) and again in 2000 (8800 to 8700). From 2002 it is 4650 EUR a month, which gives 55800 a
// year.
inline constexpr Row kKnappschaftCeilingEast[] = {
    {{1991, 1}, 3400, "SGB VI Anlage 2a"},
    {{1992, 1}, 5900, "SGB VI Anlage 2a; 3. Rentenanpassungsverordnung § 2"},
    {{1993, 1}, 6500, "SGB VI Anlage 2a (78.000 DM im Jahr)"},
    {{1994, 1}, 7300, "SGB VI Anlage 2a; Beitragssatzverordnung 1994 § 7"},
    {{1995, 1}, 7800, "SGB VI Anlage 2a (93.600 DM im Jahr)"},
    {{1996, 1}, 8400, "SGB VI Anlage 2a (100.800 DM im Jahr)"},
    {{1997, 1}, 8700, "SGB VI Anlage 2a (104.400 DM im Jahr)"},
    {{1998, 1}, 8600, "SGB VI Anlage 2a (103.200 DM im Jahr)"},
    {{1999, 1}, 8800, "SGB VI Anlage 2a (105.600 DM im Jahr)"},
    {{2000, 1}, 8700, "SGB VI Anlage 2a (104.400 DM im Jahr)"},
    {{2001, 1}, 9000, "SGB VI Anlage 2a (108.000 DM im Jahr)"},
    {{2002, 1}, 4650, "SGB VI Anlage 2a (55.800 EUR im Jahr)"},
    {{2003, 1}, 5250, "SGB VI Anlage 2a (63.000 EUR im Jahr)"},
    {{2004, 1}, 5350, "SGB VI Anlage 2a (64.200 EUR im Jahr)"},
    {{2005, 1}, 5350, "Richtwert der Starteinstellungen (KNAPN)"},
};

// The KV ceiling: 75 % of the pension ceiling up to 2002 (§ 6 Abs. 1 Nr. 1, § 223 Abs. 3 SGB V),
// one for the whole country from 2001; the care insurance takes it over (§ 55 Abs. 2 SGB XI).
inline constexpr Row kKvCeilingWest[] = {
    {{1991, 1}, 4875, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1992, 1}, 5100, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1993, 1}, 5400, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1994, 1}, 5700, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1995, 1}, 5850, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1996, 1}, 6000, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1997, 1}, 6150, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1998, 1}, 6300, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{1999, 1}, 6375, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{2000, 1}, 6450, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{2001, 1}, 6525, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze)"},
    {{2002, 1}, 3375, "Sozialversicherungs-Rechengrößenverordnung 2002"},
    {{2003, 1}, 3450, "§ 6 Abs. 7 SGB V; Sozialversicherungs-Rechengrößenverordnung 2003"},
    {{2004, 1}, 3487.5, "Sozialversicherungs-Rechengrößenverordnung 2004"},
    {{2005, 1}, 3487.5, "Richtwert der Starteinstellungen (KVA)"},
};

// For 1992 to 2000 this health ceiling for the East is 75 % of the general East pension ceiling,
// for example 4800 × 0.75 = 3600 in 1992 and 7100 × 0.75 = 5325 in 1997. From 2001 its rows equal
// those of kKvCeilingWest, starting with 6525, so an East period reads the same country-wide
// amount as a West period.
inline constexpr Row kKvCeilingEast[] = {
    {{1991, 1}, 2250, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1992, 1}, 3600, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1993, 1}, 3975, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1994, 1}, 4425, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1995, 1}, 4800, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1996, 1}, 5100, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1997, 1}, 5325, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1998, 1}, 5250, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{1999, 1}, 5400, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{2000, 1}, 5325, "§ 223 Abs. 3 SGB V (75 % der RV-Grenze Ost)"},
    {{2001, 1}, 6525, "Gesetz zur Rechtsangleichung in der GKV (bundeseinheitlich ab 2001)"},
    {{2002, 1}, 3375, "Sozialversicherungs-Rechengrößenverordnung 2002"},
    {{2003, 1}, 3450, "§ 6 Abs. 7 SGB V; Sozialversicherungs-Rechengrößenverordnung 2003"},
    {{2004, 1}, 3487.5, "Sozialversicherungs-Rechengrößenverordnung 2004"},
    {{2005, 1}, 3487.5, "Richtwert der Starteinstellungen (KVN)"},
};

// The care insurance exists from 1995 (no ceiling before).
inline constexpr Row kPvCeilingExists[] = {
    {{1991, 1}, 0, "Pflegeversicherung erst ab 1995 (SGB XI)"},
    {{1995, 1}, 1, "§ 55 Abs. 2 SGB XI (Grenze der Krankenversicherung)"},
};

// Höchstjahresarbeitsverdienst of the accident insurance (BG) in DM years; in EUR years the
// start settings name it.
inline constexpr Row kBgWageLimit[] = {
    {{1991, 1}, 144000, "§ 153 SGB VII / § 575 RVO, Satzung der Berufsgenossenschaft"},
};

} // namespace engine::params
