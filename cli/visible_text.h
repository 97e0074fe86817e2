#pragma once
// Input echoed in a message, made harmless for a terminal: control characters and bytes that
// are no UTF-8 are shown as escapes, so that an escape sequence in a file name or a case line
// can neither change the terminal nor hide part of the message.

#include <string>
#include <string_view>

namespace cli {

// C0 controls (line breaks and tabs too), DEL and bytes outside well-formed UTF-8 become
// "\xHH", C1 controls "\u00HH"; everything else stays as it is.
std::string visibleText(std::string_view text);

} // namespace cli
