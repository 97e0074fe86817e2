// The "&Ansicht" switches: each flips its tick, acts on the window and is written to
// GEHALTOR.INI at once; "ohne &Warnungen" asks first.

#include "app/tests/window_fixture.h"
#include "app_shared/testing/table_row.h"
#include "common/ini_file.h"
#include "common/program_home.h"

#include <QTest>

namespace app {

// Each slot builds its own WindowFixture and reads back the INI file at programHome() after the
// window's commands act.
class ViewCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void switchesAreWrittenAtOnce();
    void warningsSwitchAsksFirst();
    void eurInsteadOfSymbolChangesTheUnit();
    void explanationLineAndToolbarResizeTheWorkArea();
};

namespace {

// "<unset>" is the default returned for a missing key, which tells "never written" apart from a
// written "0". At most 32 characters are read.
std::string iniValue(const char* key) {
    const common::IniFile file(common::iniFilePath(common::programHome()));
    return file.readString("Warnungen", key, "<unset>", 32);
}

} // namespace

// Each switch starts unset in the INI. One trigger flips its tick and writes that switch's own
// value: "-1", "0" or "1".
void ViewCommandsTest::switchesAreWrittenAtOnce() {
    struct Row {
        const char* action;
        const char* key;
        const char* on;
    };
    const Row rows[] = {{"actEurStattSymbol", "Zeichen", "-1"},
                        {"actAnpassenWechsel", "Wechsel", "0"},
                        {"actAgEffekt", "AG", "1"}};
    // A single fixture serves all rows, so later rows see the earlier writes; the keys differ, so
    // each key is still unset when its row checks it.
    WindowFixture f;
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromLatin1(row.action));
        QAction* action = f.action(QString::fromLatin1(row.action));
        const bool before = action->isChecked();
        QCOMPARE(iniValue(row.key), std::string("<unset>"));
        action->trigger();
        QCOMPARE(action->isChecked(), !before);
        QCOMPARE(iniValue(row.key), std::string(row.on));
    }
}

// Answering No to the question turns warnings off. The action becomes checked, the prompts report
// warningsOff and the INI holds "-1". Answering Yes later reverses this and writes "0".
void ViewCommandsTest::warningsSwitchAsksFirst() {
    WindowFixture f;
    QAction* warnings = f.action(QStringLiteral("actOhneWarnungen"));
    f.prompts().answerQuestion(Answer::No);
    warnings->trigger();
    const ShownPrompt& question = f.prompts().shown().back();
    QCOMPARE(question.kind, ShownPrompt::Kind::Question);
    QCOMPARE(question.title, QStringLiteral("Wichtiger Hinweis"));
    QCOMPARE(question.lines.size(), qsizetype{8});
    QCOMPARE(question.lines.back(), QStringLiteral("Sollen die Warnhinweise angezeigt werden?"));
    QVERIFY(warnings->isChecked());
    QVERIFY(f.prompts().warningsOff());
    QCOMPARE(iniValue("Warnen"), std::string("-1"));

    // With warnings off, choosing 2005 says nothing.
    f.prompts().clear();
    f.chooseYear(2005);
    QVERIFY(f.prompts().shown().empty());

    f.prompts().answerQuestion(Answer::Yes);
    warnings->trigger();
    QVERIFY(!warnings->isChecked());
    QCOMPARE(iniValue("Warnen"), std::string("0"));
    // Returning to 2004 first makes the next choice of 2005 a change again. Clearing afterwards
    // leaves only that choice's notice to count.
    f.chooseYear(2004);
    f.prompts().clear();
    f.chooseYear(2005);
    QCOMPARE(f.prompts().shown().size(), std::size_t{1});
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Bitte beachten!"));
}

// The EUR switch turns "2.500,00  €" into "2.500,00EUR" and the unit label into "EUR". A DM year
// such as 1999 still shows "DM".
void ViewCommandsTest::eurInsteadOfSymbolChangesTheUnit() {
    WindowFixture f;
    f.setGross(2500, 0);
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("2.500,00  €"));
    f.action(QStringLiteral("actEurStattSymbol"))->trigger();
    QCOMPARE(f.text(QStringLiteral("BruttoEinkommen")), QStringLiteral("2.500,00EUR"));
    QCOMPARE(f.text(QStringLiteral("lblGeldEinheit")), QStringLiteral("EUR"));
    f.chooseYear(1999);
    QCOMPARE(f.text(QStringLiteral("lblGeldEinheit")), QStringLiteral("DM"));
}

void ViewCommandsTest::explanationLineAndToolbarResizeTheWorkArea() {
    WindowFixture f;
    QWidget* workArea = f.find(QStringLiteral("Bild1"));
    QWidget* comment = f.find(QStringLiteral("Kommentar"));
    // Heights in twips: work area 5835 with both bars, comment box 705.
    QCOMPARE(workArea->height(), 5835 / 15);
    QCOMPARE(comment->height(), 705 / 15);
    f.action(QStringLiteral("actErlaeuterungszeile"))->trigger();
    QCOMPARE(workArea->height(), 6240 / 15);
    QCOMPARE(comment->height(), 1110 / 15);
    QVERIFY(!f.find(QStringLiteral("lblStatus"))->isVisible());
    f.action(QStringLiteral("actSymbolleiste"))->trigger();
    QCOMPARE(workArea->height(), 6630 / 15);
    QCOMPARE(comment->height(), 1500 / 15);
    f.action(QStringLiteral("actErlaeuterungszeile"))->trigger();
    QCOMPARE(workArea->height(), 6225 / 15);
    QCOMPARE(comment->height(), 1095 / 15);
}

} // namespace app

QTEST_MAIN(app::ViewCommandsTest)
#include "view_commands_test.moc"
