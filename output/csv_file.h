#pragma once
// Writing the CSV export: a new file (header and record, or the record alone) replaced whole, or
// a record appended to a file after a backup copy of it. An append holds an exclusive lock on
// the file from the copy to the end of the record, so appends of several programs at once each
// keep their record; the chosen file is never deleted.

#include "common/status.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace output {

// An export file is a collection of single lines; anything larger is not one, and reading it
// whole for the backup would take unbounded memory.
inline constexpr std::size_t kMaxCsvFileSize = std::size_t{64} << 20;

inline constexpr std::string_view kExportFailed = "Export war nicht erfolgreich!";

// The backup beside the file: the name's last three characters replaced by "BAK" (daten.csv
// becomes daten.BAK, daten becomes daBAK). A name of three characters or fewer, and a name
// whose backup would be the file itself, gets ".BAK" appended instead.
std::filesystem::path csvBackupPath(const std::filesystem::path& file);

common::Status createCsvFile(const std::filesystem::path& file, std::string_view content);

// The two steps of an append, each with its own outcome: a backup that fails does not stop the
// record, which is then appended without one.
struct CsvAppend {
    common::Status backup = common::Status::success();
    common::Status record = common::Status::success();

    explicit operator bool() const { return backup.ok() && record.ok(); }
};

// Appends record (UTF-8) to file with O_APPEND, under an exclusive lock on the file: first the
// old bytes go to the backup, then the record follows them. A missing file is created with the
// record alone, without a backup. The record is written in the file's encoding: UTF-8 when the
// old bytes are valid UTF-8, else Windows-1252. A last line without its break gets CR LF first.
// A record that cannot be written whole is taken back, so the file stays as it was.
CsvAppend appendCsvFile(const std::filesystem::path& file, std::string_view record,
                        std::size_t maxSize = kMaxCsvFileSize);

// The record in Windows-1252; a character without a code there becomes "?".
std::string toWindows1252(std::string_view utf8);

} // namespace output
