// Writes the bash completion script of gehaltor-cli to standard output.

#include "cli/option_table.h"

#include <iostream>

int main() {
    cli::writeBashCompletion(std::cout);
    return std::cout.flush() ? 0 : 1;
}
