/*
 * Starts a headless Chromium on a throwaway profile, reads the DevTools port it writes there,
 * looks up its first page's WebSocket address over plain HTTP, and drives that page with JSON
 * messages. Each request gets a fresh id from send. The socket's message handler files replies by
 * id in answers_ and counts load events in loads_, and waitFor spins the event loop until the
 * wanted id shows up. call, open, evaluate and screenshot are built on that pair. A failed step in
 * the constructor leaves ready_ false.
 */
#include "tools/browser/headless_chromium.h"

#include "tools/outside_tools.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace {

// The port the browser's DevTools listen on, from the file it writes into its profile.
quint16 devToolsPort(const QString &profile, QProcess &process, int ms) {
    // With --remote-debugging-port=0 the browser picks its own port and writes it on the first
    // line of this file; the file is polled every 50 ms until a nonzero port is read, time runs
    // out or the browser exits, and 0 is returned then.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        QFile file(profile + QStringLiteral("/DevToolsActivePort"));
        if (file.open(QIODevice::ReadOnly)) {
            const quint16 port = quint16(file.readLine().trimmed().toUInt());
            if (port)
                return port;
        }
        QThread::msleep(50);
    }
    return 0;
}

// The WebSocket address of the browser's first page, from its /json/list.
QString pageSocket(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    // The browser names its sockets after the Host it was asked by.
    socket.write("GET /json/list HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\nConnection: close\r\n\r\n");
    // The request asks the server to close, so reading goes on until no data comes for 5 seconds;
    // the JSON array starts after the blank line that ends the HTTP headers.
    QByteArray bytes;
    while (socket.waitForReadyRead(5000))
        bytes += socket.readAll();
    const QJsonArray targets =
        QJsonDocument::fromJson(bytes.mid(bytes.indexOf("\r\n\r\n") + 4)).array();
    // The first target of type "page" wins; no connection, no page or unparsable JSON give an
    // empty string.
    for (const QJsonValue &target : targets)
        if (target[QStringLiteral("type")].toString() == QStringLiteral("page"))
            return target[QStringLiteral("webSocketDebuggerUrl")].toString();
    return {};
}

} // namespace

HeadlessChromium::HeadlessChromium(QSize viewport, bool mobile) {
    if (!packageInstalled(QStringLiteral("chromium"), QStringLiteral("chromium"),
                          {QStringLiteral("--version")}))
        return;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(
        QStringLiteral("chromium"),
        {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
         QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
         QStringLiteral("--no-default-browser-check"), QStringLiteral("--disable-extensions"),
         QStringLiteral("--disable-background-networking"),
         QStringLiteral("--disable-component-update"),
         QStringLiteral("--disable-features=Translate,MediaRouter"),
         QStringLiteral("--hide-scrollbars"), QStringLiteral("--mute-audio"),
         QStringLiteral("--log-level=3"), QStringLiteral("--remote-debugging-port=0"),
         QStringLiteral("--remote-allow-origins=*"),
         QStringLiteral("--user-data-dir=") + profile_.path(),
         QStringLiteral("--window-size=%1,%2").arg(viewport.width()).arg(viewport.height()),
         QStringLiteral("about:blank")});
    if (!process_.waitForStarted(10000))
        return;
    const quint16 port = devToolsPort(profile_.path(), process_, 20000);
    const QString address = port ? pageSocket(port) : QString();
    if (address.isEmpty())
        return;
    // Replies to requests carry their id and are kept until taken; events have no id, and of them
    // only Page.loadEventFired is counted.
    QObject::connect(&page_, &QWebSocket::textMessageReceived, [this](const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains(QStringLiteral("id")))
            answers_.insert(message[QStringLiteral("id")].toInt(), message);
        else if (message[QStringLiteral("method")].toString() ==
                 QStringLiteral("Page.loadEventFired"))
            ++loads_;
    });
    page_.open(QUrl(address));
    QDeadlineTimer deadline(10000);
    // The connection completes inside the event loop, so it is waited for with qWait in 10 ms
    // steps for up to 10 seconds.
    while (page_.state() != QAbstractSocket::ConnectedState && !deadline.hasExpired())
        QTest::qWait(10);
    if (page_.state() != QAbstractSocket::ConnectedState)
        return;
    // Ready only if both the viewport override and Page.enable succeed; Page.enable makes the
    // browser send the load events that open counts.
    ready_ = call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                  {{QStringLiteral("width"), viewport.width()},
                   {QStringLiteral("height"), viewport.height()},
                   {QStringLiteral("deviceScaleFactor"), 1},
                   {QStringLiteral("mobile"), mobile}})
                 .has_value() &&
             call(QStringLiteral("Page.enable")).has_value();
}

