#pragma once
// LinkServer: the calculator as a link source for other programs of the same user — a local
// socket "<runtime folder>/gehaltor.link" speaking the line protocol of link_protocol.h. Items
// are read from the case, POKEs become case operations through CaseLinkInputs, and advised
// items are pushed after each recalculation, coalesced to the latest value. Only the instance
// holding the single-instance lock starts it; a live server is never taken over.

#include "links/link_protocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace app {
class CaseModel;
}

namespace links {

class CaseLinkInputs;

class LinkServer : public QObject {
    Q_OBJECT
public:
    LinkServer(app::CaseModel& model, CaseLinkInputs& inputs, QObject* parent = nullptr);
    ~LinkServer() override;

    // Listens at the application's socket in folder. False when the folder is not ours, a live
    // server answers there, or listening fails; a dead socket of ours is removed first.
    bool start(const std::filesystem::path& folder,
               const QString& application = QString::fromLatin1(kApplication.data(),
                                                                kApplication.size()));
    bool isListening() const;
    std::filesystem::path path() const { return m_path; }
    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    // What the clients have not read yet, over all connections.
    qint64 backlogBytes() const;

    // One line from a client (without LF) as it arrived on from, one of the server's sockets
    // (children of this object); public for the benchmark.
    void receiveLine(QLocalSocket& from, std::string_view line);

private:
    struct Connection {
        QLocalSocket* socket = nullptr;
        QByteArray partial;
        bool initiated = false;
        std::array<bool, kItemCount> advised{};
        std::array<std::string, kItemCount> lastSent;
        bool pushWaiting = false;
        bool overflowed = false;
    };

    void accept();
    void readFrom(QLocalSocket* socket);
    // Forgets the connection; hard drops it at once, else after what was written has gone.
    void drop(QLocalSocket* socket, bool hard);
    void send(Connection& connection, const std::string& line);
    void pushAll();
    void push(Connection& connection, const std::array<std::string, kItemCount>& values);
    std::array<std::string, kItemCount> currentValues() const;
    Connection* find(QLocalSocket* socket);

    app::CaseModel& m_model;
    CaseLinkInputs& m_inputs;
    QString m_application;
    QLocalServer* m_server = nullptr; // a child: its connections are found below the server
    std::filesystem::path m_path;
    std::vector<std::unique_ptr<Connection>> m_connections;
    bool m_inCommand = false;
    bool m_pushWaiting = false;
};

} // namespace links
