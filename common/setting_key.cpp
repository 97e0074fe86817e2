/*
 * Holds a constant table of every settings key: its section, its key, how the calculator and the
 * editor each read it (buffer, default, decimal repair, empty as zero), which program writes it,
 * and a flag that only the Ordner keys set. Builder functions per section fill in the values the
 * keys of that section share. The lookups scan the table comparing section and key without regard
 * to case. settingKeysOf returns the contiguous run from the first match to the last, so the keys
 * of one section must stay next to each other in the table.
 */
#include "common/setting_key.h"

#include "common/text_encoding.h"

#include <array>

namespace common {

namespace {

using R = DecimalRepair;
using W = SettingWriter;

// Marks the reading as present; repair defaults to None and empty-as-zero to off.
constexpr SettingReading reads(std::size_t buffer, std::string_view defaultValue,
                               R repair = R::None, bool emptyIsZero = false) {
    return SettingReading{true, buffer, defaultValue, repair, emptyIsZero};
}
// A value-initialised reading, for a key the program does not read.
constexpr SettingReading notRead() {
    return SettingReading{};
}

// Guide values of 2005: buffer 7 in the calculator, 8 in the editor, repair, empty → 0.
constexpr SettingKey zeitraum(std::string_view key, std::string_view calculatorDefault,
                              std::string_view editorDefault) {
    // Buffer 7 for the calculator, 8 for the editor; both repair always and read empty as zero;
    // the editor writes.
    return SettingKey{kSectionFolgenderZeitraum,
                      key,
                      reads(7, calculatorDefault, R::Always, true),
                      reads(8, editorDefault, R::Always, true),
                      W::Editor,
                      false};
}

constexpr SettingKey start(std::string_view key, std::string_view calculatorDefault,
                           std::string_view editorDefault) {
    // Both programs use buffer 5, and each has its own default.
    return SettingKey{kSectionStarteinstellungen,
                      key,
                      reads(5, calculatorDefault, R::Always, true),
                      reads(5, editorDefault, R::Always, true),
                      W::Editor,
                      false};
}

constexpr SettingKey kammer(std::string_view key, std::string_view calculatorDefault) {
    // The editor's default is always "0" whatever the calculator's is; repair only when the text
    // is longer.
    return SettingKey{kSectionKammerbeitrag,
                      key,
                      reads(6, calculatorDefault, R::OnlyIfLonger, true),
                      reads(6, "0", R::OnlyIfLonger, true),
                      W::Editor,
                      false};
}

// Buffer 40 with an empty default. The caller picks the repair: None for the Kasse names, Always
// for the Beitrag values.
constexpr SettingKey kasse(std::string_view key, R repair) {
    return SettingKey{kSectionKrankenkassenbeitraege, key,       reads(40, "", repair),
                      reads(40, "", repair),          W::Editor, false};
}

// Same buffer and default for both programs, with no repair.
constexpr SettingKey margin(std::string_view key, std::size_t buffer, std::string_view value) {
    return SettingKey{kSectionRandeinstellung, key,       reads(buffer, value),
                      reads(buffer, value),    W::Editor, false};
}

// Buffer 5, default "0", repair only when longer, for both programs.
constexpr SettingKey arbeitgeber(std::string_view key) {
    return SettingKey{
        kSectionArbeitgeber, key,  reads(5, "0", R::OnlyIfLonger), reads(5, "0", R::OnlyIfLonger),
        W::Editor,           false};
}

constexpr SettingKey calculatorOnly(std::string_view section, std::string_view key,
                                    std::size_t buffer, std::string_view value) {
    // Read and written only by the calculator; the editor does not read the key.
    return SettingKey{section, key, reads(buffer, value), notRead(), W::Calculator, false};
}

constexpr SettingKey ordner(std::string_view key) {
    // The key doubles as its default, so "Daten" defaults to "Daten". Buffer 200; the calculator
    // writes; the flag is set.
    return SettingKey{kSectionOrdner, key, reads(200, key), notRead(), W::Calculator, true};
}

constexpr SettingKey stundenlohn(std::string_view key) {
    // The calculator reads with buffer 8, default "0,00" and no repair; the editor with buffer 6,
    // default "0" and repair Always.
    return SettingKey{kSectionStundenlohn,      key,       reads(8, "0,00"),
                      reads(6, "0", R::Always), W::Editor, false};
}

// Order matters. settingKeysOf spans from the first match of a section to its last, so a key added
// away from its section would pull the keys in between into that span. A repeated section and key
// would be shadowed by the earlier entry in findSettingKey.
constexpr std::array kKeys = {
    zeitraum("KVA", "3487,5", "3550"),
    zeitraum("KVN", "3487,5", "3550"),
    zeitraum("RVA", "5150", "5200"),
    zeitraum("RVN", "4350", "4450"),
    zeitraum("RVB", "19,5", "19,5"),
    zeitraum("AVB", "6,5", "6,5"),
    zeitraum("PVB", "1,7", "1,7"),
    zeitraum("GVA", "400", "400"),
    zeitraum("GVN", "400", "400"),
    zeitraum("HKFB", "5888", "5888"),
    zeitraum("KVB", "13,5", "13,7"),
    zeitraum("FB", "0", "0"),
    zeitraum("AGE", "0", "0"),
    zeitraum("FBP", "0", "0"),
    zeitraum("AGEP", "0", "0"),
    zeitraum("SOL", "5,5", "5,5"),
    zeitraum("KNAPA", "6350", "6350"),
    zeitraum("KNAPN", "5350", "5350"),
    zeitraum("KNAZUA", "400", "400"),
    zeitraum("KNAZUN", "400", "400"),
    zeitraum("KNAZUP", "6,4", "6,4"),

    start("Kinderfreibeträge", "0", "0"),
    start("Steuerklasse", "3", "3"),
    start("Kirchensteuerpflicht", "1", "1"),
    start("Neuland", "0", "0"),
    start("Land", "6", "6"),
    start("Symbolleiste", "1", "1"),
    start("Erläuterungszeile", "1", "1"),
    start("Tooltips", "1", "0"),
    start("SV-Automatik", "3", "3"),
    start("Sonder", "0", "0"),
    start("Knappschaft", "0", "0"),

    kammer("Prozent", "0,15"),
    kammer("ab", "0"),
    kammer("maximal", "0"),

    kasse("Kasse1", R::None),
    kasse("Kasse2", R::None),
    kasse("Kasse3", R::None),
    kasse("Kasse4", R::None),
    kasse("Kasse5", R::None),
    kasse("Kasse6", R::None),
    kasse("Kasse7", R::None),
    kasse("Kasse8", R::None),
    kasse("Beitrag1", R::Always),
    kasse("Beitrag2", R::Always),
    kasse("Beitrag3", R::Always),
    kasse("Beitrag4", R::Always),
    kasse("Beitrag5", R::Always),
    kasse("Beitrag6", R::Always),
    kasse("Beitrag7", R::Always),
    kasse("Beitrag8", R::Always),

    margin("oben", 5, "5"),
    margin("links", 5, "20"),
    margin("Fontsize", 5, "11"),
    margin("Fusszeile", 8, "1"),
    margin("Anfangstext", 65, ""),
    margin("Zeile1", 130, ""),
    margin("Zeile2", 130, ""),
    margin("Zeile3", 130, ""),
    margin("Zeile4", 130, ""),
    // Written by the print dialog; the editor leaves it alone.
    calculatorOnly(kSectionRandeinstellung, "Euro", 2, "0"),

    arbeitgeber("U1"),
    arbeitgeber("U2"),
    arbeitgeber("BGG"),
    SettingKey{kSectionArbeitgeber, "BG-Grenze", reads(10, "144000"), reads(10, "73800"), W::Editor,
               false},

    // A hash needs more than the old 25 characters.
    SettingKey{kSectionPasswort, "Pass", reads(256, ""), reads(256, ""), W::Editor, false},

    calculatorOnly(kSectionFeldtrenner, "Zeichen", 2, "0"),

    calculatorOnly(kSectionDateien, "1", 128, ""),
    calculatorOnly(kSectionDateien, "2", 128, ""),
    calculatorOnly(kSectionDateien, "3", 128, ""),
    calculatorOnly(kSectionDateien, "4", 128, ""),
    calculatorOnly(kSectionDateien, "5", 128, ""),

    ordner("Daten"),
    ordner("Stunden"),
    ordner("Autos"),
    ordner("Grafiken"),

    calculatorOnly(kSectionWarnungen, "Warnen", 4, "0"),
    calculatorOnly(kSectionWarnungen, "Zeichen", 4, "0"),
    calculatorOnly(kSectionWarnungen, "AG", 4, "0"),
    // The calculator writes LAZ but never reads it; the editor shows it in its title.
    SettingKey{kSectionWarnungen, "LAZ", notRead(), reads(6, "0"), W::Calculator, false},
    calculatorOnly(kSectionWarnungen, "Wechsel", 4, "-1"),

    stundenlohn("0"),
    stundenlohn("1"),
    stundenlohn("2"),
    stundenlohn("3"),
    stundenlohn("4"),
    stundenlohn("5"),
    stundenlohn("6"),

    calculatorOnly(kSectionVergleich, "Reihe1", 4, "0"),
    calculatorOnly(kSectionVergleich, "Reihe2", 4, "2"),
    calculatorOnly(kSectionVergleich, "Reihe3", 4, "3"),

    calculatorOnly(kSectionVorNach, "Wahl", 4, "0"),
};

} // namespace

std::span<const SettingKey> allSettingKeys() {
    // A view of the static table, valid for the whole run.
    return kKeys;
}

std::span<const SettingKey> settingKeysOf(std::string_view section) {
    // kKeys.size() serves as the "not found yet" mark for first.
    std::size_t first = kKeys.size();
    std::size_t last = kKeys.size();
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (equalsIgnoringCase(kKeys[i].section, section)) {
            if (first == kKeys.size()) {
                first = i;
            }
            // last stays one past the latest match. Example: the Kammerbeitrag keys at indices 32
            // to 34 give first 32, last 35 and a span of 3.
            last = i + 1;
        }
    }
    // An unknown section gives an empty span.
    if (first == kKeys.size()) {
        return {};
    }
    return std::span<const SettingKey>(kKeys).subspan(first, last - first);
}

const SettingKey* findSettingKey(std::string_view section, std::string_view key) {
    for (const SettingKey& entry : kKeys) {
        // A linear scan, comparing both names without regard to case; the first match is returned.
        if (equalsIgnoringCase(entry.section, section) && equalsIgnoringCase(entry.key, key)) {
            return &entry;
        }
    }
    // nullptr for a section and key pair that is not in the table.
    return nullptr;
}

} // namespace common
