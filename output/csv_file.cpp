#include "output/csv_file.h"

#include "common/atomic_write.h"
#include "common/bounded_file.h"
#include "common/system_error_text.h"
#include "common/text_encoding.h"

#include <system_error>

namespace output {

namespace {

namespace fs = std::filesystem;

bool sameFile(const fs::path& a, const fs::path& b) {
    if (a.lexically_normal() == b.lexically_normal()) {
        return true;
    }
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

common::Status readFailure(const fs::path& file, const common::BoundedFile& read,
                           std::size_t maxSize) {
    const std::string name = "\"" + file.string() + "\"";
    switch (read.outcome) {
    case common::BoundedFile::Outcome::NotRegular:
        return common::Status::failure("Die Datei " + name + " ist keine gewöhnliche Datei.");
    case common::BoundedFile::Outcome::TooLarge:
        return common::Status::failure("Die Datei " + name + " ist größer als " +
                                       std::to_string(maxSize >> 20) + " MB.");
    default:
        return common::Status::failure("Die Datei " + name + " kann nicht gelesen werden (" +
                                       common::systemErrorText(read.error) + ").");
    }
}

// The length of the UTF-8 sequence that starts at text[i], 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    return i + n <= text.size() ? n : 1;
}

} // namespace

fs::path csvBackupPath(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::size_t length = common::utf8Length(name);
    fs::path backup = file;
    if (length > 3) {
        backup.replace_filename(std::string(common::utf8Prefix(name, length - 3)) + "BAK");
        if (!sameFile(backup, file)) {
            return backup;
        }
    }
    backup.replace_filename(name + ".BAK");
    return backup;
}

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = sequenceLength(utf8, i);
        const std::optional<std::string> code = common::utf8ToWindows1252(utf8.substr(i, n));
        out += code ? *code : std::string("?");
        i += n;
    }
    return out;
}

common::Status createCsvFile(const fs::path& file, std::string_view content) {
    return common::writeFileAtomically(file, content);
}

common::Status appendCsvFile(const fs::path& file, std::string_view record, std::size_t maxSize) {
    const common::BoundedFile old = common::readBoundedFile(file, maxSize);
    if (old.outcome == common::BoundedFile::Outcome::Missing) {
        return common::writeFileAtomically(file, record);
    }
    if (old.outcome != common::BoundedFile::Outcome::Read) {
        return readFailure(file, old, maxSize);
    }
    if (const common::Status backup = common::writeFileAtomically(csvBackupPath(file), old.bytes);
        !backup) {
        return backup;
    }
    std::string content = old.bytes;
    if (!content.empty() && content.back() != '\n') {
        content += "\r\n";
    }
    content += common::isValidUtf8(old.bytes) ? std::string(record) : toWindows1252(record);
    return common::writeFileAtomically(file, content);
}

} // namespace output
