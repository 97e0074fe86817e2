// The main window Lohn on the offscreen platform: panels, inputs, year rules, the Euro display,
// the explanation line and the panel clicks.

#include "app/tests/window_fixture.h"
#include "app_shared/testing/table_row.h"
#include "presentation/amount_text.h"
#include "presentation/euro_display.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace app {

// Each private slot is one QtTest function, run in declaration order by QTEST_MAIN. Every slot
// builds its own WindowFixture, so no window state carries over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void grossOf2000In2004ShowsWageTaxAndPayout();
    void centsBarTo100AddsOneUnit();
    void directHighGrossStaysUntilABarMoves();
    void retirementComparisonsFrom1999();
    void classesFiveAndSixDisableChildOptions();
    void euroButtonConvertsAndRestores();
    void yearOptionsSetTitleAndCaptions();
    void explanationLineTexts();
    void personnelCostMessage();
    void taxCardAllowanceEntry();
    void rightClickOnTableEndsSocialInsurance();
    void commentTakesApostropheForQuote();
    void viewButtonSwitchesPayoutAndCost();
    void toolbarDoubleClickHidesToolbar();
    void grossBarsRiseUpwards();
    void highlightsChangeOnlyTheColour();
    void moreChildrenAsksUntilNumeric();
    void netOneOffDifferencesUntilTheNextRecalculation();
};

// A fresh fixture starts in 2004, as the initial title in yearOptionsSetTitleAndCaptions shows. So
// these are Euro amounts, and the two-space "  €" suffix is part of the expected panel text.
void MainWindowTest::grossOf2000In2004ShowsWageTaxAndPayout() {
    WindowFixture f;
    f.setGross(2000, 0);
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("2.000,00  €"));
    // The wage tax, solidarity surcharge and church tax (zero here) are the same figures that the
    // net comment below subtracts. Changing the 2004 tax rules moves all three checks and NettoE
    // together.
    QCOMPARE(f.text(QStringLiteral("Steuern")), QStringLiteral("266,33  €"));
    QCOMPARE(f.text(QStringLiteral("SoliBei")), QStringLiteral("14,64  €"));
    QCOMPARE(f.text(QStringLiteral("KirchSteuer")), QStringLiteral("0,00  €"));
    // 2000 − 266,33 − 14,64 − KV 135,00 − RV 195,00 − AV 65,00 − PV 17,00
    QCOMPARE(f.text(QStringLiteral("NettoE")), QStringLiteral("1.307,03  €"));
    // The allowance panels show whole units without cents, unlike the amount panels above.
    QCOMPARE(f.text(QStringLiteral("Vorsorgepauschale")), QStringLiteral("2001  €"));
    QCOMPARE(f.text(QStringLiteral("Werbungskosten")), QStringLiteral("920  €"));
    // Setting the gross through the bars has to mark the model as unsaved.
    QVERIFY(f.model().isDirty());
}

// The cents bar covers 0 to 100. The value 100 carries into the amount, so 2000 plus 100 cents
// shows 2.001,00 €, while the whole-unit bar GeldEingabe stays at 2000.
void MainWindowTest::centsBarTo100AddsOneUnit() {
    struct Row {
        int cents;
        const char* gross;
    };
    const Row rows[] = {{0, "2.000,00  €"}, {99, "2.000,99  €"}, {100, "2.001,00  €"}};
    WindowFixture f;
    for (const Row& row : rows) {
        // The TableRow lives for one loop pass and carries that row's label.
        const TableRow tableRow(QStringLiteral("cents %1").arg(row.cents));
        f.setGross(2000, row.cents);
        QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QString::fromUtf8(row.gross));
        QCOMPARE(f.find<QScrollBar>(QStringLiteral("GeldEingabe"))->value(), 2000);
    }
}

// A gross written straight into the model bypasses the bars. A recalculation such as a tax-class
// click keeps it. Only moving a bar rebuilds the gross from both bar values: 2000 from GeldEingabe
// plus 5 cents gives 2.000,05.
void MainWindowTest::directHighGrossStaysUntilABarMoves() {
    WindowFixture f;
    f.setGross(2000, 0);
    f.model().edit([](engine::Case& c) { c.setGross(engine::Money::whole(35000)); });
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("35.000,00  €"));
    f.click(QStringLiteral("Steuerklasse3"));
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("35.000,00  €"));
    f.find<QScrollBar>(QStringLiteral("PfgEingabe"))->setValue(5);
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("2.000,05  €"));
}

