// The settings dialog as a whole and its tab "Sozialvers.": opening from the menus, the toolbar
// and the panels, captions, hints in the explanation line, tooltips, amount boxes, closing with
// its refusals, and the behaviour of states, areas and rates.

#include "settings_dialog/tests/dialog_fixture.h"

#include "app_shared/testing/table_row.h"
#include "engine/surcharges.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <memory>

namespace settings_dialog {

namespace {

// The tab and caption the next modal dialog opened with; the dialog is closed at once.
struct ShownDialog {
    // Stays -1 if no modal dialog with a tab widget ever opens, so a comparison with any real tab
    // index then fails.
    int tab = -1;
    QString caption;
};

// Hands onNextModal a handler that reads the current index of the next modal's tab widget
// "Register" and its window title into the shared record, then closes that modal. The shared_ptr
// is copied into the lambda, so the record stays valid for the handler and the test alike.
void watchNextDialog(const std::shared_ptr<ShownDialog>& shown) {
    onNextModal([shown](QWidget* modal) {
        // The next modal must own a QTabWidget named "Register"; the settings dialog is the only
        // window these tests expect here.
        shown->tab = modal->findChild<QTabWidget*>(QStringLiteral("Register"))->currentIndex();
        shown->caption = modal->windowTitle();
        // Closing right after reading lets the command that opened the modal return, so the test
        // does not wait on an open dialog.
        modal->close();
    });
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void tabsBringTheirCaptions();
    void commandsOpenTheirTab_data();
    void commandsOpenTheirTab();
    void panelClicksOpenTheirTab_data();
    void panelClicksOpenTheirTab();
    void hintsGoToTheExplanationLine();
    void tooltipsComeFromTheTags();
    void programIconOpensTheInfoWindow();
    void amountBoxRules();
    void currencyOfTheYear();
    void smallOneOffKeepsTheDialogOpenUntil2003_data();
    void smallOneOffKeepsTheDialogOpenUntil2003();
    void shortTermEmploymentRefusesDirectInsurance();
    void titleBarClosesAsSchliessen();
    void boxesRefuseWhatTheyCannotHold();
    void sachsenSplitsCareAndDropsHolidayCompensation();
    void commuterSurvivesReopening();
    void doubleClicksSwitchRatesOffAndBack();
    void knappschaftShowsRaisedRateInRed();
    void individualSchemeTakesTheStartValues();
};

// Walks the seven tabs from the last to the first. If the dialog opened on tab 0, a forward walk
// would start with no change; the backward walk changes tab at each step, and each step must swap
// the window title for that tab's long caption.
void SettingsDialogTest::tabsBringTheirCaptions() {
    DialogFixture f;
    SettingsDialog& dialog = f.open();
    auto* tabs = f.find<QTabWidget>(QStringLiteral("Register"));
    // Indexed by tab: these are window titles. They differ from the captions a menu command gives
    // (see commandsOpenTheirTab_data), e.g. tab 3 reads "Vermögensbildung" here.
    const char* const captions[] = {
        "Sozialversicherungen",    "Einmalzahlungen", "Kirchensteuer",
        "Vermögensbildung",        "Versorgung",      "Direktversicherung / geldwerter Vorteil",
        "Steuerfreies / Sonstiges"};
    // The short tab texts, indexed like captions; fromUtf8 keeps the umlaut of "Vermögen".
    const char* const labels[] = {"Sozialvers.", "Einmal", "Kirche", "Vermögen",
                                  "Versorg.",    "Sonst1", "Sonst2"};
    QCOMPARE(tabs->count(), 7);
    for (int tab = 6; tab >= 0; --tab) {
        tabs->tabBar()->setCurrentIndex(tab);
        QCOMPARE(tabs->tabText(tab), QString::fromUtf8(labels[tab]));
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(captions[tab]));
    }
    // The heading label keeps its text whatever tab is current.
    QCOMPARE(f.text(QStringLiteral("Ueberschrift")),
             QStringLiteral("Bitte geben Sie besondere Einstellungen ein!"));
}

// Rows of command object name, expected tab and expected caption. Strg+A and toolbar 3 both open
// tab 0, but with different captions, so the caption depends on the command and not only on the
// tab. "Einmalzahlungen 2004" carries the case year, which must match the fixture's default year.
void SettingsDialogTest::commandsOpenTheirTab_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Strg+A") << "actAbgabenVermoegen" << 0 << "Einstellungen";
    QTest::newRow("toolbar 3") << "actSozialversicherungen" << 0 << "Sozialversicherungen";
    QTest::newRow("toolbar 4") << "actEinmalzahlungen" << 1 << "Einmalzahlungen 2004";
    QTest::newRow("toolbar 5") << "actKirchensteuer" << 2 << "Kirchensteuer";
    QTest::newRow("toolbar 6") << "actVermoegensbildung" << 3 << "Vermögenswirksame Leistungen";
    QTest::newRow("toolbar 13") << "actAltersentlastung" << 4
                                << "Altersentlastung und Versorgungsbezüge";
    QTest::newRow("toolbar 20") << "actGeldwerterVorteil" << 5
                                << "Direktversicherung, geldwerter Vorteil usw.";
    QTest::newRow("toolbar 19") << "actSteuerfreies" << 6 << "Weitere Be- und Abzüge, Kindergeld";
}

