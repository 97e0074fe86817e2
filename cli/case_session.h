#pragma once
// CaseSession: one calculation case driven word by word, each option one user action on
// engine::Case and each Field=Value a raw write of that profile field, in the order written.

#include "cli/case_notice.h"

#include "engine/case.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Bad input: the message names the word it is about ("Unbekannte Option: --foo").
struct InputError {
    std::string message;
};

class CaseSession {
public:
    explicit CaseSession(const engine::Case& start) : m_case(start) {}

    // Starts over from a new case and the calculator's defaults of the menu switches; the
    // buffers of the last case are kept for the next.
    void reset(const engine::Case& start);

    // Applies the words in order, then calculates the case once (a word that reads the result
    // runs the calculation itself). The first bad word stops the case; what came before it has
    // been applied.
    std::optional<InputError> apply(std::span<const std::string> words);

    engine::Case& calc() { return m_case; }
    const engine::Case& calc() const { return m_case; }
    std::span<const CaseNotice> notices() const { return m_notices; }

    // The menu switches "Anpassen bei DM/EUR-Wechsel" and "ohne Warnungen".
    bool convertCurrency = true;
    bool warningsOff = false;

    void notify(engine::Notice notice);
    void notify(CaseNotice notice) { m_notices.push_back(notice); }

private:
    std::optional<InputError> applyOption(std::string_view word, std::span<const std::string> rest,
                                          std::size_t& used);
    std::optional<InputError> applyField(std::string_view word, std::size_t equals);

    engine::Case m_case;
    std::vector<CaseNotice> m_notices;
};

} // namespace cli