void MainWindowTest::retirementComparisonsFrom1999() {
    // The LAZ items follow the same rule but stay hidden.
    const char* const items[] = {"actVorherNachher", "actVergleichBrutto", "actVergleichNetto",
                                 "actHochrechnungUKasse"};
    // These are the toolbar buttons that belong to the comparison items above. They must switch
    // with the menu items.
    const int buttons[] = {18, 22, 23};
    WindowFixture f;
    struct Row {
        int year;
        bool enabled;
    };
    // The years are not in order: 1998 off, 1999 on, 1992 off, 2004 on. This checks that going
    // back before 1999 switches the items off again, not only that they turn on once.
    for (const Row row : {Row{1998, false}, Row{1999, true}, Row{1992, false}, Row{2004, true}}) {
        const TableRow tableRow(QStringLiteral("year %1").arg(row.year));
        f.chooseYear(row.year);
        for (const char* id : items) {
            QVERIFY2(
                f.action(QString::fromLatin1(id))->isEnabled() == row.enabled,
                qPrintable(QStringLiteral("%1 in %2").arg(QString::fromLatin1(id)).arg(row.year)));
        }
        for (int button : buttons) {
            QCOMPARE(f.find(QStringLiteral("Button%1").arg(button))->isEnabled(), row.enabled);
        }
    }
}

// Classes 5 and 6 have no child options. The rows alternate with classes 4 and 1 to prove that the
// options come back on.
void MainWindowTest::classesFiveAndSixDisableChildOptions() {
    struct Row {
        int taxClass;
        bool childOptions;
    };
    const Row rows[] = {{5, false}, {4, true}, {6, false}, {1, true}};
    WindowFixture f;
    for (const Row& row : rows) {
        const TableRow tableRow(QStringLiteral("class %1").arg(row.taxClass));
        f.click(QStringLiteral("Steuerklasse%1").arg(row.taxClass));
        // This confirms the click reached the profile, not just the radio button.
        QCOMPARE(f.model().profile().TaxClass, row.taxClass);
        // There are ten child options, Kinder0 to Kinder9.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.find(QStringLiteral("Kinder%1").arg(i))->isEnabled(), row.childOptions);
        }
    }
}

