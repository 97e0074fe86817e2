/*
 * Tests WordSplitter::split, splitStatusText and isBlankOrComment: splitting a line into words
 * with shell-like quotes and backslashes, reporting an unclosed quote or a trailing backslash, and
 * recognising blank and comment lines. One splitter object is reused across all cases, so each
 * split must start afresh.
 */
#include "cli/word_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Status = cli::WordSplitter::Status;

TEST(WordSplitter, SplitsLikeAShellWithoutExpansions) {
    const struct {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"--year 2004", {"--year", "2004"}},
        {"  --year\t2004  \r", {"--year", "2004"}},
        {"Comment='zwei Wörter'", {"Comment=zwei Wörter"}},
        {"Comment=\"zwei Wörter\"", {"Comment=zwei Wörter"}},
        {"Comment=zwei\\ Wörter", {"Comment=zwei Wörter"}},
        {"'' \"\"", {"", ""}},
        {"a'b'\"c\"d", {"abcd"}},
        {"'it\\'", {"it\\"}},                   // no escapes in single quotes
        {"\"a\\\"b\\\\c\\d\"", {"a\"b\\c\\d"}}, // only \" and \\ in double quotes
        {"\"it's\" 'say \"hi\"'", {"it's", "say \"hi\""}},
        {"\\'x \\\"y \\\\z", {"'x", "\"y", "\\z"}},
        {"a#b #c", {"a#b", "#c"}}, // '#' is a comment only at the line start
        {"\"tab\there\"", {"tab\there"}},
    };
    // The same splitter serves every case, so words from an earlier line must not leak into the
    // words of a later one.
    cli::WordSplitter splitter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(splitter.split(c.line), Status::Ok);
        const auto words = splitter.words();
        EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()), c.words);
    }
}

// In Comment="offen\" the backslash escapes the final quote, so the double quote is still open at
// the end of the line.
TEST(WordSplitter, UnfinishedQuotesAndEscapesAreReported) {
    const struct {
        std::string line;
        Status status;
    } cases[] = {
        {"Comment='offen", Status::OpenSingleQuote},
        {"Comment=\"offen", Status::OpenDoubleQuote},
        {"Comment=\"offen\\\"", Status::OpenDoubleQuote},
        {"--gross 1000 \\", Status::TrailingBackslash},
    };
    cli::WordSplitter splitter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitter.split(c.line), c.status);
        // Every failure status has a non-empty message.
        EXPECT_FALSE(cli::splitStatusText(c.status).empty());
    }
}

// A line is skipped when it is empty, all blanks, or its first non-blank character is '#'; a '#'
// later in the line does not make it a comment.
TEST(WordSplitter, BlankAndCommentLines) {
    const struct {
        std::string line;
        bool skipped;
    } cases[] = {
        {"", true},
        {" \t\r", true},
        {"# Kommentar", true},
        {"  #x", true},
        {"--year 2004 # x", false},
        {"Comment=#1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(cli::isBlankOrComment(c.line), c.skipped);
    }
}

} // namespace
