/*
 * Keeps the settings text as one UTF-8 string and works on it line by line, without building a
 * tree. nextLine cuts the text into lines, parse classifies each line as blank, section header,
 * key or other, and locate walks the lines to find a key in the first matching section, or the
 * place where the key would be added. readString, containsKey and writeString all go through
 * locate, so reading and writing agree on which line counts. writeString then edits m_text in
 * place, and toBytes puts the byte-order mark back in front.
 */
#include "common/ini_document.h"

namespace common {

namespace {

// '\n' is not among the blanks because lines are already split on it.
constexpr std::string_view kBlanks = " \t\r\v\f";

struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0; // without the line break
    std::size_t next = 0;       // start of the following line
};

// Yields the line that starts at pos and moves pos past its break; a '\r' just before '\n' is left
// out of the content. For "a\r\nb" the first line is begin 0, contentEnd 1, next 3, and the last
// line, which has no break, is begin 3, contentEnd 4, next 4.
bool nextLine(std::string_view text, std::size_t& pos, Line& line) {
    if (pos >= text.size()) {
        return false;
    }
    const std::size_t newline = text.find('\n', pos);
    line.begin = pos;
    if (newline == std::string_view::npos) {
        line.contentEnd = text.size();
        line.next = text.size();
    } else {
        line.contentEnd = newline > pos && text[newline - 1] == '\r' ? newline - 1 : newline;
        line.next = newline + 1;
    }
    pos = line.next;
    return true;
}

// A string made only of blanks trims to an empty view.
std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

enum class LineKind { Blank, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // absolute offsets of the value without surrounding blanks
    std::size_t valueEnd = 0;
};

// Only ';' starts a comment. A line without '=', or with an empty name before it, is Other. Value
// offsets are absolute, so they index m_text directly.
ParsedLine parse(std::string_view text, const Line& line) {
    ParsedLine parsed;
    const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
    const std::size_t first = content.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        parsed.kind = LineKind::Blank;
        return parsed;
    }
    if (content[first] == '[') {
        // A header without its closing bracket is no header, as on the old platform.
        const std::size_t close = content.rfind(']');
        if (close != std::string_view::npos && close > first) {
            parsed.kind = LineKind::Section;
            parsed.name = trim(content.substr(first + 1, close - first - 1));
        }
        return parsed;
    }
    if (content[first] == ';') {
        return parsed;
    }
    const std::size_t equals = content.find('=', first);
    if (equals == std::string_view::npos) {
        return parsed;
    }
    parsed.name = trim(content.substr(first, equals - first));
    if (parsed.name.empty()) {
        return parsed;
    }
    parsed.kind = LineKind::Key;
    const std::string_view rest = content.substr(equals + 1);
    const std::size_t valueFirst = rest.find_first_not_of(kBlanks);
    // An empty value such as "Key=" or "Key=  " gives valueBegin equal to valueEnd, just after the
    // '='.
    if (valueFirst == std::string_view::npos) {
        parsed.valueBegin = parsed.valueEnd = line.begin + equals + 1;
    } else {
        parsed.valueBegin = line.begin + equals + 1 + valueFirst;
        // For example, "K = v " at offset 10 has '=' at 2 and valueFirst 1, so valueBegin is
        // 10+2+1+1 = 14 (the 'v') and valueEnd is 15.
        parsed.valueEnd = line.begin + equals + 1 + rest.find_last_not_of(kBlanks) + 1;
    }
    return parsed;
}

// Where a key is, or where it would go.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t lineContentEnd = 0;
    // afterSection is where writeString inserts a new key line. afterSectionHasBreak is false only
    // when that line is the end of the text and has no break.
    std::size_t afterSection = 0; // just after the section's last line that is not blank
    bool afterSectionHasBreak = true;
    bool lastLineBlank = true;
};

