/*
 * Tests the options that drive extra calculators: the company-car benefit, the garnishable amount,
 * the wage statistics table and the errors each can raise. Runs go through runCli; benefits are
 * read from the JSON profile, results from the text lines via resultValue, and the garnishable
 * amount is checked against calculators::garnishableAmount applied to the net the output shows.
 */
#include "cli/calculator_options.h"
#include "cli/tests/cli_run.h"

#include "calculators/garnishment/garnishment.h"
#include "engine/calc_year.h"
#include "engine/money.h"

#include <charconv>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace cli {
namespace {

using test::resultValue;
using test::runCli;

// The benefit in kind the case took over, from the profile of the JSON output.
std::string benefitInKind(const std::string& json) {
    // Returns the text between the key and the next comma, i.e. the number as the JSON writes it,
    // such as "574.4", or "(none)" when the key is missing.
    const std::string key = "\"BenefitInKind\":";
    const std::size_t at = json.find(key);
    if (at == std::string::npos) {
        return "(none)";
    }
    const std::size_t from = at + key.size();
    return json.substr(from, json.find(',', from) - from);
}

TEST(CalculatorOptions, CompanyCarBenefitIsTakenIntoTheCase) {
    struct Row {
        std::vector<std::string> car;
        std::string benefit;
    };
    // The rows fit a price floored to whole hundreds: 35999 gives 359, and 359 × 1.5 = 538.5 with
    // --one-point-five; the four-part row adds three parts, as its comment shows.
    const Row rows[] = {
        {{"--company-car", "35999"}, "359"},
        {{"--company-car", "35999,20"}, "574.4"},
        {{"--company-car", "35999,20", "--driver-work"}, "682.1"},
        {{"--company-car", "35999,20,300,4"}, "1436"}, // 359,00 + 215,40 + 861,60
        {{"--company-car", "35999", "--one-point-five"}, "538.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.car.back());
        std::vector<std::string> args = {"--year", "2003", "--gross", "3000", "--json"};
        args.insert(args.end(), row.car.begin(), row.car.end());
        const auto run = runCli(args);
        ASSERT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(benefitInKind(run.out), row.benefit);
    }
    // The benefit is taxed: the case was recalculated with it.
    const auto without = runCli({"--year", "2003", "--class", "1", "--gross", "3000"});
    const auto with =
        runCli({"--year", "2003", "--class", "1", "--gross", "3000", "--company-car", "35999"});
    // Same class and gross with and without the car: a different monthly wage tax shows the
    // benefit reached the calculation.
    EXPECT_NE(resultValue(without.out, "WageTaxMonthly"), resultValue(with.out, "WageTaxMonthly"));
}

TEST(CalculatorOptions, CompanyCarRefusesWhatTheBenefitBoxCannotHold) {
    // 10000000 would give a benefit above 99.999,99 and is refused; 9999999 still fits and gives
    // 99999.
    const auto run = runCli({"--year", "2003", "--gross", "3000", "--company-car", "10000000"});
    EXPECT_NE(run.exit, 0);
    EXPECT_NE(run.err.find("--company-car: Bitte im Feld \"geldwerter Vorteil\" eine Zahl von 0 "
                           "bis 99.999,99 eingeben!"),
              std::string::npos)
        << run.err;
    const auto fits =
        runCli({"--year", "2003", "--gross", "3000", "--company-car", "9999999", "--json"});
    ASSERT_EQ(fits.exit, 0) << fits.err;
    EXPECT_EQ(benefitInKind(fits.out), "99999");
}

TEST(CalculatorOptions, GarnishableAmountFollowsTheResults) {
    for (const int dependants : {0, 2, 5}) {
        SCOPED_TRACE(dependants);
        const auto run = runCli({"--year", "2003", "--class", "1", "--gross", "2500",
                                 "--garnishable", std::to_string(dependants)});
        ASSERT_EQ(run.exit, 0) << run.err;
        const std::string shown = resultValue(run.out, "Garnishable");
        // The Garnishable line comes after every result line, as the last line of the output.
        EXPECT_TRUE(run.out.ends_with("\nGarnishable\t" + shown + "\n"));
        // The garnishment table applied to the net the results show.
        const std::string netText = resultValue(run.out, "NetForGarnishment");
        double netValue = 0;
        ASSERT_EQ(std::from_chars(netText.data(), netText.data() + netText.size(), netValue).ec,
                  std::errc());
        // The parsed net goes back into Money so the garnishment table gets the same amount the
        // output shows.
        const engine::Money net = engine::Money::fromDouble(netValue);
        const engine::Money expected =
            calculators::garnishableAmount(net, dependants, engine::CalcYear::fromYear(2003));
        // Formats the expected cents with two decimals by hand, e.g. 123456 cents as "1234.56":
        // 123456 / 100 is 1234, the tens digit is 56 / 10 = 5, the last digit 6.
        EXPECT_EQ(shown, std::to_string(expected.cents() / 100) + "." +
                             std::to_string(expected.cents() % 100 / 10) +
                             std::to_string(expected.cents() % 10));
    }
    const auto json = runCli({"--gross", "2500", "--garnishable", "1", "--json"});
    // In JSON the amount follows the closing brace of an earlier object, as a member of the outer
    // object.
    EXPECT_NE(json.out.find("},\"Garnishable\":"), std::string::npos) << json.out;
}

TEST(CalculatorOptions, StatisticsWritesTheTableOrTheRefusal) {
    // With --raises the table starts with its caption, an empty line and a year header from 1992,
    // and text output uses only '\n' as line end.
    const auto raised = runCli({"--statistics", "12000", "--raises"});
    ASSERT_EQ(raised.exit, 0) << raised.err;
    EXPECT_TRUE(raised.out.starts_with(
        "Statistische Betrachtungen zur Lohnentwicklung 1992 bis 2002 (mittlere tarifliche "
        "Entgelterhöhungen berücksichtigt)\n\n\t\t1992\t"));
    const std::string grossLine = raised.out.substr(raised.out.find("\nBrutto\t"));
    EXPECT_NE(grossLine.find("\t15.300,00  €\n"), std::string::npos) << grossLine;
    EXPECT_EQ(raised.out.find('\r'), std::string::npos);

    // Raised beyond the limit of the years: no table, and nothing else written.
    const auto beyond = runCli({"--statistics", "13000", "--raises"});
    // 13000 raised over the years crosses the limit: exit 2, an empty standard output and the
    // refusal on the error stream.
    EXPECT_EQ(beyond.exit, 2);
    EXPECT_EQ(beyond.out, "");
    EXPECT_NE(beyond.err.find("Ein Brutto-Einkommen liegt über"), std::string::npos);

    // JSON wraps the same table under "statistics" with caption and rows, cells kept in German
    // format.
    const auto json = runCli({"--statistics", "1000", "--json"});
    ASSERT_EQ(json.exit, 0) << json.err;
    EXPECT_TRUE(json.out.starts_with("{\"statistics\":{\"caption\":\"Statistische")) << json.out;
    EXPECT_NE(json.out.find("\"rows\":[[\"Brutto\",\"1.000,00  €\","), std::string::npos);
}

TEST(CalculatorOptions, WrongUseIsNamed) {
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    const Row rows[] = {
        {{"--company-car", "1,2,3"}, "--company-car erwartet PREIS[,KM_ARBEIT[,KM_HEIM,FAHRTEN]]"},
        {{"--company-car", "abc"}, "--company-car erwartet"},
        {{"--company-car", "1000000000"}, "--company-car erwartet"},
        {{"--company-car", "30000", "--driver-work"}, "--driver-work braucht"},
        {{"--company-car", "30000,20", "--driver-home"}, "--driver-home braucht"},
        {{"--one-point-five"}, "gelten nur mit --company-car"},
        {{"--year", "2002", "--company-car", "30000", "--one-point-five"}, "erst ab 2003"},
        {{"--raises"}, "--raises gilt nur mit --statistics"},
        {{"--statistics", "30001"}, "--statistics erwartet"},
        {{"--garnishable", "1.5"}, "--garnishable erwartet"},
        {{"--garnishable"}, "--garnishable erwartet einen Wert"},
        {{"--garnishable", "1", "--csv"}, "--garnishable ergänzt die Ergebnisse"},
        {{"--statistics", "100", "--report", "1"}, "--statistics schreibt seine Tabelle allein"},
        {{"--year", "2003", "--one-off", "500", "--statistics", "100"},
         "Vergleich nur ohne Einmalzahlungen möglich!"},
    };
    // Each row is refused before any output: exit 2, empty standard output, and the named message
    // on the error stream.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        const auto run = runCli(row.args);
        EXPECT_EQ(run.exit, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.error), std::string::npos) << run.err;
    }
    // --garnishable belongs to a single case and is refused together with --batch.
    const auto batch = runCli({"--batch", "--garnishable", "0"}, "--gross 1000\n");
    EXPECT_EQ(batch.exit, 2);
    EXPECT_NE(batch.err.find("nicht mit --batch"), std::string::npos);
}

} // namespace
} // namespace cli
