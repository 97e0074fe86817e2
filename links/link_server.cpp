/*
 * Runs the local link server. It listens on a socket in the given folder, takes connections only
 * from processes of the same user, parses one command per line and answers through send. After
 * each recalculation it pushes the changed values of advised items. m_connections owns one record
 * per socket; drop removes a record before its socket closes, so readFrom, the socket lambdas and
 * receiveLine look the socket up again through find and stop once it is gone. While a POKE runs,
 * m_inCommand defers pushAll, so the OK or ERR answer goes out before the DATA lines the new
 * calculation brings.
 */
#include "links/link_server.h"

#include "links/case_link_inputs.h"
#include "links/runtime_socket.h"

#include "app_shared/case_model.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace links {

namespace {

// A closed connection gets this long to take its last line before it is cut.
constexpr int kCloseGraceMilliseconds = 2000;
// Whether another server answers at a socket: a probe connection of this length.
constexpr int kProbeMilliseconds = 500;
// What a connection buffers of unread input: a few lines.
constexpr qint64 kReadBufferBytes = 4 * 1024;

// Used for INITIATE, so application and topic match in any case: "FORM1" matches Form1.
bool sameIgnoringCase(const std::string& a, std::string_view b) {
    return QString::fromStdString(a).compare(
               QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
               Qt::CaseInsensitive) == 0;
}

// Closes socket once what was written has gone (or after the grace time) and deletes it.
void closeGracefully(QLocalSocket* socket) {
    // After the grace time, abort forces the disconnect that deletes the socket. The timer is tied
    // to the socket, so it is dropped if the socket goes first.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kCloseGraceMilliseconds, socket, &QLocalSocket::abort);
    socket->disconnectFromServer();
    // An already unconnected socket will send no disconnected signal, so it is deleted here.
    if (socket->state() == QLocalSocket::UnconnectedState) {
        socket->deleteLater();
    }
}

// Used before any connection record exists. The ERR line is written first and then given the grace
// time to go out.
void refuse(QLocalSocket* socket, Error error) {
    const std::string line = errorLine(error);
    socket->write(line.data(), static_cast<qint64>(line.size()));
    closeGracefully(socket);
}

} // namespace

LinkServer::LinkServer(app::CaseModel& model, CaseLinkInputs& inputs, QObject* parent)
    : QObject(parent), m_model(model), m_inputs(inputs) {
    // Every recalculation triggers a push to all connections.
    connect(&m_model, &app::CaseModel::recalculated, this, &LinkServer::pushAll);
}

LinkServer::~LinkServer() {
    // Signals are cut before abort, so no lambda runs drop or readFrom on a server being
    // destroyed.
    for (const auto& connection : m_connections) {
        connection->socket->disconnect(this);
        connection->socket->abort();
        delete connection->socket;
    }
    m_connections.clear();
    if (m_server && m_server->isListening()) {
        m_server->close();
    }
}

