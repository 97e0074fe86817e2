#pragma once
// BatchRunner: gehaltor-cli --batch — one case per input line, each started from a copy of
// the same new case, one output line per case; a bad line is reported in its place and the
// others are still computed.

#include "cli/case_session.h"
#include "cli/output_writer.h"
#include "cli/word_splitter.h"

#include "engine/case.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

class BatchRunner {
public:
    BatchRunner(const engine::Case& prototype, bool json);

    // Reads every line of in; the exit status is 0 when each case was computed, 1 when a line
    // was bad or the output could not be written.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

    // One line with its number: its output goes to output(), its messages for the error stream
    // to messages(). Blank lines and comment lines give nothing. False for a bad line.
    bool runLine(std::string_view line, std::int64_t lineNumber);

    OutputWriter& output() { return m_output; }
    // The case of the last line that was computed.
    const engine::Case& lastCase() const { return m_session.calc(); }
    std::string& messages() { return m_messages; }

private:
    void message(std::int64_t lineNumber, std::string_view prefix, std::string_view text);
    // The error object or row that stands for a bad line, and its message.
    void reportBadLine(std::int64_t lineNumber, std::string_view text);

    engine::Case m_prototype;
    CaseSession m_session;
    WordSplitter m_splitter;
    OutputWriter m_output;
    std::string m_messages;
    bool m_json;
};

} // namespace cli
