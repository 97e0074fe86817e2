/*
 * Parses the reverse-calculation switches and runs the chosen search on a case, reporting the
 * outcome as tab-separated name/value lines. takeReverseOptions records at most one search with
 * its amount, plus the --breakdown flag. runReverse then checks preconditions and calls the
 * matching reverse:: search, copying the searched case back into c when the search applied. When
 * requested, it also appends every breakdown row computed from the final case.
 */
#include "cli/reverse_options.h"

#include "breakdown/breakdown.h"
#include "cli/number_parser.h"
#include "cli/number_text.h"
#include "reverse/gross_search.h"
#include "reverse/reverse_texts.h"

namespace cli {

namespace {

using engine::Money;

std::string moneyText(Money m) {
    char buffer[kNumberTextSize];
    return std::string(buffer, writeMoney(buffer, m));
}

std::string_view endName(reverse::SearchEnd end) {
    switch (end) {
    case reverse::SearchEnd::Found:
        return "found";
    case reverse::SearchEnd::Nearest:
        return "nearest";
    case reverse::SearchEnd::Unreachable:
        return "unreachable";
    case reverse::SearchEnd::AboveLimit:
        return "above-limit";
    }
    // Reached only for a value outside the four named ends, giving an empty name.
    return "";
}

// Only Found and Nearest carry a usable case, so only they replace the case and print
// SearchReached and SearchValue.
bool applied(const reverse::SearchOutcome& outcome) {
    return outcome.end == reverse::SearchEnd::Found || outcome.end == reverse::SearchEnd::Nearest;
}

std::string outcomeText(const reverse::SearchOutcome& outcome) {
    std::string text = "SearchEnd\t" + std::string(endName(outcome.end)) + "\n";
    if (applied(outcome)) {
        text += "SearchReached\t" + moneyText(outcome.reached) + "\nSearchValue\t" +
                moneyText(outcome.value) + "\n";
    }
    return text;
}

std::string breakdownText(const breakdown::Breakdown& b) {
    std::string text;
    const auto row = [&](std::string_view block, std::string_view caption,
                         const breakdown::Cells& c) {
        // Each row reads Breakdown.AN.caption or Breakdown.AG.caption, then month, middle and sum
        // separated by tabs.
        text += "Breakdown." + std::string(block) + "." + std::string(caption) + "\t" +
                moneyText(c.month) + "\t" + moneyText(c.middle) + "\t" + moneyText(c.sum) + "\n";
    };
    for (std::size_t i = 0; i < breakdown::kEmployeeRows; ++i) {
        row("AN", breakdown::kEmployeeCaptions[i], b.employee[i]);
    }
    // The employee total row follows the employee rows and precedes the employer rows.
    row("AN", "AN-Abgaben:", b.employeeTotal);
    for (std::size_t i = 0; i < breakdown::kEmployerRows; ++i) {
        row("AG", breakdown::kEmployerCaptions[i], b.employer[i]);
    }
    return text;
}

} // namespace

std::optional<std::string> takeReverseOptions(std::vector<std::string>& args,
                                              ReverseOptions& options) {
    using Search = ReverseOptions::Search;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        Search search = Search::None;
        if (arg == "--breakdown") {
            options.breakdown = true;
            continue;
        }
        if (arg == "--gross-for-payout") {
            search = Search::Payout;
        } else if (arg == "--gross-for-eur-payout") {
            search = Search::EurPayout;
        } else if (arg == "--gross-for-cost") {
            search = Search::Cost;
        } else if (arg == "--net-one-off") {
            search = Search::NetOneOff;
        } else {
            rest.push_back(arg);
            continue;
        }
        // A second search switch, even the same one repeated, is an error; --breakdown may stand
        // anywhere and any number of times.
        if (options.search != Search::None) {
            return "Nur eine Rückrechnung je Fall: " + arg;
        }
        if (i + 1 >= args.size()) {
            return arg + " erwartet einen Betrag";
        }
        const std::optional<double> number = parseNumber(args[++i]);
        // A value parseNumber rejects, or one beyond a billion either way, is refused. Negative
        // amounts pass here and are judged per search in runReverse.
        if (!number || *number > 1e9 || *number < -1e9) {
            return "Kein Betrag für " + arg + ": " + args[i];
        }
        options.search = search;
        options.amount = Money::fromDouble(*number).roundedToCents();
    }
    args = std::move(rest);
    return std::nullopt;
}

ReverseRun runReverse(engine::Case& c, const ReverseOptions& options) {
    using Search = ReverseOptions::Search;
    ReverseRun run;
    std::optional<breakdown::NetOneOffBefore> netBefore;
    const Money amount = options.amount;
    // Every outcome adds its SearchEnd line, but c changes only when the search applied.
    const auto apply = [&](const reverse::SearchOutcome& outcome) {
        if (applied(outcome)) {
            c = outcome.searched;
        }
        run.text += outcomeText(outcome);
    };
    switch (options.search) {
    case Search::None:
        break;
    case Search::Payout:
    case Search::EurPayout:
    case Search::Cost: {
        // The year check comes before the amount checks, so a wrong year is reported even for a
        // zero amount. Each refusal returns before c is touched and without a breakdown.
        if (options.search == Search::EurPayout && !c.profile().Year.isDm()) {
            run.error = "--gross-for-eur-payout gilt nur für die Jahre 1992–2001";
            return run;
        }
        if (amount < Money()) {
            run.error = "Der Betrag darf nicht negativ sein";
            return run;
        }
        // A zero target needs no search: grossForZero sets the case, and the text has no reached
        // or searched value.
        if (amount == Money()) {
            c = reverse::grossForZero(c);
            run.text += "SearchEnd\tfound\n";
            break;
        }
        if (options.search == Search::Cost) {
            apply(reverse::grossForCost(c, amount));
        } else {
            apply(reverse::grossForPayout(
                c, options.search == Search::EurPayout ? reverse::dmTargetOfEur(amount) : amount));
        }
        break;
    }
    case Search::NetOneOff:
        switch (reverse::netOneOffPath(c, amount)) {
        case reverse::NetOneOffPath::Nothing:
            break;
        case reverse::NetOneOffPath::Cleared:
            c = reverse::clearedOneOff(c);
            break;
        case reverse::NetOneOffPath::Small: {
            if (c.profile().OneOffPayment > 0) {
                run.error = reverse::grossOneOffFirstRefusal().lines.front();
                return run;
            }
            const engine::CalcResult before = c.result();
            const reverse::SearchOutcome outcome =
                reverse::grossForPayout(c, c.result().Payout.roundedToCents() + amount);
            // The result before the search is kept for the breakdown only when the search applied
            // to c.
            if (applied(outcome)) {
                netBefore = breakdown::NetOneOffBefore{before};
            }
            apply(outcome);
            break;
        }
        case reverse::NetOneOffPath::Large:
            if (c.refusesOneOff()) {
                run.error = "Eine Berechnung mit Einmalzahlungen ist für geringfügige "
                            "Beschäftigung oder in der Gleitzone leider nicht möglich!";
                return run;
            }
            apply(reverse::largeNetOneOff(c, amount));
            break;
        }
        break;
    }
    if (options.breakdown) {
        // The breakdown is taken from c after any search, so it shows the searched case. With the
        // Nothing path or no search it shows c as given.
        run.text += breakdownText(breakdown::computeBreakdown(c, netBefore));
    }
    return run;
}

} // namespace cli
