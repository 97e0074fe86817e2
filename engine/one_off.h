#pragma once
// One-off payments (sonstige Bezüge): the annual-table tax and the pro-rata contributions.

#include "engine/calc_year.h"
#include "engine/money.h"
#include "engine/tax_law.h"

namespace engine {

// Whole annual tax by the annual table (no child allowances, no pension allowance).
double AnnualTax(double annualWage, int taxClass, bool specialTable, const TaxLaw& law,
                 bool reliefOff);
double AnnualTax(double annualWage, int taxClass, bool specialTable, CalcYear year, bool reliefOff);

struct OneOffBranch {
    double amount;      // E′: the contribution-liable one-off amount
    double monthlyBase; // W
    double rate;        // total rate, %
    double ceiling;     // monthly
    int months;         // m
    int method;         // 0 simple, 1 exact
    int svDays;         // D
    double liableSoFar; // S
};

// The SV-liable part of the one-off payment left under the pro-rata annual ceiling.
double OneOffLiablePart(const OneOffBranch& b);
// The half-share contribution on that part.
Money OneOffContribution(const OneOffBranch& b);

// Both of one branch from one evaluation of the liable part.
struct OneOffShare {
    double liablePart;
    Money contribution;
};
OneOffShare OneOffShareOf(const OneOffBranch& b);

} // namespace engine
