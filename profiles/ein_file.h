#pragma once
// The income-profile file "*.ein": one record of the 89 stored fields of IncomeProfile. Files of
// the two older layouts (80 and 59 fields) are still read; every file is written in the current
// one, as UTF-8, atomically.

#include "common/message.h"
#include "common/number_format.h"
#include "common/status.h"
#include "engine/income_profile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace profiles {

// The file has no version marker: the layout is found by trying the newest first.
enum class FileGeneration { Current, Intermediate, Oldest };

constexpr int fieldCount(FileGeneration generation) {
    switch (generation) {
    case FileGeneration::Current:
        return 89;
    case FileGeneration::Intermediate:
        return 80;
    case FileGeneration::Oldest:
        return 59;
    }
    return 89;
}

// A profile is a few hundred bytes; anything beyond this is not one, and reading it whole would
// let a stray file exhaust memory.
inline constexpr std::size_t kMaxEinFileSize = std::size_t{1} << 20;

// The longest texts a profile holds, in characters: the comment box, and every other text
// field. A longer field is a read error that names it, so that a stray huge text never reaches
// a window; the writer refuses one as well, so a saved file always opens again.
inline constexpr std::size_t kMaxCommentLength = 5000;
inline constexpr std::size_t kMaxProfileTextLength = 1000;

struct EinReadResult {
    // The fields read over the new profile the caller passed (the fields an older layout lacks
    // keep its values); that new profile unchanged when no layout fits.
    engine::IncomeProfile profile;
    std::optional<FileGeneration> generation; // empty: refused
    // "Dateiformat" for an older layout, the refusal when no layout fits, else empty.
    std::optional<common::Message> message;
    // Why the current layout did not fit, e.g. "Feld 60 (Year): keine Zahl" — for the log and
    // the command line; empty when it fitted.
    std::string problem;

    bool accepted() const { return generation.has_value(); }
};

// Reads the file at path. A file that cannot be opened, is no regular file or is larger than
// kMaxEinFileSize counts as a read error of every layout.
EinReadResult readEinFile(const std::filesystem::path& path,
                          const engine::IncomeProfile& newProfile);

// Any bytes: UTF-8 as UTF-8, anything else as Windows-1252 (the old programs' ANSI text).
EinReadResult parseEinFile(std::string_view bytes, const engine::IncomeProfile& newProfile);

struct EinRecord {
    common::Status status = common::Status::success();
    std::string bytes; // empty on failure
};

// The record of the current layout. The variant fields (BgRate, Levy1Rate, Levy2Rate) are texts
// in the user's notation, as the old files hold them; the decimal symbol is taken from format
// when it is "," or ".", else ".". Fails, naming the field, for a value the reader would refuse
// (a number outside its field's range, an invalid UTF-8 text), so a saved file always opens.
EinRecord formatEinFile(const engine::IncomeProfile& profile, const common::NumberFormat& format);

// Creates or replaces path atomically; on failure the old file is as it was and the status says
// what failed.
common::Status saveEinFile(const std::filesystem::path& path, const engine::IncomeProfile& profile,
                           const common::NumberFormat& format);

} // namespace profiles
