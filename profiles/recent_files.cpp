/*
 * Keeps the five most recent profile paths in memory and moves them to and from the ini file, one
 * key per entry. load() reads every key and add() puts a path on top. remember() and forget() pair
 * a change with save(), which writes all five keys in one call. menuText() prepares an entry for
 * the menu.
 */
#include "profiles/recent_files.h"

#include "common/setting_key.h"
#include "common/text_encoding.h"

#include <algorithm>
#include <cstdint>

namespace profiles {

namespace {

// Entry i is stored under kKeys[i].
constexpr std::array<std::string_view, RecentFiles::kCount> kKeys = {"1", "2", "3", "4", "5"};

// Upper case as the old platform showed menu texts: ASCII and the letters of Windows-1252.
// "ß" has no single capital there and stays.
std::string upperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Works byte by byte on UTF-8: an ASCII letter moves 0x20 down, a listed two-byte sequence is
    // mapped as a pair, and any other byte is copied, so other text passes through unchanged.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        if (b >= 'a' && b <= 'z') {
            out += static_cast<char>(b - 0x20);
            continue;
        }
        // A two-byte mapping needs the next byte; a lead byte at the very end is copied as it is.
        if (i + 1 < utf8.size()) {
            const auto next = static_cast<std::uint8_t>(utf8[i + 1]);
            // U+00E0–U+00FE but U+00F7 (÷): the capital lies 0x20 below.
            if (b == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                out += utf8[i];
                out += static_cast<char>(next - 0x20);
                ++i;
                continue;
            }
            if (b == 0xC3 && next == 0xBF) { // ÿ → Ÿ
                out += "\xC5\xB8";
                ++i;
                continue;
            }
            // For these pairs the capital's second byte lies one below that of the small letter.
            if (b == 0xC5 && (next == 0xA1 || next == 0x93 || next == 0xBE)) { // š œ ž
                out += utf8[i];
                out += static_cast<char>(next - 1);
                ++i;
                continue;
            }
        }
        out += utf8[i];
    }
    return out;
}

} // namespace

RecentFiles::RecentFiles(const std::array<std::string, kCount>& entries) : m_entries(entries) {}

// A missing key reads as an empty entry; readString gets the key buffer size as its limit.
RecentFiles RecentFiles::load(const common::IniFile& ini) {
    const common::IniDocument document = ini.load().document;
    RecentFiles list;
    for (std::size_t i = 0; i < kCount; ++i) {
        list.m_entries[i] = document.readString(common::kSectionDateien, kKeys[i], "", kBufferSize);
    }
    return list;
}

// Length is counted in characters, not bytes. Control characters below 0x20, including tabs and
// line breaks, are refused anywhere in the path.
bool RecentFiles::canHold(std::string_view path) {
    if (path.empty() || !common::isValidUtf8(path) || common::utf8Length(path) > kBufferSize - 1) {
        return false;
    }
    if (std::any_of(path.begin(), path.end(),
                    [](char c) { return static_cast<std::uint8_t>(c) < 0x20; })) {
        return false;
    }
    const auto stripped = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return !stripped(path.front()) && !stripped(path.back());
}

bool RecentFiles::add(std::string_view path) {
    // The comparison with entry 1 comes first, so adding the current top again returns false
    // without any copying.
    if (path == m_entries[0] || !canHold(path)) {
        return false;
    }
    // Moves entries 0-3 into places 1-4; the old entry 4 is overwritten and so drops out.
    std::move_backward(m_entries.begin(), m_entries.end() - 1, m_entries.end());
    m_entries[0] = std::string(path);
    return true;
}

void RecentFiles::clear() {
    for (std::string& entry : m_entries) {
        entry.clear();
    }
}

std::string RecentFiles::menuText(std::size_t index) const {
    std::string text;
    // Example: "a&b.ein" shows as "A&&B.EIN".
    for (const char c : upperCase(m_entries[index])) {
        text += c;
        if (c == '&') {
            text += '&';
        }
    }
    return text;
}

common::Status RecentFiles::save(const common::IniFile& ini) const {
    std::array<common::IniEntry, kCount> entries;
    for (std::size_t i = 0; i < kCount; ++i) {
        entries[i] = common::IniEntry{common::kSectionDateien, kKeys[i], m_entries[i]};
    }
    return ini.writeStrings(entries);
}

// An unchanged list counts as success and leaves the file alone.
common::Status RecentFiles::remember(std::string_view path, const common::IniFile& ini) {
    if (!add(path)) {
        return common::Status::success();
    }
    return save(ini);
}

common::Status RecentFiles::forget(const common::IniFile& ini) {
    clear();
    return save(ini);
}

} // namespace profiles
