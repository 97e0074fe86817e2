#pragma once
// The text of a GEHALTOR.INI in memory, read and changed by the rules of the Windows
// profile-string services the settings were made for.

#include "common/status.h"
#include "common/text_encoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// Defaults for what is missing, fixed read buffers that cut values, names compared without
// regard to case, and a write that changes exactly one line (or adds what is missing) and
// leaves every other line as it was.
class IniDocument {
public:
    IniDocument() = default;

    // Takes any bytes: valid UTF-8 as UTF-8, anything else as Windows-1252 (the old programs'
    // ANSI text), converted to UTF-8 here at the edge.
    static IniDocument fromBytes(std::string_view bytes);

    // The value of key in section, else defaultValue; either way at most bufferSize − 1
    // characters, as a read buffer of bufferSize characters held them. Blanks around the value
    // are dropped and a value enclosed in matching quotation marks loses them. Only the first
    // section of that name counts, and in it the first line with that key.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t bufferSize) const;
    bool containsKey(std::string_view section, std::string_view key) const;

    // Sets key in section to value: replaces the value on the key's line, or adds the key at
    // the end of the section, or adds the section at the end of the text. Names and values must
    // be one line of valid UTF-8; a key may not contain "=" nor start with "[" or ";".
    Status writeString(std::string_view section, std::string_view key, std::string_view value);

    // The file content as it is written: UTF-8, with the byte-order mark if the file had one.
    std::string toBytes() const;
    const std::string& text() const { return m_text; }
    TextEncoding sourceEncoding() const { return m_encoding; }

private:
    std::string m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_byteOrderMark = false;
};

} // namespace common
