#pragma once
// StorageFoldersDialog: "Speichereinstellungen" (Form8), where the four storage folders are set.
// The platform's folder chooser behind each "Zuweisen" takes the place of the old drive, folder
// and file lists; "&Standard", "&Übernehmen" and "&Abbrechen" act as they always did.

#include "app_shared/prompts.h"
#include "common/ini_file.h"
#include "profiles/storage_folders.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QLineEdit;

namespace Ui {
class StorageFoldersDialog;
}

namespace app {

class StorageFoldersDialog : public QDialog {
    Q_OBJECT
public:
    // folders are the run's folders; only "&Übernehmen" changes them.
    StorageFoldersDialog(profiles::StorageFolders& folders, std::filesystem::path programHome,
                         const common::IniFile& ini, Prompts& prompts, QWidget* parent = nullptr);
    ~StorageFoldersDialog() override;

private:
    void assign(std::size_t row);
    void showDefaults();
    void adopt();
    void showFolders(const profiles::StorageFolders& folders);

    std::unique_ptr<Ui::StorageFoldersDialog> m_ui;
    std::array<QLineEdit*, 4> m_fields{};
    profiles::StorageFolders& m_folders;
    std::filesystem::path m_programHome;
    const common::IniFile& m_ini;
    Prompts& m_prompts;
};

} // namespace app
