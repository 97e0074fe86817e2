// gehaltor-cli: the engine on the command line, for scripts, batch checks and verification.

#include "cli/command_line.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return cli::runCommandLine(args, std::cin, std::cout, std::cerr);
}
