#pragma once
// The two encodings a GEHALTOR.INI can come in: UTF-8 as we write it, Windows-1252 as the old
// Windows programs wrote it. Also the character-wise helpers the INI rules need (buffer cuts
// count characters, names compare without regard to case).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class TextEncoding { Utf8, Windows1252 };

struct DecodedText {
    std::string text; // always valid UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
    bool hadByteOrderMark = false;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Every byte has a character: the five codes Windows-1252 leaves open map to the C1 controls of
// the same number, as Windows itself converts them, so the conversion can be reversed.
std::string windows1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text; empty when a character has no code there.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// Valid UTF-8 is taken as UTF-8 (a byte-order mark is dropped), anything else as Windows-1252.
DecodedText decodeSettingsText(std::string_view bytes);

// Characters of a UTF-8 text. A byte that does not start a valid sequence counts as one
// character, so the helpers never read past the end of malformed input.
std::size_t utf8Length(std::string_view text);
std::string_view utf8Prefix(std::string_view text, std::size_t maxCharacters);

// Case-insensitive equality as the old platform compared names: letters of Windows-1252
// (ASCII, the Latin-1 letters, Š Œ Ž Ÿ) without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace common
