#pragma once
// Reading a whole regular file with a size limit, as every reader of the programs' files does:
// a FIFO, a folder or a file that grows past the limit never makes a reader wait or allocate
// without bound.

#include <cstddef>
#include <filesystem>
#include <string>

namespace common {

struct BoundedFile {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Read;
    int error = 0; // errno for Missing and Failed
    std::string bytes;
};

BoundedFile readBoundedFile(const std::filesystem::path& path, std::size_t maxSize);

} // namespace common
