/*
 * Computes each spouse's monthly tax in classes III, IV and V, sums the three pairings III/V,
 * V/III and IV/IV, and marks the cheapest. From 1996, a second block computes the same sums
 * without child allowances but minus child benefit, and that block can take the mark. annualTaxes
 * gives yearly tariff amounts; cell turns one into a monthly figure with solidarity surcharge and
 * church tax; cellsOf assembles a spouse's six cells. printLines renders inputs and results as
 * text lines, and couplesDocument lays those lines out on pages.
 */
#include "couples/couples_comparison.h"

#include "engine/recalculate.h"
#include "engine/surcharges.h"
#include "engine/tariff.h"
#include "engine/wage_tax.h"
#include "engine/year_tables.h"
#include "presentation/amount_text.h"

#include <cmath>

namespace couples {

namespace {

using engine::CalcYear;
using engine::Money;

// The annual taxes of one spouse, with and without child allowances.
struct AnnualTaxes {
    // Yearly amounts in currency units; the suffix Without means computed with no child
    // allowances.
    double three, four, five;
    double threeWithout, fourWithout;
};

// reliefOff is handed to tariffForClass; cellsOf sets it to the opposite of in.zTable.
AnnualTaxes annualTaxes(const CouplesYear& y, const Spouse& s, bool reliefOff) {
    const engine::YearAllowances& a = engine::YearAllowances::of(y.year);
    const double e = a.employeeAllowance;
    const double special = a.specialExpenseAllowance;
    // The wage projected to the year as the monthly wage tax does it: the tariff from the wage
    // less the extra allowance, the Vorsorgepauschale from the wage without it (from 2001).
    const double wage = s.wage.toDouble() + s.vl.toDouble();
    const double extraMonthly = engine::truncateCent(s.extra, 12).toDouble();
    const engine::TableStep step =
        engine::tableStep(y.year, 12 * (wage - extraMonthly + 0.0067), 12 * (wage + 0.0067));
    // p2 is deducted in the class III computation and p1 in class IV.
    const double p1 = engine::Vorsorgepauschale(1, step.u, s.special, y.year);
    const double p2 = engine::Vorsorgepauschale(2, step.u, s.special, y.year);
    const double children = s.childAllowances * y.childAllowanceUnit;
    const auto tariff = [&](double z, int taxClass) {
        return engine::tariffForClass(engine::roundToStep(y.year, z), y.year, reliefOff, taxClass);
    };
    AnnualTaxes t{};
    // Class III uses splitting: the employee allowance is deducted once, while the special
    // allowance and child allowances are deducted twice. The rest is halved, taxed in class III
    // and doubled. For example, m 40000, e 2000, special 100, no children and p2 3000 gives 17400
    // taxed, then times two.
    t.three = 2 * tariff((step.m - e - 2 * special - 2 * children - p2) / 2, 3);
    t.four = tariff(step.m - e - special - children - p1, 4);
    // Class V deducts only the employee allowance, so it has no variant without child allowances.
    t.five = engine::ClassVTax(static_cast<float>(engine::roundToStep(y.year, step.m - e)), y.year);
    t.threeWithout = 2 * tariff((step.m - e - 2 * special - p2) / 2, 3);
    t.fourWithout = tariff(step.m - e - special - p1, 4);
    return t;
}

// The monthly cell of a tax T with the surcharges on the tax with child allowances.
Money cell(const CouplesYear& y, const CouplesInput& in, const Spouse& s, double tax,
           double surchargeBase, int splitting, int childFactor) {
    // The fraction of the yearly tax is cut off before the monthly figure is taken.
    Money value = engine::truncateCent(Money::whole(static_cast<std::int64_t>(tax)), 12);
    if (in.soli) {
        // The annual surcharge in cents is computed on surchargeBase with the splitting factor (2
        // for class III), then divided by 12 and floored to whole cents.
        const double soli = engine::SoliAnnualCents(surchargeBase, splitting, y.soliRate, y.year);
        value += Money::fromCents(Money::flooredUnits(soli / 12));
    }
    if (in.churchTax && s.church) {
        // The church base is the monthly surcharge base. Where churchChildDeduction is set, 12.50
        // comes off per child allowance times childFactor. For example, class III with 2
        // allowances takes off 12.5 × 2 × 2 = 50.
        Money base =
            engine::truncateCent(Money::whole(static_cast<std::int64_t>(surchargeBase)), 12);
        if (y.churchChildDeduction) {
            // Up to 1995: 12,50 a month per child allowance and child factor.
            base -= Money::fromDouble(12.5 * childFactor * s.childAllowances);
        }
        // A deduction larger than the base would give a negative church tax, so it is clamped to
        // zero.
        value += engine::max(engine::truncateCent(base, engine::Rate::whole(in.churchRate), 100),
                             Money());
    }
    return value;
}

SpouseCells cellsOf(const CouplesYear& y, const CouplesInput& in, const Spouse& s) {
    const AnnualTaxes t = annualTaxes(y, s, !in.zTable);
    SpouseCells c;
    // The arguments are the tax, the surcharge base, the splitting factor and the child factor.
    // The Without cells keep the with-children tax as their surcharge base, so only the tax itself
    // differs between the two blocks.
    c.three = cell(y, in, s, t.three, t.three, 2, 2);
    c.five = cell(y, in, s, t.five, t.five, 1, 0);
    c.four = cell(y, in, s, t.four, t.four, 1, 1);
    c.threeWithout = cell(y, in, s, t.threeWithout, t.three, 2, 2);
    // Class V has no child part, so both blocks show the same cell.
    c.fiveWithout = c.five;
    c.fourWithout = cell(y, in, s, t.fourWithout, t.four, 1, 1);
    return c;
}

// The cheapest of three sums; ties go to the later column.
int cheapest(const Money* sums) {
    // The first two sums compare with <=, so a tie between them keeps column 0, as in (100, 100,
    // 120), which gives 0. The third column wins any tie with the current best. sums must point at
    // three consecutive values.
    int best = sums[0] <= sums[1] ? 0 : 1;
    if (sums[2] <= sums[best]) {
        best = 2;
    }
    return best;
}

std::string line(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += part;
    }
    return text;
}

} // namespace

