/*
 * Decides where a link socket may live and who is connected to it. Every ownership check compares
 * against the real user id and uses lstat, so a symbolic link is judged itself rather than its
 * target.
 */
#include "links/runtime_socket.h"

#include <cstdlib>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace links {

std::optional<std::filesystem::path> ownRuntimeFolder() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    // Rejects an empty or relative value before any file access.
    if (value == nullptr || value[0] != '/' || !isOwnPrivateFolder(value)) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

bool isOwnPrivateFolder(const std::filesystem::path& folder) {
    struct stat info {};
    // Mode 0700 passes; 0711 or 0755 fail because of the group or other bits.
    return folder.is_absolute() && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

std::filesystem::path socketPath(const std::filesystem::path& folder,
                                 std::string_view application) {
    return folder / (std::string(application) + ".link");
}

bool isOwnSocket(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

std::optional<uid_t> peerUid(int socketDescriptor) {
    // SO_PEERCRED is Linux specific; the length check makes sure the whole ucred was filled.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials) {
        return std::nullopt;
    }
    return credentials.uid;
}

} // namespace links
