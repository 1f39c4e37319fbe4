#pragma once

#include "net/live_feed.h"
#include "net/local_server/server_limits.h"

#include <QObject>
#include <QStringList>

class QThread;
class ResultsServer;

// The IPv4 addresses of the PC that others on its networks reach it by.
QStringList ownAddresses();

// The results server on the stadium's own network, run on a thread of its own. The
// program starts and stops it, tells it the chosen meet day, and hands every changed
// event page over; none of these waits for the server or its clients.
class LocalServer : public QObject, public LiveFeed {
    Q_OBJECT

  public:
    explicit LocalServer(QObject *parent = nullptr);
    ~LocalServer() override; // stops the server

    // Starts serving the mirror below `mirrorRoot` on the address ("0.0.0.0": every IPv4
    // address of the PC) and port (0: a free one); `started` or `failed` tells how it went.
    void start(const QString &address, quint16 port, const QString &mirrorRoot,
               const ServerLimits &limits = {});
    // Stops the server and drops every client; waits for its thread.
    void stop();
    bool running() const { return thread_ != nullptr; }

    // The chosen meet day: its name and folder files.
    void setDay(const QString &meetName, const QStringList &folderFiles);
    void pageChanged(const LivePage &page) override;

    // The clients held now (connections, live sockets); asks the server's thread.
    std::pair<int, int> clients() const;

  Q_SIGNALS:
    void started(quint16 port);
    void failed(const QString &message);

  private:
    template <class Work> void onServer(Work work) const;

    QThread *thread_ = nullptr;
    QObject *context_ = nullptr;      // lives on the server's thread
    ResultsServer *server_ = nullptr; // made, used and deleted on the server's thread
    QString meetName_;
    QStringList folderFiles_;
};
