// --trace: the steps of the calculation after the result lines, or as a "Trace" member in JSON.

#include "cli/tests/cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using cli::test::resultValue;
using cli::test::runCli;

// "123.45" as the trace shows it in a DM year.
std::string germanDm(std::string value) {
    // Turns "123.45" into "123,45 DM", with the decimal comma and currency that the trace uses in
    // a DM year.
    std::replace(value.begin(), value.end(), '.', ',');
    return value + " DM";
}

// 1998 is a DM year, so the trace amounts carry the DM suffix.
TEST(TraceOption, TextFollowsTheResultsWithStepsInTheCaseCurrency) {
    const auto run = runCli({"--year", "1998", "--gross", "3000", "--trace"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::size_t heading = run.out.find("\nBerechnungsweg\n");
    ASSERT_NE(heading, std::string::npos) << run.out;
    // The result lines stand before the trace, unchanged.
    EXPECT_EQ(resultValue(run.out.substr(0, heading + 1), "WageTaxMonthly"),
              resultValue(runCli({"--year", "1998", "--gross", "3000"}).out, "WageTaxMonthly"));
    // The trace is cut from its heading onward, so no match can come from the result lines above
    // it.
    const std::string trace = run.out.substr(heading);
    // The wage-tax step must quote the same figure as the WageTaxMonthly result line, rewritten by
    // germanDm.
    EXPECT_NE(trace.find("] Lohnsteuer: " + germanDm(resultValue(run.out, "WageTaxMonthly")) +
                         " — der größere Wert (§ 38a Abs. 3 EStG, § 39b Abs. 2 EStG)\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("RV-Beitragsbemessungsgrenze West 1998: "), std::string::npos);
    EXPECT_NE(trace.find("§ 10c EStG"), std::string::npos);
}

TEST(TraceOption, JsonCarriesTheStepsAsAnArrayInTheSameObject) {
    const auto run = runCli({"--json", "--trace", "--year", "2004", "--gross", "2000"});
    ASSERT_EQ(run.exit, 0) << run.err;
    // With --json the result and its trace stay on one line: the output holds exactly one newline.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    // The Trace member follows the empty notices member inside the same object, and its first step
    // has index 0.
    EXPECT_NE(run.out.find("\"notices\":[],\"Trace\":[{\"index\":0,"), std::string::npos)
        << run.out.substr(0, 400);
    EXPECT_NE(run.out.find("\"field\":\"WageTaxMonthly\",\"name\":\"Lohnsteuer\","),
              std::string::npos);
    EXPECT_NE(run.out.find("{\"kind\":\"step\",\"name\":\"Lohnsteuer Jahr\""), std::string::npos);
    // The output ends by closing the last operands array, its step object, the Trace array and the
    // result object.
    EXPECT_TRUE(run.out.ends_with("]}]}\n"));
}

TEST(TraceOption, RefusedWhereThereIsNoSingleResult) {
    // Batch, CSV and report runs are each refused with status 2, the message in err and nothing in
    // out.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--batch", "--trace"},
                                                 {"--trace", "--csv"},
                                                 {"--trace", "--report", "1"}}) {
        const auto run = runCli(args);
        EXPECT_EQ(run.exit, 2);
        EXPECT_NE(run.err.find("--trace ergänzt die Ergebnisse eines Falls"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
