// A client of the link server in a process of its own, through a plain POSIX socket: it runs
// the steps given as arguments and prints every line it reads, one per line.
//   link_test_client <socket> step...
//   send:<line>          send the line and a LF
//   read:<n>             read n lines (5 s each at most) and print them
//   long:<n>             send n bytes "A" and a LF
//   flood:<n>:<line>     send the line n times without reading; prints "cut after <k>" when the
//                        server closes the connection before all are sent, else "sent <n>"
//   eof                  read until the server closes; prints "EOF"
// Exit status 0 when every step ran, 1 on a failed connection or a read that timed out.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int g_socket = -1;
std::string g_pending;

bool sendAll(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(g_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// One line without its LF; empty optional-like: returns false on timeout or end.
bool readLine(std::string& line, int timeoutMs) {
    for (;;) {
        const std::size_t end = g_pending.find('\n');
        if (end != std::string::npos) {
            line = g_pending.substr(0, end);
            g_pending.erase(0, end + 1);
            return true;
        }
        pollfd wait{g_socket, POLLIN, 0};
        if (::poll(&wait, 1, timeoutMs) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = ::recv(g_socket, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        g_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: link_test_client <socket> step...\n");
        return 2;
    }
    g_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    if (::connect(g_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::printf("connect failed: %s\n", std::strerror(errno));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("send:", 0) == 0) {
            if (!sendAll(step.substr(5) + "\n")) {
                std::printf("send failed\n");
            }
        } else if (step.rfind("long:", 0) == 0) {
            sendAll(std::string(std::strtoul(step.c_str() + 5, nullptr, 10), 'A') + "\n");
        } else if (step.rfind("read:", 0) == 0) {
            const long count = std::strtol(step.c_str() + 5, nullptr, 10);
            for (long k = 0; k < count; ++k) {
                std::string line;
                if (!readLine(line, 5000)) {
                    std::printf("no line\n");
                    std::fflush(stdout);
                    return 1;
                }
                std::printf("%s\n", line.c_str());
            }
        } else if (step.rfind("flood:", 0) == 0) {
            char* rest = nullptr;
            const long count = std::strtol(step.c_str() + 6, &rest, 10);
            const std::string line = std::string(rest + 1) + "\n";
            long k = 0;
            while (k < count && sendAll(line)) {
                ++k;
            }
            if (k < count) {
                std::printf("cut after %ld\n", k);
            } else {
                std::printf("sent %ld\n", k);
            }
        } else if (step == "eof") {
            std::string line;
            while (readLine(line, 5000)) {
                std::printf("%s\n", line.c_str());
            }
            std::printf("EOF\n");
        }
        std::fflush(stdout);
    }
    ::close(g_socket);
    return 0;
}
