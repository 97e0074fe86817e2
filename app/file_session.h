#pragma once
// FileSession: the income-profile files of the running calculator — New, Open, Save, Save As,
// the recent files and opening by name at start — with the save question, the messages around
// reading and the in-memory storage folders the file dialogs start in.

#include "app_shared/app_settings.h"
#include "app_shared/case_model.h"
#include "app_shared/prompts.h"
#include "common/ini_file.h"
#include "profiles/profile_location.h"
#include "profiles/recent_files.h"
#include "profiles/storage_folders.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <string_view>

namespace app {

class FileSession : public QObject {
    Q_OBJECT
public:
    FileSession(CaseModel& model, Prompts& prompts, const AppSettings& settings,
                QObject* parent = nullptr);

    // The commands of the file menu. Each returns false when it stopped: Cancel, a cancelled
    // dialog or a save that failed.
    bool newProfile();
    bool open();
    bool save();
    bool saveAs();
    bool openRecent(std::size_t index);
    // "gemerkte &Dateien vergessen".
    void forgetRecentFiles();
    // At start, on a case nobody has changed yet: the profile the command line names, if any.
    void openByName(std::string_view commandLine);
    // Opens a profile as a template: after the save question its values become a new, unnamed
    // case, so that saving asks for a name (the example that comes with the program lies where
    // it must not be written over). False when the question was cancelled or the file refused.
    bool openAsTemplate(const QString& path);
    // The question before the case is given up — New, Open, a recent file, closing the window.
    // True when the command may go on: no change, No, or Yes and the case saved.
    bool askToSave();

    const profiles::RecentFiles& recentFiles() const { return m_recent; }
    // The folders of this run; the data folder follows the profile dialogs.
    profiles::StorageFolders& storageFolders() { return m_folders; }
    const common::IniFile& iniFile() const { return m_ini; }
    const std::filesystem::path& programHome() const { return m_programHome; }

signals:
    void recentFilesChanged();

private:
    FileDialogRequest dialogRequest(const char* title) const;
    void showChildAllowanceNotice();
    bool writeTo(const QString& path);
    // Reads the profile and puts it in place of the case; bound to the file unless it is opened
    // as a template. False when the file was refused.
    bool readAndApply(const profiles::ProfileLocation& location, bool bindToFile = true);
    void remember(std::string_view path);
    void reportSettingsFailure(const common::Status& status);
    engine::Case newCase() const;

    CaseModel& m_model;
    Prompts& m_prompts;
    common::NumberFormat m_format;
    std::filesystem::path m_programHome;
    common::IniFile m_ini;
    profiles::RecentFiles m_recent;
    profiles::StorageFolders m_folders;
};

} // namespace app
