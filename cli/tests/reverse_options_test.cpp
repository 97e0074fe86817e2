// The reverse calculations and the breakdown on the command line: taking the options, each end
// of a search in the output and the breakdown's columns.

#include "cli/reverse_options.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cli {
namespace {

using test::CliRun;
using test::resultValue;
using test::runCli;

// Each row runs takeReverseOptions on a word list and compares the error text, the chosen search,
// the amount in cents and the breakdown flag; amounts take a decimal point, so 1800.5 gives 180050
// cents and -5 gives -500.
TEST(ReverseOptions, TakenWithTheirAmounts) {
    struct Row {
        std::vector<std::string> args;
        std::string error;
        ReverseOptions::Search search;
        long long cents;
        bool breakdown;
    } const rows[] = {
        {{"--gross", "3000", "--gross-for-payout", "1800.5"},
         "",
         ReverseOptions::Search::Payout,
         180050,
         false},
        {{"--net-one-off", "-5", "--breakdown"}, "", ReverseOptions::Search::NetOneOff, -500, true},
        {{"--gross-for-cost"},
         "--gross-for-cost erwartet einen Betrag",
         ReverseOptions::Search::None,
         0,
         false},
        {{"--gross-for-cost", "viel"},
         "Kein Betrag für --gross-for-cost: viel",
         ReverseOptions::Search::None,
         0,
         false},
        {{"--gross-for-cost", "1", "--net-one-off", "2"},
         "Nur eine Rückrechnung je Fall: --net-one-off",
         ReverseOptions::Search::Cost,
         100,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.front());
        std::vector<std::string> args = row.args;
        ReverseOptions options;
        const std::optional<std::string> error = takeReverseOptions(args, options);
        EXPECT_EQ(error.value_or(""), row.error);
        // The option fields are compared on error too: after a second reverse option the first
        // search and its amount, Cost and 100 cents, stay set and the message names the second.
        EXPECT_EQ(options.search, row.search);
        EXPECT_EQ(options.amount, engine::Money::fromCents(row.cents));
        EXPECT_EQ(options.breakdown, row.breakdown);
        if (row.error.empty()) {
            // Only the first successful row has words besides reverse options (--gross 3000), so
            // two words remain; in the other every word is taken.
            EXPECT_EQ(args.size(), row.args.size() == 4 ? 2u : 0u);
        }
    }
}

// Runs whole command lines and checks how each search ended, through the SearchEnd and
// SearchReached result lines.
TEST(ReverseOptions, EveryEndInTheOutput) {
    const CliRun found =
        runCli({"--year", "2004", "--gross", "2000", "--gross-for-payout", "1500"});
    ASSERT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(resultValue(found.out, "SearchEnd"), "found");
    EXPECT_EQ(resultValue(found.out, "Payout"), "1500.00");
    EXPECT_EQ(resultValue(found.out, "SearchReached"), "1500.00");

    // In 2001 an EUR payout of 1000 appears as 1955.83, i.e. 1000 times the fixed rate of 1.95583
    // DM per euro.
    const CliRun eur = runCli({"--year", "2001", "--gross-for-eur-payout", "1000"});
    EXPECT_EQ(resultValue(eur.out, "Payout"), "1955.83");

    // A payout of 25000 is out of reach: SearchEnd reads above-limit and SearchReached stays
    // empty.
    const CliRun above = runCli({"--year", "2001", "--gross-for-payout", "25000"});
    EXPECT_EQ(resultValue(above.out, "SearchEnd"), "above-limit");
    EXPECT_EQ(resultValue(above.out, "SearchReached"), "");

    const CliRun cost = runCli({"--year", "2004", "--class", "1", "--gross-for-cost", "30500"});
    EXPECT_EQ(resultValue(cost.out, "SearchEnd"), "found");
    EXPECT_EQ(resultValue(cost.out, "EmployerCost"), "30500.00");

    // The same EUR search in 2004 is refused with exit status 2.
    const CliRun refused = runCli({"--year", "2004", "--gross-for-eur-payout", "1000"});
    EXPECT_EQ(refused.exit, 2);
    // Neither in a batch nor as JSON: both would lose the end of the search.
    EXPECT_EQ(runCli({"--json", "--gross-for-payout", "1000"}).exit, 2);
    EXPECT_EQ(runCli({"--batch", "--breakdown"}).exit, 2);
}

// With --breakdown a breakdown line holds three tab-separated columns; the check ties the last
// column of the wage-tax line to the WageTaxMonthly result.
TEST(ReverseOptions, NetOneOffWithTheBreakdown) {
    const CliRun small =
        runCli({"--year", "2001", "--gross", "4000", "--net-one-off", "200", "--breakdown"});
    ASSERT_EQ(small.exit, 0) << small.err;
    EXPECT_EQ(resultValue(small.out, "SearchEnd"), "found");
    // Month, difference and sum of the wage tax; the month is the wage tax before.
    const std::string tax = resultValue(small.out, "Breakdown.AN.Lohnsteuer");
    EXPECT_EQ(std::count(tax.begin(), tax.end(), '\t'), 2);
    EXPECT_TRUE(tax.ends_with("\t" + resultValue(small.out, "WageTaxMonthly")));

    // A second case, in September 2004 with a larger one-off amount, must also end found and carry
    // an employer RV line in the breakdown.
    const CliRun large = runCli({"--year", "2004", "--month", "9", "--gross", "3000",
                                 "--net-one-off", "2000", "--breakdown"});
    ASSERT_EQ(large.exit, 0) << large.err;
    EXPECT_EQ(resultValue(large.out, "SearchEnd"), "found");
    EXPECT_NE(resultValue(large.out, "Breakdown.AG.RV"), "");
}

} // namespace
} // namespace cli
