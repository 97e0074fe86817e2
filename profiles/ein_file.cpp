/*
 * Reads and writes the income-profile record field by field, through the shared profile field
 * table. Reading tries the three layouts on the decoded text, newest first. Each attempt starts
 * from a copy of the caller's new profile and stores fields in table order through storeField and
 * numberOf. An attempt is accepted only if the record ends where that layout says. Writing walks
 * the same table over the stored fields, checks each number by setting it on a scratch profile,
 * and hands the finished bytes to an atomic write.
 */
#include "profiles/ein_file.h"

#include "common/bounded_file.h"
#include "common/system_error_text.h"

#include "common/atomic_write.h"
#include "common/text_encoding.h"
#include "engine/surcharges.h"
#include "profiles/file_number.h"
#include "profiles/profile_fields.h"
#include "profiles/profile_messages.h"
#include "profiles/sequential_reader.h"
#include "profiles/sequential_writer.h"

#include <array>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace profiles {

namespace {

using engine::IncomeProfile;

// The first layout that reads without a problem wins, so a file is never taken as an older layout
// when the current one fits.
constexpr std::array kGenerations = {FileGeneration::Current, FileGeneration::Intermediate,
                                     FileGeneration::Oldest};

// The variant fields (BgRate, Levy1Rate, Levy2Rate) are the only ones held as double.
bool isVariantText(const ProfileField& f) {
    return f.kind() == FieldKind::Double;
}

// Example: position 60 and name Year give "Feld 60 (Year)", the prefix of every field-level
// message.
std::string fieldName(const ProfileField& f) {
    return "Feld " + std::to_string(f.position) + " (" + std::string(f.name) + ")";
}

// Maps the setter's verdict to a German reason. Ok gives an empty view, which storeField passes on
// as no problem.
std::string_view setProblem(SetStatus status) {
    switch (status) {
    case SetStatus::Ok:
        return {};
    case SetStatus::WrongKind:
        return "falsche Feldart";
    case SetStatus::NotFinite:
        return "keine endliche Zahl";
    case SetStatus::NotWhole:
        return "keine ganze Zahl";
    case SetStatus::OutOfRange:
        return "Wert außerhalb des erlaubten Bereichs";
    }
    return {};
}

// Only the field named Comment gets the longer limit. The reader and the writer both call this, so
// they agree on what fits.
std::size_t maxTextLength(const ProfileField& f) {
    return f.name == "Comment" ? kMaxCommentLength : kMaxProfileTextLength;
}

std::string tooLong(const ProfileField& f) {
    return "länger als " + std::to_string(maxTextLength(f)) + " Zeichen";
}

// The number of a numeric field. A quoted value is a text where a number belongs, except for the
// variant fields, which hold a number as a text in the writer's notation and so take both. An
// empty field is 0, as the old reader gave it; #TRUE# and #FALSE# are the old writer's Booleans.
std::optional<double> numberOf(const RawField& raw, bool variant, std::string& problem) {
    // The quote check comes first, so a quoted "0" in a plain number field is refused rather than
    // read as 0.
    if (raw.quoted) {
        if (variant) {
            if (auto v = parseLocaleNumber(raw.content)) {
                return v;
            }
            problem = "keine Zahl";
            return std::nullopt;
        }
        problem = "Zahl erwartet, Text gefunden";
        return std::nullopt;
    }
    // Empty text and the two Boolean words are checked before parseFileNumber, which would refuse
    // them. Case is ignored, so "#true#" reads as -1.
    if (raw.content.empty()) {
        return 0.0;
    }
    if (common::equalsIgnoringCase(raw.content, "#TRUE#")) {
        return -1.0;
    }
    if (common::equalsIgnoringCase(raw.content, "#FALSE#")) {
        return 0.0;
    }
    if (auto v = parseFileNumber(raw.content)) {
        return v;
    }
    problem = "keine Zahl";
    return std::nullopt;
}

struct Attempt {
    bool ok = false;
    IncomeProfile profile;
    std::string problem;
};

// Stores one field; returns the problem or "". yearZero reports the old layouts' mark.
std::string storeField(const ProfileField& f, const RawField& raw, IncomeProfile& p,
                       bool& yearZero) {
    // Text fields must be quoted. Their length is counted in UTF-8 characters after
    // textWithNewlines, not in bytes.
    if (f.isText()) {
        if (!raw.quoted) {
            return "Text in Anführungszeichen erwartet";
        }
        std::string text = textWithNewlines(raw.content);
        if (common::utf8Length(text) > maxTextLength(f)) {
            return tooLong(f);
        }
        f.setText(p, std::move(text));
        return {};
    }
    std::string problem;
    const std::optional<double> value = numberOf(raw, isVariantText(f), problem);
    if (!value) {
        return problem;
    }
    switch (f.kind()) {
    case FieldKind::Bool: {
        // A flag is an Int16 in the file; any value but 0 is set (−1 from a check box, a
        // VlAddedToGross above 1, an EastStates of −1 all mean set).
        if (*value != std::floor(*value) || *value < -32768 || *value > 32767) {
            // Example: 1.5 or 40000 gets this message, while 2 or -1 pass and are stored as 1.
            return "keine ganze Zahl im Bereich von -32768 bis 32767";
        }
        f.setNumber(p, *value != 0 ? 1 : 0);
        return {};
    }
    case FieldKind::CalcYear:
        // A CalcYear of 0 leaves the field untouched and only raises yearZero. readGeneration then
        // refuses the current and intermediate layouts.
        if (*value == 0) {
            yearZero = true;
            return {};
        }
        break;
    default:
        break;
    }
    // Every other number goes through the field's own setter, and its SetStatus becomes the
    // message.
    return std::string(setProblem(f.setNumber(p, *value)));
}

Attempt readGeneration(std::string_view text, FileGeneration generation,
                       const IncomeProfile& newProfile) {
    Attempt attempt;
    // Fields the layout does not cover keep the caller's new-profile values, because the attempt
    // starts from a full copy.
    attempt.profile = newProfile;
    IncomeProfile& p = attempt.profile;
    const auto fields = profileFields();
    const int count = fieldCount(generation);
    SequentialReader reader(text);
    bool yearZero = false;
    for (int i = 0; i < count; ++i) {
        const ProfileField& f = fields[static_cast<std::size_t>(i)];
        const RawField raw = reader.next();
        // A reader error such as a broken quote is reported before any attempt to store. The first
        // failing field ends the attempt with its name.
        std::string problem(fieldErrorText(raw.error));
        if (problem.empty()) {
            problem = storeField(f, raw, p, yearZero);
        }
        if (!problem.empty()) {
            attempt.problem = fieldName(f) + ": " + problem;
            return attempt;
        }
    }
    if (generation == FileGeneration::Oldest) {
        // The oldest layout ends after field 59, or goes on with a Year of 0, the mark of an
        // older file; anything else is a newer file cut short or with a field too few, whose
        // first 59 fields cannot be trusted to stand in their places.
        if (!reader.atEnd()) {
            // A copy of the reader looks at field 60 without consuming it. Nothing after that
            // field is examined.
            SequentialReader peek = reader;
            const RawField year = peek.next();
            std::string ignored;
            // A quoted, empty or unreadable field 60 counts as not zero, because numberOf gives no
            // value there and an empty optional never equals 0.0. An unquoted "#FALSE#" does count
            // as 0.
            const bool zero = year.error == FieldError::None && !year.content.empty() &&
                              numberOf(year, false, ignored) == 0.0;
            if (!zero) {
                attempt.problem = "Feld 60 (Year): weder Dateiende noch 0";
                return attempt;
            }
        }
        // Values the oldest layout did not hold are set here: year 1998, no Knappschaft, and
        // SvLiable unless SpecialTable is set.
        p.Year = engine::CalcYear::fromYear(1998);
        p.Knappschaft = false;
        if (!p.SpecialTable) {
            p.SvLiable = true;
        }
    } else {
        if (yearZero) {
            attempt.problem = "Feld 60 (Year): 0, eine Datei im älteren Format";
            return attempt;
        }
        // Exactly as many fields as the layout has: one more would mean that some field stands
        // in the wrong place.
        if (!reader.atEnd()) {
            attempt.problem =
                "weitere Felder nach Feld " + std::to_string(count) + ", die Datei passt nicht";
            return attempt;
        }
    }
    // Checked after all fields, because EastStates and StateIndex are separate fields and only the
    // pair can be judged.
    if (p.EastStates && p.StateIndex >= engine::kEastStateCount) {
        attempt.problem = "Feld 52 (StateIndex): kein Land der neuen Bundesländer";
        return attempt;
    }
    attempt.ok = true;
    return attempt;
}

// A refusal has no generation, so accepted() is false, and the profile is the caller's, unchanged.
EinReadResult refused(const IncomeProfile& newProfile, std::string problem) {
    EinReadResult result;
    result.profile = newProfile;
    result.message = cannotOpenFileMessage();
    result.problem = std::move(problem);
    return result;
}

} // namespace