void MainWindowTest::euroButtonConvertsAndRestores() {
    WindowFixture f;
    // 2001 is a DM year, the only kind in which the Euro button is shown (see the 2002 check at
    // the end).
    f.chooseYear(2001);
    f.setGross(3000, 0);
    QPushButton* euro = f.find<QPushButton>(QStringLiteral("EURO_Knopf"));
    QVERIFY(euro->isVisible());
    QStringList dmTexts;
    // Record the DM text of every amount panel so the restore can be compared exactly, panel by
    // panel.
    for (std::string_view name : presentation::kAmountPanelNames) {
        dmTexts << f.text(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("3.000,00 DM"));

    f.click(QStringLiteral("EURO_Knopf"));
    QVERIFY(f.model().euroDisplayMode());
    // 3000 DM divided by the fixed rate 1.95583 is 1533.8756…, which rounds to 1.533,88 €.
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("1.533,88  €"));
    const engine::Money tax = f.model().result().WageTaxMonthly;
    // The tax panel is checked against the same conversion and formatting helpers rather than a
    // fixed number, so only the display path is under test here.
    QCOMPARE(f.text(QStringLiteral("Steuern")),
             QString::fromStdString(presentation::standardText(presentation::dmToEurForDisplay(tax),
                                                               common::NumberFormat::german()) +
                                    "  €"));
    // The window is frozen: inputs, toolbar and menus take nothing.
    for (const char* name :
         {"GeldEingabe", "PfgEingabe", "HBildlauf1", "Monatsgeber", "fraSteuerklasse", "fraKinder",
          "fraTabelle", "Option3D1_0", "picToolbar"}) {
        QVERIFY2(!f.find(QString::fromLatin1(name))->isEnabled(), name);
    }
    for (QMenu* menu : f.window().commands().topMenus()) {
        QVERIFY(!menu->menuAction()->isEnabled());
    }
    // Command1 normally swaps the payout and cost views (see viewButtonSwitchesPayoutAndCost). In
    // the frozen window the click must leave the view as it was.
    const bool employerView = f.model().employerView();
    f.click(QStringLiteral("Command1"));
    QCOMPARE(f.model().employerView(), employerView);

    // The second click leaves the mode. Every panel must show exactly its old DM text again, not a
    // value converted back and rounded.
    f.click(QStringLiteral("EURO_Knopf"));
    QVERIFY(!f.model().euroDisplayMode());
    int i = 0;
    for (std::string_view name : presentation::kAmountPanelNames) {
        QCOMPARE(f.text(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
                 dmTexts[i++]);
    }
    QVERIFY(f.find(QStringLiteral("GeldEingabe"))->isEnabled());
    QVERIFY(f.action(QStringLiteral("actInfo"))->isEnabled());

    // From 2002 on there is no DM to convert, so the button disappears.
    f.chooseYear(2002);
    QVERIFY(!euro->isVisible());
}

void MainWindowTest::yearOptionsSetTitleAndCaptions() {
    struct Row {
        int year;
        const char* title;
        const char* gross;
        const char* cents;
        const char* netEntry;
        bool eurEntryShown;
    };
    const Row rows[] = {
        {2001, "Gehaltora 2001 [Neue Datei]", "DM", "Pfg", "Direkteingabe &Netto (DM)", true},
        {2004, "Gehaltora 2004 [Neue Datei]", "€", "c", "Direkteingabe &Netto", false},
        {1992, "Gehaltora 1992 [Neue Datei]", "DM", "Pfg", "Direkteingabe &Netto (DM)", true},
    };
    WindowFixture f;
    // A new window opens on 2004, and its title names the file as new.
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Gehaltora 2004 [Neue Datei]"));
    for (const Row& row : rows) {
        const TableRow tableRow(QStringLiteral("year %1").arg(row.year));
        // Choosing a year sets the window title, the unit captions and the net-entry caption. The
        // separate EUR net entry is shown only for DM years.
        f.chooseYear(row.year);
        QCOMPARE(f.window().windowTitle(), QString::fromUtf8(row.title));
        QCOMPARE(f.text(QStringLiteral("lblGeldEinheit")), QString::fromUtf8(row.gross));
        QCOMPARE(f.text(QStringLiteral("lblPfgEinheit")), QString::fromUtf8(row.cents));
        QCOMPARE(f.action(QStringLiteral("actDirekteingabeNetto"))->text(),
                 QString::fromUtf8(row.netEntry));
        QCOMPARE(f.action(QStringLiteral("actDirekteingabeNettoEur"))->isVisible(),
                 row.eurEntryShown);
        // The 14 year options Option3D1_0 to Option3D1_13 stand for 1992 plus their index. Only
        // the chosen year's option has red text.
        for (int i = 0; i < 14; ++i) {
            const bool selected = 1992 + i == row.year;
            QCOMPARE(f.find(QStringLiteral("Option3D1_%1").arg(i))
                             ->palette()
                             .color(QPalette::ButtonText) == QColor(Qt::red),
                     selected);
        }
    }
    // A year change counts as an unsaved change.
    QVERIFY(f.model().isDirty());
}

void MainWindowTest::explanationLineTexts() {
    struct Row {
        const char* area;
        const char* text;
    };
    // The rows run in order over one window. The explanation line keeps its last text when an area
    // has none, so the Vorsorgepauschale row passes only because it comes right after ID.
    const Row rows[] = {
        {"Steuerklasse1", "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte "
                          "nicht einkommensteuerpflichtig"},
        {"Steuerklasse2", "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)"},
        {"Option3D1_13", "Schaltet auf das Jahr 2005 um!"},
        {"Option3D1_8", "Schaltet auf das Jahr 2000 um!"},
        {"Button10", "Beenden des Programms!"},
        {"SonstFreiBetrag",
         "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!"},
        {"niftometer11", "von 100  € mehr Einkommen werden soviel % Steuern gezahlt (ohne "
                         "Einmalzahlungen)"},
        {"ID", "Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."},
        // No text of its own: the last one stays.
        {"Vorsorgepauschale", "Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."},
        {"lblGrundfreibetrag", ""},
        {"VorPausch0", "Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  -  Klick "
                       "rechts für SV-Werte NULL"},
        {"picToolbar", "Doppelklicken zum Abschalten der Symbolleiste"},
        {"Bild1", ""},
        {"lblStatus", "Doppelklicken zum Abschalten der Erläuterungszeile"},
    };
    WindowFixture f;
    for (const Row& row : rows) {
        QWidget* area = f.find(QString::fromLatin1(row.area));
        QVERIFY2(area != nullptr, row.area);
        QCOMPARE(f.explanationOver(area), QString::fromUtf8(row.text));
    }
    // Some texts depend on the year: the work area warns only in 2005, and class 2 has a shorter
    // wording in 2003.
    f.chooseYear(2005);
    QCOMPARE(f.explanationOver(f.find(QStringLiteral("Bild1"))),
             QStringLiteral("ACHTUNG: Für 2005 nur Richtwerte und Anpassung der SV-Werte "
                            "erforderlich!"));
    f.chooseYear(2003);
    QCOMPARE(f.explanationOver(f.find(QStringLiteral("Steuerklasse2"))),
             QStringLiteral("Alleinerziehende mit Kindern"));
}

void MainWindowTest::personnelCostMessage() {
    engine::StartValues start = testStartValues();
    // A 1.0 rate for the employer's liability insurance makes the Berufsgen. line easy to check: 1
    // % of a 2000 € gross is 20,00 €.
    start.newCase.bgRate = 1.0;
    WindowFixture f(start);
    f.setGross(2000, 0);
    // Switch to the employer view so that the personnel-cost panel NettoP is the one shown.
    f.click(QStringLiteral("Command1"));
    // A right click only informs: exactly one information prompt is recorded, with the three levy
    // lines at the end.
    f.clickPanel(QStringLiteral("NettoP"), Qt::RightButton);
    QCOMPARE(f.prompts().shown().size(), std::size_t{1});
    const ShownPrompt& shown = f.prompts().shown().back();
    QCOMPARE(shown.title, QStringLiteral("Personalkosten"));
    QCOMPARE(shown.icon, common::MessageIcon::Information);
    QCOMPARE(shown.lines, (QStringList{QStringLiteral("Weitere Personalkosten neben SV-Beiträgen"),
                                       QStringLiteral("und ggf. Pauschalsteuern betragen:"),
                                       QStringLiteral("(%-Werte in INI-Datei voreinstellen, oder"),
                                       QStringLiteral("in Einstellungen Sonst2 - Strg+I anpassen)"),
                                       QStringLiteral("Umlage 1:     0,00  €"),
                                       QStringLiteral("Umlage 2:     0,00  €"),
                                       QStringLiteral("Berufsgen.:   20,00  €")}));
    // The left button asks for a personnel-cost budget instead (cancelled here).
    f.clickPanel(QStringLiteral("NettoP"), Qt::LeftButton);
    // No input answer is queued for the left click, so the budget prompt is recorded and then
    // cancelled.
    QCOMPARE(f.prompts().shown().size(), std::size_t{2});
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Brutto aus Personalkosten"));
}

void MainWindowTest::taxCardAllowanceEntry() {
    struct Row {
        int year;
        const char* title;
        const char* prompt;
        const char* answer;
        const char* panel;
    };
    // A monthly allowance is shown as a yearly figure: 100,5 € times 12 is 1206 €, and 200 DM
    // times 12 is 2400 DM. The prompt wording and title also differ between 2004 and 1999.
    const Row rows[] = {
        {2004, "Monats-Frei/Hinzurechnungsbetrag",
         "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf "
         "den Monat bezogenen (+)Frei/(-)Hinzurechnungs- Betrag in € ein.",
         "100,5", "1206  €"},
        {1999, "Eingabe Monats-Freibetrag",
         "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf "
         "den Monat bezogenen Freibetrag in DM ein.",
         "200", "2400 DM"},
    };
    for (const Row& row : rows) {
        const TableRow tableRow(QStringLiteral("year %1").arg(row.year));
        // Each row gets a new fixture so the list of shown prompts starts empty.
        WindowFixture f;
        f.chooseYear(row.year);
        // A word is asked again; the number is taken.
        f.prompts().answerInput(QStringLiteral("viel"));
        f.prompts().answerInput(QString::fromUtf8(row.answer));
        f.clickPanel(QStringLiteral("SonstFreiBetrag"), Qt::LeftButton);
        QCOMPARE(f.prompts().shown().size(), std::size_t{2});
        for (const ShownPrompt& shown : f.prompts().shown()) {
            QCOMPARE(shown.title, QString::fromUtf8(row.title));
            QCOMPARE(shown.lines, QStringList{QString::fromUtf8(row.prompt)});
            QCOMPARE(shown.defaultText, QStringLiteral("0"));
        }
        QCOMPARE(f.text(QStringLiteral("SonstFreiBetrag")), QString::fromUtf8(row.panel));
        QVERIFY(f.model().isDirty());
    }
    // A null answer cancels the prompt. After one prompt, the allowance stays 0 and the model
    // stays unsaved. The command is run by its id here to cover the menu path as well as the panel
    // click.
    WindowFixture cancelled;
    cancelled.prompts().answerInput(QString());
    cancelled.window().commands().run(QStringLiteral("actFreibetrag"));
    QCOMPARE(cancelled.prompts().shown().size(), std::size_t{1});
    QCOMPARE(cancelled.model().profile().TaxCardAllowance, 0.0f);
    QVERIFY(!cancelled.model().isDirty());
}

void MainWindowTest::rightClickOnTableEndsSocialInsurance() {
    WindowFixture f;
    f.setGross(2000, 0);
    // A right click on the VorPausch1 option both selects it and clears the health and pension
    // contributions.
    f.clickPanel(QStringLiteral("VorPausch1"), Qt::RightButton);
    QVERIFY(f.find<QAbstractButton>(QStringLiteral("VorPausch1"))->isChecked());
    QCOMPARE(f.text(QStringLiteral("KrankBei")), QStringLiteral("0,00  €"));
    QCOMPARE(f.text(QStringLiteral("RentBei")), QStringLiteral("0,00  €"));
    // Going back to VorPausch0 restores liability and the 2004 contributions from the first test:
    // 195,00 € pension and 135,00 € health.
    f.click(QStringLiteral("VorPausch0"));
    QVERIFY(f.model().profile().SvLiable);
    QCOMPARE(f.text(QStringLiteral("RentBei")), QStringLiteral("195,00  €"));
    QCOMPARE(f.text(QStringLiteral("KrankBei")), QStringLiteral("135,00  €"));
}

void MainWindowTest::commentTakesApostropheForQuote() {
    WindowFixture f;
    QPlainTextEdit* comment = f.find<QPlainTextEdit>(QStringLiteral("Kommentar"));
    // A typed double quote is replaced with an apostrophe, both in the editor and in the stored
    // comment.
    QTest::keyClicks(comment, QStringLiteral("Firma \"Muster\""));
    QCOMPARE(comment->toPlainText(), QStringLiteral("Firma 'Muster'"));
    QCOMPARE(f.model().profile().Comment, std::string("Firma 'Muster'"));
    QVERIFY(f.model().isDirty());
}

void MainWindowTest::viewButtonSwitchesPayoutAndCost() {
    WindowFixture f;
    // Command1 toggles between the payout view (NettoE) and the cost view (NettoP). Its caption
    // names the view it would switch to.
    f.click(QStringLiteral("Command1"));
    QVERIFY(f.find(QStringLiteral("NettoP"))->isVisible());
    QVERIFY(!f.find(QStringLiteral("NettoE"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("lblAuszahlung")), QStringLiteral("Personalkosten:"));
    QCOMPARE(f.find<QPushButton>(QStringLiteral("Command1"))->text(),
             QStringLiteral("&Arbeitnehmer"));
    f.click(QStringLiteral("Command1"));
    QVERIFY(f.find(QStringLiteral("NettoE"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("lblAuszahlung")), QStringLiteral("Auszahlung:"));
}

void MainWindowTest::toolbarDoubleClickHidesToolbar() {
    WindowFixture f;
    QWidget* toolbar = f.find(QStringLiteral("picToolbar"));
    QWidget* workArea = f.find(QStringLiteral("Bild1"));
    const int height = workArea->height();
    // The double-click lands near the right end of the strip, inside the toolbar itself.
    QTest::mouseDClick(toolbar, Qt::LeftButton, {}, QPoint(toolbar->width() - 2, 2));
    QVERIFY(!toolbar->isVisible());
    QVERIFY(!f.action(QStringLiteral("actSymbolleiste"))->isChecked());
    // Hiding the toolbar unchecks its menu action and gives the work area 26 pixels more height.
    QCOMPARE(workArea->height(), height + 26);
}

void MainWindowTest::grossBarsRiseUpwards() {
    WindowFixture f;
    auto* bar = f.find<QScrollBar>(QStringLiteral("GeldEingabe"));
    // The key rows need keyboard focus on the bar.
    bar->setFocus();
    // Three pixels from the top and four from the bottom lie on the arrow buttons. Twenty pixels
    // further in lies on the track.
    const int top = 3;
    const int bottom = bar->height() - 4;
    struct Row {
        const char* input;
        std::function<void()> act;
        bool rises;
    };
    const auto click = [bar](int y) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
    };
    const auto wheel = [bar](int delta) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        // The wheel event is built by hand: an angle delta of ±120 is one notch, sent straight to
        // the bar.
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &event);
    };
    // The bar is inverted: everything that moves upwards (arrow, track, keys, wheel) must raise
    // the gross.
    const Row rows[] = {
        {"arrow at the top", [&] { click(top); }, true},
        {"arrow at the bottom", [&] { click(bottom); }, false},
        {"track above the handle", [&] { click(top + 20); }, true},
        {"track below the handle", [&] { click(bottom - 20); }, false},
        {"key up", [bar] { QTest::keyClick(bar, Qt::Key_Up); }, true},
        {"key down", [bar] { QTest::keyClick(bar, Qt::Key_Down); }, false},
        {"page up", [bar] { QTest::keyClick(bar, Qt::Key_PageUp); }, true},
        {"wheel up", [&] { wheel(120); }, true},
        {"wheel down", [&] { wheel(-120); }, false},
    };
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromLatin1(row.input));
        // Each row starts again from 15000, which leaves room to move both ways and keeps the rows
        // independent.
        f.setGross(15000, 0);
        const engine::Money before = f.model().profile().GrossMonthly;
        row.act();
        const engine::Money after = f.model().profile().GrossMonthly;
        // The first check makes sure the action actually moved the gross, so the direction test
        // below means something.
        QVERIFY(after != before);
        QCOMPARE(after > before, row.rises);
    }
}

