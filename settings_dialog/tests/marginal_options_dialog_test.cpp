// The options window gering: refused combinations, the choices before 1999 and before April
// 2003, the pension top-up, and a mini job set up through the settings dialog to the end.

#include "app_shared/testing/table_row.h"
#include "settings_dialog/marginal_options_dialog.h"
#include "settings_dialog/tests/dialog_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace settings_dialog {

namespace {

// The options window over the working copy of a case, shown.
struct OptionsWindow {
    // The window gets the case passed in, the test's prompts and the struct's own SettingsContext.
    // Because context is declared before window, it is constructed first and is ready when
    // window's constructor receives it.
    OptionsWindow(engine::Case& edited, app::ScriptedPrompts& prompts)
        : window(edited, prompts, context) {
        window.show();
    }
    template <typename T = QWidget> T* find(const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    // Check boxes and radio buttons are clicked 8 pixels from their left edge at mid height, so
    // the click lands on the indicator rather than the middle of a long caption. Other buttons are
    // clicked at their centre.
    void click(const char* name) {
        auto* button = find<QAbstractButton>(name);
        const bool indicator = qobject_cast<QCheckBox*>(button) != nullptr ||
                               qobject_cast<QRadioButton*>(button) != nullptr;
        QTest::mouseClick(button, Qt::LeftButton, {},
                          indicator ? QPoint(8, button->height() / 2) : button->rect().center());
    }
    bool checked(const char* name) { return find<QAbstractButton>(name)->isChecked(); }

    // Must stay declared above window: members are built in declaration order, and window is
    // constructed with this object.
    SettingsContext context;
    MarginalOptionsDialog window;
};

// A case made from the test start values at the given month, then switched to the given year.
engine::Case caseIn(int year, int month) {
    engine::Case c(app::testStartValues(), month);
    c.selectYear(engine::CalcYear::fromYear(year), false);
    return c;
}

} // namespace

class MarginalOptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void refusedCombinations_data();
    void refusedCombinations();
    void before1999OnlyExemptOrLowEarner();
    void wordingFromApril2003();
    void regularContributionsClearTheTopUpAtOnce();
    void topUpCaptionNamesTheEmployeesShare();
    void miniJobCostsTheEmployerFiveHundredAndLevies();
};

// Each row pairs a year, month and social-insurance variant with the second line of the stop
// message expected when that variant is combined with tax option Steuer0.
void MarginalOptionsDialogTest::refusedCombinations_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("reason");
    // The reasons show that Steuer0 is the 2 % flat tax in 2004 but tax exemption in 2002 and
    // March 2003. Variante3 is the low-earner rule and Variante4 is SV freedom.
    QTest::newRow("2004 low earner") << 2004 << 6 << "Variante3"
                                     << "2% Pauschalsteuer bei Geringverdienerregelung nicht "
                                        "möglich!";
    QTest::newRow("2004 SV-frei") << 2004 << 6 << "Variante4"
                                  << "2% Pauschalsteuer und SV-Freiheit nicht möglich!";
    QTest::newRow("2002 low earner") << 2002 << 6 << "Variante3"
                                     << "Steuerfreiheit bei Geringverdienerregelung nicht möglich!";
    QTest::newRow("2003-03 SV-frei") << 2003 << 3 << "Variante4"
                                     << "Steuerfreiheit und SV-Freiheit nicht möglich!";
}

// Turns the rules on, picks the variant and Steuer0, then tries to apply. The window must stay
// open with exactly one Stop prompt titled "Abbruch", and the case must be left unchanged.
void MarginalOptionsDialogTest::refusedCombinations() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, variant);
    QFETCH(QString, reason);
    engine::Case edited = caseIn(year, month);
    app::ScriptedPrompts prompts;
    OptionsWindow o(edited, prompts);
    o.click("Anwenden");
    o.click(qPrintable(variant));
    o.click("Steuer0");
    o.click("Uebernehmen");
    QVERIFY(o.window.isVisible());
    QCOMPARE(prompts.shown().size(), 1u);
    QCOMPARE(prompts.shown().front().title, QStringLiteral("Abbruch"));
    QCOMPARE(prompts.shown().front().icon, common::MessageIcon::Stop);
    QCOMPARE(prompts.shown().front().lines,
             (QStringList{QStringLiteral("Bitte Eingabe korrigieren!"), reason}));
    // Although Anwenden was clicked, the refused apply leaves MarginalRulesApply false and
    // changedCase false, so the clicks alone do not alter the case.
    QVERIFY(!edited.profile().MarginalRulesApply);
    QVERIFY(!o.window.changedCase());
}

