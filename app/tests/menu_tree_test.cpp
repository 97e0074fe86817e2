// The command surface of the main window: the seven menus with every item, separator and
// shortcut, and the toolbar's buttons in their order.

#include "app/tests/window_fixture.h"
#include "app/toolbar_panels.h"

#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace app {

// Checks the command surface as plain data: the menu tree flattened to text, toolbar geometry,
// which items are shown or enabled per year, and that every declared command id is provided.
class MenuTreeTest : public QObject {
    Q_OBJECT
private slots:
    void menusMatchTheTree();
    void toolbarButtonsInOrder();
    void lazItemsHiddenAtStart();
    void unfinishedCommandsAreDisabled();
    void everyCommandHasItsOwner();
};

namespace {

// One row per menu entry: the menu's caption, then each item as caption and shortcut; "-" is a
// separator, "> " opens a submenu and "<" closes it.
struct Entry {
    // A leading "#" marks a top-level menu caption. The other markers ("-", "> ", "<") are
    // explained in the comment above.
    const char* caption;
    // The shortcut is written in QKeySequence portable text, empty when there is none. Entries
    // such as "&Beenden\tAlt+F4" keep their key text inside the caption, so their shortcut column
    // stays empty.
    const char* shortcut;
};

// The order is significant because the whole menu bar is compared as one flat list. The empty
// recent-file places become " | " on both sides, since both caption and shortcut are empty.
const Entry kTree[] = {
    {"#&Datei", ""},
    {"&Neu", "Ctrl+N"},
    {"Ö&ffnen", "Ctrl+O"},
    {"&Speichern", "Ctrl+S"},
    {"Speichern &unter", "Ctrl+U"},
    {"-", ""},
    {"&Drucken", "Ctrl+P"},
    {"Drucker &wählen", ""},
    {"-", ""},
    {"E&xport", "Ctrl+X"},
    {"-", ""},
    {"&Beenden\tAlt+F4", ""},
    // The places of the five recent files, empty and hidden while nothing is remembered.
    {"-", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"#&Einstellungen", ""},
    {"&Starteinstellungen", "Ctrl+F1"},
    {"Speicher&orte festlegen", "Ctrl+F4"},
    {"-", ""},
    {"&Abgaben und Vermögen", "Ctrl+A"},
    {"-", ""},
    {"Sozial&versicherungen", "Ctrl+V"},
    {"&Einmalzahlungen", "Ctrl+M"},
    {"&Kirchensteuer", "Ctrl+K"},
    {"Vermögens&bildung", "Ctrl+B"},
    {"eingetragener &Freibetrag", "Ctrl+F"},
    {"Alters&entlastung, Versorgung", "Ctrl+G"},
    {"geld&werter Vorteil usw.", "Ctrl+L"},
    {"Steuerfre&ies, Kindergeld", "Ctrl+I"},
    {"-", ""},
    {"gemerkte &Dateien vergessen", "Ctrl+Y"},
    {"#&Berechnungen", ""},
    {"&Direkteingabe Brutto", "Ctrl+D"},
    {"Direkteingabe &Netto", "Ctrl+F6"},
    {"Direkteingabe Netto (E&UR)", "Ctrl+E"},
    {"Stunden&lohnrechner", "Ctrl+C"},
    {"&Personalkosten", "Ctrl+J"},
    {"Netto&einmalzahlung", "Ctrl+F5"},
    {"&Anfangssteuersatz", "Ctrl+F12"},
    {"-", ""},
    {"Steuerklassen&wahl", "Ctrl+W"},
    {"Lohnsteuer&tabellen", "Ctrl+T"},
    {"L&ohnerhöhungen", "Shift+F8"},
    {"-", ""},
    {"Vor&her/Nachher Altersvorsorge", "Ctrl+Shift+F1"},
    {"Ver&gleich Altersvorsorge (brutto)", "Ctrl+F2"},
    {"&Vergleich Altersvorsorge (netto)", "Ctrl+Shift+F2"},
    {"&Hochrechnung AN-fin.. U-Kasse", "Ctrl+F3"},
    {"Hochrechnung LA&Z-Konto", "Ctrl+Shift+F9"},
    {"Vergleich LAZ-&Konto (brutto)", "Ctrl+Shift+F11"},
    {"Vergleich LAZ-Konto (gesamt)", "Ctrl+Shift+F12"},
    {"-", ""},
    {"> &Umwidmung VWL", ""},
    {"VWL in &U-Kasse\tUmsch+Strg+U", ""},
    {"VWL in Pensions&kasse\tUmsch+Strg+K", ""},
    {"VWL in Pensions&fonds\tUmsch+Strg+F", ""},
    {"<", ""},
    {"-", ""},
    {"Statistik 1992-&2002", "Ctrl+Shift+F7"},
    {"-", ""},
    {"Taschen&rechner", "Ctrl+R"},
    {"&Verlauf …", ""},
    {"#&Zwischenablage", ""},
    {"&Freibeträge übernehmen", "F5"},
    {"&Abgaben übernehmen", "F6"},
    {"&Beides übernehmen", "F7"},
    {"B&rutto und Netto", "F8"},
    {"&Netto", "F9"},
    {"Brutto&wert", "Shift+F9"},
    {"&Lohnsteuer", "Ctrl+F9"},
    {"-", ""},
    {"Als &Grafik übernehmen", "Ctrl+Shift+F3"},
    {"Als Grafik &speichern", "Ctrl+Shift+F4"},
    {"#&Fernsteuerung/DDE", ""},
    {"Einfügen: &Brutto", "Shift+F1"},
    {"Einfügen: &St.-Klasse", "Shift+F2"},
    {"Einfügen: &Kinder", "Shift+F3"},
    {"-", ""},
    {"Kopieren: &Lohnsteuer", "Shift+F4"},
    {"Kopieren: S&oli", "Shift+F5"},
    {"Kopieren: K&irchen-St.", "Shift+F6"},
    {"#&Ansicht", ""},
    {"&Erläuterungszeile", "Ctrl+Z"},
    {"S&ymbolleiste", "F2"},
    {"&ToolTips", "F4"},
    {"immer im &Vordergrund", "F3"},
    {"-", ""},
    {"E&UR statt Euro-Symbol", "Ctrl+Shift+F5"},
    {"Anpassen bei &DM/EUR-Wechsel", "Ctrl+Shift+F6"},
    {"ohne &Warnungen", "Ctrl+F7"},
    {"&AG-Effekt bei BAV nicht zeigen", "Shift+F7"},
    {"LAZ-Vergleich ausblenden", "Ctrl+Shift+F8"},
    {"#&Hilfe", ""},
    {"&Hilfe", "F1"},
    {"&LIESMICH.TXT", "F11"},
    {"&Info", "F12"},
    {"Hand&buch (PDF-Datei)", ""},
    {"-", ""},
    {"Internet-&Forum", "Shift+F11"},
    {"Internet-Home&page", "Shift+F12"},
};

// Walks a menu depth first. Each submenu is framed by a "> caption" row and a "<" row, and each
// plain action becomes "text | shortcut". QMenu::actions() also returns hidden actions, so items
// such as the LAZ entries are checked even while invisible.
QStringList flattened(QMenu* menu) {
    QStringList rows;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            rows << QStringLiteral("-");
        } else if (QMenu* sub = action->menu()) {
            rows << QStringLiteral("> ") + action->text() << flattened(sub) << QStringLiteral("<");
        } else {
            rows << action->text() + QStringLiteral(" | ") +
                        action->shortcut().toString(QKeySequence::PortableText);
        }
    }
    return rows;
}

} // namespace

