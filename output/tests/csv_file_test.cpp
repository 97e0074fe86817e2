#include "output/csv_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace output {
namespace {

namespace fs = std::filesystem;

class CsvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir =
            fs::temp_directory_path() /
            ("gehaltor-csv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path m_dir;
};

TEST_F(CsvFileTest, BackupNames) {
    struct Row {
        const char* chosen;
        const char* backup;
    };
    const Row rows[] = {{"daten.csv", "daten.BAK"}, {"daten", "daBAK"},
                        {"abc", "abc.BAK"},         {"ab", "ab.BAK"},
                        {"x.BAK", "x.BAK.BAK"},     {"Übersicht.txt", "Übersicht.BAK"},
                        {"listeä", "lisBAK"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen);
        EXPECT_EQ(csvBackupPath(m_dir / row.chosen), m_dir / row.backup);
    }
    // Only the name changes, never the folder.
    EXPECT_EQ(csvBackupPath(fs::path("/tmp/a.b/daten")), fs::path("/tmp/a.b/daBAK"));
}

TEST_F(CsvFileTest, AppendingKeepsTheOldBytesAsBackup) {
    const fs::path file = m_dir / "daten.csv";
    write(file, "\"ID\";\"MONAT\"\r\n1;\"Mai\"\r\n");
    write(m_dir / "daten.BAK", "alte Sicherung");
    ASSERT_TRUE(appendCsvFile(file, "2;\"Juni\"\r\n"));
    EXPECT_EQ(read(m_dir / "daten.BAK"), "\"ID\";\"MONAT\"\r\n1;\"Mai\"\r\n");
    EXPECT_EQ(read(file), "\"ID\";\"MONAT\"\r\n1;\"Mai\"\r\n2;\"Juni\"\r\n");
}

TEST_F(CsvFileTest, AppendingFollowsTheFileAndCreatesAMissingOne) {
    struct Row {
        const char* name;
        bool exists;
        std::string old;
        std::string record;
        std::string result;
    };
    const Row rows[] = {
        {"missing file: created, no backup", false, "", "1;\"März\"\r\n", "1;\"März\"\r\n"},
        {"UTF-8 stays UTF-8", true, "0;\"Mai\"\r\n", "1;\"März\"\r\n",
         "0;\"Mai\"\r\n1;\"März\"\r\n"},
        {"Windows-1252 stays Windows-1252", true, "0;\"M\xE4rz\"\r\n", "1;\"März €\"\r\n",
         "0;\"M\xE4rz\"\r\n1;\"M\xE4rz \x80\"\r\n"},
        {"a last line without its break gets one", true, "0;\"Mai\"", "1\r\n",
         "0;\"Mai\"\r\n1\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = m_dir / "f.csv";
        fs::remove(file);
        fs::remove(m_dir / "f.BAK");
        if (row.exists) {
            write(file, row.old);
        }
        ASSERT_TRUE(appendCsvFile(file, row.record));
        EXPECT_EQ(read(file), row.result);
        EXPECT_EQ(fs::exists(m_dir / "f.BAK"), row.exists);
    }
    EXPECT_EQ(toWindows1252("a\xE2\x82\xAC\xE4\xB8\x80z"), "a\x80?z");
}

TEST_F(CsvFileTest, FailuresLeaveEverythingAsItWas) {
    // A folder where the file should be.
    fs::create_directory(m_dir / "ordner.csv");
    const common::Status folder = appendCsvFile(m_dir / "ordner.csv", "1\r\n");
    EXPECT_FALSE(folder);
    EXPECT_NE(folder.message().find("ordner.csv"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "ordner.BAK"));
    EXPECT_FALSE(createCsvFile(m_dir / "ordner.csv", "1\r\n"));
    EXPECT_TRUE(fs::is_directory(m_dir / "ordner.csv"));

    // A missing folder.
    EXPECT_FALSE(createCsvFile(m_dir / "fehlt" / "a.csv", "1\r\n"));
    EXPECT_FALSE(appendCsvFile(m_dir / "fehlt" / "a.csv", "1\r\n"));
    EXPECT_FALSE(fs::exists(m_dir / "fehlt"));

    // Above the size cap nothing is read or written.
    const fs::path big = m_dir / "gross.csv";
    write(big, std::string(100, 'x'));
    const common::Status tooLarge = appendCsvFile(big, "1\r\n", 50);
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(read(big), std::string(100, 'x'));
    EXPECT_FALSE(fs::exists(m_dir / "gross.BAK"));

    // Only the contents of the listing remain.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gross.csv", "ordner.csv"}));
}

TEST_F(CsvFileTest, CreatingReplacesTheFileWhole) {
    const fs::path file = m_dir / "neu.csv";
    write(file, "alter Inhalt, viel länger als der neue\r\n");
    ASSERT_TRUE(createCsvFile(file, "\"ID\"\r\n1\r\n"));
    EXPECT_EQ(read(file), "\"ID\"\r\n1\r\n");
}

} // namespace
} // namespace output
