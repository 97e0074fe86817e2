/*
 * Loads the calculator's start settings from the INI document into StartSettings and reports the
 * first value it cannot use. Reader walks numbered steps in a fixed order: each step reads text as
 * the key's calculator reading describes and converts it. Before each step or assignment, Reader
 * sets m_step, so the error built by fail names the place, and the first failure ends the chain.
 * The values of section Starteinstellungen are read as texts in one step and converted in a later
 * one. The file overload loads a snapshot, falls back to defaults with a file-access error when
 * loading fails, and on success removes stray temporaries around the stored folders and files.
 */
#include "common/start_settings.h"

#include "common/atomic_write.h"
#include "common/program_home.h"
#include "common/setting_key.h"
#include "common/setting_number.h"
#include "common/text_encoding.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace common {

namespace {

// These error numbers go into StartSettingsError and its message; only kTabControlFault makes
// startSettingsFailureMessage choose its other text.
constexpr int kTypeMismatch = 13;
constexpr int kInvalidValue = 380;
constexpr int kFileAccess = 75;
constexpr int kTabControlFault = 31037;

constexpr std::string_view kTypeMismatchText = "Typen unverträglich";
constexpr std::string_view kInvalidValueText = "Ungültiger Eigenschaftswert";
constexpr std::string_view kFileAccessText = "Fehler beim Zugriff auf Pfad/Datei";

// Above this the start health rate is taken for a typing error.
constexpr float kMaxStartKvRate = 30.0f;
// Margins are capped from above only: "oben=250" becomes 100, while a negative margin is kept.
constexpr int kMaxMargin = 100;
// The default footer text takes the first 27 characters of the main window title.
constexpr std::size_t kTitleCharactersInFooter = 27;
// These are the state counts of each part of the country, so "Land" must lie in 0..10 for the west
// and in 0..5 for the east.
constexpr int kWestStates = 11;
constexpr int kEastStates = 6;

// The guide values of 2005 in the order of their keys. KVA, KVN, RVA and RVN are assigned
// twice (health and care ceiling, pension and unemployment ceiling), so 21 values make the 25
// numbered assignments of the step texts.
struct GuideValue {
    std::string_view key;
    int assignments;
    // Accessor to the float that the value is converted into; captureless lambdas convert to this
    // pointer type, which lets the table be constexpr.
    float& (*field)(StartSettings&);
};

// The order fixes the assignment numbers in the step texts. Counting from 1 and adding each
// entry's assignments gives KVA 1, KVN 3, RVA 5, RVN 7, RVB 9, AVB 10 and so on up to KNAZUP 25,
// and the chamber values continue with 26 to 28.
constexpr GuideValue kGuideValues[] = {
    {"KVA", 2, [](StartSettings& s) -> float& { return s.year2005.kvCeilingWest; }},
    {"KVN", 2, [](StartSettings& s) -> float& { return s.year2005.kvCeilingEast; }},
    {"RVA", 2, [](StartSettings& s) -> float& { return s.year2005.rvCeilingWest; }},
    {"RVN", 2, [](StartSettings& s) -> float& { return s.year2005.rvCeilingEast; }},
    {"RVB", 1, [](StartSettings& s) -> float& { return s.year2005.rvRate; }},
    {"AVB", 1, [](StartSettings& s) -> float& { return s.year2005.avRate; }},
    {"PVB", 1, [](StartSettings& s) -> float& { return s.year2005.pvRate; }},
    {"GVA", 1, [](StartSettings& s) -> float& { return s.year2005.marginalLimitWest; }},
    {"GVN", 1, [](StartSettings& s) -> float& { return s.year2005.marginalLimitEast; }},
    {"HKFB", 1, [](StartSettings& s) -> float& { return s.year2005.childAllowanceUnit; }},
    {"KVB", 1, [](StartSettings& s) -> float& { return s.newCase.kvRate; }},
    {"FB", 1, [](StartSettings& s) -> float& { return s.newCase.kvVoluntaryContribution; }},
    {"AGE", 1, [](StartSettings& s) -> float& { return s.newCase.kvEmployerSubsidy; }},
    {"FBP", 1, [](StartSettings& s) -> float& { return s.newCase.pvVoluntaryContribution; }},
    {"AGEP", 1, [](StartSettings& s) -> float& { return s.newCase.pvEmployerSubsidy; }},
    {"SOL", 1, [](StartSettings& s) -> float& { return s.year2005.soliRate; }},
    {"KNAPA", 1, [](StartSettings& s) -> float& { return s.year2005.knappschaftCeilingWest; }},
    {"KNAPN", 1, [](StartSettings& s) -> float& { return s.year2005.knappschaftCeilingEast; }},
    {"KNAZUA", 1, [](StartSettings& s) -> float& { return s.year2005.knappschaftLimitWest; }},
    {"KNAZUN", 1, [](StartSettings& s) -> float& { return s.year2005.knappschaftLimitEast; }},
    {"KNAZUP", 1, [](StartSettings& s) -> float& { return s.year2005.knappschaftExtraRate; }},
};

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

class Reader {
public:
    Reader(const IniDocument& document, const StartSettingsContext& context)
        : m_document(document), m_context(context) {}

