#include "cli/option_table.h"
#include "cli/result_fields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every spelling a user can type, with the option it reaches.
TEST(OptionTable, EverySpellingReachesExactlyItsOption) {
    std::set<std::string> spellings;
    for (const cli::Option& o : cli::options()) {
        SCOPED_TRACE(std::string(o.name));
        EXPECT_TRUE(spellings.insert(std::string(o.name)).second);
        const cli::OptionMatch match = cli::findOption(o.name);
        EXPECT_EQ(match.option, &o);
        EXPECT_TRUE(match.on);
        if (o.arg == cli::ArgKind::Switch) {
            const std::string off = "no-" + std::string(o.name);
            EXPECT_TRUE(spellings.insert(off).second);
            const cli::OptionMatch offMatch = cli::findOption(off);
            EXPECT_EQ(offMatch.option, &o);
            EXPECT_FALSE(offMatch.on);
        }
        EXPECT_EQ(o.action == nullptr, o.group == cli::OptionGroup::Program);
        EXPECT_FALSE(o.help.empty());
        EXPECT_EQ(o.arg == cli::ArgKind::Choice || o.arg == cli::ArgKind::Text ||
                      o.arg == cli::ArgKind::Whole || o.arg == cli::ArgKind::Number ||
                      o.arg == cli::ArgKind::Amount,
                  !o.valueName.empty());
    }
    EXPECT_EQ(cli::findOption("no-such").option, nullptr);
    EXPECT_EQ(cli::findOption("").option, nullptr);
    EXPECT_EQ(cli::findOption("yea").option, nullptr);     // no prefixes
    EXPECT_EQ(cli::findOption("no-year").option, nullptr); // "no-" only for switches
    const cli::OptionMatch noChurch = cli::findOption("no-church");
    ASSERT_NE(noChurch.option, nullptr);
    EXPECT_EQ(noChurch.option->name, "no-church"); // the option of that name, not "church" off
    EXPECT_TRUE(noChurch.on);
}

TEST(OptionTable, HelpListsEveryOption) {
    std::ostringstream help;
    cli::writeHelp(help);
    for (const cli::Option& o : cli::options()) {
        // A long synopsis stands on a line of its own, the help text below it.
        const std::string synopsis = "  " + cli::optionSynopsis(o);
        EXPECT_TRUE(help.str().find(synopsis + " ") != std::string::npos ||
                    help.str().find(synopsis + "\n ") != std::string::npos)
            << o.name;
    }
}

// The lines of docs/gehaltor-cli.1 between the comment lines ".\" <name>: begin" and "…: end".
std::string manualBlock(const std::string& name) {
    std::ifstream file(GEHALTOR_DOCS "/gehaltor-cli.1");
    std::stringstream page;
    page << file.rdbuf();
    const std::string text = page.str();
    const std::string begin = ".\\\" " + name + ": begin\n";
    const std::size_t from = text.find(begin);
    const std::size_t to = text.find(".\\\" " + name + ": end\n");
    if (from == std::string::npos || to == std::string::npos) {
        return "(no block " + name + " in " GEHALTOR_DOCS "/gehaltor-cli.1)";
    }
    return text.substr(from + begin.size(), to - from - begin.size());
}

// The manual page carries the option list as the table writes it; when an option changes,
// the expected block printed here goes into docs/gehaltor-cli.1.
TEST(OptionTable, ManualPageListsTheOptionsOfTheTable) {
    std::ostringstream expected;
    cli::writeManOptions(expected);
    EXPECT_EQ(manualBlock("Options"), expected.str());
}

TEST(OptionTable, ManualPageListsTheResultsInOutputOrder) {
    std::string expected = ".nf\n";
    for (const cli::ResultField& f : cli::resultFields()) {
        expected += std::string(f.name) + "\n";
    }
    expected += ".fi\n";
    EXPECT_EQ(manualBlock("Results"), expected);
}

} // namespace
