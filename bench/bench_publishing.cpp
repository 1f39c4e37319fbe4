// Typing with "Auto publiser" on against an FTP server that stalls five seconds on every
// reply: the time from a key to its mark on disk, with and without publishing, side by side.
// Then the stall ends, and the time until the page on the server shows the last mark.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/publisher_connection.h"
#include "net/web_publishing.h"
#include "store/folder_grid.h"
#include "tools/files.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int marks = 100;

// Every reply waits five seconds while the flag file exists.
QString stallsWhile(const QString &flag) {
    return QStringLiteral(R"(
import os, time
class S(handler):
    def respond(self, resp, logfun=None):
        if os.path.exists(%1):
            time.sleep(5)
        return super().respond(resp)
handler = S
)")
        .arg(u'\'' + flag + u'\'');
}

QList<QStringList> athletes() {
    return hopparar(40, QStringList(40, QStringLiteral("120()")));
}

struct Times {
    QList<qint64> ns;
    double ms(double q) const {
        QList<qint64> sorted = ns;
        std::sort(sorted.begin(), sorted.end());
        return sorted[qMin(int(q * sorted.size()), int(sorted.size()) - 1)] / 1e6;
    }
};

// Types the marks; every key is timed until it returns with the folder file written.
Times type(HoppVindauge &h) {
    Times t;
    QRandomGenerator draw(1234);
    QElapsedTimer clock;
    for (int k = 0; k < marks && !h.vindauge.motor().KonkuranseErFerdig(); ++k) {
        const char mark = draw.bounded(100) < 60 ? 'o' : 'x';
        QApplication::setActiveWindow(&h.vindauge);
        clock.start();
        QTest::keyClick(h.ark(), mark);
        t.ns << clock.nsecsElapsed();
        QApplication::processEvents(); // the queued publication runs, as between keys
        if (h.paaDisk().athletes !=
            Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()))
            qFatal("a mark is missing on disk");
    }
    return t;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root, progkat;
    const QString flag = progkat.filePath("stall");
    FtpTestServer server;
    if (!server.start(root.path(), {}, QStringLiteral("elradfmwMT"), stallsWhile(flag)))
        qFatal("no FTP server");
    ScriptedDialogs netDialogs;
    Publisher publisher(connectToTestServer(server.port, netDialogs, {}));
    WebSite site;
    site.publisher = &publisher;
    site.installation = FtpTestServer::account(server.port);
    site.progkat = progkat.path();
    site.meet = {"krimfeldweb", "Ørsta IL",        "Vårstemne",
                 "Ørsta",       QDate(2026, 6, 1), QDate(2026, 6, 1)};
    site.day = site.meet.first;
    site.on = true;
    {
        CurlRemoteFiles files(FtpTestServer::account(server.port), netDialogs);
        if (!Klargjer_for_WEB_visning(files, progkat.path(), site.meet).ok())
            qFatal("the tree could not be made");
    }

    // The floor: the same marks without publishing.
    HoppVindauge plain(athletes(), QStringLiteral("120,125,130 +3"));
    plain.opne();
    const Times floor = type(plain);

    writeBytes(flag, "");
    HoppVindauge h(athletes(), QStringLiteral("120,125,130 +3"));
    h.vindauge.settWeb(site);
    h.opne();
    h.vindauge.publisering()->autoPubliser()->setChecked(true);
    const Times work = type(h);
    const QString local = progkat.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html");
    const QByteArray last = readBytes(local);

    std::printf("%lld marks, key to mark on disk (ms)\n", qint64(work.ns.size()));
    std::printf("  with auto publish, server stalling 5 s/reply: median %.3f  p95 %.3f  max %.3f\n",
                work.ms(0.5), work.ms(0.95), work.ms(1.0));
    std::printf("  without publishing (floor):                   median %.3f  p95 %.3f  max %.3f\n",
                floor.ms(0.5), floor.ms(0.95), floor.ms(1.0));
    std::printf("  ratio median %.2f  p95 %.2f\n", work.ms(0.5) / floor.ms(0.5),
                work.ms(0.95) / floor.ms(0.95));

    QFile::remove(flag); // the stall ends
    QElapsedTimer after;
    after.start();
    const QString remote = root.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html");
    while (readBytes(remote) != last && after.elapsed() < 600000)
        QTest::qWait(20);
    // One round trip of an upload once the server answers at once.
    writeBytes(progkat.filePath("probe.html"), last);
    QElapsedTimer trip;
    trip.start();
    CurlRemoteFiles(FtpTestServer::account(server.port), netDialogs)
        .LastOppFil(progkat.filePath("probe.html"), "probe.html");
    const double roundTrip = trip.nsecsElapsed() / 1e6;
    std::printf("after the stall ended: last mark on the server in %.0f ms (%s); "
                "one upload round trip %.1f ms\n",
                double(after.elapsed()), readBytes(remote) == last ? "page matches" : "NOT MATCHED",
                roundTrip);
    std::printf("uploads still waiting: %d\n", publisher.state().waiting);
    if (argc > 1) // a copy of the published page, to be looked at
        writeBytes(QString::fromLocal8Bit(argv[1]), readBytes(remote));
    publisher.stop(1000);
    return 0;
}
