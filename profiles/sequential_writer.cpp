/*
 * Builds one record in a string. Each field call first adds a comma unless it is the first field.
 * finish() appends CR LF and moves the string out, which leaves the writer spent.
 */
#include "profiles/sequential_writer.h"

#include <utility>

namespace profiles {

void SequentialWriter::separate() {
    if (!m_empty) {
        m_record += ',';
    }
    m_empty = false;
}

void SequentialWriter::text(std::string_view utf8) {
    separate();
    m_record += '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"') {
            m_record += '\'';
        } else if (c == '\r' || c == '\n') {
            m_record += "\r\n";
            // CR LF counts as one break, so it is not doubled.
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
        } else {
            m_record += c;
        }
    }
    m_record += '"';
}

void SequentialWriter::bare(std::string_view token) {
    separate();
    m_record += token;
}

std::string SequentialWriter::finish() && {
    m_record += "\r\n";
    return std::move(m_record);
}

} // namespace profiles