bool LinkServer::start(const std::filesystem::path& folder, const QString& application) {
    if (!isApplicationName(application.toStdString()) || !isOwnPrivateFolder(folder)) {
        return false;
    }
    m_application = application;
    m_path = socketPath(folder, application.toStdString());
    const QString name = QString::fromStdString(m_path.string());
    struct stat info {};
    // lstat looks at the path itself, not at a link target. An existing entry is reused only if it
    // passes the own-socket check.
    if (::lstat(m_path.c_str(), &info) == 0) {
        if (!isOwnSocket(m_path)) {
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(name);
        // An answer within 500 ms means another server is live, so start fails and leaves it
        // alone. Otherwise the stale socket is removed.
        if (probe.waitForConnected(kProbeMilliseconds)) {
            // A live server keeps its name.
            probe.abort();
            return false;
        }
        ::unlink(m_path.c_str());
    }
    m_server = new QLocalServer(this);
    // Bound in place, not through a temporary name that a rename would put over a live socket.
    m_server->setSocketOptions(QLocalServer::NoOptions);
    m_server->setMaxPendingConnections(static_cast<int>(kMaxConnections));
    if (!m_server->listen(name)) {
        // After a failed listen the pointer is reset, so isListening reports false.
        delete std::exchange(m_server, nullptr);
        return false;
    }
    ::chmod(m_path.c_str(), 0600);
    connect(m_server, &QLocalServer::newConnection, this, &LinkServer::accept);
    return true;
}

bool LinkServer::isListening() const {
    return m_server && m_server->isListening();
}

qint64 LinkServer::backlogBytes() const {
    qint64 total = 0;
    for (const auto& connection : m_connections) {
        total += connection->socket->bytesToWrite();
    }
    return total;
}

void LinkServer::accept() {
    // Drains every pending connection on each signal.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Before anything is read: another user's process gets no further.
        const std::optional<uid_t> peer = peerUid(static_cast<int>(socket->socketDescriptor()));
        if (!peer || *peer != ::getuid()) {
            refuse(socket, Error::AccessDenied);
            continue;
        }
        // Only accepted records count toward the limit of 16; refused sockets do not.
        if (m_connections.size() >= kMaxConnections) {
            refuse(socket, Error::TooManyConnections);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        // The socket buffers at most 4 KiB of unread input; readFrom takes up to 258 bytes of it
        // at a time into partial.
        socket->setReadBufferSize(kReadBufferBytes);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket, false); });
        // Once everything is written, a push that was held back sends the values current at that
        // moment.
        connect(socket, &QLocalSocket::bytesWritten, this, [this, socket] {
            Connection* c = find(socket);
            if (c != nullptr && c->pushWaiting && socket->bytesToWrite() == 0) {
                c->pushWaiting = false;
                push(*c, currentValues());
            }
        });
        m_connections.push_back(std::move(connection));
        // Input that arrived before readyRead was connected is read now.
        if (socket->bytesAvailable() > 0) {
            readFrom(socket);
        }
    }
}

LinkServer::Connection* LinkServer::find(QLocalSocket* socket) {
    const auto found = std::find_if(m_connections.begin(), m_connections.end(),
                                    [socket](const auto& c) { return c->socket == socket; });
    return found == m_connections.end() ? nullptr : found->get();
}

void LinkServer::readFrom(QLocalSocket* socket) {
    // The lookup repeats on each pass because receiveLine may drop the connection; the loop then
    // ends.
    while (Connection* connection = find(socket)) {
        // An overflowed connection reads nothing more while its queued drop is pending.
        if (connection->overflowed) {
            return;
        }
        const qsizetype end = connection->partial.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = connection->partial.left(end);
            connection->partial.remove(0, end + 1);
            receiveLine(*socket, std::string_view(line.constData(), line.size()));
            continue;
        }
        // A line that cannot end within the limit (a CR may stand before its LF).
        if (connection->partial.size() > static_cast<qsizetype>(kMaxLineBytes) + 1) {
            // parseCommandLine answers this overlong text with LineTooLong, so receiveLine sends
            // the ERR line and drops the connection.
            receiveLine(*socket, std::string_view(connection->partial.constData(),
                                                  connection->partial.size()));
            return;
        }
        if (socket->bytesAvailable() == 0) {
            return;
        }
        // Reads at most 258 bytes minus what is buffered. For example, with 200 buffered, up to 58
        // are read.
        connection->partial +=
            socket->read(static_cast<qint64>(kMaxLineBytes) + 2 - connection->partial.size());
    }
}

