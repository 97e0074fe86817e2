/*
 * Computes the hourly-wage calculator's results from a table of entry texts, parsing every number
 * with the given number format. Line amounts are worked out in wide integers of Money units, so
 * only one division per line rounds. tableFault vets a table before it is loaded or transferred.
 * computeHourlyWage and surchargeHoursExceedHours read the same texts, counting non-numbers as 0
 * or skipping their lines. openingTable merges the run memory with the INI wages from readIniWages
 * and the default percentages, and hourlyWageClipboardText lays out a table with totals computed
 * beforehand.
 */
#include "calculators/hourly_wage/hourly_wage.h"

#include "calculators/entry_number.h"
#include "common/setting_key.h"
#include "common/setting_number.h"
#include "presentation/amount_text.h"

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

namespace calculators {

namespace {

using engine::Money;
using Wide = engine::exact::Wide;
using Table = HourlyWageTable;

constexpr Wide kScale = Money::kScale;

// w · s · p is in units of 10^-12; divided by the 100 of the percentage that is 10^-14, and a
// cent is 10^12 of those.
constexpr Wide kCentOfSurcharge = kScale * kScale * kScale;

// Turns a product on the surcharge scale into money: roundDiv divides by one cent's worth of those
// units, giving a whole number of cents, and centsSaturated makes Money of that cent count.
Money centsOf(Wide surchargeUnits) {
    return engine::exact::centsSaturated(engine::exact::roundDiv(surchargeUnits, kCentOfSurcharge));
}

// The built-in default percentage text of a column; each of them is a number, which openingTable
// relies on when it dereferences the parse.
std::string_view percentOrDefault(std::size_t column) {
    return kDefaultPercents[column];
}

} // namespace

// Walks the hourly-wage record layout and its values in step and checks only Number fields that
// hold text; the first failing field returns its message, so a table with several faults reports
// them one at a time.
std::optional<std::string> tableFault(const Table& table, const common::NumberFormat& format) {
    const std::vector<profiles::RecordValue> values = profiles::hourlyWageValues(table);
    const std::span<const profiles::RecordField> fields = profiles::hourlyWageLayout().fields;
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        const auto* text = std::get_if<std::string>(&values[i]);
        if (fields[i].kind != profiles::RecordFieldKind::Number || text == nullptr) {
            continue;
        }
        const std::string field = "Im Feld \"" + std::string(fields[i].name) + "\" steht ";
        // Characters, not bytes: a box counts what it shows.
        const auto length =
            static_cast<std::size_t>(std::count_if(text->begin(), text->end(), [](char ch) {
                // UTF-8 continuation bytes (10xxxxxx) are not counted, so "Ä" counts as one
                // character though it takes two bytes.
                return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
            }));
        if (length > kEntryBoxLength) {
            return field + "\"" + *text + "\", mehr als " + std::to_string(kEntryBoxLength) +
                   " Zeichen passen nicht in das Feld.";
        }
        // A text that is no number is not a fault here; the calculation counts it as 0 or skips
        // its line.
        if (const std::optional<Money> number = entryNumber(*text, format);
            number && *number < Money()) {
            return field + "die negative Zahl " + *text + "; bitte 0 oder mehr eingeben.";
        }
    }
    return std::nullopt;
}

