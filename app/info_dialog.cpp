/*
 * An info dialog with six tabs that share one text area. Changing the tab replaces the text and
 * decides whether the two file buttons are shown. The buttons are built hidden and appear only on
 * the Dateien tab, and only after offerFiles has given a path for them. After exec the caller
 * learns from m_exampleChosen whether the example was picked. A click on the icon closes the
 * dialog just as OK does.
 */
#include "app/info_dialog.h"

#include "app/memory_status.h"
#include "app_shared/program_icon.h"
#include "app_shared/qt_text.h"
#include "presentation/product_info.h"
#include "ui_info_dialog.h"

#include <QDate>
#include <QEvent>
#include <QPushButton>

namespace app {

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close or other frame
// buttons; OK and the icon close the dialog.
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
    m_readmeButton = new QPushButton(QStringLiteral("&LIESMICH.TXT"), this);
    m_readmeButton->setObjectName(QStringLiteral("LiesmichOeffnen"));
    m_readmeButton->setStatusTip(QStringLiteral("Die Hinweise zur Version öffnen"));
    m_exampleButton = new QPushButton(QStringLiteral("&BEISPIEL.EIN"), this);
    m_exampleButton->setObjectName(QStringLiteral("BeispielOeffnen"));
    m_exampleButton->setStatusTip(
        QStringLiteral("Das Beispiel-Profil als neuen, unbenannten Fall öffnen"));
    const QRect ok = m_ui->okButton->geometry();
    // Both buttons go in the OK button's row, at x 8 and 154, each 140 pixels wide.
    m_readmeButton->setGeometry(8, ok.y(), 140, ok.height());
    m_exampleButton->setGeometry(154, ok.y(), 140, ok.height());
    m_readmeButton->hide();
    m_exampleButton->hide();
    // This is connected after the tabs are added, so adding them runs no showTab.
    connect(m_ui->tabs, &QTabBar::currentChanged, this, &InfoDialog::showTab);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->tabs->setCurrentIndex(0);
    // setCurrentIndex(0) emits no change when tab 0 is already current, so the first text is set
    // explicitly.
    showTab(0);
}

void InfoDialog::offerFiles(const QString& readme, std::function<void()> openReadme,
                            const QString& example) {
    // The dynamic property "offered" records whether a path was given. An empty path keeps that
    // button hidden on every tab.
    m_readmeButton->setProperty("offered", !readme.isEmpty());
    m_exampleButton->setProperty("offered", !example.isEmpty());
    m_readmeButton->setToolTip(readme);
    m_exampleButton->setToolTip(example);
    // The readme button runs the caller's action and leaves the dialog open.
    connect(m_readmeButton, &QPushButton::clicked, this, std::move(openReadme));
    connect(m_exampleButton, &QPushButton::clicked, this, [this] {
        // The flag is set before accept so the caller can read it once exec returns.
        m_exampleChosen = true;
        accept();
    });
    // Showing the current tab again makes the buttons appear at once when the Dateien tab is
    // already open.
    showTab(m_ui->tabs->currentIndex());
}

void InfoDialog::showTab(int index) {
    m_ui->text->setPlainText(tabText(index));
    // Index 3 is the Dateien tab, the fourth added in the constructor.
    constexpr int kFilesTab = 3;
    m_readmeButton->setVisible(index == kFilesTab && m_readmeButton->property("offered").toBool());
    m_exampleButton->setVisible(index == kFilesTab &&
                                m_exampleButton->property("offered").toBool());
}

// The destructor is defined here, where Ui::InfoDialog is complete, because std::unique_ptr needs
// the complete type to delete it.
InfoDialog::~InfoDialog() = default;

// Indexes follow the order in which the constructor adds the tabs; any other index gives an empty
// text.
QString InfoDialog::tabText(int index) {
    switch (index) {
    case 0:
        return QStringLiteral(
                   "Gehaltora - Brutto-Netto-Rechner\n\nKontakt und Aktualisierungen:\n") +
               qtText(presentation::kHomepage);
    case 1:
        // Computed on each call, so the Freier Speicher tab shows the state when it is opened.
        return qtLines(memoryStatusLines()).join(QLatin1Char('\n'));
    case 2:
        // The version and its date are joined with nothing between them.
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
    // The filter watches only the icon, and a press on it closes the dialog as accepted, like OK.
    if (watched == m_ui->icon && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace app
