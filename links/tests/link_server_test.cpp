// The link server with real clients: a program of its own in another process for the protocol,
// the over-long line, the client that never reads and the client of another user; in-process
// sockets for the limits and the values the inputs take.

#include "links/case_link_inputs.h"
#include "links/link_server.h"
#include "links/links_commands.h"

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "presentation/amount_text.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace links {

namespace {

// Waits with the event loop running (the server answers from it); false on timeout.
template <typename Done> bool waitUntil(Done done, int milliseconds) {
    // QTest::qWait runs the event loop, which the in-process server needs in order to accept, read
    // and answer while the test waits.
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(2);
    }
    return true;
}

} // namespace

// Each test slot gets a fresh case, temporary runtime folder and server from init. cleanup drops
// the server first, then its folder, then the fixture whose context the inputs refer to.
class LinkServerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clientInAnotherProcess();
    void overLongLineClosesOnlyThatConnection();
    void clientThatNeverReadsIsDropped();
    void clientOfAnotherUserIsRefused();
    void pokeDuringEuroViewIsBusy();
    void pokedValues();
    void limitsOfConnectionsAndAdvises();
    void liveServerIsNeverTakenOver();

private:
    QStringList runClient(const QStringList& steps, const QStringList& prefix = {});
    QByteArray exchange(QLocalSocket& socket, const QByteArray& lines, int answers);
    LinkServer& server() { return *m_holder->findChild<LinkServer*>(); }
    QString socketPath() const { return QString::fromStdString(m_path.string()); }

    std::unique_ptr<app::ContextFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QObject> m_holder;
    std::filesystem::path m_path;
};

