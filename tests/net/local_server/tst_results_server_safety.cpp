// The results server listens on a network the public uses: every hostile request is
// refused or dropped, nothing outside the mirror is read, and the server stays up.
#include "server_fixture.h"

#include <QList>

#include <memory>

// Each test function gets a fresh fixture, with its own folder and server, in init, and drops it
// in cleanup.
class TestResultsServerSafety : public QObject {
    Q_OBJECT

    std::unique_ptr<ServerFixture> f;

    // A normal request for /nett/ must still get the mirror's index ("Rotside"), which shows the
    // server survived what came before.
    void expectAlive() {
        const RawAnswer answer = rawRequest(f->port, get("/nett/"));
        QCOMPARE(answer.status(), 200);
        QVERIFY(answer.body().contains("Rotside"));
    }

  private Q_SLOTS:
    // A port of 0 means the fixture never saw the started signal within its 10 s.
    void init() {
        f = std::make_unique<ServerFixture>();
        QVERIFY(f->port != 0);
    }
    void cleanup() { f.reset(); }

    void mirrorIsServedReadOnly() {
        expectAlive();
        // The percent-encoded UTF-8 "å" must be decoded to reach the folder Vårstemne.
        RawAnswer answer = rawRequest(f->port, get("/nett/2026/Klubb/V%C3%A5rstemne/"));
        QCOMPARE(answer.status(), 200);
        QVERIFY(answer.body().contains("Stevneside"));
        answer = rawRequest(f->port, get("/nett/index.html", "HEAD"));
        QCOMPARE(answer.status(), 200);
        // 33 is the length of "<html><body>Rotside</body></html>". HEAD must report that length
        // but send no body.
        QVERIFY(answer.bytes.toLower().contains("content-length: 33\r\n"));
        QVERIFY(answer.body().isEmpty());
        // The root answers with its own page ("Øvingar i dag"), not the mirror's index.
        answer = rawRequest(f->port, get("/"));
        QCOMPARE(answer.status(), 200);
        QVERIFY(answer.body().contains("Øvingar i dag"));
    }

