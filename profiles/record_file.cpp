/*
 * Reads and writes a record file: a sequence of bare or quoted fields whose count and kinds a
 * RecordLayout fixes. parseRecord checks the size and binary content and decodes the text, then
 * takes one raw field per layout field from SequentialReader and validates it by kind. It refuses
 * the whole file at the first problem or at any field left over. formatRecord runs the same checks
 * the other way through SequentialWriter, and writeRecordFile stores its bytes. Each failure
 * becomes a German message naming the layout and, where known, the field.
 */
#include "profiles/record_file.h"

#include "common/atomic_write.h"
#include "common/bounded_file.h"
#include "common/system_error_text.h"
#include "common/text_encoding.h"
#include "profiles/file_number.h"
#include "profiles/sequential_reader.h"
#include "profiles/sequential_writer.h"

#include <cmath>
#include <optional>
#include <utility>

namespace profiles {

namespace {

// Counts fields from 1: index 0 reads "Feld 1 (name)".
std::string fieldName(const RecordLayout& layout, std::size_t index) {
    return "Feld " + std::to_string(index + 1) + " (" + std::string(layout.fields[index].name) +
           ")";
}

// What an entry box for numbers can hold: blanks, a sign, digits, "," and "."; empty for an
// unused box. The text stays as it is; the calculator converts it as it converts typed input.
bool isNumberEntry(std::string_view text) {
    // Checks characters only, not their order. A text of signs or separators without any digit
    // fails, for example "-,", while an empty or all-blank text passes.
    bool digit = false;
    bool blankOnly = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
            blankOnly = false;
        } else if (c == ',' || c == '.' || c == '-' || c == '+') {
            blankOnly = false;
        } else if (c != ' ') {
            return false;
        }
    }
    return digit || blankOnly;
}

// The value of a Boolean field: #TRUE#/#FALSE# or a whole number in the range of the old
// platform's integers; an empty field is False, as the old reader gave it.
std::optional<bool> booleanOf(std::string_view content) {
    // Case-insensitive, so "#true#" also reads as True.
    if (content.empty() || common::equalsIgnoringCase(content, "#FALSE#")) {
        return false;
    }
    if (common::equalsIgnoringCase(content, "#TRUE#")) {
        return true;
    }
    // A fraction or a value outside 16 bits is refused; any other nonzero value, such as -1 or 1,
    // is True.
    const std::optional<double> value = parseFileNumber(content);
    if (!value || *value != std::floor(*value) || *value < -32768 || *value > 32767) {
        return std::nullopt;
    }
    return *value != 0;
}

// The problem of a text value for its field, or "".
std::string textProblem(const RecordField& field, std::string_view text) {
    // Length is counted in characters, not bytes, with a separate limit for number boxes.
    const std::size_t limit =
        field.kind == RecordFieldKind::Number ? kMaxRecordNumberLength : kMaxRecordTextLength;
    if (common::utf8Length(text) > limit) {
        return "länger als " + std::to_string(limit) + " Zeichen";
    }
    if (field.kind == RecordFieldKind::Number && !isNumberEntry(text)) {
        return "keine Zahl";
    }
    return {};
}

// Stores the value of one field; returns the problem or "".
std::string readField(const RecordField& field, const RawField& raw,
                      std::vector<RecordValue>& values) {
    // Boolean fields must be bare and all others quoted, so a field in the wrong place of the
    // layout shows up as a kind mismatch.
    if (field.kind == RecordFieldKind::Boolean) {
        if (raw.quoted) {
            return "Wahrheitswert erwartet, Text gefunden";
        }
        const std::optional<bool> flag = booleanOf(raw.content);
        if (!flag) {
            return "kein Wahrheitswert (#TRUE#, #FALSE# oder eine ganze Zahl)";
        }
        values.emplace_back(*flag);
        return {};
    }
    if (!raw.quoted) {
        return "Text in Anführungszeichen erwartet";
    }
    // The limits apply to the converted text, the form the value keeps.
    std::string text = textWithNewlines(raw.content);
    std::string problem = textProblem(field, text);
    // A value is added only when it has no problem, and the caller stops at the first problem.
    if (problem.empty()) {
        values.emplace_back(std::move(text));
    }
    return problem;
}

RecordReadResult refused(const RecordLayout& layout, std::string_view problem) {
    RecordReadResult result;
    result.status =
        common::Status::failure("Die Datei kann nicht als " + std::string(layout.description) +
                                " gelesen werden: " + std::string(problem) + ".");
    return result;
}

common::Status notSaved(const RecordLayout& layout, std::string_view problem) {
    return common::Status::failure("Die " + std::string(layout.description) +
                                   " kann nicht gespeichert werden: " + std::string(problem) + ".");
}

} // namespace

