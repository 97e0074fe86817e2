/*
 * Links one of our input items to an item of another program's link server over a local socket and
 * hands each value that server sends to the case's inputs. open checks the application name and
 * folder, creates the socket and starts a single-shot timer before connecting. greet runs once
 * connected: it stops the timer, checks the peer's user and subscribes. readLines assembles
 * LF-ended lines in m_partial and parses each one as a response. close is reached from the timer,
 * a disconnect, a socket error or a bad or ERR line, and emits closed once for each socket.
 */
#include "links/link_client.h"

#include "links/case_link_inputs.h"
#include "links/runtime_socket.h"

#include <QLocalSocket>

#include <unistd.h>

namespace links {

LinkClient::LinkClient(Item target, LinkReference source, CaseLinkInputs& inputs, QObject* parent)
    : QObject(parent), m_target(target), m_source(std::move(source)), m_inputs(inputs) {
    // If the connection is not made within kConnectMilliseconds (2000 ms), the timer calls close;
    // greet stops it on success.
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kConnectMilliseconds);
    connect(&m_timeout, &QTimer::timeout, this, &LinkClient::close);
}

LinkClient::~LinkClient() {
    // Signals are cut before abort, so anything abort raises no longer reaches close or emits
    // closed during destruction.
    if (m_socket != nullptr) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool LinkClient::open(const std::filesystem::path& folder) {
    // A refused name or folder returns false before any socket or timer exists, so closed is never
    // emitted in that case.
    if (!isApplicationName(m_source.application) || !isOwnPrivateFolder(folder)) {
        return false;
    }
    const std::filesystem::path path = socketPath(folder, m_source.application);
    if (!isOwnSocket(path)) {
        return false;
    }
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, &LinkClient::greet);
    connect(m_socket, &QLocalSocket::readyRead, this, &LinkClient::readLines);
    connect(m_socket, &QLocalSocket::disconnected, this, &LinkClient::close);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &LinkClient::close);
    // The timer starts before connectToServer, so a connection that never completes is still
    // ended.
    m_timeout.start();
    m_socket->connectToServer(QString::fromStdString(path.string()));
    return true;
}

void LinkClient::greet() {
    m_timeout.stop();
    // The process that answers must be ours as well.
    const std::optional<uid_t> peer = peerUid(static_cast<int>(m_socket->socketDescriptor()));
    // A peer whose user cannot be read is treated like a foreign one.
    if (!peer || *peer != ::getuid()) {
        close();
        return;
    }
    // Both lines go out in one write. For example, reference calc|Sheet!A1 sends "INITIATE calc
    // Sheet\nADVISE A1\n".
    const std::string lines = "INITIATE " + m_source.application + " " + m_source.topic +
                              "\nADVISE " + m_source.item + "\n";
    m_socket->write(lines.data(), static_cast<qint64>(lines.size()));
}

void LinkClient::readLines() {
    // The loop ends once close has cleared m_socket, even within the same call.
    while (m_socket != nullptr) {
        const qsizetype end = m_partial.indexOf('\n');
        if (end < 0) {
            // With no LF in more than kMaxLineBytes + 1 = 257 bytes, the line cannot fit the limit
            // of 256 plus a CR, so the link is ended.
            if (m_partial.size() > static_cast<qsizetype>(kMaxLineBytes) + 1) {
                close();
                return;
            }
            if (m_socket->bytesAvailable() == 0) {
                return;
            }
            // Reads at most 258 minus what is buffered, so m_partial never holds more than 258
            // bytes. For example, with 100 buffered, up to 158 are read.
            m_partial += m_socket->read(static_cast<qint64>(kMaxLineBytes) + 2 - m_partial.size());
            continue;
        }
        const QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        const std::optional<Response> response =
            parseResponseLine(std::string_view(line.constData(), line.size()));
        // OK lines pass silently. An ERR line or an unreadable line ends the link.
        if (!response || response->kind == Response::Kind::Error) {
            close();
            return;
        }
        // DATA for any other item is ignored. The value is offered as the server's text.
        if (response->kind == Response::Kind::Data && response->item == m_source.item) {
            m_inputs.offer(m_target, response->value);
        }
    }
}

void LinkClient::close() {
    m_timeout.stop();
    if (m_socket == nullptr) {
        return;
    }
    // m_socket is cleared first, so a second close stops at the null check. deleteLater is used
    // because close can run inside one of this socket's own signals.
    QLocalSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit closed();
}

} // namespace links