// The watcher is set up before run, because the dialog opens modally inside run and must be read
// and closed from there.
void SettingsDialogTest::commandsOpenTheirTab() {
    QFETCH(QString, command);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    DialogFixture f;
    const auto shown = std::make_shared<ShownDialog>();
    watchNextDialog(shown);
    // Checked first, so a disabled command fails here and not later as a wrong tab of -1.
    QVERIFY(f.commands().action(command)->isEnabled());
    f.commands().run(command);
    QCOMPARE(shown->tab, tab);
    QCOMPARE(shown->caption, caption);
    // Looking without changing anything leaves the case unchanged.
    QVERIFY(!f.model().isDirty());
}

// Rows of panel name on the main window, tab and caption; RentBei and PflegeBei both lead to tab
// 0, PauschAnz and VorteilsGeld both to tab 5.
void SettingsDialogTest::panelClicksOpenTheirTab_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::newRow("KirchSteuer") << "KirchSteuer" << 2 << "Kirchensteuer";
    QTest::newRow("RentBei") << "RentBei" << 0 << "Sozialversicherungen";
    QTest::newRow("PflegeBei") << "PflegeBei" << 0 << "Sozialversicherungen";
    QTest::newRow("PauschAnz") << "PauschAnz" << 5 << "Direktversicherung, geldwerter Vorteil usw.";
    QTest::newRow("VorteilsGeld") << "VorteilsGeld" << 5
                                  << "Direktversicherung, geldwerter Vorteil usw.";
    QTest::newRow("VermLeistu") << "VermLeistu" << 3 << "Vermögenswirksame Leistungen";
    QTest::newRow("AlterWert") << "AlterWert" << 4 << "Altersentlastung und Versorgungsbezüge";
    QTest::newRow("Einmal0") << "Einmal0" << 1 << "Einmalzahlungen 2004";
}

// click returns whether the panel took the click; the modal watcher then checks which tab came up.
void SettingsDialogTest::panelClicksOpenTheirTab() {
    QFETCH(QString, panel);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    DialogFixture f;
    const auto shown = std::make_shared<ShownDialog>();
    watchNextDialog(shown);
    QVERIFY(f.commands().click(panel, Qt::LeftButton));
    QCOMPARE(shown->tab, tab);
    QCOMPARE(shown->caption, caption);
}

