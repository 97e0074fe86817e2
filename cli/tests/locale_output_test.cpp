// The output of the command line is the same bytes whatever the C locale: a program that embeds
// the engine beside Qt runs under the locale Qt set from a German environment.

#include "cli/tests/cli_run.h"

#include "common/tests/german_c_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

using test::runCli;

// Where two outputs part, with a little of each around it; empty when they are equal.
std::string difference(const std::string& a, const std::string& b) {
    if (a == b) {
        return {};
    }
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "byte " + std::to_string(at) + ": \"" + a.substr(from, 80) + "\" against \"" +
           b.substr(from, 80) + "\"";
}

TEST(LocaleOutput, AGermanCLocaleChangesNoByte) {
    const std::vector<std::vector<std::string>> rows = {
        {"--year", "2003", "--class", "3", "--curve", "3440,3460.5,7.5"},
        {"--year", "2003", "--class", "3", "--curve", "3440,3460.5,7.5", "--json"},
        {"--json", "--trace", "--year", "2004", "--gross", "2000"},
        {"--trace", "--year", "1998", "--gross", "4000.5"},
        {"--statistics", "5425.23"},
        {"--statistics", "1000", "--json"},
        {"--year", "2002", "--gross", "1234.56", "--json"},
    };
    for (const std::vector<std::string>& args : rows) {
        std::string line;
        for (const std::string& arg : args) {
            line += arg + " ";
        }
        SCOPED_TRACE(line);
        const test::CliRun plain = runCli(args);
        ASSERT_EQ(plain.exit, 0) << plain.err;
        const common::test::GermanCLocale german;
        ASSERT_TRUE(german.active());
        const test::CliRun localised = runCli(args);
        EXPECT_EQ(localised.exit, plain.exit);
        EXPECT_EQ(difference(localised.out, plain.out), "");
        EXPECT_EQ(difference(localised.err, plain.err), "");
    }
}

} // namespace
} // namespace cli
