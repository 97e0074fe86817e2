// The comparison windows and the provision commands over a fresh case, offscreen: choices
// stored and read once, the EUR view, the text export, a PDF read back, a bitmap written and
// reloaded, closing only through "&Schließen"; the deferred-compensation tool and the projection.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/window_picture.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "provision/before_after_window.h"
#include "provision/comparison_window.h"
#include "provision/deferred_compensation.h"
#include "provision/provision_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace provision {

using app::Answer;
using app::ContextFixture;

// QTEST_MAIN runs each private slot as one test, in the order they are declared.
class ComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void choicesAreStoredAndReadOnce();
    void euroViewConvertsAndReleases();
    void textExportIsTheView();
    void printsAPdf();
    void savesABitmap();
    void wageIncreaseKeepsStoredChoices();
    void beforeAfterStoresItsChoice();
    void grossComparisonCommandLeavesTheCase();
    void projectionCancelLeavesTheCase();
    void projectionPutsTheContributionIntoTheCase();
    void deferredCompensationTool();
    void deferredCompensationAsksAgainForANonNumber();
};

namespace {

ComparisonData provisionData(ContextFixture& f, int amount = 300) {
    // The data comes from the fixture's current case, so every test must set the gross before
    // calling it.
    return compareVariants(f.model().currentCase(), Money::whole(amount));
}

QString iniValue(ContextFixture& f, std::string_view section, std::string_view key) {
    // The INI file is read afresh each time; "-" comes back when the key is absent, which the
    // tests use to prove nothing was stored.
    const common::IniFile ini(common::iniFilePath(f.context().programHome()));
    return QString::fromStdString(ini.readString(section, key, "-", 20));
}

QComboBox* list(QWidget& w, int i) {
    // The three variant lists are named Liste1 to Liste3; findChild returns null where a window
    // has none.
    return w.findChild<QComboBox*>(QStringLiteral("Liste%1").arg(i));
}

// Runs act on the modal window that opens next and closes it with "&Schließen".
void onNextWindow(std::function<void(QWidget&)> act, bool* opened) {
    // A zero timer fires only once the event loop runs, that is, after the command has opened its
    // modal window and is blocked in it.
    QTimer::singleShot(0, [act = std::move(act), opened] {
        QWidget* window = QApplication::activeModalWidget();
        *opened = window != nullptr;
        if (window == nullptr) {
            return;
        }
        act(*window);
        // act may already have closed the window; only a window still visible is closed with the
        // "Schliessen" button.
        if (window->isVisible()) {
            window->findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
        }
    });
}

} // namespace

void ComparisonWindowTest::choicesAreStoredAndReadOnce() {
    ContextFixture f;
    f.setGross(3000, 0);
    {
        ComparisonWindow w(f.context(), provisionData(f), &f.host());
        QCOMPARE(list(w, 1)->currentText(), QStringLiteral("Direktversicherung"));
        QCOMPARE(list(w, 2)->currentText(), QStringLiteral("Unterstützungskasse"));
        QCOMPARE(list(w, 3)->currentText(), QStringLiteral("Pensionskasse"));
        QCOMPARE(list(w, 1)->count(), 5); // "LAZ-Konto" is hidden
        list(w, 1)->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the window's handler.
        emit list(w, 1)->activated(4);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Unterkopf1"))->text(),
                 QStringLiteral("Entgeltumwandlung"));
        // Becoming active again does not read the stored choice back over the user's.
        w.show();
        QEvent activate(QEvent::WindowActivate);
        // A synthetic activation stands for the user returning to the window.
        QApplication::sendEvent(&w, &activate);
        QCOMPARE(w.choice()[0], std::size_t{4});
        // Esc closes as "&Schließen" does, storing the positions.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
    // The INI holds the list positions at closing time: 4 chosen by the user in list 1, 2 left as
    // it was in list 2.
    QCOMPARE(iniValue(f, "Vergleich", "Reihe1"), QStringLiteral("4"));
    QCOMPARE(iniValue(f, "Vergleich", "Reihe2"), QStringLiteral("2"));
    const common::IniFile ini(common::iniFilePath(f.context().programHome()));
    // A 5 is written straight into the file to see how the next window clamps it.
    QVERIFY(ini.writeString("Vergleich", "Reihe3", "5"));
    ComparisonWindow again(f.context(), provisionData(f), &f.host());
    QCOMPARE(list(again, 1)->currentText(), QStringLiteral("Pensionsfonds"));
    // A stored 5 while "LAZ-Konto" is hidden is the last entry.
    QCOMPARE(list(again, 3)->currentText(), QStringLiteral("Pensionsfonds"));
}

