#pragma once
// SequentialReader: the fields of a record in the old platform's sequential-file syntax, one at
// a time — what "Input #" took apart: fields separated by commas, texts in double quotes that
// may span lines, a record ended by CR LF. Works on text already converted to UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace profiles {

enum class FieldError {
    None,
    EndOfFile,        // no field left: the record is shorter than the layout read
    UnclosedText,     // a text whose closing quotation mark never comes
    JunkAfterText,    // something other than a delimiter follows a closing quotation mark
    QuoteInBareField, // a quotation mark inside an unquoted field
};

// What a read error says after the field's name ("fehlt, die Datei ist zu Ende"); empty for None.
std::string_view fieldErrorText(FieldError error);

struct RawField {
    FieldError error = FieldError::None;
    bool quoted = false;
    // Between the quotation marks as it stands (line breaks included), or the unquoted field
    // without the blanks around it.
    std::string_view content;
};

// A comma, CR LF, a lone CR or a lone LF ends a field; a line end inside quotation marks belongs
// to the text. The file has no way of escaping a quotation mark, so the first one after the
// opening one closes the text; what is not a delimiter after it is refused instead of skipped,
// so that a stray quotation mark can never move the fields after it.
class SequentialReader {
public:
    explicit SequentialReader(std::string_view text) : m_text(text) {}

    RawField next();

    // Nothing but blanks and line ends is left: the record ended with the last field read.
    bool atEnd() const;

private:
    void skipBlanks();
    // Consumes the delimiter at the current position, if any; false when something else stands
    // there.
    bool consumeDelimiter();

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_afterComma = false; // a comma promises one more field
};

// A text field's content with its line breaks as "\n", whichever form the file had (CR LF, CR
// or LF).
std::string textWithNewlines(std::string_view content);

} // namespace profiles
