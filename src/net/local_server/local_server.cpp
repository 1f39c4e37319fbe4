/*
 * Runs a ResultsServer on a thread of its own and drives it from the caller's thread without
 * touching it directly. Each call is queued as a lambda onto a plain QObject moved to that thread,
 * so the server is made, used and deleted there. Outcomes come back as signals queued onto this
 * object's thread. stop() and clients() block on the server's thread, so they must not be called
 * from it.
 */
#include "net/local_server/local_server.h"

#include "net/local_server/results_server.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QThread>

QStringList ownAddresses() {
    QStringList addresses;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    return addresses;
}

LocalServer::LocalServer(QObject *parent) : QObject(parent) {}

LocalServer::~LocalServer() {
    stop();
}

template <class Work> void LocalServer::onServer(Work work) const {
    // Before start() or after stop() there is no context, and the work is dropped.
    if (context_)
        QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}

void LocalServer::start(const QString &address, quint16 port, const QString &mirrorRoot,
                        const ServerLimits &limits) {
    // A server that is already running is stopped first, so start() also restarts.
    stop();
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("Resultatserver"));
    context_ = new QObject;
    context_->moveToThread(thread_);
    thread_->start(QThread::LowPriority); // below the windows, where the system has priorities
    // The day is copied by value now; a later setDay() queues its own update behind this lambda on
    // the same thread.
    onServer([this, address, port, mirrorRoot, limits, meetName = meetName_, files = folderFiles_] {
        auto *server = new ResultsServer(limits, mirrorRoot);
        QString message;
        if (!server->open(QHostAddress(address), port, message)) {
            delete server;
            QMetaObject::invokeMethod(this, [this, message] { Q_EMIT failed(message); });
            return;
        }
        server_ = server;
        server_->setDay(meetName, files);
        QMetaObject::invokeMethod(this, [this, port = server->port()] { Q_EMIT started(port); });
    });
}

void LocalServer::stop() {
    if (!thread_)
        return;
    // Blocks until the server is deleted on its own thread, where its sockets and timer belong.
    QMetaObject::invokeMethod(
        context_,
        [this] {
            delete server_;
            server_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete context_;
    delete thread_;
    context_ = nullptr;
    thread_ = nullptr;
}

void LocalServer::setDay(const QString &meetName, const QStringList &folderFiles) {
    meetName_ = meetName;
    folderFiles_ = folderFiles;
    onServer([this, meetName, folderFiles] {
        if (server_)
            server_->setDay(meetName, folderFiles);
    });
}

void LocalServer::pageChanged(const LivePage &page) {
    onServer([this, page] {
        if (server_)
            server_->pageChanged(page);
    });
}

std::pair<int, int> LocalServer::clients() const {
    std::pair<int, int> counts{0, 0};
    if (context_)
        QMetaObject::invokeMethod(
            context_,
            [this, &counts] {
                if (server_)
                    counts = {server_->connections(), server_->webSockets()};
            },
            Qt::BlockingQueuedConnection);
    return counts;
}
