/*
 * Builds the export dialog from three groups of radio buttons: the kind of export, whether the
 * header line goes first, and the field separator. The chosen kind shows either the create button
 * together with the header group, or the append button; whichever button is pressed sets m_choice
 * before accept(), and the caller reads choice(), withHeader() and separator() after the dialog
 * returns. A separator click is written to the INI file at once, however the dialog is closed
 * afterwards.
 */
#include "output/export_dialog.h"

#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "common/ini_file.h"
#include "common/program_home.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace output {

namespace {

// The button gets an object name, and the tip is attached as a tag with the "DBTTip:" prefix only
// when one is given.
QRadioButton* option(const QString& caption, const QString& name, const QString& tip = {}) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    if (!tip.isEmpty()) {
        app::setTag(button, QStringLiteral("DBTTip:") + tip);
    }
    return button;
}

} // namespace

ExportDialog::ExportDialog(app::WindowContext& ctx, CsvSeparator separator, QWidget* parent)
    : app::SideWindow(ctx, parent) {
    setObjectName(QStringLiteral("export"));
    setWindowTitle(QStringLiteral("Datenexport"));

    auto* kindFrame = new QGroupBox(QStringLiteral("Art des Exports"));
    kindFrame->setObjectName(QStringLiteral("ArtDesExports"));
    kindFrame->setStatusTip(QStringLiteral(
        "Es wird eine *.csv-Datei (comma separated values) erstellt bzw. erweitert"));
    auto* kindBox = new QVBoxLayout(kindFrame);
    auto* create = option(QStringLiteral("CSV-Datei erzeugen"), QStringLiteral("Neu"),
                          QStringLiteral("Die Endung der Datei können Sie noch wählen (wichtig "
                                         "für das Programm, mit dem Sie die Datein weiter "
                                         "bearbeiten möchten)"));
    auto* append = option(QStringLiteral("An Datei anhängen"), QStringLiteral("Anhaengen"));
    kindBox->addWidget(create);
    kindBox->addWidget(append);

    m_names = new QGroupBox(QStringLiteral("Feldnamen"));
    m_names->setObjectName(QStringLiteral("Feldnamen"));
    auto* namesBox = new QVBoxLayout(m_names);
    // Button ids carry the meaning: 1 is with header and 0 without, which withHeader() tests.
    m_header = new QButtonGroup(this);
    m_header->addButton(option(QStringLiteral("in die erste Zeile"), QStringLiteral("ErsteZeile"),
                               QStringLiteral("Sinnvoll, wenn eine neue Datei erzeugt wird!")),
                        1);
    m_header->addButton(
        option(QStringLiteral("nicht exportieren"), QStringLiteral("NichtExportieren"),
               QStringLiteral("Sinnvoll, wenn Daten an bestehende Datei angehängt werden!")),
        0);
    namesBox->addWidget(m_header->button(1));
    namesBox->addWidget(m_header->button(0));

    auto* sepFrame = new QGroupBox(QStringLiteral("Feldtrenner"));
    sepFrame->setObjectName(QStringLiteral("Feldtrenner"));
    app::setTag(sepFrame,
                QStringLiteral("DBTTip:Wählen Sie den Feldtrenner so, daß Sie die Datei mit "
                               "anderen Programmen (z. B. Excel, Word für Serienbrief) weiter "
                               "verwenden können!"));
    auto* sepBox = new QVBoxLayout(sepFrame);
    // Ids 0, 1 and 2 match the values of CsvSeparator, so separator() and the INI write can cast
    // the id directly.
    m_separators = new QButtonGroup(this);
    m_separators->addButton(option(QStringLiteral("Semikolon"), QStringLiteral("Semikolon")), 0);
    m_separators->addButton(option(QStringLiteral("Tabulator"), QStringLiteral("Tabulator")), 1);
    m_separators->addButton(option(QStringLiteral("Komma"), QStringLiteral("Komma")), 2);
    for (int i = 0; i < 3; ++i) {
        sepBox->addWidget(m_separators->button(i));
    }
    // The separator passed in must be one of the three enum values, or button() finds no button
    // for the id.
    m_separators->button(static_cast<int>(separator))->setChecked(true);
    connect(m_separators, &QButtonGroup::idClicked, this, [this](int id) {
        // The INI file is opened anew on each click; a failed write shows a warning, but the radio
        // button stays as clicked, so the dialog's separator and the stored one can differ.
        const common::IniFile ini(common::iniFilePath(context().programHome()));
        const common::Status written = ini.writeString(
            "Feldtrenner", "Zeichen", separatorSetting(static_cast<CsvSeparator>(id)));
        if (!written) {
            context().prompts().message({common::MessageIcon::Exclamation,
                                         std::string(app::kTitleFailure),
                                         {written.message()}});
        }
    });

    m_create = new QPushButton(QStringLiteral("&Erzeugen"));
    m_create->setObjectName(QStringLiteral("Erzeugen"));
    app::setTag(
        m_create,
        QStringLiteral("DBTTip:Es wird eine NEUE Datei mit noch zu wählendem Namen erzeugt!"));
    m_append = new QPushButton(QStringLiteral("Anhängen mit &Sicherheitskopie"));
    m_append->setObjectName(QStringLiteral("AnhaengenMitSicherung"));
    app::setTag(m_append, QStringLiteral("DBTTip:Die neuen Daten werden an eine bereits "
                                         "bestehende Datei angefügt, die bestehende Datei wird "
                                         "als *.bak gespeichert!"));
    auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"));
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    app::setTag(cancel, QStringLiteral("DBTTip:Fenster schließen, ohne eine Aktion."));
    connect(m_create, &QPushButton::clicked, this, [this] {
        // m_choice stays Nothing when the dialog closes any other way, which the caller takes as
        // doing nothing.
        m_choice = ExportChoice::Create;
        accept();
    });
    connect(m_append, &QPushButton::clicked, this, [this] {
        m_choice = ExportChoice::Append;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only the button turning on reacts; the other one's toggled(false) is ignored, so each switch
    // calls showKind once.
    connect(create, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showKind(true);
        }
    });
    connect(append, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showKind(false);
        }
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(kindFrame, 0, 0);
    grid->addWidget(m_names, 0, 1);
    grid->addWidget(sepFrame, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_create);
    buttons->addWidget(m_append);
    buttons->addStretch();
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 3);
    // Checking create emits toggled and so calls showKind(true); the direct call after it sets the
    // same state.
    create->setChecked(true);
    showKind(true);
    clearExplanationOver(this);
    applyTooltipSwitch();
}

void ExportDialog::showKind(bool create) {
    m_names->setVisible(create);
    m_create->setVisible(create);
    m_append->setVisible(!create);
    // Switching kind also resets the header choice: create defaults to with header, append to
    // without, so an earlier choice is not kept.
    m_header->button(create ? 1 : 0)->setChecked(true);
}

bool ExportDialog::withHeader() const {
    return m_header->checkedId() == 1;
}

CsvSeparator ExportDialog::separator() const {
    // checkedId() is -1 with no button checked; the constructor checks one, and the exclusive
    // group keeps one checked.
    return static_cast<CsvSeparator>(m_separators->checkedId());
}

} // namespace output
