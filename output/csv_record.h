#pragma once
// The CSV export of a case: one record of 29 fields joined by the chosen separator and ended
// with CR LF, and the header line of the field names. The values are computed from the case
// as the main window and the settings dialog show them, never read back from a widget.

#include "common/number_format.h"
#include "engine/case.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace output {

enum class CsvSeparator { Semicolon = 0, Tab = 1, Comma = 2 };

inline constexpr std::size_t kCsvFieldCount = 29;
inline constexpr std::array<std::string_view, kCsvFieldCount> kCsvFieldNames = {
    "ID",       "MONAT",  "DATUM",   "KLASSE", "KIND",   "SONST",  "VERSORG", "BRUTTO",
    "VORTEIL",  "STFREI", "DIREKT",  "VWL_AG", "STEUER", "SOLI",   "KIRCHE",  "PAUSCH",
    "SV_BRUTT", "RV",     "AV",      "KAMMER", "VWL",    "SONST1", "SONST2",  "SONST3",
    "NETTO",    "KV",     "KV_ERST", "PV",     "PV_ERST"};

char separatorChar(CsvSeparator separator);
// The key "Zeichen" of section "Feldtrenner": "0", "1" or "2"; anything else is the semicolon.
CsvSeparator separatorFromSetting(std::string_view stored);
std::string separatorSetting(CsvSeparator separator);

struct CsvField {
    std::string value;
    bool quoted = true;
};

struct CsvInput {
    bool eurInsteadOfSymbol = false;
    common::NumberFormat format = common::NumberFormat::german();
    std::string date; // the program's start date in the short date format
};

std::array<CsvField, kCsvFieldCount> csvFields(const engine::Case& currentCase,
                                               const CsvInput& input);

// A field as it stands in the file. Inside quotes a double quote becomes an apostrophe and a
// line break a blank; a field meant to stand bare is quoted when it holds the separator, a
// double quote or a line break.
std::string csvFieldText(const CsvField& field, char separator);

// The data line and the header line, each ending with CR LF.
std::string csvRecord(const engine::Case& currentCase, const CsvInput& input,
                      CsvSeparator separator);
std::string csvHeader(CsvSeparator separator);

} // namespace output