// 2004 is chosen explicitly because some captions depend on the year, for example the net entry
// loses its "(DM)" suffix.
void MenuTreeTest::menusMatchTheTree() {
    WindowFixture f(testStartValues());
    f.chooseYear(2004);
    QStringList expected;
    for (const Entry& entry : kTree) {
        const QString caption = QString::fromUtf8(entry.caption);
        // Header, separator and submenu rows are compared as written. Only plain items get the " |
        // shortcut" column, matching what flattened produces.
        if (caption.startsWith(QLatin1Char('#'))) {
            expected << caption;
        } else if (caption == QStringLiteral("-") || caption.startsWith(QLatin1Char('>')) ||
                   caption == QStringLiteral("<")) {
            expected << caption;
        } else {
            expected << caption + QStringLiteral(" | ") + QString::fromLatin1(entry.shortcut);
        }
    }
    QStringList actual;
    for (QAction* top : f.window().menuBar()->actions()) {
        actual << QStringLiteral("#") + top->text() << flattened(top->menu());
    }
    QCOMPARE(actual, expected);
}

void MenuTreeTest::toolbarButtonsInOrder() {
    // Left edges in twips as the strip places them, LAZ button hidden (18, 23, 22 close the gap).
    struct Button {
        int index;
        int leftTwips;
    };
    // Twips are turned into pixels by integer division by 15. For example, 30 gives 2 and 390
    // gives 26, so the usual 360-twip step equals the 24-pixel button width. 6370 gives 424 after
    // truncation.
    const Button order[] = {{10, 30},   {0, 390},   {1, 750},   {2, 1110},  {17, 1470},
                            {3, 1830},  {4, 2190},  {5, 2550},  {6, 2910},  {14, 3270},
                            {13, 3630}, {20, 3990}, {19, 4350}, {8, 4710},  {15, 5070},
                            {21, 5430}, {18, 6015}, {23, 6370}, {22, 6730}, {24, 7350},
                            {16, 7710}, {7, 8070},  {11, 8430}, {12, 8790}, {9, 9150}};
    WindowFixture f;
    // The strip holds 26 buttons, indices 0 to 25. The 25 listed are visible, and Button25 is the
    // hidden one.
    QCOMPARE(f.find(QStringLiteral("picToolbar"))->findChildren<QToolButton*>().size(),
             qsizetype{26});
    for (const Button& button : order) {
        QWidget* widget = f.find(QStringLiteral("Button%1").arg(button.index));
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->geometry(), QRect(button.leftTwips / 15, 3, 24, 22));
    }
    QVERIFY(!f.find(QStringLiteral("Button25"))->isVisible());
    QCOMPARE(f.find(QStringLiteral("Button10"))->toolTip(), QStringLiteral("Beenden"));
    // Running the ToolTips command clears the button tooltips.
    f.window().commands().run(QStringLiteral("actToolTips"));
    QVERIFY(f.find(QStringLiteral("Button10"))->toolTip().isEmpty());
}