void ComparisonWindowTest::euroViewConvertsAndReleases() {
    ContextFixture f;
    // 2001 gives a DM view; 1.955,83 DM converts to exactly 1.000,00 EUR.
    f.chooseYear(2001);
    f.setGross(1955, 83);
    ComparisonWindow w(f.context(), provisionData(f, 200), &f.host());
    auto* gross = w.findChild<QLabel*>(QStringLiteral("Brutto"));
    QCOMPARE(gross->text(), QStringLiteral("1.955,83 DM"));
    auto* euro = w.findChild<QPushButton*>(QStringLiteral("EUR_Knopf"));
    euro->click();
    QCOMPARE(gross->text(), QStringLiteral("1.000,00  €"));
    // Every amount, differences included, is in EUR.
    for (QLabel* cell : w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Zelle_")))) {
        QVERIFY2(!cell->text().endsWith(QStringLiteral(" DM")), qPrintable(cell->objectName()));
    }
    // The export follows the view: with the euro view on, no DM amount remains in the text.
    QVERIFY(w.exportText().find(" DM") == std::string::npos);
    euro->click();
    QCOMPARE(gross->text(), QStringLiteral("1.955,83 DM"));
    // The 2001 window has no SV-free label; the 2004 test below finds one.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("SVFrei")) == nullptr);
}

void ComparisonWindowTest::textExportIsTheView() {
    ContextFixture f;
    f.setGross(3000, 0);
    ComparisonWindow w(f.context(), provisionData(f), &f.host());
    w.findChild<QPushButton*>(QStringLiteral("TextZwischenablage"))->click();
    // The button puts exactly exportText on the clipboard, CR LF line ends included.
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(w.exportText()));
    QVERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Vergleich zur Altersvorsorge (monatliche Zahlung)\r\n")));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("SVFrei"))->text(),
             QStringLiteral("SV-Frei bis 2008:\n206  €  pro Monat"));
}

void ComparisonWindowTest::printsAPdf() {
    // The PDF's content can only be checked through pdftotext, so without it the test is skipped,
    // not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    ContextFixture f;
    f.setGross(3000, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vergleich.pdf"));
    ComparisonWindow w(f.context(), provisionData(f), &f.host());
    // The fixture's prompts are preset: Ok to the question, then the PDF path to the file request.
    f.prompts().answerQuestion(Answer::Ok);
    f.prompts().answerFile(path);
    w.print();
    QVERIFY(QFile::exists(path));
    QProcess text;
    // -layout keeps the table's columns apart; "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(content.contains(
        QStringLiteral("Übersicht zur zusätzlichen Altersvorsorge (monatliche Zahlung)")));
    QVERIFY(content.contains(QStringLiteral("Pens.-Kasse")));
    // 1.467,12 is the reference payout for a gross of 3000, the same figure the gross comparison
    // command shows.
    QVERIFY(content.contains(QStringLiteral("1.467,12")));

    // Cancel at the question prints nothing.
    f.prompts().answerQuestion(Answer::Cancel);
    // The old file is removed first, so its absence afterwards proves the cancelled print wrote
    // nothing.
    QFile::remove(path);
    w.print();
    QVERIFY(!QFile::exists(path));
}

void ComparisonWindowTest::savesABitmap() {
    ContextFixture f;
    f.setGross(3000, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vergleich.bmp"));
    ComparisonWindow w(f.context(), provisionData(f), &f.host());
    // The window is shown so the grab has the real window size to compare against.
    w.show();
    f.prompts().answerFile(path);
    w.findChild<QPushButton*>(QStringLiteral("GrafikSpeichern"))->click();
    const QImage saved(path);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), app::grabWindowPicture(w).size());
    // A folder that does not exist: the failure is said, nothing is left behind.
    f.prompts().clear();
    const QString missing = dir.filePath(QStringLiteral("fehlt/vergleich.bmp"));
    f.prompts().answerFile(missing);
    w.savePicture();
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Fehler"));
}

