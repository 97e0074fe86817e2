/*
 * Builds the toolbar strip from a static table that gives, for each button, its number, its left
 * edge in twips, its menu action, its status text, its tooltip tag and its icon name. The
 * constructor makes one QToolButton per entry, named "Button<number>", places it by converting
 * twips to pixels, and emits buttonPressed with the number on click. The static actionOf and
 * iconPathOf look an entry up by number. setLazButtonShown hides button 25 and moves three
 * neighbours. A double-click on empty strip space emits doubleClicked. The icon resource is
 * registered in the constructor before any icon is loaded from it.
 */
#include "app/toolbar_panels.h"

#include "app_shared/tooltip_panels.h"

#include <QIcon>
#include <QMouseEvent>

// The icons are a resource of a static library; Q_INIT_RESOURCE must stand outside a namespace.
static void registerToolbarIcons() {
    // Registers the resource compiled into the static library. Without it, QIcon(":/icons/…")
    // would find no file and give null icons.
    Q_INIT_RESOURCE(icons);
}

namespace app {

namespace {

// Twips of the old form; 15 twips make one pixel.
constexpr int px(int twips) {
    // Integer division truncates: 390 twips give 26 px, 45 give 3, 360 give 24 and 330 give 22.
    return twips / 15;
}

// index is the button's number in its objectName and in m_buttons, not its position in the table.
struct ToolbarButton {
    int index;
    int left; // twips
    const char* action;
    const char* status;
    const char* tag;
    const char* icon; // in the resource :/icons/, without ".svg"
};

// Left to right, as the strip shows them.
constexpr ToolbarButton kButtons[] = {
    {10, 30, "actBeenden", "Beenden des Programms!", "DBTTip:Beenden", "beenden"},
    {0, 390, "actNeu", "Erstellen eines neuen Einkommens-Profils", "DBTTip:Neue Datei", "neu"},
    {1, 750, "actOeffnen", "Öffnen eines vorhandenen Einkommens-Profils", "DBTTip:Datei öffnen",
     "oeffnen"},
    {2, 1110, "actSpeichern", "Speichern eines Einkommens-Profils", "DBTTip:Datei speichern",
     "speichern"},
    {17, 1470, "actDrucken", "Alle Eingabedaten werden als Report gedruckt", "DBTTip:Drucken",
     "drucken"},
    {3, 1830, "actSozialversicherungen", "Einstellungen der Sozialversicherungen",
     "DBTTip:Sozialversicherung", "sozialversicherung"},
    {4, 2190, "actEinmalzahlungen", "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)",
     "DBTTip:Weihnachtsged, Urlaubsgeld", "einmalzahlung"},
    {5, 2550, "actKirchensteuer", "Einstellung der Kirchensteuer", "DBTTip:Kirchensteuer",
     "kirchensteuer"},
    {6, 2910, "actVermoegensbildung", "Einstellung der vermögenswirksamen Leistungen",
     "DBTTip:Vermögenswirksame Leistungen", "vermoegensbildung"},
    {14, 3270, "actFreibetrag", "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages",
     "DBTTip:eingetragener Freibetrag", "freibetrag"},
    {13, 3630, "actAltersentlastung",
     "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag",
     "DBTTip:Versorgung, Altersentlastung", "altersentlastung"},
    {20, 3990, "actGeldwerterVorteil", "Direktversicherung, geldwerter Vorteil, Kammerbeitrag usw.",
     "DBTTip:Direktversicherung, geldw. Vorteil", "geldwerter_vorteil"},
    {19, 4350, "actSteuerfreies", "Weitere Be- und Abzüge, Kindergeld, Personalkosten",
     "DBTTip:Steuerfreies, Be- + Abzüge", "steuerfreies"},
    {8, 4710, "actStundenlohnrechner", "Eingabe über Stundenlohnrechner",
     "DBTTip:Stundenlohnrechner", "stundenlohn"},
    {15, 5070, "actDirekteingabeBrutto", "Direkte Eingabe des Brutto-Einkommens",
     "DBTTip:Brutto-Direktingabe", "brutto_direkt"},
    {21, 5430, "actLohnsteuertabellen",
     "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)",
     "DBTTip:Lohnsteuertabellen", "lohnsteuertabellen"},
    {18, 5850, "actVorherNachher", "Vorher/Nachher-Berechnung zur Altersvorsorge",
     "DBTTip:Vorher/Nachher Altersvorsorge", "vorher_nachher"},
    {23, 6210, "actVergleichNetto",
     "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe",
     "DBTTip:Vergleich Altersvorsorge netto (U-Kasse)", "vergleich_netto"},
    {22, 6570, "actVergleichBrutto",
     "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe",
     "DBTTip:Vergleich Altersvorsorge brutto", "vergleich_brutto"},
    {25, 6930, "actLazVergleichBrutto", "Vergleich mit Lebensarbeitszeitkonto (LAZ)", "",
     "laz_vergleich"},
    {24, 7350, "actLohnerhoehungen", "Vergleich der Abgaben bei Lohnerhöhungen",
     "DBTTip:Vergleich von Lohnerhöhungen", "lohnerhoehung"},
    {16, 7710, "actStatistik",
     "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2002",
     "DBTTip:Statistik 1992 bis 2002", "statistik"},
    {7, 8070, "actSteuerklassenwahl", "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?",
     "DBTTip:Eheleute", "eheleute"},
    {11, 8430, "actDirekteingabeNetto",
     "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen (z. B. bei "
     "Nettolohnvereinbarung)",
     "DBTTip:Hochrechnung von Netto", "netto_hochrechnung"},
    {12, 8790, "actTaschenrechner", "Ruft den Windows-Taschenrechner auf", "DBTTip:Taschenrechner",
     "taschenrechner"},
    {9, 9150, "actInfo", "Nutzungsbedingungen, Programm-Dateien", "DBTTip:über...", "info"},
};

// Linear search by number. A number that no entry has returns the first entry, the Beenden button.
const ToolbarButton& specOf(int index) {
    for (const ToolbarButton& spec : kButtons) {
        if (spec.index == index) {
            return spec;
        }
    }
    return kButtons[0];
}

void place(QToolButton* button, int leftTwips) {
    // Every button sits 3 px from the top and is 24 × 22 px.
    button->setGeometry(px(leftTwips), px(45), px(360), px(330));
}

} // namespace

ToolbarPanels::ToolbarPanels(QWidget* parent) : QWidget(parent) {
    registerToolbarIcons();
    setObjectName(QStringLiteral("picToolbar"));
    setStatusTip(QStringLiteral("Doppelklicken zum Abschalten der Symbolleiste"));
    for (const ToolbarButton& spec : kButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(spec.index));
        button->setAutoRaise(false);
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setIcon(QIcon(iconPathOf(spec.index)));
        button->setStatusTip(QString::fromUtf8(spec.status));
        // An empty tag, as the LAZ button has, sets no tag at all.
        if (*spec.tag != '\0') {
            setTag(button, QString::fromUtf8(spec.tag));
        }
        place(button, spec.left);
        connect(button, &QToolButton::clicked, this,
                [this, index = spec.index] { emit buttonPressed(index); });
        // The table holds each number from 0 to 25 exactly once, so every slot of m_buttons is
        // filled and button(i) returns Button i.
        m_buttons[static_cast<std::size_t>(spec.index)] = button;
    }
}

QString ToolbarPanels::actionOf(int index) {
    return QString::fromLatin1(specOf(index).action);
}

QString ToolbarPanels::iconPathOf(int index) {
    return QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(specOf(index).icon));
}

void ToolbarPanels::setLazButtonShown(bool shown) {
    button(25)->setVisible(shown);
    // Hidden, the three buttons move about 160 twips right (5850 → 6015 twips, 390 → 401 px) to
    // spread the freed space. Shown, they return to their table places.
    place(button(18), shown ? 5850 : 6015);
    place(button(23), shown ? 6210 : 6370);
    place(button(22), shown ? 6570 : 6730);
}

void ToolbarPanels::mouseDoubleClickEvent(QMouseEvent* event) {
    // childAt is null only where no button lies, so double-clicking a button does not toggle the
    // strip.
    if (childAt(event->position().toPoint()) == nullptr) {
        emit doubleClicked();
    }
}

} // namespace app
