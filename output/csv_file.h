#pragma once
// Writing the CSV export: a new file (header and record, or the record alone) or a record
// appended to an existing file after a backup copy of it. Every write replaces the file whole,
// so a failure leaves the file as it was; the chosen file is never deleted.

#include "common/status.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace output {

// An export file is a collection of single lines; anything larger is not one, and reading it
// whole for the append would take unbounded memory.
inline constexpr std::size_t kMaxCsvFileSize = std::size_t{64} << 20;

inline constexpr std::string_view kExportFailed = "Export war nicht erfolgreich!";

// The backup beside the file: the name's last three characters replaced by "BAK" (daten.csv
// becomes daten.BAK, daten becomes daBAK). A name of three characters or fewer, and a name
// whose backup would be the file itself, gets ".BAK" appended instead.
std::filesystem::path csvBackupPath(const std::filesystem::path& file);

common::Status createCsvFile(const std::filesystem::path& file, std::string_view content);

// Appends record (UTF-8) to file: the old bytes go to the backup first, then the file becomes
// the old bytes and the record. A missing file is created with the record alone, without a
// backup. The record is written in the file's encoding: UTF-8 when the old bytes are valid
// UTF-8, else Windows-1252. A last line without its break gets CR LF first.
common::Status appendCsvFile(const std::filesystem::path& file, std::string_view record,
                             std::size_t maxSize = kMaxCsvFileSize);

// The record in Windows-1252; a character without a code there becomes "?".
std::string toWindows1252(std::string_view utf8);

} // namespace output