RecordReadResult parseRecord(std::string_view bytes, const RecordLayout& layout) {
    // Checked before decoding, so oversized input is never converted.
    if (bytes.size() > kMaxRecordFileSize) {
        return refused(layout, "die Datei ist größer als 128 KiB");
    }
    if (bytes.find('\0') != std::string_view::npos) {
        return refused(layout, "die Datei enthält Binärdaten");
    }
    // Only the decoded text is used from the result.
    const std::string text = common::decodeSettingsText(bytes).text;
    SequentialReader reader(text);
    std::vector<RecordValue> values;
    values.reserve(layout.fields.size());
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const RawField raw = reader.next();
        // A reader error comes first; the content is judged only when the field was read without
        // one.
        std::string problem(fieldErrorText(raw.error));
        if (problem.empty()) {
            problem = readField(layout.fields[i], raw, values);
        }
        if (!problem.empty()) {
            return refused(layout, fieldName(layout, i) + ": " + problem);
        }
    }
    // One field more means that the file has another layout, or that some field stands in the
    // wrong place; either way the values cannot be trusted.
    if (!reader.atEnd()) {
        return refused(layout, "weitere Felder nach Feld " + std::to_string(layout.fields.size()) +
                                   ", die Datei hat " + std::to_string(layout.fields.size()) +
                                   " Felder");
    }
    RecordReadResult result;
    result.values = std::move(values);
    return result;
}

RecordReadResult readRecordFile(const std::filesystem::path& path, const RecordLayout& layout) {
    // readBoundedFile gets the same limit that parseRecord checks.
    const common::BoundedFile file = common::readBoundedFile(path, kMaxRecordFileSize);
    switch (file.outcome) {
    case common::BoundedFile::Outcome::Read:
        return parseRecord(file.bytes, layout);
    case common::BoundedFile::Outcome::NotRegular:
        return refused(layout, "sie ist keine gewöhnliche Datei");
    case common::BoundedFile::Outcome::TooLarge:
        return refused(layout, "die Datei ist größer als 128 KiB");
    // A missing file and any other failure share the open-error message, which carries the
    // system's error text.
    case common::BoundedFile::Outcome::Missing:
    case common::BoundedFile::Outcome::Failed:
        break;
    }
    return refused(layout,
                   "sie kann nicht geöffnet werden (" + common::systemErrorText(file.error) + ")");
}

RecordBytes formatRecord(std::span<const RecordValue> values, const RecordLayout& layout) {
    RecordBytes record;
    // A value count that differs from the layout is refused before any byte is produced.
    if (values.size() != layout.fields.size()) {
        record.status = notSaved(layout, std::to_string(values.size()) + " statt " +
                                             std::to_string(layout.fields.size()) + " Werte");
        return record;
    }
    SequentialWriter writer;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const RecordField& field = layout.fields[i];
        if (field.kind == RecordFieldKind::Boolean) {
            const bool* flag = std::get_if<bool>(&values[i]);
            if (flag == nullptr) {
                record.status = notSaved(layout, fieldName(layout, i) + " ist kein Wahrheitswert");
                return record;
            }
            // Both forms read back through booleanOf: #TRUE#/#FALSE# literally, and -1/0 as whole
            // numbers.
            if (field.booleanForm == BooleanForm::Literal) {
                writer.bare(*flag ? "#TRUE#" : "#FALSE#");
            } else {
                writer.bare(*flag ? "-1" : "0");
            }
            continue;
        }
        const std::string* text = std::get_if<std::string>(&values[i]);
        if (text == nullptr) {
            record.status = notSaved(layout, fieldName(layout, i) + " ist kein Text");
            return record;
        }
        // A NUL byte, which parseRecord would refuse as binary data, never reaches the bytes.
        if (!common::isValidUtf8(*text) || text->find('\0') != std::string::npos) {
            record.status = notSaved(layout, fieldName(layout, i) + " enthält ungültige Zeichen");
            return record;
        }
        // The reader would see a quotation mark as the end of the text; the writer turns it
        // into an apostrophe, so the check sees the text as it will be read.
        const std::string problem = textProblem(field, *text);
        if (!problem.empty()) {
            record.status = notSaved(layout, fieldName(layout, i) + ": " + problem);
            return record;
        }
        writer.text(*text);
    }
    record.bytes = std::move(writer).finish();
    // Checked on the finished bytes; they are cleared so that a refused record carries none.
    if (record.bytes.size() > kMaxRecordFileSize) {
        record.bytes.clear();
        record.status = notSaved(layout, "sie wäre größer als 128 KiB");
    }
    return record;
}

// Nothing is written when formatting fails; the status of formatRecord is returned instead.
common::Status writeRecordFile(const std::filesystem::path& path,
                               std::span<const RecordValue> values, const RecordLayout& layout) {
    const RecordBytes record = formatRecord(values, layout);
    if (!record.status) {
        return record.status;
    }
    return common::writeFileAtomically(path, record.bytes);
}

} // namespace profiles