void MainWindowTest::highlightsChangeOnlyTheColour() {
    WindowFixture f;
    // Option3D1_11 is 2003 and Option3D1_10 is 2002. The fonts are saved first, to prove that the
    // highlights never touch them.
    auto* option2003 = f.find<QWidget>(QStringLiteral("Option3D1_11"));
    auto* option2002 = f.find<QWidget>(QStringLiteral("Option3D1_10"));
    auto* kvLabel = f.find<QWidget>(QStringLiteral("lblKrankenvers"));
    const QFont optionFont = option2002->font();
    const QFont labelFont = kvLabel->font();
    f.chooseYear(2003);
    QCOMPARE(option2003->palette().color(QPalette::ButtonText), QColor(Qt::red));
    f.chooseYear(2004);
    QVERIFY(option2003->palette().color(QPalette::ButtonText) != QColor(Qt::red));
    QCOMPARE(option2003->font(), optionFont);
    // Above the contribution ceiling the caption is red, below it as it was.
    f.setGross(9000, 0);
    QCOMPARE(kvLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
    f.setGross(1000, 0);
    QVERIFY(kvLabel->palette().color(QPalette::WindowText) != QColor(Qt::red));
    QCOMPARE(kvLabel->font(), labelFont);
    // Choosing 2002 after 2003 and 2004 checks once more that moving a highlight leaves every font
    // as it was.
    f.click(QStringLiteral("Option3D1_10"));
    QCOMPARE(option2003->font(), optionFont);
}

void MainWindowTest::moreChildrenAsksUntilNumeric() {
    WindowFixture f;
    f.click(QStringLiteral("Kinder2")); // one child allowance in effect
    // MehrKind is the free entry for more children than the fixed options offer.
    auto* box = f.find<QLineEdit>(QStringLiteral("MehrKind"));
    const auto optionChecked = [&f](int index) {
        return f.find<QAbstractButton>(QStringLiteral("Kinder%1").arg(index))->isChecked();
    };
    // Kinder9 opens that entry.
    f.click(QStringLiteral("Kinder9"));
    QVERIFY(box->isVisible());
    // Clear the prompts so that only the validation prompt is counted.
    f.prompts().clear();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f.prompts().shown().size(), std::size_t{1});
    QCOMPARE(f.prompts().shown().front().title, QStringLiteral("Eingabe erforderlich!"));
    // Text that is not numeric is refused with a prompt and leaves the allowance unchanged.
    QCOMPARE(f.model().profile().ChildAllowances, 1.0f);
    // Esc gives up: the choice in effect is shown again.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(optionChecked(2));
    QVERIFY(!box->isVisible());
    QCOMPARE(f.model().profile().ChildAllowances, 1.0f);
    f.click(QStringLiteral("Kinder9"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("5,4"));
    QTest::keyClick(box, Qt::Key_Return);
    // 5,4 is taken with a decimal comma and lands on 5.5, a half step. The last option stays
    // checked for it.
    QCOMPARE(f.model().profile().ChildAllowances, 5.5f);
    QVERIFY(optionChecked(9));
}

void MainWindowTest::netOneOffDifferencesUntilTheNextRecalculation() {
    WindowFixture f;
    f.chooseYear(2001);
    f.setGross(4000, 0);
    // The queued answer 200 is the one-off payment asked for by the command.
    f.prompts().answerInput(QStringLiteral("200"));
    f.window().commands().run(QStringLiteral("actNettoeinmalzahlung"));
    // The differences come from the model itself, so the expected panel text is built from them:
    // two decimals, a comma, in parentheses.
    const auto differences = f.window().model().netOneOff()->panelDifferences();
    QVERIFY(f.find(QStringLiteral("Einmal0"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("Einmal0")),
             QLatin1Char('(') +
                 QString::number(differences[0].toDouble(), 'f', 2)
                     .replace(QLatin1Char('.'), QLatin1Char(',')) +
                 QLatin1Char(')'));
    // The last difference panel, Einmal7, is filled in the same bracketed form.
    QVERIFY(f.text(QStringLiteral("Einmal7")).startsWith(QLatin1Char('(')));
    // A picture for people to look at, when GEHALTOR_SCREENSHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("GEHALTOR_SCREENSHOTS"); !folder.isEmpty()) {
        // The screenshot is only saved when the environment variable is set. It never affects the
        // result.
        f.window().grab().save(folder + QStringLiteral("/nettoeinmalzahlung.png"));
    }
    // The Euro display converts the differences and gives them back in DM.
    const QString dm = f.text(QStringLiteral("Einmal0"));
    f.click(QStringLiteral("EURO_Knopf"));
    QVERIFY(f.text(QStringLiteral("Einmal0")).startsWith(QLatin1Char('(')));
    QVERIFY(f.text(QStringLiteral("Einmal0")) != dm);
    f.click(QStringLiteral("EURO_Knopf"));
    QCOMPARE(f.text(QStringLiteral("Einmal0")), dm);
    // Any recalculation, here a new gross, hides the differences again.
    f.setGross(4100, 0);
    QVERIFY(!f.find(QStringLiteral("Einmal0"))->isVisible());
}

} // namespace app

// QTEST_MAIN creates the application and runs the slots. Because the class has Q_OBJECT inside a
// .cpp file, the generated moc file has to be included at the end.
QTEST_MAIN(app::MainWindowTest)
#include "main_window_test.moc"
