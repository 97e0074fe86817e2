#pragma once
// The decimal and grouping symbols of the user's number format. The programs fill it once from
// the system locale; everything below the windows gets it passed, so no result depends on the
// machine's locale behind our back.

#include <string>

namespace common {

struct NumberFormat {
    std::string decimal = ",";  // UTF-8; one character on every usual locale
    std::string grouping = "."; // may be empty (no grouping) or a no-break space

    static NumberFormat german() { return NumberFormat{",", "."}; }
};

} // namespace common