// Each control must put its hint into the explanation line when the mouse is over it. The expected
// strings carry the program's amount format with two spaces before €, and the Feiertag hint ends
// in a space; both must match exactly.
void SettingsDialogTest::hintsGoToTheExplanationLine() {
    DialogFixture f;
    f.open();
    struct Row {
        const char* control;
        const char* hint;
    };
    const Row rows[] = {
        {"GebietKV", "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!"},
        {"Feiertag", "In Sachsen keine Feiertagskompensation (Buß- und Bettag ist Feiertag)! "
                     "1,35% AN + 0,35% AG !"},
        {"SatzKV", "Doppelklick setzt Beitragssatz auf Null!"},
        {"Geringfuegigkeitsoptionen", "Verhalten des Programms bei Bruttowerten unter 800,00  €"},
        {"Schema2", "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."},
        {"lblLand", "Bundesland hat Einfluß auf pauschale Kirchensteuer!"},
        {"Kappung", "Höchstsatz der Kirchensteuer vom zu versteuernden Einkommen"},
        {"KammerMax", "Ohne Obergrenze bitte 0 (Null) eingeben!"},
        {"LazKonto", "komplett steuerfrei, komplett SV-frei"},
        {"UKasse", "komplett steuerfrei, SV-frei bis 206,00  €"},
        {"lblDirekt", "Wird pauschal mit 20% versteuert, daher nur sinnvoll, wenn relative "
                      "Lohnsteuer höher!"},
    };
    for (const Row& row : rows) {
        // Built with the control's name and held for this iteration only, so the row is tied to
        // the check below.
        const app::TableRow tableRow(QString::fromLatin1(row.control));
        QCOMPARE(f.explanationOver(f.find(QString::fromLatin1(row.control))),
                 QString::fromUtf8(row.hint));
    }
    // The empty area of a tab empties the line.
    QWidget* page = f.find(QStringLiteral("SozialversSeite"));
    // Makes sure the point (1,1) holds no child control, so the move event lands on the page
    // itself and not on a control with its own hint.
    QVERIFY(page->childAt(1, 1) == nullptr);
    // A plain move with no button or modifier, with the global position taken from the page so
    // both coordinates agree.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), page->mapToGlobal(QPointF(1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &move);
    QCOMPARE(f.base().explanation(), QString());
}

// Tooltips are read from tags set on the controls; only a recognised prefix makes one.
void SettingsDialogTest::tooltipsComeFromTheTags() {
    DialogFixture f;
    f.open();
    QCOMPARE(f.find(QStringLiteral("Schliessen"))->toolTip(),
             QStringLiteral("Alle Änderungen werden in der Berechnung berücksichtigt!"));
    QCOMPARE(f.find(QStringLiteral("Jahr"))->toolTip(),
             QStringLiteral("Das aktuell gewählte Berechnungsjahr!"));
    // "SBTTip:" is no tooltip prefix.
    QCOMPARE(f.find(QStringLiteral("SteuerBisher"))->toolTip(), QString());
}

// actInfo is replaced by a counter, so the click on the program icon is counted instead of opening
// a real window.
void SettingsDialogTest::programIconOpensTheInfoWindow() {
    DialogFixture f;
    int opened = 0;
    f.commands().provide(QStringLiteral("actInfo"), [&opened] { ++opened; });
    // Switched off before opening; the empty tooltip at the end shows the dialog takes over the
    // main window's setting.
    f.view().setTooltipsOn(false);
    f.open();
    QTest::mouseClick(f.find(QStringLiteral("Programmsymbol")), Qt::LeftButton);
    QCOMPARE(opened, 1);
    // Tooltips switched off in the main window stay off here.
    QCOMPARE(f.find(QStringLiteral("Schliessen"))->toolTip(), QString());
}

// Tab 6 holds the levy and net adjustment boxes.
void SettingsDialogTest::amountBoxRules() {
    DialogFixture f;
    f.open(6);
    auto* levy = f.find<QLineEdit>(QStringLiteral("Umlage1"));
    // The box starts as "0" with the cursor behind it. Of "1a,-5" the letter and the minus are
    // dropped, giving "0" + "1" + "," + "5" = "01,5", so this box takes neither letters nor a
    // sign.
    QTest::keyClicks(levy, QStringLiteral("1a,-5"));
    QCOMPARE(levy->text(), QStringLiteral("01,5"));
    // Emptied, the box shows 0, ready to be overwritten.
    f.type(QStringLiteral("Umlage1"), QString());
    // An emptied box falls back to "0" and selects it, so the next key replaces it.
    QCOMPARE(levy->text(), QStringLiteral("0"));
    QCOMPARE(levy->selectedText(), QStringLiteral("0"));
    // Net adjustments take a minus.
    f.type(QStringLiteral("Netto1"), QStringLiteral("-12,5"));
    QCOMPARE(f.text(QStringLiteral("Netto1")), QStringLiteral("-12,5"));
    // Entering a box selects its text.
    auto* name = f.find<QLineEdit>(QStringLiteral("Netto2"));
    // Cleared first, so the selection checked below can only come from the focus-in handling.
    name->deselect();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(name, &focus);
    // Lets any selection queued by the focus handling take place before the check.
    QCoreApplication::processEvents();
    QCOMPARE(name->selectedText(), QStringLiteral("0"));
}

