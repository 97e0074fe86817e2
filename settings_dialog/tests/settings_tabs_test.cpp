// The tabs after "Sozialvers.": one-off payments, church tax, capital-forming benefits,
// pensions, direct insurance and the net adjustments, used as a user would use them.

#include "app_shared/testing/table_row.h"
#include "settings_dialog/tests/dialog_fixture.h"

#include "engine/surcharges.h"
#include "settings_dialog/benefit_hints_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace settings_dialog {

// Qt Test class. Each slot builds its own DialogFixture, so no state passes from one test to the
// next.
class SettingsTabsTest : public QObject {
    Q_OBJECT
private slots:
    void marchClauseOnlyForExactMethodInTheFirstQuarter();
    void doubleClickOnExactFillsTheDefaults();
    void monthOutsideTheYearIsAskedFor();
    void oneOffRefusedForMarginalJob();
    void churchOptionsFollowStateAndLiability();
    void capitalFormingOptionsOf2002();
    void newTotalResetsTheEmployerShare();
    void employerShareAboveTotalIsRefused();
    void age64SwitchesPensionAndUnemploymentOff();
    void shortTermEmploymentIn1999RestoresTheMonthsRate();
    void liftingTheDirectInsuranceCapWarns();
    void deviatingSvGrossBoxFollowsItsCheck();
    void netAdjustmentOfMinusAloneIsZero();
    void childBenefitAsNetAdjustment3();
    void kindOfAdjustment2From1999();
    void windowsOfLaterIssuesAreDisabled();
    void deferredCompensationButtonsByYear();
    void benefitHintsWindow();
};

// Runs with 2 as the fixture's third argument, a month in which the March clause is offered. The
// clause is hidden until the exact method Genau is chosen, and ticking it shows the December KV
// box and turns the labels to the year before, 2003. Typing month 4 hides and unticks the clause.
// Closing stores Month 4, no March clause and method 1, which is what Genau stands for.
void SettingsTabsTest::marchClauseOnlyForExactMethodInTheFirstQuarter() {
    DialogFixture f(2004, app::testStartValues(), 2);
    f.open(1);
    QVERIFY(f.shown(QStringLiteral("Warnung")));
    QVERIFY(!f.shown(QStringLiteral("Maerzklausel")));
    QVERIFY(!f.shown(QStringLiteral("SvKvPv")));
    QCOMPARE(f.text(QStringLiteral("lblSvBisher")), QStringLiteral("SV-pflichtig bisher"));
    f.click(QStringLiteral("Genau"));
    QVERIFY(!f.shown(QStringLiteral("Warnung")));
    QVERIFY(f.shown(QStringLiteral("Maerzklausel")));
    QVERIFY(!f.shown(QStringLiteral("KvDez")));
    f.click(QStringLiteral("Maerzklausel"));
    QVERIFY(f.shown(QStringLiteral("KvDez")));
    QCOMPARE(f.text(QStringLiteral("lblSvBisher")), QStringLiteral("SV-pflichtig 2003"));
    QCOMPARE(f.text(QStringLiteral("lblSvTage")), QStringLiteral("SV-Tage 2003"));
    QCOMPARE(f.text(QStringLiteral("lblKvDez")), QStringLiteral("KV% Dez 2003"));
    // 2004 is a euro year, so the DM input box stays hidden.
    QVERIFY(!f.shown(QStringLiteral("AngabenDm")));
    // April has no March clause: it is hidden and cleared.
    f.type(QStringLiteral("Monat"), QStringLiteral("4"));
    QVERIFY(!f.shown(QStringLiteral("Maerzklausel")));
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("Maerzklausel"))->isChecked());
    QCOMPARE(f.text(QStringLiteral("lblSvBisher")),
             QStringLiteral("SV-pflichtig bisher (INCL. alter EZ)"));
    f.close();
    QCOMPARE(f.profile().Month, 4);
    QVERIFY(!f.profile().MarchClause);
    QCOMPARE(f.profile().OneOffMethod, 1);
}

