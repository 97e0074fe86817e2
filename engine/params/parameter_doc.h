#pragma once
// The parameter tables as a Markdown document: every value of every period with its source, the
// text of docs/parameters.md.

#include <string>

namespace engine::params {

std::string parameterDocument();

} // namespace engine::params
