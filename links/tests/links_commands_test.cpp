// The commands of "Zwischenablage" and "Fernsteuerung/DDE" on a case without the main window:
// the texts and the link reference on the clipboard, the window pictures, and "Einfügen" linked
// to another program's link server (here a second calculator case under another name).

#include "links/case_link_inputs.h"
#include "links/clipboard_texts.h"
#include "links/link_protocol.h"
#include "links/link_server.h"
#include "links/links_commands.h"

#include "app_shared/testing/context_fixture.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace links {

class LinksCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textsOnTheClipboard();
    void copyPutsValueAndReference();
    void insertNeedsALinkReference();
    void insertFollowsAnotherProgram();
    void pictureSavedAsBmp();
    void pictureOnTheClipboard();
    void clipboardSeenByAnotherProcess();

private:
    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    void putReference(const QByteArray& reference);

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<app::ContextFixture> m_fixture;
};

// Each test gets its own temporary folder as XDG_RUNTIME_DIR, set before the fixture is built, and
// a gross of 2000 euros and 0 cents. The second argument of setGross is cents, as 3000, 50 giving
// 300050 cents shows below. The fixed texts "2.000,00  €" and "266,33" in the tests rest on this
// gross.
void LinksCommandsTest::init() {
    m_runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
    m_fixture = std::make_unique<app::ContextFixture>();
    registerCommands(m_fixture->commands(), m_fixture->context());
    m_fixture->setGross(2000, 0);
}

// The fixture goes first, while the runtime folder still exists; the folder is then removed, since
// a QTemporaryDir deletes itself when destroyed.
void LinksCommandsTest::cleanup() {
    m_fixture.reset();
    m_runtime.reset();
}

// Puts "123" as plain text next to the link reference under kLinkMimeType. The clipboard takes
// ownership of the QMimeData, so it is not deleted here.
void LinksCommandsTest::putReference(const QByteArray& reference) {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("123"));
    data->setData(QString::fromLatin1(kLinkMimeType.data(), kLinkMimeType.size()), reference);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The first five expected texts come from the same text builders the commands should use; the last
// two are fixed values for the 2000 euro gross.
void LinksCommandsTest::textsOnTheClipboard() {
    app::CommandBoard& commands = m_fixture->commands();
    const engine::Case& c = m_fixture->model().currentCase();
    // The first field is the employer view: it becomes true below, once the model is switched to
    // the employer view.
    const TextView view{false, false, common::NumberFormat::german()};
    const struct {
        const char* id;
        std::string text;
    } rows[] = {
        {"actFreibetraegeUebernehmen", allowancesText(c, view)},
        {"actAbgabenUebernehmen", deductionsText(c, view)},
        {"actBeidesUebernehmen", bothText(c, view)},
        {"actBruttoUndNetto", grossAndNetText(c, view)},
        {"actNetto", netText(c, view)},
        {"actBruttowert", "2.000,00  €"},
        {"actLohnsteuer", "266,33"},
    };
    for (const auto& row : rows) {
        // Cleared before each command, so a text left by the previous row cannot pass the
        // comparison.
        QGuiApplication::clipboard()->clear();
        commands.run(QString::fromLatin1(row.id));
        QCOMPARE(clipboardText(), QString::fromStdString(row.text));
    }
    // The right click on NettoE gives what "&Netto" gives, in the employer view too.
    m_fixture->model().setEmployerView(true);
    QGuiApplication::clipboard()->clear();
    // The click on NettoE is compared with netText built from the unchanged view, so the employer
    // view does not alter this text.
    QVERIFY(commands.click(QStringLiteral("NettoE"), Qt::RightButton));
    QCOMPARE(clipboardText(), QString::fromStdString(netText(c, view)));
    commands.run(QStringLiteral("actAbgabenUebernehmen"));
    QCOMPARE(clipboardText(),
             QString::fromStdString(deductionsText(c, {true, false, view.format})));
    // Rows are separated by CRLF and label and value by a tab; the "Personalkosten" row is
    // expected only in the employer view.
    QVERIFY(clipboardText().contains(QStringLiteral("\r\nPersonalkosten:\t")));
}

