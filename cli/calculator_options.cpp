/*
 * Reads the side-calculator options out of the argument list and turns them into work on an
 * engine::Case. takeCalculatorOptions must come first: it removes --garnishable, --company-car,
 * --statistics and their companion switches from args into a CalculatorOptions, checking each
 * value and that every companion has its main option. applyCompanyCar then feeds the parsed car to
 * the company-car calculator, writes the benefit into the profile and recalculates. garnishableOf
 * reads the case's result, and statisticsText renders the statistics table as copy text or as
 * hand-built JSON. Errors come back as German message strings, and an empty optional means
 * success.
 */
#include "cli/calculator_options.h"

#include "calculators/company_car/company_car.h"
#include "calculators/garnishment/garnishment.h"
#include "calculators/statistics/statistics.h"
#include "cli/number_parser.h"
#include "common/number_format.h"

#include <string_view>
#include <variant>

namespace cli {

namespace {

using engine::Money;

// The car window's number boxes take up to 100 million.
constexpr std::int64_t kMaxCarCents = 100'000'000'00;
// The statistics' gross is a monthly amount of the sliders' range.
constexpr std::int64_t kMaxStatisticsCents = 30'000'99;

// Splits on every comma and keeps empty parts: "a,,b" gives three parts and "" gives one empty
// part, so an empty field still reaches the count and number checks. The views point into text,
// which must outlive them.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', from)) {
        parts.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    // The text after the last comma, or all of it when there is none, is always pushed, so there
    // is one more part than there are commas.
    parts.push_back(text.substr(from));
    return parts;
}

// Accepts 1, 2 or 4 parts: the price alone; price and distance to work; or those two plus the
// home-trip distance and the trips per month. Three parts would leave a home distance without its
// trip count, so that count is refused, as is anything above four. On an error car may hold
// nothing new, because the fields are set only after every part has parsed.
std::optional<std::string> parseCompanyCar(std::string_view value, CompanyCarOption& car) {
    const std::vector<std::string_view> parts = splitAtCommas(value);
    const std::string wrong =
        "--company-car erwartet PREIS[,KM_ARBEIT[,KM_HEIM,FAHRTEN]], nicht " + std::string(value);
    if (parts.size() == 3 || parts.size() > 4) {
        return wrong;
    }
    std::vector<Money> amounts;
    for (const std::string_view part : parts) {
        // Every part is read as a cent amount under the same 100-million limit, kilometres and
        // trip counts included. For example, "35000,12" gives a list price of 35000.00 and a
        // distance to work of 12.00.
        const std::optional<std::int64_t> cents = parseCents(part, kMaxCarCents);
        if (!cents) {
            return wrong;
        }
        amounts.push_back(Money::fromCents(*cents));
    }
    // amounts[0] always exists, because splitAtCommas returns at least one part.
    car.listPrice = amounts[0];
    if (amounts.size() >= 2) {
        car.distanceToWork = amounts[1];
    }
    if (amounts.size() == 4) {
        car.familyDistance = amounts[2];
        car.familyTripsPerMonth = amounts[3];
    }
    return std::nullopt;
}

// Switches that only mean something beside the option they belong to.
std::optional<std::string> checkCompanions(const CalculatorOptions& options) {
    if (options.companyCar) {
        if (options.driverToWork && !options.companyCar->distanceToWork) {
            return "--driver-work braucht die Entfernung zur Arbeit: --company-car PREIS,KM_ARBEIT";
        }
        if (options.driverFamilyTrips && !options.companyCar->familyDistance) {
            return "--driver-home braucht die Familienheimfahrten: "
                   "--company-car PREIS,KM_ARBEIT,KM_HEIM,FAHRTEN";
        }
    } else if (options.driverToWork || options.driverFamilyTrips || options.onePointFive) {
        return "--driver-work, --driver-home und --one-point-five gelten nur mit --company-car";
    }
    if (options.raises && !options.statisticsGross) {
        return "--raises gilt nur mit --statistics";
    }
    return std::nullopt;
}

// Escapes quote, backslash and tab; every other byte, line breaks and UTF-8 included, is copied as
// it is.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    out += '"';
}

} // namespace

// Walks args once and takes an option's value with ++i; every other word goes into rest. args is
// replaced only on success, so after an error the caller's list is unchanged, although options may
// already be partly filled.
std::optional<std::string> takeCalculatorOptions(std::vector<std::string>& args,
                                                 CalculatorOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--driver-work") {
            options.driverToWork = true;
        } else if (arg == "--driver-home") {
            options.driverFamilyTrips = true;
        } else if (arg == "--one-point-five") {
            options.onePointFive = true;
        } else if (arg == "--raises") {
            options.raises = true;
        } else if (arg == "--garnishable" || arg == "--company-car" || arg == "--statistics") {
            // An option that is the last word has no value to take.
            if (i + 1 >= args.size()) {
                return arg + " erwartet einen Wert";
            }
            const std::string& value = args[++i];
            if (arg == "--garnishable") {
                // Takes a whole count from 0 to 99: 2.5 fails because static_cast<int>(2.5) is 2,
                // which differs from 2.5.
                const std::optional<double> persons = parseNumber(value);
                if (!persons || *persons < 0 || *persons > 99 ||
                    *persons != static_cast<int>(*persons)) {
                    return "--garnishable erwartet die Zahl der Unterhaltsberechtigten 0–99, "
                           "nicht " +
                           value;
                }
                options.garnishableDependants = static_cast<int>(*persons);
            } else if (arg == "--company-car") {
                CompanyCarOption car;
                if (std::optional<std::string> bad = parseCompanyCar(value, car)) {
                    return bad;
                }
                options.companyCar = car;
            } else {
                // The monthly gross may be at most 30000.99 EUR, which is 3000099 cents.
                const std::optional<std::int64_t> cents = parseCents(value, kMaxStatisticsCents);
                if (!cents) {
                    return "--statistics erwartet ein Monatsbrutto in EUR bis 30000.99, nicht " +
                           value;
                }
                options.statisticsGross = Money::fromCents(*cents);
            }
        } else {
            rest.push_back(arg);
        }
    }
    if (std::optional<std::string> bad = checkCompanions(options)) {
        return bad;
    }
    args = std::move(rest);
    return std::nullopt;
}

