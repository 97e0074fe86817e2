// Writes the parameter tables as Markdown to standard output (docs/parameters.md).

#include "engine/params/parameter_doc.h"

#include <iostream>

int main() {
    std::cout << engine::params::parameterDocument();
    return std::cout ? 0 : 1;
}