    // The && chain stops at the first step that returns false and leaves that step's error in
    // m_result. The KV rate check runs only when every step succeeded. Because m_result is moved
    // out, each Reader yields one result.
    StartSettingsResult run() {
        if (readGuideValues() && readStartValues() && readChamber() && readMargins() &&
            readEmployer() && readRest() && applyStartValues()) {
            checkKvRate();
        }
        return std::move(m_result);
    }

    void fail(int number, std::string_view description) {
        // Each call replaces any earlier error, and m_step must already name the current step,
        // because it is copied into both the error and its message.
        m_result.error =
            StartSettingsError{number, m_step, std::string(description),
                               startSettingsFailureMessage(number, m_step, description)};
    }

private:
    const SettingKey& key(std::string_view section, std::string_view name) const {
        // The result of findSettingKey is dereferenced directly, so every section and name passed
        // here must be a key of the format table.
        return *findSettingKey(section, name);
    }

    // The text as the calculator reads it: cut to its buffer, empty → "0" where the format
    // says so. The repair comes separately, as in the old reader.
    std::string read(const SettingKey& entry) const {
        const SettingReading& how = entry.calculator;
        // readString receives the calculator's default for a missing key and the key's buffer
        // size.
        std::string value =
            m_document.readString(entry.section, entry.key, how.defaultValue, how.bufferSize);
        // Only keys flagged emptyIsZero turn an empty value into "0"; the others stay empty and
        // then fail to convert if they are read as numbers.
        if (value.empty() && how.emptyIsZero) {
            value = "0";
        }
        return value;
    }

    std::string repaired(const SettingKey& entry, std::string_view value) const {
        return repairDecimal(value, m_context.systemDecimalSeparator, entry.calculator.repair);
    }

    void failConversion(const SettingKey& entry, std::string_view value) {
        fail(kTypeMismatch, std::string(kTypeMismatchText) + " ([" + std::string(entry.section) +
                                "] " + std::string(entry.key) + " = " + inQuotes(value) + ")");
    }

    void failRange(const SettingKey& entry, std::string_view value) {
        fail(kInvalidValue, std::string(kInvalidValueText) + " ([" + std::string(entry.section) +
                                "] " + std::string(entry.key) + " = " + inQuotes(value) + ")");
    }

    // A number into a Single field or a Double field, whichever the engine keeps it in.
    template <typename T> bool number(const SettingKey& entry, std::string_view value, T& out) {
        // The repair applies only to the text being parsed, while failConversion quotes the value
        // as stored, so the message shows what the file holds.
        const std::string text = repaired(entry, value);
        const std::string_view separator = m_context.systemDecimalSeparator;
        std::optional<T> parsed;
        // A Single field is parsed straight to float, so the decimal text is rounded once rather
        // than passing through a double.
        if constexpr (std::is_same_v<T, float>) {
            parsed = parseSettingSingle(text, separator);
        } else {
            parsed = parseSettingNumber(text, separator);
        }
        if (!parsed) {
            failConversion(entry, value);
            return false;
        }
        out = *parsed;
        return true;
    }

    bool whole(const SettingKey& entry, std::string_view value, long& out) {
        // Whole numbers get no decimal repair, so "12,0" or "12.0" is a type mismatch.
        const std::optional<long> number = parseWholeNumber(value);
        if (!number) {
            failConversion(entry, value);
            return false;
        }
        out = *number;
        return true;
    }

