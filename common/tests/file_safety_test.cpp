// The programs' files under faults: leftovers of a crash, a lock another program holds, who may
// read the settings file, and symbolic links in place of the files.

#include "common/atomic_write.h"
#include "common/file_lock.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/start_settings.h"

#include "common/tests/test_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace common {
namespace {

using test::readBytes;
using test::TempHome;
using test::writeBytes;
namespace fs = std::filesystem;

// Returns the permission bits of path, including setuid, setgid and sticky (mask 07777). If stat
// fails, the check fails and the zeroed struct makes the result 0.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Collects names in folder, but not in its subfolders, that contain ".tmp-" anywhere. It is used
// to prove that a write, or a refused write, left no temporary file behind.
std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

TEST(FileSafety, StrayTemporariesOfSavedFilesAreRemovedAtStart) {
    TempHome home;
    ASSERT_TRUE(ensureProgramHome(home.path()).ok());
    const fs::path data = home.path() / "Daten";
    const fs::path hours = home.path() / "Stunden";
    const fs::path cars = home.path() / "Autos";
    const fs::path pictures = home.path() / "Grafiken";
    const fs::path elsewhere = home.path() / "anderswo";
    fs::create_directory(elsewhere);
    // Points the four storage folders at the home's subfolders and recent file 1 at a profile in a
    // folder that is no storage folder, so that only this profile's temporaries may go there.
    writeBytes(home.ini(), "[Ordner]\nDaten=" + data.string() + "\nStunden=" + hours.string() +
                               "\nAutos=" + cars.string() + "\nGrafiken=" + pictures.string() +
                               "\n[Dateien]\n1=" + (elsewhere / "Mai.ein").string() + "\n");
    // Every stray ends in ".tmp-" and six letters or digits. The saved name's ending is accepted
    // in upper or lower case, as PROFIL.EIN and PDF show.
    const std::vector<fs::path> strays = {data / "PROFIL.EIN.tmp-Ab12Cd", data / "b.ein.tmp-Zz99Yy",
                                          hours / "t.stt.tmp-123456", cars / "c.ato.tmp-abcdef",
                                          elsewhere / "Mai.ein.tmp-QQQQQQ"};
    // Every other kind of file the programs save: pictures, charts, printed pages, exports
    // under their three types and the export's backups.
    const std::vector<fs::path> savedStrays = {
        pictures / "fenster.bmp.tmp-Ab12Cd", pictures / "verlauf.png.tmp-Ab12Cd",
        pictures / "verlauf.PDF.tmp-Ab12Cd", data / "bericht.pdf.tmp-Ab12Cd",
        data / "daten.csv.tmp-Ab12Cd",       data / "daten.txt.tmp-Ab12Cd",
        data / "daten.asc.tmp-Ab12Cd",       data / "daten.BAK.tmp-Ab12Cd",
        data / "daBAK.tmp-Ab12Cd",           data / "ab.BAK.tmp-Ab12Cd"};
    // Juni.ein has no entry among the recent files, so its temporary in the outside folder must
    // stay. "zulang1" has seven characters after ".tmp-".
    const std::vector<fs::path> kept = {
        data / "a.ein",
        data / "notiz.odt.tmp-Ab12Cd",    // not one of ours
        data / "BAK.tmp-Ab12Cd",          // no name before the backup's ending
        data / "a.ein.tmp-zulang1",       // not a temporary name
        elsewhere / "Juni.ein.tmp-QQQQQQ" // a folder that is no storage folder
    };
    for (const fs::path& file : strays) {
        writeBytes(file, "halb");
    }
    for (const fs::path& file : savedStrays) {
        writeBytes(file, "halb");
    }
    for (const fs::path& file : kept) {
        writeBytes(file, "ganz");
    }
    // A save that is running right now: its writer holds the lock on its temporary file.
    const fs::path running = data / "offen.ein.tmp-RRRRRR";
    writeBytes(running, "im Gange");
    // Takes an exclusive flock on its own open file. The removal must leave a temporary whose lock
    // is held, and this lock lasts until close at the end of the test.
    const int writer = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // A link named like a temporary file is not followed, and its target stays.
    writeBytes(elsewhere / "ziel", "fremd");
    fs::create_symlink(elsewhere / "ziel", data / "link.ein.tmp-LLLLLL");

    // Uses an empty context. Reading through IniFile runs the removal only after the settings were
    // read without error, hence the assertion before any check.
    const StartSettingsResult read = ReadStartSettings(IniFile(home.ini()), {});
    ASSERT_FALSE(read.error.has_value());
    for (const fs::path& file : strays) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : savedStrays) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_EQ(readBytes(file), "ganz") << file;
    }
    EXPECT_EQ(readBytes(running), "im Gange");
    EXPECT_TRUE(fs::is_symlink(data / "link.ein.tmp-LLLLLL"));
    EXPECT_EQ(readBytes(elsewhere / "ziel"), "fremd");
    ::close(writer);
}