void ComparisonWindowTest::wageIncreaseKeepsStoredChoices() {
    ContextFixture f;
    f.setGross(3000, 0);
    {
        ComparisonWindow w(f.context(),
                           compareWageIncreases(f.model().currentCase(), Money::whole(200)),
                           &f.host());
        // A wage-increase comparison has no variant lists, and its row 8 names the increase
        // instead.
        QVERIFY(list(w, 1) == nullptr);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Zeile8"))->text(),
                 QStringLiteral("Lohnerhöhung"));
        w.closeWindow();
    }
    // "-" means no key was written: closing this window stores no list choices.
    QCOMPARE(iniValue(f, "Vergleich", "Reihe1"), QStringLiteral("-"));
}

void ComparisonWindowTest::beforeAfterStoresItsChoice() {
    ContextFixture f;
    f.setGross(3000, 0);
    {
        BeforeAfterWindow w(
            f.context(), compareBeforeAfter(f.model().currentCase(), Money::whole(300)), &f.host());
        auto* choice = w.findChild<QComboBox*>(QStringLiteral("Wahl"));
        QCOMPARE(choice->currentText(), QStringLiteral("Direktversicherung"));
        choice->setCurrentIndex(2);
        emit choice->activated(2);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("AufwandName"))->text(),
                 QStringLiteral("Nettoaufwand für Pensionskasse"));
        w.findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Muster"));
        w.findChild<QPushButton*>(QStringLiteral("TextZwischenablage"))->click();
        // The export puts the name the user typed after "Name:" and a tab.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Name:\tMuster\r\n")));
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    // Esc closed the window and stored choice 2, which the new window reads back.
    QCOMPARE(iniValue(f, "VorNach", "Wahl"), QStringLiteral("2"));
    BeforeAfterWindow again(
        f.context(), compareBeforeAfter(f.model().currentCase(), Money::whole(300)), &f.host());
    QCOMPARE(again.choice(), std::size_t{2});
}

void ComparisonWindowTest::grossComparisonCommandLeavesTheCase() {
    ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    const engine::IncomeProfile before = f.model().profile();
    // Profile and dirty flag are kept to prove afterwards that the comparison left the case
    // untouched.
    const bool dirty = f.model().isDirty();
    // "300" answers the amount request the command asks before opening its window.
    f.prompts().answerInput(QStringLiteral("300"));
    bool opened = false;
    QString reference;
    onNextWindow(
        [&reference](QWidget& w) {
            // The cell is read while the modal window is still open; afterwards it is gone.
            reference = w.findChild<QLabel*>(QStringLiteral("Zelle_10_0"))->text();
        },
        &opened);
    // run returns only after the timer above has closed the window.
    f.commands().run(QStringLiteral("actVergleichBrutto"));
    QVERIFY(opened);
    QCOMPARE(reference, QStringLiteral("1.467,12  €"));
    QVERIFY(f.model().profile() == before);
    QCOMPARE(f.model().isDirty(), dirty);
}

void ComparisonWindowTest::projectionCancelLeavesTheCase() {
    ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    const engine::IncomeProfile before = f.model().profile();
    const bool dirty = f.model().isDirty();
    // A null answer cancels the amount request.
    f.prompts().answerInput(std::nullopt);
    f.commands().run(QStringLiteral("actHochrechnungUKasse"));
    QVERIFY(f.model().profile() == before);
    QCOMPARE(f.model().isDirty(), dirty);
    // A refusal changes nothing either.
    f.model().edit([](engine::Case& c) { c.profile().OneOffPayment = 100; });
    // Captured after the edit, so the comparison below catches only what the command itself
    // changes.
    const engine::IncomeProfile withOneOff = f.model().profile();
    f.commands().run(QStringLiteral("actHochrechnungUKasse"));
    QVERIFY(f.model().profile() == withOneOff);
}

void ComparisonWindowTest::projectionPutsTheContributionIntoTheCase() {
    ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    // Marking the case saved clears the dirty flag, so isDirty afterwards proves the command
    // changed the case.
    f.model().markSaved(QStringLiteral("/tmp/x.ein"));
    const engine::Money payout = f.model().result().Payout;
    // "200,00" is typed with a German decimal comma; No answers "Noch einmal?" and ends the loop.
    f.prompts().answerInput(QStringLiteral("200,00"));
    f.prompts().answerQuestion(Answer::No);
    f.commands().run(QStringLiteral("actHochrechnungUKasse"));
    QVERIFY(f.model().isDirty());
    QCOMPARE(f.model().profile().Deduction2, engine::Deduction2Type::UKasse);
    const engine::Money off = f.model().result().Payout - (payout - engine::Money::whole(200));
    // The payout fell by the 200 waived, to within one cent.
    QVERIFY(off < engine::Money::fromCents(1) && off > engine::Money::fromCents(-1));
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Noch einmal?"));
}

