/*
 * Checks the hourly-wage rules without a window: openingTable builds a table from run memory and
 * ini wages, computeHourlyWage turns its text fields into line amounts, gross and tax-free part,
 * surchargeHoursExceedHours checks each line, and hourlyWageClipboardText renders a table with its
 * totals. Every number is read with the German format, which in the rows shown also accepts a
 * period as decimal mark.
 */
#include "calculators/hourly_wage/hourly_wage.h"

#include "common/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace calculators {
namespace {

using engine::Money;
const common::NumberFormat kGerman = common::NumberFormat::german();

struct LineCase {
    const char* name;
    const char* hours;
    const char* wage;
    int column; // 1–5, 0 = no surcharge hours
    const char* surchargeHours;
    bool columnTicked;
    std::int64_t amountCents;
    std::int64_t freeCents;
};

// 160 × 12,50 = 2000,00 plus 20 h at the 50 % of column 3, 20 × 6,25 = 125,00, gives 2125,00,
// tax-free only when ticked; column 1 adds 10 % of 10 h × 10,00 for 110,00; 7,5 × 12,35 = 92,625
// becomes 92,63.
TEST(HourlyWage, LineAmountsAndTaxFreePartsToTheCent) {
    const LineCase cases[] = {
        {"160 h at 12,50, 20 h at 50 % tax-free", "160", "12,50", 3, "20", true, 212500, 12500},
        {"the same column not ticked", "160", "12,50", 3, "20", false, 212500, 0},
        {"column 1 can never be tax-free", "10", "10", 1, "10", true, 11000, 0},
        {"7,5 h at 12,35 rounds half away to 92,63", "7,5", "12,35", 0, "", false, 9263, 0},
        {"typed with a period", "7.5", "12.35", 0, "", false, 9263, 0},
        {"non-numeric surcharge hours count 0", "10", "10", 4, "x", true, 10000, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No memory and no ini wages, so every percent is the default and the line holds only what
        // the row sets.
        HourlyWageTable t = openingTable(std::nullopt, {}, kGerman);
        t.hours[0] = c.hours;
        t.wages[0] = c.wage;
        if (c.column > 0) {
            t.surchargeHours[static_cast<std::size_t>(c.column - 1)][0] = c.surchargeHours;
        }
        t.columnTaxFree[0] = c.columnTicked; // column 3
        t.columnTaxFree[1] = c.columnTicked; // column 4
        const HourlyWageTotals totals = computeHourlyWage(t, kGerman);
        ASSERT_TRUE(totals.lineAmounts[0].has_value());
        EXPECT_EQ(totals.lineAmounts[0]->cents(), c.amountCents);
        EXPECT_EQ(totals.gross.cents(), c.amountCents);
        EXPECT_EQ(totals.taxFree.cents(), c.freeCents);
    }
}

// Hours without a wage, or a wage without hours, leave the line without an amount. The constant
// parts 100 + 50,555 make 150,555, expected as 15056 cents in both totals since both are ticked;
// blank, space-only and "abc" count 0.
TEST(HourlyWage, EmptyLinesCountZeroAndConstantPartsAddUp) {
    HourlyWageTable t = openingTable(std::nullopt, {}, kGerman);
    t.hours[1] = "8";
    t.wages[2] = "15";
    t.constantAmounts = {"100", "", " ", "abc", "50,555"};
    t.constantTaxFree = {true, false, false, false, true};
    const HourlyWageTotals totals = computeHourlyWage(t, kGerman);
    EXPECT_FALSE(totals.lineAmounts[1].has_value());
    EXPECT_FALSE(totals.lineAmounts[2].has_value());
    EXPECT_EQ(totals.gross, Money::fromCents(15056));
    EXPECT_EQ(totals.taxFree, Money::fromCents(15056));
}

// Surcharge hours are summed over the columns of one line: 15 + 5 equals the 20 hours, 15 + 5,5
// exceeds them, and 1 surcharge hour on a line with blank hours exceeds 0.
TEST(HourlyWage, HoursCheckComparesEachLinesSurchargeHoursWithItsHours) {
    HourlyWageTable t = openingTable(std::nullopt, {}, kGerman);
    t.hours[4] = "20";
    t.surchargeHours[0][4] = "15";
    t.surchargeHours[2][4] = "5";
    EXPECT_FALSE(surchargeHoursExceedHours(t, kGerman));
    t.surchargeHours[2][4] = "5,5";
    EXPECT_TRUE(surchargeHoursExceedHours(t, kGerman));
    t = openingTable(std::nullopt, {}, kGerman);
    t.surchargeHours[1][6] = "1"; // blank hours count 0
    EXPECT_TRUE(surchargeHoursExceedHours(t, kGerman));
}

// Without memory the wages come from the ini and the percents start at the defaults. With memory
// the hours keep the typed text, a wage equal to the preset takes the preset's text, "0" becomes
// "0,00", and a 0 percent in column 1 goes back to 10 while the other percents stay.
TEST(HourlyWage, OpeningKeepsTheRunMemoryAsEnteredAndChoosesWagesAndPercents) {
    const std::array<std::string, 7> ini = {"12,50", "0,00", "0,00", "0,00",
                                            "0,00",  "0,00", "0,00"};
    const HourlyWageTable fresh = openingTable(std::nullopt, ini, kGerman);
    EXPECT_EQ(fresh.title, kDefaultTitle);
    EXPECT_EQ(fresh.wages[0], "12,50");
    EXPECT_EQ(fresh.surchargePercents[0], "10");
    EXPECT_EQ(fresh.surchargePercents[4], "0");

    HourlyWageTable memory = fresh;
    memory.hours[0] = "7,5";
    memory.wages[0] = "12,5"; // the same wage as the preset: the preset's text
    memory.wages[1] = "9,80";
    memory.wages[2] = "0";
    memory.surchargePercents = {"0", "30", "50", "200", "15"};
    memory.title = "Mai";
    const HourlyWageTable again = openingTable(memory, ini, kGerman);
    EXPECT_EQ(again.hours[0], "7,5");
    EXPECT_EQ(again.wages[0], "12,50");
    EXPECT_EQ(again.wages[1], "9,80");
    EXPECT_EQ(again.wages[2], "0,00");
    const std::array<std::string, 5> percents = {"10", "30", "50", "200", "15"};
    EXPECT_EQ(again.surchargePercents, percents);
    EXPECT_EQ(again.title, "Mai");
}

// Stored wages with a comma, a period, junk or nothing all show with two decimals; key 3 is
// missing from the written section and shows 0,00.
TEST(HourlyWage, IniWagesAreRepairedAndShownWithTwoDecimals) {
    struct Row {
        const char* stored;
        const char* shown;
    };
    const Row rows[] = {{"12,5", "12,50"}, {"12.5", "12,50"}, {"x", "0,00"}, {"", "0,00"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        EXPECT_EQ(iniWageText(r.stored, kGerman), r.shown);
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "calc_ini_wages";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "GEHALTOR.INI") << "[Stundenlohn]\r\n0=13.25\r\n6=9,1\r\n";
    const auto wages = readIniWages(common::IniFile(dir / "GEHALTOR.INI"), kGerman);
    EXPECT_EQ(wages[0], "13,25");
    EXPECT_EQ(wages[3], "0,00");
    EXPECT_EQ(wages[6], "9,10");
    std::filesystem::remove_all(dir);
}

// The line amount 2125,00 has no thousands mark while the totals use 2.175,00 with the given
// suffix; the gross is 2125,00 + 50,00 and the tax-free part 125,00 + 50,00.
TEST(HourlyWage, ClipboardTextHasItsNineteenLinesInTabsAndCrLf) {
    HourlyWageTable t = openingTable(std::nullopt, {}, kGerman);
    t.title = "Juni";
    t.hours[0] = "160";
    t.wages[0] = "12,50";
    t.surchargeHours[2][0] = "20";
    t.columnTaxFree[0] = true;
    t.constantNames[1] = "Zulage";
    t.constantAmounts[1] = "50";
    t.constantTaxFree[1] = true;
    const std::string text =
        hourlyWageClipboardText(t, computeHourlyWage(t, kGerman), "  €", kGerman);
    EXPECT_EQ(text.substr(0, 12), "Juni\r\n\r\nStd.");
    EXPECT_NE(text.find("-\t\t10\t25\t50\t100\t0\r\n\r\n160\t12,50\t\t\t20\t\t\t2125,00\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("diese Spalte ist steuerfrei\t\t\t\tX\t\t\r\n\r\nfeste Teile"),
              std::string::npos);
    EXPECT_NE(text.find("Zulage\t\t50\t  (steuerfrei)\r\n"), std::string::npos);
    EXPECT_NE(text.find("Monatsbrutto:\t\t2.175,00  €\r\ndavon steuerfrei:\t\t175,00  €\r\n"),
              std::string::npos);
    std::size_t lines = 0;
    // Counts CRLF pairs, stepping past each two-byte pair so none is counted twice.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 23u); // 19 lines and the four empty lines after title, percents, marks, parts
}

} // namespace
} // namespace calculators