void MenuTreeTest::lazItemsHiddenAtStart() {
    WindowFixture f;
    // The four LAZ items are hidden on a new window, while the other comparison items are shown.
    for (const char* id : {"actHochrechnungLaz", "actLazVergleichBrutto", "actLazVergleichGesamt",
                           "actLazAusblenden"}) {
        QVERIFY2(!f.action(QString::fromLatin1(id))->isVisible(), id);
    }
    QVERIFY(f.action(QStringLiteral("actVergleichBrutto"))->isVisible());
}

void MenuTreeTest::unfinishedCommandsAreDisabled() {
    // Commands whose windows come later never pretend to work; the ones that act now are on.
    WindowFixture f;
    // "&Speichern" waits for a file rather than for its owner.
    for (const char* id : {"actSpeichern"}) {
        QVERIFY2(!f.action(QString::fromLatin1(id))->isEnabled(), id);
    }
    // These commands must be enabled on a new window in the default year.
    for (const char* id : {"actNeu",
                           "actOeffnen",
                           "actSpeichernUnter",
                           "actBeenden",
                           "actStarteinstellungen",
                           "actSpeicherorte",
                           "actDateienVergessen",
                           "actFreibetrag",
                           "actAnfangssteuersatz",
                           "actTaschenrechner",
                           "actVerlauf",
                           "actErlaeuterungszeile",
                           "actOhneWarnungen",
                           "actHilfe",
                           "actInfo",
                           "actHomepage",
                           "actNetto",
                           "actEinfuegenBrutto",
                           "actDrucken",
                           "actDruckerWaehlen",
                           "actExport",
                           "actLohnerhoehungen",
                           "actVorherNachher",
                           "actVergleichBrutto",
                           "actVergleichNetto",
                           "actHochrechnungUKasse",
                           "actVwlUKasse",
                           "actVwlPensionskasse",
                           "actVwlPensionsfonds",
                           "actDirekteingabeBrutto",
                           "actDirekteingabeNetto",
                           "actPersonalkosten",
                           "actNettoeinmalzahlung",
                           "actLohnsteuertabellen",
                           "actSteuerklassenwahl"}) {
        QVERIFY2(f.action(QString::fromLatin1(id))->isEnabled(), id);
    }
    // The provision comparisons from 1999, the VWL conversions from 2002, each item on its own.
    f.chooseYear(2001);
    QVERIFY(f.action(QStringLiteral("actVergleichBrutto"))->isEnabled());
    for (const char* id : {"actVwlUKasse", "actVwlPensionskasse", "actVwlPensionsfonds"}) {
        QVERIFY2(!f.action(QString::fromLatin1(id))->isEnabled(), id);
    }
    f.chooseYear(1998);
    QVERIFY(!f.action(QStringLiteral("actVergleichBrutto"))->isEnabled());
    QVERIFY(f.action(QStringLiteral("actLohnerhoehungen"))->isEnabled());
    // Back in 2004, spot-check three toolbar buttons for being enabled.
    f.chooseYear(2004);
    QVERIFY(f.find(QStringLiteral("Button17"))->isEnabled());
    QVERIFY(f.find(QStringLiteral("Button0"))->isEnabled());
    QVERIFY(f.find(QStringLiteral("Button9"))->isEnabled());
}

void MenuTreeTest::everyCommandHasItsOwner() {
    // Every item of the menus, the toolbar and the panels does something in this build.
    WindowFixture f;
    QStringList orphans;
    // Collects every declared id that has no provider. Separators and submenu openers are exempt.
    // The failure message lists the orphaned ids.
    for (const QString& id : f.window().commands().declaredIds()) {
        const QAction* item = f.window().commands().action(id);
        const bool opensMenu = item->menu() != nullptr;
        if (!item->isSeparator() && !opensMenu && !f.window().commands().isProvided(id)) {
            orphans << id;
        }
    }
    QVERIFY2(orphans.isEmpty(), qPrintable(orphans.join(QLatin1Char(' '))));
}

} // namespace app

// As in the other test, QTEST_MAIN runs the slots, and including the moc file is needed for the
// Q_OBJECT class in this .cpp.
QTEST_MAIN(app::MenuTreeTest)
#include "menu_tree_test.moc"
