#pragma once
// The texts of the main window that follow from the calculation year (and the currency-sign
// switch): title, currency captions, year-dependent labels, explanation-line texts and tooltip
// tags, and which year-bound controls are offered.

#include "engine/calc_year.h"

#include <array>
#include <string>
#include <string_view>

namespace presentation {

struct YearCaptions {
    std::string grossCaption; // over GeldEingabe: "DM", "€" or "EUR"
    std::string centsCaption; // over PfgEingabe: "Pfg" or "c"
    std::string childAllowanceLabel;
    std::string householdLabel;
    std::string netEntryCaption; // the menu item of the gross from net

    bool euroButtonShown = false; // and "Direkteingabe Netto (E&UR)"
    bool vwlConversionEnabled = false;
    bool retirementComparisonsEnabled = false;

    // Explanation line.
    std::string workAreaStatus; // empty: the line is emptied
    std::string taxClass2Status;
    std::string cardAllowanceStatus;
    std::string grossStatus;
    std::string soliChurchStatus;
    std::string marginalRateStatus;

    // Tooltip tags ("DBTTip:…").
    std::string grossTag;
    std::string soliTag; // empty before 1996
    std::string churchTag;
};

YearCaptions yearCaptions(engine::CalcYear year, bool eurInsteadOfSymbol);

// ProductTitle, the four-digit year, a blank and the file name in square brackets.
std::string windowTitle(engine::CalcYear year, std::string_view fileName);

// The fourteen year options "92" … "99", "00" … "04", "??05" and the years they stand for.
inline constexpr std::size_t kYearOptionCount = 14;
std::string yearOptionCaption(std::size_t index);
// The year from the last two characters of a caption: 1900 + them from 20 on, else 2000 + them.
int yearOfOptionCaption(std::string_view caption);
std::string yearOptionStatus(std::string_view caption);

// Tooltip of PauschAnz, rebuilt whenever the flat-tax rate is set.
std::string flatTaxTag(int flatTaxRate, float soliRate);

// The view button: the explanation line and the tooltip it gets for its caption.
std::string viewButtonStatus(std::string_view caption);
std::string viewButtonTag(std::string_view caption);

std::string vlStatus(bool vlAddedToGross);

// The month the calculator starts with: the month of the last day of the previous month.
int startMonth(int currentMonth);

} // namespace presentation
