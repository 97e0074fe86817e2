#pragma once
// UTF-8 as the texts of a case hold it: checked where a text comes in, and walked sequence by
// sequence where it goes out, so that no stray byte ever reaches a JSON reader.

#include <cstddef>
#include <string_view>

namespace cli {

// The length of the well-formed UTF-8 sequence at the start of text (1–4), or 0 when the
// first bytes are no such sequence (a stray continuation byte, an overlong form, a surrogate,
// a code point beyond U+10FFFF or a sequence cut short).
std::size_t utf8SequenceLength(std::string_view text);

bool isValidUtf8(std::string_view text);

} // namespace cli
