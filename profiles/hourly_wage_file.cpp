/*
 * Maps HourlyWageTable to and from the generic record values in one fixed order of 73 fields.
 * visitFields is the single source of that order. toValues reads the fields through it and
 * fromRead writes them back through it. The Layout constructor lists names and kinds in the same
 * sequence, so all three must change together. The layout is built once, on first use, as a
 * function-local static.
 */
#include "profiles/hourly_wage_file.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace profiles {

namespace {

using Table = HourlyWageTable;

// Calls visit for every field of the table in file order; the layout below follows the same
// order.
template <typename T, typename Visit> void visitFields(T& table, Visit&& visit) {
    visit(table.title);
    for (auto& hours : table.hours) {
        visit(hours);
    }
    for (auto& wage : table.wages) {
        visit(wage);
    }
    for (auto& column : table.surchargeHours) {
        for (auto& hours : column) {
            visit(hours);
        }
    }
    for (auto& name : table.constantNames) {
        visit(name);
    }
    for (auto& amount : table.constantAmounts) {
        visit(amount);
    }
    for (auto& taxFree : table.constantTaxFree) {
        visit(taxFree);
    }
    for (auto& percent : table.surchargePercents) {
        visit(percent);
    }
    for (auto& taxFree : table.columnTaxFree) {
        visit(taxFree);
    }
}

struct Layout {
    std::vector<std::string> names;
    std::vector<RecordField> fields;
    RecordLayout layout;

    Layout() {
        // The 73 reserved are 1 title, 7 hours, 7 wages, 35 surcharge hours, 5 names, 5 amounts, 5
        // tax-free parts, 5 percents and 3 tax-free columns.
        names.reserve(kHourlyWageFieldCount);
        std::vector<RecordFieldKind> kinds;
        const auto add = [&](std::string name, RecordFieldKind kind) {
            names.push_back(std::move(name));
            kinds.push_back(kind);
        };
        const auto n = [](std::size_t i) { return std::to_string(i + 1); };
        add("Überschrift", RecordFieldKind::Text);
        for (std::size_t line = 0; line < Table::kLines; ++line) {
            add("Stunden Zeile " + n(line), RecordFieldKind::Number);
        }
        for (std::size_t line = 0; line < Table::kLines; ++line) {
            add("Stundenlohn Zeile " + n(line), RecordFieldKind::Number);
        }
        // Surcharge hours go column by column, all seven lines of one column before the next,
        // matching surchargeHours[column][line] in visitFields.
        for (std::size_t column = 0; column < Table::kColumns; ++column) {
            for (std::size_t line = 0; line < Table::kLines; ++line) {
                add("Zuschlagstunden Spalte " + n(column) + " Zeile " + n(line),
                    RecordFieldKind::Number);
            }
        }
        for (std::size_t part = 0; part < Table::kConstantParts; ++part) {
            add("Benennung fester Teil " + n(part), RecordFieldKind::Text);
        }
        for (std::size_t part = 0; part < Table::kConstantParts; ++part) {
            add("Betrag fester Teil " + n(part), RecordFieldKind::Number);
        }
        for (std::size_t part = 0; part < Table::kConstantParts; ++part) {
            add("steuerfrei fester Teil " + n(part), RecordFieldKind::Boolean);
        }
        for (std::size_t column = 0; column < Table::kColumns; ++column) {
            add("Zuschlag in % Spalte " + n(column), RecordFieldKind::Number);
        }
        for (std::size_t i = 0; i < Table::kTaxFreeColumns; ++i) {
            // kFirstTaxFreeColumn - 1 + i is a zero-based column, so n gives "3", "4" and "5" for
            // the three boxes.
            add("steuerfrei Spalte " + n(Table::kFirstTaxFreeColumn - 1 + i),
                RecordFieldKind::Boolean);
        }
        // Built after all names, so the views into them stay valid.
        for (std::size_t i = 0; i < names.size(); ++i) {
            fields.push_back(RecordField{names[i], kinds[i], BooleanForm::Literal});
        }
        layout = RecordLayout{"Stundentafel", fields};
    }
};

std::vector<RecordValue> toValues(const Table& table) {
    std::vector<RecordValue> values;
    values.reserve(kHourlyWageFieldCount);
    // Each field's own type picks the variant alternative: strings become text values and the
    // array bools become Boolean ones.
    visitFields(table, [&](const auto& field) { values.emplace_back(field); });
    return values;
}

HourlyWageRead fromRead(RecordReadResult read) {
    HourlyWageRead result;
    result.status = std::move(read.status);
    // A failed read leaves the table as constructed, with empty texts and cleared boxes.
    if (!result.status) {
        return result;
    }
    std::size_t i = 0;
    visitFields(result.table, [&](auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        // Takes the values in the same order by a running index. Each field takes the alternative
        // of its own type, and strings are moved out.
        field = std::get<Field>(std::move(read.values[i++]));
    });
    return result;
}

} // namespace

const RecordLayout& hourlyWageLayout() {
    // Built on the first call and kept for the rest of the program, so every call returns the same
    // layout.
    static const Layout kLayout;
    return kLayout.layout;
}

HourlyWageRead parseHourlyWageFile(std::string_view bytes) {
    return fromRead(parseRecord(bytes, hourlyWageLayout()));
}

HourlyWageRead readHourlyWageFile(const std::filesystem::path& path) {
    return fromRead(readRecordFile(path, hourlyWageLayout()));
}

std::vector<RecordValue> hourlyWageValues(const HourlyWageTable& table) {
    return toValues(table);
}

RecordBytes formatHourlyWageFile(const HourlyWageTable& table) {
    return formatRecord(toValues(table), hourlyWageLayout());
}

common::Status writeHourlyWageFile(const std::filesystem::path& path,
                                   const HourlyWageTable& table) {
    return writeRecordFile(path, toValues(table), hourlyWageLayout());
}

} // namespace profiles