// Each copy command puts a reference of the form "gehaltor|Form1!<item>" under kLinkMimeType, one
// item per value.
void LinksCommandsTest::copyPutsValueAndReference() {
    const struct {
        const char* id;
        const char* reference;
    } rows[] = {{"actKopierenLohnsteuer", "gehaltor|Form1!SteuernDDE"},
                {"actKopierenSoli", "gehaltor|Form1!DDESoli"},
                {"actKopierenKirchenSt", "gehaltor|Form1!DDEKi"}};
    for (const auto& row : rows) {
        m_fixture->commands().run(QString::fromLatin1(row.id));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->data(QString::fromLatin1(kLinkMimeType.data(), kLinkMimeType.size())),
                 QByteArray(row.reference));
    }
    m_fixture->commands().run(QStringLiteral("actKopierenLohnsteuer"));
    // The same copy also leaves the value as plain text, equal to what actLohnsteuer puts there.
    QCOMPARE(clipboardText(), QStringLiteral("266,33"));
}

void LinksCommandsTest::insertNeedsALinkReference() {
    app::CommandBoard& commands = m_fixture->commands();
    // Plain text only: nothing happens.
    QGuiApplication::clipboard()->setText(QStringLiteral("tabelle|Form1!DDE"));
    // The clipboard holds a reference-like string, but only as plain text, without kLinkMimeType
    // data.
    for (const char* id : {"actEinfuegenBrutto", "actEinfuegenStKlasse", "actEinfuegenKinder"}) {
        commands.run(QString::fromLatin1(id));
    }
    // Gives queued work time to run, so a prompt shown later would still be caught by the check
    // below.
    QTest::qWait(20);
    QVERIFY(m_fixture->prompts().shown().empty());
    // Our own outputs are refused with a message.
    commands.run(QStringLiteral("actKopierenLohnsteuer"));
    commands.run(QStringLiteral("actEinfuegenBrutto"));
    QCOMPARE(m_fixture->prompts().shown().size(), std::size_t{1});
    QCOMPARE(m_fixture->prompts().shown().front().title, QStringLiteral("Abbruch"));
    QCOMPARE(m_fixture->model().directGrossInput(), engine::Money::whole(2000));
}

// The link is followed through a real LinkServer for a second fixture, so every check waits with
// QTRY_COMPARE for the value to arrive.
void LinksCommandsTest::insertFollowsAnotherProgram() {
    // Another program: a second case served under the name "tabelle" in our runtime folder.
    app::ContextFixture source;
    source.setGross(2500, 0);
    CaseLinkInputs sourceInputs(source.context());
    LinkServer sourceServer(source.model(), sourceInputs);
    // The server runs in the same runtime folder that init set, under "tabelle", the program name
    // used in the references below.
    QVERIFY(sourceServer.start(m_runtime->path().toStdString(), QStringLiteral("tabelle")));
    app::CaseModel& model = m_fixture->model();

    putReference("tabelle|Form1!DDE");
    m_fixture->commands().run(QStringLiteral("actEinfuegenBrutto"));
    QTRY_COMPARE(model.directGrossInput(), engine::Money::whole(2500));
    // A value taken over from a link marks the case as changed.
    QVERIFY(model.isDirty());
    // Changing the source after the insert reaches this case too, so the link stays live: 3000
    // euros and 50 cents arrive as 300050 cents.
    source.setGross(3000, 50);
    QTRY_COMPARE(model.directGrossInput(), engine::Money::fromCents(300050));

    putReference("tabelle|Form1!DDEStK");
    m_fixture->commands().run(QStringLiteral("actEinfuegenStKlasse"));
    source.model().chooseTaxClass(3);
    QTRY_COMPARE(model.profile().TaxClass, 3);

    // During the Euro view a linked value waits, the latest one only, and comes after it.
    model.setEuroDisplayMode(true);
    source.setGross(3100, 0);
    source.setGross(3200, 0);
    QTest::qWait(400);
    // After 400 ms neither 3100 nor 3200 has been applied; the value is still the one from before
    // the Euro view.
    QCOMPARE(model.directGrossInput(), engine::Money::fromCents(300050));
    model.setEuroDisplayMode(false);
    QTRY_COMPARE(model.directGrossInput(), engine::Money::whole(3200));

    // A reference to a program that is not running links nothing and says nothing.
    putReference("keiner|Form1!DDE");
    m_fixture->commands().run(QStringLiteral("actEinfuegenBrutto"));
    QTest::qWait(20);
    QVERIFY(m_fixture->prompts().shown().empty());
}

