// The wage-tax table page and the couples' comparison on the command line.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

// Exit status and the text of both output streams from one run.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line with empty standard input, so only the arguments decide the run.
Outcome run(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Counts occurrences of part, overlapping ones included, because each search resumes one character
// after the last hit: count("aaa", "aa") is 2.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// With no --year given, the page is for 2004, as its heading shows, and rows are separated by CRLF
// with tab-separated columns.
TEST(TableOptions, WritesThePageAsTheCopyOfTheWholeTable) {
    const Outcome r = run({"--table", "month", "--table-start", "2000", "--table-step", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("Monats-Lohnsteuertabelle 2004\r\nLohnsteuer (alle "
                                  "Steuerklassen)\r\nallgemeine Tabelle\r\n\r\nbei\tStkl. 1+4\t"))
        << r.out;
    EXPECT_NE(r.out.find("\r\n2000,00\t266,33\t"), std::string::npos);
    // The page has 56 CRLF line ends, split in the expression as four heading lines, one
    // column-header line and 51 rows.
    EXPECT_EQ(count(r.out, "\r\n"), 4u + 1 + 51);

    // With official steps, the view children:3 and the value soli, the class 3 header lists the
    // columns 0,5 to 3,0 and the first row starts at 2,99.
    const Outcome official = run({"--year", "2002", "--table", "month", "--official-steps",
                                  "--table-view", "children:3", "--table-value", "soli"});
    ASSERT_EQ(official.status, 0) << official.err;
    EXPECT_NE(official.out.find("\r\nStkl. 3\t0,5\t1,0\t1,5\t2,0\t2,5\t3,0\r\n2,99\t"),
              std::string::npos)
        << official.out;
    EXPECT_NE(official.out.find("Solidaritätszuschlag für allgemeine Tabelle"), std::string::npos);
}

TEST(TableOptions, MainWindowTableStaysAndBadWordsAreNamed) {
    // --table special is accepted with status 0; each word list below must instead fail with
    // status 2 and a message naming the bad option.
    EXPECT_EQ(run({"--table", "special"}).status, 0);
    struct Bad {
        std::vector<std::string> args;
        std::string message;
    };
    const Bad bad[] = {
        {{"--table-start", "5"}, "die Tabellenoptionen gelten mit --table month|year|day|week"},
        {{"--table", "week", "--table-view", "children:5"}, "--table-view erwartet"},
        {{"--table", "day", "--table-step", "1,5"}, "--table-step erwartet"},
        {{"--couples", "3000"}, "--couples erwartet zwei Beträge"},
        {{"--couples-church", "8"}, "die Optionen des Paarvergleichs gelten mit --couples"},
        {{"--couples", "0,1", "--couples-children", "4.5"}, "--couples-children erwartet"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.args.front());
        const Outcome r = run(b.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
    }
}

// The couples comparison writes its heading with the year, the blocks for each combination and a
// closing line that names the cheapest combination and its sum.
TEST(CouplesOptions, WritesBothBlocksAndTheMarkedSum) {
    const Outcome r = run({"--couples", "0,3000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(
        "Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich\nAngaben gültig für  2004\n"))
        << r.out;
    EXPECT_NE(r.out.find("(Kindergeld statt Kinderfreibeträge)\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nGünstigste Kombination: Ehefrau 5, Ehemann 3 (Kindergeld statt "
                         "Kinderfreibeträge), Summe "),
              std::string::npos);

    // The children and church-tax options show up in the output: 1,5 allowances for the husband,
    // an amount of -308,00 € and 9% church tax added for the wife.
    const Outcome children = run({"--year", "2003", "--couples", "2000,3000", "--couples-children",
                                  "1.5", "--couples-church", "9", "--couples-church-for", "wife"});
    ASSERT_EQ(children.status, 0) << children.err;
    EXPECT_NE(children.out.find("Kinderfreibeträge des Ehemannes: 1,5"), std::string::npos);
    EXPECT_NE(children.out.find("-308,00  €"), std::string::npos) << children.out;
    EXPECT_NE(children.out.find("Kirchensteuer hinzurechnen 9% Ehefrau"), std::string::npos);
}

} // namespace
} // namespace cli
