#include "profiles/ein_file.h"

#include "profile_test_support.h"

#include "common/atomic_write.h"
#include "common/number_format.h"
#include "common/text_encoding.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::IncomeProfile;
using profiles::FileGeneration;
using namespace profiles::test;

const common::NumberFormat kGerman = common::NumberFormat::german();

IncomeProfile profileWithComment(std::string comment) {
    IncomeProfile p;
    p.GrossMonthly = engine::Money::whole(2500);
    p.Comment = std::move(comment);
    return p;
}

std::size_t filesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

// Runs body in a child process and returns its exit code; the child never returns into the
// test framework.
int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(EinSave, ASavedProfileIsOneUtf8RecordThatOpensAgain) {
    TempHome home;
    const auto path = home.path() / "Müller Mai.ein";
    const IncomeProfile p = profileWithComment("Zeile 1\nZeile 2 – 50 €");
    ASSERT_TRUE(profiles::saveEinFile(path, p, kGerman).ok());
    const std::string bytes = readBytes(path);
    EXPECT_TRUE(common::isValidUtf8(bytes));
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_NE(bytes.find("\"Zeile 1\r\nZeile 2 – 50 €\""), std::string::npos);
    const auto read = profiles::readEinFile(path, IncomeProfile{});
    ASSERT_EQ(read.generation, FileGeneration::Current) << read.problem;
    expectSameStoredFields(p, read.profile);
}

// A profile reached through a symbolic link: the link stays, the file it points to gets the
// new content in its own folder and keeps its permissions.
TEST(EinSave, SavingThroughALinkReplacesTheLinkedProfile) {
    TempHome home;
    const auto archive = home.path() / "Archiv";
    std::filesystem::create_directory(archive);
    ASSERT_TRUE(
        profiles::saveEinFile(archive / "mai.ein", profileWithComment("alt"), kGerman).ok());
    ASSERT_EQ(::chmod((archive / "mai.ein").c_str(), 0640), 0);
    std::filesystem::create_symlink("Archiv/mai.ein", home.path() / "Mai.ein");

    const IncomeProfile p = profileWithComment("neu");
    ASSERT_TRUE(profiles::saveEinFile(home.path() / "Mai.ein", p, kGerman).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(home.path() / "Mai.ein"));
    const auto read = profiles::readEinFile(archive / "mai.ein", IncomeProfile{});
    ASSERT_TRUE(read.accepted()) << read.problem;
    EXPECT_EQ(read.profile.Comment, "neu");
    struct stat info {};
    ASSERT_EQ(::stat((archive / "mai.ein").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(archive), 1u);
    EXPECT_EQ(filesIn(home.path()), 2u); // the link and the folder
}

TEST(EinSave, AFileThatCannotBeReadIsRefusedLikeABadOne) {
    TempHome home;
    const auto fifo = home.path() / "rohr.ein";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {home.path() / "fehlt.ein", home.path(), fifo}) {
        SCOPED_TRACE(path.string());
        const auto read = profiles::readEinFile(path, IncomeProfile{});
        EXPECT_FALSE(read.accepted());
        ASSERT_TRUE(read.message.has_value());
        EXPECT_EQ(read.message->title, "Abbruch");
    }
}

// A save that fails — the folder gone, the disk full, no right to write — says so and leaves
// the file that was there whole, without a temporary file beside it.
TEST(EinSave, AFailedSaveReportsAndLeavesTheOldFileWhole) {
    struct Row {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> inject; // runs in the child
        const char* file = "profil.ein";
    };
    const Row rows[] = {
        {"Ordner entfernt", [](const std::filesystem::path&) {}, "entfernt/profil.ein"},
        {"Datenträger voll",
         [](const std::filesystem::path&) {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{200, 200};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"keine Schreibrechte",
         [](const std::filesystem::path& folder) {
             // Root ignores permission bits: the child gives up root first.
             ::chmod(folder.c_str(), 0500);
             if (::geteuid() == 0) {
                 (void)!::setgid(65534);
                 (void)!::setuid(65534);
             }
         }},
    };
    const IncomeProfile before = profileWithComment("vorher");
    const IncomeProfile after = profileWithComment(std::string(4000, 'x'));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempHome home;
        const auto path = home.path() / row.file;
        const auto folder = path.parent_path();
        std::string old;
        if (std::filesystem::exists(folder)) {
            ASSERT_TRUE(profiles::saveEinFile(path, before, kGerman).ok());
            old = readBytes(path);
        }
        const int code = inChild([&] {
            row.inject(folder);
            const common::Status saved = profiles::saveEinFile(path, after, kGerman);
            const bool named = saved.message().find("profil.ein") != std::string::npos;
            return !saved.ok() && named ? 0 : 1;
        });
        ::chmod(home.path().c_str(), 0700);
        EXPECT_EQ(code, 0) << "the save did not report the failure";
        if (!old.empty()) {
            EXPECT_EQ(readBytes(path), old);
            EXPECT_EQ(filesIn(folder), 1u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

// A child saves two profiles in turn as fast as it can and is killed at some moment: the file
// is always one of the two, whole.
TEST(EinSave, AKillDuringSavingNeverLeavesADamagedProfile) {
    TempHome home;
    const auto path = home.path() / "wechsel.ein";
    const IncomeProfile profiles[2] = {profileWithComment("A"),
                                       profileWithComment(std::string(3000, 'B'))};
    std::string records[2];
    for (int i = 0; i < 2; ++i) {
        records[i] = profiles::formatEinFile(profiles[i], kGerman).bytes;
    }
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            for (unsigned n = 0;; ++n) {
                if (!profiles::saveEinFile(path, profiles[n % 2], kGerman).ok()) {
                    ::_exit(1);
                }
                const char done = 'x';
                if (::write(pipeFds[1], &done, 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeFds[1]);
        // Let it finish a few saves, a different number each round, then kill it mid-way.
        for (int seen = 0; seen < 1 + round % 5;) {
            char c = 0;
            ASSERT_EQ(::read(pipeFds[0], &c, 1), 1);
            ++seen;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string bytes = readBytes(path);
        EXPECT_TRUE(bytes == records[0] || bytes == records[1]) << bytes.size() << " bytes";
        EXPECT_TRUE(profiles::readEinFile(path, IncomeProfile{}).accepted());
        common::removeStrayTemporaries(path);
        EXPECT_EQ(filesIn(home.path()), 1u);
    }
}

} // namespace
