/*
 * TempHome creates a unique folder under the system's temporary directory and points GEHALTOR_HOME
 * at it while the object lives. On destruction it puts back the value it found, or unsets the
 * variable, and deletes the folder tree. Each instance restores what it found, so nested instances
 * unwind correctly in the reverse order of construction, which local scopes give. The free helpers
 * write and read files byte for byte, and locate files under the directory named by the
 * GEHALTOR_TEST_DATA macro, which the build must define.
 */
#pragma once
// A fresh program home for one test: a temporary folder, GEHALTOR_HOME pointing at it while the
// test runs, everything removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace common::test {

class TempHome {
public:
    TempHome() {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer
        // ending in exactly those six characters.
        std::string pattern = (std::filesystem::temp_directory_path() / "gehaltor-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = pattern;
        // When the variable was unset, m_previous stays empty, and the destructor then unsets it
        // instead of restoring it.
        if (const char* previous = std::getenv("GEHALTOR_HOME")) {
            m_previous = previous;
        }
        ::setenv("GEHALTOR_HOME", m_path.c_str(), 1);
    }
    ~TempHome() {
        if (m_previous) {
            ::setenv("GEHALTOR_HOME", m_previous->c_str(), 1);
        } else {
            ::unsetenv("GEHALTOR_HOME");
        }
        // The error_code overload keeps the destructor from throwing when the folder cannot be
        // removed.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Copies are forbidden because each copy would restore the variable and delete the same
    // folder.
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path ini() const { return m_path / "GEHALTOR.INI"; }

private:
    std::filesystem::path m_path;
    std::optional<std::string> m_previous;
};

// The file is truncated, and binary mode writes the bytes without newline translation. No failure
// is reported.
inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string, because its iterator equals the end
    // iterator at once.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path testData(std::string_view name) {
    return std::filesystem::path(GEHALTOR_TEST_DATA) / name;
}

} // namespace common::test
