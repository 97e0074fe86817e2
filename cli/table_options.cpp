/*
 * Takes the wage-tax table options out of the argument list and turns the filled TableOptions into
 * one page of table text. takeTableOptions walks the words once, consuming each table option with
 * its value and keeping every other word for the rest of the command line, including a --table
 * whose value is no period. tableText then fills the start and step left open from the period's
 * defaults, snaps a given start and computes the page for the case's year in German number format.
 */
#include "cli/table_options.h"

#include "cli/number_parser.h"

#include <array>

namespace cli {

namespace {

// Ten characters, as the window's fields hold.
constexpr std::int64_t kMaxFieldCents = 999999999;

// Compares value with each word in turn and, on a match, stores the word's zero-based index in
// chosen, so "year" among month, year, day, week gives 1. Otherwise chosen stays untouched and the
// message lists all words joined by '|'.
std::optional<std::string> choice(const std::string& option, const std::string& value,
                                  std::initializer_list<const char*> words, int& chosen) {
    int i = 0;
    std::string list;
    for (const char* word : words) {
        if (value == word) {
            chosen = i;
            return std::nullopt;
        }
        list += (i == 0 ? "" : "|") + std::string(word);
        ++i;
    }
    return option + " erwartet " + list + ", nicht " + value;
}

} // namespace

std::optional<std::string> takeTableOptions(std::vector<std::string>& args, TableOptions& options) {
    // Words left for the rest of the command line; args is replaced by them only at the end, so on
    // any error args still holds every word.
    std::vector<std::string> rest;
    bool tableOption = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool withValue = arg == "--table" || arg == "--table-start" ||
                               arg == "--table-step" || arg == "--table-view" ||
                               arg == "--table-value";
        if (arg == "--special-table" || arg == "--official-steps") {
            (arg == "--special-table" ? options.request.special : options.officialSteps) = true;
            tableOption = true;
            continue;
        }
        if (!withValue) {
            rest.push_back(arg);
            continue;
        }
        // This check comes before --table looks at its value, so a trailing --table is an error
        // too.
        if (i + 1 >= args.size()) {
            return arg + " erwartet einen Wert";
        }
        const std::string& value = args[i + 1];
        if (arg == "--table") {
            int period = 0;
            // A value that is no period leaves --table to the rest of the command line; i is not
            // advanced, so the value is seen next and kept as a plain word, e.g. "--table special"
            // stays as both words.
            if (choice(arg, value, {"month", "year", "day", "week"}, period)) {
                rest.push_back(arg); // the main window's "general|special"
                continue;
            }
            options.wanted = true;
            // The index is cast straight to tables::Period, so the word list above and the
            // enumerators must keep the same order.
            options.request.period = static_cast<tables::Period>(period);
        } else if (arg == "--table-start" || arg == "--table-step") {
            const std::optional<std::int64_t> cents = parseCents(value, kMaxFieldCents);
            if (!cents) {
                return arg +
                       " erwartet einen Betrag mit höchstens zwei Nachkommastellen bis "
                       "9999999.99, nicht " +
                       value;
            }
            (arg == "--table-start" ? options.start : options.step) =
                engine::Money::fromCents(*cents);
        } else if (arg == "--table-view") {
            // Only "general" or exactly ten characters, "children:" plus one digit 1 to 4, pass;
            // childClass is that digit's value, so "children:3" gives 3 while "children:5" or
            // "children:12" is refused.
            if (value == "general") {
                options.request.view = tables::TableView::General;
            } else if (value.size() == 10 && value.starts_with("children:") && value[9] >= '1' &&
                       value[9] <= '4') {
                options.request.view = tables::TableView::Children;
                options.request.childClass = value[9] - '0';
            } else {
                return "--table-view erwartet general oder children:1 bis children:4, nicht " +
                       value;
            }
        } else {
            int v = 0;
            if (auto bad = choice(arg, value, {"tax", "soli", "church8", "church9"}, v)) {
                return bad;
            }
            options.request.value = static_cast<tables::TableValue>(v);
        }
        tableOption = tableOption || arg != "--table";
        ++i;
    }
    if (tableOption && !options.wanted) {
        return "die Tabellenoptionen gelten mit --table month|year|day|week";
    }
    args = std::move(rest);
    return std::nullopt;
}

std::string tableText(const engine::Case& c, const TableOptions& options) {
    const tables::YearSnapshot year = tables::YearSnapshot::of(c);
    const tables::PeriodValues period = tables::periodValues(options.request.period, year.year);
    const bool official = options.officialSteps && tables::hasOfficialSteps(year.year);
    tables::TableRequest request = options.request;
    // As the window: the official steps take the default step, and the start snaps as Enter in
    // the start field snaps it.
    request.step = official ? period.defaultStep : options.step.value_or(period.defaultStep);
    request.start = options.start.value_or(period.defaultStart);
    // Only a start the user gave is snapped, and only with official steps or from 2001 on; a
    // default start is used as it is.
    if (options.start && (official || year.year.year() >= 2001)) {
        request.start = tables::snapStart(request.start, request.step, period.defaultStart,
                                          year.year, official);
    }
    const common::NumberFormat format = common::NumberFormat::german();
    const std::string corner = request.view == tables::TableView::Children
                                   ? tables::classCornerText(request.childClass)
                                   : tables::cornerText(official);
    const tables::TablePage page = tables::computePage(year, request, format);
    // The selection spans rows 1 to kRows and columns 1 to page.columns, so the text holds the
    // whole page.
    return tables::copyText(
        tables::tableCaption(request.period, year.year),
        tables::firstTitle(request.view, request.childClass, year.year),
        tables::secondTitle(request.value, request.view, request.special, year.year),
        tables::headerRow(request.view, corner, format), page,
        tables::GridSelection{1, tables::kRows, 1, page.columns}, format);
}

} // namespace cli