EinReadResult parseEinFile(std::string_view bytes, const IncomeProfile& newProfile) {
    // Checked here too, because bytes passed straight to parseEinFile never went through
    // readBoundedFile.
    if (bytes.size() > kMaxEinFileSize) {
        return refused(newProfile, "Die Datei ist größer als 1 MiB.");
    }
    // A profile is text; a NUL byte means some other kind of file.
    if (bytes.find('\0') != std::string_view::npos) {
        return refused(newProfile, "Die Datei enthält Binärdaten.");
    }
    const std::string text = common::decodeSettingsText(bytes).text;
    std::string firstProblem;
    for (const FileGeneration generation : kGenerations) {
        Attempt attempt = readGeneration(text, generation, newProfile);
        if (attempt.ok) {
            EinReadResult result;
            result.profile = std::move(attempt.profile);
            result.generation = generation;
            if (generation != FileGeneration::Current) {
                result.message = oldFileFormatMessage();
            }
            // When an older layout was taken, problem still holds why the current layout failed.
            // It is empty when the current layout fit.
            result.problem = std::move(firstProblem);
            return result;
        }
        // Only the first failure is kept, which is the current layout's, since that layout is
        // tried first.
        if (firstProblem.empty()) {
            firstProblem = std::move(attempt.problem);
        }
    }
    return refused(newProfile, std::move(firstProblem));
}

