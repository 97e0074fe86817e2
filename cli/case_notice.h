#pragma once
// What an action wants the user to be told, as the calculator would show it in a message box;
// here a short German line. Notices never make the input bad.

#include <string_view>

namespace cli {

enum class CaseNotice : unsigned char {
    Preview2005,
    ConversionRefused,
    OneOffRefused,
    ChildAllowanceTaxNote,
    // The marginal options were not taken; the wording depends on the period (the 2 % flat tax
    // exists from April 2003, before that option 0 means tax-free).
    MarginalLowEarnerTaxFree,
    MarginalLowEarnerFlatTax,
    MarginalExemptTaxFree,
    MarginalExemptFlatTax,
    // The settings dialog would not close with such a small one-off payment.
    OneOffBelowMinimumDm,
    OneOffBelowMinimumEur,
};

std::string_view noticeText(CaseNotice notice);

} // namespace cli
