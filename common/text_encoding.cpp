/*
 * Converts between Windows-1252 bytes and UTF-8, checks UTF-8 strictly, and walks UTF-8 text
 * character by character for length, prefix and case-insensitive comparison. sequenceLength is the
 * single decoder. isValidUtf8 and utf8ToWindows1252 reject the input when it returns 0, while
 * nextCharacter turns a 0 into a one-byte step yielding U+FFFD, so counting and comparing always
 * advance. windows1252ToUtf8 maps 0x80–0x9F through kUpperControls and every other byte as its own
 * code point; utf8ToWindows1252 reverses that table lookup.
 */
#include "common/text_encoding.h"

#include <array>
#include <cstdint>

namespace common {

namespace {

// Windows-1252 codes 0x80–0x9F; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kUpperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every malformed byte reads as this same character, so two malformed bytes compare equal in
// equalsIgnoringCase.
constexpr char32_t kReplacement = 0xFFFD;

// Emits 1 to 4 bytes according to the size of the value. For example, € (0x20AC) is below 0x10000
// and becomes E2 82 AC. No range or surrogate check is made here; callers pass decoded or table
// values.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at pos, or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view s, std::size_t pos, char32_t* decoded) {
    // The lambda reads without a bounds check. The caller must keep pos < s.size(), and bytes past
    // the first are read only after the length check below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[pos + i]); };
    const std::uint8_t b0 = byte(0);
    if (b0 < 0x80) {
        *decoded = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t c = 0;
    char32_t min = 0;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5–FF would exceed
    // U+10FFFF. Those bytes, and continuation bytes 80–BF used as leads, all reach the final else
    // and are rejected.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // This check prevents reading past the end. For "a\xE2\x82" at pos 1, the lead needs 3 bytes
    // but only 2 remain, so the result is 0.
    if (s.size() - pos < len) {
        return 0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const std::uint8_t b = byte(i);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // min rejects overlong forms: E0 80 AF decodes to 0x2F, which is below 0x800. ED A0 80 decodes
    // to 0xD800, a surrogate.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    *decoded = c;
    return len;
}

// The next character; a malformed byte is consumed alone and reads as U+FFFD.
char32_t nextCharacter(std::string_view s, std::size_t& pos) {
    char32_t c = 0;
    const std::size_t len = sequenceLength(s, pos, &c);
    if (len == 0) {
        // Exactly one byte is consumed, so pos never passes the end. A cut three-byte sequence
        // therefore counts as two characters.
        ++pos;
        return kReplacement;
    }
    pos += len;
    return c;
}

// ASCII capitals and Latin-1 C0–DE move up by 0x20, except × (D7). Š, Œ, Ž and Ÿ map one by one,
// with Ÿ going to ÿ (U+00FF). Everything else, including ß and ÷, stays as it is.
char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    switch (c) {
    case 0x0160:
        return 0x0161;
    case 0x0152:
        return 0x0153;
    case 0x017D:
        return 0x017E;
    case 0x0178:
        return 0x00FF;
    default:
        return c;
    }
}

} // namespace

// Empty input counts as valid.
bool isValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = 0;
        const std::size_t len = sequenceLength(bytes, pos, &c);
        if (len == 0) {
            return false;
        }
        pos += len;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // This is only an estimate: bytes of 0x80 and above need two or three bytes in UTF-8, so the
    // string may still grow.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        // Bytes 0xA0–0xFF and the ASCII range are Latin-1, so the byte value is the code point.
        if (b >= 0x80 && b <= 0x9F) {
            appendUtf8(out, kUpperControls[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        const std::size_t len = sequenceLength(utf8, pos, &c);
        if (len == 0) {
            return std::nullopt;
        }
        pos += len;
        // Code points below 0x80 and from A0 to FF are written as the byte of the same value.
        // Everything else must be found in the 32-entry table, including the five C1 controls,
        // which sit at their own positions.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kUpperControls.size(); ++i) {
            if (kUpperControls[i] == c) {
                out += static_cast<char>(0x80 + i);
                found = true;
                break;
            }
        }
        // One unmappable character fails the whole conversion; no partial text is returned.
        if (!found) {
            return std::nullopt;
        }
    }
    return out;
}

DecodedText decodeSettingsText(std::string_view bytes) {
    DecodedText result;
    // Validation comes before the BOM check. A BOM followed by invalid bytes is decoded as
    // Windows-1252 and becomes the three characters ï»¿, and hadByteOrderMark stays false.
    if (isValidUtf8(bytes)) {
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        if (bytes.substr(0, kBom.size()) == kBom) {
            bytes.remove_prefix(kBom.size());
            result.hadByteOrderMark = true;
        }
        result.text.assign(bytes);
        result.encoding = TextEncoding::Utf8;
    } else {
        result.text = windows1252ToUtf8(bytes);
        result.encoding = TextEncoding::Windows1252;
    }
    return result;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        nextCharacter(text, pos);
        ++count;
    }
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxCharacters) {
    std::size_t pos = 0;
    // The loop stops after maxCharacters characters or at the end of the text. The cut always
    // falls where nextCharacter ends a character, and 0 characters gives an empty view.
    for (std::size_t n = 0; n < maxCharacters && pos < text.size(); ++n) {
        nextCharacter(text, pos);
    }
    return text.substr(0, pos);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    // Each side advances one character per step, so byte lengths may differ. Both sides must be
    // used up, which makes "KVA" unequal to "KVAB".
    while (i < a.size() && j < b.size()) {
        if (foldCase(nextCharacter(a, i)) != foldCase(nextCharacter(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

} // namespace common
