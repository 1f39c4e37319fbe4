/*
 * Answers the HTTP requests of the results server and keeps its WebSocket clients current.
 * handleRequest() routes requests by path and builds pages from results_ and the meet name.
 * takeWebSockets() takes WebSocket upgrades and records each socket's subscription in clients_.
 * pageChanged() folds a new page into results_ and pushes it to the matching subscribers, while
 * sweep() runs on a timer to ping sockets and drop those that went silent or fell behind.
 */
#include "net/local_server/results_server.h"

#include "net/local_server/guarded_tcp_server.h"
#include "net/local_server/live_html.h"
#include "net/local_server/mirror_files.h"

#include <QDateTime>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

using Code = QHttpServerResponder::StatusCode;

// Sent with every answer: content may load only from this server, inline styles and scripts are
// allowed, and images may also come from data: URLs.
const QByteArray policy = "default-src 'self'; style-src 'self' 'unsafe-inline'; "
                          "script-src 'self' 'unsafe-inline'; img-src 'self' data:";

const QString bigScreen = QStringLiteral("storskjerm");

constexpr qint64 maxMirrorFile = 16 * 1024 * 1024; // far above any page of the mirror

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Writes a whole answer; a HEAD request gets the same head without the body.
void answer(QHttpServerResponder &responder, bool head, Code status, const QByteArray &type,
            const QByteArray &body, bool live = false) {
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", type);
    // The length is that of the full body even for HEAD, so the head matches what GET would send.
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Content-Security-Policy", policy);
    responder.writeHeader("Referrer-Policy", "no-referrer");
    if (status == Code::MethodNotAllowed)
        responder.writeHeader("Allow", "GET, HEAD");
    // Live pages change with every mark, so browsers must not cache them.
    if (live)
        responder.writeHeader("Cache-Control", "no-store");
    responder.writeBody(head ? QByteArray() : body);
}

void answerPage(QHttpServerResponder &responder, bool head, Code status, const QByteArray &page,
                bool live = false) {
    answer(responder, head, status, "text/html; charset=utf-8", page, live);
}

bool webSocketUpgrade(const QHttpServerRequest &request) {
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

QByteArray notFound() {
    return messagePage(QStringLiteral("Fann ikkje sida."));
}

} // namespace

ResultsServer::ResultsServer(const ServerLimits &limits, const QString &mirrorRoot, QObject *parent)
    : QAbstractHttpServer(parent), limits_(limits), mirrorRoot_(mirrorRoot) {
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &ResultsServer::takeWebSockets);
    connect(&sweep_, &QTimer::timeout, this, &ResultsServer::sweep);
}

ResultsServer::~ResultsServer() {
    // Each socket is disconnected first, so the disconnected handler cannot edit clients_ while
    // the loop walks its copy of the keys.
    for (QWebSocket *socket : clients_.keys()) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool ResultsServer::open(const QHostAddress &address, quint16 port, QString &message) {
    auto *tcp = new GuardedTcpServer(limits_, this);
    if (!tcp->listen(address, port)) {
        message = QStringLiteral("Kunne ikkje starte resultatserveren på %1, port %2: %3")
                      .arg(address.toString())
                      .arg(port)
                      .arg(tcp->errorString());
        delete tcp;
        return false;
    }
    tcp_ = tcp;
    bind(tcp_);
    // Pings go out every half ping time, but never more often than every 250 ms; with the default
    // 10 000 ms that is every 5 000 ms.
    sweep_.start(std::max(250, limits_.pingMs / 2));
    return true;
}

quint16 ResultsServer::port() const {
    return tcp_ ? tcp_->serverPort() : 0;
}

int ResultsServer::connections() const {
    return tcp_ ? tcp_->connections() : 0;
}

void ResultsServer::setDay(const QString &meetName, const QStringList &folderFiles) {
    meetName_ = meetName;
    results_.setFolders(folderFiles);
}

void ResultsServer::pageChanged(const LivePage &page) {
    const LiveEvent &event = results_.update(page);
    // The event's message is built once for all its subscribers. The big-screen message is built
    // only when the first screen client is met, and is then reused.
    const QByteArray forEvent = liveMessage(event.body, results_.lastMark());
    QByteArray forScreens;
    for (auto it = clients_.begin(); it != clients_.end(); ++it) {
        if (it->subscription == event.pageName) {
            send(it.key(), forEvent);
        } else if (it->subscription.isEmpty()) {
            if (forScreens.isEmpty())
                forScreens = messageFor({});
            send(it.key(), forScreens);
        }
    }
}

QByteArray ResultsServer::messageFor(const QString &subscription) const {
    if (subscription.isEmpty())
        return liveMessage(bigScreenBody(results_), results_.lastMark());
    const LiveEvent *event = results_.find(subscription);
    // An unknown page name gets an empty body along with the newest mark.
    return liveMessage(event ? event->body : QString(), results_.lastMark());
}

// A client that does not take what it is sent is dropped, never waited for.
void ResultsServer::send(QWebSocket *socket, const QByteArray &message) {
    socket->sendTextMessage(QString::fromUtf8(message));
    // sendTextMessage only queues the message. A backlog above maxUnsentBytes (512 KiB by default)
    // means the client is not reading, so its connection is aborted.
    if (socket->bytesToWrite() > limits_.maxUnsentBytes)
        socket->abort();
}

void ResultsServer::takeWebSockets() {
    while (hasPendingWebSocketConnections()) {
        QWebSocket *socket = nextPendingWebSocketConnection().release();
        if (!socket)
            continue;
        socket->setParent(this);
        // Incoming frames and messages are capped at 1024 bytes, because the server takes nothing
        // from a client but the fact that it spoke.
        socket->setMaxAllowedIncomingFrameSize(1024);
        socket->setMaxAllowedIncomingMessageSize(1024);
        const QUrl url = socket->requestUrl();
        const QUrlQuery query(url);
        const QString page = query.queryItemValue(QStringLiteral("side"), QUrl::FullyDecoded);
        const bool screen = query.hasQueryItem(bigScreen);
        // Exactly one of side=<page> and storskjerm must be given. "/ws?side=hoyde" passes if that
        // page exists. "/ws?side=hoyde&storskjerm" and a bare "/ws" both make page.isEmpty() equal
        // !screen, so both are refused.
        if (url.path() != QStringLiteral("/ws") || (page.isEmpty() == !screen) ||
            (!screen && !results_.find(page))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // lastHeard starts at acceptance, so a client that never answers a ping is dropped once
        // idleMs has passed.
        clients_.insert(socket, {screen ? QString() : page, now()});
        // Any pong or text counts as a sign of life. The contains() check keeps a late signal from
        // adding back a removed socket, which operator[] would do.
        const auto heard = [this, socket] {
            if (clients_.contains(socket))
                clients_[socket].lastHeard = now();
        };
        connect(socket, &QWebSocket::pong, this, heard);
        connect(socket, &QWebSocket::textMessageReceived, this, heard);
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            clients_.remove(socket);
            socket->deleteLater();
        });
        // A new client gets the current state at once instead of waiting for the next change.
        send(socket, messageFor(clients_.value(socket).subscription));
    }
}

