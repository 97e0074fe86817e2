#pragma once
// Where link servers of this user listen and who is at the other end: the runtime folder (only
// when it is ours and closed to others), the socket of an application in it, and the user id
// of a connected peer.

#include <filesystem>
#include <optional>
#include <string_view>

#include <sys/types.h>

namespace links {

// $XDG_RUNTIME_DIR when it is an absolute path to a real folder (no symbolic link) owned by
// the user, with no permissions for group or others; empty otherwise.
std::optional<std::filesystem::path> ownRuntimeFolder();
// The same test for any folder.
bool isOwnPrivateFolder(const std::filesystem::path& folder);

// "<folder>/<application>.link"; the caller has checked the name (isApplicationName).
std::filesystem::path socketPath(const std::filesystem::path& folder, std::string_view application);

// Whether path is a socket (not a link to one) owned by the user.
bool isOwnSocket(const std::filesystem::path& path);

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> peerUid(int socketDescriptor);

} // namespace links