// The scan stops at the key's line or at the first header after the matched section; a later
// section with the same name also ends it. lastLineBlank describes the text's last line only when
// the scan ran to the end, which is the case writeString uses it for.
Location locate(std::string_view text, std::string_view section, std::string_view key) {
    Location at;
    bool inSection = false;
    std::size_t pos = 0;
    Line line;
    while (nextLine(text, pos, line)) {
        const ParsedLine parsed = parse(text, line);
        at.lastLineBlank = parsed.kind == LineKind::Blank;
        if (parsed.kind == LineKind::Section) {
            if (inSection) {
                return at;
            }
            if (!at.sectionFound && equalsIgnoringCase(parsed.name, section)) {
                at.sectionFound = true;
                inSection = true;
                at.afterSection = line.next;
                at.afterSectionHasBreak = line.next > line.contentEnd;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (parsed.kind == LineKind::Key && equalsIgnoringCase(parsed.name, key)) {
            at.keyFound = true;
            at.valueBegin = parsed.valueBegin;
            at.valueEnd = parsed.valueEnd;
            at.lineContentEnd = line.contentEnd;
            return at;
        }
        // Blank lines are not counted, so a new key goes after the section's last non-blank line
        // and before any blank lines that separate it from the next section.
        if (parsed.kind != LineKind::Blank) {
            at.afterSection = line.next;
            at.afterSectionHasBreak = line.next > line.contentEnd;
        }
    }
    return at;
}

bool isOneLine(std::string_view s) {
    // The view has length 3 so that NUL is searched for too; a plain literal would end before it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Rejects names that parse would read back differently: a section name with ']' or with blanks
// around it, and a key with '=', with blanks around it, or starting with '[' or ';'.
Status checkNames(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || trim(section) != section || !isOneLine(section) ||
        section.find(']') != std::string_view::npos || !isValidUtf8(section)) {
        return Status::failure("Ungültiger Abschnittsname \"" + std::string(section) + "\".");
    }
    if (key.empty() || trim(key) != key || !isOneLine(key) ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';' ||
        !isValidUtf8(key)) {
        return Status::failure("Ungültiger Schlüsselname \"" + std::string(key) + "\".");
    }
    if (!isOneLine(value) || !isValidUtf8(value)) {
        return Status::failure("Ungültiger Wert für \"" + std::string(key) + "\".");
    }
    return Status::success();
}

} // namespace

IniDocument IniDocument::fromBytes(std::string_view bytes) {
    DecodedText decoded = decodeSettingsText(bytes);
    IniDocument document;
    document.m_text = std::move(decoded.text);
    document.m_encoding = decoded.encoding;
    document.m_byteOrderMark = decoded.hadByteOrderMark;
    return document;
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize) const {
    // A buffer of zero characters holds nothing, so the result is empty even when the key exists.
    if (bufferSize == 0) {
        return {};
    }
    std::string_view value = defaultValue;
    const Location at = locate(m_text, section, key);
    if (at.keyFound) {
        value = std::string_view(m_text).substr(at.valueBegin, at.valueEnd - at.valueBegin);
        // Quotation marks come off only a value found in the file, not off the default: "\"ab\""
        // becomes ab, while "'a\"" stays as it is.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
    }
    return std::string(utf8Prefix(value, bufferSize - 1));
}

bool IniDocument::containsKey(std::string_view section, std::string_view key) const {
    return locate(m_text, section, key).keyFound;
}

Status IniDocument::writeString(std::string_view section, std::string_view key,
                                std::string_view value) {
    if (Status names = checkNames(section, key, value); !names) {
        return names;
    }
    // New lines use the break of the first line: "\r\n" when that line ends so, otherwise "\n",
    // which also covers a text with no break at all.
    const std::size_t firstBreak = m_text.find('\n');
    const std::string_view lineBreak =
        firstBreak != std::string::npos && firstBreak > 0 && m_text[firstBreak - 1] == '\r' ? "\r\n"
                                                                                            : "\n";
    const Location at = locate(m_text, section, key);
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    if (at.keyFound) {
        // The blanks after the value go as well, so a line reads "Key=value" or "Key = value"
        // after the write just as before.
        m_text.replace(at.valueBegin, at.lineContentEnd - at.valueBegin, value);
        return Status::success();
    }
    if (at.sectionFound) {
        std::string insertion;
        // When the section's last line is the end of the text without a break, a break goes first
        // so the new key starts a line of its own.
        if (!at.afterSectionHasBreak) {
            insertion += lineBreak;
        }
        insertion += keyLine;
        insertion += lineBreak;
        m_text.insert(at.afterSection, insertion);
        return Status::success();
    }
    // A new section is separated from what comes before by one blank line, unless the last line
    // already is blank: "[A]\nx=1" becomes "[A]\nx=1\n\n[S]\nK=v\n".
    if (!m_text.empty()) {
        if (m_text.back() != '\n') {
            m_text += lineBreak;
        }
        if (!at.lastLineBlank) {
            m_text += lineBreak;
        }
    }
    m_text += "[";
    m_text += section;
    m_text += "]";
    m_text += lineBreak;
    m_text += keyLine;
    m_text += lineBreak;
    return Status::success();
}

std::string IniDocument::toBytes() const {
    if (!m_byteOrderMark) {
        return m_text;
    }
    // The UTF-8 byte-order mark goes in front only when the file that was read had one.
    return "\xEF\xBB\xBF" + m_text;
}

} // namespace common
