#pragma once

#include "net/local_server/live_results.h"
#include "net/local_server/server_limits.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QTimer>

class GuardedTcpServer;
class QWebSocket;

// The results server: the web mirror read-only under /nett/, the phone start page (/),
// an athlete's results (/utovar/<start number>), the live page of each event
// (/live/<page name>) and the big screen (/storskjerm), the last two kept up to date
// through WebSockets (/ws?side=<page name>, /ws?storskjerm). GET and HEAD only. It
// lives on a thread of its own and never waits for a client: one that does not keep up
// is dropped.
class ResultsServer : public QAbstractHttpServer {
    Q_OBJECT

  public:
    ResultsServer(const ServerLimits &limits, const QString &mirrorRoot, QObject *parent = nullptr);
    ~ResultsServer() override;

    // Listens on the address and port (0: any free port); false with a Norwegian message
    // when it cannot.
    bool open(const QHostAddress &address, quint16 port, QString &message);
    quint16 port() const;

    // The chosen meet day: its name and its folder files.
    void setDay(const QString &meetName, const QStringList &folderFiles);
    // An event's page changed: its live pages and the big screens get it at once.
    void pageChanged(const LivePage &page);

    int webSockets() const { return int(clients_.size()); }
    int connections() const;

  protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

  private:
    struct Client {
        QString subscription; // a page name, or empty for a big screen
        qint64 lastHeard = 0;
    };

    void takeWebSockets();
    void send(QWebSocket *socket, const QByteArray &message);
    void sweep();
    QByteArray messageFor(const QString &subscription) const;

    ServerLimits limits_;
    QString mirrorRoot_;
    GuardedTcpServer *tcp_ = nullptr;
    LiveResults results_;
    QString meetName_;
    QHash<QWebSocket *, Client> clients_;
    QTimer sweep_;
};