// The rates are rounded to four decimals, as engine::fourDecimals does, before any cell uses them.
CouplesYear CouplesYear::of(const engine::Case& c) {
    CouplesYear y;
    y.year = c.profile().Year;
    y.soliRate = engine::fourDecimals(c.profile().SoliRate);
    y.childAllowanceUnit = engine::fourDecimals(c.params().ChildAllowanceUnit);
    y.churchChildDeduction = c.params().ChurchChildDeduction;
    return y;
}

bool hasChildBenefitBlock(CalcYear year) {
    return year.year() >= 1996;
}

bool hasZTable(CalcYear year) {
    return year.year() >= 1993 && year.year() <= 1995;
}

CouplesResult compareCouples(const CouplesYear& year, const CouplesInput& input) {
    CouplesResult r;
    r.wife = cellsOf(year, input, input.wife);
    r.husband = cellsOf(year, input, input.husband);
    // Column order is wife III with husband V, wife V with husband III, then both in IV. marked
    // indexes these three sums.
    r.sums[0] = r.wife.three + r.husband.five;
    r.sums[1] = r.wife.five + r.husband.three;
    r.sums[2] = r.wife.four + r.husband.four;
    r.marked = cheapest(&r.sums[0]);
    r.secondBlock = hasChildBenefitBlock(year.year);
    if (r.secondBlock) {
        // Subtracting the same child benefit from each sum makes the second block comparable with
        // the first.
        r.sums[3] = r.wife.threeWithout + r.husband.fiveWithout - input.childBenefit;
        r.sums[4] = r.wife.fiveWithout + r.husband.threeWithout - input.childBenefit;
        r.sums[5] = r.wife.fourWithout + r.husband.fourWithout - input.childBenefit;
        const int second = 3 + cheapest(&r.sums[3]);
        // The child allowances win only when strictly cheaper than the child benefit.
        if (!(r.sums[static_cast<std::size_t>(r.marked)] <
              r.sums[static_cast<std::size_t>(second)])) {
            r.marked = second;
        }
    }
    return r;
}

Money defaultChildBenefit(double childAllowances, CalcYear year) {
    return Money::fromDouble(engine::ChildBenefit(static_cast<float>(childAllowances), true, year));
}

bool vlRefused(Money vl, CalcYear year) {
    return year.year() < 1999 && vl > Money::whole(kMaxVlBefore1999);
}

std::string countText(double childAllowances, const common::NumberFormat& format) {
    // Counts are rounded to halves. 1.5 gives 3 halves and prints "1" plus the decimal separator
    // plus "5"; 0.25 rounds to 1 half and prints "0" followed by the separator and "5".
    const int halves = static_cast<int>(std::lround(childAllowances * 2));
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0) {
        text += format.decimal + "5";
    }
    return text;
}

std::string validityText(CalcYear year) {
    return "Angaben gültig für  " + std::to_string(year.year());
}