// 2001 is a DM year: captions and the fixed capital-forming option switch to DM, and the
// Pflichtgrenze box stays hidden.
void SettingsDialogTest::currencyOfTheYear() {
    DialogFixture f(2001);
    f.open();
    QCOMPARE(f.text(QStringLiteral("WaehrungGrenze")), QStringLiteral("DM"));
    QCOMPARE(f.text(QStringLiteral("lblMindest")), QStringLiteral("Mindestkirchensteuer in DM:"));
    QCOMPARE(f.text(QStringLiteral("VwlOption2")), QStringLiteral("26 DM"));
    QCOMPARE(f.text(QStringLiteral("lblGeringGrenze")),
             QStringLiteral("Geringfügige Beschäftigung bis DM:"));
    QVERIFY(!f.shown(QStringLiteral("Pflichtgrenze")));
}

// The same small one-off payment is refused at closing in 2003 and accepted in 2004.
void SettingsDialogTest::smallOneOffKeepsTheDialogOpenUntil2003_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("refused");
    QTest::newRow("2003") << 2003 << true;
    QTest::newRow("2004") << 2004 << false;
}

// With gross 2000 and a payment of 100, below the 150,00 € of the message, closing in 2003 keeps
// the dialog open and leaves OneOffPayment at 0. In 2004 the 100 is stored and shows on the
// Einmal0 panel.
void SettingsDialogTest::smallOneOffKeepsTheDialogOpenUntil2003() {
    QFETCH(int, year);
    QFETCH(bool, refused);
    DialogFixture f(year);
    f.base().setGross(2000, 0);
    f.open(1);
    f.type(QStringLiteral("Einmalzahlung"), QStringLiteral("100"));
    // Earlier prompts are cleared, so the counts below hold only what closing showed.
    f.prompts().clear();
    f.close();
    QCOMPARE(f.isOpen(), refused);
    if (refused) {
        QCOMPARE(f.prompts().shown().size(), 1u);
        QCOMPARE(f.prompts().shown().front().lines,
                 QStringList{QStringLiteral("Sonderzahlungen bis 150,00  € sind direkt dem Brutto "
                                            "zuzurechnen! Bitte Löschen und dem Brutto "
                                            "zurechnen!")});
        QCOMPARE(f.profile().OneOffPayment, 0.0f);
    } else {
        QVERIFY(f.prompts().shown().empty());
        QCOMPARE(f.profile().OneOffPayment, 100.0f);
        QVERIFY(f.panelText(presentation::AmountPanel::Einmal0).contains(QStringLiteral("100,00")));
    }
}

// Direct insurance of 50 with Kurzfristig ticked stops closing with a message. After setting the
// amount to 0 the dialog closes and the flat tax rate is stored as 25.
void SettingsDialogTest::shortTermEmploymentRefusesDirectInsurance() {
    DialogFixture f;
    f.open(5);
    f.type(QStringLiteral("Direktversicherung"), QStringLiteral("50"));
    f.click(QStringLiteral("Kurzfristig"));
    f.close();
    QVERIFY(f.isOpen());
    QCOMPARE(f.prompts().shown().back().lines,
             QStringList{QStringLiteral("Bei kurzfristger Beschäftigung ist Direktversicherung "
                                        "nicht möglich! Bitte korrigieren!")});
    f.type(QStringLiteral("Direktversicherung"), QStringLiteral("0"));
    f.close();
    QVERIFY(!f.isOpen());
    QCOMPARE(f.profile().FlatTaxRate, 25);
}

