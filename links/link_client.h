#pragma once
// LinkClient: one input item of ours (gross, class or children) linked to an item of another
// program's link server, as "Einfügen" makes it. The reference names the application; its
// socket is looked for only in our runtime folder and must be ours, and so must the process
// that answers. Connecting never blocks the window; a link that fails is given up silently.

#include "links/link_protocol.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <filesystem>

class QLocalSocket;

namespace links {

class CaseLinkInputs;

class LinkClient : public QObject {
    Q_OBJECT
public:
    // How long a connection may take.
    static constexpr int kConnectMilliseconds = 2000;

    LinkClient(Item target, LinkReference source, CaseLinkInputs& inputs,
               QObject* parent = nullptr);
    ~LinkClient() override;

    // Starts the link to the server in folder; false when there is no socket of ours to try.
    bool open(const std::filesystem::path& folder);
    Item target() const { return m_target; }

signals:
    // The link ended: refused, timed out, closed by the server or cut for a bad line.
    void closed();

private:
    void greet();
    void readLines();
    void close();

    Item m_target;
    LinkReference m_source;
    CaseLinkInputs& m_inputs;
    QLocalSocket* m_socket = nullptr;
    QByteArray m_partial;
    QTimer m_timeout;
};

} // namespace links
