#include "app/info_dialog.h"

#include "app/memory_status.h"
#include "app_shared/program_icon.h"
#include "app_shared/qt_text.h"
#include "presentation/product_info.h"
#include "ui_info_dialog.h"

#include <QDate>
#include <QEvent>

namespace app {

InfoDialog::InfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::InfoDialog>()) {
    m_ui->setupUi(this);
    m_ui->icon->setPixmap(programIcon().pixmap(32, 32));
    m_ui->icon->installEventFilter(this);
    m_ui->version->setText(QStringLiteral("Version ") + qtText(presentation::kVersion));
    m_ui->title->setText(qtText(presentation::kProductTitle) + QString::number(2004));
    for (const char* tab :
         {"Autor", "Freier Speicher", "Version", "Dateien", "Haftung", "Abweichungen"}) {
        m_ui->tabs->addTab(QString::fromUtf8(tab));
    }
    // The background empties the explanation line of the main window.
    setStatusTip(QStringLiteral(" "));
    connect(m_ui->tabs, &QTabBar::currentChanged, this,
            [this](int index) { m_ui->text->setPlainText(tabText(index)); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->tabs->setCurrentIndex(0);
    m_ui->text->setPlainText(tabText(0));
}

InfoDialog::~InfoDialog() = default;

QString InfoDialog::tabText(int index) {
    switch (index) {
    case 0:
        return QStringLiteral(
                   "Gehaltora - Brutto-Netto-Rechner\n\nKontakt und Aktualisierungen:\n") +
               qtText(presentation::kHomepage);
    case 1:
        return qtLines(memoryStatusLines()).join(QLatin1Char('\n'));
    case 2:
        return QStringLiteral("Version ") + qtText(presentation::kVersion) +
               qtText(presentation::kVersionDate);
    case 3:
        return QStringLiteral("gehaltor        vom   30.1.2004  11:03:00\n"
                              "GEHALTOR.INI    Starteinstellungen\n"
                              "LIESMICH.TXT\n"
                              "BEISPIEL.EIN    Beispiel-Profil\n"
                              "gehaltix        Starteinstellungen bearbeiten\n"
                              "Hilfeseiten     im Programm enthalten\n"
                              "Qt 6 (Core, Gui, Widgets, PrintSupport, Network)\n"
                              "libsodium");
    case 4:
        return QStringLiteral(
            "Für Folgen aus der Programmnutzung übernimmt der Autor keinerlei Haftung! Dies "
            "betrifft die verwendete Hardware wie auch den Umgang mit vom Programm berechneten "
            "Daten. Für die Richtigkeit dieser Daten für den vom Nutzer des Programms "
            "beabsichtigten Zweck schließt der Autor jegliche Haftung aus. \n"
            "Sollten trotz größter Sorgfalt bei der Programmierung Abweichungen zu veröffent- "
            "lichten amtlichen Tabellen auftreten, haftet der Autor nicht für Folgen dieser "
            "Abweichungen. \n"
            "ACHTUNG: Alle Werte für 2004 ergeben sich aus dem Stand 1.1.2004, auf nachfolgende "
            "Änderungen der Gesetzgebung wird ausdrücklich hingewiesen!");
    case 5:
        return QStringLiteral(
            "Das Ziel des Programms ist die bessere Übersicht eines Arbeitnehmers über die "
            "Abgaben auf sein persönliches Einkommen. Abweichungen von den amtlichen Tabellen "
            "treten nicht auf (Siehe Haftungsausschluß!). \n"
            "Das Programm kann und will nicht alle Sonderfälle und Sonderregelungen des "
            "Lohnsteuerrechts berücksichtigen und ersetzt für sich keine vollwertige "
            "Lohnbuchhaltung");
    default:
        return {};
    }
}

bool InfoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->icon && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
