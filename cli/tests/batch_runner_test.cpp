/*
 * Tests the batch mode line by line, through runCli with text and JSON output and through
 * BatchRunner directly to count recalculations. kBatch mixes comment, blank and whitespace-only
 * lines, which give no output, with a good case, an out-of-range class, a quoted field and quoted
 * option pieces, so each output row can be matched to its input line number.
 */
#include "cli_run.h"

#include "cli/batch_runner.h"
#include "cli/result_fields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using cli::test::runCli;

// Splits the output into lines without their '\n'; a last line without one is kept too.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

constexpr const char* kBatch = "# Prüfliste\n"
                               "--year 2004 --class 1 --children 0 --no-church --gross 2000\n"
                               "\n"
                               "--year 2004 --class 9 --gross 2000\n"
                               "   \t\n"
                               "--year 2005 --gross 1500 Comment='zwei Wörter'\n"
                               "--gross 2000 \"--table\" \"spe\"cial\n";

TEST(BatchRunner, BadLineInJsonStandsAsErrorObjectAndTheOthersAreComputed) {
    const auto run = runCli({"--batch", "--json"}, kBatch);
    EXPECT_EQ(run.exit, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 4u) << run.out;
    EXPECT_TRUE(out[0].starts_with("{\"line\":2,\"profile\":{")) << out[0];
    EXPECT_NE(out[0].find("\"WageTaxMonthly\":266.33,"), std::string::npos);
    EXPECT_EQ(out[1], "{\"line\":4,\"error\":\"Wert außerhalb des Bereichs für --class: 9 "
                      "(erlaubt 1 bis 6)\"}");
    EXPECT_TRUE(out[2].starts_with("{\"line\":6,")) << out[2];
    EXPECT_NE(out[2].find("\"Comment\":\"zwei Wörter\""), std::string::npos);
    EXPECT_NE(out[2].find("\"notices\":[\"2005 ist eine Vorschau"), std::string::npos);
    EXPECT_TRUE(out[3].starts_with("{\"line\":7,")) << out[3];
    EXPECT_NE(out[3].find("\"SpecialTable\":true,"), std::string::npos);
    // The message also reaches a person watching the error stream, with its line.
    EXPECT_EQ(run.err, "Zeile 4: Wert außerhalb des Bereichs für --class: 9 (erlaubt 1 bis 6)\n");
}

TEST(BatchRunner, TextRowsHoldTheResultsInLineOrderAndErrorsInPlace) {
    const auto run = runCli({"--batch"}, kBatch);
    EXPECT_EQ(run.exit, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 4u) << run.out;
    const std::size_t fieldCount = cli::resultFields().size();
    // Rows 0, 2 and 3 are computed rows, each holding every result field and so one tab fewer than
    // the field count; row 1 is the error row.
    for (const std::size_t row : {0u, 2u, 3u}) {
        SCOPED_TRACE(out[row]);
        EXPECT_EQ(static_cast<std::size_t>(std::count(out[row].begin(), out[row].end(), '\t')),
                  fieldCount - 1);
    }
    // WageTaxMonthly is the eleventh result.
    std::istringstream golden(out[0]);
    std::string value;
    // Eleven reads leave value holding the eleventh tab-separated field.
    for (int i = 0; i < 11; ++i) {
        std::getline(golden, value, '\t');
    }
    EXPECT_EQ(value, "266.33");
    EXPECT_EQ(out[1], "Fehler\tWert außerhalb des Bereichs für --class: 9 (erlaubt 1 bis 6)");
    // In text output, errors and notices go to the error stream with their line number, notices
    // marked "Hinweis".
    EXPECT_NE(run.err.find("Zeile 4: Wert außerhalb"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Zeile 6: Hinweis: 2005 ist eine Vorschau"), std::string::npos);
}

TEST(BatchRunner, EachLineStartsFromANewCase) {
    const auto run = runCli({"--batch"}, "--no-warnings --gross 5000\n"
                                         "--year 2005\n");
    EXPECT_EQ(run.exit, 0);
    // The menu switch of the first line does not reach the second.
    EXPECT_EQ(run.err, "Zeile 2: Hinweis: 2005 ist eine Vorschau: nur zur Information, nicht "
                       "für Lohnabrechnungen.\n");
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[1].starts_with("0.00\t")) << out[1]; // no gross carried over
}

TEST(BatchRunner, LinesThatCannotBeSplitAreBadLines) {
    const auto run = runCli({"--batch", "--json"}, "--gross '2000\n"
                                                   "--gross 1000 \\\n"
                                                   "--gross 1000\n"
                                                   "--json\n"
                                                   "Comment=\"offen\n");
    EXPECT_EQ(run.exit, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], "{\"line\":1,\"error\":\"Einfaches Anführungszeichen ' nicht geschlossen\"}");
    EXPECT_EQ(out[1], "{\"line\":2,\"error\":\"Backslash am Zeilenende\"}");
    EXPECT_TRUE(out[2].starts_with("{\"line\":3,\"profile\""));
    EXPECT_EQ(out[3], "{\"line\":4,\"error\":\"--json steht nur allein auf der Kommandozeile\"}");
    EXPECT_EQ(out[4],
              "{\"line\":5,\"error\":\"Doppeltes Anführungszeichen \\\" nicht geschlossen\"}");
}