// The close box and Esc must act like the Schliessen button: they store what was typed, and they
// refuse the same entries it refuses.
void SettingsDialogTest::titleBarClosesAsSchliessen() {
    struct Row {
        const char* how;
        std::function<void(DialogFixture&)> close;
    };
    const Row rows[] = {
        {"close box", [](DialogFixture& f) { f.dialog().close(); }},
        {"Esc", [](DialogFixture& f) { QTest::keyClick(&f.dialog(), Qt::Key_Escape); }},
    };
    for (const Row& row : rows) {
        const app::TableRow tableRow(QString::fromLatin1(row.how));
        // A fresh fixture per row, so one way of closing starts from nothing the other stored.
        // 2003 is a year in which the small one-off payment is refused.
        DialogFixture f(2003);
        f.base().setGross(3000, 0);
        f.open();
        f.click(QStringLiteral("Knappschaft"));
        f.type(QStringLiteral("Vorteil"), QStringLiteral("300"));
        row.close(f);
        QVERIFY(!f.isOpen());
        QVERIFY(f.profile().Knappschaft);
        // The typed amount is stored as "&Schließen" stores it.
        QCOMPARE(f.profile().BenefitInKind, 300.0f);
        // A one-off payment that belongs into the gross keeps the dialog open with its message.
        f.open(1);
        // 100 is a one-off payment small enough to be refused in 2003, as in
        // smallOneOffKeepsTheDialogOpenUntil2003.
        f.type(QStringLiteral("Einmalzahlung"), QStringLiteral("100"));
        f.prompts().clear();
        row.close(f);
        QVERIFY(f.isOpen());
        QCOMPARE(f.prompts().shown().size(), std::size_t{1});
        QCOMPARE(f.profile().OneOffPayment, 0.0f);
        f.type(QStringLiteral("Einmalzahlung"), QStringLiteral("0"));
        row.close(f);
        QVERIFY(!f.isOpen());
    }
}

// Each row puts text into a box that closing must refuse: a number too long to hold, two decimal
// commas, a percentage of 150, 5000 as pensions on a gross of 2000, and a negative percentage.
void SettingsDialogTest::boxesRefuseWhatTheyCannotHold() {
    struct Row {
        const char* box;
        int tab;
        const char* typed;
        const char* named; // in the message
    };
    const Row rows[] = {
        {"FreiwKV", 0, "99999999999999999999", "KV-Beitrag"},
        {"ZuschussPV", 0, "1,2,3", "AG-Zuschuß zur PV"},
        {"Umlage1", 6, "150", "Umlage 1 %"},
        {"Netto3", 6, "99999999999", "Netto-Be-/Abzug 3"},
        {"Versorgungsbezuege", 4, "5000", "Versorgungsbezüge"},
        {"KammerProzent", 5, "-5", "Kammerbeitrag %"},
    };
    for (const Row& row : rows) {
        const app::TableRow tableRow(QString::fromLatin1(row.box));
        DialogFixture f;
        f.base().setGross(2000, 0);
        f.open(row.tab);
        // On tab 0 the voluntary contribution boxes stay read-only until the individual scheme is
        // chosen (see individualSchemeTakesTheStartValues).
        if (row.tab == 0) {
            f.click(QStringLiteral("Individuell"));
        }
        const engine::IncomeProfile before = f.profile();
        auto* box = f.find<QLineEdit>(QString::fromLatin1(row.box));
        // The text is set directly with setText, not typed, so it is the check at closing that has
        // to refuse it.
        box->setText(QString::fromUtf8(row.typed));
        f.close();
        QVERIFY(f.isOpen());
        QCOMPARE(f.prompts().shown().size(), std::size_t{1});
        const QString said = f.prompts().shown().front().lines.join(QLatin1Char(' '));
        QVERIFY2(said.contains(QString::fromUtf8(row.named)), qPrintable(said));
        // A refusal brings back the tab of the faulty box and gives that box the focus.
        QCOMPARE(f.find<QTabWidget>(QStringLiteral("Register"))->currentIndex(), row.tab);
        QCOMPARE(f.dialog().focusWidget(), box);
        // Nothing is stored.
        QCOMPARE(f.profile().NetAdjustment3, before.NetAdjustment3);
        QCOMPARE(f.profile().PensionIncome, before.PensionIncome);
        QCOMPARE(f.profile().KvVoluntaryContribution, before.KvVoluntaryContribution);
    }
    // The subsidy may reach the contribution, not pass it.
    DialogFixture f;
    f.open(0);
    f.click(QStringLiteral("Individuell"));
    f.find<QLineEdit>(QStringLiteral("FreiwKV"))->setText(QStringLiteral("300"));
    f.find<QLineEdit>(QStringLiteral("ZuschussKV"))->setText(QStringLiteral("300,01"));
    f.close();
    QVERIFY(f.isOpen());
    f.find<QLineEdit>(QStringLiteral("ZuschussKV"))->setText(QStringLiteral("300"));
    f.close();
    QVERIFY(!f.isOpen());
}

