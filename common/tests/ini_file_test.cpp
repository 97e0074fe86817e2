// GEHALTOR.INI on disk: defaults for a missing file, the old ANSI files, atomic replacement,
// and two programs writing at the same moment.

#include "common/ini_file.h"

#include "common/tests/test_home.h"
#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace common {
namespace {

using test::readBytes;
using test::TempHome;
using test::writeBytes;

// Collects the names of entries in the file's folder that begin with the file name plus ".tmp-",
// for example "GEHALTOR.INI.tmp-". It matches on that prefix alone, so it also counts names such
// as "GEHALTOR.INI.tmp-notours", which removeStrayTemporaries leaves alone in a later test. An
// empty result means nothing was left behind.
std::vector<std::string> temporariesBeside(const std::filesystem::path& path) {
    std::vector<std::string> found;
    const std::string prefix = path.filename().string() + ".tmp-";
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

// Waits for the child and returns its exit code. A failed wait, or a child ended by a signal,
// gives -1, which no test expects, so a crashed child fails the check.
int exitCodeOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Before any write, load reports ok with exists false, and readString returns the default. The
// write then creates the file with "\n" line ends. The later read, with a differently cased
// section and key, still finds "-1", so lookups ignore case.
TEST(IniFileTest, MissingFileGivesDefaultsAndAWriteCreatesIt) {
    TempHome home;
    const IniFile file(home.ini());
    const IniSnapshot snapshot = file.load();
    EXPECT_TRUE(snapshot.status.ok());
    EXPECT_FALSE(snapshot.exists);
    EXPECT_EQ(file.readString("Randeinstellung", "oben", "5", 5), "5");

    ASSERT_TRUE(file.writeString("Warnungen", "Zeichen", "-1").ok());
    EXPECT_EQ(readBytes(home.ini()), "[Warnungen]\nZeichen=-1\n");
    EXPECT_EQ(file.readString("WARNUNGEN", "zeichen", "0", 4), "-1");
    EXPECT_TRUE(temporariesBeside(home.ini()).empty());
}

// The test data is Windows-1252 text, but the reads match keys and values holding umlauts and the
// euro sign in UTF-8, again whatever their case.
TEST(IniFileTest, ReadsTheOldAnsiFileAndRewritesItAsUtf8KeepingEveryLine) {
    TempHome home;
    const std::string original = readBytes(test::testData("gehaltor_cp1252.ini"));
    ASSERT_FALSE(original.empty());
    writeBytes(home.ini(), original);
    const IniFile file(home.ini());

    EXPECT_EQ(file.readString("Starteinstellungen", "Kinderfreibeträge", "0", 5), "1,5");
    EXPECT_EQ(file.readString("starteinstellungen", "ERLÄUTERUNGSZEILE", "1", 5), "0");
    EXPECT_EQ(file.readString("Krankenkassenbeiträge", "Kasse1", "", 40), "AOK Baden-Württemberg");
    EXPECT_EQ(file.readString("Randeinstellung", "Zeile1", "", 130),
              "Alle Beträge in € ohne Gewähr");

    ASSERT_TRUE(file.writeString("Warnungen", "Zeichen", "-1").ok());
    // After one write the file is the UTF-8 conversion of every old byte with the new section
    // appended. Here the new lines end in "\r\n", where a fresh file got "\n", and a blank line
    // separates the new section from the old text.
    EXPECT_EQ(readBytes(home.ini()),
              windows1252ToUtf8(original) + "\r\n[Warnungen]\r\nZeichen=-1\r\n");
    // The rewritten file loads as UTF-8, and the key with an umlaut still reads back the same
    // value.
    EXPECT_EQ(file.load().document.sourceEncoding(), TextEncoding::Utf8);
    EXPECT_EQ(file.readString("Krankenkassenbeiträge", "Kasse1", "", 40), "AOK Baden-Württemberg");
}

// The file holds the password hash: whatever its permissions were, it is written for its owner.
TEST(IniFileTest, AWriteLeavesTheFileToItsOwner) {
    TempHome home;
    writeBytes(home.ini(), "[A]\nk=1\n");
    // The group-readable 0640 must not survive the write. Masking with 07777 compares only the
    // permission, setuid, setgid and sticky bits against 0600.
    ASSERT_EQ(::chmod(home.ini().c_str(), 0640), 0);
    ASSERT_TRUE(IniFile(home.ini()).writeString("A", "k", "2").ok());
    struct stat info {};
    ASSERT_EQ(::stat(home.ini().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(IniFileTest, AFileTooLargeIsNeitherReadNorOverwritten) {
    TempHome home;
    // The content is kMaxFileSize semicolons plus the 8 bytes of "[A]\nk=1\n", so it is 8 bytes
    // over the limit. Load fails, readString falls back to its default, and the refused write
    // leaves every byte in place.
    const std::string huge = "[A]\nk=1\n" + std::string(IniFile::kMaxFileSize, ';');
    writeBytes(home.ini(), huge);
    const IniFile file(home.ini());
    EXPECT_FALSE(file.load().status.ok());
    EXPECT_EQ(file.readString("A", "k", "default", 10), "default");
    EXPECT_FALSE(file.writeString("A", "k", "2").ok());
    EXPECT_EQ(readBytes(home.ini()), huge);
}

TEST(IniFileTest, AFolderInPlaceOfTheFileIsReportedNotReplaced) {
    TempHome home;
    // A directory at the file's path makes both load and write fail. The directory is not removed,
    // and no temporary is left beside it.
    std::filesystem::create_directory(home.ini());
    const IniFile file(home.ini());
    EXPECT_FALSE(file.load().status.ok());
    EXPECT_FALSE(file.writeString("A", "k", "1").ok());
    EXPECT_TRUE(std::filesystem::is_directory(home.ini()));
    EXPECT_TRUE(temporariesBeside(home.ini()).empty());
}

TEST(IniFileTest, AWriteIntoAMissingFolderFailsWithAMessage) {
    TempHome home;
    // The parent folder "fehlt" does not exist: the write reports a non-empty message and does not
    // create the folder.
    const IniFile file(home.path() / "fehlt" / "GEHALTOR.INI");
    const Status status = file.writeString("A", "k", "1");
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.message().empty());
    EXPECT_FALSE(std::filesystem::exists(home.path() / "fehlt"));
}

// A full disk, made by a file-size limit in a child process: the write fails, the old file
// stays as it was and no temporary file is left.
TEST(IniFileTest, AFullDiskLeavesTheOldFileWhole) {
    TempHome home;
    const std::string before = "[A]\nk=1\n";
    writeBytes(home.ini(), before);
    // The file-size limit is set only in a forked child, so the test process keeps writing
    // normally.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // 1024 bytes cannot hold the 4096-byte value, so the write must fail.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code inverts the result: 0 means the write reported failure, 1 that it claimed
        // success.
        const Status status = IniFile(home.ini()).writeString("A", "k", std::string(4096, 'x'));
        ::_exit(status.ok() ? 1 : 0);
    }
    EXPECT_EQ(exitCodeOf(child), 0);
    EXPECT_EQ(readBytes(home.ini()), before);
    EXPECT_TRUE(temporariesBeside(home.ini()).empty());
}

TEST(IniFileTest, RemovesOnlyItsOwnStrayTemporaries) {
    TempHome home;
    writeBytes(home.ini(), "[A]\nk=1\n");
    // Of three candidates, only "GEHALTOR.INI.tmp-Ab12Cd" is counted and removed. A suffix unlike
    // "Ab12Cd" and a temporary of another file name both stay, so the expected count is 1.
    writeBytes(home.path() / "GEHALTOR.INI.tmp-Ab12Cd", "half");
    writeBytes(home.path() / "GEHALTOR.INI.tmp-notours", "other");
    writeBytes(home.path() / "PROFIL.EIN.tmp-Ab12Cd", "other");
    EXPECT_EQ(IniFile(home.ini()).removeStrayTemporaries(), 1u);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "GEHALTOR.INI.tmp-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "GEHALTOR.INI.tmp-notours"));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "PROFIL.EIN.tmp-Ab12Cd"));
    EXPECT_EQ(readBytes(home.ini()), "[A]\nk=1\n");
}

// The calculator and the editor write keys of the same file at the same moment: every write
// reads the file afresh under the lock, so no key of the other is lost.
TEST(IniFileTest, TwoProcessesWritingAtOnceLoseNoKey) {
    TempHome home;
    // Each child writes 250 distinct keys ("a0".."a249" or "b0".."b249"), one writeString per key.
    // The file must end with all 500.
    constexpr int kWrites = 250;
    int start[2];
    // The pipe is a start gate. Both children block in read until every write end is closed; then
    // read returns 0 in both at once. Each child closes its own copy of the write end first, or
    // end of file would never arrive.
    ASSERT_EQ(::pipe(start), 0);
    const auto spawn = [&](char prefix) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            char go = 0;
            [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1); // begin together
            const IniFile file(home.ini());
            for (int i = 0; i < kWrites; ++i) {
                // A failed write ends the child with 1, which the parent's exit-code check
                // reports.
                if (!file.writeString("Test", prefix + std::to_string(i), std::to_string(i))) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        return pid;
    };
    const pid_t a = spawn('a');
    const pid_t b = spawn('b');
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ::close(start[0]);
    ::close(start[1]);
    EXPECT_EQ(exitCodeOf(a), 0);
    EXPECT_EQ(exitCodeOf(b), 0);

    // Counts each key that is missing or whose value differs from its index. The default "fehlt"
    // can never equal a number text.
    const IniDocument document = IniFile(home.ini()).load().document;
    int missing = 0;
    for (int i = 0; i < kWrites; ++i) {
        for (const char prefix : {'a', 'b'}) {
            if (document.readString("Test", prefix + std::to_string(i), "fehlt", 10) !=
                std::to_string(i)) {
                ++missing;
            }
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(temporariesBeside(home.ini()).empty());
}

// Gives "k0" to "k29", the 30 keys every version writes.
std::vector<std::string> keyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        names.push_back("k" + std::to_string(i));
    }
    return names;
}

// Version v of the file: every key holds v, plus a long value so a write takes a while.
std::string versionBytes(int v) {
    IniDocument document;
    for (const std::string& name : keyNames()) {
        (void)document.writeString("Test", name, std::to_string(v));
    }
    (void)document.writeString("Test", "Polster", std::string(30000, 'p'));
    // The killed writer's file is expected to equal these serialised bytes exactly, so they must
    // match what writeStrings puts on disk for the same entries.
    return document.toBytes();
}

// A writer killed at any moment leaves the file as one whole version, old or new.
TEST(IniFileTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    TempHome home;
    const IniFile file(home.ini());
    // Each of the 12 rounds starts without a file, so the first version the child writes is 1.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(home.ini());
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child rewrites all 31 entries in one writeStrings call per version, v = 1, 2, 3 and
        // so on, until it is killed. After version 1 is complete it writes one byte to the pipe,
        // so the parent never kills it before a whole file exists.
        if (child == 0) {
            ::close(ready[0]);
            const std::vector<std::string> names = keyNames();
            const std::string padding(30000, 'p');
            for (int v = 1;; ++v) {
                const std::string value = std::to_string(v);
                std::vector<IniEntry> entries;
                for (const std::string& name : names) {
                    entries.push_back({"Test", name, value});
                }
                entries.push_back({"Test", "Polster", padding});
                if (!file.writeStrings(entries)) {
                    ::_exit(1);
                }
                if (v == 1) {
                    [[maybe_unused]] const ssize_t n = ::write(ready[1], "x", 1);
                }
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // Blocks until version 1 is on disk.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        // Spread the kills over the phases of a write; the check does not depend on where.
        ::usleep(static_cast<useconds_t>((round * 3571) % 20000));
        ::kill(child, SIGKILL);
        // The kill above comes (round * 3571) % 20000 microseconds after version 1. Round 3 waits
        // 10713 µs; round 6 waits 21426 % 20000 = 1426 µs. SIGKILL gives the child no chance to
        // clean up.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // Whenever the kill struck, the file must parse, hold a k0, and equal the exact bytes of
        // that version. A mix of two versions or a cut-off file fails the byte comparison.
        const std::string bytes = readBytes(home.ini());
        const IniDocument document = IniDocument::fromBytes(bytes);
        const std::string version = document.readString("Test", "k0", "", 20);
        ASSERT_FALSE(version.empty());
        EXPECT_EQ(bytes, versionBytes(std::stoi(version)));

        // A killed writer may leave a temporary, so it is cleared before the check. The following
        // write succeeding shows the lock ended with the dead process.
        file.removeStrayTemporaries();
        EXPECT_TRUE(temporariesBeside(home.ini()).empty());
        // The lock died with the writer.
        EXPECT_TRUE(file.writeString("Test", "danach", "1").ok());
    }
}

} // namespace
} // namespace common
