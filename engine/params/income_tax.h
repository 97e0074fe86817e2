#pragma once
// The income-tax values of the wage-tax calculation: the tariff's Grundfreibetrag, entry rate and
// table step, and the allowances the wage tax deducts.

#include "engine/params/rows.h"

namespace engine::params {

// Grundfreibetrag of the Grundtabelle (per year, whole units).
inline constexpr Row kPersonalAllowance[] = {
    {{1991, 1}, 5616, "§ 32a Abs. 1 Nr. 1 EStG 1990"},
    {{1996, 1}, 12095, "§ 32a Abs. 1 Nr. 1 EStG 1996 (Jahressteuergesetz 1996)"},
    {{1998, 1}, 12365, "§ 32a Abs. 1 Nr. 1 EStG 1998"},
    {{1999, 1}, 13067, "§ 32a Abs. 1 Nr. 1 EStG 1999 (Steuerentlastungsgesetz 1999/2000/2002)"},
    {{2000, 1}, 13499, "§ 32a Abs. 1 Nr. 1 EStG 2000"},
    {{2001, 1}, 14093, "§ 32a Abs. 1 Nr. 1 EStG 2001 (Steuersenkungsgesetz)"},
    {{2002, 1}, 7235, "§ 32a Abs. 1 Nr. 1 EStG 2002"},
    {{2004, 1}, 7664, "§ 32a Abs. 1 Nr. 1 EStG 2004 (Haushaltsbegleitgesetz 2004)"},
};

// Eingangssteuersatz: the rate of the first zone, which the constant-rate mode starts with.
inline constexpr Row kEntryTaxRate[] = {
    {{1991, 1}, 0.19, "§ 32a Abs. 1 Nr. 2 EStG 1990"},
    {{1996, 1}, 0.259, "§ 32a EStG 1996"},
    {{1999, 1}, 0.239, "§ 32a EStG 1999"},
    {{2000, 1}, 0.229, "§ 32a EStG 2000"},
    {{2001, 1}, 0.199, "§ 32a EStG 2001"},
    {{2004, 1}, 0.16, "§ 32a EStG 2004"},
    {{2005, 1}, 0.15, "§ 32a EStG 2005"},
};

// The step of the wage-tax tables: the zvE is rounded down to it.
inline constexpr Row kTableStep[] = {
    {{1991, 1}, 54, "§ 32a Abs. 2 EStG (durch 54 teilbarer DM-Betrag)"},
    {{2002, 1}, 36, "§ 32a Abs. 2 EStG 2002 (durch 36 teilbarer Euro-Betrag)"},
    {{2004, 1}, 1, "§ 32a Abs. 1 EStG 2004 (volle Euro)"},
};

// The tables up to 2000 start each step at 2 (… 54·n + 2 to 54·n + 55); from 2001 at 0.
inline constexpr Row kTableStepOffset[] = {
    {{1991, 1}, 2, "Lohnsteuertabellen bis 2000 (Stufen ab 2 DM)"},
    {{2001, 1}, 0, "§ 32a Abs. 2 EStG 2001"},
};

// Kinderfreibetrag per child and year (the unit the child allowances count).
inline constexpr Row kChildAllowanceUnit[] = {
    {{1991, 1}, 2052, "§ 32 Abs. 6 EStG 1990 (4.104 DM, halber Freibetrag)"},
    {{1996, 1}, 3132, "§ 32 Abs. 6 EStG 1996 (6.264 DM, halber Freibetrag)"},
    {{1997, 1}, 3456, "§ 32 Abs. 6 EStG 1997 (6.912 DM, halber Freibetrag)"},
    {{2002, 1}, 2904, "§ 32 Abs. 6 EStG 2002 (Kinder- und Betreuungsfreibetrag, halb)"},
    {{2005, 1}, 5888, "Richtwert der Starteinstellungen (HKFB)"},
};

inline constexpr Row kEmployeeAllowance[] = {
    {{1991, 1}, 2000, "§ 9a Satz 1 Nr. 1 EStG (Arbeitnehmer-Pauschbetrag)"},
    {{2002, 1}, 1044, "§ 9a Satz 1 Nr. 1 EStG 2002"},
    {{2004, 1}, 920, "§ 9a Satz 1 Nr. 1 EStG 2004 (Haushaltsbegleitgesetz 2004)"},
};

inline constexpr Row kSpecialExpenseAllowance[] = {
    {{1991, 1}, 108, "§ 10c Abs. 1 EStG (Sonderausgaben-Pauschbetrag)"},
    {{2002, 1}, 36, "§ 10c Abs. 1 EStG 2002"},
};

inline constexpr Row kHouseholdAllowance[] = {
    {{1991, 1}, 5616, "§ 32 Abs. 7 EStG (Haushaltsfreibetrag)"},
    {{2002, 1}, 2340, "§ 32 Abs. 7 EStG 2002"},
    {{2004, 1}, 1308, "§ 32 Abs. 7 EStG 2004"},
};

// Versorgungsfreibetrag: 40 % of the pension, at most this much a month.
inline constexpr Row kPensionAllowanceCap[] = {
    {{1991, 1}, 500, "§ 19 Abs. 2 EStG (6.000 DM im Jahr)"},
    {{2002, 1}, 256, "§ 19 Abs. 2 EStG 2002 (3.072 EUR im Jahr)"},
};

// Altersentlastungsbetrag: 40 % of the other pay, at most this much a month.
inline constexpr Row kAgeReliefCap[] = {
    {{1991, 1}, 310, "§ 24a EStG (3.720 DM im Jahr)"},
    {{2002, 1}, 159, "§ 24a EStG 2002 (1.908 EUR im Jahr)"},
};

// A smaller one-off payment may be taxed as current pay; from 2004 the calculator no longer asks.
inline constexpr Row kMinSeparateOneOff[] = {
    {{1991, 1}, 300, "R 119 Abs. 2 LStR (sonstige Bezüge bis 300 DM)"},
    {{2002, 1}, 150, "R 119 Abs. 2 LStR 2002 (sonstige Bezüge bis 150 EUR)"},
    {{2004, 1}, 0, "keine Prüfung ab 2004"},
};

// The smallest pension base of a marginal job whose employee tops the pension contribution up.
inline constexpr Row kTopUpMinimumBase[] = {
    {{1991, 1}, 300, "§ 163 Abs. 8 SGB VI (Mindestbeitragsbemessungsgrundlage)"},
    {{2002, 1}, 155, "§ 163 Abs. 8 SGB VI (155 EUR)"},
};

// The step of the employer's capital-forming benefit in the settings' choice list.
inline constexpr Row kVlStep[] = {
    {{1991, 1}, 13, "Auswahlschritt der VL-Leistung des Arbeitgebers (DM)"},
    {{2002, 1}, 10, "Auswahlschritt der VL-Leistung des Arbeitgebers (EUR)"},
};

} // namespace engine::params