// Pings the live sockets; drops those that have not answered for the idle time.
void ResultsServer::sweep() {
    const qint64 t = now();
    const QList<QWebSocket *> sockets = clients_.keys();
    for (QWebSocket *socket : sockets) {
        // With the defaults, a socket that has been silent for over 30 000 ms, or that holds over
        // 512 KiB unsent, is aborted instead of pinged.
        if (t - clients_.value(socket).lastHeard > limits_.idleMs ||
            socket->bytesToWrite() > limits_.maxUnsentBytes)
            socket->abort();
        else
            socket->ping();
    }
}

bool ResultsServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    // A WebSocket upgrade is left unanswered: the library hands the socket over, and
    // takeWebSockets() keeps it only for a live page or a big screen.
    if (webSocketUpgrade(request))
        return true;
    const auto method = request.method();
    const bool head = method == QHttpServerRequest::Method::Head;
    QHttpServerResponder responder = makeResponder(request, socket);
    // Only GET and HEAD are served; any other method gets 405, and answer() adds the Allow header.
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
        answerPage(responder, head, Code::MethodNotAllowed,
                   messagePage(QStringLiteral("Her kan ein berre lese.")));
        return true;
    }
    const QUrl url = request.url();
    const QString path = url.path(QUrl::FullyDecoded);
    if (path == QStringLiteral("/")) {
        const QString search =
            QUrlQuery(url).queryItemValue(QStringLiteral("sok"), QUrl::FullyDecoded).trimmed();
        // The search text is trimmed and cut to 60 characters before it reaches the start page.
        answerPage(responder, head, Code::Ok, startPage(meetName_, results_, search.left(60)),
                   true);
    } else if (path == QStringLiteral("/storskjerm")) {
        answerPage(responder, head, Code::Ok, bigScreenPage(meetName_, results_), true);
    } else if (path.startsWith(QStringLiteral("/live/")) && results_.find(path.mid(6))) {
        answerPage(responder, head, Code::Ok,
                   livePage(*results_.find(path.mid(6)), results_.lastMark()), true);
    } else if (const QByteArray athlete = path.startsWith(QStringLiteral("/utovar/"))
                                              ? athletePage(results_, path.mid(8))
                                              : QByteArray();
               !athlete.isEmpty()) {
        answerPage(responder, head, Code::Ok, athlete, true);
    } else if (path.startsWith(QStringLiteral("/nett/"))) {
        // mid(5) keeps the slash: "/nett/index.html" becomes "/index.html" below the mirror root.
        const QString file = mirrorFile(mirrorRoot_, path.mid(5));
        QFile page(file);
        // An empty name fails first, so QFile is never opened on it; files above 16 MiB are
        // answered as missing.
        if (!file.isEmpty() && page.size() <= maxMirrorFile && page.open(QIODevice::ReadOnly))
            answer(responder, head, Code::Ok, contentType(file), page.readAll());
        else
            answerPage(responder, head, Code::NotFound, notFound());
    } else {
        answerPage(responder, head, Code::NotFound, notFound());
    }
    return true;
}

// Answers 404 with the not-found page, with no body for HEAD.
void ResultsServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    answerPage(responder, request.method() == QHttpServerRequest::Method::Head, Code::NotFound,
               notFound());
}