    void hostileRequests_data() {
        QTest::addColumn<QByteArray>("request");
        // status() gives 0 for any reply that does not begin with "HTTP/1.1 ", including no reply
        // at all.
        QTest::addColumn<QList<int>>("allowed"); // 0: closed without an answer
        const QList<int> notFound{404, 400, 0};
        const QList<int> refused{405, 400, 0};
        const QList<int> dropped{0, 400, 413, 414, 431};
        // Targets that must not be served. These are dot segments plain, percent-encoded and
        // double-encoded, backslashes, and the two links that lead out of the mirror to
        // kanari.html and the program folder. The list also has notat.txt and the empty folder
        // tom, although both lie inside the mirror, plus a drive path and an embedded NUL.
        const QList<QByteArray> outside = {"/nett/../krimfeld.ini",
                                           "/nett/%2e%2e/krimfeld.ini",
                                           "/nett/%2E%2E/kanari.html",
                                           "/nett/..%2fkanari.html",
                                           "/nett/%252e%252e/kanari.html",
                                           "/nett/..\\kanari.html",
                                           "/nett/..%5ckanari.html",
                                           "/nett/%5c..%5ckanari.html",
                                           "/nett//etc/passwd",
                                           "/nett/lenkje.html",
                                           "/nett/heile/krimfeld.ini",
                                           "/nett/heile/kanari.html",
                                           "/nett/notat.txt",
                                           "/nett/tom/",
                                           "/nett/.",
                                           "/nett/C:/Windows/win.ini",
                                           "/nett/index.html%00.txt",
                                           "/../krimfeld.ini",
                                           "/live/../../krimfeld.ini",
                                           "/live/%2e%2e/%2e%2e/kanari.html",
                                           "/utovar/../../kanari.html",
                                           "http://127.0.0.1/../kanari.html",
                                           "/nett/%2e%2e%2f%2e%2e%2fkrimfeld.ini"};
        for (const QByteArray &target : outside)
            QTest::addRow("GET %s", target.constData()) << get(target) << notFound;
        for (const char *method : {"POST", "PUT", "DELETE", "OPTIONS", "TRACE", "PATCH"})
            QTest::addRow("%s", method) << get("/nett/index.html", method) << refused;
        // Requests with a body, in full or chunked, may be dropped or refused with one of the size
        // codes.
        QTest::addRow("POST with a body")
            << QByteArray("POST /nett/index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n"
                          "abcde")
            << dropped;
        QTest::addRow("chunked body")
            << QByteArray("PUT /nett/x.html HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                          "\r\n5\r\nabcde\r\n0\r\n\r\n")
            << dropped;
        // A single header of 20000 bytes, then 3000 short headers, then a 5000-byte path: each
        // must be dropped or refused with the matching code.
        QTest::addRow("huge header") << (QByteArray("GET / HTTP/1.1\r\nHost: x\r\nX-Fyll: ") +
                                         QByteArray(20000, 'a') + "\r\n\r\n")
                                     << dropped;
        QTest::addRow("many headers")
            << (QByteArray("GET / HTTP/1.1\r\n") + QByteArray("X-A: b\r\n").repeated(3000) + "\r\n")
            << dropped;
        QTest::addRow("long address") << get("/nett/" + QByteArray(5000, 'a')) << dropped;
        QTest::addRow("no HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n")
                                 << dropped;
    }

    // Beyond the status, the answer must leak neither the canary text nor the program folder's
    // path. The server must then still answer.
    void hostileRequests() {
        QFETCH(QByteArray, request);
        QFETCH(QList<int>, allowed);
        const RawAnswer answer = rawRequest(f->port, request);
        QVERIFY2(allowed.contains(answer.status()), answer.bytes.left(200).constData());
        QVERIFY(!answer.bytes.contains(ServerFixture::canary));
        QVERIFY(!answer.bytes.contains(f->progkat.path().toUtf8()));
        expectAlive();
    }

    // Connections beyond the bound per address are closed at once; the others go when
    // idle; then the server answers again.
    void idleConnectionsAreBoundedAndDropped() {
        // 200 connections from one address, ten times the fixture's bound of 20 per address.
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 200; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, f->port);
        }
        // processEvents and waitForReadyRead(0) let each socket notice that the server closed it
        // before its state is counted.
        const auto open = [&] {
            QCoreApplication::processEvents();
            return std::count_if(idle.begin(), idle.end(), [](const auto &s) {
                s->waitForReadyRead(0);
                return s->state() == QAbstractSocket::ConnectedState;
            });
        };
        // First the bound per address must hold. Then, with idleMs at 1500, every connection must
        // go within 6 s, and the server's own count must reach 0.
        QTRY_VERIFY_WITH_TIMEOUT(open() <= ServerFixture::testLimits().perAddress, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(open(), 0, 6000);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.clients().first, 0, 3000);
        expectAlive();
    }

    // A client that sends its headers a byte at a time is dropped when the time for
    // them is up, though it never falls idle.
    void slowHeadersAreDropped() {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, f->port);
        QVERIFY(socket.waitForConnected(3000));
        const QByteArray request =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Sakte: " + QByteArray(100, 'a');
        QElapsedTimer clock;
        clock.start();
        for (char c : request) {
            if (socket.state() != QAbstractSocket::ConnectedState)
                break;
            socket.write(&c, 1);
            socket.waitForBytesWritten(100);
            // Waiting for a disconnect both paces the bytes and notices the drop at once.
            socket.waitForDisconnected(150);
        }
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(clock.elapsed() < 5000);
        expectAlive();
    }

    // A big screen that never reads what it is sent is dropped; the others are answered
    // meanwhile.
    void clientThatNeverReadsIsDropped() {
        QTcpSocket socket;
        // A read buffer of one byte keeps the socket from draining what arrives, so the server's
        // writes back up.
        socket.setReadBufferSize(1);
        socket.connectToHost(QHostAddress::LocalHost, f->port);
        QVERIFY(socket.waitForConnected(3000));
        socket.write("GET /ws?storskjerm HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                     "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n");
        // clients().second becomes 1 once the upgrade to a web socket is taken.
        QTRY_COMPARE_WITH_TIMEOUT(f->server.clients().second, 1, 3000);
        QElapsedTimer clock;
        clock.start();
        // Every page sent is big; the server must not hold them for the client for long.
        const QStringList lines{QStringLiteral("<body>"), QString(200'000, u'x'),
                                QStringLiteral("</body>")};
        // Up to 40 pages of about 200 KB each are pushed while the screen is still connected.
        // After each, a normal request must get 200 within 2 s.
        for (int i = 0; i < 40 && f->server.clients().second > 0; ++i) {
            f->server.pageChanged(
                {QStringLiteral("Side"), QStringLiteral("Høyde"), {}, [lines] { return lines; }});
            const RawAnswer answer = rawRequest(f->port, get("/nett/"), 2000);
            QCOMPARE(answer.status(), 200);
        }
        // The screen must be dropped, and all of this must end within 8 s.
        QTRY_COMPARE_WITH_TIMEOUT(f->server.clients().second, 0, 5000);
        QVERIFY(clock.elapsed() < 8000);
        expectAlive();
    }
};

QTEST_GUILESS_MAIN(TestResultsServerSafety)
#include "tst_results_server_safety.moc"
