// The batch as a partner program drives it: one line written, its answer awaited, the next line
// written. Each answer must come while the input pipe stays open, not only at its end.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// gehaltor-cli --batch with both standard streams on pipes.
class BatchProcess {
public:
    BatchProcess() {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            execl(GEHALTOR_CLI, GEHALTOR_CLI, "--batch", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
    }
    ~BatchProcess() {
        closeInput();
        if (m_out >= 0) {
            close(m_out);
        }
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool started() const { return m_pid > 0 && m_in >= 0 && m_out >= 0; }

    bool write(const std::string& text) {
        return ::write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // The next output line; empty when none comes within the guard time (a stall).
    std::string readLine() {
        std::string line;
        char c = 0;
        for (;;) {
            pollfd ready{m_out, POLLIN, 0};
            if (poll(&ready, 1, 20'000) != 1 || ::read(m_out, &c, 1) != 1) {
                return {};
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
    }

    void closeInput() {
        if (m_in >= 0) {
            close(m_in);
            m_in = -1;
        }
    }

    int exitStatus() {
        int status = 0;
        const pid_t pid = m_pid;
        m_pid = -1;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

TEST(BatchPipe, EachLineIsAnsweredBeforeTheNextIsWritten) {
    signal(SIGPIPE, SIG_IGN);
    BatchProcess batch;
    ASSERT_TRUE(batch.started());
    ASSERT_TRUE(batch.write("--year 2004 --class 1 --no-church --gross 2000\n"));
    const std::string first = batch.readLine();
    EXPECT_NE(first.find("\t266.33\t"), std::string::npos) << first;
    // A comment gives no answer; the case after it does.
    ASSERT_TRUE(batch.write("# Kommentar\n--year 2004 --class 3 --gross 3000\n"));
    const std::string second = batch.readLine();
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    ASSERT_TRUE(batch.write("--month 13\n"));
    EXPECT_TRUE(batch.readLine().starts_with("Fehler\t"));
    batch.closeInput();
    EXPECT_EQ(batch.exitStatus(), 1); // one line was wrong
}

} // namespace