// A double click on Genau selects it and fills the defaults from gross 2000: 10000 is 5 × 2000 for
// the taxable wage so far, and 180 SV days is 6 × 30, so the days include June itself.
void SettingsTabsTest::doubleClickOnExactFillsTheDefaults() {
    DialogFixture f;
    f.base().setGross(2000, 0);
    f.open(1);
    f.doubleClick(QStringLiteral("Genau"));
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Genau"))->isChecked());
    // June: five months so far at the month's taxable wage, 30 days a month.
    QCOMPARE(f.text(QStringLiteral("SteuerBisher")), QStringLiteral("10000"));
    QCOMPARE(f.text(QStringLiteral("SvRv")), QStringLiteral("10000"));
    QCOMPARE(f.text(QStringLiteral("SvTage")), QStringLiteral("180"));
    f.type(QStringLiteral("EinmalBisher"), QStringLiteral("500"));
    f.type(QStringLiteral("Einmalzahlung"), QStringLiteral("1000"));
    f.close();
    QCOMPARE(f.profile().TaxableSoFar, 10000.0f);
    QCOMPARE(f.profile().OneOffSoFar, 500.0f);
    QCOMPARE(f.profile().SvDaysTotal, 180);
    // Reopened, the tab shows the liable parts of the payment.
    f.open(1);
    QCOMPARE(f.text(QStringLiteral("EzRv")), QStringLiteral("1000,00"));
}

// Two answers are queued before typing 13. The first, "x", is not accepted, so the prompt comes
// twice, and the second answer, 3, goes into the box. The prompt proposes the current month, 6.
void SettingsTabsTest::monthOutsideTheYearIsAskedFor() {
    DialogFixture f;
    f.open(1);
    f.prompts().answerInput(QStringLiteral("x"));
    f.prompts().answerInput(QStringLiteral("3"));
    f.type(QStringLiteral("Monat"), QStringLiteral("13"));
    QCOMPARE(f.prompts().shown().size(), 2u);
    const app::ShownPrompt& asked = f.prompts().shown().front();
    QCOMPARE(asked.title, QStringLiteral("Eingabe"));
    QCOMPARE(asked.lines.join(QString()),
             QStringLiteral("Bitte geben Sie die Zahl für den Monat ein, für den die Berechnung "
                            "durchgeführt werden soll!"));
    QCOMPARE(asked.defaultText, QStringLiteral("6"));
    QCOMPARE(f.text(QStringLiteral("Monat")), QStringLiteral("3"));
    // An empty box takes the current month; a broken number its integer part.
    f.type(QStringLiteral("Monat"), QString());
    QCOMPARE(f.text(QStringLiteral("Monat")), QStringLiteral("3"));
    f.type(QStringLiteral("Monat"), QStringLiteral("7,8"));
    f.close();
    QCOMPARE(f.profile().Month, 7);
}

// With marginal rules on and gross 300, a typed one-off payment of 500 is put back to 0 at once
// with a notice, and nothing is stored.
void SettingsTabsTest::oneOffRefusedForMarginalJob() {
    DialogFixture f;
    f.base().setGross(300, 0);
    f.model().edit([](engine::Case& c) { c.profile().MarginalRulesApply = true; });
    f.open(1);
    f.type(QStringLiteral("Einmalzahlung"), QStringLiteral("500"));
    QCOMPARE(f.text(QStringLiteral("Einmalzahlung")), QStringLiteral("0"));
    QCOMPARE(f.prompts().shown().size(), 1u);
    QCOMPARE(f.prompts().shown().front().title, QStringLiteral("Bitte beachten!"));
    QCOMPARE(f.prompts().shown().front().lines.first(),
             QStringLiteral("Eine Berechnung mit Einmalzahlungen ist für geringfügige "
                            "Beschäftigung"));
    f.close();
    QCOMPARE(f.profile().OneOffPayment, 0.0f);
}

// Without liability the options still show what Bayern would take: rate 8, Kappung0 and Pauschal3.
// In Schleswig-Holstein, once liable, the choices are rate 9, Kappung2 and a minimum of 0,30. Then
// Kappung3 is stored as a cap rate of 4 and Pauschal0 as a flat church tax of 4,5.
void SettingsTabsTest::churchOptionsFollowStateAndLiability() {
    DialogFixture f;
    f.open();
    f.choose(QStringLiteral("Land"), engine::west::Bayern);
    auto* liable = f.find<QCheckBox>(QStringLiteral("Kirchensteuerpflichtig"));
    QVERIFY(!liable->isChecked());
    // Not liable, the rate option shows what Bayern would take.
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Satz8"))->isChecked());
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Kappung0"))->isChecked());
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Pauschal3"))->isChecked());
    f.click(QStringLiteral("Kirchensteuerpflichtig"));
    QCOMPARE(liable->palette().color(QPalette::WindowText), QColor(Qt::red));
    f.choose(QStringLiteral("Land"), engine::west::SchleswigHolstein);
    QVERIFY(liable->isChecked());
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Satz9"))->isChecked());
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Kappung2"))->isChecked());
    QCOMPARE(f.text(QStringLiteral("Mindest")), QStringLiteral("0,30"));
    f.click(QStringLiteral("Kappung3"));
    f.click(QStringLiteral("Pauschal0"));
    f.close();
    QCOMPARE(f.profile().ChurchTaxRate, 9.0f);
    QCOMPARE(f.profile().ChurchTaxCapRate, 4.0f);
    QCOMPARE(f.profile().FlatChurchTaxRate, 4.5f);
    QCOMPARE(f.profile().MinChurchTax, 0.3f);

    // Unticking liability sets the rate to 0 at once in the dialog's working case, editedCase,
    // before anything is stored.
    f.open(2);
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Kappung3"))->isChecked());
    f.click(QStringLiteral("Kirchensteuerpflichtig"));
    QCOMPARE(f.dialog().editedCase().profile().ChurchTaxRate, 0.0f);
    f.close();
    QCOMPARE(f.profile().ChurchTaxRate, 0.0f);
}

