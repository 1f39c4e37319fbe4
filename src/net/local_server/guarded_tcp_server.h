#pragma once

#include "net/local_server/server_limits.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>

#include <memory>

// The listening socket of the results server. It holds the bounds the HTTP library does
// not: connections per address and in all (more are closed at once), the size of a
// request's line and headers and the time to send them, no request bodies, and an idle
// time after which a connection that neither sends nor takes anything is dropped. A
// connection upgraded to a WebSocket leaves the HTTP bounds to the socket's own.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT

  public:
    // The connections held, per address and in all; shared with every connection's guard.
    struct Counts {
        QHash<QHostAddress, int> perAddress;
        int total = 0;
    };

    explicit GuardedTcpServer(const ServerLimits &limits, QObject *parent = nullptr);

    int connections() const { return counts_->total; }

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    ServerLimits limits_;
    std::shared_ptr<Counts> counts_;
};