// Percentages are parsed once for all lines. A line counts only when both its hours and its wage
// are numbers; otherwise its amount stays empty and its free part stays 0. Each line is rounded to
// the cent on its own and the rounded amounts are summed, so the gross can differ by cents from
// rounding one unrounded sum.
HourlyWageTotals computeHourlyWage(const Table& table, const common::NumberFormat& format) {
    HourlyWageTotals totals;
    std::array<Wide, Table::kColumns> percents{};
    for (std::size_t k = 0; k < Table::kColumns; ++k) {
        percents[k] = entryOrZero(table.surchargePercents[k], format).units();
    }
    Money gross;
    Money free;
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        const std::optional<Money> hours = entryNumber(table.hours[i], format);
        const std::optional<Money> wage = entryNumber(table.wages[i], format);
        if (!hours || !wage) {
            continue;
        }
        const Wide w = wage->units();
        Wide surcharge = 0;
        Wide freeSurcharge = 0;
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            // Surcharge hours times percent, both in Money units; multiplied by the wage, this
            // lands on the same scale as basic. Example: 8 h at 12,50 with 2 h in a 25 % column
            // gives 100,00 + 6,25 = 106,25.
            const Wide part = entryOrZero(table.surchargeHours[k][i], format).units() * percents[k];
            surcharge += part;
            // k + 1 is the 1-based column number; columns from kFirstTaxFreeColumn on map to
            // columnTaxFree starting at index 0, and a ticked column's part counts in both sums.
            if (k + 1 >= Table::kFirstTaxFreeColumn &&
                table.columnTaxFree[k + 1 - Table::kFirstTaxFreeColumn]) {
                freeSurcharge += part;
            }
        }
        // Widened before multiplying; kScale · 100 lifts h·w to the unit of w·s·p/100, so the
        // basic pay and the surcharges share one rounding.
        const Wide basic = static_cast<Wide>(hours->units()) * w * kScale * 100;
        const Money amount = centsOf(basic + w * surcharge);
        const Money lineFree = centsOf(w * freeSurcharge);
        totals.lineAmounts[i] = amount;
        totals.lineFree[i] = lineFree;
        gross += amount;
        free += lineFree;
    }
    for (std::size_t c = 0; c < Table::kConstantParts; ++c) {
        // Constant parts are rounded to the cent before adding, and tax-free ones add to both
        // totals.
        const Money part = entryOrZero(table.constantAmounts[c], format).roundedToCents();
        gross += part;
        if (table.constantTaxFree[c]) {
            free += part;
        }
    }
    totals.gross = gross;
    totals.taxFree = free;
    return totals;
}

// Stops at the first line whose surcharge hours sum to more than its hours. A line with surcharge
// hours but empty hours already counts as exceeding; equal sums do not.
bool surchargeHoursExceedHours(const Table& table, const common::NumberFormat& format) {
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        Money sum;
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            sum += entryOrZero(table.surchargeHours[k][i], format);
        }
        if (sum > entryOrZero(table.hours[i], format)) {
            return true;
        }
    }
    return false;
}

HourlyWageTable openingTable(const std::optional<Table>& memory,
                             const std::array<std::string, Table::kLines>& iniWages,
                             const common::NumberFormat& format) {
    // Starts from the whole memory, so hours, surcharge hours, constant parts and ticks come back
    // as entered; only wages, percentages and the title are chosen below.
    Table table = memory.value_or(Table{});
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        const std::optional<Money> remembered =
            memory ? entryNumber(memory->wages[i], format) : std::nullopt;
        const std::optional<Money> preset = entryNumber(iniWages[i], format);
        // A remembered wage wins only if it is a nonzero number that differs from the INI preset,
        // or if the preset is no number. A remembered 0, or one equal to the preset, gives way to
        // the INI text, so a changed INI value shows at the next opening.
        const bool keepRemembered =
            remembered && *remembered != Money() && (!preset || *remembered != *preset);
        table.wages[i] = keepRemembered ? memory->wages[i] : iniWages[i];
    }
    // Every percentage column except the last follows the same rule, compared against the built-in
    // defaults.
    for (std::size_t k = 0; k + 1 < Table::kColumns; ++k) {
        const std::optional<Money> remembered =
            memory ? entryNumber(memory->surchargePercents[k], format) : std::nullopt;
        const Money preset = *entryNumber(percentOrDefault(k), format);
        const bool keepRemembered = remembered && *remembered != Money() && *remembered != preset;
        table.surchargePercents[k] =
            keepRemembered ? memory->surchargePercents[k] : std::string(percentOrDefault(k));
    }
    constexpr std::size_t kLast = Table::kColumns - 1;
    // The last column keeps any remembered text, 0 included, and falls back to its default only
    // when nothing is remembered or its text is empty.
    if (!memory || memory->surchargePercents[kLast].empty()) {
        table.surchargePercents[kLast] = std::string(percentOrDefault(kLast));
    }
    if (!memory || memory->title.empty()) {
        table.title = std::string(kDefaultTitle);
    }
    return table;
}

