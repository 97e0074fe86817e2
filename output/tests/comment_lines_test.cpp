/*
 * Checks commentLines, which splits a comment at any kind of line break and limits the result to a
 * line count and a width, here 6 lines of 65 characters. Lines past the sixth are joined onto it
 * with blanks, and that last line is cut by characters, not bytes: a 70-character tail plus one
 * umlaut still gives 65 x's.
 */
#include "output/comment_lines.h"

#include <gtest/gtest.h>

namespace output {
namespace {

TEST(CommentLines, SplitsAtEveryKindOfBreakAndCutsTheLastLine) {
    // 80 characters, 15 more than the 65 kept in the sixth line.
    const std::string longTail(80, 'x');
    struct Row {
        const char* name;
        std::string comment;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"empty", "", {}},
        {"one line", "Frau Muster", {"Frau Muster"}},
        {"CR LF, CR and LF alike", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"an empty line inside stays", "a\n\nb", {"a", "", "b"}},
        {"a break at the end closes the last line", "a\r\nb\r\n", {"a", "b"}},
        {"six lines as entered", "1\n2\n3\n4\n5\n6", {"1", "2", "3", "4", "5", "6"}},
        {"eight lines: the sixth holds the rest with blanks",
         "1\n2\n3\n4\n5\n6\r\n7\r8",
         {"1", "2", "3", "4", "5", "6 7 8"}},
        {"the rest is cut to 65 characters",
         "1\n2\n3\n4\n5\n" + longTail,
         {"1", "2", "3", "4", "5", std::string(65, 'x')}},
        {"characters, not bytes",
         "1\n2\n3\n4\n5\n" + std::string(70, 'x') + "ä",
         {"1", "2", "3", "4", "5", std::string(65, 'x')}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(commentLines(row.comment, 6, 65), row.lines);
    }
}

} // namespace
} // namespace output
