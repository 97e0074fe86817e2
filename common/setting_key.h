#pragma once
// Every section and key of GEHALTOR.INI with what each program reads: read buffer, default,
// decimal repair and whether an empty value counts as "0". The sizes are part of the format:
// a value keeps at most buffer − 1 characters.

#include "common/setting_number.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace common {

inline constexpr std::string_view kSectionFolgenderZeitraum = "folgender Zeitraum";
inline constexpr std::string_view kSectionStarteinstellungen = "Starteinstellungen";
inline constexpr std::string_view kSectionKammerbeitrag = "Kammerbeitrag";
inline constexpr std::string_view kSectionKrankenkassenbeitraege = "Krankenkassenbeiträge";
inline constexpr std::string_view kSectionRandeinstellung = "Randeinstellung";
inline constexpr std::string_view kSectionArbeitgeber = "Arbeitgeber";
inline constexpr std::string_view kSectionPasswort = "Passwort";
inline constexpr std::string_view kSectionFeldtrenner = "Feldtrenner";
inline constexpr std::string_view kSectionDateien = "Dateien";
inline constexpr std::string_view kSectionOrdner = "Ordner";
inline constexpr std::string_view kSectionWarnungen = "Warnungen";
inline constexpr std::string_view kSectionStundenlohn = "Stundenlohn";
inline constexpr std::string_view kSectionVergleich = "Vergleich";
inline constexpr std::string_view kSectionVorNach = "VorNach";

// How one program reads a key.
struct SettingReading {
    bool reads = false;
    std::size_t bufferSize = 0;
    std::string_view defaultValue;
    DecimalRepair repair = DecimalRepair::None;
    bool emptyIsZero = false;
};

enum class SettingWriter { Editor, Calculator };

struct SettingKey {
    std::string_view section;
    std::string_view key;
    SettingReading calculator;
    SettingReading editor;
    SettingWriter writer = SettingWriter::Editor;
    // The default is a folder of that name in the program home (section "Ordner"); defaultValue
    // then holds the folder name.
    bool defaultIsFolderInProgramHome = false;
};

// All keys, section by section, each section's keys in the order the programs read them.
std::span<const SettingKey> allSettingKeys();
// The keys of one section in that order.
std::span<const SettingKey> settingKeysOf(std::string_view section);
// nullptr for a key that is not part of the format. Names compare without regard to case.
const SettingKey* findSettingKey(std::string_view section, std::string_view key);

} // namespace common
