#pragma once
// The hourly-wage calculator's arithmetic: seven lines of hours at an hourly wage with five
// surcharge columns, constant monthly parts, the monthly gross and its tax-free part; the
// opening entries from the run memory and the INI wages, the hours check and the clipboard text.

#include "common/ini_file.h"
#include "common/number_format.h"
#include "engine/money.h"
#include "profiles/hourly_wage_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calculators {

using profiles::HourlyWageTable;

inline constexpr std::string_view kDefaultTitle = "Überschrift für Zwischenablage";
inline constexpr std::array<std::string_view, HourlyWageTable::kColumns> kDefaultPercents = {
    "10", "25", "50", "100", "0"};

// The gross the calculation takes must stay below this.
inline constexpr engine::Money kHourlyGrossLimit = engine::Money::whole(100000);

inline constexpr std::string_view kHoursCheckTitle = "Bitte korrigieren!";
inline constexpr std::string_view kHoursCheckText =
    "Summe der Zuschlagstunden jetzt größer als Gesamtstundenzahl!";
inline constexpr std::string_view kGrossTooLargeText = "Brutto zu groß für Berechnung!";

// The longest entry a number box of the window holds.
inline constexpr std::size_t kEntryBoxLength = 12;

// Why a table cannot be taken as it stands, in German naming the field: a number longer than
// its box holds (a box would cut it) or a negative number (it would make negative pay). Loading
// a file and "Ü&bernehmen" both refuse with it; empty when the table is fine.
std::optional<std::string> tableFault(const HourlyWageTable& table,
                                      const common::NumberFormat& format);

struct HourlyWageTotals {
    // Per line: empty while its hours or its wage is no number (the line then counts 0).
    std::array<std::optional<engine::Money>, HourlyWageTable::kLines> lineAmounts;
    std::array<engine::Money, HourlyWageTable::kLines> lineFree;
    engine::Money gross;   // to the cent
    engine::Money taxFree; // to the cent
};

// Line amount h·w + w·Σ s_k·p_k/100 and its tax-free part w·Σ t_k·s_k·p_k/100 (columns 3–5),
// each rounded half away from zero to the cent; the totals add the constant parts.
HourlyWageTotals computeHourlyWage(const HourlyWageTable& table,
                                   const common::NumberFormat& format);

// The lines whose surcharge hours together exceed their hours (non-numbers count 0).
bool surchargeHoursExceedHours(const HourlyWageTable& table, const common::NumberFormat& format);

// What the window shows at opening: the run memory (texts as they were entered) or the
// defaults, with the percentages and wages chosen as the calculator always did.
HourlyWageTable openingTable(const std::optional<HourlyWageTable>& memory,
                             const std::array<std::string, HourlyWageTable::kLines>& iniWages,
                             const common::NumberFormat& format);

// A default wage of section "Stundenlohn" as stored: the first foreign decimal symbol repaired,
// shown with two decimals ("12,50"); a value that is no number shows "0,00".
std::string iniWageText(std::string_view stored, const common::NumberFormat& format);
std::array<std::string, HourlyWageTable::kLines> readIniWages(const common::IniFile& ini,
                                                              const common::NumberFormat& format);

// The table as tab-separated lines for a spreadsheet, each line ending in CR LF.
std::string hourlyWageClipboardText(const HourlyWageTable& table, const HourlyWageTotals& totals,
                                    std::string_view currencySuffix,
                                    const common::NumberFormat& format);

} // namespace calculators