// On gross 2000 with a care rate of 1,7 the usual split is 17,00 each. In Sachsen, by the Feiertag
// hint, 1,35% of 2000 gives 27,00 for the employee and 0,35% gives 7,00 for the employer.
// Thüringen goes back to 17,00.
void SettingsDialogTest::sachsenSplitsCareAndDropsHolidayCompensation() {
    DialogFixture f;
    f.base().setGross(2000, 0);
    f.open();
    f.click(QStringLiteral("NeueLaender"));
    // With NeueLaender ticked the state list offers six states.
    QCOMPARE(f.find<QComboBox>(QStringLiteral("Land"))->count(), 6);
    QVERIFY(f.find<QCheckBox>(QStringLiteral("Feiertag"))->isChecked());
    // Choosing Sachsen unticks Feiertag at once and swaps the care rate's tooltip.
    f.choose(QStringLiteral("Land"), engine::east::Sachsen);
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("Feiertag"))->isChecked());
    QVERIFY(f.find(QStringLiteral("SatzPV"))->toolTip().startsWith(QStringLiteral("Im Freistaat")));
    f.close();
    QCOMPARE(f.model().result().PvEmployee, engine::Money::fromCents(2700));
    QCOMPARE(f.model().result().PvEmployer, engine::Money::fromCents(700));
    QCOMPARE(f.panelText(presentation::AmountPanel::PflegeBei), QStringLiteral("27,00  €"));

    f.open();
    f.choose(QStringLiteral("Land"), 5); // Thüringen
    QVERIFY(f.find<QCheckBox>(QStringLiteral("Feiertag"))->isChecked());
    f.close();
    QCOMPARE(f.model().result().PvEmployee, engine::Money::fromCents(1700));
}

// In the east area the pension ceiling shows 4.350,00. GebietRV switches it to 5.150,00 and shows
// the Pendler box. After reopening, the stored RvArea 0 next to KvArea 1 shows the pension area is
// kept apart from the health area.
void SettingsDialogTest::commuterSurvivesReopening() {
    DialogFixture f;
    f.open();
    f.click(QStringLiteral("NeueLaender"));
    QVERIFY(!f.shown(QStringLiteral("Pendler")));
    QCOMPARE(f.text(QStringLiteral("BBG_RV")), QStringLiteral("4.350,00"));
    f.click(QStringLiteral("GebietRV"));
    QVERIFY(f.shown(QStringLiteral("Pendler")));
    QCOMPARE(f.text(QStringLiteral("BBG_RV")), QStringLiteral("5.150,00"));
    f.close();
    f.open();
    QVERIFY(f.shown(QStringLiteral("Pendler")));
    QCOMPARE(f.text(QStringLiteral("BBG_RV")), QStringLiteral("5.150,00"));
    QCOMPARE(f.profile().RvArea, 0);
    QCOMPARE(f.profile().KvArea, 1);
}