    // Step 3: the guide values of 2005 and the start values of the health insurance.
    bool readGuideValues() {
        m_step = " Laden der Fixwerte 1 ";
        // All 21 texts are read under the label "Laden der Fixwerte 1" before any is converted;
        // reading cannot fail here, so a failure in this step always carries an assignment label.
        std::array<std::string, std::size(kGuideValues)> values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = read(key(kSectionFolgenderZeitraum, kGuideValues[i].key));
        }
        int assignment = 1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // For example, a bad RVB text fails under "Zuweisen der Werte 9", because the four
            // entries before it take two numbers each.
            m_step = " Zuweisen der Werte " + std::to_string(assignment) + " ";
            const SettingKey& entry = key(kSectionFolgenderZeitraum, kGuideValues[i].key);
            if (!number(entry, values[i], kGuideValues[i].field(m_result.settings))) {
                return false;
            }
            assignment += kGuideValues[i].assignments;
        }
        return true;
    }

    // Step 4: the texts only; they become values when applied to the new case (step 10).
    bool readStartValues() {
        m_step = " Laden der Fixwerte 2 ";
        for (const SettingKey& entry : settingKeysOf(kSectionStarteinstellungen)) {
            // The texts are kept with their key in table order and are converted only in
            // applyStartValues, so a bad start value is reported under a "Schreiben von
            // Voreinstellungen" step.
            m_startTexts.emplace_back(&entry, read(entry));
        }
        return true;
    }

    // Step 5.
    bool readChamber() {
        m_step = " Lesen der Fixwerte 3 ";
        const SettingKey& rate = key(kSectionKammerbeitrag, "Prozent");
        const SettingKey& from = key(kSectionKammerbeitrag, "ab");
        const SettingKey& max = key(kSectionKammerbeitrag, "maximal");
        const std::string rateText = read(rate);
        const std::string fromText = read(from);
        const std::string maxText = read(max);
        engine::NewCaseValues& c = m_result.settings.newCase;
        // The labels 26 to 28 continue after the 25 assignments of readGuideValues.
        m_step = " Zuweisen der Werte 26 ";
        if (!number(rate, rateText, c.chamberRate)) {
            return false;
        }
        m_step = " Zuweisen der Werte 27 ";
        if (!number(from, fromText, c.chamberFrom)) {
            return false;
        }
        m_step = " Zuweisen der Werte 28 ";
        return number(max, maxText, c.chamberMax);
    }

    // Step 6.
    bool readMargins() {
        StartSettings& s = m_result.settings;
        // One variable takes each whole number in turn, and each field is set from it before the
        // next read overwrites it.
        long number = 0;
        m_step = " Lesen der Fixwerte 4 ";
        const SettingKey& top = key(kSectionRandeinstellung, "oben");
        if (!whole(top, read(top), number)) {
            return false;
        }
        s.marginTop = static_cast<int>(std::min<long>(number, kMaxMargin));
        m_step = " Lesen der Fixwerte 5 ";
        const SettingKey& left = key(kSectionRandeinstellung, "links");
        if (!whole(left, read(left), number)) {
            return false;
        }
        s.marginLeft = static_cast<int>(std::min<long>(number, kMaxMargin));
        m_step = " Lesen der Fixwerte 6 ";
        const SettingKey& font = key(kSectionRandeinstellung, "Fontsize");
        if (!whole(font, read(font), number)) {
            return false;
        }
        // Unlike the margins, the font size is not capped.
        s.fontSize = static_cast<int>(number);
        m_step = " Lesen der Fixwerte 7 ";
        // Only the exact text "1" turns the footer on, so "01" or " 1" leaves it off.
        s.footerOn = read(key(kSectionRandeinstellung, "Fusszeile")) == "1";
        s.footerStartText = read(key(kSectionRandeinstellung, "Anfangstext"));
        // An empty text becomes the title prefix and the version label inside quotes; for example,
        // title ABC and label v2 give "ABC v2" with the quote marks.
        if (s.footerStartText.empty()) {
            s.footerStartText =
                "\"" +
                std::string(utf8Prefix(m_context.mainWindowTitle, kTitleCharactersInFooter)) + " " +
                m_context.versionLabel + "\"";
        }
        for (std::size_t i = 0; i < s.footerLines.size(); ++i) {
            // The keys are Zeile1, Zeile2 and onward, one for each footer line, numbered from 1.
            s.footerLines[i] = read(key(kSectionRandeinstellung, "Zeile" + std::to_string(i + 1)));
        }
        m_step = " Lesen der Fixwerte 8 ";
        const SettingKey& euro = key(kSectionRandeinstellung, "Euro");
        if (!whole(euro, read(euro), number)) {
            return false;
        }
        // Any whole number is accepted, but only 1 prints with euro; a stored 2 reads without
        // error and means off.
        s.printWithEuro = number == 1;
        return true;
    }

    // Step 7.
    bool readEmployer() {
        engine::NewCaseValues& c = m_result.settings.newCase;
        m_step = " Lesen der Fixwerte 9 ";
        const SettingKey& u1 = key(kSectionArbeitgeber, "U1");
        if (!number(u1, read(u1), c.levy1Rate)) {
            return false;
        }
        m_step = " Lesen der Fixwerte 10 ";
        const SettingKey& u2 = key(kSectionArbeitgeber, "U2");
        if (!number(u2, read(u2), c.levy2Rate)) {
            return false;
        }
        m_step = " Lesen der Fixwerte 11 ";
        const SettingKey& bg = key(kSectionArbeitgeber, "BGG");
        if (!number(bg, read(bg), c.bgRate)) {
            return false;
        }
        m_step = " Lesen der Fixwerte 12 ";
        const SettingKey& limit = key(kSectionArbeitgeber, "BG-Grenze");
        return number(limit, read(limit), c.bgWageLimit);
    }

    // Steps 8 and 9: texts only, nothing to convert.
    bool readRest() {
        StartSettings& s = m_result.settings;
        m_step = " Lesen der Fixwerte 13 ";
        s.storedPassword = read(key(kSectionPasswort, "Pass"));
        // The euro factor comes from the engine, not from the file.
        s.eurFactor = engine::EurFactor;
        m_step = " Lesen der Fixwerte 14 ";
        s.fieldSeparator = read(key(kSectionFeldtrenner, "Zeichen"));
        m_step = " Lesen der Fixwerte 15 ";
        for (std::size_t i = 0; i < s.recentFiles.size(); ++i) {
            // Section "Dateien" holds the recent files under the keys "1", "2" and onward.
            s.recentFiles[i] = read(key(kSectionDateien, std::to_string(i + 1)));
        }
        m_step = " Lesen der Fixwerte 16 ";
        for (std::size_t i = 0; i < s.folders.size(); ++i) {
            // folders[i] and kStorageFolders[i] are paired by their position.
            const StorageFolder folder = kStorageFolders[i];
            const SettingKey& entry = key(kSectionOrdner, storageFolderName(folder));
            // The default is a path of this machine and is not cut to the buffer: a long home
            // folder must not turn into another folder.
            s.folders[i] = m_document.containsKey(entry.section, entry.key)
                               ? read(entry)
                               : defaultStorageFolder(m_context.programHome, folder).string();
        }
        return true;
    }

    const std::string& startText(std::string_view name, const SettingKey*& entry) const {
        // Names are compared exactly here, unlike in findSettingKey, which ignores case.
        for (const auto& [e, text] : m_startTexts) {
            if (e->key == name) {
                entry = e;
                return text;
            }
        }
        // For an unknown name, entry is null and the text is empty; the callers dereference entry,
        // so they may pass only keys of section Starteinstellungen.
        entry = nullptr;
        // The string is static so that the returned reference stays valid after return.
        static const std::string kNone;
        return kNone;
    }

    // A start value as a number; the texts went through the repair when they were read.
    bool startNumber(std::string_view name, double& out) {
        const SettingKey* entry = nullptr;
        const std::string& text = startText(name, entry);
        // The repair of the key's calculator reading is applied here, just before parsing, and the
        // error quotes the unrepaired text.
        const std::optional<double> number =
            parseSettingNumber(repaired(*entry, text), m_context.systemDecimalSeparator);
        if (!number) {
            failConversion(*entry, text);
            return false;
        }
        out = *number;
        return true;
    }

    // A start value that selects something: a whole number from first to last.
    bool startChoice(std::string_view name, int first, int last, int& out) {
        double number = 0;
        if (!startNumber(name, number)) {
            return false;
        }
        // Three cases: "abc" already fails in startNumber with 13, while "2,5" for Steuerklasse is
        // not whole and "7" is above 6, and both of these fail with 380.
        if (number != std::floor(number) || number < first || number > last) {
            const SettingKey* entry = nullptr;
            const std::string& text = startText(name, entry);
            failRange(*entry, text);
            return false;
        }
        // The check above keeps the number within first..last, so it fits in an int.
        out = static_cast<int>(number);
        return true;
    }

    // Step 10, and the start values of the window.
    bool applyStartValues() {
        engine::NewCaseValues& c = m_result.settings.newCase;
        m_step = " Schreiben von Voreinstellungen 1 ";
        double number = 0;
        if (!startNumber("Kinderfreibeträge", number)) {
            return false;
        }
        // Child allowances may be fractional, such as "0,5", but not negative.
        if (number < 0) {
            const SettingKey* entry = nullptr;
            const std::string& text = startText("Kinderfreibeträge", entry);
            failRange(*entry, text);
            return false;
        }
        c.childAllowances = static_cast<float>(number);
        if (!startChoice("Steuerklasse", 1, 6, c.taxClass)) {
            return false;
        }
        if (!startNumber("Kirchensteuerpflicht", number)) {
            return false;
        }
        // Any nonzero value counts as true for these flags, including negative and fractional
        // ones.
        c.churchLiable = number != 0;
        if (!startNumber("Neuland", number)) {
            return false;
        }
        c.eastStates = number != 0;
        // Land is the position in the list of the chosen part of the country.
        if (!startChoice("Land", 0, (c.eastStates ? kEastStates : kWestStates) - 1, c.stateIndex)) {
            return false;
        }
        if (!startChoice("SV-Automatik", 0, 3, c.kvRoundingScheme)) {
            return false;
        }
        if (!startNumber("Sonder", number)) {
            return false;
        }
        c.withoutSocialInsurance = number != 0;
        if (!startNumber("Knappschaft", number)) {
            return false;
        }
        c.knappschaft = number != 0;

        m_step = " Schreiben von Voreinstellungen 2 ";
        StartSettings& s = m_result.settings;
        if (!startNumber("Symbolleiste", number)) {
            return false;
        }
        s.toolbarVisible = number != 0;
        if (!startNumber("Erläuterungszeile", number)) {
            return false;
        }
        // Unlike the toolbar and the tooltips, which take any nonzero value, the explanation line
        // is shown only for exactly 1, so a stored 2 hides it.
        s.explanationLineVisible = number == 1;
        if (!startNumber("Tooltips", number)) {
            return false;
        }
        s.tooltipsOn = number != 0;
        return true;
    }

    // Step 11. A case without social insurance starts with rate 0 and so never gets the notice.
    void checkKvRate() {
        m_step = " Schreiben von Voreinstellungen 3 ";
        engine::NewCaseValues& c = m_result.settings.newCase;
        // The notice comes only for rates above 30: a rate of exactly 30 stays, while 30,5 gives
        // the notice and a rate of 0.
        if (c.withoutSocialInsurance || !(c.kvRate > kMaxStartKvRate)) {
            return;
        }
        m_result.kvRateNotice = Message{
            MessageIcon::Information,
            "GKV-Beitragssatz",
            {"Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit " +
                 settingNumberText(c.kvRate, m_context.systemDecimalSeparator) + "% zu groß!",
             "Bitte stellen Sie ihn im Menü Einstellungen/Starteinstellungen neu ein.",
             "Er wird jetzt auf Null gesetzt!"}};
        c.kvRate = 0.0f;
    }

    // Both are held by reference, so the Reader must not outlive the document or the context;
    // ReadStartSettings only ever uses it as a temporary.
    const IniDocument& m_document;
    const StartSettingsContext& m_context;
    StartSettingsResult m_result;
    std::string m_step;
    // Filled by readStartValues and searched by startText.
    std::vector<std::pair<const SettingKey*, std::string>> m_startTexts;
};

} // namespace

