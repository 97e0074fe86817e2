/*
 * Formats calculation results as name/value lines, tab-separated rows and one-line JSON objects,
 * appending them to one string kept across cases. Small pieces go first into a fixed 1024-byte
 * stage through room, put and commit. moveStage appends the staged bytes to m_out, and every
 * public writer calls it last, so m_out holds whole lines when flushTo or text reads it. The field
 * positions in m_fields index resultFields, and the same positions index the precomputed JSON keys
 * of JsonKeys.
 */
#include "cli/output_writer.h"

#include "cli/number_text.h"
#include "cli/result_fields.h"
#include "cli/utf8_text.h"

#include "profiles/profile_fields.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The key texts of the JSON objects with the separator before them ({"Name": for the first
// field, ,"Name": for the others), made once so that a field costs one append. Field names are
// plain ASCII identifiers and need no escaping. A result key comes in both forms, as a
// selection may put any field first.
struct JsonKeys {
    std::vector<OutputWriter::Key> profile;
    std::vector<OutputWriter::Key> resultOpening; // {"Name":
    std::vector<OutputWriter::Key> result;        // ,"Name":

    // With onlyFirstOpens the first key gets '{' and the rest get the separator; without it every
    // key gets the separator. For fields A, B with (true, ',') that is {"A": and ,"B":.
    static std::vector<OutputWriter::Key> of(auto fields, bool onlyFirstOpens, char separator) {
        std::vector<OutputWriter::Key> keys;
        for (const auto& f : fields) {
            const char before = onlyFirstOpens && keys.empty() ? '{' : separator;
            keys.emplace_back(before + ("\"" + std::string(f.name) + "\":"));
        }
        return keys;
    }
    static const JsonKeys& get() {
        // Built on first use and shared by all writers; a name too long for Key's block throws
        // here, at the first JSON line.
        static const JsonKeys keys{of(profiles::profileFields(), true, ','),
                                   of(resultFields(), false, '{'), of(resultFields(), false, ',')};
        return keys;
    }
};

std::vector<std::size_t> allResultFields() {
    std::vector<std::size_t> all(resultFields().size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    return all;
}

} // namespace

OutputWriter::OutputWriter() : m_fields(allResultFields()) {}

void OutputWriter::selectFields(std::vector<std::size_t> positions) {
    // An empty list means all fields, so m_fields is never empty and json always opens its result
    // object with one opening key.
    m_fields = positions.empty() ? allResultFields() : std::move(positions);
}

void OutputWriter::put(std::string_view text) {
    // Texts longer than a quarter of the stage skip it, and the stage is moved first so the bytes
    // keep their order; a 300-byte text goes straight to m_out.
    if (text.size() > kStageSize / 4) {
        moveStage();
        m_out.append(text);
        return;
    }
    std::memcpy(room(text.size()), text.data(), text.size());
    m_staged += text.size();
}

OutputWriter::Key::Key(std::string_view key) : size(key.size()) {
    if (key.size() > text.size()) {
        throw std::length_error("JSON key longer than its block");
    }
    std::memcpy(text.data(), key.data(), key.size());
}

void OutputWriter::put(const Key& key) {
    // The whole padded block is copied, which room must fit, but only the key's real size is
    // counted; the padding is overwritten by whatever comes next.
    std::memcpy(room(key.text.size()), key.text.data(), key.text.size());
    m_staged += key.size;
}

void OutputWriter::moveStage() {
    m_out.append(m_stage.data(), m_staged);
    m_staged = 0;
}

void OutputWriter::money(engine::Money amount) {
    // room reserves the widest number text; the writer fills from the stage position and returns
    // its end, from which commit sets m_staged.
    commit(writeMoney(room(kNumberTextSize), amount));
}

void OutputWriter::floatNumber(float value, bool json) {
    if (json && !std::isfinite(value)) {
        put("null"); // JSON has no NaN nor infinity
        return;
    }
    commit(writeFloat(room(kNumberTextSize), value));
}