TEST(BatchRunner, AnEmptyInputGivesNoOutputAndSuccess) {
    const auto run = runCli({"--batch", "--json"}, "");
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// Counts recalculations on the case the runner leaves behind against a fresh prototype's count;
// only the row with --exact-defaults runs twice.
TEST(BatchRunner, EachLineRunsTheCalculationOnceUnlessAWordReadsTheResult) {
    struct Row {
        const char* line;
        int runs;
    };
    const Row rows[] = {
        {"--year 2004 --month 3 --class 1 --state west:2 --church 9 --children 1 --gross 2500 "
         "NetAdjustment1=-50",
         1},
        {"--year 1998 --year 2002 --class 3 --no-church --gross 1800 --kv 13.9 --one-off 500", 1},
        {"--year 2003 --month 8 --gross 640 --marginal-options rules=1,sliding-zone=1 "
         "--knappschaft --class 5",
         1},
        {"--year 1995 --class 4 --children 2 --gross 7000 --no-relief --auto-child-benefit", 1},
        // The exact method's defaults are taken from the result the options so far give.
        {"--year 2004 --month 5 --gross 3000 --one-off 1500 --one-off-method exact "
         "--exact-defaults",
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const engine::Case prototype;
        // A new runner per row, so each count starts again from the prototype.
        cli::BatchRunner runner(prototype, true);
        ASSERT_TRUE(runner.runLine(row.line, 1));
        EXPECT_EQ(runner.lastCase().recalculations() - prototype.recalculations(), row.runs);
    }
}

TEST(BatchRunner, AFieldWrittenBeforeTheExactDefaultsIsNotInThem) {
    // The defaults come from the result of the last option, as the calculator shows it: a field
    // write runs nothing, so where it stands before the double-click does not matter.
    const auto run =
        runCli({"--batch", "--json"},
               "--year 2004 --month 6 --gross 3000 --one-off 2000 --one-off-method exact "
               "BenefitInKind=400 --exact-defaults\n"
               "--year 2004 --month 6 --gross 3000 --one-off 2000 --one-off-method exact "
               "--exact-defaults BenefitInKind=400\n");
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u) << run.out;
    ASSERT_TRUE(out[0].starts_with("{\"line\":1,"));
    ASSERT_TRUE(out[1].starts_with("{\"line\":2,"));
    // substr(9) drops the nine characters {"line":1 or {"line":2, so everything after the line
    // number must be identical.
    EXPECT_EQ(out[0].substr(9), out[1].substr(9));
    EXPECT_NE(out[0].find("\"TaxableSoFar\":"), std::string::npos);
}

} // namespace
