// The golden cases of cli/tests/data: whole calculations from the command line to the result.

#include "cli/word_splitter.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace cli {
namespace {

TEST(GoldenCases, EveryCaseGivesItsHandWorkedValues) {
    std::ifstream file(GEHALTOR_TEST_DATA "/golden_cases.txt");
    ASSERT_TRUE(file) << "golden_cases.txt missing";
    std::string line;
    int number = 0;
    int cases = 0;
    while (std::getline(file, line)) {
        ++number;
        const std::size_t arrow = line.find("=>");
        // Only lines with "=>" are cases. Blank lines, lines starting with # and other text are
        // skipped but still counted in number, so the trace names the file's real line.
        if (line.empty() || line.front() == '#' || arrow == std::string::npos) {
            continue;
        }
        ++cases;
        SCOPED_TRACE(testing::Message() << "line " << number << ": " << line);
        WordSplitter splitter;
        ASSERT_EQ(splitter.split(std::string_view(line).substr(0, arrow)),
                  WordSplitter::Status::Ok);
        // The argument words are copied out before the same splitter splits the expected side.
        const std::vector<std::string> words(splitter.words().begin(), splitter.words().end());
        ASSERT_EQ(splitter.split(std::string_view(line).substr(arrow + 2)),
                  WordSplitter::Status::Ok);
        const std::vector<std::string> expected(splitter.words().begin(), splitter.words().end());
        const test::CliRun run = test::runCli(words);
        ASSERT_EQ(run.exit, 0) << run.err;
        // Each expected word is NAME=VALUE and is compared as text with the result value of that
        // name, so the file fixes the exact printed digits.
        for (const std::string& pair : expected) {
            const std::size_t eq = pair.find('=');
            ASSERT_NE(eq, std::string::npos);
            EXPECT_EQ(test::resultValue(run.out, pair.substr(0, eq)), pair.substr(eq + 1))
                << pair.substr(0, eq);
        }
    }
    // Guards against a file whose cases were all skipped or cut short.
    EXPECT_GE(cases, 10);
}

} // namespace
} // namespace cli
