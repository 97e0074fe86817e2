/*
 * Drives the command line through runCli and checks its --curve option. Bad ranges and bad option
 * mixes must end with exit code 2, nothing on standard output and a German message naming the
 * fault. A good range must give a tab-separated table whose every row agrees with a separate
 * --gross run at that gross, and the same points as a JSON array. The helpers lines and columns
 * cut the captured output into rows and cells for these comparisons.
 */
#include "cli/curve_options.h"
#include "cli/tests/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

using test::runCli;

// Splits on newlines with getline, so a final newline adds no empty row: "a\nb\n" gives {"a","b"}.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Keeps empty cells, which the first curve row needs because its cell 3 is empty: "a\t\tb" gives
// {"a","","b"}, and a line without a tab gives one cell.
std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        out.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    out.push_back(line.substr(from));
    return out;
}

TEST(CurveOptions, RefusedRangesExitWithTwoAndAGermanMessage) {
    struct Row {
        std::vector<std::string> args;
        std::string inMessage;
    };
    // -5,100,1 already fails the form check rather than the order check. 0,20000,0.01 asks for
    // 20000 / 0.01 = 2,000,000 steps, which is refused as too many points.
    const Row rows[] = {
        {{"--curve"}, "--curve erwartet einen Wert"},
        {{"--curve", "0,100"}, "erwartet VON,BIS,SCHRITT"},
        {{"--curve", "0,100,1,2"}, "erwartet VON,BIS,SCHRITT"},
        {{"--curve", "0,1x,1"}, "erwartet VON,BIS,SCHRITT"},
        {{"--curve", "-5,100,1"}, "erwartet VON,BIS,SCHRITT"},
        {{"--curve", "100,50,1"}, "Ende des Bereichs"},
        {{"--curve", "0,100,0"}, "Schrittweite"},
        {{"--curve", "0,20000,0.01"}, "Zu viele Punkte"},
        {{"--curve", "0,100,1", "--batch"}, "--curve schreibt seine Punkte allein"},
        {{"--curve", "0,100,1", "--csv"}, "--curve schreibt seine Punkte allein"},
    };
    for (const Row& row : rows) {
        // Traces the range text, or the lone --curve when no value follows.
        SCOPED_TRACE(row.args.size() > 1 ? row.args[1] : row.args[0]);
        const test::CliRun run = runCli(row.args);
        EXPECT_EQ(run.exit, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(row.inMessage), std::string::npos) << run.err;
    }
}

TEST(CurveOptions, EachPointIsTheCaseAtThatGross) {
    const test::CliRun run =
        runCli({"--year", "2003", "--class", "3", "--curve", "3440,3460.5,7.5"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_EQ(rows.size(), 5u); // header, 3440, 3447.5, 3455 and the end 3460.5
    EXPECT_EQ(rows[0], "Brutto\tAuszahlung\tBelastung\tGrenzbelastungAN\tGrenzbelastungAG\tSprung");
    const char* gross[] = {"3440.00", "3447.50", "3455.00", "3460.50"};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = columns(rows[i]);
        ASSERT_EQ(cells.size(), 6u) << rows[i];
        EXPECT_EQ(cells[0], gross[i - 1]);
        // Recomputes the point as a single case from the very text of the cell, so the curve's
        // payout must match the single run to the printed digit.
        const test::CliRun single = runCli({"--year", "2003", "--class", "3", "--gross", cells[0]});
        EXPECT_EQ(cells[1], test::resultValue(single.out, "Payout")) << rows[i];
        EXPECT_EQ(cells[3].empty(), i == 1); // no marginal burden before the first point
    }
    // The KV ceiling of 2003 (3450) lies in the second interval: the jump is named at its ends.
    EXPECT_EQ(columns(rows[2])[5], "Beitragsbemessungsgrenze KV/PV");

    const test::CliRun json =
        runCli({"--year", "2003", "--class", "3", "--curve", "3440,3460.5,7.5", "--json"});
    ASSERT_EQ(json.exit, 0) << json.err;
    // The first JSON object must carry the same payout and average-burden text as the first table
    // row, with null where the table leaves the marginal burden empty.
    EXPECT_TRUE(json.out.starts_with("[\n{\"gross\":3440.00,\"payout\":" + columns(rows[1])[1] +
                                     ",\"averageBurden\":" + columns(rows[1])[2] +
                                     ",\"marginalEmployee\":null,"))
        << json.out;
    EXPECT_NE(json.out.find("\"jump\":\"Beitragsbemessungsgrenze KV/PV\"}"), std::string::npos);
    EXPECT_TRUE(json.out.ends_with("}\n]\n"));
}

} // namespace
} // namespace cli
