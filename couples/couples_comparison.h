#pragma once
// The tax-class choice of a married couple (Steuerklassenwahl bei Eheleuten): the monthly taxes
// of both spouses in III/V, V/III and IV/IV from their wages, and from 1996 the same without
// child allowances against the child benefit (Familienleistungsausgleich). The cheapest sum is
// marked. Computed from the engine's tariff functions with the year values of the case; the
// case itself is never changed.

#include "common/number_format.h"
#include "engine/case.h"
#include "engine/money.h"
#include "output/page_model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace couples {

// The year values the comparison computes from.
struct CouplesYear {
    engine::CalcYear year{104};
    double soliRate = 0; // the case's rate for its month
    double childAllowanceUnit = 0;
    bool churchChildDeduction = false;

    static CouplesYear of(const engine::Case& c);
};

struct Spouse {
    engine::Money wage;  // monthly gross
    engine::Money vl;    // employer's capital-forming share paid on top, monthly
    engine::Money extra; // additional annual allowance of the tax card
    bool special = false;
    double childAllowances = 0; // 0, 0,5 … 4
    bool church = false;
};

struct CouplesInput {
    Spouse wife;
    Spouse husband;
    bool zTable = true; // the 1993–1995 relief applies
    bool soli = true;
    bool churchTax = false;
    int churchRate = 8;
    engine::Money childBenefit;
};

// One spouse's monthly cells: III, V and IV with child allowances, and from 1996 III, V and IV
// without them (the surcharges still on the tax with child allowances).
struct SpouseCells {
    engine::Money three, five, four;
    engine::Money threeWithout, fiveWithout, fourWithout;
};

struct CouplesResult {
    SpouseCells wife;
    SpouseCells husband;
    // Sums 0–2 (III/V, V/III, IV/IV with child allowances) and 3–5 (with child benefit).
    std::array<engine::Money, 6> sums{};
    int marked = 2; // the cheapest sum
    bool secondBlock = false;
};

// The child-benefit block exists from 1996.
bool hasChildBenefitBlock(engine::CalcYear year);
// The Z-table box is offered for 1993–1995.
bool hasZTable(engine::CalcYear year);

CouplesResult compareCouples(const CouplesYear& year, const CouplesInput& input);

// The child benefit for a child-allowance count.
engine::Money defaultChildBenefit(double childAllowances, engine::CalcYear year);

// Before 1999 the capital-forming share is at most 78 a month.
inline constexpr int kMaxVlBefore1999 = 78;
bool vlRefused(engine::Money vl, engine::CalcYear year);

// Longest text the amount fields take.
inline constexpr int kFieldLength = 12;

// A child-allowance count as the report prints it: "0", "1,5", "2".
std::string countText(double childAllowances, const common::NumberFormat& format);

// What the print needs beyond the input and the result.
struct CouplesPrint {
    std::string title;
    std::string currencyName;   // of the wage column ("DM", "EUR", "€")
    std::string currencySuffix; // of the amounts
    bool footerOn = false;
    std::string footerStartText;
    std::string date;
};

// The body lines of the printed comparison (Courier New 12), empty lines included.
std::vector<std::string> printLines(const CouplesYear& year, const CouplesInput& input,
                                    const CouplesResult& result, const CouplesPrint& print,
                                    const common::NumberFormat& format);

inline constexpr char kWindowTitle[] =
    "Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich";
// "Angaben gültig für " and the year as a number with its leading blank.
std::string validityText(engine::CalcYear year);

// The page: the title and the validity line in Arial 14 bold from 25 mm, each followed by an
// empty line, then the body lines in Courier New 12.
output::Document couplesDocument(const std::string& title, const std::string& validity,
                                 const std::vector<std::string>& lines,
                                 const output::PageFrame& frame);

} // namespace couples
