#pragma once
// The lines of a case's comment as a printed page holds them: split at CR LF, CR or LF alike,
// at most maxLines lines, the last one holding the rest of the text with its breaks as blanks,
// cut to lastWidth characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace output {

std::vector<std::string> commentLines(std::string_view comment, std::size_t maxLines,
                                      std::size_t lastWidth);

} // namespace output