// Gross 2000 gives the example case with wage tax 266,33. The socket must be named after the
// application and carry mode 0600, so only its owner can connect through the file.
void LinkServerTest::init() {
    m_fixture = std::make_unique<app::ContextFixture>();
    m_fixture->setGross(2000, 0);
    m_runtime = std::make_unique<QTemporaryDir>();
    m_holder = startLinkServer(m_fixture->context(), m_runtime->path().toStdString());
    QVERIFY(m_holder);
    m_path = server().path();
    QCOMPARE(QString::fromStdString(m_path.filename().string()), QStringLiteral("gehaltor.link"));
    struct stat info {};
    QCOMPARE(::lstat(m_path.c_str(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
}

void LinkServerTest::cleanup() {
    m_holder.reset();
    m_runtime.reset();
    m_fixture.reset();
}

// prefix puts a launcher before the client program; takeFirst makes the first argument the
// program. The wait keeps the event loop running, because the server lives in this process and
// answers only from it. A timeout gives one marker line instead of the output.
QStringList LinkServerTest::runClient(const QStringList& steps, const QStringList& prefix) {
    QProcess process;
    QStringList arguments = prefix;
    arguments << QStringLiteral(LINK_TEST_CLIENT) << socketPath() << steps;
    process.start(arguments.takeFirst(), arguments);
    if (!waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
        return {QStringLiteral("client timed out")};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns whatever arrived, even after the 5 s timeout, so a failed comparison shows the partial
// answer.
QByteArray LinkServerTest::exchange(QLocalSocket& socket, const QByteArray& lines, int answers) {
    socket.write(lines);
    QByteArray read;
    // The comma expression appends the new bytes first, then counts the LFs seen so far.
    waitUntil([&] { return (read += socket.readAll(), read.count('\n') >= answers); }, 5000);
    return read;
}

// ADVISE answers OK and the current value. The POKE answers OK, and the recalculation then pushes
// the new wage tax, hence "read:2" twice. REQUEST gives the gross with two decimals, and EOF means
// the server closed after TERMINATE.
void LinkServerTest::clientInAnotherProcess() {
    const QStringList lines =
        runClient({"send:INITIATE gehaltor Form1", "read:1", "send:ADVISE SteuernDDE", "read:2",
                   "send:POKE DDE 2500", "read:2", "send:REQUEST DDE", "read:1", "send:TERMINATE",
                   "read:1", "eof"});
    const QString newTax = QString::fromStdString(presentation::fixedText(
        m_fixture->model().result().WageTaxMonthly, common::NumberFormat::german()));
    QVERIFY(newTax != QStringLiteral("266,33"));
    QCOMPARE(lines, (QStringList{"OK", "OK", "DATA SteuernDDE 266,33", "OK",
                                 "DATA SteuernDDE " + newTax, "DATA DDE 2500,00", "OK", "EOF"}));
    QCOMPARE(m_fixture->model().directGrossInput(), engine::Money::whole(2500));
    QVERIFY(m_fixture->model().isDirty());
}

// The 300-byte line is answered with line-too-long and ends only that connection. The 256-byte
// line is plain garbage, answered ERR syntax, and the same connection goes on to INITIATE and
// REQUEST.
void LinkServerTest::overLongLineClosesOnlyThatConnection() {
    QCOMPARE(runClient({"send:INITIATE gehaltor Form1", "read:1", "long:300", "eof"}),
             (QStringList{"OK", "ERR line-too-long", "EOF"}));
    // A line of exactly the limit is a line like any other.
    QCOMPARE(runClient({"long:256", "read:1", "send:INITIATE gehaltor Form1", "read:1",
                        "send:REQUEST DDESoli", "read:1"}),
             (QStringList{"ERR syntax", "OK",
                          "DATA DDESoli " + QString::fromStdString(presentation::fixedText(
                                                m_fixture->model().result().SoliMonthly,
                                                common::NumberFormat::german()))}));
    // The server notices the clients' exit only through its event loop, so the count is polled.
    QTRY_COMPARE(server().connectionCount(), 0);
}

// A timer samples the backlog every millisecond while the client floods requests without reading.
// The backlog may exceed kMaxBacklogBytes by at most one line before the server cuts the client
// off, which the client reports as its only output line.
void LinkServerTest::clientThatNeverReadsIsDropped() {
    qint64 largest = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this,
            [&] { largest = std::max(largest, server().backlogBytes()); });
    watch.start(1);
    const QStringList lines =
        runClient({"send:INITIATE gehaltor Form1", "flood:400000:REQUEST SteuernDDE"});
    watch.stop();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(QStringLiteral("cut after ")), qPrintable(lines.front()));
    QVERIFY2(largest <= static_cast<qint64>(kMaxBacklogBytes + kMaxLineBytes),
             qPrintable(QString::number(largest)));
    QTRY_COMPARE(server().connectionCount(), 0);
    // The server goes on serving.
    QCOMPARE(runClient({"send:INITIATE gehaltor Form1", "read:1"}), QStringList{"OK"});
}

// Runs only as root with setpriv, to start the client as user and group 65534. Folder 0711 and
// socket 0666 let that user reach the socket, so only the server's peer check can refuse it. The
// gross staying at 2000 shows the POKE had no effect.
void LinkServerTest::clientOfAnotherUserIsRefused() {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        QSKIP("setpriv is not installed");
    }
    if (::getuid() != 0) {
        QSKIP("only root can run a client as another user");
    }
    // Open the way to the socket, so that only the server's own check stands in between; the
    // client program is copied where that user may run it.
    QTemporaryDir programs;
    const QString client = programs.filePath(QStringLiteral("link_test_client"));
    QVERIFY(QFile::copy(QStringLiteral(LINK_TEST_CLIENT), client));
    ::chmod(programs.path().toLocal8Bit().constData(), 0755);
    ::chmod(client.toLocal8Bit().constData(), 0755);
    ::chmod(m_runtime->path().toLocal8Bit().constData(), 0711);
    ::chmod(m_path.c_str(), 0666);
    QProcess process;
    process.start(setpriv,
                  {"--reuid=65534", "--regid=65534", "--clear-groups", client, socketPath(),
                   "send:INITIATE gehaltor Form1", "read:1", "send:POKE DDE 9000", "eof"});
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 20000);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Its lines go nowhere ("send failed" once the server has closed); it only hears the refusal.
    QVERIFY2(lines.contains(QStringLiteral("ERR access-denied")), qPrintable(lines.join('|')));
    QVERIFY(!lines.contains(QStringLiteral("OK")));
    QCOMPARE(lines.back(), QStringLiteral("EOF"));
    QCOMPARE(m_fixture->model().directGrossInput(), engine::Money::whole(2000));
}

// markSaved makes the case clean before the euro view is switched on. Both POKEs are answered busy
// while REQUEST is still served, and the case stays unchanged and not dirty.
void LinkServerTest::pokeDuringEuroViewIsBusy() {
    m_fixture->model().selectYear(engine::CalcYear::fromYear(2001), false);
    m_fixture->setGross(4000, 0);
    m_fixture->model().markSaved(QStringLiteral("/tmp/fall.ein"));
    m_fixture->model().setEuroDisplayMode(true);
    QCOMPARE(runClient({"send:INITIATE gehaltor Form1", "read:1", "send:POKE DDE 2500", "read:1",
                        "send:POKE DDEStK 3", "read:1", "send:REQUEST DDE", "read:1"}),
             (QStringList{"OK", "ERR busy", "ERR busy", "DATA DDE 4000,00"}));
    QCOMPARE(m_fixture->model().directGrossInput(), engine::Money::whole(4000));
    QCOMPARE(m_fixture->model().profile().TaxClass, 1);
    QVERIFY(!m_fixture->model().isDirty());
}

// Every row restarts the server and case through cleanup and init, so rows do not see each other's
// changes.
void LinkServerTest::pokedValues() {
    const struct Row {
        const char* name;
        const char* line;
        const char* answer;
        engine::Money gross;
        int taxClass;
        float children;
        const char* message; // the message box that follows, or nullptr
    } rows[] = {
        {"gross", "POKE DDE 2.500,50", "OK", engine::Money::fromCents(250050), 1, 0, nullptr},
        {"gross with a point", "POKE DDE 2500.5", "OK", engine::Money::fromCents(250050), 1, 0,
         nullptr},
        {"gross above the bars", "POKE DDE 35000", "OK", engine::Money::whole(35000), 1, 0,
         "Bei Betätigung des Reglers springt der eingegebene Wert zurück!"},
        {"gross too large", "POKE DDE 100000", "ERR refused", engine::Money::whole(2000), 1, 0,
         "Maximal ist Eingabe von 99.999,99  € möglich!!"},
        {"exponent", "POKE DDE 1e5", "ERR bad-value", engine::Money::whole(2000), 1, 0, nullptr},
        {"negative", "POKE DDE -5", "ERR bad-value", engine::Money::whole(2000), 1, 0, nullptr},
        {"nan", "POKE DDE nan", "ERR bad-value", engine::Money::whole(2000), 1, 0, nullptr},
        {"class 9", "POKE DDEStK 9", "OK", engine::Money::whole(2000), 6, 0, nullptr},
        {"class 0", "POKE DDEStK 0", "OK", engine::Money::whole(2000), 1, 0, nullptr},
        {"class text", "POKE DDEStK drei", "ERR bad-value", engine::Money::whole(2000), 1, 0,
         nullptr},
        {"children", "POKE MehrKind 1,5", "OK", engine::Money::whole(2000), 1, 1.5f, nullptr},
        {"children negative", "POKE MehrKind -1", "ERR bad-value", engine::Money::whole(2000), 1, 0,
         nullptr},
        {"output item", "POKE SteuernDDE 5", "ERR read-only", engine::Money::whole(2000), 1, 0,
         nullptr},
    };
    for (const Row& row : rows) {
        const app::TableRow name(QString::fromLatin1(row.name));
        cleanup();
        init();
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        QVERIFY(socket.waitForConnected(2000));
        const QByteArray answers =
            exchange(socket, QByteArray("INITIATE gehaltor Form1\n") + row.line + "\n", 2);
        QCOMPARE(answers, QByteArray("OK\n") + row.answer + "\n");
        QCOMPARE(m_fixture->model().directGrossInput(), row.gross);
        QCOMPARE(m_fixture->model().profile().TaxClass, row.taxClass);
        QCOMPARE(m_fixture->model().profile().ChildAllowances, row.children);
        if (row.message != nullptr) {
            QTRY_COMPARE(m_fixture->prompts().shown().size(), std::size_t{1});
            QCOMPARE(m_fixture->prompts().shown().front().lines.join(QString()),
                     QString::fromUtf8(row.message));
            QCOMPARE(m_fixture->prompts().shown().front().title,
                     QStringLiteral("Brutto-Einkommen"));
        } else {
            // Gives any late message box time to appear before checking that none was shown.
            QTest::qWait(10);
            QVERIFY(m_fixture->prompts().shown().empty());
        }
    }
}

// The extra client still connects at socket level, but it is told too-many-connections and is not
// counted.
void LinkServerTest::limitsOfConnectionsAndAdvises() {
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (std::size_t i = 0; i < kMaxConnections; ++i) {
        sockets.push_back(std::make_unique<QLocalSocket>());
        sockets.back()->connectToServer(socketPath());
        QVERIFY(sockets.back()->waitForConnected(2000));
    }
    QTRY_COMPARE(server().connectionCount(), static_cast<int>(kMaxConnections));
    QLocalSocket extra;
    extra.connectToServer(socketPath());
    QVERIFY(extra.waitForConnected(2000));
    QByteArray refused;
    QTRY_VERIFY((refused += extra.readAll()).contains('\n'));
    QCOMPARE(refused, QByteArray("ERR too-many-connections\n"));
    QCOMPARE(server().connectionCount(), static_cast<int>(kMaxConnections));

    QLocalSocket& first = *sockets.front();
    QByteArray advise = "INITIATE gehaltor Form1\n";
    for (const char* item : {"SteuernDDE", "DDESoli", "DDEKi", "DDE", "DDEStK", "MehrKind"}) {
        advise += QByteArray("ADVISE ") + item + "\n";
    }
    // Every one of the six items: OK and its value; a seventh advise of one of them is harmless.
    const QByteArray answers = exchange(first, advise + "ADVISE DDE\n", 1 + 12 + 2);
    QCOMPARE(answers.count("OK\n"), 8);
    QVERIFY(!answers.contains("ERR"));
    // A change pushes only the items whose value changed, once.
    QByteArray pushed;
    // Class 3 changes DDEStK; the 50 ms wait catches any duplicate push. The gross is unchanged,
    // so "DATA DDE " (with its blank, unlike DDEStK) must not appear.
    m_fixture->model().chooseTaxClass(3);
    QTRY_VERIFY((pushed += first.readAll()).contains("DATA DDEStK 3\n"));
    QTest::qWait(50);
    pushed += first.readAll();
    QCOMPARE(pushed.count("DATA DDEStK"), 1);
    QVERIFY(!pushed.contains("DATA DDE "));
}

// After the refused second start the first server still answers. The holder is then reset, so that
// server is gone before the next start.
void LinkServerTest::liveServerIsNeverTakenOver() {
    // A second start beside the live server leaves it alone.
    app::ContextFixture other;
    QVERIFY(!startLinkServer(other.context(), m_runtime->path().toStdString()));
    QCOMPARE(runClient({"send:INITIATE gehaltor Form1", "read:1"}), QStringList{"OK"});

    // A socket left by a crash (no one listens) is removed and the name taken.
    m_holder.reset();
    QTemporaryDir folder;
    const std::string dead = folder.filePath(QStringLiteral("gehaltor.link")).toStdString();
    // bind creates the socket file; closing without listen leaves a file that no one listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The size minus one keeps the final byte of the zeroed address as the terminating zero.
    std::strncpy(address.sun_path, dead.c_str(), sizeof address.sun_path - 1);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(startLinkServer(other.context(), folder.path().toStdString()));

    // A folder open to others gets no server.
    QTemporaryDir open;
    ::chmod(open.path().toLocal8Bit().constData(), 0755);
    // Mode 0755 gives others read access to the folder, so isOwnPrivateFolder fails and no server
    // starts.
    QVERIFY(!startLinkServer(other.context(), open.path().toStdString()));
}

} // namespace links

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(links::LinkServerTest)
#include "link_server_test.moc"
