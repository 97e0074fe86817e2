#pragma once
// The hourly-wage table file "*.stt" (Stundentafel): the entries of the hourly-wage calculator
// as one record of 73 fields. Entries are kept as the texts their boxes show, so a table loads
// exactly as it was saved; the boxes are Booleans written as #TRUE#/#FALSE#.

#include "common/status.h"
#include "profiles/record_file.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace profiles {

struct HourlyWageTable {
    static constexpr std::size_t kLines = 7;
    static constexpr std::size_t kColumns = 5;
    static constexpr std::size_t kConstantParts = 5;
    // Only the surcharges of columns 3, 4 and 5 can be tax-free.
    static constexpr std::size_t kFirstTaxFreeColumn = 3;
    static constexpr std::size_t kTaxFreeColumns = kColumns - kFirstTaxFreeColumn + 1;

    std::string title;
    std::array<std::string, kLines> hours;
    std::array<std::string, kLines> wages;
    std::array<std::array<std::string, kLines>, kColumns> surchargeHours; // [column][line]
    std::array<std::string, kConstantParts> constantNames;
    std::array<std::string, kConstantParts> constantAmounts;
    std::array<bool, kConstantParts> constantTaxFree{};
    std::array<std::string, kColumns> surchargePercents;
    std::array<bool, kTaxFreeColumns> columnTaxFree{}; // columns 3, 4, 5

    bool operator==(const HourlyWageTable&) const = default;
};

inline constexpr std::size_t kHourlyWageFieldCount = 73;

// The 73 fields in file order, with their German names for messages.
const RecordLayout& hourlyWageLayout();

struct HourlyWageRead {
    common::Status status = common::Status::success(); // failure: nothing was taken over
    HourlyWageTable table;                             // empty (texts empty, boxes off) on failure
};

HourlyWageRead parseHourlyWageFile(std::string_view bytes);
HourlyWageRead readHourlyWageFile(const std::filesystem::path& path);

// The fields of the table in file order, as hourlyWageLayout() names them.
std::vector<RecordValue> hourlyWageValues(const HourlyWageTable& table);

RecordBytes formatHourlyWageFile(const HourlyWageTable& table);
// Creates or replaces path atomically; on failure the old file is as it was.
common::Status writeHourlyWageFile(const std::filesystem::path& path, const HourlyWageTable& table);

} // namespace profiles
