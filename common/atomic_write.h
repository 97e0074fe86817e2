#pragma once
// Replacing a file so that a crash, a full disk or a kill at any moment leaves either the old or
// the new file whole: temporary file in the same folder, written, flushed and fsync'ed, renamed
// into place, then the folder fsync'ed.

#include "common/status.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace common {

// Writes bytes as the new content of path. The file gets mode when one is given; otherwise an
// existing file keeps its permission bits and a new one gets 0666 less the umask. A symbolic
// link at path stays and the file it points to is replaced. On failure the temporary file is
// gone and the old file, if any, is untouched. A failure after the rename (syncing the folder)
// is reported too, although the new content is then already in place.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::optional<unsigned> mode = std::nullopt);

// The temporary files of path are named "<name>.tmp-" and six characters; a crash can leave
// one behind. Removes those, and only those; a temporary file that a running writer still
// holds (it keeps a lock on it until it is done) stays. Returns how many were removed.
std::size_t removeStrayTemporaries(const std::filesystem::path& path);

// The same for every file in folder whose name ends in "." and one of extensions (compared
// without regard to case): the leftovers of saved profiles, tables and cars.
std::size_t removeStrayTemporariesIn(const std::filesystem::path& folder,
                                     std::span<const std::string_view> extensions);

// The same for every file in folder whose name the predicate accepts.
std::size_t removeStrayTemporariesIn(const std::filesystem::path& folder,
                                     const std::function<bool(std::string_view name)>& ours);

} // namespace common