void ComparisonWindowTest::deferredCompensationTool() {
    ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    const app::CaseTool* tool =
        f.context().caseTool(QString::fromLatin1(app::kToolDeferredCompensation));
    QVERIFY(tool != nullptr);
    engine::Case copy = f.model().currentCase();
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        QWidget* w = QApplication::activeModalWidget();
        // Only a modal window named "BAV" counts as the tool's dialog.
        opened = w != nullptr && w->objectName() == QStringLiteral("BAV");
        if (w == nullptr) {
            return;
        }
        QCOMPARE(w->windowTitle(), QStringLiteral("Pensionskasse"));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("Grenze2"))
                    ->text()
                    .contains(QStringLiteral("206  €  pro Monat")));
        w->findChild<QLineEdit*>(QStringLiteral("Betrag"))->setText(QStringLiteral("300"));
        w->findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
    });
    (*tool)(copy, 2);
    QVERIFY(opened);
    // The 300 taken over is both deducted from net pay and entered as the tax-free monthly amount.
    QCOMPARE(copy.profile().NetAdjustment2, -300.0f);
    QCOMPARE(copy.profile().TaxFreeMonthly, 300.0f);
    QCOMPARE(copy.profile().DirectInsuranceExtra, 94.0f);
    QCOMPARE(copy.profile().Deduction2, engine::Deduction2Type::Pensionskasse);
    QCOMPARE(copy.profile().TaxFreeLabel, std::string("davon steuerfrei, Pensionskasse:"));

    // "&Abbrechen" changes nothing.
    const engine::IncomeProfile kept = copy.profile();
    QTimer::singleShot(0, [] {
        QApplication::activeModalWidget()
            ->findChild<QPushButton*>(QStringLiteral("Abbrechen"))
            ->click();
    });
    (*tool)(copy, 0);
    QVERIFY(copy.profile() == kept);
}

void ComparisonWindowTest::deferredCompensationAsksAgainForANonNumber() {
    // A U-Kasse of 150 stands in the case; "1,2,3" and "123,5.7" are refused with the message of
    // the settings dialog's boxes and leave it; 200 replaces it.
    ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    const app::CaseTool* tool =
        f.context().caseTool(QString::fromLatin1(app::kToolDeferredCompensation));
    engine::Case copy = f.model().currentCase();
    // A U-Kasse of 150 is put into the case first, so the test can tell a replacement from an
    // addition.
    applyDeferredCompensation(copy, DialogKind::UKasse, Money::whole(150));
    QStringList stillOpen;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w != nullptr);
        auto* amount = w->findChild<QLineEdit*>(QStringLiteral("Betrag"));
        auto* take = w->findChild<QPushButton*>(QStringLiteral("Uebernehmen"));
        for (const QString& typed : {QStringLiteral("1,2,3"), QStringLiteral("123,5.7")}) {
            amount->setText(typed);
            take->click();
            // A window still visible after "Uebernehmen" means the entry was refused.
            if (w->isVisible()) {
                stillOpen << typed;
            }
        }
        amount->setText(QStringLiteral("200"));
        take->click();
    });
    (*tool)(copy, 0);
    QCOMPARE(stillOpen, (QStringList{QStringLiteral("1,2,3"), QStringLiteral("123,5.7")}));
    const QStringList refusal{QStringLiteral("Bitte im Feld \"Monatliche Zahlung\" eine Zahl von "
                                             "0 bis 99.999,99 eingeben!")};
    // Exactly two prompts: one refusal for each bad entry, and none for the accepted 200.
    QCOMPARE(f.prompts().shown().size(), std::size_t{2});
    QCOMPARE(f.prompts().shown()[0].title, QStringLiteral("Eingabe erforderlich!"));
    QCOMPARE(f.prompts().shown()[0].lines, refusal);
    QCOMPARE(f.prompts().shown()[1].lines, refusal);
    // The 200 replaced the 150 rather than being added to it.
    QCOMPARE(copy.profile().NetAdjustment2, -200.0f);
    QCOMPARE(copy.profile().Deduction2, engine::Deduction2Type::UKasse);
}

} // namespace provision

// QTEST_MAIN creates the QApplication the windows need; the moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(provision::ComparisonWindowTest)
#include "comparison_window_test.moc"
