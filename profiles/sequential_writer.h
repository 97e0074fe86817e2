#pragma once
// SequentialWriter: one record in the old platform's sequential-file syntax, as "Write #" made
// it — fields separated by commas without blanks, texts in double quotes, CR LF at the end.

#include <string>
#include <string_view>

namespace profiles {

class SequentialWriter {
public:
    // A text in double quotes. The file cannot escape a quotation mark, so one inside the text
    // becomes an apostrophe, as the comment box already does while typing; line breaks are
    // written as CR LF, the way the records of the old platform hold them.
    void text(std::string_view utf8);
    // A field written as it stands (a number).
    void bare(std::string_view token);

    // The record with its CR LF.
    std::string finish() &&;

private:
    void separate();

    std::string m_record;
    bool m_empty = true;
};

} // namespace profiles
