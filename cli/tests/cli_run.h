#pragma once
// Runs gehaltor-cli in the test process with in-memory streams.

#include "cli/command_line.h"

#include <sstream>
#include <string>
#include <vector>

namespace cli::test {

struct CliRun {
    int exit = -1;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.exit = runCommandLine(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The value of a result line "Name<TAB>value" of the text output, or "" if there is none.
inline std::string resultValue(const std::string& out, const std::string& name) {
    const std::string key = name + '\t';
    std::size_t at = out.starts_with(key) ? 0 : out.find('\n' + key);
    if (at == std::string::npos) {
        return {};
    }
    at = out.find('\t', at + (at == 0 ? 0 : 1)) + 1;
    return out.substr(at, out.find('\n', at) - at);
}

} // namespace cli::test
