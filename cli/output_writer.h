#pragma once
// OutputWriter: the texts gehaltor-cli prints — result lines, tab-separated rows and JSON
// objects — built in one buffer that is kept from case to case, so that a batch allocates
// nothing once the buffer has grown.

#include "cli/case_notice.h"

#include "engine/calc_result.h"
#include "engine/income_profile.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct NamedAmount {
    std::string_view name;
    engine::Money amount;
};

class OutputWriter {
public:
    // A JSON key with its separator ({"Name": or ,"Name":), padded to a fixed block that is
    // copied whole, whatever the length of the name.
    struct Key {
        explicit Key(std::string_view key);
        std::array<char, 48> text{};
        std::size_t size;
    };

    OutputWriter();

    // Which result fields are written, in that order (all by default), and whether a JSON
    // object carries the profile.
    void selectFields(std::vector<std::size_t> positions);
    void showProfile(bool shown) { m_profileShown = shown; }

    // One line "Name<TAB>value" per result field.
    void resultLines(const engine::CalcResult& result);
    // The result values of one case in one line, separated by tabs, in the order of the lines.
    void resultRow(const engine::CalcResult& result);
    // One line {"line":N,"profile":{…},"result":{…},"notices":[…]}; "line" only for line > 0.
    // Further amounts (a side calculator's) stand after "result" as "name":amount.
    void json(const engine::IncomeProfile& profile, const engine::CalcResult& result,
              std::span<const CaseNotice> notices, std::int64_t line,
              std::span<const NamedAmount> extras = {});
    // A line "Name<TAB>amount" after the result lines.
    void amountLine(std::string_view name, engine::Money amount);
    // One line {"line":N,"error":"…"}.
    void jsonError(std::int64_t line, std::string_view message);
    // One line "Fehler<TAB>message" in place of a row; tabs and line breaks become blanks.
    void errorRow(std::string_view message);

    const std::string& text() const { return m_out; }
    std::size_t size() const { return m_out.size(); }
    // Writes what has been built and empties the buffer; false when the stream failed.
    bool flushTo(std::ostream& out);
    void clear() { m_out.clear(); }

private:
    void key(std::string_view name);
    void jsonString(std::string_view text);
    void money(engine::Money amount);
    void floatNumber(float value, bool json);
    void doubleNumber(double value, bool json);
    void wholeNumber(long long value);
    // true/false in JSON, 1/0 in rows and lines.
    void boolean(bool on, bool json);
    void resultValue(const engine::CalcResult& result, std::size_t index, bool json);
    void profileObject(const engine::IncomeProfile& profile, std::span<const Key> keys);

    // Keys, numbers and short texts are gathered in a block and moved to m_out a block at a
    // time: one copy a block in place of one a value. Each public writer ends with the block moved.
    static constexpr std::size_t kStageSize = 1024;
    char* room(std::size_t n) {
        if (m_staged + n > kStageSize) {
            moveStage();
        }
        return m_stage.data() + m_staged;
    }
    void commit(const char* end) { m_staged = static_cast<std::size_t>(end - m_stage.data()); }
    void put(char c) {
        *room(1) = c;
        ++m_staged;
    }
    void put(std::string_view text);
    void put(const Key& key);
    void moveStage();

    std::string m_out;
    std::array<char, kStageSize> m_stage{};
    std::size_t m_staged = 0;
    std::vector<std::size_t> m_fields;
    bool m_profileShown = true;
};

} // namespace cli
