#include "net/local_server/guarded_tcp_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Watches one connection from beside the HTTP library: it sees every byte first (its
// slot is connected before the library's) and drops the connection at a bound. It is a
// child of the socket, so it lives exactly as long as the connection and gives its
// place back when it goes.
class ConnectionGuard : public QObject {
  public:
    ConnectionGuard(QTcpSocket *socket, const ServerLimits &limits,
                    std::shared_ptr<GuardedTcpServer::Counts> counts, const QHostAddress &peer)
        : QObject(socket), socket_(socket), limits_(limits), counts_(std::move(counts)),
          peer_(peer) {
        idle_.setSingleShot(true);
        headerTime_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, &ConnectionGuard::drop);
        connect(&headerTime_, &QTimer::timeout, this, &ConnectionGuard::drop);
        connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::bytesArrived);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { idle_.start(limits_.idleMs); });
        idle_.start(limits_.idleMs);
    }

    ~ConnectionGuard() override {
        if (--counts_->perAddress[peer_] <= 0)
            counts_->perAddress.remove(peer_);
        --counts_->total;
    }

  private:
    void drop() { socket_->abort(); }

    void bytesArrived() {
        if (upgraded_)
            return;
        idle_.start(limits_.idleMs);
        if (head_.isEmpty())
            headerTime_.start(limits_.headerMs);
        head_ += socket_->peek(socket_->bytesAvailable());
        while (!upgraded_ && !head_.isEmpty()) {
            const qsizetype end = head_.indexOf("\r\n\r\n");
            const qsizetype lineEnd = head_.indexOf("\r\n");
            if ((lineEnd < 0 ? head_.size() : lineEnd) > limits_.maxUrlBytes + 32)
                return drop(); // the request line: method, target and version
            if (end < 0) {
                if (head_.size() > limits_.maxHeaderBytes)
                    drop();
                return;
            }
            if (end > limits_.maxHeaderBytes || !headersAllowed(head_.first(end)))
                return drop();
            head_.remove(0, end + 4);
            headerTime_.stop();
            if (!head_.isEmpty())
                headerTime_.start(limits_.headerMs);
        }
    }

    // A request may carry no body; one asking for a WebSocket hands the connection over.
    bool headersAllowed(const QByteArray &headers) {
        for (const QByteArray &line : headers.split('\n').mid(1)) {
            const QByteArray field = line.trimmed().toLower();
            if (field.startsWith("transfer-encoding:"))
                return false;
            if (field.startsWith("content-length:") && field.mid(15).trimmed() != "0")
                return false;
            if (field.startsWith("upgrade:") && field.contains("websocket"))
                upgraded_ = true;
        }
        if (upgraded_) {
            idle_.stop();
            headerTime_.stop();
        }
        return true;
    }

    QTcpSocket *socket_;
    ServerLimits limits_;
    std::shared_ptr<GuardedTcpServer::Counts> counts_;
    QHostAddress peer_;
    QTimer idle_;
    QTimer headerTime_;
    QByteArray head_; // the request being received, up to the end of its headers
    bool upgraded_ = false;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(const ServerLimits &limits, QObject *parent)
    : QTcpServer(parent), limits_(limits), counts_(std::make_shared<Counts>()) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    if (counts_->total >= limits_.total || counts_->perAddress.value(peer) >= limits_.perAddress) {
        socket->abort();
        delete socket;
        return;
    }
    ++counts_->total;
    ++counts_->perAddress[peer];
    new ConnectionGuard(socket, limits_, counts_, peer);
    addPendingConnection(socket);
}