// Holds the lock in a child process until told to let go.
class LockHolder {
public:
    // Uses two pipes: the child writes one byte to ready once it holds the lock, then waits on
    // release until the parent closes its end. If a pipe cannot be made, nothing is forked and
    // held() stays false.
    explicit LockHolder(const fs::path& lockPath) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0) {
            return;
        }
        m_pid = ::fork();
        // The child takes the lock without waiting and leaves with _exit, which skips the atexit
        // handlers and stdio flushing of the parent's test run.
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(m_release[1]);
            FileLock lock;
            if (!lock.acquire(lockPath, std::chrono::milliseconds(0))) {
                ::_exit(1);
            }
            char byte = 'x';
            [[maybe_unused]] ssize_t n = ::write(ready[1], &byte, 1);
            n = ::read(m_release[0], &byte, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_release[0]);
        char byte = 0;
        // The parent closed its copy of the ready write end first, so this read returns 0 instead
        // of blocking when the fork or the lock fails.
        m_held = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // Closing the release end wakes the child's read and lets it exit, which frees the lock.
    // waitpid then reaps the child, so the lock is free once the destructor returns.
    ~LockHolder() {
        ::close(m_release[1]);
        if (m_pid > 0) {
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held() const { return m_held; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_held = false;
};

// The same write is tried twice: once against a lock held in another process, and once against a
// second FileLock in this process. Both must block it.
TEST(FileSafety, ALockHeldElsewhereEndsAWriteAfterABoundedWaitWithAMessage) {
    TempHome home;
    writeBytes(home.ini(), "[A]\nk=1\n");
    writeBytes(home.path() / "GEHALTOR.INI.tmp-Ab12Cd", "halb");
    IniFile ini(home.ini());
    // A 200 ms wait appears in the message as "0,2 Sekunden", with a decimal comma.
    ini.setLockWait(std::chrono::milliseconds(200));
    for (const bool otherProcess : {true, false}) {
        SCOPED_TRACE(otherProcess ? "another process" : "a second holder in this process");
        // The holder and sameProcess are made anew in each round, so their destructors release the
        // lock before the next round and before the final write.
        std::optional<LockHolder> holder;
        FileLock sameProcess;
        if (otherProcess) {
            holder.emplace(ini.lockPath());
            ASSERT_TRUE(holder->held());
        } else {
            ASSERT_TRUE(sameProcess.acquire(ini.lockPath()).ok());
        }
        const Status written = ini.writeString("A", "k", "2");
        EXPECT_FALSE(written.ok());
        EXPECT_NE(written.message().find("wird seit 0,2 Sekunden von einem anderen Programm "
                                         "gehalten"),
                  std::string::npos)
            << written.message();
        EXPECT_EQ(readBytes(home.ini()), "[A]\nk=1\n");
        // Tidying up does not wait for the lock; the leftover waits for the next start.
        EXPECT_EQ(ini.removeStrayTemporaries(), 0u);
    }
    // With no holder left the write succeeds. The leftover is still there to count, so the write
    // itself does not remove it.
    EXPECT_TRUE(ini.writeString("A", "k", "3").ok());
    EXPECT_EQ(ini.removeStrayTemporaries(), 1u);
}

TEST(FileSafety, TheSettingsFileIsWrittenForItsOwnerOnly) {
    struct Case {
        std::optional<unsigned> before; // none: the file is new
        mode_t umask;
    };
    // Covers new files under umask 022 and 0, and existing files with wider modes (0644, 0666,
    // 0640) or already 0600. Every one must end as 0600.
    const Case cases[] = {{std::nullopt, 022}, {std::nullopt, 0}, {0644, 022},
                          {0666, 0},           {0640, 027},       {0600, 022}};
    for (const Case& c : cases) {
        // std::to_string prints the mode in decimal, so 0644 appears as 420 in the trace.
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "new");
        TempHome home;
        if (c.before) {
            writeBytes(home.ini(), "[A]\nk=1\n");
            ASSERT_EQ(::chmod(home.ini().c_str(), *c.before), 0);
        }
        // The umask is process-wide, so it is restored right after the write, before any assertion
        // can leave the test.
        const mode_t saved = ::umask(c.umask);
        const Status written = IniFile(home.ini()).writeString("A", "k", "2");
        ::umask(saved);
        ASSERT_TRUE(written.ok()) << written.message();
        EXPECT_EQ(modeOf(home.ini()), 0600u);
    }
}

// Other files than the settings file keep the permissions they were given.
TEST(FileSafety, AnotherFileKeepsItsPermissions) {
    // writeFileAtomically keeps the 0640 of the replaced file, while the settings file in the test
    // above is made 0600.
    TempHome home;
    const fs::path profile = home.path() / "Mai.ein";
    writeBytes(profile, "alt");
    ASSERT_EQ(::chmod(profile.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(profile, "neu").ok());
    EXPECT_EQ(modeOf(profile), 0640u);
    EXPECT_EQ(readBytes(profile), "neu");
}

// No warning for 0700. For 0755 the text names the mode and the chmod command, and two calls to
// ensureProgramHome print it to stderr only once, with a line break.
TEST(FileSafety, AHomeOthersMayReadIsWarnedAboutOnce) {
    TempHome home;
    ASSERT_EQ(::chmod(home.path().c_str(), 0700), 0);
    EXPECT_FALSE(readableHomeWarning(home.path()).has_value());
    ASSERT_EQ(::chmod(home.path().c_str(), 0755), 0);
    const std::optional<std::string> warning = readableHomeWarning(home.path());
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("Rechte 0755"), std::string::npos) << *warning;
    EXPECT_NE(warning->find("chmod 700 " + home.path().string()), std::string::npos) << *warning;

    testing::internal::CaptureStderr();
    ASSERT_TRUE(ensureProgramHome(home.path()).ok());
    ASSERT_TRUE(ensureProgramHome(home.path()).ok());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, *warning + "\n");
}

