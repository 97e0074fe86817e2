#include "app/toolbar_panels.h"

#include "app_shared/tooltip_panels.h"

#include <QIcon>
#include <QMouseEvent>
#include <QStyle>

namespace app {

namespace {

// Twips of the old form; 15 twips make one pixel.
constexpr int px(int twips) {
    return twips / 15;
}

struct ToolbarButton {
    int index;
    int left; // twips
    const char* action;
    const char* status;
    const char* tag;
    const char* icon;
    QStyle::StandardPixmap fallback;
};

// Left to right, as the strip shows them.
constexpr ToolbarButton kButtons[] = {
    {10, 30, "actBeenden", "Beenden des Programms!", "DBTTip:Beenden", "application-exit",
     QStyle::SP_DialogCloseButton},
    {0, 390, "actNeu", "Erstellen eines neuen Einkommens-Profils", "DBTTip:Neue Datei",
     "document-new", QStyle::SP_FileIcon},
    {1, 750, "actOeffnen", "Öffnen eines vorhandenen Einkommens-Profils", "DBTTip:Datei öffnen",
     "document-open", QStyle::SP_DialogOpenButton},
    {2, 1110, "actSpeichern", "Speichern eines Einkommens-Profils", "DBTTip:Datei speichern",
     "document-save", QStyle::SP_DialogSaveButton},
    {17, 1470, "actDrucken", "Alle Eingabedaten werden als Report gedruckt", "DBTTip:Drucken",
     "document-print", QStyle::SP_FileDialogDetailedView},
    {3, 1830, "actSozialversicherungen", "Einstellungen der Sozialversicherungen",
     "DBTTip:Sozialversicherung", "preferences-system", QStyle::SP_ComputerIcon},
    {4, 2190, "actEinmalzahlungen", "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)",
     "DBTTip:Weihnachtsged, Urlaubsgeld", "emblem-special", QStyle::SP_DialogYesButton},
    {5, 2550, "actKirchensteuer", "Einstellung der Kirchensteuer", "DBTTip:Kirchensteuer",
     "emblem-system", QStyle::SP_DirHomeIcon},
    {6, 2910, "actVermoegensbildung", "Einstellung der vermögenswirksamen Leistungen",
     "DBTTip:Vermögenswirksame Leistungen", "go-home", QStyle::SP_DriveHDIcon},
    {14, 3270, "actFreibetrag", "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages",
     "DBTTip:eingetragener Freibetrag", "list-add", QStyle::SP_ArrowUp},
    {13, 3630, "actAltersentlastung",
     "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag",
     "DBTTip:Versorgung, Altersentlastung", "user-info", QStyle::SP_DirIcon},
    {20, 3990, "actGeldwerterVorteil", "Direktversicherung, geldwerter Vorteil, Kammerbeitrag usw.",
     "DBTTip:Direktversicherung, geldw. Vorteil", "emblem-documents", QStyle::SP_FileLinkIcon},
    {19, 4350, "actSteuerfreies", "Weitere Be- und Abzüge, Kindergeld, Personalkosten",
     "DBTTip:Steuerfreies, Be- + Abzüge", "list-remove", QStyle::SP_ArrowDown},
    {8, 4710, "actStundenlohnrechner", "Eingabe über Stundenlohnrechner",
     "DBTTip:Stundenlohnrechner", "appointment-new", QStyle::SP_BrowserReload},
    {15, 5070, "actDirekteingabeBrutto", "Direkte Eingabe des Brutto-Einkommens",
     "DBTTip:Brutto-Direktingabe", "accessories-text-editor", QStyle::SP_LineEditClearButton},
    {21, 5430, "actLohnsteuertabellen",
     "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)",
     "DBTTip:Lohnsteuertabellen", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {18, 5850, "actVorherNachher", "Vorher/Nachher-Berechnung zur Altersvorsorge",
     "DBTTip:Vorher/Nachher Altersvorsorge", "view-refresh", QStyle::SP_BrowserReload},
    {23, 6210, "actVergleichNetto",
     "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe",
     "DBTTip:Vergleich Altersvorsorge netto (U-Kasse)", "go-down", QStyle::SP_ArrowDown},
    {22, 6570, "actVergleichBrutto",
     "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe",
     "DBTTip:Vergleich Altersvorsorge brutto", "go-up", QStyle::SP_ArrowUp},
    {25, 6930, "actLazVergleichBrutto", "Vergleich mit Lebensarbeitszeitkonto (LAZ)", "",
     "appointment-soon", QStyle::SP_MediaSeekForward},
    {24, 7350, "actLohnerhoehungen", "Vergleich der Abgaben bei Lohnerhöhungen",
     "DBTTip:Vergleich von Lohnerhöhungen", "go-top", QStyle::SP_TitleBarShadeButton},
    {16, 7710, "actStatistik",
     "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2002",
     "DBTTip:Statistik 1992 bis 2002", "utilities-system-monitor", QStyle::SP_FileDialogInfoView},
    {7, 8070, "actSteuerklassenwahl", "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?",
     "DBTTip:Eheleute", "system-users", QStyle::SP_DialogHelpButton},
    {11, 8430, "actDirekteingabeNetto",
     "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen (z. B. bei "
     "Nettolohnvereinbarung)",
     "DBTTip:Hochrechnung von Netto", "go-previous", QStyle::SP_ArrowBack},
    {12, 8790, "actTaschenrechner", "Ruft den Windows-Taschenrechner auf", "DBTTip:Taschenrechner",
     "accessories-calculator", QStyle::SP_DesktopIcon},
    {9, 9150, "actInfo", "Nutzungsbedingungen, Programm-Dateien", "DBTTip:über...", "help-about",
     QStyle::SP_MessageBoxInformation},
};

const ToolbarButton& specOf(int index) {
    for (const ToolbarButton& spec : kButtons) {
        if (spec.index == index) {
            return spec;
        }
    }
    return kButtons[0];
}

void place(QToolButton* button, int leftTwips) {
    button->setGeometry(px(leftTwips), px(45), px(360), px(330));
}

} // namespace

ToolbarPanels::ToolbarPanels(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picToolbar"));
    setStatusTip(QStringLiteral("Doppelklicken zum Abschalten der Symbolleiste"));
    for (const ToolbarButton& spec : kButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(spec.index));
        button->setAutoRaise(false);
        button->setIconSize(QSize(16, 16));
        button->setIcon(
            QIcon::fromTheme(QString::fromLatin1(spec.icon), style()->standardIcon(spec.fallback)));
        button->setStatusTip(QString::fromUtf8(spec.status));
        if (*spec.tag != '\0') {
            setTag(button, QString::fromUtf8(spec.tag));
        }
        place(button, spec.left);
        connect(button, &QToolButton::clicked, this,
                [this, index = spec.index] { emit buttonPressed(index); });
        m_buttons[static_cast<std::size_t>(spec.index)] = button;
    }
}

QString ToolbarPanels::actionOf(int index) {
    return QString::fromLatin1(specOf(index).action);
}

void ToolbarPanels::setLazButtonShown(bool shown) {
    button(25)->setVisible(shown);
    place(button(18), shown ? 5850 : 6015);
    place(button(23), shown ? 6210 : 6370);
    place(button(22), shown ? 6570 : 6730);
}

void ToolbarPanels::mouseDoubleClickEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        emit doubleClicked();
    }
}

} // namespace app