void OutputWriter::doubleNumber(double value, bool json) {
    if (json && !std::isfinite(value)) {
        put("null");
        return;
    }
    commit(writeDouble(room(kNumberTextSize), value));
}

void OutputWriter::boolean(bool on, bool json) {
    // Copied as blocks of a fixed size, so the copy is a move of eight bytes and not a call.
    static constexpr char kTexts[4][8] = {"false", "true", "0", "1"};
    static constexpr std::size_t kSizes[4] = {5, 4, 1, 1};
    const std::size_t which = (json ? 0 : 2) + (on ? 1 : 0);
    // All eight bytes are copied, so room needs eight even for "0", while only kSizes is counted.
    // For json with on set, which is 0 + 1 = 1, that gives the four bytes of true.
    std::memcpy(room(sizeof kTexts[which]), kTexts[which], sizeof kTexts[which]);
    m_staged += kSizes[which];
}

void OutputWriter::wholeNumber(long long value) {
    commit(writeInt(room(kNumberTextSize), value));
}

void OutputWriter::key(std::string_view name) {
    put('"');
    put(name);
    put("\":");
}

void OutputWriter::jsonString(std::string_view text) {
    put('"');
    std::size_t plain = 0; // start of the run of bytes copied as they are
    std::size_t i = 0;
    // Writes the plain run from plain up to, not including, i.
    const auto flushPlain = [&] { put(text.substr(plain, i - plain)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A nonzero length keeps a whole UTF-8 sequence in the plain run; otherwise the byte
            // falls to the escapes below.
            const std::size_t n = utf8SequenceLength(text.substr(i));
            if (n > 0) {
                i += n;
                continue;
            }
        }
        flushPlain();
        switch (c) {
        case '"':
            put("\\\"");
            break;
        case '\\':
            put("\\\\");
            break;
        case '\n':
            put("\\n");
            break;
        case '\t':
            put("\\t");
            break;
        case '\r':
            put("\\r");
            break;
        case '\b':
            put("\\b");
            break;
        case '\f':
            put("\\f");
            break;
        default:
            if (c < 0x20) {
                const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                put(std::string_view(escape, sizeof escape));
            } else {
                put("\\ufffd"); // a byte that is no UTF-8: the replacement character
            }
            break;
        }
        // Skip the escaped byte and start a new plain run after it.
        plain = ++i;
    }
    flushPlain();
    put('"');
}

void OutputWriter::resultValue(const engine::CalcResult& result, std::size_t index, bool json) {
    const ResultMember& member = resultFields()[index].member;
    if (const auto* m = std::get_if<engine::Money engine::CalcResult::*>(&member)) {
        money(result.**m);
    } else if (const auto* d = std::get_if<double engine::CalcResult::*>(&member)) {
        doubleNumber(result.**d, json);
    } else {
        // The variant has three alternatives, so what is neither Money nor double is the bool
        // member.
        boolean(result.*std::get<bool engine::CalcResult::*>(member), json);
    }
}

void OutputWriter::resultLines(const engine::CalcResult& result) {
    const auto fields = resultFields();
    for (const std::size_t i : m_fields) {
        put(fields[i].name);
        put('\t');
        // Lines and rows pass json false, so a non-finite double goes through writeDouble instead
        // of becoming null.
        resultValue(result, i, false);
        put('\n');
    }
    moveStage();
}

void OutputWriter::resultRow(const engine::CalcResult& result) {
    bool first = true;
    for (const std::size_t i : m_fields) {
        if (!first) {
            put('\t');
        }
        first = false;
        resultValue(result, i, false);
    }
    put('\n');
    moveStage();
}

