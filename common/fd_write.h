#pragma once
// Writing a whole buffer to a file descriptor: write(2) may write less than asked or be
// interrupted by a signal, so it is repeated until everything is written or a real error occurs.

#include <string_view>

namespace common {

bool writeAll(int fd, std::string_view bytes);

} // namespace common
