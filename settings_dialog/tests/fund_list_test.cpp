// The fund list from section "Krankenkassenbeiträge": names and rates, the decimal repair and
// the rates a double click may adopt.

#include "settings_dialog/fund_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace settings_dialog {
namespace {

// Each test works in its own temporary directory, named from the run's random seed and the test's
// name, so two tests never write the same file. TearDown deletes the directory with all its
// contents.
class FundListTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("fund_list_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes text as GEHALTOR.INI in the test directory, replacing any earlier content, and opens
    // it as an IniFile. The ofstream temporary is destroyed, and so flushed, at the end of its
    // statement, before the IniFile is built.
    common::IniFile write(const std::string& text) {
        const std::filesystem::path path = m_dir / "GEHALTOR.INI";
        std::ofstream(path) << text;
        return common::IniFile(path);
    }

    std::filesystem::path m_dir;
};

// readFunds always returns kFundCount entries. Slots absent from the file stay empty, and Kasse8
// without a Beitrag8 gives a name with an empty rate.
TEST_F(FundListTest, ReadsEightFundsWithTheOtherSeparatorRepaired) {
    const common::IniFile file =
        write("[Krankenkassenbeiträge]\nKasse1=AOK Baden-Württemberg\nBeitrag1=13,9\n"
              "Kasse2=Techniker Krankenkasse\nBeitrag2=13.7\nKasse8=BKK\n");
    // Read with "." the comma of 13,9 becomes a point. Read with "," the point of 13.7 becomes a
    // comma. adoptedRate then parses the text with the same separator.
    const std::array<Fund, kFundCount> onPoint = readFunds(file, ".");
    EXPECT_EQ(onPoint[0].name, "AOK Baden-Württemberg");
    EXPECT_EQ(onPoint[0].rateText, "13.9");
    EXPECT_EQ(adoptedRate(onPoint[0], "."), 13.9f);
    EXPECT_EQ(onPoint[7].name, "BKK");
    EXPECT_EQ(onPoint[7].rateText, "");
    EXPECT_EQ(onPoint[3].name, "");

    const std::array<Fund, kFundCount> onComma = readFunds(file, ",");
    EXPECT_EQ(onComma[1].rateText, "13,7");
    EXPECT_EQ(adoptedRate(onComma[1], ","), 13.7f);
}

// A 50-character name comes back as its first 39 characters only.
TEST_F(FundListTest, NamesAreCutAtTheBuffer) {
    const common::IniFile file =
        write("[Krankenkassenbeiträge]\nKasse1=" + std::string(50, 'K') + "\n");
    EXPECT_EQ(readFunds(file, ",")[0].name, std::string(39, 'K'));
}

// Empty, zero, negative and non-numeric rates all give a result that tests false, so a rate is
// adopted only when it parses above zero.
TEST_F(FundListTest, OnlyRatesAboveZeroAreAdopted) {
    for (const char* text : {"", "0", "-1", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(adoptedRate(Fund{"AOK", text}, ","));
    }
}

// A file that does not exist gives every entry an empty name and an empty rate.
TEST_F(FundListTest, MissingFileGivesEmptyEntries) {
    const common::IniFile file(m_dir / "missing.ini");
    for (const Fund& fund : readFunds(file, ",")) {
        EXPECT_EQ(fund.name, "");
        EXPECT_EQ(fund.rateText, "");
    }
}

} // namespace
} // namespace settings_dialog