// The socket is dropped first; the browser gets a terminate, then a kill if it has not gone within
// 5 seconds.
HeadlessChromium::~HeadlessChromium() {
    page_.abort();
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

// Ids count up from 1 and are not reused, so each reply matches one request.
int HeadlessChromium::send(const QString &method, const QJsonObject &params) {
    const int id = nextId_++;
    page_.sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                    {QStringLiteral("method"), method},
                                                    {QStringLiteral("params"), params}})
                              .toJson(QJsonDocument::Compact)));
    return id;
}

// Messages arrive only while events are processed; the wait ends early once the socket is no
// longer connected.
bool HeadlessChromium::waitFor(int id, int ms) {
    QDeadlineTimer deadline(ms);
    while (!answers_.contains(id) && !deadline.hasExpired() &&
           page_.state() == QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return answers_.contains(id);
}

// The reply is taken out of answers_; a time-out and a reply with an "error" member both give
// none.
std::optional<QJsonObject> HeadlessChromium::call(const QString &method, const QJsonObject &params,
                                                  int ms) {
    const int id = send(method, params);
    if (!waitFor(id, ms))
        return std::nullopt;
    const QJsonObject message = answers_.take(id);
    if (message.contains(QStringLiteral("error")))
        return std::nullopt;
    return message[QStringLiteral("result")].toObject();
}

// The load count is read before navigating, so a load event that arrives while call waits for the
// navigate reply still counts.
bool HeadlessChromium::open(const QString &url, int ms) {
    const int before = loads_;
    if (!call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}}, ms))
        return false;
    QDeadlineTimer deadline(ms);
    while (loads_ == before && !deadline.hasExpired() &&
           page_.state() == QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return loads_ > before;
}

// returnByValue makes the reply carry the value itself as JSON; the reply stays in answers_, where
// finished and answer can see it.
int HeadlessChromium::evaluateLater(const QString &expression, bool awaitPromise) {
    return send(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                     {QStringLiteral("awaitPromise"), awaitPromise},
                                                     {QStringLiteral("returnByValue"), true}});
}

// The value sits at result.result.value of the reply; a thrown exception, marked by
// exceptionDetails, gives an invalid value, as a time-out does.
QJsonValue HeadlessChromium::evaluate(const QString &expression, bool awaitPromise, int ms) {
    const int id = evaluateLater(expression, awaitPromise);
    if (!waitFor(id, ms))
        return {};
    const QJsonObject result = answers_.take(id)[QStringLiteral("result")].toObject();
    if (result.contains(QStringLiteral("exceptionDetails")))
        return {};
    return result[QStringLiteral("result")].toObject()[QStringLiteral("value")];
}

// The PNG comes base64-encoded in "data"; the file is opened only after a screenshot has come, and
// an empty decode counts as failure.
bool HeadlessChromium::screenshot(const QString &path) {
    const auto shot = call(QStringLiteral("Page.captureScreenshot"),
                           {{QStringLiteral("format"), QStringLiteral("png")}}, 20000);
    QFile file(path);
    return shot && file.open(QIODevice::WriteOnly) &&
           file.write(
               QByteArray::fromBase64((*shot)[QStringLiteral("data")].toString().toLatin1())) > 0;
}
