/*
 * Reads the couples' tax-class comparison options out of the argument list and turns a case plus
 * those options into the comparison's text. takeCouplesOptions fills a CouplesOptions from the
 * --couples words and leaves every other word in args for the case, using pair and spouses for the
 * two kinds of value. couplesText takes the year from the case, completes the input and appends a
 * line naming the cheapest combination.
 */
#include "cli/couples_options.h"

#include "cli/number_parser.h"
#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"

namespace cli {

namespace {

// Every amount option here shares this bound: 999999999.99 is accepted, 1000000000.00 is refused.
constexpr std::int64_t kMaxFieldCents = 99999999999; // twelve characters, as the window's fields

// "W,H" (or "W" alone where allowed, the husband taking the same) as two amounts.
std::optional<std::string> pair(const std::string& option, const std::string& value,
                                engine::Money& wife, engine::Money& husband, bool single) {
    // Without a comma, substr(0, npos) takes the whole value and the husband's text repeats it,
    // which only single allows. "2000,1500" gives 200000 and 150000 cents, while "1,2,3" fails
    // because "2,3" is no amount; the outputs change only on success.
    const std::size_t comma = value.find(',');
    const std::string first = value.substr(0, comma);
    const std::string second = comma == std::string::npos ? first : value.substr(comma + 1);
    const auto w = parseCents(first, kMaxFieldCents);
    const auto h = parseCents(second, kMaxFieldCents);
    if (!w || !h || (comma == std::string::npos && !single)) {
        return option + " erwartet zwei Beträge EHEFRAU,EHEMANN mit Dezimalpunkt, nicht " + value;
    }
    wife = engine::Money::fromCents(*w);
    husband = engine::Money::fromCents(*h);
    return std::nullopt;
}

std::optional<std::string> spouses(const std::string& option, const std::string& value, bool& wife,
                                   bool& husband) {
    if (value != "wife" && value != "husband" && value != "both") {
        return option + " erwartet wife, husband oder both, nicht " + value;
    }
    // both leaves both flags true; wife or husband sets the named one and clears the other.
    wife = value != "husband";
    husband = value != "wife";
    return std::nullopt;
}

} // namespace

std::optional<std::string> takeCouplesOptions(std::vector<std::string>& args,
                                              CouplesOptions& options) {
    std::vector<std::string> rest;
    bool other = false;
    couples::CouplesInput& in = options.input;
    // args is replaced only at the end, so an error returns with the list as it came, though
    // options may already be partly filled.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // These two switches take no value; every other word starting with --couples, even an
        // unknown one such as --couplesx, takes the next word as its value whatever it looks like.
        if (arg == "--couples-no-z-table" || arg == "--couples-no-soli") {
            (arg == "--couples-no-soli" ? in.soli : in.zTable) = false;
            other = true;
            continue;
        }
        if (!arg.starts_with("--couples")) {
            rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            return arg + " erwartet einen Wert";
        }
        const std::string& value = args[++i];
        std::optional<std::string> bad;
        if (arg == "--couples") {
            options.wanted = true;
            bad = pair(arg, value, in.wife.wage, in.husband.wage, false);
        } else if (arg == "--couples-vl") {
            bad = pair(arg, value, in.wife.vl, in.husband.vl, false);
        } else if (arg == "--couples-extra") {
            bad = pair(arg, value, in.wife.extra, in.husband.extra, false);
        } else if (arg == "--couples-benefit") {
            const auto cents = parseCents(value, kMaxFieldCents);
            if (!cents) {
                return arg + " erwartet einen Betrag mit Dezimalpunkt, nicht " + value;
            }
            in.childBenefit = engine::Money::fromCents(*cents);
            options.benefitGiven = true;
        } else if (arg == "--couples-children") {
            engine::Money w, h;
            bad = pair(arg, value, w, h, true);
            // Allowances are counted as cents of a Money, so 1.5 is 150 and passes, 1.25 is 125
            // and fails the step of 50, and 4.5 is above four and fails.
            const auto valid = [](engine::Money m) {
                return m.cents() % 50 == 0 && m <= engine::Money::whole(4);
            };
            if (!bad && (!valid(w) || !valid(h))) {
                bad =
                    arg + " erwartet Kinderfreibeträge 0 bis 4 in halben Schritten, nicht " + value;
            }
            in.wife.childAllowances = w.toDouble();
            in.husband.childAllowances = h.toDouble();
        } else if (arg == "--couples-special") {
            bad = spouses(arg, value, in.wife.special, in.husband.special);
        } else if (arg == "--couples-church-for") {
            bad = spouses(arg, value, in.wife.church, in.husband.church);
        } else if (arg == "--couples-church") {
            if (value != "8" && value != "9") {
                return arg + " erwartet 8 oder 9, nicht " + value;
            }
            in.churchTax = true;
            in.churchRate = value[0] - '0';
        } else {
            return "unbekannte Option " + arg;
        }
        if (bad) {
            return bad;
        }
        // Marks any value option besides --couples; it is checked only after the loop, so
        // --couples may come before or after the options it enables.
        other = other || arg != "--couples";
    }
    if (other && !options.wanted) {
        return "die Optionen des Paarvergleichs gelten mit --couples EHEFRAU,EHEMANN";
    }
    args = std::move(rest);
    return std::nullopt;
}

std::string couplesText(const engine::Case& c, const CouplesOptions& options) {
    const couples::CouplesYear year = couples::CouplesYear::of(c);
    couples::CouplesInput in = options.input;
    // A year with no solidarity rate switches the surcharge off even when the command line did
    // not.
    in.soli = in.soli && year.soliRate > 0;
    if (!options.benefitGiven) {
        in.childBenefit = couples::defaultChildBenefit(in.wife.childAllowances, year.year);
    }
    const common::NumberFormat format = common::NumberFormat::german();
    const couples::CouplesResult result = couples::compareCouples(year, in);
    const couples::CouplesPrint print{couples::kWindowTitle,
                                      presentation::inputCurrency(year.year, false),
                                      std::string(presentation::CurrencySuffix(year.year, false)),
                                      false,
                                      {},
                                      {}};
    std::string text =
        std::string(couples::kWindowTitle) + "\n" + couples::validityText(year.year) + "\n\n";
    std::vector<std::string> lines = couples::printLines(year, in, result, print, format);
    // Trailing empty lines are dropped so exactly one blank line separates the page from the
    // closing line.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    static constexpr const char* kColumns[] = {"Ehefrau 3, Ehemann 5", "Ehefrau 5, Ehemann 3",
                                               "Ehefrau 4, Ehemann 4"};
    // marked % 3 picks the tax-class column and, when there is a second block, marked < 3 picks
    // the wording: 4 reads "Ehefrau 5, Ehemann 3 (Kindergeld statt Kinderfreibeträge)". The sum
    // shown is sums[marked] itself.
    const auto marked = static_cast<std::size_t>(result.marked);
    text += "\nGünstigste Kombination: " + std::string(kColumns[marked % 3]) +
            (result.secondBlock ? (marked < 3 ? " (Kinderfreibeträge statt Kindergeld)"
                                              : " (Kindergeld statt Kinderfreibeträge)")
                                : "") +
            ", Summe " +
            presentation::AmountText(result.sums[marked],
                                     presentation::CurrencySuffix(year.year, false), format) +
            "\n";
    return text;
}

} // namespace cli
