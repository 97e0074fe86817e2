#pragma once
// Record files of the side calculators: one record of a fixed number of fields in the same
// sequential-file syntax as the income profile. A layout names each field and its kind; the
// reader takes exactly that many fields or refuses the file, naming the field that failed.

#include "common/status.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace profiles {

enum class RecordFieldKind {
    // Free text in quotation marks.
    Text,
    // A number as its entry box shows it, in quotation marks and kept as that text ("12,50",
    // "7.5", or empty for an unused line), so that loading shows exactly what was saved. Only
    // blanks, a sign, digits, "," and "." — what the boxes let through.
    Number,
    // A ticked box or a flag.
    Boolean,
};

// How a Boolean is written. Both forms are read: #TRUE#/#FALSE# in any case, and any whole
// number, where everything but 0 is set.
enum class BooleanForm {
    Literal, // #TRUE# / #FALSE#, as the old platform wrote a Boolean
    Integer, // -1 / 0, as it wrote a flag held in an integer
};

struct RecordField {
    std::string_view name; // German, for messages: "Stundenlohn Zeile 1"
    RecordFieldKind kind = RecordFieldKind::Text;
    BooleanForm booleanForm = BooleanForm::Literal;
};

struct RecordLayout {
    std::string_view description; // "Stundentafel", for messages
    std::span<const RecordField> fields;
};

// Text for Text and Number fields, bool for Boolean fields.
using RecordValue = std::variant<std::string, bool>;

// The files are a few hundred bytes; a stray large file is refused before it is read whole.
inline constexpr std::size_t kMaxRecordFileSize = std::size_t{128} << 10;
// Longer texts come from no entry box of the calculators (a title line, a name, a registration
// number); characters, not bytes.
inline constexpr std::size_t kMaxRecordTextLength = 255;
inline constexpr std::size_t kMaxRecordNumberLength = 40;

struct RecordReadResult {
    // Failure: a German message naming the field or what is wrong with the file as a whole.
    common::Status status = common::Status::success();
    std::vector<RecordValue> values; // one per field of the layout on success, else empty
};

// Any bytes: UTF-8 as UTF-8, anything else as Windows-1252. Texts keep line breaks as "\n".
RecordReadResult parseRecord(std::string_view bytes, const RecordLayout& layout);

// A file that is missing, no regular file or larger than kMaxRecordFileSize is refused with a
// message saying so.
RecordReadResult readRecordFile(const std::filesystem::path& path, const RecordLayout& layout);

struct RecordBytes {
    common::Status status = common::Status::success();
    std::string bytes; // empty on failure
};

// The record as UTF-8 with CR LF. Refuses, naming the field, what the reader would refuse (a
// value of the wrong kind, a Number text that is no number, a text too long or not UTF-8), so
// a saved file always opens again.
RecordBytes formatRecord(std::span<const RecordValue> values, const RecordLayout& layout);

// Creates or replaces path atomically; on failure the old file is as it was.
common::Status writeRecordFile(const std::filesystem::path& path,
                               std::span<const RecordValue> values, const RecordLayout& layout);

} // namespace profiles