std::vector<std::string> printLines(const CouplesYear& year, const CouplesInput& in,
                                    const CouplesResult& r, const CouplesPrint& print,
                                    const common::NumberFormat& format) {
    // Every amount is right-aligned to 12 characters so that the columns line up in the monospaced
    // body.
    const auto amount = [&](Money m) {
        return presentation::rightAligned(presentation::AmountText(m, print.currencySuffix, format),
                                          12);
    };
    const std::string specialNote = ", besondere Tabelle";
    const bool from1996 = hasChildBenefitBlock(year.year);
    std::vector<std::string> entries;
    entries.push_back(
        "Kinderfreibeträge der Ehefrau:   " + countText(in.wife.childAllowances, format) +
        (in.wife.special ? specialNote : ""));
    entries.push_back(
        "Kinderfreibeträge des Ehemannes: " + countText(in.husband.childAllowances, format) +
        (in.husband.special ? specialNote : ""));
    entries.push_back(in.soli ? "Solibeitrag hinzurechnen" : (in.churchTax ? "" : "\n"));
    std::string church;
    if (in.churchTax) {
        church = "Kirchensteuer hinzurechnen " + std::to_string(in.churchRate) + "%";
        if (in.wife.church) {
            church += " Ehefrau";
        }
        if (in.husband.church) {
            church += " Ehemann";
        }
    }
    entries.push_back(church + "\n");
    for (const Spouse* s : {&in.wife, &in.husband}) {
        entries.push_back(s == &in.wife ? "Ehefrau" : "Ehemann");
        entries.push_back("Bruttolohn in " + print.currencyName + std::string(12, ' ') +
                          amount(s->wage));
        entries.push_back("AG-Anteil an VL zus." + std::string(8, ' ') + amount(s->vl));
        entries.push_back("zus. Frei- beträge" + std::string(5, ' ') + amount(s->extra));
        entries.push_back("\n");
    }
    entries.back() = "\n\n"; // after the husband's block two empty lines more
    const auto wifeLine = [&](Money three, Money five, Money four) {
        return line({"Ehefrau", std::string(11, ' '), "3:", amount(three), "  ", "5:", amount(five),
                     "  ", "4:", amount(four)});
    };
    const auto husbandLine = [&](Money five, Money three, Money four) {
        return line({"Ehemann", std::string(11, ' '), "5:", amount(five), "  ", "3:", amount(three),
                     "  ", "4:", amount(four)});
    };
    // first is 0 for the block with child allowances and 3 for the block with child benefit.
    const auto sumLine = [&](std::size_t first) {
        return line({"Summe:", std::string(14, ' '), amount(r.sums[first]), "    ",
                     amount(r.sums[first + 1]), "    ", amount(r.sums[first + 2])});
    };
    entries.push_back("Monatliche Steuern in der Steuerklasse");
    entries.push_back(from1996 ? "(Kinderfreibeträge statt Kindergeld)\n" : "\n");
    entries.push_back(wifeLine(r.wife.three, r.wife.five, r.wife.four));
    entries.push_back(husbandLine(r.husband.five, r.husband.three, r.husband.four) + "\n");
    entries.push_back(sumLine(0));
    entries.push_back("\n\n");
    if (from1996) {
        const std::string benefit = presentation::rightAligned(
            "-" + presentation::AmountText(in.childBenefit, print.currencySuffix, format), 12);
        entries.push_back("Monatliche Steuern in der Steuerklasse");
        entries.push_back("(Kindergeld statt Kinderfreibeträge)\n");
        entries.push_back(wifeLine(r.wife.threeWithout, r.wife.fiveWithout, r.wife.fourWithout));
        entries.push_back(
            husbandLine(r.husband.fiveWithout, r.husband.threeWithout, r.husband.fourWithout));
        entries.push_back(line(
            {"Kindergeld", std::string(10, ' '), benefit, "    ", benefit, "    ", benefit, "\n"}));
        entries.push_back(sumLine(3));
    } else {
        // Six "\n" entries, which after the split below give twelve empty lines in place of the
        // second block.
        for (int i = 20; i <= 25; ++i) {
            entries.push_back("\n");
        }
    }
    entries.push_back("\n\n\n");
    // Both footer entries are still pushed as empty strings when the footer is off, so they
    // produce empty lines.
    entries.push_back(print.footerOn ? "\"" + print.footerStartText + "\n" : "");
    entries.push_back(print.footerOn ? "gedruckt am " + print.date : "");

    // Each entry is a line of its own; a line break inside it adds an empty line.
    std::vector<std::string> lines;
    // An entry with k line breaks yields k+1 lines. "\n" gives two empty lines, "" gives one, and
    // "a\nb" gives "a" and "b".
    for (const std::string& entry : entries) {
        std::size_t from = 0;
        for (std::size_t at = entry.find('\n'); at != std::string::npos;
             at = entry.find('\n', from)) {
            lines.push_back(entry.substr(from, at - from));
            from = at + 1;
        }
        lines.push_back(entry.substr(from));
    }
    return lines;
}

// The title sits at 25 mm from the top and the validity line two heading line heights below it;
// the monospaced body starts four heading line heights down. fittingLeft picks the left margin
// starting from 25 mm, and the body may run to the frame's full height.
output::Document couplesDocument(const std::string& title, const std::string& validity,
                                 const std::vector<std::string>& lines,
                                 const output::PageFrame& frame) {
    const output::TextStyle head{output::FontFamily::Sans, 14, true};
    const double step = output::lineHeightMm(head);
    output::Flow flow;
    flow.firstPageItems = {{25, 25, title, head}, {25, 25 + 2 * step, validity, head}};
    flow.lines = lines;
    flow.style = {output::FontFamily::Mono, 12, false};
    flow.leftMm = output::fittingLeft(25, lines, flow.style, frame);
    flow.topMm = 25 + 4 * step;
    flow.limitMm = frame.heightMm;
    return output::layoutFlow(flow, frame, title);
}

} // namespace couples
