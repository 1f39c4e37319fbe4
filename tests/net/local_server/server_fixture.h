#pragma once

#include "net/local_server/local_server.h"
#include "tools/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// A program folder with a web mirror and, beside it, the settings file and a page that
// must never be served (both hold the canary text), and a results server on loopback.
struct ServerFixture {
    static constexpr const char *canary = "KANARI-7f3a";

    QTemporaryDir progkat;
    LocalServer server;
    quint16 port = 0;

    QString mirror() const { return progkat.path() + QStringLiteral("/krimfeldweb"); }

    explicit ServerFixture(const ServerLimits &limits = testLimits()) {
        const QString root = mirror();
        QDir().mkpath(root + QStringLiteral("/2026/Klubb/Vårstemne"));
        QDir().mkpath(root + QStringLiteral("/tom"));
        writeBytes(root + QStringLiteral("/index.html"), "<html><body>Rotside</body></html>");
        writeBytes(root + QStringLiteral("/2026/Klubb/Vårstemne/index.html"),
                   "<html><body>Stevneside</body></html>");
        writeBytes(root + QStringLiteral("/notat.txt"), canary);
        writeBytes(progkat.path() + QStringLiteral("/krimfeld.ini"),
                   QByteArray("[ftp]\npassword=") + canary);
        writeBytes(progkat.path() + QStringLiteral("/kanari.html"), canary);
        QFile::link(progkat.path() + QStringLiteral("/kanari.html"),
                    root + QStringLiteral("/lenkje.html"));
        QFile::link(progkat.path(), root + QStringLiteral("/heile"));
        QSignalSpy started(&server, &LocalServer::started);
        server.start(QStringLiteral("127.0.0.1"), 0, root, limits);
        if (started.wait(10000))
            port = started.first().first().value<quint16>();
    }

    // Short times, so that the test of each bound takes a second or two.
    static ServerLimits testLimits() {
        ServerLimits limits;
        limits.perAddress = 20;
        limits.total = 40;
        limits.headerMs = 1000;
        limits.idleMs = 1500;
        limits.pingMs = 400;
        return limits;
    }
};

// What a raw request got back: the bytes read until the server closed the connection,
// the answer was complete or the time ran out.
struct RawAnswer {
    QByteArray bytes;
    bool closed = false;

    int status() const { return bytes.startsWith("HTTP/1.1 ") ? bytes.mid(9, 3).toInt() : 0; }
    QByteArray body() const { return bytes.mid(bytes.indexOf("\r\n\r\n") + 4); }
};

inline bool answerComplete(const QByteArray &bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray headers = bytes.first(end).toLower();
    const qsizetype at = headers.indexOf("content-length: ");
    if (at < 0)
        return true;
    const qsizetype lineEnd = headers.indexOf("\r\n", at);
    const int length = headers.mid(at + 16, lineEnd - at - 16).toInt();
    return bytes.size() - end - 4 >= length;
}

// Sends `request` as it stands and reads until the answer is complete or the server
// closes, at most `ms`.
inline RawAnswer rawRequest(quint16 port, const QByteArray &request, int ms = 3000,
                            bool untilClosed = false) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    RawAnswer answer;
    if (!socket.waitForConnected(ms))
        return answer;
    socket.write(request);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (!untilClosed && answerComplete(answer.bytes))
            break;
        if (socket.state() != QAbstractSocket::ConnectedState && !socket.bytesAvailable()) {
            answer.closed = true;
            break;
        }
        socket.waitForReadyRead(50);
        answer.bytes += socket.readAll();
    }
    answer.bytes += socket.readAll();
    return answer;
}

inline QByteArray get(const QByteArray &target, const QByteArray &method = "GET") {
    return method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}