void LinkServer::receiveLine(QLocalSocket& from, std::string_view line) {
    Connection* connection = find(&from);
    if (connection == nullptr) {
        return;
    }
    Connection& c = *connection;
    const ParsedLine parsed = parseCommandLine(line);
    if (!parsed.command) {
        send(c, errorLine(parsed.error));
        if (parsed.error == Error::LineTooLong) {
            drop(&from, false);
        }
        return;
    }
    const Command& command = *parsed.command;
    // INITIATE may be repeated; a wrong application or topic sets initiated back to false.
    if (command.verb == Verb::Initiate) {
        c.initiated = sameIgnoringCase(command.application, m_application.toStdString()) &&
                      sameIgnoringCase(command.topic, kTopic);
        send(c, c.initiated ? okLine() : errorLine(Error::UnknownTopic));
        return;
    }
    if (command.verb == Verb::Terminate) {
        // OK is written first, then the graceful close lets it go out.
        send(c, okLine());
        drop(&from, false);
        return;
    }
    if (!c.initiated) {
        send(c, errorLine(Error::NotInitiated));
        return;
    }
    // command.item only has meaning for item verbs, and the switch uses the index only for those.
    const auto index = static_cast<std::size_t>(command.item);
    switch (command.verb) {
    case Verb::Request:
        send(c, dataLine(command.item, m_inputs.valueOf(command.item)));
        break;
    case Verb::Advise:
        // Advising an item that is already advised does not count against the limit.
        if (!c.advised[index] &&
            static_cast<std::size_t>(std::count(c.advised.begin(), c.advised.end(), true)) >=
                kMaxAdvisedItems) {
            send(c, errorLine(Error::TooManyAdvises));
            break;
        }
        c.advised[index] = true;
        // lastSent takes the value just sent, so later pushes send only changes.
        c.lastSent[index] = m_inputs.valueOf(command.item);
        send(c, okLine());
        send(c, dataLine(command.item, c.lastSent[index]));
        break;
    case Verb::Unadvise:
        // Unadvising an item that was never advised still answers OK.
        c.advised[index] = false;
        c.lastSent[index].clear();
        send(c, okLine());
        break;
    case Verb::Poke: {
        // The answer goes out before the pushes the new calculation brings.
        m_inCommand = true;
        const std::optional<Error> error = m_inputs.poke(command.item, command.value);
        m_inCommand = false;
        send(c, error ? errorLine(*error) : okLine());
        // A recalculation during the poke only set m_pushWaiting; the push happens here, after the
        // answer.
        if (m_pushWaiting) {
            pushAll();
        }
        break;
    }
    case Verb::Initiate:
    case Verb::Terminate:
        break;
    }
}

void LinkServer::send(Connection& connection, const std::string& line) {
    if (connection.overflowed) {
        return;
    }
    connection.socket->write(line.data(), static_cast<qint64>(line.size()));
    // A backlog over 64 KiB marks the connection. The drop is queued because callers such as push
    // and pushAll still hold this record, and erasing it now would leave them a dangling
    // reference.
    if (connection.socket->bytesToWrite() > static_cast<qint64>(kMaxBacklogBytes)) {
        // A client that does not read is cut off; its unread answers are discarded.
        connection.overflowed = true;
        QMetaObject::invokeMethod(
            this,
            [this, socket = QPointer<QLocalSocket>(connection.socket)] {
                // The socket may already be deleted when the queued call runs.
                if (socket) {
                    drop(socket, true);
                }
            },
            Qt::QueuedConnection);
    }
}

void LinkServer::drop(QLocalSocket* socket, bool hard) {
    const auto found = std::find_if(m_connections.begin(), m_connections.end(),
                                    [socket](const auto& c) { return c->socket == socket; });
    if (found == m_connections.end()) {
        return;
    }
    // The record goes first, so later lookups through find fail, and the socket's signals to this
    // server are cut.
    m_connections.erase(found);
    socket->disconnect(this);
    // Hard drops throw away unwritten data; soft drops let it go out within the grace time.
    if (hard) {
        socket->abort();
        socket->deleteLater();
    } else {
        closeGracefully(socket);
    }
}

std::array<std::string, kItemCount> LinkServer::currentValues() const {
    std::array<std::string, kItemCount> values;
    for (std::size_t i = 0; i < kItemCount; ++i) {
        values[i] = m_inputs.valueOf(static_cast<Item>(i));
    }
    return values;
}

void LinkServer::pushAll() {
    // Inside a POKE the push only sets m_pushWaiting; receiveLine runs it after the answer.
    if (m_inCommand) {
        m_pushWaiting = true;
        return;
    }
    m_pushWaiting = false;
    if (m_connections.empty()) {
        return;
    }
    const std::array<std::string, kItemCount> values = currentValues();
    for (const auto& connection : m_connections) {
        push(*connection, values);
    }
}

void LinkServer::push(Connection& connection, const std::array<std::string, kItemCount>& values) {
    // A client still reading the last push gets only the latest values once it has.
    if (connection.socket->bytesToWrite() > 0) {
        connection.pushWaiting = std::find(connection.advised.begin(), connection.advised.end(),
                                           true) != connection.advised.end();
        return;
    }
    for (std::size_t i = 0; i < kItemCount; ++i) {
        // Only changed values of advised items are sent: if lastSent holds "1200" and the value is
        // still "1200", no line goes out.
        if (connection.advised[i] && values[i] != connection.lastSent[i]) {
            connection.lastSent[i] = values[i];
            send(connection, dataLine(static_cast<Item>(i), values[i]));
        }
    }
}

} // namespace links
