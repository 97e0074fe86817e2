#include "app/storage_folders_dialog.h"

#include "app_shared/qt_text.h"
#include "ui_storage_folders_dialog.h"

#include <QDir>

namespace app {

namespace {

// A folder is shown and stored without a trailing separator and without doubled ones; the root
// keeps its one.
QString shownFolder(const QString& folder) {
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

} // namespace

StorageFoldersDialog::StorageFoldersDialog(profiles::StorageFolders& folders,
                                           std::filesystem::path programHome,
                                           const common::IniFile& ini, Prompts& prompts,
                                           QWidget* parent)
    // A fixed dialog without system menu: it ends by "&Übernehmen" or "&Abbrechen".
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::StorageFoldersDialog>()), m_folders(folders),
      m_programHome(std::move(programHome)), m_ini(ini), m_prompts(prompts) {
    m_ui->setupUi(this);
    m_fields = {m_ui->Daten, m_ui->Stunden, m_ui->Autos, m_ui->Grafiken};
    const std::array<QPushButton*, 4> assignButtons = {m_ui->ZuweisenDaten, m_ui->ZuweisenStunden,
                                                       m_ui->ZuweisenAutos, m_ui->ZuweisenGrafiken};
    for (std::size_t row = 0; row < assignButtons.size(); ++row) {
        connect(assignButtons[row], &QPushButton::clicked, this, [this, row] { assign(row); });
    }
    connect(m_ui->Standard, &QPushButton::clicked, this, &StorageFoldersDialog::showDefaults);
    connect(m_ui->Uebernehmen, &QPushButton::clicked, this, &StorageFoldersDialog::adopt);
    connect(m_ui->Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    showFolders(m_folders);
}

StorageFoldersDialog::~StorageFoldersDialog() = default;

void StorageFoldersDialog::showFolders(const profiles::StorageFolders& folders) {
    for (std::size_t row = 0; row < m_fields.size(); ++row) {
        m_fields[row]->setText(shownFolder(qtText(folders.folder(common::kStorageFolders[row]))));
    }
}

void StorageFoldersDialog::assign(std::size_t row) {
    const QString title = QStringLiteral("Ordner für ") +
                          qtText(common::storageFolderName(common::kStorageFolders[row])) +
                          QLatin1Char(':');
    const QString chosen = m_prompts.existingFolder(title, m_fields[row]->text());
    if (!chosen.isEmpty()) {
        m_fields[row]->setText(shownFolder(chosen));
    }
}

void StorageFoldersDialog::showDefaults() {
    showFolders(profiles::StorageFolders::defaults(m_programHome));
}

void StorageFoldersDialog::adopt() {
    profiles::StorageFolders chosen = m_folders;
    for (std::size_t row = 0; row < m_fields.size(); ++row) {
        chosen.setFolder(common::kStorageFolders[row], stdText(shownFolder(m_fields[row]->text())));
    }
    // A folder the file cannot hold, or a file that cannot be written, leaves the dialog open
    // and the folders of the run as they were.
    if (const common::Status adopted = chosen.adopt(m_ini); !adopted) {
        m_prompts.message(common::Message{
            common::MessageIcon::Exclamation, std::string(kTitleFailure), {adopted.message()}});
        return;
    }
    m_folders = chosen;
    accept();
}

} // namespace app
