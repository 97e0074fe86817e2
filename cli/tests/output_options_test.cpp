/*
 * Tests two paths for the output options. In the first, takeOutputOptions removes the report and
 * CSV words from a word list, leaves the other words in order and fills OutputOptions, or returns
 * a German message naming the bad word. In the second, runCommandLine runs a whole case with a
 * report and a CSV record and checks both land in one output stream, and that --csv is refused in
 * batch mode.
 */
#include "cli/command_line.h"
#include "cli/output_options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

TEST(OutputOptions, TakenOutOfTheWordsWithTheirValues) {
    struct Row {
        std::vector<std::string> args;
        std::vector<std::string> rest;
        int report;
        bool csv;
        bool header;
        // Expected separator code as the rows give it: -1 where no --separator is given, 1 for tab
        // and 2 for comma.
        int separator;
        std::string error;
    };
    const Row rows[] = {
        {{"--gross", "3000", "--report", "2"}, {"--gross", "3000"}, 2, false, false, -1, ""},
        {{"--csv", "--separator", "tab", "--csv-header"}, {}, 0, true, true, 1, ""},
        {{"--separator", "comma", "--csv"}, {}, 0, true, false, 2, ""},
        {{"--report", "4"}, {}, 0, false, false, -1, "--report erwartet 1, 2 oder 3, nicht 4"},
        {{"--separator"}, {}, 0, false, false, -1, "--separator erwartet einen Wert"},
        {{"--separator", "pipe"},
         {},
         0,
         false,
         false,
         -1,
         "--separator erwartet semicolon, tab oder comma, nicht pipe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.front());
        std::vector<std::string> args = row.args;
        OutputOptions options;
        const auto error = takeOutputOptions(args, options);
        EXPECT_EQ(error.value_or(""), row.error);
        // The remaining words and the option fields are compared only on success; after an error
        // only the message is checked.
        if (row.error.empty()) {
            EXPECT_EQ(args, row.rest);
            EXPECT_EQ(options.report, row.report);
            EXPECT_EQ(options.csv, row.csv);
            EXPECT_EQ(options.csvHeader, row.header);
            EXPECT_EQ(options.separator, row.separator);
        }
    }
}

TEST(OutputOptions, TheCommandLineWritesTheReportAndTheRecord) {
    std::istringstream in;
    std::ostringstream out, err;
    // Report 3 together with a comma-separated CSV record and its header line; the checks below
    // look for the report heading, the quoted CSV header, the amount 3000,00 with a decimal comma
    // and a CRLF at the very end.
    const std::vector<std::string> args = {"--gross",      "3000",  "--report",    "3",
                                           "--csv-header", "--csv", "--separator", "comma"};
    ASSERT_EQ(runCommandLine(args, in, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("Personalkosten für Monat ")) << text;
    EXPECT_NE(text.find("\nÜbersicht zu den Personalkosten:\n"), std::string::npos);
    EXPECT_NE(text.find("\n\"ID\",\"MONAT\",\"DATUM\","), std::string::npos);
    EXPECT_NE(text.find(",\"3000,00\","), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n"));
    // No result line names WageTaxMonthly, so the plain result lines are not written alongside the
    // report and the record.
    EXPECT_EQ(text.find("WageTaxMonthly"), std::string::npos);

    std::ostringstream batchOut, batchErr;
    const std::vector<std::string> batch = {"--batch", "--csv"};
    // --csv together with --batch is refused with exit status 2.
    EXPECT_EQ(runCommandLine(batch, in, batchOut, batchErr), 2);
}

} // namespace
} // namespace cli