// 2002 offers 10 to 40 € and hides options 5 and 6. 13,29 is 26 DM at the fixed 1,95583, which
// matches no fixed option, so "other" (option 7) is checked and shows the amount. Up to this total
// only an employer share of 10 or another value is offered, and the ImBrutto choice appears only
// after a share is picked.
void SettingsTabsTest::capitalFormingOptionsOf2002() {
    DialogFixture f(2002);
    // 26 DM of an old case, converted.
    f.model().edit([](engine::Case& c) { c.profile().VwlTransfer = 13.29f; });
    f.open(3);
    const char* const captions[] = {"10 €", "20 €", "30 €", "40 €"};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(f.text(QStringLiteral("VwlOption%1").arg(k)), QString::fromUtf8(captions[k - 1]));
    }
    QVERIFY(!f.shown(QStringLiteral("VwlOption5")));
    QVERIFY(!f.shown(QStringLiteral("VwlOption6")));
    QVERIFY(f.find<QRadioButton>(QStringLiteral("VwlOption7"))->isChecked());
    QCOMPARE(f.text(QStringLiteral("VwlWert")), QStringLiteral("13,29"));
    // Up to 13,29 the employer can pay 10 or another amount.
    QVERIFY(f.shown(QStringLiteral("AgOption1")));
    QVERIFY(!f.shown(QStringLiteral("AgOption2")));
    QVERIFY(!f.shown(QStringLiteral("ImBrutto")));
    f.click(QStringLiteral("AgOption1"));
    QVERIFY(f.shown(QStringLiteral("ImBrutto")));
    f.click(QStringLiteral("ImBruttoNein"));
    f.close();
    QCOMPARE(f.profile().VwlTransfer, 13.29f);
    QCOMPARE(f.profile().VlEmployerShare, 10.0f);
    QVERIFY(f.profile().VlAddedToGross);
    QCOMPARE(f.panelText(presentation::AmountPanel::VL), QStringLiteral("10,00+"));
}

// In 2001, choosing a new total after an employer share resets the share to AgOption0 and offers
// only the shares that fit. Option 3 is 39 DM, and AgOption3 matches the full 39.
void SettingsTabsTest::newTotalResetsTheEmployerShare() {
    DialogFixture f(2001);
    f.open(3);
    f.click(QStringLiteral("VwlOption6"));
    f.click(QStringLiteral("AgOption4"));
    f.click(QStringLiteral("VwlOption3"));
    QVERIFY(f.find<QRadioButton>(QStringLiteral("AgOption0"))->isChecked());
    QVERIFY(f.shown(QStringLiteral("AgOption3")));
    QVERIFY(!f.shown(QStringLiteral("AgOption4")));
    f.click(QStringLiteral("AgOption3"));
    f.close();
    QCOMPARE(f.profile().VwlTransfer, 39.0f);
    QCOMPARE(f.profile().VlEmployerShare, 39.0f);
}

// Total 20 with a share of 10: "other" proposes the 10, a typed 25 is refused and cut back to the
// total of 20, and 15,5 is kept.
void SettingsTabsTest::employerShareAboveTotalIsRefused() {
    DialogFixture f;
    f.open(3);
    f.click(QStringLiteral("VwlOption2"));
    f.click(QStringLiteral("AgOption1"));
    f.click(QStringLiteral("AgOption7"));
    // "anderer Wert" proposes the share so far.
    QCOMPARE(f.text(QStringLiteral("AgWert")), QStringLiteral("10"));
    f.type(QStringLiteral("AgWert"), QStringLiteral("25"));
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Eingabe korrigieren!"));
    QCOMPARE(f.text(QStringLiteral("AgWert")), QStringLiteral("20"));
    f.type(QStringLiteral("AgWert"), QStringLiteral("15,5"));
    f.close();
    QCOMPARE(f.profile().VlEmployerShare, 15.5f);
}

