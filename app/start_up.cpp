/*
 * Carries out the checks that come before the main window in a fixed order and reports the result
 * as a StartOutcome: program home, single-instance lock, number symbols, start settings, display
 * switches, year notices, a second settings read and the password. Each refusal except an empty
 * password entry is told through Prompts before run returns. The settings, start month and lock
 * are kept in the StartUp for runProgram to use afterwards. exitCodeOf turns the outcome into the
 * process status, and openStartupProfile later passes the command line to the file session.
 */
#include "app/start_up.h"

#include "app/file_session.h"
#include "app_shared/case_model.h"
#include "app_shared/locale_number_format.h"
#include "app_shared/qt_text.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "presentation/panel_messages.h"
#include "presentation/product_info.h"
#include "presentation/year_captions.h"

#include <QLockFile>
#include <QtDebug>

namespace app {

namespace {

common::Message alreadyRunningMessage() {
    return common::Message{
        common::MessageIcon::Exclamation, std::string(kTitleHint), {"Das Programm läuft bereits!"}};
}

common::Message unusableSymbolsMessage(const common::NumberFormat& format) {
    return common::Message{
        common::MessageIcon::Stop,
        std::string(kTitleRefused),
        {"Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!",
         "Ihre Einstellung für das Dezimaltrennzeichen ist \"" + format.decimal + "\"",
         "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" + format.grouping + "\"",
         "Bitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung in den",
         "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!", "",
         "Dezimaltrennzeichen muß Komma sein, und", "Symbol für Zifferngruppierung der Punkt!", "",
         "Das Programm wird abgebrochen!"}};
}

common::Message systemYearMessage() {
    return common::Message{common::MessageIcon::Information,
                           std::string(kTitleNotice),
                           {"Das Programm rechnet nach dem Start",
                            "nicht für das Jahr Ihres Systemdatums!", "",
                            "Es wird für das Jahr 2004 eingestellt!"}};
}

common::Message passwordRefusal() {
    return common::Message{
        common::MessageIcon::Exclamation,
        std::string(common::kPasswordRefusalTitle),
        {std::string(common::kPasswordRefusalLine1), std::string(common::kPasswordRefusalLine2)}};
}

} // namespace

StartUp::StartUp(Prompts& prompts, std::filesystem::path programHome, std::string commandLine)
    : m_prompts(prompts), m_programHome(std::move(programHome)),
      m_commandLine(std::move(commandLine)) {}

StartUp::~StartUp() = default;

std::filesystem::path StartUp::lockFilePath(const std::filesystem::path& programHome) {
    return programHome / "gehaltor.lock";
}

engine::StartValues StartUp::startValues() const {
    return common::startValues(m_settings.start);
}

// These fields are filled before any check, so they hold the format, home and date even when run
// stops early.
StartOutcome StartUp::run(const common::NumberFormat& format, const QDate& today) {
    m_settings.format = format;
    m_settings.programHome = m_programHome;
    m_settings.startDate = today;
    m_month = presentation::startMonth(today.month());
    // The lock lies in the program home, so that folder comes first.
    if (const common::Status made = common::ensureProgramHome(m_programHome); !made) {
        m_prompts.message(common::Message{
            common::MessageIcon::Stop, std::string(kTitleFailure), {made.message()}});
        return StartOutcome::SettingsFailed;
    }
    if (!claimSingleInstance()) {
        m_prompts.message(alreadyRunningMessage());
        return StartOutcome::AlreadyRunning;
    }
    // Only equality is refused: any two different symbols read amounts back unambiguously.
    if (!separatorsUsable(format)) {
        m_prompts.message(unusableSymbolsMessage(format));
        return StartOutcome::SymbolsUnusable;
    }
    if (!readStartSettings()) {
        return StartOutcome::SettingsFailed;
    }
    const common::IniFile ini(common::iniFilePath(m_programHome));
    m_settings.switches = common::readDisplaySwitches(ini.load().document);
    // The warnings switch is set before the year notices below, which go out through warning().
    m_prompts.setWarningsOff(m_settings.switches.warningsOff);
    // The calculator starts in 2004 whatever the date says; it only tells the user so.
    if (today.year() % 100 == 5) {
        m_prompts.warning(presentation::preview2005Message());
    }
    if (today.year() % 100 != 4) {
        m_prompts.warning(systemYearMessage());
    }
    // The old start read its settings a second time after the notices; a value the editor
    // changed meanwhile is taken, and a fault found now still ends the program.
    if (!readStartSettings()) {
        return StartOutcome::SettingsFailed;
    }
    return askPassword();
}

// The lock stays held as long as m_lock lives, that is, as long as this StartUp does; QLockFile
// takes over a lock older than the stale time instead of refusing it.
bool StartUp::claimSingleInstance() {
    m_lock =
        std::make_unique<QLockFile>(QString::fromStdString(lockFilePath(m_programHome).string()));
    m_lock->setStaleLockTime(kStaleLockMilliseconds);
    // tryLock(0) does not wait; LockFailedError means another process holds a live lock.
    if (m_lock->tryLock(0)) {
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        return false;
    }
    // A lock that cannot be written at all says nothing about another copy; refusing the start
    // for it would lock the user out of his own program.
    qWarning("gehaltor: Sperrdatei nicht anlegbar, Start ohne Prüfung auf eine zweite Kopie");
    return true;
}

bool StartUp::readStartSettings() {
    const common::IniFile ini(common::iniFilePath(m_programHome));
    // Leftover temporary files are removed before the file is read, and this happens again on the
    // second call from run.
    ini.removeStrayTemporaries();
    common::StartSettingsContext context;
    context.systemDecimalSeparator = m_settings.format.decimal;
    context.mainWindowTitle =
        presentation::windowTitle(engine::CalcYear::fromYear(2004), kNewFileName);
    context.versionLabel = "V " + std::string(presentation::kVersion);
    context.programHome = m_programHome;
    const common::StartSettingsResult read = common::ReadStartSettings(ini, context);
    // A read error is shown and m_settings.start keeps its previous value; a KV rate notice is
    // only shown, and the read still succeeds.
    if (read.error) {
        m_prompts.message(read.error->message);
        return false;
    }
    m_settings.start = read.settings;
    if (read.kvRateNotice) {
        m_prompts.message(*read.kvRateNotice);
    }
    return true;
}

StartOutcome StartUp::askPassword() {
    const std::string& stored = m_settings.start.storedPassword;
    // With no stored password the user is not asked at all.
    if (stored.empty()) {
        return StartOutcome::Run;
    }
    const QString entry = m_prompts.password();
    // An empty entry ends the start without a refusal message and, through exitCodeOf, with exit
    // status 0.
    if (entry.isEmpty()) {
        return StartOutcome::NoPasswordEntry;
    }
    const common::IniFile ini(common::iniFilePath(m_programHome));
    const common::PasswordVerification verified =
        common::verifyAccessPassword(ini, stored, stdText(entry), m_passwordCost);
    if (verified.check != common::PasswordCheck::Accepted) {
        m_prompts.message(passwordRefusal());
        return StartOutcome::PasswordRefused;
    }
    // The right password still opens the program when its hash could not be stored; the old
    // value stays and is replaced at a later start.
    if (!verified.upgrade) {
        qWarning("gehaltor: %s", verified.upgrade.message().c_str());
    }
    return StartOutcome::Run;
}

void StartUp::openStartupProfile(FileSession& files) const {
    files.openByName(m_commandLine);
}

// Drops argument 0, the program, and joins the rest with single spaces, so a name split by the
// shell is joined again: "gehaltor", "Mein", "Fall" gives "Mein Fall"; no arguments give an empty
// string.
std::string commandLineOf(const QStringList& arguments) {
    return stdText(arguments.mid(1).join(QLatin1Char(' ')));
}

// Run and NoPasswordEntry end with 0, and every other outcome ends with 1.
int exitCodeOf(StartOutcome outcome) {
    switch (outcome) {
    case StartOutcome::Run:
    case StartOutcome::NoPasswordEntry:
        return 0;
    default:
        return 1;
    }
}

} // namespace app