TEST(FileSafety, ALinkedSettingsFileStaysALinkAndItsTargetIsReplacedInPlace) {
    TempHome home;
    const fs::path real = home.path() / "echt";
    fs::create_directory(real);
    writeBytes(real / "gehaltor.ini", "[A]\nk=1\n");
    fs::create_symlink("echt/gehaltor.ini", home.ini()); // relative, as users make them

    // The relative target resolves against the link's folder. After the write the link is still a
    // link, and the target holds the new text with mode 0600.
    ASSERT_TRUE(IniFile(home.ini()).writeString("A", "k", "2").ok());
    EXPECT_TRUE(fs::is_symlink(home.ini()));
    EXPECT_EQ(readBytes(real / "gehaltor.ini"), "[A]\nk=2\n");
    EXPECT_EQ(modeOf(real / "gehaltor.ini"), 0600u);
    EXPECT_TRUE(temporariesIn(home.path()).empty());
    EXPECT_TRUE(temporariesIn(real).empty());

    // A chain that never ends is refused, nothing is written.
    fs::create_symlink("kreis2", home.path() / "kreis1");
    fs::create_symlink("kreis1", home.path() / "kreis2");
    // The two links form a loop that cannot be resolved, so the write fails and leaves no
    // temporary behind.
    EXPECT_FALSE(writeFileAtomically(home.path() / "kreis1", "x").ok());
    EXPECT_TRUE(temporariesIn(home.path()).empty());
}

TEST(FileSafety, TheLockFileIsNeverCreatedThroughALink) {
    TempHome home;
    writeBytes(home.ini(), "[A]\nk=1\n");
    const IniFile ini(home.ini());
    const fs::path victim = home.path() / "fremd";
    // The dangling link sits at the lock file's path. The write must fail with a message naming
    // the Sperrdatei, leave the settings unchanged and create nothing at the link's target.
    fs::create_symlink(victim, ini.lockPath()); // dangling: following it would create victim
    const Status written = ini.writeString("A", "k", "2");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.message().find("Sperrdatei"), std::string::npos) << written.message();
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_EQ(readBytes(home.ini()), "[A]\nk=1\n");
}

} // namespace
} // namespace common