std::string iniWageText(std::string_view stored, const common::NumberFormat& format) {
    const std::optional<double> value = common::parseHourlyWageSetting(stored, format.decimal);
    return presentation::fixedText(value ? engine::roundTwoDecimals(*value) : Money(), format);
}

std::array<std::string, Table::kLines> readIniWages(const common::IniFile& ini,
                                                    const common::NumberFormat& format) {
    std::array<std::string, Table::kLines> wages;
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        // Keys run from "0" to the line count minus one; a key missing from the settings table
        // gives "0,00", which iniWageText still turns into the format's text.
        const std::string key = std::to_string(i);
        const common::SettingKey* setting =
            common::findSettingKey(common::kSectionStundenlohn, key);
        const std::string stored =
            setting == nullptr
                ? std::string("0,00")
                : ini.readString(common::kSectionStundenlohn, key, setting->calculator.defaultValue,
                                 setting->calculator.bufferSize);
        wages[i] = iniWageText(stored, format);
    }
    return wages;
}

std::string hourlyWageClipboardText(const Table& table, const HourlyWageTotals& totals,
                                    std::string_view currencySuffix,
                                    const common::NumberFormat& format) {
    constexpr std::string_view kEnd = "\r\n";
    std::string text;
    const auto line = [&](std::string_view content) {
        text += content;
        text += kEnd;
    };
    line(table.title);
    line("");
    // Cells run hours, wage, the surcharge columns and then the line sum last, whereas the window
    // shows the sum in its third column.
    line("Std.\tSt.-Lohn\tdavon mit Zuschlägen in %\t\t\t\t\tZeilensumme");
    // The first cell sits under "Std.", an empty cell under the wage, then one percentage per
    // surcharge column.
    std::string percents = "-\t";
    for (const std::string& p : table.surchargePercents) {
        percents += "\t" + p;
    }
    line(percents);
    line("");
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        std::string row = table.hours[i] + "\t" + table.wages[i];
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            row += "\t" + table.surchargeHours[k][i];
        }
        row += "\t";
        if (totals.lineAmounts[i]) {
            row += presentation::fixedText(*totals.lineAmounts[i], format);
        }
        line(row);
    }
    // The caption and three empty cells put the first mark in the fifth cell, under the third
    // surcharge column.
    std::string marks = "diese Spalte ist steuerfrei\t\t\t";
    for (const bool ticked : table.columnTaxFree) {
        marks += ticked ? "\tX" : "\t";
    }
    line(marks);
    line("");
    // The heading appears only when some constant amount is a nonzero number; otherwise an empty
    // line keeps the line count the same.
    bool anyConstant = false;
    for (const std::string& amount : table.constantAmounts) {
        anyConstant = anyConstant || entryOrZero(amount, format) != Money();
    }
    line(anyConstant ? "feste Teile des Monatsbrutto:" : "");
    for (std::size_t c = 0; c < Table::kConstantParts; ++c) {
        const std::string& amount = table.constantAmounts[c];
        std::string row =
            table.constantNames[c] + "\t\t" + (amount == "0" ? std::string() : amount);
        if (table.constantTaxFree[c]) {
            row += "\t  (steuerfrei)";
        }
        line(row);
    }
    line("");
    line("Monatsbrutto:\t\t" + presentation::AmountText(totals.gross, currencySuffix, format));
    line("davon steuerfrei:\t\t" +
         presentation::AmountText(totals.taxFree, currencySuffix, format));
    return text;
}

} // namespace calculators
