#pragma once

// Marks typed in a high-jump window while the results server holds many clients: the
// time of each key until its mark is on disk, and how the clients fared. Shared by the
// load test and the benchmark.
#include "client_swarm.h"
#include "net/local_server/live_results.h"
#include "net/local_server/local_server.h"
#include "net/web_publishing.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>

struct LoadRun {
    QList<double> keyToDiskMs;
    QString lastMark;
    int socketsReady = 0;
    ClientSwarm::Outcome outcome;
};

struct LoadPlan {
    int athletes = 30;
    int marks = 20;
    int sockets = 0;
    int pollers = 0;
    int pollIntervalMs = 1000;
    int seconds = 0; // the marks spread over this time; 0: one after the other
};

// A server on loopback that takes this many clients from one address.
inline quint16 startLoadServer(LocalServer &server, int clients) {
    ServerLimits limits;
    limits.perAddress = clients + 64;
    limits.total = clients + 64;
    QSignalSpy started(&server, &LocalServer::started);
    server.start(QStringLiteral("127.0.0.1"), 0, {}, limits);
    return started.wait(10000) ? started.first().first().value<quint16>() : 0;
}

// Types the plan's marks ('o' and 'x' of a fixed draw) into a new folder shown on the
// server, its live page followed by the plan's clients.
inline LoadRun typeUnderLoad(LocalServer &server, quint16 port, const LoadPlan &plan) {
    const QString name = QStringLiteral("Last G-15");
    HoppVindauge h(hopparar(plan.athletes, QStringList(plan.athletes, QStringLiteral("120()"))),
                   QStringLiteral("120,125,130,135,140,145,150 +3"), name);
    server.setDay(QStringLiteral("Last"), {h.fil});
    WebSite site;
    site.live = &server;
    h.vindauge.settWeb(site);
    LoadRun run;
    if (!h.opne())
        return run;
    std::unique_ptr<ClientSwarm> swarm;
    if (plan.sockets + plan.pollers > 0) {
        swarm = std::make_unique<ClientSwarm>(
            port, QStringLiteral("/live/") + QString::fromLatin1(QUrl::toPercentEncoding(name)),
            plan.sockets, plan.pollers, plan.pollIntervalMs);
        run.socketsReady = swarm->waitReady();
    }
    QRandomGenerator draw(1234);
    const auto &engine = h.vindauge.motor();
    const int pause = plan.seconds * 1000 / std::max(1, plan.marks);
    while (run.keyToDiskMs.size() < plan.marks && !engine.KonkuranseErFerdig()) {
        const Folder before = h.paaDisk();
        const char mark = draw.bounded(100) < 55 || engine.OmhoppMode() ? 'o' : 'x';
        QApplication::setActiveWindow(&h.vindauge);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(h.ark(), mark);
        run.keyToDiskMs << double(clock.nsecsElapsed()) / 1e6;
        const QString newest = newestMark(QStringLiteral("Høyde"), before, h.paaDisk());
        if (!newest.isEmpty())
            run.lastMark = newest;
        QTest::qWait(pause); // the sheet is drawn between keys, as for a user
    }
    QTest::qWait(1000); // each mark reaches the clients within a second
    if (swarm)
        run.outcome = swarm->finish(run.lastMark);
    return run;
}

inline double quantile(QList<double> ms, double q) {
    if (ms.isEmpty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(qsizetype(q * double(ms.size())), ms.size() - 1)];
}
