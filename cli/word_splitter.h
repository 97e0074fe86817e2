#pragma once
// WordSplitter: one batch line split into words the way a POSIX shell splits a command line
// without expansions — blanks separate, single quotes keep everything, double quotes keep all
// but \" and \\, a backslash outside quotes keeps the next character.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class WordSplitter {
public:
    enum class Status { Ok, OpenSingleQuote, OpenDoubleQuote, TrailingBackslash };

    // The words of line replace those of the last line; their strings are reused, so a batch
    // of similar lines allocates nothing after the first.
    Status split(std::string_view line);
    std::span<const std::string> words() const { return {m_words.data(), m_count}; }

private:
    std::string& startWord();

    std::vector<std::string> m_words;
    std::size_t m_count = 0;
};

// The German message for a line that could not be split.
std::string_view splitStatusText(WordSplitter::Status status);

// A line with nothing but blanks, or whose first character after blanks is '#'.
bool isBlankOrComment(std::string_view line);

} // namespace cli