// Alter64 sets the pension and unemployment rates to 0. "abc" in the pension box does not stop
// closing, unlike 5000 in boxesRefuseWhatTheyCannotHold. The employer's 195 is 9,75% of 2000, half
// of 19,5.
void SettingsTabsTest::age64SwitchesPensionAndUnemploymentOff() {
    DialogFixture f;
    f.base().setGross(2000, 0);
    f.open(4);
    f.click(QStringLiteral("Alter64"));
    QCOMPARE(f.text(QStringLiteral("SatzRV")), QStringLiteral("0"));
    QCOMPARE(f.text(QStringLiteral("SatzAV")), QStringLiteral("0"));
    f.type(QStringLiteral("Versorgungsbezuege"), QStringLiteral("abc"));
    f.close();
    QVERIFY(f.profile().Age64);
    QCOMPARE(f.model().result().RvEmployee, engine::Money());
    // The employer still pays on the table rate.
    QCOMPARE(f.model().result().RvEmployer, engine::Money::whole(195));
    f.open(4);
    f.click(QStringLiteral("Alter64"));
    QCOMPARE(f.text(QStringLiteral("SatzRV")), QStringLiteral("19,5"));
    QCOMPARE(f.text(QStringLiteral("SatzAV")), QStringLiteral("6,5"));
}

// In February 1999 Kurzfristig zeroes all four rates and the hint names 25%. Unticking brings back
// 20,3 for pension, the 1999 value, not 2004's 19,5, so the restored rate follows the case's year
// and month.
void SettingsTabsTest::shortTermEmploymentIn1999RestoresTheMonthsRate() {
    DialogFixture f(1999, app::testStartValues(), 2);
    f.open(6);
    f.click(QStringLiteral("Kurzfristig"));
    for (const char* rate : {"SatzKV", "SatzPV", "SatzRV", "SatzAV"}) {
        QCOMPARE(f.text(QString::fromLatin1(rate)), QStringLiteral("0"));
    }
    QCOMPARE(f.explanationOver(f.find(QStringLiteral("lblDirekt"))),
             QStringLiteral("Wird pauschal mit 25% versteuert, daher nur sinnvoll, wenn "
                            "relative Lohnsteuer höher!"));
    f.click(QStringLiteral("Kurzfristig"));
    QCOMPARE(f.text(QStringLiteral("SatzRV")), QStringLiteral("20,3"));
    QCOMPARE(f.text(QStringLiteral("SatzKV")), QStringLiteral("13,5"));
}

// Unticking the cap warns with six lines. Then 200 of direct insurance with the cap lifted, and
// the extra options unticked, is taxed in full at 200.
void SettingsTabsTest::liftingTheDirectInsuranceCapWarns() {
    DialogFixture f;
    f.open(5);
    QCOMPARE(f.text(QStringLiteral("lblDirektMax")),
             QStringLiteral("max. 146,00  € monatl., größerer Betrag als Teil von Einmalbezug"));
    f.click(QStringLiteral("DirektMax"));
    QCOMPARE(f.prompts().shown().size(), 1u);
    QCOMPARE(f.prompts().shown().front().title, QStringLiteral("Bitte beachten!"));
    QCOMPARE(f.prompts().shown().front().lines.size(), 6);
    QCOMPARE(f.prompts().shown().front().lines.last(),
             QStringLiteral("Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer "
                            "aktiviert sein!"));
    f.click(QStringLiteral("DirektZusatz"));
    f.click(QStringLiteral("AgPauschal"));
    f.click(QStringLiteral("KirchBefreiung"));
    f.type(QStringLiteral("Direktversicherung"), QStringLiteral("200"));
    f.close();
    QVERIFY(!f.profile().DirectInsuranceCapOn);
    QVERIFY(!f.profile().DirectInsuranceFromWage);
    QVERIFY(!f.profile().FlatTaxEmployeeBorne);
    QVERIFY(!f.profile().FlatChurchTaxApplies);
    QCOMPARE(f.model().result().DirectInsuranceTaxed, engine::Money::whole(200));

    // Without warnings the cap goes silently.
    f.prompts().setWarningsOff(true);
    f.prompts().clear();
    f.open(5);
    f.click(QStringLiteral("DirektMax"));
    f.click(QStringLiteral("DirektMax"));
    QVERIFY(f.prompts().shown().empty());
}