StartSettingsResult ReadStartSettings(const IniDocument& document,
                                      const StartSettingsContext& context) {
    return Reader(document, context).run();
}

StartSettingsResult ReadStartSettings(const IniFile& file, const StartSettingsContext& context) {
    const IniSnapshot snapshot = file.load();
    if (!snapshot.status) {
        // An empty document gives every key its calculator default, so the settings are filled as
        // far as those defaults convert. The notice is dropped, and any error from that run is
        // replaced by the file-access error 75 under the first step label.
        const IniDocument empty;
        StartSettingsResult result = Reader(empty, context).run();
        result.kvRateNotice.reset();
        const std::string step = " Laden der Fixwerte 1 ";
        const std::string description =
            std::string(kFileAccessText) + ": " + snapshot.status.message();
        result.error =
            StartSettingsError{kFileAccess, step, description,
                               startSettingsFailureMessage(kFileAccess, step, description)};
        return result;
    }
    StartSettingsResult result = ReadStartSettings(snapshot.document, context);
    // Temporaries are removed only after a read without error, using the folders and recent files
    // just read.
    if (!result.error) {
        removeStrayFileTemporaries(result.settings);
    }
    return result;
}

bool isSavedFileName(std::string_view name) {
    // Profiles, hourly-wage tables and cars; window pictures and charts; printed pages; the CSV
    // export under the three types its dialog offers.
    static constexpr std::array<std::string_view, 9> kExtensions = {
        "ein", "stt", "ato", "bmp", "png", "pdf", "csv", "txt", "asc"};
    const std::size_t dot = name.rfind('.');
    // dot > 0 keeps a name such as ".pdf" from counting by its extension. The part after the last
    // dot is compared without regard to case, so "a.b.PDF" counts.
    if (dot != std::string_view::npos && dot > 0) {
        const std::string_view extension = name.substr(dot + 1);
        for (const std::string_view known : kExtensions) {
            if (equalsIgnoringCase(extension, known)) {
                return true;
            }
        }
    }
    // The export's backup replaces the last three characters of the name by "BAK" ("daten.BAK",
    // "daBAK") or appends ".BAK".
    constexpr std::string_view kBackup = "BAK";
    // The name must be longer than "BAK": "BAK" alone gives false, while "daBAK" gives true.
    return name.size() > kBackup.size() &&
           equalsIgnoringCase(name.substr(name.size() - kBackup.size()), kBackup);
}

