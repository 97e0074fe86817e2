#pragma once
// The command line of gehaltor-cli: the program options, then one case from the remaining
// words or, with --batch, one case per input line.

#include <iosfwd>
#include <span>
#include <string>

namespace cli {

// Exit status: 0 computed (notices do not count), 1 a bad batch line or a failed write,
// 2 bad input on the command line.
int runCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace cli
