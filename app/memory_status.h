#pragma once
// The memory status the info window shows under "Freier Speicher", read from /proc/meminfo.

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The tab's lines for the text of a meminfo file; a missing value shows as 0.
std::vector<std::string> memoryStatusLines(std::string_view meminfo);

// The same for this machine; the lines with zeros when the file cannot be read.
std::vector<std::string> memoryStatusLines();

} // namespace app
