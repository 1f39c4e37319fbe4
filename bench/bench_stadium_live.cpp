// Key -> mark seen in a browser on the results server, while it holds many clients: a
// high-jump competition of 20 athletes played with a fixed draw, its live page open in
// headless Chromium and followed by a swarm of WebSocket and polling clients (a process
// of their own). Every key is timed until its mark is on disk and until the browser
// shows it. Rounds with and without clients alternate, so that the key -> disk ratio
// of the two meets the same machine load.
//
//   bench_stadium_live [rounds] [sockets] [pollers]     (3, 500, 200)
#include "tools/browser/headless_chromium.h"
#include "ui/net/stadium_load.h"

#include <cstdio>

namespace {

struct Round {
    QList<double> toDisk;
    QList<double> toBrowser;
    int held = 0; // connections the server held during the round
};

QString afterUpdate(int seen) {
    return QStringLiteral("new Promise(r=>{const d=document.documentElement;"
                          "const f=()=>{if(+(d.dataset.oppdatert||0)>%1)r(1);};"
                          "new MutationObserver(f).observe(d,{attributes:true});f();})")
        .arg(seen);
}

Round play(bool withClients, int sockets, int pollers) {
    Round round;
    LocalServer server;
    const quint16 port = startLoadServer(server, sockets + pollers + 8);
    const QString name = QStringLiteral("Bench G-15");
    HoppVindauge h(hopparar(20, QStringList(20, QStringLiteral("120()"))),
                   QStringLiteral("120,125,130 +3"), name);
    server.setDay(QStringLiteral("Bench"), {h.fil});
    WebSite site;
    site.live = &server;
    h.vindauge.settWeb(site);
    if (!port || !h.opne())
        qFatal("the server or the window did not start");
    const QString path =
        QStringLiteral("/live/") + QString::fromLatin1(QUrl::toPercentEncoding(name));
    std::unique_ptr<ClientSwarm> swarm;
    std::unique_ptr<HeadlessChromium> browser;
    if (withClients) {
        swarm = std::make_unique<ClientSwarm>(port, path, sockets, pollers, 1000);
        if (swarm->waitReady() != sockets)
            qFatal("the swarm did not connect");
        browser = std::make_unique<HeadlessChromium>();
        if (!browser->ready() ||
            !browser->open(QStringLiteral("http://127.0.0.1:%1").arg(port) + path))
            qFatal("the browser did not open the page");
        QTest::qWait(500);
        round.held = server.clients().first;
    }
    QRandomGenerator draw(1234);
    const auto &engine = h.vindauge.motor();
    int seen = 0;
    while (!engine.KonkuranseErFerdig() && round.toDisk.size() < 400) {
        const char mark = draw.bounded(100) < 55 || engine.OmhoppMode() ? 'o' : 'x';
        int id = 0;
        if (browser) {
            seen = browser
                       ->evaluate(QStringLiteral("+(document.documentElement.dataset."
                                                 "oppdatert||0)"))
                       .toInt();
            id = browser->evaluateLater(afterUpdate(seen), true);
        }
        QApplication::setActiveWindow(&h.vindauge);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(h.ark(), mark);
        round.toDisk << double(clock.nsecsElapsed()) / 1e6;
        if (browser) {
            while (!browser->finished(id) && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            round.toBrowser << double(clock.nsecsElapsed()) / 1e6;
        } else {
            QApplication::processEvents();
        }
    }
    if (swarm)
        swarm->finish(QStringLiteral("-"));
    return round;
}

void print(const char *what, const QList<double> &ms) {
    std::printf("%-44s median %7.2f ms   p95 %7.2f ms   (%lld keys)\n", what, quantile(ms, 0.5),
                quantile(ms, 0.95), qint64(ms.size()));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    const int sockets = argc > 2 ? QByteArray(argv[2]).toInt() : 500;
    const int pollers = argc > 3 ? QByteArray(argv[3]).toInt() : 200;
    Round with;
    Round without;
    for (int r = 0; r < rounds; ++r) {
        for (const bool clients : {r % 2 == 0, r % 2 != 0}) {
            const Round round = play(clients, sockets, pollers);
            Round &into = clients ? with : without;
            into.toDisk << round.toDisk;
            into.toBrowser << round.toBrowser;
            into.held = std::max(into.held, round.held);
        }
    }
    std::printf("clients held: %d connections (%d sockets, %d pollers, 1 browser)\n", with.held,
                sockets, pollers);
    print("key -> mark seen in the browser", with.toBrowser);
    print("key -> on disk, with clients", with.toDisk);
    print("key -> on disk, without clients", without.toDisk);
    std::printf("ratio key -> disk with / without clients: median %.2f, p95 %.2f\n",
                quantile(with.toDisk, 0.5) / std::max(0.001, quantile(without.toDisk, 0.5)),
                quantile(with.toDisk, 0.95) / std::max(0.001, quantile(without.toDisk, 0.95)));
    return 0;
}