EinReadResult readEinFile(const std::filesystem::path& path, const IncomeProfile& newProfile) {
    const common::BoundedFile file = common::readBoundedFile(path, kMaxEinFileSize);
    switch (file.outcome) {
    case common::BoundedFile::Outcome::Read:
        return parseEinFile(file.bytes, newProfile);
    case common::BoundedFile::Outcome::NotRegular:
        return refused(newProfile, "Die Datei ist keine gewöhnliche Datei.");
    case common::BoundedFile::Outcome::TooLarge:
        return refused(newProfile, "Die Datei ist größer als 1 MiB.");
    case common::BoundedFile::Outcome::Missing:
    case common::BoundedFile::Outcome::Failed:
        break;
    }
    return refused(newProfile, "Die Datei kann nicht geöffnet werden (" +
                                   common::systemErrorText(file.error) + ").");
}

EinRecord formatEinFile(const IncomeProfile& p, const common::NumberFormat& format) {
    // Any other decimal symbol, an empty one included, falls back to the point.
    const char decimal = format.decimal == "," ? ',' : '.';
    const auto fail = [](const ProfileField& f, std::string_view why) {
        EinRecord record;
        record.status = common::Status::failure(
            "Das Einkommens-Profil kann nicht gespeichert werden: " + fieldName(f) + " " +
            std::string(why) + ".");
        return record;
    };
    const auto fields = profileFields();
    // The same pairing check as the reader's, so a profile the reader would refuse for this reason
    // is never written.
    if (p.EastStates && p.StateIndex >= engine::kEastStateCount) {
        return fail(*findProfileField("StateIndex"), "ist kein Land der neuen Bundesländer");
    }
    SequentialWriter writer;
    IncomeProfile scratch; // takes each number once, to apply the reader's own checks
    for (std::size_t i = 0; i < kStoredFieldCount; ++i) {
        const ProfileField& f = fields[i];
        if (f.isText()) {
            const std::string_view text = f.text(p);
            if (!common::isValidUtf8(text)) {
                return fail(f, "enthält ungültige Zeichen");
            }
            if (common::utf8Length(text) > maxTextLength(f)) {
                return fail(f, "ist " + tooLong(f));
            }
            writer.text(text);
            continue;
        }
        const double value = f.number(p);
        if (f.kind() == FieldKind::Bool) {
            // A set flag is written as the field's own storedTrue number and a clear one as 0. The
            // reader treats any nonzero value as set.
            writer.bare(value != 0 ? std::to_string(f.storedTrue) : "0");
            continue;
        }
        // A value this setter refuses would also be refused by storeField on reading, so the save
        // fails here instead.
        if (f.setNumber(scratch, value) != SetStatus::Ok) {
            return fail(f, "hat einen ungültigen Wert");
        }
        switch (f.kind()) {
        case FieldKind::Money:
            // Money and Float are formatted from the member itself rather than from the double
            // that number(p) returned. So formatMoney sees the stored units, and formatSingle
            // prints the float's own shortest form, not that of its double widening.
            writer.bare(formatMoney(p.*std::get<engine::Money IncomeProfile::*>(f.member)));
            break;
        case FieldKind::Float:
            writer.bare(formatSingle(p.*std::get<float IncomeProfile::*>(f.member)));
            break;
        case FieldKind::Double: {
            // Variant fields are written quoted, with the point swapped for the chosen symbol. For
            // example, 1.5 becomes "1,5" under a comma format, which parseLocaleNumber reads back.
            std::string text = formatDouble(value);
            for (char& c : text) {
                if (c == '.') {
                    c = decimal;
                }
            }
            writer.text(text);
            break;
        }
        default:
            // The remaining kinds are written as whole numbers, with any fraction cut off by the
            // cast.
            writer.bare(std::to_string(static_cast<long long>(value)));
            break;
        }
    }
    EinRecord record;
    record.bytes = std::move(writer).finish();
    // The size limit is the reader's own, so a record too large to read back is not returned: the
    // bytes are cleared and the status fails.
    if (record.bytes.size() > kMaxEinFileSize) {
        record.bytes.clear();
        record.status = common::Status::failure(
            "Das Einkommens-Profil kann nicht gespeichert werden: es wäre größer als 1 MiB.");
    }
    return record;
}

common::Status saveEinFile(const std::filesystem::path& path, const IncomeProfile& profile,
                           const common::NumberFormat& format) {
    const EinRecord record = formatEinFile(profile, format);
    if (!record.status) {
        return record.status;
    }
    return common::writeFileAtomically(path, record.bytes);
}

} // namespace profiles