// The stored choices 0/0 with a top-up are not permitted in 1998. The window opens on variant 4
// and tax option 2 instead, with the top-up hidden and unchecked.
void MarginalOptionsDialogTest::before1999OnlyExemptOrLowEarner() {
    engine::Case edited = caseIn(1998, 6);
    // A case of 1998 that still holds the later choices.
    edited.profile().MarginalSvVariant = 0;
    edited.profile().MarginalTaxOption = 0;
    edited.profile().MarginalRvTopUp = true;
    app::ScriptedPrompts prompts;
    OptionsWindow o(edited, prompts);
    QVERIFY(o.checked("Variante4"));
    QVERIFY(o.checked("Steuer2"));
    // Before 1999 only variants 3 and 4 and tax options 1 and 2 stay enabled.
    for (const char* disabled : {"Variante0", "Variante1", "Variante2", "Variante5", "Steuer0"}) {
        QVERIFY2(!o.find(disabled)->isEnabled(), disabled);
    }
    QCOMPARE(o.find<QAbstractButton>("Steuer0")->text(), QStringLiteral("steuerfrei"));
    QVERIFY(o.find("Aufstockung")->isHidden());
    QVERIFY(!o.checked("Aufstockung"));
    QVERIFY(o.find("Gleitzone")->isHidden());
    // The 1998 limit is given in DM.
    QCOMPARE(o.window.windowTitle(), QStringLiteral("1998: Optionen unterhalb 620,00 DM"));
    // Applying without any change writes the corrected opening choices back into the case, which
    // also clears the top-up.
    o.click("Uebernehmen");
    QCOMPARE(edited.profile().MarginalSvVariant, 4);
    QCOMPARE(edited.profile().MarginalTaxOption, 2);
    QVERIFY(!edited.profile().MarginalRvTopUp);
}

// One window per month of 2003. March uses the older wording and leaves Variante5 and the sliding
// zone unavailable. From April the new wording applies, Variante5 is enabled and the sliding-zone
// controls show.
void MarginalOptionsDialogTest::wordingFromApril2003() {
    struct Row {
        int month;
        const char* variant0;
        const char* tax0;
        const char* tax0Explanation;
        bool privateHousehold;
    };
    const Row rows[] = {
        {3, "pauschal 12% RV und 10% KV", "steuerfrei",
         "Freistellung des Finanzamtes (gilt für ein Jahr) liegt vor", false},
        {4, "pausch. 12% RV, 11% KV", "Pauschalsteuer 2%", "Zahlung durch AG", true},
    };
    for (const Row& row : rows) {
        const app::TableRow tableRow(QStringLiteral("month %1").arg(row.month));
        engine::Case edited = caseIn(2003, row.month);
        app::ScriptedPrompts prompts;
        OptionsWindow o(edited, prompts);
        QCOMPARE(o.find<QAbstractButton>("Variante0")->text(), QString::fromUtf8(row.variant0));
        QCOMPARE(o.find<QAbstractButton>("Steuer0")->text(), QString::fromUtf8(row.tax0));
        QCOMPARE(o.find<QLabel>("ErklSteuer0")->text(), QString::fromUtf8(row.tax0Explanation));
        QCOMPARE(o.find("Variante5")->isEnabled(), row.privateHousehold);
        QCOMPARE(!o.find("Gleitzone")->isHidden(), row.privateHousehold);
        QCOMPARE(!o.find("WirktGleitzone")->isHidden(), row.privateHousehold);
    }
}

