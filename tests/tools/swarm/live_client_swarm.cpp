// Many clients of the results server at once, in a process of their own: WebSocket
// clients that follow a live page, and polling clients that fetch it again and again.
//
//   live_client_swarm <port> <page path> <sockets> <pollers> <poll interval ms>
//
// Prints "klar <sockets open>" once every socket has had its first message (or after
// 30 s), then keeps going until a line "slutt <text>" comes on standard input, and
// prints (once every socket has it, or after 10 s) "resultat <sockets> <sockets
// whose last message holds text> <polls> <failed polls>" and ends.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

struct Poller {
    QTcpSocket socket;
    QByteArray answer;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s port path sockets pollers interval-ms\n", argv[0]);
        return 2;
    }
    const quint16 port = quint16(QByteArray(argv[1]).toUInt());
    const QByteArray path = argv[2];
    const int socketCount = QByteArray(argv[3]).toInt();
    const int pollerCount = QByteArray(argv[4]).toInt();
    const int interval = QByteArray(argv[5]).toInt();
    const QString page = QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1));

    std::vector<std::unique_ptr<QWebSocket>> sockets;
    std::vector<QString> last(socketCount);
    int greeted = 0;
    bool ready = false;
    const auto sayReady = [&] {
        if (ready)
            return;
        ready = true;
        std::printf("klar %d\n", greeted);
        std::fflush(stdout);
    };
    for (int i = 0; i < socketCount; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [&, i](const QString &message) {
                             if (last[i].isNull() && ++greeted == socketCount)
                                 sayReady();
                             last[i] = message;
                         });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws?side=%2").arg(port).arg(page)));
        sockets.push_back(std::move(socket));
    }
    QTimer::singleShot(30000, sayReady);
    if (socketCount == 0)
        QTimer::singleShot(0, sayReady);

    int polls = 0;
    int failed = 0;
    std::vector<std::unique_ptr<Poller>> pollers;
    const QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < pollerCount; ++i) {
        auto poller = std::make_unique<Poller>();
        Poller *p = poller.get();
        const auto poll = [p, port, request] {
            p->answer.clear();
            if (p->socket.state() == QAbstractSocket::UnconnectedState)
                p->socket.connectToHost(QHostAddress::LocalHost, port);
            p->socket.write(request);
        };
        QObject::connect(&p->socket, &QTcpSocket::readyRead, [&, p] {
            p->answer += p->socket.readAll();
            if (p->answer.endsWith("</html>\n")) {
                ++polls;
                p->answer.clear();
            }
        });
        QObject::connect(&p->socket, &QTcpSocket::errorOccurred, [&, p] {
            if (!p->answer.isEmpty() || p->socket.error() != QAbstractSocket::RemoteHostClosedError)
                ++failed;
            p->answer.clear();
        });
        auto *timer = new QTimer(&app);
        QObject::connect(timer, &QTimer::timeout, poll);
        timer->start(interval + (i % 50)); // spread over the interval
        pollers.push_back(std::move(poller));
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray line;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.exit(1);
            return;
        }
        line += QByteArray(buffer, int(n));
        if (!line.endsWith('\n'))
            return;
        // The last mark may still be on its way (a busy or slow build): the sockets get
        // up to ten seconds to have it before the count is given.
        const QString text = QString::fromUtf8(line.trimmed().mid(6)); // after "slutt "
        const QDeadlineTimer deadline(10000);
        auto *settle = new QTimer(&app);
        QObject::connect(settle, &QTimer::timeout, [&, text, deadline] {
            int open = 0;
            int sawIt = 0;
            for (int i = 0; i < socketCount; ++i) {
                open += sockets[i]->state() == QAbstractSocket::ConnectedState;
                sawIt += last[i].contains(text);
            }
            if (sawIt < open && !deadline.hasExpired())
                return;
            std::printf("resultat %d %d %d %d\n", open, sawIt, polls, failed);
            std::fflush(stdout);
            app.exit(0);
        });
        settle->start(50);
    });
    return app.exec();
}