std::size_t removeStrayFileTemporaries(const StartSettings& settings) {
    // The result is the sum of the counts the two helpers return, and empty folder and file
    // entries are skipped.
    std::size_t removed = 0;
    for (const std::string& folder : settings.folders) {
        if (!folder.empty()) {
            removed += removeStrayTemporariesIn(folder, isSavedFileName);
        }
    }
    for (const std::string& file : settings.recentFiles) {
        if (!file.empty()) {
            removed += removeStrayTemporaries(file);
        }
    }
    return removed;
}

Message startSettingsFailureMessage(int number, std::string_view step,
                                    std::string_view description) {
    const std::string numberText = std::to_string(number);
    const std::string stepText(step);
    const std::string descriptionText(description);
    Message message{MessageIcon::Stop, "Fehler", {}};
    // Only kTabControlFault gets the text that names TABCTL32.DLL, and every other number gets the
    // general text; both texts end by saying the program stops.
    if (number == kTabControlFault) {
        message.lines = {
            "Fehler " + numberText + " wurde ausgelöst beim " + stepText + ",",
            "Fehlerbeschreibungstext: " + descriptionText,
            "Wahrscheinliche Ursache ist eine veraltete Version der Datei TABCTL32.DLL.",
            "Diese Datei wird zwar in der benötigten aktuellen Version 6.00 installiert",
            "in den Windows/System/-Ordner, kann jedoch von einem anderen Programm von",
            "anderer Stelle aus als veraltete Version bereits in Benutzung sein!",
            "Bitte wenden Sie sich an den Autor, wenn Sie das ",
            "System nicht manuell akualisieren können!",
            "",
            "Das Programm wird abgebrochen!"};
    } else {
        message.lines = {"Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!",
                         "",
                         "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler " +
                             numberText,
                         "wurde ausgelöst beim: " + stepText + ",",
                         "wegen: " + descriptionText,
                         "Bitte wenden Sie sich an den Autor!",
                         "",
                         "Das Programm wird abgebrochen!"};
    }
    return message;
}