// The deviating SV gross box shows only while its check is ticked. 2000 becomes the SV base
// instead of the gross 3000, and unticking empties the box to 0 so the base goes back to 3000.
void SettingsTabsTest::deviatingSvGrossBoxFollowsItsCheck() {
    DialogFixture f;
    f.base().setGross(3000, 0);
    f.open(5);
    QVERIFY(!f.shown(QStringLiteral("SvBrutto")));
    f.click(QStringLiteral("SvBruttoAbweichend"));
    QVERIFY(f.shown(QStringLiteral("SvBrutto")));
    f.type(QStringLiteral("SvBrutto"), QStringLiteral("2000"));
    f.close();
    QCOMPARE(f.model().result().SvBaseMonthly, engine::Money::whole(2000));
    f.open(5);
    QCOMPARE(f.text(QStringLiteral("SvBrutto")), QStringLiteral("2000"));
    f.click(QStringLiteral("SvBruttoAbweichend"));
    QCOMPARE(f.text(QStringLiteral("SvBrutto")), QStringLiteral("0"));
    f.close();
    QCOMPARE(f.model().result().SvBaseMonthly, engine::Money::whole(3000));
}

// A lone "-" is stored as 0, while "-25,5" keeps its sign. A label left alone keeps its default
// text.
void SettingsTabsTest::netAdjustmentOfMinusAloneIsZero() {
    DialogFixture f;
    f.open(6);
    QCOMPARE(f.text(QStringLiteral("NettoName1")), QStringLiteral("Netto-Be-/Abzug 1:"));
    f.type(QStringLiteral("NettoName1"), QStringLiteral("Vorschuß:"));
    f.type(QStringLiteral("Netto1"), QStringLiteral("-"));
    f.type(QStringLiteral("Netto2"), QStringLiteral("-25,5"));
    f.type(QStringLiteral("SteuerfreiName"), QStringLiteral("Nachtzuschlag:"));
    f.type(QStringLiteral("Steuerfrei"), QStringLiteral("80"));
    f.close();
    QCOMPARE(f.profile().NetAdjustmentLabel1, std::string("Vorschuß:"));
    QCOMPARE(f.profile().NetAdjustment1, 0.0f);
    QCOMPARE(f.profile().NetAdjustment2, -25.5f);
    QCOMPARE(f.profile().NetAdjustmentLabel2, std::string("Netto-Be-/Abzug 2:"));
    QCOMPARE(f.profile().TaxFreeLabel, std::string("Nachtzuschlag:"));
    QCOMPARE(f.profile().TaxFreeMonthly, 80.0f);
}

// The dialog is closed before the model changes, and the reopened dialog shows whether the
// Kindergeld box is offered. Two child allowances give 308, that is 154 each; with none the box
// goes and slot 3 falls back to its default label and 0.
void SettingsTabsTest::childBenefitAsNetAdjustment3() {
    DialogFixture f;
    f.open(6);
    QVERIFY(!f.shown(QStringLiteral("Kindergeld")));
    f.dialog().close();
    f.model().chooseChildAllowances(2.0f); // two child allowances
    f.open(6);
    QVERIFY(f.shown(QStringLiteral("Kindergeld")));
    f.click(QStringLiteral("Kindergeld"));
    QCOMPARE(f.text(QStringLiteral("NettoName3")), QStringLiteral("Kindergeld:"));
    QCOMPARE(f.text(QStringLiteral("Netto3")), QStringLiteral("308"));
    f.close();
    QCOMPARE(f.profile().NetAdjustment3, 308.0f);
    QCOMPARE(f.profile().NetAdjustmentLabel3, std::string("Kindergeld:"));
    // Without child allowances the box goes and takes the child benefit with it.
    f.model().chooseChildAllowances(0.0f);
    f.open(6);
    QVERIFY(!f.shown(QStringLiteral("Kindergeld")));
    QCOMPARE(f.text(QStringLiteral("NettoName3")), QStringLiteral("Netto-Be-/Abzug 3:"));
    QCOMPARE(f.text(QStringLiteral("Netto3")), QStringLiteral("0"));
}

