#pragma once
// Replacing a file so that a crash, a full disk or a kill at any moment leaves either the old or
// the new file whole: temporary file in the same folder, written, flushed and fsync'ed, renamed
// into place, then the folder fsync'ed.

#include "common/status.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace common {

// Writes bytes as the new content of path. An existing file keeps its permission bits; a new
// one gets 0666 less the umask. On failure the temporary file is gone and the old file, if any,
// is untouched. A failure after the rename (syncing the folder) is reported too, although the
// new content is then already in place.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The temporary files of path are named "<name>.tmp-" and six characters; a crash can leave
// one behind. Removes those, and only those. Call it while no writer of path can run (the INI
// file does it under its lock). Returns how many were removed.
std::size_t removeStrayTemporaries(const std::filesystem::path& path);

} // namespace common
