/*
 * Splits UTF-8 text in the sequential-file syntax into fields, one per call. next() skips leading
 * blanks and takes either a quoted text up to the next quotation mark or a bare run up to a comma
 * or line end, then consumes one delimiter. m_pos is the only cursor. m_afterComma records whether
 * that delimiter was a comma, which lets atEnd() tell a finished record from one cut off after a
 * comma.
 */
#include "profiles/sequential_reader.h"

namespace profiles {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void SequentialReader::skipBlanks() {
    while (m_pos < m_text.size() && isBlank(m_text[m_pos])) {
        ++m_pos;
    }
}

// The comma flag is cleared first, so only a comma consumed here can mark another field as owed.
// Reaching the end of the text counts as a delimiter, so the last field needs none.
bool SequentialReader::consumeDelimiter() {
    m_afterComma = false;
    if (m_pos >= m_text.size()) {
        return true;
    }
    const char c = m_text[m_pos];
    if (c == ',') {
        ++m_pos;
        m_afterComma = true;
        return true;
    }
    // CR LF is taken as one delimiter, so it cannot leave an empty field behind; a lone CR ends
    // the field as well.
    if (c == '\r') {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n') {
            ++m_pos;
        }
        return true;
    }
    if (c == '\n') {
        ++m_pos;
        return true;
    }
    return false;
}

RawField SequentialReader::next() {
    RawField field;
    skipBlanks();
    // Also after a final comma: a file that ends there has been cut short.
    if (m_pos >= m_text.size()) {
        field.error = FieldError::EndOfFile;
        return field;
    }
    if (m_text[m_pos] == '"') {
        const std::size_t begin = m_pos + 1;
        const std::size_t close = m_text.find('"', begin);
        if (close == std::string_view::npos) {
            field.error = FieldError::UnclosedText;
            m_pos = m_text.size();
            return field;
        }
        field.quoted = true;
        field.content = m_text.substr(begin, close - begin);
        m_pos = close + 1;
        skipBlanks();
        if (!consumeDelimiter()) {
            field.error = FieldError::JunkAfterText;
        }
        return field;
    }
    const std::size_t begin = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != ',' && !isLineEnd(m_text[m_pos])) {
        if (m_text[m_pos] == '"') {
            field.error = FieldError::QuoteInBareField;
            return field;
        }
        ++m_pos;
    }
    std::size_t end = m_pos;
    // Leading blanks were skipped before, and trailing ones are trimmed here, so " 2 " gives "2".
    while (end > begin && isBlank(m_text[end - 1])) {
        --end;
    }
    field.content = m_text.substr(begin, end - begin);
    // The loop above stops only at a comma, a line end or the end of the text, so this always
    // succeeds and its result is not needed.
    consumeDelimiter();
    return field;
}

bool SequentialReader::atEnd() const {
    // After a comma another field is owed, even if only blanks follow.
    if (m_afterComma) {
        return false;
    }
    for (std::size_t i = m_pos; i < m_text.size(); ++i) {
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i])) {
            return false;
        }
    }
    return true;
}

std::string textWithNewlines(std::string_view content) {
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r') {
            out += '\n';
            if (i + 1 < content.size() && content[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += content[i];
        }
    }
    return out;
}

std::string_view fieldErrorText(FieldError error) {
    switch (error) {
    case FieldError::None:
        return {};
    case FieldError::EndOfFile:
        return "fehlt, die Datei ist zu Ende";
    case FieldError::UnclosedText:
        return "Text ohne schließendes Anführungszeichen";
    case FieldError::JunkAfterText:
        return "Zeichen nach dem schließenden Anführungszeichen";
    case FieldError::QuoteInBareField:
        return "Anführungszeichen in einem Feld ohne Anführungszeichen";
    }
    return {};
}

} // namespace profiles