// The kind of adjustment 2 is hidden in 1998 and offered in 2003; choosing entry 3 stores
// Pensionskasse.
void SettingsTabsTest::kindOfAdjustment2From1999() {
    DialogFixture f(1998);
    f.open(6);
    QVERIFY(!f.shown(QStringLiteral("AbzugArt")));
    f.dialog().close();
    f.base().chooseYear(2003);
    f.open(6);
    QVERIFY(f.shown(QStringLiteral("AbzugArt")));
    f.choose(QStringLiteral("AbzugArt"), 3);
    f.close();
    QCOMPARE(f.profile().Deduction2, engine::Deduction2Type::Pensionskasse);
}

// The six buttons are visible but disabled here; in 1994 the PkwNutzung button is not shown at
// all.
void SettingsTabsTest::windowsOfLaterIssuesAreDisabled() {
    DialogFixture f;
    f.open();
    for (const char* button :
         {"PkwNutzung", "UKasse", "LazKonto", "Pensionskasse", "Pensionsfonds", "Pfaendung"}) {
        QVERIFY(f.shown(QString::fromLatin1(button)));
        QVERIFY(!f.find(QString::fromLatin1(button))->isEnabled());
    }
    f.dialog().close();
    f.base().chooseYear(1994);
    f.open();
    QVERIFY(!f.shown(QStringLiteral("PkwNutzung")));
}

// Unlike windowsOfLaterIssuesAreDisabled, a deferred compensation tool is provided here, and the
// buttons are enabled by year. The tool records the kind it is called with: 2 for Pensionskasse,
// and -1 stays where the button is disabled.
void SettingsTabsTest::deferredCompensationButtonsByYear() {
    // With the window there: U-Kasse and LAZ-Konto from 1999, Pensionskasse and Pensionsfonds
    // from 2002.
    struct Row {
        int year;
        bool fromNinetyNine;
        bool fromTwoThousandTwo;
    };
    const Row rows[] = {
        {1998, false, false}, {1999, true, false}, {2001, true, false}, {2002, true, true}};
    for (const Row& r : rows) {
        app::TableRow row(QString::number(r.year));
        DialogFixture f(r.year);
        int opened = -1;
        f.base().context().provideCaseTool(QString::fromLatin1(app::kToolDeferredCompensation),
                                           [&opened](engine::Case&, int kind) { opened = kind; });
        f.open(6);
        QCOMPARE(f.find(QStringLiteral("UKasse"))->isEnabled(), r.fromNinetyNine);
        QCOMPARE(f.find(QStringLiteral("LazKonto"))->isEnabled(), r.fromNinetyNine);
        QCOMPARE(f.find(QStringLiteral("Pensionskasse"))->isEnabled(), r.fromTwoThousandTwo);
        QCOMPARE(f.find(QStringLiteral("Pensionsfonds"))->isEnabled(), r.fromTwoThousandTwo);
        f.click(QStringLiteral("Pensionskasse"));
        QCOMPARE(opened, r.fromTwoThousandTwo ? 2 : -1);
        f.dialog().close();
    }
}

// The window needs no fixture. Its four labels Hinweis1 to Hinweis4 are checked by their start,
// end or full text, and Schliessen hides the window.
void SettingsTabsTest::benefitHintsWindow() {
    BenefitHintsWindow hints;
    QCOMPARE(hints.windowTitle(), QStringLiteral("Hinweise zum geldwerten Vorteil"));
    QStringList texts;
    for (int i = 1; i <= 4; ++i) {
        texts << hints.findChild<QLabel*>(QStringLiteral("Hinweis%1").arg(i))->text();
    }
    QVERIFY(texts[0].startsWith(QStringLiteral("Der Arbeitgeber kann den als Werbungskosten")));
    QVERIFY(texts[0].endsWith(QStringLiteral("abgewälzt werden. ")));
    QCOMPARE(texts[1], QStringLiteral("In beiden Fällen ist der pauschal besteuerte Betrag "
                                      "sozialversicherungsfrei."));
    QVERIFY(texts[3].endsWith(QStringLiteral("noch nicht berücksichtigen!")));
    hints.show();
    QTest::mouseClick(hints.findChild<QPushButton*>(QStringLiteral("Schliessen")), Qt::LeftButton);
    QVERIFY(!hints.isVisible());
}

} // namespace settings_dialog

// QTEST_MAIN supplies main and runs every slot; the .moc include serves the Q_OBJECT class
// declared in this file.
QTEST_MAIN(settings_dialog::SettingsTabsTest)
#include "settings_tabs_test.moc"
