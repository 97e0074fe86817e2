#pragma once
// StartSettings, what the calculator takes from GEHALTOR.INI at start, and ReadStartSettings,
// which reads them with the calculator's defaults step by step and says at which step a value
// could not be used.

#include "common/ini_document.h"
#include "common/ini_file.h"
#include "common/message.h"
#include "engine/money.h"
#include "engine/start_values.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct StartSettings {
    engine::Year2005Values year2005; // "folgender Zeitraum" but KVB, FB, AGE, FBP, AGEP
    engine::NewCaseValues
        newCase; // those five, "Starteinstellungen", "Kammerbeitrag", "Arbeitgeber"

    // "Starteinstellungen": the window at start.
    bool toolbarVisible = true;         // Symbolleiste: "0" hides it
    bool explanationLineVisible = true; // Erläuterungszeile: "1" shows it
    bool tooltipsOn = true;             // Tooltips: on when not 0

    // "Randeinstellung": printing.
    int marginTop = 5;                      // oben, mm, at most 100
    int marginLeft = 20;                    // links, mm, at most 100
    int fontSize = 11;                      // Fontsize, points
    bool footerOn = true;                   // Fusszeile: "1" prints the footer lines
    std::string footerStartText;            // Anfangstext, or the title and version in quotes
    std::array<std::string, 4> footerLines; // Zeile1 … Zeile4
    bool printWithEuro = false;             // Euro: 1 adds an EUR column in the DM years

    std::string storedPassword;       // Passwort/Pass: a hash, a legacy scrambled value or ""
    std::string fieldSeparator = "0"; // Feldtrenner/Zeichen as stored: "0" ";", "1" tab, "2" ","
    std::array<std::string, 5> recentFiles; // Dateien/1 … 5
    std::array<std::string, 4> folders;     // Ordner: Daten, Stunden, Autos, Grafiken

    float eurFactor = engine::EurFactor;
};

// What the reader needs from its surroundings.
struct StartSettingsContext {
    std::string systemDecimalSeparator = ","; // SystemDecimalSeparator
    // The main window's title at the time of reading (product title, year of the new case and
    // "[Neue Datei]") and the version label: the default footer start is made of them.
    std::string mainWindowTitle;
    std::string versionLabel = "V 11.03";
    std::filesystem::path programHome; // the default storage folders lie here
};

// A value that cannot be used ends the program. number and description follow the old
// run-time errors: 13 "Typen unverträglich" for a value that is no number, 380 "Ungültiger
// Eigenschaftswert" for a start value outside its range, 75 for a file that cannot be read.
struct StartSettingsError {
    int number = 0;
    std::string step; // e.g. " Zuweisen der Werte 1 ", with its blanks
    std::string description;
    Message message; // stop icon, title "Fehler", the lines that end the program
};

struct StartSettingsResult {
    // The values read up to an error, the defaults for the rest.
    StartSettings settings;
    std::optional<StartSettingsError> error;
    // The "GKV-Beitragssatz" notice when the start health rate was above 30 and has been set
    // to 0; never together with an error.
    std::optional<Message> kvRateNotice;
};

StartSettingsResult ReadStartSettings(const IniDocument& document,
                                      const StartSettingsContext& context);
// Reads the file; a missing file gives the defaults, one that cannot be read an error at the
// first step. Settings read without error are then used to tidy up after a crash:
// removeStrayFileTemporaries().
StartSettingsResult ReadStartSettings(const IniFile& file, const StartSettingsContext& context);

// Whether name is one the programs save under: a profile, hourly-wage table or car, a picture
// or chart (BMP, PNG), printed pages (PDF), a CSV export (.csv, .txt, .asc) or its backup.
bool isSavedFileName(std::string_view name);

// Removes the temporary files a crashed or killed save left behind in the four storage folders,
// of every file isSavedFileName() accepts, and those of the recent files, wherever they lie. A
// save running meanwhile keeps its own. Returns how many were removed.
std::size_t removeStrayFileTemporaries(const StartSettings& settings);

// The message that ends the program for an error at step (stop icon, title "Fehler"). Error
// 31037, the old tab-control fault, has a message of its own.
Message startSettingsFailureMessage(int number, std::string_view step,
                                    std::string_view description);

// The values a new case and the 2005 column of the year tables take.
engine::StartValues startValues(const StartSettings& settings);

// The editor shows twice the stored HKFB and stores half of what is entered; both empty when
// the text is no number.
std::optional<std::string> hkfbShownText(std::string_view storedText,
                                         std::string_view systemDecimalSeparator);
std::optional<std::string> hkfbStoredText(std::string_view enteredText,
                                          std::string_view systemDecimalSeparator);

} // namespace common
