/*
 * Splits a line into words with shell-like quoting but no expansions, reusing string storage
 * between calls: m_words keeps every string it has held, and m_count says how many belong to the
 * current line. split resets the count, skips blanks and builds each word from plain runs,
 * backslash escapes and quoted parts until a blank outside quotes. It stops with a status at the
 * first unclosed quote or trailing backslash. splitStatusText gives the German message for a
 * status, and isBlankOrComment decides whether a line is skipped.
 */
#include "cli/word_splitter.h"

namespace cli {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A character that ends a run of plain ones within a word: a blank, a quote or a backslash.
bool endsPlainRun(char c) {
    return isBlank(c) || c == '\\' || c == '\'' || c == '"';
}

} // namespace

// Reuses the next string left from an earlier line, cleared, or adds a new one; only the first
// m_count strings belong to the current line.
std::string& WordSplitter::startWord() {
    if (m_count == m_words.size()) {
        m_words.emplace_back();
    }
    std::string& word = m_words[m_count++];
    word.clear();
    return word;
}

WordSplitter::Status WordSplitter::split(std::string_view line) {
    // Resetting the count rather than the vector keeps the strings and their capacity for reuse.
    m_count = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && isBlank(line[i])) {
            ++i;
        }
        if (i == n) {
            return Status::Ok;
        }
        std::string& word = startWord();
        while (i < n && !isBlank(line[i])) {
            // Most words are plain: a run of plain characters goes in at once.
            std::size_t plainEnd = i;
            while (plainEnd < n && !endsPlainRun(line[plainEnd])) {
                ++plainEnd;
            }
            if (plainEnd > i) {
                word.append(line.substr(i, plainEnd - i));
                i = plainEnd;
                continue;
            }
            const char c = line[i++];
            if (c == '\\') {
                if (i == n) {
                    return Status::TrailingBackslash;
                }
                // Outside quotes a backslash takes the next character literally, whatever it is:
                // \\z gives \z and \' gives a plain quote.
                word += line[i++];
            } else if (c == '\'') {
                // Inside single quotes nothing is special: the text up to the next single quote
                // goes in as it is, backslashes included.
                const std::size_t close = line.find('\'', i);
                if (close == std::string_view::npos) {
                    return Status::OpenSingleQuote;
                }
                word.append(line.substr(i, close - i));
                i = close + 1;
            } else if (c == '"') {
                while (true) {
                    if (i == n) {
                        return Status::OpenDoubleQuote;
                    }
                    const char d = line[i++];
                    if (d == '"') {
                        break;
                    }
                    // In double quotes a backslash escapes only a quote or a backslash; before any
                    // other character it stays, so \d gives \d.
                    if (d == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                        word += line[i++];
                    } else {
                        word += d;
                    }
                }
            } else {
                word += c;
            }
        }
    }
}

std::string_view splitStatusText(WordSplitter::Status status) {
    switch (status) {
    case WordSplitter::Status::Ok:
        return {};
    case WordSplitter::Status::OpenSingleQuote:
        return "Einfaches Anführungszeichen ' nicht geschlossen";
    case WordSplitter::Status::OpenDoubleQuote:
        return "Doppeltes Anführungszeichen \" nicht geschlossen";
    case WordSplitter::Status::TrailingBackslash:
        return "Backslash am Zeilenende";
    }
    return {};
}

// Only the first non-blank character decides, and '#' there makes the line a comment; an empty or
// all-blank line is skipped as well.
bool isBlankOrComment(std::string_view line) {
    for (const char c : line) {
        if (!isBlank(c)) {
            return c == '#';
        }
    }
    return true;
}

} // namespace cli
