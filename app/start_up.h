#pragma once
// StartUp: the start of the calculator up to its window — one copy only, the number symbols,
// GEHALTOR.INI read twice with the notices about the system date, the access password — and,
// once the window exists, the profile named on the command line. main() only wires it up.

#include "app_shared/app_settings.h"
#include "app_shared/prompts.h"
#include "common/password.h"
#include "engine/start_values.h"

#include <QDate>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

class QLockFile;

namespace app {

class FileSession;

enum class StartOutcome {
    Run,
    AlreadyRunning,  // "Das Programm läuft bereits!"
    SymbolsUnusable, // decimal and grouping symbol alike
    SettingsFailed,  // the program home or GEHALTOR.INI cannot be used
    NoPasswordEntry, // ends without a word
    PasswordRefused, // "Das Paßwort ist falsch."
};

class StartUp {
public:
    StartUp(Prompts& prompts, std::filesystem::path programHome, std::string commandLine);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The hash that replaces a legacy password; tests make it cheap.
    void setPasswordCost(common::PasswordHashCost cost) { m_passwordCost = cost; }

    // Everything before the window. Only Run lets the program go on; the lock that keeps a
    // second copy out is held until this object goes.
    StartOutcome run(const common::NumberFormat& format, const QDate& today);
    // With the window built: the profile the command line names, the case left unchanged.
    void openStartupProfile(FileSession& files) const;

    const AppSettings& settings() const { return m_settings; }
    engine::StartValues startValues() const;
    int month() const { return m_month; }

    // A lock older than this whose holder is gone does not block the next start; a running
    // copy keeps its lock however old it is.
    static constexpr int kStaleLockMilliseconds = 5000;
    static std::filesystem::path lockFilePath(const std::filesystem::path& programHome);

private:
    bool claimSingleInstance();
    bool readStartSettings();
    StartOutcome askPassword();

    Prompts& m_prompts;
    std::filesystem::path m_programHome;
    std::string m_commandLine;
    common::PasswordHashCost m_passwordCost = common::PasswordHashCost::interactive();
    std::unique_ptr<QLockFile> m_lock;
    AppSettings m_settings;
    int m_month = 1;
};

// The command line as the old program saw it: the arguments after the program's name, joined
// by blanks.
std::string commandLineOf(const QStringList& arguments);

// The exit status of a start that did not reach the window: 0 for the silent end of an empty
// password entry, 1 for the refusals.
int exitCodeOf(StartOutcome outcome);

} // namespace app
