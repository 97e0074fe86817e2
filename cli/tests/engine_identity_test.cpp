// The engine's output held byte for byte to that of a trusted build: 2,000 random cases of
// tools/engine_identity in a batch, and the trace of the first 40. The expected hashes are written
// by tools/engine_identity/hash_lines.py from that build; a change of the engine that is meant to
// change no figure must leave every line as it was. (compare.sh holds two builds to the same
// output on 200,000 cases.)

#include "cli/word_splitter.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
namespace {

std::string fnv1a(std::string_view data) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : data) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) {
        text[static_cast<std::size_t>(i)] = kHex[h & 0xf];
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::string kData = GEHALTOR_TEST_DATA;

TEST(EngineIdentity, BatchOutputOfEveryCaseIsUnchanged) {
    const std::vector<std::string> cases = linesOf(kData + "/identity_cases.txt");
    const std::vector<std::string> expected = linesOf(kData + "/identity_batch.hashes");
    ASSERT_EQ(cases.size(), 2000U);
    ASSERT_EQ(expected.size(), cases.size());
    std::string input;
    for (const std::string& c : cases) {
        input += c + '\n';
    }
    const test::CliRun run = test::runCli({"--batch", "--json"}, input);
    ASSERT_EQ(run.exit, 0) << run.err;
    std::istringstream out(run.out);
    std::size_t n = 0;
    int differing = 0;
    for (std::string line; std::getline(out, line) && n < expected.size(); ++n) {
        if (fnv1a(line) != expected[n] && ++differing <= 5) {
            ADD_FAILURE() << "case " << n + 1 << " differs: " << cases[n] << "\n" << line;
        }
    }
    EXPECT_EQ(n, expected.size());
    EXPECT_EQ(differing, 0);
}

TEST(EngineIdentity, TraceOfEveryCaseIsUnchanged) {
    const std::vector<std::string> cases = linesOf(kData + "/identity_cases.txt");
    const std::vector<std::string> expected = linesOf(kData + "/identity_trace.hashes");
    ASSERT_EQ(expected.size(), 40U);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        WordSplitter splitter;
        ASSERT_EQ(splitter.split(cases[n]), WordSplitter::Status::Ok);
        std::vector<std::string> words{"--json", "--trace"};
        words.insert(words.end(), splitter.words().begin(), splitter.words().end());
        const test::CliRun run = test::runCli(words);
        EXPECT_EQ(fnv1a(run.out), expected[n]) << "case " << n + 1 << ": " << cases[n];
    }
}

} // namespace
} // namespace cli
