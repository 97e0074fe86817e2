/*
 * Splits a comment into at most maxLines lines at CR, LF or CRLF, dropping breaks at the very end.
 * The last allowed line takes all that is left, with inner breaks turned into blanks, and only
 * that line is cut by utf8Prefix to lastWidth. For example, "a\r\nb\nc\nd" with maxLines 2 gives
 * "a" and "b c d".
 */
#include "output/comment_lines.h"

#include "common/text_encoding.h"

namespace output {

std::vector<std::string> commentLines(std::string_view comment, std::size_t maxLines,
                                      std::size_t lastWidth) {
    std::vector<std::string> lines;
    // A break at the very end only closes the last line.
    while (!comment.empty() && (comment.back() == '\n' || comment.back() == '\r')) {
        comment.remove_suffix(1);
    }
    if (comment.empty() || maxLines == 0) {
        return lines;
    }
    std::size_t pos = 0;
    // The loop stops one line short of maxLines, keeping the last slot for the rest.
    while (pos < comment.size() && lines.size() + 1 < maxLines) {
        const std::size_t mark = comment.find_first_of("\r\n", pos);
        if (mark == std::string_view::npos) {
            lines.emplace_back(comment.substr(pos));
            return lines;
        }
        lines.emplace_back(comment.substr(pos, mark - pos));
        pos =
            mark +
            ((comment[mark] == '\r' && mark + 1 < comment.size() && comment[mark + 1] == '\n') ? 2
                                                                                               : 1);
    }
    // The last break read ended the text, so no last line is needed.
    if (pos >= comment.size()) {
        return lines;
    }
    // The last line takes what is left; breaks inside it print as blanks.
    std::string rest;
    for (std::size_t i = pos; i < comment.size(); ++i) {
        const char c = comment[i];
        // A CRLF pair becomes a single blank: the CR is skipped and the LF is turned into a blank.
        if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') {
            continue;
        }
        rest += (c == '\r' || c == '\n') ? ' ' : c;
    }
    lines.emplace_back(common::utf8Prefix(rest, lastWidth));
    return lines;
}

} // namespace output