// The host window is shown and exposed first, so there is a painted window to grab.
void LinksCommandsTest::pictureSavedAsBmp() {
    QWidget& window = m_fixture->host();
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fenster.bmp"));
    // Sets the path the next save dialog returns.
    m_fixture->prompts().answerFile(path);
    m_fixture->commands().run(QStringLiteral("actGrafikSpeichern"));
    // A busy cursor is set at once, and the file does not exist yet; it appears within 5 s, after
    // which the cursor is gone.
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QVERIFY(!QFile::exists(path)); // not before the pause
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    const QImage saved(path, "bmp");
    // The picture has the size of the frame geometry, so it includes the window frame.
    QCOMPARE(saved.size(), window.frameGeometry().size());
    // The save dialog itself is recorded in shown() under its title.
    QCOMPARE(m_fixture->prompts().shown().back().title, QStringLiteral("Grafik speichern"));

    // Cancelled: no file. A folder that does not exist: a message and no file.
    m_fixture->prompts().answerFile(QString());
    m_fixture->commands().run(QStringLiteral("actGrafikSpeichern"));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor() == nullptr, 5000);
    const QString missing = folder.filePath(QStringLiteral("fehlt/fenster.bmp"));
    m_fixture->prompts().answerFile(missing);
    const std::size_t before = m_fixture->prompts().shown().size();
    m_fixture->commands().run(QStringLiteral("actGrafikSpeichern"));
    // The two new entries are the save dialog and the "Fehler" message for the folder that does
    // not exist.
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->prompts().shown().size() == before + 2, 5000);
    QCOMPARE(m_fixture->prompts().shown().back().title, QStringLiteral("Fehler"));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void LinksCommandsTest::pictureOnTheClipboard() {
    QWidget& window = m_fixture->host();
    window.resize(300, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->clear();
    m_fixture->commands().run(QStringLiteral("actAlsGrafik"));
    // The image arrives after a delay, so the test waits up to 5 s; it also has the frame
    // geometry's size.
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->image().isNull(), 5000);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), window.frameGeometry().size());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void LinksCommandsTest::clipboardSeenByAnotherProcess() {
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    // Runs only on X11 with xclip installed, since xclip reads the clipboard as another process.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || xclip.isEmpty()) {
        QSKIP("needs an X display (Xvfb) and xclip");
    }
    // Reads the clipboard contents of one target through xclip and returns its standard output.
    const auto read = [&](const QString& type) {
        QProcess process;
        process.start(xclip, {"-o", "-selection", "clipboard", "-t", type});
        // The clipboard is served from this event loop.
        QDeadlineTimer deadline(10000);
        // QProcess::waitForFinished would block this thread's event loop, and with it the
        // clipboard answer that xclip waits for; waiting in 5 ms steps keeps events running for up
        // to 10 s.
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(5);
        }
        return process.readAllStandardOutput();
    };
    m_fixture->commands().run(QStringLiteral("actLohnsteuer"));
    QCOMPARE(read(QStringLiteral("UTF8_STRING")), QByteArray("266,33"));
    m_fixture->commands().run(QStringLiteral("actBruttowert"));
    // The euro sign checks that the text is offered as UTF-8 to other programs.
    QCOMPARE(QString::fromUtf8(read(QStringLiteral("UTF8_STRING"))), QStringLiteral("2.000,00  €"));
    m_fixture->commands().run(QStringLiteral("actKopierenSoli"));
    // The link reference is readable by another process under the same MIME type.
    QCOMPARE(read(QString::fromLatin1(kLinkMimeType.data(), kLinkMimeType.size())),
             QByteArray("gehaltor|Form1!DDESoli"));

    QWidget& window = m_fixture->host();
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->clear();
    m_fixture->commands().run(QStringLiteral("actAlsGrafik"));
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->image().isNull(), 5000);
    // The image is offered to other processes as PNG and decodes to the window frame's size.
    const QImage png = QImage::fromData(read(QStringLiteral("image/png")), "png");
    QCOMPARE(png.size(), window.frameGeometry().size());
}

} // namespace links

// Creates the application object and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(links::LinksCommandsTest)
#include "links_commands_test.moc"