// setMarginalOptions turns the rules on with a top-up, so the window opens with Aufstockung
// checked and drawn in red.
void MarginalOptionsDialogTest::regularContributionsClearTheTopUpAtOnce() {
    engine::Case edited = caseIn(2004, 6);
    engine::MarginalOptions options;
    options.rulesApply = true;
    options.rvTopUp = true;
    edited.setMarginalOptions(options);
    QVERIFY(edited.profile().MarginalRvTopUp);
    app::ScriptedPrompts prompts;
    OptionsWindow o(edited, prompts);
    QVERIFY(o.checked("Aufstockung"));
    QCOMPARE(o.find("Aufstockung")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Choosing Variante2, regular contributions, hides the top-up and clears MarginalRvTopUp in
    // the case immediately, before anything is applied.
    o.click("Variante2");
    QVERIFY(o.find("Aufstockung")->isHidden());
    QVERIFY(!edited.profile().MarginalRvTopUp);
    // Cancelling does not bring the top-up back. The change was already made to the case, and
    // changedCase reports it.
    o.click("Abbrechen");
    QVERIFY(!edited.profile().MarginalRvTopUp);
    QVERIFY(o.window.changedCase());
}

// The caption gives the employee's share: 7,5 as the window first opens and 14,5 with Variante5.
// The view test traces these as 19.5 minus 12 and 19.5 minus 5.
void MarginalOptionsDialogTest::topUpCaptionNamesTheEmployeesShare() {
    engine::Case edited = caseIn(2004, 6);
    app::ScriptedPrompts prompts;
    OptionsWindow o(edited, prompts);
    QCOMPARE(o.find<QAbstractButton>("Aufstockung")->text(),
             QStringLiteral("zusätzlich 7,5% RV durch AN"));
    o.click("Variante5");
    QCOMPARE(o.find<QAbstractButton>("Aufstockung")->text(),
             QStringLiteral("zusätzlich 14,5% RV durch AN"));
    // Ticking the sliding zone paints its effect label, WirktGleitzone, red.
    o.click("Gleitzone");
    QCOMPARE(o.find("WirktGleitzone")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// End to end: a gross of 400 and the levy rates typed on tab 6, then the options chosen through
// the first tab, and the employer cost read from the main window after the dialog is closed.
void MarginalOptionsDialogTest::miniJobCostsTheEmployerFiveHundredAndLevies() {
    DialogFixture f;
    f.base().setGross(400, 0);
    f.open(6);
    f.type(QStringLiteral("Umlage1"), QStringLiteral("1,3"));
    f.type(QStringLiteral("Umlage2"), QStringLiteral("0,2"));
    onNextModal([](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("gering"));
        // Push buttons are clicked at their centre, and check and radio buttons at their
        // indicator, as OptionsWindow::click does.
        const auto click = [modal](const char* name) {
            auto* button = modal->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QTest::mouseClick(button, Qt::LeftButton, {},
                              qobject_cast<QPushButton*>(button) != nullptr
                                  ? button->rect().center()
                                  : QPoint(8, button->height() / 2));
        };
        click("Anwenden");
        click("Variante0");
        click("Steuer0");
        click("Uebernehmen");
    });
    // The button that opens the options window is on the first tab, so the tab bar is switched
    // there before it is clicked.
    f.find<QTabWidget>(QStringLiteral("Register"))->tabBar()->setCurrentIndex(0);
    // The click runs exec() on the options window, and the step given to onNextModal above runs
    // inside it: rules on, variant 0, the 2 % flat tax, then apply.
    f.click(QStringLiteral("Geringfuegigkeitsoptionen"));
    // The options land in the dialog's working copy, editedCase. The main window's figures are
    // checked only after the dialog is closed.
    QVERIFY(f.dialog().editedCase().profile().MarginalRulesApply);
    f.close();
    // 400 + 12 % RV 48,00 + 11 % KV 44,00 + 2 % flat tax 8,00, and the levies 5,20 and 0,80.
    QCOMPARE(f.model().result().EmployerCost, engine::Money::whole(506));
    // NettoP shows the employer's total of 506,00. NettoE shows the full 400,00, so none of the
    // listed amounts is taken from the employee.
    QCOMPARE(f.panelText(presentation::AmountPanel::NettoP), QStringLiteral("506,00  €"));
    QCOMPARE(f.panelText(presentation::AmountPanel::NettoE), QStringLiteral("400,00  €"));
}

} // namespace settings_dialog

QTEST_MAIN(settings_dialog::MarginalOptionsDialogTest)
#include "marginal_options_dialog_test.moc"