// Rows of rate box and its standard value. A double click sets the rate to 0 and changes the hint
// to the reset text, and a second double click brings the standard back.
void SettingsDialogTest::doubleClicksSwitchRatesOffAndBack() {
    struct Row {
        const char* rate;
        const char* standard;
    };
    const Row rows[] = {
        {"SatzAV", "6,5"}, {"SatzRV", "19,5"}, {"SatzPV", "1,7"}, {"SatzKV", "13,5"}};
    DialogFixture f;
    f.open();
    for (const Row& row : rows) {
        const app::TableRow tableRow(QString::fromLatin1(row.rate));
        const QString rate = QString::fromLatin1(row.rate);
        QCOMPARE(f.text(rate), QString::fromLatin1(row.standard));
        f.doubleClick(rate);
        QCOMPARE(f.text(rate), QStringLiteral("0"));
        QCOMPARE(f.explanationOver(f.find(rate)),
                 QStringLiteral("Doppelklick setzt Beitragssatz auf Standard zurück!"));
        f.doubleClick(rate);
        QCOMPARE(f.text(rate), QString::fromLatin1(row.standard));
    }
    // A single double click leaves AV at 0, and closing stores that 0.
    f.doubleClick(QStringLiteral("SatzAV"));
    f.close();
    QCOMPARE(f.profile().AvRate, 0.0f);
}

// Knappschaft raises the pension rate from 19,5 to 25,9 and the ceiling to 6.350,00, turns its
// label red and adds a tooltip; unticking brings back 19,5 and the normal colour.
void SettingsDialogTest::knappschaftShowsRaisedRateInRed() {
    DialogFixture f;
    f.open();
    f.click(QStringLiteral("Knappschaft"));
    QCOMPARE(f.text(QStringLiteral("SatzRV")), QStringLiteral("25,9"));
    QCOMPARE(f.text(QStringLiteral("BBG_RV")), QStringLiteral("6.350,00"));
    QCOMPARE(f.find(QStringLiteral("Knappschaft"))->palette().color(QPalette::WindowText),
             QColor(Qt::red));
    QVERIFY(
        f.find(QStringLiteral("SatzRV"))->toolTip().startsWith(QStringLiteral("Die Differenz")));
    f.click(QStringLiteral("Knappschaft"));
    QCOMPARE(f.text(QStringLiteral("SatzRV")), QStringLiteral("19,5"));
    QVERIFY(f.find(QStringLiteral("Knappschaft"))->palette().color(QPalette::WindowText) !=
            QColor(Qt::red));
}

// The start values give a KV contribution of 480 with a subsidy of 240, and a PV contribution of
// 60 with a subsidy of 30. Gross 5000 lies above the ceiling, so the employee pays contribution
// less subsidy: 500 typed − 240 = 260 for KV, and 60 − 30 = 30 for PV.
void SettingsDialogTest::individualSchemeTakesTheStartValues() {
    engine::StartValues start = app::testStartValues();
    start.newCase.kvVoluntaryContribution = 480;
    start.newCase.kvEmployerSubsidy = 240;
    start.newCase.pvVoluntaryContribution = 60;
    start.newCase.pvEmployerSubsidy = 30;
    DialogFixture f(2004, start);
    f.base().setGross(5000, 0);
    f.open();
    // The Immer option and the editable boxes appear only after Individuell is clicked.
    QVERIFY(!f.shown(QStringLiteral("Immer")));
    QVERIFY(f.find<QLineEdit>(QStringLiteral("FreiwKV"))->isReadOnly());
    f.click(QStringLiteral("Individuell"));
    QVERIFY(f.shown(QStringLiteral("Immer")));
    QCOMPARE(f.text(QStringLiteral("FreiwKV")), QStringLiteral("480"));
    QCOMPARE(f.text(QStringLiteral("ZuschussPV")), QStringLiteral("30"));
    f.type(QStringLiteral("FreiwKV"), QStringLiteral("500"));
    f.close();
    // Above the ceiling the employee pays the voluntary contribution less the subsidy.
    QCOMPARE(f.model().result().KvEmployee, engine::Money::whole(260));
    QCOMPARE(f.model().result().PvEmployee, engine::Money::whole(30));
}

} // namespace settings_dialog

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(settings_dialog::SettingsDialogTest)
#include "settings_dialog_test.moc"
