#include "app/file_session.h"

#include "app_shared/qt_text.h"
#include "common/program_home.h"
#include "presentation/panel_messages.h"
#include "profiles/apply_read_profile.h"
#include "profiles/ein_file.h"
#include "profiles/profile_messages.h"

#include <filesystem>

namespace app {

namespace {

std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(stdText(path));
}

// A missing start folder would be taken apart by the file dialog, which shows its parent and
// puts the missing folder's name into the file-name box; the dialog starts in the nearest
// folder that exists instead.
QString existingStartFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::path path(folder);
    while (!path.empty() && !std::filesystem::is_directory(path, error)) {
        if (path == path.parent_path()) {
            return {};
        }
        path = path.parent_path();
    }
    return qtText(path.string());
}

common::Message saveQuestion() {
    return common::Message{
        common::MessageIcon::Question, {}, {"Geändertes Einkommens-Profil speichern?"}};
}

// Writing never half-succeeds: the case, its changed state, the title and the file on disk are
// as they were, so the user can simply try another folder.
common::Message saveFailedMessage(const common::Status& status) {
    return common::Message{
        common::MessageIcon::Exclamation,
        std::string(kTitleFailure),
        {"Das Einkommens-Profil konnte nicht gespeichert werden!", status.message(), "",
         "Die Eingaben bleiben erhalten, eine vorhandene Datei ist unverändert.",
         "Bitte speichern Sie in einem anderen Ordner oder unter einem anderen Namen."}};
}

} // namespace

FileSession::FileSession(CaseModel& model, Prompts& prompts, const AppSettings& settings,
                         QObject* parent)
    : QObject(parent), m_model(model), m_prompts(prompts), m_format(settings.format),
      m_programHome(settings.programHome), m_ini(common::iniFilePath(settings.programHome)),
      m_recent(settings.start.recentFiles), m_folders(settings.start.folders) {}

FileDialogRequest FileSession::dialogRequest(const char* title) const {
    return FileDialogRequest{QString::fromUtf8(title),
                             existingStartFolder(m_folders.folder(common::StorageFolder::Daten)),
                             QStringLiteral("Einkommen-Dateien (*.ein)"), QStringLiteral("ein")};
}

engine::Case FileSession::newCase() const {
    // A new case keeps the month the window shows.
    return engine::Case(m_model.currentCase().startValues(), m_model.profile().Month);
}

bool FileSession::askToSave() {
    if (!m_model.isDirty()) {
        return true;
    }
    switch (m_prompts.question(saveQuestion(), QuestionButtons::YesNoCancel)) {
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool FileSession::newProfile() {
    if (!askToSave()) {
        return false;
    }
    m_model.reset(m_model.currentCase().startValues(), m_model.profile().Month);
    return true;
}

bool FileSession::open() {
    if (!askToSave()) {
        return false;
    }
    const QString chosen = m_prompts.openFileName(dialogRequest("Datei öffnen"));
    if (chosen.isEmpty()) {
        return false;
    }
    const profiles::ProfileLocation location = profiles::locateProfile(stdText(chosen));
    m_folders.followDataFolder(location.folder);
    readAndApply(location);
    return true;
}

bool FileSession::openRecent(std::size_t index) {
    if (index >= profiles::RecentFiles::kCount || m_recent.entries()[index].empty()) {
        return false;
    }
    // The path as stored, not the upper-case menu text: the file system tells case apart. It is
    // taken before the save question, whose save may move the entries down.
    const profiles::ProfileLocation location = profiles::locateProfile(m_recent.entries()[index]);
    if (!askToSave()) {
        return false;
    }
    m_folders.followDataFolder(location.folder);
    readAndApply(location);
    return true;
}

void FileSession::openByName(std::string_view commandLine) {
    m_model.reset(m_model.currentCase().startValues(), m_model.profile().Month);
    if (const std::optional<profiles::ProfileLocation> location =
            profiles::startupProfileLocation(commandLine)) {
        readAndApply(*location);
    }
}

bool FileSession::openAsTemplate(const QString& path) {
    if (!askToSave()) {
        return false;
    }
    return readAndApply(profiles::locateProfile(stdText(path)), false);
}

bool FileSession::readAndApply(const profiles::ProfileLocation& location, bool bindToFile) {
    engine::Case opened = newCase();
    const profiles::EinReadResult read =
        profiles::readEinFile(std::filesystem::path(location.path), opened.profile());
    // "Dateiformat" for an older layout, the refusal when none fits.
    if (read.message) {
        m_prompts.message(*read.message);
    }
    // A refused file changes nothing: the case, its changed flag and the file it is bound to stay
    // as they were, so a later "&Speichern" cannot write over the refused file.
    if (!read.accepted()) {
        return false;
    }
    if (bindToFile) {
        remember(location.path);
    }
    if (profiles::applyReadProfile(opened, read.profile) == engine::Notice::Preview2005) {
        m_prompts.warning(presentation::preview2005Message());
    }
    m_model.load(std::move(opened), bindToFile ? qtText(location.path) : QString());
    return true;
}

void FileSession::showChildAllowanceNotice() {
    if (const std::optional<common::Message> notice =
            profiles::childAllowanceNotice(m_model.profile())) {
        m_prompts.warning(*notice);
    }
}

bool FileSession::save() {
    if (m_model.filePath().isEmpty()) {
        return saveAs();
    }
    showChildAllowanceNotice();
    return writeTo(m_model.filePath());
}

bool FileSession::saveAs() {
    showChildAllowanceNotice();
    const QString chosen = m_prompts.saveFileName(dialogRequest("Datei speichern"));
    if (chosen.isEmpty() || !writeTo(chosen)) {
        return false;
    }
    m_folders.followDataFolder(profiles::locateProfile(stdText(chosen)).folder);
    return true;
}

bool FileSession::writeTo(const QString& path) {
    const common::Status written =
        profiles::saveEinFile(filePath(path), m_model.profile(), m_format);
    if (!written) {
        m_prompts.message(saveFailedMessage(written));
        return false;
    }
    // Only a written file goes on the recent list, so a failed save changes nothing at all.
    remember(stdText(path));
    m_model.markSaved(path);
    return true;
}

void FileSession::remember(std::string_view path) {
    const common::Status saved = m_recent.remember(path, m_ini);
    emit recentFilesChanged();
    reportSettingsFailure(saved);
}

void FileSession::forgetRecentFiles() {
    const common::Status saved = m_recent.forget(m_ini);
    emit recentFilesChanged();
    reportSettingsFailure(saved);
}

void FileSession::reportSettingsFailure(const common::Status& status) {
    if (!status) {
        m_prompts.message(common::Message{
            common::MessageIcon::Exclamation, std::string(kTitleFailure), {status.message()}});
    }
}

} // namespace app
