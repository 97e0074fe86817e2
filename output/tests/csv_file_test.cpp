/*
 * Exercises the CSV file writer on real files in a temporary folder of its own per test. It covers
 * the backup copy's name and appending with a backup of the previous bytes. It covers creating a
 * missing file and keeping the existing file's encoding, and refusing folders, missing folders and
 * oversized files without leaving anything behind. It also covers concurrent appends from two
 * processes and an append that goes on when only the backup fails. appendCsvFile returns a
 * CsvAppend whose record status tells whether the record was written and whose backup status tells
 * whether the copy was made, while createCsvFile replaces a file whole.
 */
#include "output/csv_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

namespace output {
namespace {

namespace fs = std::filesystem;

class CsvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so tests and repeated
        // runs never share a folder; removing it first clears what an aborted run left.
        m_dir =
            fs::temp_directory_path() /
            ("gehaltor-csv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Reads raw bytes, so carriage returns and single-byte encodings compare exactly.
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
    // A name with an extension gets it replaced by .BAK, except that a .BAK extension gets a
    // second one. A name without one keeps all but its last three characters and gets BAK, unless
    // it has three or fewer, as "abc" gives "abc.BAK". Characters count, not bytes: "listeä" has
    // six, so "lis" plus "BAK".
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
    // An older backup already exists; the append overwrites it with the file's bytes from just
    // before the record.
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
    // A missing file is created with the record alone and no backup. An existing file gets a
    // backup, and the record's text follows the encoding of the bytes already there.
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
        // Each row starts with neither file nor backup, so the check on f.BAK sees only this row's
        // append.
        fs::remove(file);
        fs::remove(m_dir / "f.BAK");
        if (row.exists) {
            write(file, row.old);
        }
        ASSERT_TRUE(appendCsvFile(file, row.record));
        EXPECT_EQ(read(file), row.result);
        EXPECT_EQ(fs::exists(m_dir / "f.BAK"), row.exists);
    }
    // Converting straight to Windows-1252 turns each character into one byte, and a character the
    // code page lacks into a question mark.
    EXPECT_EQ(toWindows1252("a\xE2\x82\xAC\xE4\xB8\x80z"), "a\x80?z");
}

TEST_F(CsvFileTest, FailuresLeaveEverythingAsItWas) {
    // A folder where the file should be.
    fs::create_directory(m_dir / "ordner.csv");
    // A folder stands at the file's path: the append fails, its message names the file, and no
    // backup is made.
    const common::Status folder = appendCsvFile(m_dir / "ordner.csv", "1\r\n").record;
    EXPECT_FALSE(folder);
    EXPECT_NE(folder.message().find("ordner.csv"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "ordner.BAK"));
    EXPECT_FALSE(createCsvFile(m_dir / "ordner.csv", "1\r\n"));
    EXPECT_TRUE(fs::is_directory(m_dir / "ordner.csv"));

    // A missing folder.
    EXPECT_FALSE(createCsvFile(m_dir / "fehlt" / "a.csv", "1\r\n"));
    // Neither call creates the missing folder.
    EXPECT_FALSE(appendCsvFile(m_dir / "fehlt" / "a.csv", "1\r\n"));
    EXPECT_FALSE(fs::exists(m_dir / "fehlt"));

    // Above the size cap nothing is read or written.
    const fs::path big = m_dir / "gross.csv";
    write(big, std::string(100, 'x'));
    // The third argument is a size cap in bytes: the 100-byte file is over the cap of 50, so the
    // append is refused.
    const common::Status tooLarge = appendCsvFile(big, "1\r\n", 50).record;
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(read(big), std::string(100, 'x'));
    EXPECT_FALSE(fs::exists(m_dir / "gross.BAK"));

    // Only the contents of the listing remain.
    std::vector<std::string> names;
    // Only gross.csv and ordner.csv may remain, so no failed call left a backup, a temporary file
    // or the missing folder.
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gross.csv", "ordner.csv"}));
}

// Runs body in a child process and returns its exit code; the child never returns into the test
// framework.
int inChild(const std::function<int()>& body) {
    // The child leaves through _exit with body's result, so it never runs the parent's test
    // teardown or exit handlers. A child killed by a signal is reported as 128 plus the signal
    // number.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Two programs appending to one file at the same time: every record of each survives, whole
// and once, whatever the interleaving.
TEST_F(CsvFileTest, TwoProcessesAppendingAtOnceKeepEveryRecord) {
    // 200 records per writer, 400 in all, below the header line.
    constexpr int kRecords = 200;
    const fs::path file = m_dir / "gemeinsam.csv";
    write(file, "\"ID\";\"MONAT\"\r\n");
    // The gate pipe holds both children back until the parent closes it, so their appends overlap.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> writers;
    for (const char who : {'A', 'B'}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Each child closes its copy of the write end; otherwise its own read would never see end
        // of file.
        if (pid == 0) {
            ::close(gate[1]);
            char go = 0;
            // Both start together: the gate opens when the parent closes its end.
            (void)!::read(gate[0], &go, 1);
            for (int i = 0; i < kRecords; ++i) {
                const std::string record = std::string(1, who) + std::to_string(i) + ";\"Mai\";" +
                                           std::string(40, who) + "\r\n";
                // A failed append ends the child with code 1, which the parent reports.
                if (!appendCsvFile(file, record)) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an append failed";
    }
    // getline splits at the line feed only, so each line keeps its carriage return, as the
    // expected records below do.
    std::istringstream lines(read(file));
    std::set<std::string> seen;
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        seen.insert(line);
    }
    // 1 header line plus 2 × 200 records gives 401 lines. Finding each record exactly once in the
    // set shows that none was lost, torn or doubled.
    EXPECT_EQ(count, 1u + 2 * kRecords);
    for (const char who : {'A', 'B'}) {
        for (int i = 0; i < kRecords; ++i) {
            const std::string record =
                std::string(1, who) + std::to_string(i) + ";\"Mai\";" + std::string(40, who) + "\r";
            EXPECT_EQ(seen.count(record), 1u) << record;
        }
    }
    // The backup is the file as it was before the last append.
    const std::string backup = read(m_dir / "gemeinsam.BAK");
    EXPECT_TRUE(read(file).starts_with(backup));
    // Before the last append the file held the header and 399 records, 400 line feeds, which is 2
    // × kRecords.
    EXPECT_EQ(std::count(backup.begin(), backup.end(), '\n'), 2 * kRecords);
}

// A writable file whose backup cannot be made: the failure is told, and the record is
// appended all the same, without a backup.
TEST_F(CsvFileTest, AFailedBackupIsToldAndTheRecordAppendedWithoutIt) {
    struct Row {
        const char* what;
        std::function<void(const fs::path& folder)> inject;
    };
    // The first row blocks the backup's name with a folder. The second makes the folder read-only,
    // so no new entry can be made in it, while the file itself stays writable.
    const Row rows[] = {
        {"a folder in the backup's place",
         [](const fs::path& folder) { fs::create_directory(folder / "daten.BAK"); }},
        {"a folder the user may not write, with a file he may",
         [](const fs::path& folder) {
             ::chmod(folder.c_str(), 0555);
             ::chmod((folder / "daten.csv").c_str(), 0666);
             // Root may write anywhere: the append runs as nobody.
             if (::geteuid() == 0) {
                 (void)!::setgid(65534);
                 (void)!::setuid(65534);
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = m_dir / "ordner";
        // Removing the folder at the start of a row works because the end of the previous row gave
        // its write bit back.
        fs::remove_all(folder);
        fs::create_directory(folder);
        const fs::path file = folder / "daten.csv";
        write(file, "1;\"Mai\"\r\n");
        // The injection and the append run in a child, so the permission change and the drop to
        // user 65534 never reach the test process; the exit code says which check failed.
        const int code = inChild([&] {
            row.inject(folder);
            const CsvAppend appended = appendCsvFile(file, "2;\"Juni\"\r\n");
            if (appended.backup.ok()) {
                return 1;
            }
            const std::string& told = appended.backup.message();
            if (told.find("daten.BAK") == std::string::npos ||
                told.find("ohne Sicherheitskopie") == std::string::npos) {
                return 2;
            }
            return appended.record.ok() ? 0 : 3;
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(code, 0) << "1: no failure told, 2: the message misses the backup, 3: no record";
        EXPECT_EQ(read(file), "1;\"Mai\"\r\n2;\"Juni\"\r\n");
        // In the first row a folder still stands at the backup's name; in the second nothing was
        // made there.
        EXPECT_FALSE(fs::is_regular_file(folder / "daten.BAK"));
        // No entry whose name contains .tmp- may be left in the folder.
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << entry.path();
        }
    }
}

TEST_F(CsvFileTest, CreatingReplacesTheFileWhole) {
    const fs::path file = m_dir / "neu.csv";
    // The old contents are longer than the new, so any leftover tail would show.
    write(file, "alter Inhalt, viel länger als der neue\r\n");
    ASSERT_TRUE(createCsvFile(file, "\"ID\"\r\n1\r\n"));
    EXPECT_EQ(read(file), "\"ID\"\r\n1\r\n");
}

} // namespace
} // namespace output
