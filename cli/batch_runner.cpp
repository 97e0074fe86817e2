#include "cli/batch_runner.h"

#include "cli/visible_text.h"

#include "cli/number_text.h"

#include <istream>
#include <ostream>

namespace cli {

namespace {

// Output is handed to the stream in blocks of about this size.
constexpr std::size_t kFlushSize = 64 * 1024;

// No case needs more; a longer line is refused rather than held in memory, whatever comes in.
constexpr std::size_t kMaxLineLength = 1024 * 1024;

enum class LineRead { Line, TooLong, End };

// The next line without its line feed; a line beyond maxLength is read to its end but kept
// only up to maxLength.
LineRead readLine(std::streambuf& in, std::string& line, std::size_t maxLength) {
    line.clear();
    bool tooLong = false;
    for (int c = in.sbumpc();; c = in.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            if (line.empty() && !tooLong) {
                return LineRead::End;
            }
            break;
        }
        if (c == '\n') {
            break;
        }
        if (line.size() < maxLength) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

} // namespace

BatchRunner::BatchRunner(const engine::Case& prototype, bool json)
    : m_prototype(prototype), m_session(prototype), m_json(json) {}

void BatchRunner::message(std::int64_t lineNumber, std::string_view prefix, std::string_view text) {
    char buffer[kNumberTextSize];
    m_messages += "Zeile ";
    m_messages.append(buffer, writeInt(buffer, lineNumber));
    m_messages += ": ";
    m_messages += prefix;
    m_messages += text;
    m_messages += '\n';
}

void BatchRunner::reportBadLine(std::int64_t lineNumber, std::string_view text) {
    // The JSON writer escapes what it writes; the text forms show the input made harmless.
    const std::string shown = visibleText(text);
    message(lineNumber, "", shown);
    if (m_json) {
        m_output.jsonError(lineNumber, text);
    } else {
        m_output.errorRow(shown);
    }
}

bool BatchRunner::runLine(std::string_view line, std::int64_t lineNumber) {
    if (isBlankOrComment(line)) {
        return true;
    }
    std::optional<InputError> bad;
    const WordSplitter::Status status = m_splitter.split(line);
    if (status != WordSplitter::Status::Ok) {
        bad = InputError{std::string(splitStatusText(status))};
    } else {
        m_session.reset(m_prototype);
        bad = m_session.apply(m_splitter.words());
    }
    if (bad) {
        reportBadLine(lineNumber, bad->message);
        return false;
    }
    const engine::Case& c = m_session.calc();
    if (m_json) {
        m_output.json(c.profile(), c.result(), m_session.notices(), lineNumber);
    } else {
        m_output.resultRow(c.result());
        for (const CaseNotice notice : m_session.notices()) {
            message(lineNumber, "Hinweis: ", noticeText(notice));
        }
    }
    return true;
}

int BatchRunner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    bool allGood = true;
    std::string line;
    std::int64_t lineNumber = 0;
    const auto flush = [&] {
        err << m_messages;
        m_messages.clear();
        return m_output.flushTo(out);
    };
    std::streambuf* source = in.rdbuf();
    LineRead read = LineRead::End;
    while (source != nullptr && (read = readLine(*source, line, kMaxLineLength)) != LineRead::End) {
        ++lineNumber;
        if (read == LineRead::TooLong) {
            reportBadLine(lineNumber, "Zeile länger als 1 MiB");
            allGood = false;
        } else {
            allGood = runLine(line, lineNumber) && allGood;
        }
        // A full block goes out; so does every answer when no further line is ready: a
        // program that writes one line and waits for its answer gets it at once, while input
        // from a file or a busy pipe stays in blocks.
        const bool waiting =
            (m_output.size() > 0 || !m_messages.empty()) && source->in_avail() <= 0;
        if ((m_output.size() >= kFlushSize || waiting) && !(flush() && (!waiting || out.flush()))) {
            err << "gehaltor-cli: Ausgabe kann nicht geschrieben werden\n";
            return 1;
        }
    }
    if (!flush() || !out.flush()) {
        err << "gehaltor-cli: Ausgabe kann nicht geschrieben werden\n";
        return 1;
    }
    return allGood ? 0 : 1;
}

} // namespace cli