engine::StartValues startValues(const StartSettings& settings) {
    return engine::StartValues{settings.year2005, settings.newCase};
}

namespace {

std::optional<std::string> scaledHkfb(std::string_view text, std::string_view separator,
                                      double factor) {
    // An empty text counts as 0, and the repair is always applied here, whatever the key's own
    // reading says.
    const std::string value = text.empty() ? std::string("0") : std::string(text);
    const std::optional<double> number =
        parseSettingNumber(repairDecimal(value, separator, DecimalRepair::Always), separator);
    if (!number) {
        return std::nullopt;
    }
    // Example with ",": a stored "0.5" is repaired to "0,5", doubled to 1 and shown as "1"; an
    // entered "1,5" is halved and stored as "0,75".
    return settingNumberText(*number * factor, separator);
}

} // namespace

std::optional<std::string> hkfbShownText(std::string_view storedText,
                                         std::string_view systemDecimalSeparator) {
    // The shown value is twice the stored one, and hkfbStoredText halves it back.
    return scaledHkfb(storedText, systemDecimalSeparator, 2.0);
}

std::optional<std::string> hkfbStoredText(std::string_view enteredText,
                                          std::string_view systemDecimalSeparator) {
    return scaledHkfb(enteredText, systemDecimalSeparator, 0.5);
}

} // namespace common
