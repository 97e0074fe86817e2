/*
 * Escapes the characters that visibleText's contract names, walking the text one UTF-8 sequence at
 * a time with utf8SequenceLength.
 */
#include "cli/visible_text.h"

#include "cli/utf8_text.h"

namespace cli {

namespace {

// Appends the prefix and the low byte of value as two uppercase hex digits, so 0x1B gives \x1B.
void appendHex(std::string& out, std::string_view prefix, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += prefix;
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

} // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        // A byte that starts no well-formed sequence is escaped on its own, and the walk resumes
        // at the next byte, so a broken sequence gives one escape per byte.
        if (length == 0) {
            appendHex(out, "\\x", lead);
            text.remove_prefix(1);
            continue;
        }
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            appendHex(out, "\\x", lead);
        } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            appendHex(out, "\\u00", static_cast<unsigned char>(text[1]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

} // namespace cli