void OutputWriter::profileObject(const engine::IncomeProfile& profile, std::span<const Key> keys) {
    using engine::IncomeProfile;
    key("profile");
    const auto profileFields = profiles::profileFields();
    for (std::size_t i = 0; i < profileFields.size(); ++i) {
        const profiles::ProfileField& f = profileFields[i];
        // keys.profile was built from the same profileFields list, so keys[i] is the key of field
        // i; the first carries the '{' that opens the profile object.
        put(keys[i]);
        switch (f.kind()) {
        // The kind is the index of the member's alternative, so each get_if finds its member.
        case profiles::FieldKind::Money:
            money(profile.**std::get_if<engine::Money IncomeProfile::*>(&f.member));
            break;
        case profiles::FieldKind::Float:
            floatNumber(profile.**std::get_if<float IncomeProfile::*>(&f.member), true);
            break;
        case profiles::FieldKind::Double:
            doubleNumber(profile.**std::get_if<double IncomeProfile::*>(&f.member), true);
            break;
        case profiles::FieldKind::Int:
            wholeNumber(profile.**std::get_if<int IncomeProfile::*>(&f.member));
            break;
        case profiles::FieldKind::Bool:
            boolean(profile.**std::get_if<bool IncomeProfile::*>(&f.member), true);
            break;
        case profiles::FieldKind::Text:
            jsonString(profile.**std::get_if<std::string IncomeProfile::*>(&f.member));
            break;
        case profiles::FieldKind::CalcYear:
        case profiles::FieldKind::Deduction2Type:
            // These kinds are written as the whole number f.number yields.
            wholeNumber(static_cast<long long>(f.number(profile)));
            break;
        }
    }
    // Closes the profile object; the comma is there because result always follows.
    put("},");
}

void OutputWriter::json(const engine::IncomeProfile& profile, const engine::CalcResult& result,
                        std::span<const CaseNotice> notices, std::int64_t line,
                        std::span<const NamedAmount> extras) {
    put('{');
    if (line > 0) {
        key("line");
        wholeNumber(line);
        put(',');
    }
    const JsonKeys& keys = JsonKeys::get();
    if (m_profileShown) {
        profileObject(profile, keys.profile);
    }
    key("result");
    bool first = true;
    for (const std::size_t i : m_fields) {
        // The first selected field takes the form with '{', whatever its position, so any order of
        // m_fields gives a valid object.
        put(first ? keys.resultOpening[i] : keys.result[i]);
        first = false;
        resultValue(result, i, true);
    }
    put("},");
    // Each extra is followed by a comma, which is valid because notices always comes after.
    for (const NamedAmount& extra : extras) {
        key(extra.name);
        money(extra.amount);
        put(',');
    }
    key("notices");
    put('[');
    for (std::size_t i = 0; i < notices.size(); ++i) {
        if (i > 0) {
            put(',');
        }
        jsonString(noticeText(notices[i]));
    }
    put("]}\n");
    moveStage();
}

void OutputWriter::amountLine(std::string_view name, engine::Money amount) {
    put(name);
    put('\t');
    money(amount);
    put('\n');
    moveStage();
}

void OutputWriter::jsonError(std::int64_t line, std::string_view message) {
    put('{');
    key("line");
    wholeNumber(line);
    put(',');
    key("error");
    jsonString(message);
    put("}\n");
    moveStage();
}

void OutputWriter::errorRow(std::string_view message) {
    put("Fehler\t");
    for (const char c : message) {
        // Replacing tabs and line breaks keeps the message in one line and one column after
        // Fehler.
        put((c == '\t' || c == '\n' || c == '\r') ? ' ' : c);
    }
    put('\n');
    moveStage();
}

bool OutputWriter::flushTo(std::ostream& out) {
    // m_out is emptied even if the write fails, and the caller learns of the failure only from the
    // return value. Bytes still in the stage are not written, which is why each public writer
    // moves its stage.
    out.write(m_out.data(), static_cast<std::streamsize>(m_out.size()));
    m_out.clear();
    return static_cast<bool>(out);
}

} // namespace cli