// Does nothing without --company-car. The 1,5 % check reads the case's year, so the case's words
// must already have been applied.
std::optional<std::string> applyCompanyCar(engine::Case& c, const CalculatorOptions& options) {
    if (!options.companyCar) {
        return std::nullopt;
    }
    if (options.onePointFive && !calculators::onePointFiveOffered(c.profile().Year)) {
        return "--one-point-five: 1,5 % gelten erst ab 2003";
    }
    const CompanyCarOption& car = *options.companyCar;
    calculators::CompanyCarInputs in;
    in.listPrice = car.listPrice;
    in.onePointFive = options.onePointFive;
    // An absent distance turns that trip kind off and passes zero as its distance.
    in.tripsToWork = car.distanceToWork.has_value();
    in.distanceToWork = car.distanceToWork.value_or(Money{});
    in.driverToWork = options.driverToWork;
    in.familyHomeTrips = car.familyDistance.has_value();
    in.familyTripDistance = car.familyDistance.value_or(Money{});
    in.familyTripsPerMonth = car.familyTripsPerMonth;
    in.driverFamilyTrips = options.driverFamilyTrips;
    const Money total = calculators::companyCarBenefit(in).total;
    // The refusal's lines are joined after the option name. The return comes before the profile is
    // touched.
    if (const auto refusal = calculators::benefitRefusal(total, common::NumberFormat::german())) {
        std::string text = "--company-car:";
        for (const std::string& line : refusal->lines) {
            text += " " + line;
        }
        return text;
    }
    // The Money total is narrowed to the profile's float field, and the case is recalculated so
    // that its results include the benefit.
    c.profile().BenefitInKind = static_cast<float>(total.toDouble());
    c.recalculate();
    return std::nullopt;
}

// Reads NetForGarnishment from the case's current result, so it must follow any recalculation,
// such as the one applyCompanyCar makes.
Money garnishableOf(const engine::Case& c, int dependants) {
    return calculators::garnishableAmount(c.result().NetForGarnishment, dependants,
                                          c.profile().Year);
}

// Returns an empty text and no error when --statistics was not given.
StatisticsText statisticsText(const engine::Case& c, const CalculatorOptions& options, bool json) {
    StatisticsText result;
    if (!options.statisticsGross) {
        return result;
    }
    // A case with a one-off payment is refused before any statistics run.
    if (c.profile().OneOffPayment > 0) {
        result.error = std::string(calculators::kOneOffRefusal);
        return result;
    }
    calculators::StatisticsOutcome outcome =
        calculators::runStatistics(c, *options.statisticsGross, options.raises);
    // runStatistics yields either a Message refusal or the table. The refusal's lines are joined
    // with single spaces into one error.
    if (const auto* refusal = std::get_if<common::Message>(&outcome)) {
        std::string text;
        for (const std::string& line : refusal->lines) {
            text += (text.empty() ? "" : " ") + line;
        }
        result.error = text;
        return result;
    }
    const auto& table = std::get<calculators::StatisticsTable>(outcome);
    const common::NumberFormat format = common::NumberFormat::german();
    constexpr bool kEuroSymbol = false; // "€", as the view shows it by default
    if (!json) {
        // The window's copy text, with the line ends of this system.
        for (const char ch :
             calculators::statisticsClipboardText(table, false, kEuroSymbol, format)) {
            // Dropping every '\r' turns CRLF line ends into '\n'.
            if (ch != '\r') {
                result.text += ch;
            }
        }
        return result;
    }
    std::string& out = result.text;
    out += "{\"statistics\":{\"caption\":";
    appendJsonString(out, calculators::statisticsCaption(table.raises));
    out += ",\"class\":";
    appendJsonString(out, calculators::classLine(table, format));
    out += ",\"years\":[";
    // One year per column, counting up from kStatisticsFirstYear for kStatisticsYears columns.
    for (std::size_t i = 0; i < calculators::kStatisticsYears; ++i) {
        out += (i > 0 ? "," : "") +
               std::to_string(calculators::kStatisticsFirstYear + static_cast<int>(i));
    }
    out += "],\"rows\":[";
    bool firstRow = true;
    for (const calculators::StatisticsRow& row :
         calculators::statisticsRows(table, false, kEuroSymbol, format)) {
        // firstRow decides the leading comma, so the rows join as [..],[..] with no trailing
        // comma.
        out += firstRow ? "[" : ",[";
        firstRow = false;
        appendJsonString(out, row.caption);
        for (const std::string& cell : row.cells) {
            out += ',';
            appendJsonString(out, cell);
        }
        out += ']';
    }
    // Closes the rows array, the statistics object and the outer object, and ends the line with a
    // newline.
    out += "]}}\n";
    return result;
}

} // namespace cli
